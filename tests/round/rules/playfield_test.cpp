/*
 * Checks how cells map to screen points and back, and how far the board may be zoomed and moved.
 * Positions are tile centres and cells count from 1. The board has to cover its view at all times,
 * so zoom and pan are followed by a correction of the centre.
 */
#include "round/rules/touch/playfield.h"

#include <gtest/gtest.h>

namespace quibbix::round {
namespace {

constexpr Rect screen{0, 0, 320, 570};

TEST(Playfield, FitsTheScreen) {
    const Playfield field(screen);
    EXPECT_EQ(field.tileSize(), 30.5F);
    // 800 over 25 squares is a pitch of 32, a tenth of the screen's width; a tile of 30.5 leaves a
    // gap of 1.5.
    EXPECT_EQ(field.gridExtent(Grid::Board), 800);
    EXPECT_FLOAT_EQ(field.boardView().height, 399);
    // The view is no fixed share of the height: 399 of 570 is 0.7, but 302.4 of 480 is 0.63.
    EXPECT_FLOAT_EQ(Playfield({0, 0, 360, 480}).boardView().height, 302.4F);
    EXPECT_EQ(field.screenPosition({Grid::Rack, {1, 1}}), (Point{16, 416.5F}));
    EXPECT_EQ(field.screenPosition({Grid::Board, {13, 13}}), field.boardView().centre());

    EXPECT_EQ(field.areaAt({5, 399}), Grid::Board);
    // The strip between the board's view and the rack belongs to neither.
    EXPECT_EQ(field.areaAt({5, 400}), std::nullopt);
    EXPECT_EQ(field.areaAt({5, 569}), Grid::Rack);
}

TEST(Playfield, FindsEveryCellUnderItsTileAtAnyZoomAndPan) {
    Playfield field({-20, 10, 360, 480});
    for (const float scale : {0.5F, 1.1F, 4.0F}) {
        field.zoom(scale, {100, 250});
        for (const Grid grid : {Grid::Board, Grid::Rack}) {
            // Just short of half a tile, so the points tested lie near two opposite corners. The
            // screen's offset origin catches a mapping that forgets it.
            const float reach = 0.49F * field.tileSize() * field.scaleOf(grid);
            for (int index = 0; index < widthOf(grid) * heightOf(grid); ++index) {
                const Cell cell{index % widthOf(grid) + 1, index / widthOf(grid) + 1};
                const Point centre = field.screenPosition({grid, cell});
                ASSERT_EQ(field.cellAt(centre + Point{reach, -reach}, grid), cell);
                ASSERT_EQ(field.cellAt(centre + Point{-reach, reach}, grid), cell);
            }
        }
    }
}

TEST(Playfield, TheBoardAlwaysCoversItsView) {
    Playfield field(screen);
    field.zoom(1, {5000, -5000});
    // At scale 1 the board reaches 400 to each side: a centre of 400 puts its left edge at 0, and
    // -1 puts its bottom edge at 399, the end of the view.
    EXPECT_EQ(field.boardCentre(), (Point{400, -1}));
    field.pan({-5000, 5000});
    EXPECT_EQ(field.boardCentre(), (Point{-80, 400}));

    // A zoom outside the limits is dropped whole, so the centre given with it is not taken over
    // either.
    for (const float refused : {0.49F, 4.01F}) {
        field.zoom(refused, {160, 200});
        EXPECT_EQ(field.scaleOf(Grid::Board), 1);
        EXPECT_EQ(field.boardCentre(), (Point{-80, 400}));
    }
}

TEST(Playfield, TheWheelZoomsAboutThePointerAndStopsAtTheLimits) {
    Playfield field(screen);
    const Place place{Grid::Board, {10, 15}};
    const Point pointer = field.screenPosition(place);
    field.zoomAbout(pointer, 100);
    EXPECT_EQ(field.scaleOf(Grid::Board), 4);
    EXPECT_NEAR(field.screenPosition(place).x, pointer.x, 0.01);
    EXPECT_NEAR(field.screenPosition(place).y, pointer.y, 0.01);

    // Here the factor is cut to the limit, not refused. The lower limit is where the board just
    // fills the view's height, which leaves no room to keep the pointer's square in place.
    field.zoomAbout(pointer, 0.01F);
    EXPECT_FLOAT_EQ(field.scaleOf(Grid::Board), 399.0F / 800);
}

}  // namespace
}  // namespace quibbix::round
