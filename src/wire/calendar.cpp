#include "wire/calendar.h"

#include "wire/text.h"

namespace vesk::wire {

using namespace std::chrono;

b_date b_date::of(DateTime time) {
    const year_month_day date(floor<days>(time));
    return {int(unsigned(date.day())), int(unsigned(date.month())), int(date.year())};
}

b_date b_date::read(Reader& in) {
    return {in.u8(), in.u8(), in.i16()};
}

void b_date::write(Writer& out) const {
    out.u8(day).u8(month).i16(year);
}

seconds timeOfDay(DateTime time) {
    return time - floor<days>(time);
}

std::optional<seconds> parseDrawTime(std::string_view text) {
    if (text.size() != 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int h = *parseInt(text, 0, 2), m = *parseInt(text, 2, 2), s = *parseInt(text, 4, 2);
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return hours(h) + minutes(m) + seconds(s);
}

std::string drawTimeText(DateTime time) {
    std::string text = clockText(time);
    std::erase(text, ':');
    return text;
}

std::string clockText(seconds span) {
    const auto total = span.count();
    return zeroPadded(total / 3600 % 24, 2) + ':' + zeroPadded(total / 60 % 60, 2) + ':' +
           zeroPadded(total % 60, 2);
}

std::string clockText(DateTime time) {
    return clockText(timeOfDay(time));
}

std::string Get_HDR_Time(std::string_view field) {
    std::string text(field);
    text.resize(6, ' ');
    return text.substr(0, 2) + ':' + text.substr(2, 2) + ':' + text.substr(4, 2);
}

std::string Get_HDR_Date(b_date date, char separator) {
    return zeroPadded(date.day, 2) + separator + zeroPadded(date.month, 2) + separator +
           std::to_string(date.year);
}

std::string shortDateText(b_date date) {
    return std::to_string(date.day) + '/' + std::to_string(date.month) + '/' + std::to_string(date.year);
}

} // namespace vesk::wire
