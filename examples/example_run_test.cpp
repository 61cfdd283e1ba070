// The bundled example tasks computed end to end as the task window computes them: the hourly zone files
// prepared, the calculation module run as a process with its eleven arguments, and the outputs checked —
// no error marker, the protocols, and a results file that holds every element the system's readers take
// from it in that mode (the task window's results panel and summary, the evaluation, the certificate).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/xml/xml_document.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the program with its arguments (output to /dev/null) and returns its exit code, -1 when it did
// not end normally.
int RunProgram(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Mode {
  const char* name;
  bool reference;
  bool mean_u_only;
};

// Elements read in every mode: the task-wide values, the evaluated building's envelope.
const std::vector<std::string> kEveryMode = {
    "DataVersion", "CSN_730540/UemN20", "EnvelopeArea/A", "Temperatures/TiM_mean",
    "evlBuilding/Zones/Zone1/Uem", "evlBuilding/HeatTransferCoeffs/Ht/Ht", "evlBuilding/Constructions/TotNumber",
    "evlBuilding/MeanTransmittance/Uem", "evlBuilding/MeanTransmittance/A", "ElapsedCalculationTime"};

// Elements of the full calculation of the evaluated building.
const std::vector<std::string> kFullCalculation = {
    "evlBuilding/EnergyNeed/Heating/QHnd_Annual", "evlBuilding/EnergyNeed/Cooling/QCnd_Annual",
    "evlBuilding/EnergyNeed/HotWater/QWnd_Annual", "evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual",
    "evlBuilding/EnergyUse/Heating_Use/QuseH_Annual", "evlBuilding/EnergyUse/HotWater_Use/QuseW_Annual",
    "evlBuilding/EnergyUse/Lighting_Total/QfuelL_Annual", "evlBuilding/PrimaryEnergy/Qprim_Total",
    "evlBuilding/CO2_Emissions/CO2_Total", "evlBuilding/EnergyCarriers", "evlBuilding/HVAC/Heating",
    "evlBuilding/HVAC/Lighting"};

// Elements of the reference building and the assessment.
const std::vector<std::string> kWithReference = {
    "refBuilding", "Assessment/MeanTransmittance/Uem_Classif", "Assessment/TotalEnergyUse/Quse_Classif",
    "Assessment/PrimaryEnergyUse/Qprim_Classif"};

class ExampleRun : public ::testing::TestWithParam<Mode> {
 protected:
  testsupport::TempDir dir;

  // Copies the task, prepares its hourly files and runs the module; returns the task base.
  std::string Compute(const std::string& task, const std::string& zones) {
    for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / task))
      fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    const std::string base = (dir.path() / (task + ".")).string();
    EXPECT_EQ(RunProgram({PREPARE_PATH, base}), 0);
    const Mode& mode = GetParam();
    const std::vector<std::string> arguments = {
        CALCULATION_MODULE_PATH, base, zones, "1", "c", "0", "0", "0", "1", mode.reference ? "1" : "0",
        mode.mean_u_only ? "1" : "0", "0"};
    EXPECT_EQ(RunProgram(arguments), 0);
    return base;
  }

  void ExpectResults(const std::string& base) {
    EXPECT_FALSE(fs::exists(base + "err")) << "error marker";
    EXPECT_TRUE(fs::exists(base + "out")) << "protocol";
    platform::xml::Document results;
    ASSERT_FALSE(results.load_file(base + "exm").has_value()) << "results file";
    const platform::xml::Node building = results.document_element();
    const Mode& mode = GetParam();
    std::vector<std::string> paths = kEveryMode;
    if (!mode.mean_u_only) paths.insert(paths.end(), kFullCalculation.begin(), kFullCalculation.end());
    if (mode.reference && !mode.mean_u_only) paths.insert(paths.end(), kWithReference.begin(), kWithReference.end());
    for (const auto& path : paths) EXPECT_TRUE(static_cast<bool>(building.select_single_node(path))) << path;
    const std::string text = building.select_single_node("evlBuilding/MeanTransmittance/Uem").text();
    EXPECT_NE(text, "0.00");
    EXPECT_NE(text, "0,00");
    if (!mode.mean_u_only) {
      // gas and grid electricity both carry primary energy: a zero total means the carriers were lost
      const std::string primary = building.select_single_node("evlBuilding/PrimaryEnergy/Qprim_Total").text();
      EXPECT_NE(primary, "0") << "primary energy";
      EXPECT_NE(building.select_single_node("evlBuilding/EnergyCarriers/TotNumber").text(), "0");
    }
    EXPECT_EQ(fs::exists(base.substr(0, base.size() - 1) + "_REFERENCE.out"), mode.reference);
  }
};

TEST_P(ExampleRun, FamilyHouse) { ExpectResults(Compute("RodinnyDum", "01")); }

TEST_P(ExampleRun, TwoZoneHouseWithCoolingAndPhotovoltaics) {
  const std::string base = Compute("DvouzonovyDum", "02");
  ExpectResults(base);
  if (!GetParam().mean_u_only) EXPECT_TRUE(fs::exists(base.substr(0, base.size() - 1) + "_HodinovaData_CelaBudova.csv"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ExampleRun,
                         ::testing::Values(Mode{"full_with_reference", true, false},
                                           Mode{"full_without_reference", false, false},
                                           Mode{"mean_transmittance_only", false, true}),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
