#pragma once

#include <vector>

#include "data/config.h"
#include "engine/prefab.h"
#include "engine/sound/audio_clip.h"
#include "framework/behaviour.h"
#include "tools/tester_switches.h"

namespace engine {
class Button;
class Dropdown;
class Text;
class Toggle;
}  // namespace engine

/// The frame rate, short cuts to dialogs, and timings of the save, which go to the log.
class DebugPanel final : public engine::Component {
 public:
  void Update() override;
  void OnBtnStatistic();
  void OnBtnReturnEarth();
  void OnBtnResetBeginnerPack();
  void OnBtnOnlyDump();
  void OnBtnDumpSet();
  void OnBtnOnlySet();
  void OnBtnShareDemoScene();

  engine::Ref<engine::Text> textFPS;
  engine::Prefab prefabStatistic;
  engine::Prefab prefabReturnEarth;
};

/// Makes a balance ten times as large or as small.
class DebugCurrency final : public engine::Component {
 public:
  void Update() override;
  void OnBtnAddSC();
  void OnBtnAddHC();
  void OnBtnSubSC();
  void OnBtnSubHC();

  engine::Ref<engine::Text> textCurSC;
  engine::Ref<engine::Text> textCurHC;
  engine::Ref<engine::Text> textConsumeHC;
};

/// Doubles and halves the speed of the game.
class DebugTimeScale final : public engine::Component {
 public:
  void Update() override;
  void OnBtnAddTimeScale();
  void OnBtnSubTimeScale();

  engine::Ref<engine::Text> textRealTime;
  engine::Ref<engine::Text> textCurScale;
};

/// Chooses the edition, for now and for later starts.
class DebugRegion final : public engine::Component {
 public:
  void OnStart() override;

  engine::Ref<engine::Button> btnGLB;
  engine::Ref<engine::Button> btnCML;

 private:
  void Choose(Config::Region region);
  void RefreshButtons();
};

/// Jumps to a target, and switches `PassExploreAni`.
class DebugPlanet final : public engine::Component, public TesterSwitches {
 public:
  void OnStart() override;
  void OnEventToggleChanged();
  void OnEventButtonClicked();

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Dropdown> dropdown;
};

/// Switches `ShowAllAliens`.
class DebugAlien final : public engine::Component, public TesterSwitches {
 public:
  void OnStart() override;
  void OnEventToggleChanged();

  engine::Ref<engine::Toggle> toggle;
};

/// Saves, wipes or swaps the game.
class DebugPlayerData final : public engine::Component {
 public:
  void OnBtnSave();
  void OnBtnClear();
  void OnBtnChangePlayer();
};

/// Uploads or deletes the journal of the operation log.
class DebugOperateLog final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnUpload();
  void OnBtnClear();
};

/// Steps through the pieces of music.
class DebugBGMusic final : public Tarnwell::SceneBehaviour {
 public:
  void OnBtnNext() { Step(1); }
  void OnBtnLast() { Step(-1); }

  engine::Ref<engine::Text> textCurPlay;
  std::vector<engine::AudioClip> BGMusics;

 protected:
  void OnBegin() override { ShowPlaying(); }

 private:
  void Step(int by);
  void ShowPlaying();

  int _index = 0;
};
