#pragma once
// A short message that pops up and goes by itself after `lifetime` real seconds (also
// while the game is paused). A second pop-up with the same text as one already showing
// is dropped. Layout fields: text (path of the label), lifetime (seconds, 1 to 15, 3).
#include <string>

#include "core/windows/Window.h"
#include "platform/scene/Handle.h"

namespace mg {

class Text;

struct InfoPopUpOptions : IWindowOptions {
  InfoPopUpOptions() = default;
  explicit InfoPopUpOptions(std::string text) : Text(std::move(text)) {}
  std::string Text;
};

class InfoPopUp : public Window<InfoPopUpOptions> {
 public:
  static constexpr float kMinLifetime = 1;
  static constexpr float kMaxLifetime = 15;

  Handle<mg::Text> text;
  float lifetime = 3;

  bool IsPopup() const override { return true; }
  std::shared_ptr<InfoPopUpOptions> DefaultOptions() const override { return std::make_shared<InfoPopUpOptions>(); }
  void Prepare() override;

  static auto Describe() {
    return mg::Fields(Window<void>::Describe(), mg::Field("text", &InfoPopUp::text),
                      mg::Field("lifetime", &InfoPopUp::lifetime));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
