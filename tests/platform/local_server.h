#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace quibbix {

/// A web server on a free port. Give it its routes, then start it.
class LocalServer : public httplib::Server {
public:
    ~LocalServer() override { stop(); }

    void start() {
        set_keep_alive_max_count(1);
        thread_ = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    std::string url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int port_ = bind_to_any_port("127.0.0.1");
    std::jthread thread_;
};

}  // namespace quibbix
