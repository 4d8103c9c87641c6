/*
 * Checks how new goals are told from old ones and announced one after another. serverSays asks for
 * the goals, answers and lets the reply arrive; the first reply sets the baseline without a word,
 * and later ones are compared with it. Announcements follow the phone's clock, so the waits are
 * part of what is tested.
 */
#include "app/goals/goals.h"

#include <gmock/gmock.h>

#include "tests/app/fake_social.h"

namespace quibbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Goals : testing::Test {
    Goals() { phone.signIn(); }

    void serverSays(std::initializer_list<int> reached) {
        std::string flags(45, '0');
        for (const int goal : reached) {
            // Goals count from 1 and characters from 0, so goal 8 sets flags[7].
            flags[static_cast<std::size_t>(goal) - 1] = '1';
        }
        serverSays("goals: " + flags + " and 11", 200);
    }

    void serverSays(const std::string& text, int status) {
        getGoalArray(phone.app());
        phone.net.reply("set_goal_done.php", text, status);
        phone.wait(0ms);
    }

    ScriptedPhone phone;
};

TEST_F(Goals, NewOnesAreAnnouncedOneAtATimeOnceThereIsABaseline) {
    serverSays({1});
    phone.wait(4s);
    EXPECT_EQ(phone.takeAlert(), "");

    serverSays({1, 8, 12, 21, 44});
    serverSays({1, 8, 12, 21, 44});
    phone.wait(2990ms);
    EXPECT_EQ(phone.takeAlert(), "");
    phone.wait(2s);
    EXPECT_THAT(phone.alert()->buttons, ElementsAre("Ok"));
    EXPECT_EQ(phone.takeAlert(),
              "Goal accomplished: You accomplished the goal 'Have 10 seconds left'\nCongratulations!\nCheck the goals "
              "in the statistics area!");
    // The pause runs from the moment the first alert is taken: 990ms is too early for the next,
    // 1000ms is enough.
    phone.wait(990ms);
    EXPECT_EQ(phone.takeAlert(), "");
    phone.wait(10ms);
    EXPECT_THAT(phone.takeAlert(), HasSubstr("Score 0 points"));
    // Four flags were new, but just two are announced, and the repeated reply adds none.
    phone.wait(5s);
    EXPECT_EQ(phone.takeAlert(), "");
    EXPECT_THAT(phone.audio().played, ElementsAre("sounds/goal.mp3", "sounds/goal.mp3"));
}

TEST_F(Goals, AnErrorPageChangesNothingAndAReplyWithoutFlagsKeepsTheBaseline) {
    serverSays({3});
    serverSays("Error 501", 501);
    EXPECT_TRUE(phone.state().goalArray.reached(3));
    serverSays("no", 200);
    // goalArray follows the latest reply and loses goal 3, while tempGoalArray still holds it for
    // the next comparison.
    EXPECT_FALSE(phone.state().goalArray.reached(3));
    EXPECT_TRUE(phone.state().tempGoalArray.reached(3));
}

TEST_F(Goals, SharingHoldsTheQueueUntilThePostDialogEnds) {
    FakeSocial& social = FakeSocial::install(phone);
    phone.app().facebookFunction.login();
    social.openSession();
    serverSays({});
    serverSays({1, 2});
    phone.wait(3s);
    phone.tap("Share");
    EXPECT_THAT(social.calls.back(),
                HasSubstr("name=Finally+I+accomplished+the+goal+%27Get+one+bingo%27+in+Quibbix%21&"));
    EXPECT_THAT(social.calls.back(), HasSubstr("%2Fachievements%2FbingoNormal.png&link="));
    EXPECT_THAT(social.calls.back(), testing::EndsWith("&access_token=t0ken"));
    // Far longer than the usual pause, yet the second goal waits for the dialog's event.
    phone.wait(5s);
    EXPECT_EQ(phone.alert(), nullptr);
    social.listener({.type = SocialEvent::Type::Dialog});
    EXPECT_THAT(phone.takeAlert(), HasSubstr("Get 10 bingo"));
}

}  // namespace
}  // namespace quibbix
