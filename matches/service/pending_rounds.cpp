/*
 * Keeps played rounds until they are removed, in one secret file for each kind of match. Every
 * change reads the file, merges in the rounds held in `state.unsavedRounds`, and writes the whole
 * queue back through save(). If writing fails, the queue stays in memory and the next call tries
 * again.
 */
#include "matches/service/pending_rounds.h"

#include "app/records/json_fields.h"

namespace quibbix::matches {
namespace {

// Also serves as the key into `unsavedRounds`, which keeps the two kinds apart in memory.
std::string_view fileOf(MatchKind kind) {
    return kind == MatchKind::TwoPlayer ? "updateRoundData.txt" : "updateRoundDataMulti.txt";
}

// A missing file is just an empty queue. A failed read marks the queue incomplete, which stops
// save() from writing. A file that holds no array is set aside, and only if that works may a new
// one take its place.
RoundQueue readFile(Files& files, std::string_view name) {
    const FileContent content = files.readSecret(name);
    if (content.status == FileContent::Status::Missing) return {};
    if (content.status == FileContent::Status::Failed) return {.complete = false};

    const Json array = parseJson(content.bytes);
    if (!array.is_array()) return {.complete = files.setAside(name)};
    RoundQueue queue;
    for (const Json& entry : array) {
        if (entry.is_string()) queue.entries.push_back(entry.get<std::string>());
    }
    return queue;
}

bool save(App& app, MatchKind kind, RoundQueue queue) {
    // A file that we could not read is never replaced: its rounds would go with it.
    const bool saved = queue.complete && app.platform.files.writeSecret(fileOf(kind), toJsonText(queue.entries));
    if (saved) queue.entries.clear();
    // Empty after a successful write. Otherwise it takes the whole merged queue, including entries
    // that are in the file already, which getUpdateRoundData() filters out by comparing their
    // text.
    app.state.unsavedRounds[fileOf(kind)] = std::move(queue.entries);
    return saved;
}

std::optional<RoundName> nameOf(const std::string& entry) {
    auto name = parseRoundName(Fields(parseJson(entry)));
    // An entry is stored with a round one higher than its name: one saved with `Round` 4 is found
    // as round 3.
    if (name) --name->Round;
    return name;
}

}  // namespace

std::optional<RoundName> parseRoundName(const Fields& fields) {
    const auto game = fields.number("GameId");
    const auto user = fields.number("UserId");
    const auto round = fields.number("Round");
    if (!game || !user || !round) return std::nullopt;
    return RoundName{*game, *user, *round};
}

// Entries without a readable `String` are left out, so the result can be shorter than `entries`
// and positions need not match.
std::vector<std::string> RoundQueue::bodies() const {
    std::vector<std::string> found;
    for (const std::string& entry : entries) {
        if (auto body = asText(member(parseJson(entry), "String"))) found.push_back(std::move(*body));
    }
    return found;
}

RoundQueue getUpdateRoundData(App& app, MatchKind kind) {
    RoundQueue queue = readFile(app.platform.files, fileOf(kind));
    for (const std::string& entry : app.state.unsavedRounds[fileOf(kind)]) {
        // A write that failed at its last step is in the file all the same.
        if (std::ranges::find(queue.entries, entry) == queue.entries.end()) queue.entries.push_back(entry);
    }
    return queue;
}

bool storeUpdateRoundData(App& app, MatchKind kind, const PendingRound& round) {
    RoundQueue queue = getUpdateRoundData(app, kind);
    queue.entries.push_back(toJsonText(
        {{"GameId", round.GameId}, {"UserId", round.UserId}, {"Round", round.Round}, {"String", round.String}}));
    return save(app, kind, std::move(queue));
}

bool removeUpdateRoundData(App& app, MatchKind kind, const std::optional<RoundName>& round) {
    RoundQueue queue = getUpdateRoundData(app, kind);
    const auto named = std::ranges::find(queue.entries, round, nameOf);
    // Without a name, the search would match the first entry whose own name is unreadable, so
    // `round` is checked before erasing. Saving goes ahead even when nothing was erased, which
    // gives unsaved rounds another try.
    if (round && named != queue.entries.end()) queue.entries.erase(named);
    return save(app, kind, std::move(queue));
}

bool storeUnsavedRounds(App& app, MatchKind kind) {
    // True straight away when nothing is held in memory; otherwise the answer is whether the
    // merged queue could be written.
    return app.state.unsavedRounds[fileOf(kind)].empty() || save(app, kind, getUpdateRoundData(app, kind));
}

}  // namespace quibbix::matches
