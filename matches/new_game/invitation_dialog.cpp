/*
 * Builds the dialog in which a multi-player game is put together: slots for the picked players, a
 * switch for the special mode, a word list chooser and the invite button. The picks belong to the
 * caller and are changed in place, so they must outlive the dialog. After a player is struck off,
 * the slots are drawn anew and the caller is told.
 */
#include "matches/new_game/invitation_dialog.h"

#include "app/ui/controls.h"
#include "app/ui/word_list_chooser.h"
#include "platform/widgets/switch.h"

namespace quibbix::matches {
namespace {

constexpr float titleHeight = 30;
constexpr float slotHeight = 30;
constexpr float slotsHeight = slotHeight * Picks::most;

}  // namespace

InvitationDialog::InvitationDialog(Stage& stage, App& app, Picks& picks, InvitationActions actions)
    : RequestDialog(stage, app, 6.F / 7), picks_(picks), actions_(std::move(actions)) {
    constexpr Size switchSize = Switch::standardSize;
    constexpr float filled =
        titleHeight + slotsHeight + switchSize.height + WordListChooser::fullHeight + buttonHeight_M;
    // Shares the free height among four gaps: with 40 to spare, each block starts 10 below the
    // last and 10 remain above the buttons.
    const auto below = [this](float y, float height) {
        return Rect{area().x, y + (area().height - filled) / 4, area().width, height};
    };
    addTitle(app.tr("Opponents"), titleHeight);
    slots_ = &panel().add(below(area().y + titleHeight, slotsHeight));
    showSlots();

    const Rect modeRow = below(slots_->box().bottom(), switchSize.height);
    panel().add<Text>(app.tr("Special mode"), modeRow.point(anchor::left),
                      TextStyle{.size = textSize_M, .anchor = anchor::left});
    const auto& special = panel().add<Switch>(modeRow.point(anchor::right) - Point{switchSize.width / 2, 0}, true);
    panel().add<WordListChooser>(app, below(modeRow.bottom(), WordListChooser::fullHeight));
    // Refers to the switch itself, so its state is read at the tap and not now.
    addButtons("Invite", [this, &special] { actions_.onInvite(special.isOn()); });
}

void InvitationDialog::showSlots() {
    // Without this the new rows would be added on top of the old ones.
    slots_->clear();
    for (std::size_t slot = 0; slot < Picks::most; ++slot) {
        const Rect box{0, slotHeight * static_cast<float>(slot), area().width, slotHeight};
        rowRenderMultiPlayer(slots_->add(box), slot);
    }
}

void InvitationDialog::rowRenderMultiPlayer(Node& row, std::size_t slot) {
    const bool taken = slot < picks_.players().size();
    const Rect room = row.localBox().inset(2 * app.layout.margin, 0);
    addRowBackground(row, rowPosition(slot, Picks::most));
    row.add<Text>(taken ? picks_.players()[slot].UserName : app.tr("Empty"), room.point(anchor::left),
                  TextStyle{.size = textSize_M,
                            .weight = taken ? Weight::SemiBold : Weight::Regular,
                            .colour = colour::black.faded(taken ? 1 : 0.55F),
                            .anchor = anchor::left,
                            .maxWidth = room.width - slotHeight,
                            .maxHeight = slotHeight});
    if (!taken) return;

    const Rect cross = Rect::around(room.point(anchor::right), Size{slotHeight, slotHeight} * 0.8F, anchor::right);
    // The handler has its own copy of the player, as toggle changes the list that it came from.
    row.add<Image>("images/cross_black.png", cross).onTap([this, player = picks_.players()[slot]] {
        picks_.toggle(player);
        showSlots();
        actions_.onPicksChanged();
    });
}

}  // namespace quibbix::matches
