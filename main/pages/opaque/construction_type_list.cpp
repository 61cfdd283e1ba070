#include "main/pages/opaque/construction_type_list.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <span>

#include "common/records/composition_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "platform/text/fixed_text.h"

namespace pages::opaque {
namespace {

namespace rec = common::records;

std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

// Codes whose types of the 2020 version carry the standard absorptance 0.6.
constexpr std::string_view kAbsorbingCodes[] = {
    "WallExtH11", "WallExtL11", "RoofSlop11", "RoofFlat11", "FloorAtt11", "WallAttH11", "WallAttL11",
    "CeilTemE11", "WallTemE11", "CoolCham11", "IndivInput", "WallExtH22", "WallExtL22", "RoofSlop22",
    "RoofFlat22", "FloorAtt22", "WallAttH22", "WallAttL22"};

bool Absorbing(std::string_view code) {
  for (std::string_view c : kAbsorbingCodes)
    if (c == code) return true;
  return false;
}

// 4 sigma T^3 at 0 °C [W/(m2K)]: the radiative part of the external surface coefficient.
constexpr double kRadiativeCoefficient = 4.622177985462448;

}  // namespace

float TypeEmissivity(float stored, bool directU, float rsi, float rse) {
  if (stored > 0 && stored < 1) return stored;
  if (directU) return 0.9f;
  if (std::fabs(rsi - rse) < 0.001f || rse <= 0 || std::fabs(rse - 0.04f) < 0.001f) return 0.9f;
  const double x = 1.0 / rse - 20.0;
  return x <= 0 ? 0.0f : static_cast<float>(x / kRadiativeCoefficient);
}

std::vector<ConstructionTypeEntry> LoadConstructionTypes(const std::filesystem::path& taskBase) {
  std::vector<ConstructionTypeEntry> types;
  const auto path = rec::task_file_path(taskBase, "DT6");
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0) return types;
  // A partial record at the end is not read: the whole records are taken from the bytes at hand.
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(size);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return types;
  constexpr std::size_t kLength = rec::CompositionRecordLayout::kLength;
  for (std::size_t i = 1; i <= size / kLength; ++i) {
    const auto r = std::optional(rec::CompositionRecord::from_bytes(std::span<const char>(bytes).subspan((i - 1) * kLength, kLength)));
    const bool direct = r->i16("ZadaniU") != 0;
    if (!direct && !(constructiontypes::LayerResistance(*r) > 0)) continue;
    const float u = constructiontypes::CompositionU(*r);
    // Only an entered U must be positive; a U from the layers is offered as its correction leaves it.
    if (direct && !(u > 0)) continue;
    ConstructionTypeEntry t;
    t.record = static_cast<int>(i);
    t.name = Trimmed(r->text("Nazev"));
    if (t.name.empty()) t.name = common::str(5134) + " " + std::to_string(i);
    t.u = u;
    t.givenU = direct;
    const float rsi = r->f32("Rsi"), rse = r->f32("Rse");
    t.emissivity = TypeEmissivity(r->f32("Emisivita"), direct, rsi, rse);
    const std::string version = Trimmed(r->text("Verze"));
    // "v2023" records keep the layout of "v2022": their code, U,N,20 and absorptance are taken as stored.
    const bool current = version == "v2023" || version == "v2022";
    if (current || version == "v2020") {
      t.doubleSkin = r->i16("Dvouplastova") == 1;
      t.code = Trimmed(r->text("KodTypu"));
      t.un20 = r->f32("UN20");
      t.absorptance = current ? r->f32("Alfa") : (Absorbing(t.code) ? 0.6f : 0.0f);
    } else {
      t.doubleSkin = !direct && std::fabs(rsi - rse) < 0.001f;
      t.code = "IndivInput";
      t.un20 = 0;
      t.absorptance = 0.6f;
    }
    t.change = r->i16("ZmenaNZU");
    types.push_back(std::move(t));
  }
  return types;
}

int FindConstructionTypeIndex(const std::vector<ConstructionTypeEntry>& types, std::string_view name) {
  const std::string wanted = Trimmed(name);
  int found = -1;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (types[i].name == wanted) found = static_cast<int>(i);
  return found;
}

}  // namespace pages::opaque
