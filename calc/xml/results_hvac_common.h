// results_hvac_common.h: the form that the device sections of the results file's technical systems
// share (heating, cooling, ventilation, humidification, dehumidification). A section lists each
// distinct piece of equipment once: the uses of the zones are scanned in order, a use whose key
// (trimmed name, and where the section has them its location and modified flag) matches a listed
// device takes over that device's identifier, any other use adds a device. Each device is then
// described from its first use and its energies are summed over all its uses. Sums are held in single
// precision as the zone records are; means are taken in double and stored as a Single.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/model/run_context.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"
#include "platform/xml/xml_node.h"

namespace calc {

// What tells two uses apart within a section. Sections whose key has no location or no modified flag
// leave them 0, which is also what their device list stores.
struct DeviceKey {
  std::string name;  // KeyName of the use's name
  int location = 0;
  int modified = 0;
  bool operator==(const DeviceKey&) const = default;
};

// A name as a key compares it: leading and trailing blanks and control characters removed, the rest
// kept character by character (the file writes it through ResultText).
[[nodiscard]] std::string KeyName(std::string_view name);

struct Device {
  DeviceKey key;
  std::string id;
};

// One use of equipment in a zone with its key.
template <class Use>
struct KeyedUse {
  Use* use = nullptr;
  DeviceKey key;
};

// First pass: the distinct devices in the order of their first use. A use that matches a listed device
// has the device's identifier written into it; for a new device `identify(use, number)` gives its
// identifier (number counts the section's devices from 1) and writes it into the use as the section's
// rule says.
template <class Use, class Identify>
[[nodiscard]] std::vector<Device> BuildDeviceList(std::span<const KeyedUse<Use>> uses, Identify identify) {
  std::vector<Device> devices;
  for (const KeyedUse<Use>& u : uses) {
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const Device& d) { return d.key == u.key; });
    if (found != devices.end()) {
      u.use->ID = found->id;
    } else {
      const std::string id = identify(*u.use, static_cast<int>(devices.size()) + 1);
      devices.push_back(Device{u.key, ResultText(id)});
    }
  }
  return devices;
}

// Second pass: the uses of one device, in scan order (the first is the one that created it).
template <class Use>
[[nodiscard]] std::vector<Use*> UsesOf(const Device& device, std::span<const KeyedUse<Use>> uses) {
  std::vector<Use*> found;
  for (const KeyedUse<Use>& u : uses)
    if (u.key == device.key) found.push_back(u.use);
  return found;
}

// The section element (Heating, Cooling ...) as the last child of HVAC, with NumberOfDevices.
[[nodiscard]] ElementWriter StartDeviceSection(platform::xml::Node hvac, std::string_view section,
                                               std::size_t device_count, char decimal_separator);
// Device_<number> below the section, with Device_Name and Device_ID.
[[nodiscard]] ElementWriter StartDevice(ElementWriter& section, std::size_t number, const std::string& name,
                                        const std::string& id);

// The carrier of a device: the own carrier name, trimmed, for code 13 when it is not empty, else the
// name of the code (empty for an unknown code).
[[nodiscard]] std::string CarrierText(int code, const std::string& own_name);

// <prefix>EnergyCarrier, <prefix>Factor_PrimE (fixed 2) and <prefix>Factor_CO2 (fixed 4) of a use.
template <class Use>
void WriteCarrier(ElementWriter& w, std::string_view prefix, const Use& u) {
  const std::string p(prefix);
  w.Text(p + "EnergyCarrier", ResultText(CarrierText(u.Energonositel, u.VlastniEN)));
  w.Fixed(p + "Factor_PrimE", u.fNPE, 2);
  w.Fixed(p + "Factor_CO2", u.fCO2, 4);
}

// Source types of heat sources.
inline constexpr int kHeatPumpType = 1;
inline constexpr int kCogenerationType = 2;

