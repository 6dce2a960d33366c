// The font and picture tables as Basic programs define them by number.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

// Sets and reads numbered entries of the control's font and picture tables through its indexed
// properties, then checks values, error numbers and the platform objects left behind. A set
// returns its error number, 0 for success, and can make the entry when the number is new; reading
// a number that has no entry fails with 381. Tests of failures install a fault plan, run one set
// under it and clear the plan before reading back, so the fault touches that set alone. Counts of
// live objects are compared with a count taken earlier in the same test.
class Tables : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
};

TEST_F(Tables, AFirstFontSetMakesTheEntryFromNothing) {
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 2), 0);
  // Bold set as -1 reads back as 1, unlike the attributes kept in a byte, which read 255.
  EXPECT_EQ(number("iFontBold", 2), 1);
  EXPECT_EQ(number("iFontItalic", 2), 0);
  EXPECT_EQ(text("iFontName", 2), "");
  EXPECT_EQ(number("iFontSize", 2), 0);
  ASSERT_EQ(set("iFontBold", int64_t{0}, 2), 0);
  EXPECT_EQ(number("iFontBold", 2), 0);
}

// A font the platform cannot make fails the set with error 7; the entry keeps
// the font it had, so its name, size and bold read as before and its items
// measure as before.
TEST_F(Tables, AFontThePlatformCannotMakeFailsTheSetAndTheEntryKeepsItsFont) {
  addItems({"a"});
  ASSERT_EQ(set("iFontName", std::string("Courier New"), 1), 0);
  ASSERT_EQ(set("iFontSize", int64_t{24}, 1), 0);
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{1}, 0), 0);
  const std::vector<int> before = heights();
  // This shows that item 0 really is measured with entry 1's font; otherwise the later comparison
  // of heights would pass without testing the font.
  ASSERT_GT(before[0], 24) << "a 24-point line";
  const long objects = liveCount(platform::Resource::GdiObject);
  for (const char *property : {"iFontItalic", "iFontName", "iFontSize", "iFontUnderline"}) {
    SCOPED_TRACE(property);
    // Naming vbhost::Value in one arm gives both arms a common type: the name needs a string, the
    // other three properties a number.
    const vbhost::Value value =
        std::string(property) == "iFontName" ? vbhost::Value{std::string("Arial")} : int64_t{-1};
    // The condition fails each creation of a GDI object until clear(), so a second attempt within
    // the same set could not succeed either.
    platform::FaultPlan::failWhen(
        [](platform::FaultPoint p, long) { return p == platform::FaultPoint::GdiObjectCreate; });
    EXPECT_EQ(set(property, value, 1), 7);
    platform::FaultPlan::clear();
    EXPECT_EQ(text("iFontName", 1), "Courier New");
    // 24 points at 96 dots per inch are 24 * 96 / 72 = 32 pixels, kept as a negative height.
    EXPECT_EQ(number("iFontSize", 1), -32);
    EXPECT_EQ(number("iFontBold", 1), 1);
    EXPECT_EQ(number("iFontItalic", 1), 0);
    EXPECT_EQ(number("iFontUnderline", 1), 0);
    EXPECT_EQ(heights(), before);
    // An equal count means that the failed set neither leaked a font nor deleted the one in use.
    EXPECT_EQ(liveCount(platform::Resource::GdiObject), objects);
  }
  // With the fault gone the same entry takes a new attribute and still carries the name set before
  // the failures.
  ASSERT_EQ(set("iFontItalic", int64_t{-1}, 1), 0);
  EXPECT_EQ(number("iFontItalic", 1), 255);
  EXPECT_EQ(text("iFontName", 1), "Courier New");
}

// The same for a new entry: the set fails, the entry exists without a font.
TEST_F(Tables, ANewEntryWhoseFontCannotBeMadeReadsAsNothing) {
  platform::FaultPlan::failWhen(
      [](platform::FaultPoint p, long) { return p == platform::FaultPoint::GdiObjectCreate; });
  EXPECT_EQ(set("iFontBold", int64_t{-1}, 3), 7);
  platform::FaultPlan::clear();
  EXPECT_EQ(number("iFontBold", 3), 0);
  EXPECT_EQ(text("iFontName", 3), "");
}

