/*
 * Exercises the fixed-layout zone record through its named fields and checks the result against
 * raw byte positions, so that accessor and file layout are tested independently of each other. One
 * group of tests writes single fields into a zero-filled record and looks at the bytes; another
 * starts from new_zone_record() and checks the defaults a blank zone carries. The remaining tests
 * cover the helpers that interpret a record: device shares, ventilation devices, the conversion of
 * older formats and the maintenance factor. Every test builds its own records, so no state passes
 * between them and their order does not matter.
 */
#include "common/records/zone_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>


namespace common::records {
namespace {

// Copies the four bytes instead of casting the pointer, because fields sit at odd offsets such as
// 1887, where a float access would be misaligned. The bytes are taken in the host's order, and the
// caller must keep offset + 4 within the record.
float single_at(const ZoneRecord& r, std::size_t offset) {
  float v;
  std::memcpy(&v, r.bytes().data() + offset, sizeof v);
  return v;
}

// Returns exactly n raw bytes, padding and zero bytes included. ZoneRecord::text() strips the
// padding, so a test of the padding itself has to come through here.
std::string text_at(const ZoneRecord& r, std::size_t offset, std::size_t n) {
  return std::string(r.bytes().data() + offset, n);
}

// Array elements land where the record tables put them (first index fastest), and fields whose file
// order differs from their grid order sit at their own offsets.
TEST(ZoneRecord, ArrayElementsLandAtTheirOffsets) {
  struct Case {
    const char* what;
    // A callable rather than a field name, because text and single-precision fields go through
    // different setters and some fields take an index while others take none.
    std::function<void(ZoneRecord&)> write;
    std::size_t offset;
    bool is_text;
  };
  // The helpers count from 0, while most labels count from 1: "tank 5, slot 9" is at_tank(4, 8).
  // The label "(1, 2)" repeats the zero-based arguments. For monthly fields the second index is
  // the month itself, with 0 for the annual value, so December is 12 and not 11.
  const Case cases[] = {
      {"first heat source of heating system 2, name",
       [](ZoneRecord& r) { r.set_text("vyt_Zdroj.Nazev", "X", at_system(1, 0)); }, 1950 + 75, true},
      {"first heat source of heating system 2, share",
       [](ZoneRecord& r) { r.set_f32("vyt_PodilZdroje", 7.5f, at_system(1, 0)); }, 2634 + 4, false},
      {"hot-water source (1, 2), name", [](ZoneRecord& r) { r.set_text("tv_Zdroj.Nazev", "X", at_system(1, 2)); },
       10420, true},
      {"hot-water tank 5, slot 9, name", [](ZoneRecord& r) { r.set_text("tv_nadrz_Zdroj", "X", at_tank(4, 8)); },
       14903, true},
      {"hot-water tank 5, slot 9, share",
       [](ZoneRecord& r) { r.set_f32("tv_nadrz_PodilZdroje", 7.5f, at_tank(4, 8)); }, 15154, false},
      {"cooling system 3, December share",
       [](ZoneRecord& r) { r.set_f32("chl_PodilSoustavy", 7.5f, at_system(2, 12)); }, 15472, false},
      {"cold tank 2, slot 4, name", [](ZoneRecord& r) { r.set_text("chl_nadrz_Zdroj", "X", at_tank(1, 3)); }, 19166,
       true},
      {"cold tank 2, slot 4, share",
       [](ZoneRecord& r) { r.set_f32("chl_nadrz_PodilZdroje", 7.5f, at_tank(1, 3)); }, 21405, false},
      {"warm-air device, constant weighting factor after the eight fan values",
       [](ZoneRecord& r) { r.set_f32("vyt_VZT_VahCinitel", 7.5f); }, 1887, false},
      {"cold-air device, own carrier before its factors",
       [](ZoneRecord& r) { r.set_text("chl_VZT_VlastniEN", "X"); }, 15680, true},
      {"other parts of forced air transport after the devices",
       [](ZoneRecord& r) { r.set_f32("vent_PrikonOstatni", 7.5f); }, 8079, false},
      {"pool table between cogeneration and waste heat", [](ZoneRecord& r) { r.set_f32("tv_BazenPlocha", 7.5f); },
       22201, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh record for each case leaves the written field as the only content, so a value found
    // at the expected offset cannot stem from an earlier case.
    ZoneRecord r;
    c.write(r);
    // Two characters are compared to prove two things at once: the text starts exactly at the
    // offset, and the rest of the field is filled with blanks. In an untouched field the second
    // byte would be zero, not a blank.
    if (c.is_text)
      EXPECT_EQ(text_at(r, c.offset, 2), "X ");
    else
      EXPECT_FLOAT_EQ(single_at(r, c.offset), 7.5f);
  }
}

TEST(ZoneRecord, ByteFieldsReadAndWriteSingleBytes) {
  ZoneRecord r;
  r.set_u8("zisk_ventilatoryOUT", 1);
  // The window covers one byte before the field and three after it. A setter that wrote two or
  // four bytes would still store the 1 correctly at 1092 but could disturb these neighbours.
  for (std::size_t off = 1091; off <= 1095; ++off)
    EXPECT_EQ(r.bytes()[off], off == 1092 ? 1 : 0) << off;
  r.set_u8("vyt_TypCerpadel", 255, 2);
  EXPECT_EQ(r.u8("vyt_TypCerpadel", 2), 255);
  // The cast is needed where char is signed: the stored byte 255 would otherwise read as -1 and
  // never equal 255u.
  EXPECT_EQ(static_cast<unsigned char>(r.bytes()[1762]), 255u);
  // Index 2 is the last of three elements, so 3 is the first index to be refused. A field without
  // an array accepts only index 0, which the next line shows with index 1.
  EXPECT_THROW(r.set_u8("vyt_TypCerpadel", 1, 3), std::out_of_range);
  EXPECT_THROW((void)r.u8("Zahrnout", 1), std::out_of_range);
}

TEST(ZoneRecord, DeviceShareFillsAllMonthsOfOneDevice) {
  ZoneRecord r;
  r.set_f32("hum_Zarizeni.Podil", 5.0f, at_system(1, 7));  // a stale month of device 2
  set_device_share(r, "hum_Zarizeni.Podil", 1, 40.0f);
  // Index 0 is the annual value and 1 to 12 are the months, so thirteen values must change.
  // Devices 0 and 2 are checked for each month because the first index runs fastest: the three
  // devices of one month lie side by side, and a wrong stride would hit a neighbour.
  for (std::size_t m = 0; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(r.f32("hum_Zarizeni.Podil", at_system(1, m)), 40.0f) << m;
    EXPECT_FLOAT_EQ(r.f32("hum_Zarizeni.Podil", at_system(0, m)), 0.0f) << m;
    EXPECT_FLOAT_EQ(r.f32("hum_Zarizeni.Podil", at_system(2, m)), 0.0f) << m;
  }
  // The two refusals differ by kind: a field that is not laid out by device and month gives
  // invalid_argument, while a device number beyond the last gives out_of_range.
  EXPECT_THROW(set_device_share(r, "vyt_Ti", 0, 1.0f), std::invalid_argument);
  const ZoneRecord before = r;
  EXPECT_THROW(set_device_share(r, "hum_Zarizeni.Podil", 3, 1.0f), std::out_of_range);
  EXPECT_TRUE(r == before);  // a refused device leaves the others alone
}

TEST(ZoneRecord, VentilationDeviceNeedsNameShareAndKnownType) {
  struct Case {
    const char* name;
    float supply;
    float extract;
    std::uint8_t type;
    bool expected;
  };
  // One positive share, supply or extract, is enough; a negative one does not count. Types 0 and 3
  // are accepted and 4 is refused even with a name and a share. A name of blanks alone counts as
  // no name.
  const Case cases[] = {
      {"VZT 1", 50.0f, 0.0f, 3, true},   {"VZT 1", 0.0f, 20.0f, 0, true},  {"   ", 50.0f, 50.0f, 3, false},
      {"VZT 1", 0.0f, 0.0f, 3, false},   {"VZT 1", 50.0f, 0.0f, 4, false}, {"VZT 1", -5.0f, 0.0f, 1, false},
  };
  for (const Case& c : cases) {
    ZoneRecord r = new_zone_record();
    r.set_text("vent_Zarizeni.Nazev", c.name, 2);
    // Only the annual share, month 0, is written, so the decision must not depend on the monthly
    // values.
    r.set_f32("vent_Zarizeni.Podil_IN", c.supply, at_system(2, 0));
    r.set_f32("vent_Zarizeni.Podil_OUT", c.extract, at_system(2, 0));
    r.set_u8("vent_Zarizeni.Typ", c.type, 2);
    EXPECT_EQ(is_ventilation_device(r, 2), c.expected) << c.name << " " << c.supply << " " << int(c.type);
    // Device 0 keeps its blank state from new_zone_record(), which shows that the answer comes
    // from the device asked for and not from device 2.
    EXPECT_FALSE(is_ventilation_device(r, 0));
  }
  EXPECT_THROW((void)is_ventilation_device(ZoneRecord(), 3), std::out_of_range);
}

TEST(ZoneRecord, NewRecordIsTheBlankZoneOfThePage) {
  const ZoneRecord r = new_zone_record();
  EXPECT_EQ(r.text("Verze"), "2022");
  // Read as raw bytes because text() gives "" for a blank name and would hide a missing padding.
  EXPECT_EQ(text_at(r, 10, 100), std::string(100, ' '));  // name blank-padded
  // Index 44 is tank 5, slot 9, the last of 5 x 9 names, so the blank fill is checked at the far
  // end of the array.
  EXPECT_EQ(r.text("tv_nadrz_Zdroj", 44), "");
  EXPECT_EQ(r.text("fv_Ucel", 0), "");

  struct ByteCase {
    // Holds a typed field handle instead of a plain string, so one loop can read byte fields of
    // different names; the handle also supplies the name for the failure message.
    ZoneRecord::U8 field;
    std::size_t index;
    int expected;
  };
  const ByteCase bytes[] = {
      {"Zahrnout", 0, 1},        {"TypRefZony", 0, 0},     {"Vytapeni", 0, 1},          {"Chlazeni", 0, 0},
      {"Zvlhcovani", 0, 0},      {"Odvlhcovani", 0, 0},    {"SpotrebiceJenZisky", 0, 1}, {"zisk_ventilatoryIN", 0, 0},
      {"VlhTrida", 0, 5},        {"VazbyPriblizne", 0, 1}, {"KapacitaNaM2", 0, 1},      {"PricneProvetravani", 0, 1},
      {"vyt_TypCerpadel", 2, 3}, {"tv_TypCerpadel", 1, 3}, {"chl_TypCerpadel", 0, 3},   {"sk_TypCerpadel", 0, 3},
      {"vyt_nadrz_Pocet", 0, 0}, {"fv_Vypocet", 0, 0},     {"fv_ZpusobVyuziti", 0, 1},  {"sk_PouzitiKolektoru", 0, 1},
      {"vent_Rezerva", 0, 0},
  };
  for (const ByteCase& c : bytes) EXPECT_EQ(r.u8(c.field, c.index), c.expected) << c.field.field().name;

  struct SingleCase {
    const char* what;
    float value;
    float expected;
  };
  // All values are read while this table is built; the loop below only compares. Array fields are
  // sampled at selected elements, with non-zero defaults such as 100 for system 1 set against 0
  // for the other systems.
  const SingleCase singles[] = {
      {"V", r.f32("V"), 0.0f},
      {"vyt_Ti December", r.f32("vyt_Ti", 12), 0.0f},
      {"PodilVyuzitiZisku", r.f32("PodilVyuzitiZisku"), 100.0f},
      {"osv_ProvozBezVent", r.f32("osv_ProvozBezVent"), 100.0f},
      {"tv_TStudene", r.f32("tv_TStudene"), 10.0f},
      {"tv_TTeple", r.f32("tv_TTeple"), 55.0f},
      {"DeltaU", r.f32("DeltaU"), 0.05f},
      {"VnitrniKapacita", r.f32("VnitrniKapacita"), 165.0f},
      {"n50", r.f32("n50"), 1.5f},
      {"q50", r.f32("q50"), 1.5f},
      {"heating system 1, annual", r.f32("vyt_PodilSoustavy", at_system(0, 0)), 100.0f},
      {"heating system 1, December", r.f32("vyt_PodilSoustavy", at_system(0, 12)), 100.0f},
      {"heating system 2, January", r.f32("vyt_PodilSoustavy", at_system(1, 1)), 0.0f},
      {"hot-water system 1, June", r.f32("tv_PodilSoustavy", at_system(0, 6)), 100.0f},
      {"cooling system 3, annual", r.f32("chl_PodilSoustavy", at_system(2, 0)), 0.0f},
      {"vyt_Distribuce 3", r.f32("vyt_Distribuce", 2), 90.0f},
      {"vyt_Sdileni 1", r.f32("vyt_Sdileni", 0), 88.0f},
      {"chl_Distribuce 2", r.f32("chl_Distribuce", 1), 95.0f},
      {"chl_Sdileni 1", r.f32("chl_Sdileni", 0), 100.0f},
      {"vyt_TPrivodu", r.f32("vyt_TPrivodu"), 40.0f},
      {"chl_TPrivodu", r.f32("chl_TPrivodu"), 18.0f},
      {"hum_UcinnostDistribuce", r.f32("hum_UcinnostDistribuce"), 90.0f},
      {"dehum_UcinnostDistribuce", r.f32("dehum_UcinnostDistribuce"), 90.0f},
      {"dehum_RH annual", r.f32("dehum_RH", 0), 100.0f},
      {"dehum_RH January", r.f32("dehum_RH", 1), 0.0f},
      {"tv_nadrz_MernaZtrata_ref 5", r.f32("tv_nadrz_MernaZtrata_ref", 4), 7.0f},
      {"tv_nadrz_MernaZtrata 1", r.f32("tv_nadrz_MernaZtrata", 0), 0.0f},
      {"fv_Parametr5 of system 5", r.f32("fv_Parametr5", 4), 1.0f},
      {"sk_Parametr6 of system 1", r.f32("sk_Parametr6", 0), 1.0f},
      {"fv_bat_HloubkaVybiti", r.f32("fv_bat_HloubkaVybiti"), 80.0f},
      {"fv_bat_ZtrataDobijeni", r.f32("fv_bat_ZtrataDobijeni"), 10.0f},
      {"fv_UcinnostOhrevuTV", r.f32("fv_UcinnostOhrevuTV"), 90.0f},
      {"sk_TepKapacitaZasobniku", r.f32("sk_TepKapacitaZasobniku"), 1.0f},
      {"sk_PodilTV December", r.f32("sk_PodilTV", 11), 100.0f},
      {"UcinnostPremenyOdpTepla", r.f32("UcinnostPremenyOdpTepla"), 90.0f},
  };
  for (const SingleCase& c : singles) EXPECT_FLOAT_EQ(c.value, c.expected) << c.what;

  EXPECT_EQ(r.i16("TypVetrani"), static_cast<int16_t>(VentilationType::Natural));
  EXPECT_EQ(r.i16("fv_bat_Pocet"), 1);
  EXPECT_EQ(r.i16("ZdrojElektriny"), 0);
  // ASSERT stops the test at the first wrong byte, so a shifted layout reports one failure and not
  // thousands. This range is 1584 bytes long; the 14 bytes from 24150 to 24163 are left out of
  // both loops.
  for (std::size_t off = 22566; off < 24150; ++off) ASSERT_EQ(r.bytes()[off], '\0') << off;
  for (std::size_t off = 24164; off < ZoneRecord::kLength; ++off) ASSERT_EQ(r.bytes()[off], '\0') << off;
}

TEST(ZoneRecord, BlankZoneCarriesTheReservedBytesOfTheBufferOnly) {
  ZoneRecord shown = new_zone_record();
  shown.set_text("Nazev", "Byty 1.NP");
  // The pattern runs through 1 to 251 and never gives 0, so a byte that was not carried over
  // differs from the zero fill. Its period of 251 also exposes a block copied with a small shift.
  for (std::size_t i = 0; i < 1584; ++i) shown.raw("Rezerva1")[i] = static_cast<char>(i % 251 + 1);
  shown.raw("Rezerva2")[185] = 'x';
  shown.set_text("RezervaTexty", "rezerva ž", 46);

  const ZoneRecord blank = new_zone_record(shown);
  // The ordinary field must be blank again although the source record had a name: only the
  // reserved areas pass from the shown record to the new one.
  EXPECT_EQ(blank.text("Nazev"), "");
  EXPECT_TRUE(std::equal(blank.raw("Rezerva1").begin(), blank.raw("Rezerva1").end(), shown.raw("Rezerva1").begin()));
  EXPECT_EQ(blank.raw("Rezerva2")[185], 'x');
  EXPECT_EQ(blank.text("RezervaTexty", 46), "rezerva ž");
}

TEST(ZoneRecord, TextsAreCutAndKeepCzechLetters) {
  ZoneRecord r;
  // The name field holds 100 bytes from offset 10, so 120 letters must lose their last 20 and the
  // write must end at byte 109.
  r.set_text("Nazev", std::string(120, 'z'));
  EXPECT_EQ(r.text("Nazev"), std::string(100, 'z'));
  EXPECT_EQ(r.bytes()[110], '\0');  // Zahrnout untouched
  r.set_text("vyt_Zdroj.Nazev", "Kotel plynový kondenzační – š, ť, ů", 8);
  EXPECT_EQ(r.text("vyt_Zdroj.Nazev", 8), "Kotel plynový kondenzační – š, ť, ů");
  r.set_text("fv_Ucel", "chlazení a úpravu vlhkosti", 4);
  EXPECT_EQ(r.text("fv_Ucel", 4), "chlazení a úpravu vlhkosti");
  EXPECT_EQ(r.bytes()[22051], '\0');  // the last purpose does not spill into kvet_Ucel
}

// Records of the formats "2020" and "2020.1" held other data where the storage of surplus PV
// electricity now lies: those fields take the blank zone's values; other versions keep their bytes.
TEST(ZoneRecord, OlderFormatsGetTheBlankPvStorage) {
  const ZoneRecord blank = new_zone_record();
  for (const char* version : {"2020", "2020.1", " 2020 ", "2022", "2020.2"}) {
    // Each version starts from its own record, filled with values that are meant to stand out from
    // the blank ones, so that a reset and a kept field can be told apart.
    ZoneRecord r = new_zone_record();
    r.set_text("Verze", version);
    r.set_i16("fv_TypAkumulace", 3);
    r.set_f32("fv_bat_Kapacita", 77.0f);
    r.set_text("fv_bat_Oznaceni", "xyz");
    r.set_f32("fv_ObjemZasobnikuProFV", 5.0f);
    r.set_f32("fv_UcinnostOhrevuTV", 12.0f);
    r.set_f32("sk_TepKapacitaZasobniku", 9.0f);  // not of the PV storage
    const ZoneRecord before = r;
    blank_pv_storage_of_older_record(r);
    // The search for "2020" also accepts the padded " 2020 ", which must count as older, but it
    // matches "2020.2" as well; that version is therefore excluded by name.
    const bool older = std::string_view(version).find("2020") != std::string_view::npos &&
                       std::string_view(version) != "2020.2";
    // Both operands are const records, so the reference binds directly to one of them and no
    // record is copied.
    const ZoneRecord& expected = older ? blank : before;
    EXPECT_EQ(r.i16("fv_TypAkumulace"), expected.i16("fv_TypAkumulace")) << version;
    EXPECT_EQ(r.f32("fv_bat_Kapacita"), expected.f32("fv_bat_Kapacita")) << version;
    EXPECT_EQ(r.text("fv_bat_Oznaceni"), expected.text("fv_bat_Oznaceni")) << version;
    EXPECT_EQ(r.f32("fv_ObjemZasobnikuProFV"), expected.f32("fv_ObjemZasobnikuProFV")) << version;
    EXPECT_EQ(r.f32("fv_UcinnostOhrevuTV"), expected.f32("fv_UcinnostOhrevuTV")) << version;
    EXPECT_EQ(r.f32("sk_TepKapacitaZasobniku"), 9.0f) << version;
    // The version text stays as it was, so the record still identifies itself as an older one
    // after the call.
    EXPECT_EQ(r.text("Verze"), before.text("Verze")) << version;
  }
}

// A "2020" record stored no maintenance factor: 2 x the constant illuminance factor - 1 (0.1 when not
// above 0); a later record keeps a stored factor in (0, 1] and derives it otherwise.
TEST(ZoneRecord, MaintenanceFactorOfOlderAndCurrentRecords) {
  struct Case {
    const char* version;
    float stored, constant, expected;
  };
  // In the first row 2 x 0.9 - 1 = 0.8; in the third 2 x 0.5 - 1 = 0 is not above 0 and gives 0.1.
  // The last row shows that "2020.1" keeps its stored factor, unlike in the PV storage test, and
  // that 1.0 itself is still valid.
  const Case cases[] = {
      {"2020", 0.8f, 0.9f, 0.8f},  {"2020", 0.5f, 0.95f, 0.9f}, {"2020", 0.7f, 0.5f, 0.1f},
      {"2022", 0.5f, 0.95f, 0.5f}, {"2022", 0.0f, 0.95f, 0.9f}, {"2022", 1.5f, 0.4f, 0.1f},
      {"2020.1", 1.0f, 0.9f, 1.0f},
  };
  for (const Case& c : cases) {
    ZoneRecord r = new_zone_record();
    r.set_text("Verze", c.version);
    r.set_f32("osv_CinitelUdrzby", c.stored);
    r.set_f32("osv_CinitelKonstOsv", c.constant);
    EXPECT_NEAR(effective_maintenance_factor(r), c.expected, 1e-6f) << c.version << " " << c.stored << " " << c.constant;
  }
}

}  // namespace
}  // namespace common::records
