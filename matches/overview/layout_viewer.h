#pragma once

#include "app/scenes/screen.h"

namespace quibbix::matches {

/// The overlay `sam`: shows the `PlayedLayout` that it is opened with, in the tiles of the current letter set.
class LayoutViewer : public ModalOverlay {
public:
    explicit LayoutViewer(App& app) : ModalOverlay(app, &State::isShowingOverlay) {}

private:
    void onOpen(const SceneParams& params) override;
    void onBack() override;
    void drawRow(const std::vector<std::string>& letters, std::size_t row);
};

}  // namespace quibbix::matches
