// The hot paths one case at a time, for counting instructions under callgrind:
// everything before the measured calls runs uninstrumented, and the case
// prints what the report divides by: its calls, or for a relayout the items
// it measured.
#include <cstdio>
#include <cstring>
#include <valgrind/callgrind.h>

#include "scene.h"

namespace {

constexpr int kLongList = 1000;

void measure(Scene &scene, int calls) {
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = ODT_LISTBOX;
  for (int i = 0; i < calls; ++i) {
    mis.itemID = 0;
    SendMessage(scene.hwnd(), VBN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  }
}

void relayout(Scene &scene, int calls) {
  const auto font = static_cast<WPARAM>(SendMessage(scene.hwnd(), WM_GETFONT, 0, 0));
  for (int i = 0; i < calls; ++i) {
    SendMessage(scene.hwnd(), WM_SETFONT, font, 0);
    ValidateRect(scene.hwnd(), nullptr);
  }
}

void addItems(Scene &scene, int calls) {
  scene.addItems(calls, kLongList);
  ValidateRect(scene.hwnd(), nullptr);
}

void toggle(Scene &scene, int calls) {
  for (int i = 0; i < calls; ++i) {
    SendMessage(scene.hwnd(), WM_KEYDOWN, VK_SPACE, 1);
    ValidateRect(scene.hwnd(), nullptr);
  }
}

struct Case {
  const char *name;
  int items;
  int calls;
  bool perItem;
  void (*run)(Scene &, int);
};

const Case kCases[] = {
    {"measure", 1, 1000, false, measure},
    {"relayout", kLongList, 2, true, relayout},
    {"additem", kLongList, 4, false, addItems},
    {"toggle", kLongList, 4, false, toggle},
};

} // namespace

int main(int argc, char **argv) {
  for (const Case &c : kCases) {
    if (argc != 2 || std::strcmp(argv[1], c.name) != 0)
      continue;
    Scene scene({.items = c.items});
    scene.set("ListIndex", int64_t{c.items / 2});
    c.run(scene, 2); // the first calls after setting up take one-time costs
    CALLGRIND_START_INSTRUMENTATION;
    c.run(scene, c.calls);
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%d\n", c.perItem ? c.calls * c.items : c.calls);
    return 0;
  }
  std::fprintf(stderr, "usage: quindle_probe measure|relayout|additem|toggle\n");
  return 2;
}
