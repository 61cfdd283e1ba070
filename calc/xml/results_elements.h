// results_elements.h: how the section writers of the results file add elements: one writer per parent
// element appends named children with their values in the file's forms (text, fixed, general, integer,
// YES/NO) and opens child containers. The writers of one document share a status, so a single check at
// the end tells whether every element was added.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/model/monthly_values.h"
#include "platform/xml/xml_node.h"

namespace calc {

// A 13-value series (annual, then January..December) summed in double from stored Singles.
using Series13 = std::array<double, 13>;
[[nodiscard]] Series13 Widened(const Monthly13& values);
// The element-by-element sum of stored series.
[[nodiscard]] Series13 SumOf(std::initializer_list<const Monthly13*> series);
// The same of sums of delivered energy, each element taken as the Single the file holds.
[[nodiscard]] Series13 SumOf(std::initializer_list<const MonthlySum13*> series);

class ElementWriter {
 public:
  ElementWriter(platform::xml::Node parent, char decimal_separator);

  void Text(std::string_view name, const std::string& value);
  void Fixed(std::string_view name, float value, int decimals);
  void General(std::string_view name, double value);
  void Integer(std::string_view name, long long value);
  void YesNo(std::string_view name, bool value);
  // An empty container below this writer's element, written to by the returned writer.
  [[nodiscard]] ElementWriter Child(std::string_view name);
  // A container that carries a value of its own before its children (Ti_Heating).
  [[nodiscard]] ElementWriter ChildWithValue(std::string_view name, const std::string& value);
  // <prefix>_Annual with values[0] and <prefix>_Month1..12 with values[1..12], each divided by divisor,
  // in the general form.
  void AnnualAndMonths(std::string_view prefix, const Series13& values, double divisor);
  void AnnualAndMonths(std::string_view prefix, const Monthly13& values, double divisor) {
    AnnualAndMonths(prefix, Widened(values), divisor);
  }

  [[nodiscard]] platform::xml::Node node() const { return parent_; }
  [[nodiscard]] char separator() const { return separator_; }
  // False once any writer of the same family (this one, its children, their children) failed to add.
  [[nodiscard]] bool ok() const { return *ok_ && parent_; }

 private:
  ElementWriter(platform::xml::Node parent, char separator, std::shared_ptr<bool> ok);
  std::optional<platform::xml::Node> Append(std::string_view name);

  platform::xml::Node parent_;
  char separator_;
  std::shared_ptr<bool> ok_;
};

// "Zone" + 3 = "Zone3": the numbered element names of the file.
[[nodiscard]] std::string Numbered(std::string_view base, std::size_t number);

}  // namespace calc
