#include "main/pages/unheateduse/unheated_use_fields.h"

namespace pages::unheateduse {
namespace {

using K = RecordControlKind;

constexpr std::string_view kPattern = "#########0.0##";

constexpr RecordControl kFields[] = {
    {K::Text, "txtString", -1, "SpaceName", 0, "", 781},
    {K::Check, "chkLight", -1, "LightingPowerKnown", 0, "", 538},
    {K::Number, "txtNumber", 0, "LightingPower", 0, kPattern, 154},
    {K::Number, "txtNumber", 1, "DaylightHours", 0, kPattern, 157},
    {K::Number, "txtNumber", 2, "NightHours", 0, kPattern, 158},
    {K::Number, "txtNumber", 3, "DaylightFactor", 0, kPattern, 159},
    {K::Number, "txtNumber", 4, "ControlFactor", 0, kPattern, 160},
    {K::Number, "txtNumber", 15, "AbsenceFactor", 0, kPattern, 537},
    {K::Number, "txtNumber", 13, "RequiredIlluminance", 0, "#########0", 410},
    {K::Combo, "cmbDistrOsv", -1, "ConsumptionDistribution", 0, "", 253},
    {K::Number, "txtNumber", 6, "FloorSurface", 0, kPattern, 265},
    {K::Check, "chkCountWp", -1, "EmergencyLighting", 0, "", 260},
    {K::Number, "txtNumber", 5, "EmergencySpecificElectricity", 0, kPattern, 261},
    {K::Number, "txtNumber", 10, "SpecificLightingElectricity", 0, kPattern, 264},
    {K::Number, "txtNumber", 11, "FloorSurfaceOverall", 0, kPattern, 265},
    {K::Number, "txtNumber", 7, "VentilationTimeShare", 0, kPattern, 262},
    {K::Number, "txtNumber", 14, "NominalSupplyFlow", 0, kPattern, 782},
    {K::Number, "txtNumber", 16, "NominalExhaustFlow", 0, kPattern, 782},
    {K::Number, "txtNumber", 17, "AverageSupplyFlow", 0, kPattern, 783},
    {K::Number, "txtNumber", 18, "AverageExhaustFlow", 0, kPattern, 783},
    {K::Number, "txtNumber", 9, "OtherElectricity", 0, kPattern, 263},
    {K::Check, "chkZahrnout", -1, "IncludeInCalculation", 0, "", 865},
};

constexpr float kNone = -1;

constexpr UseNumberField kNumbers[] = {
    {0, 8612, "W", 0, 1e6f, 8102, 0, kNone},
    {1, 8090, "h", 0, 4400, 8103, 0, kNone},
    {2, 8091, "h", 0, 4400, 8104, 0, kNone},
    {3, 8092, "", 0.5f, 1, 8105, 0, 1},
    {4, 8093, "", 0.5f, 1, 8106, 0, 1},
    {15, 16913, "", 0, 1, 16914, 0, 1},
    {13, 15506, "lx", 0, 50000, 9095, 0, kNone},
    {6, 18810, "m2", 1, 1e9f, 8096, 0, kNone},
    {5, 8614, "kWh/m2.a", 0, 10, 8623, 0, kNone},
    {10, 8619, "", 0, 100, 8626, 0, kNone, 8620},
    {11, 8621, "m2", 1, 1e9f, 8096, 0, kNone},
    {7, 8615, "%", 0, 100, 8624, 0, 100},
    {14, 18117, "m3/h", 0, 1e6f, 15111, 0, kNone},
    {16, 18118, "m3/h", 0, 1e6f, 15111, 0, kNone},
    {17, 17876, "m3/h", 0, 1e6f, 15111, 0, kNone},
    {18, 17882, "m3/h", 0, 1e6f, 15111, 0, kNone},
    {9, 8617, "", 0, 1e6f, 8625, 0, kNone, 8361},
};

}  // namespace

std::span<const RecordControl> UnheatedUseFieldTable() { return kFields; }
std::span<const UseNumberField> UseNumberFields() { return kNumbers; }

void CopyDeviceFields(common::records::UnheatedSpaceUseRecord& to, const common::records::UnheatedSpaceUseRecord& from) {
  to.set_u8("DeviceKind", from.u8("DeviceKind"));
  to.set_f32("SpecificFanPower", from.f32("SpecificFanPower"));
  to.set_u8("FixedWeightingFactor", from.u8("FixedWeightingFactor"));
  to.set_u8("ControlSystemKind", from.u8("ControlSystemKind"));
  for (std::size_t k = 0; k < 8; ++k) to.set_f32("PartLoadCoefficients", from.f32("PartLoadCoefficients", k), k);
  to.set_f32("ControlWeightingFactor", from.f32("ControlWeightingFactor"));
  to.set_u8("EnergyCarrier", from.u8("EnergyCarrier"));
  to.set_text("OwnCarrierName", from.text("OwnCarrierName"));
  to.set_f32("PrimaryEnergyFactor", from.f32("PrimaryEnergyFactor"));
  to.set_f32("Co2Factor", from.f32("Co2Factor"));
}

const UseNumberField* UseNumberFieldOf(int index) {
  for (const UseNumberField& f : kNumbers)
    if (f.index == index) return &f;
  return nullptr;
}

}  // namespace pages::unheateduse
