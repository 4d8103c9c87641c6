/*
 * Checks a popup that shows styled pages, and two functions that pass mail and text messages on to
 * the phone. Pages are read from files put in an installation, and taps go through a bare phone.
 * What would open outside the app is read back from the phone's list of opened addresses.
 */
#include "platform/widgets/web_popup.h"

#include <gmock/gmock.h>

#include "platform/system/openers.h"
#include "tests/platform/bare_phone.h"

namespace quibbix {
namespace {

using testing::ElementsAre;

TEST(WebPopup, ShowsAStyledPageScrollsItAndOpensItsWebLinks) {
    const Installation installed;
    // The margin of 400 pushes the links out of a popup 200 high, so the heading and the links are
    // not in view together.
    installed.put("resources/page.css", "h1 { color: #FF0000; margin-bottom: 400px }");
    installed.put("resources/page.html", R"(<title>Unseen</title><link rel="stylesheet" href="page.css">
        <h1>Så   spelar du</h1><p><a href="https://quibbix.example/">Site</a></p>
        <p><a href="file:///etc/passwd">File</a></p>)");
    BarePhone phone(installed);
    auto& popup = phone.screen().add<WebPopup>(Rect{30, 50, 200, 200}, phone.platform.files, "page.html");
    ASSERT_THAT(phone.texts(), ElementsAre("Så spelar du"));
    EXPECT_EQ(phone.platform.stage.items()[0].colour, Colour::hex(0xFF0000));

    popup.scrollTo(popup.endPosition());
    ASSERT_THAT(phone.texts(), ElementsAre("Site", "File"));
    // Both links are tapped, but only the https one may be opened; the file address goes nowhere.
    for (const ScreenItem& link : phone.platform.stage.items()) {
        phone.tap(link.box.centre());
    }
    phone.tap({220, 60});
    EXPECT_THAT(phone.opened, ElementsAre("https://quibbix.example/"));

    popup.remove();
    // A page that does not exist gives a popup without text, and tapping it does no harm.
    phone.screen().add<WebPopup>(Rect{30, 50, 200, 200}, phone.platform.files, "missing.html");
    phone.tap({100, 100});
    EXPECT_THAT(phone.texts(), testing::IsEmpty());
}

TEST(Openers, NoTextCanAddAFieldToAMessage) {
    const Installation installed;
    BarePhone phone(installed);
    // The ? and = in the address become %3F and %3D while its @ stays, so "bcc" remains part of
    // the recipient. In the body, & becomes %26 and cannot begin a new field.
    composeMail(phone.platform.shell, "a?bcc=b@quibbix.example", "Hej då", "x&attach=y\n");
    composeSms(phone.platform.shell, "1+1 & co");
    EXPECT_THAT(phone.opened,
                ElementsAre("mailto:a%3Fbcc%3Db@quibbix.example?subject=Hej%20d%C3%A5&body=x%26attach%3Dy%0A",
                            "sms:?body=1%2B1%20%26%20co"));
}

}  // namespace
}  // namespace quibbix
