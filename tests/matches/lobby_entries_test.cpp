/*
 * Checks how the server's records become lobby rows, without a phone or a screen. lobbyOf() writes
 * the records as JSON, parses them and arranges the entries for viewer 1; the tests then read the
 * list, the order or the row text from the result. Ages are counted from the `TimeNow` in the
 * records, not from the real clock, so the expected texts hold at any time. The last two tests
 * pass durations straight to the functions that choose the unit and the warning.
 */
#include <gmock/gmock.h>

#include "matches/lobby/row_content.h"
#include "tests/matches/list_records.h"

namespace quibbix::matches {
namespace {

using namespace sample;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Goes through the JSON text and both parsers, so that a record they reject is missing here just
// as it would be in the lobby.
std::vector<LobbyEntry> lobbyOf(const std::vector<Record>& games, const std::vector<Record>& requests = {},
                                bool showMulti = true) {
    return arrangeLobby(parseGameRows(reply(games)), parseRequestRows(reply(requests)), "1", showMulti);
}

std::vector<std::string> namesIn(const std::vector<LobbyEntry>& entries) {
    // Sized beforehand, because transform writes into existing elements and does not add any.
    std::vector<std::string> names(entries.size());
    std::ranges::transform(entries, names.begin(), [](const LobbyEntry& entry) { return entry.terms().UserName; });
    return names;
}

/// Player 2 is a friend.
std::string rowText(const std::vector<LobbyEntry>& entries) {
    // Describes the first entry alone; at() throws if the record was left out of the lobby.
    const RowContent row = describeRow(entries.at(0), {.currentUser = "1", .friendIdList = {"2"}});
    return fmt::format("{}: {}{}, {}", row.caption, row.name, row.isFriend ? " (friend)" : "", row.elapsed);
}

TEST(LobbyEntries, AGameGoesToTheFirstListWhoseTestItMeets) {
    // Takes the rounds played by the challenger and by the invited player, in this order. Fields
    // in `more` replace those of the same name.
    const auto played = [](const char* player, const char* opponent, const Record& more = {}) {
        return with(match("bob", {{"PlayerPlayedRounds", player}, {"OpponentPlayedRounds", opponent}}), more);
    };
    const auto group = [](const char* own, const char* fewest) {
        return multi(match("bob", {{"PlayedRounds", own}, {"MIN", fewest}}));
    };
    // Rounds compare as numbers: 9 against 10 is ready, though as text "9" would be the greater.
    // Surrender is tested before readiness, as the case with 1 and 1 shows, but a game that the
    // viewer has finished waits even so. Group games at 2 and 2 are ready, while at 5 and 5 they
    // wait.
    const std::vector<std::pair<Record, LobbyList>> cases{
        {played("2", "2"), LobbyList::ReadyGames},
        {played("9", "10"), LobbyList::ReadyGames},
        {played("10", "9"), LobbyList::WaitingGames},
        {invited(played("9", "10")), LobbyList::WaitingGames},
        {played("2", "1", {{"HistoryOpponent", "1"}}), LobbyList::SurrenderedGames},
        {invited(played("1", "1", {{"HistoryPlayer", "1"}})), LobbyList::SurrenderedGames},
        {played("3", "2", {{"HistoryOpponent", "1"}, {"PlayerFinished", "1"}}), LobbyList::WaitingGames},
        {group("2", "2"), LobbyList::ReadyGames},
        {group("3", "2"), LobbyList::WaitingGames},
        {group("5", "5"), LobbyList::WaitingGames},
    };
    for (const auto& [record, list] : cases) {
        EXPECT_EQ(lobbyOf({record}).at(0).list, list) << reply({record});
    }
}

TEST(LobbyEntries, ListsFollowEachOtherWithTheNewestFirst) {
    // A duel is dated by the viewer's own activity: "recent" counts as 1 h and not 9 h, and "old",
    // where alice is the invited side, as 2 h. An unreadable date sorts last in its list. The
    // group games have no LastActivity and are ordered by GameId as a number, 100 before 99.
    const std::vector games{
        match("waiting", {{"PlayerPlayedRounds", "1"}}),
        match("surrendered", {{"HistoryOpponent", "1"}}),
        match("undated", {{"PlayerLastActivity", "yesterday"}}),
        invited(match("old", {{"OpponentLastActivity", ago(2h)}})),
        match("recent", {{"PlayerLastActivity", ago(1h)}, {"OpponentLastActivity", ago(9h)}}),
        multi(match("multi99", {{"GameId", "99"}})),
        multi(match("multi100", {{"GameId", "100"}})),
    };
    // Requests that await the viewer's answer follow the ready games. One she has already accepted
    // moves down beside those she has sent, here first because it is a minute newer.
    const std::vector requests{
        ownRequest("sent", {{"AskTime", ago(2min)}}),
        multi(invited(ownRequest("joined", {{"Accepted", "1"}, {"AskTime", ago(1min)}}))),
        multi(invited(ownRequest("asked", {{"AskTime", ago(5min)}}))),
        invited(ownRequest("challenged")),
    };
    EXPECT_THAT(namesIn(lobbyOf(games, requests)),
                ElementsAre("multi100", "multi99", "recent", "old", "undated", "challenged", "asked", "surrendered",
                            "waiting", "joined", "sent"));
    // Without multiplayer games, both the group games and the group requests drop out, and the
    // rest keeps its order.
    EXPECT_THAT(namesIn(lobbyOf(games, requests, false)),
                ElementsAre("recent", "old", "undated", "challenged", "surrendered", "waiting", "sent"));
}

TEST(LobbyEntries, AnUnplayableRecordIsLeftOutAlone) {
    // Each fault spoils a single field. Word list "5" is refused while the "3" of the good game is
    // known, and two billion rounds are refused although the number can be read.
    const std::vector<Record> faults{
        {{"WordList", "klingon"}}, {{"WordList", "5"}}, {{"NumRounds", "many"}}, {{"NumRounds", "2000000000"}}};
    for (const Record& fault : faults) {
        EXPECT_THAT(namesIn(lobbyOf({match("bad", fault), match("game", {{"WordList", "3"}})},
                                    {ownRequest("bad", fault), ownRequest("request")})),
                    ElementsAre("game", "request"));
    }
    // A game without its id and a request without its challenger are dropped as well.
    EXPECT_THAT(lobbyOf({without("GameId", match("bad"))}, {without("PlayerId", ownRequest("bad"))}), ElementsAre());
}

TEST(LobbyRows, EachKindOfGameTellsItsOwnAge) {
    // When the viewer is to play, or the opponent has surrendered, the age is the time since the
    // other side's activity: 3 h for alice as challenger, 5 m as the invited one. While she waits,
    // it is her own. Group games use LastActivity, and without `TimeNow` the age stays empty.
    const Record duel = match("bob", {{"PlayerLastActivity", ago(5min)}, {"OpponentLastActivity", ago(3h)}});
    const Record group = multi(invited(match("bob", {{"LastActivity", ago(7s)}})));
    const std::vector<std::pair<Record, std::string>> cases{
        {duel, "Ready to play: bob (friend), 3 h"},
        {invited(duel), "Ready to play: bob (friend), 5 m"},
        {with(duel, {{"PlayerPlayedRounds", "1"}, {"OpponentId", "3"}}), "Waiting for opponent to play: bob, 5 m"},
        {with(duel, {{"HistoryOpponent", "1"}}), "Opponent has surrendered: bob (friend), 3 h"},
        {without("TimeNow", duel), "Ready to play: bob (friend), "},
        {group, "Ready to play: Multiplayer game, 7 s"},
        {with(group, {{"PlayedRounds", "1"}}), "Waiting for the others: Multiplayer game, 7 s"},
    };
    for (const auto& [record, text] : cases) {
        EXPECT_EQ(rowText(lobbyOf({record})), text);
    }
}

TEST(LobbyRows, RequestsTellWhoHasYetToAnswer) {
    // The waiting players are the zeros in AcceptedArray: "0,1,0" leaves two, "0,1" leaves one,
    // and just the latter caption says that the game can be started.
    const Record request =
        ownRequest("bob", {{"AskTime", ago(35s)}, {"UserNames", "x,,y,z"}, {"AcceptedArray", "0,1,0"}});
    const std::vector<std::pair<Record, std::string>> cases{
        {request, "Waiting for acceptation: bob (friend), 35 s"},
        {invited(request), "Game request from: bob (friend), 35 s"},
        {multi(invited(request)), "Multiplayer game request from: bob, 35 s"},
        {multi(request), "Multiplayer game: Waiting for 2 players, 35 s"},
        {multi(with(request, {{"AcceptedArray", "0,1"}})),
         "Multiplayer game (can be started): Waiting for 1 players, 35 s"},
        {multi(invited(with(request, {{"Accepted", "1"}}))),
         "Multiplayer game request from bob: Waiting for 2 players, 35 s"},
    };
    for (const auto& [record, text] : cases) {
        EXPECT_EQ(rowText(lobbyOf({}, {record})), text);
    }
}

TEST(LobbyRows, AgesChangeUnitAtTheirLimits) {
    // Units are cut, not rounded: 3599 s gives 59 m. Hours run on to 47 h, and days begin at 48 h
    // with "2 d".
    const std::map<std::chrono::seconds, std::string> cases{
        {-5s, "-5 s"}, {59s, "59 s"}, {60s, "1 m"}, {3599s, "59 m"}, {1h, "1 h"}, {48h - 1s, "47 h"}, {48h, "2 d"}};
    for (const auto& [age, text] : cases) {
        EXPECT_EQ(elapsedText(age, MenuLanguage::English), text);
    }
}

TEST(LobbyRows, TheWarningGrowsWhileTheOtherSideWaits) {
    // The limits themselves still belong to the milder step: 36 h is yellow and one second more is
    // red. At 70 h both sides have been inactive equally long, so no warning is given.
    const std::map<std::chrono::seconds, Warning> cases{
        {24h, Warning::None}, {24h + 1s, Warning::Yellow},   {36h, Warning::Yellow}, {36h + 1s, Warning::Red},
        {48h, Warning::Red},  {48h + 1s, Warning::Flashing}, {70h, Warning::None}};
    for (const auto& [waited, warning] : cases) {
        EXPECT_EQ(inactivityWarning({70h, 9}, {waited, 10}), warning) << waited.count();
    }
    // With equal rounds nobody is kept waiting, and without a known time there is nothing to
    // compare.
    EXPECT_EQ(inactivityWarning({70h, 2}, {60h, 2}), Warning::None);
    EXPECT_EQ(inactivityWarning({std::nullopt, 1}, {60h, 2}), Warning::None);
}

}  // namespace
}  // namespace quibbix::matches
