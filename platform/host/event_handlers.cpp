/*
 * Keeps one handler per event under its lower-case name, so setting "Click" and then "CLICK"
 * leaves only the second.
 */
#include "event_handlers.h"

#include "schema.h"

namespace vbhost {

void EventHandlers::set(std::string_view event, EventHandler handler) {
  byName_[lowerName(event)] = std::move(handler);
}

void EventHandlers::run(std::string_view event, EventArgs &args) const {
  auto it = byName_.find(lowerName(event));
  if (it == byName_.end() || !it->second)
    return;
  EventHandler handler = it->second;
  handler(args);
}

} // namespace vbhost
