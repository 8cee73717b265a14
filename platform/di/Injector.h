#pragma once
// The injection container: bindings from a key (a type and an optional name) to
// a value, a single instance made on first injection, or a new instance per
// injection; member injection into new and existing objects with an
// after-injection hook. Main thread only.
//
//   injector.Bind<SaveHolder>().Weak().ToSingle();
//   injector.Bind<LogicGuard, ISaveablesProvider>().ToSingle<LogicGuard>();
//   injector.Bind<ISaveIoWorker>().Named("Offline").ToNew<LocalSaveWorker>();
//   injector.Bind<IConfigFetcher>().Named(FetcherOrigin::Remote).ToValue(remoteFetcher);
//   injector.Bind<ICoroutineProvider, IMainThreadDispatcher>().ToValue(root);  // not owned
//
// Ownership: the container owns every single instance it makes and every value
// given to it as a shared_ptr, until the container itself is destroyed (also
// after an unbind, since objects injected earlier still refer to them). A value
// given by reference is not owned and must outlive its use. Objects are
// destroyed in the reverse order of their completed injection, so an object goes
// before the objects it was injected with; still, a destructor should not use
// injected members.
// Errors: Get and injection throw UnboundKeyError naming the key and who needed it,
// std::logic_error for a cycle or an unfinished binding; TryGet returns null.
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/BindingName.h"
#include "platform/di/Inject.h"
#include "platform/di/TypeName.h"

namespace mg {

/// Resolving a key that nothing is bound to. The message names the type, the name
/// and, for a member, the class and member that needed it.
class UnboundKeyError : public std::runtime_error {
 public:
  /// `neededBy` names the class and member that asked, empty for a direct Get.
  UnboundKeyError(const std::string& typeName, const BindingName& name, std::string_view neededBy = {});
};

class Injector;
template <typename T>
class LazyInject;

/// Logs the error for a binding started for `keyType` and never given a target.
void LogBindingWithoutTarget(const std::string& keyType);

/// What every binding builder holds, and the steps that do not depend on its types: out of
/// line, so the hundreds of bindings share them.
class BindingBuilderBase {
 public:
  BindingBuilderBase(const BindingBuilderBase&) = delete;
  BindingBuilderBase& operator=(const BindingBuilderBase&) = delete;

 protected:
  using TypeNameFn = const std::string& (*)();
  BindingBuilderBase(Injector& injector, TypeNameFn firstKeyName) : injector_(injector), firstKeyName_(firstKeyName) {}
  /// Logs a builder dropped without a target.
  ~BindingBuilderBase();
  /// Throws std::logic_error for a second target.
  void MarkDone();
  /// The provider of a made object (single or new) or of a value.
  std::shared_ptr<void> MakeProvider(bool single, std::shared_ptr<void> (*make)(), void (*inject)(Injector&, void*),
                                     TypeNameFn typeName) const;
  std::shared_ptr<void> MakeValueProvider(std::shared_ptr<void> instance, TypeNameFn typeName, bool owned) const;
  /// Binds one key type to the provider.
  void AddKey(const std::shared_ptr<void>& provider, const std::type_info& key, std::size_t keyHash,
              void* (*cast)(void*), TypeNameFn keyName) const;

  Injector& injector_;
  TypeNameFn firstKeyName_;
  BindingName name_;
  bool weak_ = false;
  bool crossContext_ = false;
  bool done_ = false;
};

/// Builds one binding: optional modifiers first, then exactly one To... call,
/// which makes the binding for every key at once (one object for all keys).
template <typename... Keys>
class [[nodiscard]] BindingBuilder : public BindingBuilderBase {
  using First = std::tuple_element_t<0, std::tuple<Keys...>>;

 public:
  /// Binds under a name (a text or an enumeration value) instead of the plain type.
  BindingBuilder& Named(BindingName name) {
    name_ = std::move(name);
    return *this;
  }
  /// A binding that any later binding of the same key replaces silently; it never
  /// replaces an explicit one (the implicit bindings of marked types).
  BindingBuilder& Weak() {
    weak_ = true;
    return *this;
  }
  /// Visible to every context; recorded only, as the game has one context.
  BindingBuilder& CrossContext() {
    crossContext_ = true;
    return *this;
  }

  /// One U, made and injected on the first resolution and kept.
  template <typename U = First>
  void ToSingle();
  /// A new U, made and injected for every resolution.
  template <typename U = First>
  void ToNew();
  /// The given object, shared with the container (which keeps it alive).
  template <typename U>
  void ToValue(std::shared_ptr<U> object);
  /// The given object, not owned: it must outlive every use through the container.
  template <typename U>
    requires(!std::is_pointer_v<U>)
  void ToValue(U& object);

  // A builder dropped without a To... call binds nothing and logs it as the mistake it is
  // (~BindingBuilderBase).

