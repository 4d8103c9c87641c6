/*
 * Lays the lobby's entries out as lines of a scrolling table and turns touches on them into taps
 * and long presses. show stores the entries and builds the lines, which point into entries_; the
 * base class has drawLine fill a row by its index. followTouch remembers the entry under a new
 * touch and hands it to one of the two actions when the touch ends.
 */
#include "matches/lobby/lobby_table.h"

#include <algorithm>

#include "matches/lobby/lobby_row.h"

namespace quibbix::matches {
namespace {

constexpr float bottomPadding = 50;
constexpr float reach = 10;
constexpr Millis longPressTime = 800ms;

constexpr Rect sectionIn(const Rect& box) {
    return box.inset(0.1F * box.width, 0);
}

}  // namespace

LobbyTable::LobbyTable(Stage& stage, const Rect& box, App& app, EntryAction onTap, EntryAction onLongPress)
    : TableView(stage, box, [this](Node& row, std::size_t index) { drawLine(row, lines_[index]); }),
      app_(app),
      onTap_(std::move(onTap)),
      onLongPress_(std::move(onLongPress)) {
    setSlop(reach);
    onGesture([this](const Touch& touch) { followTouch(touch); });
}

void LobbyTable::show(std::vector<LobbyEntry> entries) {
    entries_ = std::move(entries);
    // The old lines point into the entries just replaced, so both must change together.
    lines_.clear();
    // The search works by halving, so the entries that await the player must all come first, in
    // the order that arrangeLobby promises.
    const auto firstWaiting = std::ranges::partition_point(entries_, &LobbyEntry::awaitsPlayer);
    addSection("Ready to RUUUMBLE", {entries_.begin(), firstWaiting});
    addSection("Patience is a virtue", {firstWaiting, entries_.end()});
    // The room to scroll in is that of two sections, whether both are shown or not.
    const bool oneSection = firstWaiting == entries_.begin() || firstWaiting == entries_.end();
    lines_.push_back({.height = bottomPadding + (oneSection ? lobbyHeaderHeight + app_.layout.margin : 0)});

    std::vector<float> heights(lines_.size());
    std::ranges::transform(lines_, heights.begin(), &Line::height);
    setRows(heights);
}

void LobbyTable::addSection(TextKey header, std::span<const LobbyEntry> entries) {
    if (entries.empty()) return;
    if (!lines_.empty()) lines_.push_back({.height = app_.layout.margin});
    lines_.push_back({.height = lobbyHeaderHeight, .header = header});
    for (const LobbyEntry& entry : entries) {
        lines_.push_back({.height = lobbyRowHeight, .entry = &entry});
    }
    // Marks the section's last entry, whose background is drawn as RowPosition::Last.
    lines_.back().endsSection = true;
}

void LobbyTable::drawLine(Node& row, const Line& line) const {
    Node& band = row.add(sectionIn(row.localBox()));
    if (line.header) drawLobbyHeader(band, app_.tr(*line.header));
    if (line.entry)
        drawLobbyRow(app_, band, describeRow(*line.entry, app_.state),
                     line.endsSection ? RowPosition::Last : RowPosition::Middle);
}

const LobbyEntry* LobbyTable::entryAt(Point onScreen) const {
    const auto index = rowAt(onScreen);
    return index && sectionIn(screenBox()).contains(onScreen) ? lines_[*index].entry : nullptr;
}

void LobbyTable::followTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // A touch that catches the list in motion chooses nothing, nor does one beside the section
        // or on a header.
        const LobbyEntry* pressed = caughtInFlight() ? nullptr : entryAt(touch.point);
        pending_ = pressed ? std::optional(*pressed) : std::nullopt;
    }
    if (!touch.over()) return;
    if (contentPosition() < 0 && entries_.size() < 3) scrollTo(0, 100ms);

    // Emptied however the touch ends, so a cancelled one leaves no entry behind.
    const auto entry = std::exchange(pending_, std::nullopt);
    if (!entry || touch.phase != TouchPhase::Ended) return;
    const Millis held = touch.time - touch.startTime;
    // A short touch may drift sideways but not 10 or more vertically; 300 ms with a travel of 4
    // counts as a tap.
    if (held < longPressTime && std::abs(touch.travel().y) < reach) onTap_(*entry);
    if (held > longPressTime && touch.isTap(reach)) onLongPress_(*entry);
}

}  // namespace quibbix::matches
