#pragma once
// Remote configuration of the connection check ("check_connection").
#include "platform/reflect/Field.h"

namespace mg {

struct CheckConnectionConfigData {
  /// The check runs at all.
  bool ShouldCheckConnection = false;
  /// N: a run checks on the waves whose remainder modulo N is 1.
  int CheckConnectionInWave = 0;

  static auto Describe() {
    return Fields(Field("ShouldCheckConnection", &CheckConnectionConfigData::ShouldCheckConnection),
                  Field("CheckConnectionInWave", &CheckConnectionConfigData::CheckConnectionInWave));
  }
};

class CheckConnectionConfig {
 public:
  CheckConnectionConfigData Data;

  static auto Describe() { return Fields(Field("Data", &CheckConnectionConfig::Data).ConfigKey("check_connection")); }
};

}  // namespace mg
