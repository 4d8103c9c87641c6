#pragma once

#include "tests/support/phone.h"

namespace quibbix::endurance {

/// Works a phone at random, mostly on what it can see.
class Monkey {
public:
    explicit Monkey(Random& random) : random_(random) {}

    /// One event, and a little time after it. Gives the event's name.
    std::string_view act(Phone& phone);
    /// Leaves the app in the foreground, with no finger on it.
    void letGo(Phone& phone);

private:
    struct Deed {
        std::string_view name;
        int weight;
        int weightInRound;
        void (Monkey::*perform)(Phone&);
    };

    const Deed& pickDeed(const Phone& phone);
    Point anyPoint(const Phone& phone);
    Point anyTarget(const Phone& phone);

    void tap(Phone& phone);
    void hold(Phone& phone);
    void drag(Phone& phone);
    void useFinger(Phone& phone);
    void turnWheel(Phone& phone);
    void type(Phone& phone);
    void pressKey(Phone& phone);
    void pressBack(Phone& phone);
    void push(Phone& phone);
    void suspend(Phone& phone);
    void idle(Phone& phone);
    void draw(Phone& phone);

    Random& random_;
    /// Two fingers that stay down while other things happen.
    std::array<std::optional<Point>, 2> fingers_;
};

}  // namespace quibbix::endurance
