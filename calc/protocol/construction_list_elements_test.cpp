// Tests of the list elements of ground-contact (P) and unheated-space (Z) records written with the
// layouts' named fields: every value reaches its member, the methods and cases of a ground record give
// their elements and codes, the single construction and the interior slots of a space give theirs with
// the full name or the name without the kind prefix; and the list rows built from such zone files.
#include "calc/protocol/construction_list_elements.h"

#include <gtest/gtest.h>

#include "calc/model/calc_record_files.h"
#include "calc/run/recording_progress_view.h"
#include "calc/protocol/construction_lists.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using namespace common::records;

// Callers name the layout because L cannot be deduced from a braced list, not even from an empty
// one. ASSERT_TRUE needs a void function and returns only from this helper: a failed write marks
// the test as failed, but the caller's next lines still run.
template <class L>
void WriteFile(const std::filesystem::path& path, const std::vector<Record<L>>& records) {
  ASSERT_TRUE(write_records<L>(path, records).has_value());
}

// A slab on ground (case 0) with distinct values in every field the list reads.
FloorRecord Slab(const char* name) {
  FloorRecord r = new_floor_record(0);
  r.set_i16("Included", 1);
  r.set_i16("CalcMethod", 0);
  r.set_i16("FloorType", 0);
  r.set_text("CompositionName", name);
  r.set_text("TypeCode", "FloorGro11");
  // State 2 reaches the element as ChangeState; ChangedArgument turns it into 1, which the row
  // test reads back as Changed.
  r.set_i16("ChangedConstruction", 2);
  r.set_f32("FloorArea", 80);
  r.set_f32("SlabFloorResistance", 3.83f);  // U = 1 / (3.83 + 0.17) = 0.25
  r.set_f32("UN20", 0.45f);
  r.set_f32("URec", 0.3f);
  r.set_f32("URq", 0.4f);
  r.set_f32("ResultRef1Floor1", 0.22f);
  // The results 11 to 15 are markers, not products of area and U (80 x 0.25 would be 20), so a
  // list that calculated them instead of copying the stored fields would fail.
  r.set_f32("HFloor", 11);
  r.set_f32("HRequirement", 12);
  r.set_f32("AnnualLossFloor", 13);
  r.set_f32("HRefFloor", 14);
  r.set_f32("HRef2Floor", 15);
  return r;
}

// A heated basement (case 2) with its wall values beside the floor's.
FloorRecord Basement(int16_t scope) {
  // Starting from the slab keeps its area, limits and markers 11 to 15 for the floor, so only what
  // differs in a basement is set here.
  FloorRecord r = Slab("Podlaha sklepa");
  r.set_i16("FloorType", 2);
  // Scope 0 gives floor and wall, 1 the floor alone, 2 the wall alone.
  r.set_i16("BasementScope", scope);
  // The slab's 3.83 is still in the record. Reading that field by mistake would give 0.25, while 1
  // / (1.83 + 0.17) gives the expected 0.5.
  r.set_f32("HeatedBasementFloorResistance", 1.83f);  // U = 0.5
  r.set_text("WallCompositionName", "Stěna sklepa");
  r.set_text("WallTypeCode", "WallGrou11");
  // The wall's state differs from the floor's 2, so a mix-up shows. State 3 also gives a
  // ChangedArgument of 0, which the row test relies on.
  r.set_i16("ChangedWall", 3);
  r.set_f32("HeatedBasementWallArea", 40);
  // The wall adds 0.13 where the floor adds 0.17: 1 / (3.87 + 0.13) = 0.25. With 0.17 the result
  // would be about 0.2475, and the comparison would fail.
  r.set_f32("HeatedBasementWallResistance", 3.87f);  // U = 0.25
  r.set_f32("WallUN20", 0.46f);
  r.set_f32("WallURec", 0.31f);
  r.set_f32("WallURq", 0.41f);
  r.set_f32("ResultRef1Wall1", 0.23f);
  r.set_f32("HWall", 21);
  r.set_f32("HRequirementWall", 22);
  r.set_f32("AnnualLossWall", 23);
  r.set_f32("HRefWall", 24);
  r.set_f32("HRef2Wall", 25);
  return r;
}

