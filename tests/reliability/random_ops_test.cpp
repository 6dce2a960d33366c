// Long seeded sequences of what a Basic program and a user can do, values at
// and beyond every bound, with event handlers that change the list while a
// toggle is under way. After every operation: each item's height in the list
// box is the control's own measure of it (a measure the list box refuses
// leaves the height it had), every entry has its record and every table entry
// its two blocks; after teardown nothing is left. QUINDLE_RANDOM_OPS=N runs N
// operations per seed instead of the short sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>

#include "desktop.h"
#include "list_invariants.h"
#include "quindle_fixture.h"
#include "windows.h"

namespace {

using vbhost::Value;

// 65535 and 70000 do not fit a signed 16-bit integer: cut to int16_t they become -1 and 4464.
constexpr int64_t kBounds[] = {-32768, -2, -1, 0, 255, 256, 32767, 65535, 70000};
constexpr size_t kTextLengths[] = {0, 1, 255, 256, 100000};
// A Windows LOGFONT holds 32 characters of face name with the terminator, so 31 is the longest
// name that fits and 32 the first that does not.
constexpr size_t kFaceLengths[] = {31, 32, 100};
const char *const kControlNumbers[] = {"LeftMargin",   "RightMargin",   "Spacing",
                                       "PictureWidth", "PictureHeight", "TextAlign",
                                       "PictureAlign", "ListIndex",     "TopIndex"};
const char *const kItemNumbers[] = {"ItemChecked",   "ItemData",      "ItemForeColor",
                                    "ItemBackColor", "ItemFontIndex", "ItemPictureIndex"};
const char *const kFontNumbers[] = {"iFontBold", "iFontItalic", "iFontSize", "iFontStrikeThru",
                                    "iFontUnderline"};
const char *const kPictureNumbers[] = {"iPictureWidth", "iPictureHeight"};

// atol gives 0 for text that is not a number, and the lower limit of 1 turns that, or a negative
// count, into a single operation.
long operationsPerSeed() {
  if (const char *n = std::getenv("QUINDLE_RANDOM_OPS"))
    return std::max(1L, std::atol(n));
  return 400;
}

class RandomOperations : public QuindleFixture, public ::testing::WithParamInterface<unsigned> {
protected:
  // The control gets the focus because key() sends its strokes to no particular window. The
  // baseline comes last, so that the blocks made by the form, the control and the pictures are
  // already in it.
  void SetUp() override {
    QuindleFixture::SetUp();
    start();
    form().show();
    env().pumpMessages();
    SetFocus(ctl().hwnd());
    vbhost::Status s;
    const std::string dir = std::string(QUINDLE_SOURCE_DIR);
    for (const char *file :
         {"/resources/tbup.bmp", "/resources/quindle.ico", "/fuzz/corpus/picture/rect.wmf"}) {
      pictures_.push_back(vbhost::Picture::load(dir + file, s));
      ASSERT_EQ(s.number, 0) << file;
    }
    baseline_ = reliability::takeBaseline(ctl());
  }
  // The form goes while the pictures are still held here. They must be released before the base
  // TearDown, since as members they would otherwise live on until the fixture object is destroyed,
  // which is later.
  void TearDown() override {
    win16::setIdleHandler(nullptr);
    unloadForm();
    pictures_.clear();
    QuindleFixture::TearDown();
  }

  // The choices in this class draw from this one generator, so a seed fixes the whole sequence,
  // and one draw more or less changes what follows it. The bound n must be at least 1, which is
  // why callers test for an empty list or text first.
  std::mt19937 rng_;
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <typename T, size_t N> const T &any(const T (&a)[N]) { return a[pick(N)]; }

  LRESULT send(UINT msg, WPARAM w, LPARAM l) { return SendMessage(ctl().hwnd(), msg, w, l); }
  int count() { return static_cast<int>(send(LB_GETCOUNT, 0, 0)); }