 private:
  friend class Injector;
  explicit BindingBuilder(Injector& injector) : BindingBuilderBase(injector, &TypeName<First>) {}
  template <typename U>
  void CheckTarget();
  // The shared body of ToSingle and ToNew: a provider that default-constructs U, made once
  // (single) or at every resolution.
  template <typename U>
  void BindMade(bool single);
  template <typename U>
  void AddKeys(const std::shared_ptr<void>& provider) const;
};

class Injector {
 public:
  /// An empty container; main thread only, like every call on it.
  Injector();
  /// Drops the bindings, then the objects it made, newest first, so a destructor still finds
  /// the objects made before its own.
  ~Injector();
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  /// Starts a binding of one or more keys (all to the same object).
  template <typename... Keys>
  BindingBuilder<Keys...> Bind() {
    static_assert(sizeof...(Keys) > 0, "Bind needs at least one key type");
    return BindingBuilder<Keys...>(*this);
  }
  /// Removes the binding of a key; objects already injected keep what they got.
  template <typename T>
  void Unbind(const BindingName& name = {}) {
    UnbindKey(KeyOf<T>(name));
  }
  /// True when something is bound to the key.
  template <typename T>
  bool IsBound(const BindingName& name = {}) const {
    return FindEntry(KeyOf<T>(name)) != nullptr;
  }
  /// True when the key's binding was made cross-context.
  template <typename T>
  bool IsCrossContext(const BindingName& name = {}) const {
    const Entry* entry = FindEntry(KeyOf<T>(name));
    return entry != nullptr && entry->crossContext;
  }
  /// True when the key's binding is a weak one.
  template <typename T>
  bool IsWeak(const BindingName& name = {}) const {
    const Entry* entry = FindEntry(KeyOf<T>(name));
    return entry != nullptr && entry->weak;
  }

  /// The object bound to the key; throws UnboundKeyError when nothing is bound.
  template <typename T>
  std::shared_ptr<T> Get(const BindingName& name = {}) {
    Resolved resolved;
    if (!Resolve(KeyOf<T>(name), resolved)) throw UnboundKeyError(TypeName<T>(), name);
    return std::shared_ptr<T>(std::move(resolved.owner), static_cast<T*>(resolved.object));
  }
  /// The object bound to the key, or null when nothing is bound.
  template <typename T>
  std::shared_ptr<T> TryGet(const BindingName& name = {}) {
    Resolved resolved;
    if (!Resolve(KeyOf<T>(name), resolved)) return nullptr;
    return std::shared_ptr<T>(std::move(resolved.owner), static_cast<T*>(resolved.object));
  }

  /// A new T (default-constructed), injected; not bound and not owned by the container.
  template <typename T>
  std::shared_ptr<T> Make() {
    auto object = std::make_shared<T>();
    Inject(*object);
    return object;
  }

  /// Fills the members of an object made elsewhere, then runs its after-injection
  /// hook. An Injectable is injected once: later calls do nothing. Other objects
  /// are filled and hooked again on every call.
  template <typename T>
  T& Inject(T& object) {
    if constexpr (std::is_base_of_v<Injectable, T>) {
      Injectable& base = object;
      if (base.injected_) return object;
      base.injected_ = true;
      try {
        base.InjectMembers(*this);
        base.PostConstruct();
      } catch (...) {
        base.injected_ = false;
        throw;
      }
    } else {
      if constexpr (requires { object.InjectMembers(*this); }) object.InjectMembers(*this);
      if constexpr (requires { object.PostConstruct(); }) object.PostConstruct();
    }
    return object;
  }

  /// For MG_INJECT: fills the listed members of `self` in order.
  template <typename Self, typename... Members>
  void FillMembers(Self& /*self*/, const char* memberNames, Members&... members) {
    int index = 0;
    (members.FillFrom(*this, MemberContext{&TypeName<Self>(), memberNames, index++}), ...);
  }
  /// For MG_INJECT_DERIVED: fills the members listed by Base (not virtually).
  template <typename Base, typename Self>
  void InjectBaseMembers(Self& self) {
    static_cast<Base&>(self).Base::InjectMembers(*this);
  }

 private:
  template <typename...>
  friend class BindingBuilder;
  friend class BindingBuilderBase;
  template <typename>
  friend class ::mg::Inject;
  template <typename>
  friend class ::mg::LazyInject;

  enum class Kind { Value, Single, New };
  struct Provider {
    Kind kind = Kind::Value;
    std::shared_ptr<void> instance;            // the value, or the single instance once made
    std::shared_ptr<void> (*make)() = nullptr;  // Single and New
    void (*inject)(Injector&, void*) = nullptr;
    const std::string* typeName = nullptr;
    int making = 0;
  };
  struct Key {
    std::type_index type;
    BindingName name;
    std::size_t hash;
    bool operator==(const Key& other) const { return type == other.type && name == other.name; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const { return key.hash; }
  };
  struct Entry {
    std::shared_ptr<Provider> provider;
    void* (*cast)(void*) = nullptr;  // from the provider's object to the key type
    bool weak = false;
    bool crossContext = false;
  };
  struct Resolved {
    void* object = nullptr;
    std::shared_ptr<void> owner;
    bool isNew = false;  // a new-per-injection object: the receiver owns it
  };

