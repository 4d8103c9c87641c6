#include "devserver/core/loopback_server.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quibbix::devserver {
namespace {

// Every phone's long poll holds one.
constexpr std::size_t workerThreads = 32;
constexpr std::size_t maxBodyBytes = 65'536;
// A phone may stand still between connecting and asking, under a debugger or while a test plays the other side.
constexpr time_t readSeconds = 120;
constexpr time_t writeSeconds = 5;

}  // namespace

LoopbackServer::LoopbackServer(int port) : port_(port) {
    new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    set_tcp_nodelay(true).set_payload_max_length(maxBodyBytes);
    // The library's own options would let two servers share a port.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (port == 0) port_ = bind_to_any_port(host);
    if (port == 0 ? port_ < 0 : !bind_to_port(host, port)) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: is it already in use?", port));
    }
    // The library's backlog of 5 is less than one phone's burst of requests after a round.
    ::listen(svr_sock_, SOMAXCONN);
}

LoopbackServer::~LoopbackServer() {
    stop();
    {
        const std::scoped_lock lock(mutex_);
        for (const socket_t connection : connections_) {
            shutdown(connection, SHUT_RD);
        }
    }
    if (listener_.joinable()) listener_.join();
}

void LoopbackServer::start() {
    listener_ = std::thread([this] { listen_after_bind(); });
    // Until then, stop() would be ignored.
    while (!is_running()) {
        std::this_thread::yield();
    }
}

// The library's own version sits out a time-out on every idle connection before it can stop.
bool LoopbackServer::process_and_close_socket(socket_t socket) {
    std::unique_lock lock(mutex_);
    connections_.insert(socket);
    lock.unlock();

    const auto serve = [this](httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, nullptr);
    };
    const bool served = svr_sock_ != INVALID_SOCKET &&
                        httplib::detail::process_client_socket(socket, readSeconds, 0, writeSeconds, 0, serve);

    lock.lock();
    connections_.erase(socket);
    close(socket);
    return served;
}

}  // namespace quibbix::devserver
