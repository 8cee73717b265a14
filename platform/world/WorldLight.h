#pragma once
// The one light the world is shaded with: it shines along its object's +z (turn the
// object to aim it). With no live light the world uses WorldLighting's default, from
// above, a little from the left and from the camera's side, so block tops read lightest.
//
// Template type "Light"; fields: color ("#RRGGBB", white), ambient (the share every
// surface gets, 0.6), intensity (the share a surface facing the light adds, 0.45).
// Errors: none; values are taken as given (colours end clamped to 1).
#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/world/WorldView.h"

namespace mg {

class WorldLight : public Component {
 public:
  Color color = colors::White;
  float ambient = 0.6f;
  float intensity = 0.45f;

  /// The lighting this light gives, aimed by its transform.
  WorldLighting Lighting() const;

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields, in the order they are written.
  static auto Describe() {
    return Fields(Field("color", &WorldLight::color), Field("ambient", &WorldLight::ambient),
                  Field("intensity", &WorldLight::intensity));
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace mg
