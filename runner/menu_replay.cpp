#include "menu_replay.h"

#include "desktop.h"
#include "names.h"

namespace quindle {

namespace {

using platform::sameName;

bool isMenuControl(const vbhost::Control *c) {
  return c && sameName(c->className(), "Menu");
}

bool shown(vbhost::Control &c) {
  vbhost::Value visible;
  c.get("Visible", visible);
  const auto *n = std::get_if<int64_t>(&visible);
  return n && *n != 0;
}

// A step is a caption, or (for a Menu named) the item's place among the
// items its menu shows.
struct Step {
  std::string caption;
  int position = -1;
};

// The places of a Menu and the menus above it, from the bar down; false
// when it or one above it is hidden.
bool placesOf(vbhost::Form &form, vbhost::Control &target, std::vector<Step> &steps) {
  std::vector<int> count; // the items shown so far in the menu open at each level
  std::vector<int> place; // the place of the item the tree is in at each level, -1 hidden
  for (const auto &[menu, level] : form.menuTree()) {
    const auto l = static_cast<size_t>(level);
    count.resize(l + 2, 0);
    place.resize(l + 1, -1);
    count[l + 1] = 0; // its own items start afresh
    const bool showing = (l == 0 || place[l - 1] >= 0) && shown(*menu);
    place[l] = showing ? count[l]++ : -1;
    if (menu != &target)
      continue;
    for (size_t i = 0; showing && i <= l; ++i)
      steps.push_back(Step{"", place[i]});
    return showing;
  }
  return false;
}

// Its caption without its '&' marks matches, or does without a trailing "...".
bool sameCaption(const std::string &shownCaption, const std::string &step) {
  if (sameName(shownCaption, step))
    return true;
  const size_t n = shownCaption.size();
  return n > 3 && shownCaption.compare(n - 3, 3, "...") == 0 &&
         sameName(shownCaption.substr(0, n - 3), step);
}

int positionIn(HMENU menu, const Step &step) {
  if (step.position >= 0)
    return step.position < GetMenuItemCount(menu) ? step.position : -1;
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (!win16::menuItemIsSeparator(menu, i) &&
        sameCaption(win16::menuItemCaption(menu, i), step.caption))
      return i;
  return -1;
}

void clickAt(POINT p, vbhost::Environment &environment) {
  for (bool down : {true, false}) {
    win16::mouseMove(p.x, p.y);
    win16::mouseButton(p.x, p.y, down);
    win16::advanceTime(10);
    environment.pumpMessages();
  }
}

std::string named(const std::vector<std::string> &path, size_t upTo) {
  std::string text;
  for (size_t i = 0; i <= upTo && i < path.size(); ++i)
    text += (i ? " " : "") + path[i];
  return text;
}

} // namespace

bool replayMenu(const InputEvent &e, vbhost::Environment &environment, vbhost::Form &form,
                std::string &error) {
  std::vector<Step> steps;
  vbhost::Control *target = e.path.size() == 1 ? form.control(e.path[0]) : nullptr;
  if (isMenuControl(target)) {
    if (!placesOf(form, *target, steps)) {
      error = "the menu " + e.path[0] + " is not shown";
      return false;
    }
  } else {
    for (const std::string &caption : e.path)
      steps.push_back(Step{caption, -1});
  }
  const HWND owner = form.hwnd();
  win16::MenuView view = win16::menuView(owner);
  // A pop-up that is open takes the path from its first item; else the bar.
  size_t level = 0;
  if (!view.popup) {
    const int item = positionIn(GetMenu(owner), steps[0]);
    POINT p{};
    if (item < 0 || !win16::menuItemMiddle(owner, -1, item, p)) {
      error = "no menu " + named(e.path, 0) + " on the menu bar";
      return false;
    }
    if (!view.tracking || view.barItem != item || view.dropDowns.empty())
      clickAt(p, environment);
    level = 1;
  }
  for (size_t k = level; k < steps.size(); ++k) {
    view = win16::menuView(owner);
    const size_t drop = view.popup ? k : k - 1;
    const int item = drop < view.dropDowns.size() ? positionIn(view.dropDowns[drop], steps[k]) : -1;
    POINT p{};
    if (item < 0 || !win16::menuItemMiddle(owner, static_cast<int>(drop), item, p)) {
      error = "no menu " + named(e.path, k) + " is open to choose";
      return false;
    }
    clickAt(p, environment);
  }
  return true;
}

} // namespace quindle
