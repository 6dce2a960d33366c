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

} // namespace
