/*
 * Loads the tutorial's headers and bodies from two resource files, Swedish or else English, and
 * cuts each into one line for each slide.
 */
#include "matches/tutorial/tutorial_texts.h"

#include <algorithm>

#include <fmt/core.h>

namespace quibbix::matches {

SlideLines splitSlideLines(std::string_view text) {
    SlideLines lines;
    for (std::string& line : lines) {
        line = text.substr(0, text.find('\n'));
        // The 1 is for the newline, which the last line may lack: "a\nb" loses 2 characters, then
        // 1. `line` must still have its '\r' here, or the cut would fall short.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

TutorialTexts readTutorialTexts(const Files& files, MenuLanguage language) {
    const auto read = [&](std::string_view name) {
        const std::string_view suffix = language == MenuLanguage::Swedish ? "Swe" : "Eng";
        return splitSlideLines(files.readResource(fmt::format("{}{}.txt", name, suffix)).bytes);
    };
    return {read("introHeaderTexts"), read("introTexts")};
}

}  // namespace quibbix::matches
