#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/system/device.h"

namespace quibbix {

/// Stops the launch. Its text is for whoever started the program.
struct LaunchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the app is installed and what it talks to: `deployment.json` of the resource folder, overridden key by key by
/// that of the home folder.
class Deployment {
public:
    /// Makes the home folder if need be. Throws a `LaunchError` that names the file and the key.
    Deployment(std::filesystem::path resources, std::filesystem::path home);

    const std::filesystem::path& resources() const { return resources_; }
    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path documents() const { return home_ / "documents"; }
    const Device& device() const { return device_; }

    /// An address, identifier or link. Throws a `LaunchError` when there is no such key.
    const std::string& setting(std::string_view key) const;

private:
    std::filesystem::path resources_;
    std::filesystem::path home_;
    Device device_;
    std::map<std::string, std::string, std::less<>> settings_;
};

/// `resources/` beside the folder of the running program.
std::filesystem::path installedResources();

}  // namespace quibbix
