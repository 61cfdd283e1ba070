// results_hot_water.cpp: the hot-water device section of the results file.
#include "calc/xml/results_hot_water.h"

#include <span>
#include <string>
#include <vector>

#include "calc/xml/source_ids.h"
#include "calc/xml/results_hvac_common.h"

namespace calc {
namespace {

using HotWaterUse = KeyedUse<ZdrojTV>;

// This name stays local to the file, while the solar one sits in the header for use elsewhere too.
constexpr const char* kCoolingWasteHeatName = "Odpadní teplo z chlazení";

// Building-wide values of the scanned zones, sources or not.
struct ScanTotals {
  float distributed = 0;  // D: heat delivered into hot-water distribution [kWh]
  float volume = 0;       // V: hot-water volume
};

// Lists the uses in zone order, then in source order within a zone, so a device's first use, which
// describes it, comes from its lowest zone. Each use points into the zone record, which is how an
// identifier set later reaches that record. The totals grow before the sources are looked at, so a
// listed zone without sources still counts.
std::vector<HotWaterUse> HotWaterUses(RunContext& rc, ScanTotals& totals) {
  std::vector<HotWaterUse> uses;
  for (int i = 1; i <= rc.options.ZoneCount; ++i) {
    Zone& zone = rc.Zones.At(i);
    if (!IsHotWaterListedZone(zone)) continue;
    rc.rounding.Add(totals.distributed, zone.QW_distr[0]);
    rc.rounding.Add(totals.volume, zone.tv_ObjemTV);
    // Bounded by the stored count and by the array itself, so a count that is too large cannot run
    // past the end.
    for (std::size_t s = 0; s < zone.tv_PocetZdroju && s < zone.tv_Zdroj.size(); ++s) {
      ZdrojTV& source = zone.tv_Zdroj[s];
      uses.push_back(HotWaterUse{&source, DeviceKey{KeyName(source.Nazev), source.Umisteni, source.MenenyZdroj}});
    }
  }
  return uses;
}

// A new device keeps the source's own identifier; else it takes the identifier of the heat source of the
// same key, else the next "TV" number, stored at once so that the next one counts on from it.
std::string HotWaterIdentifier(RunContext& rc, ZdrojTV& source) {
  // An identifier of its own is returned as cleaned text, and the record is left untouched on this
  // path: " K1 " stays so there while "K1" is written.
  const std::string own = ResultText(source.ID);
  if (!own.empty()) return own;
  std::string id = ResultText(HeatingSourceIdByPlacement(rc, source.Nazev, source.Umisteni, source.MenenyZdroj));
  if (id.empty()) id = "TV" + std::to_string(1 + LastListedHotWaterSourceNumber(rc));
  source.ID = id;
  return id;
}

// Device_<number> of one hot-water source; returns the hot-water need that it covers [kWh].
float WriteHotWaterDevice(ElementWriter& section, std::size_t number, const Device& device,
                          std::span<ZdrojTV* const> uses, const RunContext& rc, float volume) {
  ElementWriter w = StartDevice(section, number, device.key.name, device.id);
  // There must be at least one use, since front() of an empty span is undefined.
  const ZdrojTV& first = *uses.front();
  w.Integer("Device_Type", first.TypZdroje);
  w.Text("Device_TypeENEX", ResultText(first.TypEnex));
  WriteHeatProduction(w, "Device_", first);
  w.Integer("Device_Location", first.Umisteni);
  w.Integer("Device_Modified", first.MenenyZdroj);
  WriteCarrier(w, "Device_", first);

  // Plain means that ignore the needs: efficiencies 80 and 70 give 75 even when the needs are 20
  // and 10.
  SingleMean inside_efficiency, outside_efficiency;
  float outside_loss = 0, cogenerated_electricity = 0;
  DeviceEnergies energies;
  for (const ZdrojTV* s : uses) {
    const bool outside = s->Umisteni == 1;
    inside_efficiency.Add(s->UcinnostDistribuce);
    // A source inside the building counts as 100 % efficient outside and loses nothing there,
    // whatever its record holds. The location is part of the device key, so the uses of one device
    // agree on it.
    outside_efficiency.Add(outside ? s->DistribuceVne : 100.0f);
    rc.rounding.Add(outside_loss, outside ? s->ZtratyVne : 0.0f);
    rc.rounding.Add(energies.need, s->QW_nd[0]);
    rc.rounding.Add(energies.distributed, s->QW_distr[0]);
    rc.rounding.Add(energies.used, s->QW_fuel[0]);
    // Other source types leave the sum at 0, and Device_Qel_use is still written.
    if (s->TypZdroje == kCogenerationType) rc.rounding.Add(cogenerated_electricity, s->Qel[0]);
  }
  const float building_need = rc.buildings.EvaluatedBuilding.sum_QW_need[0];
  const double share = ShareOfNeed(energies.need, building_need);
  // Volume in proportion to the need: 80 * 30 / 40 = 60. Without a building need it is 0 instead
  // of a division by zero.
  const double water = building_need > 0 ? static_cast<double>(volume) * energies.need / building_need : 0.0;
  w.Fixed("Device_Eff_Distr_In", inside_efficiency.Value(rc.rounding), 2);
  w.Fixed("Device_Eff_Distr_Out", outside_efficiency.Value(rc.rounding), 2);
  w.General("Device_DistrLoss_Out", outside_loss);
  w.Fixed("Device_QW_need_Share", static_cast<float>(share), 2);
  w.Fixed("Device_HotWater", static_cast<float>(water), 2);
  WriteDeviceEnergies(w, "QW", energies);
  w.General("Device_Qel_use", cogenerated_electricity);
  return energies.need;
}

// Writes a shorter element than a real device gets: no location, carrier, efficiencies or energy
// used.
void WritePseudoDevice(ElementWriter& section, std::size_t number, const PseudoDevice& d, const RunContext& rc,
                       float volume) {
  ElementWriter w = StartDevice(section, number, d.name, d.id);
  w.Text("Device_Type", d.type);
  const float share = rc.rounding.ToSingle(ShareOfNeed(d.need, rc.buildings.EvaluatedBuilding.sum_QW_need[0]));
  w.Fixed("Device_QW_need_Share", share, 2);
  // Uses the share in percent, already rounded to single: volume 200 at a share of 45 gives 90.
  w.Fixed("Device_HotWater", rc.rounding.ToSingle(static_cast<double>(volume) * share / 100.0), 2);
  w.General("Device_QW_need", d.need);
  w.General("Device_QW_distr", d.distributed);
}

}  // namespace

bool WriteHotWaterSection(platform::xml::Node hvac, RunContext& rc, char decimal_separator) {
  ScanTotals totals;
  const std::vector<HotWaterUse> uses = HotWaterUses(rc, totals);
  const std::span<const HotWaterUse> all(uses);
  // Must come before the section is started, which needs the number of devices. It also writes the
  // identifiers into the zone records; the running number offered to the lambda is ignored.
  const std::vector<Device> devices =
      BuildDeviceList(all, [&](ZdrojTV& s, int) { return HotWaterIdentifier(rc, s); });

  // Whether the pseudo devices appear: shares of the heat delivered into distribution by the zones.
  const Building& b = rc.buildings.EvaluatedBuilding;
  // With nothing delivered no pseudo device appears, even if solar heat exists; testing this first
  // also keeps the divisions away from zero.
  const double delivered = totals.distributed;
  const bool solar = delivered > 0 && b.sum_Qsc_TV[0] / delivered > 0;
  const bool waste = delivered > 0 && b.sum_Qodpad_TV[0] / delivered > 0;

  // The count is fixed here, so the same two flags must decide below which pseudo devices are
  // written.
  ElementWriter section = StartDeviceSection(
      hvac, "HotWaterPreparation", devices.size() + (solar ? 1 : 0) + (waste ? 1 : 0), decimal_separator);
  double covered = 0;
  // Numbering runs on from the real devices into the pseudo ones, without gaps when one of them is
  // absent.
  std::size_t number = 0;
  for (const Device& device : devices) {
    const std::vector<ZdrojTV*> device_uses = UsesOf(device, all);
    covered += WriteHotWaterDevice(section, ++number, device, device_uses, rc, totals.volume);
  }
  // Needs the full covered sum, so it follows the loop. Need 100 with 40 covered leaves 60, which
  // solar heat 30 and waste heat 10 split into 45 and 15.
  const UncoveredNeedParts parts =
      SplitUncoveredNeed(b.sum_QW_need[0], covered, b.sum_Qsc_TV[0], b.sum_Qodpad_TV[0], rc.rounding);
  // The need is the part from the split, while the distributed energy is the building's whole
  // solar sum, so the two can differ: 45 against 30.
  if (solar)
    WritePseudoDevice(section, ++number, {kSolarThermalSystemName, "SK1", "100", parts.solar, b.sum_Qsc_TV[0]}, rc,
                      totals.volume);
  if (waste)
    WritePseudoDevice(section, ++number, {kCoolingWasteHeatName, "OT1", "101", parts.waste, b.sum_Qodpad_TV[0]}, rc,
                      totals.volume);
  return section.ok();
}

}  // namespace calc
