#include "calc/hourly/variant_sequence.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/output_deletion.h"
#include "calc/model/input_file_checks.h"
#include "calc/model/input_value_gate.h"
#include "calc/run/parallel_work.h"
#include "calc/hourly/building_needs.h"
#include "calc/hourly/monthly_zone_balance.h"
#include "calc/hourly/need_nearby.h"
#include "calc/hourly/variant_preparation.h"
#include "calc/zones/idle_systems.h"
#include "common/hourly_climate.h"
#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

namespace fs = std::filesystem;
using common::records::RecordFile;
using common::records::UnheatedSpaceRecord;
using common::records::UnheatedSpaceRecordLayout;

std::string TwoDigits(int zone) {
  return std::string{static_cast<char>('0' + zone / 10), static_cast<char>('0' + zone % 10)};
}

std::string WithoutDot(const std::string& prefix) {
  return prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1);
}

const char* VariantName(int variant) {
  switch (variant) {
    case 1: return "Hodnocená budova";
    case 2: return "Referenční budova";
    default: return "Referenční budova pro NZEB2022";
  }
}

void ShowHeader(RunContext& rc, int variant, const char* what) {
  rc.report.ShowMainMessage(std::string(VariantName(variant)) + ": " + what);
}

// The unheated-space records of the zone's Z file that take part in the hourly calculation get the
// December mean external temperature as the previous hour's and the "not solved" mark as this hour's.
void MarkUnheatedSpaces(const RunContext& rc, int zone) {
  const float december = rc.task.Record.f32("Te", 11);
  auto file = RecordFile::open(rc.options.TaskPrefix + "Z" + TwoDigits(zone), UnheatedSpaceRecordLayout::kLength,
                               RecordFile::Mode::ReadWrite);
  if (!file) ErrorHalt(kInputDataMessage);
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto record = file->read_record<UnheatedSpaceRecordLayout>(n);
    if (!record) ErrorHalt(kInputDataMessage);
    const bool takes_part = std::nearbyint(record->f32("SpaceInUse")) == 1.0f && record->i16("CalcMethod") == 1;
    if (!takes_part) continue;
    record->set_f32("SpaceTempPrevious", december);
    record->set_f32("SpaceTempCurrent", common::records::unheated_space::kUnsolvedTemperature);
    if (!file->write_record(n, *record)) ErrorHalt(kInputDataMessage);
  }
}

void LoadClimateTable(const fs::path& climate, HourlyFiles& files) {
  if (!fs::exists(climate)) ErrorHalt(kClimateMissingMessage);
  files.ClimateCsv.set_has_column_names(true);
  files.ClimateCsv.set_delimiter(';');
  if (!files.ClimateCsv.load_file(climate)) ErrorHalt(kClimateDamagedMessage);
  CheckClimateTable(climate, files.ClimateCsv, &files.climateNumbers);
}

// The tables stay in memory from one variant to the next, the zone tables from the loading of the zones
// on: each holds what its file holds, as the run last saved it. Only what is not held yet is read.
void OpenHourlyFiles(RunContext& rc, const DriverState& state, int variant, EarlierVariants earlier,
                     HourlyFiles& files) {
  if (files.climateLoading.valid()) files.climateLoading.get();  // its fault stops the run here
  if (files.ClimateCsv.row_count() == 0) LoadClimateTable(ClimateFilePath(rc), files);
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (!rc.Zones.At(zone).Zahrnout) continue;
    auto& table = files.ZoneCsv[static_cast<std::size_t>(zone - 1)];
    if (!table) {
      table = LoadZoneTable(HourlyZoneFilePath(rc.options.TaskPrefix, zone),
                            files.zoneInputNumbers[static_cast<std::size_t>(zone - 1)],
                            &files.zoneInputHeads[static_cast<std::size_t>(zone - 1)]);
      if (!table) ErrorHalt(UnreadableZoneFileMessage(rc.options.TaskPrefix, zone));
    }
    // A held table was checked when it was loaded: the run writes only the result blocks below the
    // input block, so checking it again for every variant would only repeat the same answer.
  }
  if (!BuildingFileUsed(rc, state)) return;
  const fs::path building = BuildingHourlyFilePath(rc.options.TaskPrefix);
  // A variant calculated ahead of the earlier ones starts its table as the first variant does: it writes
  // only its own block, which is all anyone takes of it.
  const bool fresh = variant == 1 || earlier == EarlierVariants::NotCalculated;
  if (fresh) {
    files.BuildingCsv = platform::csv::CsvTable{};
    std::error_code ignored;
    fs::remove(building, ignored);
  } else if (files.BuildingCsv.row_count() > 0) {
    return;
  }
  files.BuildingCsv.set_has_column_names(false);
  files.BuildingCsv.set_delimiter(';');
  if (!fresh && !files.BuildingCsv.load_file(building)) ErrorHalt(kBuildingFileLoadMessage);
  files.BuildingCsv.reserve_rows(kSecondReferenceBlockStart);
  files.BuildingCsv.set_new_line_room(kBuildingLineBytes, kBuildingLineCells);
}

