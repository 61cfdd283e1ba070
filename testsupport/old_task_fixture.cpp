/*
 * Builds a small task out of binary record files in the previous layouts, so that an import can be
 * checked against known values. The helpers fill one record each by field name, and
 * WriteOldTaskFixture writes them to files that share the task's base path and differ in their
 * suffix. Some records refer to others by text: the second sub-zone names the own profile in DT9,
 * and the wall names the composition in DT6. Such names must be changed on both sides together.
 */
#include "testsupport/old_task_fixture.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "common/records/old_curtain_wall_record.h"
#include "common/records/old_opening_record.h"
#include "common/records/old_sub_zone_record.h"
#include "common/records/old_task_record.h"
#include "common/records/old_u_file_record.h"
#include "common/records/old_usage_profile_record.h"
#include "common/records/old_zone_record.h"
#include "common/records/record_kinds.h"

namespace testsupport {
namespace {

using namespace common::records;

// Records are written back to back, with no header, count or separator, so a file's length is the
// record size times the number of records. A failed open is also caught by the check at the end,
// because writing to an unopened stream leaves it in a failed state.
template <class L>
void WriteFile(const std::filesystem::path& path, const std::vector<Record<L>>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& r : records) out.write(r.bytes().data(), static_cast<std::streamsize>(r.bytes().size()));
  if (!out) throw std::runtime_error("cannot write fixture file " + path.string());
}

// The texts are blanked before any is set; in the other order the blanking would go over the
// values.
OldTaskRecord TaskData() {
  OldTaskRecord r;
  r.blank_all_texts();
  r.set_text("Verze", "2020");
  r.set_text("NazevBudovy", "Rodinný dům Žďár");
  r.set_text("Zpracovatel", "Ing. Novák");
  r.set_i16("TypBudovy", 0);
  r.set_i16("TypVypoctu", 1);
  r.set_i16("Uroven", 1);
  r.set_i16("KlimaData", 1);
  r.set_text("NazevLokality", "Praha");
  r.set_f32("TeNavrhova", -13.0f);
  r.set_f32("ZemSirka", 50.1f);
  r.set_f32("RozdilOblohy", 11.0f);
  r.set_f32("RychlostVetru", 3.0f);
  r.set_text("UcelPENB", "prodej budovy");
  return r;
}

OldZoneRecord Zone() {
  OldZoneRecord r;
  r.blank_all_texts();
  r.set_text("Verze", "2020");
  r.set_text("Nazev", "Obytná zóna");
  r.set_u8("Zahrnout", 1);
  r.set_u8("Vytapeni", 1);
  r.set_u8("Fotovoltaika", 2);
  r.set_f32("n50", 1.5f);
  r.set_f32("q50", 1.5f);
  // The internal heat capacity closes the humidity block: 165 kJ/(m2.K).
  const float capacity = 165.0f;
  // The value is copied bytewise into bytes 13 to 16 of the block. That position is no multiple of
  // four, and memcpy needs no alignment.
  std::memcpy(r.raw("Vlhkost").data() + 13, &capacity, 4);
  return r;
}

OldSubZoneRecord SubZone(const char* name, bool own_profile) {
  OldSubZoneRecord r;
  r.blank_all_texts();
  r.set_text("VersionTag", "2020");
  r.set_text("Name", name);
  r.set_i16("IncludeInCalculation", 1);
  // The standard one is a classroom: a monthly profile of the previous version that has only a
  // substitute hourly profile now (old position 9).
  r.set_u8("SubZoneKind", own_profile ? 0 : 1);
  // The flag switches both kind fields together: the own profile gives 0 and 1, the standard one 1
  // and 0. The two standard positions below are filled in either case.
  r.set_u8("ProfileKind", own_profile ? 1 : 0);
  r.set_u8("StandardProfileResidential", 0);
  r.set_u8("StandardProfileNonResidential", 9);
  if (own_profile) r.set_text("OwnProfileName", "Můj profil");
  // Volume, air share, air volume, reference area, floor area (the first five Singles of "Sizes").
  const float sizes[] = {300.0f, 80.0f, 240.0f, 100.0f, 90.0f};
  // Each Single takes four bytes, so the reference area, i = 3, starts at byte 12. The values
  // agree with each other: 80 % of the volume 300 is the air volume 240.
  for (int i = 0; i < 5; ++i) std::memcpy(r.raw("Sizes").data() + 4 * i, &sizes[i], 4);
  r.set_f32("DesignInternalTemperature", 20.0f);
  r.set_f32("DwellingUnits", 1.0f);
  r.set_u8("Heated", 1);
  return r;
}

OldUsageProfileRecord Profile() {
  OldUsageProfileRecord r;
  r.blank_all_texts();
  r.set_text("VersionTag", "2020");
  r.set_text("Name", "Můj profil");
  r.set_u8("HotWater.Kind", 2);
  // Thirteen values, 10 at index 0 up to 22 at index 12, all different, so a value read from the
  // wrong index shows.
  for (int m = 0; m < 13; ++m) r.set_f32("HotWater.Monthly", 10.0f + m, m);
  return r;
}

// Puts the tag over the first bytes of a new record and leaves the rest as constructed. The tag
// must not be longer than the record, as no length is checked; an empty tag changes nothing.
template <class L>
Record<L> Tagged(std::string_view tag) {
  Record<L> r;
  std::memcpy(r.mutable_bytes().data(), tag.data(), tag.size());
  return r;
}

}  // namespace

