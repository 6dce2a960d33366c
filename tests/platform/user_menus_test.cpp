// Menus built and asked through the door as a program builds them: items by
// id and by position, their states, the pop-ups a menu owns, and the menu a
// window owns.
#include <string>

#include "user_fixture.h"

namespace {

class MenusTest : public UserTest {
protected:
  // File (New 101, separator, Open 102 checked) and Edit 201 grayed.
  HMENU fileAndEdit(HMENU &file) {
    HMENU bar = CreateMenu();
    file = CreatePopupMenu();
    EXPECT_TRUE(AppendMenu(file, MF_STRING, 101, "&New"));
    EXPECT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenu(file, MF_STRING | MF_CHECKED, 102, "&Open..."));
    EXPECT_TRUE(AppendMenu(bar, MF_POPUP, file, "&File"));
    EXPECT_TRUE(AppendMenu(bar, MF_STRING | MF_GRAYED, 201, "&Edit"));
    return bar;
  }

  static std::string text(HMENU m, UINT id, UINT by, int cch = 64) {
    char buf[64] = "untouched";
    const int n = GetMenuString(m, id, buf, cch, by);
    EXPECT_EQ(n, static_cast<int>(strlen(buf)));
    return buf;
  }
};

TEST_F(MenusTest, ItemsAreFoundByPositionAndByIdThroughThePopups) {
  HMENU file = 0;
  HMENU bar = fileAndEdit(file);
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetSubMenu(bar, 0), file);
  EXPECT_EQ(GetSubMenu(bar, 1), 0);
  EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF); // a pop-up has no id
  EXPECT_EQ(GetMenuItemID(bar, 1), 201);
  EXPECT_EQ(GetMenuItemID(file, 1), 0); // the separator
  EXPECT_EQ(GetMenuItemID(file, 3), 0xFFFF);
  EXPECT_EQ(text(bar, 0, MF_BYPOSITION), "&File");
  EXPECT_EQ(text(bar, 102, MF_BYCOMMAND), "&Open..."); // found inside File
  EXPECT_EQ(text(bar, 102, MF_BYCOMMAND, 4), "&Op");   // cut to the buffer
  EXPECT_EQ(GetMenuString(bar, 999, nullptr, 0, MF_BYCOMMAND), 0);

  struct {
    UINT id, by, state;
  } const states[] = {
      {0, MF_BYPOSITION, (3u << 8) | MF_POPUP}, // the pop-up's item count above
      {201, MF_BYCOMMAND, MF_GRAYED},
      {101, MF_BYCOMMAND, 0},
      {102, MF_BYCOMMAND, MF_CHECKED},
      {1, MF_BYPOSITION, MF_SEPARATOR},
      {999, MF_BYCOMMAND, 0xFFFF},
      {2, MF_BYPOSITION, 0xFFFF},
  };
  for (const auto &s : states)
    EXPECT_EQ(GetMenuState(s.by == MF_BYPOSITION && s.id == 1 ? file : bar, s.id, s.by), s.state)
        << "item " << s.id;
  EXPECT_TRUE(DestroyMenu(bar)); // and File with it
  EXPECT_FALSE(IsMenu(file));
  EXPECT_EQ(GetMenuItemCount(bar), -1);
}

