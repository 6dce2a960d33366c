// What must hold after anything a program, a user or a failure did to a
// control: every height in the list box is the control's measure of it (a
// measure above 255 stored as 255), ListCount is the list box's count, every
// entry has its record, and the global blocks are exactly the records and the
// two blocks of every table entry.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "environment.h"

namespace reliability {

// The list box's heights, item by item.
std::vector<int> storedHeights(vbhost::Control &c);

struct ListBaseline {
  long blocks = 0;  // global blocks live when the baseline was taken
  long records = 0; // items in the list then
};
ListBaseline takeBaseline(vbhost::Control &c);

// What is wrong, or nothing. `keys` are the table numbers the run may have
// used; without them the blocks are not counted (a lock that failed while a
// table was searched makes a second entry with the number, which no key
// reaches). With the same items as `before`, a negative measure the list box
// refused leaves the height it had. Fault injection is held off meanwhile.
std::string listInvariants(vbhost::Control &c, const ListBaseline &baseline,
                           const std::set<int16_t> *keys, const std::vector<int> &before = {},
                           bool sameItems = false);

} // namespace reliability
