#include "engine/core/io/digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Engine {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    // The library must not tear itself down at exit while the background thread is still hashing the last save.
    static const bool ready = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT | OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!ready || EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available.");
    }
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    text.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // The encoder ends its output with a null, for which the string has room of its own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

bool IsHex(std::string_view text, std::size_t digits) {
    return text.size() == digits && text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

}  // namespace Engine
