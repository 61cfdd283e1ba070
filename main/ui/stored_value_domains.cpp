// stored_value_domains.cpp: the domain gate of the pages' stores.
#include "main/ui/stored_value_domains.h"

#include <cctype>

#include "common/number_text.h"
#include "common/records/record_kinds.h"
#include "common/records/record_value_check.h"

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

bool RecordInsideDomains(vbf::Host& host, const common::records::LayoutView& layout, std::span<const char> record,
                         std::span<const char> stored, const FieldQuantityName& name, char decimalSeparator) {
  const auto fault = common::records::check_changed_record_values(layout, record, stored);
  if (!fault || fault->domain == nullptr) return true;
  std::string quantity = name ? name(fault->field, fault->element) : std::string();
  if (quantity.empty()) quantity = "položky " + std::string(fault->field);
  common::CheckValueLimits(host, quantity, static_cast<float>(fault->value), static_cast<float>(fault->domain->lowest),
                           static_cast<float>(fault->domain->highest), decimalSeparator);
  return false;
}

}  // namespace pages
