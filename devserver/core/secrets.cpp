#include "devserver/core/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "devserver/core/parsing.h"

namespace quibbix::devserver {
namespace {

using Hash = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string stretch(std::string_view digest, std::string_view salt, int iterations) {
    Hash hash{};
    if (PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), bytesOf(salt), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), hash.size(), hash.data()) != 1) {
        throw std::runtime_error("cannot stretch a password");
    }
    return fmt::format("{}${}${}", iterations, salt, hex(hash));
}

}  // namespace

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no secure random bytes");
    return hex(random);
}

std::string sha256(std::string_view text) {
    Hash hash{};
    SHA256(bytesOf(text), text.size(), hash.data());
    return hex(hash);
}

bool sameSecret(std::string_view one, std::string_view other) {
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string stretchPassword(std::string_view digest, int iterations) {
    return stretch(digest, randomHex(16), iterations);
}

bool matchesPassword(std::string_view digest, std::string_view stretched) {
    const auto pieces = split(stretched, '$');
    return pieces.size() == 3 &&
           sameSecret(stretch(digest, pieces[1], parseNumber<int>(pieces[0]).value_or(1)), stretched);
}

}  // namespace quibbix::devserver
