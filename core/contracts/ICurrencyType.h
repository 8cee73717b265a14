#pragma once
#include <string>

namespace mg {

/// What every currency shows: its stable name, used in saves, configuration and messages.
class ICurrencyType {
 public:
  virtual ~ICurrencyType() = default;
  virtual const std::string& Name() const = 0;
};

}  // namespace mg
