#pragma once
// A goal that slides into view only while icons fly to it, and out again a while after the
// last one arrived. Accepts every reward; used when no visible goal takes a reward.
// Layout fields: parentObject (path of the object that slides), showTime (0.1 s), leftOffset
// (150 units), showTimeAfterPunchSeconds (0.7), minimumShowTime (2 s).
#include <glm/vec3.hpp>

#include "platform/scene/GameObject.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "services/rewards/RewardGoal.h"

namespace mg {


class HiddenRewardGoal : public RewardGoal {
 public:
  /// A further animation while shown never keeps it beyond this many seconds from now.
  static constexpr double kMaxExtension = 3;

  Handle<GameObject> parentObject;
  float showTime = 0.1f;
  float leftOffset = 150;
  float showTimeAfterPunchSeconds = 0.7f;
  float minimumShowTime = 2;
  /// Game time at which it hides.
  double hideTime = 0;

  bool IsHidden() const override { return true; }
  bool CanAccept(const IReward&) const override { return true; }
  void Init() override;
  void OnAnimationStart() override;
  void Punch() override;

  /// The hide time after an animation starts at `now`: `now` + the minimum when hidden, else the
  /// current one extended by the minimum but no further than `now` + 3 s.
  static double HideTimeOnStart(bool shown, double now, double hideTime, double minimumShowTime);
  /// The hide time after an icon arrives at `now`.
  static double HideTimeOnPunch(double now, double hideTime, double showTimeAfterPunch);

  static auto Describe() {
    return Fields(Field("parentObject", &HiddenRewardGoal::parentObject), Field("showTime", &HiddenRewardGoal::showTime),
                  Field("leftOffset", &HiddenRewardGoal::leftOffset),
                  Field("showTimeAfterPunchSeconds", &HiddenRewardGoal::showTimeAfterPunchSeconds),
                  Field("minimumShowTime", &HiddenRewardGoal::minimumShowTime));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Update() override;

 private:
  double Now() const;
  void Hide();

  glm::vec3 shownPosition_{0, 0, 0};
  bool hiding_ = false;
  bool waiting_ = false;
};

}  // namespace mg
