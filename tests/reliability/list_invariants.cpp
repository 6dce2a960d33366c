/*
 * Compares what the list box stores with what the control answers and returns the first mismatch
 * as text, or an empty string. A caller takes a baseline while the tables are still empty, lets
 * the control work, then asks for the check, which goes through heights, count and records, and
 * last the global blocks.
 */
#include "list_invariants.h"

#include <algorithm>

#include "diagnostics.h"
#include "windows.h"

namespace reliability {
namespace {

int itemCount(vbhost::Control &c) {
  return static_cast<int>(SendMessage(c.hwnd(), LB_GETCOUNT, 0, 0));
}

// The height starts as 0xBEEF, which is -16657 as an int16_t, so a message that leaves it alone
// reads as a negative measure and not as a real height.
int measure(vbhost::Control &c, int i) {
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = ODT_LISTBOX;
  mis.itemID = static_cast<UINT>(i);
  mis.itemHeight = 0xBEEF;
  SendMessage(c.hwnd(), VBN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  return static_cast<int16_t>(mis.itemHeight);
}

long tableEntries(vbhost::Control &c, const std::set<int16_t> &keys) {
  long n = 0;
  vbhost::Value v;
  for (int16_t key : keys) {
    n += c.get("iFontSize", v, key).number != 381;
    n += c.get("iPictureWidth", v, key).number != 381;
  }
  return n;
}

long liveBlocks() {
  return platform::liveCounts()[platform::Resource::GlobalBlock];
}

std::string check(vbhost::Control &c, const ListBaseline &baseline, const std::set<int16_t> *keys,
                  const std::vector<int> &before, bool sameItems) {
  const std::vector<int> now = storedHeights(c);
  for (size_t i = 0; i < now.size(); ++i) {
    const int m = measure(c, static_cast<int>(i));
    // A measure of 300 must be stored as 255. For -5 a stored height from 0 to 255 passes, but
    // with the same items it must also equal the one before.
    if (m >= 0 ? now[i] != std::min(m, 255)
               : (now[i] < 0 || now[i] > 255 ||
                  (sameItems && i < before.size() && now[i] != before[i])))
      return "item " + std::to_string(i) + " is " + std::to_string(now[i]) + " high, measured " +
             std::to_string(m);
  }
  vbhost::Value listCount;
  c.get("ListCount", listCount);
  const int count = itemCount(c);
  if (std::get<int64_t>(listCount) != count)
    return "ListCount differs from the list box";
  for (int i = 0; i < count; ++i)
    if (SendMessage(c.hwnd(), LB_GETITEMDATA, static_cast<WPARAM>(i), 0) == 0)
      return "entry " + std::to_string(i) + " has no record";
  if (!keys)
    return {};
  // The baseline's records are added back because its block count includes them: 15 blocks now,
  // against 10 then with 2 records, give 7, which fits 3 records and 2 table entries.
  const long blocks = liveBlocks() - baseline.blocks + baseline.records;
  const long entries = tableEntries(c, *keys);
  if (blocks != count + 2 * entries)
    return std::to_string(blocks) + " blocks for " + std::to_string(count) + " records and " +
           std::to_string(entries) + " table entries";
  return {};
}

} // namespace

std::vector<int> storedHeights(vbhost::Control &c) {
  std::vector<int> h;
  for (int i = 0; i < itemCount(c); ++i)
    h.push_back(
        static_cast<int>(SendMessage(c.hwnd(), LB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0)));
  return h;
}

ListBaseline takeBaseline(vbhost::Control &c) {
  return {liveBlocks(), itemCount(c)};
}

std::string listInvariants(vbhost::Control &c, const ListBaseline &baseline,
                           const std::set<int16_t> *keys, const std::vector<int> &before,
                           bool sameItems) {
  platform::FaultPlan::suspend(true);
  const std::string wrong = check(c, baseline, keys, before, sameItems);
  platform::FaultPlan::suspend(false);
  return wrong;
}

} // namespace reliability
