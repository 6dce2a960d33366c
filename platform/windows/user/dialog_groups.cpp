// GetNextDlgGroupItem: the controls of one group are the siblings from one
// with WS_GROUP up to the next one with it (the first sibling starts a group
// whatever its style); moving within a group wraps round and passes over
// hidden and disabled controls.
#include <algorithm>

#include "window_manager.h"

namespace win16::user {
namespace {

bool startsGroup(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  return w && (w->style & WS_GROUP);
}

bool canTake(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  return w && !w->destroying && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

} // namespace
} // namespace win16::user

using namespace win16::user;

HWND WINAPI GetNextDlgGroupItem(HWND hwndDlg, HWND hwndCtl, BOOL fPrevious) {
  const Window *dialog = findWindow(hwndDlg);
  const Window *control = findWindow(hwndCtl);
  if (!dialog || !control || control->parent != hwndDlg)
    return 0;
  const std::vector<HWND> &siblings = dialog->children;
  const auto at = std::find(siblings.begin(), siblings.end(), hwndCtl);
  if (at == siblings.end())
    return 0;
  auto first = at;
  while (first != siblings.begin() && !startsGroup(*first))
    --first;
  auto last = at + 1;
  while (last != siblings.end() && !startsGroup(*last))
    ++last;
  const auto size = last - first;
  auto index = at - first;
  for (auto step = 1; step < size; ++step) {
    index = (index + (fPrevious ? size - 1 : 1)) % size;
    if (canTake(first[index]))
      return first[index];
  }
  return hwndCtl;
}
