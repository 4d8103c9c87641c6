#pragma once

#include <gtest/gtest.h>

#include "tests/support/phone.h"

namespace quibbix {

struct TouredDevice {
    std::string_view contentSize;
    std::string_view description;  ///< As `PhoneSetup::device`.

    friend std::ostream& operator<<(std::ostream& out, const TouredDevice& device) { return out << device.contentSize; }
};

/// A walk through the game in one menu language, on one device. When the environment variable QUIBBIX_TOUR_PICTURES
/// names a folder, every stop is saved there as a picture.
class Tour : public testing::TestWithParam<std::tuple<std::string_view, TouredDevice>>, public ScriptedPhone {
public:
    /// Like "sv_320x480".
    static std::string nameOf(const ParamType& edition);

protected:
    Tour();

    /// Fails for every blemish on the screen.
    void stop(std::string_view name);
    /// The same with an alert open, which is then dismissed.
    void stopAtAlert(std::string_view name);
    /// The same with a dialog or an overlay open, which is then closed.
    void stopAndClose(std::string_view name);
    /// The same while a finger holds the list at that item past its top.
    void stopPulling(std::string_view name, std::string_view from);

    std::string tr(TextKey key) const { return app().tr(key); }
    void visit(std::string_view scene);
    /// Scrolls the list in the middle of the screen to the first item of that name, and chooses it.
    void pick(std::string_view name);
    void pickText(TextKey label) { pick(tr(label)); }
    /// Negative turns go down the list.
    void scroll(float turns) { platform().wheel({app().layout.centre, turns}); }
    void openSocialSession();
};

}  // namespace quibbix
