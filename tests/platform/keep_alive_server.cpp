/*
 * A small HTTP server that keeps connections open, counts the requests it has read in full, and
 * can hang up instead of answering. The constructor opens a port on this machine and starts one
 * thread, which accepts, reads, answers and closes in a single loop. Bytes gather per connection
 * until they hold a whole request, which is then removed and counted. Stopping ends the loop, and
 * the thread closes what is still open.
 */
#include "tests/platform/keep_alive_server.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quibbix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view headEnd = "\r\n\r\n";
// The length given here has to match the body "ok", or the client would misread the end of the
// reply.
constexpr std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";

struct Connection {
    // Copying or dropping a Connection does not close its socket; serve() does that.
    int socket;
    std::string bytes;
    Clock::time_point lastHeard = Clock::now();
    bool over = false;
};

/// The length of the first request in the bytes, or 0 while it has not come in full.
std::size_t requestLength(std::string_view bytes) {
    const auto head = bytes.find(headEnd);
    if (head == std::string_view::npos) return 0;
    // Header names may come in any mix of cases, so the search is made in a lower-case copy.
    std::string lower(bytes.substr(0, head));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto field = lower.find("\r\ncontent-length:");
    // The searched text is 17 characters long, line break included, so the number starts right
    // after it. With a head of 60 bytes and a body of 10, the request is 60 + 4 + 10 = 74 bytes
    // long.
    const std::size_t body = field == std::string::npos ? 0 : std::stoul(lower.substr(field + 17));
    const std::size_t length = head + headEnd.size() + body;
    return bytes.size() >= length ? length : 0;
}

}  // namespace

KeepAliveServer::KeepAliveServer(std::chrono::milliseconds keepAlive)
    : keepAlive_(keepAlive), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system pick a free one, which getsockname then reads back into the same
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* const any = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, any, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, any, &size) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(listener_);
        throw std::runtime_error("cannot listen on this machine");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready for it.
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

KeepAliveServer::~KeepAliveServer() {
    thread_.request_stop();
    // The thread must have ended before the listener is closed, since it polls and accepts on it.
    thread_.join();
    close(listener_);
}

void KeepAliveServer::serve(const std::stop_token& stop) {
    constexpr int pollMillis = 5;
    std::vector<Connection> connections;
    while (!stop.stop_requested()) {
        // The listener comes first, so the connection at an index has its entry one place further
        // on.
        std::vector<pollfd> waits{{listener_, POLLIN, 0}};
        for (const Connection& connection : connections) {
            waits.push_back({connection.socket, POLLIN, 0});
        }
        // The short limit lets the loop notice a stop, and connections idle for too long, when
        // nothing arrives.
        poll(waits.data(), waits.size(), pollMillis);
        if (const int socket = (waits[0].revents & POLLIN) ? accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC) : -1;
            socket >= 0) {
            // A connection added here has no entry in waits yet, which is why the loop below is
            // bounded by waits; it is read from the next round on.
            connections.push_back({socket, {}});
        }

        for (std::size_t index = 0; index + 1 < waits.size(); ++index) {
            Connection& connection = connections[index];
            if (!waits[index + 1].revents) continue;
            char chunk[4096];
            const ssize_t got = read(connection.socket, chunk, sizeof chunk);
            // Zero means that the client has closed the connection, and less than zero is an
            // error.
            if (got <= 0) {
                connection.over = true;
                continue;
            }
            connection.bytes.append(chunk, static_cast<std::size_t>(got));
            connection.lastHeard = Clock::now();
            // One read may bring several requests, or the end of one and the start of the next.
            // What is incomplete stays for a later read.
            while (const std::size_t length = requestLength(connection.bytes)) {
                connection.bytes.erase(0, length);
                ++received_;
                // The request has been counted by now, even if it gets no answer. Without
                // MSG_NOSIGNAL, sending to a client that has gone could end the whole test
                // program.
                connection.over = hangUp_ || send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL) < 0;
                if (connection.over) break;
            }
        }
        // A connection that has been idle for its keep-alive, or that is over, is closed.
        std::erase_if(connections, [this](const Connection& connection) {
            const bool over = connection.over || Clock::now() - connection.lastHeard > keepAlive_;
            // The test is applied once to each connection, so a socket is closed once and its
            // entry goes with it.
            if (over) close(connection.socket);
            return over;
        });
    }
    for (const Connection& connection : connections) {
        close(connection.socket);
    }
}

}  // namespace quibbix
