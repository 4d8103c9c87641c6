#pragma once

#include <optional>
#include <string>

#include "app/records/user_record.h"

namespace quibbix {

struct LoginReply {
    UserRecord user;
    std::string info;
    std::string infoWithButtons;
    bool offersFacebook = false;
    bool offersWebsite = false;
    bool offersInvite = false;
    bool offersRate = false;
};

struct LoginAnswer {
    /// Nothing unless the text is an array that begins with a record that has an id and a secret.
    std::optional<LoginReply> reply;
    /// Where markers are looked for: the text less the player's own data, or "wrong1" could never log in.
    std::string markers;
};

LoginAnswer parseLoginAnswer(std::string_view text);

}  // namespace quibbix
