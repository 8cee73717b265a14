#include "platform/scene/FieldCodecs.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace mg {

Transform* FindRelative(Transform& from, std::string_view path) {
  Transform* at = &from;
  while (at != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      at = at->Parent();
      continue;
    }
    Transform* next = nullptr;
    for (int i = 0; i < at->ChildCount(); ++i) {
      Transform& child = at->GetChild(i);
      if (!child.gameObject().IsDestroyed() && child.gameObject().Name() == step) {
        next = &child;
        break;
      }
    }
    at = next;
  }
  return at;
}

std::string PathFrom(const Transform& from, const Transform& to) {
  std::vector<const Transform*> fromChain;
  for (const Transform* at = &from; at != nullptr; at = at->Parent()) fromChain.push_back(at);
  std::vector<std::string> down;
  const Transform* common = nullptr;
  for (const Transform* at = &to; at != nullptr; at = at->Parent()) {
    if (std::find(fromChain.begin(), fromChain.end(), at) != fromChain.end()) {
      common = at;
      break;
    }
    down.push_back(at->gameObject().Name());
  }
  std::string path;
  for (const Transform* at = &from; at != common && at != nullptr; at = at->Parent()) path += path.empty() ? ".." : "/..";
  for (auto it = down.rbegin(); it != down.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
  return path.empty() ? "." : path;
}

namespace value_codecs {

GameObject* ReadObjectPath(const Json& json, ReadContext& context) {
  if (!json.is_string()) {
    context.Error(std::string("expected the path of an object, got ") + json.type_name());
    return nullptr;
  }
  Transform* origin = Origin(context.Options().origin);
  if (origin == nullptr) {
    context.Error("a path to an object is read only into a component of a scene");
    return nullptr;
  }
  const std::string& path = json.get_ref<const std::string&>();
  Transform* found = FindRelative(*origin, path);
  if (found == nullptr) {
    context.Error("nothing at '" + path + "'");
    return nullptr;
  }
  return &found->gameObject();
}

Json WriteObjectPath(const GameObject& object, WriteContext& context) {
  const Transform* origin = Origin(context.Options().origin);
  if (origin == nullptr) return Json();
  return PathFrom(*origin, object.transform());
}

}  // namespace value_codecs

bool JsonCodec<LayerMask>::Read(const Json& json, LayerMask& out, ReadContext& context) {
  if (json.is_number_unsigned()) return JsonCodec<std::uint32_t>::Read(json, out.bits, context);
  if (!json.is_array()) {
    context.Error("expected a layer mask (a number or a list of layer names), got " + json.dump());
    return false;
  }
  std::uint32_t mask = 0;
  for (const Json& entry : json) {
    const int layer = entry.is_string() ? Layers::NameToLayer(entry.get_ref<const std::string&>()) : -1;
    if (layer < 0) {
      context.Error("unknown layer " + entry.dump());
      return false;
    }
    mask |= 1u << layer;
  }
  out.bits = mask;
  return true;
}

Json JsonCodec<LayerMask>::Write(const LayerMask& value, WriteContext&) {
  Json names = Json::array();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if ((value.bits & (1u << layer)) == 0) continue;
    const std::string name = Layers::LayerToName(layer);
    if (name.empty()) return static_cast<std::uint64_t>(value.bits);  // a layer without a name stays readable
    names.push_back(name);
  }
  return names;
}

}  // namespace mg
