#pragma once

#include "platform/display/text.h"

namespace quibbix::matches {

/// The name on a row of one line, kept between `left` and `right`.
inline void addRowName(Node& row, std::string name, float left, float right) {
    const float height = row.size().height;
    row.add<Text>(std::move(name), Point{left, height / 2},
                  TextStyle{.weight = Weight::SemiBold,
                            .colour = colour::black,
                            .anchor = anchor::left,
                            .maxWidth = right - left,
                            .maxHeight = height});
}

}  // namespace quibbix::matches
