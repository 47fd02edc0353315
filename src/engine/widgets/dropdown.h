#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/control.h"

namespace engine {

class Text;

/// Shows one of several texts. A tap opens a list of them, named "Option0", "Option1" and so on, over everything else.
class Dropdown final : public Control {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  /// Chooses the first, without an event.
  void SetOptions(std::vector<std::string> options);

  /// The index of the chosen option.
  int Value() const { return value_; }
  void SetValue(int index);
  /// Empty when there are no options.
  std::string ChosenText() const;

  Event<int> onValueChanged;

  Ref<Text> caption;
  float optionHeight = 80;
  /// The template's part: the background of the list, and the look of a row, which already has its button.
  std::function<void(Node& list)> dressList;
  std::function<void(Node& row, const std::string& text, bool chosen)> dressOption;

  void OnCreate() override { ShowCaption(); }
  void OnDisable() override;

 private:
  void OnTap(Vec2) override;
  void BuildList(Node& list);
  void Close();
  void ShowCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Node> popup_;
};

}  // namespace engine
