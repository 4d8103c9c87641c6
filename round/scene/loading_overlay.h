#pragma once

#include <functional>
#include <optional>

#include "app/app.h"
#include "platform/display/shapes.h"
#include "round/rules/filter/filter_loader.h"

namespace quibbix::round {

/// Reads a word list's filter, a step a frame, and shows how far it has come.
class LoadingOverlay : public Rectangle {
public:
    /// Gets nothing when the file is missing or no filter.
    using Handler = std::function<void(std::optional<BloomFilter>)>;

    LoadingOverlay(Stage& stage, const App& app, WordList wordList);

    void start(Handler onLoaded);

private:
    void showProgress();

    FilterLoader loader_;
    Text* progress_ = nullptr;
    Subscription frames_;
};

}  // namespace quibbix::round
