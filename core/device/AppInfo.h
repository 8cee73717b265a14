#pragma once
// What this build says about itself: its version and the application identifier
// the stores know it by.
#include <string>

#ifndef MG_APP_VERSION
#define MG_APP_VERSION "1.0.0"
#endif
#ifndef MG_APP_IDENTIFIER
#define MG_APP_IDENTIFIER "com.mergeguard.game"
#endif

namespace mg {

struct AppInfo {
  /// The application's version ("1.0.3").
  std::string Version = MG_APP_VERSION;
  /// The application's identifier in the stores ("com.mergeguard.game").
  std::string Identifier = MG_APP_IDENTIFIER;
};

}  // namespace mg
