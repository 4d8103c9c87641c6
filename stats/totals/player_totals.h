#pragma once

#include <map>
#include <optional>

#include "app/app.h"
#include "stats/totals/lang_stats.h"
#include "stats/totals/personal_values.h"

namespace quibbix::stats {

/// How a screen waits for a record or a ranking.
RequestOptions waitedFor();

/// One player's statistics, narrowed to the word lists and the mode that the viewer chooses. Every new result goes to
/// `totData` and the score bar.
class PlayerTotals {
public:
    PlayerTotals(App& app, Action onChange) : app_(app), onChange_(std::move(onChange)) {}

    void load(std::string_view playerId);
    /// `totData` is another screen's from here on, so a reply that is still to come is dropped.
    void stopLoading() { loading_.reset(); }
    /// The viewer's choices stay.
    void forgetPlayer();
    void setRecord(const UserRecord& record);

    /// Holds for the rows to come as well, whatever the server says of them.
    void setUse(WordList list, bool use);
    void setSpecial(bool special);

    bool special() const { return special_; }
    bool isExcludedByViewer(WordList list) const;
    bool isCounted(WordList list) const;
    /// Nothing until both the statistics and the record are in.
    const std::optional<PersonalValues>& values() const { return values_; }
    GraphData graphData() const { return seriesOf(rows_, special_); }

private:
    struct Loading : Lifetime {};

    void updateTotData();
    void setPersonalValues();

    App& app_;
    Action onChange_;
    std::optional<Loading> loading_;
    std::vector<LangStatsRow> rows_;
    std::map<std::string_view, bool> choices_;  ///< By word-list key.
    bool special_ = false;
    std::optional<TotalsRecord> totals_;
    std::optional<UserRecord> record_;
    std::optional<PersonalValues> values_;
};

}  // namespace quibbix::stats
