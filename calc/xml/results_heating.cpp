// results_heating.cpp: the Heating section of the technical systems.
#include "calc/xml/results_heating.h"

#include <span>
#include <string>
#include <vector>

#include "calc/xml/source_ids.h"
#include "calc/xml/results_hvac_common.h"

namespace calc {

namespace {

using HeatingUse = KeyedUse<ZdrojVytapeni>;

constexpr const char* kSolarDeviceName = "Solární termický systém";
constexpr const char* kWasteHeatDeviceName = "Odpadní teplo z chlazení";

bool IsIncludedAndHeated(const Zone& z) { return z.Zahrnout && z.Vytapeni; }

// The heat sources of the included heated zones, zones in order, sources in order.
std::vector<HeatingUse> HeatingUses(RunContext& rc) {
  std::vector<HeatingUse> uses;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!IsIncludedAndHeated(z)) continue;
    for (std::size_t i = 0; i < z.vyt_PocetZdroju && i < z.vyt_Zdroj.size(); ++i) {
      ZdrojVytapeni& s = z.vyt_Zdroj[i];
      uses.push_back(HeatingUse{&s, DeviceKey{KeyName(s.Nazev), s.Umisteni, s.MenenyZdroj}});
    }
  }
  return uses;
}

// The heat that the heated zones deliver into distribution over the year, sources or not [kWh].
float HeatDeliveredByZones(const RunContext& rc) {
  float delivered = 0;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (IsIncludedAndHeated(z)) rc.rounding.Add(delivered, z.QH_distr[0]);
  }
  return delivered;
}

// A new device keeps the source's own identifier; a source without one gets the next "ZT" number,
// stored at once so that the next one counts on from it.
std::string HeatingIdentifier(RunContext& rc, ZdrojVytapeni& source) {
  std::string own = ResultText(source.ID);
  if (!own.empty()) return own;
  source.ID = "ZT" + std::to_string(1 + LastHeatingSourceNumber(rc));
  return source.ID;
}

// Device_<number> of one heat source; returns the heating need that it covers [kWh].
float WriteHeatingDevice(ElementWriter& section, std::size_t number, const Device& device,
                         std::span<ZdrojVytapeni* const> uses, const RunContext& rc) {
  ElementWriter w = StartDevice(section, number, device.key.name, device.id);
  const ZdrojVytapeni& first = *uses.front();
  w.Integer("Device_Type", first.TypZdroje);
  w.Text("Device_TypeENEX", ResultText(first.TypEnex));
  WriteHeatProduction(w, "Device_", first);
  w.Integer("Device_Location", first.Umisteni);
  w.Integer("Device_Modified", first.MenenyZdroj);
  WriteCarrier(w, "Device_", first);

  SourceDistribution distribution(rc.rounding);
  DeviceEnergies energies;
  float cogenerated_electricity = 0;
  for (const ZdrojVytapeni* s : uses) {
    distribution.Add(*s);
    rc.rounding.Add(energies.need, s->QH_nd[0]);
    rc.rounding.Add(energies.distributed, s->QH_distr[0]);
    rc.rounding.Add(energies.used, s->QH_fuel[0]);
    if (s->TypZdroje == kCogenerationType) rc.rounding.Add(cogenerated_electricity, s->Qel[0]);
  }
  distribution.Write(w);
  const float building_need = rc.buildings.EvaluatedBuilding.sum_Qh[0];
  w.Fixed("Device_QH_need_Share", static_cast<float>(ShareOfNeed(energies.need, building_need)), 2);
  WriteDeviceEnergies(w, "QH", energies);
  w.General("Device_Qel_use", cogenerated_electricity);
  return energies.need;
}

void WritePseudoDevice(ElementWriter& section, std::size_t number, const PseudoDevice& d, const RunContext& rc) {
  ElementWriter w = StartDevice(section, number, d.name, d.id);
  w.Text("Device_Type", d.type);
  const float building_need = rc.buildings.EvaluatedBuilding.sum_Qh[0];
  w.Fixed("Device_QH_need_Share", rc.rounding.ToSingle(ShareOfNeed(d.need, building_need)), 2);
  w.General("Device_QH_need", d.need);
  w.General("Device_QH_distr", d.distributed);
}

}  // namespace

bool WriteHeatingXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator) {
  const std::vector<HeatingUse> uses = HeatingUses(rc);
  const std::span<const HeatingUse> all(uses);
  const std::vector<Device> devices =
      BuildDeviceList(all, [&](ZdrojVytapeni& s, int) { return HeatingIdentifier(rc, s); });

  // Whether the pseudo devices appear: shares of the heat delivered into distribution by the zones.
  const Building& b = rc.buildings.EvaluatedBuilding;
  const double delivered = HeatDeliveredByZones(rc);
  const bool solar = delivered > 0 && b.sum_Qsc_H[0] / delivered > 0;
  const bool waste = delivered > 0 && b.sum_Qodpad_H[0] / delivered > 0;

  ElementWriter section = StartDeviceSection(hvac, "Heating", devices.size() + (solar ? 1 : 0) + (waste ? 1 : 0),
                                             decimal_separator);
  double covered = 0;
  std::size_t number = 0;
  for (const Device& device : devices) {
    const std::vector<ZdrojVytapeni*> device_uses = UsesOf(device, all);
    covered += WriteHeatingDevice(section, ++number, device, device_uses, rc);
  }
  const UncoveredNeedParts parts =
      SplitUncoveredNeed(b.sum_Qh[0], covered, b.sum_Qsc_H[0], b.sum_Qodpad_H[0], rc.rounding);
  if (solar) WritePseudoDevice(section, ++number, {kSolarDeviceName, "SK1", "100", parts.solar, b.sum_Qsc_H[0]}, rc);
  if (waste)
    WritePseudoDevice(section, ++number, {kWasteHeatDeviceName, "OT1", "101", parts.waste, b.sum_Qodpad_H[0]}, rc);
  return section.ok();
}

}  // namespace calc
