#include <csignal>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "devserver/core/parsing.h"
#include "devserver/dev_server.h"

namespace {

using namespace quibbix::devserver;

std::optional<Options> parseArguments(std::span<char*> arguments) {
    if (arguments.size() % 2 != 0) return std::nullopt;
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const std::optional<int> number = parseNumber<int>(arguments[i + 1]);
        if (name == "--data") {
            options.dataFolder = arguments[i + 1];
        } else if (name == "--port" && number && *number >= 0 && *number <= 65'535) {
            options.port = *number;
        } else {
            return std::nullopt;
        }
    }
    if (options.dataFolder.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseArguments(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "usage: quibbix-devserver --data DIR [--port N]\n";
        return 2;
    }

    // Blocked before the server's threads exist, so that they all leave these signals to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const DevServer server(*options, std::cout);
        std::cout << server.baseUrl() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::cerr << "quibbix-devserver: " << failure.what() << '\n';
        return 1;
    }
}
