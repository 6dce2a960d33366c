// The About box template of QUINDLE.VBX read back byte for byte, and the box
// as the user sees it.
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"

namespace {

// Reads the 16-bit template format on its own, to check the compiled bytes.
class TemplateBytes {
public:
  explicit TemplateBytes(std::span<const uint8_t> b) : b_(b) {}
  uint8_t byte() { return at_ < b_.size() ? b_[at_++] : (ok_ = false, 0); }
  uint16_t word() {
    uint8_t lo = byte();
    return static_cast<uint16_t>(lo | byte() << 8);
  }
  uint32_t dword() {
    uint16_t lo = word();
    return lo | static_cast<uint32_t>(word()) << 16;
  }
  std::string text() {
    std::string s;
    for (uint8_t c; (c = byte()) != 0 && ok_;)
      s += static_cast<char>(c);
    return s;
  }
  void unread() { --at_; }
  bool atEnd() const { return at_ == b_.size(); }
  bool ok() const { return ok_; }

private:
  std::span<const uint8_t> b_;
  size_t at_ = 0;
  bool ok_ = true;
};

std::span<const uint8_t> resourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type,
                                       HGLOBAL *loaded) {
  HRSRC found = FindResource(module, name, type);
  if (!found)
    return {};
  *loaded = LoadResource(module, found);
  auto *bytes = static_cast<const uint8_t *>(LockResource(*loaded));
  return bytes ? std::span(bytes, SizeofResource(module, found)) : std::span<const uint8_t>{};
}

struct ItemExpectation {
  int16_t x, y, cx, cy, id;
  uint32_t style;
  uint8_t classByte;
  const char *text; // null: the icon resource 300
};

const ItemExpectation kAboutItems[] = {
    {72, 77, 50, 14, IDOK, 0x50010001, 0x80, "OK"},
    {37, 6, 143, 8, -1, 0x50020000, 0x82, "QUINDLE.VBX"},
    {37, 26, 143, 9, -1, 0x50020000, 0x82, ""},
    {37, 36, 143, 8, -1, 0x50020000, 0x82, ""},
    {37, 49, 143, 8, -1, 0x50020000, 0x82, ""},
    {37, 59, 143, 8, -1, 0x50020000, 0x82, ""},
    {37, 15, 143, 8, -1, 0x50020000, 0x82, "Version 1.00"},
    {9, 6, 18, 20, -1, 0x50000003, 0x82, nullptr},
};

TEST_F(DialogTest, AboutTemplateReadsBackExactly) {
  HGLOBAL loaded = 0;
  TemplateBytes t(resourceBytes(quindle_, MAKEINTRESOURCE(1), RT_DIALOG, &loaded));
  EXPECT_EQ(t.dword(), 0x90C800C2u);
  EXPECT_EQ(t.byte(), 8);
  EXPECT_EQ(t.word(), 71);
  EXPECT_EQ(t.word(), 114);
  EXPECT_EQ(t.word(), 194);
  EXPECT_EQ(t.word(), 104);
  EXPECT_EQ(t.text(), "");              // no menu
  EXPECT_EQ(t.text(), "");              // the standard dialog class
  EXPECT_EQ(t.text(), "About Quindle"); // caption
  EXPECT_EQ(t.word(), 8);
  EXPECT_EQ(t.text(), "MS Sans Serif");
  for (const ItemExpectation &e : kAboutItems) {
    SCOPED_TRACE(e.text ? e.text : "icon");
    EXPECT_EQ(static_cast<int16_t>(t.word()), e.x);
    EXPECT_EQ(static_cast<int16_t>(t.word()), e.y);
    EXPECT_EQ(static_cast<int16_t>(t.word()), e.cx);
    EXPECT_EQ(static_cast<int16_t>(t.word()), e.cy);
    EXPECT_EQ(static_cast<int16_t>(t.word()), e.id);
    EXPECT_EQ(t.dword(), e.style);
    EXPECT_EQ(t.byte(), e.classByte);
    if (e.text) {
      std::string text = t.text();
      if (*e.text)
        EXPECT_EQ(text, e.text);
      else
        EXPECT_FALSE(text.empty()) << "a notice line";
    } else {
      EXPECT_EQ(t.byte(), 0xFF);
      EXPECT_EQ(t.word(), 300);
    }
    EXPECT_EQ(t.byte(), 0) << "no creation data";
  }
  EXPECT_TRUE(t.ok());
  EXPECT_TRUE(t.atEnd());
  FreeResource(loaded);
}