  // An index: mostly one that names an item, often one at or beyond a bound.
  int64_t index() {
    if (pick(3) == 0 || count() == 0)
      return any(kBounds);
    return pick(count());
  }
  // Notes the number in keys_ before the property is set, cut to 16 bits: 70000 is noted as 4464.
  // A number whose set is then refused does no harm, because the block count takes in only the
  // entries that can be read back.
  int64_t tableIndex() {
    const int64_t i = pick(2) ? any(kBounds) : pick(4);
    keys_.insert(static_cast<int16_t>(i));
    return i;
  }
  std::string text() {
    std::string t(any(kTextLengths), 'a');
    for (char &c : t)
      c = static_cast<char>('a' + pick(26));
    // A zero byte inside the string makes its length differ from what a C string function would
    // see; the byte written below can be anything from 0 to 255.
    if (!t.empty() && pick(3) == 0)
      t[static_cast<size_t>(pick(static_cast<int>(t.size())))] = '\0';
    if (!t.empty() && pick(4) == 0)
      t[static_cast<size_t>(pick(static_cast<int>(t.size())))] = static_cast<char>(pick(256));
    return t;
  }
  std::string faceName() {
    if (pick(2))
      return pick(2) ? "Courier New" : "Times New Roman";
    return std::string(any(kFaceLengths), 'F');
  }
  // Picks 0 to 2 are the bitmap, the icon and the metafile in the order SetUp loaded them; 3 is an
  // empty picture.
  Value picture() {
    const int i = pick(4);
    return i == 3 ? Value{vbhost::PictureValue{}} : Value{pictures_[i].value()};
  }
  Value number() { return pick(8) == 0 ? Value{int64_t{pick(2) ? 10 : 8}} : Value{any(kBounds)}; }

  void key(UINT vk) {
    win16::keyEvent(vk, true);
    win16::keyEvent(vk, false);
    env().pumpMessages();
  }
  // Clicks the middle of a random item, turned from client into screen coordinates. The 50 between
  // two clicks keeps them close enough for a double click, while the 2000 afterwards keeps the
  // next operation's click from joining this one.
  void click(bool twice) {
    if (count() == 0)
      return;
    RECT rc{};
    send(LB_GETITEMRECT, static_cast<WPARAM>(pick(count())), reinterpret_cast<LPARAM>(&rc));
    POINT pt{static_cast<int16_t>((rc.left + rc.right) / 2),
             static_cast<int16_t>((rc.top + rc.bottom) / 2)};
    ClientToScreen(ctl().hwnd(), &pt);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
      win16::mouseButton(pt.x, pt.y, true);
      win16::mouseButton(pt.x, pt.y, false);
      win16::advanceTime(50);
    }
    win16::advanceTime(2000);
    env().pumpMessages();
  }

  // Handlers that change the list in the middle of a toggle.
  void changeTheListDuringToggles() {
    for (const char *event : {"ItemChecked", "ItemUnchecked", "Click", "DblClick"}) {
      ctl().on(event, [this](vbhost::EventArgs &) {
        // Counted before the draw, so a handler that then does nothing is counted too. That only
        // loosens the check: heights are no longer compared with those from before the operation.
        // Six draws in twenty change something.
        ++listChanges_;
        switch (pick(20)) {
        case 0: ctl().call("Clear", {}); break;
        case 1:
        case 2: ctl().call("RemoveItem", {int64_t{0}}); break;
        case 3:
        case 4: ctl().call("AddItem", {text()}); break;
        case 5: ctl().set("ItemText", text(), static_cast<int>(index())); break;
        default: break;
        }
      });
    }
  }

