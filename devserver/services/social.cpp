/*
 * Plays a small social network from three fixed identities, with its sessions kept in the
 * database. A login exchanges an identity's id for a fresh token; the graph and dialog routes then
 * find the identity again from the token sent as `access_token`. A login therefore has to come
 * before those calls, while the list of identities can be had without one.
 */
#include <algorithm>
#include <array>
#include <ostream>

#include <nlohmann/json.hpp>

#include "devserver/core/secrets.h"
#include "devserver/routes.h"

namespace quibbix::devserver {
namespace {

using nlohmann::json;

struct Identity {
    std::string_view id;
    std::string_view name;
};

// The JSON library finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Identity`. Single identities and the whole array are both converted through it.
void to_json(json& record, const Identity& identity) {
    record = {{"id", identity.id}, {"name", identity.name}};
}

// All friends of each other.
constexpr std::array<Identity, 3> identities{{
    {"100000001", "Alva Testberg"},
    {"100000002", "Bruno Sample"},
    {"100000003", "Cleo Mockridge"},
}};

// The reference points into the constant array and so stays valid for good. An unknown id throws,
// so callers need no check of their own.
const Identity& identityWith(const std::string& id) {
    const auto found = std::ranges::find(identities, id, &Identity::id);
    if (found == identities.end()) throw Refusal(Status::Unauthorised, "nobody has that id or token");
    return *found;
}

const Identity& tokenHolder(const Call& call) {
    const std::optional<Row> session =
        call.db.row("SELECT identity FROM socialSessions WHERE token = ?", {sha256(call.form.text("access_token"))});
    return identityWith(session ? session->text("identity") : "");
}

Reply login(const Call& call) {
    const Identity& identity = identityWith(call.form.socialId("id"));
    const std::string token = randomHex(32);
    // The row holds the hash and the client gets the token itself, so `tokenHolder` must hash in
    // the same way to find the session.
    call.db.run("INSERT INTO socialSessions (token, identity) VALUES (?, ?)",
                {sha256(token), std::string(identity.id)});
    return jsonReply({{"access_token", token}});
}

Reply friends(const Call& call) {
    const Identity& self = tokenHolder(call);
    json others;
    for (const Identity& identity : identities) {
        if (identity.id != self.id) others.push_back(identity);
    }
    return jsonReply({{"data", others}});
}

Reply post(const Call& call) {
    const Identity& author = tokenHolder(call);
    auto content = json::object();
    for (const char* key : {"name", "caption", "description", "picture", "link", "href"}) {
        // Fields that were not sent are left out of the printed object.
        if (call.form.has(key)) content[key] = call.form.text(key);
    }
    call.terminal << "Post by " << author.name << ": " << content << std::endl;
    return jsonReply({{"post_id", std::string(author.id) + '_' + randomHex(6)}});
}

}  // namespace

void addSocialRoutes(Routes& routes) {
    routes.insert({
        {"GET /social/identities", [](const Call&) { return jsonReply(identities); }},
        {"POST /social/login", login},
        {"GET /social/graph/me", [](const Call& call) { return jsonReply(tokenHolder(call)); }},
        {"GET /social/graph/me/friends", friends},
        {"POST /social/dialog/feed", post},
        {"POST /social/dialog/share", post},
    });
}

}  // namespace quibbix::devserver
