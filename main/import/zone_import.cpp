/*
 * Turns the zones of a previous task into current records. ImportZoneFile reads the old DT2,
 * writes the D file of each zone and builds its new zone record in memory; the new DT2 is written
 * once the whole loop has succeeded. The collector and photovoltaic files follow, then the hourly
 * files. Each converter works in layers, from defaults through field moves to fixed values and
 * branches, so a later layer wins over an earlier one and the order of its calls matters. A
 * failing step ends the import with false, and nothing here removes what was written before it.
 */
#include "main/import/zone_import.h"

#include <array>
#include <cstring>

#include "common/records/record_file.h"
#include "main/import/envelope_import.h"
#include "main/import/imported_hourly_files.h"
#include "main/import/record_fill.h"
#include "main/import/standard_profile_setup.h"
#include "main/import/sub_zone_defaults.h"
#include "main/import/task_data_import.h"
#include "main/import/zone_defaults.h"

namespace import_previous {
namespace {

using namespace common::records;

// Old position of a non-residential standard profile -> current position; a negative entry marks a
// substitute for a monthly profile.
constexpr std::array<int, 48> kNonResidentialProfiles = {
    0,  1,  2,  2,  3,  4,  5,  6,  7,  -9, 11, 12, 13, 14, 16, 17, -19, -20, 22, 23, -45, 24, 25, 26,
    27, 28, -28, -45, 29, 30, 31, 32, -45, 33, 35, 36, 37, 38, 39, -45, 40, 41, 42, 44, -43, 34, 15, 8};

// Laid over the general zone moves. The storage moves need a volume above 0; otherwise the
// capacity is 0 and the accumulation type 2.
void ApplyCollectorBranch(const OldZoneRecord& old, ZoneRecord& r) {
  r.set_u8("sk_Vypocet", 2);
  apply_moves(old, r, kOldZoneCollectorMoves);
  const float volume = old.f32("SkObjemZasobniku");
  if (volume > 0) {
    apply_moves(old, r, kOldZoneCollectorStorageMoves);
    r.set_i16("sk_TypAkumulace", 1);
    // Computed in double and narrowed once at the end: a volume of 500 gives 500 * 4180 * 60 /
    // 3600 / 1000, about 34.83.
    r.set_f32("sk_TepKapacitaZasobniku",
              static_cast<float>(static_cast<double>(volume) / 1000 * 1000 * 4180 * 60 / 3600 / 1000));
  } else {
    r.set_f32("sk_TepKapacitaZasobniku", 0.0f);
    r.set_i16("sk_TypAkumulace", 2);
  }
}

// The storage values are zeroed before the moves, so a value that a move brings for them replaces
// the zero.
void ApplyPvBranch(const OldZoneRecord& old, const std::optional<OldUFileRecord>& storage, ZoneRecord& r) {
  r.set_u8("fv_Vypocet", 2);
  r.set_f32("fv_TepKapacitaZasobniku", 0.0f);
  r.set_f32("fv_UcinnostOhrevuTV", 0.0f);
  r.set_f32("fv_ObjemZasobnikuProFV", 0.0f);
  apply_moves(old, r, kOldZonePvMoves);
  // Set after the moves, so both stay 0 whatever the old record held.
  r.set_i16("fv_Rozdeleni", 0);
  r.set_i16("fv_JenMistoSite", 0);
  // Without a storage record the accumulation type stays as the defaults and moves left it; a
  // record that says storage is unused sets it to 0.
  if (!storage) return;
  if (storage->i16("PouzitAkumulaci") != 1) {
    r.set_i16("fv_TypAkumulace", 0);
    return;
  }
  r.set_i16("fv_TypAkumulace", 1);
  apply_moves(*storage, r, kOldUFileMoves);
  // The zone record keeps the first 75 characters of the old device name.
  r.set_text("fv_bat_Oznaceni", storage->text("Oznaceni"));
}

// Record 1 of the zone's old U file, when it exists with a fitting length and at least one record.
std::optional<OldUFileRecord> ReadStorage(const ImportRun& run, int zone) {
  // A missing, unreadable or empty U file gives the same nullopt, so it neither reports a failure
  // nor stops the import.
  auto records = read_records<OldUFileRecordLayout>(run.old_file("U" + ZoneNumber(zone)));
  if (!records || records->empty()) return std::nullopt;
  return records->front();
}

// Reads DT1 of the new task, so that file must be written before the zones are imported for its
// values to count; otherwise the defaults stand in.
TaskRecord ConvertedTaskRecord(const ImportRun& run) {
  auto records = read_records<TaskRecordLayout>(run.new_file("DT1"));
  if (records && !records->empty()) return records->front();
  return DefaultTaskRecord(run.task_defaults);
}

// The sub-zones of one zone: the new D file (empty without an old one). False after a reported failure.
bool ImportSubZones(ImportRun& run, int zone) {
  const std::string suffix = "D" + ZoneNumber(zone);
  std::vector<SubZoneRecord> records;
  std::error_code ec;
  if (std::filesystem::is_regular_file(run.old_file(suffix), ec)) {
    auto old = read_records<OldSubZoneRecordLayout>(run.old_file(suffix));
    if (!old) {
      // A wrong record length means the file has another format; other read errors are reported as
      // a file that cannot be opened.
      const bool wrong_length = old.error().kind == RecordFileError::Kind::LengthMismatch;
      return ReportConversionFailure(run.host, wrong_length ? kNotPreviousFormat : kCannotOpenDataFile);
    }
    for (const auto& r : *old) records.push_back(ConvertSubZoneRecord(run.host, r, run.flags, run.busy));
  }
  if (!write_records<SubZoneRecordLayout>(run.new_file(suffix), records))
    return ReportConversionFailure(run.host, kCannotOpenDataFile);
  return true;
}

}  // namespace

std::optional<std::uint8_t> ResidentialProfileOf(std::uint8_t old_index) {
  // Positions 0 to 2 stay as they are and 3 joins 2; a larger index has no counterpart.
  if (old_index > 3) return std::nullopt;
  return static_cast<std::uint8_t>(old_index == 3 ? 2 : old_index);
}

std::optional<std::uint8_t> NonResidentialProfileOf(std::uint8_t old_index, bool& substitute) {
  if (old_index >= kNonResidentialProfiles.size()) return std::nullopt;
  const int entry = kNonResidentialProfiles[old_index];
  // The flag is raised but not lowered here, so one flag can gather the result of many sub-zones.
  // Index 9 holds -9 and gives profile 9 with the flag raised; index 4 gives 3 and leaves the flag
  // alone.
  if (entry < 0) substitute = true;
  return static_cast<std::uint8_t>(entry < 0 ? -entry : entry);
}

SubZoneRecord ConvertSubZoneRecord(vbf::Host& host, const OldSubZoneRecord& old, ImportFlags& flags,
                                    const std::function<void(bool)>& busy) {
  SubZoneRecord r = DefaultSubZoneRecord();
  apply_moves(old, r, kOldSubZoneMoves);
  r.set_text("VersionTag", sub_zone::kVersionTag);
  if (auto p = ResidentialProfileOf(old.u8("StandardProfileResidential"))) r.set_u8("StandardProfileResidential", *p);
  if (auto p = NonResidentialProfileOf(old.u8("StandardProfileNonResidential"), flags.monthly_profiles))
    r.set_u8("StandardProfileNonResidential", *p);
  r.set_u8("HasDaylight", 1);
  r.set_u8("AbsenceFromOccupancy", 0);
  r.set_u8("SpaceUseInIlluminance", 0);
  r.set_u8("LightingControl", 0);
  r.set_f32("DaylightFactor", 1.0f);
  if (r.u8("ProfileKind") != 0) {
    // Own profiles of the previous version lack the hot-water, lighting and humidity courses: the
    // sub-zone waits, excluded, for the user to assign a completed profile.
    r.set_text("OwnProfileName", "");
    r.set_i16("IncludeInCalculation", 0);
    flags.own_profiles = true;
  } else {
    // Taken from the new record, whose indices are already translated; the old positions would
    // pick other profiles.
    const std::uint8_t number =
        r.u8("SubZoneKind") != 0 ? r.u8("StandardProfileNonResidential") : r.u8("StandardProfileResidential");
    ApplyStandardProfile(host, r, number, old.u8("VentilationType"), {}, busy);
  }
  // Runs after the profile, which could otherwise overwrite the values moved here.
  apply_moves(old, r, kOldSubZoneMovesAfterProfile);
  // Comes last, because both the profile and the moves above may have changed element 0.
  r.set_f32("HotWater.AnnualTotalCopy", r.f32("HotWater.Values", 0));
  return r;
}

ZoneRecord ConvertZoneRecord(const OldZoneRecord& old, const std::optional<OldUFileRecord>& storage) {
  ZoneRecord r;
  SetDefaultZoneRecord(r);  // a fresh buffer: the blocks the defaults leave alone start as zero bytes
  apply_moves(old, r, kOldZoneMoves);
  r.set_text("Verze", "2022");
  r.set_f32("PocetBJ", 1.0f);
  r.set_f32("CinitelDenniOsv", 1.5f);
  FillSingles(r, "IntPrirozVetraniMimoProvoz_m", 0.0f);
  r.set_f32("osv_DalsiParametr", 0.0f);
  FillBytes(r, "vyt_TypPodiluZdroju", 0);
  FillBytes(r, "vent_ObtokZZT", 1);
  FillBytes(r, "chl_TypPodiluZdroju", 0);
  r.set_i16("TypOdvlhcovani", 0);
  r.set_i16("kvet_Rozdeleni", 0);
  r.set_i16("kvet_JenMistoSite", 0);
  // The branches follow the general values because they replace some of them; the value 2 switches
  // each one on.
  if (old.u8("Kolektory") == 2) ApplyCollectorBranch(old, r);
  if (old.u8("Fotovoltaika") == 2) ApplyPvBranch(old, storage, r);
  return r;
}

bool ImportZoneFile(ImportRun& run) {
  // Reset first, so a return before the zones are written leaves the count at 0. No old DT2 is a
  // success without zones.
  run.zone_count = 0;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(run.old_file("DT2"), ec)) return true;
  auto old_zones = read_records<OldZoneRecordLayout>(run.old_file("DT2"));
  if (!old_zones) {
    // An old zone file that exists but cannot be read is a failure, not a task without zones.
    const bool wrong_length = old_zones.error().kind == RecordFileError::Kind::LengthMismatch;
    return ReportConversionFailure(run.host, wrong_length ? kNotPreviousFormat : kCannotOpenDataFile);
  }
  const TaskRecord task = ConvertedTaskRecord(run);
  std::vector<ZoneRecord> zones;
  bool collectors = false, photovoltaics = false;
  for (std::size_t i = 0; i < old_zones->size(); ++i) {
    // Zones are numbered from 1 by their position in DT2, and the number selects the D and U
    // files.
    const int zone = static_cast<int>(i) + 1;
    const OldZoneRecord& old = (*old_zones)[i];
    if (!ImportSubZones(run, zone)) return false;
    const bool pv = old.u8("Fotovoltaika") == 2;
    zones.push_back(ConvertZoneRecord(old, pv ? ReadStorage(run, zone) : std::nullopt));
    collectors = collectors || old.u8("Kolektory") == 2;
    photovoltaics = photovoltaics || pv;
  }
  if (!write_records<ZoneRecordLayout>(run.new_file("DT2"), zones))
    return ReportConversionFailure(run.host, kCannotOpenDataFile);
  // Each run converts every file of its letter; once is enough for the same result.
  if (collectors && !ImportCollectorFiles(run, task)) return false;
  if (photovoltaics && !ImportPvSystemFiles(run, task)) return false;
  // Set after the new DT2 is written; it also bounds the loop over the hourly files.
  run.zone_count = static_cast<int>(zones.size());
  for (int zone = 1; zone <= run.zone_count; ++zone)
    if (!WriteImportedZoneHourlyFiles(run, task, zone)) return false;
  return true;
}

}  // namespace import_previous
