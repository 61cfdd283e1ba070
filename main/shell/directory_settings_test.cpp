/*
 * Runs the directory settings against a real temporary folder and a settings store kept inside it,
 * then compares both the returned struct and what was written back. The three cases are a first
 * start with nothing stored, stored paths that are gone or name a plain file, and stored paths
 * whose test itself fails. Values are stored before the call, since the reading repairs and saves
 * in one go.
 */
#include "main/shell/directory_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testsupport/temp_dir.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// The members are initialised in the order they stand: dir must come first, because the store and
// both paths are built from it.
class DirectorySettingsTest : public ::testing::Test {
 protected:
  // The marker default tells a key that was never saved from one that holds a value.
  std::string Stored(std::string_view section, std::string_view key) {
    return store.get(kAppKey, section, key, "<none>");
  }
  testsupport::TempDir dir;
  SettingsStore store{dir.path() / "config"};
  std::string p = (dir.path() / "program").string();
  std::string u = (dir.path() / "user").string();  // made by the first start
  DirectorySettingsTest() { fs::create_directories(p); }
};

TEST_F(DirectorySettingsTest, FirstStartStoresEveryDefaultAndMakesTheUsersFoldersOnly) {
  const Directories d = ReadDirectorySettings(store, p, u);
  EXPECT_FALSE(d.UseWorkDirectory);
  EXPECT_EQ(d.DataDirectory, u + "/DAT");
  EXPECT_EQ(d.WorkDirectory, u + "/TemporaryFiles");
  // The user folder did not exist before the call; creating these two made it along the way.
  EXPECT_TRUE(fs::is_directory(d.WorkDirectory));
  EXPECT_TRUE(fs::is_directory(d.DataDirectory));
  EXPECT_TRUE(d.DataDirectoryWritable);
  EXPECT_TRUE(fs::is_empty(p));  // the program folder is never written to
  EXPECT_EQ(d.ThermalBridgeCatalogueDir, p + "/CTB");
  EXPECT_EQ(d.HourlyClimateDir, p + "/RKR");
  EXPECT_EQ(d.UsageProfileCatalogueDir, p + "/HPU");
  EXPECT_EQ(d.MaterialCatalogueDir, p);
  EXPECT_EQ(d.UserMaterialCatalogueDir, u);
  EXPECT_EQ(d.UserConstructionCatalogueDir, u);
  // The one setting that is read without being saved, so the key stays absent.
  EXPECT_EQ(Stored("Work Directory", "Operation"), "<none>");
  EXPECT_EQ(Stored("Data Directory", "Directory"), u + "/DAT");
  EXPECT_EQ(Stored("Sun Directory", "Directory"), p);
  EXPECT_EQ(Stored("PVCat Directory", "Directory"), p);
  EXPECT_EQ(Stored("Thermal Bridges Directory", "Directory"), p + "/CTB");
}

TEST_F(DirectorySettingsTest, VanishedFoldersAreRepairedExistingOnesAndPlainFilesKept) {
  const std::string data = (dir.path() / "ulohy").string();
  const std::string boundary = (dir.path() / "podminky").string();
  const std::string file = (dir.path() / "soubor.txt").string();
  fs::create_directories(boundary);
  std::ofstream(file) << "x";
  ASSERT_TRUE(store.save(kAppKey, "Data Directory", "Directory", data));  // never created
  ASSERT_TRUE(store.save(kAppKey, "Boundary Directory", "BDirectory", boundary));
  ASSERT_TRUE(store.save(kAppKey, "Catalogue Directory", "CatDirectory", file));
  ASSERT_TRUE(store.save(kAppKey, "Work Directory", "Directory", (dir.path() / "smazano").string()));
  ASSERT_TRUE(store.save(kAppKey, "Work Directory", "Operation", "True"));
  const Directories d = ReadDirectorySettings(store, p, u);
  EXPECT_EQ(d.DataDirectory, u + "/DAT");
  EXPECT_EQ(Stored("Data Directory", "Directory"), u + "/DAT");
  EXPECT_EQ(d.BoundaryCatalogueDir, boundary);
  // The test is for existence alone, so a plain file passes as a catalogue folder and is kept.
  EXPECT_EQ(d.MaterialCatalogueDir, file);
  EXPECT_EQ(d.WorkDirectory, u + "/TemporaryFiles");
  EXPECT_EQ(Stored("Work Directory", "Directory"), u + "/TemporaryFiles");
  EXPECT_TRUE(d.UseWorkDirectory);
}

// A folder whose test itself fails (here a name too long for the file system, like a drive that is not
// ready) gives the default: for this run only for the data and work folders, stored for a catalogue.
TEST_F(DirectorySettingsTest, AFolderThatCannotBeTestedFallsBackWithoutLosingTheDataFolderSetting) {
  // One path component of 5000 characters is beyond the usual limit of 255, so the status call
  // reports an error other than not found.
  const std::string untestable = (dir.path() / std::string(5000, 'x')).string();
  ASSERT_TRUE(store.save(kAppKey, "Data Directory", "Directory", untestable));
  ASSERT_TRUE(store.save(kAppKey, "Work Directory", "Directory", untestable));
  ASSERT_TRUE(store.save(kAppKey, "Boundary Directory", "BDirectory", untestable));
  const Directories d = ReadDirectorySettings(store, p, u);
  EXPECT_EQ(d.DataDirectory, u + "/DAT");
  EXPECT_EQ(Stored("Data Directory", "Directory"), untestable);
  EXPECT_EQ(d.WorkDirectory, u + "/TemporaryFiles");
  EXPECT_EQ(Stored("Work Directory", "Directory"), untestable);
  EXPECT_EQ(d.BoundaryCatalogueDir, p);
  EXPECT_EQ(Stored("Boundary Directory", "BDirectory"), p);
}

}  // namespace
}  // namespace shell
