#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

// The server's records of games and requests, as "alice", id 1, gets them.
namespace quibbix::matches::sample {

using Record = std::map<std::string, std::string>;

/// The datetime so long before the `TimeNow` of every record, in a month without a change of the clocks.
inline std::string ago(std::chrono::seconds age) {
    constexpr std::time_t now = 1'737'374'400;
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(now - age.count()));
}

inline Record with(const Record& record, Record changes) {
    changes.insert(record.begin(), record.end());
    return changes;
}

inline Record without(const std::string& key, Record record) {
    record.erase(key);
    return record;
}

inline Record terms(const std::string& name) {
    return {{"PlayerId", "1"},       {"OpponentId", "2"},   {"UserName", name},   {"NumRounds", "3"},
            {"WordList", "sowpods"}, {"SpecialLevel", "0"}, {"SameLetters", "1"}, {"TimeNow", ago({})}};
}

/// Alice has challenged player 2, and nobody has played.
inline Record match(const std::string& name, const Record& changes = {}) {
    const Record fresh{{"GameId", "7"},
                       {"PlayerLastActivity", ago({})},
                       {"OpponentLastActivity", ago({})},
                       {"PlayerPlayedRounds", "0"},
                       {"OpponentPlayedRounds", "0"},
                       {"PlayerFinished", "0"},
                       {"OpponentFinished", "0"}};
    return with(with(terms(name), fresh), changes);
}

inline Record ownRequest(const std::string& name, const Record& changes = {}) {
    return with(with(terms(name), {{"AskTime", ago({})}}), changes);
}

/// The same record with player 2 as the challenger.
inline Record invited(const Record& record) {
    return with(record, {{"PlayerId", "2"}, {"OpponentId", "1"}});
}

inline Record multi(const Record& record) {
    return without("NumRounds", without("OpponentId", record));
}

inline std::string reply(const std::vector<Record>& records) {
    std::vector<std::string> objects;
    for (const Record& record : records) {
        std::vector<std::string> members;
        for (const auto& [key, value] : record) {
            members.push_back(fmt::format(R"("{}":"{}")", key, value));
        }
        objects.push_back(fmt::format("{{{}}}", fmt::join(members, ",")));
    }
    return fmt::format("[{}]", fmt::join(objects, ","));
}

}  // namespace quibbix::matches::sample
