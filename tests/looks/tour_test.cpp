/*
 * Leads the game past its screens in both menu languages and on five devices, and stops at each to
 * look for blemishes. Most walks sign in to the busy account, whose standing answers fill the
 * lists, and change an answer or the state just before they visit a scene that depends on it. The
 * names and scores they choose come from that account, so a change there can break a step here. A
 * last test puts known blemishes on a screen to show that they are found.
 */
#include "tests/looks/tour.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/accounts/social_account_dialog.h"
#include "app/scenes/round_start.h"
#include "devserver/services/line_chart.h"
#include "matches/service/viewed_player.h"
#include "platform/text/strings.h"
#include "tests/app/fake_social.h"
#include "tests/looks/blemishes.h"
#include "tests/looks/busy_account.h"
#include "tests/support/round_play.h"

namespace quibbix {
namespace {

using busy::names;

TEST_P(Tour, BeforeSigningIn) {
    stop("start");
    choose("images/languageButton.png");
    stopAndClose("start-language");
    pickText("Try offline");
    stopAndClose("start-practice");
    state().facebookResponse = {"100001", "Wolfgang Wennerholm-Montgomery"};
    openDialog<SocialAccountDialog>(app());
    stopAndClose("start-social-account");

    pickText("Login with Quibbix account");
    stop("start-login");
    fill(tr("Username / Mail"), names[0]);
    fill(tr("Password"), "secret");
    stop("start-login-typing");
    pickText("Login");
    stop("start-login-waiting");
    // The login has had no answer until now, which is what the stop before shows. Dropping the
    // request makes it fail and brings the alert.
    net.drop(net.endpoints().back());
    stopAtAlert("start-login-failed");

    visit(scene::createAccount);
    stop("start-new-account");
    app().showAlert("Succeeded",
                    "Succeeded to create new user, confirm creation email within 4 hours to proceed!\n"
                    "Notice that it is possible that the mail will land in your junk/spam folder!");
    stopAtAlert("start-new-account-made");
}

TEST_P(Tour, AsANewcomer) {
    signIn();
    // Both lists must be empty before the menu is visited, or it would not be a newcomer's.
    net.answer("get_matches.php", "[]");
    net.answer("get_match_requests.php", "[]");
    visit(scene::mainMenu);
    stop("newcomer-menu");
    choose("images/introButtonA.png");
    // Nine slides are left by the button, and the tenth gets its stop after the loop. Two digits
    // keep the pictures in order, with 02 before 10.
    for (int slide = 1; slide < 10; ++slide) {
        stop(fmt::format("newcomer-slide-{:02}", slide));
        choose("images/forward.png");
        wait(slideTime);
    }
    stop("newcomer-slide-10");
    for (const auto name : {scene::history, scene::play, scene::statistics}) {
        visit(name);
        stop(fmt::format("newcomer-{}", name));
    }
}

TEST_P(Tour, TheListsOfGames) {
    busy::signIn(*this);
    stop("menu");
    stopPulling("menu-pulled", names[1]);
    choose("images/warningSprite.png");
    stop("menu-toast");
    wait(2s);
    // These are ids 5 to 9: two ongoing games and three requests, which answer a choice with an
    // alert and do not open a match.
    for (const std::size_t player : {4, 5, 6, 7, 8}) {
        pick(names.at(player));
        stopAtAlert(fmt::format("menu-about-{}", player));
    }
    scroll(-100);
    stop("menu-end");
    pick(tr("Multiplayer game") + tr(" (can be started)"));
    stopAtAlert("menu-about-party");

    visit(scene::matches);
    stop("ongoing");
    choose(names[1]);
    stopAtAlert("ongoing-about");

    // History asks the same endpoint as the ongoing games, so the answer has to change before the
    // visit.
    net.answer("get_matches.php", busy::finishedGames());
    visit(scene::history);
    stop("history");
    stopPulling("history-pulled", names[1]);
    net.answer("get_rounds.php", busy::roundsOfMatch(10, 10, 10));
    openSocialSession();
    pick(names[2]);
    stop("history-match");
}

TEST_P(Tour, FindingOpponents) {
    busy::signIn(*this);
    FakeSocial::install(*this);
    openSocialSession();
    visit(scene::find);
    stop("invite");

    visit(scene::play);
    pickText("Facebook friends");
    stop("finder-social");
    pickText("Earlier opponents");
    choose(names[8]);
    stop("finder-player");
    choose(tr("Start game"));
    stopAndClose("finder-challenge");
    pickText("Multi player game");
    choose(names[8]);
    choose(names[6]);
    stop("finder-party");
    wait(3s);
    pickText("Start");
    stopAndClose("finder-invitation");
}

TEST_P(Tour, TheOverviews) {
    busy::signIn(*this);
    pick(names[1]);
    stop("match");
    // The account's match has three rounds by the player, of 237, 181 and 74 points, and four by
    // the opponent, the last of 210. Choosing 237 opens a layout. The 210 belongs to a round that
    // the player has yet to play, and choosing it brings only a toast.
    stopPulling("match-pulled", "181");
    choose("237");
    stopAndClose("match-layout");
    choose("210");
    stop("match-toast");
    wait(2s);
    choose("images/cross.png");
    stopAtAlert("match-surrender");
    choose("images/mail.png");
    stop("match-chat");
    tap(item("").shown.centre());
    type("Yes, and this time I am going to win every single round!");
    wait(300ms);
    stop("match-chat-typing");

    // The player has played two rounds and the opponent one, so it is the opponent's turn.
    net.answer("get_rounds.php", busy::roundsOfMatch(3, 2, 1));
    visit(scene::mainMenu);
    pick(names[1]);
    stop("match-waiting");

    visit(scene::mainMenu);
    pickText("Multiplayer game");
    stop("match-party");
}

TEST_P(Tour, ARound) {
    busy::signIn(*this);
    state().specialLevel = 1;
    state().currentWordList = WordList::Sowpods;
    enter(scene::game,
          SceneParams(RoundStartParams{.gameId = "2", .roundNum = 4, .dices = splitCharacters(busy::dice)}));
    wait(700ms);
    stop("round-loading");
    wait(1800ms);
    stop("round-cover");
    choose(tr("PLAY"));
    wait(1500ms);
    stop("round-countdown");
    wait(1500ms);
    // A slash starts the next row and a dot skips a cell. This puts "bright" in row 4, with the
    // beginnings of "quiz" and "star" above it in columns 3 and 6.
    layWords(*this, "//...q/...u..s/.bright");
    stop("round-long-word");
    // Finishes "quiz" and "star" downwards and adds "word" in row 6, through the last letter of
    // "star". That makes 15 of the 20 dice.
    layWords(*this, "/////...z..a/....word");
    wait(20s);
    stop("round");
    touch(TouchPhase::Began, 1, item(tr("Cancel")).shown.centre());
    stop("round-hold");
    // Cancelled and not ended, so that the button is shown held but the round goes on.
    touch(TouchPhase::Cancelled, 1, {});
    // The last five dice turn "bright" into "brighten" and "word" into "wordy", and put "box" down
    // column 1. With all 20 laid, the bingo follows.
    layWords(*this, "////.......en/.o/.x......y");
    wait(1s);
    stop("round-bingo");
    wait(3s);
    stopAtAlert("round-over");
    stop("round-summary");
}

TEST_P(Tour, TheStatistics) {
    busy::signIn(*this);
    openSocialSession();
    visit(scene::statistics);
    stop("statistics");
    pick("images/graph.png");
    stopAndClose("statistics-no-chart");
    // The chart is drawn in the size that the game asked for when the dialog was opened without
    // one. A field of "300x200" would give 300 and 200. If it is missing, the conversion throws
    // and the test fails.
    const auto size = split(net.last("chart").field("chs").value_or(""), 'x');
    net.answer("chart", devserver::drawPng({std::stoi(size.at(0)),
                                            std::stoi(size.at(1)),
                                            tr("Average score/round"),
                                            15,
                                            {96, 112, 148, 129, 163},
                                            200,
                                            0x008000,
                                            0x000000,
                                            0xFFFFFF}));
    stop("statistics-middle");
    pick("images/graph.png");
    stopAndClose("statistics-chart");
    scroll(-100);
    stop("statistics-end");

    choose(tr("Ranking"));
    wait(400ms);
    stop("statistics-ranking");
    choose(tr("Achievements"));
    wait(700ms);
    for (int page = 1; page <= 10; ++page) {
        stop(fmt::format("goals-{:02}", page));
        // The stroke goes 300 points upwards and fits on the smallest device, which is 320 by 480.
        drag({160, 350}, {160, 50});
    }

    // The id must be set before the fetch, and it is the one that `get_other_user.php` answers
    // with.
    state().currentFriendId = "2";
    matches::fetchFriendData(app());
    visit(scene::profile);
    stop("statistics-profile");
}

TEST_P(Tour, TheSettings) {
    busy::signIn(*this);
    visit(scene::settings);
    stop("settings");
    choose("images/questionmark.png");
    stopAtAlert("settings-info");
    // `stopAndClose` throws if the row opened nothing, so each of these rows must lead to a
    // dialog.
    const auto stopAt = [this](TextKey row, std::string_view name) {
        pickText(row);
        stopAndClose(fmt::format("settings-{}", name));
    };
    stopAt("Change username", "name");
    stopAt("Change password", "password");
    stopAt("Change email", "mail");
    stopAt("Delete user", "delete");
    stopAt("Help", "help");
    stopAt("Public location flag", "flag");
    stopAt("Contact", "contact");
    scroll(-100);
    stop("settings-end");

    // The settings are left and entered anew once the state has changed, and now have a row for
    // setting mail and password.
    visit(scene::mainMenu);
    openSocialSession();
    state().currentUserData.Mail = "-";
    visit(scene::settings);
    stopAt("Set mail & password", "social-mail");
    stopAt("Delete user", "social-delete");
}

TEST(Blemishes, AreFoundOnAScreenThatHasThem) {
    ScriptedPhone phone;
    phone.settle();
    // The start screen lies in a lower layer, so its texts are not compared with these.
    Node& layer = phone.platform().stage.layer(Layer::Dialogs);
    layer.add<Text>("Edge", Point{315, 20});
    layer.add<Text>("Far too long", Point{160, 60}, TextStyle{.maxWidth = 20});
    layer.add<Text>("Under", Point{160, 100});
    layer.add<Text>("Over", Point{170, 110});
    layer.add<Image>("images/none.png", Point{160, 200});
    // Asks for exactly these four, in the order in which the nodes were added, so the start screen
    // below must have no blemish of its own.
    EXPECT_THAT(findBlemishes(phone.platform()),
                testing::ElementsAre("'Edge' is cut off at its side", "'Far too long' is shortened",
                                     "'Over' lies on 'Under'", "the image 'images/none.png' is missing"));
}

// The content size is what the screen comes to after scaling: 640 by 1136 is halved to 320 by 568,
// while 768 by 1024 is divided by about 2.13 to give 360 by 480. The constructor of `Tour` checks
// each of them.
constexpr std::array<TouredDevice, 5> devices{{
    {"320x570", R"("screen":[640,1140])"},
    {"320x568", R"("model":"iPhone","screen":[640,1136])"},
    {"320x512", R"("screen":[640,1024])"},
    {"320x480", R"("model":"iPhone","screen":[640,960])"},
    {"360x480", R"("model":"iPad","screen":[768,1024])"},
}};

// Two languages on five devices make ten editions of every tour, with names like "sv_320x480".
INSTANTIATE_TEST_SUITE_P(, Tour, testing::Combine(testing::Values("en", "sv"), testing::ValuesIn(devices)),
                         [](const auto& edition) { return Tour::nameOf(edition.param); });

}  // namespace
}  // namespace quibbix
