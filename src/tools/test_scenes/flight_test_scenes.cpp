/*
 * Plays planet and ship animations from buttons. In TestPlanets, Enter, Loop and AutoPass each
 * build a new planet from the prefab chosen in the dropdown and are refused while one is still
 * there, whereas Leave needs an existing one. TestShipScene keeps using its planet for as long as
 * the reference holds, and makes another after that.
 */
#include "tools/test_scenes/flight_test_scenes.h"

#include "data/travel_tables.h"
#include "engine/drawing/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/world.h"
#include "game/game.h"

void TestPlanets::OnStart() {
  std::vector<std::string> names;
  // CreatePlanet turns the chosen name into a path, so rows without a prefab name are left out.
  for (const SDPlanet* row : Game::planetDataManager.objects) {
    if (!row->PrefabName().empty()) names.push_back(row->PrefabName());
  }
  dropDown->SetOptions(std::move(names));
}

void TestPlanets::Show(PlanetAniState state, std::string_view status) {
  if (!CreatePlanet()) return;
  // The row goes in before the state changes. It comes from `_currentPlanetID`, not from the
  // dropdown, which picks only the prefab.
  if (state != PlanetAniState::AutoPass) planet->planet = Game::planetDataManager.GetObjectByID(_currentPlanetID);
  planet->ChangeState(state);
  Report(status, successColor);
}

bool TestPlanets::CreatePlanet() {
  if (planet) {
    Report("Error: Leave cur planet first", errorColor);
    return false;
  }
  const std::string name = dropDown->ChosenText();
  const engine::Prefab prefab = engine::LoadPrefab(SDPlanet::Default_FilePath + ("_" + name));
  if (!prefab) {
    Report("Error: No template for planet " + name, errorColor);
    return false;
  }
  planet = prefab.Instantiate<GOPlanet>(*goTransformPlanet);
  Report("Success: Planet Init", successColor);
  return true;
}

void TestPlanets::OnBtnLeave() {
  if (!planet) return Report("Error: Create Planet First", errorColor);
  planet->ChangeState(PlanetAniState::Leave);
  Report("Status: Leaved", successColor);
}

void TestPlanets::OnBtnBack() { engine::World::LoadScene("PlayScene"); }

void TestPlanets::Report(std::string_view status, engine::Color ink) { textStatus->SetText(status).color = ink; }

// The dropdown counts from 0 and engines from 1, so value 0 gives engine 1.
int TestShipScene::ChosenEngine() const { return dropdown->Value() + 1; }

void TestShipScene::PlayLaunch(AniShipLaunchState state) {
  shipLaunch->node().SetActive(true);
  shipLaunch->AniLaunch(state);
  ship->AniLaunch(state);
}

void TestShipScene::PlayPlanet(PlanetAniState state) {
  if (!planet) planet = prefabPlanet.Instantiate<GOPlanet>(engine::World::SceneRoot());
  planet->ChangeState(state);
}

void TestShipScene::OnButtonBack() { engine::World::LoadScene("PlayScene"); }
