#include "platform/di/Injector.h"

#include <cstring>

#include "platform/log/Log.h"

namespace mg {

namespace {

std::string KeyText(const std::string& typeName, const BindingName& name) {
  if (name.Empty()) return typeName;
  return typeName + " named \"" + name.ToString() + "\"";
}

}  // namespace

UnboundKeyError::UnboundKeyError(const std::string& typeName, const BindingName& name, std::string_view neededBy)
    : std::runtime_error("No binding for " + KeyText(typeName, name) +
                         (neededBy.empty() ? std::string() : ", needed by " + std::string(neededBy))) {}

std::string MemberContext::MemberName() const {
  if (memberNames == nullptr) return {};
  const char* begin = memberNames;
  for (int i = 0; i < index && begin != nullptr; ++i) {
    begin = std::strchr(begin, ',');
    if (begin != nullptr) ++begin;
  }
  if (begin == nullptr) return {};
  while (*begin == ' ') ++begin;
  const char* end = begin;
  while (*end != '\0' && *end != ',' && *end != ' ') ++end;
  return std::string(begin, end);
}

void ThrowNotInjected(const std::string& slotType) {
  throw std::logic_error(slotType + " was read before injection; is the member listed in its class's MG_INJECT?");
}

void LogBindingWithoutTarget(const std::string& keyType) {
  LogErrorF("The binding of {} was given no target (ToSingle, ToNew or ToValue) and binds nothing", keyType);
}

BindingBuilderBase::~BindingBuilderBase() {
  if (!done_ && std::uncaught_exceptions() == 0) {
    // A builder dropped without a target binds nothing; that is always a mistake.
    LogBindingWithoutTarget(firstKeyName_());
  }
}

void BindingBuilderBase::MarkDone() {
  if (done_) throw std::logic_error("a binding takes exactly one target");
  done_ = true;
}

std::shared_ptr<void> BindingBuilderBase::MakeProvider(bool single, std::shared_ptr<void> (*make)(),
                                                       void (*inject)(Injector&, void*), TypeNameFn typeName) const {
  auto provider = std::make_shared<Injector::Provider>();
  provider->kind = single ? Injector::Kind::Single : Injector::Kind::New;
  provider->make = make;
  provider->inject = inject;
  provider->typeName = &typeName();
  return provider;
}

std::shared_ptr<void> BindingBuilderBase::MakeValueProvider(std::shared_ptr<void> instance, TypeNameFn typeName,
                                                            bool owned) const {
  auto provider = std::make_shared<Injector::Provider>();
  provider->kind = Injector::Kind::Value;
  provider->typeName = &typeName();
  provider->instance = std::move(instance);
  if (owned) injector_.owned_.push_back(provider->instance);
  return provider;
}

void BindingBuilderBase::AddKey(const std::shared_ptr<void>& provider, const std::type_info& key, std::size_t keyHash,
                                void* (*cast)(void*), TypeNameFn keyName) const {
  injector_.AddEntry(
      Injector::MakeKey(key, keyHash, name_),
      Injector::Entry{std::static_pointer_cast<Injector::Provider>(provider), cast, weak_, crossContext_}, keyName());
}

Injector::Key Injector::MakeKey(const std::type_info& type, std::size_t typeHash, const BindingName& name) {
  return Key{std::type_index(type), name, typeHash ^ (name.Hash() * 0x9e3779b97f4a7c15ull)};
}

Injector::Injector() = default;

Injector::~Injector() {
  bindings_.clear();
  while (!owned_.empty()) {
    // Popped one at a time so that a destructor still finds the objects made before it.
    std::shared_ptr<void> last = std::move(owned_.back());
    owned_.pop_back();
    last.reset();
  }
}

void Injector::AddEntry(Key key, Entry entry, const std::string& keyType) {
  auto found = bindings_.find(key);
  if (found == bindings_.end()) {
    bindings_.emplace(std::move(key), std::move(entry));
    return;
  }
  if (entry.weak && !found->second.weak) return;  // an explicit binding is never replaced by a weak one
  const Provider& old = *found->second.provider;
  if (old.kind == Kind::Single && old.instance) {
    // Usually an ordering mistake: a signal rebound after commands subscribed to it
    // would lose them. Unbinding first says the change is meant.
    LogWarningF("The binding of {} is replaced after its single instance was made; "
                "objects injected before keep the old {}",
                KeyText(keyType, key.name), *old.typeName);
  }
  found->second = std::move(entry);
}

void Injector::UnbindKey(const Key& key) { bindings_.erase(key); }

const Injector::Entry* Injector::FindEntry(const Key& key) const {
  auto found = bindings_.find(key);
  return found == bindings_.end() ? nullptr : &found->second;
}

bool Injector::Resolve(const Key& key, Resolved& out, bool wantOwner) {
  auto found = bindings_.find(key);
  if (found == bindings_.end()) return false;
  if (found->second.provider->instance) {  // a value or a single instance already made
    const Entry& entry = found->second;
    out.object = entry.cast(entry.provider->instance.get());
    if (wantOwner) out.owner = entry.provider->instance;
    out.isNew = false;
    return true;
  }
  // Copies: injection below may bind or unbind, which can move or drop the entry.
  std::shared_ptr<Provider> provider = found->second.provider;
  void* (*cast)(void*) = found->second.cast;

  switch (provider->kind) {
    case Kind::Value:
      break;
    case Kind::Single:
      if (!provider->instance) {
        // Registered before its members are filled, so a member cycle between two
        // single instances finds this one instead of making another.
        std::shared_ptr<void> made = provider->make();
        provider->instance = made;
        try {
          provider->inject(*this, made.get());
        } catch (...) {
          // Others may already refer to the half-injected object: keep it alive, but
          // serve a fresh one next time.
          if (provider->instance == made) provider->instance.reset();
          owned_.push_back(std::move(made));
          throw;
        }
        owned_.push_back(std::move(made));
      }
      break;
    case Kind::New: {
      if (provider->making > 0) {
        throw std::logic_error("Cycle of new-per-injection bindings through " + *provider->typeName);
      }
      std::shared_ptr<void> made = provider->make();
      ++provider->making;
      try {
        provider->inject(*this, made.get());
      } catch (...) {
        --provider->making;
        throw;
      }
      --provider->making;
      out.object = cast(made.get());
      out.owner = std::move(made);
      out.isNew = true;
      return true;
    }
  }
  out.object = cast(provider->instance.get());
  if (wantOwner) out.owner = provider->instance;
  out.isNew = false;
  return true;
}

void* Injector::FillMember(const std::type_info& type, std::size_t typeHash, const BindingName& name,
                           const std::string& (*typeName)(), const MemberContext& context,
                           std::shared_ptr<void>& owned) {
  Resolved resolved;
  if (!Resolve(MakeKey(type, typeHash, name), resolved, false)) ThrowUnbound(typeName(), name, context);
  owned = resolved.isNew ? std::move(resolved.owner) : nullptr;
  return resolved.object;
}

void Injector::ThrowUnbound(const std::string& typeName, const BindingName& name, const MemberContext& context) {
  std::string neededBy;
  if (context.ownerType != nullptr) {
    neededBy = *context.ownerType;
    std::string member = context.MemberName();
    if (!member.empty()) neededBy += "::" + member;
  }
  throw UnboundKeyError(typeName, name, neededBy);
}

}  // namespace mg
