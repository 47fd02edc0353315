#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// A node as the player sees it.
struct ShownNode {
  /// In pixels from the top left of the screen.
  struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
  };

  /// Valid until the next frame.
  engine::Node* node = nullptr;
  /// What its own label or input field says, or else the labels below it, a line each.
  std::string text;
  Box rect;
  /// False for a control that takes no taps.
  bool enabled = true;
};

/// Everything that is on the screen.
struct ScreenSurvey {
  std::string scene;
  /// Class names, the top one last.
  std::vector<std::string> dialogs;
  std::vector<std::string> texts;
  /// A target for each control that can be tapped now.
  std::vector<std::string> controls;
  /// What a player would see as broken.
  std::vector<std::string> problems;
};

/// Every shown match of a target, in tree order.
std::vector<ShownNode> FindShown(std::string_view target);

ScreenSurvey SurveyScreen();
