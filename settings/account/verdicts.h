#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace quibbix::settings {

enum class Outcome { Refused, Done };

/// What a marker in a reply means, and what the player is told.
struct Verdict {
    std::string_view marker;  ///< None stands for any reply but an error page.
    Outcome outcome;
    TextKey message;
    std::string (*restOfMessage)(const App&) = nullptr;
};

/// The first whose marker is found decides.
using Verdicts = std::vector<Verdict>;

/// Tells the player how a request went and runs `onDone` if it went well, whichever screen is up by then.
ReplyHandler announce(App& app, Verdicts verdicts, Action onDone);

/// The action, for as long as the account that is signed in now is the one signed in.
Action whileSignedIn(App& app, Action action);

}  // namespace quibbix::settings
