#pragma once

#include "app/app.h"
#include "platform/widgets/scroll_view.h"

namespace quibbix {

struct PullOptions {
    float hintFrom = 20;
    float armedFrom = 50;
    /// A touch that begins while the list is still pulled down counts only once it has been back under `hintFrom`.
    bool waitsForReturn = false;
    std::function<bool()> enabled = [] { return true; };
};

/// Makes a pull past the list's top show its two hints through `showHint`, and refresh when it is let go.
void addPullToRefresh(const App& app, ScrollView& list, std::function<void(std::string hint)> showHint, Action refresh,
                      PullOptions options = {});

}  // namespace quibbix
