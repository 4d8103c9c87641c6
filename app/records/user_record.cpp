/*
 * Turns JSON objects from the server into player records. `parseUserRecord` reads one, and
 * `parseUserRecords` hands it to `parseRecords` to apply to a whole array.
 */
#include "app/records/user_record.h"

#include "app/records/json_fields.h"

namespace quibbix {

std::optional<UserRecord> parseUserRecord(const Fields& fields) {
    if (fields.text("UserId").empty()) return std::nullopt;
    // A missing number stays empty and so differs from 0, whereas a missing text cannot be told
    // from an empty one.
    return UserRecord{.UserId = fields.text("UserId"),
                      .UserName = fields.text("UserName"),
                      .PersonalSecret = fields.text("PersonalSecret"),
                      .Mail = fields.text("Mail"),
                      .FacebookId = fields.text("FacebookId"),
                      .LanguageLocale = fields.text("LanguageLocale"),
                      .Ads = fields.number("Ads"),
                      .Multi = fields.number("Multi"),
                      .PlayedRounds = fields.number("PlayedRounds"),
                      .GlobalScore = fields.number("GlobalScore"),
                      .GlobalPlace = fields.number("GlobalPlace"),
                      .Created = fields.text("Created"),
                      .LastActivity = fields.text("LastActivity"),
                      .TimeNow = fields.text("TimeNow")};
}

std::optional<std::vector<UserRecord>> parseUserRecords(std::string_view reply) {
    // Entries that are no objects or lack an id are dropped: `[{"UserId":7},{},5]` gives one
    // record. An empty array gives an empty list, not nothing.
    return parseRecords(reply, parseUserRecord);
}

}  // namespace quibbix
