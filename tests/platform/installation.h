#pragma once

#include <filesystem>

#include "platform/system/deployment.h"
#include "tests/support/temp_folder.h"

namespace quibbix {

/// A small resource folder and a home, both gone after the test.
class Installation {
public:
    Installation() {
        put("resources/deployment.json", R"({"server": "shipped", "website": "site", "device": {"model": "iPad2"}})");
    }

    std::filesystem::path path(std::string_view name) const { return root_.path() / name; }
    Deployment launch() const { return {path("resources"), path("home")}; }

    void put(std::string_view name, std::string_view bytes) const { root_.write(name, bytes); }

private:
    TempFolder root_;
};

}  // namespace quibbix
