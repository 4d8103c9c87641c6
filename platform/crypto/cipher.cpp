/*
 * Seals text into one string, nonce first, then ciphertext, then tag, and opens it again through
 * OpenSSL's EVP interface. Both directions use a short-lived context that is keyed on
 * construction. Decrypting has to set the expected tag before it runs, while encrypting can fetch
 * the tag only after it has run. A failed setup throws, whereas a failed tag check gives an empty
 * optional.
 */
#include "platform/crypto/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "platform/crypto/digest.h"

namespace quibbix {
namespace {

// GCM's default nonce length in OpenSSL, so the context needs no call to set another.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the system offers no AES-256-GCM");
}

class Gcm {
public:
    Gcm(std::string_view key, std::string_view nonce, Direction direction) {
        // OpenSSL reads 32 bytes from the key pointer without knowing its real length, so the size
        // has to be checked first.
        require(context_ && key.size() == cipherKeySize);
        require(EVP_CipherInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce),
                                  static_cast<int>(direction)) == 1);
    }

    /// Nothing when the input does not match the tag that was set.
    std::optional<std::string> run(std::string_view input) {
        std::string output(input.size(), '\0');
        auto* const target = reinterpret_cast<unsigned char*>(output.data());
        int length = 0;
        require(input.empty() ||
                EVP_CipherUpdate(context_.get(), target, &length, bytesOf(input), static_cast<int>(input.size())) == 1);
        // For GCM this step adds no bytes, so the output is as long as the input; when decrypting,
        // it is here that the tag is compared.
        if (EVP_CipherFinal_ex(context_.get(), target + length, &length) != 1) return std::nullopt;
        return output;
    }

    std::string tag() {
        std::string tag(tagSize, '\0');
        require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
        return tag;
    }

    void setTag(std::string tag) {
        require(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1);
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string encrypt(std::string_view key, std::string_view plain) {
    std::string sealed = secureRandomBytes(nonceSize);
    Gcm gcm(key, sealed, Direction::Encrypt);
    sealed += gcm.run(plain).value();  // NOLINT(bugprone-unchecked-optional-access): only decrypting checks a tag.
    return sealed + gcm.tag();
}

std::optional<std::string> decrypt(std::string_view key, std::string_view sealed) {
    // Keeps the subtractions below from wrapping around. Exactly 28 bytes pass and stand for an
    // empty text.
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    Gcm gcm(key, sealed.substr(0, nonceSize), Direction::Decrypt);
    gcm.setTag(std::string(sealed.substr(sealed.size() - tagSize)));
    return gcm.run(sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize));
}

}  // namespace quibbix
