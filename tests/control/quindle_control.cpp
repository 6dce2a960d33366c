/*
 * Drives one control by two routes: the host's control object for methods, properties and events,
 * and window messages for what the list box underneath holds. Both need control_, so tests call
 * start() before using these helpers. The picture makers share one path, in which a handle is
 * wrapped, the owner is stored in pictures_ and a plain value is handed out. The functions at the
 * end filter the platform's trace by call name and then by window.
 */
#include "quindle_control.h"

#include <cstring>

#include "windows.h"

namespace quindle_test {

std::string modulePath() {
  return builtModulePath("QUINDLE.VBX");
}

void QuindleTest::TearDown() {
  // The pictures give up their references while the base fixture is still in place.
  pictures_.clear();
  QuindleFixture::TearDown();
}

int QuindleTest::addItem(const std::string &text, std::optional<int64_t> index) {
  // Without an index the call carries a single argument, so the control sees the index as left out
  // rather than as some default.
  std::vector<vbhost::Value> args(index ? 2 : 1);
  args[0].emplace<std::string>(text);
  if (index)
    args[1].emplace<int64_t>(*index);
  return control_->call("AddItem", args).number;
}

int QuindleTest::removeItem(int64_t index) {
  return control_->call("RemoveItem", {index}).number;
}

int QuindleTest::clear() {
  return control_->call("Clear", {}).number;
}

void QuindleTest::addItems(const std::vector<std::string> &texts) {
  // The first refused item ends this helper but not the test that called it.
  for (const std::string &text : texts)
    ASSERT_EQ(addItem(text), 0) << text;
}

std::vector<std::string> QuindleTest::itemTexts() {
  std::vector<std::string> texts;
  const int64_t count = number("ListCount");
  for (int i = 0; i < count; ++i)
    texts.push_back(text("ItemText", i));
  return texts;
}

std::vector<std::string> QuindleTest::listStrings() {
  std::vector<std::string> strings;
  const LRESULT count = send(LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i) {
    // LB_GETTEXTLEN leaves out the closing zero, so "a" reports 1 and needs a buffer of 2.
    std::vector<char> text(static_cast<size_t>(send(LB_GETTEXTLEN, i, 0)) + 1);
    send(LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    strings.emplace_back(text.data());
  }
  return strings;
}

std::vector<int> QuindleTest::heights() {
  std::vector<int> result;
  const LRESULT count = send(LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i)
    result.push_back(static_cast<int>(send(LB_GETITEMHEIGHT, i, 0)));
  return result;
}

void QuindleTest::recordEvents(const std::vector<std::string> &names) {
  for (const std::string &name : names) {
    // The name is copied into the handler, which outlives this loop. All handlers append to the
    // one events list, so it shows the firing order across names. An integer first parameter of 0
    // gives "ItemChecked(0)"; an event without one is recorded by its bare name.
    control_->on(name, [this, name](vbhost::EventArgs &args) {
      std::string entry = name;
      if (!args.params.empty()) {
        if (const int64_t *n = std::get_if<int64_t>(&args.params[0]))
          entry += "(" + std::to_string(*n) + ")";
      }
      events.push_back(entry);
    });
  }
}

vbhost::PictureValue QuindleTest::keep(vbhost::Picture picture) {
  // Read before the move, after which the source object can no longer be relied on for it.
  const vbhost::PictureValue value = picture.value();
  pictures_.push_back(std::move(picture));
  return value;
}

vbhost::PictureValue QuindleTest::bitmap(int width, int height) {
  PIC pic{};
  pic.picType = PICTYPE_BITMAP;
  // No bits are supplied, so the pixels are undefined; a test that looks at them has to draw them
  // first.
  const HBITMAP hbitmap = CreateBitmap(width, height, 1, 24, nullptr);
  EXPECT_NE(hbitmap, 0);
  pic.picData.bmp.hbitmap = hbitmap;
  return keep(vbhost::Picture::adopt(VBAllocPic(&pic)));
}

vbhost::PictureValue QuindleTest::icon() {
  // One bit per pixel makes 4 bytes a row for 32 rows. A zero AND mask with a set XOR mask gives a
  // solid white icon.
  std::vector<BYTE> andMask(32 * 4, 0x00), xorMask(32 * 4, 0xFF);
  PIC pic{};
  pic.picType = PICTYPE_ICON;
  const HICON hicon = CreateIcon(0, 32, 32, 1, 1, andMask.data(), xorMask.data());
  EXPECT_NE(hicon, 0);
  pic.picData.icon.hicon = hicon;
  return keep(vbhost::Picture::adopt(VBAllocPic(&pic)));
}

vbhost::PictureValue QuindleTest::metafile() {
  // A metafile header and its end record, nothing drawn.
  const WORD words[] = {1, 9, 0x0300, 12, 0, 0, 0, 3, 0, 3, 0, 0};
  HGLOBAL hglb = GlobalAlloc(GMEM_MOVEABLE, sizeof(words));
  std::memcpy(GlobalLock(hglb), words, sizeof(words));
  GlobalUnlock(hglb);
  PIC pic{};
  pic.picType = PICTYPE_METAFILE;
  // The metafile takes over the memory block, which is why hglb is unlocked before this call and
  // not freed after it.
  const HMETAFILE hmeta = SetMetaFileBits(hglb);
  EXPECT_NE(hmeta, 0);
  pic.picData.wmf.hmeta = hmeta;
  pic.picData.wmf.xExt = 100;
  pic.picData.wmf.yExt = 100;
  return keep(vbhost::Picture::adopt(VBAllocPic(&pic)));
}

LRESULT QuindleTest::send(UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendMessage(hwnd(), msg, wParam, lParam);
}

RECT QuindleTest::itemRect(int index) {
  // Zeroed so that a failed message yields an empty rectangle instead of stray values.
  RECT rc{};
  send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
  return rc;
}

POINT QuindleTest::itemCentre(int index) {
  const RECT rc = itemRect(index);
  POINT pt{static_cast<int16_t>((rc.left + rc.right) / 2),
           static_cast<int16_t>((rc.top + rc.bottom) / 2)};
  // LB_GETITEMRECT answers in client coordinates, while a click needs screen ones.
  ClientToScreen(hwnd(), &pt);
  return pt;
}

std::vector<platform::TraceEntry> traced(const std::string &name) {
  std::vector<platform::TraceEntry> result;
  for (const platform::TraceEntry &e : platform::Trace::entries())
    if (e.name == name)
      result.push_back(e);
  return result;
}

std::vector<UINT> messagesSentTo(HWND hwnd) {
  std::vector<UINT> result;
  for (const platform::TraceEntry &e : traced("SendMessage"))
    if (!e.args.empty() && e.args[0] == hwnd)
      result.push_back(static_cast<UINT>(e.args[1]));
  return result;
}

} // namespace quindle_test
