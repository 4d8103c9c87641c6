#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "devserver/dev_server.h"

namespace quibbix::devserver {

using nlohmann::json;
using namespace std::chrono_literals;
using Fields = std::map<std::string, std::string>;

struct Answer {
    int status = 0;
    std::string body;

    [[nodiscard]] json decoded() const { return json::parse(body); }
};

struct Account {
    std::string id;
    std::string secret;
};

/// Passes if the record has these fields, whatever else it has.
testing::AssertionResult holds(const json& record, const char* fields);

class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    void restart();

    /// A path without a leading slash names one of the game's endpoints.
    Answer get(const std::string& path);
    Answer post(const std::string& path, const Fields& fields);
    Answer post(const Account& account, const std::string& endpoint, Fields fields = {});
    json ask(const Account& account, const std::string& endpoint, const Fields& fields = {});

    /// Asks for an account, and for its mail, to NAME@example.org.
    Answer askForAccount(const std::string& name);
    Answer login(const std::string& user, const Fields& credential, const std::string& device = "");
    /// Confirmed and logged in, on a device named like the player.
    Account signUp(const std::string& name);
    /// The path of the link that was printed last.
    [[nodiscard]] std::string lastLink() const;

    Answer challenge(const Account& from, const Account& to);
    /// Three Swedish rounds in normal mode. Returns the game's id.
    std::string startMatch(const Account& from, const Account& to);
    [[nodiscard]] Fields submission(const Account& account, const std::string& game, int round, int points) const;
    json submit(const Account& account, const std::string& game, int round, int points, const std::string& prefix = "");
    /// Round n has 20 of the nth letter from "å", "b", "c", "d" and "e".
    static Fields dice(int rounds, Fields others);

    const std::string password = std::string(64, 'a');
    const std::string token = std::string(64, 'b');
    /// The id of the opponent in the match that was started last.
    std::string challenged;
    std::filesystem::path folder;
    std::ostringstream terminal;
    std::unique_ptr<DevServer> server;
};

}  // namespace quibbix::devserver
