/*
 * Holds the fixed table of achievements and finds a row by its goal number. The table's order is
 * its own: index 3 holds goal 28, and goal 4 stands at index 6, so a goal must never be used as an
 * index. Rows are constants that live as long as the program, so their texts and a pointer to a
 * row stay valid.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace quibbix {

/// The kind of round that counts towards a goal.
enum class GoalMode { Any, Normal, Special };

/// Title and description are the same in every menu language.
struct AchievementRow {
    // Not enough to tell the kind of round by code: the "(s)" that marks the special ones is only
    // part of the text, and mode holds the same fact as a value.
    std::string_view title;
    // A relative path under "achievements/", one for each row. A new row needs its picture there
    // too.
    std::string_view image;
    // Only text: the numbers in it, such as the 10 rounds of "Dectuple", are not held as values in
    // this table, so changing the words changes no rule. It may also repeat, as "Get 100 bingo´s"
    // does for goals 3 and 30, which differ in title and mode.
    std::string_view description;
    int goal;  ///< The place of its flag in the server's goal string, from 1.
    // From 10 to 500 in the present rows. It does not rise with the goal number: goal 3 gives 500
    // and goal 4 gives 50.
    int points;
    GoalMode mode;
};

// clang-format off
inline constexpr std::array<AchievementRow, 38> achievementsTable{{
    {"Bingo", "achievements/bingoNormal.png", "Get one bingo", 1, 10, GoalMode::Normal},
    {"10xBingo", "achievements/bingo10Normal.png", "Get 10 bingo´s", 2, 100, GoalMode::Normal},
    {"100xBingo", "achievements/bingo100Normal.png", "Get 100 bingo´s", 3, 500, GoalMode::Normal},
    {"5xBingo (s)", "achievements/bingo5Special.png", "Get 5 bingo", 28, 10, GoalMode::Special},
    {"20xBingo (s)", "achievements/bingo20Special.png", "Get 20 bingo´s", 29, 100, GoalMode::Special},
    {"100xBingo (s)", "achievements/bingo100Special.png", "Get 100 bingo´s", 30, 500, GoalMode::Special},
    {"Tie", "achievements/draw.png", "Get as many points as the opponent", 4, 50, GoalMode::Any},
    {"1000p", "achievements/1000pointsNormal.png", "Reach a total of 1000 points", 5, 100, GoalMode::Normal},
    {"10000p", "achievements/10000pointsNormal.png", "Reach a total of 10000 points", 9, 300, GoalMode::Normal},
    {"100000p", "achievements/100000pointsNormal.png", "Reach a total of 100000 points", 10, 500, GoalMode::Normal},
    {"5000p (s)", "achievements/5000pointsSpecial.png", "Reach a total of 5000 points", 31, 100, GoalMode::Special},
    {"50000p (s)", "achievements/50000pointsSpecial.png", "Reach a total of 50000 points", 32, 300, GoalMode::Special},
    {"500000p (s)", "achievements/500000pointsSpecial.png", "Reach a total of 500000 points",
     33, 500, GoalMode::Special},
    {"100r", "achievements/100rounds.png", "Play 100 rounds", 6, 200, GoalMode::Any},
    {"500r", "achievements/500rounds.png", "Play 500 rounds", 11, 200, GoalMode::Any},
    {"1000r", "achievements/1000rounds.png", "Play 1000 rounds", 7, 100, GoalMode::Any},
    {"The Ostrich", "achievements/struts.png", "Have 10 seconds left", 12, 100, GoalMode::Normal},
    {"The Leopard", "achievements/gepard.png", "Have 20 seconds left", 13, 300, GoalMode::Normal},
    {"The Thunderbolt", "achievements/thunder.png", "Have 25 seconds left", 14, 500, GoalMode::Normal},
    {"The Ostrich (s)", "achievements/strutsSpecial.png", "Have 50 seconds left", 34, 100, GoalMode::Special},
    {"The Leopard (s)", "achievements/gepardSpecial.png", "Have 60 seconds left", 35, 300, GoalMode::Special},
    {"The Thunderbolt (s)", "achievements/thunderSpecial.png", "Have 70 seconds left", 36, 500, GoalMode::Special},
    {"Lucky day", "achievements/fyrklover.png", "Get bingo with 0 seconds left", 25, 100, GoalMode::Any},
    {"The Tester", "achievements/question.png", "Score 0 points", 21, 50, GoalMode::Any},
    {"Score 100", "achievements/speed100.png", "Score 100+ points in one round", 22, 100, GoalMode::Normal},
    {"Score 120", "achievements/speed120.png", "Score 120+ points in one round", 23, 150, GoalMode::Normal},
    {"Score 150", "achievements/speed150.png", "Score 150+ points in one round", 24, 400, GoalMode::Normal},
    {"Score 200 (s)", "achievements/200.png", "Score 200+ points in one round", 37, 100, GoalMode::Special},
    {"Score 400 (s)", "achievements/400.png", "Score 400+ points in one round", 38, 150, GoalMode::Special},
    {"Score 600 (s)", "achievements/600.png", "Score 600+ points in one round", 39, 400, GoalMode::Special},
    {"The Maggot", "achievements/maggot.png", "10+ letters in word", 15, 100, GoalMode::Any},
    {"The Worm", "achievements/worm.png", "12+ letters in word", 16, 150, GoalMode::Any},
    {"The Snake", "achievements/snake.png", "15+ letters in word", 17, 300, GoalMode::Any},
    {"Triple", "achievements/ettor.png", "'Win' all of 3 rounds", 18, 50, GoalMode::Any},
    {"Quintuple", "achievements/ettorfem.png", "'Win' all of 5 rounds", 19, 100, GoalMode::Any},
    {"Dectuple", "achievements/ettortio.png", "'Win' all of 10 rounds", 20, 150, GoalMode::Any},
    {"Clever as an elephant", "achievements/elephant.png", "Be ranked #1 on global list", 26, 500, GoalMode::Any},
    {"Flying high", "achievements/bird.png", "Be ranked top 10 on global list", 27, 200, GoalMode::Any},
}};
// clang-format on

/// Null for a number that names no goal; 8 is one of those.
constexpr const AchievementRow* uniqueAchievementTable(int goal) {
    // Searches from the front and stops at the first match, so goal numbers must be unique: a
    // second row with the same number would never be found. The array's size must also equal the
    // number of rows. With one row too few, the last element would be filled with zeros, and goal
    // 0 would find that empty row instead of giving null.
    const auto* row = std::ranges::find(achievementsTable, goal, &AchievementRow::goal);
    return row == achievementsTable.end() ? nullptr : row;
}

}  // namespace quibbix
