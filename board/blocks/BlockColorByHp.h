#pragma once
// Colours a block's cube by its hit points (or in the boss colour), following every change
// of them. The colour goes through the renderer's property block, so all blocks keep
// sharing one material.
//
// Template type "BlockColorByHp"; fields: renderer (path of the cube's MeshRenderer;
// default the same object), boss (false: colour by hit points; true: the boss colour).
#include <memory>
#include <string>

#include "board/blocks/BlockPalette.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class BlockBaseView;
class MeshRenderer;

class BlockColorByHp : public Component {
 public:
  Handle<MeshRenderer> renderer;
  bool boss = false;

  /// The colour table to use (the factory hands every block the game's table); the
  /// packaged table until then.
  void SetPalette(std::shared_ptr<const BlockPalette> palette);
  /// Paints the cube for the block's hit points now.
  void Refresh();

  static auto Describe() {
    return mg::Fields(mg::Field("renderer", &BlockColorByHp::renderer),
                      mg::Field("boss", &BlockColorByHp::boss));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

 private:
  void OnBlockPropertyChanged(const std::string& name);

  std::shared_ptr<const BlockPalette> palette_;
  Handle<BlockBaseView> block_;
};

}  // namespace mg
