// The bundled examples entered through the pages of the headless program, as a new user enters them:
// every file they leave equals the builder's field by field (only the named tolerances), the closing
// leaves what it must, and the calculation module gives both copies the same results. Each example is
// entered once per test binary: closing the zone page rebuilds the hourly files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "examples/example_run_support.h"
#include "examples/page_entry_compare.h"
#include "examples/page_entry_driver.h"
#include "examples/page_entry_program.h"
#include "examples/page_entry_results.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace examples::entry {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;

// What the pages may store differently from the builder, and nothing else.
constexpr Tolerance kTolerances[] = {
    {"DT1", "Te", Allowance::Ignored, 0, "monthly climate means, recomputed on display"},
    {"DT1", "RH", Allowance::Ignored, 0, "monthly climate means, recomputed on display"},
    {"DT1", "Sol", Allowance::Ignored, 0, "monthly climate means, recomputed on display"},
    {"", "Verze", Allowance::Ignored, 0, "version tags: the pages write their own"},
    // A source dialog copies its equipment type's parameters into the zone, those of the other kinds
    // among them; the builder writes the ones its kind uses.
    {"DT2", "vyt_Zdroj.COP", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_UcinnostKVET", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_Zdroj.Ucinnost_EE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_UcinnostSZTE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_Zdroj.VlastniEN", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_Zdroj.COP", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_UcinnostKVET", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_Zdroj.Ucinnost_EE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_UcinnostSZTE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_Zdroj.VlastniEN", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.EER", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.SpecSoucPrikonu", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.StrSoucProvozuZC", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.VlastniEN", Allowance::Ignored, 0, "copied from the equipment type"},
    // An opening takes over its window type's details; the builder leaves them out of the opening.
    {"O", "FrameShareStandardSize", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "FrameSharePercent", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "GlazingU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "FrameU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "GlazingEdgePsi", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "DeclaredGlazingU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "UwStandardSize", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "StandardSizeKind", Allowance::Ignored, 0, "copied from the window type"},
    // A floor takes the thermal resistance of its composition, computed from the layers; the builder
    // writes its own rounded value for the slab and none for the other cases.
    {"P", "SlabFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"P", "CrawlFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"P", "HeatedBasementFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"P", "UnheatedFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"S", "NetSurface", Allowance::Absolute, 0.00005, "areas typed to the four decimals the page shows"},
    {"S", "UValue", Allowance::Absolute, 0.005,
     "U copied from the construction type, computed from its layers to 3 decimals; the builder writes 2"},
};

// Differences the pages and the builder do not agree on yet, each with its reason. Listed as
// "<file suffix>.<field>"; they are reported, not failed, until the side in the wrong is mended.
constexpr const char* kFromSubZone =
    "the sub-zone page rebuilds the zone from its sub-zone; the builder's zone record disagrees with its own sub-zone";
constexpr const char* kContractualProfile =
    "the builder renders the residential profile its own way (natural ventilation 0.5, lighting efficacy 80 %, "
    "no hourly set points); the sub-zone page puts in the contractual profile";
constexpr const char* kOutsideDistribution =
    "read only for a source outside the building (else the calculation takes 100): the dialog leaves 0, the builder "
    "writes 100";
constexpr const char* kTankSources =
    "the zone page appends a system's source to the list of every tank; the builder fills the used tank's only";
const std::map<std::string, std::string, std::less<>> kKnownDifferences = {
    {"DT1.NazevLokality", "uniform climate data: the task page names the locality itself, the builder writes its own name"},
    {"DT1.ZemSirka", "uniform climate data: the task page fixes the latitude at 49.74, the builder writes 49.69"},
    {"DT1.ZemDelka", "uniform climate data: the task page fixes the longitude at 15.34, the builder writes 18.11"},
    {"F.ClimateDataName", "copied from the task's locality (see DT1.NazevLokality)"},
    {"F.Latitude", "copied from the task's latitude (see DT1.ZemSirka)"},
    {"D.ApplianceGains.*", kContractualProfile},
    {"D.CoolingSetpoint.*", kContractualProfile},
    {"D.ForcedVentilation.*", kContractualProfile},
    {"D.HeatingSetpoint.*", kContractualProfile},
    {"D.HotWater.*", kContractualProfile},
    {"D.Lighting.*", kContractualProfile},
    {"D.MaxHumidity.*", kContractualProfile},
    {"D.MinHumidity.*", kContractualProfile},
    {"D.MoistureProduction.*", kContractualProfile},
    {"D.NaturalVentilation.*", kContractualProfile},
    {"D.Occupancy.*", kContractualProfile},
    {"D.PeopleGains.*", kContractualProfile},
    {"D.AbsenceFromOccupancy", kContractualProfile},
    {"D.AirChangeOutsideUse", kContractualProfile},
    {"D.BalancedVentilation", kContractualProfile},
    {"D.DaylightDependencyFactor", kContractualProfile},
    {"D.ForcedVentilationDataType", kContractualProfile},
    {"D.FreshAirFullUse", kContractualProfile},
    {"D.HotWaterLocked", kContractualProfile},
    {"D.HotWaterPerDay", kContractualProfile},
    {"D.HotWaterUnits", kContractualProfile},
    {"D.IlluminanceLocked", kContractualProfile},
    {"D.LightSourceEfficacy", kContractualProfile},
    {"D.LightSourceTypeFactor", kContractualProfile},
    {"D.LightingSpecificPower", kContractualProfile},
    {"D.LightingType", kContractualProfile},
    {"D.MaxPersons", kContractualProfile},
    {"D.MeanAirChangeRate", kContractualProfile},
    {"D.SpaceUseFactor", kContractualProfile},
    {"D.SpaceUseInIlluminance", kContractualProfile},
    {"D.StandardProfileNonResidential", kContractualProfile},
    {"D.UnderpressureInfiltration", kContractualProfile},
    {"D.UserDecidesLighting", kContractualProfile},
    {"DT2.IntPrirozVetrani", kFromSubZone},
    {"DT2.IntPrirozVetraniMimoProvoz_m", kFromSubZone},
    {"DT2.chl_Zdroj.Nazev", "the split unit's name as its type has it (see DT5.Name)"},
    {"DT2.vyt_Zdroj.DistribuceVne", kOutsideDistribution},
    {"DT2.tv_Zdroj.DistribuceVne", kOutsideDistribution},
    {"DT2.chl_Zdroj.DistribuceVne", kOutsideDistribution},
    {"DT2.vyt_nadrz_Zdroj", kTankSources},
    {"DT2.tv_nadrz_Zdroj", kTankSources},
    {"DT2.chl_nadrz_Zdroj", kTankSources},
    {"DT2.fv_ZpusobVyuziti", "the hourly photovoltaic calculation hides the use choice, the page stores its own; the builder writes 0"},
    {"DT2.fv_Rozdeleni", "the hourly photovoltaic calculation hides the distribution choice; the builder writes 1"},
    {"DT2.fv_JenMistoSite", "the hourly photovoltaic calculation hides the grid-place choice; the builder writes 1"},
    {"DT2.IntPrirozVetraniMimoProvoz", kFromSubZone},
    {"DT2.PlochaNaOsobu", kFromSubZone},
    {"DT2.ProdukceVP", kFromSubZone},
    {"DT2.ProdukceVP_m", kFromSubZone},
    {"DT2.VypoctenyPocetOsob", kFromSubZone},
    {"DT2.ZiskOsoby", kFromSubZone},
    {"DT2.ZiskSpotrebice", kFromSubZone},
    {"DT2.chlaz_Ti", kFromSubZone},
    {"DT2.dehum_RH", kFromSubZone},
    {"DT2.osv_CinitelTypuZdroju", kFromSubZone},
    {"DT2.osv_DalsiCinitel", kFromSubZone},
    {"DT2.osv_MernyPrikonOsvetleni", kFromSubZone},
    {"DT2.osv_OsvetlenostDen", kFromSubZone},
    {"DT2.osv_OsvetlenostNoc", kFromSubZone},
    {"DT2.osv_UcinnostSvetel", kFromSubZone},
    {"DT2.tv_ObjemTV", kFromSubZone},
    {"DT5.Name", "a type's name takes no comma (the box refuses it); the builder names \"Split jednotka 3,5 kW\""},
    {"DT5.InUse", "derived use mark: the equipment page sets it when it loads, the zones are entered after it"},
    {"DT5.AvailableHeatingPower", "calculation module's working field: the builder writes its 'not given' -1000"},
    {"DT5.AvailableDhwPower", "calculation module's working field: the builder writes its 'not given' -1000"},
    {"DT5.AvailableCoolingPower", "calculation module's working field: the builder writes its 'not given' -1000"},
    // The standard values of the other device kinds that the page's list logic puts into a new form;
    // the builder starts from the layout's blank record. None is read for a boiler.
    {"DT5.HeatPumpScopHeating", "standard value of another device kind in the page's new form"},
    {"DT5.HeatPumpCopDhw", "standard value of another device kind in the page's new form"},
    {"DT5.RatedHeatingCop", "standard value of another device kind in the page's new form"},
    {"DT5.ChpHeatEfficiencyHeating", "standard value of another device kind in the page's new form"},
    {"DT5.ChpHeatEfficiencyDhw", "standard value of another device kind in the page's new form"},
    {"DT5.ChpElectricEfficiency", "standard value of another device kind in the page's new form"},
    {"DT5.SeasonalCoolingFactor",
     "the page's preset: another kind's standard value in a boiler's form, the fixed 3.7 of the split unit's type "
     "(the builder writes 3.5)"},
    {"DT5.CondenserCoolingPowerFactor", "standard value of another device kind in the page's new form"},
    {"DT5.RecoolingOperationFactor", "standard value of another device kind in the page's new form"},
    {"DT5.SpecificFanPower", "standard value of another device kind in the page's new form"},
    {"DT5.ControlFactorCurve", "standard value of another device kind in the page's new form"},
    {"DT5.ConstantControlFactor", "standard value of another device kind in the page's new form"},
    {"DT6.Mi", "the builder writes diffusion factors into bytes the construction-type page keeps as read"},
    {"DT6.Pouzito", "derived use mark: the construction-type page sets it when it loads, the zones are entered after it"},
    {"DT6.SmerToku", "heat-flow direction serves a directly given U only; with layers the page leaves its blank value"},
    {"DT6.KodTypu", "the construction-type page offers the 2011 codes; the builder writes 2022 codes (\"RoofSlo22\" is none)"},
    {"DT6.TypKce", "the list position of the requirement code, which the builder does not write"},
    {"S.RequirementCode", "the opaque page offers the 2011 codes; the builder writes 2022 codes (\"RoofSlo22\" is none)"},
    {"S.RecommendedURec", "follows the requirement code: the 2011 recommended value; the builder writes 0.6 U,N,20"},
    {"S.SurfaceInputMethod",
     "the builder marks gross area with placed openings but places none; the entry gives the net area"},
    {"O.RequirementCode", "copied from the door's type: \"DoorExtV11\"; the builder writes \"DoorExt11\", which is no code"},
    {"P.TypeCode", "the ground page offers the 2011 codes; the builder writes \"FloorGro22\""},
    {"P.ReducedU", "the page computes the floor's reduced U when it stores; the builder leaves 0"},
    {"DT7.Ug", "glazing U sits on the detailed tab, out of reach when U is given for the size; the builder writes 0.6"},
    {"DT7.MakerUw", "maker's U sits on the detailed tab, out of reach when U is given for the size"},
    {"DT7.Used", "derived use mark: the window-type page sets it when it loads, the openings are entered after it"},
    {"DT7.StandardSizeKind", "a door's code makes the page choose the door's standard size; the builder leaves 0"},
    {"DT7.TypeCode", "the builder writes \"DoorExt11\", which is no requirement code; the page offers \"DoorExtV11\""},
};

std::string KindOf(const std::string& file) {
  const std::string ext = file.substr(file.rfind('.') + 1);
  return ext.rfind("DT", 0) == 0 ? ext : ext.substr(0, 1);
}

std::string FieldStem(const std::string& field) { return field.substr(0, field.find('[')); }

class PageEntry : public ::testing::Test {
 public:
  // The example entered once for the whole binary, in a folder that lives as long as the binary.
  static const EnteredExample& Entered(const ExampleEntry& example) {
    static std::map<std::string_view, EnteredExample> entered;
    if (auto it = entered.find(example.task); it != entered.end()) return it->second;
    static testsupport::TempDir folder;  // removed when the binary ends
    static auto* host = new vbf::ScriptedHost([](const std::string& m) { ADD_FAILURE() << m; });
    static auto* rt = new vbf::Runtime(*host);
    EnteredExample result = EnterExample(*host, *rt, folder.path() / std::string(example.task), example);
    host->verifyDone();
    return entered.emplace(example.task, std::move(result)).first->second;
  }
};

// The reason of a known difference: by "<kind>.<field>", or by "<kind>.<block>.*" for every field of a
// block ("D.HeatingSetpoint.*" for "HeatingSetpoint.Mode").
const std::string* KnownReason(const FieldDifference& d) {
  const std::string stem = FieldStem(d.field);
  const std::string block = stem.substr(0, stem.find('.'));
  for (const std::string& key : {KindOf(d.file) + "." + stem, KindOf(d.file) + "." + block + ".*"})
    if (const auto known = kKnownDifferences.find(key); known != kKnownDifferences.end()) return &known->second;
  return nullptr;
}

// A difference the tolerance list allows.
bool Tolerated(const FieldDifference& d) {
  for (const Tolerance& t : kTolerances)
    if ((t.suffix.empty() || t.suffix == KindOf(d.file)) && t.field == FieldStem(d.field)) return true;
  return false;
}

void ExpectSameFiles(const ExampleEntry& example) {
  const EnteredExample& e = PageEntry::Entered(example);
  ASSERT_EQ(e.error, "");
  for (const FieldDifference& d : CompareTasks(e.built_base, e.entered_base, example.zones, kTolerances)) {
    if (const std::string* reason = KnownReason(d))
      std::cout << "known difference: " << d.describe() << " (" << *reason << ")\n";
    else
      ADD_FAILURE() << d.describe();
  }
}

void ExpectClosedCleanly(const ExampleEntry& example) {
  const EnteredExample& e = PageEntry::Entered(example);
  ASSERT_EQ(e.error, "");
  EXPECT_TRUE(e.input_data_changed);
  const fs::path folder = fs::path(e.entered_base).parent_path();
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().extension(), ".tst") << entry.path();
  EXPECT_FALSE(fs::exists(e.data_folder / "~~TMP~~.tmp"));
  for (int zone = 1; zone <= example.zones; ++zone) {
    char name[64];
    std::snprintf(name, sizeof name, "_HodinovaData_Zona%02d.csv", zone);
    EXPECT_TRUE(fs::exists(TaskStem(e.entered_base) + name)) << name;
  }
}

// A copy of the task's input files in `folder`; its base.
std::string CopyTask(const std::string& base, const fs::path& folder) {
  fs::create_directories(folder);
  const std::string stem = fs::path(base).filename().string();
  for (const auto& entry : fs::directory_iterator(fs::path(base).parent_path()))
    if (entry.is_regular_file() && entry.path().filename().string().rfind(stem, 0) == 0 &&
        entry.path().extension() != ".csv")
      fs::copy_file(entry.path(), folder / entry.path().filename());
  return (folder / stem).string();
}

// The XML results of a module run on the task of `copy`, its hourly files prepared first.
std::map<std::string, std::string> Results(const std::string& copy, const std::string& zones) {
  const fs::path folder = fs::path(copy).parent_path();
  EXPECT_EQ(testsupport::RunProgram({PREPARE_PATH, copy}), 0);
  const fs::path errors = folder.string() + ".stderr";
  EXPECT_EQ(testsupport::RunProgram(ModuleArguments(copy, zones, true, false), errors), 0) << ReadFile(errors);
  std::map<std::string, std::string> xml;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".xml") xml[entry.path().filename().string()] = ReadFile(entry.path());
  return xml;
}