// The zone tables' input rows written into their working files while the variant's hours are
// calculated, by the run that saves the tables: the one whose earlier variants are held, not a run
// beside (whose tables are never saved). Once per run; the save then writes only the result blocks.
void WriteZoneRowsAhead(const RunContext& rc, HourlyFiles& files) {
  if (files.zoneRowsAhead.Started()) return;
  std::vector<ZoneRowsAhead::Zone> zones;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const auto n = static_cast<std::size_t>(zone - 1);
    if (files.ZoneCsv[n] && files.zoneInputHeads[n].bytes > 0)
      zones.push_back({zone, HourlyZoneFilePath(rc.options.TaskPrefix, zone), files.zoneInputHeads[n]});
  }
  files.zoneRowsAhead.Start(std::move(zones));
}

// The delivered-energy pass follows the energy-need pass of the variant, whole; it cannot trail it day
// by day:
// - its hours ask whether heating, cooling or hot water is needed near the hour, 24 hours back and
//   ahead across the turn of the year, answered from the whole year's column of the zone's needs: the
//   first hours of 1 January look at the needs of 31 December, the last day the energy-need pass
//   calculates;
// - both passes write the same tables, each hour: the energy-need pass the needs columns of the
//   building table's rows and of the zones' result blocks, the delivered-energy pass other columns of
//   the same tables (or cells gathered for them). A table is written by one thread at a time: its
//   write stamps and the lines of its decimal blocks are the whole table's.
// What the delivered-energy pass takes of the energy-need pass besides those columns is the zones'
// settings, which neither pass changes; ZoneMonthlyBalance closes the months of the needs alone (the
// delivered pass reads none of what it writes), so it runs where the needs are complete. The
// delivered-energy pass overlaps its own work instead: its zones' next day is read on its crew while the
// calculation thread runs the day's hours (daily_loop.cpp).
void RunHourlyPasses(RunContext& rc, int variant, VariantPasses& passes, HourlyFiles& files) {
  const CommandLine& o = rc.options;
  if (variant == 1 && o.FreeFloatingTemperatures) {
    ShowHeader(rc, variant, "výpočet režimu free-float");
    passes.CalculateFreeFloating(rc, files, variant);
  }
  if (variant == 1 && o.WithSystemCapacities && !o.TestClimateMode && !rc.zoneModel.SystemsIncomplete) {
    ShowHeader(rc, variant, "výpočet potřeb energie s vlivem výkonů TZB");
    if (passes.CapacityPassSuited(rc))
      passes.CalculateNeedsWithCapacities(rc, files, variant);
    else
      rc.report.WarningBox(kCapacityPassRefusedMessage);
  }
  ShowHeader(rc, variant, "výpočet potřeb energie");
  passes.CalculateEnergyNeeds(rc, files, variant);
  if (variant == 1 || variant == 2) ZoneMonthlyBalance(rc, variant);
  ShowHeader(rc, variant, "výpočet dodaných energií");
  if (!rc.zoneModel.SystemsIncomplete) passes.DeliveredEnergyCalculation(rc, files, variant);
}

// 100 x part / whole, or 100 when the whole is not positive.
float PercentOr100(double part, double whole) {
  return whole > 0.0 ? static_cast<float>(100.0 * part / whole) : 100.0f;
}

void ActivateExport(EN_export& record, bool active, const char* name, common::FactorEdition edition) {
  record.Aktivni = active;
  if (active) {
    NameExport(record, name, edition);
    return;
  }
  record.Nazev.clear();
  record.NPrimE = 0;
  record.CO2 = 0;
}

