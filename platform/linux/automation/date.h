#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "automation/number.h"

namespace quorvel::platform {

// From the year 100 to the year 9999.
constexpr bool IsValidDate(DATE date) { return date > -657435 && date < 2958466; }

// "13/03/2009 02:27:50", without the time at midnight and without the date on day 0. Nothing for an invalid date.
std::optional<std::string_view> FormatDate(DATE date, TextBuffer& buffer);

// A date (day first or year first, the month as a number or a name), a time of day, or both.
std::optional<DATE> ParseDate(std::u16string_view text);

}  // namespace quorvel::platform
