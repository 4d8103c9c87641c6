#pragma once

#include "app/app.h"
#include "app/ui/controls.h"

namespace quibbix::matches {

struct PlayerRowLook {
    RowPosition position = RowPosition::Middle;
    bool picked = false;
    /// Makes it a tall row, with this under the user name.
    std::optional<std::string> socialName;
};

constexpr float playerRowHeight(bool social) {
    return social ? 1.8F * 36 : 36;
}

void drawPlayerRow(App& app, Node& row, const UserRecord& player, const PlayerRowLook& look);

}  // namespace quibbix::matches
