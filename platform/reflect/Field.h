#pragma once
// Field descriptions, declared once inside the type:
//
//   struct AccountSave {
//     std::string currency;
//     double amount = 0;
//     static auto Describe() {
//       return mg::Fields(mg::Field("currency", &AccountSave::currency),
//                         mg::Field("amount", &AccountSave::amount).OmitAtDefault());
//     }
//   };
//
// A derived type lists its base's fields first: mg::Fields(Base::Describe(), mg::Field(...)).
// Getter/setter pairs: mg::Property("Level", &T::GetLevel, &T::SetLevel).
// Configuration fields: mg::Field("Levels", &GameConfig::Levels).ConfigKey("level").MultiConfig().
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/reflect/TypeDescription.h"

namespace mg {

/// The chainable marker setters shared by both kinds of field.
template <typename Self>
class FieldBuilder {
 public:
  /// Leaves the field out of written JSON while it holds its default value.
  Self OmitAtDefault() && { markers_.omitAtDefault = true; return Move(); }
  /// Read but never written: another way of giving values that written fields already hold.
  Self ReadOnly() && { markers_.readOnly = true; return Move(); }
  /// Reading an object without the member is an error (the field keeps its value).
  Self Required() && { markers_.required = true; return Move(); }
  /// Fills the field from the remote-configuration key (empty: the field's own name).
  Self ConfigKey(std::string key = {}) && { markers_.configKey = std::move(key); return Move(); }
  /// The configuration value joins every key that starts with the key.
  Self MultiConfig() && { markers_.multiConfig = true; return Move(); }
  /// Post-processing priority (larger runs first; 1 when not given).
  Self Priority(int priority) && { markers_.priority = priority; return Move(); }
  /// The registered type name of the configuration post-processor.
  Self PostProcessor(std::string typeName) && { markers_.postProcessor = std::move(typeName); return Move(); }
  /// Any other marker, with an optional value.
  Self Tag(std::string name, std::string value = {}) && {
    markers_.tags.emplace_back(std::move(name), std::move(value));
    return Move();
  }

  const std::string& Name() const { return name_; }
  const FieldMarkers& Markers() const { return markers_; }

 protected:
  explicit FieldBuilder(std::string name) : name_(std::move(name)) {}
  std::string name_;
  FieldMarkers markers_;

 private:
  Self Move() { return std::move(static_cast<Self&>(*this)); }
};

/// A data member `V C::*` under a JSON name.
template <typename C, typename V>
class MemberField : public FieldBuilder<MemberField<C, V>> {
 public:
  using Owner = C;
  using Value = V;
  MemberField(std::string name, V C::*member) : FieldBuilder<MemberField<C, V>>(std::move(name)), member_(member) {}
  static constexpr bool kHasReference = true;
  V& Ref(C& object) const { return object.*member_; }
  const V& Get(const C& object) const { return object.*member_; }
  void Set(C& object, V value) const { object.*member_ = std::move(value); }

 private:
  V C::*member_;
};

namespace reflect_detail {
template <typename G>
struct GetterTraits;
template <typename C, typename R>
struct GetterTraits<R (C::*)() const> {
  using Owner = C;
  using Value = std::remove_cvref_t<R>;
};
template <typename C, typename R>
struct GetterTraits<R (C::*)() const noexcept> : GetterTraits<R (C::*)() const> {};
}  // namespace reflect_detail

/// A getter/setter pair under a JSON name; reading gets the value, fills it and sets it back.
template <typename C, typename V, typename Getter, typename Setter>
class PropertyField : public FieldBuilder<PropertyField<C, V, Getter, Setter>> {
 public:
  using Owner = C;
  using Value = V;
  PropertyField(std::string name, Getter getter, Setter setter)
      : FieldBuilder<PropertyField>(std::move(name)), getter_(getter), setter_(setter) {}
  static constexpr bool kHasReference = false;
  V Get(const C& object) const { return (object.*getter_)(); }
  void Set(C& object, V value) const { (object.*setter_)(std::move(value)); }

 private:
  Getter getter_;
  Setter setter_;
};

/// Describes a data member.
template <typename C, typename V>
MemberField<C, V> Field(std::string name, V C::*member) {
  return MemberField<C, V>(std::move(name), member);
}

/// Describes a value reached through a const getter and a setter taking the value.
template <typename Getter, typename Setter>
auto Property(std::string name, Getter getter, Setter setter) {
  using Traits = reflect_detail::GetterTraits<Getter>;
  return PropertyField<typename Traits::Owner, typename Traits::Value, Getter, Setter>(std::move(name), getter, setter);
}

namespace reflect_detail {
template <typename T>
struct IsTuple : std::false_type {};
template <typename... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

template <typename F>
auto AsTuple(F&& field) {
  if constexpr (IsTuple<std::remove_cvref_t<F>>::value)
    return std::forward<F>(field);
  else
    return std::tuple<std::remove_cvref_t<F>>(std::forward<F>(field));
}
}  // namespace reflect_detail

/// Gathers field descriptions (and tuples of them, such as a base's Describe()) into one tuple.
template <typename... Fs>
auto Fields(Fs&&... fields) {
  return std::tuple_cat(reflect_detail::AsTuple(std::forward<Fs>(fields))...);
}

/// A type with a static Describe() listing its fields.
template <typename T>
concept Described = requires { T::Describe(); };

}  // namespace mg
