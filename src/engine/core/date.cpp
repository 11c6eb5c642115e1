/*
 * Converts between day counts, milliseconds since 1970 and calendar fields by way of std::chrono.
 * The formatters split a millisecond count into whole days and the time left in the day, then
 * print each part.
 */
#include "engine/core/date.h"

#include <chrono>

#include <fmt/core.h>

namespace Engine {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day ToCalendar(const Date& date) {
    return chrono::year(date.year) / date.month / date.day;
}

Date FromCalendar(const chrono::year_month_day& date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Rounds down, not towards zero, so that times before 1970 work: -1 falls on day -1, leaving
// 23:59:59.999 as the time of day.
chrono::days WholeDays(std::int64_t milliseconds) {
    return chrono::floor<chrono::days>(chrono::milliseconds(milliseconds));
}

chrono::hh_mm_ss<chrono::milliseconds> TimeOfDay(std::int64_t milliseconds) {
    return chrono::hh_mm_ss(chrono::milliseconds(milliseconds) - WholeDays(milliseconds));
}

std::string FormatTime(std::int64_t milliseconds) {
    const auto time = TimeOfDay(milliseconds);
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

// Counting in serial days carries over month and year ends: 2026-01-31 plus 1 gives 2026-02-01.
Date Date::AddDays(int days) const {
    return FromCalendar(chrono::sys_days(ToCalendar(*this)) + chrono::days(days));
}

int Date::DaysInMonth() const {
    // Resolving the month's last day accounts for leap years: 29 for February 2028.
    return FromCalendar(chrono::year(year) / month / chrono::last).day;
}

int Date::Weekday() const {
    return static_cast<int>(chrono::weekday(ToCalendar(*this)).c_encoding());
}

std::string FormatDate(std::int64_t milliseconds) {
    const Date date = FromCalendar(chrono::sys_days(WholeDays(milliseconds)));
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string FormatDateTime(std::int64_t milliseconds) {
    return fmt::format("{} {}", FormatDate(milliseconds), FormatTime(milliseconds));
}

std::string FormatTimestamp(std::int64_t milliseconds) {
    // Milliseconds fill three decimals; the four zeros are fixed.
    return fmt::format("{}T{}.{:03}0000Z", FormatDate(milliseconds), FormatTime(milliseconds),
                       TimeOfDay(milliseconds).subseconds().count());
}

}  // namespace Engine
