// Windows driven through the door as a program drives them: a recording
// window class whose procedure logs what it receives and can be told to
// answer some messages itself; the desktop is reset after every test.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "accounted_test.h"
#include "desktop.h"
#include "windows.h"

struct Received {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Received &) const = default;
};

// (hwnd, msg) pairs, the shape most order checks need.
struct Seen {
  HWND hwnd;
  UINT msg;
  bool operator==(const Seen &) const = default;
};

inline void PrintTo(const Seen &s, std::ostream *os) {
  *os << "{hwnd " << s.hwnd << ", msg 0x" << std::hex << s.msg << std::dec << "}";
}

class UserTest : public AccountedTest {
protected:
  static constexpr HINSTANCE kInstance = 0x55;
  static constexpr const char *kClass = "UserTestWindow";
  static constexpr const char *kDblClass = "UserTestDblClk";

  void SetUp() override {
    AccountedTest::SetUp();
    current() = this;
    registerClass(kClass, 0);
    registerClass(kDblClass, CS_DBLCLKS);
  }

  void TearDown() override {
    current() = nullptr;
    win16::resetDesktop();
    AccountedTest::TearDown();
  }

  void registerClass(const char *name, UINT style, int extra = 8) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.cbWndExtra = extra;
    wc.hInstance = kInstance;
    wc.hbrBackground = COLOR_WINDOW + 1;
    wc.lpszClassName = name;
    ASSERT_NE(RegisterClass(&wc), 0);
  }

  HWND topLevel(DWORD style = WS_POPUP | WS_VISIBLE, RECT r = {10, 10, 210, 160},
                const char *cls = kClass, const char *text = "") {
    return CreateWindow(cls, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0,
                        kInstance, nullptr);
  }
  HWND child(HWND parent, RECT r, UINT id = 1, DWORD style = WS_CHILD | WS_VISIBLE,
             const char *cls = kClass) {
    return CreateWindow(cls, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                        id, kInstance, nullptr);
  }

  // Messages received, optionally only those in the list.
  std::vector<Seen> seen(std::initializer_list<UINT> only = {}) const {
    std::vector<Seen> out;
    for (const Received &r : log_)
      if (only.size() == 0 || std::find(only.begin(), only.end(), r.msg) != only.end())
        out.push_back({r.hwnd, r.msg});
    return out;
  }
  std::vector<Received> received(UINT msg) const {
    std::vector<Received> out;
    for (const Received &r : log_)
      if (r.msg == msg)
        out.push_back(r);
    return out;
  }

  void click(POINT screen) {
    win16::mouseButton(screen.x, screen.y, true);
    win16::mouseButton(screen.x, screen.y, false);
    win16::pumpMessages();
  }

  std::vector<Received> log_;
  // Answers a message instead of DefWindowProc when it gives a value.
  std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> answer;

private:
  static UserTest *&current() {
    static UserTest *test = nullptr;
    return test;
  }

  static LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    UserTest *t = current();
    if (t == nullptr)
      return DefWindowProc(hwnd, msg, wParam, lParam);
    t->log_.push_back({hwnd, msg, wParam, lParam});
    if (t->answer)
      if (std::optional<LRESULT> r = t->answer(hwnd, msg, wParam, lParam))
        return *r;
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
};
