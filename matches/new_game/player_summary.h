#pragma once

#include "app/records/user_record.h"
#include "app/texts/text_key.h"

namespace quibbix::matches {

/// "5 minutes ago", by the server's clock. A question mark when either time is missing.
std::string lastActivityText(const UserRecord& player, MenuLanguage language);

/// Name, rating and last activity, one to a line.
std::string playerSummary(const UserRecord& player, MenuLanguage language);

}  // namespace quibbix::matches
