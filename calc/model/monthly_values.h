// monthly_values.h: the monthly arrays of the calculation records: 13 values hold the year (a total or
// an annual mean) in element 0 and January to December in 1..12; 12 values hold the months only, January
// in element 0.
#pragma once

#include <array>
#include <cstddef>

namespace calc {

using Monthly13 = std::array<float, 13>;
using Monthly12 = std::array<float, 12>;

// A 13-value sum of delivered energy, gathered in double: each month takes some 700 hourly values and
// the year twelve months, where a Single drifts by thousandths of a kWh a month and the zone's and the
// building's totals part from the lines listed under them. Read, an element is the Single it always
// was (the results, the protocols and the register export write Singles); the sums (Sum, Add and the
// year below) work in double.
class MonthlySum13 {
 public:
  // An element as the writers take it (a Single); assigned or added to, the double behind it.
  class Element {
   public:
    explicit Element(double& held) : held_(held) {}
    Element(const Element&) = default;
    Element& operator=(const Element& other) {
      held_ = other.held_;
      return *this;
    }
    operator float() const { return static_cast<float>(held_); }  // NOLINT: read as a Single
    Element& operator=(double value) {
      held_ = value;
      return *this;
    }
    Element& operator+=(double value) {
      held_ += value;
      return *this;
    }

   private:
    double& held_;
  };

  float operator[](std::size_t i) const { return static_cast<float>(values_[i]); }
  Element operator[](std::size_t i) { return Element(values_[i]); }
  [[nodiscard]] double Sum(std::size_t i) const { return values_[i]; }
  void Add(std::size_t i, double value) { values_[i] += value; }
  void fill(double value) { values_.fill(value); }
  [[nodiscard]] static constexpr std::size_t size() { return 13; }
  // The Singles, for what takes a 13-value array.
  operator Monthly13() const {  // NOLINT: the writers take Singles
    Monthly13 single{};
    for (std::size_t i = 0; i < size(); ++i) single[i] = static_cast<float>(values_[i]);
    return single;
  }
  // Taken over from Singles (an unheated space's months).
  MonthlySum13& operator=(const Monthly13& single) {
    for (std::size_t i = 0; i < size(); ++i) values_[i] = single[i];
    return *this;
  }

 private:
  std::array<double, 13> values_{};
};

// Element of month 1..12 (0 the year) of a Monthly13.
inline std::size_t M(int month) { return static_cast<std::size_t>(month); }

// The year of a 13-value array as the building sums form it from the months: the running sum of
// January..December, each addition stored as a Single. Element 0 as the hourly passes leave it holds the
// same energy added hour by hour, which drifts from this by the Single's rounding over 8 760 additions.
[[nodiscard]] inline float YearOfMonths(const Monthly13& values) {
  float year = 0.0f;
  for (int m = 1; m <= 12; ++m) year = static_cast<float>(static_cast<double>(year) + values[M(m)]);
  return year;
}

// The year of a sum of delivered energy: its months added in double.
[[nodiscard]] inline double YearOfMonths(const MonthlySum13& values) {
  double year = 0.0;
  for (int m = 1; m <= 12; ++m) year += values.Sum(M(m));
  return year;
}

}  // namespace calc
