#pragma once

#include <array>

#include "platform/net/http.h"
#include "platform/system/random.h"

namespace quibbix::endurance {

/// A way to make a hostile reply of a true one. Those that can keep enough of it to get deep into its parser.
struct Spoiler {
    std::string_view name;
    HttpResponse (*spoil)(const std::string& truth, Random& random);
};

extern const std::array<Spoiler, 8> spoilers;

}  // namespace quibbix::endurance
