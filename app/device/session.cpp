/*
 * Keeps one saved login in a secret file as JSON, written by save and read back by load at the
 * next start.
 */
#include "app/device/session.h"

#include "app/records/json_fields.h"

namespace quibbix::session {
namespace {

constexpr std::string_view fileName = "savedSession";

}  // namespace

bool save(Files& files, const std::optional<SavedSession>& saved) {
    // Without a session the file is still written, with a plain string in place of the object.
    // That overwrites the old key, and load then finds none.
    Json value = "";
    if (saved) {
        value = {{"userName", saved->userName}, {"sessionKey", saved->sessionKey}};
        if (!saved->mail.empty()) value["mail"] = saved->mail;
    }
    return files.writeSecret(fileName, toJsonText(value));
}

std::optional<SavedSession> load(const Files& files) {
    const Json value = parseJson(files.readSecret(fileName).bytes);
    const Fields fields(value);
    // The key alone decides whether there is a session; a missing name or mail does not matter
    // here.
    if (fields.text("sessionKey").empty()) return std::nullopt;
    return SavedSession{fields.text("userName"), fields.text("mail"), fields.text("sessionKey")};
}

}  // namespace quibbix::session
