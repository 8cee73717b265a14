#pragma once
// One marker of the level's progress bar. Its bindable state lives in a view model it puts
// on its object's data context (made when the object has none), so the layout binds
// "Current", "Filled", "Gem", "Key" and "Step" like any window's properties.
//
// Template type "LevelProgressStepView"; fields: step (this marker's step number),
// currentStep, type ("Empty", "Key", "Gem").
#include <memory>

#include "board/progress/LevelStepType.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

class LevelProgressStepView : public Component {
 public:
  LevelProgressStepView();

  int step = 0;

  int CurrentStep() const { return currentStep_; }
  /// Raises "Current", "Filled" and "currentStep", in that order, when the value changes.
  void SetCurrentStep(int value);
  LevelStepType Type() const { return type_; }
  /// Raises "Gem", "Key" and "type", in that order, when the value changes.
  void SetType(LevelStepType value);

  bool Current() const { return step == currentStep_; }
  bool Filled() const { return currentStep_ >= step; }
  bool Gem() const { return type_ == LevelStepType::Gem; }
  bool Key() const { return type_ == LevelStepType::Key; }
  int Step() const { return step; }

  /// What bindings read; raises PropertyChanged with each property's name.
  ViewModel& Bindable() const { return *viewModel_; }

  static auto Describe() {
    return mg::Fields(mg::Field("step", &LevelProgressStepView::step),
                      mg::Field("currentStep", &LevelProgressStepView::currentStep_),
                      mg::Field("type", &LevelProgressStepView::type_));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<ViewModel> viewModel_;
  int currentStep_ = 0;
  LevelStepType type_ = LevelStepType::Empty;
};

}  // namespace mg
