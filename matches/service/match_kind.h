#pragma once

namespace quibbix::matches {

enum class MatchKind { TwoPlayer, MultiPlayer };

}  // namespace quibbix::matches
