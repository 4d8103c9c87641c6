/*
 * Lays out one share of a score bar and makes it grow evenly up and down from its resting box.
 */
#include "matches/overview/bar_share.h"

#include "app/ui/controls.h"

namespace quibbix::matches {

// The image keeps the whole bar's width and is shifted left by the share's start: from 0.25 of a
// bar 200 wide, it sits at -50.
BarShare::BarShare(Stage& stage, const Rect& bar, float from, float to, std::string_view image)
    : Container(stage, {bar.x + from * bar.width, bar.y, (to - from) * bar.width, bar.height}),
      atRest_(box()),
      image_(add<Image>(image, Rect{-from * bar.width, 0, bar.width, bar.height}, artSlice)),
      face_(add(localBox())) {}

void BarShare::setRaised(bool raised) {
    const float extra = raised ? atRest_.height / 4 : 0;
    // Measured from the resting box, so raising twice adds nothing. A share 20 high grows by 5 at
    // each edge to 30, and the face moves down 5 to stay in place.
    setBox(atRest_.inset(0, -extra));
    image_.setBox({image_.box().x, 0, image_.size().width, size().height});
    face_.setPosition({0, extra});
}

}  // namespace quibbix::matches
