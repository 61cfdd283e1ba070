// The zone page's closing over complete hourly files: only the zones whose record changed while the page
// was open get their systems and shares column written again; a zone whose file is missing or short is
// rebuilt whole (once), and without the working copy the page was opened with every zone follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/task_naming.h"
#include "platform/forms/buttons.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using testing::ZonePageTask;
namespace ui = vbf::ui;
namespace fs = std::filesystem;

class ZoneClosingRebuild : public testsupport::HeadlessTest {
 protected:
  ZonePageTask task{{CompleteZone("Byt 1"), CompleteZone("Byt 2"), CompleteZone("Byt 3")}};
  std::vector<int> rebuiltWhole;
  std::vector<int> sharesWritten;
  std::vector<double> barValues;  // the progress bar after each group the shares writer reports
  uint32_t barColour = 0;
  frmFilebox2* shown = nullptr;

  fs::path HourlyFile(int zone) const {
    return taskstore::HourlyZoneFilePath(task.base.substr(0, task.base.size() - 1), zone);
  }
  void WriteHourlyFile(int zone, std::size_t bytes) { std::ofstream(HourlyFile(zone), std::ios::binary) << std::string(bytes, 'x'); }

  // Opens the page (with the working copy of the zone file the opening makes, when asked), types into
  // zone `edited` (0: none) and closes the page.
  void OpenEditClose(bool with_copy, int edited) {
    if (with_copy) fs::copy_file(task.base + "DT2", task.base.substr(0, task.base.size() - 1) + "_dt2.tst");
    task.state.options.CheckFormsOnClose = false;
    ZonePageContext context = task.context();
    context.createHourlyFile = [](int) { return true; };
    context.rebuildHourlyFile = [this](const ZoneRecord&, int zone) {
      rebuiltWhole.push_back(zone);
      WriteHourlyFile(zone, 1000000);
    };
    context.rebuildHourlyShares = [this](const ZoneRecord&, int zone, const std::function<void(double)>& part) {
      sharesWritten.push_back(zone);
      for (double done : {0.2, 0.4, 1.0}) {
        part(done);
        barValues.push_back(shown->ProgressBar4.value());
      }
      barColour = shown->ProgressBar4.barColor.v;
    };
    frmFilebox2 page(rt, task.services(), std::move(context));
    shown = &page;
    page.show();
    host.idle();
    for (int zone = 1; zone < edited; ++zone) ui::click(page.skeleton().ToolNext);
    if (edited > 0) {
      ASSERT_EQ(page.CurrentForm(), edited);
      ui::type(page.ctl<vbf::TextBox>("txtString"), "Změněný byt");  // stored as the page closes
    }
    ASSERT_TRUE(page.unload());
  }
};

TEST_F(ZoneClosingRebuild, OnlyTheChangedZonesFollowTheZoneFile) {
  struct Case {
    const char* name;
    bool with_copy;
    int edited;
    std::size_t zone3_bytes;  // 0: no file
    std::vector<int> whole;
    std::vector<int> shares;
  };
  const Case cases[] = {
      {"one zone changed", true, 2, 1000000, {}, {2}},
      {"nothing changed", true, 0, 1000000, {}, {}},
      {"a short file besides", true, 2, 5000, {3}, {2}},
      {"a missing file, that zone changed", true, 3, 0, {3}, {}},
      {"no working copy", false, 0, 1000000, {}, {1, 2, 3}},
      {"a file one byte short of complete", true, 0, 899999, {3}, {}},
      {"a file just complete", true, 0, 900000, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    task.WriteZones({CompleteZone("Byt 1"), CompleteZone("Byt 2"), CompleteZone("Byt 3")});
    fs::remove(task.base.substr(0, task.base.size() - 1) + "_dt2.tst");
    for (int zone = 1; zone <= 2; ++zone) WriteHourlyFile(zone, 1000000);
    fs::remove(HourlyFile(3));
    if (c.zone3_bytes > 0) WriteHourlyFile(3, c.zone3_bytes);
    rebuiltWhole.clear();
    sharesWritten.clear();
    OpenEditClose(c.with_copy, c.edited);
    EXPECT_EQ(rebuiltWhole, c.whole);
    EXPECT_EQ(sharesWritten, c.shares);
    if (c.edited > 0) EXPECT_EQ(task.Zones()[static_cast<std::size_t>(c.edited - 1)].text("Nazev").rfind("Změněný byt", 0), 0u);
  }
}

// Closing after a jump to an envelope page skips the zones: no hourly file touched and no geometry kept; the zone file is still closed and the zone count still handed to the task index file.
TEST_F(ZoneClosingRebuild, ClosingWithoutChecksLeavesFilesAndGeometryAndStillReportsTheZones) {
  fs::remove(HourlyFile(1));
  WriteHourlyFile(2, 5000);
  ZonePageContext context = task.context();
  context.storeOnClose = false;
  bool created = false;
  context.createHourlyFile = [&](int) { return created = true; };
  context.rebuildHourlyFile = [this](const ZoneRecord&, int zone) { rebuiltWhole.push_back(zone); };
  context.rebuildHourlyShares = [this](const ZoneRecord&, int zone, const std::function<void(double)>&) {
    sharesWritten.push_back(zone);
  };
  {
    frmFilebox2 page(rt, task.services(), std::move(context));
    page.show();
    host.idle();
    ASSERT_TRUE(page.unload());
    EXPECT_EQ(page.pageFile(), nullptr);
  }
  EXPECT_FALSE(created);
  EXPECT_TRUE(rebuiltWhole.empty());
  EXPECT_TRUE(sharesWritten.empty());
  EXPECT_FALSE(fs::exists(HourlyFile(1)));
  EXPECT_EQ(fs::file_size(HourlyFile(2)), 5000u);
  EXPECT_EQ(task.state.store.get(shell::kAppKey, shell::kSettingsSection, "FB2Width", "<none>"), "<none>");
  EXPECT_EQ(task.closedWith, 3);
}

TEST_F(ZoneClosingRebuild, TheBarMovesOnWithinEachZoneInItsWorkingColour) {
  for (int zone = 1; zone <= 3; ++zone) WriteHourlyFile(zone, 1000000);
  OpenEditClose(false, 0);
  EXPECT_EQ(barValues, (std::vector<double>{0.2, 0.4, 1.0, 1.2, 1.4, 2.0, 2.2, 2.4, 3.0}));
  EXPECT_EQ(barColour, static_cast<uint32_t>(70 | 110 << 8 | 160 << 16));
}

}  // namespace
}  // namespace pages::zone
