/*
 * Reads the terms that requests and games share, and works out how long ago a record's event took
 * place. Both parsers of rows call parseMatchTerms() first and drop the record if it gives
 * nothing.
 */
#include "matches/records/match_terms.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {

std::optional<MatchTerms> parseMatchTerms(const Fields& fields) {
    constexpr int mostRounds = 10;
    const auto wordList = findWordList(fields.text("WordList"));
    if (!wordList) return std::nullopt;

    // The two flags lean opposite ways: same letters hold unless the server says "0",
    // auto-correction only if it says "1".
    MatchTerms terms{.PlayerId = fields.text("PlayerId"),
                     .OpponentId = fields.text("OpponentId"),
                     .UserName = fields.text("UserName"),
                     .WordList = *wordList,
                     .SpecialLevel = fields.text("SpecialLevel"),
                     .SameLetters = !fields.is("SameLetters", "0"),
                     .AutoCorrect = fields.is("AutoCorrect", "1")};
    // Absence marks a multi-player match, so an unreadable number must not pass for it: it becomes
    // 0 and the record is refused, as is one with 11 rounds.
    if (fields.has("NumRounds")) {
        const auto rounds = fields.integer("NumRounds").value_or(0);
        if (rounds < 1 || rounds > mostRounds) return std::nullopt;
        terms.NumRounds = static_cast<int>(rounds);
    }
    return terms;
}

Age ageOf(const Fields& fields, std::string_view key) {
    const auto then = fields.time(key);
    // Both times come from the same record, so the phone's own clock has no part in the age.
    const auto now = then ? fields.time("TimeNow") : std::nullopt;
    if (!then || !now) return std::nullopt;
    return std::chrono::seconds(*now - *then);
}

}  // namespace quibbix::matches
