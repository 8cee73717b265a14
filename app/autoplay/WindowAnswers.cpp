#include "app/autoplay/WindowAnswers.h"

namespace mg {

namespace {

constexpr WindowAnswer kAnswers[] = {
    // The player never revives: the decline button, once it shows.
    {"LastChanceWindow", "Skip"},
    // The Endless game over.
    {"RestartEndlessModeWindow", "", true},
    // The local ad service's count-down in a window: closed at once.
    {"FakeAdWindow", "Cancel"},
    // The run's rewards are taken without their ads; the head start is declined.
    {"BossDefeatedWindow", "CloseWindow"},
    {"GoalCompletedWindow", "CloseWindow"},
    {"HeadstartWindow", "Decline"},
    {"InterstitialAchievementRewardWindow", "CloseWindow"},
    {"RateUsWindow", "CloseWindow"},
};

}  // namespace

std::span<const WindowAnswer> WindowAnswers() { return kAnswers; }

const WindowAnswer* FindWindowAnswer(std::string_view window) {
  for (const WindowAnswer& answer : kAnswers)
    if (answer.window == window) return &answer;
  return nullptr;
}

}  // namespace mg
