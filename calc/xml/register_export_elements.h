// register_export_elements.h: how the writers of the register export add elements. The register's
// vocabulary carries values in attributes as well as in texts, and its numbers always take a decimal
// point, whatever the user's locale; texts taken from input data are trimmed, and a control character
// inside one is written as a blank. The writers of one document share a status, so one check at the end
// tells whether every element and attribute was added.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/xml/xml_node.h"

namespace calc {

class RegisterWriter {
 public:
  explicit RegisterWriter(platform::xml::Node element);

  // An attribute of this writer's element.
  void Attribute(std::string_view name, const std::string& value);
  // A child element, written to by the returned writer.
  [[nodiscard]] RegisterWriter Child(std::string_view name);
  // A child element with a text (none when the text is empty).
  void Text(std::string_view name, const std::string& value);
  // A child element with the number in fixed(decimals) and a decimal point.
  void Fixed(std::string_view name, double value, int decimals);
  // The text of this writer's element.
  void SetText(const std::string& value);

  [[nodiscard]] platform::xml::Node node() const { return element_; }
  // False once any writer of the same family failed to add an element or attribute.
  [[nodiscard]] bool ok() const { return *ok_ && element_; }

 private:
  RegisterWriter(platform::xml::Node element, std::shared_ptr<bool> ok);

  platform::xml::Node element_;
  std::shared_ptr<bool> ok_;
};

// A number of the register export: fixed(decimals) of the value held as a Single, with a decimal point;
// a value that rounds to zero is written without a minus sign.
[[nodiscard]] std::string RegisterNumber(double value, int decimals);
// The value rounded as its fixed(decimals) text gives it, read back as a Single (R0, R2).
[[nodiscard]] float RoundedAsText(double value, int decimals);
// A text of the input data: trimmed, control characters inside as blanks.
[[nodiscard]] std::string RegisterText(std::string_view text);
// The text with every apostrophe replaced by a double quote, then trimmed.
[[nodiscard]] std::string QuoteReplaced(std::string_view text);

}  // namespace calc
