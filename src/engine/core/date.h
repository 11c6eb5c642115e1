#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A day of the Gregorian calendar. Months and days count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    Date AddDays(int days) const;
    int DaysInMonth() const;

    /// 0 is Sunday.
    int Weekday() const;

    bool operator==(const Date&) const = default;
};

// These take milliseconds since 1970 began. For the time in another zone than UTC, add its offset first.

/// "2026-12-01".
std::string FormatDate(std::int64_t milliseconds);

/// "2026-12-01 08:30:05".
std::string FormatDateTime(std::int64_t milliseconds);

/// ISO 8601 in UTC with seven decimals: "2026-12-01T08:30:05.2500000Z".
std::string FormatTimestamp(std::int64_t milliseconds);

}  // namespace Engine
