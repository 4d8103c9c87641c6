/*
 * Reports on players: a single profile with its totals, a breakdown by word list and mode, and the
 * rankings. Profile rows are read as stored, while totals and averages are worked out per request
 * by `totalsOf` and `averagesOf`.
 */
#include <nlohmann/json.hpp>

#include "devserver/accounts/users.h"
#include "devserver/players/totals.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;

Reply getOtherUser(const Call& call) {
    authenticate(call);
    const Id other = call.form.id("otherUser");
    const std::optional<Row> profile = call.db.row("SELECT * FROM profiles WHERE UserId = ?", {other});
    // A user without a profile is still answered from `users`, under id -1 and `deletedName`. If
    // that table has no such id either, the reply is an empty array.
    if (!profile) {
        return jsonReply(
            call.db.rows("SELECT -1 AS UserId, ? AS UserName, rating AS GlobalScore, locale AS LanguageLocale FROM "
                         "users WHERE id = ?",
                         {deletedName, other}));
    }
    json record = *profile;
    // `update` overwrites keys of the same name, so the counted totals win over anything that the
    // profile row holds.
    record.update(json(totalsOf(call.db, other, Mode::Any)));
    record["TimeNow"] = datetime(call.now);
    // The single record is wrapped in an array to match the fallback above, which sends a list of
    // rows.
    return jsonReply(json::array({record}));
}

Reply getLanguageStatistics(const Call& call) {
    authenticate(call);
    const Id other = call.form.id("otherUser");
    json records = json::array();
    // Five word lists in two modes make ten records, with normal before special for each list. The
    // last list takes in the rounds of all the others.
    for (const char* wordList : {"twl", "sowpods", "saolNonStrict", "nsfOrdlisten", allWordLists}) {
        for (const Mode mode : {Mode::Normal, Mode::Special}) {
            // The reference points into `records`, and the next `emplace_back` may move the
            // elements, so it must not be kept beyond this round of the loop.
            json& record = records.emplace_back(totalsOf(call.db, other, mode, wordList));
            record["Language"] = wordList;
            record["SpecialLevel"] = flag(mode == Mode::Special);
            record["Use"] = flag(true);
            record["AvgArray"] = averagesOf(call.db, other, mode, wordList);
        }
    }
    return jsonReply(records);
}

Reply getGlobalRank(const Call& call) {
    authenticate(call);
    // The place itself is not sent: the order of the rows is the ranking.
    return jsonReply(call.db.rows("SELECT UserId, UserName, GlobalScore FROM profiles ORDER BY GlobalPlace"));
}

Reply getFriendRank(const Call& call) {
    // The user's own id is added to the friends so that the list shows where they stand among
    // them.
    return jsonReply(call.db.rows(R"(SELECT UserId, UserName, GlobalScore FROM profiles
                                     WHERE UserId = ?1 OR UserId IN (SELECT friend FROM friends WHERE user = ?1)
                                     ORDER BY GlobalPlace)",
                                  {authenticate(call)}));
}

}  // namespace

void addStatisticsRoutes(Routes& routes) {
    routes.insert({
        {"POST /php/get_other_user.php", getOtherUser},
        {"POST /php/get_all_lang_stats.php", getLanguageStatistics},
        {"POST /php/get_global_rank.php", getGlobalRank},
        {"POST /php/get_friend_rank.php", getFriendRank},
    });
}

}  // namespace quibbix::devserver
