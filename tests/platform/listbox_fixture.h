// A list box driven as its parent sees it: a small parent window that records
// the measure, draw, colour and command messages the list box sends it and
// answers item heights from a table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accounted_test.h"
#include "desktop.h"
#include "host_font.h"
#include "windows.h"

// The styles the check-list control gives its list box.
constexpr DWORD kControlListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL |
                                    LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY |
                                    LBS_USETABSTOPS;
constexpr UINT kListId = 7;

struct MeasureRecord {
  UINT ctlType, ctlId, itemId, itemWidth;
  DWORD itemData;
};

struct DrawRecord {
  UINT ctlType, ctlId, itemId, action, state;
  HWND hwndItem;
  HDC hdc;
  RECT rc;
  DWORD itemData;
};

// A draw request in short: which item, what to do, in which state.
struct Request {
  UINT item, action, state;
  bool operator==(const Request &) const = default;
};

struct CommandRecord {
  WPARAM id;
  HWND from;
  UINT code;
};

class ListBoxTest : public AccountedTest {
protected:
  void SetUp() override {
    AccountedTest::SetUp();
    current() = this;
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = kInstance;
    wc.lpszClassName = "ListBoxTestParent";
    ASSERT_NE(RegisterClass(&wc), 0);
    parent_ = CreateWindow("ListBoxTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0,
                           kInstance, nullptr);
    ASSERT_NE(parent_, 0);
  }

  void TearDown() override {
    if (IsWindow(parent_))
      DestroyWindow(parent_);
    UnregisterClass("ListBoxTestParent", kInstance);
    if (brush_)
      DeleteObject(brush_);
    current() = nullptr;
    AccountedTest::TearDown();
  }

  // A list box whose client area is clientWidth x clientHeight without the
  // scroll bar (the border takes one pixel on each side).
  HWND createList(int clientWidth = 100, int clientHeight = 60, DWORD style = kControlListStyle) {
    list_ = CreateWindow("LISTBOX", "", style, 10, 10, clientWidth + 2, clientHeight + 2, parent_,
                         kListId, kInstance, nullptr);
    return list_;
  }

  LRESULT send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessage(list_, msg, wParam, lParam);
  }
  static LPARAM text(const char *s) { return reinterpret_cast<LPARAM>(s); }

  // Appends items with the given heights (as the parent's measure answers).
  void addItems(const std::vector<int> &heights) {
    for (int h : heights) {
      nextHeight_ = h;
      std::string name = "item" + std::to_string(send(LB_GETCOUNT));
      send(LB_ADDSTRING, 0, text(name.c_str()));
    }
  }
  void addTexts(const std::vector<std::string> &texts, int height = 10) {
    nextHeight_ = height;
    for (const std::string &t : texts)
      send(LB_ADDSTRING, 0, text(t.c_str()));
  }

  // Repaints the whole list now and answers the items drawn entire.
  std::vector<UINT> repaintAll() {
    UpdateWindow(list_);
    clearRecords();
    InvalidateRect(list_, nullptr, TRUE);
    UpdateWindow(list_);
    return drawnItems(ODA_DRAWENTIRE);
  }
  std::vector<UINT> drawnItems(UINT action) const {
    std::vector<UINT> ids;
    for (const DrawRecord &d : draws_)
      if (d.action == action)
        ids.push_back(d.itemId);
    return ids;
  }
  // (item, action, state) of every draw request, in order.
  std::vector<Request> requests() const {
    std::vector<Request> out;
    for (const DrawRecord &d : draws_)
      out.push_back({d.itemId, d.action, d.state});
    return out;
  }
  std::vector<UINT> commandCodes() const {
    std::vector<UINT> codes;
    for (const CommandRecord &c : commands_)
      codes.push_back(c.code);
    return codes;
  }
  void clearRecords() {
    measures_.clear();
    draws_.clear();
    commands_.clear();
  }

  // The mouse as a user moves it, at client coordinates of the list box.
  POINT screenPoint(int x, int y) {
    POINT pt{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(list_, &pt);
    return pt;
  }
  void click(int x, int y) {
    win16::advanceTime(2000); // never part of a double click with the last one
    POINT pt = screenPoint(x, y);
    win16::mouseButton(pt.x, pt.y, true);
    win16::mouseButton(pt.x, pt.y, false);
    win16::pumpMessages();
  }
  void doubleClick(int x, int y) {
    click(x, y);
    win16::advanceTime(50);
    POINT pt = screenPoint(x, y);
    win16::mouseButton(pt.x, pt.y, true);
    win16::mouseButton(pt.x, pt.y, false);
    win16::pumpMessages();
  }
  void pressKey(UINT key) {
    win16::keyEvent(key, true);
    win16::keyEvent(key, false);
    win16::pumpMessages();
  }

  static constexpr HINSTANCE kInstance = 0x77;

  HWND parent_ = 0;
  HWND list_ = 0;
  int nextHeight_ = 10;  // the next measure's answer
  HBRUSH brush_ = 0;     // answered to WM_CTLCOLOR when set
  bool noBrush_ = false; // answer WM_CTLCOLOR with 0
  std::vector<MeasureRecord> measures_;
  std::vector<DrawRecord> draws_;
  std::vector<CommandRecord> commands_;
  std::vector<LPARAM> ctlColorRequests_;
  std::function<void(UINT code)> onCommand; // reacts to a notification when set

private:
  static ListBoxTest *&current() {
    static ListBoxTest *test = nullptr;
    return test;
  }

  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListBoxTest *t = current();
    if (t == nullptr)
      return DefWindowProc(hwnd, msg, wParam, lParam);
    switch (msg) {
    case WM_MEASUREITEM: {
      auto *mis = reinterpret_cast<MEASUREITEMSTRUCT *>(lParam);
      t->measures_.push_back(
          {mis->CtlType, mis->CtlID, mis->itemID, mis->itemWidth, mis->itemData});
      mis->itemHeight = static_cast<UINT>(t->nextHeight_);
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto *dis = reinterpret_cast<DRAWITEMSTRUCT *>(lParam);
      t->draws_.push_back({dis->CtlType, dis->CtlID, dis->itemID, dis->itemAction, dis->itemState,
                           dis->hwndItem, dis->hDC, dis->rcItem, dis->itemData});
      return TRUE;
    }
    case WM_COMMAND:
      t->commands_.push_back({wParam, LOWORD(lParam), HIWORD(lParam)});
      if (t->onCommand)
        t->onCommand(HIWORD(lParam));
      return 0;
    case WM_CTLCOLOR:
      t->ctlColorRequests_.push_back(lParam);
      if (t->noBrush_)
        return 0;
      if (t->brush_)
        return t->brush_;
      break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
};

// A plain list box in the host's bold 8-point face (13-pixel items), with the
// twelve words the probes sort, select and lay out in columns.
class HostFontListTest : public ListBoxTest {
protected:
  static constexpr const char *kWords[] = {"banana", "Apple", "cherry", "apple", "_under", "10",
                                           "9",      "Zed",   "a b",    "ab",    "a-c",    "ac"};
  void SetUp() override {
    ListBoxTest::SetUp();
    font_ = createHostFont();
  }
  void TearDown() override {
    if (IsWindow(list_))
      DestroyWindow(list_);
    DeleteObject(font_);
    ListBoxTest::TearDown();
  }
  HFONT font_ = 0;
};
