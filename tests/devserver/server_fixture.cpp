/*
 * Runs a development server in a temporary folder for each test and talks to it over HTTP as a
 * phone would. The lower helpers send a request and decode its answer; the upper ones combine them
 * into whole steps such as signing up or starting a match. Confirmation links are picked out of
 * the server's terminal output. The account that was last challenged is kept as shared state,
 * because the round helpers derive the player's side from it.
 */
#include "tests/devserver/server_fixture.h"

#include <httplib.h>

namespace quibbix::devserver {
namespace {

// Endpoint names get the "/php/" prefix, while a path that begins with a slash, as a confirmation
// link does, is used as it is.
std::string pathOf(const std::string& path) {
    return path.starts_with('/') ? path : "/php/" + path;
}

// A request that got no response becomes an empty Answer, so the test fails in its comparison.
Answer answerOf(const httplib::Result& result) {
    return result ? Answer{result->status, result->body} : Answer{};
}

}  // namespace

// Compares only the fields that are named, so a record may hold more. The check with contains
// comes first because reading an absent key from a constant object is undefined.
testing::AssertionResult holds(const json& record, const char* fields) {
    const json wanted = json::parse(fields);
    for (const auto& [key, value] : wanted.items()) {
        if (!record.contains(key) || record[key] != value) {
            return testing::AssertionFailure() << key << " is not " << value << " in " << record;
        }
    }
    return testing::AssertionSuccess();
}

ServerTest::ServerTest() {
    // mkdtemp replaces the six X characters in place and therefore needs a buffer it can write to.
    std::string name = testing::TempDir() + "quibbix-server-XXXXXX";
    folder = mkdtemp(name.data());
    restart();
}

ServerTest::~ServerTest() {
    // The server lives in this folder, so it has to stop before the folder is removed.
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerTest::restart() {
    // The first start passes port 0; later ones keep the port in use, so links printed earlier
    // still match the base URL. The old server must be gone before the new one takes over its port
    // and folder.
    const int port = server ? server->port() : 0;
    server.reset();
    server = std::make_unique<DevServer>(Options{folder, port, 1}, terminal);
}

Answer ServerTest::get(const std::string& path) {
    return answerOf(httplib::Client(server->baseUrl()).Get(pathOf(path)));
}

Answer ServerTest::post(const std::string& path, const Fields& fields) {
    return answerOf(
        httplib::Client(server->baseUrl()).Post(pathOf(path), httplib::Params(fields.begin(), fields.end())));
}

Answer ServerTest::post(const Account& account, const std::string& endpoint, Fields fields) {
    // insert leaves existing keys alone, so a test can pass its own id or secret. The suffix
    // matches both request_match.php and multi_request_match.php, which name the sender
    // differently.
    fields.insert({{endpoint.ends_with("request_match.php") ? "playerId" : "userId", account.id},
                   {"personalSecret", account.secret}});
    return post(endpoint, fields);
}

json ServerTest::ask(const Account& account, const std::string& endpoint, const Fields& fields) {
    return post(account, endpoint, fields).decoded();
}

Answer ServerTest::askForAccount(const std::string& name) {
    const std::string mail = name + "@example.org";
    Answer answer =
        post("creation_question.php",
             {{"mail", mail}, {"userName", name}, {"version", "7"}, {"password", password}, {"secret", token}});
    // Asks for the mail as the phone does after a success, but names a foreign server. The link
    // must still point to this one, or lastLink would not find it. The answer returned is that of
    // the first request.
    post("send_mail.php", {{"secret", token}, {"mail", mail}, {"server", "http://elsewhere.example/php"}});
    return answer;
}

Answer ServerTest::login(const std::string& user, const Fields& credential, const std::string& device) {
    Fields fields = credential;
    fields.insert({{"user", user}, {"lang", "en"}, {"version", "7"}, {"deviceId", device}, {"langLocale", "sv"}});
    return post(credential.contains("facebookId") ? "facebook_login.php" : "login.php", fields);
}

// Goes the whole way through request, link and login, since the id and secret are only given out
// at login. The name doubles as the device id.
Account ServerTest::signUp(const std::string& name) {
    askForAccount(name);
    get(lastLink());
    const json record = login(name, {{"password", password}}, name).decoded().at(0);
    return {record["UserId"], record["PersonalSecret"]};
}

std::string ServerTest::lastLink() const {
    const std::string printed = terminal.str();
    // Searches from the end for the base URL and returns the rest of that line, which is a path
    // with its slash. At least one link must have been printed before.
    const std::size_t start = printed.rfind(server->baseUrl()) + server->baseUrl().size();
    return printed.substr(start, printed.find('\n', start) - start);
}

Answer ServerTest::challenge(const Account& from, const Account& to) {
    return post(from, "request_match.php",
                {{"opponentId", to.id},
                 {"specialMode", "0"},
                 {"numRounds", "3"},
                 {"auto", "1"},
                 {"same", "1"},
                 {"wordListName", "saolNonStrict"}});
}

std::string ServerTest::startMatch(const Account& from, const Account& to) {
    challenge(from, to);
    // submission() and the tests' start helper read this, so they describe the match started last.
    challenged = to.id;
    return ask(to, "accept_match.php", dice(3, {{"friendId", from.id}})).at("GameId");
}

Fields ServerTest::submission(const Account& account, const std::string& game, int round, int points) const {
    // The side is written as "true" or "false", and 100 points or more count as a bingo.
    return {{"gameId", game},
            {"points", std::to_string(points)},
            {"round", std::to_string(round)},
            {"diceString", "[0,[\"Å\",0,0]]"},
            {"isOpponent", account.id == challenged ? "true" : "false"},
            {"isBingo", points >= 100 ? "1" : "0"}};
}

json ServerTest::submit(const Account& account, const std::string& game, int round, int points,
                        const std::string& prefix) {
    return ask(account, prefix + "update_round.php", submission(account, game, round, points));
}

Fields ServerTest::dice(int rounds, Fields others) {
    // Each round gets 20 copies of its own letter, so three rounds give 60 letters: å, then b,
    // then c. The letters are strings because å takes more than one byte in UTF-8. Five rounds are
    // the most; at() throws beyond that.
    const std::array letters{"å", "b", "c", "d", "e"};
    for (int i = 0; i < rounds * 20; ++i) {
        others["diceString"] += letters.at(i / 20);
    }
    others["numLetters"] = "20";
    return others;
}

}  // namespace quibbix::devserver
