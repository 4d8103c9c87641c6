/*
 * Measures what the game costs in time, processor work and memory, and prints the figures. The
 * first two parts run real programs on a desktop against a local server and read the system's
 * figures for their processes: launches side by side with a bare window, then rest and a round.
 * The third runs the game inside this process and compares the heap after many tours with the heap
 * after a warm-up.
 */
#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>

#include "devserver/dev_server.h"
#include "tests/support/desktop/windowed_game.h"
#include "tests/support/round_play.h"

namespace quibbix {
namespace {

using Duration = std::chrono::duration<double, std::milli>;

// Odd, so that the median is a launch that really took place.
constexpr int launches = 21;
constexpr Duration restingTime = 10s;
constexpr int warmUpRounds = 50;
constexpr int rounds = 200;
constexpr double kibibyte = 1024;

/// "VmHWM:" is the most memory that the process has had, "VmRSS:" what it has now, its libraries' pages included.
double mebibytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        // Walks the file word by word until the field's name, then reads the number after it. The
        // kernel gives it in KiB, so 204800 becomes 200 MiB.
        if (double amount = 0; word == field && status >> amount) return amount / kibibyte;
    }
    throw std::runtime_error(fmt::format("the system does not tell {}", field));
}

// The time that all the process's threads have spent on a processor, which leaves out the time
// spent waiting. The process must still be running.
Duration processorTime(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the system does not tell the processor time");
    }
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

/// The line in which the program says how it draws.
std::string rendererIn(const std::string& console) {
    const auto start = console.find("renderer: ");
    if (start == std::string::npos) throw std::runtime_error("a program did not say how it draws");
    return console.substr(start, console.find('\n', start) - start);
}

/// Started as `./run` starts the game: nothing forced, the renderer least of all.
struct Launches {
    std::vector<double> waits;
    std::vector<double> work;
    std::vector<double> memory;
    // A set, so launches that all draw alike leave one entry, and a second entry shows that they
    // differed.
    std::set<std::string> renderers;

    void add(const Desktop& desktop, const std::string& program, const DataFolder& data) {
        // The middle pixel stands for the whole desktop: black means no window yet, any other
        // colour means that a frame is up. A program that paints its middle black would never be
        // noticed.
        const auto isEmpty = [&] { return desktop.pixelAt(Desktop::width / 2, Desktop::height / 2) == colour::black; };
        // The window of the launch before has to be gone, or its pixels would pass for this
        // program's first frame.
        await("an empty desktop", isEmpty);
        const std::string console = program + ".console";
        const Process process =
            desktop.launch(program, data.path(), {.asRunDoes = true, .console = data.path() / console});
        const auto start = std::chrono::steady_clock::now();
        await("the first frame", std::not_fn(isEmpty));
        waits.push_back(Duration(std::chrono::steady_clock::now() - start).count());
        // The figures are taken as soon as the frame shows and while the process is alive, so they
        // cover the launch and little else.
        work.push_back(processorTime(process.id()).count());
        memory.push_back(mebibytes(process.id(), "VmHWM:"));
        renderers.insert(rendererIn(data.read(console)));
    }
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // The middle of 21 values is index 10. For an even number it is the upper of the two in the
    // middle. There must be at least one value.
    return values[values.size() / 2];
}

void measureLaunch(const Desktop& desktop, const PhoneSetup& setup) {
    const DataFolder data(setup);
    Launches bare;
    Launches game;
    for (int launch = 0; launch < launches; ++launch) {
        // The two programs take turns, so a machine that slows down or warms up during the run
        // affects both alike.
        bare.add(desktop, "quibbix-bare-window", data);
        game.add(desktop, "quibbix", data);
    }
    // The member pointer picks the same series from both programs. Medians of 300 and 100 print as
    // 3.00 times the bare window's.
    const auto compare = [&](std::string_view what, auto figures, std::string_view unit) {
        const double ours = median(game.*figures);
        const double least = median(bare.*figures);
        fmt::print("{:<34}{:7.1f} {:<3}  {:.2f} times the bare window's {:.1f}\n", what, ours, unit, ours / least,
                   least);
    };
    compare("Launch to the first frame", &Launches::waits, "ms");
    compare("  processor time", &Launches::work, "ms");
    compare("  memory", &Launches::memory, "MiB");
    for (const auto& [who, launches] : {std::pair{"The game", &game}, {"The bare window", &bare}}) {
        fmt::print("{:<34}{}\n", who, fmt::join(launches->renderers, "; "));
    }
}

