// results_hvac_common.cpp: the shared form of the device sections of the technical systems.
#include "calc/xml/results_hvac_common.h"

#include "calc/protocol/protocol_names.h"

namespace calc {

namespace {
// Builds the elements and texts that the device sections share. A section writer starts the
// section with its device count, starts each device inside it, and then adds carrier, distribution
// and energy figures to the returned writer. KeyName decides which names count as equal, while the
// small calculations relate and share out the need in double precision.
constexpr int kOwnCarrierCode = 13;
// The cast keeps the bytes of accented UTF-8 letters, which a signed char would make negative and
// so strip as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }
}  // namespace

// Both loops stop where the ends meet, so a name of blanks only gives an empty key.
std::string KeyName(std::string_view name) {
  std::size_t begin = 0;
  std::size_t end = name.size();
  while (begin < end && IsBlankOrControl(name[begin])) ++begin;
  while (end > begin && IsBlankOrControl(name[end - 1])) --end;
  return std::string(name.substr(begin, end - begin));
}

ElementWriter StartDeviceSection(platform::xml::Node hvac, std::string_view section, std::size_t device_count,
                                 char decimal_separator) {
  ElementWriter parent(hvac, decimal_separator);
  ElementWriter writer = parent.Child(section);
  writer.Integer("NumberOfDevices", static_cast<long long>(device_count));
  return writer;
}

ElementWriter StartDevice(ElementWriter& section, std::size_t number, const std::string& name,
                          const std::string& id) {
  ElementWriter device = section.Child(Numbered("Device_", number));
  device.Text("Device_Name", ResultText(name));
  device.Text("Device_ID", ResultText(id));
  return device;
}

std::string CarrierText(int code, const std::string& own_name) {
  if (code == kOwnCarrierCode) {
    std::string own = ResultText(own_name);
    // A blank own name falls through to the name of code 13.
    if (!own.empty()) return own;
  }
  return EnergyCarrierName(code);
}

void SourceDistribution::Write(ElementWriter& w) const {
  // Efficiencies are means and the loss is a sum: uses at 90 and 100 % give 95.00, while losses of
  // 5 and 7 give 12.
  w.Fixed("Device_Eff_Distr_Out", outside_efficiency_.Value(rounding_), 2);
  w.General("Device_DistrLoss_Out", outside_loss_);
  w.Fixed("Device_Eff_Distr_In", inside_efficiency_.Value(rounding_), 2);
  w.Fixed("Device_Eff_Emission", emission_efficiency_.Value(rounding_), 2);
}

void WriteDeviceEnergies(ElementWriter& w, std::string_view kind, const DeviceEnergies& e) {
  const std::string prefix = "Device_" + std::string(kind);
  w.General(prefix + "_need", e.need);
  w.General(prefix + "_distr", e.distributed);
  w.General(prefix + "_use", e.used);
}

double ShareOfNeed(double part, float total) { return total > 0 ? 100.0 * part / total : 0.0; }

UncoveredNeedParts SplitUncoveredNeed(float total_need, double covered, float solar_heat, float waste_heat,
                                 const FloatRounding& rounding) {
  // With a need of 1000, 700 covered, 200 solar and 100 waste, 300 is uncovered and splits into
  // 200 and 100.
  const double uncovered = static_cast<double>(total_need) - covered;
  const double solar = solar_heat;
  const double waste = waste_heat;
  const double both = solar + waste;
  if (both > 0) return {rounding.ToSingle(uncovered * solar / both), rounding.ToSingle(uncovered * waste / both)};
  return {rounding.ToSingle(uncovered), rounding.ToSingle(uncovered)};
}

bool HasExternalHeatSource(const ZdrojChlazeni& source) {
  return (source.TypZdroje == 9 || source.TypZdroje == 12) && source.ExterniZdrojTepla == 1;
}

}  // namespace calc
