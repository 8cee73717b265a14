#pragma once

namespace mg {

class Money;

/// A priced item.
class IHasPrice {
 public:
  virtual ~IHasPrice() = default;
  virtual Money Price() const = 0;
};

}  // namespace mg
