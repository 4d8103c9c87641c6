#pragma once

#include "platform/display/node.h"

namespace quibbix {

/// Scrolls its content vertically, with momentum, and bounces at the ends.
class ScrollView : public Container {
public:
    ScrollView(Stage& stage, const Rect& box);

    Node& content() const { return content_; }
    void setContentHeight(float height);

    /// Where the content's top lies in the view: below 0 when scrolled, above 0 while pulled past the top.
    float contentPosition() const { return content_.position().y; }
    /// The position at which the content's end meets the view's, or 0 when it all fits.
    float endPosition() const;
    /// Goes there even if that is past an end; the next touch brings it back.
    void scrollTo(float position, Millis time = 0ms);

    /// A locked view reports its touches and does not move for them.
    void setLocked(bool locked) { locked_ = locked; }
    /// How far a finger moves, vertically, before the view takes it from a control in the content.
    void setSlop(float slop) { slop_ = slop; }

    /// Hears, after the content has moved for it, each event of a touch that no control in the content keeps.
    void onGesture(std::function<void(const Touch&)> listener) { listeners_.push_back(std::move(listener)); }
    /// The touch under way caught the content in full flight, and is not meant as a tap.
    bool caughtInFlight() const { return caughtInFlight_; }

protected:
    virtual void contentMoved() {}

private:
    struct Drag {
        int finger = 0;
        float startPosition = 0;
        bool scrolling = false;
        float lastY = 0;
        Millis lastTime{};
        float travel = 0;
    };

    void grab(const Touch& touch);
    bool intercept(const Touch& touch);
    void handle(const Touch& touch);
    void follow(const Touch& touch);
    void letGo(const Touch& touch);
    void coast();
    void notify(const Touch& touch) const;
    void moveContent(float position);
    float withinEnds(float position) const;

    Node& content_;
    float contentHeight_ = 0;
    bool locked_ = false;
    bool caughtInFlight_ = false;
    float slop_ = 5;
    std::optional<Drag> drag_;
    float velocity_ = 0;  ///< Units a millisecond.
    Subscription motion_;
    std::vector<std::function<void(const Touch&)>> listeners_;
};

}  // namespace quibbix
