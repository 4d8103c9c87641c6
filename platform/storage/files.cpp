/*
 * Maps names to files in the resource and documents folders and leaves the disk work to `Disk` and
 * `replaceFile`. Secrets go the same way as other documents, but are encrypted with one key kept
 * in the home folder, outside the documents. The first secret written makes that key.
 */
#include "platform/storage/files.h"

#include "platform/crypto/cipher.h"
#include "platform/crypto/digest.h"

namespace quibbix {
namespace {

using enum FileContent::Status;

// A rename replaces whatever has the target name, hence the 16 random hex digits.
bool moveAside(Disk& disk, const std::filesystem::path& path) {
    return disk.rename(path, path.string() + ".aside-" + toHex(secureRandomBytes(8)));
}

}  // namespace

FileContent Files::readResource(std::string_view name) const {
    return disk_.read(deployment_.resources() / name);
}

FileContent Files::read(std::string_view name) const {
    return disk_.read(documentPath(name));
}

bool Files::write(std::string_view name, std::string_view bytes) {
    return replaceFile(disk_, documentPath(name), bytes);
}

FileContent Files::readSecret(std::string_view name) const {
    FileContent sealed = read(name);
    if (!sealed) return sealed;
    const FileContent key = readKey();
    // An unreadable key may be readable later, so that is `Failed`. With the key missing or of the
    // wrong size, the document cannot be opened: `Damaged`.
    if (!key) return {key.status == Failed ? Failed : Damaged};
    auto plain = decrypt(key.bytes, sealed.bytes);
    return plain ? FileContent{Read, std::move(*plain)} : FileContent{Damaged};
}

bool Files::writeSecret(std::string_view name, std::string_view bytes) {
    const FileContent key = readOrMakeKey();
    return key && write(name, encrypt(key.bytes, bytes));
}

bool Files::remove(std::string_view name) {
    // Without the folder's sync, a power cut could bring the file back.
    return disk_.remove(documentPath(name)) && disk_.sync(deployment_.documents());
}

bool Files::setAside(std::string_view name) {
    return moveAside(disk_, documentPath(name));
}

FileContent Files::readKey() const {
    FileContent key = disk_.read(keyPath());
    if (key && key.bytes.size() != cipherKeySize) return {Damaged};
    return key;
}

FileContent Files::readOrMakeKey() {
    FileContent key = readKey();
    // A key that the disk would not give just now still opens every secret we have.
    if (key || key.status == Failed) return key;
    // A key of the wrong size is moved, not overwritten.
    if (key.status == Damaged && !moveAside(disk_, keyPath())) return {Failed};
    key = {Read, secureRandomBytes(cipherKeySize)};
    // The key is given out only once it is stored; a secret sealed with a lost key could never be
    // opened.
    return replaceFile(disk_, keyPath(), key.bytes) ? key : FileContent{Failed};
}

}  // namespace quibbix
