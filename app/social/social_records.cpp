/*
 * Reads users and friend lists from the social network's JSON answers, and gives nothing where the
 * needed parts are absent.
 */
#include "app/social/social_records.h"

#include "app/records/json_fields.h"

namespace quibbix {
namespace {

std::optional<SocialUser> userOf(const Json& record) {
    const Fields fields(record);
    if (fields.text("id").empty()) return std::nullopt;
    // The name may be missing; the id alone makes a user.
    return SocialUser{fields.text("id"), asText(fields["name"])};
}

}  // namespace

std::optional<SocialUser> parseSocialUser(std::string_view response) {
    return userOf(parseJson(response));
}

std::optional<std::vector<SocialUser>> parseSocialFriends(std::string_view response) {
    const Json reply = parseJson(response);
    const Json& data = member(reply, "data");
    if (!data.is_array()) return std::nullopt;
    std::vector<SocialUser> friends;
    for (const Json& entry : data) {
        // Entries without an id are skipped, so the list can be shorter than "data" or even empty.
        // An empty list is still a value, unlike an answer with no array.
        if (auto user = userOf(entry)) friends.push_back(std::move(*user));
    }
    return friends;
}

}  // namespace quibbix
