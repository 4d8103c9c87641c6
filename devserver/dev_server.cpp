#include "devserver/dev_server.h"

#include <mutex>
#include <ostream>

#include <fmt/core.h>

#include "devserver/accounts/outbox.h"
#include "devserver/core/loopback_server.h"
#include "devserver/matches/endings.h"
#include "devserver/routes.h"
#include "devserver/services/push_hub.h"

namespace quibbix::devserver {
namespace {

Routes allRoutes() {
    Routes routes;
    for (auto add : {addSignInRoutes, addMailRoutes, addAccountRoutes, addRequestRoutes, addLobbyRoutes, addRoundRoutes,
                     addFinderRoutes, addFriendRoutes, addChatRoutes, addStatisticsRoutes, addGoalRoutes, addPushRoutes,
                     addSocialRoutes, addChartRoutes}) {
        add(routes);
    }
    return routes;
}

Form formOf(const httplib::Request& request) {
    httplib::Params fields = request.params;
    // The body is a form whatever content type it claims.
    if (fields.empty()) httplib::detail::parse_query_text(request.body, fields);
    return Form({fields.begin(), fields.end()});
}

std::filesystem::path databaseFile(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder / "quibbix.db";
}

}  // namespace

class DevServer::Running {
public:
    Running(const Options& options, std::ostream& terminal)
        : terminal_(terminal),
          passwordIterations_(options.passwordIterations),
          clock_(options.epoch),
          database_(databaseFile(options.dataFolder)),
          outbox_(options.dataFolder / "outbox", terminal),
          http_(options.port) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = dispatch(request);
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        };
        http_.Get("/push/poll", [this](const auto& request, auto& response) { poll(request, response); });
        http_.Get(".*", answer).Post(".*", answer);
        http_.start();
    }

    ~Running() { pushes_.close(); }

    [[nodiscard]] int port() const { return http_.port(); }
    [[nodiscard]] std::string baseUrl() const { return fmt::format("http://{}:{}", LoopbackServer::host, port()); }
    Clock& clock() { return clock_; }

private:
    Reply dispatch(const httplib::Request& request) {
        const auto route = routes_.find(request.method + ' ' + request.path);
        if (route == routes_.end()) return refusedReply(Status::NotFound);

        const std::scoped_lock oneAtATime(mutex_);
        try {
            const Call call{.form = formOf(request),
                            .body = request.body,
                            .now = clock_.now(),
                            .random = random_,
                            .db = database_,
                            .outbox = outbox_,
                            .pushes = pushes_,
                            .terminal = terminal_,
                            .baseUrl = baseUrl(),
                            .passwordIterations = passwordIterations_};
            Reply reply;
            database_.transaction([&] {
                endStalledMatches(call.db, call.now);
                reply = route->second(call);
            });
            return reply;
        } catch (const Refusal& refusal) {
            terminal_ << "Refused " << route->first << ": " << refusal.what() << std::endl;
            return refusedReply(refusal.status());
        } catch (const std::exception& failure) {
            terminal_ << "Failed " << route->first << ": " << failure.what() << std::endl;
            return refusedReply(Status::Failed);
        }
    }

    // The body is streamed because only a stream can tell that the phone has hung up.
    void poll(const httplib::Request& request, httplib::Response& response) {
        const std::string token = request.get_param_value("token");
        if (token.empty()) {
            response.status = static_cast<int>(Status::Malformed);
            return;
        }
        response.set_chunked_content_provider("application/json", [this, token](std::size_t, httplib::DataSink& sink) {
            const std::string body = pushes_.await(token, sink.is_writable);
            if (!sink.write(body.data(), body.size())) return false;
            sink.done();
            return true;
        });
    }

    std::ostream& terminal_;
    const int passwordIterations_;
    const Routes routes_ = allRoutes();
    Clock clock_;
    std::mt19937_64 random_{static_cast<std::uint64_t>(clock_.now())};
    PushHub pushes_{clock_};
    std::mutex mutex_;
    Database database_;
    Outbox outbox_;
    // Last, so that its threads are gone before anything they use.
    LoopbackServer http_;
};

DevServer::DevServer(const Options& options, std::ostream& terminal)
    : running_(std::make_unique<Running>(options, terminal)) {}

DevServer::~DevServer() = default;

int DevServer::port() const {
    return running_->port();
}

std::string DevServer::baseUrl() const {
    return running_->baseUrl();
}

void DevServer::advanceClock(std::chrono::seconds by) {
    running_->clock().advance(by);
}

}  // namespace quibbix::devserver
