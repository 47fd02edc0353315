/*
 * Opens the share board with a text, a picture and a link, each filled in only while its toggle is
 * on at the moment of the tap.
 */
#include "tools/test_scenes/share_demo_scene.h"

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/game.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/share/share_manager.h"

void ShareDemoScene::OnCreate() {
  btnShare->onClick.Add(*this, [this] { OnBtnShare(); });
  // Worked out once, so OnCreate must have run before OnBtnShare can offer the picture.
  imgPath = ShareManager::DefaultPictureFile(shareImage);
}

void ShareDemoScene::OnBtnShare() {
  platform::log::Info(">>>>>>>>> Text:{0}  Link:{1}  Pic:{2}  Subject:{3}", tglText->IsOn(), tglLink->IsOn(),
                      tglPicture->IsOn(), tglSubject->IsOn());
  Tarnwell::Game::shareManager->ShareOnBoard(tglText->IsOn() ? "分享内容在这里填写" : "",
                                             tglPicture->IsOn() ? imgPath : "",
                                             tglLink->IsOn() ? platform::settings::GetString("shareTestLink") : "");
}
