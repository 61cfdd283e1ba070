// pv_protocol.cpp: the photovoltaic kind of the solar protocol.
#include "main/protocols/solar/pv_protocol.h"

#include "common/hourly_zone_columns.h"
#include "common/records/pv_system_record.h"
#include "main/protocols/solar/pv_hourly_production.h"
#include "main/protocols/solar/pv_system_lines.h"
#include "main/protocols/solar/pv_use_section.h"
#include "main/protocols/solar/solar_systems_protocol.h"

namespace solar {
namespace {

using common::records::PvSystemRecord;
using common::records::PvSystemRecordLayout;
using common::records::ZoneRecord;

// Describes photovoltaics to the shared solar protocol code. PvKind gathers the texts, file
// suffixes, record readers, hourly calculation and use section in one object, and both public
// functions pass that object on, so counting and writing follow the same rule for which systems
// are usable.
bool UsablePvSystem(const PvSystemRecord& s) {
  if (s.i16("PanelCount") < 1) return false;
  const float values[] = {s.f32("PanelSurface"), s.f32("PanelEfficiency"), s.f32("PowerTemperatureCoefficient"),
                          s.f32("AngularLossFactor"), s.f32("NominalOperatingTemperature"), s.f32("PanelAzimuth"),
                          s.f32("InverterMaxEfficiency"), s.f32("InverterEuroEfficiency")};
  // One nonzero value is enough, even a negative one. Tilt is not among them, so a record with
  // only a tilt and a panel count is not usable.
  for (float v : values)
    if (v != 0) return true;
  return false;
}

const SolarKind<PvSystemRecordLayout>& PvKind() {
  // Built once, on the first call; the returned reference stays valid afterwards.
  static const SolarKind<PvSystemRecordLayout> kind = [] {
    SolarKind<PvSystemRecordLayout> k;
    // These values are matched by position, so their order must follow the fields of `texts`.
    k.texts = {{23260, 23261, 23262, 23265}, 23271, 23276, 20322, 20321, 23312, 23313, 23328, 23318, 23321, 23322,
               23314, 23315, 23317, 23325, 23323, 23327, 23324, common::str(23325) + ":"};
    k.protocol_suffix = "_HodinovyVypocetFV.out";
    k.table_suffix = "_HodinovyVypocetFV.csv";
    k.entered_column = common::kPhotovoltaicsEntered;
    // Thirteen headings for columns 0 to 12 of a block; the last stands over the AC power.
    for (int id = 23329; id <= 23341; ++id) k.column_headings.push_back(id);
    k.mode = [](const ZoneRecord& z) { return static_cast<int>(z.u8("fv_Vypocet")); };
    k.value = [](const ZoneRecord& z, int i) { return z.f32("fv_Produkce", static_cast<std::size_t>(i)); };
    k.usable = UsablePvSystem;
    k.size = [](const PvSystemRecord& s) { return SolarSystemSize{s.i16("PanelCount"), s.f32("PanelSurface")}; };
    k.data_lines = WritePvSystemData;
    k.designation_row = [](const PvSystemRecord& s) { return common::str(23272) + " " + s.text("PanelName"); };
    k.compute = ComputePvHourlyProduction;
    k.peak_power = [](const PvSystemRecord& s) {
      // Peak power of the whole system in kW: 20 %, 10 panels and 1.6 m2 give 3.2 kW.
      return s.f32("PanelEfficiency") / 100 * static_cast<float>(s.i16("PanelCount")) * s.f32("PanelSurface") * 1000 /
             1000;
    };
    k.peak_power_label = 23418;
    k.use_section = [](protocols::ProtocolText& text, const SolarProtocolRun& run, const std::vector<ActiveZone>& zones,
                       const std::array<float, 12>& production) {
      // PvKind() is called only when the section is written, after the static object is complete.
      // Calling it while the object is being built would re-enter its own initialization.
      const auto listed = [](const ZoneRecord& z) { return SolarZoneListed(PvKind(), z); };
      WritePvUseSections(text, run, {zones, TaskZoneCount(run.run.task_base), listed, production});
    };
    return k;
  }();
  return kind;
}

}  // namespace

int CountPvSystems(vbf::Host& host, const std::string& task_base) {
  return CountSolarSystems(PvKind(), host, task_base);
}

SolarProtocolOutcome WritePvHourlyProtocol(const SolarProtocolRun& run) { return WriteSolarProtocol(PvKind(), run); }

}  // namespace solar
