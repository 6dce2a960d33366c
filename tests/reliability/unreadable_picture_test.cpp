// A picture the host cannot describe is refused, never taken for the empty
// picture: a metafile must not slip in as a check picture or an entry's.
#include <gtest/gtest.h>

#include "quindle_fixture.h"

namespace {

class UnreadablePicture : public QuindleFixture {
protected:
  void SetUp() override {
    QuindleFixture::SetUp();
    start();
    vbhost::Status s;
    metafile_ =
        vbhost::Picture::load(std::string(QUINDLE_SOURCE_DIR) + "/fuzz/corpus/picture/rect.wmf", s);
    ASSERT_EQ(s.number, 0);
  }
  void TearDown() override {
    platform::FaultPlan::clear();
    unloadForm();
    metafile_ = vbhost::Picture();
    QuindleFixture::TearDown();
  }
  vbhost::Picture metafile_;
};

TEST_F(UnreadablePicture, IsRefusedAndNothingIsStored) {
  struct Case {
    const char *property;
    std::optional<int> index;
  };
  const Case cases[] = {
      {"PictureChecked", std::nullopt}, {"PictureUnchecked", std::nullopt}, {"iPicture", 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.property);
    platform::FaultPlan::failNth(platform::FaultPoint::HostPicture, 1); // VBGetPic of the check
    EXPECT_NE(set(c.property, metafile_.value(), c.index), 0);
    platform::FaultPlan::clear();
    EXPECT_EQ(number(c.property, c.index), 0) << "the metafile was stored";
    EXPECT_EQ(set(c.property, metafile_.value(), c.index), 20000) << "once readable, refused";
  }
}

} // namespace