void SetExportRecords(RunContext& rc, int variant) {
  CarrierData& c = rc.carriers;
  const auto exported = [](const EN_export& e) { return e.SkutExport[0] > 0.0f || e.MaxMoznyExport[0] > 0.0f; };
  const common::FactorEdition edition = rc.task.Factors;
  ActivateExport(c.PvExport, variant == 1 && exported(c.PvExport), kPvExportName, edition);
  const bool chp = variant == 1 && exported(c.ChpExport);
  ActivateExport(c.ChpExport, chp, kChpExportName, edition);
  if (!chp) ActivateExport(c.ChpUnusedElectricity, false, "", edition);
}

}  // namespace

void SetBuildingChpMeans(RunContext& rc) {
  const BuildingHourPools& p = rc.carriers.pools;
  ChpResultFigures& f = rc.carriers.chpResults;
  if (p.ChpHeatTotal > 0 && p.ChpFuelByThermalEff > 0 && p.ChpFuelByTotalEff > 0) {
    f.TotalEfficiency = 100.0f * p.ChpHeatTotal / p.ChpFuelByTotalEff;
    f.HeatShare = 100.0f * p.ChpHeatTotal / p.ChpFuelByThermalEff;
    f.ElectricEfficiency = f.TotalEfficiency - f.HeatShare;
  }
  if (p.ChpFuelTotal > 0 && p.ChpFuelNpeTotal > 0 && p.ChpFuelCo2Total > 0) {
    f.PrimaryFactorOwnUse = p.ChpFuelNpeTotal / p.ChpFuelTotal;
    f.CO2FactorOwnUse = p.ChpFuelCo2Total / p.ChpFuelTotal;
  }
}

namespace {

// A table of the rows of one result block, as a zone table holds them, for its file of its own. Its
// lines, when loaded, hold their own bytes: lines borrowing the loaded text would keep the whole text
// alive in the zone table they are put back into, long after they have left it.
platform::csv::CsvTable BlockTable() {
  platform::csv::CsvTable block;
  block.set_delimiter(';');
  block.set_has_column_names(true);
  return block;
}

// The save puts the spilled blocks back a crew's worth of zones at a time, each as text, which takes
// about twice the memory of a block held as numbers: spilling pays only where the zones are many more,
// and only while the later variant still has its hours to calculate. Beside, its hours are done when
// this variant's are: the peak of both sets of tables is behind, and a spill would only format every
// block as text and parse it back before the save formats it again (a second or more for 99 zones,
// for about 10 MB less at the end).
bool SpillPays(const RunContext& rc, const DriverState& state) {
  if (state.LaterVariantBeside) return false;
  const unsigned crew = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(rc.zoneModel.IncludedZoneCount) > 2 * crew;
}

// The variant's result block of every zone table, moved into its file (the table keeps the rows empty):
// no later variant reads it, and only the save of the tables needs it again.
void SpillResultBlocks(RunContext& rc, int variant, HourlyFiles& files) {
  const auto zones = static_cast<std::size_t>(rc.options.ZoneCount);
  const int start = ResultBlockStartOfVariant(static_cast<std::uint8_t>(variant));
  files.spilledBlocks.Prepare();
  RethrowFirstFault(RunInParallel(zones, [&](std::size_t n) {
    const auto& table = files.ZoneCsv[n];
    if (!table) return;
    const int zone = static_cast<int>(n) + 1;
    platform::csv::CsvTable block = BlockTable();
    block.take_rows_from(*table, start, kEvaluatedBlockStart);
    const fs::path file = files.spilledBlocks.FileOf(zone, start);
    if (!block.save_file(file)) ErrorHalt(DiskErrorMessage(file));
    files.spilledBlocks.Of(zone).push_back(start);
  }));
  // The run's heap keeps what is freed for its next blocks (run_heap.h), but the next variant's blocks
  // are taken on other threads, from other heaps: the blocks' pages go back to the system now.
  (void)malloc_trim(0);
}

// The zone's spilled blocks, put back into its table from their files.
void TakeBackResultBlocks(HourlyFiles& files, int zone, platform::csv::CsvTable& table) {
  for (const int start : files.spilledBlocks.Of(zone)) {
    const fs::path file = files.spilledBlocks.FileOf(zone, start);
    platform::csv::CsvTable block = BlockTable();
    if (!block.load_file(file)) ErrorHalt(DiskErrorMessage(file));
    table.take_rows_from(block, start, kEvaluatedBlockStart);
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

// The blocks put back for the save, out of the table again once it is saved.
void DropTakenBackBlocks(HourlyFiles& files, int zone, platform::csv::CsvTable& table) {
  std::vector<int>& starts = files.spilledBlocks.Of(zone);
  for (const int start : starts) {
    platform::csv::CsvTable dropped = BlockTable();
    dropped.take_rows_from(table, start, kEvaluatedBlockStart);
  }
  starts.clear();
}

void WriteProtocolAndSums(RunContext& rc, const DriverState& state, int variant, VariantPasses& passes,
                          CalculationProtocol& protocol) {
  bool first = true;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (!rc.Zones.At(zone).Zahrnout) continue;
    protocol.WriteZoneResultsProtocol(variant, zone, first);
    first = false;
  }
  if (rc.zoneModel.SystemsIncomplete) {
    SumZoneNeedsToBuilding(rc, variant);
  } else {
    for (int k = 1; k <= state.UnheatedSpaceCount; ++k) protocol.WriteUnheatedSpaceProtocol(variant, k, k);
    passes.SumZoneEnergyToBuilding(rc, variant);
  }
  if (variant == 1) NoteIdleConsumers(rc);
  protocol.WriteBuildingOverviewProtocol(variant);
  protocol.WriteBuildingProtocol(variant);
  protocol.CloseProtocol(variant);
}

void WriteXml(RunContext& rc, int variant, CalculationProtocol& protocol, ResultsXml& xml) {
  if (variant == 1) {
    xml.WriteResultsXml();
    if (rc.options.ReferenceBuilding) xml.WriteEnexXml();
  } else if (variant == 2) {
    if (rc.task.ReferenceVariantCode == kReferenceLevel2022) CopyBuildingResults(rc);
    xml.WriteReferenceBuildingXml();
    xml.WriteAssessmentXml();
    xml.WriteEnexAssessmentXml();
  }
  if (variant == 1) protocol.WritePaidEnergyProtocol();
}

void AdvanceProgress(RunContext& rc, DriverState& state, int variant) {
  state.MainProgressValue += state.StepShare * (variant == 1 ? 0.5f : 0.25f);
  state.MainProgressValue = std::min(state.MainProgressValue, 100.0f);
  rc.report.ShowMainProgress(static_cast<int>(state.MainProgressValue));
}

// The working temperature files of the unheated-space solver.
void DeleteWorkingFiles(const RunContext& rc) {
  const std::string& prefix = rc.options.TaskPrefix;
  std::error_code ignored;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (!rc.Zones.At(zone).Zahrnout) continue;
    const std::string w = prefix + "W" + TwoDigits(zone);
    fs::remove(w, ignored);
    if (NoUnheatedSpaceData(prefix, zone)) continue;
    const auto count = common::records::record_count(prefix + "Z" + TwoDigits(zone), UnheatedSpaceRecordLayout::kLength);
    for (std::size_t k = 1; count && k <= *count; ++k) fs::remove(w + "_" + std::to_string(k), ignored);
  }
}

}  // namespace

