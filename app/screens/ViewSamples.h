#pragma once
// The sample of every screen view that is no window (the defender info panel): one row per
// view type, naming it (the PNG's name) and showing the game scene's own view with sample data
// from the run under way, as a finger would bring it up. The gallery draws and measures these
// after the windows, with no window open. A new view type adds its row here.
// Errors: `show` throws what showing the view throws; it returns null when the game scene has
// no such view (or the run nothing to show in it).
#include <functional>
#include <string>
#include <vector>

namespace mg {

class GameObject;
class Injector;
class SceneManager;

struct ViewSample {
  std::string type;
  /// Shows the view and returns its object, whose labels are measured.
  std::function<GameObject*(Injector& context, SceneManager& scenes)> show;
  /// Takes it away again; may be empty.
  std::function<void(GameObject& view, Injector& context)> hide;
};

/// Every row, in the gallery's order.
const std::vector<ViewSample>& ViewSamples();

}  // namespace mg
