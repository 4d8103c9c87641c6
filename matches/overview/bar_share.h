#pragma once

#include "platform/display/image.h"

namespace quibbix::matches {

/// One player's stretch of a score bar. The shares meet in straight edges, and only the bar's ends are round.
class BarShare : public Container {
public:
    /// `from` and `to` are fractions of the bar's width.
    BarShare(Stage& stage, const Rect& bar, float from, float to, std::string_view image);

    /// A raised share is half as high again.
    void setRaised(bool raised);

    /// What stays in the middle of the share when it is raised.
    Node& face() const { return face_; }

private:
    Rect atRest_;
    Image& image_;
    Node& face_;
};

}  // namespace quibbix::matches