bool BuildingFileUsed(const RunContext& rc, const DriverState& state) {
  return rc.zoneModel.IncludedZoneCount > 1 || state.UnheatedSpaceCount > 0;
}

// Side by side, as formatting the result blocks is most of a save. A table that cannot be saved stops
// the run: the first such zone in order, the building table last.
void SaveHourlyFiles(RunContext& rc, bool building) {
  HourlyFiles& files = rc.hourly;
  const auto zones = static_cast<std::size_t>(rc.options.ZoneCount);
  std::vector<char> saved(zones + 1, 1);
  files.zoneRowsAhead.Wait();
  const auto faults = RunInParallel(zones + 1, [&](std::size_t n) {
    if (n == zones) {
      if (building) saved[n] = files.BuildingCsv.replace_file(BuildingHourlyFilePath(rc.options.TaskPrefix));
    } else if (const auto& table = files.ZoneCsv[n]) {
      const int zone = static_cast<int>(n) + 1;
      TakeBackResultBlocks(files, zone, *table);
      saved[n] = SaveZoneTable(HourlyZoneFilePath(rc.options.TaskPrefix, zone), *table, files.zoneInputHeads[n], zone,
                               files.zoneRowsAhead.Take(zone));
      DropTakenBackBlocks(files, zone, *table);
    }
  });
  for (std::size_t n = 0; n <= zones; ++n) {
    if (faults[n]) std::rethrow_exception(faults[n]);
    if (saved[n] != 0) continue;
    // A save fails on the disk (full, read-only, no right to write), never on the table held: the
    // user is told so, with the file.
    ErrorHalt(DiskErrorMessage(n == zones ? BuildingHourlyFilePath(rc.options.TaskPrefix)
                                          : HourlyZoneFilePath(rc.options.TaskPrefix, static_cast<int>(n) + 1)));
  }
}

