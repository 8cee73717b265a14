#pragma once
// A scene object's camera: platform/render's Camera placed by the object's transform
// (it looks along the object's +z, +y up). The world pass draws through every enabled
// one, lowest depth first; the one flagged main answers the game's screen questions
// (world to screen, screen-point and viewport rays) and is found through the scene
// manager, CameraComponent::Main(manager), never through a global.
//
// Template type "Camera"; fields (all optional):
//   main (bool, true), depth (int, 0), orthographic (bool, false), fieldOfView (degrees, 60),
//   orthographicSize (5), nearClipPlane (0.3), farClipPlane (1000),
//   rect ([x, y, width, height] normalised from the top-left, [0, 0, 1, 1]),
//   layers (layer names it sees; [] sees every layer),
//   clearFlags ("SolidColor" | "Nothing", "SolidColor"), backgroundColor ("#RRGGBB(AA)", black).
//
// Errors: an unknown layer name in "layers" throws std::invalid_argument (the template fails to
// build); queries never throw.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/world/WorldView.h"

namespace mg {

class Renderer;
class SceneManager;

enum class CameraClearFlags : uint8_t { SolidColor, Nothing };

/// The names templates use for these values.
constexpr auto DescribeEnum(CameraClearFlags) {
  using enum CameraClearFlags;
  return EnumNames<CameraClearFlags>({{SolidColor, "SolidColor"}, {Nothing, "Nothing"}});
}

class CameraComponent : public Component {
 public:
  bool main = true;
  int depth = 0;
  bool orthographic = false;
  float fieldOfView = 60;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = colors::Black;

  /// The main camera of a scene manager's world (the first live one flagged main), or null.
  static CameraComponent* Main(SceneManager& manager);

  /// The camera as it stands now: the fields above, the object's world pose and the
  /// world's screen size.
  const Camera& GetCamera();

  // Conversions as Camera gives them (see Camera.h for the conventions), at the camera as it stands.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) { return GetCamera().WorldToScreenPoint(world); }
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) { return GetCamera().WorldToViewportPoint(world); }
  /// Screen or viewport point back to the world (z: the depth from the camera, world units).
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) { return GetCamera().ScreenToWorldPoint(screen); }
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) { return GetCamera().ViewportToWorldPoint(viewport); }
  /// The ray from the near plane through a screen pixel (top-left origin, y down).
  Ray ScreenPointToRay(glm::vec2 screen) { return GetCamera().ScreenPointToRay(screen); }
  /// The ray from the near plane through a viewport point ((0, 0) top-left, (1, 1) bottom-right).
  Ray ViewportPointToRay(glm::vec2 viewport) { return GetCamera().ViewportPointToRay(viewport); }

  /// The layers seen, by name; empty sees every layer. Throws std::invalid_argument for an unknown name.
  const std::vector<std::string>& Layers() const { return layers_; }
  void SetLayers(std::vector<std::string> layers);
  /// Whether objects on a layer (0..31) are drawn through this camera.
  bool Sees(int layer) const { return (cullingMask_ >> (layer & 31)) & 1u; }

  /// For the world pass: the camera for a target of that size, and a stamp that changes
  /// whenever the view (pose, lens, target, renderer or light) does.
  const Camera& PrepareView(glm::ivec2 target, const Renderer* renderer, const WorldLighting& lighting,
                            uint64_t& stamp);

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields, in the order they are written.
  static auto Describe() {
    return Fields(Field("main", &CameraComponent::main), Field("depth", &CameraComponent::depth),
                  Field("orthographic", &CameraComponent::orthographic),
                  Field("fieldOfView", &CameraComponent::fieldOfView),
                  Field("orthographicSize", &CameraComponent::orthographicSize),
                  Field("nearClipPlane", &CameraComponent::nearClipPlane),
                  Field("farClipPlane", &CameraComponent::farClipPlane), Field("rect", &CameraComponent::rect),
                  Property("layers", &CameraComponent::Layers, &CameraComponent::SetLayers),
                  Field("clearFlags", &CameraComponent::clearFlags),
                  Field("backgroundColor", &CameraComponent::backgroundColor));
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ViewState {
    const Renderer* renderer = nullptr;
    glm::ivec2 target{0};
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    bool orthographic = false;
    float fieldOfView = 0, orthographicSize = 0, nearClipPlane = 0, farClipPlane = 0;
    Rect rect;
    WorldLighting lighting;
    friend bool operator==(const ViewState&, const ViewState&) = default;
  };
  void Sync(glm::ivec2 target);

  Camera camera_;
  std::vector<std::string> layers_;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  ViewState lastView_;
  uint64_t viewStamp_ = 0;
};

}  // namespace mg
