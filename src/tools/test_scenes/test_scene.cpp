/*
 * Backs three separate trials: a list of cells, the word filter and screenshots saved as PNG
 * files. Both create buttons end in CreateCells, which records its cells so that clearing can find
 * them.
 */
#include "tools/test_scenes/test_scene.h"

#include "engine/drawing/frame.h"
#include "engine/drawing/text.h"
#include "engine/widgets/input_field.h"
#include "online/illegal_words_filter.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

void TestScene::CreateCells(const engine::Prefab& prefab) {
  constexpr int kBatch = 20;
  // The numbers start over with each batch: two taps give "Cell 0" to "Cell 19" twice.
  for (int index = 0; index < kBatch; ++index) {
    engine::Node& cell = prefab.Instantiate(*transContent);
    cell.GetInChildren<engine::Text>()->SetText("Cell " + std::to_string(index));
    cells.emplace_back(cell);
  }
}

void TestScene::OnBtnClearAllCell() {
  for (const auto& cell : cells) cell->Destroy();
  // Without this, the next clearing would call Destroy again on the same cells.
  cells.clear();
}

void TestScene::OnInputTextChanged() {
  const std::string filtered = BWF->Filter(input->Value(), U'*');
  text->SetText(filtered);
  platform::log::Info("{}\n{}", input->Value(), filtered);
}

void TestScene::OnBtnOrganizeIllegalWords() { BWF->OrganizeIllegalWords(); }

engine::Bitmap TestScene::TakeScreenShot() { return engine::CaptureScreen(); }

void TestScene::SaveToLocal(const engine::Bitmap& picture) {
  const std::string name = "screenshort_" + platform::clock::Now().ToString("yyyyMMddHHmmss") + ".png";
  platform::WriteFile(platform::DataFolder() / name, picture.EncodePng());
}
