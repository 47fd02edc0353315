#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"
#include "engine/prefab.h"
#include "framework/dialog.h"

class LeaderboardList;

namespace engine {
class Toggle;
}

/// Colours a tab's label by whether the toggle on its node is on.
class LeaderboardToggle final : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override { Paint(); }

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> text;
  engine::Color colorNormal;
  engine::Color colorSelected;

 private:
  void Paint();
};

/// The rankings of this week, last week and all time, and the countdown to the weekly award.
class DlgLeaderboard final : public Tarnwell::Dialog {
 public:
  /// The dialog that was created last; null once that is gone.
  static DlgLeaderboard* Instance() { return _instance.Get(); }

  /// The player's rank and score in the ranking that shows, or "--".
  std::string CurLBRank() const;
  std::string CurLBScore() const;

  void OnTglValueChanged();
  void OnBtnInfo();
  /// Fetches that player's card and shows it.
  void OnActionSelectPlayer(const std::string& playerId);

  void Update() override;

  engine::Ref<engine::Toggle> tglCurrent;
  engine::Ref<engine::Toggle> tglLast;
  engine::Ref<engine::Toggle> tglTotal;
  engine::Ref<LeaderboardList> currentLBList;
  engine::Ref<LeaderboardList> lastLBList;
  engine::Ref<LeaderboardList> totalLBList;
  engine::Ref<engine::Text> textAwardCD;
  engine::Prefab prefabDlgTips;
  /// It hides its clan section for a player in no clan.
  engine::Prefab prefabDlgPlayerInfo;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  std::array<LeaderboardList*, 3> Lists() const;
  const LeaderboardList* ShownList() const;

  static inline engine::Ref<DlgLeaderboard> _instance;
};

/// What each of the four bands of ranks wins at the end of a week.
class DlgLeaderboardAwardExplain final : public Tarnwell::Dialog {
 public:
  engine::Ref<engine::Text> txtRank1, txtRank2, txtRank3, txtRank4;
  engine::Ref<engine::Text> txtAwardHC1, txtAwardHC2, txtAwardHC3, txtAwardHC4;

 protected:
  void OnBegin() override;
};
