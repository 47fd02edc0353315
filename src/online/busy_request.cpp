/*
 * Turns a failure's error key into feedback for the player: the error sound first, then an alert
 * with the localized text.
 */
#include "online/busy_request.h"

#include "data/config.h"
#include "engine/sound/audio_clip.h"
#include "framework/audio_manager.h"
#include "framework/game.h"
#include "framework/l10n.h"

void AlertError(const std::string& errorKey, engine::Node* parent) {
  Tarnwell::Game::audioManager->PlayEfx(engine::AudioClip::Load("error"));
  Tarnwell::UI::ShowAlert(Tarnwell::L10N::T(errorKey.empty() ? Config::ErrorInfo_NoNetwork : errorKey), parent);
}
