// The live window through SDL: one window showing the form's client area (or
// the modal box in front of it), scaled by a whole number, fed from the
// stand-in's own pixels; the real mouse and keyboard become desktop input.
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop.h"
#include "key_map.h"
#include "live_window.h"
#include "x11_lost_window.h"

namespace quindle {

namespace {

// What the window shows: the form's client area, or a whole top-level
// window (a modal box) that is active in front of it.
struct View {
  std::shared_ptr<win16::Pixmap> pixels;
  POINT origin{}; // screen position of the view's top-left pixel
};

class SdlWindow final : public LiveWindow {
public:
  ~SdlWindow() override {
    closeWindow();
    SDL_Quit();
  }

  bool run(const Hooks &hooks, std::string &why) override {
    hooks_ = hooks;
    if (hooks_.scale < 1)
      hooks_.scale = 1;
    window_ = SDL_CreateWindow(hooks_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               1, 1, SDL_WINDOW_HIDDEN);
    if (!window_) {
      why = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    watchForLostWindow();
    closed_ = false;
    stale_ = true;
    lastEvent_ = SDL_GetTicks();
    present();
    SDL_ShowWindow(window_);
    while (!closed_ && !hooks_.ended()) {
      feed(30);
      catchUp(SDL_GetTicks());
      hooks_.pump();
      present();
    }
    closeWindow();
    return true;
  }

  bool serveModal() override {
    ++modal_;
    bool gave = false;
    while (!closed_ && !gave) {
      gave = feed(30);
      catchUp(SDL_GetTicks());
      present();
    }
    --modal_;
    return !closed_;
  }

private:
  void closeWindow() {
    if (window_)
      SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  View currentView() const {
    View v;
    HWND active = GetActiveWindow();
    if (active && active != hooks_.form && IsWindowVisible(active)) {
      RECT r{};
      GetWindowRect(active, &r);
      v.origin = POINT{r.left, r.top};
      v.pixels = win16::captureWindow(active);
    } else {
      ClientToScreen(hooks_.form, &v.origin);
      v.pixels = win16::captureClient(hooks_.form);
    }
    return v;
  }

  // Copies the view into the window when it changed (or the window lost its
  // picture), growing or shrinking the window to fit.
  void present() {
    View v = currentView();
    origin_ = v.origin;
    if (!v.pixels || !window_)
      return;
    const int w = v.pixels->width(), h = v.pixels->height();
    frame_.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
      uint8_t *out = &frame_[static_cast<size_t>(y) * w * 3];
      if (v.pixels->format() == win16::Pixmap::Format::Rgb24) {
        const uint8_t *in = v.pixels->row(y);
        std::copy(in, in + static_cast<size_t>(w) * 3, out);
        continue;
      }
      for (int x = 0; x < w; ++x, out += 3) {
        COLORREF c = v.pixels->pixel(x, y);
        out[0] = GetRValue(c);
        out[1] = GetGValue(c);
        out[2] = GetBValue(c);
      }
    }
    if (!stale_ && w == shownWidth_ && h == shownHeight_ && frame_ == shown_)
      return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww != w * hooks_.scale || wh != h * hooks_.scale)
      SDL_SetWindowSize(window_, w * hooks_.scale, h * hooks_.scale);
    SDL_Surface *target = SDL_GetWindowSurface(window_);
    SDL_Surface *source =
        SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (target && source) {
      SDL_Rect to{0, 0, w * hooks_.scale, h * hooks_.scale};
      if (hooks_.scale == 1)
        SDL_BlitSurface(source, nullptr, target, nullptr);
      else
        SDL_BlitScaled(source, nullptr, target, &to);
      SDL_UpdateWindowSurface(window_);
      shown_.swap(frame_);
      shownWidth_ = w;
      shownHeight_ = h;
      stale_ = target->w != w * hooks_.scale || target->h != h * hooks_.scale;
    }
    SDL_FreeSurface(source);
  }

  // Moves the stand-in's clock to the event's time, so that its own
  // double-click rule judges the real intervals and its timers fire in real
  // time, before the event.
  void catchUp(Uint32 timestamp) {
    if (timestamp > lastEvent_) {
      win16::passTime(timestamp - lastEvent_);
      lastEvent_ = timestamp;
    }
  }

  POINT screenPoint(int x, int y) const {
    return POINT{static_cast<int16_t>(origin_.x + x / hooks_.scale),
                 static_cast<int16_t>(origin_.y + y / hooks_.scale)};
  }

