/*
 * Repaints a cube whenever its block's hit points change. Awake resolves the renderer and the
 * block, subscribes to the block and paints once; after that a "Hp" notification or a new palette
 * triggers Refresh. Until both handles resolve Refresh does nothing, so a palette may be set
 * before Awake.
 */
#include "board/blocks/BlockColorByHp.h"

#include "board/blocks/BlockBaseView.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/MaterialPropertyBlock.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void BlockColorByHp::Awake() {
  if (!renderer) renderer = Handle<MeshRenderer>(GetComponent<MeshRenderer>());
  block_ = Handle<BlockBaseView>(GetComponentInParent<BlockBaseView>(true));
  if (BlockBaseView* block = block_.Get()) block->AddPropertyChangedListener(*this, &BlockColorByHp::OnBlockPropertyChanged);
  Refresh();
}

void BlockColorByHp::SetPalette(std::shared_ptr<const BlockPalette> palette) {
  palette_ = std::move(palette);
  Refresh();
}

void BlockColorByHp::OnBlockPropertyChanged(const std::string& name) {
  if (name == "Hp") Refresh();
}

void BlockColorByHp::Refresh() {
  MeshRenderer* cube = renderer.Get();
  BlockBaseView* block = block_.Get();
  if (cube == nullptr || block == nullptr) return;
  // Built only if a paint comes before a palette, then kept until SetPalette replaces it.
  if (!palette_) palette_ = std::make_shared<const BlockPalette>(BlockPalette::Packaged());
  MaterialPropertyBlock look;
  // Starts from the properties already set, so that only the colour differs when they are written
  // back.
  cube->GetPropertyBlock(look);
  look.SetColor("_BaseColor", boss ? palette_->Boss() : palette_->ForHp(block->Hp()));
  cube->SetPropertyBlock(look);
}

void BlockColorByHp::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
