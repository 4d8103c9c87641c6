/*
 * Lays out a player's values as rows of text, with two rows of controls among them. show stores
 * the rows and their heights, and drawRow later looks each one up by index and draws it by its
 * kind. The flags and the switch do not change the table themselves: they pass the choice to the
 * PlayerTotals object, and new values arrive through another call of show.
 */
#include "stats/totals/personal_table.h"

#include <algorithm>

#include "platform/widgets/switch.h"
#include "stats/totals/shaded_flag.h"

namespace quibbix::stats {
namespace {

using Kind = ListRow::Kind;

constexpr float rowHeight = 40;
constexpr float headerHeight = 32;
constexpr float padding = 10;
constexpr float gap = 6;
constexpr float valueWidth = 110;
constexpr Size iconSize{0.8F * rowHeight, 0.8F * rowHeight};

std::vector<ListRow> personalRows(const App& app, const PersonalValues& values) {
    // The order here is the order on the screen. The rows for word lists and mode have no value,
    // because drawRow puts controls there.
    return {{app.tr("Global rank place:"), values.globPlace},
            {app.tr("Global score:"), values.globSc, Kind::Rating},
            {app.tr("First game:"), values.firstGameP},
            {app.tr("Last activity:"), values.lasAct},
            {app.tr("Member days:"), values.totDays},
            {app.tr("Wordlists") + ":", {}, Kind::WordLists},
            {app.tr("Special") + ":", {}, Kind::Special},
            {app.tr("Best 3 round score:"), values.best3r},
            {app.tr("Best 5 round score:"), values.best5r},
            {app.tr("Best 10 round score:"), values.best10r},
            {app.tr("Average score/round:"), values.avgScr, Kind::Average},
            {app.tr("Total rounds:"), values.totR},
            {app.tr("Total score:"), values.totS},
            {app.tr("Total games:"), values.totG},
            {app.tr("Wins:"), values.totWin},
            {app.tr("Losses:"), values.totLosses},
            {app.tr("Draws:"), values.totDraws},
            {app.tr("Total bingo rounds:"), values.totB},
            {app.tr("Bingo percentage:"), values.perB},
            {app.tr("Rounds per day:"), values.rPerDay}};
}

Point rightEnd(const Node& row) {
    return row.localBox().inset(padding, 0).point(anchor::right);
}

// The limit is a position in the row that the text may not pass, not a width: a limit of 200
// leaves 190, as the text starts at 10.
Text& addLabel(Node& row, const std::string& label, float limit, Weight weight, Colour colour = colour::black) {
    return row.add<Text>(label, Point{padding, row.size().height / 2},
                         TextStyle{.size = textSize_M,
                                   .weight = weight,
                                   .colour = colour,
                                   .anchor = anchor::left,
                                   .maxWidth = limit - padding});
}

}  // namespace

// The table keeps a reference to totals, which must therefore outlive it.
PersonalTable::PersonalTable(Stage& stage, App& app, const Rect& box, PlayerTotals& totals, Whose whose)
    : TableView(stage, box, [this](Node& row, std::size_t index) { drawRow(row, index); }),
      app_(app),
      totals_(totals),
      whose_(whose) {}

void PersonalTable::show(std::vector<ListRow> leading, const PersonalValues& values) {
    // The rows must be in place before setRows, since drawing reads them by index.
    rows_ = std::move(leading);
    std::ranges::move(personalRows(app_, values), std::back_inserter(rows_));
    std::vector<float> heights(rows_.size());
    std::ranges::transform(rows_, heights.begin(),
                           [](const ListRow& row) { return row.kind == Kind::Header ? headerHeight : rowHeight; });
    setRows(heights);
}

// Headers split the list into groups with their own ends. After a header, three rows are First,
// Middle and Last, and the next header starts anew.
RowPosition PersonalTable::positionOf(std::size_t index) const {
    if (index == 0 || rows_[index - 1].kind == Kind::Header) return RowPosition::First;
    const bool last = index + 1 == rows_.size() || rows_[index + 1].kind == Kind::Header;
    return last ? RowPosition::Last : RowPosition::Middle;
}

void PersonalTable::drawRow(Node& row, std::size_t index) {
    const ListRow& item = rows_[index];
    if (item.kind == Kind::Header) {
        addLabel(row, item.label, rightEnd(row).x, Weight::SemiBold, colour::white);
        return;
    }
    addRowBackground(row, positionOf(index));
    if (item.kind != Kind::WordLists && item.kind != Kind::Special) return drawValue(row, item);

    addLabel(row, item.label, row.size().width / 2, Weight::Bold);
    if (item.kind == Kind::WordLists) return drawFlags(row);
    row.add<Switch>(rightEnd(row) - Point{Switch::standardSize.width / 2, 0}, totals_.special(),
                    [this](bool on) { totals_.setSpecial(on); });
}

void PersonalTable::drawValue(Node& row, const ListRow& item) {
    // Without a value there is neither badge nor chart icon, even in the player's own table.
    const bool hasExtras = whose_ == Whose::Own && !item.value.empty();
    // This end moves left as parts are added. In a row 300 wide it starts at 290; a badge 32 wide
    // takes it to 252, and a value 40 wide to 206, which is the limit for the label.
    Point end = rightEnd(row);
    if (hasExtras && item.kind == Kind::Rating) {
        end.x =
            app_.util.getBadge(row, Rect::around(end, iconSize, anchor::right), parseNumber(item.value)).box().x - gap;
    }
    if (!item.value.empty()) {
        const TextStyle style{.size = textSize_M,
                              .weight = Weight::SemiBold,
                              .colour = colour::black,
                              .anchor = anchor::right,
                              .maxWidth = valueWidth};
        end.x = row.add<Text>(item.value, end, style).box().x - gap;
    }
    // The chart icon follows the label, so the label gives up 38, the icon's 32 and the gap of 6,
    // and even a long one leaves room for it before the value.
    const bool hasChart = hasExtras && item.kind == Kind::Average;
    const Rect label = addLabel(row, item.label, end.x - (hasChart ? iconSize.width + gap : 0), Weight::Regular).box();
    if (!hasChart) return;
    const Rect icon = Rect::around(label.point(anchor::right) + Point{gap, 0}, iconSize, anchor::left);
    addImageButton(row, icon, "images/graph.png", [this] {
        // The graph's data is taken at the tap, so it can be newer than the row.
        app_.scenes.showOverlay(scene::graph, Modality::Modal, {.params = SceneParams(totals_.graphData())});
    });
}

void PersonalTable::drawFlags(Node& row) {
    constexpr float pitch = iconSize.width + padding;
    // This must count by the same test as the loop below, or the flags would miss the right end.
    constexpr auto flags = static_cast<float>(std::ranges::count(wordListsList, true, &WordListEntry::listed));
    // The first flag starts far enough left for the last to end at the right. With four flags and
    // an end of 290, their right edges are at 164, 206, 248 and 290.
    Rect box = Rect::around(rightEnd(row) - Point{(flags - 1) * pitch, 0}, iconSize, anchor::right);
    for (const WordListEntry& entry : wordListsList) {
        // A list that is not offered is passed over without moving the box, so it leaves no gap.
        if (!entry.listed) continue;
        // One's own table shades the lists that are left out; a profile shades those that count.
        const bool own = whose_ == Whose::Own;
        const bool included = own ? !totals_.isExcludedByViewer(entry.list) : totals_.isCounted(entry.list);
        // The handler keeps the state as it was drawn, so a second tap asks for the same change
        // until the row is drawn again.
        addFlag(row, box, entry, included != own,
                [this, list = entry.list, included] { totals_.setUse(list, !included); });
        box.x += pitch;
    }
}

}  // namespace quibbix::stats
