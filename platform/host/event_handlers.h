// Basic's handlers of one control's or form's events, found by the event's
// name without regard to case.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "environment.h"

namespace vbhost {

class EventHandlers {
public:
  void set(std::string_view event, EventHandler handler);
  // Runs the event's handler when one is set; it runs as a copy, so that it
  // may replace itself while it runs.
  void run(std::string_view event, EventArgs &args) const;

private:
  std::map<std::string, EventHandler> byName_; // by lower-case name
};

} // namespace vbhost
