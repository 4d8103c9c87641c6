#pragma once

#include "app/app.h"
#include "matches/records/match_terms.h"

// Pieces of the dialogs about a game or a request.
namespace quibbix::matches {

inline std::string yesOrNo(const App& app, bool yes) {
    return yes ? app.tr("YES") : app.tr("NO");
}

inline std::string roundsOf(const MatchTerms& terms) {
    return std::to_string(terms.rounds());
}

}  // namespace quibbix::matches
