// results_ventilation.cpp: the Ventilation section of the technical systems.
#include "calc/xml/results_ventilation.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/xml/results_hvac_common.h"
#include "common/records/equipment_record.h"
#include "common/records/unheated_space_use_record.h"

namespace calc {

namespace {

namespace rec = common::records;
using ZoneAirUse = KeyedUse<ZarizeniVZT>;

// What describes a device: from its first zone use, or from the unheated-space record when it has none.
struct AirDeviceDescription {
  int type = 0;
  float specificInput = 0;
  float heatRecovery = 0;  // [%]
  int modified = 0;
  uint8_t Energonositel = 0;
  std::string VlastniEN;
  float fNPE = 0;
  float fCO2 = 0;
  bool weightingGiven = false;  // TypVypoctuVC not 0
  int controlType = 0;
  std::array<float, 8> partLoad{};
  float weighting = 0;
};

// What every use adds to its device.
struct AirOperation {
  float timeShare = 0;  // [%]
  float nominalIn = 0, nominalOut = 0, meanIn = 0, meanOut = 0;  // [m3/h]
  float fanEnergy = 0;  // [kWh/year]
};

// A device entry of a counted unheated space.
struct SpaceAirUse {
  std::string name;
  AirDeviceDescription description;  // recovery and modified flag still 0
  AirOperation operation;
};

AirDeviceDescription DescriptionOf(const ZarizeniVZT& d) {
  return {d.Typ,          d.MernyPrikon, d.ZZT,  d.MeneneZarizeni,     d.Energonositel, d.VlastniEN,
          d.fNPE,         d.fCO2,        d.TypVypoctuVC != 0,        d.TypSystProVC,  d.PodilSPF,
          d.VahCinitel};
}

AirOperation OperationOf(const ZarizeniVZT& d) {
  return {d.CasPodil, d.JmenTok_IN, d.JmenTok_OUT, d.PrumTok_IN, d.PrumTok_OUT, d.QF_fuel[0]};
}

std::vector<ZoneAirUse> ZoneAirUses(RunContext& rc) {
  std::vector<ZoneAirUse> uses;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || !z.NucVetrani) continue;
    for (std::size_t i = 0; i < z.vent_PocetZarizeni && i < z.vent_Zarizeni.size(); ++i) {
      ZarizeniVZT& d = z.vent_Zarizeni[i];
      uses.push_back(ZoneAirUse{&d, DeviceKey{KeyName(d.Nazev), 0, d.MeneneZarizeni}});
    }
  }
  return uses;
}

SpaceAirUse SpaceUseOf(const rec::UnheatedSpaceUseRecord& r, float fan_energy) {
  SpaceAirUse use;
  use.name = KeyName(r.text("DeviceTypeName"));
  AirDeviceDescription& d = use.description;
  d.type = r.u8("DeviceKind");
  d.specificInput = r.f32("SpecificFanPower");
  d.Energonositel = r.u8("EnergyCarrier");
  d.VlastniEN = r.text("OwnCarrierName");
  d.fNPE = r.f32("PrimaryEnergyFactor");
  d.fCO2 = r.f32("Co2Factor");
  d.weightingGiven = r.u8("FixedWeightingFactor") != 0;
  d.controlType = r.u8("ControlSystemKind");
  for (std::size_t i = 0; i < d.partLoad.size(); ++i) d.partLoad[i] = r.f32("PartLoadCoefficients", i);
  d.weighting = r.f32("ControlWeightingFactor");
  use.operation = {r.f32("VentilationTimeShare"), r.f32("NominalSupplyFlow"), r.f32("NominalExhaustFlow"),
                   r.f32("AverageSupplyFlow"),    r.f32("AverageExhaustFlow"), fan_energy};
  return use;
}

// The device entries of the counted unheated spaces that run a named device. The fan energy of a space
// is that of its entry among the counted records, as the unheated-space results number them.
std::vector<SpaceAirUse> SpaceAirUses(const RunContext& rc) {
  std::vector<SpaceAirUse> uses;
  const std::string& prefix = rc.options.TaskPrefix;
  if (NoVentilationDeviceData(prefix)) return uses;
  std::size_t counted = 0;
  for (const auto& r : ReadCalcRecords<rec::UnheatedSpaceUseRecordLayout>(TaskFileOf<rec::UnheatedSpaceUseRecordLayout>(prefix))) {
    if (!rec::is_included_in_calculation(r)) continue;
    const auto& spaces = rc.buildings.UnheatedZones;
    const float fan_energy = counted < spaces.size() ? spaces[counted].QfuelF[0] : 0.0f;
    ++counted;
    SpaceAirUse use = SpaceUseOf(r, fan_energy);
    if (use.operation.timeShare > 0 && !use.name.empty()) uses.push_back(std::move(use));
  }
  return uses;
}

