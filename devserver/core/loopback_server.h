#pragma once

#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

namespace quibbix::devserver {

/// HTTP on this machine only, one request a connection, and quick to stop whatever its clients are doing.
class LoopbackServer : public httplib::Server {
public:
    static constexpr const char* host = "127.0.0.1";

    /// Port 0 picks a free one. Throws if the port is taken.
    explicit LoopbackServer(int port);
    ~LoopbackServer() override;

    [[nodiscard]] int port() const { return port_; }

    /// Serves on threads of its own, once the handlers are in place.
    void start();

private:
    bool process_and_close_socket(socket_t socket) override;

    int port_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    std::thread listener_;
};

}  // namespace quibbix::devserver
