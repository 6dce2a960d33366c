// State a system class keeps per window, held here rather than in window
// extra bytes: made when the window is created, dropped when it is destroyed.
#pragma once

#include <unordered_map>

#include "windows.h"

namespace win16::dialog {

template <class State> class WindowStates {
public:
  State &make(HWND hwnd) { return states_[hwnd] = State{}; }
  State *find(HWND hwnd) {
    auto it = states_.find(hwnd);
    return it == states_.end() ? nullptr : &it->second;
  }
  void drop(HWND hwnd) { states_.erase(hwnd); }

private:
  std::unordered_map<HWND, State> states_;
};

} // namespace win16::dialog
