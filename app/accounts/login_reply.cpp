/*
 * Splits a login reply into the player's record, the texts and offers that go with it, and the
 * rest, in which the callers look for markers. Whatever is taken out is replaced by null, so the
 * other elements keep their places.
 */
#include "app/accounts/login_reply.h"

#include "app/records/json_fields.h"

namespace quibbix {
namespace {

// Places in the reply array: Info is 4, and the rest count on from there to Rate at 9. Places 1 to
// 3 are not read, but they stay in the markers.
enum Place : std::size_t { User = 0, Info = 4, InfoWithButtons, Facebook, Website, Invite, Rate };

std::string takeText(Json& array, Place place) {
    if (!element(array, place).is_string()) return {};
    return std::exchange(array[place], nullptr).get<std::string>();
}

}  // namespace

LoginAnswer parseLoginAnswer(std::string_view text) {
    Json array = parseJson(text);
    auto user = parseUserRecord(Fields(element(array, User)));
    if (!user || user->PersonalSecret.empty()) return {.markers = std::string(text)};

    // Nulled only after the record has been parsed from it. An array of a record, "updateNeeded",
    // 0, 0, "Hi" leaves null, "updateNeeded", 0, 0, null as markers, with "Hi" in info.
    array[User] = nullptr;
    LoginReply reply{.user = std::move(*user),
                     .info = takeText(array, Info),
                     .infoWithButtons = takeText(array, InfoWithButtons),
                     .offersFacebook = isTrue(element(array, Facebook)),
                     .offersWebsite = isTrue(element(array, Website)),
                     .offersInvite = isTrue(element(array, Invite)),
                     .offersRate = isTrue(element(array, Rate))};
    // Must follow both takeText calls, or a message that contains "wrong" would read as a refusal.
    return {std::move(reply), toJsonText(array)};
}

}  // namespace quibbix
