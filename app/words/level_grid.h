#pragma once

#include <array>
#include <cstdint>

namespace quibbix {

/// Triple and double letter and word, and their negative twins. The values are the server's codes.
enum class Premium : std::uint8_t { Empty, TL, DL, DW, TW, TLN, DLN, DWN, TWN };

inline constexpr int boardSize = 25;

/// Rows from the top, each from the left.
using LevelGrid = std::array<std::array<Premium, boardSize>, boardSize>;

}  // namespace quibbix
