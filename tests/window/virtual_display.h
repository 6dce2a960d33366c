// A display of the test's own: an Xvfb server, the windows on it as the
// window system sees them, and the real input of xdotool.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Pixels as 0xRRGGBB, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool operator==(const Image &) const = default;
};
bool readPng(const std::string &path, Image &image);
bool writePng(const Image &image, const std::string &path);
// Each pixel as a square of scale x scale.
Image enlarged(const Image &image, int scale);

class VirtualDisplay {
public:
  // Xvfb and xdotool are installed.
  static bool available();
  // Starts the server and points DISPLAY at it; false with the reason.
  bool start(std::string &why);
  ~VirtualDisplay(); // stops the server it started

private:
  pid_t server_ = -1;
};

// A client of the display: finds windows, pictures them, asks them to close.
class WindowSystem {
public:
  WindowSystem();
  ~WindowSystem();
  WindowSystem(const WindowSystem &) = delete;
  WindowSystem &operator=(const WindowSystem &) = delete;
  bool connected() const { return display_ != nullptr; }

  // The visible top-level window with this title, waiting a while for it.
  std::optional<unsigned long> waitForWindow(const std::string &title);
  Image capture(unsigned long window);
  // Waits a while for the window to show this picture; true when it does.
  // Otherwise what it showed last is written to whenNot.
  bool waitForPicture(unsigned long window, const Image &expected, const std::string &whenNot);
  // Waits a while for the window to go away; true when it does.
  bool waitForWindowGone(unsigned long window);
  // The close button of the window's frame (the window manager's request).
  void close(unsigned long window);
  // Destroys the window as another client may (a tool, a window manager's kill).
  void destroy(unsigned long window);

private:
  struct _XDisplay *display_ = nullptr;
};

// Lets clients on several threads share the process (before any connection).
void allowClientThreads();

// Runs xdotool with these words (numbers and key names only); true when it worked.
bool xdotool(const std::string &words);
