#pragma once
// The simple player of `--autoplay`: it plays through the real input path, as a finger on
// the screen would. Each update it looks at the board as the views show it and, when the
// player has the move, feeds the host's input with the presses, drags and releases of one
// move; the gesture recogniser and the drag input turn them into the move. It presses the
// start window's Play button to begin, and answers the windows of a run by pressing the
// button WindowAnswers names for each (it declines every last chance); the game-over
// window ends its play.
#include <cstdint>
#include <deque>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autoplay/AutoPlayPolicy.h"
#include "platform/input/PointerEvent.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class DefenderPlaceholder;
class Host;
class Injector;
struct WindowAnswer;

class AutoPlayer {
 public:
  /// `context`: the application's container, once the application has started.
  AutoPlayer(Host& host, Injector& context, std::uint64_t seed);

  /// Feeds this update's pointer samples; call once before each update.
  void BeforeFrame();

  /// Turns played by this process: moves that ended the player's move and whose turn has
  /// run to the player's next move.
  int TurnsPlayed() const { return turnsPlayed_; }
  /// Between two turns: the player has the move and no gesture is under way.
  bool AtTurnBoundary() const;
  /// The run has ended in a game over.
  bool RunOver() const { return runOver_; }

 private:
  enum class Phase { Starting, Choosing, Gesturing, AwaitingResult, TurnRunning };

  bool DragEnabled() const;
  bool ReadBoard(SeenBoard& board, std::vector<DefenderPlaceholder*>& slots, DefenderPlaceholder*& spawn) const;
  /// Presses Play while the menu offers it; true while it does.
  bool StartRunIfOffered();
  /// Answers the open windows of the Local root that have a row in WindowAnswers; true while
  /// one is open (the board waits meanwhile).
  bool AnswerWindows();
  /// The WindowAnswers row of a window's type, or nullptr; names are worked out once a type.
  const WindowAnswer* AnswerFor(const std::type_info& windowType);
  void ChooseMove();
  /// Queues the samples of a drag from one screen point to another, one per update.
  void QueueDrag(glm::vec2 from, glm::vec2 to);
  void Tap(glm::vec2 at);
  glm::vec2 ScreenOf(const DefenderPlaceholder& slot) const;
  bool SellZone(glm::vec2& at) const;

  void OnPlayerEndMove() { moveEnded_ = true; }

  Host& host_;
  Injector& context_;
  AutoPlayPolicy policy_;
  Phase phase_ = Phase::Starting;
  std::deque<PointerEvent> queued_;
  std::vector<AutoPlayMove> refused_;
  AutoPlayMove current_;
  int waitFrames_ = 0;
  int answerWaitFrames_ = 0;
  int idleFrames_ = 0;
  int turnsPlayed_ = 0;
  bool moveEnded_ = false;
  bool runOver_ = false;
  bool toldNoMove_ = false;
  Lifetime listening_;
  std::unordered_map<const std::type_info*, const WindowAnswer*> answers_;
};

}  // namespace mg