// Heat recovery efficiency and modified flag of an air device known only from the unheated spaces:
// from the last equipment record (DT5) of its name; 0 and 0 without one.
void ReadAirDeviceRecoveryData(const RunContext& rc, const std::string& name, AirDeviceDescription& d) {
  using Layout = rec::EquipmentRecordLayout;
  for (const auto& r : ReadCalcRecords<Layout>(TaskFileOf<Layout>(rc.options.TaskPrefix))) {
    if (KeyName(r.text("Name")) != name) continue;
    d.heatRecovery = r.f32("HeatRecoveryEfficiency");
    d.modified = static_cast<int>(rc.rounding.ToInteger(r.f32("ChangeStatus")));
  }
}

void Accumulate(AirOperation& sum, const AirOperation& use, const FloatRounding& rounding) {
  sum.timeShare = std::max(sum.timeShare, use.timeShare);
  rounding.Add(sum.nominalIn, use.nominalIn);
  rounding.Add(sum.nominalOut, use.nominalOut);
  rounding.Add(sum.meanIn, use.meanIn);
  rounding.Add(sum.meanOut, use.meanOut);
  rounding.Add(sum.fanEnergy, use.fanEnergy);
}

// The weighting coefficient of fan power of one side: given, or the part-load factor of the flows.
float WeightingCoefficient(const AirDeviceDescription& d, float nominal_flow, float mean_flow) {
  if (d.weightingGiven) return d.weighting;
  return FanPowerPartLoadFactor(d.controlType, nominal_flow, mean_flow, d.partLoad);
}

void WriteAirDevice(ElementWriter& w, const AirDeviceDescription& d, const AirOperation& sum) {
  w.Integer("Device_Type", d.type);
  w.Fixed("Device_SpecInput", d.specificInput, 1);
  w.Fixed("Device_HeatRecovery", d.heatRecovery, 1);
  w.Integer("Device_Modified", d.modified);
  WriteCarrier(w, "Device_", d);
  w.General("Device_OperatTime", sum.timeShare);
  w.Fixed("Device_NominalFlow_In", sum.nominalIn, 2);
  w.Fixed("Device_NominalFlow_Out", sum.nominalOut, 2);
  w.Fixed("Device_MeanFlow_In", sum.meanIn, 2);
  w.Fixed("Device_MeanFlow_Out", sum.meanOut, 2);
  w.General("Device_QF_use", sum.fanEnergy);
  w.General("Device_WeightCoeff_In", WeightingCoefficient(d, sum.nominalIn, sum.meanIn));
  w.General("Device_WeightCoeff_Out", WeightingCoefficient(d, sum.nominalOut, sum.meanOut));
}

// Device_<number>: described from its first zone use, else from its first unheated space; the sums
// over the zone uses of its key and over every unheated space of its name.
void WriteVentilationDevice(ElementWriter& section, std::size_t number, const Device& device,
                            std::span<const ZoneAirUse> zone_uses, const std::vector<SpaceAirUse>& space_uses,
                            const RunContext& rc) {
  ElementWriter w = StartDevice(section, number, device.key.name, device.id);
  AirOperation sum;
  const std::vector<ZarizeniVZT*> in_zones = UsesOf(device, zone_uses);
  for (const ZarizeniVZT* d : in_zones) Accumulate(sum, OperationOf(*d), rc.rounding);
  const SpaceAirUse* first_space = nullptr;
  for (const SpaceAirUse& s : space_uses) {
    if (s.name != device.key.name) continue;
    if (first_space == nullptr) first_space = &s;
    Accumulate(sum, s.operation, rc.rounding);
  }
  AirDeviceDescription description;
  if (!in_zones.empty()) {
    description = DescriptionOf(*in_zones.front());
  } else if (first_space != nullptr) {
    description = first_space->description;
    ReadAirDeviceRecoveryData(rc, device.key.name, description);
  }
  WriteAirDevice(w, description, sum);
}

}  // namespace

bool WriteVentilationXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator) {
  const std::vector<ZoneAirUse> zone_uses = ZoneAirUses(rc);
  const std::span<const ZoneAirUse> zone_all(zone_uses);
  std::vector<Device> devices = BuildDeviceList(zone_all, [](ZarizeniVZT& d, int number) {
    d.ID = "VT" + std::to_string(number);
    return d.ID;
  });
  const std::vector<SpaceAirUse> space_uses = SpaceAirUses(rc);
  for (const SpaceAirUse& s : space_uses) {
    const bool listed = std::any_of(devices.begin(), devices.end(), [&](const Device& d) { return d.key.name == s.name; });
    if (!listed) devices.push_back(Device{DeviceKey{s.name}, "VT" + std::to_string(devices.size() + 1)});
  }

  ElementWriter section = StartDeviceSection(hvac, "Ventilation", devices.size(), decimal_separator);
  std::size_t number = 0;
  for (const Device& device : devices) WriteVentilationDevice(section, ++number, device, zone_all, space_uses, rc);
  return section.ok();
}

}  // namespace calc
