#pragma once

#include "app/words/word_lists.h"
#include "platform/display/image.h"

namespace quibbix::stats {

inline constexpr Colour shade = colour::black.faded(0.3F);

/// The flag of a word list, as a button.
inline void addFlag(Node& parent, const Rect& box, const WordListEntry& list, bool shaded, Action onTap) {
    parent.add<Image>(list.flagImage, box).onTap(std::move(onTap));
    if (shaded) parent.add<Image>(list.flagImage, box).setTint(shade);
}

}  // namespace quibbix::stats