// The size is asserted first because e[0] on an empty vector is undefined. EXPECT_FLOAT_EQ allows
// a few units in the last place, which U needs since it comes from a division.
TEST(GroundListElements, SlabCarriesEveryValueOfItsFields) {
  const auto e = GroundListElements(Slab("Podlaha"));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Name, "Podlaha");
  EXPECT_EQ(e[0].Group, kGroupGround);
  EXPECT_EQ(e[0].Boundary, "ZEM");
  EXPECT_EQ(e[0].IdCode, "PZ");
  EXPECT_FLOAT_EQ(e[0].A, 80);
  EXPECT_FLOAT_EQ(e[0].U, 0.25f);
  EXPECT_FLOAT_EQ(e[0].Uref, 0.22f);
  EXPECT_FLOAT_EQ(e[0].Urq, 0.4f);
  EXPECT_FLOAT_EQ(e[0].Urc, 0.3f);
  EXPECT_FLOAT_EQ(e[0].UN20, 0.45f);
  // Ht, HtN20, Loss, HtRef and HtAbc come from HFloor, HRequirement, AnnualLossFloor, HRefFloor
  // and HRef2Floor. Their markers all differ, so swapping two fields fails here.
  EXPECT_FLOAT_EQ(e[0].Ht, 11);
  EXPECT_FLOAT_EQ(e[0].HtN20, 12);
  EXPECT_FLOAT_EQ(e[0].Loss, 13);
  EXPECT_FLOAT_EQ(e[0].HtRef, 14);
  EXPECT_FLOAT_EQ(e[0].HtAbc, 15);
  EXPECT_EQ(e[0].ChangeState, 2);
}

// With both parts in scope the floor is element 0 and the wall element 1. The wall must take its
// own fields throughout: markers 21 to 25 against the floor's 11 to 15, and state 3 against 2.
TEST(GroundListElements, HeatedBasementGivesFloorAndWallByScope) {
  const auto both = GroundListElements(Basement(0));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].Name, "Podlaha sklepa");
  EXPECT_FLOAT_EQ(both[0].U, 0.5f);
  EXPECT_EQ(both[0].IdCode, "PZ");
  const ListElement& wall = both[1];
  EXPECT_EQ(wall.Name, "Stěna sklepa");
  EXPECT_EQ(wall.Group, kGroupGround);
  EXPECT_EQ(wall.Boundary, "ZEM");
  EXPECT_EQ(wall.IdCode, "SZ");
  EXPECT_FLOAT_EQ(wall.A, 40);
  EXPECT_FLOAT_EQ(wall.U, 0.25f);
  EXPECT_FLOAT_EQ(wall.Uref, 0.23f);
  EXPECT_FLOAT_EQ(wall.Urq, 0.41f);
  EXPECT_FLOAT_EQ(wall.Urc, 0.31f);
  EXPECT_FLOAT_EQ(wall.UN20, 0.46f);
  EXPECT_FLOAT_EQ(wall.Ht, 21);
  EXPECT_FLOAT_EQ(wall.HtN20, 22);
  EXPECT_FLOAT_EQ(wall.Loss, 23);
  EXPECT_FLOAT_EQ(wall.HtRef, 24);
  EXPECT_FLOAT_EQ(wall.HtAbc, 25);
  EXPECT_EQ(wall.ChangeState, 3);

  // The fields of both parts stay filled, so the scope alone decides which one is listed, and the
  // code PZ or SZ tells which it was.
  const auto floor_only = GroundListElements(Basement(1));
  ASSERT_EQ(floor_only.size(), 1u);
  EXPECT_EQ(floor_only[0].IdCode, "PZ");
  const auto walls_only = GroundListElements(Basement(2));
  ASSERT_EQ(walls_only.size(), 1u);
  EXPECT_EQ(walls_only[0].IdCode, "SZ");
}

