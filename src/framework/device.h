#pragma once

#include <string>

#include "framework/behaviour.h"
#include "framework/version.h"

namespace Tarnwell {

/// The texts that identify the device and the app.
class Device {
 public:
  static std::string AppVersion();
  /// The kind of device, such as "Desktop".
  static std::string Type();
  static std::string Model();
  /// The device's unique identifier.
  static std::string Idfa();
  static std::string OS();
  static std::string DeviceName();
  /// The application identifier.
  static std::string BundleID();
  /// The API level of an Android system, and 0.0 on any other.
  static Version OSVersion();
};

enum class SupportPlatform { All = 0, iOSOnly = 1, AndroidOnly = 2 };

/// Hides its node when it is meant for another platform. This edition counts as the Android one.
class PlatformHelper final : public SceneBehaviour {
 public:
  SupportPlatform platform = SupportPlatform::All;

 protected:
  void OnInit() override;
};

}  // namespace Tarnwell
