#include "virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <png.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kRounds = 400; // of the waits below, 50 ms each
constexpr std::chrono::milliseconds kRound{50};

bool onPath(const std::string &program) {
  const char *path = std::getenv("PATH");
  std::string all = path ? path : "";
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    std::string folder = all.substr(start, end == std::string::npos ? end : end - start);
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
      return true;
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return false;
}

} // namespace

bool readPng(const std::string &path, Image &image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str()))
    return false;
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.clear();
  for (size_t i = 0; i + 2 < bytes.size(); i += 3)
    image.pixels.push_back(uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
  return true;
}

bool writePng(const Image &image, const std::string &path) {
  std::vector<png_byte> bytes;
  for (uint32_t p : image.pixels)
    bytes.insert(bytes.end(), {static_cast<png_byte>(p >> 16), static_cast<png_byte>(p >> 8),
                               static_cast<png_byte>(p)});
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

Image enlarged(const Image &image, int scale) {
  Image big{image.width * scale, image.height * scale, {}};
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x)
      big.pixels.push_back(image.pixels[static_cast<size_t>(y / scale) * image.width + x / scale]);
  return big;
}

bool VirtualDisplay::available() {
  return onPath("Xvfb") && onPath("xdotool");
}

bool VirtualDisplay::start(std::string &why) {
  int ready[2];
  if (pipe(ready) != 0) {
    why = "no pipe";
    return false;
  }
  server_ = fork();
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlives a test that crashed
    int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    close(ready[0]);
    std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char *>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  // The server writes its display number once it takes clients.
  std::string number;
  char c = 0;
  while (read(ready[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(ready[0]);
  if (server_ < 0 || number.empty()) {
    why = "Xvfb did not start";
    return false;
  }
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

VirtualDisplay::~VirtualDisplay() {
  if (server_ <= 0)
    return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

// A window that went away between finding and using it is no fault of the
// test's client; the default handler would end the process.
int ignoreErrors(Display *, XErrorEvent *) {
  return 0;
}

WindowSystem::WindowSystem() : display_(XOpenDisplay(nullptr)) {
  XSetErrorHandler(ignoreErrors);
}

WindowSystem::~WindowSystem() {
  if (display_)
    XCloseDisplay(display_);
}

std::optional<unsigned long> WindowSystem::waitForWindow(const std::string &title) {
  for (int round = 0; round < kRounds; ++round) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::optional<unsigned long> found;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        char *name = nullptr;
        XWindowAttributes a{};
        if (XFetchName(display_, children[i], &name) && name) {
          if (title == name && XGetWindowAttributes(display_, children[i], &a) &&
              a.map_state == IsViewable)
            found = children[i];
          XFree(name);
        }
      }
      if (children)
        XFree(children);
    }
    if (found)
      return found;
    std::this_thread::sleep_for(kRound);
  }
  return std::nullopt;
}

Image WindowSystem::capture(unsigned long window) {
  Image image;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display_, window, &a))
    return image;
  XImage *x = XGetImage(display_, window, 0, 0, static_cast<unsigned>(a.width),
                        static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!x)
    return image;
  image.width = a.width;
  image.height = a.height;
  for (int y = 0; y < a.height; ++y)
    for (int px = 0; px < a.width; ++px)
      image.pixels.push_back(static_cast<uint32_t>(XGetPixel(x, px, y) & 0xFFFFFF));
  XDestroyImage(x);
  return image;
}

bool WindowSystem::waitForPicture(unsigned long window, const Image &expected,
                                  const std::string &whenNot) {
  Image shown;
  for (int round = 0; round < kRounds; ++round) {
    shown = capture(window);
    if (shown == expected)
      return true;
    std::this_thread::sleep_for(kRound);
  }
  writePng(shown, whenNot);
  return false;
}

bool WindowSystem::waitForWindowGone(unsigned long window) {
  for (int round = 0; round < kRounds; ++round) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window, &a) || a.map_state != IsViewable)
      return true;
    std::this_thread::sleep_for(kRound);
  }
  return false;
}

void WindowSystem::close(unsigned long window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &e);
  XFlush(display_);
}

void WindowSystem::destroy(unsigned long window) {
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

void allowClientThreads() {
  XInitThreads();
}

bool xdotool(const std::string &words) {
  return std::system(("xdotool " + words + " >/dev/null 2>&1").c_str()) == 0;
}
