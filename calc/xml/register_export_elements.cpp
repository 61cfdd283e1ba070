// register_export_elements.cpp: the element writer and the value forms of the register export.
#include "calc/xml/register_export_elements.h"

#include <algorithm>

#include "calc/model/protocol_texts.h"
#include "calc/xml/result_numbers.h"

namespace calc {

using platform::xml::Node;

// Starts a family: the status is created true here, and Child hands the same pointer on, so a
// failure anywhere below shows in this writer's ok().
RegisterWriter::RegisterWriter(Node element) : RegisterWriter(element, std::make_shared<bool>(true)) {}

// An empty element counts as a failure at once, even if nothing is written to it afterwards.
RegisterWriter::RegisterWriter(Node element, std::shared_ptr<bool> ok) : element_(element), ok_(std::move(ok)) {
  if (!element_) *ok_ = false;
}

void RegisterWriter::Attribute(std::string_view name, const std::string& value) {
  if (!element_ || !element_.set_attribute(name, value)) *ok_ = false;
}

// A refused child comes back as a writer on an empty node, which has already cleared the shared
// status; callers can go on writing without a check.
RegisterWriter RegisterWriter::Child(std::string_view name) {
  std::optional<Node> child;
  if (element_) child = element_.append_element(name);
  return RegisterWriter(child.value_or(Node{}), ok_);
}

void RegisterWriter::Text(std::string_view name, const std::string& value) { Child(name).SetText(value); }

void RegisterWriter::Fixed(std::string_view name, double value, int decimals) {
  Text(name, RegisterNumber(value, decimals));
}

// An empty value adds no text and is no failure, but an empty element still is.
void RegisterWriter::SetText(const std::string& value) {
  if (!element_ || (!value.empty() && !element_.set_text(value))) *ok_ = false;
}

std::string RegisterNumber(double value, int decimals) {
  // "-0.00" loses its sign, while "-0.01" keeps it because a digit other than zero follows.
  std::string text = FixedText(static_cast<float>(value), decimals, '.');
  // A small negative value rounds to zero; the register takes a zero without a sign.
  if (text.size() > 1 && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
    text.erase(0, 1);
  return text;
}

float RoundedAsText(double value, int decimals) { return xml::TextToFloat(RegisterNumber(value, decimals)); }

std::string RegisterText(std::string_view text) { return ResultText(text); }

std::string QuoteReplaced(std::string_view text) {
  std::string replaced(text);
  std::replace(replaced.begin(), replaced.end(), '\'', '"');
  return RegisterText(replaced);
}

}  // namespace calc
