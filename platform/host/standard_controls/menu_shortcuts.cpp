// The Shortcut keys the host offers a menu item: Ctrl with a letter, the
// function keys alone and with Ctrl, Shift or both, Ctrl+Ins, Shift+Ins, Del,
// Shift+Del and Alt+Backspace; each as the form writes it and as the item shows it.
#include <string>
#include <vector>

#include "names.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct Row {
  std::string code;
  MenuShortcut key;
};

std::vector<Row> allShortcuts() {
  std::vector<Row> rows;
  for (char c = 'A'; c <= 'Z'; ++c)
    rows.push_back({std::string("^") + c,
                    {static_cast<UINT>(c), false, true, false, std::string("Ctrl+") + c}});
  struct Modifier {
    const char *code, *shown;
    bool shift, ctrl;
  };
  const Modifier modifiers[] = {{"", "", false, false},
                                {"^", "Ctrl+", false, true},
                                {"+", "Shift+", true, false},
                                {"+^", "Shift+Ctrl+", true, true}};
  for (const Modifier &m : modifiers)
    for (int f = 1; f <= 12; ++f)
      rows.push_back({std::string(m.code) + "{F" + std::to_string(f) + "}",
                      {static_cast<UINT>(VK_F1 + f - 1), m.shift, m.ctrl, false,
                       std::string(m.shown) + "F" + std::to_string(f)}});
  rows.push_back({"^{INSERT}", {VK_INSERT, false, true, false, "Ctrl+Ins"}});
  rows.push_back({"+{INSERT}", {VK_INSERT, true, false, false, "Shift+Ins"}});
  rows.push_back({"{DEL}", {VK_DELETE, false, false, false, "Del"}});
  rows.push_back({"+{DEL}", {VK_DELETE, true, false, false, "Shift+Del"}});
  rows.push_back({"%{BKSP}", {VK_BACK, false, false, true, "Alt+Bksp"}});
  return rows;
}

} // namespace

const MenuShortcut *menuShortcut(const std::string &code) {
  static const std::vector<Row> rows = allShortcuts();
  for (const Row &r : rows)
    if (platform::sameName(r.code, code))
      return &r.key;
  return nullptr;
}

} // namespace vbhost