void measureRestAndRound(const Desktop& desktop, const PhoneSetup& setup) {
    WindowedGame game(desktop, setup, {.asRunDoes = true});
    const pid_t process = game.process().id();
    // Only the difference over the pause counts, so the work of starting up is left out. Using 50
    // ms of processor time in 10 s prints as 0.50 %.
    const Duration before = processorTime(process);
    std::this_thread::sleep_for(restingTime);
    fmt::print("{:<34}{:7.2f} % of a core\n", "At rest, listening for pushes",
               100 * (processorTime(process) - before) / restingTime);
    // Has to be read before the round: the peak never falls, so afterwards the start screen's own
    // could not be told.
    fmt::print("{:<34}{:7.1f} MiB\n", "Peak on the start screen", mebibytes(process, "VmHWM:"));

    game.startPracticeRound();
    game.layDie();
    game.leaveRound();
    fmt::print("{:<34}{:7.1f} MiB  of which {:.1f} are the pages of programs and fonts\n", "Peak in an English round",
               mebibytes(process, "VmHWM:"), mebibytes(process, "RssFile:"));
}

/// A practice round and two other screens, each of them drawn.
void tour(Phone& phone) {
    const auto visit = [&phone](std::string_view button) {
        phone.choose(button);
        phone.draw();
    };
    visit("Try offline");
    visit("PLAY");
    startRound(phone);
    layScoringWords(phone);
    phone.draw();
    cancelRound(phone);
    phone.draw();
    visit("Continue");
    // The last "Back" must lead to the screen with "Try offline" on it, since the tour is repeated
    // on the same phone.
    for (const std::string_view button : {"Login with Quibbix account", "Back", "Create Quibbix account", "Back"}) {
        visit(button);
    }
}

void measureGrowth() {
    const Home home;
    Phone phone(home);
    phone.settle();
    // The driver keeps a list of the sounds played, which would count as growth.
    phone.state().sound = false;
    // Makes the given number of tours, noting the heap after each, and returns the median of the
    // last 25. So it needs at least 25 tours.
    const auto heapAfter = [&phone](int tours) {
        std::vector<double> sizes;
        while (std::ssize(sizes) < tours) {
            tour(phone);
            // Adds the blocks in use on the heap to those that malloc has mapped separately.
            // Memory that was freed but kept by the allocator is not counted.
            const auto heap = mallinfo2();
            sizes.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / kibibyte);
        }
        // The caches hold something else after every round.
        return median({sizes.end() - warmUpRounds / 2, sizes.end()});
    };
    const double before = heapAfter(warmUpRounds);
    // Goes on with the same phone, so this is the heap after 250 tours in all. A median of 5000
    // KiB before and 5030 now prints as +30.
    const double after = heapAfter(rounds);
    fmt::print("{:<34}{:+7.0f} KiB  on a heap of {:.0f} after the first {}\n",
               fmt::format("Growth over {} rounds", rounds), after - before, before, warmUpRounds);
}

}  // namespace
}  // namespace quibbix

int main() try {
    using namespace quibbix;
    // Shows each line as soon as it is complete, even when the output goes to a file or a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    {
        // The inner block ends the server and the desktop before measureGrowth(), which counts the
        // heap of this very process.
        const TempFolder serverData;
        std::ostringstream terminal;
        const devserver::DevServer server({.dataFolder = serverData.path()}, terminal);
        const Desktop desktop;
        measureLaunch(desktop, {.services = server.baseUrl()});
        measureRestAndRound(desktop, {.services = server.baseUrl()});
    }
    measureGrowth();
} catch (const std::exception& failure) {
    // A failed measurement arrives here as an exception and ends the run with status 1; the lines
    // printed before it remain.
    fmt::print(stderr, "quibbix-footprint: {}\n", failure.what());
    return 1;
}
