#include "main/shell/settings_migration.h"

#include <gtest/gtest.h>

#include "testsupport/temp_dir.h"

namespace shell {
namespace {

class MigrationTest : public ::testing::Test {
 protected:
  void Old(const char* app, std::string_view key, std::string_view value) {
    ASSERT_TRUE(store.save(app, "Settings", key, value));
  }
  std::string New(std::string_view key) { return store.get(kAppKey, "Settings", key, "<none>"); }
  testsupport::TempDir dir;
  SettingsStore store{dir.path()};
  UserSettings settings;
};

TEST_F(MigrationTest, WithoutAPreviousVersionEveryTargetGetsItsDefault) {
  MigrateSettings(store, settings);
  EXPECT_EQ(New("Control"), "-1");
  EXPECT_EQ(New("GreyScale"), "0");
  EXPECT_EQ(New("Edit"), "WRITE");
  EXPECT_EQ(New("SpecType"), "0");
  EXPECT_EQ(New("SpecNameP"), "");
  EXPECT_EQ(New("SpecNameC"), "<none>");
  EXPECT_EQ(New("FormPosition"), "-1");
  EXPECT_EQ(New("UseSpecSignatureLastPage"), "0");
  EXPECT_EQ(New("UseLastPathToImage"), "0");
  EXPECT_EQ(New("SpecCompany"), "<none>");
  EXPECT_EQ(settings.ViewerChoice, "WRITE");
}

TEST_F(MigrationTest, ABlankDataDirectoryOf2021TakesTheValuesOf2020) {
  ASSERT_TRUE(store.save("Kalorin2021", "Data Directory", "Directory", "   "));
  Old("Kalorin2021", "User", "Novák 2021");
  Old("Kalorin2020", "User", "Novák 2020");
  Old("Kalorin2020", "FormPosition", "0");
  MigrateSettings(store, settings);
  EXPECT_EQ(New("User"), "Novák 2020");
  EXPECT_EQ(settings.FormPositionMode, 0);

  ASSERT_TRUE(store.save("Kalorin2021", "Data Directory", "Directory", "/data"));
  MigrateSettings(store, settings);
  EXPECT_EQ(New("User"), "Novák 2021");
}

TEST_F(MigrationTest, CompanySpecialistSignatureAndVolumeInputAreCarriedOver) {
  ASSERT_TRUE(store.save("Kalorin2021", "Data Directory", "Directory", "/data"));
  ASSERT_TRUE(store.save(kAppKey, "Settings", "SpecNameP", "Osoba"));
  Old("Kalorin2021", "SpecCompany", "1");
  Old("Kalorin2021", "SpecName", "Firma s.r.o.");
  Old("Kalorin2021", "UseSpecSignature", "1");
  Old("Kalorin2021", "VolumeInput", "2");
  Old("Kalorin2021", "GreyScale", "-1");
  Old("Kalorin2021", "InsertCatName", " +1 ");
  Old("Kalorin2021", "Control", "ano");
  MigrateSettings(store, settings);
  EXPECT_EQ(New("InsertCatName"), "1");
  EXPECT_EQ(New("Control"), "-1");
  EXPECT_EQ(New("SpecNameC"), "Firma s.r.o.");
  EXPECT_EQ(New("SpecNameP"), "Osoba");
  EXPECT_EQ(New("SpecType"), "1");
  EXPECT_EQ(New("UseSpecSignature"), "1");
  EXPECT_EQ(New("UseSpecSignatureLastPage"), "1");
  EXPECT_EQ(New("VolumeInput"), "2");
  EXPECT_EQ(settings.VolumeInput, 2);
  EXPECT_TRUE(settings.GreyScale);
}

}  // namespace
}  // namespace shell
