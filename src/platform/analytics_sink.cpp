/*
 * Each call appends one entry to the sink's journal: a type word with an object of fields. The
 * constructor writes a "start" entry, so the app id and channel precede whatever this sink
 * records.
 */
#include "platform/analytics_sink.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/json.h"

namespace platform {

AnalyticsSink::AnalyticsSink(std::string_view name, std::string_view appId, std::string_view channel)
    : journal_(DataFolder() / "analytics" / fmt::format("{}.jsonl", name)) {
  journal_.Add("start", {{"appId", appId}, {"channel", channel}});
}

void AnalyticsSink::Event(std::string_view id, const Json& parameters) const {
  // The parameters sit under a key of their own, so one named "id" cannot collide with the event's
  // id.
  journal_.Add("event", {{"id", id}, {"parameters", json::AsObject(parameters)}});
}

void AnalyticsSink::BeginMission(std::string_view id) const { journal_.Add("missionBegin", {{"id", id}}); }

void AnalyticsSink::CompleteMission(std::string_view id) const { journal_.Add("missionComplete", {{"id", id}}); }

void AnalyticsSink::FailMission(std::string_view id, std::string_view cause) const {
  journal_.Add("missionFail", {{"id", id}, {"cause", cause}});
}

void AnalyticsSink::UseItem(std::string_view item, double amount) const {
  journal_.Add("itemUse", {{"item", item}, {"amount", amount}});
}

// Here the facts are the entry's own fields, not nested as an event's parameters are.
void AnalyticsSink::DescribeUser(const Json& facts) const { journal_.Add("user", facts); }

}  // namespace platform
