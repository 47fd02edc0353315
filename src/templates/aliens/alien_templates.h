/*
 * Declares the builders that the alien templates share, so that one file can embed or register
 * what another builds.
 */
#pragma once

#include "templates/kit/box.h"

namespace templates {

struct SheetPage;

/// Fills the alien tab.
void AddAlienList(const SheetPage& page);

void BuildAlienCell(engine::Node& root);
void BuildAlienInfo(engine::Node& root);
void BuildLootInfo(engine::Node& root);
void BuildAlienMarket(engine::Node& root);

}  // namespace templates
