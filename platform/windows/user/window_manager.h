// USER's own records behind the door: window classes, windows and the
// registries that name them by handle, shared by the files of this folder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/handle_table.h"
#include "surface.h"
#include "windows.h"

namespace win16::gdi {
class FontInstance;
}

namespace win16::user {

// Coordinates are 16-bit: larger values stop at the edge of the range.
inline int16_t s16(int v) {
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

struct WindowClass {
  std::string name;
  WNDCLASS wc{}; // lpszClassName and lpszMenuName are not kept
};

struct ScrollBarState {
  int min = 0;
  int max = 0;
  int pos = 0;
  bool shown = false; // the bar takes its strip of the window only when shown
  // What the screen shows: the thumb's top as last drawn (-1 without a
  // thumb), valid while the geometry generation it was drawn in lasts.
  int drawnThumb = -1;
  unsigned long drawnIn = 0;
};

// Bumped by every move, size, show, hide, style or scroll bar change of any
// window: what a window keeps about its place on the surface, and what its
// scroll bar last drew, hold while it is unchanged.
[[gnu::visibility("hidden")]] inline unsigned long geometryGeneration = 1;
inline void geometryChanged() {
  ++geometryGeneration;
}

// Where a window's client lies on its top-level window's surface, kept
// between changes of the geometry (GetDC makes a DC from it every time).
struct SurfacePlace {
  unsigned long generation = 0; // 0: never worked out
  struct Window *top = nullptr;
  POINT origin{0, 0};
  RECT visible{0, 0, 0, 0};
};

struct Window;
// A caption bar: WS_CAPTION on a top-level window or an MDI child alike.
bool hasCaptionBar(const Window &w);

struct Window {
  HWND hwnd = 0;
  std::shared_ptr<const WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  HWND parent = 0; // 0 for top-level windows
  HWND owner = 0;  // the window a popup belongs to
  HMENU id = 0;    // a child's id
  HMENU menu = 0;  // a top-level window's menu bar, destroyed with it
  HINSTANCE hinst = 0;
  std::string text;
  RECT rect{}; // parent client coordinates (screen for top-level)
  std::vector<uint8_t> extra;
  std::vector<HWND> children; // in creation order, painted in that order
  bool destroying = false;
  bool created = false;       // WM_NCCREATE done: WM_NCDESTROY is owed
  bool needsPaint = false;    // an update region is pending
  bool needsErase = false;    // WM_ERASEBKGND owed before the next paint
  bool needsFrame = false;    // the frame must be drawn again
  bool modalFrame = false;    // a dialog's thick frame, whatever the border styles
  bool beganPaint = false;    // BeginPaint was called for the paint under way
  HDC paintDC = 0;            // the DC BeginPaint gave, until EndPaint
  RECT paintClip{};           // and its clip on the surface
  unsigned long sequence = 0; // creation order, for stacking top-level windows
  RECT update{};              // bounding rectangle of the update region (client)
  ScrollBarState vscroll;
  ScrollBarState hscroll;
  SurfacePlace place;
  std::shared_ptr<Pixmap> surface; // top-level windows own the pixels
};

// ----------------------------------------------------------------- registries
// nullptr for 0 and stale handles; a window being destroyed is still found
// until its WM_NCDESTROY is done. The table is the library's own (hidden),
// so a look-up is an index read in place: every message and DC starts with one.
[[gnu::visibility("hidden")]] extern HandleTable<Window> windowTable;
inline Window *findWindow(HWND hwnd) {
  return windowTable.find(hwnd);
}
HWND addWindow(std::unique_ptr<Window> window);
std::unique_ptr<Window> removeWindow(HWND hwnd);
std::vector<HWND> topLevelWindows(); // in creation order, none being destroyed

const WindowClass *findClass(std::string_view name, HINSTANCE hinst); // for CreateWindow
void forgetApplicationClasses();

// ------------------------------------------------------------------- geometry
// Offsets of the client area inside the window rectangle.
RECT clientInsets(const Window &w);
RECT clientRectOf(const Window &w); // (0, 0, width, height)
// Where a window's client (0, 0) lies on its top-level window's surface and
// the part of the client area that is visible there (surface coordinates).
Window *topLevelOf(Window *w);
POINT clientOriginOnSurface(const Window &w);
POINT windowOriginOnSurface(const Window &w);
RECT visibleClientOnSurface(const Window &w);
// The same, also giving the client origin on the surface (one walk for both).
RECT visibleClientOnSurface(const Window &w, POINT &origin);
// Both, with the top-level window, as kept since the last geometry change;
// place.top is null for a window without one.
const SurfacePlace &refreshPlace(Window &w);
inline const SurfacePlace &placeOnSurface(Window &w) {
  return w.place.generation == geometryGeneration ? w.place : refreshPlace(w);
}
POINT clientOriginOnScreen(const Window &w);
bool isShown(const Window &w); // visible, and every ancestor visible
// The strip of a window's scroll bar (SB_VERT or SB_HORZ) in window
// coordinates (empty if it is not shown).
RECT scrollBarRect(const Window &w, int fnBar);

// ------------------------------------------------------------------- messages
LRESULT send(Window &w, UINT msg, WPARAM wParam, LPARAM lParam);
void dropPostedMessages(HWND hwnd);
void resetQueue();
struct InputMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  POINT pt;
};
void postInput(const InputMessage &m);

// ------------------------------------------------------------------- painting
void ensureSurface(Window &top);
void invalidateClient(Window &w, const RECT *rc, bool erase);
void invalidateTree(Window &w); // the window, its frame and its children
void drawFrame(Window &w);
// Fills a rectangle of the window's client area on its surface, within clip
// (surface coordinates), without any GDI object.
void fillClient(Window &w, RECT client, RECT clip, COLORREF colour);
void fillOnSurface(Pixmap &surface, RECT r, RECT clip, COLORREF colour);
// Inline: every GetDC intersects once per parent.
inline RECT intersectRects(const RECT &a, const RECT &b) {
  const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  return r.right <= r.left || r.bottom <= r.top ? RECT{0, 0, 0, 0} : r;
}
// Finds a window that needs painting, parents before children.
Window *nextToPaint();
// Sends WM_PAINT; a handler that did not call BeginPaint is validated by the
// system, so that the same paint does not come round for ever.
void paintNow(Window &w);
LRESULT eraseBackground(Window &w, HDC hdc); // WM_ERASEBKGND by default

// ---------------------------------------------------------------- scroll bars
// A window's bars (SB_VERT, SB_HORZ) and, when both show, the corner
// between them.
void drawScrollBars(Window &w);
// One bar again when what it would draw differs from what the screen shows.
void redrawScrollBar(Window &w, int fnBar);
// What a point of the window (window coordinates) hits: the bar (SB_VERT or
// SB_HORZ) and an SB_ code of the part (SB_THUMBTRACK for the thumb); part
// -1 when it is on no bar.
struct BarPart {
  int bar = SB_VERT;
  int part = -1;
};
BarPart scrollBarPart(const Window &w, POINT windowPoint);
// The thumb along its bar: its start (window coordinates, the top of a
// vertical one, the left of a horizontal one) and the position for a new
// start.
int thumbStart(const Window &w, int fnBar);
int positionForThumbStart(const Window &w, int fnBar, int start);

// --------------------------------------------------------- focus and the mouse
// Focus, capture, activation and pending clicks move away from a window (and
// its children) that is about to go or to be hidden.
void windowGone(HWND hwnd);
// Kills the timers of a window that is being destroyed; every timer at reset.
void killTimersOf(HWND hwnd);
void resetTimers();
void resetInput();
// GetKeyState answers for the key messages taken so far, as the real system
// does, not for keys still waiting in the queue.
void keyMessageTaken(const MSG &m);
DWORD ticks();
void setMessageTime(DWORD t);

// Destroys a menu and its pop-ups (a window's menu bar when it goes).
void destroyMenuTree(HMENU hmenu);
// The height a top-level window's menu bar takes, with the line under it (0
// without a menu); drawing it in the frame whose top-left is windowOrigin on
// the surface (menu_mode.h has the rest of the menus).
int menuBarHeight(const Window &w);
void drawMenuBar(Window &w, Pixmap &s, POINT windowOrigin, RECT clip);
// Glyphs of the font from the pen's place along the baseline, within clip.
void drawGlyphs(Pixmap &s, const gdi::FontInstance &font, const char *text, int count, int penX,
                int baseline, RECT clip, COLORREF colour);

// Copies of text into fixed fields, always terminated.
int copyText(const std::string &text, LPSTR out, int cchMax);

} // namespace win16::user