  struct Operation {
    const char *name;
    std::function<void()> run;
  };
  std::vector<Operation> operations() {
    auto at = [](int64_t i) { return static_cast<int>(i); };
    // Entries are drawn with equal chance, so a second entry for the same kind of call makes it
    // more frequent. Additions outweigh removals, and the list tends to grow.
    return {
        {"set control number", [&] { set(any(kControlNumbers), number()); }},
        {"get control number", [&] { readError(any(kControlNumbers)); }},
        {"set check picture",
         [&] { set(pick(2) ? "PictureChecked" : "PictureUnchecked", picture()); }},
        {"set item number", [&] { set(any(kItemNumbers), number(), at(index())); }},
        {"get item number", [&] { readError(any(kItemNumbers), at(index())); }},
        {"set item text", [&] { set("ItemText", text(), at(index())); }},
        {"get item text", [&] { readError("ItemText", at(index())); }},
        {"set font entry", [&] { set(any(kFontNumbers), number(), at(tableIndex())); }},
        {"set font name", [&] { set("iFontName", faceName(), at(tableIndex())); }},
        {"get font entry", [&] { readError(pick(2) ? "iFontName" : "iFontSize", at(index())); }},
        {"set picture entry", [&] { set("iPicture", picture(), at(tableIndex())); }},
        {"set picture size", [&] { set(any(kPictureNumbers), number(), at(tableIndex())); }},
        {"get picture entry", [&] { readError("iPicture", at(index())); }},
        {"AddItem",
         [&] {
           ctl().call("AddItem", {text()});
           ++listChanges_;
         }},
        {"AddItems",
         [&] {
           // Adds one to eight items, as the loop also runs for k equal to 0.
           for (int k = pick(8); k >= 0; --k)
             ctl().call("AddItem", {text()});
           ++listChanges_;
         }},
        {"AddItem at",
         [&] {
           ctl().call("AddItem", {text(), index()});
           ++listChanges_;
         }},
        {"RemoveItem",
         [&] {
           ctl().call("RemoveItem", {index()});
           // Counted even when the index was out of range and nothing was removed; the check is
           // then merely less strict.
           ++listChanges_;
         }},
        {"Clear",
         [&] {
           // Seven times in eight the list is left alone, as frequent clearing would keep it
           // short.
           if (pick(8) == 0)
             ctl().call("Clear", {});
           ++listChanges_;
         }},
        {"standard font",
         [&] { pick(2) ? set("FontName", faceName()) : set("FontSize", double(pick(30) + 1)); }},
        {"space", [&] { key(VK_SPACE); }},
        {"enter", [&] { key(VK_RETURN); }},
        {"arrow", [&] { key(pick(2) ? VK_DOWN : VK_UP); }},
        {"click", [&] { click(false); }},
        {"double click", [&] { click(true); }},
        {"Refresh",
         [&] {
           ctl().call("Refresh", {});
           env().pumpMessages();
         }},
    };
  }

  std::vector<vbhost::Picture> pictures_;
  // Numbers are added and not taken out during a run, since an entry made early still owns its
  // blocks at the end.
  std::set<int16_t> keys_;
  long listChanges_ = 0; // operations that may have added, removed or moved items
  reliability::ListBaseline baseline_;
};

// Each round notes the heights and the change counter, runs one operation and checks the list. An
// unchanged counter means that the items are the same, so a refused measure must have left the old
// height in place.
TEST_P(RandomOperations, KeepEveryHeightEveryRecordAndEveryBlockInStep) {
  rng_.seed(GetParam());
  changeTheListDuringToggles();
  const std::vector<Operation> ops = operations();
  const long n = operationsPerSeed();
  int longest = 0;
  for (long i = 0; i < n; ++i) {
    const Operation &op = ops[static_cast<size_t>(pick(static_cast<int>(ops.size())))];
    const std::vector<int> before = reliability::storedHeights(ctl());
    const long changesBefore = listChanges_;
    op.run();
    const std::string wrong = reliability::listInvariants(ctl(), baseline_, &keys_, before,
                                                          listChanges_ == changesBefore);
    // Stops at the first mismatch, because later rounds would start from a list that is already
    // wrong. The seed and the operation number in the message say where to look when the run is
    // repeated.
    ASSERT_EQ(wrong, "") << "operation " << i << " (" << op.name << ") with seed " << GetParam();
    longest = std::max(longest, count());
  }
  // These go into the test report and show how far the run got and how long the list became.
  RecordProperty("operations", std::to_string(n));
  RecordProperty("longest_list", std::to_string(longest));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperations, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
