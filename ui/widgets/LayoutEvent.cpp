/*
 * Runs subscribed handlers, then the layout's named commands on one view model. The codec accepts
 * a single name or a list and writes a list, so a lone name comes back as a list of one.
 */
#include "ui/widgets/LayoutEvent.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

void LayoutEvent::Raise(const GameObject& from) {
  handlers_.Raise();
  if (commands.empty()) return;
  // Copied: a command may close the window that holds this event.
  const std::vector<std::string> names = commands;
  // Found after the handlers ran, and held by shared_ptr so it outlives a command that closes its
  // window.
  const std::shared_ptr<ViewModel> viewModel = DataContext::Find(from);
  for (const std::string& name : names) {
    if (viewModel == nullptr) {
      LogErrorF("{}: no view model to run '{}' on", from.Name(), name);
      continue;
    }
    if (!viewModel->InvokeCommand(name)) LogErrorF("{}: the view model has no command '{}'", from.Name(), name);
  }
}

bool JsonCodec<LayoutEvent>::Read(const Json& json, LayoutEvent& out, ReadContext& context) {
  if (json.is_string()) {
    out.commands = {json.get<std::string>()};
    return true;
  }
  // Read into a local, so a failed read leaves the event's commands as they were.
  std::vector<std::string> names;
  if (!JsonCodec<std::vector<std::string>>::Read(json, names, context)) return false;
  out.commands = std::move(names);
  return true;
}

Json JsonCodec<LayoutEvent>::Write(const LayoutEvent& value, WriteContext& context) {
  return JsonCodec<std::vector<std::string>>::Write(value.commands, context);
}

}  // namespace mg
