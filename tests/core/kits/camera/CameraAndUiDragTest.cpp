/*
 * Checks that a finger moves either the camera or a UI card, not both. Strokes go in as pointer
 * events through the host's input; the drag controller hands them either to CameraDragMode, which
 * changes the camera's PositionDelta, or to the Tile under the finger, which counts its calls. The
 * test reads both ends after a stroke on the bare board and again after one on the card, and the
 * second reading is compared with the pan the first stroke left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kits/camera/CameraDragMode.h"
#include "core/kits/camera/GameCamera.h"
#include "core/kits/drag/DragController.h"
#include "core/kits/drag/UiDragSignals.h"
#include "core/kits/drag/UiDraggable.h"
#include "platform/input/Input.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/world/CameraComponent.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

/// A card that records how far it was dragged.
class Tile : public UiDraggable {
 public:
  mg::Priority Priority() const override { return mg::Priority::Simple; }
  Direction GetHandledDirection() const override { return Direction::Any; }
  bool DragAllowed() const override { return true; }
  bool DragBlocked(const IUiDragBlocker&) const override { return false; }
  glm::vec3 StartDrag(glm::vec3) override {
    ++starts;
    return glm::vec3(0.0f);
  }
  void MoveTo(glm::vec3, glm::vec3, IUiDragGoal*) override { ++moves; }
  void FinishDrag(IUiDragGoal*) override { ++drops; }
  int starts = 0, moves = 0, drops = 0;
};

// The board seen from straight above through a game camera, a card on the UI over it, and
// the drag controller deciding which of the two a finger moves.
class CameraAndUiDragTest : public KitsTest {
 protected:
  CameraAndUiDragTest() {
    // The layer table is shared by the whole process, so it is cleared before use and again in the
    // destructor. The name has to be defined before SetLayer can refer to it.
    Layers::Reset();
    Layers::Define(8, "ZeroPlane");
    GameObject& plane = host->Scenes().CreateGameObject("ZeroPlane");
    plane.SetLayer("ZeroPlane");
    plane.AddComponent<BoxCollider>().size = glm::vec3(1000, 0.001f, 1000);
    GameObject& rig = host->Scenes().CreateGameObject("Rig");
    rig.transform().SetPosition({0, 20, 0});
    // A quarter turn about x takes the forward axis from +z to -y, straight down at the plane 20
    // units below.
    rig.transform().SetRotation(AngleAxis(90, glm::vec3(1, 0, 0)));
    GameObject& lens = host->Scenes().CreateGameObject("Camera", &rig.transform());
    lens.AddComponent<CameraComponent>();
    camera = &rig.AddComponent<GameCamera>();
    camera->SetCamera(lens.GetComponent<CameraComponent>());
    camera->SmoothMovement = false;
    camera->cameraMovementRadius = 100;

    injector.Bind<DraggingUiElementStarted>().ToSingle();
    injector.Bind<DraggingUiElementEnded>().ToSingle();
    // Comes after the two signal bindings and before the card and the controller, which are
    // context views filled as they are made.
    MapContext();
    GameObject& canvasObject = host->Scenes().CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    GameObject& card = host->Scenes().CreateGameObject("Card", &canvasObject.transform());
    auto& rect = card.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0});
    rect.SetSizeDelta({300, 300});
    rect.SetAnchoredPosition({540, 1700});
    card.AddComponent<Image>();
    tile = &card.AddComponent<Tile>();
    controller = &host->Scenes().CreateGameObject("Touch").AddComponent<DragController>();
    Frame();
    host->Ui().UpdateLayout();
    // Read from the finished layout rather than from the anchored position, because pointer events
    // are given in screen coordinates.
    cardCentre = rect.ScreenRect().Center();
  }
  ~CameraAndUiDragTest() override { Layers::Reset(); }

  // Down, moves and lift get a frame apiece, so the controller sees them one after another. The
  // list needs at least one point, since the finger lifts at its last one.
  void Stroke(glm::vec2 from, const std::vector<glm::vec2>& through) {
    auto pointer = [&](PointerPhase phase, glm::vec2 at) {
      host->GetInput().FeedPointer(PointerEvent{0, phase, at, clock.UnscaledTime()});
      Frame();
    };
    pointer(PointerPhase::Down, from);
    for (glm::vec2 at : through) pointer(PointerPhase::Move, at);
    pointer(PointerPhase::Up, through.back());
  }
  // Borrows the projection of DefaultDragMode, so the expected pan follows the real camera and
  // plane instead of repeating their maths here.
  glm::vec3 OnPlane(glm::vec2 screen) {
    DefaultDragMode probe;
    probe.Scenes = &host->Scenes();
    return probe.PointOnPlane(screen);
  }

  GameCamera* camera = nullptr;
  Tile* tile = nullptr;
  DragController* controller = nullptr;
  glm::vec2 cardCentre{0.0f};
};

TEST_F(CameraAndUiDragTest, AFingerOnTheBoardPansTheCameraAndOneOnACardDragsTheCardAlone) {
  controller->StartMode<CameraDragMode>();
  const glm::vec2 a(200, 300), b(240, 320), c(300, 400);
  // Worked out before the stroke, while the camera still stands where the constructor put it. The
  // drag begins with the first move, at b, so the stretch from a to b adds nothing to the pan.
  const glm::vec3 expected = (OnPlane(b) - OnPlane(c)) * 1.2f;  // anchored where the drag began
  Stroke(a, {b, c});
  EXPECT_NEAR(camera->PositionDelta.x, expected.x, 1e-2f);
  EXPECT_NEAR(camera->PositionDelta.z, expected.z, 1e-2f);
  EXPECT_GT(glm::length(camera->PositionDelta), 0.5f);
  EXPECT_EQ(tile->starts, 0);

  const glm::vec3 panned = camera->PositionDelta;
  Stroke(cardCentre, {cardCentre + glm::vec2(0, -60), cardCentre + glm::vec2(0, -200)});
  EXPECT_EQ(tile->starts, 1);
  EXPECT_GT(tile->moves, 0);
  EXPECT_EQ(tile->drops, 1);
  EXPECT_EQ(camera->PositionDelta, panned);  // the card's drag never reached the camera
  // The UI drag took over: afterwards the controller rests in its default mode.
  EXPECT_NE(dynamic_cast<DefaultDragMode*>(controller->Drag()), nullptr);
}

}  // namespace
}  // namespace mg::test
