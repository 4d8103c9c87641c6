/*
 * Gives the heights of the header and row bands of the lobby list and the functions that draw
 * them.
 */
#pragma once

#include "app/app.h"
#include "app/ui/controls.h"
#include "matches/lobby/row_content.h"

namespace quibbix::matches {

inline constexpr float lobbyHeaderHeight = 30;
inline constexpr float lobbyRowHeight = 50;

void drawLobbyHeader(Node& band, std::string title);
void drawLobbyRow(App& app, Node& band, const RowContent& content, RowPosition position);

}  // namespace quibbix::matches
