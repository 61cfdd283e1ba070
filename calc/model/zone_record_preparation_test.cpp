// Tests of the zone record preparation: defaults, air volume and the order of two-index arrays.
#include <gtest/gtest.h>

#include "calc/run/fatal_error.h"
#include "calc/model/zone_record_preparation.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace calc {
namespace {

using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;

TEST(PrepareZoneRecord, DefaultsAndAirVolume) {
  struct Case {
    float share, volume_after;
  };
  for (const Case c : {Case{0.0f, 5.0f}, Case{150.0f, 500.0f}, Case{80.0f, 400.0f}}) {
    ZoneRecord r;
    r.set_f32("V", 500.0f);
    r.set_f32("ProcentoVzduchu", c.share);
    r.set_f32("vyt_Ti", 18.0f, 3);
    r.set_f32("n50", -1.0f);
    PrepareZoneRecord(r);
    EXPECT_FLOAT_EQ(r.f32("V"), c.volume_after) << c.share;
    EXPECT_FLOAT_EQ(r.f32("vyt_Ti", 3), 20.0f);  // not heated: 20 degC
    EXPECT_FLOAT_EQ(r.f32("n50"), 0.0f);
  }
  ZoneRecord heated;
  heated.set_u8("Vytapeni", 1);
  heated.set_f32("vyt_Ti", 18.0f, 3);
  heated.set_i16("TypZadaniTesnosti", 1);
  PrepareZoneRecord(heated);
  EXPECT_FLOAT_EQ(heated.f32("vyt_Ti", 3), 18.0f);
  EXPECT_FLOAT_EQ(heated.f32("q50"), 0.01f);
}

// A record of the older formats held other data where the PV storage now lies: the calculation reads
// the blank storage its page shows, not those bytes; a current record keeps its storage.
TEST(PrepareZoneRecord, OlderFormatsReadTheStorageThePageShows) {
  for (const char* version : {"2020", "2020.1", "2022"}) {
    ZoneRecord r = common::records::new_zone_record();
    r.set_text("Verze", version);
    r.set_i16("fv_TypAkumulace", 1);
    r.set_f32("fv_bat_Kapacita", 10.0f);
    PrepareZoneRecordValues(r);
    const bool current = std::string_view(version) == "2022";
    EXPECT_EQ(r.i16("fv_TypAkumulace"), current ? 1 : 0) << version;
    EXPECT_FLOAT_EQ(r.f32("fv_bat_Kapacita"), current ? 10.0f : 0.0f) << version;
  }
}

TEST(PrepareZoneRecord, ArraysGetTheLastIndexFastest) {
  ZoneRecord r;
  for (std::size_t k = 0; k < 39; ++k) r.set_f32("vyt_PodilSoustavy", static_cast<float>(k + 1), k);
  for (std::size_t k = 0; k < 9; ++k) r.set_text("tv_Zdroj.Nazev", "Z" + std::to_string(k), k);
  for (std::size_t k = 0; k < 9; ++k) r.set_u8("chl_TypZpChlazeni", static_cast<uint8_t>(k), k);
  PrepareZoneRecord(r);
  // Stored 1, 2, 3, ... with the first index fastest: (1,0) = 2 and (0,1) = 4; (i,j) now at i*13 + j.
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilSoustavy", 1 * 13 + 0), 2.0f);
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilSoustavy", 0 * 13 + 1), 4.0f);
  EXPECT_FLOAT_EQ(r.f32("vyt_PodilSoustavy", 2 * 13 + 12), 39.0f);
  // 3 x 3 texts: stored element k = (k mod 3, k div 3) moves to (k mod 3) * 3 + k div 3.
  EXPECT_EQ(r.text("tv_Zdroj.Nazev", 1), "Z3");
  EXPECT_EQ(r.text("tv_Zdroj.Nazev", 3), "Z1");
  EXPECT_EQ(r.text("tv_Zdroj.Nazev", 8), "Z8");
  EXPECT_EQ(r.u8("chl_TypZpChlazeni", 5), 7);
}

TEST(AnyIncludedZoneFlagged, LooksAtIncludedZonesOnly) {
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  const std::string prefix = builder.base().string();
  EXPECT_THROW((void)AnyIncludedZoneFlagged(prefix, 1), FatalError);  // no DT2
  auto& excluded = builder.add<ZoneRecordLayout>();
  excluded.set_i16("sk_PouzitPrebytkyKolektoru", 1);
  auto& included = builder.add<ZoneRecordLayout>();
  included.set_u8("Zahrnout", 1);
  included.set_i16("sk_PouzitPrebytkyKolektoru", -1);  // no item chosen
  builder.write();
  EXPECT_FALSE(AnyIncludedZoneFlagged(prefix, 2));
  EXPECT_THROW((void)AnyIncludedZoneFlagged(prefix, 3), FatalError);  // fewer records than zones
  included.set_i16("sk_PouzitPrebytkyKolektoru", 1);
  builder.write();
  EXPECT_TRUE(AnyIncludedZoneFlagged(prefix, 2));
}

}  // namespace
}  // namespace calc
