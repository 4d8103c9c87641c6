#pragma once

#include <memory>
#include <utility>

namespace quibbix {

/// Base of whatever hands out callbacks that must not outlive it.
class Lifetime {
public:
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// The callback, made to do nothing once this object has gone.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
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
