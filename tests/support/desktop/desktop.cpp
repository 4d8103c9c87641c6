#include "tests/support/desktop/desktop.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/system/deployment.h"

namespace quibbix {
namespace {

std::span<char> mapFile(const std::filesystem::path& path) {
    const std::size_t size = std::filesystem::file_size(path);
    const int file = open(path.c_str(), O_RDONLY);
    void* const bytes = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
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
        if (server_.status()) throw std::runtime_error("Xvfb did not start");
        return folder_.read("number").ends_with('\n');
    });
    display_ = fmt::format("DISPLAY=:{}", std::stoi(folder_.read("number")));
    dump_ = mapFile(folder_.path() / "Xvfb_screen0");
}

Desktop::~Desktop() {
    munmap(dump_.data(), dump_.size());
}

Process Desktop::launch(std::string_view program, const std::filesystem::path& dataFolder) const {
    return Process(
        {installedResources().parent_path() / "bin" / program},
        {display_, "XDG_DATA_HOME=" + dataFolder.string(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
         "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:"});
}

void Desktop::xdotool(Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    if (Process(arguments, {display_}).awaitStatus() != 0) {
        throw std::runtime_error(fmt::format("{} failed", fmt::join(arguments, " ")));
    }
}

// The pixels come last in the dump, after a header and a colour table.
Colour Desktop::pixelAt(int x, int y) const {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, dump_.last(sizeof pixel * ((height - y) * width - x)).data(), sizeof pixel);
    return Colour::hex(pixel & 0xFFFFFF);
}

}  // namespace quibbix
