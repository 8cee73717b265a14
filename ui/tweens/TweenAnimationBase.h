#pragma once
// Base of the tween players a layout places to fade, colour or scale its object: the
// timing they share, set in the layout, and the tween that plays. When it starts a player
// puts its target at its start (each player says how) and, with playOnAwake, plays.
//
// Shared fields: playOnAwake (true), delay, duration, disableDuration (seconds of the forward
// and the reverse tween), easeFunction ("OutQuad"), loopType ("Restart", "Yoyo",
// "Incremental"), isLooped (false: one pass; true: for ever), OnCompleted (view-model
// commands, see LayoutEvent.h; raised by the players that say so).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/LayoutEvent.h"

namespace mg {

class TweenEngine;

class TweenAnimationBase : public Component {
 public:
  bool playOnAwake = true;
  float delay = 0;
  float duration = 0;
  float disableDuration = 0;
  Ease easeFunction = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool isLooped = false;
  LayoutEvent OnCompleted;

  /// Plays the forward tween.
  virtual void Play() = 0;
  /// Kills the running tween (jumping to its end first with complete) and forgets it.
  void Stop(bool complete);
  /// Raises OnCompleted from this object.
  void InvokeOnCompleted() { OnCompleted.Raise(gameObject()); }

  /// Passes the tweens make: -1 (for ever) when looped, else 1; set when the player starts.
  int Loops() const { return loops; }
  /// The tween playing (or waiting out its delay); an empty handle when none.
  const Tween& Current() const { return tween; }

  static auto Describe() {
    using C = TweenAnimationBase;
    return mg::Fields(mg::Field("playOnAwake", &C::playOnAwake), mg::Field("delay", &C::delay),
                      mg::Field("duration", &C::duration), mg::Field("disableDuration", &C::disableDuration),
                      mg::Field("easeFunction", &C::easeFunction), mg::Field("loopType", &C::loopType),
                      mg::Field("isLooped", &C::isLooped), mg::Field("OnCompleted", &C::OnCompleted));
  }

 protected:
  /// Sets loops, lets the player put its target at its start, then plays with playOnAwake.
  void Start() override;
  void OnDestroy() override { Stop(false); }
  /// Puts the target at its start before the first play (nothing by default).
  virtual void SetStartValues() {}
  /// The tween engine of the object's scenes.
  TweenEngine& Tweens() const;
  /// Ties a new tween to this player and keeps it as the one playing.
  Tween& Keep(Tween made);
  /// A handler for a tween's end that raises OnCompleted while the player lives.
  std::function<void()> CompletedHandler();

  int loops = 1;
  Tween tween;
};

}  // namespace mg
