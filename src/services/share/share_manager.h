#pragma once

#include <filesystem>
#include <string>

#include "engine/component.h"
#include "engine/drawing/sprite.h"
#include "engine/prefab.h"

/// Hands a text, a picture and a link to the share board. It sits on the root object.
class ShareManager final : public engine::Component {
 public:
  /// Any of the three may be empty. The board has no use for a subject.
  void ShareOnBoard(const std::string& text, const std::filesystem::path& imagePath, const std::string& url,
                    const std::string& subject = {});
  void Share(const std::string& text, const std::filesystem::path& imagePath, const std::string& url,
             const std::string& subject = {}) {
    ShareOnBoard(text, imagePath, url, subject);
  }

  /// Shares the text, or `shareText` for none, with `shareImage` and `shareUrl`.
  void ShareText(const std::string& text);
  void ShareOnlyText(const std::string& text) { ShareOnBoard(text, {}, {}); }

  /// The file of the default picture, to which `picture` is written unless it exists. Empty when that fails.
  static std::filesystem::path DefaultPictureFile(const engine::Sprite& picture);

  void OnCreate() override;

  std::string shareText = "Share Content Text";
  std::string shareUrl;
  engine::Sprite shareImage;
  engine::Prefab prefabSheet;
};
