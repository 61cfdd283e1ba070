/*
 * Builds the lists of types that an unheated space's opening rows can take and names the type
 * files that could not be read. LoadGlazedTypes reads the window and curtain-wall records first,
 * then walks the choices of LoadInterfaceTypeChoices and completes each glazed one from the record
 * its number points at. A failed read gives an empty record list there without any error, so only
 * UnreadableTypeFiles, which tries the files again, tells a caller about it. Nothing is kept
 * between calls.
 */
#include "main/pages/unheated/unheated_space_types.h"

#include <string>

#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::unheated {

namespace rec = common::records;

// With 3 m² transparent at 1.5 and 1 m² opaque at 0.7 the result is (0.7 + 4.5) / 4 = 1.3. The
// test on the area prevents a division by zero.
float CurtainWallUN20(float areaTransparent, float areaOpaque, float un20Transparent, float un20Opaque) {
  const float area = areaTransparent + areaOpaque;
  return area > 0 ? (areaOpaque * un20Opaque + areaTransparent * un20Transparent) / area : 0.0f;
}

namespace {

template <class L>
std::vector<rec::Record<L>> TypeRecords(const std::filesystem::path& taskBase) {
  // An empty vector stands for a failed read, so each later RecordOf lookup on it returns nullptr.
  auto records = rec::read_whole_records<L>(rec::task_file_path(taskBase, std::string(L::kFileSuffix)));
  return records ? *records : std::vector<rec::Record<L>>{};
}

// The record a choice names, nullptr when its file changed under it.
template <class R>
const R* RecordOf(const std::vector<R>& records, int record) {
  // Record numbers count from 1: record 1 is element 0, while 0, negative numbers and numbers past
  // the end give nullptr. The pointer leads into the vector and lasts only as long as its elements
  // stay in place.
  return record >= 1 && static_cast<std::size_t>(record) <= records.size() ? &records[static_cast<std::size_t>(record) - 1]
                                                                           : nullptr;
}

// The versions whose records carry a requirement code; an older type is the user's own.
bool CurrentVersion(std::string_view stored) {
  const std::string_view tag = platform::text::trim_blanks(stored);
  return tag == "v2023" || tag == "v2022" || tag == "v2020";
}

void TakeWindow(GlazedTypeEntry& t, const rec::WindowTypeRecord& r) {
  t.g = r.f32("SolarTransmittance");
  t.emissivity = r.f32("Emissivity");
  if (r.i16("UInputMode") != 2) {  // a U entered without dimensions fixes neither area nor glazing
    t.area = r.f32("Width") * r.f32("Height");
    t.glazedShare = r.f32("GlazingCorrection");
  }
  const bool current = CurrentVersion(r.text("VersionTag"));
  if (current) t.code = std::string(platform::text::trim_blanks(r.text("TypeCode")));
  // An older window type gets no requirement value and keeps the code its choice came with.
  t.un20 = current ? r.f32("UN20") : 0.0f;
}

void TakeCurtainWall(GlazedTypeEntry& t, const rec::CurtainWallTypeRecord& r) {
  t.g = r.f32("SolarTransmittance");
  t.emissivity = r.f32("EmissivityGlazing");
  const float transparent = r.f32("AreaTransparent"), opaque = r.f32("AreaOpaque");
  t.area = transparent + opaque;
  // A factor of 0.8 with 3 m² transparent and 1 m² opaque gives 0.8 * 3 / 4 = 0.6. Without area
  // the share is 1, again to avoid dividing by zero.
  t.glazedShare = transparent + opaque > 0 ? r.f32("GlazingFactor") * transparent / (transparent + opaque) : 1.0f;
  // Unlike a window's, this value is taken whatever the version; only the code differs for older
  // types.
  t.un20 = CurtainWallUN20(transparent, opaque, r.f32("URequiredTransparent"), r.f32("URequiredOpaque"));
  if (!CurrentVersion(r.text("VersionTag"))) t.code = "IndivInput";
}

}  // namespace

std::vector<GlazedTypeEntry> LoadGlazedTypes(const std::filesystem::path& taskBase) {
  const auto windows = TypeRecords<rec::WindowTypeRecordLayout>(taskBase);
  const auto curtainWalls = TypeRecords<rec::CurtainWallTypeRecordLayout>(taskBase);
  std::vector<GlazedTypeEntry> glazed;
  for (auto& choice : zoneinterfaces::LoadInterfaceTypeChoices(taskBase)) {
    if (choice.kind == zoneinterfaces::InterfaceTypeKind::Composition) continue;
    GlazedTypeEntry t;
    // Moves the choice into the base part of the entry; from here on read t, because choice has
    // been moved from.
    static_cast<zoneinterfaces::InterfaceTypeChoice&>(t) = std::move(choice);
    t.picker = t.text;
    if (t.kind == zoneinterfaces::InterfaceTypeKind::Window) {
      // The cut is counted in characters but made in bytes: "¨" takes two bytes in UTF-8, so the
      // name starts at byte 3.
      t.picker = t.text.substr(platform::text::first_characters(t.text, 2).size());  // without "¨ "
      if (const auto* r = RecordOf(windows, t.record)) TakeWindow(t, *r);
    } else if (const auto* r = RecordOf(curtainWalls, t.record)) {
      TakeCurtainWall(t, *r);
    }
    // An entry whose record was not found is still listed, with zero values and no area or glazed
    // share.
    glazed.push_back(std::move(t));
  }
  return glazed;
}

namespace {

template <class L>
bool Unreadable(const std::filesystem::path& file) {
  // With the error code, exists does not throw; a file that is absent, or whose presence cannot be
  // determined, is not reported.
  std::error_code ec;
  return std::filesystem::exists(file, ec) && !rec::read_whole_records(file, L::kLength);
}

}  // namespace

std::vector<std::filesystem::path> UnreadableTypeFiles(const std::filesystem::path& taskBase) {
  std::vector<std::filesystem::path> files;
  // The layout object passed in only selects L; its value is not used.
  const auto check = [&]<class L>(L) {
    const auto file = rec::task_file_path(taskBase, std::string(L::kFileSuffix));
    if (Unreadable<L>(file)) files.push_back(file);
  };
  check(rec::CompositionRecordLayout{});
  check(rec::WindowTypeRecordLayout{});
  check(rec::CurtainWallTypeRecordLayout{});
  return files;
}

std::string UnreadableTypeFileMessage(const std::filesystem::path& file) {
  return "Soubor s typy konstrukcí nelze přečíst:\r\n" + file.string() +
         "\r\n\r\nTypy z tohoto souboru proto nejsou v seznamech nabídnuty, ostatní seznamy jsou úplné.";
}

int FindEntry(const std::vector<std::string>& entries, std::string_view name) {
  const std::string_view wanted = platform::text::trim_blanks(name);
  // The loop runs on after a match, so for {"A", "B", "A "} the name "A" gives 2.
  int found = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (platform::text::trim_blanks(entries[i]) == wanted) found = static_cast<int>(i);
  return found;
}

}  // namespace pages::unheated
