#pragma once

namespace mg {

/// The run's in-game currency as a display reads it.
class ICurrencyData {
 public:
  virtual ~ICurrencyData() = default;
  virtual int Currency() const = 0;
};

}  // namespace mg
