#pragma once

#include <iosfwd>
#include <random>
#include <string>
#include <string_view>

#include "devserver/core/clock.h"
#include "devserver/core/database.h"
#include "devserver/core/form.h"
#include "devserver/core/reply.h"

namespace quibbix::devserver {

class Outbox;
class PushHub;

/// One request and all that its handler may touch. Handlers run one at a time, each in a transaction.
struct Call {
    Form form;
    std::string_view body;
    Time now;
    std::mt19937_64& random;
    Database& db;
    Outbox& outbox;
    PushHub& pushes;
    std::ostream& terminal;
    std::string baseUrl;
    int passwordIterations;
};

}  // namespace quibbix::devserver
