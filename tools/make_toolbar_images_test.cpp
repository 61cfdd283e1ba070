// The committed toolbar pictures must be exactly what tools/make_toolbar_images writes today, one
// per toolbar button key (the main window's, the protocol viewer's, the evaluation module's and the
// graphics window's), tab mark, task-tree and results-panel picture, and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> fileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(ToolbarImages, CommittedFilesMatchTheGenerator) {
  testsupport::TempDir dir;
  const std::string cmd = std::string(MAKE_TOOLBAR_IMAGES) + " " + dir.path().string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::set<std::string> expected = {"NEW.bmp",     "NEW2.bmp",   "OPEN.bmp",    "VOLBY2.bmp",
                                          "KATMAT.bmp",  "KATKCE.bmp", "KATMOST.bmp", "KATTEP.bmp",
                                          "KATHOUR.bmp", "KATUZIV.bmp", "KATFV.bmp",  "COMP.bmp",
                                          "REQ.bmp",     "HELP.bmp",   "WEB.bmp",     "BLOG.bmp",
                                          // the protocol viewer's
                                          "SAVE.bmp",    "PRINT.bmp",  "BOLD.bmp",    "ITALIC.bmp",
                                          "UNDERLINE.bmp", "LEFT.bmp", "CENTER.bmp",  "RIGHT.bmp",
                                          "CUT.bmp",     "COPY.bmp",   "PASTE.bmp",   "CSN.bmp",
                                          // the evaluation module's
                                          "PROP.bmp",
                                          // the graphics window's
                                          "GJ.bmp",      "MWH.bmp",    "KW.bmp",      "QF.bmp",
                                          "QP.bmp",      "CO2.bmp",    "LEGEND.bmp",  "TITLE.bmp",
                                          "STAT.bmp",
                                          // the usage-profile page's tab marks
                                          "WARN.bmp",    "MISSING.bmp",
                                          // the start dialog's views of the task list
                                          "ICON.bmp",    "SMALLICON.bmp", "REPORT.bmp",
                                          // the zone page's tank tabs
                                          "SHARES.bmp",
                                          // the source dialogs' read-only values
                                          "LOCK.bmp",
                                          // the zone page's system tabs
                                          "HEAT.bmp",    "HEATOFF.bmp", "AIR.bmp",    "AIROFF.bmp",
                                          "WATER.bmp",   "WATEROFF.bmp", "COOL.bmp",  "COOLOFF.bmp",
                                          // the zone list's marks
                                          "ZONEOK.bmp",  "ZONEINC.bmp", "ZONEERR.bmp", "ZONEOFF.bmp",
                                          // the unheated-space page's items
                                          "INCLUDED.bmp", "EXCLUDED.bmp",
                                          // the zone page's day-course buttons
                                          "ZOOM.bmp",
                                          // the task window's tree
                                          "BUILDING.bmp", "VOLUME.bmp", "ZONEPLAN.bmp", "NOTICE.bmp",
                                          "PROBLEM.bmp", "RESULTS.bmp", "TI.bmp",       "VENT.bmp",
                                          "OPENINGS.bmp", "WALLS.bmp",  "FLOORS.bmp",   "UNHEATED.bmp",
                                          "CALCTYPE.bmp", "UEM.bmp",    "HEATNEED.bmp", "DELIVERED.bmp",
                                          "HOTWATER.bmp", "LIGHTING.bmp", "FAN.bmp",    "HUMIDITY.bmp",
                                          "PRIMARY.bmp", "EMISSIONS.bmp", "PVPLUG.bmp", "CHPPLUG.bmp",
                                          "AREA.bmp",    "CURTWALL.bmp", "BRIDGE.bmp",  "CONSTYPES.bmp",
                                          "WINTYPES.bmp", "CURTTYPES.bmp", "ELECTRIC.bmp", "EQUIPMENT.bmp",
                                          "PROFILES.bmp", "ZONEPLANOFF.bmp", "ELAPSED.bmp",
                                          // the task window's results panel
                                          "RESULTMET.bmp", "RESULTNOTMET.bmp", "RESULTNONE.bmp",
                                          "RESULTUNKNOWN.bmp"};
  ASSERT_EQ(fileNames(dir.path()), expected);
  EXPECT_EQ(fileNames(TOOLBAR_IMAGES_DIR), expected);
  for (const std::string& name : expected) {
    const std::string written = readAll(dir.path() / name);
    EXPECT_EQ(written.size(), 54u + 16u * 16u * 3u) << name << ": a 16x16 24-bit bitmap";
    EXPECT_TRUE(written == readAll(fs::path(TOOLBAR_IMAGES_DIR) / name))
        << name << " differs: run make_toolbar_images resources/images/toolbar";
  }
}

}  // namespace
