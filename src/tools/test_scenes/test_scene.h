#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/drawing/bitmap.h"
#include "engine/prefab.h"

class IllegalWordsFilter;

namespace engine {
class InputField;
class Text;
}  // namespace engine

/// Tries out list cells, the word filter and screenshots.
class TestScene final : public engine::Component {
 public:
  void OnBtnCreateFromTemplate() { CreateCells(prefabCell); }
  void OnBtnCreateFromScene() { CreateCells(sceneCell); }
  void OnBtnClearAllCell();
  void OnInputTextChanged();
  void OnBtnOrganizeIllegalWords();
  void OnBtnScreenShot() { SaveToLocal(TakeScreenShot()); }

  static engine::Bitmap TakeScreenShot();
  static void SaveToLocal(const engine::Bitmap& picture);

  /// Shows the filtered input.
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Node> transContent;
  engine::Prefab prefabCell;
  /// Builds a copy of the sample cell that stands in the scene.
  engine::Prefab sceneCell;
  std::vector<engine::Ref<engine::Node>> cells;
  engine::Ref<IllegalWordsFilter> BWF;
  engine::Ref<engine::InputField> input;

 private:
  void CreateCells(const engine::Prefab& prefab);
};
