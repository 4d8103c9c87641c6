#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/lifetime.h"
#include "platform/text/strings.h"

namespace quibbix {

struct Reply {
    int status = 200;
    std::string text;

    /// Markers count anywhere in the text, whatever the status.
    bool has(std::string_view marker) const { return contains(text, marker); }
    /// For handlers that would otherwise take a reply without any marker as success.
    bool isErrorPage() const { return status >= 400; }
};

/// Gets the reply, if one arrives. Made with `whileAlive`, it also tells the frame when nobody is left to care.
class ReplyHandler {
public:
    ReplyHandler() = default;

    template <std::invocable<const Reply&> Callback>
    ReplyHandler(Callback callback) : callback_(std::move(callback)) {}

    template <class Callback>
    ReplyHandler(Guarded<Callback> guarded) : owner_(guarded.owner), callback_(std::move(guarded.callback)) {}

    bool abandoned() const { return owner_ && owner_->expired(); }

    void deliver(const Reply& reply) const {
        if (callback_) callback_(reply);
    }

private:
    std::optional<std::weak_ptr<const void>> owner_;
    std::function<void(const Reply&)> callback_;
};

}  // namespace quibbix
