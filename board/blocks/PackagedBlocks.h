#pragma once
// The plain blocks the factory makes when a block template is missing: a coloured cube
// with its collider, its view and a destroy effect, and a hit-point label on hit-point
// blocks. Enough to play with; nothing of the templates' finish.
#include <string_view>

namespace mg {

class GameObject;
class SceneManager;

/// A stand-in for the template at path (one of the factory's five), as a root object.
GameObject& MakePackagedBlock(SceneManager& scenes, std::string_view path);

}  // namespace mg
