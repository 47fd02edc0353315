#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/prefab.h"
#include "framework/dialog.h"

class DlgConnectEarth;

/// Shows what a return to Earth would bring, and carries it out: it reports the colonists, waits, and ends the run.
class DlgReturnEarth final : public Tarnwell::Dialog {
 public:
  /// The colonists and the multiplier of a return from where the ship is.
  struct Parameter {
    double prestigeHuman = 0;
    double award = 0;
  };

  /// Set by the opener.
  static std::optional<Parameter> parameter;

  void OnBtnReturnEarth();
  void TryPrestige();
  void ConnectServer();
  /// For developers: returns at once, without the backend.
  void DebugSimulateConnectServer();

  void OnApplicationQuit() override { Finish(); }

  /// Stands in when no opener has set `parameter`.
  Parameter testParameter;
  bool canReturnEarth = true;
  engine::Ref<engine::Text> textHavePrestigeHuman;
  engine::Ref<engine::Text> textCurPrestigeHuman;
  engine::Ref<engine::Text> textNextPrestigeHuman;
  engine::Ref<engine::Text> textHaveMultiplier;
  engine::Ref<engine::Text> textCurMultiplier;
  engine::Ref<engine::Text> textNextMultiplier;
  engine::Ref<engine::Text> textTargetPlanet;
  /// Optional.
  engine::Ref<engine::Text> textPrestigeCondition;
  engine::Prefab prefabConnectEarth;

 private:
  void OnBegin() override;
  void ShowGains();
  void ShowConditions();
  std::string Highlighted(const std::string& text) const;
  std::string BonusGainText(double multiplier) const;
  void OnAnswer(bool success, double serverTotal);
  engine::Routine FinishAfterTheWait();
  void Finish();

  engine::Ref<DlgConnectEarth> _dlgConnectEarth;
  bool _connectingServer = false;
  bool _intertitialLoaded = false;
  double _realReturnTime = 0;
  bool answered_ = false;
};

/// Covers the screen while the return is reported.
class DlgConnectEarth final : public Tarnwell::Dialog {
 public:
  /// Each is also a state of `animatorConnectLine`.
  enum class State { Connecting, ConnectFailed };

  void UpdateState(State next);
  void ConnectFailed() { UpdateState(State::ConnectFailed); }
  void OnBtnRetry();
  void OnBtnCancel() { OnButtonCancel(); }

  State state = State::Connecting;
  std::function<void()> actionRetry;
  engine::Ref<engine::Animator> animatorConnectLine;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Node> goBtnRetry;
  engine::Ref<engine::Node> goBtnCancel;

 private:
  void OnBegin() override;
};

/// The flight home, with which the next run's scene opens.
class DlgReturningEarth final : public Tarnwell::Dialog {
 public:
  void OnAniEventFinished();

  engine::Prefab prefabHumanTransfered;
};

/// The colonists at home after a return, and the bonus that they give.
class DlgHumanTransfered final : public Tarnwell::Dialog {
 public:
  void OnEnable() override;

  engine::Ref<engine::Text> textHavePrestigeHuman;
  engine::Ref<engine::Text> textHaveMultiplier;
};
