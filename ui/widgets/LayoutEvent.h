#pragma once
// An event a layout wires to its window: raising it runs the handlers code subscribed (each
// tied to an owner, as a window's own events) and then the view-model commands the layout
// names, looked up like a button's on the nearest data context above the raising object.
//
// Layout form: the names of the commands, "OnCompleted": ["OnCountingDone"] (one name may
// stand alone: "OnCompleted": "OnCountingDone"). A command the view model lacks, or no view
// model at all, is logged and skipped, as a button's click is.
#include <functional>
#include <string>
#include <vector>

#include "core/windows/WindowEvent.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/reflect/JsonCodec.h"

namespace mg {

class GameObject;

class LayoutEvent {
 public:
  /// The view-model commands run on every Raise, in order.
  std::vector<std::string> commands;

  /// Adds a handler run on every Raise while `owner` lives (before the commands).
  void Subscribe(LifetimeWatch owner, std::function<void()> handler) {
    handlers_.Subscribe(std::move(owner), std::move(handler));
  }
  /// Runs the handlers, then the commands on the view model found from `from`.
  void Raise(const GameObject& from);
  /// Handlers whose owner still lives.
  std::size_t HandlerCount() const { return handlers_.Count(); }

 private:
  WindowEvent handlers_;
};

template <>
struct JsonCodec<LayoutEvent> {
  static bool Read(const Json& json, LayoutEvent& out, ReadContext& context);
  static Json Write(const LayoutEvent& value, WriteContext& context);
};

}  // namespace mg
