/*
 * Converts automation dates, which are doubles counting days from 30 December 1899, to and from
 * calendar fields and text. Parsing gathers numbers and words into DateFields, settles which is
 * the day, month and year, and leaves the range checks and the arithmetic to
 * SystemTimeToVariantTime. Formatting goes through VariantTimeToSystemTime into the caller's
 * buffer. Both conversions must treat negative dates alike, or a date before day 0 would not
 * survive a round trip.
 */
#include "automation/date.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "system/text.h"

namespace chrono = std::chrono;

namespace quorvel::platform {
namespace {

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr double kSecondsPerDay = 86400;

constexpr std::u16string_view kMonths[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                           u"July",    u"August",   u"September", u"October", u"November", u"December"};

// Years below 100 fall between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
int FullYear(int year) { return year >= 100 ? year : year + (year < 50 ? 2000 : 1900); }

chrono::year_month_day CalendarDay(const SYSTEMTIME& time) {
    return chrono::year(FullYear(time.wYear)) / time.wMonth / time.wDay;
}

// The parts of a date's text, in the order in which they came.
struct DateFields {
    WORD date[3] = {};
    WORD time[3] = {};
    int dateCount = 0;
    int timeCount = 0;
    int namedMonth = -1;  // Where in `date` the month is, if it came as a name.

    bool AddDate(WORD value) { return dateCount < 3 && (date[dateCount++] = value, true); }
    bool AddTime(WORD value) { return timeCount < 3 && (time[timeCount++] = value, true); }

    // AM or PM needs a time before it and adjusts the hour already stored: 12 AM gives 0, 12 PM
    // stays 12 and 2 PM gives 14. An hour above 12 is left alone.
    bool AddWord(std::u16string_view word) {
        if (const bool pm = EqualIgnoringCase(word, u"PM"); pm || EqualIgnoringCase(word, u"AM")) {
            if (time[0] <= 12) time[0] = time[0] % 12 + (pm ? 12 : 0);
            return timeCount > 0;
        }
        for (WORD month = 1; const std::u16string_view name : kMonths) {
            if (EqualIgnoringCase(word, name) || EqualIgnoringCase(word, name.substr(0, 3))) {
                // The exchange notes the month's position and also makes a second month name fail.
                return std::exchange(namedMonth, dateCount) < 0 && AddDate(month);
            }
            ++month;
        }
        return false;
    }
};

bool Split(std::u16string_view text, DateFields& fields) {
    constexpr std::u16string_view kSeparators = u" \t\r\n/-,";
    for (bool afterColon = false; !text.empty();) {
        if (IsDigit(text[0])) {
            int value = 0;
            for (; !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) {
                value = value * 10 + (text[0] - u'0');
                // Stops before the value can outgrow a WORD or, in a long run of digits, an int.
                if (value > 9999) return false;
            }
            const bool beforeColon = Take(text, u':');
            if (beforeColon && (text.empty() || !IsDigit(text[0]))) return false;
            // A number belongs to a time if a colon stands on either side of it. In "10:30 2009"
            // the 10 has one after it and the 30 one before it, while 2009 has neither and goes to
            // the date.
            const bool isTime = std::exchange(afterColon, beforeColon) || beforeColon;
            if (!(isTime ? fields.AddTime(value) : fields.AddDate(value))) return false;
        } else if (kSeparators.find(text[0]) != kSeparators.npos) {
            text.remove_prefix(1);
        } else {
            const std::u16string_view word = text.substr(0, text.find_first_of(kSeparators));
            if (!fields.AddWord(word)) return false;
            text.remove_prefix(word.size());
        }
    }
    return true;
}

}  // namespace

std::optional<std::string_view> FormatDate(DATE date, TextBuffer& buffer) {
    SYSTEMTIME time;
    if (!VariantTimeToSystemTime(date, &time)) return std::nullopt;
    const bool withDay = chrono::sys_days(CalendarDay(time)) != kDayZero;
    int length = 0;
    if (withDay)
        length = std::snprintf(buffer.data(), buffer.size(), "%02d/%02d/%d", time.wDay, time.wMonth, time.wYear);
    if (!withDay || time.wHour || time.wMinute || time.wSecond) {
        length += std::snprintf(buffer.data() + length, buffer.size() - length, "%s%02d:%02d:%02d", withDay ? " " : "",
                                time.wHour, time.wMinute, time.wSecond);
    }
    return std::string_view(buffer.data(), length);
}

std::optional<DATE> ParseDate(std::u16string_view text) {
    DateFields fields;
    if (!Split(text, fields)) return std::nullopt;
    // Starts on day 0, so that a text with only a time gives just the fraction.
    SYSTEMTIME time = {1899, 12, 0, 30, fields.time[0], fields.time[1], fields.time[2], 0};
    if (fields.dateCount == 3) {
        auto [day, month, year] = fields.date;
        // A first part above 31 can only be the year: 2009/03/13 becomes day 13, year 2009.
        if (day > 31) std::swap(day, year);
        // The month came first if its name did, or if the number in its place is above 12:
        // 3/13/2009 becomes day 13, month 3.
        if (fields.namedMonth == 0 || (fields.namedMonth < 0 && month > 12)) std::swap(day, month);
        time.wYear = year;
        time.wMonth = month;
        time.wDay = day;
    } else if (fields.dateCount > 0 || fields.timeCount == 0) {
        return std::nullopt;
    }
    DATE date = 0;
    // The conversion accepts 31 February and runs on into March, so ok() is what rejects it here.
    if (!SystemTimeToVariantTime(&time, &date) || !CalendarDay(time).ok()) return std::nullopt;
    return date;
}

}  // namespace quorvel::platform

using namespace quorvel::platform;

INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* out) {
    // The range check also stops NaN and keeps the cast to int below within range.
    if (!out || !IsValidDate(date)) return FALSE;
    double whole = 0;
    // The time counts forward from midnight even before day 0, so the sign is dropped: -1.25 is 29
    // December 1899 at 06:00.
    const double fraction = std::abs(std::modf(date, &whole));
    const auto moment =
        kDayZero + chrono::days(static_cast<int>(whole)) + chrono::seconds(std::lround(fraction * kSecondsPerDay));
    // Rounding can reach 86400 seconds, which makes this the next midnight.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    *out = {static_cast<WORD>(int{day.year()}),
            static_cast<WORD>(unsigned{day.month()}),
            static_cast<WORD>(chrono::weekday(midnight).c_encoding()),
            static_cast<WORD>(unsigned{day.day()}),
            static_cast<WORD>(time.hours().count()),
            static_cast<WORD>(time.minutes().count()),
            static_cast<WORD>(time.seconds().count()),
            0};
    return TRUE;
}

// As on Windows, milliseconds are ignored and a day past the end of a short month runs into the next one.
INT SystemTimeToVariantTime(SYSTEMTIME* time, DATE* out) {
    if (!time || !out || time->wYear > 9999 || time->wMonth < 1 || time->wMonth > 12 || time->wDay < 1 ||
        time->wDay > 31 || time->wHour > 23 || time->wMinute > 59 || time->wSecond > 59) {
        return FALSE;
    }
    const auto days = static_cast<double>((chrono::sys_days(CalendarDay(*time)) - kDayZero).count());
    // Before day 0 the fraction is subtracted, so that 29 December 1899 at 06:00 gives -1.25 and
    // not -0.75.
    const double fraction = (time->wHour * 3600 + time->wMinute * 60 + time->wSecond) / kSecondsPerDay;
    *out = days < 0 ? days - fraction : days + fraction;
    return TRUE;
}
