/*
 * Turns the zone files for openings, constructions, thermal bridges, floors, unheated spaces,
 * curtain walls, collectors and photovoltaic systems into the current layouts, with one import
 * function per file letter. Each hands a record converter to ConvertZoneFiles, directly or through
 * ConvertWithNotice. A converter moves blocks where the layouts differ and copies named ranges or
 * the whole record where they agree, then sets the fields with new values. Notices about unknown
 * orientations travel up through a bool reference into run.flags. Collector and photovoltaic files
 * also need the current task record for their location data.
 */
#include "main/import/envelope_import.h"

#include <algorithm>
#include <type_traits>

#include "common/records/block_moves.h"
#include "main/import/record_file_conversion.h"

namespace import_previous {
namespace {

using namespace common::records;

// A range runs from its first named field through its last, both included, so naming SkyViewFactor
// twice keeps that one field. Fields outside the ranges are not taken from the old record. The
// static_assert checks each table against its layout at compile time.
constexpr FieldRange kOpaqueKept[] = {{"IncludeInCalculation", "Comment"}, {"Emissivity", "DoubleSkin"},
                                      {"SkyViewFactor", "SkyViewFactor"}};
static_assert(ranges_are_sound<OpaqueRecordLayout>(kOpaqueKept));
constexpr FieldRange kThermalBridgeKept[] = {{"SetName", "PointFactorB"}};
static_assert(ranges_are_sound<ThermalBridgeRecordLayout>(kThermalBridgeKept));
constexpr FieldRange kFloorKept[] = {{"CalcMethod", "ReductionFactor"}, {"AnnualLossFloor", "AnnualLossWall"}};
static_assert(ranges_are_sound<FloorRecordLayout>(kFloorKept));
constexpr FieldRange kUnheatedSpaceKept[] = {{"SpaceName", "GroundValue11_e"}};
static_assert(ranges_are_sound<UnheatedSpaceRecordLayout>(kUnheatedSpaceKept));

constexpr std::size_t kListItems = 10;

// The orientation list of a construction list of an unheated space; `extra_unknown` is the second old
// code for an unknown orientation that the first list knew (10, now 9).
void ConvertOrientationList(const UnheatedSpaceRecord& old, UnheatedSpaceRecord& r, UnheatedSpaceRecord::I16 codes,
                            UnheatedSpaceRecord::I16 included, bool first_list, bool& notice) {
  for (std::size_t k = 0; k < kListItems; ++k) {
    const int16_t code = old.i16(codes, k);
    // The code is read from `old` and this branch skips ConvertOrientation, so the new 9 is not
    // taken for an old one. In the first list 10 becomes 9 and 9 becomes 0; in the second list a
    // 10 passes through unchanged.
    if (first_list && code == 10) {
      r.set_i16(codes, 9, k);
      continue;
    }
    r.set_i16(codes, ConvertOrientation(code, old.i16(included, k) == 1, notice), k);
  }
}

template <class L>
void CopySolarLocation(Record<L>& r, const TaskRecord& task) {
  r.set_text("ClimateDataName", task.text("NazevLokality"));
  r.set_f32("Latitude", task.f32("ZemSirka"));
  // The two layouts name their albedo field differently; if constexpr instantiates only the branch
  // whose field name exists in L.
  if constexpr (std::is_same_v<L, CollectorSystemRecordLayout>) {
    r.set_f32("GroundAlbedo", task.f32("Albedo"));
  } else {
    r.set_f32("Albedo", task.f32("Albedo"));
  }
}

// A letter's files, with the orientation notice passed on only when every file was converted.
template <class Old, class New, class Convert>
bool ConvertWithNotice(ImportRun& run, char letter, std::initializer_list<std::string_view> skipped, Convert convert) {
  // One flag serves all files of the letter. The converters set it but do not clear it, so a
  // single unknown orientation is enough.
  bool notice = false;
  const bool ok = ConvertZoneFiles<Old, New>(run, letter, skipped, [&](const Record<Old>& old) { return convert(old, notice); });
  if (ok && notice) run.flags.orientation = true;
  return ok;
}

}  // namespace

// Turns the old code 9 into 0 and passes other codes through. `notice` is raised only for items
// that count in the calculation and is not reset here, so the caller must start it at false.
int16_t ConvertOrientation(int16_t old_code, bool included, bool& notice) {
  if (old_code != 9) return old_code;
  if (included) notice = true;
  return 0;
}

// A factor below 1 means that a device exists: 0.8 gives {1, 0.75}. From 1 up there is none and
// the value is 1. The subtraction runs in double and is rounded to float once, at the end.
MovableShadingPair DeriveMovableShading(float x) {
  if (x < 1.0f) return {1.0f, static_cast<float>(static_cast<double>(x) - 0.05)};
  return {0.0f, 1.0f};
}

TransparentRecord ConvertOpeningRecord(const OldOpeningRecord& old, bool& notice) {
  TransparentRecord r;
  apply_moves(old, r, kOldOpeningMoves);
  r.set_text("VersionTag", "2022");
  r.set_i16("Orientation",
            ConvertOrientation(old.i16("Orientation"), old.i16("IncludeInCalculation") == 1, notice));
  // Derived from the old factor, which lies at another offset than in the new record.
  const MovableShadingPair pair = DeriveMovableShading(old.f32("DeviceShadingFactor"));
  r.set_f32("MovableShading", pair.has_device);
  r.set_f32("DeviceLightTransmittance", pair.value);
  r.set_f32("DeviceSolarReflectance", 0.7f);
  r.set_f32("Blinds45", 1.0f);
  return r;
}

OpaqueRecord ConvertOpaqueRecord(const OpaqueRecord& old, bool& notice) {
  OpaqueRecord r;
  copy_ranges(old, r, kOpaqueKept);
  r.set_text("VersionTag", "2020.4");
  r.set_i16("Orientation", ConvertOrientation(old.i16("Orientation"), old.i16("IncludeInCalculation") == 1, notice));
  return r;
}

ThermalBridgeRecord ConvertThermalBridgeRecord(const ThermalBridgeRecord& old) {
  ThermalBridgeRecord r;
  copy_ranges(old, r, kThermalBridgeKept);
  r.set_text("VersionTag", "2020");
  return r;
}

FloorRecord ConvertFloorRecord(const FloorRecord& old) {
  FloorRecord r;
  copy_ranges(old, r, kFloorKept);
  r.set_text("VersionTag", "2020");
  return r;
}

UnheatedSpaceRecord ConvertUnheatedSpaceRecord(const UnheatedSpaceRecord& old, bool& notice) {
  UnheatedSpaceRecord r;
  copy_ranges(old, r, kUnheatedSpaceKept);
  r.set_text("VersionTag", "v2023");
  ConvertOrientationList(old, r, "OpaqueOrientation_e", "OpaqueInUse_e", true, notice);
  ConvertOrientationList(old, r, "GlazedOrientation_e", "GlazedInUse_e", false, notice);
  // Set after the copy, so the value holds whatever the old record contained.
  r.set_f32("SpaceInUse", 1.0f);
  return r;
}

CurtainWallRecord ConvertCurtainWallRecord(const OldCurtainWallRecord& old, bool& notice) {
  CurtainWallRecord r;
  apply_moves(old, r, kOldCurtainWallMoves);
  r.set_text("VersionTag", "2022");
  r.set_i16("Orientation", ConvertOrientation(old.i16("Orientation"), old.i16("Included") == 1, notice));
  const MovableShadingPair pair = DeriveMovableShading(old.f32("DeviceShadingFactor"));
  r.set_f32("HasShadingDevice", pair.has_device);
  r.set_f32("DeviceLightTransmittance", pair.value);
  r.set_f32("DeviceSolarReflectance", 0.7f);
  r.set_f32("DeviceBlinds45", 1.0f);
  return r;
}

bool ImportOpeningFiles(ImportRun& run) {
  return ConvertWithNotice<OldOpeningRecordLayout, TransparentRecordLayout>(
      run, 'O', {"OPN", "OK4", "OUT"}, [&run](const OldOpeningRecord& old, bool& notice) {
        // Gathers the highest opening number over all converted records; excluded openings count
        // too, as the flag is not consulted.
        run.last_opening_id = std::max(run.last_opening_id, old.f32("OpeningId"));
        return ConvertOpeningRecord(old, notice);
      });
}

bool ImportOpaqueFiles(ImportRun& run) {
  return ConvertWithNotice<OpaqueRecordLayout, OpaqueRecordLayout>(run, 'S', {"STN"}, ConvertOpaqueRecord);
}

bool ImportThermalBridgeFiles(ImportRun& run) {
  // Thermal bridges, like floors, have no orientation to convert, so no notice is needed and
  // ConvertZoneFiles is called directly.
  return ConvertZoneFiles<ThermalBridgeRecordLayout, ThermalBridgeRecordLayout>(run, 'J', {"JPG"},
                                                                               ConvertThermalBridgeRecord);
}

bool ImportFloorFiles(ImportRun& run) {
  return ConvertZoneFiles<FloorRecordLayout, FloorRecordLayout>(run, 'P', {"PDF", "PD5", "PD4", "PD3", "PD2", "PD1"},
                                                               ConvertFloorRecord);
}

bool ImportUnheatedSpaceFiles(ImportRun& run) {
  return ConvertWithNotice<UnheatedSpaceRecordLayout, UnheatedSpaceRecordLayout>(run, 'Z', {"ZIP"},
                                                                                ConvertUnheatedSpaceRecord);
}

bool ImportCurtainWallFiles(ImportRun& run) {
  return ConvertWithNotice<OldCurtainWallRecordLayout, CurtainWallRecordLayout>(run, 'C', {"CSV"},
                                                                               ConvertCurtainWallRecord);
}

bool ImportCollectorFiles(ImportRun& run, const TaskRecord& task) {
  return ConvertZoneFiles<CollectorSystemRecordLayout, CollectorSystemRecordLayout>(
      run, 'K', {"KCE"}, [&task](const CollectorSystemRecord& old) {
        // The layout is unchanged, so the whole record is kept, version tag included, and just the
        // climate name, latitude and albedo are replaced with those of the task. `task` must
        // therefore hold its final values before this import runs.
        CollectorSystemRecord r = old;
        CopySolarLocation(r, task);
        return r;
      });
}

bool ImportPvSystemFiles(ImportRun& run, const TaskRecord& task) {
  return ConvertZoneFiles<PvSystemRecordLayout, PvSystemRecordLayout>(run, 'F', {}, [&task](const PvSystemRecord& old) {
    PvSystemRecord r = old;
    CopySolarLocation(r, task);
    return r;
  });
}

}  // namespace import_previous
