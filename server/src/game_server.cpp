#include "server/src/game_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>

#include "server/src/server_log.h"
#include "server/src/wire.h"

namespace vserver {
namespace {

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

// The query text of a GET (the target's part after "?"), or the body of a POST.
std::string_view FormText(const httplib::Request& request) {
    if (request.method != "GET") return request.body;
    const std::size_t question = request.target.find('?');
    return question == std::string::npos ? std::string_view() : std::string_view(request.target).substr(question + 1);
}

}  // namespace

GameServer::GameServer(RecordStore& store, ParamCatalogue params, BundleFolder bundles, ServerSettings settings)
    : limiter_(settings.limits),
      api_(store, limiter_, settings.clock),
      params_(std::move(params)),
      bundles_(std::move(bundles)),
      settings_(std::move(settings)),
      http_(std::make_unique<httplib::Server>()) {
    const int threads = std::max(1, settings_.threads);
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http_->set_payload_max_length(Form::kMaxBytes);
    http_->set_keep_alive_max_count(1000);
    // A reply goes out in pieces; Nagle's wait for the client's delayed ACK would add 40 ms to each.
    http_->set_tcp_nodelay(true);
    http_->set_socket_options([this](int socket) {
        // Not SO_REUSEPORT (the library's default): a second server on a taken port must fail, not
        // quietly share it.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket_ = socket;
    });
    if (settings_.accessLog) {
        http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            // The path only: a query or a body may hold a secret.
            LogLine(request.method + " " + request.path + " " + std::to_string(response.status));
        });
    }
    if (settings_.garbage) {
        RouteGarbage();
    } else {
        Route();
    }
}

GameServer::~GameServer() {
    Stop();
}

void GameServer::Route() {
    struct Binding {
        std::string_view method;
        std::string_view path;
        Endpoint endpoint;
    };
    static constexpr Binding kBindings[] = {
        {"POST", wire::kMobileRegisterPath, Endpoint::RegisterMobile},
        {"POST", wire::kMemberRegisterPath, Endpoint::Login},
        {"POST", wire::kRankUploadPath, Endpoint::UploadRank},
        {"GET", wire::kTotalRankPath, Endpoint::TotalRank},
        {"GET", wire::kTodayRankPath, Endpoint::TodayRank},
        {"GET", wire::kServerTimePath, Endpoint::ServerTime},
    };
    for (const Binding& binding : kBindings) {
        const Endpoint endpoint = binding.endpoint;
        auto handler = [this, endpoint](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Form> form = Form::Parse(FormText(request));
            Send(form ? api_.Handle(endpoint, *form) : Failure(wire::kBadRequest, "malformed form"), response);
        };
        if (binding.method == "GET") {
            http_->Get(std::string(binding.path), handler);
        } else {
            http_->Post(std::string(binding.path), handler);
        }
    }
    http_->Get(std::string(wire::kGameParamPrefix) + "([^/]+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Send(params_.For(request.matches[1].str()), response);
               });
    http_->Get(std::string(wire::kBundlePrefix) + "(.+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Send(bundles_.File(request.matches[1].str()), response);
               });
}

void GameServer::RouteGarbage() {
    const auto garbage = [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>{not json", "text/html");
    };
    http_->Get(".*", garbage);
    http_->Post(".*", garbage);
}

int GameServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    // The library listens with a backlog of 5: a burst of new connections (the game opens one per
    // request) would see SYNs dropped and retried a second later. Listening again raises it.
    if (bound > 0) ::listen(listeningSocket_, SOMAXCONN);
    return bound;
}

bool GameServer::Serve() {
    return http_->listen_after_bind();
}

bool GameServer::IsServing() const {
    return http_->is_running();
}

void GameServer::Stop() {
    http_->stop();
}

}  // namespace vserver
