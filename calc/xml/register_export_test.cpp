// Tests of the register export of a run: the file name, both steps written into one document and
// saved with the results file's layout, and a failed save that keeps the previous file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/xml/register_export.h"
#include "calc/xml/register_export_test_support.h"

namespace calc {
namespace {

using namespace register_test;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RegisterExportFile, NameIsTheTaskStemWithTheSuffix) {
  EXPECT_EQ(RegisterExportFilePath("/data/ukol/Dum."), std::filesystem::path("/data/ukol/Dum_DataProENEX.xml"));
  EXPECT_EQ(RegisterExportFilePath("Dum"), std::filesystem::path("Dum_DataProENEX.xml"));
}

// A run without included zones: the head, the evaluation and the carriers' shares, saved.
TEST(RegisterExportFile, BothStepsSavedAsOneFile) {
  TestRun run(1);
  run.rc.task.Record.set_i16("TypBudovy", 1);
  run.rc.task.Record.set_i16("Pozadavek", 4);
  run.rc.task.Record.set_text("NazevBudovy", "Dům");
  run.rc.buildings.EvaluatedBuilding.PocetEN = -1;
  ConstructionLists lists;
  RegisterExportSettings settings;
  settings.ProcessingDate = "2026-01-31";
  platform::xml::Document doc;
  ASSERT_TRUE(WriteRegisterExport(doc, run.rc, lists, settings));
  ASSERT_TRUE(WriteRegisterAssessment(doc, run.rc, {}));

  const auto path = run.dir.path() / "Dum_DataProENEX.xml";
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<penb>\r\n  <identProgramu>\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\r\n  <typBudovy typ=\"Bytový dům\"/>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n  <objemovyFaktor>1.00</objemovyFaktor>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n  <podilEnergonositeluDodaneEnergii/>\r\n  <splneniVyhlasky>Nehodnotí se"),
            std::string::npos);
  EXPECT_TRUE(bytes.ends_with("</penb>\r\n"));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST(RegisterExportFile, FailedSaveKeepsThePreviousFile) {
  TestRun run(1);
  const auto path = run.dir.path() / "Dum_DataProENEX.xml";
  { std::ofstream(path, std::ios::binary) << "previous"; }
  // The working file cannot be made: a folder of its name is in the way.
  std::filesystem::create_directories(path.string() + ".part/x");
  platform::xml::Document doc;
  ASSERT_TRUE(WriteRegisterExport(doc, run.rc, ConstructionLists{}, {}));
  EXPECT_FALSE(WriteRegisterAssessment(doc, run.rc, {}));
  EXPECT_EQ(ReadBytes(path), "previous");
}

TEST(RegisterExportFile, AssessmentWithoutTheFirstStepWritesNothing) {
  TestRun run(1);
  platform::xml::Document doc;
  EXPECT_FALSE(WriteRegisterAssessment(doc, run.rc, {}));
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "Dum_DataProENEX.xml"));
}

}  // namespace
}  // namespace calc
