/*
 * Checks the settings readers and writers against a real store in a temporary directory, new for
 * each test. Raw texts go in through Put and come out through Stored, past the functions under
 * test, so the stored forms are checked apart from their meaning. The last test joins both
 * directions by writing a whole UserSettings and reading it back.
 */
#include "main/shell/user_settings.h"

#include <gtest/gtest.h>

#include "testsupport/temp_dir.h"

namespace shell {
namespace {

class UserSettingsTest : public ::testing::Test {
 protected:
  void Put(std::string_view key, std::string_view value, std::string_view section = kSettingsSection) {
    // A failed assertion leaves only this helper; the test that called it is marked failed but
    // goes on.
    ASSERT_TRUE(store.save(kAppKey, section, key, value));
  }
  std::string Stored(std::string_view key, std::string_view section = kSettingsSection) {
    return store.get(kAppKey, section, key, "<none>");
  }
  // Declared before the store, so the directory exists when the store is opened and is removed
  // only after the store is gone.
  testsupport::TempDir dir;
  SettingsStore store{dir.path()};
};

TEST_F(UserSettingsTest, AnEmptyStoreGivesEveryDefault) {
  const UserSettings s = ReadUserSettings(store);
  EXPECT_TRUE(s.CheckLimits && s.ShowAdvice && s.CheckFormsOnClose && s.DataChangeCheck);
  EXPECT_TRUE(s.InsertDate && s.InsertName && s.InsertSpecialist);
  EXPECT_TRUE(s.InsiderSetting && s.ShowSetting && s.PrintSetting && s.ShowMessages);
  EXPECT_TRUE(s.ImplicitShading && s.ImplicitShadingWalls);
  EXPECT_FALSE(s.GreyScale);
  EXPECT_FALSE(s.UseImplicitDirectory);
  EXPECT_EQ(s.ViewerChoice, "WRITE");
  EXPECT_EQ(s.FormPositionMode, -1);
  EXPECT_EQ(s.VolumeInput, 0);
  EXPECT_EQ(s.UserName, "");
  // These keys have no field in UserSettings, so they are read directly.
  EXPECT_EQ(ReadInt16(store, keys::Background), 2);
  EXPECT_EQ(ReadInt16(store, keys::CenterName), 1);
  EXPECT_FALSE(ReadSwitch(store, keys::UseSpecSignature));
  EXPECT_EQ(ReadInt16(store, keys::UseLastData), 0);
}

TEST_F(UserSettingsTest, StoredValuesAreReadAndTheUserNameEndsAtTheFirstComma) {
  Put("Control", "0");
  Put("GreyScale", "-1");
  Put("FormPosition", "1");
  Put("VolumeInput", "1");
  // Two commas, to show that the cut is made at the first one.
  Put("User", "Ing. Jan Novák, Ph.D., Brno");
  Put("Edit", "/usr/bin/editor");
  const UserSettings s = ReadUserSettings(store);
  EXPECT_FALSE(s.CheckLimits);
  EXPECT_TRUE(s.GreyScale);
  EXPECT_EQ(s.FormPositionMode, 1);
  EXPECT_EQ(s.VolumeInput, 1);
  EXPECT_EQ(s.UserName, "Ing. Jan Novák");
  EXPECT_EQ(s.ViewerChoice, "/usr/bin/editor");
}

TEST_F(UserSettingsTest, ValuesThatAreNoNumberOfTheirKindReadAsTheDefault) {
  // "ano" is no number, 70000 is above the 16-bit limit of 32767 and 300 is above the byte limit
  // of 255, so these three fall back to their defaults.
  Put("Control", "ano");
  Put("FormPosition", "70000");
  Put("VolumeInput", "300");
  // A valid number once the blanks are cut. The default of this key is "0", so reading it as on
  // proves that the stored text was used.
  Put("GreyScale", " -1 ");
  const UserSettings s = ReadUserSettings(store);
  EXPECT_TRUE(s.CheckLimits);
  EXPECT_EQ(s.FormPositionMode, -1);
  EXPECT_EQ(s.VolumeInput, 0);
  EXPECT_TRUE(s.GreyScale);
}

TEST_F(UserSettingsTest, WritersUseTheStoredFormsAndTrimTextsExceptTheBackgroundName) {
  ASSERT_TRUE(WriteSwitch(store, keys::Control, true));
  ASSERT_TRUE(WriteSwitch(store, keys::Advice, false));
  ASSERT_TRUE(WriteCheckBox(store, keys::CenterName, true));
  ASSERT_TRUE(WriteCheckBox(store, keys::UseLastData, false));
  ASSERT_TRUE(WriteText(store, keys::MainDesigner, "  Projekt s.r.o. "));
  ASSERT_TRUE(WriteText(store, keys::BackgroundName, " /obr/pozadi.jpg "));
  // The raw text is compared because ReadSwitch could not tell "-1" from "1".
  EXPECT_EQ(Stored("Control"), "-1");
  EXPECT_EQ(Stored("Advice"), "0");
  EXPECT_EQ(Stored("CenterName"), "1");
  EXPECT_EQ(Stored("UseLastData", kLastDataBlindsSection), "0");
  EXPECT_EQ(Stored("MainDesigner"), "Projekt s.r.o.");
  // This key has `trimmed` set to false, so both outer blanks survive, while those of MainDesigner
  // are gone.
  EXPECT_EQ(Stored("BackgroundName"), " /obr/pozadi.jpg ");
}

TEST_F(UserSettingsTest, WrittenSettingsReadBackUnchanged) {
  // Each value set below differs from its default, so a key that was not written or not read would
  // show up as the default.
  UserSettings s;
  s.CheckLimits = false;
  // Without a comma or outer blanks, so neither the trimming on writing nor the cut on reading
  // alters it.
  s.UserName = "Petr";
  s.ViewerChoice = "/opt/ed";
  s.FormPositionMode = 0;
  s.VolumeInput = 1;
  s.ImplicitShadingWalls = false;
  ASSERT_TRUE(WriteUserSettings(store, s));
  EXPECT_EQ(Stored("FormPosition"), "0");
  EXPECT_EQ(Stored("Control"), "0");
  const UserSettings back = ReadUserSettings(store);
  EXPECT_FALSE(back.CheckLimits);
  EXPECT_EQ(back.UserName, "Petr");
  EXPECT_EQ(back.ViewerChoice, "/opt/ed");
  EXPECT_EQ(back.FormPositionMode, 0);
  EXPECT_EQ(back.VolumeInput, 1);
  EXPECT_FALSE(back.ImplicitShadingWalls);
}

}  // namespace
}  // namespace shell
