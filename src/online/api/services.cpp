// The small services: the clock, the first app version, invites, push registration and reports.

#include <utility>

#include "data/config.h"
#include "data/global.h"
#include "framework/device.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"

namespace json = platform::json;
using online::Answer;
using online::Reply;
using online::ReplyHandler;
using online::ReportSuccess;
using online::Request;
using Tarnwell::Device;

namespace {

// Passes on the data and the error key of every reply, failed ones included, so `done` has to tell
// success from failure by itself.
ReplyHandler ReportInvites(API::DoneWithInvites done) {
  return [done = std::move(done)](const Reply& reply) { done(reply.Data(), reply.ErrorKey()); };
}

// The short code names both the event and its log label: `UploadLog` is logged as "Error Sending
// UploadLog...".
void SendReport(const std::string& shortCode, Json attributes, API::Done done) {
  Request::Event(shortCode, std::move(attributes))
      .Durable()
      .LoggedAs("Error Sending " + shortCode + "...")
      .SendUngated(ReportSuccess(std::move(done)));
}

}  // namespace

// Answers the stored reading as it stands: it does not run on between calls to `SyncTime`, and is
// 0 in a fresh session.
int64_t API::ServerTime() { return online::CurrentSession()._serverTime; }

void API::SyncTime(Done done) {
  Request::Event("SyncTime").Send([done](const Reply& reply) {
    // Success hangs on the field being there. Without it the earlier reading stays in the session.
    if (!json::Has(reply.Data(), "serverTime")) return Answer(done, false);
    // In Unix milliseconds. The field is known to be present here, so the device's clock is only
    // the fallback for a value that can't be read as an integer.
    online::CurrentSession()._serverTime =
        json::GetInt64(reply.Data(), "serverTime", platform::clock::UtcNow().ToUnixMilliseconds());
    // Answered once the reading is stored, so that `done` can already use `ServerTime()`.
    Answer(done, true);
  });
}

// `done` gets true when the reply carries the field; `Succeeded()` is not asked.
void API::SyncInitAppVersion(std::function<void(bool, const std::string&)> done) {
  Request::Event("SyncInitAppVersion", {{"AppVersion", Device::AppVersion()}}).Send([done](const Reply& reply) {
    done(json::Has(reply.Data(), "initAppVersion"), json::GetString(reply.Data(), "initAppVersion"));
  });
}

// An empty key means success. Every failure is reported as no network, while the two calls below
// pass on the reply's own error key.
void API::SocialGetInviteInfo(DoneWithInvites done) {
  Request::Event("Social_InviteInfo").Send([done](const Reply& reply) {
    done(reply.Data(), reply.Succeeded() ? "" : Config::ErrorInfo_NoNetwork);
  });
}

void API::SocialAcceptInvite(const std::string& inviteCode, DoneWithInvites done) {
  Request::Event("Social_AcceptInvite", {{"InviteCode", inviteCode}}).Send(ReportInvites(std::move(done)));
}

void API::SocialGetInviteReward(const std::string& playerId, bool inviterIsSelf, DoneWithInvites done) {
  // The flag travels as the number 1 or 0, not as a JSON boolean.
  Request::Event("Social_InviteReward", {{"PlayerId", playerId}, {"InviterIsSelf", inviterIsSelf ? 1 : 0}})
      .Send(ReportInvites(std::move(done)));
}

// The caller learns nothing of the outcome: it goes to the log alone, as the registration id, or
// as "failed" when the reply has no such text.
void API::PushRegister(const std::string& pushId) {
  Request("push.register", {{"pushId", pushId}, {"deviceOS", "FCM"}}).SendUngated([](const Reply& reply) {
    platform::log::Info("Push registration: {}", json::AsString(reply.Field("registrationId"), "failed"));
  });
}

void API::RemovePushRegister(Done done) {
  Request::Event("RemovePushRegistration").Send(ReportSuccess(std::move(done)));
}

void API::UploadLog(const std::string& shortCode, const Json& log, Done done) {
  SendReport(shortCode, {{"Log", log}}, std::move(done));
}

void API::UploadNormalLog(const Json& log, Done done) { UploadLog("UploadLog", log, std::move(done)); }
void API::UploadEmailLog(const Json& log, Done done) { UploadLog("UploadEmailLog", log, std::move(done)); }
void API::UploadSyncTimeLog(const Json& log, Done done) { UploadLog("UploadSyncTimeLog", log, std::move(done)); }
void API::UploadExceptionLog(const Json& /*log*/, Done /*done*/) {}

// Adds the action to a copy of the log, replacing an "action" that it already has. With the action
// "buy", `{"n": 1}` is sent as `{"Log": {"n": 1, "action": "buy"}}`.
void API::UploadLogByAction(const std::string& action, const Json& log, Done done) {
  Json record = json::AsObject(log);
  record["action"] = action;
  UploadNormalLog(record, std::move(done));
}

void API::UploadDeviceInfo(Done done) {
  const Json info = {{"deviceId", Device::Idfa()},         {"deviceOS", Device::OS()},
                     {"deviceType", Device::Type()},       {"deviceModel", Device::Model()},
                     {"deviceName", Device::DeviceName()}, {"appVersion", Device::AppVersion()},
                     {"dataVersion", Global::DATA_VERSION}};
  SendReport("UploadDeviceInfo", {{"Info", info}}, std::move(done));
}
