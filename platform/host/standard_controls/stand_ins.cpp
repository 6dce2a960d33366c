// The classes a form names that no loaded library has. The professional
// edition's 3-D controls, which forms use most, stand in as the nearest of
// the host's own controls; any other class is kept as a placeholder.
#include "host.h"
#include "standard_controls.h"

namespace vbhost {

extern const MODEL PanelModel;
extern const MODEL PlaceholderModel;

namespace {

// A 3-D control and the host's class it behaves as (none: the panel).
struct StandIn {
  const char *className;
  const char *nearest;
};
constexpr StandIn StandIns[] = {
    {"SSCommand", "CommandButton"}, {"SSCheck", "CheckBox"},  {"SSOption", "OptionButton"},
    {"SSFrame", "Frame"},           {"SSRibbon", "CheckBox"}, {"SSPanel", nullptr},
};

// A block of a placeholder that gives no size is of a class with no window
// of its own at run time (a menu, a timer, a dialog): it takes none.
const StandardControl PlaceholderRow = {&PlaceholderModel, 0, 0, {}};
const StandardControl PanelRow = {&PanelModel, 1215, 1425, {"Caption"}};

std::string standIn(Host &host, const std::string &className) {
  for (const StandIn &s : StandIns) {
    if (!sameName(className, s.className))
      continue;
    if (!s.nearest)
      return host.registerCopy(s.className, PanelModel, &PanelRow)
                 ? "a panel (a container that shows its Caption)"
                 : "";
    const ModelEntry *entry = host.model(s.nearest);
    return entry && (registerBevelled(host, s.className, *entry) ||
                     host.registerCopy(s.className, *entry->model, entry->standard))
               ? std::string(*s.nearest == 'O' ? "an " : "a ") + s.nearest
               : "";
  }
  return host.registerCopy(className, PlaceholderModel, &PlaceholderRow) ? "a placeholder" : "";
}

} // namespace

std::string registerStandIn(Host &host, const std::string &className) {
  std::string standsInAs = standIn(host, className);
  if (ModelEntry *entry = standsInAs.empty() ? nullptr : host.model(className))
    entry->standsInAs = standsInAs;
  return standsInAs;
}

} // namespace vbhost