TEST_F(DialogTest, NameTableGivesDialogOneItsName) {
  HGLOBAL loaded = 0;
  TemplateBytes t(resourceBytes(quindle_, MAKEINTRESOURCE(1), MAKEINTRESOURCE(15), &loaded));
  uint16_t size = t.word();
  EXPECT_EQ(t.word(), 0x8005); // a dialog
  EXPECT_EQ(t.word(), 0x8001); // number 1
  EXPECT_EQ(t.text(), "");
  EXPECT_EQ(t.text(), "DLGABOUTQUINDLE");
  EXPECT_EQ(size, 6 + 1 + 16);
  EXPECT_EQ(t.word(), 0) << "the table ends";
  EXPECT_TRUE(t.ok());
  FreeResource(loaded);
}

// The box is 194 x 104 dialog units in its own font, bold MS Sans Serif 8:
// the alphabet is 375 pixels wide and 13 high there (the real system's
// widths), so a unit is 7/4 pixel across ((375 / 26 + 1) / 2 = 7) and 13/8
// down, and the client area 340 x 169.
TEST_F(DialogTest, AboutBoxIsSizedByItsDialogFont) {
  RECT client{}, units{0, 0, 194, 104};
  run(quindle_, "dlgAboutQuindle",
      {[&](HWND dialog) {
         GetClientRect(dialog, &client);
         MapDialogRect(dialog, &units);
       },
       press(VK_ESCAPE)});
  EXPECT_NEAR(client.right, 340, 2);
  EXPECT_NEAR(client.bottom, 169, 2);
  EXPECT_EQ(units.right, client.right);
  EXPECT_EQ(units.bottom, client.bottom);
}

// Every static text of the template, with its width in dialog units.
std::vector<std::pair<int16_t, std::string>> staticTexts(std::span<const uint8_t> bytes) {
  TemplateBytes t(bytes);
  t.dword();
  const int count = t.byte();
  for (int i = 0; i < 4; ++i)
    t.word();
  for (int i = 0; i < 3; ++i)
    t.text();
  t.word();
  t.text();
  std::vector<std::pair<int16_t, std::string>> texts;
  for (int i = 0; i < count && t.ok(); ++i) {
    t.word();
    t.word();
    const auto cx = static_cast<int16_t>(t.word());
    t.word();
    t.word();
    t.dword();
    const uint8_t kind = t.byte();
    if (t.byte() == 0xFF) {
      t.word();
    } else {
      t.unread();
      std::string text = t.text();
      if (kind == 0x82)
        texts.emplace_back(cx, text);
    }
    t.byte();
  }
  return texts;
}

// A static text is cut at its right edge, so each line must fit its static
// in the font the dialog gave its controls.
TEST_F(DialogTest, AboutBoxTextsFitTheirStatics) {
  HGLOBAL loaded = 0;
  const auto texts = staticTexts(resourceBytes(quindle_, MAKEINTRESOURCE(1), RT_DIALOG, &loaded));
  FreeResource(loaded);
  ASSERT_EQ(texts.size(), 6u);
  run(quindle_, "dlgAboutQuindle",
      {[&](HWND dialog) {
         HDC dc = GetDC(dialog);
         HGDIOBJ old = SelectObject(
             dc, static_cast<HGDIOBJ>(SendMessage(GetDlgItem(dialog, IDOK), WM_GETFONT, 0, 0)));
         for (const auto &[cx, text] : texts) {
           RECT r{0, 0, cx, 8};
           MapDialogRect(dialog, &r);
           EXPECT_LE(LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size()))),
                     r.right)
               << text;
         }
         SelectObject(dc, old);
         ReleaseDC(dialog, dc);
       },
       press(VK_ESCAPE)});
}

