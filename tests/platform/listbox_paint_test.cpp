// What the list box asks its parent to draw, in which state, and what it
// paints itself: the background in the parent's brush and the scroll bar.
#include <cstring>
#include <memory>

#include "listbox_fixture.h"

namespace {

class ListBoxPaint : public ListBoxTest {};
using R = Request;

TEST_F(ListBoxPaint, DrawRequestsAreForExactlyTheVisibleItems) {
  struct Case {
    std::vector<int> heights;
    int clientHeight;
    WPARAM top;
    std::vector<UINT> drawn;
  } cases[] = {
      {{10, 10, 10, 10, 10}, 30, 0, {0, 1, 2}},
      {{10, 20, 15, 5, 30}, 40, 0, {0, 1, 2}},
      {{10, 20, 15, 5, 30}, 40, 2, {2, 3, 4}},
      {{10, 20, 15, 5, 30}, 40, 3, {3, 4}},
      {{10, 0, 10}, 30, 0, {0, 2}},
      {{50}, 30, 0, {0}},
      {{}, 30, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "client " << c.clientHeight << " top " << c.top);
    ASSERT_NE(createList(100, c.clientHeight), 0);
    addItems(c.heights);
    if (!c.heights.empty()) {
      ASSERT_EQ(send(LB_SETTOPINDEX, c.top), LB_OKAY);
    }
    EXPECT_EQ(repaintAll(), c.drawn);
    DestroyWindow(list_);
  }
}

TEST_F(ListBoxPaint, ADrawRequestDescribesTheItem) {
  ASSERT_NE(createList(100, 40), 0);
  addItems({10, 20, 15, 5, 30});
  send(LB_SETITEMDATA, 3, 0x4321);
  send(LB_SETTOPINDEX, 2);
  repaintAll();
  ASSERT_EQ(draws_.size(), 3u);
  int tops[] = {0, 15, 20}, bottoms[] = {15, 20, 50};
  for (size_t i = 0; i < draws_.size(); ++i) {
    const DrawRecord &d = draws_[i];
    SCOPED_TRACE(d.itemId);
    EXPECT_EQ(d.ctlType, static_cast<UINT>(ODT_LISTBOX));
    EXPECT_EQ(d.ctlId, kListId);
    EXPECT_EQ(d.action, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(d.state, 0u);
    EXPECT_EQ(d.hwndItem, list_);
    EXPECT_NE(d.hdc, 0);
    EXPECT_EQ(d.rc.left, 0);
    EXPECT_EQ(d.rc.right, 83); // the scroll bar, 17 wide, is shown
    EXPECT_EQ(d.rc.top, tops[i]);
    EXPECT_EQ(d.rc.bottom, bottoms[i]);
    EXPECT_EQ(d.itemData, d.itemId == 3 ? 0x4321u : 0u);
  }
}

TEST_F(ListBoxPaint, NewHeightsTakeEffectAtTheNextResize) {
  ASSERT_NE(createList(100, 30), 0);
  addItems({10, 10, 10, 10, 10, 10});
  send(LB_SETTOPINDEX, 3);
  win16::pumpMessages();
  clearRecords();
  for (WPARAM i = 0; i < 6; ++i)
    send(LB_SETITEMHEIGHT, i, 5);
  win16::pumpMessages();
  EXPECT_TRUE(draws_.empty());        // nothing repainted
  EXPECT_EQ(send(LB_GETTOPINDEX), 3); // nor laid out yet
  send(WM_SIZE, 0, MAKELPARAM(100, 30));
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
  EXPECT_EQ(repaintAll(), (std::vector<UINT>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(draws_[5].rc.top, 25);
  EXPECT_EQ(draws_[5].rc.bottom, 30);
  EXPECT_EQ(draws_[5].rc.right, 100); // everything fits: no scroll bar
}

TEST_F(ListBoxPaint, ItemStateIsTheStateAfterTheAction) {
  ASSERT_NE(createList(100, 40), 0);
  addItems({10, 10, 10});
  const UINT sel = ODS_SELECTED, focus = ODS_FOCUS;

  send(LB_SETCURSEL, 1);
  repaintAll();
  EXPECT_EQ(
      requests(),
      (std::vector<R>{{0, ODA_DRAWENTIRE, 0}, {1, ODA_DRAWENTIRE, sel}, {2, ODA_DRAWENTIRE, 0}}));

  // Focused: the items are drawn without the focus, and the frame comes last
  // on its own.
  SetFocus(list_);
  repaintAll();
  EXPECT_EQ(requests(), (std::vector<R>{{0, ODA_DRAWENTIRE, 0},
                                        {1, ODA_DRAWENTIRE, sel},
                                        {2, ODA_DRAWENTIRE, 0},
                                        {1, ODA_FOCUS, sel | focus}}));

  clearRecords();
  send(LB_SETCURSEL, 2);
  EXPECT_EQ(requests(), (std::vector<R>{{1, ODA_FOCUS, sel},
                                        {1, ODA_SELECT, 0},
                                        {2, ODA_SELECT, sel},
                                        {2, ODA_FOCUS, sel | focus}}));

  // The caret item loses its selection: its frame goes before it is redrawn
  // and comes back after.
  clearRecords();
  send(LB_SETCURSEL, 0xFFFF);
  EXPECT_EQ(requests(),
            (std::vector<R>{{2, ODA_FOCUS, sel}, {2, ODA_SELECT, 0}, {2, ODA_FOCUS, focus}}));

  clearRecords();
  SetFocus(parent_);
  EXPECT_EQ(requests(), (std::vector<R>{{2, ODA_FOCUS, 0}}));

  clearRecords();
  send(LB_SETCURSEL, 0);
  EXPECT_EQ(requests(), (std::vector<R>{{0, ODA_SELECT, sel}}));

  EnableWindow(list_, FALSE);
  repaintAll();
  EXPECT_EQ(requests(), (std::vector<R>{{0, ODA_DRAWENTIRE, sel | ODS_DISABLED},
                                        {1, ODA_DRAWENTIRE, ODS_DISABLED},
                                        {2, ODA_DRAWENTIRE, ODS_DISABLED}}));
}

TEST_F(ListBoxPaint, AnEmptyFocusedListAsksForAFocusFrameOneLineHigh) {
  ASSERT_NE(createList(100, 40), 0);
  LOGFONT lf{};
  lf.lfHeight = -20;
  strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = CreateFontIndirect(&lf);
  ASSERT_NE(font, 0);
  send(WM_SETFONT, font, 0);
  HDC hdc = GetDC(list_);
  HGDIOBJ old = SelectObject(hdc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  SelectObject(hdc, old);
  ReleaseDC(list_, hdc);

  SetFocus(list_);
  repaintAll();
  ASSERT_EQ(draws_.size(), 1u);
  const DrawRecord &d = draws_[0];
  EXPECT_EQ(d.itemId, 0xFFFFu);
  EXPECT_EQ(d.action, static_cast<UINT>(ODA_FOCUS));
  EXPECT_EQ(d.state, static_cast<UINT>(ODS_FOCUS));
  EXPECT_EQ(d.rc.top, 0);
  EXPECT_EQ(d.rc.right, 100);
  EXPECT_EQ(d.rc.bottom, tm.tmHeight);
  EXPECT_GT(tm.tmHeight, 15);

  clearRecords();
  SetFocus(parent_);
  EXPECT_EQ(requests(), (std::vector<R>{{0xFFFF, ODA_FOCUS, 0}}));
  DestroyWindow(list_);
  DeleteObject(font);
}

TEST_F(ListBoxPaint, TheBackgroundIsErasedInTheParentsListBoxBrush) {
  struct Case {
    bool parentBrush;
    COLORREF expected;
  } cases[] = {{true, RGB(0, 128, 0)}, {false, GetSysColor(COLOR_WINDOW)}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.parentBrush);
    brush_ = c.parentBrush ? CreateSolidBrush(RGB(0, 128, 0)) : 0;
    noBrush_ = !c.parentBrush;
    ASSERT_NE(createList(100, 60), 0);
    addItems({10, 10});
    ctlColorRequests_.clear();
    repaintAll();
    ASSERT_FALSE(ctlColorRequests_.empty());
    EXPECT_EQ(ctlColorRequests_[0], MAKELPARAM(list_, CTLCOLOR_LISTBOX));
    std::shared_ptr<win16::Pixmap> pixels = win16::captureClient(list_);
    ASSERT_TRUE(pixels);
    for (int y : {1, 15, 25, 59})
      for (int x : {0, 50, 99})
        EXPECT_EQ(pixels->pixel(x, y), c.expected) << x << "," << y;
    DestroyWindow(list_);
    if (brush_)
      DeleteObject(brush_);
    brush_ = 0;
  }
}

TEST_F(ListBoxPaint, ThePlainListDrawsTheSelectionInTheHighlightColour) {
  ASSERT_NE(
      createList(100, 60, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT),
      0);
  addTexts({"one", "two", "three"});
  LRESULT height = send(LB_GETITEMHEIGHT, 0);
  send(LB_SETCURSEL, 1);
  repaintAll();
  std::shared_ptr<win16::Pixmap> pixels = win16::captureClient(list_);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->pixel(95, static_cast<int>(height + 1)), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(pixels->pixel(95, 1), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(pixels->pixel(95, static_cast<int>(3 * height + 2)), GetSysColor(COLOR_WINDOW));
  bool textDrawn = false;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 40; ++x)
      textDrawn |= pixels->pixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_TRUE(textDrawn);
}

TEST_F(ListBoxPaint, TheScrollBarShowsOnlyWhenTheItemsDoNotFit) {
  struct Case {
    std::vector<int> heights;
    int clientHeight;
    int lastTop; // 0: no scroll bar
  } cases[] = {
      {{10, 10, 10}, 30, 0}, {{10, 10, 10, 1}, 30, 1},
      {{40}, 30, 0},         {{10, 20, 15, 5, 30}, 40, 3},
      {{}, 30, 0},           {{0, 0, 0, 0, 0, 0, 0, 0, 30}, 30, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.heights.size());
    ASSERT_NE(createList(100, c.clientHeight), 0);
    addItems(c.heights);
    int low = 0, high = 0;
    GetScrollRange(list_, SB_VERT, &low, &high);
    RECT rc{};
    GetClientRect(list_, &rc);
    if (c.lastTop == 0) {
      EXPECT_LE(high, low);
      EXPECT_EQ(rc.right, 100);
    } else {
      EXPECT_EQ(low, 0);
      EXPECT_EQ(high, c.lastTop);
      EXPECT_EQ(rc.right, 83); // less the 17-pixel bar
    }
    send(LB_RESETCONTENT);
    GetScrollRange(list_, SB_VERT, &low, &high);
    EXPECT_LE(high, low);
    DestroyWindow(list_);
  }
}

} // namespace
