#include "board/blocks/BlockPropertyText.h"

#include "board/blocks/BlockBaseView.h"
#include "board/blocks/BlockFields.h"
#include "board/blocks/BlockNumberText.h"
#include "platform/world/WorldText.h"

namespace mg {

void BlockPropertyText::Awake() {
  if (!label) label = Handle<WorldText>(GetComponent<WorldText>());
  block_ = Handle<BlockBaseView>(GetComponentInParent<BlockBaseView>(true));
  if (BlockBaseView* block = block_.Get()) block->AddPropertyChangedListener(*this, &BlockPropertyText::OnBlockPropertyChanged);
  Refresh();
}

void BlockPropertyText::OnBlockPropertyChanged(const std::string& name) {
  if (name == property) Refresh();
}

void BlockPropertyText::Refresh() {
  BlockBaseView* block = block_.Get();
  WorldText* text = label.Get();
  if (block == nullptr || text == nullptr) return;
  text->SetText(prefix + BlockNumberText(block->BindableValue(property)));
}

void BlockPropertyText::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  reader.Read("property", property);
  reader.Read("prefix", prefix);
  block_fields::ReadComponent(reader, "label", label);
  if (!BlockBaseView::HasBindableProperty(property)) reader.Fail("property", "the name of a bindable block property");
  reader.Finish();
}

}  // namespace mg