  // Waits up to the given time for the user, then hands every waiting event
  // to the desktop; true when any of them became input.
  bool feed(int waitMs) {
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, waitMs))
      return false;
    bool gave = false;
    do {
      gave = give(e) || gave;
    } while (SDL_PollEvent(&e));
    return gave;
  }

  bool give(const SDL_Event &e) {
    switch (e.type) {
    case SDL_QUIT: closed_ = true; return false;
    case SDL_SYSWMEVENT: closed_ = closed_ || windowDestroyed(e.syswm.msg, window_); return false;
    case SDL_WINDOWEVENT: return windowEvent(e.window);
    case SDL_MOUSEMOTION: {
      catchUp(e.motion.timestamp);
      POINT p = screenPoint(e.motion.x, e.motion.y);
      win16::mouseMove(p.x, p.y);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)
        return false;
      catchUp(e.button.timestamp);
      POINT p = screenPoint(e.button.x, e.button.y);
      win16::mouseButton(p.x, p.y, e.type == SDL_MOUSEBUTTONDOWN,
                         e.button.button == SDL_BUTTON_RIGHT);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      // Turning away from the user scrolls up; a flipped wheel says the opposite.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
      if (notches == 0)
        return false;
      catchUp(e.wheel.timestamp);
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      POINT p = screenPoint(x, y);
      win16::mouseWheel(p.x, p.y, notches);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      UINT key = virtualKeyOf(e.key.keysym.sym);
      if (key == 0)
        return false;
      catchUp(e.key.timestamp);
      bool down = e.type == SDL_KEYDOWN;
      if (down && hooks_.command && modal_ == 0) { // a modal box takes every key
        taken_ = key;
        if (hooks_.command(key))
          return true;
        taken_ = 0;
      }
      if (!down && key == taken_) { // the environment had its down
        taken_ = 0;
        return false;
      }
      win16::keyEvent(key, down);
      return true;
    }
    default: return false;
    }
  }

  // The real window losing the keyboard takes the focus from the form's
  // controls; getting it back returns the focus where it was.
  bool windowEvent(const SDL_WindowEvent &w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; return false;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (HWND f = GetFocus()) {
        lastFocus_ = f;
        SetFocus(0);
        return true;
      }
      return false;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (lastFocus_ && IsWindow(lastFocus_) && !GetFocus())
        SetFocus(lastFocus_);
      lastFocus_ = 0;
      return true;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      stale_ = true; // the window system wants the picture again
      return false;
    default: return false;
    }
  }

  Hooks hooks_;
  SDL_Window *window_ = nullptr;
  bool closed_ = false;
  POINT origin_{};
  std::vector<uint8_t> frame_, shown_; // RGB rows: being made, on screen
  int shownWidth_ = 0, shownHeight_ = 0;
  bool stale_ = true;
  Uint32 lastEvent_ = 0;
  HWND lastFocus_ = 0;
  UINT taken_ = 0; // a key the environment took: its up goes nowhere
  int modal_ = 0;  // modal loops of the stand-in being served
};

} // namespace

} // namespace quindle

extern "C" __attribute__((visibility("default"))) quindle::LiveWindow *
quindleOpenLiveWindow(std::string *why) {
  const char *driver = std::getenv("SDL_VIDEODRIVER");
  const char *x = std::getenv("DISPLAY");
  const char *wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x && *x) && !(wayland && *wayland) && !(driver && *driver)) {
    *why = "no display (DISPLAY is not set)";
    return nullptr;
  }
  // The stand-in's pixels go to the screen as they are: a plain framebuffer,
  // no graphics driver between.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The one window system the environment names, and no other: with DISPLAY
  // alone, X, so that a display that is not there is told as such.
  const bool onlyX = !(driver && *driver) && (x && *x) && !(wayland && *wayland);
  if (onlyX)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *why = onlyX ? std::string("cannot open the display ") + x + " (" + SDL_GetError() + ")"
                 : std::string("no display: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw nowhere: a window
  // nobody can see would wait for a user who is not there.
  const char *used = SDL_GetCurrentVideoDriver();
  const std::string name = used ? used : "";
  if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
    if (x && *x)
      *why = std::string("cannot open the display ") + x;
    else
      *why = "no display (only SDL's " + (name.empty() ? std::string("?") : name) +
             " driver, which shows nothing)";
    SDL_Quit();
    return nullptr;
  }
  return new quindle::SdlWindow();
}
