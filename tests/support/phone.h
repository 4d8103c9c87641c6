#pragma once

#include "main/game.h"
#include "tests/support/driver.h"
#include "tests/support/fake_http.h"
#include "tests/support/temp_folder.h"

namespace quibbix {

struct PhoneSetup {
    std::string language = "en";
    std::string device;    ///< More members for the deployment's `device`, as JSON: `"model":"iPad"`.
    std::string services;  ///< The base URL of a development server. Without one there are no plug-in services.
};

/// A home folder, set up for a test. It outlives the runs of the game in it.
class Home : public TempFolder {
public:
    explicit Home(const PhoneSetup& setup = {});
};

/// The game under the driver, with the steps that many tests take.
class Phone : public Driver {
public:
    explicit Phone(const Home& home, HeadlessOptions options = {}) : Driver(home.path(), makeGame, options) {}

    Game& game() const { return static_cast<Game&>(application()); }
    App& app() const { return game().app; }
    State& state() const { return app().state; }

    /// Lets replies arrive and transitions end.
    void settle();
    /// A tap, and whatever it sets off.
    void choose(std::string_view name);
    /// Replaces the text of the field with that placeholder, or of the one at that point.
    void fill(std::string_view placeholder, std::string_view text) { fill(item(placeholder).shown.centre(), text); }
    void fill(Point field, std::string_view text);
    /// "Title: message" of the open alert, which is then closed by its first button. Empty when none is open.
    std::string takeAlert();
    /// Runs the app in real time, as a push needs, until the condition holds. Throws after some seconds.
    void waitUntil(const std::function<bool()>& condition);

    /// The first switch on the screen.
    void flipSwitch();
    /// Scrolls the table in view until the whole of that row shows.
    void scrollTo(std::string_view label);
    /// The text to the right of a row's label; empty when there is none.
    std::string valueOf(std::string_view label);
    /// The three best scores, the losses and the wins.
    std::string scoreBar() const;
};

/// The parts of a `ScriptedPhone` that must be there before the game starts.
struct ScriptedParts {
    Home home;
    FakeHttp net;
};

/// A phone of its own whose server is the test.
class ScriptedPhone : public ScriptedParts, public Phone {
public:
    explicit ScriptedPhone(const PhoneSetup& setup = {}, Graphics* graphics = nullptr)
        : ScriptedParts{Home(setup)}, Phone(home, {.http = &net, .graphics = graphics}) {}

    /// Makes "alice", id 1, secret "s3cret", the signed-in player, without a request or a change of scene.
    void signIn();
};

}  // namespace quibbix