// The box as it shows: the icon, the texts and the OK button where the
// template puts them.
TEST_F(DialogTest, AboutBoxScreenshotShowsIconTextsAndButton) {
  std::shared_ptr<win16::Pixmap> shot;
  RECT icon{9, 6, 0, 0}, ok{72, 77, 122, 91}, name{37, 6, 180, 14}, version{37, 15, 180, 23},
      notice{37, 26, 180, 35};
  run(quindle_, "dlgAboutQuindle",
      {[&](HWND dialog) {
         win16::pumpMessages();
         shot = win16::captureClient(dialog);
         win16::saveClientPng(dialog, std::string(QUINDLE_TEST_OUTPUT) + "/about_box.png");
         if (auto whole = win16::captureWindow(dialog))
           win16::savePng(
               *whole,
               {0, 0, static_cast<int16_t>(whole->width()), static_cast<int16_t>(whole->height())},
               std::string(QUINDLE_TEST_OUTPUT) + "/about_box_window.png");
         for (RECT *r : {&icon, &ok, &name, &version, &notice})
           MapDialogRect(dialog, r);
       },
       press(VK_ESCAPE)});
  ASSERT_TRUE(shot);
  auto inkIn = [&](const RECT &r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        n += shot->pixel(x, y) == RGB(0, 0, 0);
    return n;
  };
  const COLORREF white = RGB(255, 255, 255);
  EXPECT_EQ(shot->pixel(2, 2), white) << "the dialog's background";
  // The icon: its first row is green, its corner transparent.
  EXPECT_EQ(shot->pixel(icon.left + 20, icon.top + 6), RGB(0, 128, 0));
  EXPECT_EQ(shot->pixel(icon.left, icon.top), white);
  EXPECT_EQ(shot->pixel(icon.left + 30, icon.top + 20), RGB(128, 128, 128)) << "whole, 32 wide";
  EXPECT_EQ(shot->pixel(icon.left + 20, icon.top + 30), RGB(128, 128, 128)) << "and 32 high";
  EXPECT_EQ(shot->pixel(icon.left + 2, icon.top + 2), RGB(0, 0, 0)) << "the icon's frame";
  // Texts in black on white.
  EXPECT_GT(inkIn(name), 20);
  EXPECT_GT(inkIn(version), 20);
  EXPECT_GT(inkIn(notice), 20);
  EXPECT_EQ(inkIn({icon.left, static_cast<int16_t>(ok.bottom + 2),
                   static_cast<int16_t>(ok.left - 2), static_cast<int16_t>(ok.bottom + 10)}),
            0)
      << "nothing below the texts at the left";
  // The default button: a black outline two pixels thick, a grey face, its text.
  int midX = (ok.left + ok.right) / 2;
  EXPECT_EQ(shot->pixel(midX, ok.top), RGB(0, 0, 0));
  EXPECT_EQ(shot->pixel(midX, ok.top + 1), RGB(0, 0, 0));
  EXPECT_EQ(shot->pixel(ok.left + 5, ok.top + 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(shot->pixel(ok.left, ok.top), white) << "a cut corner";
  EXPECT_GT(inkIn({static_cast<int16_t>(ok.left + 8), static_cast<int16_t>(ok.top + 4),
                   static_cast<int16_t>(ok.right - 8), static_cast<int16_t>(ok.bottom - 4)}),
            10)
      << "OK and the focus rectangle";
}

} // namespace
