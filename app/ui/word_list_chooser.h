#pragma once

#include "app/app.h"

namespace quibbix {

/// The listed word lists, with a dot on `currentWordList`, which a tap sets.
class WordListChooser : public Node {
public:
    static constexpr float rowHeight = 30;
    /// With all its rows in view.
    static constexpr float fullHeight = rowHeight * std::ranges::count(wordListsList, true, &WordListEntry::listed);

    WordListChooser(Stage& stage, App& app, const Rect& box);
};

}  // namespace quibbix
