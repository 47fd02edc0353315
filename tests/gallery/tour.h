#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

/// A walk through some screens in one language. Each feature adds a file to `tours/`:
///
///     GALLERY_TOUR(settings) {
///       tour.Tap("UISetting/OnBtnSetting");
///       tour.Until("DlgSetting");
///       tour.Shot("dialog");
///     }
///
/// The gallery saves the pictures; the tests walk the same tours without drawing.
class Tour : public Driver {
 public:
  using Walk = void (*)(Tour& tour);

  static bool Register(std::string name, Walk walk);
  static std::vector<std::string> Names();
  static std::vector<std::string> Languages();

  /// Walks a tour and returns what went wrong. Pictures go to `pictureFolder`; none are drawn when it is empty.
  static std::vector<std::string> Take(const std::string& name, const std::string& language,
                                       const std::filesystem::path& pictureFolder);

  /// Lets animations finish, notes the screen's problems and saves `<tour>-<number>-<name>.png`.
  void Shot(std::string_view name, double settleSeconds = 0.6);

  /// One of `Languages()`.
  const std::string& Language() const { return language_; }

 private:
  Tour(std::string name, std::string language, std::filesystem::path pictureFolder);

  std::string name_;
  std::string language_;
  std::filesystem::path pictureFolder_;
  std::vector<std::string> faults_;
  int shotCount_ = 0;
};

#define GALLERY_TOUR(name)                                                                       \
  static void WalkTour_##name(Tour& tour);                                                       \
  [[maybe_unused]] static const bool registered_##name = Tour::Register(#name, WalkTour_##name); \
  static void WalkTour_##name(Tour& tour)
