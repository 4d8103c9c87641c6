/*
 * Plays people without phones by posting forms straight to the server's PHP endpoints, and fills a
 * town with matches, messages, friendships and a multi-player game. Signing up fetches an id and a
 * secret, which one shared helper adds to the requests that follow. The id of a game comes from
 * the side that accepts it, so the town has to challenge, accept and play in that order.
 */
#include "tests/endurance/account.h"

#include <fmt/format.h>

#include "app/accounts/login_reply.h"
#include "app/records/json_fields.h"
#include "platform/crypto/digest.h"
#include "tests/endurance/network.h"

namespace quibbix::endurance {
namespace {

// Used for the challenge and for the letters sent on accepting, so that the two agree on the
// number of rounds.
constexpr int matchRounds = 3;
constexpr int multiRounds = 5;

}  // namespace

// Asks for the account, has the mail sent, follows the link and only then logs in. Until the login
// answer is read, id_ and secret_ are empty, and post sends them that way.
Account::Account(World& world, std::string name) : world_(world), name_(std::move(name)) {
    const FormField password("password", sha256(Player::password));
    const FormField secret("secret", sha256(name_));
    post("creation_question.php", {{"mail", mail()}, {"userName", name_}, password, secret});
    post("send_mail.php", {secret, {"mail", mail()}, {"server", world.server().baseUrl() + "/php"}});
    world.followLink();

    const auto login = parseLoginAnswer(
        post("login.php", {{"user", name_}, password, {"lang", "en"}, {"deviceId", ""}, {"langLocale", "en"}}));
    if (!login.reply) throw DriverError("no account for " + name_ + ": " + world.terminal());
    id_ = login.reply->user.UserId;
    secret_ = login.reply->user.PersonalSecret;
}

// Returns the body alone, so a refusal goes unnoticed unless the caller looks for it there.
std::string Account::post(std::string_view endpoint, Form form) const {
    form.insert(form.end(), {{"userId", id_}, {"playerId", id_}, {"personalSecret", secret_}, {"version", version}});
    const std::string url = fmt::format("{}/php/{}", world_.server().baseUrl(), endpoint);
    return fetchNow({.method = Method::Post, .url = url, .body = encodeForm(form)}).body;
}

void Account::challenge(const Account& other) const {
    post("request_match.php", {{"opponentId", other.id_},
                               {"specialMode", 1},
                               {"numRounds", matchRounds},
                               {"auto", 1},
                               {"same", 1},
                               {"wordListName", "sowpods"}});
}

std::string Account::invite(const Account& one, const Account& other) const {
    // The clock moves on so that this invitation gets a later time than those sent before it,
    // which is how the loop below picks it out.
    world_.server().advanceClock(1s);
    post("multi_request_match.php",
         {{"opponentArray", one.id_ + ',' + other.id_}, {"specialMode", 0}, {"wordListName", "sowpods"}});
    std::string newest;
    for (const Json& request : parseJson(post("get_match_requests.php", {}))) {
        // The times are compared as text, which works as long as their text sorts in the order of
        // time. With no requests listed, the result stays empty.
        newest = std::max(newest, Fields(request).text("AskTime"));
    }
    return newest;
}

std::string Account::acceptWith(std::string_view endpoint, const FormField& request, int rounds) const {
    std::string letters;
    for (int round = 0; round < rounds; ++round) {
        // Adds 20 letters a round, so accept sends 60 for its 3 rounds and join sends 100 for its
        // 5.
        letters += "catsdogbeinrulemaops";
    }
    const std::string reply = post(endpoint, {request, {"diceString", letters}, {"numLetters", smallBoardnrOfCells}});
    return Fields(parseJson(reply)).text("GameId");
}

std::string Account::accept(const Account& challenger) const {
    return acceptWith("accept_match.php", {"friendId", challenger.id_}, matchRounds);
}

std::string Account::join(const std::string& invitation) const {
    return acceptWith("multi_accept_match.php", {"askTime", invitation}, multiRounds);
}

void Account::play(const std::string& game) const {
    // The server refuses the two that do not fit the game.
    for (const auto& [endpoint, isOpponent] :
         {std::pair("update_round.php", "false"), {"update_round.php", "true"}, {"multi_update_round.php", ""}}) {
        // Finds the due round by trying. With rounds 0 and 1 behind it, the first two posts are
        // answered "already played" and the third plays round 2. Any other reply ends the loop, be
        // it a success or a refusal.
        for (int round = 0;; ++round) {
            const std::string reply = post(endpoint, {{"gameId", game},
                                                      {"round", round},
                                                      {"points", 10 * name_.size()},
                                                      {"diceString", R"([2,["c",0,0],["a",1,0],["t",2,0]])"},
                                                      {"isOpponent", isOpponent},
                                                      {"isBingo", 0}});
            if (!contains(reply, "already played")) break;
        }
    }
}

void Account::surrender(const std::string& game) const {
    post("surender_match.php", {{"gameId", game}});
}

void Account::write(const Account& receiver, std::string_view message) const {
    post("send_message.php", {{"receiverId", receiver.id_}, {"message", message}, {"hash", ""}});
}

void Account::befriend(const Account& other) const {
    post("request_friendship.php", {{"friendId", other.id_}});
}

Town::Town(std::int64_t epoch) : world(epoch) {
    for (const Account* player : {&alice, &bob}) {
        // The first match gets all 3 rounds from both sides and is finished. The second gets 1,
        // which leaves its second round due.
        for (const int played : {matchRounds, 1}) {
            carol.challenge(*player);
            const std::string match = player->accept(carol);
            for (int round = 0; round < played; ++round) {
                carol.play(match);
                player->play(match);
            }
        }
        carol.write(*player, "Your turn!");
        player->befriend(dave);
    }
    const std::string invitation = carol.invite(alice, bob);
    alice.join(invitation);
    // Both have to join before anyone plays. Alice's result is dropped, as Bob's join gives the id
    // that all three play under.
    const std::string game = bob.join(invitation);
    for (const Account* player : {&alice, &bob, &carol}) {
        player->play(game);
    }
}

}  // namespace quibbix::endurance
