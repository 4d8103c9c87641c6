/*
 * Puts a signed-in player on the new-game screen with two lists ready on the scripted server. The
 * standing answers are registered before the scene is entered, so they wait for the first tap.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/phone.h"

namespace quibbix::matches {

/// An experienced player on the new-game screen.
struct NewGameFixture : testing::Test, ScriptedPhone {
    NewGameFixture() {
        settle();
        signIn();
        state().isNoob = false;
        // Carol comes before bob so that the order of the reply differs from the order by name.
        net.answer("get_friends.php", R"([
            {"UserId":"3","UserName":"carol","GlobalScore":"1950","LanguageLocale":"Swedish","FacebookId":"33",
             "LastActivity":"2024-01-10 11:55:00","TimeNow":"2024-01-10 12:00:00"},
            {"UserId":"2","UserName":"bob","GlobalScore":"1500","LanguageLocale":"en"}])");
        net.answer("get_old_opponents.php", R"([
            {"UserId":"2","UserName":"bob"}, {"UserId":"4","UserName":"dave"}, {"UserId":"5","UserName":"erin"},
            {"UserId":"6","UserName":"fay"}, {"UserId":"7","UserName":"gus"}])");
        enter(scene::play);
    }

    // Answers a request that is already waiting, then lets the screen take the reply in.
    void answer(std::string_view endpoint, std::string reply, int status = 200) {
        net.reply(endpoint, std::move(reply), status);
        settle();
    }
};

}  // namespace quibbix::matches
