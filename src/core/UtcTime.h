#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentara::core {

/// A date and time of day as a calendar shows it.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// An instant in the years 1 to 9999, to the millisecond; arithmetic stops at both ends.
/// The default is the very first instant and stands for "not set".
class UtcTime {
public:
    constexpr UtcTime() = default;

    static UtcTime FromUnixMilliseconds(std::int64_t milliseconds);
    static UtcTime FromCalendar(CalendarTime time);

    /// The system's time. The game asks its Clock instead, which tests can wind forward.
    static UtcTime SystemNow();

    /// Reads "2025-03-01T12:30:00" with optional fraction and "Z" or offset.
    static std::optional<UtcTime> ParseIso(std::string_view text);

    /// Reads exactly "2025-03-01 12:30".
    static std::optional<UtcTime> ParseMinutes(std::string_view text);

    bool IsSet() const { return milliseconds_ != Earliest; }
    std::int64_t UnixMilliseconds() const { return milliseconds_; }
    CalendarTime Calendar() const;

    /// In the time zone of this machine.
    CalendarTime LocalCalendar() const;

    UtcTime AddSeconds(double seconds) const;
    UtcTime AddDays(double days) const;
    double SecondsSince(UtcTime earlier) const;

    /// "2025-03-01T12:30:00.0000000Z"
    std::string ToIso() const;

    auto operator<=>(const UtcTime&) const = default;

private:
    static constexpr std::int64_t Earliest = -62'135'596'800'000;
    static constexpr std::int64_t Latest = 253'402'300'799'999;

    std::int64_t milliseconds_ = Earliest;
};

/// Replaces yyyy, MM, dd, HH, mm and ss in the pattern and keeps the rest: "dd.MM.yyyy HH:mm".
std::string FormatTime(CalendarTime time, std::string_view pattern);

} // namespace zentara::core

namespace zentara {
using core::UtcTime;
}
