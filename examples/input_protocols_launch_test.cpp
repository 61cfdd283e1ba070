// The calculation of the bundled example tasks launched from the task window, with the real calculation
// module: after the run the task window writes the protocols of the input data. The examples use
// constructions, windows and equipment but no curtain walls and no profiles of their own, so those two
// protocols are not written and a file of that name left from before is gone; the in-use marks of the
// type files are set, and nothing else of those files changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/records/composition_record.h"
#include "common/records/equipment_record.h"
#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_record.h"
#include "main/taskwindow/calculation_launch.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "testsupport/scoped_env.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;
using namespace common::records;

struct Example {
  const char* name;
  int zones;
};

class InputProtocolsLaunchTest : public TaskWindowTest, public ::testing::WithParamInterface<Example> {
  // The module started by the launch must never wait for an OK, whatever display the test runs under.
  testsupport::ScopedWithoutDisplay no_display_;

 protected:
  InputProtocolsLaunchTest() {
    state.binFolder = fs::path(CALCULATION_MODULE_PATH).parent_path().string();
    state.options.ShowSetting = false;
    state.options.ShowMessages = false;
    EXPECT_TRUE(state.store.save(shell::kAppKey, "Settings", "ShowReportOptions", "0"));
  }
  fs::path Example(const std::string& suffix) const {
    return fs::path(EXAMPLES_DIR) / GetParam().name / (std::string(GetParam().name) + suffix);
  }
  fs::path Copy(const std::string& suffix) const { return tasks / (std::string(GetParam().name) + suffix); }
  // The bytes of the two files differ at most inside the named fields of each record.
  template <class L>
  void OnlyFieldDiffers(const fs::path& a_path, const fs::path& b_path, std::initializer_list<std::string_view> fields) {
    const std::string a = Read(a_path);
    const std::string b = Read(b_path);
    ASSERT_EQ(a.size(), b.size()) << b_path;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::size_t in_record = i % L::kLength;
      const bool allowed = std::any_of(fields.begin(), fields.end(), [&](std::string_view name) {
        const Field& f = L::kFields[find_field(L::kFields, name)];
        return in_record >= f.offset && in_record < f.end();
      });
      if (!allowed) ASSERT_EQ(a[i], b[i]) << b_path << " byte " << i;
    }
  }
};

TEST_P(InputProtocolsLaunchTest, TheCalculationLeavesTheInputProtocolsOfTheExample) {
  MDIchildHestu& window = OpenTask(GetParam().name, GetParam().zones);
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / GetParam().name))
    fs::copy_file(entry.path(), tasks / entry.path().filename(), fs::copy_options::overwrite_existing);
  for (const char* planted : {"_LOP.out", "_ProfilyUzivani.out", "_HodinovyVypocetSK.out", "_HodinovyVypocetFV.csv"})
    Write(Copy(planted), "old");

  // With the messages off the end box still shows a system that contributes nothing: a zone whose PV
  // system is included without a production.
  const auto zones = read_records<ZoneRecordLayout>(Example(".DT2"));
  ASSERT_TRUE(zones);
  const bool idle_pv = std::any_of(zones->begin(), zones->end(), [](const auto& z) {
    bool produces = false;
    for (std::size_t m = 0; m < 12; ++m) produces |= z.f32("fv_Produkce", m) > 0;
    return z.u8("Zahrnout") == 1 && (z.u8("fv_Vypocet") == 1 || z.u8("fv_Vypocet") == 2) && !produces;
  });
  // So does a cooling that the profile never asks for: the two-zone house's split unit, whose residential
  // profile cools only above 50 °C.
  const bool idle_cooling = std::string(GetParam().name) == "DvouzonovyDum";
  if (idle_pv) host.expectMsgBox(vbf::Contains{"fotovoltaický systém bez vypočtené produkce elektřiny"});
  else if (idle_cooling) host.expectMsgBox(vbf::Contains{"V zóně č. 2 (Podkroví - noční část) je zahrnuto chlazení, ale"});
  StartCalculation(window, window.taskBase());
  host.idle();

  ASSERT_FALSE(fs::exists(Copy(".err")));
  ASSERT_TRUE(fs::exists(Copy(".out")));
  for (const char* written : {"_Konstrukce.out", "_Okna.out", "_TZB.out"}) {
    EXPECT_TRUE(fs::exists(Copy(written))) << written;
    EXPECT_TRUE(Read(Copy(written)).starts_with("{\\rtf1\r\n")) << written;
  }
  for (const char* absent : {"_LOP.out", "_ProfilyUzivani.out"}) EXPECT_FALSE(fs::exists(Copy(absent))) << absent;
  // The solar protocols: no collectors in either example, photovoltaics in the two-zone house only.
  EXPECT_FALSE(fs::exists(Copy("_HodinovyVypocetSK.out")));
  const bool photovoltaics = std::string(GetParam().name) == "DvouzonovyDum";
  for (const char* file : {"_HodinovyVypocetFV.out", "_HodinovyVypocetFV.csv"})
    EXPECT_EQ(fs::exists(Copy(file)), photovoltaics) << file;
  if (photovoltaics) EXPECT_NE(Read(Copy("_HodinovyVypocetFV.out")).find("{\\pict\\wmetafile8"), std::string::npos);

  // The calculation module itself stores the outputs available from each source in the equipment file.
  OnlyFieldDiffers<EquipmentRecordLayout>(
      Example(".DT5"), Copy(".DT5"), {"InUse", "AvailableHeatingPower", "AvailableDhwPower", "AvailableCoolingPower"});
  OnlyFieldDiffers<CompositionRecordLayout>(Example(".DT6"), Copy(".DT6"), {"Pouzito"});
  OnlyFieldDiffers<WindowTypeRecordLayout>(Example(".DT7"), Copy(".DT7"), {"Used"});
  const auto compositions = read_records<CompositionRecordLayout>(Copy(".DT6"));
  const auto windows = read_records<WindowTypeRecordLayout>(Copy(".DT7"));
  const auto equipment = read_records<EquipmentRecordLayout>(Copy(".DT5"));
  ASSERT_TRUE(compositions && windows && equipment);
  EXPECT_TRUE(std::any_of(compositions->begin(), compositions->end(), [](auto& c) { return c.i16("Pouzito") == 1; }));
  EXPECT_TRUE(std::any_of(windows->begin(), windows->end(), [](auto& w) { return w.f32("Used") == 1.0f; }));
  EXPECT_TRUE(std::any_of(equipment->begin(), equipment->end(), [](auto& e) { return e.i16("InUse") == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Examples, InputProtocolsLaunchTest,
                         ::testing::Values(Example{"RodinnyDum", 1}, Example{"DvouzonovyDum", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace taskwindow
