#pragma once

#include <string>

#include "devserver/accounts/outbox.h"
#include "devserver/core/call.h"

namespace quibbix::devserver {

/// Stored by number.
enum class Change { NewAccount = 1, NewPassword = 2, NewMail = 3, MailAndPassword = 4, Deletion = 5 };

/// A change to an account that takes effect when its mailed link is followed.
struct Confirmation {
    Change change;
    Database::Value user;
    Database::Value name;
    Database::Value mail;
    /// The digest, as the phone sends it.
    std::string password;
    /// The phone's token.
    std::string secret;
};

Id holdChange(const Call& call, const Confirmation& confirmation);
/// The change that the request's `secret` and `mail` name. Refuses the request if there is none.
Id heldChange(const Call& call, Change change);

/// Sends `mail` with a link to the change. The link is to this server, whatever address the phone gave.
void mailLink(const Call& call, Id confirmation, Mail mail);
Reply followLink(const Call& call);

}  // namespace quibbix::devserver
