// The control's own property records as the host reads them: where each
// stored value lives in the instance record, and the fields every record
// leaves 0. A wrong offset goes unnoticed by a read-back, which uses the same
// offset, so the records and the instance record are looked at directly.
#include <cstring>

#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class PropertyRecords : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    module_ = LoadLibrary(modulePath().c_str());
    ASSERT_GE(module_, 32);
    auto modelinfo =
        reinterpret_cast<LPMODELINFO (*)(USHORT)>(GetProcAddress(module_, MAKEINTRESOURCE(3)));
    ASSERT_NE(modelinfo, nullptr);
    model_ = modelinfo(VB_VERSION)->lplpmodel[0];
  }
  void TearDown() override {
    if (module_ >= 32)
      FreeLibrary(module_);
    QuindleTest::TearDown();
  }
  const PROPINFO *record(int index) const {
    return reinterpret_cast<const PROPINFO *>(model_->npproplist[index]);
  }
  HINSTANCE module_ = 0;
  LPMODEL model_ = nullptr;
};

struct Stored {
  int index;
  int offset;
  int width; // bytes the host stores
  int64_t value;
};

// Offsets and widths of the nine stored properties in the 28-byte record.
const Stored kStored[] = {
    {28, 2, 2, 4},  {29, 4, 2, 5},   {30, 6, 2, 6},   {31, 14, 1, 0},
    {32, 15, 1, 2}, {33, 16, 2, 40}, {34, 18, 2, 41},
};

TEST_F(PropertyRecords, StoredPropertiesNameTheirFieldsAndOthersNone) {
  for (int index = 27; index < 56; ++index) {
    SCOPED_TRACE(index);
    const PROPINFO *p = record(index);
    int offset = 0;
    for (const Stored &s : kStored)
      if (s.index == index)
        offset = s.offset;
    if (index == 35)
      offset = 20;
    if (index == 36)
      offset = 22;
    // Copies: the records are packed, their members unaligned.
    const int offsetData = p->offsetData, infoData = p->infoData, enumMax = p->enumMax;
    const LONG dataDefault = p->dataDefault;
    const char *enumList = p->npszEnumList;
    EXPECT_EQ(offsetData, offset);
    EXPECT_EQ(infoData, 0);
    EXPECT_EQ(dataDefault, 0);
    const bool enumerated = index == 27 || index == 31 || index == 32;
    EXPECT_EQ(enumList != nullptr, enumerated);
    EXPECT_EQ(enumMax, index == 31 || index == 32 ? 2 : 0);
  }
}

TEST_F(PropertyRecords, TheHostStoresEachValueAtItsPlaceInTheInstanceRecord) {
  for (const Stored &s : kStored)
    ASSERT_EQ(set(record(s.index)->npszName, s.value), 0) << s.index;
  const vbhost::PictureValue checked = bitmap(3, 4), unchecked = bitmap(5, 6);
  ASSERT_EQ(set("PictureChecked", checked), 0);
  ASSERT_EQ(set("PictureUnchecked", unchecked), 0);
  ASSERT_EQ(set("PictureWidth", int64_t{40}), 0);
  ASSERT_EQ(set("PictureHeight", int64_t{41}), 0);

  const BYTE *bytes = static_cast<const BYTE *>(VBDerefControl(ctl().hctl()));
  ASSERT_NE(bytes, nullptr);
  for (const Stored &s : kStored) {
    SCOPED_TRACE(s.index);
    int64_t stored = bytes[s.offset];
    if (s.width == 2)
      stored = static_cast<SHORT>(bytes[s.offset] | bytes[s.offset + 1] << 8);
    EXPECT_EQ(stored, s.value);
  }
  HPIC pics[2];
  std::memcpy(pics, bytes + 20, sizeof pics);
  EXPECT_EQ(pics[0], checked.hpic);
  EXPECT_EQ(pics[1], unchecked.hpic);
}

} // namespace
} // namespace quindle_test
