#pragma once

#include <span>

#include "tests/endurance/account.h"

namespace quibbix::endurance {

/// The steps that errands are made of. Each waits for what it sets off, and throws when it does not fit the screen.
class Hands {
public:
    /// `afterStep` sees every screen on the way.
    Hands(Phone& phone, const Account& owner, Action afterStep)
        : phone(phone), owner(owner), afterStep_(std::move(afterStep)) {}

    /// Scrolls down to it if need be.
    Hands& tap(std::string_view name);
    Hands& press(TextKey label) { return tap(phone.app().tr(label)); }
    /// Fills the fields on show, from the top.
    Hands& fill(const std::vector<std::string>& texts);
    Hands& back();
    Hands& closeAlerts();
    Hands& run(const std::function<void(Phone&)>& step);

    Phone& phone;
    const Account& owner;

private:
    Action afterStep_;
};

/// A walk from the main menu. Between them, the errands visit every scene and ask every endpoint.
struct Errand {
    std::string_view name;
    void (*walk)(Hands&);
    /// What must have happened on the server before the main menu loads its lists.
    void (*arrange)(const Town&, const Account& owner) = [](const Town&, const Account&) {};
};

/// One for each scene and overlay, named after it, that ends there.
std::span<const Errand> visits();
/// Those that get something done. In this order, each leaves the town fit for the next.
std::span<const Errand> chores();

/// From the main menu or the start screen to the owner's main menu.
void signIn(Hands& hands);

}  // namespace quibbix::endurance
