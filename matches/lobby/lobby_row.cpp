/*
 * Draws the two kinds of band in the lobby list: the header of a section and the row of a game or
 * request. A row is laid out from its right end, since drawElapsed places the time and any warning
 * first and answers how far the caption and the name may reach. Everything becomes a child of the
 * band passed in.
 */
#include "matches/lobby/lobby_row.h"

#include "platform/display/shapes.h"

namespace quibbix::matches {
namespace {

constexpr float indent = 10;
constexpr float captionY = 14;
constexpr float nameY = 33;
constexpr Font nameFont{18, Weight::SemiBold};

// Red and Flashing share the red ink; the sprite in drawElapsed sets them apart.
constexpr Colour inkOf(Warning warning) {
    if (warning == Warning::None) return colour::black;
    return warning == Warning::Yellow ? Colour{255, 230, 13} : Colour{255, 0, 0};
}

/// Answers where the room for the other texts ends.
float drawElapsed(App& app, Node& band, const RowContent& content) {
    constexpr Size warningFrame{100, 88};
    constexpr float widest = 60;
    const float margin = app.layout.margin;
    const auto hurry = [&app] {
        app.util.showPopText(app.tr("Hurry up! You will loose the game after 72 hours of inactivity!"), 2000ms);
    };

    auto& text = band.add<Text>(
        content.elapsed, band.localBox().inset(indent, 0).point(anchor::right),
        TextStyle{.size = 18, .colour = inkOf(content.warning), .anchor = anchor::right, .maxWidth = widest});
    // Grows or moves with whatever is drawn further left, so that the answer allows for the
    // backing and the sprite too.
    Rect taken = text.box();
    if (content.warning != Warning::None) text.onTap(hurry);
    if (content.warning == Warning::Yellow) {
        // Yellow cannot be read on the pale row.
        taken = taken.inset(-4, -2);
        // Added after the text, so it would cover it without the toFront below. The negative inset
        // lets it reach 4 beyond the text at each side and 2 above and below.
        band.add<Rectangle>(taken, colour::deepTeal, 6.F);
        text.toFront();
    }
    if (content.warning == Warning::Flashing) {
        // Scaled to 0.7 of the row's height: 35 of 50, which makes the 100 by 88 frame about 39.8
        // wide. Its right edge lies one margin left of the text.
        taken = Rect::around(taken.point(anchor::left) - Point{margin, 0},
                             warningFrame * (0.7F * lobbyRowHeight / warningFrame.height), anchor::right);
        band.add<Sprite>("images/warningSprite.png", taken, 2, 800ms).onTap(hurry);
    }
    return taken.x - margin;
}

}  // namespace

void drawLobbyHeader(Node& band, std::string title) {
    // The art reaches down behind the first rows, which may have been drawn before it.
    Node& top = band.add<Container>(band.localBox());
    top.add<Image>("images/header_slide.png", Rect{0, 0, band.size().width, 2 * lobbyHeaderHeight}, artSlice);
    const Rect room = band.localBox().inset(indent, 0);
    top.add<Text>(std::move(title), room.point(anchor::left),
                  TextStyle{.size = 14, .weight = Weight::SemiBold, .anchor = anchor::left, .maxWidth = room.width});
}

void drawLobbyRow(App& app, Node& band, const RowContent& content, RowPosition position) {
    addRowBackground(band, position);
    // The answer is an x within the band, and the texts start at indent, so the difference is a
    // width.
    const float room = drawElapsed(app, band, content) - indent;
    // The friend mark takes its side off the name's width, so a long name still leaves space for
    // it.
    const float markSide = content.isFriend ? nameFont.lineHeight() : 0;

    band.add<Text>(content.caption, Point{indent, captionY},
                   TextStyle{.size = textSize_S,
                             .colour = colour::black,
                             .anchor = anchor::left,
                             .maxWidth = room,
                             .maxHeight = nameY - captionY});
    const auto& name = band.add<Text>(content.name, Point{indent, nameY},
                                      TextStyle{.size = nameFont.size,
                                                .weight = nameFont.weight,
                                                .colour = colour::black,
                                                .anchor = anchor::left,
                                                .maxWidth = room - markSide,
                                                .maxHeight = nameFont.lineHeight()});
    if (content.isFriend)
        band.add<Image>("images/friends.png",
                        Rect::around({name.box().right() + 2, nameY}, {markSide, markSide}, anchor::left));
}

}  // namespace quibbix::matches
