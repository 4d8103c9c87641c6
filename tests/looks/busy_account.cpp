/*
 * Makes up the server's answers for a player with many games, friends and points. Small builders
 * turn an id into a name, a player or a match, and larger ones join these into the reply for one
 * endpoint. `signIn` sets them all as standing answers and then opens the main menu, while
 * `finishedGames` and `roundsOfMatch` let a test replace an answer later. Ids and scores follow
 * fixed formulas, so a screen shows the same figures each time.
 */
#include "tests/looks/busy_account.h"

#include "app/goals/goals.h"
#include "tests/matches/list_records.h"

namespace quibbix::busy {
namespace {

using namespace matches::sample;

// Most readers wrap around with a modulo, but `finishedGames` reads up to the entry after the last
// id. With 9 names that is index 10, the last one here, so more names need more points.
constexpr std::array points{112, 148, 96, 237, 181, 74, 305, 129, 163, 88, 210};

// Ids start at 1, so `nameOf(1)` is "Wolfgang". An id of 0 or one above 9 throws.
std::string nameOf(std::size_t id) {
    return std::string(names.at(id - 1));
}

// The score falls by 87 with each id, from 2194 for id 1 to 1498 for id 9. The arithmetic is
// unsigned and would wrap around from id 27 on. The locales take turns: id 1 has "en", id 2 "sv"
// and id 3 "no".
Record player(std::size_t id) {
    constexpr std::array locales{"no", "en", "sv"};
    return {{"UserId", std::to_string(id)},
            {"UserName", nameOf(id)},
            {"FacebookId", std::to_string(100'000 + id)},
            {"GlobalScore", std::to_string(2281 - 87 * id)},
            {"GlobalPlace", "1284"},
            {"LanguageLocale", locales.at(id % locales.size())},
            {"Created", ago(24h * 412)},
            {"LastActivity", ago(id * 12min)},
            {"TimeNow", ago({})}};
}

// Both ends are included: `players(2)` is everybody but the player, and `players(2, 2)` a single
// row.
std::string players(std::size_t firstId, std::size_t lastId = names.size()) {
    std::vector<Record> records;
    for (std::size_t id = firstId; id <= lastId; ++id) {
        records.push_back(player(id));
    }
    return reply(records);
}

// The opponent was active last, an hour after the player: an idle time of 4 minutes puts them at 4
// and 64 minutes ago.
Record matchWith(std::size_t id, std::chrono::seconds idle, const Record& changes = {}) {
    return match(nameOf(id), with({{"GameId", std::to_string(id)},
                                   {"OpponentId", std::to_string(id)},
                                   {"NumRounds", "5"},
                                   {"SpecialLevel", "1"},
                                   {"PlayerLastActivity", ago(idle + 1h)},
                                   {"OpponentLastActivity", ago(idle)},
                                   {"OpponentPlayedRounds", "1"}},
                                  changes));
}

std::string ongoingGames() {
    return reply({multi(match(nameOf(1), {{"GameId", "20"}, {"LastActivity", ago(2h)}})), matchWith(2, 4min),
                  matchWith(3, 30h), matchWith(4, 50h), matchWith(5, 3h, {{"HistoryOpponent", "1"}}),
                  matchWith(6, 9h, {{"PlayerPlayedRounds", "2"}, {"OrderCol", "1"}})});
}

std::string requests() {
    // Ids 2 to 6, with a flag for each in the same order, so two of the five have accepted.
    const Record party{{"UserNames", fmt::to_string(fmt::join(names.begin() + 1, names.begin() + 6, ","))},
                       {"AcceptedArray", "1,1,0,0,0"},
                       {"AskTime", ago(35min)}};
    // Ids 7 to 9 appear here and not among the ongoing games, so each of those names leads to one
    // row of the menu.
    return reply({invited(ownRequest(nameOf(7), {{"AskTime", ago(35s)}})), multi(invited(ownRequest(nameOf(8), party))),
                  ownRequest(nameOf(9), {{"OpponentId", "9"}, {"AskTime", ago(49h)}}),
                  multi(ownRequest(nameOf(1), party))});
}

/// As it stands in a JSON string.
std::string playedLayout() {
    // Each entry is a letter, its column and its row. "bright" runs along row 2, and "quiz",
    // "star" and "box" go down through it in columns 2, 5 and 0. The backslashes are part of the
    // text, since the string is raw.
    return R"([5,[\"q\",2,0],[\"u\",2,1],[\"b\",0,2],[\"r\",1,2],[\"i\",2,2],[\"g\",3,2],[\"h\",4,2],[\"t\",5,2],)"
           R"([\"z\",2,3],[\"s\",5,1],[\"a\",5,3],[\"r\",5,4],[\"o\",0,3],[\"x\",0,4]])";
}

std::string roundsOfParty() {
    std::vector<std::string> contenders;
    for (std::size_t id = 1; id <= 6; ++id) {
        std::vector<Record> rounds(5, {{"PlayerId", std::to_string(id)}, {"UserName", nameOf(id)}});
        // The player has played three of the five rounds and the others four. What is left has
        // only an id and a name. Id 2 scores threefold: in its first round that is 3 * 96 = 288.
        for (std::size_t round = 0; round < (id == 1 ? 3 : 4); ++round) {
            const std::string scored = std::to_string(points.at((id + 3 * round) % points.size()) * (id == 2 ? 3 : 1));
            rounds[round].insert({{"PlayTime", ago(1h)}, {"Points", scored}, {"Dices", playedLayout()}});
        }
        contenders.push_back(reply(rounds));
    }
    return fmt::format("[{}]", fmt::join(contenders, ","));
}

// The figures agree with each other: 1207 + 843 + 12 = 2062 games of five rounds are 10310 rounds,
// and 1468144 points over those make an average of 142.4.
Record totals() {
    return {{"Max3", "684"}, {"Max5", "1052"},          {"Max10", "1968"}, {"Wins", "1207"},          {"Losses", "843"},
            {"Draws", "12"}, {"PlayedRounds", "10310"}, {"Bingo", "1388"}, {"TotalPoints", "1468144"}};
}

std::string statistics() {
    std::vector<Record> rows;
    // One row for each pair of special level and word list, four in all, with equal totals.
    for (const char* const special : {"0", "1"}) {
        for (const char* const list : {"sowpods", "all"}) {
            rows.push_back(with(totals(), {{"Language", list},
                                           {"SpecialLevel", special},
                                           {"Use", "1"},
                                           {"AvgArray", fmt::to_string(fmt::join(points, ","))}}));
        }
    }
    return reply(rows);
}

std::string conversation() {
    return R"(["new","h4sh",{"SenderId":"2","Message":"Bra spelat! Hur hittade du det där sista ordet så snabbt?"},
        {"SenderId":"1","Message":"Pure luck. The Z landed on a triple letter."},
        {"SenderId":"2","Message":"Ok"},{"SenderId":"1","Message":"Rematch after dinner?"}])";
}

}  // namespace

void signIn(ScriptedPhone& phone) {
    phone.signIn();
    State& state = phone.state();
    state.currentUserData.UserName = nameOf(1);
    state.isNoob = false;
    for (std::size_t id = 2; id <= names.size(); ++id) {
        // The id comes from the same record that the server's list of these friends uses, so the
        // two match. The surname makes the names very wide.
        state.facebookFriends.push_back({player(id).at("FacebookId"), nameOf(id) + " Wennerholm-Montgomery"});
    }

    FakeHttp& net = phone.net;
    net.answer("get_matches.php", ongoingGames());
    net.answer("get_match_requests.php", requests());
    net.answer("get_friends.php", players(2, 3));
    net.answer("get_old_opponents.php", players(2));
    net.answer("get_facebook_friends.php", players(2));
    net.answer("get_global_rank.php", players(1));
    net.answer("get_other_user.php", players(2, 2));
    net.answer("get_user.php", reply({totals()}));
    net.answer("get_all_lang_stats.php", statistics());
    net.answer("set_goal_done.php", "11011101101110010101101001011010010110");
    net.answer("check_if_friend.php", "false");
    net.answer("get_non_friend_relation_data.php", fmt::format(R"([128,104,235,"{}"])", ago(24h * 300)));
    net.answer("get_rounds.php", roundsOfMatch(5, 3, 4));
    net.answer("multi_get_rounds.php", roundsOfParty());
    net.answer("get_num_message.php", "2");
    net.answer("send_message.php", conversation());
    // From here on the game may ask the server, so the answers above must be in place.
    getGoalArray(phone.app());
    phone.enter(scene::mainMenu);
    phone.settle();
}

std::string finishedGames() {
    std::vector<Record> games{multi(match(nameOf(1), {{"GameId", "20"}}))};
    for (std::size_t id = 2; id <= names.size(); ++id) {
        const int own = 6 * points.at(id);
        // The opponent has the points of the next id, which gives wins and losses: id 2 loses by
        // 576 to 1422, and id 3 wins by 1422 to 1086. Id 5 is a draw at 444, where neither side
        // has won.
        const int other = id == 5 ? own : 6 * points.at(id + 1);
        games.push_back(matchWith(id, 24h,
                                  {{"EndTime", ago(id * 24h)},
                                   {"PlayerFinishedScore", std::to_string(own)},
                                   {"OpponentFinishedScore", std::to_string(other)},
                                   {"PlayerWon", own > other ? "1" : "0"},
                                   {"OpponentWon", other > own ? "1" : "0"}}));
    }
    return reply(games);
}

std::string roundsOfMatch(int rounds, int playedByPlayer, int playedByOpponent) {
    std::vector<Record> records;
    for (int round = 0; round < rounds; ++round) {
        Record& record = records.emplace_back(Record{{"Dices", std::string(dice)}, {"SpecialLevel", "1"}});
        // The two sides start at different places in the list: the player's rounds score 237, 181,
        // 74 and so on, the opponent's 129, 163, 88, 210. A round that a side has not played lacks
        // that side's fields.
        const auto play = [&](const std::string& side, std::size_t luck) {
            record.insert({{side + "Time", ago(1h)},
                           {side + "Points", std::to_string(points.at(luck % points.size()))},
                           {side + "Dice", playedLayout()}});
        };
        if (round < playedByPlayer) play("Player", round + 3);
        if (round < playedByOpponent) play("Opponent", round + 7);
    }
    return reply(records);
}

}  // namespace quibbix::busy