void ExpectSameResults(const ExampleEntry& example, const std::string& zones) {
  const EnteredExample& e = PageEntry::Entered(example);
  ASSERT_EQ(e.error, "");
  // The files carry the user's decimal separator: the programs run under one fixed locale.
  const ScopedLocale fixed("C.UTF-8");
  testsupport::TempDir dir;
  // The builder's copy takes the entered values of the known differences, so that the runs compare
  // everything else.
  const std::string built_copy = CopyTask(e.built_base, dir.path() / "built");
  const std::string entered_copy = CopyTask(e.entered_base, dir.path() / "entered");
  std::vector<FieldDifference> known;
  for (const FieldDifference& d : CompareTasks(built_copy, entered_copy, example.zones, {}))
    if (KnownReason(d) != nullptr || Tolerated(d)) known.push_back(d);
  CarryEnteredValues(built_copy, entered_copy, known);
  const auto built = Results(built_copy, zones);
  const auto entered = Results(entered_copy, zones);
  ASSERT_FALSE(built.empty());
  for (const auto& [name, text] : built) {
    ASSERT_TRUE(entered.contains(name)) << name;
    for (const std::string& d : CompareResultsXml(text, entered.at(name), (dir.path() / "built").string(),
                                                  (dir.path() / "entered").string()))
      ADD_FAILURE() << name << ": " << d;
  }
}

