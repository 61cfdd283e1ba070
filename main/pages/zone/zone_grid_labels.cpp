/*
 * Turns numeric codes into display texts by using the code as an index into an array of
 * string-table numbers. The order of each array is therefore its meaning: inserting or moving an
 * entry changes the text of codes already in use, so new codes go at the end.
 */
#include "main/pages/zone/zone_grid_labels.h"

#include <span>

#include "common/string_table.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/zone/zone_construction_list.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

std::string Label(std::span<const int> texts, int code) {
  // The sign is tested first, as a negative code would become a huge index. Heat source kind 1
  // gives text 8191; kind 4 is past the end and gives the empty text.
  if (code < 0 || code >= static_cast<int>(texts.size())) return {};
  return common::str(texts[static_cast<std::size_t>(code)]);
}

constexpr int kCarriers[] = {8379, 8381, 8382, 9220, 8383, 8378, 8640, 8639, 15502, 15501, 15503, 17725, 17726, 17727};
constexpr int kGeneralCarrierText = 17727;

}  // namespace

std::string EnergyCarrierLabel(int code) { return Label(kCarriers, code); }

std::string HeatSourceKindLabel(int code) {
  static constexpr int kKinds[] = {18440, 8191, 18441, 18442};
  return Label(kKinds, code);
}

std::string CoolingSourceTypeLabel(int code) {
  static constexpr int kTypes[] = {8249, 8250, 8251, 8252, 8253, 8254, 8255, 8256, 8257, 8258, 15394, 8259, 17744};
  return Label(kTypes, code);
}

std::string FanTypeLabel(int code) {
  static constexpr int kTypes[] = {15153, 15154, 15155, 15156, 18401, 18404};
  return Label(kTypes, code);
}

std::string CollectorTypeLabel(int code) {
  static constexpr int kTypes[] = {9215, 9216, 9217, 9219, 9828};
  return Label(kTypes, code);
}

std::string OrientationLabel(int code) { return SolarOrientationName(code); }

std::string ConstructionTypeLabel(std::string_view code) { return RequirementTypeText(std::string(code)); }

std::string CarrierShown(int code, std::string_view ownName) {
  const std::string label = EnergyCarrierLabel(code);
  // The comparison is by text, not by code, so an unknown code shows its empty label and not
  // ownName.
  if (label != common::str(kGeneralCarrierText)) return std::string(platform::text::trim_blanks(label));
  return std::string(platform::text::trim_blanks(ownName));
}

}  // namespace pages::zone