// <prefix>Output_Heat, Output_El, Eff_Heat, Eff_El of a heat source (a heating source or the heat
// source of an absorption cooling source): the electric figures only for a cogeneration unit, the
// COP in place of the efficiency for a heat pump.
template <class HeatSource>
void WriteHeatProduction(ElementWriter& w, std::string_view prefix, const HeatSource& s) {
  const std::string p(prefix);
  const bool cogeneration = s.TypZdroje == kCogenerationType;
  w.Fixed(p + "Output_Heat", s.TepVykon, 2);
  w.Fixed(p + "Output_El", cogeneration ? s.ElektrVykon : 0.0f, 2);
  w.Fixed(p + "Eff_Heat", s.TypZdroje == kHeatPumpType ? s.COP : s.Ucinnost, 2);
  w.Fixed(p + "Eff_El", cogeneration ? s.Ucinnost_EE : 0.0f, 2);
}

// The mean of Single values, taken in double and stored as a Single under the run's rounding.
class SingleMean {
 public:
  void Add(float value) {
    sum_ += value;
    ++count_;
  }
  [[nodiscard]] float Value(const FloatRounding& rounding) const {
    return count_ > 0 ? rounding.ToSingle(sum_ / count_) : 0.0f;
  }

 private:
  double sum_ = 0;
  int count_ = 0;
};

// The distribution figures of a heat or cold source over the uses of one device: distribution outside
// the building counts only for a source outside it (location 1), else as 100 % without loss.
class SourceDistribution {
 public:
  explicit SourceDistribution(const FloatRounding& rounding) : rounding_(rounding) {}
  template <class Source>
  void Add(const Source& s) {
    const bool outside = s.Umisteni == 1;
    outside_efficiency_.Add(outside ? s.DistribuceVne : 100.0f);
    rounding_.Add(outside_loss_, outside ? s.ZtratyVne : 0.0f);
    inside_efficiency_.Add(s.UcinnostDistribuce);
    emission_efficiency_.Add(s.UcinnostSdileni);
  }
  // Device_Eff_Distr_Out, Device_DistrLoss_Out, Device_Eff_Distr_In, Device_Eff_Emission.
  void Write(ElementWriter& w) const;

 private:
  const FloatRounding& rounding_;
  SingleMean outside_efficiency_;
  float outside_loss_ = 0;
  SingleMean inside_efficiency_;
  SingleMean emission_efficiency_;
};

// The annual energies of a device summed over its uses (kWh).
struct DeviceEnergies {
  float need = 0;
  float distributed = 0;
  float used = 0;
};
// Device_<kind>_need, Device_<kind>_distr, Device_<kind>_use in the general form (kind "QH" or "QC").
void WriteDeviceEnergies(ElementWriter& w, std::string_view kind, const DeviceEnergies& e);
// 100 part / total when total is above 0, else 0 [%].
[[nodiscard]] double ShareOfNeed(double part, float total);

// The need that the listed sources leave uncovered (total_need - covered), split between the pseudo
// devices of solar heat and of waste heat by what each delivers (each takes the whole when neither
// delivers anything); stored as Singles [kWh].
struct UncoveredNeedParts {
  float solar = 0;
  float waste = 0;
};
[[nodiscard]] UncoveredNeedParts SplitUncoveredNeed(float total_need, double covered, float solar_heat, float waste_heat,
                                               const FloatRounding& rounding);

// A pseudo device of a heat section: heat that no source of the zones produces (collectors, waste heat),
// written after the section's devices with its part of the uncovered need.
struct PseudoDevice {
  const char* name;
  const char* id;
  const char* type;
  float need;         // the part of the uncovered need [kWh]
  float distributed;  // the heat it delivers [kWh]
};

// An absorption cooling source (TypZdroje 9 or 12) heated by a heat source of its own.
[[nodiscard]] bool HasExternalHeatSource(const ZdrojChlazeni& source);

}  // namespace calc
