// results_cooling.cpp: the Cooling section of the technical systems.
#include "calc/xml/results_cooling.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "calc/xml/source_ids.h"
#include "calc/xml/results_hvac_common.h"

namespace calc {

namespace {

using CoolingUse = KeyedUse<ZdrojChlazeni>;

// The cooling sources of the included cooled zones, zones in order, sources in order.
std::vector<CoolingUse> CoolingUses(RunContext& rc) {
  std::vector<CoolingUse> uses;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    // A zone that is not included or not cooled is skipped before its sources are looked at, so
    // they get no device number, add no energy and keep whatever ID they carry.
    if (!z.Zahrnout || !z.Chlazeni) continue;
    // Both limits are needed: the count says how many slots are filled, and the array size stops
    // the loop when the count is larger than the array.
    for (std::size_t i = 0; i < z.chl_PocetZdroju && i < z.chl_Zdroj.size(); ++i) {
      ZdrojChlazeni& s = z.chl_Zdroj[i];
      // The use holds a pointer into the zone record, not a copy, so the identifiers written later
      // land in the zone itself. The source arrays must not be resized while the uses are alive.
      uses.push_back(CoolingUse{&s, DeviceKey{KeyName(s.Nazev), s.Umisteni, s.MenenyZdroj}});
    }
  }
  return uses;
}

// The identifier of the external heat source, settled and stored in it: its own, else that of the
// building's heat or hot-water source of the same name, else "CT" + the number of the device.
std::string SettleExternalSourceId(RunContext& rc, ZdrojTeplaProChlazeni& source, const std::string& device_id) {
  if (ResultText(source.ID).empty()) {
    const std::string found = ResultText(SourceIdByName(rc, source.Nazev));
    // The number is the device identifier without its first two characters: "ZC3" gives "3" and so
    // "CT3". The std::min keeps substr from throwing when the identifier is shorter than two
    // characters.
    source.ID = !found.empty() ? found : "CT" + device_id.substr(std::min<std::size_t>(2, device_id.size()));
  }
  return ResultText(source.ID);
}

// Not a pure writer: settling the identifier stores it in `source`, which is why the parameter is
// not const.
void WriteExternalHeatSource(ElementWriter& w, RunContext& rc, ZdrojTeplaProChlazeni& source,
                             const std::string& device_id) {
  w.Text("Device_EHS_Name", ResultText(source.Nazev));
  w.Text("Device_EHS_ID", SettleExternalSourceId(rc, source, device_id));
  w.Integer("Device_EHS_Type", source.TypZdroje);
  WriteHeatProduction(w, "Device_EHS_", source);
  WriteCarrier(w, "Device_EHS_", source);
}

// The energies of the external heat sources of the uses that have one.
struct ExternalHeat {
  bool any = false;
  float produced = 0;
  float used = 0;
  float electricity = 0;  // of cogeneration units
};

// The description comes from the first use alone, while the energies are summed over all uses.
// `uses` must not be empty, because its front is read unconditionally.
void WriteCoolingDevice(ElementWriter& section, std::size_t number, const Device& device,
                        std::span<ZdrojChlazeni* const> uses, RunContext& rc) {
  ElementWriter w = StartDevice(section, number, device.key.name, device.id);
  ZdrojChlazeni& first = *uses.front();
  w.Integer("Device_Type", first.TypZdroje);
  w.Text("Device_TypeENEX", ResultText(first.TypEnex));
  w.Fixed("Device_Output_Cold", first.ChladVykon, 2);
  w.Fixed("Device_EER", first.EER, 2);
  w.Integer("Device_Location", first.Umisteni);
  w.Integer("Device_Modified", first.MenenyZdroj);
  WriteCarrier(w, "Device_", first);
  const bool external = HasExternalHeatSource(first);
  w.Text("Device_ExternalHeatSource", external ? "1" : "0");
  // Only the first use's heat source is described and has its identifier settled; those of later
  // uses of the same device are left as they are.
  if (external) WriteExternalHeatSource(w, rc, first.ZdrojTepla, device.id);

  SourceDistribution distribution(rc.rounding);
  DeviceEnergies energies;
  ExternalHeat heat;
  for (const ZdrojChlazeni* s : uses) {
    distribution.Add(*s);
    rc.rounding.Add(energies.need, s->QC_nd[0]);
    rc.rounding.Add(energies.distributed, s->QC_distr[0]);
    rc.rounding.Add(energies.used, s->QC_fuel[0]);
    // Each use is asked anew, independently of `external` above. A device whose first use has no
    // heat source but whose second has one therefore reports "0" and no description, yet still
    // gets the three totals at the end.
    if (!HasExternalHeatSource(*s)) continue;
    heat.any = true;
    rc.rounding.Add(heat.produced, s->ZdrojTepla.Q_heat[0]);
    rc.rounding.Add(heat.used, s->ZdrojTepla.Q_fuel[0]);
    // Electricity counts for cogeneration units only; with other heat sources the element is still
    // written, with 0 from them.
    if (s->ZdrojTepla.TypZdroje == kCogenerationType) rc.rounding.Add(heat.electricity, s->ZdrojTepla.Qel[0]);
  }
  distribution.Write(w);
  const float building_need = rc.buildings.EvaluatedBuilding.sum_Qc[0];
  // The share relates the summed need of this device to the annual cooling need of the building:
  // 400 of 800 gives 50.00.
  w.Fixed("Device_QC_need_Share", static_cast<float>(ShareOfNeed(energies.need, building_need)), 2);
  WriteDeviceEnergies(w, "QC", energies);
  if (!heat.any) return;
  w.General("Device_EHS_HeatProduction", heat.produced);
  w.General("Device_EHS_Q_use", heat.used);
  w.General("Device_EHS_Qel_use", heat.electricity);
}

}  // namespace

bool WriteCoolingXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator) {
  const std::vector<CoolingUse> uses = CoolingUses(rc);
  const std::span<const CoolingUse> all(uses);
  // Numbering has to come before any device is written: the callback stores "ZC1", "ZC2" and so on
  // in the sources and returns the same text as the device's identifier, from which the "CT"
  // fallback is made.
  const std::vector<Device> devices = BuildDeviceList(all, [](ZdrojChlazeni& s, int number) {
    s.ID = "ZC" + std::to_string(number);
    return s.ID;
  });
  ElementWriter section = StartDeviceSection(hvac, "Cooling", devices.size(), decimal_separator);
  std::size_t number = 0;
  for (const Device& device : devices) WriteCoolingDevice(section, ++number, device, UsesOf(device, all), rc);
  return section.ok();
}

}  // namespace calc
