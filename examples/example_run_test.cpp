// The bundled example tasks computed end to end as the task window computes them: the hourly zone files
// prepared, the calculation module run as a process with its eleven arguments, and the outputs checked —
// no error marker, the protocols, and a results file that holds every element the system's readers take
// from it in that mode (the task window's results panel and summary, the evaluation, the certificate).
// Then the same run on changed copies of a task (changed through the record layouts, as the task window
// writes them): a heating system without a source and the assessment of changed elements. Damaged input
// is damaged_input_test.cpp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "examples/example_run_support.h"
#include "main/shell/calculation_outputs.h"
#include "main/taskstore/task_naming.h"
#include "main/taskwindow/global_shading_change.h"
#include "platform/csv/csv_table.h"
#include "platform/host/scripted_host.h"
#include "platform/text/cp1250.h"
#include "platform/xml/xml_document.h"
#include "testsupport/process_run.h"
#include "testsupport/record_edits.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using examples::CopyPreparedTask;
using examples::ModuleArguments;
using examples::TaskStem;

using testsupport::RunProgram;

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

// The number in an element's text [MWh/a].
double ResultNumber(const platform::xml::Node& root, const std::string& path) {
  const platform::xml::Node node = root.select_single_node(path);
  EXPECT_TRUE(static_cast<bool>(node)) << path;
  std::string text = node ? node.text() : std::string("0");
  for (char& c : text)
    if (c == ',') c = '.';
  return std::strtod(text.c_str(), nullptr);
}

class ExampleRun : public ::testing::TestWithParam<Mode> {
 protected:
  testsupport::TempDir dir;