  template <typename T>
  static std::size_t TypeHash() {
    static const std::size_t hash = std::type_index(typeid(T)).hash_code();
    return hash;
  }
  /// The key of a type (given with its cached hash) under a name.
  static Key MakeKey(const std::type_info& type, std::size_t typeHash, const BindingName& name);
  template <typename T>
  static Key KeyOf(const BindingName& name) {
    return MakeKey(typeid(T), TypeHash<T>(), name);
  }
  template <typename U, typename K>
  static void* CastTo(void* object) {
    return static_cast<K*>(static_cast<U*>(object));
  }
  template <typename U>
  static void InjectAs(Injector& injector, void* object) {
    injector.Inject(*static_cast<U*>(object));
  }
  template <typename U>
  static std::shared_ptr<void> MakeDefault() {
    return std::make_shared<U>();
  }

  void AddEntry(Key key, Entry entry, const std::string& keyType);
  void UnbindKey(const Key& key);
  const Entry* FindEntry(const Key& key) const;
  /// Finds and, for Single and New, makes the object. `out.owner` is set for a new
  /// object always, for others only when `wantOwner` (sharing costs atomics).
  bool Resolve(const Key& key, Resolved& out, bool wantOwner = true);
  [[noreturn]] static void ThrowUnbound(const std::string& typeName, const BindingName& name,
                                        const MemberContext& context);
  /// The object for an injected member of type `type` (throws UnboundKeyError naming the member);
  /// `owned` receives a new-per-injection object, which the member owns.
  void* FillMember(const std::type_info& type, std::size_t typeHash, const BindingName& name,
                   const std::string& (*typeName)(), const MemberContext& context, std::shared_ptr<void>& owned);

  std::unordered_map<Key, Entry, KeyHash> bindings_;
  std::vector<std::shared_ptr<void>> owned_;  // in order of completed injection
};

// ---- templates --------------------------------------------------------------

template <typename... Keys>
template <typename U>
void BindingBuilder<Keys...>::CheckTarget() {
  static_assert((std::is_convertible_v<U*, Keys*> && ...), "the bound type must convert to every key type");
  MarkDone();
}

template <typename... Keys>
template <typename U>
void BindingBuilder<Keys...>::AddKeys(const std::shared_ptr<void>& provider) const {
  (AddKey(provider, typeid(Keys), Injector::TypeHash<Keys>(), &Injector::CastTo<U, Keys>, &TypeName<Keys>), ...);
}

template <typename... Keys>
template <typename U>
void BindingBuilder<Keys...>::ToSingle() {
  static_assert(std::is_default_constructible_v<U>, "a single instance is default-constructed, then injected");
  BindMade<U>(true);
}

template <typename... Keys>
template <typename U>
void BindingBuilder<Keys...>::BindMade(bool single) {
  CheckTarget<U>();
  AddKeys<U>(MakeProvider(single, &Injector::MakeDefault<U>, &Injector::InjectAs<U>, &TypeName<U>));
}

template <typename... Keys>
template <typename U>
void BindingBuilder<Keys...>::ToNew() {
  static_assert(std::is_default_constructible_v<U>, "a new instance is default-constructed, then injected");
  BindMade<U>(false);
}

template <typename... Keys>
template <typename U>
void BindingBuilder<Keys...>::ToValue(std::shared_ptr<U> object) {
  CheckTarget<U>();
  if (!object) throw std::invalid_argument("cannot bind " + TypeName<First>() + " to a null value");
  // Non-const storage: the container hands out mutable references to values.
  AddKeys<U>(MakeValueProvider(std::shared_ptr<void>(object, const_cast<std::remove_const_t<U>*>(object.get())),
                               &TypeName<U>, true));
}

template <typename... Keys>
template <typename U>
  requires(!std::is_pointer_v<U>)
void BindingBuilder<Keys...>::ToValue(U& object) {
  CheckTarget<U>();
  // Refers, does not own.
  AddKeys<U>(MakeValueProvider(std::shared_ptr<void>(std::shared_ptr<void>(), &object),
                               &TypeName<U>, false));
}

template <typename T>
void Inject<T>::FillFrom(Injector& injector, const MemberContext& context) {
  object_ = static_cast<T*>(
      injector.FillMember(typeid(T), Injector::TypeHash<T>(), name_, &TypeName<T>, context, owned_));
}

}  // namespace mg
