#pragma once
// What the player asks support about; the mail's subject is built from it.
#include <string>

namespace mg {

struct SupportRequest {
  std::string Topic;
  std::string Message;
  bool IncludeProfileId = true;
  bool IncludeApplicationVersion = true;

  /// The request sent when the game stopped while loading the player's save.
  static SupportRequest SaveLoadingFailed();
};

}  // namespace mg
