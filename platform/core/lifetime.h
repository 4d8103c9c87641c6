#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace quibbix {

/// A callback that does nothing once its owner has gone.
template <class Callback>
struct Guarded {
    std::weak_ptr<const void> owner;
    Callback callback;

    template <class... Arguments>
    requires std::invocable<const Callback&, Arguments...>
    void operator()(Arguments&&... arguments) const {
        if (!owner.expired()) callback(std::forward<Arguments>(arguments)...);
    }
};

/// Base of whatever hands out callbacks that must not outlive it.
class Lifetime {
public:
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    Guarded<Callback> whileAlive(Callback callback) const {
        return {watch(), std::move(callback)};
    }

    std::weak_ptr<const void> watch() const { return token_; }

protected:
    Lifetime() = default;
    ~Lifetime() = default;

    void endLifetime() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A pointer that turns null when its target's lifetime ends.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target_(&target), alive_(target.watch()) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace quibbix
