#pragma once

#include "platform/display/image.h"

namespace quibbix {

/// An image that turns while it shows. It starts hidden.
class Spinner : public Image {
public:
    Spinner(Stage& stage, std::string_view path, const Rect& box, float degreesPerStep, Millis step);

    void start();
    void stop();

private:
    float degreesPerStep_;
    Millis step_;
    Subscription timer_;
};

}  // namespace quibbix
