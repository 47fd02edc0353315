/*
 * Joins the transport, the service, the file worker and the administrative paths into one running
 * server. Frames and closed connections go straight to the service. HTTP requests are split by
 * method: a GET is answered from the files on a worker of its own, and a POST runs as a service
 * request with access to the world. Two further functions open the database directly, to mark a
 * player or to leave mail.
 */
#include "server/server.h"

#include <fmt/format.h>

#include "platform/backend_limits.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "server/features.h"
#include "server/http/admin.h"
#include "server/http/forms.h"
#include "server/http/public_files.h"
#include "server/service.h"
#include "server/transport.h"
#include "server/worker.h"

namespace server {
namespace {

constexpr size_t kMaxFeedbackBytes = 64 << 10;

HttpResponse TakeForm(World& world, const std::string& path, const HttpRequest& request) {
  const bool isFeedback = path.ends_with("/feedback");
  if (!isFeedback && !path.ends_with("/uploadlog.php")) return ErrorResponse(404, "Not found.");
  if (isFeedback && request.body.size() > kMaxFeedbackBytes) return ErrorResponse(413, "The feedback is too long.");
  reports::AddForm(world, isFeedback ? "feedback" : "journal", ParseForm(request.body));
  return JsonResponse({{"ok", true}});
}

/// For the commands that work beside a running server. A mistyped folder must not become a new, empty database.
void ChangePlayer(const std::filesystem::path& dataDir, const std::string& player,
                  const std::function<void(Store&)>& change) {
  // Opening a `Store` creates a missing folder, so the folder is checked first. A missing folder
  // and an unknown id both fall through to the same error.
  if (std::filesystem::is_directory(dataDir)) {
    Store store(dataDir);
    if (!store.Value("SELECT 1 FROM players WHERE id = ?", {player}).is_null()) return change(store);
  }
  throw std::runtime_error(fmt::format("There is no player '{}' in {}. Give the whole id and the server's data folder.",
                                       player, dataDir.string()));
}

}  // namespace

class Server::Impl {
 public:
  // The transport starts in the body, once all members are built, because its callbacks use them
  // from then on.
  explicit Impl(const Options& options)
      : transport(options.listen, options.certificate, options.privateKey),
        files_(options.dataDir / "public", options.tablesDir),
        admin_(options.adminUser, options.adminPassword),
        service_(options.dataDir, options.tablesDir, transport) {
    transport.Start({
        .onFrame = [this](ConnectionId connection,
                          std::string frame) { service_.OnFrame(connection, std::move(frame)); },
        .onClosed = [this](ConnectionId connection) { service_.OnClosed(connection); },
        .onHttp = [this](HttpRequest request,
                         Transport::Respond respond) { OnHttp(std::move(request), std::move(respond)); },
    });
  }

  // Stopping comes before any member is destroyed, since the callbacks point into them.
  // `transport` is declared first and so destroyed last, which keeps the reference in `service_`
  // valid.
  ~Impl() { transport.Stop(); }

  Transport transport;

 private:
  void OnHttp(HttpRequest request, Transport::Respond respond) {
    // The target is split before it is decoded, so an encoded question mark stays in the path:
    // "/a%3Fb?x=1" gives the path "/a?b" and the query "x=1". The query is passed on undecoded.
    const size_t mark = request.target.find('?');
    const std::string path = platform::PercentDecode(request.target.substr(0, mark));
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);

    if (request.method == "GET") {
      // Reading files here keeps a slow disk read from holding up the service's thread.
      fileWorker_.Post([this, path, query, respond = std::move(respond)] { respond(files_.Get(path, query)); });
    } else if (request.method == "POST") {
      service_.OnHttp(
          [this, path, request = std::move(request)](World& world) {
            return path.starts_with("/restv2/") ? admin_.Serve(world, path, request) : TakeForm(world, path, request);
          },
          std::move(respond));
    } else {
      respond(ErrorResponse(405, "Only GET and POST are served."));
    }
  }

  const PublicFiles files_;
  Admin admin_;
  Service service_;
  Worker fileWorker_;
};

Server::Server(const Options& options) : impl_(std::make_unique<Impl>(options)) {}
// Defined here because destroying the `unique_ptr` needs the complete `Impl`, which the header
// only declares.
Server::~Server() = default;
const std::string& Server::Url() const { return impl_->transport.Url(); }

void MarkTester(const std::filesystem::path& dataDir, const std::string& playerId) {
  ChangePlayer(dataDir, playerId,
               [&](Store& store) { store.Run("UPDATE players SET tester = 1 WHERE id = ?", {playerId}); });
}

void SendMail(const std::filesystem::path& dataDir, const std::string& playerId, const std::string& text) {
  // Any longer, and no game would take it in: see `platform::MailFits`, which `mail::Leave` holds it to once it has its
  // id and time.
  const Json mail = json::Parse(text, platform::kLongestMail).value_or(Json());
  // A failed parse has become null above, so malformed text ends in the same error as an array or
  // a number, before any database is opened.
  if (!mail.is_object()) throw std::runtime_error(mail::kTooLong);
  ChangePlayer(dataDir, playerId, [&](Store& store) {
    mail::Leave(store, playerId, mail, platform::clock::WorldUtcNow().ToUnixMilliseconds());
  });
}

}  // namespace server
