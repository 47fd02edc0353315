#include "tools/switch_player_scene.h"

#include <algorithm>

#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/world.h"
#include "game/data_loader.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace preferences = platform::preferences;

void SwitchPlayerScene::OnBegin() {
  BaseScene::OnBegin();
  LoadData();
  UpdateSelectedIndex(Count() - 1);
}

void SwitchPlayerScene::OnCreatePlayerButton() {
  CreatePlayer();
  SaveData();
}

void SwitchPlayerScene::OnDeletePlayerButton() {
  DeletePlayer();
  SaveData();
}

void SwitchPlayerScene::LoadData() { _players = platform::SplitNonEmpty(preferences::GetString(KeyPlayerList), ','); }

void SwitchPlayerScene::SaveData() const {
  const std::string list = platform::Join(_players, ",");
  platform::log::Info("{}", list);
  preferences::SetString(KeyPlayerList, list);
}

void SwitchPlayerScene::UpdateSelectedIndex(int index) {
  _selectedIndex = index;
  textSelected->SetText(NameAt(index));
  UpdateButtonStatus();
}

void SwitchPlayerScene::UpdateButtonStatus() {
  const int capacity = static_cast<int>(btnPlayers.size());
  for (int i = 0; i < capacity; ++i) {
    btnPlayers[i]->SetInteractable(HasSlot(i));
    textPlayers[i]->SetText(NameAt(i));
  }
  btnDelete->SetInteractable(HasSlot(_selectedIndex));
  btnLoad->SetInteractable(HasSlot(_selectedIndex));
  btnCreate->SetInteractable(Count() < capacity);
}

std::string SwitchPlayerScene::FreeName() const {
  for (int number = Count();; ++number) {
    const std::string name = "Player" + std::to_string(number);
    if (std::ranges::find(_players, name) == _players.end()) return name;
  }
}

void SwitchPlayerScene::CreatePlayer() {
  _players.push_back(FreeName());
  UpdateSelectedIndex(Count() - 1);
  preferences::DeleteKey(_players.back());
  LoadPlayer();
}

void SwitchPlayerScene::DeletePlayer() {
  if (!HasSlot(_selectedIndex)) return platform::log::Error(">>> Error: Current Selected Player index Error !");
  preferences::DeleteKey(_players[_selectedIndex]);
  _players.erase(_players.begin() + _selectedIndex);
  UpdateSelectedIndex(-1);
}

void SwitchPlayerScene::LoadPlayer() {
  const std::string name = _players.at(_selectedIndex);
  DataLoader::LoadDataOfPlayer(name, [name](const Json& json) {
    // Otherwise what the slot's document leaves out would carry over from the running game.
    Game::Root().ResetData();
    Game::Root().loadJson(json);
    Game::player->SetName(name);
    engine::World::LoadScene("PlayScene");
  });
}
