/*
 * Builds current records out of old ones by copying chosen fields into a new record of the same
 * type and then writing fixed values over it. Constant tables name the fields to copy, and a
 * static_assert after each range table checks it against its layout while compiling. The Convert
 * functions work on one record and touch no file. The Import functions hand such a converter, with
 * the file's suffix, to ConvertTaskWideFile and return its result unchanged. Within a converter
 * the copy comes first, so a fixed value wins wherever both would write the same field.
 */
#include "main/import/type_file_import.h"

#include "common/records/block_moves.h"
#include "main/import/record_file_conversion.h"

namespace import_previous {
namespace {

using namespace common::records;

// A pair gives the first and last field of a run in layout order, and a lone field is written as
// the same name twice, like TypeCode here. A field later placed inside a run would therefore be
// carried over too.
constexpr FieldRange kWindowTypeKept[] = {{"TypeName", "RenovationStatus"}, {"TypeCode", "TypeCode"}};
static_assert(ranges_are_sound<WindowTypeRecordLayout>(kWindowTypeKept));

constexpr FieldRange kCurtainWallTypeKept[] = {{"TypeName", "TypeName"}, {"InputMethod", "ChangeStatus"}};
static_assert(ranges_are_sound<CurtainWallTypeRecordLayout>(kCurtainWallTypeKept));

// Two ranges instead of one long one: joining them would also carry over any field lying between
// the carbon dioxide factor and the carrier name.
constexpr FieldRange kEquipmentKept[] = {{"Name", "GeneratorCarrierCo2Factor"},
                                         {"GeneratorCarrierName", "GeneratorCarrierName"}};
static_assert(ranges_are_sound<EquipmentRecordLayout>(kEquipmentKept));

constexpr FieldRange kZoneLinkKept[] = {{"FirstZoneIndex", "BridgePsi"}};
static_assert(ranges_are_sound<ZoneLinkRecordLayout>(kZoneLinkKept));

constexpr FieldRange kUnheatedSpaceUseKept[] = {{"SpaceName", "OtherElectricity"}};
static_assert(ranges_are_sound<UnheatedSpaceUseRecordLayout>(kUnheatedSpaceUseKept));

// Fields of a construction type that keep their single value.
constexpr FieldRange kCompositionKept[] = {
    {"Nazev", "Nazev"}, {"TypKce", "TypKce"},         {"DeltaU", "DeltaU"}, {"Rsi", "Rse"},
    {"Uprimo", "Emisivita"}, {"ZadaniU", "ZmenaNZU"}, {"KodTypu", "KodTypu"},
};
// Covers the single-value fields only. The per-layer fields are listed separately below and are
// copied by slot, not as whole ranges.
static_assert(ranges_are_sound<CompositionRecordLayout>(kCompositionKept));

// Per-layer lists (one element per slot) and per-layer tables (slot fastest, then the column count):
// the previous version used the first fifteen slots.
struct LayerList {
  std::string_view name;
  // Must divide the field's element count without remainder, because the converter gets the slots
  // per column by integer division.
  std::size_t columns;
};
constexpr LayerList kCompositionLayerLists[] = {
    {"Pouzit", 1},       {"NazevVrstvy", 1},   {"D", 1},         {"La", 1},          {"C", 1},
    {"Ro", 1},           {"VypL_Volby", 6},    {"VypL_Vzduch", 14}, {"VypL_Rozmery", 8}, {"VypL_Texty", 10},
    {"VypL_Hodnoty", 22}, {"VypL_C", 6},       {"VypL_Ro", 6},   {"VypL_Volby2", 6}, {"Spad1", 20},
    {"Spad2", 20},       {"Spad3", 20},        {"Barva", 1},     {"BarvaPopis", 1},  {"Nezapocitat", 1},
};

}  // namespace

CompositionRecord ConvertCompositionRecord(const CompositionRecord& old) {
  CompositionRecord r;
  copy_ranges(old, r, kCompositionKept);
  for (const LayerList& list : kCompositionLayerLists) {
    // The column length comes from the record itself, so a list may have more slots than the
    // previous version used.
    const std::size_t slots = CompositionRecord::count(list.name) / list.columns;
    // Slots run fastest, so column k starts at element slots * k. With 20 slots, for example,
    // column 2 starts at element 40 and its used layers are elements 40 to 54; 55 to 59 stay as
    // the new record has them. One copy of 15 * columns elements would put later columns in the
    // wrong place.
    for (std::size_t k = 0; k < list.columns; ++k) copy_elements(old, r, list.name, slots * k, kUsedLayers);
  }
  r.set_text("Verze", kCompositionRecordVersion);
  r.set_f32("Rezerva9", 20.0f);
  r.set_f32("Alfa", 0.6f);
  r.set_i16("CharakterKce", 2);
  r.set_i16("Usporadani", 3);
  return r;
}

WindowTypeRecord ConvertWindowTypeRecord(const WindowTypeRecord& old) {
  WindowTypeRecord r;
  copy_ranges(old, r, kWindowTypeKept);
  r.set_f32("PaneCount", 1.0f);
  r.set_text("VersionTag", "v2022");
  return r;
}

CurtainWallTypeRecord ConvertCurtainWallTypeRecord(const CurtainWallTypeRecord& old) {
  CurtainWallTypeRecord r;
  copy_ranges(old, r, kCurtainWallTypeKept);
  r.set_text("VersionTag", "v2022");
  r.set_f32("Absorptance", 0.6f);
  // Stored as a single although it is an index, hence set_f32 and 1.0f.
  r.set_f32("PaneCountIndex", 1.0f);
  return r;
}

EquipmentRecord ConvertEquipmentRecord(const EquipmentRecord& old) {
  EquipmentRecord r;
  copy_ranges(old, r, kEquipmentKept);
  r.set_text("VersionTag", "v2022");
  // This flag is also a single in the layout, so "on" is written as 1.0f.
  r.set_f32("HasBypass", 1.0f);
  return r;
}

ZoneLinkRecord ConvertZoneLinkRecord(const ZoneLinkRecord& old) {
  ZoneLinkRecord r;
  copy_ranges(old, r, kZoneLinkKept);
  // The tag here is "2020", not the "v2022" of the window, curtain wall, equipment and unheated
  // space records, so one shared constant would not fit them all.
  r.set_text("VersionTag", "2020");
  return r;
}

UnheatedSpaceUseRecord ConvertUnheatedSpaceUseRecord(const UnheatedSpaceUseRecord& old) {
  UnheatedSpaceUseRecord r;
  copy_ranges(old, r, kUnheatedSpaceUseKept);
  r.set_text("VersionTag", "v2022");
  r.set_f32("IncludeInCalculation", 1.0f);
  return r;
}

bool ImportCompositionFile(ImportRun& run) {
  // The same layout stands for source and target because the converter takes and returns the same
  // record type.
  return ConvertTaskWideFile<CompositionRecordLayout, CompositionRecordLayout>(run, "DT6", ConvertCompositionRecord);
}
bool ImportWindowTypeFile(ImportRun& run) {
  return ConvertTaskWideFile<WindowTypeRecordLayout, WindowTypeRecordLayout>(run, "DT7", ConvertWindowTypeRecord);
}
bool ImportCurtainWallTypeFile(ImportRun& run) {
  return ConvertTaskWideFile<CurtainWallTypeRecordLayout, CurtainWallTypeRecordLayout>(run, "DT8",
                                                                                      ConvertCurtainWallTypeRecord);
}
bool ImportEquipmentFile(ImportRun& run) {
  return ConvertTaskWideFile<EquipmentRecordLayout, EquipmentRecordLayout>(run, "DT5", ConvertEquipmentRecord);
}
bool ImportZoneLinkFile(ImportRun& run) {
  return ConvertTaskWideFile<ZoneLinkRecordLayout, ZoneLinkRecordLayout>(run, "DT3", ConvertZoneLinkRecord);
}
bool ImportUnheatedSpaceUseFile(ImportRun& run) {
  return ConvertTaskWideFile<UnheatedSpaceUseRecordLayout, UnheatedSpaceUseRecordLayout>(run, "DT4",
                                                                                        ConvertUnheatedSpaceUseRecord);
}

}  // namespace import_previous
