// The bundled examples against the independent estimates of docs/validation.md: each task computed as
// the task window computes it, and each use of the evaluated building (heating need, heating, hot water,
// lighting, auxiliary energy, photovoltaic production, cooling) within the stated band of its hand
// estimate, so that a change that drops a system, or makes one count twice, fails here. The bands are on
// needs and delivered energy, which no change of the primary-energy factors moves.
#include <gtest/gtest.h>

#include <filesystem>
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
      {"cooling", "Cooling_Total", "QfuelC_Annual", 0.0, 0.01}}},
    {"DvouzonovyDum", "02",
     {{"heating need", "EnergyNeedForHeating", "QHnd_EnergyRelArea", 47.6, 0.20},
      {"heating", "Heating_Total", "QfuelH_Annual", 9.5, 0.20},
      {"hot water", "HotWater_Total", "QfuelW_Annual", 4.2, 0.15},
      {"lighting", "Lighting_Total", "QfuelL_Annual", 1.17, 0.25},
      {"auxiliary energy", "EnergyUse", "QfuelA_Annual", 0.30, 0.25},
      {"photovoltaics", "PV_Production", "PV_Prod_Annual", 3.75, 0.15},
      {"cooling", "Cooling_Total", "QfuelC_Annual", 0.0, 0.01}}},
    {"BytovyDum", "10",
     {{"heating need", "EnergyNeedForHeating", "QHnd_EnergyRelArea", 29.5, 0.25},
      {"heating", "Heating_Total", "QfuelH_Annual", 52.5, 0.25},
      {"hot water", "HotWater_Total", "QfuelW_Annual", 22.2, 0.15},
      {"lighting", "Lighting_Total", "QfuelL_Annual", 10.2, 0.25},
      {"auxiliary energy", "EnergyUse", "QfuelA_Annual", 1.5, 0.25},
      {"photovoltaics", "PV_Production", "PV_Prod_Annual", 0.0, 0.01},
      {"cooling", "Cooling_Total", "QfuelC_Annual", 0.70, 0.6}}},
};

class ExampleValidation : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleValidation, EachUseLiesWithinTheBandOfItsHandEstimate) {
  const Example& example = GetParam();
  testsupport::TempDir dir;
  examples::UseFixedLocale();
  const std::string base = examples::CopyPreparedTask(dir.path(), example.task);
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, example.zones, true, false)), 0);
  const std::string xml = examples::ReadFile(base + "exm");
  for (const Use& use : example.uses) {
    const auto value = examples::EvaluatedBuildingValue(xml, use.parent, use.tag);
    ASSERT_TRUE(value.has_value()) << example.task << ": no " << use.tag << " after " << use.parent;
    const double allowed = use.estimate == 0.0 ? use.band : use.band * use.estimate;
    EXPECT_NEAR(*value, use.estimate, allowed) << example.task << ", " << use.what << " (" << use.tag << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleValidation, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.task); });

}  // namespace
