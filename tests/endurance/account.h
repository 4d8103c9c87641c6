#pragma once

#include "platform/net/form.h"
#include "tests/journeys/world.h"

namespace quibbix::endurance {

/// An account worked without a phone, to give the phones something to see. What the server refuses is let be.
class Account {
public:
    /// Signs up, with the mail address and the password that a `Player` of that name has.
    Account(World& world, std::string name);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    std::string mail() const { return name_ + "@example.com"; }

    void challenge(const Account& other) const;
    /// Gives the match's id.
    std::string accept(const Account& challenger) const;
    /// To a multi-player game. Gives the time by which the invitation is known.
    std::string invite(const Account& one, const Account& other) const;
    /// Gives the game's id.
    std::string join(const std::string& invitation) const;

    /// The round that is due, in a game of either kind.
    void play(const std::string& game) const;
    void surrender(const std::string& game) const;
    void write(const Account& receiver, std::string_view message) const;
    void befriend(const Account& other) const;

private:
    std::string post(std::string_view endpoint, Form form) const;
    std::string acceptWith(std::string_view endpoint, const FormField& request, int rounds) const;

    World& world_;
    std::string name_;
    std::string id_;
    std::string secret_;
};

/// Alice and Bob, who have phones, and two more. Each of the first two has a finished match with Carol, and a match and
/// a multi-player game in which the second round is due.
struct Town {
    explicit Town(std::int64_t epoch);

    World world;
    const Account alice{world, "alice"};
    const Account bob{world, "bob"};
    const Account carol{world, "carol"};
    const Account dave{world, "dave"};
};

}  // namespace quibbix::endurance
