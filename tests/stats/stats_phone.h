/*
 * Supplies the statistics and profile tests with made-up server replies and with a phone that is
 * already signed in. The reply builders give each row figures that follow from its wins, so a sum
 * on the screen tells which rows went into it. StatsPhone lets a test play the server and settles
 * after each reply or lost connection, so the screen has caught up before the next check. Its flag
 * helpers find a word list's flag by its place on the screen and tell its state from the number of
 * copies drawn there.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/phone.h"

namespace quibbix::stats {

/// A row of `get_all_lang_stats.php`. Its other figures follow from its wins, so that each row leaves its own mark.
inline std::string statsRow(std::string_view language, int special, int wins, std::string_view series = "",
                            int use = 1) {
    // With 3 wins a row reads 103, 203 and 303 for the best scores and 150 points, next to the
    // fixed 1 loss, 2 draws, 4 rounds and 1 bingo. Doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"Language":"{}","SpecialLevel":"{}","Use":"{}","AvgArray":"{}","Wins":"{}","Losses":"1",)"
                       R"("Draws":"2","Max3":"{}","Max5":"{}","Max10":"{}","PlayedRounds":"4","Bingo":"1",)"
                       R"("TotalPoints":"{}"}})",
                       language, special, use, series, wins, 100 + wins, 200 + wins, 300 + wins, 50 * wins);
}

inline std::string jsonArray(const std::vector<std::string>& elements) {
    return fmt::format("[{}]", fmt::join(elements, ","));
}

/// In normal mode: 3 wins in English, 4 in Swedish, none in Norwegian. In special mode: 20 in English.
inline std::string usualStats() {
    // The twl and all rows carry 1000 and 2000 wins, so a sum that wrongly took them in would
    // stand out at once.
    return jsonArray({statsRow("twl", 0, 1000, "1,2"), statsRow("sowpods", 0, 3, "10,20,0,40"),
                      statsRow("sowpods", 1, 20, "37.5,12.25"), statsRow("saolNonStrict", 0, 4, "0,30"),
                      statsRow("nsfOrdlisten", 0, 0), statsRow("all", 0, 2000, "1000,5,900")});
}

inline std::string recordOf(std::string_view id, std::string_view name, std::string_view locale = "en") {
    return fmt::format(R"([{{"UserId":"{}","UserName":"{}","LanguageLocale":"{}","GlobalScore":"1701",)"
                       R"("GlobalPlace":"12","Created":"2014-05-01 12:00:00","LastActivity":"2015-06-02 08:00:00"}}])",
                       id, name, locale);
}

// They range from no text and JSON that breaks off to valid JSON of the wrong shape, such as an
// object for an array or elements that are no objects.
inline const std::vector<std::string> brokenReplies{"",   "[]",         "<html>502</html>", R"([{"Language":"sowp)",
                                                    "{}", "[null,7,[]]"};

/// Alice's phone, on a screen that asks nothing of the server.
class StatsPhone : public ScriptedPhone {
public:
    explicit StatsPhone(const PhoneSetup& setup = {}) : ScriptedPhone(setup) {
        signIn();
        enter(scene::find);
        // Signing in and entering the first screen may leave requests on record, and the tests are
        // to see only their own.
        net.forgetSent();
    }

    void reply(std::string_view endpoint, std::string body, int status = 200) {
        net.reply(endpoint, std::move(body), status);
        settle();
    }

    void drop(std::string_view endpoint) {
        net.drop(endpoint);
        settle();
    }

    void openStatistics() {
        enter(scene::statistics);
        // Both replies are needed before the personal values are filled in.
        reply("get_all_lang_stats.php", usualStats());
        reply("get_other_user.php", recordOf("1", "alice"));
    }

    /// The copies of a flag in the word-list row: two when it is shaded.
    std::vector<ScreenItem> flagLayers(std::string_view image) {
        // The row must be in view before its place is taken, or the comparison below would use an
        // old position.
        scrollTo("Wordlists:");
        const Rect row = item("Wordlists:").box;
        auto found = items();
        std::erase_if(found, [&](const ScreenItem& other) {
            // The same image can appear elsewhere, as a player's own flag does on a profile, so
            // only copies level with the row's label count.
            return other.name != image || std::abs(other.box.centre().y - row.centre().y) > 1;
        });
        return found;
    }

    bool isShaded(std::string_view flag) { return flagLayers(flag).size() == 2; }

    void tapFlag(std::string_view flag) {
        // at() throws when the row has no such flag, so a wrong name ends the test instead of
        // tapping elsewhere.
        tap(flagLayers(flag).at(0).shown.centre());
        settle();
    }

    void flipSpecial() {
        scrollTo("Special:");
        flipSwitch();
    }
};

inline constexpr std::string_view englishFlag = "images/engFlag.png";
inline constexpr std::string_view swedishFlag = "images/sweFlag.png";
inline constexpr std::string_view norwegianFlag = "images/norFlag.png";
inline constexpr std::string_view spinner = "images/spinner.png";
inline constexpr std::string_view unexpectedError = "Error: An unexpected error occured!";

}  // namespace quibbix::stats
