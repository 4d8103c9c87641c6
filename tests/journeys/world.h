#pragma once

#include <deque>
#include <optional>
#include <sstream>

#include "devserver/dev_server.h"
#include "tests/support/phone.h"

namespace quibbix {

/// Somebody with a phone. The game on it can be killed and started again.
class Player {
public:
    static constexpr std::string_view password = "sesame1";

    Player(std::string name, const PhoneSetup& setup, HeadlessOptions options = {});

    Phone* operator->() { return &*phone_; }
    Phone& operator*() { return *phone_; }

    const std::string& name() const { return name_; }
    std::string mail() const { return name_ + "@example.com"; }
    const Home& home() const { return home_; }

    void restart(HeadlessOptions options = {});
    /// From the start screen.
    void logIn(std::string_view user, std::string_view typedPassword = password);

private:
    std::string name_;
    Home home_;
    std::optional<Phone> phone_;
};

/// A development server, and the mail that it sends.
class World {
public:
    /// With an epoch, the server does the same in every run.
    explicit World(std::optional<std::int64_t> epoch = {}) : epoch_(epoch) { startServer(); }

    devserver::DevServer& server() { return *server_; }
    void stopServer() { server_.reset(); }
    /// With the data and the port that it had.
    void startServer();

    PhoneSetup setup(std::string language = "en") const;
    /// Takes a new player from the start screen to the main menu, by way of an account and its mailed link.
    void signUp(Player& player);
    /// A new player, at the main menu.
    Player& join(std::string name, std::string language = "en");

    std::string lastMail() const;
    /// Of the last mail.
    void followLink() const;
    std::string terminal() const { return terminal_.str(); }

private:
    std::optional<std::int64_t> epoch_;
    TempFolder data_;
    std::ostringstream terminal_;
    int port_ = 0;
    std::string baseUrl_;
    std::optional<devserver::DevServer> server_;
    std::deque<Player> players_;
};

}  // namespace quibbix
