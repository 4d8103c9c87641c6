#pragma once

#include <cstdint>
#include <string>

#include "app/records/totals_record.h"
#include "app/records/user_record.h"
#include "stats/totals/figures.h"

namespace quibbix::stats {

/// A player's figures as they are shown; at first, as they read before any reply.
struct PersonalValues {
    std::string globPlace = "0";
    std::string globSc = "0";
    std::string firstGameP = noDate;
    std::string lasAct = noDate;
    std::string totDays = "0";
    std::string best3r = "0";
    std::string best5r = "0";
    std::string best10r = "0";
    std::string avgScr = "0.0";
    std::string totR = "0";
    std::string totS = "0";
    std::string totG = "0";
    std::string totWin = "0";
    std::string totLosses = "0";
    std::string totDraws = "0";
    std::string totB = "0";
    std::string perB = "0 %";
    std::string rPerDay = "0";
};

/// `now` is in seconds since the epoch.
PersonalValues personalValuesOf(const TotalsRecord& totals, const UserRecord& player, std::int64_t now);

}  // namespace quibbix::stats
