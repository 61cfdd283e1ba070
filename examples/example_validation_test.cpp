// The bundled examples against the independent estimates of docs/validation.md: each task computed as
// the task window computes it, and each use of the evaluated building (heating need, heating, hot water,
// lighting, auxiliary energy, photovoltaic production, cooling) within the stated band of its hand
// estimate, so that a change that drops a system, or makes one count twice, fails here. The bands are on
// needs and delivered energy, which no change of the primary-energy factors moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "examples/example_run_support.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One use: the element of the evaluated building's results (the first `tag` after `parent`), the
// estimate and the band as a share of it; an estimate of 0 takes `band` as an absolute limit.
struct Use {
  const char* what;
  const char* parent;
  const char* tag;
  double estimate;
  double band;
};

struct Example {
  const char* task;
  const char* zones;
  std::vector<Use> uses;
  double primary_energy;  // the hand estimate of the non-renewable primary energy [MWh/rok]
  double primary_band = 0.15;  // its band as a share of it
};

// MWh/rok, the heating need in kWh/(m²·rok) of the energy reference area (docs/validation.md).
const Example kExamples[] = {
    {"RodinnyDum", "01",
     {{"heating need", "EnergyNeedForHeating", "QHnd_EnergyRelArea", 47.6, 0.20},
      {"heating", "Heating_Total", "QfuelH_Annual", 9.3, 0.20},
      {"hot water", "HotWater_Total", "QfuelW_Annual", 3.0, 0.15},
      {"lighting", "Lighting_Total", "QfuelL_Annual", 1.17, 0.25},
      {"auxiliary energy", "EnergyUse", "QfuelA_Annual", 0.15, 0.25},
      {"photovoltaics", "PV_Production", "PV_Prod_Annual", 0.0, 0.01},
      {"cooling", "Cooling_Total", "QfuelC_Annual", 0.0, 0.01}},
     15.1},
    {"DvouzonovyDum", "02",
     {{"heating need", "EnergyNeedForHeating", "QHnd_EnergyRelArea", 47.6, 0.20},
      {"heating", "Heating_Total", "QfuelH_Annual", 9.5, 0.20},
      {"hot water", "HotWater_Total", "QfuelW_Annual", 4.2, 0.15},
      {"lighting", "Lighting_Total", "QfuelL_Annual", 1.17, 0.25},
      {"auxiliary energy", "EnergyUse", "QfuelA_Annual", 0.30, 0.25},
      {"photovoltaics", "PV_Production", "PV_Prod_Annual", 3.75, 0.15},
      {"cooling", "Cooling_Total", "QfuelC_Annual", 0.0, 0.01}},
     // What is left of gas and grid electricity after the export's credit: the heating band alone moves
     // it by 16 %.
     12.0, 0.20},
    {"BytovyDum", "10",
     {{"heating need", "EnergyNeedForHeating", "QHnd_EnergyRelArea", 28.7, 0.25},
      {"heating", "Heating_Total", "QfuelH_Annual", 51.1, 0.25},
      {"hot water", "HotWater_Total", "QfuelW_Annual", 22.2, 0.15},
      {"lighting", "Lighting_Total", "QfuelL_Annual", 10.2, 0.25},
      {"auxiliary energy", "EnergyUse", "QfuelA_Annual", 1.5, 0.25},
      {"photovoltaics", "PV_Production", "PV_Prod_Annual", 0.0, 0.01},
      {"cooling", "Cooling_Total", "QfuelC_Annual", 0.70, 0.6}},
     99.0},
};

class ExampleValidation : public ::testing::TestWithParam<Example> {
 protected:
  // The example computed as the task window computes it; its results file's text.
  std::string ComputedResults() {
    examples::UseFixedLocale();
    base_ = examples::CopyPreparedTask(dir_.path(), GetParam().task);
    EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base_, GetParam().zones, true, false)), 0);
    return examples::ReadFile(base_ + "exm");
  }
  testsupport::TempDir dir_;
  std::string base_;
};

TEST_P(ExampleValidation, EachUseLiesWithinTheBandOfItsHandEstimate) {
  const Example& example = GetParam();
  const std::string xml = ComputedResults();
  ASSERT_FALSE(HasFailure());
  for (const Use& use : example.uses) {
    const auto value = examples::EvaluatedBuildingValue(xml, use.parent, use.tag);
    ASSERT_TRUE(value.has_value()) << example.task << ": no " << use.tag << " after " << use.parent;
    const double allowed = use.estimate == 0.0 ? use.band : use.band * use.estimate;
    EXPECT_NEAR(*value, use.estimate, allowed) << example.task << ", " << use.what << " (" << use.tag << ")";
  }
}

// The annual non-renewable primary energy of the zones' hourly files [MWh]: column 40 of each hour of
// the evaluated building's result block, over the zones.
double HourlyPrimaryEnergy(const std::string& base, int zones) {
  double total = 0;
  for (int zone = 1; zone <= zones; ++zone) {
    const std::string name = base.substr(0, base.size() - 1) + "_HodinovaData_Zona" + (zone < 10 ? "0" : "") +
                             std::to_string(zone) + ".csv";
    std::istringstream lines(examples::ReadFile(name));
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
      if (row <= 8764 || row > 8764 + 8760) continue;
      std::istringstream cells(line);
      std::string cell;
      for (int c = 0; c <= 40 && std::getline(cells, cell, ';'); ++c)
        if (c == 40) {
          for (char& ch : cell)
            if (ch == ',') ch = '.';
          total += std::stod(cell);
        }
    }
  }
  return total / 1e6;
}

// One primary energy in every output: the results file's total is the sum of the zones' hourly figures,
// the credit of the exported PV electricity included, and lies within the band of its hand estimate.
TEST_P(ExampleValidation, PrimaryEnergyOfTheResultsIsTheHourlyFilesOne) {
  const Example& example = GetParam();
  const std::string xml = ComputedResults();
  ASSERT_FALSE(HasFailure());
  // The building's element, not a carrier's: the first total after its specific value.
  const auto total = examples::EvaluatedBuildingValue(xml, "Qprim_EnergyRelArea", "Qprim_Total");
  ASSERT_TRUE(total.has_value());
  const double hourly = HourlyPrimaryEnergy(base_, std::stoi(example.zones));
  EXPECT_NEAR(*total, hourly, 0.001 * hourly + 0.005) << example.task;
  EXPECT_NEAR(*total, example.primary_energy, example.primary_band * example.primary_energy) << example.task;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleValidation, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.task); });

}  // namespace
