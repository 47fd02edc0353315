#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"

/// Owns the scene's canvases for the clan feature: it opens the clan canvas, keeps the own clan fresh while that
/// shows, and swaps them all for the task game.
class ClanController final : public Tarnwell::SceneSingleton<ClanController> {
 public:
  /// Whether the clan canvas or the task game covers the flight.
  bool ClanShowing() const { return _inTask || goCanvasClan->IsActive(); }

  /// Fetches the own clan, and opens the canvas once it is here.
  void ShowClanCanvas();
  void CloseClanCanvas();

  /// Fetches the own clan again, if the canvas shows, and tells the screens.
  void UpdateClanInfo();

  void StartClanTask();
  /// Uploads the task's score, once. Whatever the answer, the task game then hears that it may be left.
  void OnActionGuildTaskDidFinished(int count);
  void OnActionGuildTaskUIDidClosed();

  engine::Ref<engine::Node> goCanvasUI;
  engine::Ref<engine::Node> goCanvasDefault;
  engine::Ref<engine::Node> goCanvasClan;
  engine::Prefab templateClanTask;

 protected:
  void OnInit() override;

 private:
  void SetInTask(bool inTask);

  bool _inTask = false;
  engine::Ref<engine::Node> canvasGuildTask;
};
