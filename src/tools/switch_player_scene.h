#pragma once

#include <string>
#include <vector>

#include "scene/flow/base_scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// A tester's named slots. Loading one replaces the running game with the one stored under its name, or a new one.
class SwitchPlayerScene final : public BaseScene {
 public:
  static constexpr const char* KeyPlayerList = "KeyPlayerList";

  void OnPlayerSelected(int index) { UpdateSelectedIndex(index); }
  void OnCreatePlayerButton();
  void OnDeletePlayerButton();
  void OnLoadPlayerButton() { LoadPlayer(); }
  void OnBtnGSLogin() { goLogin->SetActive(true); }
  void OnBtnGSRegister() { goCreatePlayer->SetActive(true); }

  /// There are as many slots as buttons.
  std::vector<engine::Ref<engine::Button>> btnPlayers;
  std::vector<engine::Ref<engine::Text>> textPlayers;
  engine::Ref<engine::Text> textSelected;
  engine::Ref<engine::Button> btnDelete;
  engine::Ref<engine::Button> btnLoad;
  engine::Ref<engine::Button> btnCreate;
  engine::Ref<engine::Node> goCreatePlayer;
  engine::Ref<engine::Node> goLogin;

 protected:
  void OnBegin() override;

 private:
  void LoadData();
  void SaveData() const;
  void UpdateSelectedIndex(int index);
  void UpdateButtonStatus();
  void CreatePlayer();
  void DeletePlayer();
  void LoadPlayer();
  int Count() const { return static_cast<int>(_players.size()); }
  bool HasSlot(int index) const { return index >= 0 && index < Count(); }
  std::string NameAt(int index) const { return HasSlot(index) ? _players[index] : "---"; }
  std::string FreeName() const;

  std::vector<std::string> _players;
  int _selectedIndex = -1;
};
