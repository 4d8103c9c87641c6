#include "settings/menu/menu_rows.h"

namespace quibbix::settings {
namespace {

using enum RowId;

constexpr MenuRow allRows[] = {
    {Header, "User"},
    {ChangeUsername, "Change username", {}, RowPosition::First},
    {ChangePassword, "Change password"},
    {ChangeMail, "Change email"},
    {DisconnectFacebook, "Disconnect from facebook", TextKey("facebookDisConnectQuestion")},
    {ConnectFacebook, "Connect to facebook", TextKey("facebookConnectQuestion")},
    {SetMailAndPassword, "Set mail & password", TextKey("setMailPassQuestion")},
    {DeleteUser, "Delete user", TextKey("deleteQuestion"), RowPosition::Last},

    {Header, "Game options"},
    {Zoom, "Double click to zoom", {}, RowPosition::First},
    {Sound, "Sound", {}, RowPosition::Last},

    {Header, "Others"},
    {Intro, "Intro", {}, RowPosition::First},
    {Rating, "Give rating"},
    {Help, "Help"},
    {Language, "Menu language"},
    {PublicFlag, "Public location flag", TextKey("langFlagQuestion")},
    {SocialPage, "Quibbix on Facebook"},
    {Website, "Quibbix - Webiste"},
    {Contact, "Contact"},
    {LogOut, "Log out", {}, RowPosition::Last},
};

bool isOffered(RowId id, bool pureFacebook, bool hasFacebook) {
    switch (id) {
    case ChangePassword:
    case ChangeMail:
        return !pureFacebook;
    case DisconnectFacebook:
        return !pureFacebook && hasFacebook;
    case ConnectFacebook:
        return !pureFacebook && !hasFacebook;
    case SetMailAndPassword:
        return pureFacebook;
    default:
        return true;
    }
}

}  // namespace

std::vector<MenuRow> menuRows(bool pureFacebook, bool hasFacebook) {
    std::vector<MenuRow> rows;
    for (const MenuRow& row : allRows) {
        if (isOffered(row.id, pureFacebook, hasFacebook)) rows.push_back(row);
    }
    return rows;
}

}  // namespace quibbix::settings
