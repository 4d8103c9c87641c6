#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbix {

class Fields;

/// A player. Which fields come depends on the reply; a text that did not come is empty.
struct UserRecord {
    std::string UserId;
    std::string UserName;
    std::string PersonalSecret;
    std::string Mail;
    std::string FacebookId;
    std::string LanguageLocale;
    std::optional<double> Ads;
    std::optional<double> Multi;
    std::optional<double> PlayedRounds;
    std::optional<double> GlobalScore;
    std::optional<double> GlobalPlace;
    std::string Created;  ///< These three are server datetimes.
    std::string LastActivity;
    std::string TimeNow;

    bool isDeleted() const { return UserId == "-1"; }
    bool isLinked() const { return FacebookId.size() > 5; }
    /// Made through the social network, and never given a mail address.
    bool isSocialOnly() const { return Mail.size() < 2; }
};

/// Nothing without a `UserId`.
std::optional<UserRecord> parseUserRecord(const Fields& fields);

/// Nothing when the reply is no array.
std::optional<std::vector<UserRecord>> parseUserRecords(std::string_view reply);

}  // namespace quibbix
