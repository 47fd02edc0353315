/*
 * Animates the parts that make up the ship: the body's exhaust, the engines and their coloured
 * pictures. `GOShip` calls the body and the engines, and an engine's clips call back through
 * `ship` with its `id`. The pictures work apart from that: upgrade events set a colour index, and
 * `Update` swaps the sprite when it differs from the last one.
 */
#include "scene/flight/ship_parts.h"

#include <algorithm>

#include "data/config.h"
#include "data/global.h"
#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/particle_system.h"
#include "engine/time.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "scene/flight/go_ship.h"
#include "ui/common/sprite_helper.h"

namespace {

constexpr int kSparksPerTap = 3;
constexpr int kEngineColours = 10;

int ColourOf(const MDEngine& model) {
  // With a cycle of 25, level 60 gives 60 / 25 = 2, so colour 3; level 250 gives 10, which wraps
  // round to colour 1. The `max` keeps a cycle of 0 from dividing by zero.
  return model.level / std::max(Global::CYCLE_ENGINE_CHANGE_COLOR, 1) % kEngineColours + 1;
}

}  // namespace

void GOShipBody::OnInit() { _fireAnimator = bodyFire->Get<engine::Animator>(); }

void GOShipBody::AniTap() {
  fireParticle->Emit(kSparksPerTap);
  _fireAnimator->Restart("Tap");
}

void GOShipBody::AniNormal() { _fireAnimator->Play("Normal"); }

void GOShipBody::AniHighSpeed() { _fireAnimator->Restart("High"); }

void GOEngine::OnInit() {
  if (fires) fires->SetActive(false);
}

void GOEngine::AniInstall() { animator()->Restart("BeforeInstall"); }

void GOEngine::AniSmallUpgrade() {
  if (!fires || fires->IsActive()) animator()->Restart("SmallUpgrade");
}

void GOEngine::AniBigUpgrade() { animator()->Restart("BigUpgrade"); }

void GOEngine::AniTap() {
  if (animator()->GetInteger(kSpeedParameter) == GOShip::kNormalSpeed) animator()->Restart("Tap");
}

void GOEngine::AnimationRunning() { animator()->Restart("Running"); }

void GOEngine::AnimationHighSpeed() { animator()->Restart("HighSpeed"); }

void GOEngine::OnInstallComplete() {
  platform::log::Info("{0} OnInstallComplete", engine::time::Now());
  ship->AniEngineInstallComplete(id);
}

void GOEngine::OnEngineStart() { ship->AniEngineStart(id); }

void GOEngine::OnDebugInstallAnimationFinished() {
  platform::log::Info("{0} OnDebugInstallAnimationFinished", engine::time::Now());
}

void EngineSpriteRenderer::OnCreate() {
  sprRenderer = node().Get<engine::SpriteRenderer>();
  ListenWhileAlive(MDEngine::MDEngineEventUpgrade, [this](MDEngine* model) {
    // The event comes for upgrades of other engines too.
    if (model->id() == id) fileIndex = ColourOf(*model);
  });
  if (const auto model = Game::ship->GetEngineByID(id)) fileIndex = ColourOf(*model);
}

void EngineSpriteRenderer::Update() {
  if (fileIndex == oldIndex) return;
  // Set before the lookup, so a missing sprite keeps the old picture and is not looked up again
  // every frame. Since both indices start at 1, colour 1 relies on the template's picture.
  oldIndex = fileIndex;
  const std::string name = platform::Format(fileNameFormat, fileIndex);
  if (const engine::Sprite sprite = SpriteHelper::SpriteShipComponentByName(name)) sprRenderer->sprite = sprite;
}

void FlagSpriteRenderer::OnCreate() {
  sprRenderer = node().Get<engine::SpriteRenderer>();
  ListenWhileShown(Config::Notify_PlayerNationalFlagChanged, [this] { UpdateFlagSprite(); });
}
