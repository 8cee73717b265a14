#pragma once
// A result that holds a value or the exception that stopped it being made.
#include <exception>
#include <string>
#include <utility>

#include "platform/text/CsFormat.h"

namespace mg {

template <typename T>
class Optional {
 public:
  /// A value result.
  explicit Optional(T value) : value_(std::move(value)) {}
  /// An error result (a null exception makes a value result of T{}).
  explicit Optional(std::exception_ptr exception) : value_{}, exception_(std::move(exception)) {}

  static Optional FromValue(T value) { return Optional(std::move(value)); }
  static Optional Error(std::exception_ptr e) { return Optional(std::move(e)); }
  /// An error result holding a copy of `e`.
  template <typename E>
    requires std::is_base_of_v<std::exception, E>
  static Optional Error(const E& e) {
    return Optional(std::make_exception_ptr(e));
  }

  bool IsOk() const { return !exception_; }
  bool IsError() const { return static_cast<bool>(exception_); }

  /// The value; on an error result rethrows the stored exception itself.
  const T& Value() const {
    if (exception_) std::rethrow_exception(exception_);
    return value_;
  }
  const std::exception_ptr& Exception() const { return exception_; }

  /// "Value: <value>, Exception: <exception text>" (empty texts for missing ones).
  std::string ToString() const {
    std::string error;
    if (exception_) {
      try {
        std::rethrow_exception(exception_);
      } catch (const std::exception& e) {
        error = e.what();
      } catch (...) {
        error = "unknown exception";
      }
    }
    return CsFormat("Value: {0}, Exception: {1}", value_, error);
  }

 private:
  T value_;
  std::exception_ptr exception_;
};

}  // namespace mg
