#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quibbix {

using Action = std::function<void()>;

/// Keeps a listener or a repeating timer installed for as long as it is held.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<const void> held) : held_(std::move(held)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { held_.reset(); }
    bool active() const { return held_ != nullptr; }

private:
    std::shared_ptr<const void> held_;
};

/// An ordered list of listeners, any of which may add or cancel listeners while it runs.
template <class Signature>
class Listeners {
public:
    using Listener = std::function<Signature>;

    Subscription add(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(held);
        return Subscription(std::move(held));
    }

    bool empty() const {
        return std::all_of(listeners_.begin(), listeners_.end(), [](const auto& entry) { return entry.expired(); });
    }

    /// Calls every listener, the oldest first.
    void notify(const auto&... arguments) const {
        for (const auto snapshot = listeners_; const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(arguments...);
        }
    }

    /// Asks the listeners, the newest first, until one answers true.
    bool offer(const auto&... arguments) const {
        const auto snapshot = listeners_;
        return std::any_of(snapshot.rbegin(), snapshot.rend(), [&](const auto& entry) {
            const auto listener = entry.lock();
            return listener && (*listener)(arguments...);
        });
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace quibbix
