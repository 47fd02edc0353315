#pragma once

#include <vector>

#include "clan/clan_info.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "platform/json_fwd.h"

class ClanLeaderboardCell;

/// The ranking of the clans, with the own clan pinned below it. It asks the backend each time it is shown.
class ClanLeaderboard final : public Tarnwell::SceneBehaviour {
 public:
  void OnCellClicked(const ClanInfo& ci);

  void OnEnable() override { Refresh(); }

  engine::Ref<engine::Node> goLoading;
  /// Shown when nobody has founded a clan.
  engine::Ref<engine::Node> goEmpty;
  engine::Ref<engine::Node> goNeedJoinGuild;
  /// Carries a `ClanLeaderboardCell`.
  engine::Ref<engine::Node> goSelfGuildCell;
  engine::Ref<engine::Node> transContent;
  engine::Prefab templateCell;
  engine::Ref<engine::Node> goDlgParent;
  engine::Prefab templateDlgClanInfo;
  engine::Prefab templateDlgSelfClanInfo;

 protected:
  void OnInit() override;

 private:
  void Refresh();
  void InitList();
  void OnAnswer(bool success, const Json& entries, const Json& ownEntry);
  void Bind(ClanLeaderboardCell& cell, const ClanInfo& clan);
  void ShowOwnCell(const ClanInfo& clan);

  std::vector<ClanInfo> listClans;
  std::vector<engine::Ref<ClanLeaderboardCell>> listCells;
};