// A page that gathers a field into the wrong place: the window type's width stored where its height
// belongs. The comparison names the file, the record, both fields and their values.
TEST(PageEntryComparer, AFieldGatheredIntoTheWrongOffsetIsNamedWithBothValues) {
  const fs::path built = fs::path(EXAMPLES_DIR) / "RodinnyDum" / "RodinnyDum.DT7";
  auto records = *rec::read_records<rec::WindowTypeRecordLayout>(built);
  testsupport::TempDir dir;
  const fs::path wrong = dir.path() / "RodinnyDum.DT7";
  records[1].set_f32("Height", records[1].f32("Width"));
  records[1].set_f32("Width", 0.0f);
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(wrong, records));
  const auto d = CompareRecordFile(rec::Record<rec::WindowTypeRecordLayout>::layout(), "DT7", built, wrong, kTolerances);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].describe(), "RodinnyDum.DT7, record 2, field Width: builder 1.10000002, entered 0");
  EXPECT_EQ(d[1].describe(), "RodinnyDum.DT7, record 2, field Height: builder 2.0999999, entered 1.10000002");
  // A record the entry left out, and a text, are named the same way.
  records.pop_back();
  records[0].set_text("TypeName", "Okno");
  ASSERT_TRUE(rec::write_records<rec::WindowTypeRecordLayout>(wrong, records));
  const auto e = CompareRecordFile(rec::Record<rec::WindowTypeRecordLayout>::layout(), "DT7", built, wrong, kTolerances);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].field, "<records>");
  EXPECT_EQ(e[1].describe(), "RodinnyDum.DT7, record 1, field TypeName: builder \"Okno s izolačním trojsklem\", entered \"Okno\"");
}

