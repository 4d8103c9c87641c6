/*
 * Walks a phone through the app by what is on its screen, as a table of visits that each end in a
 * given scene and a table of chores that get something done. A walk is a chain of taps, presses
 * and fills, and nearly all of these go through one function that lets the phone settle and then
 * calls the observer. An errand may also name something for the server to arrange beforehand.
 * Signing in comes before a walk, since walks start at the owner's main menu.
 */
#include "tests/endurance/errands.h"

#include "tests/endurance/invariants.h"
#include "tests/settings/settings_steps.h"
#include "tests/support/round_play.h"

namespace quibbix::endurance {
namespace {

constexpr std::string_view socialName = "Alva Testberg";
// As a char pointer it converts to the std::string that fill wants in its brace lists.
constexpr const char* password = Player::password.data();

Hands& openSettings(Hands& hands) {
    return hands.tap("images/settings.png");
}

Hands& logOut(Hands& hands) {
    return openSettings(hands).press("Log out");
}

// Works because the town gives both phone owners matches with Carol.
Hands& openMatch(Hands& hands) {
    return hands.tap("carol");
}

// The label is put together from a translated part and a number, so it goes to tap; press would
// look up the whole text as one key.
void openLayout(Hands& hands) {
    hands.tap(hands.phone.app().tr("Round ") + "1");
}

Hands& openMultiGame(Hands& hands) {
    return hands.press("Multiplayer game");
}

Hands& listFriends(Hands& hands) {
    return hands.press("Start new game").press("Friends");
}

void enterOngoing(Phone& phone) {
    // No button leads there.
    phone.enter(scene::matches);
}

// Cancelling right after the start still leads to the scoreboard, as the visit of that name shows,
// and Continue is pressed there. No word has to be laid.
void playNextRound(Hands& hands) {
    hands.press("Play next round").run(startRound).run(cancelRound).press("Continue");
}

void daveChallenges(const Town& town, const Account& owner) {
    town.dave.challenge(owner);
}

void daveInvites(const Town& town, const Account& owner) {
    town.dave.invite(owner, town.carol);
}

// The owner accepts through the server and not on the phone, so the phone's first sight of the
// match is one that Dave has already given up.
void daveSurrenders(const Town& town, const Account& owner) {
    daveChallenges(town, owner);
    town.dave.surrender(owner.accept(town.dave));
}

// clang-format off
constexpr Errand visitTable[] = {
    {scene::matchOverview,      [](Hands& h) { openMatch(h); }},
    {scene::sam,                [](Hands& h) { openLayout(openMatch(h)); }},
    {scene::chat,               [](Hands& h) { openMatch(h).tap("images/mail.png"); }},
    {scene::profile,            [](Hands& h) { openMatch(h).tap("carol"); }},
    {scene::multiMatchOverview, [](Hands& h) { openMultiGame(h); }},
    {scene::game,               [](Hands& h) { h.press("Start new game").press("Practice").press("PLAY").run(startRound); }},
    {scene::scoreboard,         [](Hands& h) { h.press("Start new game").press("Practice").press("PLAY").run(startRound).run(cancelRound); }},
    {scene::play,               [](Hands& h) { listFriends(h); }},
    {scene::history,            [](Hands& h) { h.tap("images/history.png"); }},
    {scene::find,               [](Hands& h) { h.tap("images/invite.png"); }},
    {scene::statistics,         [](Hands& h) { h.tap("images/stats.png"); }},
    {scene::sb,                 [](Hands& h) { h.tap("images/stats.png").press("Ranking"); }},
    {scene::graph,              [](Hands& h) { h.tap("images/stats.png").tap("images/graph.png"); }},
    {scene::matches,            [](Hands& h) { h.run(enterOngoing); }, daveChallenges},
    {scene::mainMenu,           [](Hands&) {}},
    {scene::settings,           [](Hands& h) { openSettings(h); }},
    {scene::intro,              [](Hands& h) { openSettings(h).press("Intro"); }},
    {scene::startscreen,        [](Hands& h) { logOut(h); }},
    {scene::loginUser,          [](Hands& h) { logOut(h).press("Login with Quibbix account"); }},
    {scene::createAccount,      [](Hands& h) { logOut(h).press("Create Quibbix account"); }},
};

// The order matters, as the chores share one town and one phone's files. Where a third member is
// given, it runs on the server before the walk. The password chore types the same password into
// all three fields, so signIn can go on using it.
constexpr Errand choreTable[] = {
    {"play a round",             [](Hands& h) { playNextRound(openMatch(h)); }},
    {"play a multi-player round", [](Hands& h) { playNextRound(openMultiGame(h)); }},
    {"look back",                [](Hands& h) { openLayout(h.tap("images/history.png").tap("carol")); }},
    {"decline",                  [](Hands& h) { h.tap("dave").press("Remove"); }, daveChallenges},
    {"accept and surrender",     [](Hands& h) { h.tap("dave").press("Accept").tap("images/cross.png").press("Confirm"); }, daveChallenges},
    {"clear a won match",        [](Hands& h) { h.press("Opponent has surrendered").press("Remove"); }, daveSurrenders},
    {"challenge and abort",      [](Hands& h) {
        // Dave is on the list because the town made him a friend. Going home in between is needed,
        // since the challenge is aborted from the main menu.
        listFriends(h).tap("dave").press("Start game").press("Confirm").closeAlerts().run(goHome);
        h.press("Waiting for acceptation").press("Abort");
    }},
    {"invite and abort",         [](Hands& h) {
        h.press("Start new game").press("Random").press("Multi player game").tap("carol").tap("dave").press("Start").press("Invite").run(goHome);
        // The 2 stands for Carol and Dave, who were both tapped above. Inviting another number of
        // players changes the label to look for.
        h.tap(h.phone.app().tr("Waiting for ") + "2" + h.phone.app().tr(" players to accept")).press("Abort");
    }},
    {"decline an invitation",    [](Hands& h) { h.press("Multiplayer game request from").press("Remove"); },
                                 [](const Town& town, const Account& owner) { town.carol.invite(owner, town.dave); }},
    {"accept an invitation",     [](Hands& h) { h.press("Multiplayer game request from").press("Accept"); }, daveInvites},
    {"search",                   [](Hands& h) { h.press("Start new game").press("Earlier opponents").fill({"a"}).tap("images/searchPic.png").tap("carol"); }},
    {"make a friend",            [](Hands& h) { h.press("Start new game").press("Random").tap("carol").press("Visit profile").press("Add friend").press("Remove friend"); }},
    {"compare with friends",     [](Hands& h) { h.tap("images/stats.png").press("Ranking").press("Friends").press("Achievements"); }},
    {"invite by mail",           [](Hands& h) { h.tap("images/invite.png").fill({"erin@example.com"}).press("Invite"); }},
    {"change the flag",          [](Hands& h) { openSettings(h).press("Public location flag").press("Norwegian").back().back(); }},
    {"change the name",          [](Hands& h) { openSettings(h).press("Change username").fill({h.owner.name() + "2", password}).press("Change"); }},
    {"change the password",      [](Hands& h) { openSettings(h).press("Change password").fill({password, password, password}).press("Change"); }},
    {"change the mail",          [](Hands& h) { openSettings(h).press("Change email").fill({"new@example.com", password}).press("Change"); }},
    {"link and unlink",          [](Hands& h) { openSettings(h).press("Connect to facebook").tap(socialName).closeAlerts().press("Disconnect from facebook"); }},
    {"ask for deletion",         [](Hands& h) { openSettings(h).press("Delete user").fill({password}).press("Delete"); }},
    {"log in",                   [](Hands& h) { signIn(logOut(h)); }},
    {"lose the password",        [](Hands& h) { logOut(h).press("Login with Quibbix account").fill({h.owner.mail(), ""}).press("Lost password"); }},
    {"sign up",                  [](Hands& h) { logOut(h).press("Create Quibbix account").fill({"erin", "erin@example.com", password}).press("Create account"); }},
    {"live a social life",       [](Hands& h) {
        // This goes on under a new social account, so the phone no longer belongs to the owner
        // afterwards. signIn copes with that by comparing the user's id.
        logOut(h).press("Login with Facebook").tap(socialName).fill({"alva"}).press("Create account").closeAlerts();
        h.press("Start new game").press("Facebook friends").back();
        openSettings(h).press("Set mail & password").fill({"alva@example.com", password, password}).press("Set").closeAlerts();
        h.press("Delete user").press("Delete");
    }},
};
// clang-format on

}  // namespace

// The observer runs after settling, so it sees the screen that the step led to and not one in
// motion. If the step throws, neither of the two happens.
Hands& Hands::run(const std::function<void(Phone&)>& step) {
    step(phone);
    phone.settle();
    afterStep_();
    return *this;
}

// Scrolls at most 4 times, 200 units each, and then taps whether or not the item came into view; a
// missing item is left to the phone to report. An alert stops the scrolling at once. The scrolls
// themselves are not shown to the observer.
Hands& Hands::tap(std::string_view name) {
    constexpr int mostScrolls = 4;
    const auto inFullView = [&] {
        // One unit may be missing, so an item 40 high counts as fully in view from 39 on. One that
        // is cut off further is scrolled first.
        return phone.sees(name) && phone.item(name).shown.height >= phone.item(name).box.height - 1;
    };
    for (int scrolls = 0; scrolls < mostScrolls && !phone.alert() && !inFullView(); ++scrolls) {
        phone.drag({160, 420}, {160, 220});
        phone.wait(400ms);
    }
    return run([name](Phone& phone) { phone.tap(name); });
}

// Needs one text for each field on show, so a field to be left blank still takes an empty string,
// as in "lose the password". It does not go through run, so the observer sees the result only
// after the next step.
Hands& Hands::fill(const std::vector<std::string>& texts) {
    const auto fields = settings::itemsOfKind(phone, ScreenItem::Kind::Field);
    if (fields.size() != texts.size()) throw DriverError("other fields are on show in " + phone.summary());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        // The fields are looked up again for each text, because filling one may move the others.
        phone.fill(settings::itemsOfKind(phone, ScreenItem::Kind::Field).at(index).box.centre(), texts[index]);
    }
    return *this;
}

Hands& Hands::back() {
    return run(&Phone::back);
}

// Goes back once for each alert, since closing one may bring up the next. With no alert it does
// nothing, so walks can call it where an alert is merely possible.
Hands& Hands::closeAlerts() {
    while (phone.alert()) {
        back();
    }
    return *this;
}

// The span points into a table that lasts as long as the program, so callers may keep it.
std::span<const Errand> visits() {
    return visitTable;
}

std::span<const Errand> chores() {
    return choreTable;
}

// Handles three cases: the owner's main menu, where nothing is done; someone else's, which is
// logged out first; and the start screen, where the login begins directly.
void signIn(Hands& hands) {
    const Phone& phone = hands.phone;
    // Compares the id and not the name, because a chore changes the name.
    if (phone.scene() == scene::mainMenu && phone.state().currentUser == hands.owner.id()) return;
    if (phone.scene() == scene::mainMenu) logOut(hands);
    hands.press("Login with Quibbix account").fill({hands.owner.mail(), password}).press("Login").closeAlerts();
}

}  // namespace quibbix::endurance
