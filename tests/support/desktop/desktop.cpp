/*
 * Runs programs on a virtual X display of its own and lets a test act on them and see the result.
 * The constructor starts Xvfb, waits for its display number and maps the file into which the
 * server draws, so pixels can be read straight from memory. The display variable made there is
 * handed to each program started later, which is why it must be set first. Questions about windows
 * go to xdotool and xwininfo, whose output passes through a file in the same folder.
 */
#include "tests/support/desktop/desktop.h"

#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/system/deployment.h"

namespace quibbix {
namespace {

/// The word after the label in what xwininfo prints.
std::string wordAfter(const std::string& text, std::string_view label) {
    // The first match wins and case matters, so "Width:" does not stop at "Border width:".
    const std::size_t start = text.find(label);
    if (start == std::string::npos) throw std::runtime_error(fmt::format("xwininfo told no {}", label));
    std::istringstream rest(text.substr(start + label.size()));
    std::string word;
    rest >> word;
    return word;
}

float numberAfter(const std::string& text, std::string_view label) {
    return std::stof(wordAfter(text, label));
}

std::span<char> mapFile(const std::filesystem::path& path) {
    const std::size_t size = std::filesystem::file_size(path);
    const int file = open(path.c_str(), O_RDONLY);
    // If the file could not be opened, the descriptor is -1 and the mapping fails as well, so the
    // one check below covers both. A shared mapping shows what the server draws later.
    void* const bytes = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
    // The mapping outlives the descriptor. It lasts until the destructor unmaps it.
    close(file);
    if (bytes == MAP_FAILED) throw std::runtime_error("cannot map " + path.string());
    return {static_cast<char*>(bytes), size};
}

}  // namespace

// The server finds a free number, and writes it down once it is ready.
Desktop::Desktop()
    : server_({"sh", "-c", R"(exec Xvfb -screen 0 "$1" -fbdir "$0" -noreset -nolisten tcp -displayfd 3 3>"$0/number")",
               folder_.path(), fmt::format("{}x{}x24", width, height)}) {
    await("a display", [this] {
        // A server that has ended will never write its number, so this is told at once.
        if (server_.status()) throw std::runtime_error("Xvfb did not start");
        // The line break shows that the number has been written to its end; without it, 12 could
        // be read as 1.
        return folder_.read("number").ends_with('\n');
    });
    display_ = fmt::format("DISPLAY=:{}", std::stoi(folder_.read("number")));
    dump_ = mapFile(folder_.path() / "Xvfb_screen0");
}

Desktop::~Desktop() {
    munmap(dump_.data(), dump_.size());
}

Process Desktop::launch(std::string_view program, const std::filesystem::path& dataFolder, const Launch& how) const {
    Words variables{display_, "XDG_DATA_HOME=" + dataFolder.string()};
    if (!how.asRunDoes) {
        // Unless the caller wants the program to run as it normally would, it is held to X11,
        // silent audio and no session bus.
        variables.insert(variables.end(),
                         {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    }
    return Process({installedResources().parent_path() / "bin" / program}, variables, how.console);
}

void Desktop::xdotool(Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    // The call waits for xdotool to finish, so the input has been sent when it returns.
    if (start(arguments).awaitStatus() != 0) {
        throw std::runtime_error(fmt::format("{} failed", fmt::join(arguments, " ")));
    }
}

// The pixels come last in the dump, after a header and a colour table.
Colour Desktop::pixelAt(int x, int y) const {
    std::uint32_t pixel = 0;
    // Counting from the end avoids having to know the header's size. The first pixel lies width *
    // height pixels before the end, and the last one, at width - 1 and height - 1, lies exactly
    // one before it. The point must be inside the screen.
    std::memcpy(&pixel, dump_.last(sizeof pixel * ((height - y) * width - x)).data(), sizeof pixel);
    // Only the lower 24 bits hold the colour.
    return Colour::hex(pixel & 0xFFFFFF);
}

// Its settings are the system's, its log stays here, and it tells when it has taken over the display.
void Desktop::manageWindows() {
    const std::string folder = folder_.path().string();
    manager_.emplace(Words{"openbox", "--sm-disable", "--startup", "touch " + folder + "/managed"},
                     Words{display_, "XDG_CONFIG_HOME=" + folder, "XDG_CACHE_HOME=" + folder});
    await("a window manager", [this] {
        if (const auto status = manager_->status())
            throw std::runtime_error(fmt::format("openbox ended with {}", *status));
        return std::filesystem::exists(folder_.path() / "managed");
    });
}

Process Desktop::start(Words command) const {
    return Process(std::move(command), {display_});
}

Rect Desktop::frameOf(pid_t program) const {
    std::string window;
    await(fmt::format("a window of {}", program), [&] {
        const auto found =
            answer({"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(program), "--name", ""});
        // The search may find several windows, one on each line, and the first is taken.
        if (found) window = found->substr(0, found->find('\n'));
        return found.has_value();
    });
    const auto info = [this](const std::string& id) {
        auto text = answer({"xwininfo", "-id", id, "-tree", "-stats"});
        if (!text) throw std::runtime_error("xwininfo knows no window " + id);
        return *text;
    };
    // A window manager puts the window into a frame of its own, which lies on the root.
    std::string text = info(window);
    // Without a window manager the parent is already the root and the loop does not run. Otherwise
    // it climbs until the outermost frame is reached.
    while (wordAfter(text, "Parent window id:") != wordAfter(text, "Root window id:")) {
        text = info(wordAfter(text, "Parent window id:"));
    }
    // The border is added on each side, so a width of 640 with a border of 1 gives 642, starting 1
    // further to the left.
    const float border = numberAfter(text, "Border width:");
    return {numberAfter(text, "Absolute upper-left X:") - border, numberAfter(text, "Absolute upper-left Y:") - border,
            numberAfter(text, "Width:") + 2 * border, numberAfter(text, "Height:") + 2 * border};
}

std::optional<std::string> Desktop::answer(Words command) const {
    // The shell takes the folder as $0 and the command's words as "$@", so they pass through
    // without being split again.
    command.insert(command.begin(), {"sh", "-c", R"(exec "$@" >"$0/answer")", folder_.path()});
    // A failed command gives no value, which frameOf() uses to go on waiting. Since each call
    // overwrites the same file, the answer is read right away.
    if (start(std::move(command)).awaitStatus() != 0) return std::nullopt;
    return folder_.read("answer");
}

}  // namespace quibbix
