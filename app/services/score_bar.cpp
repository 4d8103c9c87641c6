/*
 * Posts a signed, quiet request for the player's record, and redraws the score bar only when the
 * reply is a non-empty JSON array.
 */
#include "app/services/score_bar.h"

#include "app/records/json_fields.h"
#include "app/scenes/scene_hooks.h"

namespace quibbix {

void updateSb(App& app) {
    if (!app.state.signedIn()) return;
    const auto onReply = [&app](const Reply& reply) {
        const Json records = parseJson(reply.text);
        // Looked up when the reply comes, since the scenes may have changed after the request went
        // out.
        auto* const bar = app.scenes.loaded<ScoreBarHooks>(scene::sb);
        if (bar && records.is_array() && !records.empty()) bar->updatePic();
    };
    app.server.post("get_user.php", app.server.signedForm(), onReply, {.quiet = true});
}

}  // namespace quibbix
