#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace quibbix {

/// A web server on a free port that keeps its connections open, as busy servers do, until they have been idle for
/// a while. Every request gets "ok", unless the server is told to hang up on the requests it reads.
class KeepAliveServer {
public:
    explicit KeepAliveServer(std::chrono::milliseconds keepAlive);
    ~KeepAliveServer();
    KeepAliveServer(const KeepAliveServer&) = delete;
    KeepAliveServer& operator=(const KeepAliveServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// The requests read so far, whether answered or not.
    int received() const { return received_; }
    /// From now on, a request is read in full and its connection closed without a word.
    void hangUpAfterReading() { hangUp_ = true; }

private:
    void serve(const std::stop_token& stop);

    std::chrono::milliseconds keepAlive_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> received_ = 0;
    std::atomic<bool> hangUp_ = false;
    std::jthread thread_;
};

}  // namespace quibbix