// FloorType selects the resistance field that gives U, and the type code can move the element to
// another group, boundary and code. Each case starts from a fresh slab, so no setting leaks from
// one to the next.
TEST(GroundListElements, OtherCasesAndTheReductionFactorMethod) {
  FloorRecord crawl = Slab("Podlaha");
  crawl.set_i16("FloorType", 1);
  crawl.set_f32("CrawlFloorResistance", 2.16f);  // U = 1 / (2.16 + 0.34) = 0.4
  crawl.set_text("TypeCode", "FloorExt11");      // a group of its own: over the exterior
  auto e = GroundListElements(crawl);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_FLOAT_EQ(e[0].U, 0.4f);
  EXPECT_EQ(e[0].Boundary, "EXT");
  EXPECT_EQ(e[0].IdCode, "PO");

  FloorRecord unheated = Slab("Podlaha");
  unheated.set_i16("FloorType", 3);
  // 1 / (4.66 + 0.34) = 0.2, with the same addition as in case 1; the slab's 0.17 would give about
  // 0.207.
  unheated.set_f32("UnheatedFloorResistance", 4.66f);  // U = 0.2
  unheated.set_text("TypeCode", "");
  e = GroundListElements(unheated);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_FLOAT_EQ(e[0].U, 0.2f);
  EXPECT_EQ(e[0].Group, kGroupUnheatedSpaces);
  EXPECT_EQ(e[0].Boundary, "NEVYT");
  EXPECT_EQ(e[0].IdCode, "KN");

  FloorRecord reduced = Slab("Podlaha");
  // Method 1 has its own area and U, so 30 and 0.35 must replace the slab's 80 and 0.25. Ht still
  // comes from HFloor: 11, not 30 x 0.35 x 0.6 = 6.3.
  reduced.set_i16("CalcMethod", 1);
  reduced.set_f32("ReducedArea", 30);
  reduced.set_f32("ReducedU", 0.35f);
  reduced.set_f32("ReductionFactor", 0.6f);
  e = GroundListElements(reduced);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_FLOAT_EQ(e[0].A, 30);
  EXPECT_FLOAT_EQ(e[0].U, 0.35f);
  EXPECT_FLOAT_EQ(e[0].Ht, 11);
  EXPECT_EQ(e[0].IdCode, "KZ");
  // Only the type code changes, and KZ becomes KN. The at(0) call throws on an empty list, which
  // fails the test instead of reading out of range.
  reduced.set_text("TypeCode", "WallIntU11");
  EXPECT_EQ(GroundListElements(reduced).at(0).IdCode, "KN");
  // A zero factor removes the element although its area and U are still above 0.
  reduced.set_f32("ReductionFactor", 0);
  EXPECT_TRUE(GroundListElements(reduced).empty());

  FloorRecord excluded = Slab("Podlaha");
  excluded.set_i16("Included", 0);
  EXPECT_TRUE(GroundListElements(excluded).empty());
}

// A space counted by the approximate method: a window type (prefixed "¨ ") between zone and space.
UnheatedSpaceRecord SingleWindowSpace() {
  UnheatedSpaceRecord r = new_unheated_space_record();
  r.set_f32("SpaceInUse", 1);
  r.set_i16("CalcMethod", unheated_space::kApproximate);
  // The prefix is two characters, the sign and a blank. The opening kinds take the last 148
  // characters of the name field, which leaves "Okno A".
  r.set_text("ApproxTypeName", "¨ Okno A");
  r.set_text("ApproxTypeCode", "WinDoHTe11");
  r.set_i16("ApproxChangeCode", 1);
  r.set_f32("ApproxA", 6);
  r.set_f32("ApproxU", 1.2f);
  r.set_f32("ApproxFactorB", 0.5f);
  r.set_f32("ApproxURef", 1.1f);
  r.set_f32("ApproxURq", 1.5f);
  r.set_f32("ApproxURec", 1.0f);
  r.set_f32("ApproxUN20", 1.4f);
  // The stored values agree with A x U x b: 6 x 1.2 x 0.5 = 3.6, with UN20 6 x 1.4 x 0.5 = 4.2,
  // and with ApproxURef 6 x 1.1 x 0.5 = 3.3. Keep them in step when changing the area or the
  // factor.
  r.set_f32("ApproxH", 3.6f);
  r.set_f32("ApproxHN20", 4.2f);
  r.set_f32("ApproxHeatLoss", 31);
  r.set_f32("ApproxHRef", 3.3f);
  r.set_f32("ApproxHRef07", 2.3f);
  return r;
}

