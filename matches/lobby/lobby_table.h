#pragma once

#include "app/app.h"
#include "matches/lobby/lobby_entries.h"
#include "platform/widgets/table_view.h"

namespace quibbix::matches {

/// The two sections of the main menu, in one scrolling list.
class LobbyTable : public TableView {
public:
    using EntryAction = std::function<void(const LobbyEntry&)>;

    LobbyTable(Stage& stage, const Rect& box, App& app, EntryAction onTap, EntryAction onLongPress);

    void show(std::vector<LobbyEntry> entries);
    std::span<const LobbyEntry> entries() const { return entries_; }

private:
    /// A section's header, an entry, or neither: empty space.
    struct Line {
        float height = 0;
        std::optional<TextKey> header;
        const LobbyEntry* entry = nullptr;
        bool endsSection = false;
    };

    void addSection(TextKey header, std::span<const LobbyEntry> entries);
    void drawLine(Node& row, const Line& line) const;
    const LobbyEntry* entryAt(Point onScreen) const;
    void followTouch(const Touch& touch);

    App& app_;
    EntryAction onTap_;
    EntryAction onLongPress_;
    std::vector<LobbyEntry> entries_;
    std::vector<Line> lines_;
    std::optional<LobbyEntry> pending_;  ///< A copy, since the lists may be drawn anew under the finger.
};

}  // namespace quibbix::matches