TEST_F(MenusTest, CheckAndEnableAnswerTheStateBefore) {
  HMENU file = 0;
  HMENU bar = fileAndEdit(file);
  EXPECT_EQ(CheckMenuItem(bar, 102, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(bar, 102, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(file, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(file, 101, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(bar, 201, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(bar, 201, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(bar, 201, MF_BYCOMMAND), MF_DISABLED);
  EXPECT_EQ(CheckMenuItem(bar, 999, MF_BYCOMMAND), -1);
  EXPECT_EQ(EnableMenuItem(bar, 5, MF_BYPOSITION), -1);
  DestroyMenu(bar);
}

TEST_F(MenusTest, InsertModifyDeleteAndRemove) {
  HMENU file = 0;
  HMENU bar = fileAndEdit(file);
  EXPECT_TRUE(InsertMenu(bar, 102, MF_BYCOMMAND, 103, "&Save")); // before Open, in File
  EXPECT_EQ(GetMenuItemID(file, 2), 103);
  EXPECT_TRUE(InsertMenu(bar, 0, MF_BYPOSITION, 300, "&Help"));
  EXPECT_EQ(GetMenuItemID(bar, 0), 300);
  EXPECT_TRUE(InsertMenu(bar, 99, MF_BYPOSITION, 301, "&Last")); // past the end: appended
  EXPECT_EQ(GetMenuItemID(bar, 3), 301);
  EXPECT_TRUE(ModifyMenu(bar, 101, MF_BYCOMMAND | MF_CHECKED, 111, "&Renamed"));
  EXPECT_EQ(text(file, 111, MF_BYCOMMAND), "&Renamed");
  EXPECT_EQ(GetMenuState(file, 111, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_FALSE(ModifyMenu(bar, 101, MF_BYCOMMAND, 1, "gone"));

  // Removing keeps the pop-up for the caller; deleting destroys it.
  EXPECT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(file));
  EXPECT_TRUE(AppendMenu(bar, MF_POPUP, file, "&File"));
  EXPECT_TRUE(DeleteMenu(bar, GetMenuItemCount(bar) - 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(file));
  EXPECT_FALSE(DeleteMenu(bar, 111, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(bar), 3);

  // A pop-up that is no menu, or the menu itself, is refused.
  EXPECT_FALSE(AppendMenu(bar, MF_POPUP, file, "stale"));
  EXPECT_FALSE(AppendMenu(bar, MF_POPUP, bar, "itself"));
  EXPECT_FALSE(AppendMenu(0, MF_STRING, 1, "none"));
  DestroyMenu(bar);
}

TEST_F(MenusTest, LongTextIsKeptBounded) {
  HMENU m = CreatePopupMenu();
  const std::string huge(100000, 'x');
  EXPECT_TRUE(AppendMenu(m, MF_STRING, 1, huge.c_str()));
  char buf[300];
  EXPECT_EQ(GetMenuString(m, 1, buf, sizeof buf, MF_BYCOMMAND), 255);
  DestroyMenu(m);
}

TEST_F(MenusTest, AWindowOwnsItsMenuAndDestroysItWithItself) {
  HMENU file = 0;
  HMENU bar = fileAndEdit(file);
  const HWND w =
      CreateWindow(kClass, "Owner", WS_OVERLAPPED, 0, 0, 200, 150, 0, bar, kInstance, nullptr);
  ASSERT_NE(w, 0);
  EXPECT_EQ(GetMenu(w), bar);
  HMENU other = CreateMenu();
  EXPECT_TRUE(SetMenu(w, other));
  EXPECT_EQ(GetMenu(w), other);
  EXPECT_TRUE(IsMenu(bar)); // the one it had is the caller's again
  EXPECT_TRUE(DestroyMenu(bar));
  const HWND c = child(w, {0, 0, 20, 20});
  EXPECT_FALSE(SetMenu(c, other)); // a child has an id, not a menu
  EXPECT_EQ(GetMenu(c), 0);
  DestroyWindow(w);
  EXPECT_FALSE(IsMenu(other));
  EXPECT_FALSE(IsMenu(file));
}

// The bar under the caption: a window with the menu and the same window
// without it, to see what the bar takes and draws.
class MenuBarTest : public MenusTest {
protected:
  static constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE;

  HWND framed(HMENU menu) {
    return CreateWindow(kClass, "Bar", kStyle, 20, 20, 240, 120, 0, menu, kInstance, nullptr);
  }
  // File (a pop-up), Edit (grayed, 201) and Help (7), captions as given.
  static HMENU threeItems(const char *file) {
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, CreatePopupMenu(), file);
    AppendMenu(bar, MF_STRING | MF_GRAYED, 201, "&Edit");
    AppendMenu(bar, MF_STRING, 7, "&Help");
    return bar;
  }
  // The client's top in window coordinates.
  static int clientTop(HWND w) {
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    RECT r;
    GetWindowRect(w, &r);
    return origin.y - r.top;
  }
  // Runs of columns of the bar holding ink of the colour: [from, to) each.
  static std::vector<std::pair<int, int>> inkRuns(const win16::Pixmap &p, int top, int bottom,
                                                  COLORREF ink) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 1; x < p.width() - 1; ++x) { // inside the border
      bool any = false;
      for (int y = top; y < bottom && !any; ++y)
        any = p.pixel(x, y) == ink;
      if (any && !runs.empty() && x - runs.back().second <= 6)
        runs.back().second = x + 1;
      else if (any)
        runs.push_back({x, x + 1});
    }
    return runs;
  }
};

TEST_F(MenuBarTest, TheBarTakesItsHeightFromTheClientAndIsDrawnUnderTheCaption) {
  const HWND plain = framed(0);
  const HWND barred = framed(threeItems("&File"));
  RECT a, b;
  GetClientRect(plain, &a);
  GetClientRect(barred, &b);
  EXPECT_EQ(a.bottom - b.bottom, GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYBORDER));
  EXPECT_EQ(clientTop(barred) - clientTop(plain), a.bottom - b.bottom);
  win16::pumpMessages();

  const auto shot = win16::captureWindow(barred);
  ASSERT_TRUE(shot);
  const int line = clientTop(barred) - 1, top = line - GetSystemMetrics(SM_CYMENU);
  for (int x = 1; x < shot->width() - 1; ++x)
    ASSERT_EQ(shot->pixel(x, line), GetSysColor(COLOR_WINDOWFRAME)) << "the line under, x " << x;
  EXPECT_EQ(shot->pixel(shot->width() - 3, top + 2), GetSysColor(COLOR_MENU));
  const auto black = inkRuns(*shot, top, line, GetSysColor(COLOR_MENUTEXT));
  const auto gray = inkRuns(*shot, top, line, GetSysColor(COLOR_GRAYTEXT));
  ASSERT_EQ(black.size(), 2u); // File and Help
  ASSERT_EQ(gray.size(), 1u);  // Edit, between them
  EXPECT_LT(black[0].second, gray[0].first);
  EXPECT_LT(gray[0].second, black[1].first);
  DestroyWindow(plain);
  DestroyWindow(barred);
}

TEST_F(MenuBarTest, AnAccessKeyIsUnderlinedAndOnlyThat) {
  const HWND marked = framed(threeItems("&File"));
  const HWND unmarked = framed(threeItems("File"));
  win16::pumpMessages();
  const auto m = win16::captureWindow(marked), u = win16::captureWindow(unmarked);
  ASSERT_TRUE(m && u);
  std::vector<int> rows;
  int first = -1, last = -1;
  for (int y = 0; y < clientTop(marked); ++y)
    for (int x = 0; x < m->width(); ++x)
      if (m->pixel(x, y) != u->pixel(x, y)) {
        if (rows.empty() || rows.back() != y)
          rows.push_back(y);
        EXPECT_EQ(m->pixel(x, y), GetSysColor(COLOR_MENUTEXT));
        first = first < 0 ? x : first;
        last = x;
      }
  ASSERT_EQ(rows.size(), 1u) << "one row of underline";
  EXPECT_GE(last - first + 1, 4) << "as wide as the F";
  EXPECT_LE(last - first + 1, 12);
  DestroyWindow(marked);
  DestroyWindow(unmarked);
}

TEST_F(MenuBarTest, ClickingAnEnabledItemSendsItsIdAndNothingElseDoes) {
  const HWND w = framed(threeItems("&File"));
  win16::pumpMessages();
  const auto shot = win16::captureWindow(w);
  ASSERT_TRUE(shot);
  const int line = clientTop(w) - 1, top = line - GetSystemMetrics(SM_CYMENU);
  const auto black = inkRuns(*shot, top, line, GetSysColor(COLOR_MENUTEXT));
  const auto gray = inkRuns(*shot, top, line, GetSysColor(COLOR_GRAYTEXT));
  ASSERT_EQ(black.size(), 2u);
  ASSERT_EQ(gray.size(), 1u);
  RECT r;
  GetWindowRect(w, &r);
  const int y = r.top + (top + line) / 2;
  const auto at = [&](std::pair<int, int> run) {
    return POINT{static_cast<int16_t>(r.left + (run.first + run.second) / 2),
                 static_cast<int16_t>(y)};
  };
  log_.clear();
  click(at(black[0])); // File opens its pop-up, it chooses nothing
  click(at(gray[0]));  // Edit is grayed
  EXPECT_TRUE(received(WM_COMMAND).empty());
  click(at(black[1]));
  const auto commands = received(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 7);
  EXPECT_EQ(commands[0].lParam, 0);
  EXPECT_TRUE(received(WM_LBUTTONDOWN).empty()) << "the bar is not the client's";
  DestroyWindow(w);
}

} // namespace