// Each kind yields the single construction, but the name differs: full for Constructions, without
// the prefix for the two opening kinds. WalkPasses compares that name with the type names, so the
// prefix decides which type file can match. Empty braces pass the default temperatures, 20 and
// -15.
TEST(SpaceListElements, SingleConstructionCarriesItsValuesAndTheNameByKind) {
  const UnheatedSpaceRecord r = SingleWindowSpace();
  const auto full = SpaceListElements(r, SpaceElementKind::Constructions, {});
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0].Name, "¨ Okno A");
  EXPECT_EQ(full[0].Group, kGroupUnheatedSpaces);
  EXPECT_EQ(full[0].Boundary, "NEVYT");
  EXPECT_EQ(full[0].IdCode, "KN");
  EXPECT_FLOAT_EQ(full[0].A, 6);
  EXPECT_FLOAT_EQ(full[0].U, 1.2f);
  EXPECT_FLOAT_EQ(full[0].Uref, 1.1f);
  EXPECT_FLOAT_EQ(full[0].Urq, 1.5f);
  EXPECT_FLOAT_EQ(full[0].Urc, 1.0f);
  EXPECT_FLOAT_EQ(full[0].UN20, 1.4f);
  EXPECT_FLOAT_EQ(full[0].Ht, 3.6f);
  EXPECT_FLOAT_EQ(full[0].HtN20, 4.2f);
  EXPECT_FLOAT_EQ(full[0].Loss, 31);
  EXPECT_FLOAT_EQ(full[0].HtRef, 3.3f);
  EXPECT_FLOAT_EQ(full[0].HtAbc, 2.3f);
  EXPECT_EQ(full[0].ChangeState, 1);
  for (SpaceElementKind kind : {SpaceElementKind::WindowOpenings, SpaceElementKind::CurtainWallOpenings})
    EXPECT_EQ(SpaceListElements(r, kind, {}).at(0).Name, "Okno A");
}

// One record is altered step by step, so the order counts: the check at 5 degC proves that an
// element exists just before SpaceInUse is lowered.
TEST(SpaceListElements, SingleConstructionTestAndSpaceNotInUse) {
  UnheatedSpaceRecord r = SingleWindowSpace();
  // The record keeps its window values; the type code alone turns KN into KS.
  r.set_text("ApproxTypeCode", "WallNeig11");
  EXPECT_EQ(SpaceListElements(r, SpaceElementKind::Constructions, {}).at(0).IdCode, "KS");
  // A constant 20 degC beside a zone at 20 degC: no heat flow, no element; at 5 degC one.
  r.set_f32("ApproxFactorB", unheated_space::encode_approx_factor_b({true, 20}));
  EXPECT_TRUE(SpaceListElements(r, SpaceElementKind::Constructions, {20, -15}).empty());
  // ApproxFactorB holds either a plain factor such as 0.5 or an encoded constant temperature, so a
  // temperature must go through the encoder. Here the difference is 20 - 5 = 15, and the element
  // returns.
  r.set_f32("ApproxFactorB", unheated_space::encode_approx_factor_b({true, 5}));
  EXPECT_EQ(SpaceListElements(r, SpaceElementKind::Constructions, {20, -15}).size(), 1u);
  // The flag is a float and is not simply compared with zero: 0.4 counts as not in use.
  r.set_f32("SpaceInUse", 0.4f);
  EXPECT_TRUE(SpaceListElements(r, SpaceElementKind::Constructions, {}).empty());
}

// A space counted by the detailed method: an interior wall in slot 2 and a curtain wall (prefixed
// "° ") in slot 4; slot 0 holds a wall that is not in use.
UnheatedSpaceRecord DetailedSpace() {
  UnheatedSpaceRecord r = new_unheated_space_record();
  r.set_f32("SpaceInUse", 1);
  r.set_i16("CalcMethod", unheated_space::kDetailed);
  r.set_f32("ComputedFactorB", 0.7f);
  r.set_text("OpaqueName_i", "Příčka", 0);
  // Area and U are filled on purpose: 50 x 1 x 0.7 = 35 is above 0, so only the in-use flag, not
  // set for slot 0, keeps this wall out.
  r.set_f32("OpaqueA_i", 50, 0);
  r.set_f32("OpaqueU_i", 1, 0);
  // The last argument is the slot, counted from 0, and the one before it the value: this puts 1
  // into slot 2.
  r.set_i16("OpaqueInUse_i", 1, 2);
  r.set_text("OpaqueName_i", "Stěna k garáži", 2);
  r.set_text("OpaqueTypeCode_i", "WallIntU11", 2);
  r.set_i16("OpaqueChangeCode_i", 2, 2);
  r.set_f32("OpaqueA_i", 12, 2);
  r.set_f32("OpaqueU_i", 0.3f, 2);
  r.set_f32("OpaqueURef_i", 0.29f, 2);
  r.set_f32("OpaqueURq_i", 0.6f, 2);
  r.set_f32("OpaqueURec_i", 0.4f, 2);
  r.set_f32("OpaqueUN20_i", 0.5f, 2);
  // 12 x 0.3 x 0.7 = 2.52, and with UN20 12 x 0.5 x 0.7 = 4.2.
  r.set_f32("OpaqueH_i", 2.52f, 2);
  r.set_f32("OpaqueHN20_i", 4.2f, 2);
  r.set_f32("OpaqueHeatLoss_i", 41, 2);
  r.set_f32("OpaqueHRef_i", 2.4f, 2);
  r.set_f32("OpaqueHRef07_i", 1.7f, 2);
  r.set_i16("GlazedInUse_i", 1, 4);
  r.set_text("GlazedName_i", "° LOP B", 4);
  r.set_text("GlazedTypeCode_i", "", 4);
  r.set_i16("GlazedChangeCode_i", 3, 4);
  // The area is that of one piece and is multiplied by the count, so H below follows from 10 m2:
  // 10 x 1.1 x 0.7 = 7.7.
  r.set_f32("GlazedA_i", 2.5f, 4);
  r.set_f32("GlazedCount_i", 4, 4);
  r.set_f32("GlazedU_i", 1.1f, 4);
  r.set_f32("GlazedURef_i", 1.05f, 4);
  r.set_f32("GlazedURq_i", 1.5f, 4);
  r.set_f32("GlazedURec_i", 1.2f, 4);
  r.set_f32("GlazedUN20_i", 1.4f, 4);
  r.set_f32("GlazedH_i", 7.7f, 4);
  r.set_f32("GlazedHN20_i", 9.8f, 4);
  r.set_f32("GlazedHeatLoss_i", 51, 4);
  r.set_f32("GlazedHRef_i", 7.35f, 4);
  r.set_f32("GlazedHRef07_i", 5.1f, 4);
  return r;
}

