#pragma once

namespace engine {
class Node;
}

namespace templates {

/// The object that outlives the scenes: the game's root and the services that every scene relies on.
void BuildRoot(engine::Node& root);

}  // namespace templates
