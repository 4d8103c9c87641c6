#pragma once

#include <gmock/gmock.h>

#include "matches/records/overview_params.h"
#include "tests/matches/list_records.h"
#include "tests/support/phone.h"

namespace quibbix::matches {

/// Alice's phone, on which the screens beyond the lists only note what they were entered with.
class ListPhone : public ScriptedPhone {
public:
    ListPhone() {
        signIn();
        state().isNoob = false;
        for (const auto name : {scene::matchOverview, scene::multiMatchOverview, scene::profile}) {
            app().scenes.define(name, [this] { return std::make_unique<Probe>(*this); });
        }
    }

    /// Enters the scene, with these as the server's standing answers.
    void show(std::string_view name, const std::vector<sample::Record>& games,
              const std::vector<sample::Record>& requests = {}) {
        net.answer("get_matches.php", sample::reply(games));
        net.answer("get_match_requests.php", sample::reply(requests));
        enter(name);
        settle();
        net.forgetSent();
    }

    /// Drags from the item downwards, until the list is that far past its top.
    void pull(std::string_view name, float distance) {
        const Point from = item(name).box.centre();
        drag(from, from + Point{0, 2 * distance});
        wait(400ms);
    }

    /// "Title | message | the buttons" of the open alert.
    std::string dialog() const {
        if (!alert()) return {};
        return fmt::format("{} | {} | {}", alert()->title, alert()->message, fmt::join(alert()->buttons, " "));
    }

    bool spins() const { return sees("images/spinner.png"); }

    std::optional<OverviewParams> opened;

private:
    struct Probe : Scene {
        explicit Probe(ListPhone& phone) : Scene(phone.platform().stage), phone(phone) {}

        void onWillShow(const SceneParams& params) override {
            if (const auto* overview = params.as<OverviewParams>()) phone.opened = *overview;
        }

        ListPhone& phone;
    };
};

}  // namespace quibbix::matches
