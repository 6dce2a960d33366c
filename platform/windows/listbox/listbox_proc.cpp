// The window procedure of the system class "LISTBOX": one descriptor per
// window, created at WM_CREATE and dropped at WM_NCDESTROY, and a switch that
// hands each message to the descriptor's routine for it.
#include <array>
#include <memory>
#include <vector>

#include "listbox.h"
#include "system_classes.h"

namespace win16::listbox {

// A combo box's list tells the combo box, whose handle comes as the
// creation parameter, whatever window it lies on.
ListBox::ListBox(HWND hwnd, const CREATESTRUCT &cs)
    : hwnd_(hwnd), parent_(cs.hwndParent), id_(cs.hMenu), style_(static_cast<DWORD>(cs.style)),
      columnWidth_(cs.cx) {
  if ((style_ & LBS_COMBOBOX) && cs.lpCreateParams)
    parent_ = static_cast<HWND>(reinterpret_cast<uintptr_t>(cs.lpCreateParams));
}

namespace {

// A descriptor and the number of its routines running now: it outlives a
// window destroyed while one of them waits on the parent, and goes when the
// last of them returns.
struct Descriptor {
  std::unique_ptr<ListBox> box;
  int running = 0;
};

// Live windows' descriptors by window handle as an index (a slot for every
// handle, so no bounds check), and the ended ones whose routines still run.
constinit std::array<std::unique_ptr<Descriptor>, 0x10000> byWindow;
constinit std::vector<std::unique_ptr<Descriptor>> ended;

Descriptor *descriptorOf(HWND hwnd) {
  return byWindow[hwnd].get();
}

void endDescriptor(HWND hwnd) {
  if (!byWindow[hwnd])
    return;
  if (byWindow[hwnd]->running > 0)
    ended.push_back(std::move(byWindow[hwnd]));
  else
    byWindow[hwnd].reset();
}

void startDescriptor(HWND hwnd, std::unique_ptr<ListBox> box) {
  endDescriptor(hwnd);
  byWindow[hwnd] = std::make_unique<Descriptor>(Descriptor{std::move(box), 0});
}

// Counts a routine in while it runs; the last one out of an ended descriptor
// drops it.
class Running {
public:
  explicit Running(Descriptor &d) : d_(d) { ++d_.running; }
  ~Running() {
    if (--d_.running == 0 && !ended.empty())
      std::erase_if(ended, [this](const auto &e) { return e.get() == &d_; });
  }
  Running(const Running &) = delete;
  Running &operator=(const Running &) = delete;

private:
  Descriptor &d_;
};

[[gnu::noinline]] LRESULT routineMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) {
    const auto *cs = reinterpret_cast<const CREATESTRUCT *>(lParam);
    startDescriptor(hwnd, std::make_unique<ListBox>(hwnd, *cs));
    descriptorOf(hwnd)->box->onCreate();
    return 0;
  }
  Descriptor *descriptor = descriptorOf(hwnd);
  if (!descriptor)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  ListBox &lb = *descriptor->box;
  const Running running(*descriptor);

  switch (msg) {
  case LB_ADDSTRING: return lb.addString(lParam);
  case LB_INSERTSTRING: return lb.insertString(wParam, lParam);
  case LB_DELETESTRING: return lb.deleteString(wParam);
  case LB_RESETCONTENT: return lb.resetContent();
  case LB_SETCURSEL: return lb.setCurSel(wParam);
  case LB_GETSEL: return lb.getSel(wParam);
  case LB_GETCURSEL: return lb.getCurSel();
  case LB_GETTEXT: return lb.getText(wParam, lParam);
  case LB_GETTEXTLEN: return lb.getTextLength(wParam);
  case LB_SELECTSTRING: return lb.selectString(wParam, lParam);
  case LB_GETTOPINDEX: return lb.getTopIndex();
  case LB_FINDSTRING: return lb.findString(wParam, lParam);
  case LB_FINDSTRINGEXACT: return lb.findStringExact(wParam, lParam);
  case LB_SETSEL: return lb.setSel(wParam, lParam);
  case LB_GETSELCOUNT: return lb.getSelCount();
  case LB_SETTOPINDEX: return lb.setTopIndex(wParam);
  case LB_GETITEMRECT: return lb.getItemRect(wParam, lParam);
  case LB_SETCARETINDEX: return lb.setCaretIndex(wParam);
  case LB_GETCARETINDEX: return lb.getCaretIndex();
  case LB_GETITEMHEIGHT: return lb.getItemHeight(wParam);

  case WM_SIZE: return lb.onSize();
  case WM_VSCROLL: return lb.onVScroll(wParam, lParam);
  case WM_HSCROLL: return lb.onHScroll(wParam, lParam);
  case LB_SETCOLUMNWIDTH: return lb.setColumnWidth(wParam);
  case WM_PAINT: return lb.onPaint();
  case WM_ERASEBKGND: return lb.onEraseBackground(wParam);
  case WM_SETFONT: return lb.onSetFont(wParam, lParam);
  case WM_GETFONT: return lb.getFont();
  case WM_ENABLE: return lb.onEnable();
  case WM_SETFOCUS: return lb.onSetFocus();
  case WM_KILLFOCUS: return lb.onKillFocus();
  case WM_LBUTTONDOWN: return lb.onLButtonDown(wParam, lParam);
  case WM_MOUSEMOVE: return lb.onMouseMove(lParam);
  case WM_LBUTTONUP:
  case WM_CANCELMODE: return lb.onLButtonUp();
  case WM_LBUTTONDBLCLK: return lb.onLButtonDblClk(lParam);
  case WM_KEYDOWN: return lb.onKeyDown(wParam);
  case WM_CHAR: return lb.onChar(wParam);
  case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
  case WM_DESTROY: return lb.onLButtonUp();
  case WM_NCDESTROY:
    lb.markDestroyed();
    endDescriptor(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

// Reads and stores that call nobody need no count of running routines: they
// are answered here, every other message by its routine.
LRESULT CALLBACK ListBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (Descriptor *descriptor = descriptorOf(hwnd)) {
    ListBox &lb = *descriptor->box;
    switch (msg) {
    case LB_GETITEMDATA: return lb.getItemData(wParam);
    case LB_SETITEMDATA: return lb.setItemData(wParam, lParam);
    case LB_SETITEMHEIGHT: return lb.setItemHeight(wParam, lParam);
    case LB_GETCOUNT: return lb.count();
    default: break;
    }
  }
  return routineMessage(hwnd, msg, wParam, lParam);
}

// A system class (instance 0) that takes double clicks.
void registerListBoxClass() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ListBoxWndProc;
  wc.hInstance = 0;
  wc.lpszClassName = "LISTBOX";
  RegisterClass(&wc);
}

const SystemClass listBoxClass(registerListBoxClass);

} // namespace
} // namespace win16::listbox
