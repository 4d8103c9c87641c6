#include "settings/account/verdicts.h"

#include <algorithm>

namespace quibbix::settings {
namespace {

Verdict verdictOn(const Reply& reply, const Verdicts& verdicts) {
    const auto found = std::ranges::find_if(verdicts, [&](const Verdict& verdict) {
        return verdict.marker.empty() ? !reply.isErrorPage() : reply.has(verdict.marker);
    });
    return found == verdicts.end() ? Verdict{{}, Outcome::Refused, "Unexpected error"} : *found;
}

void show(App& app, const Verdict& verdict) {
    const TextKey title = verdict.outcome == Outcome::Done ? TextKey("Done") : TextKey("Error");
    app.showAlertText(title, app.tr(verdict.message) + (verdict.restOfMessage ? verdict.restOfMessage(app) : ""));
}

}  // namespace

ReplyHandler announce(App& app, Verdicts verdicts, Action onDone) {
    return [&app, asker = app.state.currentUser, verdicts = std::move(verdicts),
            onDone = std::move(onDone)](const Reply& reply) {
        const Verdict verdict = verdictOn(reply, verdicts);
        // Somebody else would take the news for their own.
        if (!app.state.signedIn() || app.state.currentUser == asker) show(app, verdict);
        if (verdict.outcome == Outcome::Done) onDone();
    };
}

Action whileSignedIn(App& app, Action action) {
    return [&app, account = app.state.currentUser, action = std::move(action)] {
        if (app.state.currentUser == account) action();
    };
}

}  // namespace quibbix::settings
