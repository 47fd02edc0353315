#pragma once

#include <string_view>

#include "platform/bounded_journal.h"
#include "platform/json_fwd.h"

namespace platform {

/// Stands where a phone has an analytics service. What it is told goes to `analytics/<name>.jsonl` in the data folder,
/// and nothing leaves the machine.
class AnalyticsSink {
 public:
  AnalyticsSink(std::string_view name, std::string_view appId, std::string_view channel);

  void Event(std::string_view id, const Json& parameters) const;
  void BeginMission(std::string_view id) const;
  void CompleteMission(std::string_view id) const;
  void FailMission(std::string_view id, std::string_view cause) const;
  void UseItem(std::string_view item, double amount) const;

  /// Records facts about the player, such as {"level": 3}.
  void DescribeUser(const Json& facts) const;

 private:
  BoundedJournal journal_;
};

}  // namespace platform
