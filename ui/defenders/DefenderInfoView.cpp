/*
 * Fills a panel with the figures of the defender being held and animates it in and out. A tap
 * signal leads to ShowDefenderInfo, which formats each figure, stores it through Set and ends with
 * Enable; either of the two ending signals leads to Disable. The getters registered in the
 * constructor read the view's own fields, so a binding sees what Set stored last. ViewStart leaves
 * the panel's object inactive until the first tap that passes the checks.
 */
#include "ui/defenders/DefenderInfoView.h"

#include <nlohmann/json.hpp>

#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/CsFormat.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/world/Animator.h"
#include "services/localization/L10n.h"

namespace mg {

namespace {

/// The table's format text for key (or key itself when the table has none) filled with value.
template <typename T>
std::string Formatted(const std::string& key, const T& value) {
  try {
    return L10n::Localize(key, value);
  } catch (const FormatError& error) {
    LogErrorF("Defender info: bad format text '{}': {}", key, error.what());
    // A broken format text costs only its wording: a damage of 120 still shows as "120".
    return CsFormat("{0}", value);
  }
}

/// The type's name in the player's language ("idDefenderTypeTriple"), else as the game names it.
std::string TypeName(DefenderModel::DefenderType type) {
  const std::string name(DefenderTypeName(type));
  // A missing translation comes back as null, so the lookup itself tells when to fall back to the
  // plain name.
  const std::string* localized = L10n::Texts().Find("idDefenderType" + name);
  return localized != nullptr ? *localized : name;
}

}  // namespace

DefenderInfoView::DefenderInfoView() : viewModel_(std::make_shared<ViewModel>()) {
  ViewModel& model = *viewModel_;
  model.RegisterProperty("DamageText", [this] { return PropertyValue(damageText_); });
  model.RegisterProperty("DefenderDamage", [this] { return PropertyValue(defenderDamage_); });
  model.RegisterProperty("ShotsAmountText", [this] { return PropertyValue(shotsAmountText_); });
  model.RegisterProperty("EffectText", [this] { return PropertyValue(effectText_); });
  model.RegisterProperty("LevelText", [this] { return PropertyValue(levelText_); });
  model.RegisterProperty("PriceText", [this] { return PropertyValue(priceText_); });
  model.RegisterProperty("PriceActive", [this] { return PropertyValue(priceActive_); });
}

void DefenderInfoView::Awake() {
  ContextView::Awake();
  DataContext* context = GetComponent<DataContext>();
  // A data context already on the object is reused, and one is added only when there is none.
  if (context == nullptr) context = &AddComponent<DataContext>();
  context->SetViewModel(viewModel_);
}

void DefenderInfoView::ViewStart() {
  DefenderTap->AddListener(*this, &DefenderInfoView::ShowDefenderInfo);
  // Nothing else takes the panel away: it shows while the finger holds the defender.
  DefenderTapEnd->AddListener(*this, &DefenderInfoView::Hide);
  DefenderEndDrag->AddListener(*this, &DefenderInfoView::Hide);
  Disable();
  // Settled in its hidden pose at once, so the first tap animates it in like every other.
  if (mg::Animator* panel = animator.Get()) panel->Step(10.0f);
  // Disable only clears the animator's bool, so the object is switched off separately here. Later
  // hides go through Disable alone and leave it active.
  gameObject().SetActive(false);
}

template <typename T>
void DefenderInfoView::Set(T& field, T value, const char* name) {
  // An equal value returns before the notification, so holding the same defender twice with
  // unchanged figures raises nothing.
  if (field == value) return;
  field = std::move(value);
  // Raised after the field is stored, because the getters read the field and a listener must find
  // the new value there.
  viewModel_->RaisePropertyChanged(name);
}

void DefenderInfoView::ShowDefenderInfo(const Handle<DefenderPlaceholder>& placeholder) {
  if (ViewConfig->Data.ShowDamage) return;
  const DefenderPlaceholder* slot = placeholder.Get();
  const DefenderView* defender = slot != nullptr ? slot->Defender() : nullptr;
  const DefenderModel* model = defender != nullptr ? defender->Model() : nullptr;
  // Each early return leaves the panel as it was: the texts stay unchanged and nothing is hidden.
  if (model == nullptr || model->Locked) return;

  const std::int64_t damage = defender->TotalDamage();
  Set(damageText_, Formatted(damageTextFormat, damage), "DamageText");
  Set(defenderDamage_, damage, "DefenderDamage");
  const int shots = defender->TotalShots();
  // Only exactly one shot gives the empty text; 2 becomes "x2".
  Set(shotsAmountText_, shots == 1 ? std::string() : CsFormat("x{0}", shots), "ShotsAmountText");
  Set(effectText_, Formatted(typeTextFormat, TypeName(model->Type)), "EffectText");
  Set(levelText_, Formatted(levelTextFormat, defender->LevelString()), "LevelText");
  Set(priceText_, Formatted(priceTextFormat, defender->Price()), "PriceText");
  Set(priceActive_, model->Locked, "PriceActive");
  Enable();
}

void DefenderInfoView::Enable() {
  gameObject().SetActive(true);
  if (mg::Animator* panel = animator.Get()) panel->SetBool(kShow, true);
}

void DefenderInfoView::Disable() {
  if (mg::Animator* panel = animator.Get()) panel->SetBool(kShow, false);
}

void DefenderInfoView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void DefenderInfoView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
