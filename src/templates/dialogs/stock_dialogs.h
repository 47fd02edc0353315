#pragma once

namespace engine {
class Node;
}

namespace templates {

/// Puts the dialog service, with its five stock dialogs, on the root object.
void AddDialogService(engine::Node& root);

}  // namespace templates
