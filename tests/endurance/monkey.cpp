/*
 * Feeds a phone random input, with every choice drawn from the shared Random so that a seed can
 * repeat a run. act() picks a deed by weight, performs it and lets a little time pass; while the
 * app is in the background it only pushes or resumes. Most deeds aim through anyTarget(), which
 * prefers what is on top of the screen. Touches made by useFinger() outlast the call and overlap
 * with later deeds until they are lifted there or by letGo().
 */
#include "tests/endurance/monkey.h"

#include "app/services/push.h"
#include "tests/endurance/seeds.h"
#include "tests/support/round_play.h"

namespace quibbix::endurance {
namespace {

// The driver taps and drags with finger 1.
constexpr int firstFinger = 2;

bool isPlaying(const Phone& phone) {
    return phone.scene() == scene::game && !phone.alert();
}

}  // namespace

// Draws 1 to 100 and subtracts weights until nothing is left. Outside a round, 55 becomes 5 after
// tap, 3 after hold and -5 at drag, so drag is chosen. Both columns must add up to 100: with less,
// a high draw would run past the end of the table, and with more, the last deeds would come up too
// seldom or not at all.
const Monkey::Deed& Monkey::pickDeed(const Phone& phone) {
    static constexpr Deed deeds[] = {
        {"tap", 50, 14, &Monkey::tap},          {"hold", 2, 4, &Monkey::hold},       {"drag", 8, 26, &Monkey::drag},
        {"finger", 14, 40, &Monkey::useFinger}, {"wheel", 3, 4, &Monkey::turnWheel}, {"type", 6, 1, &Monkey::type},
        {"key", 4, 1, &Monkey::pressKey},       {"back", 4, 1, &Monkey::pressBack},  {"push", 2, 1, &Monkey::push},
        {"suspend", 2, 1, &Monkey::suspend},    {"idle", 3, 5, &Monkey::idle},       {"draw", 2, 2, &Monkey::draw},
    };
    const auto weight = isPlaying(phone) ? &Deed::weightInRound : &Deed::weight;
    int percent = random_.between(1, 100);
    return *std::ranges::find_if(deeds, [&](const Deed& deed) { return (percent -= deed.*weight) <= 0; });
}

std::string_view Monkey::act(Phone& phone) {
    if (!phone.platform().inForeground()) {
        // One in three of these events is a push to the sleeping app, so it may stay in the
        // background for several turns.
        oneIn(random_, 3) ? push(phone) : phone.system(SystemEvent::Resume);
        phone.wait(Millis(random_.between(0, 500)));
        return "wake";
    }
    const Deed& deed = pickDeed(phone);
    (this->*deed.perform)(phone);
    // Half of the events follow at once, or fall into a transition.
    oneIn(random_, 2) ? phone.settle() : phone.wait(anyOf(random_, std::array{0ms, 0ms, 17ms, 110ms}));
    return deed.name;
}

void Monkey::letGo(Phone& phone) {
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        // The exchange empties the slot, so calling this again lifts nothing twice.
        if (const auto point = std::exchange(fingers_[finger], {}))
            phone.touch(TouchPhase::Ended, firstFinger + finger, *point);
    }
    if (!phone.platform().inForeground()) phone.system(SystemEvent::Resume);
}

// A finger may slide off the screen.
Point Monkey::anyPoint(const Phone& phone) {
    const auto along = [this](float length) {
        return static_cast<float>(random_.between(-10, static_cast<int>(length) + 10));
    };
    const Rect screen = phone.app().layout.screen;
    // Braces evaluate from left to right, which fixes the order of the two draws. Function
    // arguments would not, and a seed could then differ between compilers.
    return {along(screen.width), along(screen.height)};
}

