// The primary-energy factors by the task's processing date, through the calculation module: the
// example dated the last day before the amended annex and its first day. Electricity from the grid and
// the reference building's electric uses go from 2,6 to 2,1; the XML results carry the factor of the
// carrier; natural gas keeps 1,0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "examples/example_run_support.h"
#include "platform/text/cp1250.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Dated {
  const char* date;
  const char* electricity;  // the carrier table's factor, as the protocol writes it
  const char* reference_heading;
};

TEST(FactorDates, TheProcessingDateChoosesTheFactors) {
  for (const char* name : {"LANGUAGE", "LC_NUMERIC"}) unsetenv(name);
  setenv("LC_ALL", "C.UTF-8", 1);
  const Dated cases[] = {
      {"31.8.2024", "2.60", "ref. energonositel 2 (f,pN=2,6)"},
      {"1.9.2024", "2.10", "ref. energonositel 2 (f,pN=2,1)"},
  };
  for (const Dated& c : cases) {
    SCOPED_TRACE(c.date);
    testsupport::TempDir dir;
    const std::string base = examples::CopyPreparedTask(dir.path(), "RodinnyDum", [&](const std::string& copied) {
      examples::EditTaskRecord(copied, [&](auto& task) { task.set_text("Datum", c.date); });
    });
    ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false)), 0);
    const std::string protocol = platform::text::utf8_from_cp1250(examples::ReadFile(base + "out"));
    const std::string reference =
        platform::text::utf8_from_cp1250(examples::ReadFile(examples::TaskStem(base) + "_REFERENCE.out"));
    EXPECT_NE(protocol.find(std::string("elektřina ze sítě \\tab ") + c.electricity + " \\tab 0.860"), std::string::npos);
    EXPECT_NE(protocol.find("zemní plyn \\tab 1.00 \\tab 0.200"), std::string::npos);
    EXPECT_NE(reference.find(c.reference_heading), std::string::npos);
    EXPECT_NE(reference.find("ref. energonositel 1 (f,pN=1,0)"), std::string::npos);
  }
}

}  // namespace