// Constructions takes the opaque slots and the opening kinds the glazed ones. The result is
// packed: the wall of slot 2 and the opening of slot 4 each come out as element 0.
TEST(SpaceListElements, DetailedSpaceGivesTheSlotsInUseWithTheirValues) {
  const UnheatedSpaceRecord r = DetailedSpace();
  const auto walls = SpaceListElements(r, SpaceElementKind::Constructions, {});
  ASSERT_EQ(walls.size(), 1u);
  const ListElement& w = walls[0];
  EXPECT_EQ(w.Name, "Stěna k garáži");
  EXPECT_EQ(w.Group, kGroupUnheatedSpaces);
  EXPECT_EQ(w.Boundary, "NEVYT");
  EXPECT_EQ(w.IdCode, "KN");
  EXPECT_FLOAT_EQ(w.A, 12);
  EXPECT_FLOAT_EQ(w.U, 0.3f);
  EXPECT_FLOAT_EQ(w.Uref, 0.29f);
  EXPECT_FLOAT_EQ(w.Urq, 0.6f);
  EXPECT_FLOAT_EQ(w.Urc, 0.4f);
  EXPECT_FLOAT_EQ(w.UN20, 0.5f);
  EXPECT_FLOAT_EQ(w.Ht, 2.52f);
  EXPECT_FLOAT_EQ(w.HtN20, 4.2f);
  EXPECT_FLOAT_EQ(w.Loss, 41);
  EXPECT_FLOAT_EQ(w.HtRef, 2.4f);
  EXPECT_FLOAT_EQ(w.HtAbc, 1.7f);
  EXPECT_EQ(w.ChangeState, 2);

  const auto openings = SpaceListElements(r, SpaceElementKind::CurtainWallOpenings, {});
  ASSERT_EQ(openings.size(), 1u);
  const ListElement& o = openings[0];
  EXPECT_EQ(o.Name, "LOP B");
  EXPECT_EQ(o.Group, kGroupUnheatedSpaces);
  EXPECT_EQ(o.IdCode, "KN");
  EXPECT_FLOAT_EQ(o.A, 10);  // 2.5 m2 x 4
  EXPECT_FLOAT_EQ(o.U, 1.1f);
  EXPECT_FLOAT_EQ(o.Uref, 1.05f);
  EXPECT_FLOAT_EQ(o.Urq, 1.5f);
  EXPECT_FLOAT_EQ(o.Urc, 1.2f);
  EXPECT_FLOAT_EQ(o.UN20, 1.4f);
  EXPECT_FLOAT_EQ(o.Ht, 7.7f);
  EXPECT_FLOAT_EQ(o.HtN20, 9.8f);
  EXPECT_FLOAT_EQ(o.Loss, 51);
  EXPECT_FLOAT_EQ(o.HtRef, 7.35f);
  EXPECT_FLOAT_EQ(o.HtAbc, 5.1f);
  EXPECT_EQ(o.ChangeState, 3);
  // For a slot, WindowOpenings keeps the prefix, unlike for the single construction. A window type
  // called "LOP B" therefore does not pick up this curtain wall.
  EXPECT_EQ(SpaceListElements(r, SpaceElementKind::WindowOpenings, {}).at(0).Name, "° LOP B");

  UnheatedSpaceRecord no_factor = r;
  // The slot is still in use with area and U, so the zero factor alone empties the list.
  no_factor.set_f32("ComputedFactorB", 0);
  EXPECT_TRUE(SpaceListElements(no_factor, SpaceElementKind::Constructions, {}).empty());
}

