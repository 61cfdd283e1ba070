// The opening protocol over rows of the table of pages: the working copy around the page and the
// verdict on the file, the copy of the usage profiles taken whatever the setting, a new file counted as
// a change, and the refusals of a file of the wrong length and of a file that cannot be opened.
#include "main/ui/open_data_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/string_table.h"
#include "main/shell/shell_state.h"
#include "main/ui/open_registered_page.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace fs = std::filesystem;
using common::str;
using vbf::Contains;

class OpenDataPageTest : public testsupport::HeadlessTest {
 protected:
  void Write(const DataPageRow& row, std::size_t bytes, char fill = '\0') {
    std::ofstream(FileOf(row), std::ios::binary) << std::string(bytes, fill);
  }
  fs::path FileOf(const DataPageRow& row) const { return base + std::string(row.fileSuffix); }
  fs::path CopyOf(const DataPageRow& row) const { return PageWorkingCopy(base, row.copyDigit); }

  testsupport::TempDir tmp;
  std::string base = (tmp.path() / "Dum.").string();
};

TEST_F(OpenDataPageTest, TheWorkingCopyDecidesWhetherTheFileChanged) {
  const DataPageRow& types = *FindDataPageRow("frmFilebox22");
  const DataPageRow& profiles = *FindDataPageRow("frmFilebox32");
  struct Case {
    const char* title;
    const DataPageRow& row;
    bool check;
    std::size_t before;  // bytes of the file before the page; 0 = absent
    std::size_t after;   // bytes the page leaves; 0 = untouched
    bool copyWhileShown;
    bool changed;
  };
  const std::size_t n = types.recordLength;
  for (const Case& c : {Case{"unchanged", types, true, n, 0, true, false},
                        Case{"one byte changed", types, true, n, n, true, true},
                        Case{"a new file with a form", types, true, 0, n, false, true},
                        Case{"a new file left empty", types, true, 0, 0, false, false},
                        Case{"no check", types, false, n, n, false, false},
                        Case{"profiles without the check still copy", profiles, false, profiles.recordLength, 0, true,
                             false}}) {
    SCOPED_TRACE(c.title);
    fs::remove(FileOf(c.row));
    if (c.before > 0) Write(c.row, c.before);
    bool copy_seen = false;
    const auto result = OpenDataPage(host, base, c.row, c.check, [&] {
      copy_seen = fs::exists(CopyOf(c.row));
      if (c.after > 0) Write(c.row, c.after, 'x');
    });
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(copy_seen, c.copyWhileShown);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_FALSE(fs::exists(CopyOf(c.row)));
    EXPECT_TRUE(fs::exists(FileOf(c.row)));  // the open test creates a missing file
  }
}

TEST_F(OpenDataPageTest, AFileOfTheWrongLengthOrOneThatCannotBeOpenedKeepsThePageClosed) {
  const DataPageRow& types = *FindDataPageRow("frmFilebox22");
  Write(types, types.recordLength + 1);
  host.expectMsgBox(Contains{str(17556)});
  host.expectMsgBox(Contains{str(17570)});
  bool shown = false;
  auto result = OpenDataPage(host, base, types, true, [&] { shown = true; });
  EXPECT_FALSE(result.opened);
  EXPECT_FALSE(fs::exists(CopyOf(types)));
  EXPECT_EQ(fs::file_size(FileOf(types)), types.recordLength + 1);

  // The energy use in unheated spaces shows its format warning and nothing after it.
  const DataPageRow& use = *FindDataPageRow("frmFilebox13");
  Write(use, use.recordLength - 1);
  host.expectMsgBox(Contains{str(17554)});
  result = OpenDataPage(host, base, use, true, [&] { shown = true; });
  EXPECT_FALSE(result.opened);
  EXPECT_FALSE(shown);

  const DataPageRow& links = *FindDataPageRow("frmFilebox11");
  fs::create_directories(FileOf(links));  // a folder in the place of the file
  host.expectMsgBox(Contains{str(1094)});
  result = OpenDataPage(host, base, links, true, [&] { shown = true; });
  EXPECT_TRUE(result.openFailed);
  EXPECT_FALSE(shown);
}

TEST_F(OpenDataPageTest, TheZonePageChecksItsFileItself) {
  const DataPageRow& zones = *FindDataPageRow("frmFilebox2");
  const auto result = OpenDataPage(host, base, zones, true, [] {});
  EXPECT_TRUE(result.opened);
  EXPECT_FALSE(fs::exists(FileOf(zones)));
  EXPECT_EQ(FindDataPageRow("frmFilebox99"), nullptr);
}

// A page opened from another page: with the change check the input data count as changed only when the
// page changed its file, and the opener is told around the comparison (after the page has closed);
// without the check nothing is compared and the mark stays as it was.
TEST_F(OpenDataPageTest, ARegisteredPageMarksChangedInputOnlyWhenItsFileChanged) {
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, std::nullopt};
  const DataPageRow& equipment = *FindDataPageRow("frmFilebox31");
  bool change = false, shown = false;
  std::vector<std::string> told;
  PageOpeners openers;
  openers.Register("frmFilebox31", [&](const std::string&, const PageHandOver&) {
    shown = true;
    told.push_back("page");
    if (change) Write(equipment, equipment.recordLength, 'x');
    return PageShown{};
  });
  const auto comparing = [&](bool on) { told.push_back(on ? "compare" : "done"); };
  struct Case {
    const char* title;
    bool check;
    bool change;
    bool marked;
    std::vector<std::string> told;
  };
  for (const Case& c : {Case{"unchanged", true, false, false, {"page", "compare", "done"}},
                        Case{"changed", true, true, true, {"page", "compare", "done"}},
                        Case{"no check", false, true, false, {"page"}}}) {
    SCOPED_TRACE(c.title);
    Write(equipment, equipment.recordLength);
    state.options.DataChangeCheck = c.check;
    globals.InputDataChanged = false;
    change = c.change;
    shown = false;
    told.clear();
    EXPECT_TRUE(OpenRegisteredPage(host, services, openers, base, "frmFilebox31", {}, comparing));
    EXPECT_TRUE(shown);
    EXPECT_EQ(globals.InputDataChanged, c.marked);
    EXPECT_EQ(told, c.told);
    EXPECT_FALSE(fs::exists(CopyOf(equipment)));
  }
  EXPECT_FALSE(OpenRegisteredPage(host, services, openers, base, "frmFilebox23", {}, comparing));  // not registered
}

}  // namespace
}  // namespace pages
