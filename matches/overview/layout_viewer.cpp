/*
 * Draws a played board as an overlay, row by row from the top of the screen, and fades out on
 * Back.
 */
#include "matches/overview/layout_viewer.h"

#include "app/ui/controls.h"
#include "matches/overview/played_layout.h"
#include "round/rules/board/tile.h"

namespace quibbix::matches {

void LayoutViewer::onOpen(const SceneParams& params) {
    view().add<Image>(boxBackground, layout.centre);
    // Parameters of another type give null, which leaves just the background and the Back button.
    if (const auto* played = params.as<PlayedLayout>()) {
        for (std::size_t row = 0; row < played->rows.size(); ++row) {
            drawRow(played->rows[row], row);
        }
    }
    addButton(view(), layout.backButton(), tr("Back"), [this] { onBack(); });
}

void LayoutViewer::onBack() {
    scenes.hideOverlay(Effect::Fade, slideTime);
}

void LayoutViewer::drawRow(const std::vector<std::string>& letters, std::size_t row) {
    constexpr float gap = 1.5F;
    const LetterSet& tiles = *state.letterSet;
    // Cells are square, so the number of letters sets the height as well: 15 letters across 300
    // give steps of 20 and cells of 18.5. As each row works out its own step, rows must be equally
    // long to line up.
    const float pitch = layout.width / static_cast<float>(letters.size());
    Rect cell{0, static_cast<float>(row) * pitch, pitch - gap, pitch - gap};
    for (const std::string& letter : letters) {
        // A text that names no die is drawn as an empty square, so the cells after it keep their
        // places.
        const auto die = dieName(letter, tiles);
        view().add<Image>(
            die ? round::dieImage(tiles, *die, round::DieColor::Green) : round::squareImage(tiles, Premium::Empty),
            cell);
        cell.x += pitch;
    }
}

}  // namespace quibbix::matches
