/*
 * Keeps the table of control classes and makes controls from it. Lookups and registrations share
 * the one list in entries(), and makeControl goes by the entry that controlClass finds.
 */
#include "control_classes.h"

#include <memory>
#include <strings.h>
#include <vector>

namespace quindle {

namespace {

// The list is built at the first call, so a registration made during start-up finds it ready.
std::vector<ControlClass> &entries() {
  // The host's own controls at the size a new one of each class takes.
  static std::vector<ControlClass> list = {
      {"Quindle", 1215, 1425, false, nullptr},      {"Label", 1215, 255, false, nullptr},
      {"CommandButton", 1215, 495, false, nullptr}, {"CheckBox", 1215, 255, false, nullptr},
      {"TextBox", 1215, 285, false, nullptr},       {"Frame", 1815, 1215, true, nullptr},
  };
  return list;
}

} // namespace

void registerControlClass(ControlClass entry) {
  for (ControlClass &e : entries())
    if (strcasecmp(e.name.c_str(), entry.name.c_str()) == 0) {
      e = std::move(entry);
      return;
    }
  // Growing the list can move its entries, so a reference from controlClass must not be kept
  // across a registration.
  entries().push_back(std::move(entry));
}

const ControlClass &controlClass(const std::string &name) {
  static const ControlClass defaults;
  for (const ControlClass &e : entries())
    if (strcasecmp(e.name.c_str(), name.c_str()) == 0)
      return e;
  return defaults;
}

vbhost::Control *makeControl(vbhost::Form &form, const ControlPlacement &p,
                             vbhost::Status &status) {
  const ControlClass &entry = controlClass(p.className);
  if (entry.make)
    return entry.make(form, p, status);
  return form.addControl(p.className, p.name, p.left, p.top, p.width, p.height, &status,
                         p.container);
}

} // namespace quindle
