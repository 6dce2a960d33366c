// A live window on the real desktop showing one form of the stand-in: the
// user's mouse and keyboard go in through the desktop's input path, the
// form's pixels come out. It lives in a module of its own (loaded only when
// asked for), so the rest of the command needs no window library.
#pragma once

#include <functional>
#include <string>

#include "windows.h"

namespace quindle {

class LiveWindow {
public:
  struct Hooks {
    HWND form = 0;
    std::string title;
    int scale = 1; // whole screen pixels per form pixel
    // Processes every pending message (the host's pump).
    std::function<void()> pump;
    // True once the program has ended by itself (End, a run-time error).
    std::function<bool()> ended;
    // Offered each key down first (none while a modal loop is served); true
    // when the environment took it.
    std::function<bool(UINT virtualKey)> command;
  };

  virtual ~LiveWindow() = default;
  // Shows the form until the user closes the window or ended() answers true;
  // false with the reason when no window can be made.
  virtual bool run(const Hooks &hooks, std::string &why) = 0;
  // For a modal loop of the stand-in waiting for the user: shows what is
  // active and gives the user's next input; false once the window is closed.
  virtual bool serveModal() = 0;
};

// The module's one export: starts the window system (no window yet), or
// nothing with the reason.
using OpenLiveWindow = LiveWindow *(*)(std::string *why);
constexpr const char *kOpenLiveWindowSymbol = "quindleOpenLiveWindow";
constexpr const char *kLiveWindowModule = "libquindle_window.so";

} // namespace quindle
