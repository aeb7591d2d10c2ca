#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Hides a ticket's transaction number from the eye. It is no protection: the server judges every claim.
namespace vesk::wire::BarcodeGenerator {

/// A ticket's last line is this letter and the barcode text.
inline constexpr char ticketMark = 'N';
inline constexpr std::size_t ticketLineLength = 14;

/// 13 characters for numbers of up to nine digits, which are filled up with zeros.
std::string GenerateBarcodeString(std::uint32_t tranNo);
std::optional<std::uint32_t> GenerateTranString(std::string_view barcodeString);

} // namespace vesk::wire::BarcodeGenerator
