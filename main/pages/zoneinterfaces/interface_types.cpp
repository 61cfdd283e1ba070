/*
 * Builds the list of types a zone-interface row can choose from and finds an entry again by its
 * text. Three type files are read in turn, and records without a U above 0 are left out, yet they
 * still count in the numbering, so a record number remains the position in its file.
 * FindTypeChoice returns an index into the vector it was given, so an index must not outlive a
 * rebuild of the list.
 */
#include "main/pages/zoneinterfaces/interface_types.h"

#include <cmath>

#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "platform/text/fixed_text.h"

namespace pages::zoneinterfaces {
namespace {

namespace rec = common::records;

template <class L>
std::vector<rec::Record<L>> ReadTypeFile(const std::filesystem::path& taskBase) {
  auto records = rec::read_whole_records<L>(rec::task_file_path(taskBase, std::string(L::kFileSuffix)));
  return records ? *records : std::vector<rec::Record<L>>{};
}

std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

// The entry text: the prefix and the name, or the prefix and "<unnamed text> <record>".
std::string EntryText(std::string_view prefix, std::string_view name, int unnamedText, int record) {
  // A third window without a name becomes "¨ ", text 5134 and " 3"; the number keeps unnamed types
  // of one file apart when they are looked up by text.
  const std::string trimmed = Trimmed(name);
  return std::string(prefix) + (trimmed.empty() ? common::str(unnamedText) + " " + std::to_string(record) : trimmed);
}

// Compositions and windows with any other tag get "IndivInput" in place of their stored code, so
// no requirement values are looked up for them.
bool CurrentVersion(std::string_view tag) {
  const std::string t = Trimmed(tag);
  return t == "v2022" || t == "v2020";
}

// Rounds instead of truncating, so 1.9999 gives 2. NaN and infinity become 0, because casting them
// to int is undefined.
int Whole(float v) { return std::isfinite(v) ? static_cast<int>(std::nearbyint(v)) : 0; }

}  // namespace

std::vector<InterfaceTypeChoice> LoadInterfaceTypeChoices(const std::filesystem::path& taskBase) {
  std::vector<InterfaceTypeChoice> choices;
  const auto compositions = ReadTypeFile<rec::CompositionRecordLayout>(taskBase);
  for (std::size_t i = 0; i < compositions.size(); ++i) {
    const auto& r = compositions[i];
    const bool direct = r.i16("ZadaniU") != 0;
    // A directly entered U needs no layers. Otherwise the layers must add up to a resistance above
    // 0; the negated comparison also drops NaN.
    if (!direct && !(constructiontypes::LayerResistance(r) > 0)) continue;
    const float u = constructiontypes::CompositionU(r);
    if (!(u > 0)) continue;
    const int n = static_cast<int>(i + 1);
    choices.push_back({InterfaceTypeKind::Composition, n, EntryText("", r.text("Nazev"), 5134, n), u,
                       CurrentVersion(r.text("Verze")) ? Trimmed(r.text("KodTypu")) : "IndivInput", 0, 0, 0, 0,
                       r.i16("ZmenaNZU")});
  }
  const auto windows = ReadTypeFile<rec::WindowTypeRecordLayout>(taskBase);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const auto& r = windows[i];
    if (!(r.f32("Uw") > 0)) continue;
    const int n = static_cast<int>(i + 1);
    choices.push_back({InterfaceTypeKind::Window, n, EntryText("¨ ", r.text("TypeName"), 5134, n), r.f32("Uw"),
                       CurrentVersion(r.text("VersionTag")) ? Trimmed(r.text("TypeCode")) : "IndivInput", 0, 0, 0, 0,
                       Whole(r.f32("RenovationStatus"))});
  }
  const auto curtainWalls = ReadTypeFile<rec::CurtainWallTypeRecordLayout>(taskBase);
  for (std::size_t i = 0; i < curtainWalls.size(); ++i) {
    const auto& r = curtainWalls[i];
    if (!(r.f32("USection") > 0)) continue;
    const int n = static_cast<int>(i + 1);
    // Filled by position: reordering the float fields of InterfaceTypeChoice would swap areas and
    // U values without a compile error.
    choices.push_back({InterfaceTypeKind::CurtainWall, n, EntryText("° ", r.text("TypeName"), 17420, n),
                       r.f32("USection"), Trimmed(r.text("RequirementCode")), r.f32("AreaTransparent"),
                       r.f32("AreaOpaque"), r.f32("URequiredTransparent"), r.f32("URequiredOpaque"),
                       Whole(r.f32("ChangeStatus"))});
  }
  return choices;
}

int FindTypeChoice(const std::vector<InterfaceTypeChoice>& choices, std::string_view name) {
  const std::string wanted = Trimmed(name);
  int found = -1;
  // The prefix takes part in the comparison, so "A" does not find the window "¨ A". An empty name
  // finds nothing, as EntryText never yields an empty text.
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (Trimmed(choices[i].text) == wanted) found = static_cast<int>(i);
  return found;
}

}  // namespace pages::zoneinterfaces
