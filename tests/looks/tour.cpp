/*
 * Drives a scripted phone through the game and examines the screen at each stop. `stop` lets the
 * screen settle, reports its blemishes as test failures and saves a picture if a folder is named.
 * The other stops build on it and then close or release what was open, so that the walk can go on.
 */
#include "tests/looks/tour.h"

#include <cstdlib>

#include <fmt/core.h>

#include "tests/looks/blemishes.h"

namespace quibbix {

Tour::Tour()
    : ScriptedPhone({.language = std::string(std::get<0>(GetParam())),
                     .device = std::string(std::get<1>(GetParam()).description)}) {
    settle();
    const Size content = app().layout.screen.size();
    // Fails if the device did not get the content size that its edition is named after.
    EXPECT_EQ(fmt::format("{}_{}x{}", state().currentLang == MenuLanguage::Swedish ? "sv" : "en", content.width,
                          content.height),
              nameOf(GetParam()));
}

std::string Tour::nameOf(const ParamType& edition) {
    return fmt::format("{}_{}", std::get<0>(edition), std::get<1>(edition).contentSize);
}

void Tour::stop(std::string_view name) {
    settle();
    for (const std::string& blemish : findBlemishes(platform())) {
        ADD_FAILURE() << name << ": " << blemish;
    }
    const char* const pictures = std::getenv("QUIBBIX_TOUR_PICTURES");  // NOLINT(concurrency-mt-unsafe)
    if (!pictures) return;
    const auto folder = std::filesystem::path(pictures) / nameOf(GetParam());
    std::filesystem::create_directories(folder);
    // The finer variants of the images come over a few frames.
    while (platform().stage.needsDrawing()) {
        draw();
    }
    shot(folder / fmt::format("{}.png", name));
}

void Tour::stopAtAlert(std::string_view name) {
    stop(name);
    if (!alert()) throw DriverError(fmt::format("no alert at '{}' in {}", name, summary()));
    back();
    settle();
}

void Tour::stopAndClose(std::string_view name) {
    stop(name);
    // With nothing open, going back would leave the scene itself.
    if (!state().isShowingAlert && overlay().empty())
        throw DriverError(fmt::format("nothing is open at '{}' in {}", name, summary()));
    back();
    settle();
}

void Tour::stopPulling(std::string_view name, std::string_view from) {
    const Point start = item(from).shown.centre();
    touch(TouchPhase::Began, 1, start);
    for (const float distance : {20.F, 70.F, 70.5F}) {
        touch(TouchPhase::Moved, 1, start + Point{0, distance});
    }
    stop(name);
    // The finger stays down during the stop. Cancelling lifts it without choosing the row.
    touch(TouchPhase::Cancelled, 1, start);
    wait(500ms);
}

void Tour::visit(std::string_view scene) {
    enter(scene);
    settle();
}

void Tour::pick(std::string_view name) {
    // The item must show its full height, give or take 0.1. Otherwise the list goes to its top and
    // then down a turn at a time, at most 100 times.
    const auto shows = [&] { return sees(name) && item(name).shown.height > item(name).box.height - 0.1F; };
    if (!shows()) scroll(100);
    for (int turn = 0; turn < 100 && !shows(); ++turn) {
        scroll(-1);
    }
    choose(name);
}

void Tour::openSocialSession() {
    state().currentUserData.FacebookId = "100001";
    state().hasFacebook = true;
    state().notFacebookNow = false;
}

}  // namespace quibbix