TEST(PageEntryComparer, ResultsDifferOnlyBeyondTheToleranceAndOutsideTheExceptions) {
  const std::string a = "<a><u>0,250</u><t>Rodinný dům</t><ElapsedCalculationTime>3</ElapsedCalculationTime>"
                        "<p>/tmp/x/RodinnyDum</p></a>";
  EXPECT_TRUE(CompareResultsXml(a, a, "/tmp/x", "/tmp/x").empty());
  const std::string near = "<a><u>0,251</u><t>Rodinný dům</t><ElapsedCalculationTime>9</ElapsedCalculationTime>"
                           "<p>/tmp/y/RodinnyDum</p></a>";
  EXPECT_TRUE(CompareResultsXml(a, near, "/tmp/x", "/tmp/y").empty());
  const std::string far = "<a><u>0,30</u><t>Rodinny dum</t><ElapsedCalculationTime>9</ElapsedCalculationTime>"
                          "<p>/tmp/y/RodinnyDum</p></a>";
  EXPECT_EQ(CompareResultsXml(a, far, "/tmp/x", "/tmp/y"),
            (std::vector<std::string>{"u #2: 0,250 | 0,30", "t #5: Rodinný dům | Rodinny dum"}));
}

TEST_F(PageEntry, RodinnyDumEnteredThroughThePagesHasTheBuildersFields) { ExpectSameFiles(RodinnyDumEntry()); }
TEST_F(PageEntry, RodinnyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) { ExpectClosedCleanly(RodinnyDumEntry()); }
TEST_F(PageEntry, RodinnyDumGivesTheBuildersResults) { ExpectSameResults(RodinnyDumEntry(), "01"); }
TEST_F(PageEntry, DvouzonovyDumEnteredThroughThePagesHasTheBuildersFields) { ExpectSameFiles(DvouzonovyDumEntry()); }
TEST_F(PageEntry, DvouzonovyDumClosedLeavesTheHourlyFilesAndNoWorkingCopies) {
  ExpectClosedCleanly(DvouzonovyDumEntry());
}
TEST_F(PageEntry, DvouzonovyDumGivesTheBuildersResults) { ExpectSameResults(DvouzonovyDumEntry(), "02"); }

}  // namespace
}  // namespace examples::entry
