#pragma once

#include <filesystem>

#include "platform/crypto/digest.h"
#include "platform/storage/disk.h"
#include "platform/system/deployment.h"

namespace quibbix {

/// A small resource folder and a home, both gone after the test.
class Installation {
public:
    Installation() {
        put("resources/deployment.json", R"({"server": "shipped", "website": "site", "device": {"model": "iPad2"}})");
    }
    ~Installation() { std::filesystem::remove_all(root_); }

    std::filesystem::path path(std::string_view name) const { return root_ / name; }
    Deployment launch() const { return {path("resources"), path("home")}; }

    void put(std::string_view name, std::string_view bytes) const {
        std::filesystem::create_directories(path(name).parent_path());
        Disk().write(path(name), bytes);
    }

private:
    std::filesystem::path root_ = std::filesystem::temp_directory_path() / ("quibbix-" + toHex(secureRandomBytes(8)));
};

}  // namespace quibbix
