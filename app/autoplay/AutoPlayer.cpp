#include "app/autoplay/AutoPlayer.h"

#include "app/autoplay/WindowAnswers.h"

#include <cstdio>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "board/blocks/KeyBlockView.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/drag/DefenderPlayerActionProvider.h"
#include "board/drag/DefenderSellView.h"
#include "board/field/IDefenceField.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/settings/ShortTypeName.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/UiRoot.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/binding/ButtonBinding.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/world/CameraComponent.h"

namespace mg {

namespace {

// Updates a drag takes from press to release, as a quick finger.
constexpr int kDragSteps = 4;
// Updates to wait for the answer to a move before counting it refused.
constexpr int kAnswerFrames = 30;
// Updates between two presses of the Play button while the menu stays open.
constexpr int kStartRetryFrames = 30;

}  // namespace

AutoPlayer::AutoPlayer(Host& host, Injector& context, std::uint64_t seed)
    : host_(host), context_(context), policy_(seed) {
  context_.Get<PlayerEndMove>()->AddListener(listening_, *this, &AutoPlayer::OnPlayerEndMove);
}

bool AutoPlayer::DragEnabled() const {
  auto* hand = host_.Scenes().FindFirstObjectOfType<DefenderPlayerActionProvider>();
  return hand != nullptr && hand->DragEnabled() && !hand->Dragging();
}

bool AutoPlayer::AtTurnBoundary() const {
  return queued_.empty() && (phase_ == Phase::Choosing || phase_ == Phase::Starting) && !moveEnded_;
}

void AutoPlayer::BeforeFrame() {
  if (!queued_.empty()) {
    PointerEvent sample = queued_.front();
    queued_.pop_front();
    sample.Time = host_.Clock().UnscaledTime();
    host_.GetInput().FeedPointer(sample);
    return;
  }
  if (runOver_ || AnswerWindows()) return;
  switch (phase_) {
    case Phase::Starting:
      // The menu first; then the run is on once the board has its slots and the move.
      if (StartRunIfOffered()) return;
      if (DragEnabled() && !context_.Get<IDefenceField>()->GetAllPlaceholders().empty()) {
        phase_ = Phase::Choosing;
        idleFrames_ = 0;
      }
      return;
    case Phase::Choosing:
      // Two quiet updates with the move in hand: the board has settled.
      if (!DragEnabled()) {
        idleFrames_ = 0;
        return;
      }
      if (++idleFrames_ < 2) return;
      ChooseMove();
      return;
    case Phase::Gesturing:
      phase_ = Phase::AwaitingResult;
      waitFrames_ = 0;
      return;
    case Phase::AwaitingResult:
      if (moveEnded_) {
        phase_ = Phase::TurnRunning;
        return;
      }
      if (++waitFrames_ < kAnswerFrames) return;
      // No turn came of it: a refused move, or a sale (which keeps the move). Neither is
      // tried again this turn.
      refused_.push_back(current_);
      phase_ = Phase::Choosing;
      idleFrames_ = 0;
      return;
    case Phase::TurnRunning:
      if (!DragEnabled()) return;
      ++turnsPlayed_;
      moveEnded_ = false;
      refused_.clear();
      phase_ = Phase::Choosing;
      idleFrames_ = 0;
      return;
  }
}

bool AutoPlayer::StartRunIfOffered() {
  for (ButtonBinding* binding : host_.Scenes().FindObjectsOfType<ButtonBinding>()) {
    if (binding->Command() != "StartEndlessMode") continue;
    auto* rect = binding->gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    // A press while the menu still fades in may not take: press again after a while.
    if (waitFrames_ > 0) {
      --waitFrames_;
    } else {
      Tap(rect->ScreenRect().Center());
      waitFrames_ = kStartRetryFrames;
    }
    return true;
  }
  return false;
}

bool AutoPlayer::AnswerWindows() {
  bool answering = false;
  for (const Handle<Window<>>& open : context_.Get<UiBuilder>()->CurrentWindows()) {
    Window<>* window = open.Get();
    if (window == nullptr) continue;
    const UiRoot* root = window->GetComponentInParent<UiRoot>();
    if (root == nullptr || root->Type() != UiRootType::Local) continue;
    const WindowAnswer* answer = AnswerFor(typeid(*window));
    if (answer == nullptr) continue;
    if (answer->runOver) {
      runOver_ = true;
      return true;
    }
    answering = true;
    // A press while the window still fades in may not take: press again after a while.
    if (answerWaitFrames_ > 0) {
      --answerWaitFrames_;
      return true;
    }
    for (ButtonBinding* binding : window->GetComponentsInChildren<ButtonBinding>()) {
      auto* rect = binding->gameObject().GetComponent<RectTransform>();
      if (binding->Command() != answer->press || rect == nullptr) continue;
      Tap(rect->ScreenRect().Center());
      answerWaitFrames_ = kStartRetryFrames;
      return true;
    }
  }
  return answering;
}

const WindowAnswer* AutoPlayer::AnswerFor(const std::type_info& windowType) {
  auto [known, added] = answers_.try_emplace(&windowType, nullptr);
  if (added) known->second = FindWindowAnswer(ShortTypeNameOf(windowType));
  return known->second;
}

bool AutoPlayer::ReadBoard(SeenBoard& board, std::vector<DefenderPlaceholder*>& slots,
                           DefenderPlaceholder*& spawn) const {
  auto field = context_.Get<IDefenceField>();
  slots = field->GetAllPlaceholders();
  spawn = field->GetSpawnPlaceholder();
  if (slots.empty() || spawn == nullptr) return false;
  const auto see = [](const DefenderPlaceholder& slot) {
    SeenSlot seen;
    seen.front = slot.gameObject().transform().Position().z;
    seen.column = slot.LineIndex;
    const DefenderView* defender = slot.Defender();
    if (defender == nullptr || defender->Model() == nullptr) return seen;
    seen.level = defender->Model()->Level;
    seen.locked = defender->Model()->Locked;
    seen.maxLevel = defender->isMaxLevel;
    seen.damage = defender->TotalDamage();
    return seen;
  };
  board.grid.clear();
  for (DefenderPlaceholder* slot : slots) board.grid.push_back(see(*slot));
  board.spawn = see(*spawn);
  board.blocks.clear();
  if (IEnemyField::BlockList* blocks = context_.Get<IEnemyField>()->Enemies()) {
    for (const Handle<BlockBaseView>& handle : *blocks) {
      const BlockBaseView* block = handle.Get();
      if (block == nullptr || block->WasDestroyed()) continue;
      // The defenders stand at the low end of the board's depth.
      board.blocks.push_back({block->CellPosition.x, -block->transform().Position().z,
                              dynamic_cast<const KeyBlockView*>(block) != nullptr, block->CellPosition.y, block->Hp(),
                              block->IsBlock()});
    }
  }
  return true;
}

void AutoPlayer::ChooseMove() {
  SeenBoard board;
  std::vector<DefenderPlaceholder*> slots;
  DefenderPlaceholder* spawn = nullptr;
  if (!ReadBoard(board, slots, spawn)) return;
  std::optional<AutoPlayMove> move = policy_.Choose(board, refused_);
  if (!move) {
    // Told once: the run waits for a move that will not come.
    if (!toldNoMove_) fmt::print(stderr, "autoplay: no move\n");
    toldNoMove_ = true;
    return;
  }
  toldNoMove_ = false;
  const auto at = [&](int index) -> DefenderPlaceholder& {
    return index == AutoPlayMove::kSpawn ? *spawn : *slots[std::size_t(index)];
  };
  glm::vec2 to;
  if (move->to == AutoPlayMove::kSellZone) {
    if (!SellZone(to)) {
      refused_.push_back(*move);
      return;
    }
  } else {
    to = ScreenOf(at(move->to));
  }
  current_ = *move;
  moveEnded_ = false;
  QueueDrag(ScreenOf(at(move->from)), to);
  phase_ = Phase::Gesturing;
}

void AutoPlayer::QueueDrag(glm::vec2 from, glm::vec2 to) {
  queued_.push_back({0, PointerPhase::Down, from, 0});
  for (int step = 1; step <= kDragSteps; ++step)
    queued_.push_back({0, PointerPhase::Move, from + (to - from) * (float(step) / kDragSteps), 0});
  queued_.push_back({0, PointerPhase::Up, to, 0});
}

void AutoPlayer::Tap(glm::vec2 at) {
  queued_.push_back({0, PointerPhase::Down, at, 0});
  queued_.push_back({0, PointerPhase::Up, at, 0});
}

glm::vec2 AutoPlayer::ScreenOf(const DefenderPlaceholder& slot) const {
  CameraComponent* camera = CameraComponent::Main(host_.Scenes());
  if (camera == nullptr) return {0, 0};
  const glm::vec3 screen = camera->WorldToScreenPoint(slot.gameObject().transform().Position());
  return {screen.x, screen.y};
}

bool AutoPlayer::SellZone(glm::vec2& at) const {
  auto* zone = host_.Scenes().FindFirstObjectOfType<DefenderSellView>();
  CameraComponent* camera = CameraComponent::Main(host_.Scenes());
  if (zone == nullptr || camera == nullptr) return false;
  const glm::vec3 screen = camera->WorldToScreenPoint(zone->gameObject().transform().Position());
  at = {screen.x, screen.y};
  return true;
}

}  // namespace mg
