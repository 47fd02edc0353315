/*
 * Puts the game, its services and the audio on one root node. The components are added one after
 * another and the order matters: log messages are received first, then the game is added, then the
 * services. Shop, marketing, prompts, tutorial and dialogs each add their own parts through a
 * function, and audio comes last.
 */
#include "templates/root.h"

#include "engine/node.h"
#include "engine/sound/audio_source.h"
#include "framework/audio_manager.h"
#include "framework/gc_manager.h"
#include "framework/music_rotation.h"
#include "framework/usage.h"
#include "game/game.h"
#include "game/ship/ad_boost_controller.h"
#include "online/qv_notification_controller.h"
#include "services/analytics/x_analy_sdk_manage.h"
#include "services/operate_log/log_message_receiver.h"
#include "templates/dialogs/stock_dialogs.h"
#include "templates/hud/hud_parts.h"
#include "templates/marketing/marketing.h"
#include "templates/shop/shop.h"
#include "templates/tutorial/tutorial.h"

namespace templates {
namespace {

// Music and effects get a source each, on child nodes of their own. The music source must exist
// before MusicRotation, which takes a reference to it along with the two clips.
void AddAudio(engine::Node& root) {
  auto& audio = root.Add<Tarnwell::AudioManager>();
  audio.musicSource = root.AddChild("musicSource").Add<engine::AudioSource>();
  root.Add<MusicRotation>(*audio.musicSource,
                          std::vector{engine::AudioClip::Load("music_calm"), engine::AudioClip::Load("music_flight")});
  audio.efxSource = root.AddChild("efxSource").Add<engine::AudioSource>();
}

}  // namespace

void BuildRoot(engine::Node& root) {
  root.Add<LogMessageReceiver>();
  // Before the rest, so that it saves the game before they hear of a pause.
  root.Add<Game>();
  root.Add<Tarnwell::Usage>();
  root.Add<Tarnwell::GCManager>();
  root.Add<XAnalySDKManage>();
  root.Add<AdBoostController>();
  root.Add<QVNotificationController>();
  shop::AddServices(root);
  marketing::AddServices(root);
  hud::AddPromptServices(root);
  AddTutorial(root);
  AddDialogService(root);
  AddAudio(root);
}

}  // namespace templates
