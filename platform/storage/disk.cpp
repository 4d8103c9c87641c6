/*
 * Does the file work of storage with plain POSIX calls, reporting failure by return value.
 * `replaceFile` chains the steps of a `Disk` into one that leaves either the old file or the new.
 */
#include "platform/storage/disk.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quibbix {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    // A file made here is for its owner alone; one that exists keeps its mode. `O_CLOEXEC` keeps
    // the descriptor from programs that this one starts.
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

FileContent Disk::read(const fs::path& path) {
    using enum FileContent::Status;
    const OpenFile file(path, O_RDONLY);
    // `ENOTDIR` means that a part of the path is a file, so nothing can be there.
    if (!file.isOpen()) return {errno == ENOENT || errno == ENOTDIR ? Missing : Failed};

    FileContent content{Read};
    if (struct stat facts{}; ::fstat(file.descriptor(), &facts) == 0) {
        // Only spares reallocation. The loop reads to the end whatever size was reported.
        content.bytes.reserve(static_cast<std::size_t>(facts.st_size));
    }
    std::array<char, 65536> block;
    while (true) {
        const ssize_t count = ::read(file.descriptor(), block.data(), block.size());
        if (count == 0) return content;
        if (count > 0) {
            content.bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            // What was read so far is dropped; half a file is never passed off as whole.
            return {Failed};
        }
    }
}

bool Disk::write(const fs::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (count >= 0) {
            // The system may take fewer bytes than offered, so the rest goes round again.
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool Disk::sync(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    return file.isOpen() && (::fsync(file.descriptor()) == 0 || errno == EINVAL);
}

bool Disk::rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::remove(const fs::path& path) {
    // A file that is already gone counts as removed.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool replaceFile(Disk& disk, const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".tmp";
    // The draft is synced before the rename, or a power cut could leave the name on bytes that
    // never reached the disk. Syncing the folder then makes the rename last. If only that fails,
    // the result is false though the new file is in place.
    if (disk.write(draft, bytes) && disk.sync(draft) && disk.rename(draft, path)) return disk.sync(path.parent_path());
    disk.remove(draft);
    return false;
}

}  // namespace quibbix
