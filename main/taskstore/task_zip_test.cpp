#include "main/taskstore/task_zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "main/taskstore/fake_task_windows_test_support.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace taskstore {
namespace {

namespace fs = std::filesystem;

void touch(const fs::path& p, const std::string& content = "x") { std::ofstream(p, std::ios::binary) << content; }

std::multiset<std::string> entries(const fs::path& archive) {
  std::multiset<std::string> names;
  int err = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  if (!z) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) names.insert(zip_get_name(z, i, 0));
  zip_close(z);
  return names;
}

class TaskZipTest : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    TaskWindowFields fields;
    fields.slot = 1;
    fields.caption = (dir.path() / "Dum.kux").string();
    windows.ShowTaskWindow(fields);
    windows.SetTaskWindowFiles(1, (dir.path() / "Dum.kux").string(), "");
  }
  std::string archive(const char* name) const { return (dir.path() / name).string(); }

  testsupport::TempDir dir;
  platform::settings::SettingsStore settings{dir.path() / "cfg"};
  testing::FakeTaskWindows windows;
  TaskWindowSlots slots;
  TaskSession session;
  TaskDirectories directories;
  TaskStoreContext ctx{rt, settings, windows, slots, session, directories};
};

TEST_F(TaskZipTest, PacksTheTaskButNotItsLockNorTheArchive) {
  touch(dir.path() / "Dum.kux");
  touch(dir.path() / "Dum.opn");
  touch(dir.path() / "Dum.zip", "old");  // an archive named after the task is replaced, never packed
  touch(dir.path() / "Dum_REFERENCE.out");
  for (const char* z : {"01", "02", "03"}) touch(dir.path() / (std::string("Dum_HodinovaData_Zona") + z + ".csv"));
  touch(dir.path() / "Dum_HodinovaData_CelaBudova.csv");
  touch(dir.path() / "Dumy.kux");

  host.expectFileDialog(archive("Dum.zip"));
  host.expectMsgBox(vbf::Title("Informace"), vbf::Icon(vbf::MsgIcon::Information),
                    vbf::Text("Byl vytvořen archívní soubor " + archive("Dum.zip") +
                              ".\r\n\r\nZkomprimováno bylo celkem 5 souborů."),
                    vbf::MsgResult::OK);
  ExportTaskToZip(ctx);
  EXPECT_EQ(entries(archive("Dum.zip")),
            (std::multiset<std::string>{"Dum.kux", "Dum_REFERENCE.out", "Dum_HodinovaData_Zona01.csv",
                                        "Dum_HodinovaData_Zona02.csv", "Dum_HodinovaData_Zona03.csv"}));
  EXPECT_FALSE(windows.busy);
}

TEST_F(TaskZipTest, CancelLeavesNothingAndAnUnwritableTargetIsReported) {
  touch(dir.path() / "Dum.kux");
  host.expectFileDialog(std::nullopt);
  ExportTaskToZip(ctx);
  EXPECT_EQ(windows.busy_changes, 0);

  const std::string target = (dir.path() / "nic" / "Dum.zip").string();
  host.expectFileDialog(target);
  host.expectMsgBox(vbf::Title("modZipFile.CreateZipFileHeader"), vbf::Contains("Chyba: "), vbf::MsgResult::OK);
  host.expectMsgBox(vbf::Title("Chyba při vytváření souboru ZIP"), vbf::Icon(vbf::MsgIcon::Exclamation),
                    vbf::Text("Archívní soubor " + target + " nemohl být vytvořen."), vbf::MsgResult::OK);
  ExportTaskToZip(ctx);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(TaskZipTest, AnEditFolderThatIsGoneIsPromptedUnderTheNormalPointer) {
  const fs::path gone = dir.path() / "pryc" / "uloha";
  windows.SetTaskWindowFiles(1, (gone / "Dum.kux").string(), "");
  std::vector<std::pair<bool, std::size_t>> pointer;  // each change, with the boxes shown before it
  windows.on_busy = [&](bool on) { pointer.emplace_back(on, host.messages().size()); };
  host.expectFileDialog(archive("Dum.zip"));
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Cesta k souboru neexistuje."), vbf::MsgResult::OK);
  ExportTaskToZip(ctx);
  EXPECT_EQ(pointer, (std::vector<std::pair<bool, std::size_t>>{{true, 0}, {false, 0}}));
  EXPECT_FALSE(fs::exists(archive("Dum.zip")));
}

TEST_F(TaskZipTest, TheArchiveGetsTheZipExtensionUnlessItsNameHasOne) {
  touch(dir.path() / "Dum.kux");
  struct Case {
    std::string caption, chosen, written;
  };
  const Case cases[] = {
      {"Dum.kux", "Dum", "Dum.zip"},
      {"Dum.kux", "balik.ZIP", "balik.ZIP"},       // an extension given is kept as it is
      {"Dum.kux", "Dum.zaloha", "Dum.zaloha"},
      {"Dum.2024.kux", "Dum.2024", "Dum.2024.zip"},  // the suggested task name: its dot is no extension
  };
  for (const Case& c : cases) {
    windows.windows.at(1).fields.caption = (dir.path() / c.caption).string();
    host.expectFileDialog(archive(c.chosen.c_str()));
    host.expectMsgBox(vbf::Title("Informace"), vbf::Contains(archive(c.written.c_str()) + "."), vbf::MsgResult::OK);
    ExportTaskToZip(ctx);
    EXPECT_EQ(entries(archive(c.written.c_str())), std::multiset<std::string>{"Dum.kux"}) << c.chosen;
    fs::remove(archive(c.written.c_str()));  // an archive named after the task would be packed next time
  }
  EXPECT_EQ(host.fileDialogs().back().defaultExt, "zip");
  EXPECT_FALSE(fs::exists(archive("Dum")));
}

TEST_F(TaskZipTest, ZipOperationsOnTheirOwn) {
  touch(dir.path() / "a.txt");
  touch(dir.path() / "b.txt");
  const std::string list = (dir.path() / "a.txt").string() + kZipListSeparator + " " +
                           (dir.path() / "chybi.txt").string() + kZipListSeparator + (dir.path() / "b.txt").string();
  EXPECT_EQ(ZipFileCreate(host, archive("x.zip"), "", kZipListSeparator), 0);
  EXPECT_EQ(fs::file_size(archive("x.zip")), 22u);  // the empty archive stays
  EXPECT_EQ(ZipFileCreate(host, archive("x.zip"), list, kZipListSeparator), 2);
  EXPECT_EQ(entries(archive("x.zip")), (std::multiset<std::string>{"a.txt", "b.txt"}));
  EXPECT_FALSE(IsFile(""));
  EXPECT_FALSE(IsFile(dir.path().string()));
  EXPECT_TRUE(IsFile(archive("x.zip")));
}

}  // namespace
}  // namespace taskstore
