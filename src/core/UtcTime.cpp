/*
 * Turns text, calendar fields and the system clock into instants, and instants back into fields
 * and text. Parsing first matches a text against a shape, then reads digits at fixed positions,
 * checks the fields and only then builds the instant; the digit helpers rely on that order.
 * Builders and arithmetic alike end in FromUnixMilliseconds, which keeps the count between
 * Earliest and Latest. On the way back seconds are rounded down, so that instants before 1970
 * split into a whole second and a positive fraction.
 */
#include "core/UtcTime.h"

#include "core/Math.h"
#include "core/Text.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/core.h>

namespace zentara::core {
namespace {

constexpr double SecondsPerDay = 86'400;

/// Whether the text starts with the shape, in which 0 stands for any digit.
bool StartsWithShape(std::string_view text, std::string_view shape) {
    // This length check lets the loop, and callers that read fixed positions afterwards, index
    // without checks of their own.
    if (text.size() < shape.size())
        return false;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        const bool isDigit = text[index] >= '0' && text[index] <= '9';
        if (shape[index] == '0' ? !isDigit : text[index] != shape[index])
            return false;
    }
    return true;
}

// Checks nothing: a shape must have matched first, or other characters would be taken for digits.
int DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
    int value = 0;
    for (const char digit : text.substr(start, count))
        value = value * 10 + (digit - '0');
    return value;
}

std::chrono::year_month_day DateOf(CalendarTime time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

/// Reads the fields of a text that starts "yyyy-MM-dd?HH:mm".
std::optional<UtcTime> ReadFields(std::string_view text, int second) {
    const CalendarTime time{DigitsAt(text, 0, 4),  DigitsAt(text, 5, 2),  DigitsAt(text, 8, 2),
                            DigitsAt(text, 11, 2), DigitsAt(text, 14, 2), second};
    // The calendar type accepts year 0, and a day such as 30 February would roll over into March,
    // so both are refused before FromCalendar, which does not check. A leap second, 60, is refused
    // too.
    if (time.year < 1 || !DateOf(time).ok() || time.hour > 23 || time.minute > 59 || time.second > 59)
        return std::nullopt;
    return UtcTime::FromCalendar(time);
}

/// Removes a leading ".123…" and gives it in milliseconds.
int TakeFraction(std::string_view& text) {
    if (!StartsWithShape(text, ".0"))
        return 0;
    text.remove_prefix(1);
    int milliseconds = 0;
    // Digits after the third are taken off but weigh 0, so ".5" gives 500 and ".1234567" gives
    // 123.
    for (int weight = 100; StartsWithShape(text, "0"); weight /= 10, text.remove_prefix(1))
        milliseconds += weight * (text.front() - '0');
    return milliseconds;
}

std::optional<int> ZoneOffsetMinutes(std::string_view zone) {
    if (zone.empty() || zone == "Z")
        return 0;
    // "+02:00" gives 120 and "-05:30" gives -330. Text left over after the offset fails the length
    // check.
    if (zone.size() != 6 || !(StartsWithShape(zone, "+00:00") || StartsWithShape(zone, "-00:00")))
        return std::nullopt;
    const int minutes = DigitsAt(zone, 1, 2) * 60 + DigitsAt(zone, 4, 2);
    return zone.front() == '-' ? -minutes : minutes;
}

std::time_t WholeSeconds(std::int64_t milliseconds) {
    // Floor, where a division would round toward zero: -1 ms belongs to second -1, and ToIso then
    // finds a fraction of -1 + 1000 = 999.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(milliseconds)).count();
}

CalendarTime FromFields(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

} // namespace

UtcTime UtcTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    UtcTime time;
    time.milliseconds_ = Clamp(milliseconds, Earliest, Latest);
    return time;
}

UtcTime UtcTime::FromCalendar(CalendarTime time) {
    using namespace std::chrono;
    const auto instant = sys_days(DateOf(time)) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
    return FromUnixMilliseconds(duration_cast<milliseconds>(instant.time_since_epoch()).count());
}

UtcTime UtcTime::SystemNow() {
    using namespace std::chrono;
    return FromUnixMilliseconds(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::optional<UtcTime> UtcTime::ParseIso(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    if (!StartsWithShape(text, Shape))
        return std::nullopt;
    const auto whole = ReadFields(text, DigitsAt(text, 17, 2));
    text.remove_prefix(Shape.size());
    const int fraction = TakeFraction(text);
    const auto offset = ZoneOffsetMinutes(text);
    if (!whole || !offset)
        return std::nullopt;
    // Local time minus its offset is UTC: 12:30 at +02:00 becomes 10:30.
    return FromUnixMilliseconds(whole->milliseconds_ + fraction - *offset * std::int64_t{60'000});
}

std::optional<UtcTime> UtcTime::ParseMinutes(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00 00:00";
    if (text.size() != Shape.size() || !StartsWithShape(text, Shape))
        return std::nullopt;
    return ReadFields(text, 0);
}

CalendarTime UtcTime::Calendar() const {
    const std::time_t seconds = WholeSeconds(milliseconds_);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return FromFields(fields);
}

CalendarTime UtcTime::LocalCalendar() const {
    const std::time_t seconds = WholeSeconds(milliseconds_);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return FromFields(fields);
}

UtcTime UtcTime::AddSeconds(double seconds) const {
    // Clamped while still a double, since llround has no defined result for a value outside its
    // integer type.
    const double sum = Clamp<double>(milliseconds_ + seconds * 1000, Earliest, Latest);
    return FromUnixMilliseconds(std::llround(sum));
}

UtcTime UtcTime::AddDays(double days) const {
    return AddSeconds(days * SecondsPerDay);
}

double UtcTime::SecondsSince(UtcTime earlier) const {
    return (milliseconds_ - earlier.milliseconds_) / 1000.0;
}

std::string UtcTime::ToIso() const {
    const std::int64_t fraction = milliseconds_ - WholeSeconds(milliseconds_) * 1000;
    const CalendarTime time = Calendar();
    // The milliseconds fill three of the seven decimals; the other four are literal zeros.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}0000Z", time.year, time.month, time.day, time.hour,
                       time.minute, time.second, fraction);
}

std::string FormatTime(CalendarTime time, std::string_view pattern) {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", time.year}, {"MM", time.month},  {"dd", time.day},
                                                       {"HH", time.hour},   {"mm", time.minute}, {"ss", time.second}};
    std::string text(pattern);
    // Inserted values are digits, so a later name cannot match inside them. The name's length is
    // the width: month 3 becomes "03".
    for (const auto& [name, value] : fields)
        text = ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

} // namespace zentara::core
