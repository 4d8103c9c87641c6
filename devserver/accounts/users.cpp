#include "devserver/accounts/users.h"

#include "devserver/core/secrets.h"
#include "devserver/matches/endings.h"

namespace quibbix::devserver {

std::optional<Id> identify(const Call& call, const std::string& idKey) {
    const Id id = call.form.id(idKey);
    const std::string secret = call.form.text("personalSecret");
    const std::optional<Row> user = call.db.row("SELECT secret FROM users WHERE id = ? AND secret NOT NULL", {id});
    if (!user || !sameSecret(secret, user->text("secret"))) return std::nullopt;

    call.db.run("UPDATE users SET lastActivity = ? WHERE id = ?", {call.now, id});
    return id;
}

Id authenticate(const Call& call, const std::string& idKey) {
    if (const std::optional<Id> user = identify(call, idKey)) return *user;
    throw Refusal(Status::Forbidden, "the credentials are not valid");
}

Id requireOtherUser(Database& db, Id caller, Id other) {
    if (other == caller || !db.row("SELECT id FROM users WHERE id = ? AND name NOT NULL", {other})) {
        throw Refusal(Status::NotFound, "there is no such other player");
    }
    return other;
}

std::optional<Row> findUser(Database& db, const std::string& nameOrMail) {
    return db.row("SELECT * FROM users WHERE name = ?1 OR mail = ?1", {nameOrMail});
}

Row loadUser(Database& db, Id id) {
    return db.rows("SELECT * FROM users WHERE id = ?", {id}).at(0);
}

bool knowsPassword(const Call& call, Id user) {
    const std::string offered = call.form.text("oldPass");
    const Row account = loadUser(call.db, user);
    return !account.has("password") || matchesPassword(offered, account.text("password"));
}

bool isDeprecated(const Call& call) {
    constexpr int protocolVersion = 7;
    return call.form.number("version", 0, 1000) < protocolVersion;
}

Id createUser(const Call& call, const std::string& name) {
    return call.db.insert("INSERT INTO users (name, secret, created, lastActivity) VALUES (?1, ?2, ?3, ?3)",
                          {name, randomHex(32), call.now});
}

void deleteUser(const Call& call, Id user) {
    leaveAllGames(call.db, user, call.now);
    call.db.run("DELETE FROM confirmations WHERE user = ?", {user});
    call.db.run("DELETE FROM friends WHERE ? IN (user, friend)", {user});
    call.db.run("DELETE FROM messages WHERE ? IN (sender, receiver)", {user});
    call.db.run(R"(UPDATE users SET name = NULL, mail = NULL, password = NULL, secret = NULL, sessionKey = NULL,
                                    facebookId = NULL, deviceId = NULL, locale = NULL WHERE id = ?)",
                {user});
}

}  // namespace quibbix::devserver
