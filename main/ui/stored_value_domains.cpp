// stored_value_domains.cpp: the domain gate of the pages' stores.
#include "main/ui/stored_value_domains.h"

#include <cctype>

#include "common/number_text.h"
#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages {

std::optional<common::records::LayoutView> PageFileLayout(const std::filesystem::path& file, std::size_t recordLength) {
  std::string suffix = file.extension().string();
  if (suffix.size() < 2) return std::nullopt;
  suffix.erase(0, 1);
  for (char& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto fits = [recordLength](const common::records::RecordKind& k) { return k.layout.length == recordLength; };
  for (const auto& k : common::records::kTaskWideRecordKinds)
    if (k.suffix == suffix && fits(k)) return k.layout;
  // A zone's file: its letter and the zone number in two digits.
  const bool zoneFile = suffix.size() == 3 && std::isdigit(static_cast<unsigned char>(suffix[1])) &&
                        std::isdigit(static_cast<unsigned char>(suffix[2]));
  if (zoneFile)
    for (const auto& k : common::records::kZoneRecordKinds)
      if (k.suffix.size() == 1 && k.suffix[0] == suffix[0] && fits(k)) return k.layout;
  return std::nullopt;
}

std::string CaptionQuantityName(std::string_view caption) {
  std::string_view c = platform::text::trim_blanks(caption);
  while (!c.empty() && (c.back() == ':' || c.back() == ' ')) c.remove_suffix(1);
  return c.empty() ? std::string() : "položky „" + std::string(c) + "“";
}

// The value is not stored: the sentence of the value-limits warning, then why the domain holds (the
// warning's usual note, that the value is kept and computed with, would be untrue here).
bool RecordInsideDomains(vbf::Host& host, const common::records::LayoutView& layout, std::span<const char> record,
                         std::span<const char> stored, const FieldQuantityName& name, char decimalSeparator) {
  const auto fault = common::records::check_changed_record_values(layout, record, stored);
  if (!fault || fault->domain == nullptr) return true;
  std::string quantity = name ? name(fault->field, fault->element) : std::string();
  if (quantity.empty()) quantity = "položky " + std::string(fault->field);
  std::string why(fault->domain->why);
  if (!why.empty() && why[0] >= 'a' && why[0] <= 'z') why[0] = static_cast<char>(why[0] - 'a' + 'A');
  const std::string text = common::ValueLimitsSentence(quantity, fault->domain->lowest, fault->domain->highest,
                                                       decimalSeparator) +
                           "\r\n\r\n" + why + ".";
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(1602));
  return false;
}

}  // namespace pages
