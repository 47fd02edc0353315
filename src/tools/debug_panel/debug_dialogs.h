#pragma once

#include <string>

#include "framework/dialog.h"

class CSVDownloader;

/// Lists every modifier in force.
class DebugModifier final : public Tarnwell::Dialog {
 public:
  void OnBtnShipAndEngine();
  void OnBtnBuilding();
  void OnBtnResearch();

  engine::Ref<engine::Text> text;
  /// The scrolled content, whose layout gives it the height of the text.
  engine::Ref<engine::Node> transContent;

 protected:
  void OnBegin() override;

 private:
  void Show(const std::string& dump);
};

/// Downloads the tables, and says how that went.
class DebugUpdateCSV final : public Tarnwell::Dialog {
 public:
  engine::Ref<CSVDownloader> downloader;
  engine::Ref<engine::Text> textProgress;

 protected:
  void OnBegin() override;

 private:
  engine::Routine DownloadShortly();
  void OnProgress(int count);
};

/// The way to the flight's test scenes.
class DlgDebug final : public Tarnwell::Dialog {
 public:
  void OnBtnDebugShipScene();
  void OnBtnDebugPlanetScene();
  void OnBtnShowInterstitialAD();
};