  // Copies the task, prepares its hourly files and runs the module; returns the task base.
  std::string Compute(const std::string& task, const std::string& zones) {
    const std::string base = CopyPreparedTask(dir.path(), task);
    const Mode& mode = GetParam();
    EXPECT_EQ(RunProgram(ModuleArguments(base, zones, mode.reference, mode.mean_u_only)), 0);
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
    // The examples are plausible against themselves: no value of theirs is even unusual.
    EXPECT_FALSE(static_cast<bool>(building.select_single_node("evlBuilding/InputWarnings")));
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

TEST_P(ExampleRun, FamilyHouse) {
  const std::string base = Compute("RodinnyDum", "01");
  ExpectResults(base);
  if (GetParam().mean_u_only) return;
  // Lit by the residential profile's hours, a family house needs far less for its lighting than for
  // its heating.
  platform::xml::Document results;
  ASSERT_FALSE(results.load_file(base + "exm").has_value());
  const platform::xml::Node root = results.document_element();
  const double lighting = ResultNumber(root, "evlBuilding/EnergyUse/Lighting_Total/QfuelL_Annual");
  const double heating = ResultNumber(root, "evlBuilding/EnergyUse/Heating_Use/QuseH_Annual");
  EXPECT_GT(lighting, 0.0);
  EXPECT_LT(lighting, 0.5 * heating) << "lighting " << lighting << " against heating " << heating << " MWh";
}

TEST_P(ExampleRun, ApartmentBuildingOfTenZones) { ExpectResults(Compute("BytovyDum", "10")); }

TEST_P(ExampleRun, TwoZoneHouseWithCoolingAndPhotovoltaics) {
  const std::string base = Compute("DvouzonovyDum", "02");
  ExpectResults(base);
  if (!GetParam().mean_u_only) {
    EXPECT_TRUE(fs::exists(base.substr(0, base.size() - 1) + "_HodinovaData_CelaBudova.csv"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ExampleRun,
                         ::testing::Values(Mode{"full_with_reference", true, false},
                                           Mode{"full_without_reference", false, false},
                                           Mode{"mean_transmittance_only", false, true}),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

// ---- Changed copies of a task --------------------------------------------------------------------------

using common::records::OpaqueRecordLayout;
using common::records::Record;
using common::records::TaskRecordLayout;
using common::records::ZoneRecordLayout;

using examples::EditTaskRecord;
using examples::EditZoneRecord;
using testsupport::EditRecords;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The names of an element's children in document order.
std::vector<std::string> ChildNames(const platform::xml::Node& element) {
  std::vector<std::string> names;
  for (const auto& child : element.children())
    if (child.is_element()) names.push_back(child.name());
  return names;
}

class ChangedTaskRun : public ::testing::Test {
 protected:
  testsupport::TempDir dir;

  // Loads the results file of a run; an empty root when it cannot be read.
  static platform::xml::Node LoadResults(platform::xml::Document& results, const std::string& base) {
    EXPECT_FALSE(results.load_file(base + "exm").has_value()) << "results file";
    return results.document_element();
  }

  static std::string TextAt(const platform::xml::Node& root, const std::string& path) {
    const platform::xml::Node node = root.select_single_node(path);
    EXPECT_TRUE(static_cast<bool>(node)) << path;
    return node ? node.text() : std::string();
  }
};

// A heated zone whose heating system names none of its sources: the module computes the needs of the
// evaluated building only, although the reference building was asked for, and still saves the results
// at the end of the evaluated building.
TEST_F(ChangedTaskRun, HeatingSystemWithoutSourceComputesTheNeedsOnly) {
  const std::string base = CopyPreparedTask(dir.path(), "RodinnyDum");
  EditZoneRecord(base, 1, [](Record<ZoneRecordLayout>& zone) {
    ASSERT_EQ(zone.u8("Vytapeni"), 1) << "the example's zone is heated";
    for (std::size_t slot = 0; slot < Record<ZoneRecordLayout>::count("vyt_Zdroj.Nazev"); ++slot)
      zone.set_text("vyt_Zdroj.Nazev", "", slot);
  });
  EXPECT_EQ(RunProgram(ModuleArguments(base, "01", true, false)), 0);
  EXPECT_FALSE(fs::exists(base + "err")) << "error marker";
  EXPECT_TRUE(fs::exists(base + "out")) << "protocol";
  EXPECT_FALSE(fs::exists(TaskStem(base) + "_REFERENCE.out")) << "no reference building is computed";
  platform::xml::Document results;
  const platform::xml::Node root = LoadResults(results, base);
  ASSERT_TRUE(static_cast<bool>(root));
  EXPECT_EQ(TextAt(root, "ReferenceBuildingCalculation"), "NO");
  EXPECT_EQ(TextAt(root, "UemCalculationOnly"), "NO");
  for (const char* absent : {"refBuilding", "Assessment", "ModifiedElements"})
    EXPECT_FALSE(static_cast<bool>(root.select_single_node(absent))) << absent;
  const std::vector<std::string> children = ChildNames(root);
  ASSERT_FALSE(children.empty());
  EXPECT_EQ(children.back(), "ElapsedCalculationTime");
  for (const char* need : {"evlBuilding/EnergyNeedForHeating", "evlBuilding/EnergyNeedForCooling",
                           "evlBuilding/EnergyNeed/Heating/QHnd_Annual", "evlBuilding/EnergyNeed/HotWater/QWnd_Annual",
                           "evlBuilding/MeanTransmittance/Uem"})
    EXPECT_TRUE(static_cast<bool>(root.select_single_node(need))) << need;
  EXPECT_NE(TextAt(root, "evlBuilding/EnergyNeed/Heating/QHnd_Annual"), "0") << "the heating need is computed";
  // Only the limited calculation of the mean transmittance drops sections: here the evaluated building
  // keeps all of them, the delivered-energy ones included, in their order.
  EXPECT_EQ(ChildNames(root.select_single_node("evlBuilding")),
            (std::vector<std::string>{"Ti_Heating", "Zones", "UnheatedSpaces", "HeatTransferCoeffs", "Constructions",
                                      "MeanTransmittance", "EnergyNeedForHeating", "EnergyNeedForCooling",
                                      "EnergyNeed", "EnergyUse", "EnergyProduction", "WasteHeatUsage",
                                      "EnergyCarriers", "PrimaryEnergy", "CO2_Emissions", "HVAC"}));
  // The delivered energy is not computed without the sources: those sections hold nothing.
  EXPECT_EQ(TextAt(root, "evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual"), "0");
  EXPECT_EQ(TextAt(root, "evlBuilding/EnergyCarriers/TotNumber"), "0");
  EXPECT_EQ(TextAt(root, "evlBuilding/PrimaryEnergy/Qprim_Total"), "0");
  // The delivered energy is not computed: sources, carriers and primary energy stay at nothing.
}

// Requirement setting 3 (the changed elements of an existing building) with one wall marked as changed
// that misses its recommended U: the results list the changed elements and the overall evaluation
// follows them alone, whatever the building's own energy and transmittance tests give.
TEST_F(ChangedTaskRun, RequirementOfChangedElementsListsTheChangedConstruction) {
  const std::string base = CopyPreparedTask(dir.path(), "RodinnyDum");
  EditTaskRecord(base, [](Record<TaskRecordLayout>& task) { task.set_i16("Pozadavek", 3); });
  std::string changed_name;
  EditRecords<OpaqueRecordLayout>(common::records::zone_file_path(base, 'S', 1), [&](auto& records) {
    for (auto& record : records) {
      if (record.i16("IncludeInCalculation") != 1) continue;
      record.set_i16("ChangeCategory", static_cast<int16_t>(common::records::ChangeCategory::Changed));
      // A recommended U below the wall's own: the changed wall fails, and with it the whole evaluation.
      record.set_f32("RecommendedURec", record.f32("UValue") * 0.5f);
      changed_name = Trimmed(record.text("TypeName"));
      return;
    }
    FAIL() << "no included opaque construction";
  });
  EXPECT_EQ(RunProgram(ModuleArguments(base, "01", true, false)), 0);
  EXPECT_FALSE(fs::exists(base + "err")) << "error marker";
  EXPECT_TRUE(fs::exists(base + "out")) << "protocol";
  platform::xml::Document results;
  const platform::xml::Node root = LoadResults(results, base);
  ASSERT_TRUE(static_cast<bool>(root));
  EXPECT_EQ(TextAt(root, "Requirement"), "3");
  const std::vector<std::string> children = ChildNames(root);
  ASSERT_GE(children.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(children.end() - 3, children.end()),
            (std::vector<std::string>{"Assessment", "ModifiedElements", "ElapsedCalculationTime"}));
  EXPECT_EQ(TextAt(root, "ModifiedElements/Constructions/NumberOfConstructions"), "1");
  EXPECT_EQ(TextAt(root, "ModifiedElements/Constructions/Constr1/Name"), changed_name);
  for (const char* element : {"ID", "Area", "Ti", "AdjacentSpace", "U", "Urc"})
    EXPECT_FALSE(TextAt(root, std::string("ModifiedElements/Constructions/Constr1/") + element).empty()) << element;
  EXPECT_EQ(TextAt(root, "ModifiedElements/HVAC/NumberOfDevices"), "0");
  EXPECT_EQ(TextAt(root, "ModifiedElements/Constructions/Constr1/RequirementFulfilled"), "NO");
  const std::string evaluation = "Assessment/Directive_264_2020_OverallEvaluation/";
  EXPECT_EQ(TextAt(root, evaluation + "Requirements"), "YES");
  EXPECT_EQ(TextAt(root, evaluation + "RequirementsAccordingTo"), "§ 6 odst. 2c");
  EXPECT_EQ(TextAt(root, evaluation + "RequirementsFulfilled"), "NO") << "follows the changed element alone";
  for (const std::string prefix : {"TotalEnergyUse/Quse", "PrimaryEnergyUse/Qprim", "MeanTransmittance/Uem"}) {
    EXPECT_EQ(TextAt(root, "Assessment/" + prefix + "_RequirementExists"), "NO") << prefix;
    EXPECT_EQ(TextAt(root, "Assessment/" + prefix + "_RequirementFulfilled"), "-") << prefix;
  }
}

// The calculation of the mean transmittance alone, with the reference building, classes the Uem on the
// scale of the reference building by the requirements of 2022 as the full calculation does, at either
// reference level: the limited run has no pass of that building, whose Uem it still needs.
TEST_F(ChangedTaskRun, LimitedCalculationClassesTheUemAsTheFullCalculation) {
  const std::string transmittance = "Assessment/MeanTransmittance/";
  for (const int16_t level : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(level);
    std::map<bool, std::pair<std::string, std::string>> scale_and_class;  // by the limited run
    for (const bool mean_u_only : {false, true}) {
      const fs::path folder = dir.path() / (std::to_string(level) + (mean_u_only ? "u" : "f"));
      fs::create_directories(folder);
      const std::string base = CopyPreparedTask(folder, "RodinnyDum");
      EditTaskRecord(base, [level](Record<TaskRecordLayout>& task) { task.set_i16("Uroven", level); });
      EXPECT_EQ(RunProgram(ModuleArguments(base, "01", true, mean_u_only)), 0);
      platform::xml::Document results;
      const platform::xml::Node root = LoadResults(results, base);
      scale_and_class[mean_u_only] = {TextAt(root, transmittance + "Uem_refBuilding_ABC"),
                                      TextAt(root, transmittance + "Uem_Classif")};
    }
    EXPECT_NE(scale_and_class[true].first, "0");
    EXPECT_EQ(scale_and_class[true], scale_and_class[false]);
  }
}

// The two-zone house with the energy use of one unheated space (a first record left out of the
// calculation, so the space is the first counted one), at the reference level under which the second
// reference building is computed between the evaluated and the reference building, and at the level
// under which the reference building alone follows (calculated beside the evaluated one where the
// machine allows): each of the two protocols describes the space once, the evaluated one with the
// entered device and the reference one with the reference device, and the whole-building hourly file
// holds the buildings computed in the order evaluated, reference, reference for NZEB 2022, whatever
// order they are computed in.
TEST_F(ChangedTaskRun, UnheatedSpaceUseAndTheWholeBuildingFileByBuilding) {
  const auto with_garage = [](int16_t level) {
    return [level](const std::string& task) {
      using common::records::UnheatedSpaceUseRecordLayout;
      auto left_out = common::records::new_unheated_space_use_record();
      left_out.set_text("SpaceName", "Kůlna");
      left_out.set_f32("LightingPower", 100.0f);
      left_out.set_f32("DaylightHours", 500.0f);
      left_out.set_f32("IncludeInCalculation", 0.0f);
      auto garage = common::records::new_unheated_space_use_record();
      garage.set_text("SpaceName", "Garáž");
      garage.set_f32("LightingPower", 200.0f);
      garage.set_f32("DaylightHours", 500.0f);
      garage.set_f32("FloorSurface", 20.0f);
      garage.set_f32("RequiredIlluminance", 100.0f);
      garage.set_f32("VentilationTimeShare", 100.0f);
      garage.set_f32("NominalExhaustFlow", 100.0f);
      garage.set_f32("AverageExhaustFlow", 80.0f);
      garage.set_text("DeviceTypeName", "Odtah");
      garage.set_u8("DeviceKind", 0);
      garage.set_f32("SpecificFanPower", 500.0f);
      garage.set_u8("FixedWeightingFactor", 1);
      garage.set_f32("ControlWeightingFactor", 0.9f);
      const std::vector records{left_out, garage};
      ASSERT_TRUE(common::records::write_records<UnheatedSpaceUseRecordLayout>(task + "DT4", records));
      EditTaskRecord(task, [level](Record<TaskRecordLayout>& t) { t.set_i16("Uroven", level); });
    };
  };
  const auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  const std::string heading = "PARAMETRY NEVYTÁPĚNÉHO PROSTORU Č. 1 :";
  const std::string device = "Název ventilačního zařízení: \\tab ";
  for (const int16_t level : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(level);
    const fs::path folder = dir.path() / std::to_string(level);
    fs::create_directories(folder);
    const std::string base = CopyPreparedTask(folder, "DvouzonovyDum", with_garage(level));
    ASSERT_EQ(RunProgram(ModuleArguments(base, "02", true, false)), 0);
    const std::string stem = TaskStem(base);
    const std::string evaluated = platform::text::utf8_from_cp1250(examples::ReadFile(base + "out"));
    EXPECT_EQ(count(evaluated, heading), 1u);
    EXPECT_EQ(count(evaluated, "PARAMETRY NEVYTÁPĚNÉHO PROSTORU Č. 2"), 0u);
    EXPECT_EQ(count(evaluated, "Název nevytápěného prostoru: \\tab Garáž"), 1u);
    EXPECT_EQ(count(evaluated, "Kůlna"), 0u);
    EXPECT_EQ(count(evaluated, device + "Odtah"), 1u);
    EXPECT_EQ(count(evaluated, "Referenční VZT zařízení"), 0u);
    const std::string reference = platform::text::utf8_from_cp1250(examples::ReadFile(stem + "_REFERENCE.out"));
    EXPECT_EQ(count(reference, heading), 1u);
    EXPECT_EQ(count(reference, device + "Referenční VZT zařízení (pův. Odtah)"), 1u);

    platform::csv::CsvTable building;
    building.set_delimiter(';');
    building.set_has_column_names(false);
    ASSERT_TRUE(building.load_file(stem + "_HodinovaData_CelaBudova.csv"));
    platform::xml::Document results;
    const platform::xml::Node root = LoadResults(results, base);
    const auto annual_need = [&](int block_start) {  // column 1, the heating need [Wh], in MWh
      EXPECT_EQ(building.cell(block_start, 0), "Hour") << block_start;
      double sum = 0;
      for (int hour = 1; hour <= 8760; ++hour) sum += std::stod(building.cell(block_start + hour, 1));
      return sum / 1e6;
    };
    const struct {
      int block_start;
      const char* need;
    } blocks[] = {{0, "evlBuilding/EnergyNeed/Heating/QHnd_Annual"},
                  {8763, "refBuilding/EnergyNeed/Heating/QHnd_Annual"},
                  {17526, "refBuilding/EnergyNeed_NZEB2022/Heating/QHnd_Annual"}};
    const std::size_t computed = level == 2 ? 2 : 3;
    for (std::size_t b = 0; b < computed; ++b)
      EXPECT_NEAR(annual_need(blocks[b].block_start), std::stod(TextAt(root, blocks[b].need)), 0.01) << blocks[b].need;
    EXPECT_EQ(building.row_count(), static_cast<int>(computed) * 8763 - 2) << "the blocks of the buildings computed";
    // At level 0 the two reference buildings differ, so the order of their blocks is seen.
    if (level == 0) EXPECT_GT(std::stod(TextAt(root, blocks[1].need)), std::stod(TextAt(root, blocks[2].need)) + 1.0);
  }
}

}  // namespace

// The task window's global change of shading on the apartment building: outside blinds on every south
// window of its zones let less summer sun in, so the cooled shop needs less cooling than before. (The
// two-zone house cools its upper floor only above the 50 °C its contractual residential profile sets.)
TEST_F(ChangedTaskRun, BlindsOnEverySouthWindowLowerTheCoolingNeed) {
  auto cooling_need = [](const std::string& base) {
    EXPECT_EQ(RunProgram(ModuleArguments(base, "10", false, false)), 0);
    EXPECT_FALSE(fs::exists(base + "err")) << "error marker";
    platform::xml::Document results;
    const platform::xml::Node root = LoadResults(results, base);
    return ResultNumber(root, "evlBuilding/EnergyNeed/Cooling/QCnd_Annual");
  };
  for (const char* copy : {"before", "after"}) fs::create_directories(dir.path() / copy);
  const double before = cooling_need(CopyPreparedTask(dir.path() / "before", "BytovyDum"));
  int changed = 0;
  const std::string base = CopyPreparedTask(dir.path() / "after", "BytovyDum", [&](const std::string& b) {
    vbf::ScriptedHost host([](const std::string& message) { ADD_FAILURE() << message; });
    pages::windows::MovableShadingInputs blinds;
    blinds.device = 1, blinds.position = 0, blinds.shadingFactor = 0.25f, blinds.control = 5;
    taskwindow::ShadingChangeScope south;
    south.orientation = 2;
    changed = taskwindow::ChangeMovableShading(host, b, 10, south, blinds);
    host.verifyDone();
  });
  ASSERT_GT(changed, 0) << "the example has south windows";
  const double after = cooling_need(base);
  EXPECT_GT(before, 0.0) << "the example's shop is cooled";
  EXPECT_LT(after, before) << "cooling need " << before << " MWh before, " << after << " MWh after";
}

// The results a run appended to the hourly zone files of the two-zone house, dropped when its inputs
// change: each file holds exactly what the earlier row-by-row delete through the table left (loaded,
// every row past the input block deleted from the last one up, saved), and no result row.
TEST_F(ChangedTaskRun, DroppedResultsLeaveTheZoneFilesAsTheRowByRowDeleteLeftThem) {
  const std::string base = CopyPreparedTask(dir.path(), "DvouzonovyDum");
  ASSERT_EQ(RunProgram(ModuleArguments(base, "02", true, false)), 0);
  const std::string stem = TaskStem(base);
  std::vector<std::string> expected;
  for (int zone = 1; zone <= 2; ++zone) {
    platform::csv::CsvTable table;
    table.set_delimiter(';');
    table.set_has_column_names(true);
    ASSERT_TRUE(table.load_file(taskstore::HourlyZoneFilePath(stem, zone)));
    ASSERT_GT(table.row_count(), shell::kHourlyZoneInputRows + 8760) << "zone " << zone << " holds results";
    for (int row = table.row_count() - 1; row >= shell::kHourlyZoneInputRows; --row) ASSERT_TRUE(table.delete_row(row));
    expected.push_back(table.save_text());
  }
  vbf::ScriptedHost host([](const std::string& message) { ADD_FAILURE() << message; });
  EXPECT_TRUE(shell::DeleteCalculationOutputs(host, base, 2));
  host.verifyDone();
  for (int zone = 1; zone <= 2; ++zone)
    EXPECT_EQ(examples::ReadFile(taskstore::HourlyZoneFilePath(stem, zone)), expected[static_cast<std::size_t>(zone - 1)])
        << "zone " << zone;
  EXPECT_FALSE(fs::exists(base + "exm"));
}

// A task brought from a system that ignores letter case: its openings, walls and construction types in
// other letters are read as the written files are (the same results and protocol), and the run leaves
// no second file under the written name beside them.
TEST_F(ChangedTaskRun, FilesInOtherLettersComputeAsTheWrittenOnes) {
  const auto compute = [&](const std::string& folder, bool renamed) {
    fs::create_directories(dir.path() / folder);
    const std::string base = CopyPreparedTask(dir.path() / folder, "RodinnyDum", [&](const std::string& b) {
      if (!renamed) return;
      const fs::path at = fs::path(b).parent_path();
      fs::rename(b + "O01", at / "rodinnydum.o01");
      fs::rename(b + "S01", at / "RODINNYDUM.s01");
      fs::rename(b + "DT6", at / "rodinnydum.dt6");
    });
    EXPECT_EQ(RunProgram(ModuleArguments(base, "1", true, false)), 0);
    EXPECT_FALSE(fs::exists(base + "err")) << folder;
    return std::pair{examples::WithoutRunTimes(examples::ReadFile(base + "exm")),
                     examples::WithoutRunTimes(examples::ReadFile(base + "out"))};
  };
  const auto written = compute("written", false);
  const auto renamed = compute("renamed", true);
  EXPECT_EQ(renamed.first, written.first) << "results";
  EXPECT_EQ(renamed.second, written.second) << "protocol";
  const fs::path folder = dir.path() / "renamed";
  for (const char* name : {"rodinnydum.o01", "RODINNYDUM.s01", "rodinnydum.dt6"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  for (const char* name : {"RodinnyDum.O01", "RodinnyDum.S01", "RodinnyDum.DT6"})
    EXPECT_FALSE(fs::exists(folder / name)) << name;
}
