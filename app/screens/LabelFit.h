#pragma once
// Whether every visible label of a window shows its whole text: measured at the size it is
// drawn at (after best fit), with the font it is drawn with, the text must fit the label's
// rectangle, lie inside the masks over it and on the screen. The gallery and its test read the
// layout the UI system laid out for the last frame, so the answer is the one the player sees.
// Errors: none; a label that does not fit is a fault in the list.
#include <string>
#include <vector>

namespace mg {

class GameObject;
class Renderer;
class UiSystem;

struct LabelFault {
  std::string path;  // from the window's object down to the label ("Safe/Panel/Title")
  std::string text;
  std::string why;   // "needs 412x58 px in a 380x60 px box"
};

/// The faults of the visible, non-empty labels at or under `root`; measured with `renderer`'s fonts.
std::vector<LabelFault> FindLabelFaults(UiSystem& ui, const Renderer& renderer, const GameObject& root);

}  // namespace mg
