/*
 * Turns bytes into hex digests and draws random bytes, all through OpenSSL, and throws when the
 * library reports a failure.
 */
#include "platform/crypto/digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace quibbix {
namespace {

std::string digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> result{};
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), result.data(), &length, algorithm, nullptr) != 1) {
        throw std::runtime_error("the system offers no message digest");
    }
    // Only the first `length` bytes were written: SHA-256 fills 32 and yields 64 hex characters,
    // MD5 fills 16 and yields 32.
    return toHex({reinterpret_cast<const char*>(result.data()), length});
}

}  // namespace

std::string toHex(std::string_view bytes) {
    std::string hex;
    // Unsigned, so that each byte formats as 0 to 255. Padding turns 10 into "0a", which keeps two
    // characters per byte.
    for (const unsigned char byte : bytes) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

std::string sha256(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

std::string md5(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system offers no secure random numbers");
    }
    return bytes;
}

}  // namespace quibbix
