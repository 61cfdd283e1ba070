// The quick changes on the type records: which types a whole-window change reaches, which values the
// frame and glazing lists offer and which stored values a replacement hits.
#include <gtest/gtest.h>

#include "main/pages/windowtypes/window_quick_change.h"
#include "main/pages/windowtypes/window_u.h"

namespace windowtypes {
namespace {

namespace rec = common::records;
using rec::WindowTypeRecord;

// The starting Uw 1.5 and g 0.6 differ from the new values used in the tests, so an untouched
// record can be told from a changed one.
WindowTypeRecord Type(const char* name, int inputMode, int calculation = 0) {
  auto r = rec::new_window_type_record();
  r.set_text("TypeName", name);
  r.set_i16("UInputMode", static_cast<int16_t>(inputMode));
  r.set_i16("StandardSizeMethod", static_cast<int16_t>(calculation));
  r.set_f32("Uw", 1.5f), r.set_f32("SolarTransmittance", 0.6f);
  return r;
}

TEST(WholeWindowChange, OffersEachDirectNameOnceAndChangesOnlyDirectTypesOfTheTarget) {
  // Types 0 and 1 have the same name apart from case and blanks, and type 2 has a calculated U.
  std::vector<WindowTypeRecord> types{Type("Dvere vchod", 1), Type("  dvere VCHOD ", 2), Type("Dvere balkon", 0),
                                      Type("Okno garaz", 1), Type("Dvere sklep", 2)};
  EXPECT_EQ(DirectlyEnteredNames(types), (std::vector<std::string>{"Dvere vchod", "Okno garaz", "Dvere sklep"}));
  EXPECT_TRUE(DirectlyEnteredNames({Type("A", 0)}).empty());

  struct Case {
    const char* what;
    WholeWindowChange change;
    int count;
    std::vector<bool> changed;
  };
  // The change lists text, all, containing, newName, u, g and target in the order of the struct's
  // fields, so a new field in between would shift these values. Target 5 picks the last type,
  // "Dvere sklep".
  const Case cases[] = {
      {"the name in any case", {"DVERE VCHOD", false, false, {}, 1.2f, 0.4f, 0}, 2, {1, 1, 0, 0, 0}},
      {"containing skips a calculated type", {"dvere", false, true, {}, 1.2f, 0.4f, 0}, 3, {1, 1, 0, 0, 1}},
      {"a part is no whole name", {"dvere", false, false, {}, 1.2f, 0.4f, 0}, 0, {0, 0, 0, 0, 0}},
      {"one form only", {"dvere", false, true, {}, 1.2f, 0.4f, 5}, 1, {0, 0, 0, 0, 1}},
      {"all direct types", {"Dvere vchod", true, false, {}, 1.2f, 0.4f, 0}, 4, {1, 1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh copy, so no case sees the changes of the one before.
    auto changed = types;
    EXPECT_EQ(ApplyWholeWindowChange(changed, c.change), c.count) << c.what;
    for (std::size_t i = 0; i < types.size(); ++i) {
      // Comparing two truth values checks both directions: a listed type must have the new U, and
      // the others must not.
      EXPECT_EQ(changed[i].f32("Uw") == 1.2f, c.changed[i]) << c.what << " " << i;
      EXPECT_EQ(changed[i].f32("UwStandard") == 1.2f, c.changed[i]) << c.what << " " << i;
      EXPECT_EQ(changed[i].f32("SolarTransmittance") == 0.4f, c.changed[i]) << c.what << " " << i;
      EXPECT_EQ(changed[i].text("TypeName"), types[i].text("TypeName")) << c.what;
    }
  }
  // The one match is types[3]; its new name arrives together with the new U and g.
  WholeWindowChange rename{"Okno garaz", false, false, std::string("Okno dílna"), 1.1f, 0.5f, 0};
  auto changed = types;
  EXPECT_EQ(ApplyWholeWindowChange(changed, rename), 1);
  EXPECT_EQ(changed[3].text("TypeName"), "Okno dílna");
}

// A type calculated from its parts, whose areas fill the window exactly: 1.228 + 0.5924 = 1.8204 =
// 1.23 x 1.48.
WindowTypeRecord Detailed(float ug, float uf, float psi) {
  auto r = Type("Okno", 0, 0);
  r.set_f32("Width", 1.23f), r.set_f32("Height", 1.48f);
  r.set_f32("Ag", 1.228f), r.set_f32("Af", 0.5924f), r.set_f32("Lg", 4.46f);
  r.set_f32("Ug", ug), r.set_f32("Uf", uf), r.set_f32("PsiG", psi);
  return r;
}

TEST(FrameGlazingChange, ListsEachValueOnceInTheOrderFoundAndOnlyWhereTheTypeUsesIt) {
  auto declared = Type("Deklarované", 0, 1);
  // Method 1 reads ConversionUg and MakerUw; the Uf of 9.0 is there to show up in the list if the
  // method were ignored.
  declared.set_f32("ConversionUg", 0.7f), declared.set_f32("MakerUw", 1.0f), declared.set_f32("Uf", 9.0f);
  auto tiny = Detailed(1.23405f, 1.3f, -0.02f);
  auto near = Detailed(1.2344f, 1.3f, 0.04f);
  auto almost_zero = Detailed(1.1f, 0.00005f, 0.00009f);  // within 0.0001 of "beze změny"
  const auto lists =
      OfferedFrameGlazingValues({Detailed(1.1f, 1.3f, 0.04f), declared, tiny, near, almost_zero}, ',');
  // In file order 1.1 and 0.7 come first. 1.23405 is listed as "1,234"; 1.2344 is 0.0004 away from
  // that text, so it is listed again although it looks the same. The last 1.1 is already there.
  EXPECT_EQ(lists[kGlazingU], (std::vector<std::string>{"1,10", "0,70", "1,234", "1,234"}));
  EXPECT_EQ(lists[kFrameU], (std::vector<std::string>{"1,30"}));  // a declared type's Uf is not its value
  EXPECT_EQ(lists[kEdgePsi], (std::vector<std::string>{"0,04"}));  // negative never listed
  EXPECT_EQ(lists[kDeclaredU], (std::vector<std::string>{"1,00"}));
  EXPECT_TRUE(lists[kSecondGlazingU].empty());
}

TEST(FrameGlazingChange, ReplacesMatchingValuesRecalculatesDetailedTypesAndCounts) {
  // Has the same parts as the first type but an entered U, so its parts must change while its Uw
  // must not.
  auto direct = Detailed(1.1f, 1.3f, 0.04f);
  direct.set_i16("UInputMode", 1), direct.set_f32("Uw", 1.4f);
  auto declared = Type("Deklarované", 0, 1);
  // Uf and MakerUw both hold the 1.3 that is replaced as a frame U. Neither may change: this type
  // does not use Uf, and no replacement of the declared U is requested.
  declared.set_f32("ConversionUg", 1.1f), declared.set_f32("MakerUw", 1.3f), declared.set_f32("Uf", 1.3f);
  std::vector<WindowTypeRecord> types{Detailed(1.1f, 1.3f, 0.04f), direct, declared, Detailed(1.2344f, 1.3f, 0.04f)};
  FrameGlazingRequest request;
  // More decimals than are kept: 0.61234 is stored as 0.6123, and g 0.456 as 0.46.
  request.replace[kGlazingU] = {{1.1f, 0.61234f}};
  request.replace[kFrameU] = {{1.3f, 0.9f}};
  request.g = 0.456f;
  // Ug + g in all three with Ug 1.1, Uf in the two detailed types, not the declared type's Uf.
  EXPECT_EQ(ApplyFrameGlazingChange(types, request), 3 * 2 + 3);
  // The 9 changes are Ug and g in types 0, 1 and 2, which makes 6, and Uf in types 0, 1 and 3.
  EXPECT_FLOAT_EQ(types[0].f32("Ug"), 0.6123f);
  EXPECT_FLOAT_EQ(types[0].f32("SolarTransmittance"), 0.46f);
  // Recalculating a copy from the stored parts must give the same Uw, so the recalculation came
  // after the last replacement.
  auto expected = types[0];
  ASSERT_TRUE(RecalculateRecordWindowU(expected));
  EXPECT_FLOAT_EQ(types[0].f32("Uw"), expected.f32("Uw"));
  // Uw started at 1.5, so an unchanged value would fail here even if the comparison above held.
  EXPECT_LT(types[0].f32("Uw"), 1.5f);
  EXPECT_FLOAT_EQ(types[1].f32("Uw"), 1.4f);  // an entered U stays
  EXPECT_FLOAT_EQ(types[1].f32("Uf"), 0.9f);
  EXPECT_FLOAT_EQ(types[2].f32("ConversionUg"), 0.6123f);
  EXPECT_FLOAT_EQ(types[2].f32("Uf"), 1.3f);
  EXPECT_FLOAT_EQ(types[2].f32("MakerUw"), 1.3f);
  EXPECT_FLOAT_EQ(types[3].f32("Ug"), 1.2344f);  // 1.234 listed, but 1.2344 is no 1.234
  EXPECT_FLOAT_EQ(types[3].f32("Uf"), 0.9f);
}

}  // namespace
}  // namespace windowtypes
