#pragma once
// The defender info panel of the game screen: while a finger holds a defender on the board it
// shows that defender's figures (total damage, shots per volley, type, level and price). It
// stays out of the way while the defenders show their damage themselves (the defender view
// settings' ShowDamage), for an empty slot and for a locked defender. It goes away when the
// finger lifts or the drag ends.
//
// Its bindable state lives in a view model it puts on its object's data context (made when
// the object has none): "DamageText", "DefenderDamage", "ShotsAmountText" ("x3", or empty for
// one shot), "EffectText" (the type), "LevelText", "PriceText", "PriceActive".
//
// Template type "DefenderInfoView"; fields: damageTextFormat, typeTextFormat,
// levelTextFormat, priceTextFormat (text-table keys of format texts with one argument; a text
// that is no key serves as the format itself), animator (path of the Animator whose bool
// "Show" shows and hides the panel).
#include <cstdint>
#include <memory>
#include <string>

#include "board/defenders/DefenderViewConfig.h"
#include "board/signals/GameSignals.h"
#include "core/context/ContextView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

class Animator;
class DefenderPlaceholder;

class DefenderInfoView : public ContextView {
  Inject<mg::DefenderEndDrag> DefenderEndDrag;
  Inject<DefenderViewConfig> ViewConfig;
  Inject<mg::DefenderTap> DefenderTap;
  Inject<mg::DefenderTapEnd> DefenderTapEnd;
  MG_INJECT(DefenderEndDrag, ViewConfig, DefenderTap, DefenderTapEnd)

 public:
  static constexpr const char* kShow = "Show";

  DefenderInfoView();

  std::string damageTextFormat;
  std::string typeTextFormat;
  std::string levelTextFormat;
  std::string priceTextFormat;
  Handle<mg::Animator> animator;

  // Bindable; each setter raises the property's name when the value changes.
  const std::string& DamageText() const { return damageText_; }
  std::int64_t DefenderDamage() const { return defenderDamage_; }
  const std::string& ShotsAmountText() const { return shotsAmountText_; }
  const std::string& EffectText() const { return effectText_; }
  const std::string& LevelText() const { return levelText_; }
  const std::string& PriceText() const { return priceText_; }
  bool PriceActive() const { return priceActive_; }

  /// The listener of DefenderTap: fills the texts from the slot's defender and shows the panel,
  /// unless the defenders show their damage, the slot is empty or the defender is locked.
  void ShowDefenderInfo(const Handle<DefenderPlaceholder>& placeholder);
  /// Shows the panel's object and sets "Show".
  void Enable();
  /// Clears "Show": the panel animates away.
  void Disable();

  /// What bindings read.
  ViewModel& Bindable() const { return *viewModel_; }

  static auto Describe() {
    using C = DefenderInfoView;
    return mg::Fields(mg::Field("damageTextFormat", &C::damageTextFormat),
                      mg::Field("typeTextFormat", &C::typeTextFormat),
                      mg::Field("levelTextFormat", &C::levelTextFormat),
                      mg::Field("priceTextFormat", &C::priceTextFormat), mg::Field("animator", &C::animator));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void ViewStart() override;

 private:
  template <typename T>
  void Set(T& field, T value, const char* name);
  void Hide() { Disable(); }

  std::shared_ptr<ViewModel> viewModel_;
  std::string damageText_;
  std::int64_t defenderDamage_ = 0;
  std::string shotsAmountText_;
  std::string effectText_;
  std::string levelText_;
  std::string priceText_;
  bool priceActive_ = false;
};

}  // namespace mg
