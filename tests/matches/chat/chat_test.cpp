/*
 * Drives the chat overlay on a scripted phone and checks the requests it sends, the layout it
 * draws and what becomes of a text whose sending fails. The fixture signs in as user 1, makes bob,
 * id 2, the current friend and opens the overlay, so a Chat test starts with one request already
 * sent and not yet answered. answer() supplies the server's reply and lets the screen settle,
 * after which the test looks at items or at the next request. The last test needs no phone and
 * calls the reply parser directly.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "matches/chat/chat_reply.h"
#include "tests/support/phone.h"

namespace quibbix::matches {
namespace {

constexpr const char* endpoint = "send_message.php";
// Sender 1 is the signed-in user, so "Hi bob" counts as sent and "Hi alice" as received. The next
// request has to carry the hash h1.
constexpr const char* greetings =
    R"(["changed","h1",{"Message":"Hi bob","SenderId":"1"},{"Message":"Hi alice","SenderId":"2"}])";

// Builds a reply whose messages read "1" up to the count, all from player 2. Each object brings
// its own leading comma, so a count of 0 still gives a closed array.
std::string conversationOf(int count) {
    std::string reply = R"(["changed","h1")";
    for (int number = 1; number <= count; ++number) {
        reply += fmt::format(R"(,{{"Message":"{}","SenderId":"2"}})", number);
    }
    return reply + "]";
}

struct Chat : testing::Test, ScriptedPhone {
    Chat() {
        settle();
        signIn();
        // Must be set before open(), because the overlay stays closed without a current friend.
        state().currentFriendData = UserRecord{.UserId = "2", .UserName = "bob"};
        open();
    }

    void open() {
        app().scenes.showOverlay(scene::chat, Modality::Modal);
        settle();
    }

    // Completes a chat request, then waits so that the screen has taken in the reply before the
    // test goes on.
    void answer(std::string reply, int status = 200) {
        net.reply(endpoint, std::move(reply), status);
        wait(250ms);
    }

    Rect textBox() const { return item("").box; }
    void write(std::string_view text) { fill("", text); }
};

TEST_F(Chat, ShowsTheConversationAtTheBottomWithOwnMessagesOnTheRight) {
    EXPECT_TRUE(sees("Chat with : bob"));
    // Opening alone sends a request, with both the message and the hash empty.
    EXPECT_EQ(net.last(endpoint).body, "userId=1&personalSecret=s3cret&receiverId=2&message=&hash=");
    answer(greetings);

    const Rect own = item("images/send.png").box;
    const Rect theirs = item("images/receive.png").box;
    EXPECT_TRUE(own.contains(item("Hi bob").box.centre()));
    // In a width of 320, own bubbles end at x = 288 and the other player's begin at x = 32.
    EXPECT_NEAR(own.right(), 0.9 * 320, 0.01);
    EXPECT_NEAR(theirs.x, 0.1 * 320, 0.01);
    EXPECT_LT(own.bottom(), theirs.y);
    EXPECT_NEAR(theirs.bottom(), textBox().y, 15);

    // Two messages leave nothing to scroll, so the list must spring back after the drag.
    drag(own.centre(), own.centre() - Point{0, 100});
    wait(400ms);
    EXPECT_EQ(item("images/send.png").box, own);
}

TEST_F(Chat, LiftsWhileAMessageIsWrittenAndSendsItToThePlayerInTheTitle) {
    answer(greetings);
    // The receiver is fixed at opening: the requests below still go to player 2 although the
    // friend is gone from the state.
    state().currentFriendData.reset();
    const float rest = textBox().y;
    write("tea & cake?");
    // The lift is 0.4 of 570, that is 228.
    EXPECT_NEAR(textBox().y, rest - 0.4 * 570, 0.01);
    // Tapping outside the text box ends the writing and lowers the box, but keeps the text for
    // Send.
    tap("Hi alice");
    wait(250ms);
    EXPECT_EQ(textBox().y, rest);

    tap("Send");
    // The ampersand must be escaped as %26, or it would end the message field early.
    EXPECT_EQ(net.last(endpoint).body, "userId=1&personalSecret=s3cret&receiverId=2&message=tea+%26+cake%3F&hash=h1");
    EXPECT_FALSE(sees("tea & cake?"));
    EXPECT_TRUE(sees("Update"));

    write("at five");
    press(Key::Enter);
    wait(250ms);
    EXPECT_EQ(net.last(endpoint).field("message"), "at five");
    EXPECT_EQ(textBox().y, rest);
}

TEST_F(Chat, TheOldestMessageCanBeReachedWhileWriting) {
    answer(conversationOf(9));
    write("well");
    EXPECT_TRUE(sees("9"));
    EXPECT_FALSE(sees("1"));
    drag({160, 60}, {160, 400});
    wait(400ms);
    EXPECT_TRUE(sees("1"));
}

TEST_F(Chat, NoPartOfALongConversationIsDrawnUnderTheTitle) {
    std::string reply = R"(["changed","h1")";
    for (int number = 1; number <= 9; ++number) {
        reply += fmt::format(R"(,{{"Message":"Message {} is long enough for two lines","SenderId":"{}"}})", number,
                             number % 2 + 1);
    }
    answer(reply + "]");
    const float underTitle = item("images/underline.png").box.bottom();
    // Finds the highest edge among the bubbles and their texts. Since y grows downwards, that is
    // the smallest y, searched for from 570 down.
    const auto lowestTop = [this] {
        float top = 570;
        for (const ScreenItem& shown : items()) {
            if (shown.name.starts_with("Message") || shown.name.ends_with("send.png") ||
                shown.name.ends_with("receive.png")) {
                top = std::min(top, shown.shown.y);
            }
        }
        return top;
    };
    // Looks at the newest end first and then, after the drag, at the oldest, both at rest and with
    // the box lifted.
    for (const bool writing : {false, true}) {
        if (writing) write("well");
        EXPECT_GE(lowestTop(), underTitle) << writing;
        drag({160, 150}, {160, 550});
        wait(400ms);
        EXPECT_GE(lowestTop(), underTitle) << writing;
    }
}

TEST_F(Chat, TheHashFollowsEachReplyAndStartsAfreshAtEachOpening) {
    // Leaves the new request pending, for the following answer() to complete.
    const auto nextHash = [this] {
        tap("Update");
        return net.last(endpoint).field("hash");
    };
    answer(greetings);
    EXPECT_EQ(nextHash(), "h1");
    answer(R"(["updated","h2"])");
    EXPECT_EQ(nextHash(), "h2");
    // An unreadable reply clears the hash but leaves the messages on the screen.
    answer("<html>");
    EXPECT_EQ(nextHash(), "");
    EXPECT_TRUE(sees("Hi bob"));
    answer(greetings);

    back();
    EXPECT_FALSE(state().isShowingOverlay);
    open();
    EXPECT_EQ(net.last(endpoint).field("hash"), "");
    EXPECT_FALSE(sees("Hi bob"));
}

TEST_F(Chat, ALongTextIsCutBetweenCharacters) {
    const std::string start(254, 'a');
    // At most 255 bytes are kept. After 254 letters "b" still fits, while "å" takes two bytes in
    // UTF-8 and would end at 256, so it is dropped whole.
    for (const auto& [typed, kept] : {std::pair{start + "bcd", start + "b"}, {start + "åäö", start}}) {
        write(typed);
        press(Key::Enter);
        wait(250ms);
        EXPECT_EQ(net.last(endpoint).field("message"), kept);
    }
}

TEST_F(Chat, AFailedMessageComesBackUnlessAnotherIsBeingWritten) {
    answer(greetings);
    write("first");
    tap("Send");
    net.drop(endpoint);
    wait(250ms);
    EXPECT_TRUE(takeAlert().starts_with("Connection problem"));
    EXPECT_TRUE(sees("first"));
    EXPECT_TRUE(sees("Hi bob"));

    tap("Send");
    answer("<html>Bad gateway", 502);
    EXPECT_TRUE(sees("first"));

    // The second text is written while the first is still on its way, so the failure must not
    // overwrite it.
    tap("Send");
    write("second");
    net.drop(endpoint);
    wait(250ms);
    EXPECT_TRUE(sees("second"));
    EXPECT_FALSE(sees("first"));
}

TEST_F(Chat, AMessageThatFailsAfterClosingIsStillReported) {
    answer(greetings);
    write("bye");
    tap("Send");
    tap("Back");
    net.drop(endpoint);
    settle();
    EXPECT_TRUE(takeAlert().starts_with("Connection problem"));
}

TEST_F(Chat, DoesNothingOnceClosedAndDoesNotOpenWithoutAPartner) {
    tap("Back");
    // The request lost here carried no message, so unlike a failed message it raises no alert.
    net.drop(endpoint);
    state().currentFriendData.reset();
    open();
    EXPECT_EQ(takeAlert(), "");
    EXPECT_EQ(overlay(), "");
    EXPECT_FALSE(state().isShowingOverlay);
    EXPECT_EQ(net.sent(endpoint).size(), 1U);
}

TEST(ChatReply, HoldsAtMostNineMessagesAndEndsAtABrokenOne) {
    // Twelve messages are cut to nine. In the second reply the middle object has no Message, so
    // the list ends after one although a whole one follows. In the third, the 7 stands where the
    // first message belongs.
    const std::pair<std::string, std::size_t> cases[] = {
        {conversationOf(12), 9},
        {R"(["changed","h",{"Message":"a"},{"SenderId":"2"},{"Message":"b"}])", 1},
        {R"([null,{},7,{"Message":"a"}])", 0},
        {"[]", 0},
    };
    for (const auto& [reply, count] : cases) {
        EXPECT_EQ(parseChatReply(reply).value().messages.value().size(), count) << reply;
    }
}

}  // namespace
}  // namespace quibbix::matches
