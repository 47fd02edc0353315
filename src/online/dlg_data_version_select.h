#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "framework/dialog.h"
#include "platform/date_time.h"
#include "services/analytics/ga_progression_status.h"

/// What the dialog shows of the server's copy.
struct CopySummary {
  int64_t version = 0;
  std::string hc;
  std::string maxPlanetId;

  /// The copy as the signed-in player's session knows it.
  static CopySummary OfSession();
};

/// Shows the local game beside the server's newer copy and has the player choose one. "Keep this game" closes it. After
/// "Load the cloud game" it stays until the cloud's game replaces the local one, which the scene's reload ends, so
/// that the game about to be replaced is not played meanwhile; the player may still keep the local game instead.
class DlgDataVersionSelect final : public Tarnwell::Dialog {
 public:
  DlgDataVersionSelect();

  void OnBtnUseLocal();
  void OnBtnUseServer();

  /// Shows `copy` as the server's, in place of the session's, and no longer says that the server can't be reached.
  void ShowCopy(const CopySummary& copy);
  /// Says that the cloud's game will come once the server can be reached.
  void ShowUnreachable();
  const CopySummary& Copy() const { return copy_; }

  std::function<void()> OnActionUseLocal;
  std::function<void()> OnActionUseServer;
  engine::Ref<engine::Text> txtServerHC;
  engine::Ref<engine::Text> txtServerMaxPlanetId;
  engine::Ref<engine::Text> txtServerDataVer;
  engine::Ref<engine::Text> txtLocalHC;
  engine::Ref<engine::Text> txtLocalMaxPlanetId;
  engine::Ref<engine::Text> txtLocalDataVer;
  engine::Ref<engine::Text> txtUnreachable;

 protected:
  void OnBegin() override;

 private:
  void ShowFigures();

  CopySummary copy_ = CopySummary::OfSession();
  /// When the game on the device was last saved before the question was asked. The saves that come while it is asked,
  /// as the ship flies on beneath it, are no play of the player's.
  std::optional<DateTime> savedOnDevice_;
};
