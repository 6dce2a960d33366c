// Where the STATIC class puts its text's pixels: right-aligned text against
// the right edge at every width, and an access key's underline.
#include <vector>

#include "host_font.h"
#include "measured_static_text.h"
#include "user_fixture.h"

namespace {

class StaticText : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
  }
  void TearDown() override {
    for (HFONT f : fonts_)
      DeleteObject(f);
    UserTest::TearDown();
  }
  HFONT font(bool bold) { return fonts_.emplace_back(createHostFont(bold)); }
  HWND parent_ = 0;
  std::vector<HFONT> fonts_;
};

TEST_F(StaticText, TextLiesWhereTheSystemPutsItAtEveryWidth) {
  for (const measured::StaticText &c : measured::kStaticTexts) {
    HFONT f = font(c.bold);
    for (int width = measured::kFirstWidth; width <= measured::kLastWidth; ++width) {
      HWND label = CreateWindow("STATIC", c.text, WS_CHILD | WS_VISIBLE | (c.right ? SS_RIGHT : 0),
                                10, 10, width, measured::kHeight, parent_, 4, kInstance, nullptr);
      SendMessage(label, WM_SETFONT, f, 0);
      UpdateWindow(label);
      auto shot = win16::captureClient(label);
      const auto ink =
          measured::inkOf(width, [&](int x, int y) { return shot->pixel(x, y) == RGB(0, 0, 0); });
      EXPECT_EQ(ink, c.at(width)) << c.name << " at a width of " << width;
      DestroyWindow(label);
    }
  }
}

} // namespace
