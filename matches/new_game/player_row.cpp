/*
 * Draws one player into a table row, working inwards from both ends: flag and score badge on the
 * right, the mark of a picked player on the left, and the name in what remains between them.
 */
#include "matches/new_game/player_row.h"

#include "app/state/languages.h"

namespace quibbix::matches {
namespace {

constexpr Colour grey = Colour::hex(0x6B7273);

}  // namespace

void drawPlayerRow(App& app, Node& row, const UserRecord& player, const PlayerRowLook& look) {
    const float margin = app.layout.margin;
    const Rect room = row.localBox().inset(margin, 0);
    addRowBackground(row, look.position);

    // A tall row gets a smaller share, yet larger pictures: 0.6 of 64.8 is about 39, against 0.8
    // of 36, about 29.
    const float side = (look.socialName ? 0.6F : 0.8F) * room.height;
    const Rect flag = Rect::around(room.point(anchor::right), {side, side}, anchor::right);
    const Rect badge{flag.x - margin - side, flag.y, side, side};
    row.add<Image>(flagImageOf(lowerAscii(player.LanguageLocale)), flag);
    app.util.getBadge(row, badge, player.GlobalScore);

    Point start = room.point(anchor::left) + Point{2 * margin, 0};
    if (look.picked) {
        // The mark is 3.4 margins wide and the name of a picked player starts at 4, so they do not
        // touch.
        row.add<Image>("images/selectedButton.png",
                       Rect::around(room.point(anchor::left), Size{margin, margin} * 3.4F, anchor::left));
        start.x += 2 * margin;
    }
    // Measured after the start has moved, so a picked player's name gets two margins less and
    // still ends a margin before the badge.
    const float width = badge.x - margin - start.x;
    row.add<Text>(player.UserName, start,
                  TextStyle{.size = textSize_M,
                            .weight = Weight::SemiBold,
                            .colour = colour::black,
                            .anchor = look.socialName ? anchor::bottomLeft : anchor::left,
                            .maxWidth = width,
                            .maxHeight = playerRowHeight(false) - margin});
    // With a social name the two texts share the row's middle line: the user name stands on it and
    // the social name hangs half a margin below.
    if (!look.socialName) return;
    row.add<Text>(
        *look.socialName, start + Point{0, margin / 2},
        TextStyle{
            .size = textSize_S, .colour = grey, .anchor = anchor::topLeft, .maxWidth = width, .maxHeight = textSize_L});
}

}  // namespace quibbix::matches
