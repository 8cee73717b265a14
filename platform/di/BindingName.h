#pragma once
// The optional name of a binding: nothing, a text such as "Offline", or a value
// of any enumeration such as FetcherOrigin::Local. Texts and enumeration values
// never match each other, nor do equal values of two different enumerations.
// Errors: none.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/di/TypeName.h"

namespace mg {

class BindingName {
 public:
  /// No name: the plain binding of a type.
  BindingName() = default;
  /// A text name; implicit so that `Named("Offline")` reads naturally. An empty text is no name.
  BindingName(const char* text) : text_(text) {}
  BindingName(std::string_view text) : text_(text) {}
  BindingName(std::string text) : text_(std::move(text)) {}
  /// A value of an enumeration, remembered with its enumeration type.
  template <typename E>
    requires std::is_enum_v<E>
  BindingName(E value)
      : enumType_(&typeid(E)),
        enumName_(&TypeName<E>()),
        value_(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value))) {}

  /// True for the plain binding of a type.
  bool Empty() const { return enumType_ == nullptr && text_.empty(); }
  /// How the name reads in messages: "Offline" or "FetcherOrigin(1)".
  std::string ToString() const {
    if (enumType_ != nullptr) return *enumName_ + "(" + std::to_string(value_) + ")";
    return text_;
  }
  /// A hash consistent with ==, for the injector's table.
  std::size_t Hash() const {
    if (enumType_ != nullptr) return enumType_->hash_code() * 31 + std::hash<std::int64_t>()(value_);
    return text_.empty() ? 0 : std::hash<std::string>()(text_);
  }
  friend bool operator==(const BindingName& a, const BindingName& b) {
    if (a.enumType_ != nullptr || b.enumType_ != nullptr) {
      return a.enumType_ != nullptr && b.enumType_ != nullptr && *a.enumType_ == *b.enumType_ &&
             a.value_ == b.value_;
    }
    return a.text_ == b.text_;
  }

 private:
  std::string text_;
  const std::type_info* enumType_ = nullptr;
  const std::string* enumName_ = nullptr;
  std::int64_t value_ = 0;
};

}  // namespace mg
