#pragma once

#include "engine/component.h"
#include "engine/drawing/image.h"
#include "ui/common/sprite_helper.h"

/// The picture of a clan's station, which grows with the clan's level.
class UISpaceStation final : public engine::Component {
 public:
  const SDGuildLevel* GuildLevelInfo() const { return _info; }
  void SetGuildLevelInfo(const SDGuildLevel* info) {
    if (info == _info) return;
    _info = info;
    ImageSpaceStation->sprite = SpriteHelper::StationSpriteBySDGuildLevel(info);
  }

  engine::Ref<engine::Image> ImageSpaceStation;

 private:
  const SDGuildLevel* _info = nullptr;
};
