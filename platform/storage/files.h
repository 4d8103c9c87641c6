#pragma once

#include <string_view>

#include "platform/storage/disk.h"
#include "platform/system/deployment.h"

namespace quibbix {

/// The resource folder and the documents folder. A write replaces its file whole or not at all.
class Files {
public:
    Files(const Deployment& deployment, Disk& disk) : deployment_(deployment), disk_(disk) {}

    FileContent readResource(std::string_view name) const;

    FileContent read(std::string_view name) const;
    bool write(std::string_view name, std::string_view bytes);

    /// Documents that are encrypted at rest.
    FileContent readSecret(std::string_view name) const;
    bool writeSecret(std::string_view name, std::string_view bytes);

    bool remove(std::string_view name);
    /// Gives a document a name that no other has, so that its own is free and nothing is lost.
    bool setAside(std::string_view name);

private:
    std::filesystem::path documentPath(std::string_view name) const { return deployment_.documents() / name; }
    std::filesystem::path keyPath() const { return deployment_.home() / "storage-key"; }
    FileContent readKey() const;
    FileContent readOrMakeKey();

    const Deployment& deployment_;
    Disk& disk_;
};

}  // namespace quibbix
