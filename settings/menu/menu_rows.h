#pragma once

#include <optional>
#include <vector>

#include "app/texts/text_key.h"
#include "app/ui/controls.h"

namespace quibbix::settings {

enum class RowId {
    Header,
    ChangeUsername,
    ChangePassword,
    ChangeMail,
    DisconnectFacebook,
    ConnectFacebook,
    SetMailAndPassword,
    DeleteUser,
    Zoom,
    Sound,
    Intro,
    Rating,
    Help,
    Language,
    PublicFlag,
    SocialPage,
    Website,
    Contact,
    LogOut,
};

struct MenuRow {
    RowId id;
    TextKey label;
    std::optional<TextKey> info;
    RowPosition position = RowPosition::Middle;
};

/// The menu of that kind of account.
std::vector<MenuRow> menuRows(bool pureFacebook, bool hasFacebook);

}  // namespace quibbix::settings
