/*
 * Opens the share sheet with a text, a picture and a link, filling in defaults where asked. The
 * other ways of sharing all end in ShareOnBoard, which passes the content to the sheet and merely
 * logs how it ended. The default link comes from the settings in OnCreate, so ShareText needs that
 * to have run.
 */
#include "services/share/share_manager.h"

#include "framework/ui.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/share/share_sheet.h"

void ShareManager::OnCreate() { shareUrl = platform::settings::GetString("shareUrl"); }

void ShareManager::ShareOnBoard(const std::string& text, const std::filesystem::path& imagePath, const std::string& url,
                                const std::string& /*subject*/) {
  using enum SharePlatform;
  const auto sheet = Tarnwell::UI::ShowDialog<ShareSheet>(prefabSheet);
  sheet->onDismissed = [] { platform::log::Info("取消分享"); };
  sheet->onResult = [](SharePlatform, int status, const std::string& error) {
    platform::log::Info("===errorMsg:{}", error);
    // Any status other than kShared is logged as a failure.
    platform::log::Info("{}", status == ShareSheet::kShared ? "直接分享" : "分享失败");
  };
  sheet->Present({.platforms = {QQ, SinaWeibo, WeChat, WeChatMoments},
                  .title = platform::settings::GetString("gameTitle"),
                  .text = text,
                  .picture = imagePath,
                  .link = url});
}

void ShareManager::ShareText(const std::string& text) {
  ShareOnBoard(text.empty() ? shareText : text, DefaultPictureFile(shareImage), shareUrl);
}

std::filesystem::path ShareManager::DefaultPictureFile(const engine::Sprite& picture) {
  const std::filesystem::path file = platform::DataFolder() / "share.png";
  std::error_code ignored;
  // An existing file is used as it is, so a changed picture does not replace it. If the check
  // itself fails, it counts as absent and is written. The empty path for a failed write makes the
  // sheet leave out its picture.
  if (std::filesystem::exists(file, ignored) || platform::WriteFile(file, picture.EncodePng())) return file;
  return {};
}
