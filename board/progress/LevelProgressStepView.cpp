/*
 * Exposes a progress marker's state to data binding. The view model's getters compute each value
 * from the view's fields when read, and the setters announce which names have changed. Awake then
 * hands the view model to the object's data context.
 */
#include "board/progress/LevelProgressStepView.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/ui/binding/DataContext.h"

namespace mg {
namespace {

constexpr const char* TypeName(LevelStepType type) {
  switch (type) {
    case LevelStepType::Key: return "Key";
    case LevelStepType::Gem: return "Gem";
    case LevelStepType::Empty: break;
  }
  return "Empty";
}

}  // namespace

// The getters capture this, so there are no cached values to keep in step, but the shared view
// model can be read only while this view is alive.
LevelProgressStepView::LevelProgressStepView() : viewModel_(std::make_shared<ViewModel>()) {
  ViewModel& model = *viewModel_;
  model.RegisterProperty("Current", [this] { return PropertyValue(Current()); });
  model.RegisterProperty("Filled", [this] { return PropertyValue(Filled()); });
  model.RegisterProperty("Gem", [this] { return PropertyValue(Gem()); });
  model.RegisterProperty("Key", [this] { return PropertyValue(Key()); });
  model.RegisterProperty("Step", [this] { return PropertyValue(std::int64_t{step}); });
  model.RegisterProperty("currentStep", [this] { return PropertyValue(std::int64_t{currentStep_}); });
  model.RegisterProperty("type", [this] { return PropertyValue(std::int64_t{static_cast<int>(type_)}); });
}

// The field is stored before anything is raised, so a handler that reads back sees the new value.
// Current and Filled are raised too because they derive from it: for step 3, a value of 3 makes
// both true, and 4 leaves only Filled true.
void LevelProgressStepView::SetCurrentStep(int value) {
  if (value == currentStep_) return;
  currentStep_ = value;
  viewModel_->RaisePropertyChanged("Current");
  viewModel_->RaisePropertyChanged("Filled");
  viewModel_->RaisePropertyChanged("currentStep");
}

// Gem and Key are derived from the type, so a change raises all three names.
void LevelProgressStepView::SetType(LevelStepType value) {
  if (value == type_) return;
  type_ = value;
  viewModel_->RaisePropertyChanged("Gem");
  viewModel_->RaisePropertyChanged("Key");
  viewModel_->RaisePropertyChanged("type");
}

void LevelProgressStepView::Awake() {
  DataContext* context = GetComponent<DataContext>();
  // An existing data context is reused, and its view model is set to this one.
  if (context == nullptr) context = &AddComponent<DataContext>();
  context->SetViewModel(viewModel_);
}

// Describe points at the members themselves, so loading bypasses the setters and raises no change.
void LevelProgressStepView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void LevelProgressStepView::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