// The value -1 cut to one byte is 0xFF, which reads back as 255.
TEST_F(Tables, TrueInTheByteAttributesReads255) {
  for (const char *property : {"iFontItalic", "iFontUnderline", "iFontStrikeThru"}) {
    SCOPED_TRACE(property);
    ASSERT_EQ(set(property, int64_t{-1}, 1), 0);
    EXPECT_EQ(number(property, 1), 255);
    ASSERT_EQ(set(property, int64_t{0}, 1), 0);
    EXPECT_EQ(number(property, 1), 0);
  }
}

// Each pair is the screen's dots per inch and the height expected for 12 points. The fixture
// derives from QuindleTest, not Tables, because the test has to call start() itself with that
// resolution.
class FontSize : public QuindleTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The height is points * dpi / 72: 12 * 96 / 72 = 16 and 12 * 120 / 72 = 20. The minus sign is the
// LOGFONT convention for a character height as opposed to a cell height.
TEST_P(FontSize, PointsBecomeANegativePixelHeight) {
  start(vbhost::Mode::Run, GetParam().first);
  ASSERT_EQ(set("iFontSize", int64_t{12}, 0), 0);
  EXPECT_EQ(number("iFontSize", 0), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Dpi, FontSize, ::testing::Values(std::pair{96, -16}, std::pair{120, -20}));

TEST_F(Tables, FontNamesUpTo31CharactersAreTaken) {
  // A LOGFONT face name has room for 32 characters with its terminating null, hence 31 usable
  // ones.
  const std::string longest(31, 'F');
  ASSERT_EQ(set("iFontName", longest, 3), 0);
  EXPECT_EQ(text("iFontName", 3), longest);
  EXPECT_EQ(set("iFontName", longest + "F", 3), 380);
  EXPECT_EQ(text("iFontName", 3), longest);
  // The length is checked before entry 4 would be made, whereas a picture size out of range leaves
  // a new entry behind.
  EXPECT_EQ(set("iFontName", std::string(100000, 'F'), 4), 380);
  EXPECT_EQ(readError("iFontName", 4), 381) << "a refused name makes no entry";
}

// Changing an attribute replaces the entry's font, so the earlier fonts must be deleted on the
// way: four sets add one GDI object, not four. The size also shows the rounding, as 10 * 96 / 72 =
// 13.3 becomes -13.
TEST_F(Tables, FourAttributeSetsLeaveOneFont) {
  const long fonts = liveCount(platform::Resource::GdiObject);
  ASSERT_EQ(set("iFontName", std::string("Courier New"), 1), 0);
  ASSERT_EQ(set("iFontSize", int64_t{10}, 1), 0);
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
  ASSERT_EQ(set("iFontItalic", int64_t{-1}, 1), 0);
  EXPECT_EQ(liveCount(platform::Resource::GdiObject), fonts + 1);
  EXPECT_EQ(text("iFontName", 1), "Courier New");
  EXPECT_EQ(number("iFontSize", 1), -13);
  EXPECT_EQ(number("iFontBold", 1), 1);
  EXPECT_EQ(number("iFontItalic", 1), 255);
}

TEST_F(Tables, AReadNeverMakesAnEntry) {
  const char *properties[] = {"iFontBold", "iFontItalic",     "iFontName",
                              "iFontSize", "iFontStrikeThru", "iFontUnderline",
                              "iPicture",  "iPictureWidth",   "iPictureHeight"};
  // Entries live in global memory blocks, so a read that quietly made one would raise this count
  // even though it reported 381.
  const long blocks = liveCount(platform::Resource::GlobalBlock);
  for (const char *property : properties)
    EXPECT_EQ(readError(property, 9), 381) << property;
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks);
  ASSERT_EQ(set("iPictureWidth", int64_t{20}, 9), 0);
  EXPECT_EQ(number("iPictureWidth", 9), 20);
  // A size that was not set reads -1, so setting the width alone leaves the height at -1.
  EXPECT_EQ(number("iPictureHeight", 9), -1);
  EXPECT_EQ(readError("iFontBold", 9), 381) << "the tables are separate";
}

