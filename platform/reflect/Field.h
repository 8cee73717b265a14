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
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/reflect/TypeDescription.h"

namespace mg {

/// A text that lasts as long as the program: only a constant (a literal) converts to it, so a
/// field description keeps it without a copy.
class StaticText {
 public:
  consteval StaticText() : text_() {}
  consteval StaticText(const char* text) : text_(text) {}
  consteval StaticText(std::string_view text) : text_(text) {}
  constexpr std::string_view View() const { return text_; }

 private:
  std::string_view text_;
};

/// The name and markers every field description carries, as constant texts and flags: a plain
/// value, so the hundreds of described fields are built, moved and dropped without code of
/// their own. The run-time description copies them once into its FieldMarkers.
class FieldBuilderBase {
 public:
  std::string_view Name() const { return name_; }
  /// The markers as the run-time description keeps them.
  FieldMarkers Markers() const;

 protected:
  explicit constexpr FieldBuilderBase(StaticText name) : name_(name.View()) {}
  /// Throws std::logic_error past kMaxTags.
  void AddTag(StaticText name, StaticText value);

  static constexpr int kMaxTags = 4;
  std::string_view name_;
  bool omitAtDefault_ = false;
  bool readOnly_ = false;
  bool required_ = false;
  bool hasConfigKey_ = false;
  bool multiConfig_ = false;
  int priority_ = 1;
  int tagCount_ = 0;
  std::string_view configKey_;
  std::string_view postProcessor_;
  std::string_view tags_[kMaxTags][2] = {};
};
static_assert(std::is_trivially_copyable_v<FieldBuilderBase>, "field descriptions are moved as plain bytes");

/// The chainable marker setters shared by both kinds of field.
template <typename Self>
class FieldBuilder : public FieldBuilderBase {
 public:
  /// Leaves the field out of written JSON while it holds its default value.
  Self OmitAtDefault() && { omitAtDefault_ = true; return Move(); }
  /// Read but never written: another way of giving values that written fields already hold.
  Self ReadOnly() && { readOnly_ = true; return Move(); }
  /// Reading an object without the member is an error (the field keeps its value).
  Self Required() && { required_ = true; return Move(); }
  /// Fills the field from the remote-configuration key (empty: the field's own name).
  Self ConfigKey(StaticText key = {}) && {
    hasConfigKey_ = true;
    configKey_ = key.View();
    return Move();
  }
  /// The configuration value joins every key that starts with the key.
  Self MultiConfig() && { multiConfig_ = true; return Move(); }
  /// Post-processing priority (larger runs first; 1 when not given).
  Self Priority(int priority) && { priority_ = priority; return Move(); }
  /// The registered type name of the configuration post-processor.
  Self PostProcessor(StaticText typeName) && { postProcessor_ = typeName.View(); return Move(); }
  /// Any other marker, with an optional value.
  Self Tag(StaticText name, StaticText value = {}) && {
    AddTag(name, value);
    return Move();
  }

 protected:
  explicit constexpr FieldBuilder(StaticText name) : FieldBuilderBase(name) {}

 private:
  Self Move() { return std::move(static_cast<Self&>(*this)); }
};

/// A data member `V C::*` under a JSON name.
template <typename C, typename V>
class MemberField : public FieldBuilder<MemberField<C, V>> {
 public:
  using Owner = C;
  using Value = V;
  MemberField(StaticText name, V C::*member) : FieldBuilder<MemberField<C, V>>(name), member_(member) {}
  static constexpr bool kHasReference = true;
  V C::*Member() const { return member_; }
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
  using GetterType = Getter;
  using SetterType = Setter;
  PropertyField(StaticText name, Getter getter, Setter setter)
      : FieldBuilder<PropertyField>(name), getter_(getter), setter_(setter) {}
  static constexpr bool kHasReference = false;
  Getter GetterFunction() const { return getter_; }
  Setter SetterFunction() const { return setter_; }
  V Get(const C& object) const { return (object.*getter_)(); }
  void Set(C& object, V value) const { (object.*setter_)(std::move(value)); }

 private:
  Getter getter_;
  Setter setter_;
};

/// Describes a data member.
template <typename C, typename V>
MemberField<C, V> Field(StaticText name, V C::*member) {
  return MemberField<C, V>(name, member);
}

/// Describes a value reached through a const getter and a setter taking the value.
template <typename Getter, typename Setter>
auto Property(StaticText name, Getter getter, Setter setter) {
  using Traits = reflect_detail::GetterTraits<Getter>;
  return PropertyField<typename Traits::Owner, typename Traits::Value, Getter, Setter>(name, getter, setter);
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
