#pragma once

#include <string>

namespace quibbix {

/// What lies around the app: other programs, the launcher's icon, the clipboard.
class Shell {
public:
    virtual ~Shell() = default;

    /// Hands an address to the system's opener; false when nothing took it.
    virtual bool open(const std::string& url) = 0;
    virtual void setBadge(int count) = 0;
    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

}  // namespace quibbix