TEST_F(Tables, AnOutOfRangeSizeStillMakesTheEntry) {
  // The range check comes after the entry is made: the set fails with 380, yet the reads below
  // find entry 4 with no picture and an unset width.
  EXPECT_EQ(set("iPictureWidth", int64_t{300}, 4), 380);
  EXPECT_EQ(number("iPicture", 4), 0);
  EXPECT_EQ(number("iPictureWidth", 4), -1);
  const struct {
    int value;
    // Accepted sizes run from -1 to 256. The two refused values come after 256, so the final read
    // of 256 also proves that a refused value is not stored.
    int error;
  } bounds[] = {{-1, 0}, {256, 0}, {-2, 380}, {257, 380}};
  for (const auto &b : bounds) {
    SCOPED_TRACE(b.value);
    EXPECT_EQ(set("iPictureHeight", int64_t{b.value}, 4), b.error);
  }
  EXPECT_EQ(number("iPictureHeight", 4), 256);
}

TEST_F(Tables, APictureBringsItsSize) {
  ASSERT_EQ(set("iPicture", bitmap(40, 300), 1), 0);
  EXPECT_EQ(number("iPictureWidth", 1), 40);
  // The bitmap is 300 pixels high, but the stored height stops at 256, the largest size the
  // property takes.
  EXPECT_EQ(number("iPictureHeight", 1), 256);
  ASSERT_EQ(set("iPicture", icon(), 1), 0);
  EXPECT_EQ(number("iPictureWidth", 1), GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(number("iPictureHeight", 1), GetSystemMetrics(SM_CYICON));
  // An empty picture clears the handle only; the sizes stay those of the icon set before it.
  ASSERT_EQ(set("iPicture", vbhost::PictureValue{}, 1), 0);
  EXPECT_EQ(number("iPicture", 1), 0);
  EXPECT_EQ(number("iPictureWidth", 1), GetSystemMetrics(SM_CXICON));
}

TEST_F(Tables, AMetafileLeavesTheEntryAsItWas) {
  const vbhost::PictureValue bmp = bitmap(12, 14);
  ASSERT_EQ(set("iPicture", bmp, 1), 0);
  // Calling the control directly returns the whole status, because the set() helper gives only the
  // number and the message is checked too.
  vbhost::Status status = ctl().set("iPicture", metafile(), 1);
  EXPECT_EQ(status.number, 20000);
  EXPECT_EQ(status.message, "Picture format not supported.");
  EXPECT_EQ(number("iPicture", 1), bmp.hpic);
  EXPECT_EQ(number("iPictureWidth", 1), 12);
  EXPECT_EQ(number("iPictureHeight", 1), 14);
  EXPECT_EQ(set("iPicture", metafile(), 2), 20000);
  EXPECT_EQ(number("iPicture", 2), 0) << "the failed set made the entry";
}

// The host refuses the entry's reference on the new picture: the set fails
// with error 7 and the entry keeps its old picture, its reference and sizes.
TEST_F(Tables, AReferenceTheHostRefusesLeavesTheOldPicture) {
  addItems({"a"});
  send(WM_SETFONT, 0, 0);
  const vbhost::PictureValue old = bitmap(12, 14);
  const vbhost::PictureValue refused = bitmap(30, 40);
  ASSERT_EQ(set("iPicture", old, 1), 0);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{1}, 0), 0);
  // Counted once the entry holds the old picture, so an unchanged count later means that its
  // reference was neither dropped nor doubled.
  const long refs = liveCount(platform::Resource::PictureRef);
  // Tracing must be on before the plan is installed, because the condition looks at the newest
  // trace entry. That entry's name narrows the fault to VBRefPic, so other host picture calls
  // still work.
  platform::Trace::enable(true);
  platform::FaultPlan::failWhen([](platform::FaultPoint p, long) {
    return p == platform::FaultPoint::HostPicture &&
           platform::Trace::entries().back().name == "VBRefPic";
  });
  EXPECT_EQ(set("iPicture", refused, 1), 7);
  platform::FaultPlan::clear();
  platform::Trace::enable(false);
  ASSERT_FALSE(traced("VBRefPic").empty()) << "the reference was asked for";
  EXPECT_EQ(number("iPicture", 1), old.hpic);
  EXPECT_EQ(number("iPictureWidth", 1), 12);
  EXPECT_EQ(number("iPictureHeight", 1), 14);
  EXPECT_EQ(liveCount(platform::Resource::PictureRef), refs);
  EXPECT_EQ(heights()[0], 16) << "the old picture's 14 pixels and 2";
  PIC pic{};
  EXPECT_EQ(VBGetPic(old.hpic, &pic), 0) << "the old picture is still alive";
  EXPECT_EQ(pic.picType, PICTYPE_BITMAP);
}

