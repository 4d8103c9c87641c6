#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quibbix {

struct FileContent {
    enum class Status {
        Read,
        Missing,
        Failed,   ///< The disk would not give it; it may next time.
        Damaged,  ///< A secret file that does not decrypt.
    };

    Status status = Status::Missing;
    std::string bytes;

    explicit operator bool() const { return status == Status::Read; }
};

/// The single steps that storage is made of. Tests override them to make each one fail in turn.
class Disk {
public:
    virtual ~Disk() = default;

    virtual FileContent read(const std::filesystem::path& path);
    /// For the owner alone to read.
    virtual bool write(const std::filesystem::path& path, std::string_view bytes);
    /// Of a file or a folder.
    virtual bool sync(const std::filesystem::path& path);
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual bool remove(const std::filesystem::path& path);
};

/// Whenever the power goes, the file has all of its old bytes or all of the new. True once the new ones are safe.
bool replaceFile(Disk& disk, const std::filesystem::path& path, std::string_view bytes);

}  // namespace quibbix