// The suffix is joined as text because base already ends in a dot; the path operator / would put a
// separator between them.
std::filesystem::path OldTaskFile(const OldTaskFixture& fixture, const std::string& suffix) {
  return std::filesystem::path(fixture.base.string() + suffix);
}

OldTaskFixture WriteOldTaskFixture(const std::filesystem::path& dir, const std::string& name) {
  std::filesystem::create_directories(dir);
  OldTaskFixture f{dir / (name + ".wvx"), dir / (name + ".")};
  // The stream is a temporary, so the file is closed at the end of this statement.
  std::ofstream(f.wvx, std::ios::binary) << "Kalorin 2020/21\r\n";

  WriteFile<OldTaskRecordLayout>(OldTaskFile(f, "DT1"), {TaskData()});
  WriteFile<OldZoneRecordLayout>(OldTaskFile(f, "DT2"), {Zone()});
  // Both sub-zones go into one file, the one with the standard profile first and the one with its
  // own profile second.
  WriteFile<OldSubZoneRecordLayout>(OldTaskFile(f, "D01"),
                                    {SubZone("Učebna", false), SubZone("Dílna", true)});
  WriteFile<OldUsageProfileRecordLayout>(OldTaskFile(f, "DT9"), {Profile()});

  auto composition = Tagged<CompositionRecordLayout>("");
  composition.set_text("Nazev", "Obvodová stěna");
  composition.set_i16("ZadaniU", 1);  // given by its U: the wall's record carries it
  WriteFile<CompositionRecordLayout>(OldTaskFile(f, "DT6"), {composition});
  WriteFile<ZoneLinkRecordLayout>(OldTaskFile(f, "DT3"), {Tagged<ZoneLinkRecordLayout>("2019")});
  WriteFile<UnheatedSpaceUseRecordLayout>(OldTaskFile(f, "DT4"), {Tagged<UnheatedSpaceUseRecordLayout>("v2020")});
  WriteFile<EquipmentRecordLayout>(OldTaskFile(f, "DT5"), {Tagged<EquipmentRecordLayout>("v2020")});
  WriteFile<WindowTypeRecordLayout>(OldTaskFile(f, "DT7"), {Tagged<WindowTypeRecordLayout>("")});
  WriteFile<CurtainWallTypeRecordLayout>(OldTaskFile(f, "DT8"), {Tagged<CurtainWallTypeRecordLayout>("")});

  OldOpeningRecord opening;
  opening.set_i16("IncludeInCalculation", 1);
  opening.set_i16("Orientation", 9);
  opening.set_f32("DeviceShadingFactor", 0.8f);
  opening.set_f32("OpeningId", 3.0f);
  WriteFile<OldOpeningRecordLayout>(OldTaskFile(f, "O01"), {opening});

  // A wall of 20 m2 and U 0.25 W/(m2.K): enough envelope for the calculation module.
  auto opaque = Tagged<OpaqueRecordLayout>("2020");
  opaque.blank_all_texts();
  // The version is set again because the blanking just before goes over all texts.
  opaque.set_text("VersionTag", "2020");
  opaque.set_i16("IncludeInCalculation", 1);
  opaque.set_text("TypeName", "Obvodová stěna");  // the composition above: an element has its type
  // Net and gross surface are equal, so no openings are deducted. With U 0.25 and a reduction
  // factor of 1 the wall loses 20 x 0.25 x 1 = 5 W/K.
  opaque.set_f32("NetSurface", 20.0f);
  opaque.set_f32("GrossSurface", 20.0f);
  opaque.set_f32("UValue", 0.25f);
  opaque.set_f32("Slope", 90.0f);
  opaque.set_f32("TemperatureReductionFactor", 1.0f);
  WriteFile<OpaqueRecordLayout>(OldTaskFile(f, "S01"), {opaque});

  OldCurtainWallRecord wall;
  wall.set_i16("Included", 1);
  wall.set_i16("Orientation", 2);
  wall.set_f32("DeviceShadingFactor", 1.0f);
  WriteFile<OldCurtainWallRecordLayout>(OldTaskFile(f, "C01"), {wall});

  WriteFile<PvSystemRecordLayout>(OldTaskFile(f, "F01"), {PvSystemRecord{}});
  return f;
}

}  // namespace testsupport
