#pragma once

#include <string>
#include <string_view>

// All of these suit any thread.

namespace Engine {

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);

/// Whether `text` is exactly `digits` lower-case hexadecimal digits.
bool IsHex(std::string_view text, std::size_t digits);

inline std::string Sha256Hex(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}

}  // namespace Engine
