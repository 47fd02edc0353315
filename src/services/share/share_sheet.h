#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/dialog.h"

namespace engine {
class Image;
}

enum class SharePlatform { QQ, SinaWeibo, WeChat, WeChatMoments };

/// The share board of a desktop, which has no apps to hand anything to: it copies the text and the link, ready to be
/// pasted, and says where the picture is.
class ShareSheet final : public Tarnwell::Dialog {
 public:
  static constexpr int kShared = 200;

  struct Content {
    /// Where the game would like it to be posted, the first by preference.
    std::vector<SharePlatform> platforms;
    std::string title;
    std::string text;
    std::filesystem::path picture;
    std::string link;
  };

  void Present(Content content);
  void OnBtnCopy();
  void Close() override;

  /// One of the two is called, once.
  std::function<void()> onDismissed;
  std::function<void(SharePlatform platform, int status, const std::string& error)> onResult;

  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Text> textLink;
  engine::Ref<engine::Node> goPicture;
  engine::Ref<engine::Image> imgPicture;
  engine::Ref<engine::Text> textPath;

 private:
  Content content_;
};
