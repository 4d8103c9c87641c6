#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace quibbix {

struct Device {
    std::string platformName = "Android";
    std::string model = "Desktop";
    std::string environment = "simulator";
    std::string language = "en";  ///< Of the interface and of the locale, which on a desktop are one.
    Size screen{480, 855};        ///< In pixels.
    std::string id;               ///< Stays the same for a home folder.

    bool isAndroid() const { return platformName == "Android"; }
    bool isSimulator() const { return environment == "simulator"; }
};

/// The logical area in which every screen is laid out.
Size contentSizeOf(const Device& device);

}  // namespace quibbix
