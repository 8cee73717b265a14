#include "board/blocks/BlockPropertyText.h"

#include <stdexcept>

#include "board/blocks/BlockBaseView.h"
#include "core/format/TextExtensions.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldText.h"

namespace mg {

void BlockPropertyText::Awake() {
  if (!label) label = Handle<WorldText>(GetComponent<WorldText>());
  if (WorldText* text = label.Get()) fullFontSize_ = text->FontSize();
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
  std::string value = prefix + ToShortString(block->BindableValue(property));
  if (shrinkAfter > 0 && int(value.size()) > shrinkAfter) {
    text->SetFontSize(fullFontSize_ * float(shrinkAfter + 1) / float(value.size() + 1));
  } else if (shrinkAfter > 0) {
    text->SetFontSize(fullFontSize_);
  }
  text->SetText(std::move(value));
}

void BlockPropertyText::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (!BlockBaseView::HasBindableProperty(property))
    throw std::invalid_argument("field 'property': '" + property + "' is not the name of a bindable block property");
}

}  // namespace mg