TEST_F(Tables, AnEntryHoldsOneReferenceOnItsPicture) {
  const vbhost::PictureValue a = bitmap(8, 8);
  const vbhost::PictureValue b = bitmap(8, 8);
  const long refs = liveCount(platform::Resource::PictureRef);
  ASSERT_EQ(set("iPicture", a, 1), 0);
  EXPECT_EQ(liveCount(platform::Resource::PictureRef), refs + 1);
  // Setting the picture that the entry already holds must leave the count level, so a reference
  // taken here is matched by one released.
  ASSERT_EQ(set("iPicture", a, 1), 0);
  EXPECT_EQ(liveCount(platform::Resource::PictureRef), refs + 1);
  ASSERT_EQ(set("iPicture", b, 1), 0);
  EXPECT_EQ(liveCount(platform::Resource::PictureRef), refs + 1);
  ASSERT_EQ(set("iPicture", vbhost::PictureValue{}, 1), 0);
  EXPECT_EQ(liveCount(platform::Resource::PictureRef), refs);
}

TEST_F(Tables, NegativeNumbersAreOrdinaryEntries) {
  addItems({"a"});
  ASSERT_EQ(set("iPicture", bitmap(20, 30), -1), 0);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{-1}, 0), 0);
  EXPECT_EQ(number("ItemPictureIndex", 0), -1);
  send(WM_SETFONT, 0, 0);
  // The row is the picture's 30 pixels plus 2.
  EXPECT_EQ(heights()[0], 32) << "entry -1's picture decides the height";
  EXPECT_EQ(number("iPictureWidth", -1), 20);
}

// An item may only refer to a number present in the matching table. One attribute is enough to
// make an entry: a width without a picture satisfies ItemPictureIndex.
TEST_F(Tables, ItemIndicesMustNameExistingEntries) {
  addItems({"a"});
  EXPECT_EQ(set("ItemFontIndex", int64_t{0}, 0), 380);
  EXPECT_EQ(set("ItemPictureIndex", int64_t{0}, 0), 380);
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 0), 0);
  ASSERT_EQ(set("iPictureWidth", int64_t{5}, 0), 0);
  EXPECT_EQ(set("ItemFontIndex", int64_t{0}, 0), 0);
  EXPECT_EQ(set("ItemPictureIndex", int64_t{0}, 0), 0);
}

TEST_F(Tables, EntriesAreFoundByTheirOwnNumbers) {
  // The numbers are deliberately out of order, and three entries exist, so a lookup by position
  // would find something for number 1, where the read at the end must fail.
  const std::pair<int, int64_t> entries[] = {{5, 50}, {-1, 10}, {0, 0}};
  for (const auto &[key, width] : entries)
    ASSERT_EQ(set("iPictureWidth", width, key), 0);
  for (const auto &[key, width] : entries)
    EXPECT_EQ(number("iPictureWidth", key), width) << key;
  EXPECT_EQ(readError("iPictureWidth", 1), 381);
}

// A walk that cannot lock the head finds nothing, so the set appends a second
// entry with the same number; the older one is the one found.
TEST_F(Tables, TheOldestEntryWithANumberWins) {
  ASSERT_EQ(set("iPictureWidth", int64_t{10}, 1), 0);
  platform::FaultPlan::failNth(platform::FaultPoint::GlobalLock, 1);
  // The set reports success although the read below still gives 10: the 20 went into the newer
  // duplicate, which a lookup does not reach.
  EXPECT_EQ(set("iPictureWidth", int64_t{20}, 1), 0);
  platform::FaultPlan::clear();
  EXPECT_EQ(number("iPictureWidth", 1), 10);
}

} // namespace
} // namespace quindle_test