fs::path BuildingHourlyFilePath(const std::string& task_prefix) {
  return common::records::hourly_building_file_name(WithoutDot(task_prefix));
}

fs::path ClimateFilePath(const RunContext& rc) {
  return common::TaskClimateFile(WithoutDot(rc.options.TaskPrefix), rc.task.Record.i16("KlimaData"),
                                 common::program_folder());
}

void StartClimateTableLoad(const RunContext& rc, HourlyFiles& files) {
  if (files.ClimateCsv.row_count() > 0 || files.climateLoading.valid()) return;
  const fs::path climate = ClimateFilePath(rc);
  try {
    files.climateLoading = std::async(std::launch::async, [climate, &files] {
      // Its check on this thread alone: a crew of its own would start threads for one small table, and
      // the run's cores are loading the zones meanwhile.
      const WorkThreadLimit alone(1);
      LoadClimateTable(climate, files);
    });
  } catch (const std::system_error&) {
    // No thread to be had: OpenHourlyFiles reads the table.
  }
}

void VariantPasses::SumZoneEnergyToBuilding(RunContext& rc, int variant) { SumZoneNeedsToBuilding(rc, variant); }

bool VariantPasses::CapacityPassSuited(const RunContext& rc) const {
  const uint8_t waste_heat = rc.supply.WasteHeatUseOut;
  const uint8_t surplus = rc.supply.SharedCollectorUse;
  if (waste_heat == 2 || waste_heat == 3 || surplus == 0 || surplus == 2 || surplus == 3) return false;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (z.Zahrnout && (z.KontrolaVykonuVytNaKonci || z.KontrolaVykonuChlazNaKonci)) return false;
  }
  return true;
}

void SetVariantStartValues(RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    z.Ti_PredchoziKrok = z.Vytapeni ? z.vyt_Ti[12] : z.chlaz_Ti[12];
    z.xi_PredchoziKrok = 0.0;
    if (!NoUnheatedSpaceData(rc.options.TaskPrefix, zone)) MarkUnheatedSpaces(rc, zone);
  }
}

