/*
 * Checks the share columns by setting fields of a zone record, having them written into an hourly
 * CSV file and comparing cells read back afterwards as text. The fixture first makes a builder
 * file and an hourly file with its header, so a test starts from blank share cells. Heating, hot
 * water and cooling take twelve columns each: three blocks of one system share followed by its
 * three source shares. Expected numbers carry a decimal comma.
 */
#include "main/hourly/system_shares.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "main/hourly/zone_hourly_test_support.h"

namespace main_hourly {
namespace {

using namespace main_hourly::test;
using common::records::at_system;

class SystemSharesTest : public HourlyTaskTest {
 protected:
  void SetUp() override {
    builder.write();
    createHeader();
  }
  // A second call in the same test works on the file the first one left, so old values must be
  // overwritten, zeros included.
  platform::csv::CsvTable run(const ZoneRecord& r) {
    WriteSystemShareColumns(task(), r, 1);
    return table();
  }
  // Columns first..last of hour h, joined by ";".
  std::string span(const platform::csv::CsvTable& t, int hour, int first, int last) {
    std::string s;
    // A blank cell still gets its separator, so twelve untouched cells read as eleven semicolons
    // and stay distinct from written zeros.
    for (int c = first; c <= last; ++c) s += (c == first ? "" : ";") + at(t, hour, c);
    return s;
  }
  // GoogleTest builds a new fixture object for each test, so no field set here carries over to
  // another test.
  ZoneRecord zone;
};

TEST_F(SystemSharesTest, AbsentGroupsWriteZerosEverywhere) {
  zone.set_u8("Vytapeni", 2);  // only 1 means heated
  const auto t = run(zone);
  for (int hour : {1, 4000, 8760}) {
    EXPECT_EQ(span(t, hour, 16, 39), "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0");
    EXPECT_EQ(span(t, hour, 40, 63), "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0");
  }
}

TEST_F(SystemSharesTest, OneHeatingSystemTakesAllWhateverTheTableHolds) {
  zone.set_u8("Vytapeni", 1);
  // With one system the stored 40 is ignored and column 16 becomes 100.
  zone.set_f32("vyt_PodilSoustavy", 40, 0);
  zone.set_text("vyt_Zdroj.Nazev", "Kotel", at_system(0, 0));
  zone.set_f32("vyt_PodilZdroje", 62.5f, at_system(0, 0));
  zone.set_text("vyt_Zdroj.Nazev", "Čerpadlo", at_system(0, 1));
  zone.set_u8("vyt_TypPodiluZdroju", 1, at_system(0, 1));  // the first source covers all: source 2 gets 0
  zone.set_f32("vyt_PodilZdroje", 30, at_system(0, 2));     // blank name: 0
  const auto t = run(zone);
  EXPECT_EQ(span(t, 1, 16, 27), "100;62,5;0;0;0;0;0;0;0;0;0;0");
  EXPECT_EQ(span(t, 8760, 16, 27), "100;62,5;0;0;0;0;0;0;0;0;0;0");
}

TEST_F(SystemSharesTest, TwoCoolingSystemsFollowTheMonthRowWhenMonthly) {
  zone.set_u8("Chlazeni", 1);
  zone.set_u8("chl_PocetSoustav_idx", 1);
  // The second index of at_system is the month row here: 0 holds the shares for the whole year, 1
  // to 12 those of the months.
  zone.set_f32("chl_PodilSoustavy", 70, at_system(0, 0));
  zone.set_f32("chl_PodilSoustavy", 30, at_system(1, 0));
  zone.set_f32("chl_PodilSoustavy", 55, at_system(0, 2));   // February
  zone.set_f32("chl_PodilSoustavy", 45, at_system(1, 2));
  zone.set_f32("chl_PodilSoustavy", 10, at_system(0, 12));  // December
  zone.set_f32("chl_PodilSoustavy", 90, at_system(1, 12));
  zone.set_text("chl_Zdroj.Nazev", "Chladič", at_system(1, 0));
  // Type 1 on the first source needs no stored share: column 57 becomes 100.
  zone.set_u8("chl_TypPodiluZdroju", 1, at_system(1, 0));
  auto t = run(zone);
  EXPECT_EQ(span(t, 745, 52, 63), "70;0;0;0;30;100;0;0;0;0;0;0");  // monthly off: row 0

  zone.set_u8("chl_MesicniPodily", 1);
  t = run(zone);
  // With monthly shares on, an empty month gives 0 and does not fall back to the 70/30 of row 0.
  EXPECT_EQ(span(t, 744, 52, 56), "0;0;0;0;0");  // January row is empty
  EXPECT_EQ(span(t, 745, 52, 56), "55;0;0;0;45");
  EXPECT_EQ(span(t, 8760, 52, 56), "10;0;0;0;90");

  // Monthly shares 70/30 in January and 60/40 in February: the month changes between hours 744 and 745.
  zone.set_f32("chl_PodilSoustavy", 70, at_system(0, 1));
  zone.set_f32("chl_PodilSoustavy", 30, at_system(1, 1));
  zone.set_f32("chl_PodilSoustavy", 60, at_system(0, 2));
  zone.set_f32("chl_PodilSoustavy", 40, at_system(1, 2));
  t = run(zone);
  EXPECT_EQ(span(t, 744, 52, 56), "70;0;0;0;30");
  EXPECT_EQ(span(t, 745, 52, 56), "60;0;0;0;40");
}

TEST_F(SystemSharesTest, HotWaterTemperatureStepsAndPresenceByExtraEnergyAlone) {
  zone.set_f32("tv_TStudene", 10);
  zone.set_f32("tv_TTeple", 55);
  zone.set_f32("tv_AtypPotreba", 5, 3);  // no yearly volume, but extra energy in April
  zone.set_u8("tv_PocetSoustav_idx", 0);
  // Each source heats from the output of the one before it. Of the 45 K from 10 to 55, the steps
  // are 15, 20 and 10 K, hence 33.3, 44.4 and 22.2 %.
  const float outputs[] = {25, 45, 55};
  for (std::size_t j = 0; j < 3; ++j) {
    zone.set_text("tv_Zdroj.Nazev", "Ohřívač", at_system(0, j));
    zone.set_u8("tv_TypPodiluZdroju", 1, at_system(0, j));
    zone.set_f32("tv_RozmeziDo", outputs[j], at_system(0, j));
  }
  auto t = run(zone);
  EXPECT_EQ(span(t, 1, 40, 51), "100;33,33333;44,44444;22,22222;0;0;0;0;0;0;0;0");

  // A second system whose first source is unnamed: its second source heats from the cold water, not
  // from the water of the first system.
  zone.set_u8("tv_PocetSoustav_idx", 1);
  zone.set_f32("tv_PodilSoustavy", 70, 0);
  zone.set_f32("tv_PodilSoustavy", 30, 1);
  zone.set_text("tv_Zdroj.Nazev", "Kotel", at_system(1, 1));
  zone.set_u8("tv_TypPodiluZdroju", 1, at_system(1, 1));
  // From 10 to 40 is 30 K of 45, so column 46 gets 66.7 %.
  zone.set_f32("tv_RozmeziDo", 40, at_system(1, 1));
  t = run(zone);
  EXPECT_EQ(span(t, 1, 44, 47), "30;0;66,66666;0");

  zone.set_u8("tv_PocetSoustav_idx", 0);
  // The rise from cold to hot is the base of the step shares, so a rise of zero needs its own
  // result. Column 40 shows 100, not the stored 70, as one system is set again.
  zone.set_f32("tv_TTeple", 10);  // no temperature rise: every step is 0 (still present by the extra energy)
  zone.set_f32("tv_ObjemTV", 3, 0);
  t = run(zone);
  EXPECT_EQ(span(t, 1, 40, 43), "100;0;0;0");
}

TEST_F(SystemSharesTest, DevicesAndAStoredCountAboveTwoLeavesTheGroupAlone) {
  zone.set_i16("TypVetrani", 1);
  zone.set_text("vent_Zarizeni.Nazev", "Jednotka", 1);
  zone.set_f32("vent_Zarizeni.Podil_IN", 80, 1);
  zone.set_f32("vent_Zarizeni.Podil_OUT", 75, 1);
  zone.set_f32("vent_Zarizeni.Podil_IN", 20, 0);  // blank name: 0
  zone.set_u8("Odvlhcovani", 1);
  zone.set_text("dehum_Zarizeni.Nazev", "Odvlhčovač", 2);
  zone.set_f32("dehum_Zarizeni.Podil", 100, 2);
  zone.set_u8("Vytapeni", 1);
  // Index 0 stands for one system and 2 for three. At 3 the heating cells stay blank instead of
  // turning 0, while the device groups are still written.
  zone.set_u8("vyt_PocetSoustav_idx", 3);
  const auto t = run(zone);
  EXPECT_EQ(span(t, 100, 28, 39), "0;80;0;0;75;0;0;0;0;0;0;100");
  EXPECT_EQ(span(t, 100, 16, 27), ";;;;;;;;;;;");
}

TEST_F(SystemSharesTest, MissingFileIsMadeWithOnlyHourNumbersAndSharesAndEachGroupIsReported) {
  std::filesystem::remove(hourly());
  zone.set_u8("Vytapeni", 1);
  std::vector<double> parts;
  WriteSystemShareColumns(task(), zone, 1, [&parts](double part) { parts.push_back(part); });
  EXPECT_EQ(parts, (std::vector<double>{0.2, 0.4, 0.5, 0.6, 0.8, 1.0}));
  const auto t = table();
  EXPECT_EQ(at(t, 8760, 0), "8760");
  // Columns 15 and 64 lie just outside the 48 share columns and must stay blank.
  EXPECT_EQ(at(t, 8760, 15), "");
  EXPECT_EQ(at(t, 8760, 16), "100");
  EXPECT_EQ(at(t, 8760, 64), "");
  EXPECT_EQ(host.beeps(), 0);
}

TEST_F(SystemSharesTest, FileThatCannotBeSavedIsReportedAndKeptAsItWas) {
  std::ifstream in(hourly(), std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  zone.set_u8("Vytapeni", 1);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Nelze vytvořit soubor s hodinovými daty."),
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  // A file-size limit makes every larger write fail, as a full disk does.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Crossing the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write return an error instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // The full table needs far more: 8760 rows with over 60 separators each exceed 500000 bytes.
  // Lowering just the soft limit lets an unprivileged process raise it again.
  small.rlim_cur = 100000;
  setrlimit(RLIMIT_FSIZE, &small);
  WriteSystemShareColumns(task(), zone, 1);
  // The limit is process-wide, so it is put back before the signal handler and before later tests
  // write their files.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);

  std::ifstream again(hourly(), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
  EXPECT_EQ(host.beeps(), 1);
}

}  // namespace
}  // namespace main_hourly
