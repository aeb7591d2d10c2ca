#pragma once

#include "wire/bytes.h"

#include <chrono>

namespace vesk::wire {

/// A date and time on the server's wall clock, whatever zone the device is set to.
using DateTime = std::chrono::local_seconds;

struct b_date {
    int day = 0;
    int month = 0;
    int year = 0;

    static b_date of(DateTime time);
    static b_date read(Reader& in);
    void write(Writer& out) const;

    bool operator==(const b_date&) const = default;
};

std::chrono::seconds timeOfDay(DateTime time);
/// Reads "HHmmss".
std::optional<std::chrono::seconds> parseDrawTime(std::string_view text);

/// "HHmmss", as draw times travel.
std::string drawTimeText(DateTime time);
/// "HH:mm:ss".
std::string clockText(std::chrono::seconds span);
std::string clockText(DateTime time);
/// "HHmmss" as "HH:mm:ss", character by character.
std::string Get_HDR_Time(std::string_view field);
/// "dd/MM/yyyy".
std::string Get_HDR_Date(b_date date, char separator = '/');
/// "d/M/yyyy".
std::string shortDateText(b_date date);

} // namespace vesk::wire
