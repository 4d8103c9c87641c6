#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/records/totals_record.h"
#include "app/records/user_record.h"
#include "app/words/letter_set.h"

namespace quibbix {

/// What the social-network bridge does with the plug-in's next event.
enum class FacebookMode {
    None,
    Login,
    LoginWithNormalAccount,
    CheckIfCorrectAccount,
    SettingsConnect,
    PlayScene,
    ShareOnWall,
    PostGoal,
    Logout,
};

/// Somebody on the social network.
struct SocialUser {
    std::string id;
    std::optional<std::string> name;
};

/// What an alert's "Share" button posts.
struct SharedPost {
    std::string text;
    std::string image;
};

/// Its texts are already translated.
struct QueuedAlert {
    std::string title;
    std::string message;
    std::optional<SharedPost> share;
};

/// Which goals are reached, by goal number from 1.
struct GoalFlags {
    std::vector<bool> flags;

    bool reached(int goal) const { return goal >= 1 && goal <= std::ssize(flags) && flags[goal - 1U]; }
};

/// All that the screens share.
struct State {
    // The signed-in player. The id is "-1" before the first login; id and secret are empty after a logout.
    std::string currentUser = "-1";
    std::string personalSecret;
    UserRecord currentUserData;
    std::string deviceId;  ///< The push token, once there is one.
    bool showAds = true;
    bool showMulti = true;
    bool isNoob = true;

    // Other players.
    std::string currentFriendId = "-1";
    std::optional<UserRecord> currentFriendData;
    std::optional<std::vector<UserRecord>> friendList;
    std::vector<std::string> friendIdList;
    std::optional<TotalsRecord> totData;

    // The social network.
    bool hasFacebook = false;
    bool pureFacebook = false;
    bool notFacebookNow = true;
    FacebookMode facebookMode = FacebookMode::Login;
    std::optional<SocialUser> facebookResponse;
    std::vector<SocialUser> facebookFriends;

    // The device's options.
    MenuLanguage currentLang = MenuLanguage::English;
    bool doubleClickZoom = false;
    bool sound = false;

    // The round about to start.
    WordList currentWordList = WordList::Sowpods;
    const LetterSet* letterSet = &letterSetOf(currentWordList);
    std::optional<int> specialLevel;  ///< None for a normal round; 0 lets the round pick a level.
    bool isMultiplayer = false;
    std::string prevScene;  ///< Where a practice round returns to.

    // Goals and results.
    GoalFlags goalArray;
    GoalFlags tempGoalArray;
    std::deque<QueuedAlert> alertQueue;
    bool canPopAlert = true;
    std::map<std::string_view, std::vector<std::string>>
        unsavedRounds;  ///< By the queue file that could not take them.

    // The app and its screens.
    bool canShowError = true;
    bool isActive = true;
    bool buttonIsPressed = false;
    bool isShowingAlert = false;  ///< One of our own dialogs is open.
    bool isShowingOverlay = false;
    bool isShowingIntro = false;
    std::string previousScene;  ///< Where the statistics return to.

    bool signedIn() const { return !personalSecret.empty(); }
    bool hasSocialSession() const { return hasFacebook && !notFacebookNow; }

    void setWordList() { letterSet = &letterSetOf(currentWordList); }

    void setFriends(std::vector<UserRecord> friends) {
        friendIdList.clear();
        for (const UserRecord& player : friends) {
            friendIdList.push_back(player.UserId);
        }
        friendList = std::move(friends);
    }
};

}  // namespace quibbix
