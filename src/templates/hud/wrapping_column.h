#pragma once

#include "engine/widgets/layout.h"

namespace templates::hud {

/// Children from top to bottom, which go on in a further column to the right when the node's height is used up.
class WrappingColumn final : public engine::Layout {
 public:
  WrappingColumn(float columnWidth, float spacing) : columnWidth_(columnWidth), spacing_(spacing) {}

 private:
  float MeasureWidth() override { return columnWidth_; }
  float MeasureHeight(float) override { return 0; }

  void Arrange(engine::Vec2 topLeft, engine::Vec2 size) override {
    engine::Vec2 next(0, 0);
    for (const Child& child : PlacedChildren()) {
      const float width = child.PreferredWidth();
      const float height = child.PreferredHeight(width);
      if (next.y > 0 && next.y + height > size.y) next = {next.x + columnWidth_ + spacing_, 0};
      child.Place(topLeft + next + engine::Vec2((columnWidth_ - width) / 2, 0), {width, height});
      next.y += height + spacing_;
    }
  }

  float columnWidth_;
  float spacing_;
};

}  // namespace templates::hud
