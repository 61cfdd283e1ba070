// collector_protocol.cpp: the solar collector kind of the solar protocol.
#include "main/protocols/solar/collector_protocol.h"

#include "common/hourly_zone_columns.h"
#include "common/records/collector_system_record.h"
#include "main/protocols/solar/collector_hourly_production.h"
#include "main/protocols/solar/collector_system_lines.h"
#include "main/protocols/solar/collector_use_section.h"
#include "main/protocols/solar/solar_systems_protocol.h"

namespace solar {
namespace {

using common::records::CollectorSystemRecord;
using common::records::CollectorSystemRecordLayout;
using common::records::ZoneRecord;

// Describes solar collectors to the shared solar protocol code: one SolarKind object holds the
// texts, file suffixes, record accessors and callbacks, and both public functions pass it on. A
// system counts as usable with at least one collector and one positive value among aperture, Eta0,
// A1 and mean fluid temperature, so a record with count 0 is not usable whatever its other data.
bool UsableCollectorSystem(const CollectorSystemRecord& s) {
  return s.i16("CollectorCount") >= 1 && (s.f32("CollectorAperture") > 0 || s.f32("Eta0") > 0 ||
                                          s.f32("LossCoefficientA1") > 0 || s.f32("MeanFluidTemperature") > 0);
}

// The object is built on the first call and shared by reference afterwards, so counting and
// writing work from the same description.
const SolarKind<CollectorSystemRecordLayout>& CollectorKind() {
  static const SolarKind<CollectorSystemRecordLayout> kind = [] {
    SolarKind<CollectorSystemRecordLayout> k;
    k.texts = {{23509, 23510, 23262, 23511}, 23514, 23515, 20325, 20324, 23533, 23534, 23536, 23535, 23537, 23538,
               23539, 23540, 23541, 23542, 23543, 23544, 23537, common::str(19884)};
    // These overrides must follow the assignment of texts above, which replaces the whole
    // structure.
    k.texts.building_section_tabs = "";
    k.texts.building_total_tabs = "\\pard\\tx0\\tx300\\tx5800";
    k.texts.paragraph_after_building_total = false;
    k.protocol_suffix = "_HodinovyVypocetSK.out";
    k.table_suffix = "_HodinovyVypocetSK.csv";
    k.entered_column = common::kSolarCollectorsEntered;
    // Ten headings for table columns 0 to 9; the last two head the irradiance and heat cells that
    // ComputeCollectorHourlyProduction fills.
    k.column_headings = {23329, 23330, 23331, 23332, 23333, 23334, 23335, 23336, 23531, 23532};
    k.mode = [](const ZoneRecord& z) { return static_cast<int>(z.u8("sk_Vypocet")); };
    // Index 0 is the year's sum and 1 to 12 are the months: twelve months of 73 go with 876 at
    // index 0.
    k.value = [](const ZoneRecord& z, int i) { return z.f32("sk_Produkce", static_cast<std::size_t>(i)); };
    k.usable = UsableCollectorSystem;
    k.size = [](const CollectorSystemRecord& s) {
      return SolarSystemSize{s.i16("CollectorCount"), s.f32("CollectorAperture")};
    };
    k.data_lines = WriteCollectorSystemData;
    k.designation_row = [](const CollectorSystemRecord& s) { return common::str(23518) + " " + s.text("CollectorName"); };
    k.compute = ComputeCollectorHourlyProduction;
    k.use_section = [](protocols::ProtocolText& text, const SolarProtocolRun& run, const std::vector<ActiveZone>& zones,
                       const std::array<float, 12>& production) {
      // CollectorKind() is called here only when the section is written. Calling it while the
      // static object is still being initialised would re-enter that initialisation, which is
      // undefined behaviour.
      const auto listed = [](const ZoneRecord& z) { return SolarZoneListed(CollectorKind(), z); };
      WriteCollectorUseSection(text, run, zones, TaskZoneCount(run.run.task_base), listed, production);
    };
    return k;
  }();
  return kind;
}

}  // namespace

int CountCollectorSystems(vbf::Host& host, const std::string& task_base) {
  return CountSolarSystems(CollectorKind(), host, task_base);
}

SolarProtocolOutcome WriteCollectorHourlyProtocol(const SolarProtocolRun& run) {
  return WriteSolarProtocol(CollectorKind(), run);
}

}  // namespace solar
