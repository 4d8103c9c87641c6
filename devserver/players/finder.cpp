/*
 * Looks up players for the phone by friendship, social id, shared games, language or name. The
 * handlers differ only in how they pick profile rows; they all pass them to `playerList`, which
 * gives the records their common form.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/core/parsing.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;

// `emplace` leaves a key alone that is already there. The id that `getFacebookFriends` selects
// therefore survives, while records from the other queries get a null.
Reply playerList(const Call& call, const std::vector<Row>& profiles) {
    json records = profiles;
    for (json& record : records) {
        record["TimeNow"] = datetime(call.now);
        // A social id is all that a social login needs, so it only goes to a phone that named it.
        record.emplace("FacebookId", nullptr);
    }
    return jsonReply(records);
}

Reply getFriends(const Call& call) {
    return playerList(call,
                      call.db.rows("SELECT profiles.* FROM profiles JOIN friends ON friend = UserId WHERE user = ?",
                                   {authenticate(call)}));
}

Reply getFacebookFriends(const Call& call) {
    authenticate(call);
    const std::string list = call.form.text("array");
    // Requiring both brackets means at least two characters, so the `size() - 2` below cannot wrap
    // round; "()" leaves an empty view.
    checkField("array", list.starts_with('(') && list.ends_with(')'));
    std::vector<Row> found;
    // The pieces are views into `list`, which must stay alive and unchanged during the loop. From
    // "(12,34)" come "12" and "34".
    for (const std::string_view id : split(std::string_view(list).substr(1, list.size() - 2), ',')) {
        const std::optional<Row> profile = call.db.row(
            "SELECT profiles.*, facebookId AS FacebookId FROM profiles JOIN users ON id = UserId WHERE facebookId = ?",
            {std::string(id)});
        // Ids that belong to no user here are left out without an error.
        if (profile) found.push_back(*profile);
    }
    return playerList(call, found);
}

Reply getOldOpponents(const Call& call) {
    // The inner queries go from the user's results to the games, and from those to everybody who
    // played in them. `IN` yields a profile once, however many games were shared.
    return playerList(call, call.db.rows(R"(SELECT * FROM profiles WHERE UserId != ?1 AND UserId IN
                                            (SELECT user FROM players WHERE game IN (SELECT game FROM results WHERE user = ?1)))",
                                         {authenticate(call)}));
}

Reply getRandom(const Call& call) {
    constexpr std::size_t mostPlayers = 20;
    const Id user = authenticate(call);
    // The parameter is held against each row's own locale, so "sv" keeps the profiles whose
    // `LanguageLocale` is "sv".
    std::vector<Row> players = call.db.rows("SELECT * FROM profiles WHERE UserId != ? AND ? IN ('', LanguageLocale)",
                                            {user, call.form.oneOf("langFlag", {"", "en", "sv", "no"})});
    // Shuffling has to come before the cut, or the same first rows of the query would be offered
    // each time.
    std::ranges::shuffle(players, call.random);
    // Without `min`, `resize` would pad a short list with blank rows: 7 matches stay 7, and 50
    // become 20.
    players.resize(std::min(players.size(), mostPlayers));
    return playerList(call, players);
}

// A piece of a name will do, but an address must be whole: nobody should spell out another's letter by letter.
Reply searchUser(const Call& call) {
    return playerList(call, call.db.rows(R"(SELECT profiles.* FROM profiles JOIN users ON id = UserId
                                            WHERE instr(lower(name), lower(?1)) OR mail = ?1 ORDER BY length(name), name LIMIT 50)",
                                         {call.form.text("user")}));
}

}  // namespace

void addFinderRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/get_friends.php", getFriends},
        {"POST /php/get_facebook_friends.php", getFacebookFriends},
        {"POST /php/get_old_opponents.php", getOldOpponents},
        {"POST /php/get_random.php", getRandom},
        {"POST /php/search_user.php", searchUser},
    });
}

}  // namespace quibbix::devserver