// One draw in ten ignores the screen's contents. In a round, three of four of the others go to a
// die, and the rest to texts.
Point Monkey::anyTarget(const Phone& phone) {
    if (oneIn(random_, 10)) return anyPoint(phone);
    if (isPlaying(phone) && !oneIn(random_, 4)) {
        const round::Round& round = roundOn(phone);
        return round.field().screenPosition(anyOf(random_, round.board().dice()).place);
    }
    // What lies behind an alert, a dialog or a modal overlay takes no touches.
    const Stage& stage = phone.platform().stage;
    // Goes from the front layer to the back and takes the first that has items. The sb overlay is
    // skipped, so the scene beneath it is aimed at.
    for (const Layer layer : {Layer::Alerts, Layer::Dialogs, Layer::Overlay, Layer::Scenes}) {
        auto items = stage.items(stage.layer(layer));
        if (isPlaying(phone))
            std::erase_if(items, [](const auto& item) { return item.kind != ScreenItem::Kind::Text; });
        const bool passes = layer == Layer::Overlay && phone.overlay() == scene::sb;
        if (!items.empty() && !passes) return anyOf(random_, items).shown.centre();
    }
    return anyPoint(phone);
}

void Monkey::tap(Phone& phone) {
    const Point target = anyTarget(phone);
    phone.tap(target);
    if (oneIn(random_, 8)) phone.tap(target);
}

void Monkey::hold(Phone& phone) {
    const Point target = anyTarget(phone);
    phone.touch(TouchPhase::Began, 1, target);
    phone.wait(Millis(random_.between(300, 2200)));
    phone.touch(TouchPhase::Ended, 1, target);
}

// In a round, a die dropped on another lands beside it, and so words come about.
void Monkey::drag(Phone& phone) {
    // Drawn in a statement of its own, since the order in which arguments are evaluated is not
    // fixed.
    const Point from = anyTarget(phone);
    phone.drag(from, oneIn(random_, 2) ? anyTarget(phone) : anyPoint(phone));
}

// Either finger goes through down, any number of moves, then up or cancelled, over separate calls.
// The slot holds the last point sent, so that a lift happens where the finger is.
void Monkey::useFinger(Phone& phone) {
    const int finger = random_.between(0, 1);
    std::optional<Point>& point = fingers_[finger];
    if (!point) {
        point = anyTarget(phone);
        phone.touch(TouchPhase::Began, firstFinger + finger, *point);
    } else if (oneIn(random_, 2)) {
        point = anyPoint(phone);
        phone.touch(TouchPhase::Moved, firstFinger + finger, *point);
    } else {
        phone.touch(oneIn(random_, 5) ? TouchPhase::Cancelled : TouchPhase::Ended, firstFinger + finger, *point);
        point.reset();
    }
}

void Monkey::turnWheel(Phone& phone) {
    phone.platform().wheel({anyPoint(phone), static_cast<float>(random_.between(-12, 12))});
}

void Monkey::type(Phone& phone) {
    constexpr std::array texts{"a", "bob",    "carol",      "sesame2", "erin@example.com",
                               " ", "Åäö ß😀", "\"%s{}&=\\", "a\nb\t",  "\xC3"};
    // The texts include an unfinished UTF-8 sequence, control characters and, one time in ten, a
    // text of 300 letters.
    const std::string text = oneIn(random_, 10) ? std::string(300, 'W') : anyOf(random_, texts);
    // When type() gives false, the turn goes to a tap, which may open a field for a later one.
    if (!phone.platform().type(text)) tap(phone);
}

void Monkey::pressKey(Phone& phone) {
    // Covers the keys from Minus to Redo by their numeric values, so a key added outside that span
    // is never pressed.
    const auto key = static_cast<Key>(random_.between(static_cast<int>(Key::Minus), static_cast<int>(Key::Redo)));
    phone.press(key, oneIn(random_, 3));
}

// Half a press happens when the window gains or loses the focus.
void Monkey::pressBack(Phone& phone) {
    oneIn(random_, 8) ? phone.platform().key({Key::Back, oneIn(random_, 2)}) : phone.back();
}

void Monkey::push(Phone& phone) {
    const auto action =
        static_cast<PushAction>(random_.between(0, static_cast<int>(PushAction::GameResultSurrendered)));
    phone.push({std::string(wireName(action)), "carol"});
}

void Monkey::suspend(Phone& phone) {
    phone.system(SystemEvent::Suspend);
}

void Monkey::idle(Phone& phone) {
    // One time in twenty the upper limit is 45 seconds instead of 3.5, enough to outlast longer
    // timers.
    phone.wait(Millis(random_.between(200, oneIn(random_, 20) ? 45'000 : 3500)));
}

void Monkey::draw(Phone& phone) {
    phone.draw();
}

}  // namespace quibbix::endurance
