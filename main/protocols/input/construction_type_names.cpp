/*
 * Resolves construction-type codes to display texts through a fixed table, and marks the
 * compositions that a task's constructions name. The marking has two phases: the zone files and
 * the DT3 file are first gathered into one UsedNames set, then the name of each composition is
 * looked up in that set. The code lookup reads no task data and shares nothing with the scan.
 */
#include "main/protocols/input/construction_type_names.h"

#include <utility>

#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_link_record.h"
#include "common/string_table.h"
#include "main/protocols/input/type_usage.h"
#include "platform/text/fixed_text.h"

namespace protocols {
namespace {

using namespace common::records;

// Maps a code to its string-table id. The 11 and 22 forms of a code may share an id (WallExtH:
// 29506) or differ (RoofSlop: 29508 and 29632), so each form needs its own row. A form without a
// row, such as CoolCham22, gets the general text.
constexpr std::pair<std::string_view, int> kTypeCodeTexts[] = {
    {"WallExtH11", 29506}, {"WallExtH22", 29506}, {"WallExtL11", 29507}, {"WallExtL22", 29507},
    {"RoofSlop11", 29508}, {"RoofSlop22", 29632}, {"RoofFlat11", 29509}, {"RoofFlat22", 29633},
    {"FloorExt11", 29510}, {"FloorExt22", 29510}, {"FloorAtt11", 29511}, {"FloorAtt22", 29511},
    {"WallAttH11", 29512}, {"WallAttH22", 29512}, {"WallAttL11", 29513}, {"WallAttL22", 29513},
    {"FloorGro11", 29514}, {"FloorGro22", 29514}, {"WallGrou11", 29515}, {"WallGrou22", 29515},
    {"CeilIntU11", 29516}, {"WallIntU11", 29517}, {"CeilIntT11", 29518}, {"WallIntT11", 29519},
    {"CeilTemE11", 29520}, {"WallTemE11", 29521}, {"FloorTeG11", 29522}, {"WallTemG11", 29523},
    {"WallNeig11", 29524}, {"WallNeig22", 29524}, {"Ceil_10C11", 29525}, {"Ceil_10C22", 29525},
    {"Wall_10C11", 29526}, {"Wall_10C22", 29526}, {"Ceil_5C_11", 29527}, {"Ceil_5C_22", 29527},
    {"Wall_5C_11", 29528}, {"Wall_5C_22", 29528}, {"CoolCham11", 29529}, {"WinExtVe11", 29531},
    {"WinExtVe22", 29531}, {"WinExtSl11", 29532}, {"WinExtSl22", 29639}, {"DoorExtV11", 29533},
    {"DoorExtV22", 29533}, {"WinDoHTe11", 29534}, {"WinDoTeE11", 29535}, {"WinExtST11", 29536},
    {"CurtainW11", 29537}, {"CurtWall22", 29537}, {"FloorCrw22", 29634}, {"Ceil_IUu22", 29635},
    {"Wall_IUu22", 29636}, {"Ceil_IUh22", 29637}, {"Wall_IUh22", 29638}, {"WinDoHUh22", 29640},
    {"WinDoHUu22", 29641},
};

UsedNames CompositionReferences(const ProtocolRun& run) {
  UsedNames used;
  // The braces list endings that begin with the zone letter but are not zone files: "Dum.STN" is
  // skipped even when its length fits the record.
  for (const auto& path : ZoneFiles(run.task_base, 'S', {"STN"}))
    ForEachRecord<OpaqueRecordLayout>(run.host, path, [&](const OpaqueRecord& r) { used.Add(r.text("TypeName")); });
  for (const auto& path : ZoneFiles(run.task_base, 'P', {"PDF", "PD5", "PD4", "PD3", "PD2", "PD1"}))
    ForEachRecord<FloorRecordLayout>(run.host, path, [&](const FloorRecord& r) {
      used.Add(r.text("CompositionName"));
      // The basement wall counts with the heated-basement method only (the field the layout names
      // FloorType holds the input method).
      if (r.i16("FloorType") == 2) used.Add(r.text("WallCompositionName"));
    });
  for (const auto& path : ZoneFiles(run.task_base, 'Z', {"ZIP"}))
    ForEachRecord<UnheatedSpaceRecordLayout>(run.host, path, [&](const UnheatedSpaceRecord& r) {
      // The bound must agree with the number of name slots in the record layout; the DT3 scan
      // below relies on the same count for its own field.
      for (std::size_t i = 0; i < 10; ++i) {
        used.Add(r.text("OpaqueName_i", i));
        used.Add(r.text("OpaqueName_e", i));
      }
      // This field can hold a window or curtain-wall type as well as a composition, so it goes
      // through AddPlainName instead of Add.
      used.AddPlainName(r.text("ApproxTypeName"));
    });
  ForEachRecord<ZoneLinkRecordLayout>(run.host, TaskFile(run.task_base, "DT3"), [&](const ZoneLinkRecord& r) {
    for (std::size_t i = 0; i < 10; ++i) used.AddPlainName(r.text("ConstructionName", i));
  });
  return used;
}

}  // namespace

// The lookup is case-sensitive, so "wallexth11" ends at the fallback text. The result refers to
// the string table's entry and does not depend on the lifetime of the argument.
const std::string& TypeCodeText(std::string_view code) {
  const std::string_view trimmed = platform::text::trim_blanks(code);
  for (const auto& [c, id] : kTypeCodeTexts)
    if (c == trimmed) return common::str(id);
  return common::str(29530);
}

void MarkUsedCompositions(const ProtocolRun& run, std::vector<CompositionRecord>& compositions) {
  const UsedNames used = CompositionReferences(run);
  // Both outcomes are written, so a mark loaded with the record or left by an earlier call never
  // survives.
  for (CompositionRecord& c : compositions) c.set_i16("Pouzito", used.Contains(c.text("Nazev")) ? 1 : 0);
}

}  // namespace protocols
