#pragma once
// The level styles by style index: the remote order names the style of each index.
#include "board/styles/LevelStyleConfigData.h"
#include "board/styles/LevelStyleOverrides.h"
#include "core/settings/SettingsAssetHolder.h"

namespace mg {

class LevelStyleConfig : public InspectorSettings<LevelStyleConfigData> {
 public:
  Inject<LevelStyleOverrides> Overrides;

  /// The style named by Order.IDs[index mod n]. An id no style has logs
  /// "style <id> can not be found" and gives the first style; none when there are no styles.
  /// With no order configured the first style is given too.
  const LevelStyle* GetStyle(int index) const;

 private:
  MG_INJECT_DERIVED(InspectorSettings<LevelStyleConfigData>, Overrides)
};

}  // namespace mg
