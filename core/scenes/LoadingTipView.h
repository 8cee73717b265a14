#pragma once
// A hint for the player on the loading screen. The texts come from whatever the
// application binds as ILoadingTips (the text table, once it is loaded); without one
// the line stays empty. Layout field: "text" (path of the Text; default its own object).
#include <memory>
#include <string>

#include "core/context/ContextView.h"
#include "core/scenes/ILoadingTips.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"

namespace mg {

class Text;

class LoadingTipView : public ContextView {
 public:
  /// Seconds the tip takes to fade in.
  static constexpr float FadeDuration = 0.3f;

  /// The tip shown, or empty while none has arrived.
  const std::string& Tip() const { return tip_; }

  static auto Describe() { return mg::Fields(mg::Field("text", &LoadingTipView::text_)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void InjectMembers(Injector& injector) override;
  void Awake() override;
  void Update() override;

 private:
  void ShowTip(std::string tip);

  std::shared_ptr<ILoadingTips> tips_;
  Handle<Text> text_;
  std::string tip_;
  bool picked_ = false;
};

}  // namespace mg
