/*
 * Narrows one player's statistics rows by word list and mode, and turns them into totals and shown
 * figures. A reply, a changed choice and a changed mode all lead into updateTotData, which lays
 * the viewer's choices over the rows, sums them and passes on to setPersonalValues. That last step
 * also runs when the record arrives, so rows and record may come in either order.
 */
#include "stats/totals/player_totals.h"

#include "stats/score_bar/score_bar.h"

namespace quibbix::stats {

RequestOptions waitedFor() {
    return {.waiting = Waiting::CornerSpinner, .tracked = true, .timeout = 15s};
}

void PlayerTotals::load(std::string_view playerId) {
    const auto onReply = [this](const Reply& reply) {
        auto rows = parseLangStats(reply.text);
        if (rows.empty()) return;
        rows_ = std::move(rows);
        updateTotData();
    };
    // emplace ends the Loading of an earlier call, so a late reply about the previous player
    // cannot overwrite these rows.
    app_.server.post("get_all_lang_stats.php", app_.server.formAbout({"otherUser", playerId}),
                     loading_.emplace().whileAlive(onReply), {.quiet = true});
}

void PlayerTotals::forgetPlayer() {
    rows_.clear();
    totals_.reset();
    record_.reset();
    values_.reset();
}

void PlayerTotals::setRecord(const UserRecord& record) {
    record_ = record;
    setPersonalValues();
}

void PlayerTotals::setUse(WordList list, bool use) {
    choices_[entryOf(list).key] = use;
    updateTotData();
}

void PlayerTotals::setSpecial(bool special) {
    special_ = special;
    updateTotData();
}

bool PlayerTotals::isExcludedByViewer(WordList list) const {
    const auto choice = choices_.find(entryOf(list).key);
    return choice != choices_.end() && !choice->second;
}

bool PlayerTotals::isCounted(WordList list) const {
    const auto leftOut = [&](const LangStatsRow& row) {
        return row.Language == entryOf(list).key && row.isOfMode(special_) && !row.Use;
    };
    return !isExcludedByViewer(list) && std::ranges::none_of(rows_, leftOut);
}

void PlayerTotals::updateTotData() {
    for (LangStatsRow& row : rows_) {
        // The choice is written into the row itself and so replaces the server's value; lists
        // without a choice keep theirs.
        if (const auto choice = choices_.find(row.Language); choice != choices_.end()) row.Use = choice->second;
    }
    if (!rows_.empty()) {
        app_.state.totData = totals_ = totalsOf(rows_, special_);
        showScoreBar(app_);
    }
    setPersonalValues();
}

void PlayerTotals::setPersonalValues() {
    if (totals_ && record_) values_ = personalValuesOf(*totals_, *record_, app_.platform.clock.epochSeconds());
    onChange_();
}

}  // namespace quibbix::stats
