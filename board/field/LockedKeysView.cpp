/*
 * Mirrors the spawn view's key list as a row of disc pips by polling it after each update. Refresh
 * packs the key count and the collected flags into one number and compares it with the one last
 * shown, so an unchanged lock costs no scene work. On a change it first matches the number of pips
 * to the keys, then places and colours the whole row.
 */
#include "board/field/LockedKeysView.h"

#include <algorithm>

#include "board/field/DefenderSpawnView.h"
#include "board/field/LockedKeyViewModel.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void LockedKeysView::Start() {
  try {
    if (!collectedMaterial.empty()) collected_ = MaterialLibrary::Of(Manager()).Load(collectedMaterial);
    if (!missingMaterial.empty()) missing_ = MaterialLibrary::Of(Manager()).Load(missingMaterial);
  } catch (const std::exception& error) {
    LogErrorF("LockedKeysView: a key slot material cannot be read: {}", error.what());
  }
  // Materials are loaded before this call because Refresh assigns them just when the state
  // changes.
  Refresh();
}

void LockedKeysView::LateUpdate() { Refresh(); }

int LockedKeysView::LitPips() const { return int(std::count(lit_.begin(), lit_.end(), true)); }

void LockedKeysView::Refresh() {
  const DefenderSpawnView* spawn = spawnView.Get();
  const DefenderSpawnKeys* keys = spawn != nullptr ? spawn->Keys() : nullptr;
  const bool show = keys != nullptr && keys->ShowLockedKeys();
  const std::size_t count = show ? std::min<std::size_t>(keys->LockedKeys().size(), 16) : 0;
  std::uint64_t state = count;
  for (std::size_t k = 0; k < count; ++k) {
    // The count sits in the low byte and key k in bit 8 + k: three keys with the first and last
    // collected give 3 + 256 + 1024 = 1283. The initial all-ones shown_ matches no such state, so
    // the first Refresh goes through.
    if (keys->LockedKeys()[k] && keys->LockedKeys()[k]->Collected()) state |= std::uint64_t(1) << (8 + k);
  }
  if (state == shown_) return;
  shown_ = state;

  while (pips_.size() > count) {
    mg::Destroy(pips_.back().Get() != nullptr ? &pips_.back()->gameObject() : nullptr);
    pips_.pop_back();
  }
  while (pips_.size() < count) {
    GameObject& pip = Manager().CreateGameObject("Key" + std::to_string(pips_.size()), &transform());
    auto& renderer = pip.AddComponent<MeshRenderer>();
    renderer.SetMesh(MeshKind::Disc);
    renderer.SetSortingOrder(6);
    pips_.emplace_back(&renderer);
  }
  lit_.assign(count, false);
  // Centred in a row across the lock.
  const float left = -spacing * float(count > 0 ? count - 1 : 0) / 2.0f;
  // Three pips at spacing 0.26 start at -0.26 and stand at -0.26, 0 and 0.26.
  for (std::size_t k = 0; k < count; ++k) {
    MeshRenderer* renderer = pips_[k].Get();
    if (renderer == nullptr) continue;
    lit_[k] = (state >> (8 + k)) & 1u;
    renderer->transform().SetLocalPosition({left + spacing * float(k), 0, 0});
    renderer->transform().SetLocalScale({pipSize, 1, pipSize});
    renderer->SetSharedMaterial(lit_[k] ? collected_ : missing_);
  }
}

void LockedKeysView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
