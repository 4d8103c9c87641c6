/*
 * Watches a list's touches and turns how far it is pulled into a hint, and into a refresh if the
 * finger lifts beyond the second threshold.
 */
#include "app/ui/pull_to_refresh.h"

namespace quibbix {

void addPullToRefresh(const App& app, ScrollView& list, std::function<void(std::string)> showHint, Action refresh,
                      PullOptions options) {
    list.onGesture([&app, &list, showHint = std::move(showHint), refresh = std::move(refresh),
                    options = std::move(options), held = false](const Touch& touch) mutable {
        const float pulled = list.contentPosition();
        // With `hintFrom` at 20, a touch that begins at 30 is held until the pull drops below 20.
        // After that it counts for the rest of the touch, even past 20 again.
        held = options.waitsForReturn && (touch.phase == TouchPhase::Began || held) && pulled >= options.hintFrom;
        const bool counts = !held && options.enabled();
        const bool armed = counts && pulled > options.armedFrom;

        if (touch.over() || !counts || pulled <= options.hintFrom) {
            showHint({});
        } else {
            showHint(armed ? app.tr("Drop to refresh") : app.tr("Slide down to refresh"));
        }
        // Only a touch that ended refreshes; one that is over in another way just clears the hint.
        if (armed && touch.phase == TouchPhase::Ended) refresh();
    });
}

}  // namespace quibbix
