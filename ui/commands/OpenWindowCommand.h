#pragma once
// Opens a window of type T on the Local root, without options or a backdrop of its own
// asking, and returns at once (the gems shop on BuyMoreCurrency, the ad note in the game
// scene's start).
#include <exception>

#include "core/settings/ShortTypeName.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Inject.h"
#include "platform/log/Log.h"
#include "platform/signals/Command.h"

namespace mg {

template <typename T>
class OpenWindowCommand : public Command {
  Inject<mg::UiBuilder> UiBuilder;
  MG_INJECT(UiBuilder)

 public:
  /// Never holds. A window that cannot be made is logged, and whatever runs after the
  /// command goes on without it.
  void Execute() override {
    try {
      UiBuilder->CreateWindow<T>(UiRootType::Local);
    } catch (const std::exception& error) {
      LogErrorF("{} cannot be opened: {}", ShortTypeName<T>(), error.what());
    }
  }
};

}  // namespace mg
