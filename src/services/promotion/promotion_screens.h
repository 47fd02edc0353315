#pragma once

#include <memory>

#include "framework/dialog.h"
#include "services/promotion/promote_manager.h"

namespace engine {
class Image;
}

namespace Tarnwell {

/// Shows the next pop-out app. It hides itself when there are none.
class PromoteButton final : public SceneBehaviour {
 public:
  void OnClick();

 protected:
  void OnInit() override;
};

/// Makes the button on its node open the list of more games. It hides itself when that is empty.
class MoreGameButton final : public SceneBehaviour {
 public:
  void OnClick();

 protected:
  void OnInit() override;
  void OnBegin() override;
};

/// Presents one app. Confirming opens its store page.
class DlgPopoutApp final : public Dialog {
 public:
  void SetApp(const std::shared_ptr<PromoteManager::AppInfo>& info);

  engine::Ref<engine::Image> appIcon;
};

class MoreGameCell final : public SceneBehaviour {
 public:
  void BindAppInfo(std::shared_ptr<PromoteManager::AppInfo> info);
  void OnBtnClick();

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;

 private:
  std::shared_ptr<PromoteManager::AppInfo> _appInfo;
};

class DlgMoreGames final : public Dialog {
 public:
  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;

 protected:
  void OnBegin() override;
};

}  // namespace Tarnwell
