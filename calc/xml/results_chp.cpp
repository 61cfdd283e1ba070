// results_chp.cpp: the cogeneration section of the results file.
#include "calc/xml/results_chp.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "calc/xml/source_ids.h"
#include "calc/xml/results_hvac_common.h"

namespace calc {
namespace {

// One use of a cogeneration unit: the record that describes the unit (heat, hot-water or heat source
// of a cooling source) and the location and modified flag of the source that holds it.
struct ChpUse {
  const std::string& name;
  const std::string& id;
  int type;
  int location;
  int modified;
  float heat_output, heat_efficiency, electric_output, electric_efficiency;
  int carrier;
  const std::string& own_carrier;
  float npe, co2;
  float fuel;         // annual energy used [kWh]
  float electricity;  // annual electricity produced [kWh]
  bool of_cooling;    // the heat source of a cooling source
};

// The unit's figures from `s`, located and flagged as the source that holds it.
template <typename Source>
ChpUse Described(const Source& s, float fuel, int location, int modified, bool of_cooling) {
  return {.name = s.Nazev, .id = s.ID, .type = s.TypZdroje, .location = location, .modified = modified,
          .heat_output = s.TepVykon, .heat_efficiency = s.Ucinnost, .electric_output = s.ElektrVykon,
          .electric_efficiency = s.Ucinnost_EE, .carrier = s.Energonositel, .own_carrier = s.VlastniEN,
          .npe = s.fNPE, .co2 = s.fCO2, .fuel = fuel, .electricity = s.Qel[0], .of_cooling = of_cooling};
}

ChpUse UseOf(const ZdrojVytapeni& s) { return Described(s, s.QH_fuel[0], s.Umisteni, s.MenenyZdroj, false); }
ChpUse UseOf(const ZdrojTV& s) { return Described(s, s.QW_fuel[0], s.Umisteni, s.MenenyZdroj, false); }
// The heat source of an absorption cooling source, located and flagged as the cooling source.
ChpUse UseOf(const ZdrojChlazeni& c) {
  return Described(c.ZdrojTepla, c.ZdrojTepla.Q_fuel[0], c.Umisteni, c.MenenyZdroj, true);
}

bool HasHotWaterNeed(const Zone& zone) { return zone.QW_need[0] > 0; }

template <typename Array>
int CountOf(const Array& sources, int count) {
  return std::min<int>(count, static_cast<int>(sources.size()));
}

// The three kinds of use in a zone, in the order given by the caller.
template <typename Visit>
void VisitHeating(const Zone& zone, Visit& visit) {
  if (!zone.Vytapeni) return;
  for (int s = 0; s < CountOf(zone.vyt_Zdroj, zone.vyt_PocetZdroju); ++s) {
    visit(UseOf(zone.vyt_Zdroj[static_cast<std::size_t>(s)]));
  }
}
template <typename Visit>
void VisitHotWater(const Zone& zone, Visit& visit) {
  if (!HasHotWaterNeed(zone)) return;
  for (int s = 0; s < CountOf(zone.tv_Zdroj, zone.tv_PocetZdroju); ++s) {
    visit(UseOf(zone.tv_Zdroj[static_cast<std::size_t>(s)]));
  }
}
template <typename Visit>
void VisitCooling(const Zone& zone, Visit& visit) {
  if (!zone.Chlazeni) return;
  for (int s = 0; s < CountOf(zone.chl_Zdroj, zone.chl_PocetZdroju); ++s) {
    const auto& source = zone.chl_Zdroj[static_cast<std::size_t>(s)];
    if (HasExternalHeatSource(source)) visit(UseOf(source));
  }
}

// The uses of the included zones in the order of the device list: heat sources, cooling sources,
// hot-water sources of each zone.
template <typename Visit>
void VisitInDeviceOrder(const RunContext& rc, Visit& visit) {
  for (int i = 1; i <= rc.options.ZoneCount; ++i) {
    const Zone& zone = rc.Zones.At(i);
    if (!zone.Zahrnout) continue;
    VisitHeating(zone, visit);
    VisitCooling(zone, visit);
    VisitHotWater(zone, visit);
  }
}

struct ChpDevice {
  std::string name;
  int location = 0;
  int modified = 0;
  std::string id;
};

std::string NewIdentifier(const RunContext& rc, const ChpUse& use, int& generated) {
  std::string id = ResultText(use.id);
  if (!use.of_cooling || !id.empty()) return id;
  id = ResultText(SourceIdByEfficiencies(rc, use.name, use.heat_efficiency, use.electric_efficiency));
  if (!id.empty()) return id;
  return "KJ" + std::to_string(++generated);
}

// The devices in the order of their first use: heat sources, cooling sources, hot-water sources of
// each included zone, cogeneration units only.
std::vector<ChpDevice> BuildDeviceList(const RunContext& rc) {
  std::vector<ChpDevice> devices;
  int generated = 0;
  auto add = [&](const ChpUse& use) {
    if (use.type != kCogenerationType) return;
    const std::string name = ResultText(use.name);
    const bool listed = std::any_of(devices.begin(), devices.end(), [&](const ChpDevice& d) {
      return d.name == name && d.location == use.location && d.modified == use.modified;
    });
    if (!listed) devices.push_back({name, use.location, use.modified, NewIdentifier(rc, use, generated)});
  };
  VisitInDeviceOrder(rc, add);
  return devices;
}

// Share of the cogeneration electricity that is used in the building or exported.
float UsageRatio(const RunContext& rc) {
  const Building& building = rc.buildings.EvaluatedBuilding;
  if (!(building.sum_Qel_CHP[0] > 0)) return 0;
  const double used = static_cast<double>(building.sum_Qel_CHP_UsedIn[0]) + rc.carriers.ChpExport.SkutExport[0];
  return static_cast<float>(used / building.sum_Qel_CHP[0]);
}

void WriteDescription(ElementWriter& out, const ChpDevice& device, const ChpUse& use) {
  out.Text("Device_ID", device.id);
  out.Text("Device_Location", std::to_string(device.location));
  out.Fixed("Device_Output_Heat", use.heat_output, 2);
  out.Fixed("Device_Eff_Heat", use.heat_efficiency, 2);
  out.Fixed("Device_Output_El", use.electric_output, 2);
  out.Fixed("Device_Eff_El", use.electric_efficiency, 2);
  out.Text("Device_EnergyCarrier", CarrierText(use.carrier, use.own_carrier));
  out.Fixed("Device_Factor_PrimE", use.npe, 2);
  out.Fixed("Device_Factor_CO2", use.co2, 4);
}

void WriteDevice(ElementWriter& section, const RunContext& rc, const ChpDevice& device, std::size_t k, float ratio) {
  ElementWriter out = section.Child(Numbered("Device_", k));
  out.Text("Device_Name", device.name);
  int matches = 0;
  float used = 0, heat = 0, electricity = 0;
  // Every use of the name counts, whatever its type, location or modified flag.
  auto count = [&](const ChpUse& use) {
    if (ResultText(use.name) != device.name) return;
    if (++matches == 1) WriteDescription(out, device, use);
    const double efficiency = static_cast<double>(use.electric_efficiency) + use.heat_efficiency;
    rc.rounding.Add(used, static_cast<double>(use.fuel) + use.electricity);
    rc.rounding.Add(electricity, efficiency * use.electricity / 100.0);
    rc.rounding.Add(heat, efficiency * use.fuel / 100.0);
  };
  for (int i = 1; i <= rc.options.ZoneCount; ++i) {
    const Zone& zone = rc.Zones.At(i);
    if (!zone.Zahrnout) continue;
    VisitHeating(zone, count);
    VisitHotWater(zone, count);
    VisitCooling(zone, count);
  }
  out.General("Device_Q_use", used);
  out.General("Device_HeatProduction", heat);
  out.General("Device_HeatUsage", heat);
  out.General("Device_ElectrProduction", electricity);
  out.General("Device_ElectrUsage", rc.rounding.ToSingle(static_cast<double>(electricity) * ratio));
}

}  // namespace

std::vector<CogenerationFuelUse> CogenerationFuelUses(const RunContext& rc) {
  std::vector<CogenerationFuelUse> uses;
  auto add = [&](const ChpUse& use) {
    if (use.type == kCogenerationType) uses.push_back({CarrierText(use.carrier, use.own_carrier), use.electricity});
  };
  VisitInDeviceOrder(rc, add);
  return uses;
}

bool WriteCogenerationXml(platform::xml::Node hvac, const RunContext& rc, char decimal_separator) {
  const float ratio = UsageRatio(rc);
  const std::vector<ChpDevice> devices = BuildDeviceList(rc);
  ElementWriter section = StartDeviceSection(hvac, "CombinedHeatPower", devices.size(), decimal_separator);
  std::size_t k = 0;
  for (const ChpDevice& device : devices) WriteDevice(section, rc, device, ++k, ratio);
  return section.ok();
}

}  // namespace calc
