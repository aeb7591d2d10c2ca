#pragma once

#include "wire/bytes.h"

namespace vesk::test {

/// Bytes written out by hand: pairs of hexadecimal digits, and texts between single quotes.
inline wire::Bytes hex(std::string_view text) {
    wire::Bytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            while (text[++i] != '\'')
                bytes.push_back(text[i]);
        } else if (text[i] != ' ') {
            bytes.push_back(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

} // namespace vesk::test
