#pragma once

#include "framework/behaviour.h"

/// Owns the scene's canvases for the clan feature: it opens the clan canvas, and keeps the own clan fresh while that
/// shows.
class ClanController final : public Tarnwell::SceneSingleton<ClanController> {
 public:
  /// Whether the clan canvas or the task game covers the flight.
  bool ClanShowing() const { return _inTask || goCanvasClan->IsActive(); }

  /// Fetches the own clan, and opens the canvas once it is here.
  void ShowClanCanvas();
  void CloseClanCanvas();

  /// Fetches the own clan again, if the canvas shows, and tells the screens.
  void UpdateClanInfo();

  engine::Ref<engine::Node> goCanvasUI;
  engine::Ref<engine::Node> goCanvasDefault;
  engine::Ref<engine::Node> goCanvasClan;

 protected:
  void OnInit() override;

 private:
  bool _inTask = false;
};
