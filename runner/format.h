// Format$ as the host's Basic gives it: numeric, date and string formats in up
// to four sections, and the named formats, with the United States settings of
// the era's Windows ($, a 12-hour clock with AM and PM, M/d/yy).
#pragma once

#include <string>

#include "value.h"

namespace basic {

std::string formatValue(const Value &v, const std::string &format);

} // namespace basic
