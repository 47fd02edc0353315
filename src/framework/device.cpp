/*
 * Passes on platform details as texts, derives a version from the system's text, and hides nodes
 * meant for iOS.
 */
#include "framework/device.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Tarnwell {

std::string Device::AppVersion() { return platform::device::AppVersion(); }
std::string Device::Type() { return "Desktop"; }
std::string Device::Model() { return platform::device::Model(); }
std::string Device::Idfa() { return platform::device::UniqueIdentifier(); }
std::string Device::OS() { return platform::device::OperatingSystem(); }
std::string Device::DeviceName() { return platform::device::Name(); }
std::string Device::BundleID() { return platform::settings::GetString("bundleId"); }

Version Device::OSVersion() {
  // "Android OS API-30" becomes "30" and then "30.0", as the added ".0" supplies a minor part.
  // Text that does not parse gives a default Version.
  return Version::Parse(platform::Replace(OS(), "Android OS API-", "") + ".0").value_or(Version());
}

void PlatformHelper::OnInit() {
  if (platform == SupportPlatform::iOSOnly) node().SetActive(false);
}

}  // namespace Tarnwell
