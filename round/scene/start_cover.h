#pragma once

#include <optional>

#include "app/app.h"
#include "platform/display/shapes.h"
#include "round/rules/round_clock.h"

namespace quibbix::round {

/// The black sheet that invites to play and then counts down. Nothing under it can be touched.
class StartCover : public Node {
public:
    StartCover(Stage& stage, const App& app, WordList wordList, Action onPress);

    void show(const std::optional<Cover>& cover);

private:
    Rectangle& sheet_;
    Node& invitation_;
    Node& counter_;
    Text* count_ = nullptr;
};

}  // namespace quibbix::round
