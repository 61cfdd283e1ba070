// calculation_launch_checks.cpp: the tests of the zone records before a calculation: whether every
// included zone names the sources and devices its systems need (the calculation module's own test),
// whether every named heat and cold source has a nominal output, and whether the production a zone
// takes as entered hour by hour is still in its hourly file.
#include <functional>
#include <vector>

#include "common/file_open.h"
#include "common/records/zone_file_name.h"
#include "common/file_paths.h"
#include "common/hourly_zone_columns.h"
#include "common/records/zone_record.h"
#include "common/zone_required_systems.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskwindow/calculation_launch.h"
#include "platform/csv/csv_table.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;

constexpr int kSourcesPerSystem = 3;
constexpr int kSystems = 3;

// The included zones of base + "DT2"; nullopt when the file is missing, damaged (its warning shown),
// cannot be opened or holds no whole record.
std::optional<std::vector<ZoneRecord>> IncludedZones(vbf::Host& host, const std::string& task_base) {
  const std::string path = common::records::task_file_path(task_base, "DT2").string();
  if (!common::FileExists(path) || !taskstore::CheckDT2Format(host, path)) return std::nullopt;
  auto file = common::OpenRandomFile(host, path, ZoneRecord::kLength);
  if (!file || file->count() == 0) return std::nullopt;
  std::vector<ZoneRecord> zones;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto zone = file->read_record<ZoneRecordLayout>(n);
    if (zone && zone->u8("Zahrnout") == 1) zones.push_back(std::move(*zone));
  }
  return zones;
}

bool Named(const ZoneRecord& zone, ZoneRecord::Txt field, std::size_t index = 0) {
  return !platform::text::trim_blanks(zone.text(field, index)).empty();
}

// The calculation module cuts the run down to the energy needs on the same test, so the launch asks
// about a limited calculation exactly when the module will make one.
bool ZoneHasRequiredSystems(const ZoneRecord& z) { return !common::SystemsIncomplete(z); }

// Source j of system k (both from 0) lies at k + 3j of the 3 x 3 lists.
bool SystemSourcesHaveOutputs(const ZoneRecord& z, ZoneRecord::U8 system_count, ZoneRecord::Txt names,
                              ZoneRecord::F32 outputs) {
  const int systems = std::min(z.u8(system_count) + 1, kSystems);
  for (int k = 0; k < systems; ++k) {
    for (int j = 0; j < kSourcesPerSystem; ++j) {
      const auto i = static_cast<std::size_t>(k + kSystems * j);
      if (Named(z, names, i) && z.f32(outputs, i) == 0.0f) return false;
    }
  }
  return true;
}

bool ZoneSourcesHaveOutputs(const ZoneRecord& z) {
  bool ok = true;
  if (z.u8("Vytapeni") == 1)
    ok = SystemSourcesHaveOutputs(z, "vyt_PocetSoustav_idx", "vyt_Zdroj.Nazev", "vyt_Zdroj.TepVykon") && ok;
  if (z.u8("Chlazeni") == 1)
    ok = SystemSourcesHaveOutputs(z, "chl_PocetSoustav_idx", "chl_Zdroj.Nazev", "chl_Zdroj.ChladVykon") && ok;
  return ok;
}

bool EveryIncludedZone(vbf::Host& host, const std::string& task_base,
                       const std::function<bool(const ZoneRecord&)>& test) {
  const auto zones = IncludedZones(host, task_base);
  if (!zones) return false;
  bool all = true;
  for (const ZoneRecord& zone : *zones) all = test(zone) && all;
  return all;
}

// The blank data rows of the column: their count and the first (1..), all of them when the file does not load.
EnteredProductionGap BlankHours(const std::filesystem::path& path, int column) {
  constexpr int kHours = common::kHourlyZoneInputRows;
  platform::csv::CsvTable table;
  // One column of a file that may also hold a run's results: each cell read on its own line.
  table.set_cells_on_demand(true);
  if (!common::FileExists(path) || !main_hourly::LoadHourlyTable(table, path)) return {0, {}, kHours, 1};
  EnteredProductionGap gap;
  for (int row = 0; row < kHours; ++row) {
    if (!platform::text::trim_blanks(table.cell(row, column)).empty()) continue;
    if (gap.blank_hours++ == 0) gap.first_blank_hour = row + 1;
  }
  return gap;
}

}  // namespace

std::vector<EnteredProductionGap> EnteredProductionGaps(const main_hourly::HourlyZoneTask& task) {
  std::vector<EnteredProductionGap> gaps;
  const std::filesystem::path path = task.task_file("DT2");
  if (!common::FileExists(path) || !taskstore::CheckDT2Format(task.host, path.string())) return gaps;
  auto file = common::OpenRandomFile(task.host, path, ZoneRecord::kLength);
  if (!file) return gaps;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    const auto zone = file->read_record<ZoneRecordLayout>(n);
    if (!zone || zone->u8("Zahrnout") != 1) continue;
    for (const auto kind : {common::EnteredProduction::Photovoltaics, common::EnteredProduction::Collectors}) {
      if (!common::UsesEnteredProduction(*zone, kind)) continue;
      task.set_busy(true);
      EnteredProductionGap gap = BlankHours(task.hourly_file(static_cast<int>(n)), common::EnteredProductionColumn(kind));
      task.set_busy(false);
      if (gap.blank_hours == 0) continue;
      gap.zone = static_cast<int>(n);
      gap.kind = kind;
      gaps.push_back(gap);
    }
  }
  return gaps;
}

std::string EnteredProductionGapsText(const std::vector<EnteredProductionGap>& gaps) {
  std::string text = "Hodinový soubor zóny neobsahuje přímo zadanou produkci ve všech hodinách roku (soubor byl "
                     "zřejmě zkrácen, poškozen nebo ztracen, např. při pádu programu nebo zaplnění disku):";
  for (const EnteredProductionGap& gap : gaps) {
    const bool pv = gap.kind == common::EnteredProduction::Photovoltaics;
    text += "\r\n- zóna č. " + std::to_string(gap.zone) + ", " +
            (pv ? "fotovoltaický systém" : "solární kolektory") + ": chybí v " + std::to_string(gap.blank_hours) +
            " h z " + std::to_string(common::kHourlyZoneInputRows) + " h, poprvé v hodině " +
            std::to_string(gap.first_blank_hour);
  }
  return text +
         "\r\n\r\nVe výpočtu by produkce v těchto hodinách byla nulová. Hodinové produkce zadejte znovu na "
         "stránce zóny tlačítkem „Přímé zadání produkce“.\r\n\r\nChcete přesto pokračovat ve výpočtu?";
}

bool ZonesHaveRequiredSystems(vbf::Host& host, const std::string& task_base) {
  return EveryIncludedZone(host, task_base, ZoneHasRequiredSystems);
}

bool SourcesHaveNominalOutputs(vbf::Host& host, const std::string& task_base) {
  return EveryIncludedZone(host, task_base, ZoneSourcesHaveOutputs);
}

}  // namespace taskwindow
