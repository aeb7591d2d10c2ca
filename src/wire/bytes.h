#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Money is reckoned in fifteen significant digits (see get2Decimal), so beyond this the cents are lost.
inline constexpr double maxAmount = 1e13;

/// Whether the terminal can show the amount to the cent.
inline bool showable(double amount) {
    return std::abs(amount) < maxAmount;
}

/// Reads little-endian fields. A read past the end yields zero and spoils the reader, so a decoder
/// reads all its fields in a row and asks once, with finish(), whether they were there.
class Reader {
public:
    explicit Reader(ByteView data) : data_(data) {}

    template <std::integral T>
    T number() {
        std::uint64_t value = 0;
        int shift = 0;
        for (const std::uint8_t byte : take(sizeof(T))) {
            value |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        return static_cast<T>(value);
    }
    std::uint8_t u8() { return number<std::uint8_t>(); }
    char letter() { return static_cast<char>(u8()); }
    std::int16_t i16() { return number<std::int16_t>(); }
    std::uint16_t u16() { return number<std::uint16_t>(); }
    std::int32_t i32() { return number<std::int32_t>(); }
    std::uint32_t u32() { return number<std::uint32_t>(); }

    /// Every f64 on the wire is money or a pay, so one that cannot be shown to the cent spoils the
    /// reader, and with it the whole record.
    double amount() {
        const auto value = std::bit_cast<double>(number<std::uint64_t>());
        good_ = good_ && showable(value);
        return good_ ? value : 0;
    }

    std::string text(std::size_t width) {
        const ByteView field = take(width);
        return {field.begin(), field.end()};
    }

    /// Steps over bytes that nothing reads; they may be missing at the very end.
    void skip(std::size_t count) { position_ += count; }

    /// Reads `count` records with `readOne`, stopping early where the data ends. A count below zero
    /// counts nothing that could follow, and spoils the reader as a count beyond the data does.
    template <class Read>
    auto list(int count, Read readOne) {
        std::vector<decltype(readOne(*this))> records;
        good_ = good_ && count >= 0;
        for (int i = 0; i < count && good_; ++i)
            records.push_back(readOne(*this));
        return records;
    }

    bool good() const { return good_; }
    /// Every byte has been read, and nothing past them.
    bool atEnd() const { return good_ && position_ == data_.size(); }
    /// Nothing but zeros is left: the end of the record, or padding after it.
    bool onlyPaddingLeft() const {
        // Bytes stepped over at the very end may be missing.
        const auto rest = data_.subspan(std::min(position_, data_.size()));
        return good_ && std::all_of(rest.begin(), rest.end(), [](auto byte) { return byte == 0; });
    }

    template <class Record>
    std::optional<Record> finish(Record record) const {
        return good_ ? std::optional<Record>(std::move(record)) : std::nullopt;
    }
    /// The same for a record that its counts end: bytes after it, but padding, say that a count is wrong.
    template <class Record>
    std::optional<Record> finishWhole(Record record) const {
        return onlyPaddingLeft() ? std::optional<Record>(std::move(record)) : std::nullopt;
    }

private:
    ByteView take(std::size_t count) {
        good_ = good_ && position_ + count <= data_.size();
        if (!good_)
            return {};
        position_ += count;
        return data_.subspan(position_ - count, count);
    }

    ByteView data_;
    std::size_t position_ = 0;
    bool good_ = true;
};

/// Appends little-endian fields.
class Writer {
public:
    Writer& u8(std::uint64_t value) { return number(value, 1); }
    Writer& i16(std::int64_t value) { return number(value, 2); }
    Writer& i32(std::int64_t value) { return number(value, 4); }
    Writer& amount(double value) { return number(std::bit_cast<std::uint64_t>(value), 8); }
    Writer& zeros(std::size_t count) { return text("", count, '\0'); }

    /// Writes exactly `width` bytes: a longer text is cut, a shorter one filled up.
    Writer& text(std::string_view value, std::size_t width, char fill = ' ') {
        for (std::size_t i = 0; i < width; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(i < value.size() ? value[i] : fill));
        return *this;
    }

    Writer& append(ByteView more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }

    const Bytes& bytes() const { return bytes_; }

private:
    Writer& number(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    Bytes bytes_;
};

} // namespace vesk::wire
