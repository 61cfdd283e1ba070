#include "main/shell/rename_task.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

FileErrorHandler NeverCalled() {
  return [](const std::error_code& ec) {
    ADD_FAILURE() << "unexpected file error " << ec.message();
    return FileErrorChoice::GiveUp;
  };
}

class RenameTaskFilesTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& content = "x") {
    std::ofstream(dir.path() / name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    return names;
  }

  testsupport::TempDir dir;
};

TEST_F(RenameTaskFilesTest, ACalculatedTaskWithACertificateMovesEveryFileButTheWholeBuildingHourlyFile) {
  const char* files[] = {
      "A.kux", "A.opn", "A.DT1", "A.DT2", "A.DT7", "A.S01", "A.O02", "A.P03", "A.out", "A.exm", "A.pd1", "A.pd6",
      "A.html", "A_REFERENCE.out", "A_PlaceneEnergie.out", "A_EŠOB_ČSN730540.PDF", "A_PENB_vyhl264.PDF",
      "A_HodinovyVypocetFV.csv", "A_HodinovyVypocetFV.out", "A_HodinovyVypocetSK.csv", "A_HodinovyVypocetSK.out",
      "A_DataProENEX.xml", "A_Konstrukce.out", "A_Okna.out", "A_LOP.out", "A_TZB.out", "A_ProfilyUzivani.out",
      "A_RKR.csv", "A_HodinovaData_Zona01.csv", "A_HodinovaData_Zona02.csv", "A_HodinovaData_Zona03.csv",
      "A_HodinovaData_CelaBudova.csv", "AB.kux", "AB_RKR.csv",
  };
  for (const char* f : files) Write(f, f);

  const auto result = RenameTaskFiles("A", "B", dir.path().string(), NeverCalled());
  EXPECT_EQ(result.outcome, RenameOutcome::Done);

  const std::set<std::string> expected = {
      "B.kux", "B.opn", "B.DT1", "B.DT2", "B.DT7", "B.S01", "B.O02", "B.P03", "B.out", "B.exm", "B.pd1", "B.pd6",
      "B.tml", "B_REFERENCE.out", "B_PlaceneEnergie.out", "B_EŠOB_ČSN730540.PDF", "B_PENB_vyhl264.PDF",
      "B_HodinovyVypocetFV.csv", "B_HodinovyVypocetFV.out", "B_HodinovyVypocetSK.csv", "B_HodinovyVypocetSK.out",
      "B_DataProENEX.xml", "B_Konstrukce.out", "B_Okna.out", "B_LOP.out", "B_TZB.out", "B_ProfilyUzivani.out",
      "B_RKR.csv", "B_HodinovaData_Zona01.csv", "B_HodinovaData_Zona02.csv", "B_HodinovaData_Zona03.csv",
      "A_HodinovaData_CelaBudova.csv", "AB.kux", "AB_RKR.csv",
  };
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(Read("B.kux"), "A.kux");
  EXPECT_EQ(Read("B_REFERENCE.out"), "A_REFERENCE.out");  // in the spelling the module's next run replaces
  EXPECT_EQ(Read("B.tml"), "A.html");
  EXPECT_EQ(Read("B_HodinovaData_Zona03.csv"), "A_HodinovaData_Zona03.csv");
}

TEST_F(RenameTaskFilesTest, ANameDifferingOnlyInLetterCaseRenamesNothing) {
  for (const char* f : {"Dum.kux", "Dum.DT1", "Dum_RKR.csv", "Dum_HodinovaData_Zona01.csv"}) Write(f);
  const auto before = Names();
  EXPECT_EQ(RenameTaskFiles("Dum", "DUM", dir.path().string() + "/", NeverCalled()).outcome, RenameOutcome::Done);
  EXPECT_EQ(Names(), before);
}

TEST_F(RenameTaskFilesTest, AnExistingFileOfTheNewNameIsReplacedAndMissingFilesArePassedOver) {
  Write("A.kux", "new content");
  Write("B.kux", "old content");
  Write("B_RKR.csv", "kept");  // no A_RKR.csv: nothing replaces it
  // Files of the new name in other letters are replaced too, not left beside the renamed ones.
  Write("A.DT1", "new data");
  Write("b.dt1", "old data");
  Write("A_REFERENCE.out", "new output");
  Write("b_reference.out", "old output");
  Write("A_HodinovaData_Zona02.csv", "new hours");
  Write("b_hodinovadata_zona02.csv", "old hours");
  EXPECT_EQ(RenameTaskFiles("A", "B", dir.path().string(), NeverCalled()).outcome, RenameOutcome::Done);
  EXPECT_EQ(Names(), (std::set<std::string>{"B.kux", "B.DT1", "B_RKR.csv", "B_REFERENCE.out",
                                            "B_HodinovaData_Zona02.csv"}));
  EXPECT_EQ(Read("B.kux"), "new content");
  EXPECT_EQ(Read("B_RKR.csv"), "kept");
  EXPECT_EQ(Read("B_REFERENCE.out"), "new output");
  EXPECT_EQ(Read("B_HodinovaData_Zona02.csv"), "new hours");
}

TEST_F(RenameTaskFilesTest, AFailingListingGoesToThePromptWhichMayRetryGiveUpOrPassItOn) {
  Write("soubor");
  const std::string not_a_directory = (dir.path() / "soubor").string();

  int calls = 0;
  const auto retry_then_give_up = [&calls](const std::error_code&) {
    return ++calls == 1 ? FileErrorChoice::Retry : FileErrorChoice::GiveUp;
  };
  const auto gave_up = RenameTaskFiles("A", "B", not_a_directory, retry_then_give_up);
  EXPECT_EQ(gave_up.outcome, RenameOutcome::GaveUp);
  EXPECT_EQ(calls, 2);

  const auto passed_on =
      RenameTaskFiles("A", "B", not_a_directory, [](const std::error_code&) { return FileErrorChoice::PassOn; });
  EXPECT_EQ(passed_on.outcome, RenameOutcome::Failed);
  EXPECT_TRUE(passed_on.error);
}

// The user's handler shows the error's message: a folder that is a file is a path not found.
TEST_F(RenameTaskFilesTest, TheUsersHandlerShowsTheMessageOfAFailingListing) {
  Write("soubor");
  const std::string not_a_directory = (dir.path() / "soubor").string();
  vbf::ScriptedHost host{testsupport::gtestFailureSink()};
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Cesta k souboru neexistuje."), vbf::MsgResult::OK);
  const auto result = RenameTaskFiles("A", "B", not_a_directory, PromptingFileErrorHandler(host, not_a_directory));
  EXPECT_EQ(result.outcome, RenameOutcome::GaveUp);
  host.verifyDone();
}

TEST_F(RenameTaskFilesTest, AMissingDirectoryHasNothingToRename) {
  EXPECT_EQ(RenameTaskFiles("A", "B", (dir.path() / "chybi").string(), NeverCalled()).outcome, RenameOutcome::Done);
}

}  // namespace
}  // namespace shell
