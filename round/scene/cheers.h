#pragma once

#include "platform/display/image.h"
#include "platform/system/random.h"

namespace quibbix::round {

/// The images that cheer a long word and a bingo.
class Cheers : public Node {
public:
    Cheers(Stage& stage, Random& random);

    /// One of three images swells and fades. One that still shows serves for this word too.
    void cheerLongWord();
    /// Gives a long word's image, if one shows, its full time again.
    void prolongLongWord();

    /// The image grows, and then pulses until it is taken away.
    void cheerBingo();
    void endBingo() { bingo_.setVisible(false); }

private:
    void animate();
    void frame();
    void pulseBingo();

    Random& random_;
    Image& longWord_;
    Image& bingo_;
    Millis longWordStart_{};
    float step_ = 0.009F;
    bool hasReversed_ = false;
    Subscription frames_;
};

}  // namespace quibbix::round