// The list rows of a zone whose only files are a ground-contact and an unheated-space file, written
// and read back through the record files.
TEST(ConstructionListRows, GroundAndSpaceFilesGiveTheirRows) {
  testsupport::TempDir dir;
  UiThread ui;
  RecordingProgressView view;
  CommandLine line;
  line.TaskPrefix = (dir.path() / "Dum.").string();
  line.ZoneCount = 1;
  RunContext rc(line, ui, view);
  // ReadIncludedZones passes over a zone without this flag, and there would be no rows. Tim below
  // becomes the temperature by which rows are matched.
  rc.Zones.At(1).Zahrnout = true;
  rc.Zones.At(1).Tim = 20;
  const std::string& p = line.TaskPrefix;
  // An element gets a row only when a type record carries its name. The order of these records
  // also sets the order of the rows: floor first, then wall.
  CompositionRecord floor_type, wall_type;
  floor_type.set_text("Nazev", "Podlaha sklepa");
  wall_type.set_text("Nazev", "Stěna sklepa");
  WindowTypeRecord window_type;
  window_type.set_text("TypeName", "Okno A");
  WriteFile<CompositionRecordLayout>(TaskFileOf<CompositionRecordLayout>(p), {floor_type, wall_type});
  WriteFile<WindowTypeRecordLayout>(TaskFileOf<WindowTypeRecordLayout>(p), {window_type});
  // TypeNames reads all three type files on each walk, so this one is written too, though empty.
  // It leaves the two curtain-wall passes without a name to visit.
  WriteFile<CurtainWallTypeRecordLayout>(TaskFileOf<CurtainWallTypeRecordLayout>(p), {});
  WriteFile<FloorRecordLayout>(ZoneFileOf<FloorRecordLayout>(p, 1), {Basement(0)});
  WriteFile<UnheatedSpaceRecordLayout>(ZoneFileOf<UnheatedSpaceRecordLayout>(p, 1), {SingleWindowSpace()});

  ConstructionLists lists;
  CollectConstructionList(rc, lists);
  ASSERT_EQ(lists.Rows.size(), 3u);
  EXPECT_EQ(lists.Rows[0].Name, "Podlaha sklepa");
  // Each code has its own counter, so the three rows are PZ1, SZ1 and KN1, not 1 to 3.
  EXPECT_EQ(lists.Rows[0].Id, "PZ1");
  EXPECT_FLOAT_EQ(lists.Rows[0].A, 80);
  EXPECT_FLOAT_EQ(lists.Rows[0].Loss, 13);
  EXPECT_EQ(lists.Rows[0].Changed, 1);
  EXPECT_EQ(lists.Rows[1].Name, "Stěna sklepa");
  EXPECT_EQ(lists.Rows[1].Id, "SZ1");
  EXPECT_FLOAT_EQ(lists.Rows[1].Ht, 21);
  EXPECT_EQ(lists.Rows[1].Changed, 0);  // state 3 is not a change of an existing construction
  EXPECT_EQ(lists.Rows[2].Name, "Okno A");  // the space's window, found by its name without the prefix
  EXPECT_EQ(lists.Rows[2].Group, kGroupUnheatedSpaces);
  EXPECT_EQ(lists.Rows[2].Id, "KN1");
  EXPECT_FLOAT_EQ(lists.Rows[2].A, 6);
  EXPECT_FLOAT_EQ(lists.Rows[2].HtN20, 4.2f);

  // This pass adds to the rows that the first one built, so it needs the same lists. The sums
  // start at 0, hence 14 is the floor's HRefFloor alone.
  CollectConstructionListRef(rc, lists);
  EXPECT_FLOAT_EQ(lists.Rows[0].Ht_ref, 14);
  EXPECT_FLOAT_EQ(lists.Rows[1].Ht_ABC, 25);
  EXPECT_FLOAT_EQ(lists.Rows[2].Ht_ref, 3.3f);
}

}  // namespace
}  // namespace calc
