#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace quibbix::devserver {

struct Options {
    /// Holds the database and `outbox/`, whose mails are 0001.txt, 0002.txt and so on. Made if missing.
    std::filesystem::path dataFolder;
    /// 0 picks a free one.
    int port = 0;
    /// How hard passwords are stretched. Tests get by with 1.
    int passwordIterations = 600'000;
    /// For a run that can be repeated: the clock stands at this time until it is advanced, and seeds the draws of
    /// levels and players. Secrets stay secure.
    std::optional<std::int64_t> epoch;
};

/// The game server, push service, social network and chart service on 127.0.0.1, from construction to destruction.
class DevServer {
public:
    /// Mailed links (each alone on its line), social posts and refused requests are printed to `terminal`, before
    /// the request is answered. Throws if the port is taken or the folder cannot be used.
    DevServer(const Options& options, std::ostream& terminal);
    ~DevServer();

    [[nodiscard]] int port() const;
    /// Like "http://127.0.0.1:8080". The game's endpoints are under /php/.
    [[nodiscard]] std::string baseUrl() const;

    /// A new server starts at the real time again.
    void advanceClock(std::chrono::seconds by);

private:
    class Running;
    std::unique_ptr<Running> running_;
};

}  // namespace quibbix::devserver