void FinishZoneMeans(RunContext& rc, int variant) {
  const bool reference = variant != 1;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    if (z.osv_pocetHod_VypocetCinZavlNaSvetle < 1)
      z.osv_CinitelZavlNaSvetle = z.osv_CinitelZavlNaSvetle_ref;
    else
      z.osv_CinitelZavlNaSvetle /= static_cast<float>(z.osv_pocetHod_VypocetCinZavlNaSvetle);
    if (rc.zoneModel.SystemsIncomplete) continue;
    for (int i = 0; i < z.tv_PocetZdroju; ++i) {
      ZdrojTV& s = z.tv_Zdroj[static_cast<std::size_t>(i)];
      s.UcinnostDistribuce_IntRozvody = s.ProvozZaRok < 1 ? 100.0f : s.UcinnostDistribuce_IntRozvody / s.ProvozZaRok;
      const double outside = (reference ? s.DistribuceVne_ref : s.DistribuceVne) / 100.0;
      const double divisor = static_cast<double>(s.QW_distr[0]) * outside;
      s.UcinnostDistribuce = divisor > 0.0 ? static_cast<float>(100.0 * s.QW_nd[0] / divisor) : s.UcinnostDistribuce_IntRozvody;
      s.Podil = PercentOr100(s.QW_nd[0], z.QW_need[0]);
    }
    for (int i = 0; i < z.vyt_PocetZdroju; ++i) {
      ZdrojVytapeni& s = z.vyt_Zdroj[static_cast<std::size_t>(i)];
      const bool ran = s.ProvozZaRok >= 1;
      s.UcinnostDistribuce_IntRozvody = ran ? s.UcinnostDistribuce_IntRozvody / s.ProvozZaRok : 100.0f;
      s.UcinnostSdileni = ran ? s.UcinnostSdileni / s.ProvozZaRok : 100.0f;
      const double outside = (reference ? s.DistribuceVne_ref : s.DistribuceVne) / 100.0;
      const double divisor = s.UcinnostSdileni / 100.0 * s.QH_distr[0] * outside;
      s.UcinnostDistribuce = divisor > 0.0 ? static_cast<float>(100.0 * s.QH_nd[0] / divisor) : s.UcinnostDistribuce_IntRozvody;
      s.Podil = PercentOr100(s.QH_nd[0], z.Qh[0]);
    }
    for (int i = 0; i < z.chl_PocetZdroju; ++i) {
      ZdrojChlazeni& s = z.chl_Zdroj[static_cast<std::size_t>(i)];
      const bool ran = s.ProvozZaRok >= 1;
      s.UcinnostDistribuce_IntRozvody = ran ? s.UcinnostDistribuce_IntRozvody / s.ProvozZaRok : 100.0f;
      s.UcinnostSdileni = ran ? s.UcinnostSdileni / s.ProvozZaRok : 100.0f;
      const double outside = (reference ? s.DistribuceVne_ref : s.DistribuceVne) / 100.0;
      const double divisor = s.UcinnostSdileni / 100.0 * s.QC_distr[0] * outside;
      s.UcinnostDistribuce = divisor > 0.0 ? static_cast<float>(100.0 * s.QC_nd[0] / divisor) : s.UcinnostDistribuce_IntRozvody;
      s.Podil = PercentOr100(s.QC_nd[0], z.Qc[0]);
    }
    double humidified = 0, dehumidified = 0;
    for (int i = 0; i < z.hum_PocetZarizeni; ++i) humidified += z.hum_Zarizeni[static_cast<std::size_t>(i)].QH_nd[0];
    for (int i = 0; i < z.dehum_PocetZarizeni; ++i) dehumidified += z.dehum_Zarizeni[static_cast<std::size_t>(i)].QDH_nd[0];
    for (int i = 0; i < z.hum_PocetZarizeni; ++i)
      z.hum_Zarizeni[static_cast<std::size_t>(i)].Podil = PercentOr100(z.hum_Zarizeni[static_cast<std::size_t>(i)].QH_nd[0], humidified);
    for (int i = 0; i < z.dehum_PocetZarizeni; ++i)
      z.dehum_Zarizeni[static_cast<std::size_t>(i)].Podil =
          PercentOr100(z.dehum_Zarizeni[static_cast<std::size_t>(i)].QDH_nd[0], dehumidified);
    if (z.pom_Qel > 0.0f) {
      z.kvet_fNPE_zona = z.pom_Qp / z.pom_Qel;
      z.kvet_fCO2_zona = z.pom_CO2 / z.pom_Qel;
    }
  }
}

void CalculateVariantHours(RunContext& rc, DriverState& state, int variant, VariantPasses& passes,
                           EarlierVariants earlier) {
  passes.StartVariant(state);
  SetVariantStartValues(rc);
  PrepareZonesForCalculation(rc, variant);
  // The variant's tables live in the run context, where the routines that take no tables of their own
  // (delivered energy, the results file) read them.
  HourlyFiles& files = rc.hourly;
  OpenHourlyFiles(rc, state, variant, earlier, files);
  if (earlier == EarlierVariants::Held) WriteZoneRowsAhead(rc, files);
  RunHourlyPasses(rc, variant, passes, files);
  FinishZoneMeans(rc, variant);
  if (!rc.zoneModel.SystemsIncomplete) {
    SetExportRecords(rc, variant);
    SetBuildingChpMeans(rc);
  }
}

void FinishVariant(RunContext& rc, DriverState& state, int variant, VariantPasses& passes,
                   CalculationProtocol& protocol, ResultsXml& xml) {
  const std::string results = std::string(VariantName(variant)) + ": tisk výsledků výpočtu";
  rc.report.ShowMessage(results);
  rc.report.ShowMainMessage(results);
  if (!state.LaterVariantFollows && !state.HourlyFilesSaved) SaveHourlyFiles(rc, BuildingFileUsed(rc, state));
  WriteProtocolAndSums(rc, state, variant, passes, protocol);
  WriteXml(rc, variant, protocol, xml);
  AdvanceProgress(rc, state, variant);
  DeleteWorkingFiles(rc);
  if (state.LaterVariantFollows && SpillPays(rc, state)) SpillResultBlocks(rc, variant, rc.hourly);
}

void CalculateVariant(RunContext& rc, DriverState& state, int variant, VariantPasses& passes,
                      CalculationProtocol& protocol, ResultsXml& xml) {
  CalculateVariantHours(rc, state, variant, passes, EarlierVariants::Held);
  FinishVariant(rc, state, variant, passes, protocol, xml);
}

}  // namespace calc
