#pragma once

#include <array>

#include "engine/node.h"

/// The parts of a card that tell how rare its item is.
struct StarMarks {
  void ShowStars(int star) const {
    goStar1->SetActive(star > 0);
    goStar2->SetActive(star > 1);
    goStar3->SetActive(star > 2);
    for (int rank = 1; const auto& decor : rankDecor) decor->SetActive(rank++ == star);
  }

  engine::Ref<engine::Node> goStar1;
  engine::Ref<engine::Node> goStar2;
  engine::Ref<engine::Node> goStar3;
  /// What sets off an item of exactly one, two and three stars.
  std::array<engine::Ref<engine::Node>, 3> rankDecor;
};
