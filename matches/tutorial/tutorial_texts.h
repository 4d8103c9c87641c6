#pragma once

#include <array>
#include <string>

#include "app/texts/text_key.h"
#include "platform/storage/files.h"

namespace quibbix::matches {

inline constexpr std::size_t slideCount = 10;

/// One line for each slide.
using SlideLines = std::array<std::string, slideCount>;

struct TutorialTexts {
    SlideLines headers;
    SlideLines bodies;
};

/// A blank line counts, and a missing one is empty.
SlideLines splitSlideLines(std::string_view text);

TutorialTexts readTutorialTexts(const Files& files, MenuLanguage language);

}  // namespace quibbix::matches
