/*
 * Reads match requests, with their invitees, and the reply to an accepted one. Each record passes
 * through parseMatchTerms() and then needs a sender to count.
 */
#include "matches/records/request_row.h"

#include <algorithm>

#include "app/records/json_fields.h"
#include "platform/text/strings.h"

namespace quibbix::matches {
namespace {

std::vector<Invitee> parseInvitees(const Fields& fields) {
    const std::vector<std::string> flags = split(fields.text("AcceptedArray"), ',');
    std::vector<Invitee> invited;
    for (std::string& name : split(fields.text("UserNames"), ',')) {
        // Names and flags pair up by position, and the size of `invited` is the index of the
        // current name. With names "a,b,c" and flags "1,0", only b is pending: a missing or
        // unreadable flag counts as accepted.
        const bool pending = invited.size() < flags.size() && parseNumber(flags[invited.size()]) == 0.0;
        invited.push_back({std::move(name), !pending});
    }
    return invited;
}

std::optional<RequestRow> parseRequestRow(const Fields& fields) {
    auto terms = parseMatchTerms(fields);
    if (!terms || terms->PlayerId.empty()) return std::nullopt;
    return RequestRow{std::move(*terms), fields.text("AskTime"), ageOf(fields, "AskTime"), parseInvitees(fields),
                      fields.is("Accepted", "1")};
}

}  // namespace

// Feeds canBeStarted(), so the lenient reading of flags above counts here too.
std::size_t RequestRow::acceptances() const {
    return static_cast<std::size_t>(std::ranges::count(invited, true, &Invitee::accepted));
}

std::vector<RequestRow> parseRequestRows(std::string_view reply) {
    return parseRecords(reply, parseRequestRow).value_or(std::vector<RequestRow>{});
}

std::optional<std::int64_t> parseAcceptedGame(std::string_view reply) {
    // Gives nothing when no integer can be read from `GameId`.
    return asInteger(member(parseJson(reply), "GameId"));
}

}  // namespace quibbix::matches
