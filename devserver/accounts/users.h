#pragma once

#include <optional>
#include <string>

#include "devserver/core/call.h"

namespace quibbix::devserver {

/// What the opponents of a deleted account see in place of its name.
inline constexpr const char* deletedName = "(deleted)";

/// The user whose id, in the field `idKey`, and `personalSecret` the request carries, if they belong together.
std::optional<Id> identify(const Call& call, const std::string& idKey = "userId");
/// As `identify`, but refuses the request if they do not.
Id authenticate(const Call& call, const std::string& idKey = "userId");

/// Refuses the request unless `other` is an account that exists and is not the caller's.
Id requireOtherUser(Database& db, Id caller, Id other);

/// The account with this name or mail address, in any case. No name can be mistaken for an address.
std::optional<Row> findUser(Database& db, const std::string& nameOrMail);
Row loadUser(Database& db, Id id);
/// Whether the field `oldPass` is the user's password; an account without one needs none.
bool knowsPassword(const Call& call, Id user);

/// Whether the request comes from a client too old to be served.
bool isDeprecated(const Call& call);

Id createUser(const Call& call, const std::string& name);
void deleteUser(const Call& call, Id user);

}  // namespace quibbix::devserver
