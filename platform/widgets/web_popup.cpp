/*
 * Fills a scroll view with an HTML page: the page's height sets how far it scrolls, and taps reach
 * the page in the content's own coordinates.
 */
#include "platform/widgets/web_popup.h"

#include "platform/widgets/html_page.h"

namespace quibbix {
namespace {

constexpr Colour paper = Colour::hex(0xFBF6EA);

}  // namespace

WebPopup::WebPopup(Stage& stage, const Rect& box, const Files& files, std::string_view page)
    : ScrollView(stage, box), page_(std::make_unique<HtmlPage>(content(), box.size(), files, page)) {
    setContentHeight(page_->height());
    onGesture([this](const Touch& touch) {
        if (touch.isTap() && !caughtInFlight()) page_->tap(content().toLocal(touch.point));
    });
}

// Defined here because the unique_ptr needs the complete HtmlPage to delete it.
WebPopup::~WebPopup() = default;

void WebPopup::draw(Graphics& graphics, const Placement& placement) const {
    graphics.fill(placement.box, paper.faded(placement.alpha), 0);
}

}  // namespace quibbix
