#pragma once
// One pooled view of a draggable list: it shows the entry record of index RealNumber and keeps
// its entry bent onto the list's offset curve while the entry is not dragged out.
#include <memory>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/layout/RectTransform.h"

namespace mg {

class OffsetStrategy;
class PooledScrollRect;
class RectTransform;
class TypedDraggable;
class TypedDraggableOptions;

class DraggableItemWrapper : public Component {
 public:
  /// The index of the entry it shows.
  int RealNumber = 0;

  /// The list's content (set on the object).
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }
  /// Its entry, found among its children when it starts (or by SetOptions before that).
  TypedDraggable* Draggable() const { return draggable_.Get(); }
  PooledScrollRect* List() const { return pooledScrollRect_.Get(); }
  const std::shared_ptr<TypedDraggableOptions>& Options() const { return options_; }

  const OffsetStrategy* GetOffsetStrategy() const { return offsetStrategy_.get(); }
  void SetOffsetStrategy(std::shared_ptr<const OffsetStrategy> strategy) { offsetStrategy_ = std::move(strategy); }

  /// Shows a record: the previous one lets go of the entry, this one takes it.
  void SetOptions(std::shared_ptr<TypedDraggableOptions> options);

  static auto Describe() { return mg::Fields(mg::Field("Content", &DraggableItemWrapper::content_)); }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  TypedDraggable* FindDraggable();
  void TurnOffScroll();
  void TurnOnScroll(class IUiDragGoal*);

  Handle<RectTransform> content_;
  Handle<TypedDraggable> draggable_;
  Handle<PooledScrollRect> pooledScrollRect_;
  std::shared_ptr<TypedDraggableOptions> options_;
  std::shared_ptr<const OffsetStrategy> offsetStrategy_;
  bool subscribed_ = false;
};

}  // namespace mg
