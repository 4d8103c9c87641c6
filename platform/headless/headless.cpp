/*
 * Runs a Platform without a window, on a clock that moves in frame steps. The constructor builds
 * the platform and then the application, settles, and sends Launch; after that `wait` alternates
 * clock steps, `advance` and `finishRequests`. Replies come in while the clock stands still, so a
 * slow network costs no virtual time.
 */
#include "platform/headless/headless.h"

#include <ctime>
#include <stdexcept>

#include "platform/net/curl_http.h"

namespace quibbix {

Headless::Headless(const std::filesystem::path& home, const ApplicationFactory& makeApplication,
                   HeadlessOptions options)
    : deployment_(installedResources(), home),
      clock_(options.epoch.value_or(std::time(nullptr))),
      screen_(deployment_),
      drawsInMemory_(!options.graphics),
      realHttp_(options.http ? nullptr : makeCurlHttp()),
      platform_({deployment_, clock_, options.graphics ? *options.graphics : screen_.graphics(),
                 options.http ? *options.http : *realHttp_, options.disk ? *options.disk : realDisk_, audio_, shell_}),
      application_(makeApplication(platform_)) {
    platform_.settle();
    platform_.system(SystemEvent::Launch);
}

Headless::~Headless() {
    platform_.scenes.shutDown();
}

// A long poll counts as Listening, not Busy, so an open one does not keep this loop going.
void Headless::finishRequests() {
    platform_.deliverReplies();
    while (platform_.http.activity() == Http::Activity::Busy) {
        platform_.http.wait(20ms);
        platform_.deliverReplies();
    }
}

void Headless::wait(Millis time) {
    finishRequests();
    for (const Millis end = clock_.now() + time; clock_.now() < end;) {
        // Finds the next frame: 0 ms gives frame 1 at 16 ms, 16 gives 33, 33 gives 50. Without the
        // extra 1 ms, the rounded-down 16 would give frame 1 again and the clock would stop
        // moving.
        const auto frame = (clock_.now() + 1ms) * 60 / 1s + 1;
        clock_.advance(std::min(end, Millis(frame * 1000 / 60)) - clock_.now());
        platform_.advance();
        finishRequests();
    }
}

const Offscreen& Headless::draw() {
    if (!drawsInMemory_) throw std::logic_error("the frames are drawn elsewhere");
    if (platform_.stage.needsDrawing()) screen_.render(platform_.stage);
    return screen_;
}

}  // namespace quibbix
