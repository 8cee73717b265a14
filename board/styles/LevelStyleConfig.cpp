#include "board/styles/LevelStyleConfig.h"

#include "platform/log/Log.h"

namespace mg {

const LevelStyle* LevelStyleConfig::GetStyle(int index) const {
  if (!Data || Data->Styles.empty()) {
    LogError("LevelStyleConfig: no level style is configured");
    return nullptr;
  }
  const std::string* id = Overrides ? Overrides->StyleIdAt(index) : nullptr;
  if (id == nullptr) {
    LogError("LevelStyleConfig: no style order is configured");
    return &Data->Styles.front();
  }
  for (const LevelStyle& style : Data->Styles)
    if (style.ID == *id) return &style;
  LogError("style " + *id + " can not be found");
  return &Data->Styles.front();
}

}  // namespace mg
