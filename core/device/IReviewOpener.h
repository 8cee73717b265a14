#pragma once

namespace mg {

/// Asks the player to rate the application.
class IReviewOpener {
 public:
  virtual ~IReviewOpener() = default;
  virtual void RequestReview() = 0;
};

}  // namespace mg
