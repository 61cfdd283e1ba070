// Damaged copies of the bundled example task computed by the calculation module as a process: each
// damage (one change to a record, an hourly zone file or the task's own climate file, or a bad choice)
// must stop the run with exit code 1, the error marker and a Czech message that names the file and
// the field or line, and leave nothing that could be taken for a result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "common/records/composition_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/pv_system_record.h"
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/task_record.h"
#include "calc/run/output_deletion.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "examples/example_run_support.h"
#include "platform/csv/csv_table.h"
#include "testsupport/process_run.h"
#include "testsupport/record_edits.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace r = common::records;

using examples::EditTaskRecord;
using examples::EditZoneRecord;
using examples::TaskStem;

// Not-a-number fails every ordered comparison, so a check written only as "below the minimum or
// above the maximum" would let it through. The cases using it therefore expect the module to say
// that the field holds no valid number, or to print nan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Finite, just under the largest single of about 3.4028e38. Unlike kInfinity it counts as a real
// number, so the cases that use it expect a message about the permitted range and not one about an
// invalid number.
constexpr float kLargestSingle = 3.4e38f;

// Path of the hourly file of zone 1, the zone that the cases here damage. TaskStem gives the path
// without the separator that base ends with: base + "DT5" is a complete file name, while this name
// continues with an underscore.
std::string ZoneFile(const std::string& base) { return TaskStem(base) + "_HodinovaData_Zona01.csv"; }
std::string OwnClimateFile(const std::string& base) { return TaskStem(base) + "_RKR.csv"; }

// Loads an hourly file (header line first), changes it and saves it.
void EditHourly(const fs::path& path, const std::function<void(platform::csv::CsvTable&)>& edit) {
  platform::csv::CsvTable table;
  table.set_has_column_names(true);
  // A failed ASSERT returns from this function alone. The test is marked as failed, but the caller
  // goes on with its next statement, so a helper that cannot load or save its file shows up by
  // this message first.
  ASSERT_TRUE(table.load_file(path)) << path;
  edit(table);
  // The table goes back under the same path, so the module finds the changed file in place of the
  // prepared one, with the header line still in front of the hours.
  ASSERT_TRUE(table.save_file(path)) << path;
}

// The edit works on the table in memory and sees zero-based rows and columns; loading and saving
// stay in EditHourly, so a case states nothing but its change.
void EditZoneFile(const std::string& base, const std::function<void(platform::csv::CsvTable&)>& edit) {
  EditHourly(ZoneFile(base), edit);
}

// The task computes with its own climate file: the shipped one, changed.
void UseOwnClimate(const std::string& base, const std::function<void(platform::csv::CsvTable&)>& edit) {
  // KALORIN_HOME must be set in the environment of the test, because its value goes straight into
  // a path. copy_file without options throws when the target exists, so the task must not have a
  // climate file of its own yet, and this helper can be called once per task copy.
  fs::copy_file(fs::path(std::getenv("KALORIN_HOME")) / "GenClimData_Czechia.csv", OwnClimateFile(base));
  EditHourly(OwnClimateFile(base), edit);
  // The file alone is not enough: KlimaData = 1 is what makes the run take the task's own climate.
  // Without this step the damaged copy would lie unused beside the task and the case would test
  // nothing.
  EditTaskRecord(base, [](r::Record<r::TaskRecordLayout>& task) { task.set_i16("KlimaData", 1); });
}

// Writes the text byte for byte, with no CSV table in between, so a file that is empty or cut off
// can be produced. An empty text still creates the file, which keeps that case apart from the one
// where the file is missing.
void UseOwnClimateText(const std::string& base, const std::string& text) {
  { std::ofstream(OwnClimateFile(base), std::ios::binary) << text; }
  // Set here as in UseOwnClimate, since these cases do not pass through it.
  EditTaskRecord(base, [](r::Record<r::TaskRecordLayout>& task) { task.set_i16("KlimaData", 1); });
}

// The shipped climate file cut after `data_rows` hours.
std::string ShippedClimateLines(int data_rows) {
  // Read as raw text, so that the part that is kept has the same line ends and number formats as
  // the shipped file.
  const std::string text = examples::ReadFile(fs::path(std::getenv("KALORIN_HOME")) / "GenClimData_Czechia.csv");
  std::size_t end = 0;
  for (int line = 0; line <= data_rows; ++line) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

void SetCells(platform::csv::CsvTable& table, int first_row, int rows, int column, const std::string& text) {
  for (int row = first_row; row < first_row + rows; ++row) ASSERT_TRUE(table.set_cell(row, column, text));
}

// Changes the first record of one of zone 1's element files. Layout has to belong to the letter,
// as in the pairs used below: S opaque, O transparent, P floor, J thermal bridge, D sub-zone. The
// compiler cannot check this, since the letter is a plain run-time value.
template <class Layout>
void EditZoneFileRecord(const std::string& base, char letter,
                        const std::function<void(r::Record<Layout>&)>& edit) {
  testsupport::EditFirstRecord<Layout>(r::zone_file_path(base, letter, 1), edit);
}

void EditFirstOpaque(const std::string& base, const std::function<void(r::Record<r::OpaqueRecordLayout>&)>& edit) {
  EditZoneFileRecord<r::OpaqueRecordLayout>(base, 'S', edit);
}

// Shortens a file from its end. The file must hold at least `bytes` bytes, because the subtraction
// is unsigned and would otherwise wrap to a huge size.
void CutFile(const fs::path& path, std::uintmax_t bytes) { fs::resize_file(path, fs::file_size(path) - bytes); }

// One row of the parameterised test: how to spoil a prepared task, and what the module must say
// about it. A new kind of damage needs just another entry in the list below, as the test body
// knows nothing of the individual cases.
struct Damage {
  // Becomes part of the test's name, so it must be unique in the list and consist of letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // Called once, after the task has been copied and before the module starts. It gets the path
  // prefix shared by the task's files, including the dot before the extension.
  std::function<void(const std::string& base)> spoil;
  // The parts are searched separately and their order is not checked. A case can thus fix the
  // file, the field and the limit while leaving the wording between them free to change.
  std::vector<std::string> message;  // every part appears in the module's message
};

// GoogleTest builds a new fixture object for each parameter, so each case has a directory of its
// own and neither damage nor leftover output passes from one case to the next.
class DamagedInputRun : public ::testing::TestWithParam<Damage> {
 protected:
  testsupport::TempDir dir;
};

// Copies a prepared task, spoils it, runs the module as a separate process, and then checks the
// exit code, the error marker, the message, the absence of results and the untouched equipment
// file. The checks after the run are EXPECTs, so one failing case reports all its deviations at
// once.
TEST_P(DamagedInputRun, StopsWithTheErrorMarkerAMessageAndNoResults) {
  const std::string base = examples::CopyPreparedTask(dir.path(), "RodinnyDum");
  GetParam().spoil(base);
  // Taken after the damage and not before it, because one case appends a byte to this very file.
  // The comparison at the end must ask what the run changed, not what the case changed.
  const std::string equipment = examples::ReadFile(base + "DT5");
  const fs::path error_output = dir.path() / "stderr.txt";
  // Exactly 1 is expected, so a crash or another exit code fails the test even if a message was
  // written first.
  EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false), error_output), 1);
  EXPECT_TRUE(fs::exists(base + "err")) << "error marker";
  const std::string message = examples::ReadFile(error_output);
  // The search is exact, in case and in Czech diacritics alike. On failure the whole message is
  // printed next to the part that was not found.
  for (const std::string& part : GetParam().message)
    EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
  // The three result files must be absent, not merely empty: a file that exists could be taken for
  // a finished result.
  for (const std::string& output : {base + "exm", base + "out", TaskStem(base) + "_REFERENCE.out"})
    EXPECT_FALSE(fs::exists(output)) << output;
  // Looks for unfinished output under any name, as long as it ends in .part. The iterator does not
  // descend into subdirectories, so this covers the files lying directly beside the task.
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_FALSE(entry.is_regular_file() && entry.path().extension() == ".part") << entry.path();
  // The equipment file, which the run works on in memory, stays as it was before the run.
  EXPECT_TRUE(examples::ReadFile(base + "DT5") == equipment) << "the equipment file changed";
}

// The closing sentence shared by many refusals. Messages that have these words in lower case
// inside a longer sentence spell them out in their own parts, because the search distinguishes
// case.
const std::string kCannot = "Výpočet nelze provést.";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInputRun,
    ::testing::Values(
        // ---- the hourly zone file ----
        Damage{"zone_file_heating_share_nan",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 100, 1, 16, "nan"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 102", "1st heating system: Total share [%]", "\"nan\"",
                kCannot}},
        Damage{"zone_file_heating_set_point_nan_every_hour",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 0, 8760, 1, "nan"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 2", "Temperature: heating [°C]"}},
        Damage{"zone_file_infinity",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 5000, 1, 7, "-inf"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 5002", "Internal gains: people [W/m2]", "\"-inf\""}},
        Damage{"zone_file_blank_cell",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 8759, 1, 4, ""); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 8761", "chybí", "Forced ventilation: supply air flow"}},
        Damage{"zone_file_share_above_100_percent",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 10, 1, 16, "150"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 12", "nepřípustná hodnota 150", "0 a 100 %"}},
        Damage{"zone_file_line_of_2000_cells_more",
               [](const std::string& base) {
                 // Edited as text, so that this one line becomes wider while the header and the
                 // other lines keep their number of cells.
                 std::string text = examples::ReadFile(ZoneFile(base));
                 std::size_t line_end = 0;
                 for (int line = 0; line < 41; ++line) line_end = text.find('\n', line_end) + 1;
                 std::string wide;
                 for (int cell = 0; cell < 2000; ++cell) wide += ";1";
                 text.insert(text[line_end - 2] == '\r' ? line_end - 2 : line_end - 1, wide);
                 std::ofstream(ZoneFile(base), std::ios::binary) << text;
               },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádek 41 má 2067 údajů", "69 sloupců", kCannot}},
        Damage{"zone_file_cut_short",
               [](const std::string& base) {
                 const std::string text = examples::ReadFile(ZoneFile(base));
                 std::size_t end = 0;
                 for (int line = 0; line < 4001; ++line) end = text.find('\n', end) + 1;
                 std::ofstream(ZoneFile(base), std::ios::binary) << text.substr(0, end);
               },
               {"RodinnyDum_HodinovaData_Zona01.csv", "neúplný", "řádkem 4002"}},
        // ---- the equipment file, which holds the sources' hourly outputs ----
        Damage{"equipment_file_of_wrong_length",
               [](const std::string& base) { std::ofstream(base + "DT5", std::ios::binary | std::ios::app) << 'x'; },
               {"Nelze otevřít soubor se vstupními daty"}},
        // ---- the task's own climate file ----
        Damage{"own_climate_file_empty", [](const std::string& base) { UseOwnClimateText(base, ""); },
               {"RodinnyDum_RKR.csv", "neúplný", "řádkem 2"}},
        Damage{"own_climate_file_header_only",
               [](const std::string& base) { UseOwnClimateText(base, ShippedClimateLines(0)); },
               {"RodinnyDum_RKR.csv", "neúplný", "řádkem 2"}},
        Damage{"own_climate_file_1000_rows",
               [](const std::string& base) { UseOwnClimateText(base, ShippedClimateLines(1000)); },
               {"RodinnyDum_RKR.csv", "neúplný", "řádkem 1002"}},
        Damage{"own_climate_illuminance_nan_for_a_day",
               [](const std::string& base) { UseOwnClimate(base, [](auto& t) { SetCells(t, 4000, 24, 15, "nan"); }); },
               {"RodinnyDum_RKR.csv", "řádku 4002", "\"nan\""}},
        Damage{"own_climate_temperature_nan",
               [](const std::string& base) { UseOwnClimate(base, [](auto& t) { SetCells(t, 17, 1, 3, "nan"); }); },
               {"RodinnyDum_RKR.csv", "řádku 19", "„teplota“", "\"nan\""}},
        Damage{"own_climate_temperature_infinite",
               [](const std::string& base) { UseOwnClimate(base, [](auto& t) { SetCells(t, 17, 1, 3, "inf"); }); },
               {"RodinnyDum_RKR.csv", "řádku 19", "„teplota“", "\"inf\""}},
        Damage{"own_climate_temperature_below_absolute_zero",
               [](const std::string& base) { UseOwnClimate(base, [](auto& t) { SetCells(t, 17, 1, 3, "-300"); }); },
               {"RodinnyDum_RKR.csv", "řádku 19", "„teplota“", "-300", "-90 a 60 °C"}},
        Damage{"own_climate_irradiance_blank",
               [](const std::string& base) { UseOwnClimate(base, [](auto& t) { SetCells(t, 3000, 1, 8, ""); }); },
               {"RodinnyDum_RKR.csv", "řádku 3002", "chybí", "„globalni_zareni“"}},
        Damage{"own_climate_file_missing",
               [](const std::string& base) {
                 // The case rests on the prepared task having no climate file of its own. If it
                 // had one, setting the flag would simply switch to a usable file.
                 ASSERT_FALSE(fs::exists(OwnClimateFile(base)));
                 EditTaskRecord(base, [](r::Record<r::TaskRecordLayout>& task) { task.set_i16("KlimaData", 1); });
               },
               {"Soubor s hodinovými klimatickými daty neexistuje, výpočet nelze provést."}},
        // The zones load before the climate is taken: with both damaged, the zone file's fault stops the
        // run, though the climate is read while the zones load.
        Damage{"zone_file_and_own_climate_damaged",
               [](const std::string& base) {
                 EditZoneFile(base, [](auto& t) { SetCells(t, 100, 1, 16, "nan"); });
                 UseOwnClimate(base, [](auto& t) { SetCells(t, 17, 1, 3, "nan"); });
               },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 102", "1st heating system: Total share [%]"}},
        // ---- the records: numbers that are none ----
        Damage{"zone_tim_nan",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_f32("Tim", kNaN); }); },
               {"RodinnyDum.DT2", "záznam č. 1", "položka Tim", "neobsahuje platné číslo", kCannot}},
        Damage{"task_solar_energy_infinite",
               [](const std::string& base) { EditTaskRecord(base, [](auto& t) { t.set_f32("Sol", kInfinity, 3); }); },
               {"RodinnyDum.DT1", "položka Sol (prvek č. 4)", "inf"}},
        Damage{"task_design_temperature_minus_infinity",
               [](const std::string& base) {
                 EditTaskRecord(base, [](auto& t) { t.set_f32("TeNavrhova", -kInfinity); });
               },
               {"RodinnyDum.DT1", "položka TeNavrhova", "-inf"}},
        Damage{"opaque_u_minus_infinity",
               [](const std::string& base) { EditFirstOpaque(base, [](auto& s) { s.set_f32("UValue", -kInfinity); }); },
               {"RodinnyDum.S01", "záznam č. 1", "položka UValue"}},
        Damage{"opaque_u_nan",
               [](const std::string& base) { EditFirstOpaque(base, [](auto& s) { s.set_f32("UValue", kNaN); }); },
               {"RodinnyDum.S01", "položka UValue", "nan"}},
        Damage{"window_u_nan",
               [](const std::string& base) {
                 EditZoneFileRecord<r::TransparentRecordLayout>(base, 'O', [](auto& o) { o.set_f32("UValue", kNaN); });
               },
               {"RodinnyDum.O01", "položka UValue", "nan"}},
        // ---- the records: impossible values ----
        Damage{"opaque_reduction_factor_huge",
               [](const std::string& base) {
                 // A finite number, so it gets past the test for valid numbers and has to be
                 // refused by the field's range.
                 EditFirstOpaque(base, [](auto& s) { s.set_f32("TemperatureReductionFactor", kLargestSingle); });
               },
               {"RodinnyDum.S01", "položka TemperatureReductionFactor", "nepřípustnou hodnotu"}},
        Damage{"layer_thickness_1e30",
               [](const std::string& base) {
                 // Element 0 is the first layer, reported as "prvek č. 1". The expected "10 m" is
                 // the upper limit named in the message.
                 testsupport::EditFirstRecord<r::CompositionRecordLayout>(
                     r::task_file_path(base, "DT6"), [](auto& c) { c.set_f32("D", 1e30f, 0); });
               },
               {"RodinnyDum.DT6", "položka D (prvek č. 1)", "10 m"}},
        Damage{"zone_heating_flag_255",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_u8("Vytapeni", 255); }); },
               {"RodinnyDum.DT2", "položka Vytapeni", "nepřípustnou hodnotu 255"}},
        Damage{"task_latitude_huge",
               [](const std::string& base) {
                 EditTaskRecord(base, [](auto& t) { t.set_f32("ZemSirka", kLargestSingle); });
               },
               {"RodinnyDum.DT1", "položka ZemSirka", "-90° a 90°"}},
        Damage{"task_time_zone_1e30",
               [](const std::string& base) { EditTaskRecord(base, [](auto& t) { t.set_f32("CasovePasmo", 1e30f); }); },
               {"RodinnyDum.DT1", "položka CasovePasmo", "14 h"}},
        Damage{"zone_volume_negative",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_f32("V", -1.0f); }); },
               {"RodinnyDum.DT2", "položka V ", "objem leží mezi 0 a"}},
        // ---- values beyond what a building, a construction, a climate or a code list has ----
        Damage{"opaque_area_1e30",
               [](const std::string& base) { EditFirstOpaque(base, [](auto& s) { s.set_f32("NetSurface", 1e30f); }); },
               {"RodinnyDum.S01", "záznam č. 1", "položka NetSurface", "10 000 000 m²", kCannot}},
        Damage{"opaque_u_1e30",
               [](const std::string& base) { EditFirstOpaque(base, [](auto& s) { s.set_f32("UValue", 1e30f); }); },
               {"RodinnyDum.S01", "položka UValue", "20 W/(m²·K)"}},
        Damage{"bridge_psi_1e30",
               [](const std::string& base) {
                 EditZoneFileRecord<r::ThermalBridgeRecordLayout>(base, 'J',
                                                                  [](auto& j) { j.set_f32("LinearPsi", 1e30f, 0); });
               },
               {"RodinnyDum.J01", "položka LinearPsi (prvek č. 1)", "W/(m·K)"}},
        Damage{"bridge_length_negative",
               [](const std::string& base) {
                 // Index 2 is reported as "prvek č. 3". The value is wrong by its sign, yet the
                 // message is expected to state the range with its upper limit of 100 000 m.
                 EditZoneFileRecord<r::ThermalBridgeRecordLayout>(base, 'J',
                                                                  [](auto& j) { j.set_f32("LinearLength", -5.0f, 2); });
               },
               {"RodinnyDum.J01", "položka LinearLength (prvek č. 3)", "100 000 m"}},
        Damage{"opaque_reduction_factor_100",
               [](const std::string& base) {
                 // Ten times the limit of 10, a value that a typing slip could produce. The case
                 // with the largest single would also pass with a much looser limit; this one
                 // fixes the range of -10 to 10.
                 EditFirstOpaque(base, [](auto& s) { s.set_f32("TemperatureReductionFactor", 100.0f); });
               },
               {"RodinnyDum.S01", "položka TemperatureReductionFactor", "-10 a 10"}},
        Damage{"zone_file_hot_water_1e30",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 7, 1, 9, "1e30"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 9", "1000 m³/h"}},
        Damage{"zone_file_set_point_minus_200",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 0, 8760, 1, "-200"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "řádku 2", "Temperature: heating [°C]", "-60 a 100 °C"}},
        Damage{"task_reference_level_32767",
               [](const std::string& base) { EditTaskRecord(base, [](auto& t) { t.set_i16("Uroven", 32767); }); },
               {"RodinnyDum.DT1", "položka Uroven", "32767", "0 až 2"}},
        Damage{"task_longitude_lowest_single",
               [](const std::string& base) { EditTaskRecord(base, [](auto& t) { t.set_f32("ZemDelka", -kLargestSingle); }); },
               {"RodinnyDum.DT1", "položka ZemDelka", "-180° a 180°"}},
        Damage{"task_record_all_zero",
               [](const std::string& base) {
                 const fs::path path = r::task_file_path(base, "DT1");
                 // The size is read before the stream below opens the file, because opening it for
                 // writing cuts it to zero. With its length unchanged, the file has to be refused
                 // for its content.
                 const std::string zeros(fs::file_size(path), '\0');
                 std::ofstream(path, std::ios::binary) << zeros;
               },
               {"RodinnyDum.DT1", "položka Verze", "nepopisuje žádnou úlohu"}},
        Damage{"subzone_design_temperature_lowest_single",
               [](const std::string& base) {
                 EditZoneFileRecord<r::SubZoneRecordLayout>(
                     base, 'D', [](auto& d) { d.set_f32("DesignInternalTemperature", -kLargestSingle); });
               },
               {"RodinnyDum.D01", "položka DesignInternalTemperature", "-60 a 100 °C"}},
        Damage{"pv_temperature_method_minus_1",
               [](const std::string& base) {
                 // Writes a record file of its own instead of editing the first record, so the
                 // case does not depend on the task having a photovoltaic system. The record
                 // differs from a newly made one just in the method code: -1, where 0 and 1 are
                 // allowed.
                 auto pv = r::new_pv_system_record("", 50.0f, 0.2f);
                 pv.set_i16("TemperatureMethod", -1);
                 const r::PvSystemRecord records[] = {pv};
                 ASSERT_TRUE(r::write_records(r::zone_file_path(base, 'F', 1), std::span<const r::PvSystemRecord>(records)));
               },
               {"RodinnyDum.F01", "záznam č. 1", "položka TemperatureMethod", "-1", "kód 0 nebo 1", kCannot}},
        // ---- types and element files that are not there ----
        Damage{"composition_file_missing", [](const std::string& base) { fs::remove(r::task_file_path(base, "DT6")); },
               {"RodinnyDum.S01", "záznam č. 1", "položka TypeName", "RodinnyDum.DT6", "neobsahuje", kCannot}},
        Damage{"opaque_type_name_dangling",
               [](const std::string& base) {
                 // The composition file stays intact and the reference to it breaks. The message
                 // must name both ends: the record in S01 that holds the name, and the DT6 file in
                 // which it is not found.
                 EditFirstOpaque(base, [](auto& s) { s.set_text("TypeName", "Stěna, která není"); });
               },
               {"RodinnyDum.S01", "záznam č. 1", "typ „Stěna, která není“", "RodinnyDum.DT6"}},
        Damage{"window_type_name_dangling",
               [](const std::string& base) {
                 // The same broken reference for a window, whose types are looked up in DT7 and
                 // not in DT6.
                 EditZoneFileRecord<r::TransparentRecordLayout>(
                     base, 'O', [](auto& o) { o.set_text("WindowTypeName", "Okno, které není"); });
               },
               {"RodinnyDum.O01", "položka WindowTypeName", "typ „Okno, které není“", "RodinnyDum.DT7"}},
        Damage{"opaque_file_missing", [](const std::string& base) { fs::remove(r::zone_file_path(base, 'S', 1)); },
               {"zónu č. 1", "RodinnyDum.S01", "neexistuje", kCannot}},
        Damage{"opaque_file_empty",
               [](const std::string& base) { std::ofstream(r::zone_file_path(base, 'S', 1), std::ios::binary); },
               {"zónu č. 1", "RodinnyDum.S01", "je prázdný"}},
        Damage{"mechanical_ventilation_without_device",
               [](const std::string& base) {
                 // Two changes that are a fault only together: the zone is declared mechanically
                 // ventilated, and all three slots for a device name are emptied, so no device is
                 // left to supply the air.
                 EditZoneRecord(base, 1, [](auto& z) {
                   z.set_i16("TypVetrani", 1);
                   for (std::size_t d = 0; d < 3; ++d) z.set_text("vent_Zarizeni.Nazev", "", d);
                 });
               },
               {"Zóna č. 1 je větrána nuceně", "vzduchotechnické zařízení", "výpočet nelze provést"}},
        Damage{"opaque_file_of_empty_records",
               [](const std::string& base) {
                 // The file keeps its length and number of records but holds nothing but zero
                 // bytes. This separates it from the two cases above, where the file is missing or
                 // has no bytes at all, and it has its own message.
                 const fs::path path = r::zone_file_path(base, 'S', 1);
                 const std::string zeros(fs::file_size(path), '\0');
                 std::ofstream(path, std::ios::binary) << zeros;
               },
               {"zónu č. 1", "RodinnyDum.S01", "obsahuje jen prázdné záznamy", kCannot}},
        // ---- values against the task itself and against real materials ----
        Damage{"ground_floor_larger_than_the_zone",
               [](const std::string& base) {
                 // The floor is compared with the zone it belongs to: 1.5 times 160 m² allows 240
                 // m², and 1e7 m² is far beyond that.
                 EditZoneFileRecord<r::FloorRecordLayout>(base, 'P', [](auto& p) { p.set_f32("FloorArea", 1e7f); });
               },
               {"RodinnyDum.P01", "záznam č. 1", "položka FloorArea", "1e+07 m²", "160 m² zóny č. 1",
                "nejvýše 1,5násobek podlahové plochy zóny", kCannot}},
        Damage{"surface_larger_than_the_zone_encloses",
               [](const std::string& base) { EditFirstOpaque(base, [](auto& s) { s.set_f32("NetSurface", 1e7f); }); },
               {"RodinnyDum.S01", "záznam č. 1", "položka NetSurface", "plocha obálky vůči objemu zóny",
                "z toho 1e+07 m² této konstrukce, proti 480 m³ zóny č. 1", kCannot}},
        Damage{"openings_larger_than_the_walls",
               [](const std::string& base) {
                 // One dimension of one window is enough: its area grows with the width until the
                 // openings exceed the gross area of the walls that should contain them.
                 EditZoneFileRecord<r::TransparentRecordLayout>(base, 'O', [](auto& o) { o.set_f32("Width", 1000.0f); });
               },
               {"RodinnyDum.O01", "plocha výplní otvorů vůči hrubé ploše neprůsvitných konstrukcí",
                "nejvýše hrubá plocha neprůsvitných konstrukcí zóny"}},
        Damage{"envelope_beyond_what_the_volume_encloses",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_f32("V", 10.0f); }); },
               {"RodinnyDum.DT2", "položka V", "plocha obálky vůči objemu zóny", "10 m³ zóny č. 1"}},
        Damage{"layer_conductivity_of_no_material",
               [](const std::string& base) {
                 // Positive and finite, so a test for sign or for a valid number would accept it.
                 // The limits of real materials, 0.002 to 400 W/(m·K), are what refuses it.
                 testsupport::EditFirstRecord<r::CompositionRecordLayout>(base + "DT6",
                                                                          [](auto& c) { c.set_f32("La", 1e-6f, 0); });
               },
               {"RodinnyDum.DT6", "záznam č. 1", "položka La (vrstva č. 1)", "1e-06", "přípustné 0,002 až 400 W/(m·K)"}},
        Damage{"layer_density_of_no_material",
               [](const std::string& base) {
                 // Above the range this time, 1 000 000 against at most 23 000 kg/m³, while the
                 // conductivity and heat capacity cases fall below theirs. Together the three
                 // cover both ends.
                 testsupport::EditFirstRecord<r::CompositionRecordLayout>(base + "DT6",
                                                                          [](auto& c) { c.set_f32("Ro", 1e6f, 0); });
               },
               {"RodinnyDum.DT6", "položka Ro (vrstva č. 1)", "přípustné 0,5 až 23 000 kg/m³"}},
        Damage{"layer_heat_capacity_of_no_material",
               [](const std::string& base) {
                 testsupport::EditFirstRecord<r::CompositionRecordLayout>(base + "DT6",
                                                                          [](auto& c) { c.set_f32("C", 5.0f, 0); });
               },
               {"RodinnyDum.DT6", "položka C (vrstva č. 1)", "přípustné 100 až 15 000 J/(kg·K)"}},
        Damage{"daylight_factor_negative",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_f32("CinitelDenniOsv", -1.0f); }); },
               {"RodinnyDum.DT2", "položka CinitelDenniOsv", "-1", "mezi 0 a 100 %"}},
        Damage{"hot_water_no_building_draws",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 0, 8760, 9, "1000"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "objem teplé vody", "8760000 m³ za rok v zóně č. 1",
                "nejvýše 73 m³/(m²·rok)"}},
        // ---- values related to one another: a building has none of these ----
        Damage{"zone_volume_no_storey_has",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_f32("V", 1e9f); }); },
               {"RodinnyDum.DT2", "záznam č. 1", "položka V", "objem zóny vůči její podlahové ploše",
                "1e+09 m³ proti 160 m² zóny č. 1", "průměrná výška podlaží 1 až 200 m", kCannot}},
        Damage{"natural_inflow_of_200000_air_changes",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 100, 1, 64, "1e8"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "sloupec 65 (přirozený přívod vzduchu), řádek 102",
                "1e+08 m³/h v hodině 101 proti 384 m³ vzduchu zóny č. 1", "nejvýše 1 000 výměn vzduchu za hodinu"}},
        Damage{"stored_u_against_its_layers",
               [](const std::string& base) { EditFirstOpaque(base, [](auto& s) { s.set_f32("UValue", 20.0f); }); },
               {"RodinnyDum.S01", "záznam č. 1", "položka UValue", "U vůči U ze skladby konstrukce",
                "(20 proti 0,14", "zóny č. 1", kCannot}},
        Damage{"bridges_longer_than_the_envelope_holds",
               [](const std::string& base) {
                 testsupport::EditFirstRecord<r::ThermalBridgeRecordLayout>(r::zone_file_path(base, 'J', 1), [](auto& j) {
                   // Exactly the largest length allowed for a single bridge, so the field's own
                   // range does not stop it and the ratio to the envelope area, at most 10 m per
                   // m², has to.
                   j.set_f32("LinearLength", 1e5f, 0);
                   // The record's own value is -0.05, as the case bridges_give_a_negative_envelope
                   // shows. Left negative, it would turn the envelope's heat loss below zero over
                   // this length and bring up that other fault, so the sign is turned here.
                   j.set_f32("LinearPsi", 0.05f, 0);
                 });
               },
               {"RodinnyDum.J01", "záznam č. 1", "položka LinearLength (řádek 1, 100000 m)",
                "délka lineárních tepelných vazeb vůči ploše obálky zóny", "m² obálky zóny č. 1", "nejvýše 10 m na m² obálky"}},
        Damage{"required_illuminance_beyond_daylight",
               [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 0, 8760, 6, "1000000"); }); },
               {"RodinnyDum_HodinovaData_Zona01.csv", "sloupec 7 (požadovaná osvětlenost), řádek 2",
                "1000000 lx v hodině 1 v zóně č. 1", "nejvýše 100 000 lx"}},
        Damage{"climate_illuminance_no_daylight_has",
               [](const std::string& base) { UseOwnClimate(base, [](auto& t) { SetCells(t, 0, 8760, 15, "1e30"); }); },
               {"RodinnyDum_RKR.csv", "řádku 2", "1e30", "mezi 0 a 200 000 lx"}},
        // ---- a stability stop names the input that made the zone diverge ----
        Damage{"surface_resistance_denormal",
               [](const std::string& base) {
                 // Smaller than the smallest normal single of about 1.18e-38, yet neither zero nor
                 // negative. Its reciprocal, 1e40, no longer fits a single, whose limit is about
                 // 3.4e38. The expected stop comes from the stability check, which must trace the
                 // divergence back to this field.
                 testsupport::EditFirstRecord<r::CompositionRecordLayout>(base + "DT6",
                                                                          [](auto& c) { c.set_f32("Rse", 1e-40f); });
               },
               {"není bohužel numericky stabilní", "zóny č. 1", "RodinnyDum.DT6", "položka Rse = ", "m²·K/W",
                "mírně formálně upravit zadání"}},
        Damage{"internal_gains_1e11",
               [](const std::string& base) {
                 EditZoneFile(base, [](auto& t) {
                   for (int row = 0; row < 8760; ++row) ASSERT_TRUE(t.set_cell(row, 12, row % 2 ? "-1e11" : "1e11"));
                 });
               },
               {"není bohužel numericky stabilní", "vnitřní zisky zóny č. 1", "RodinnyDum_HodinovaData_Zona01.csv",
                "řádek 2", "Internal gains: additional sources [W]", "1e+11 W"}},
        // ---- a negative envelope is no zero one ----
        Damage{"bridges_give_a_negative_envelope",
               [](const std::string& base) {
                 // The length alone is changed and the value of -0.05 W/(m·K) stays: -0.05 times
                 // 100 000 m gives -5000 W/K, which outweighs the rest of the envelope. The
                 // message must call the sum negative and not zero.
                 testsupport::EditFirstRecord<r::ThermalBridgeRecordLayout>(r::zone_file_path(base, 'J', 1),
                                                                            [](auto& j) { j.set_f32("LinearLength", 1e5f, 0); });
               },
               {"zóny č. 1 vychází záporná", "W/K", "není nulový, ale záporný", "RodinnyDum.J01",
                "Ψ = -0,05 W/(m·K) na délce 100000 m"}},
        // ---- record file lengths ----
        Damage{"subzone_file_one_byte_short",
               [](const std::string& base) { CutFile(r::zone_file_path(base, 'D', 1), 1); },
               {"RodinnyDum.D01"}},
        Damage{"subzone_file_and_a_half_record",
               [](const std::string& base) {
                 const fs::path path = r::zone_file_path(base, 'D', 1);
                 std::string text = examples::ReadFile(path);
                 // Appends half of the file's own bytes, so a file with one record becomes one and
                 // a half records long. The first record stays readable; the length is what must
                 // be refused.
                 text += text.substr(0, text.size() / 2);
                 std::ofstream(path, std::ios::binary) << text;
               },
               {"RodinnyDum.D01"}},
        // ---- choices that leave nothing to compute (outputs that cannot be written: DiskFaults) ----
        Damage{"no_zone_included",
               [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_u8("Zahrnout", 0); }); },
               {"Do výpočtu není zahrnuta žádná zóna - výpočet nelze provést."}}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A zone may have no windows and no floor on the ground: it is computed, and the warnings list, the
// protocol and the results (which the certificate shows before it is made) say so.
TEST(DamagedInputRun, ZoneWithoutOpeningsOrGroundFloorIsComputedWithAWarning) {
  // Each pass removes one element file altogether. For openings and ground floors this is a
  // permitted state, unlike the opaque elements, whose missing file stops the run in the cases
  // above.
  for (const auto& [letter, warning] : {std::pair{'O', "Zóna č. 1: zóna nemá žádné výplně otvorů (soubor „RodinnyDum.O01“)."},
                                        std::pair{'P', "Zóna č. 1: zóna nemá žádnou konstrukci na terénu (soubor „RodinnyDum.P01“)."}}) {
    SCOPED_TRACE(letter);
    // A new directory for each pass, so that the file removed in the first pass is present again
    // in the second and no earlier results can satisfy the checks.
    testsupport::TempDir dir;
    const std::string base = examples::CopyPreparedTask(dir.path(), "RodinnyDum");
    fs::remove(r::zone_file_path(base, letter, 1));
    const fs::path output = dir.path() / "output.txt";
    // Both outputs of the process go into one file, so the check does not depend on which of them
    // carries the warning. An ASSERT, because the result files read below exist only after a
    // successful run.
    ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false), output, output), 0);
    EXPECT_NE(examples::ReadFile(output).find(warning), std::string::npos) << examples::ReadFile(output);
    // Searches for a plain ASCII fragment, so this shows that the protocol warns, not which zone
    // or file it names. The exact sentence is checked in the other two places.
    EXPECT_NE(examples::ReadFile(base + "out").find("UPOZORN"), std::string::npos);
    // The sentence contains no character that XML has to escape, so it can be searched for
    // literally between its tags.
    EXPECT_NE(examples::ReadFile(base + "exm").find(std::string("<Warning>") + warning + "</Warning>"), std::string::npos);
    EXPECT_FALSE(fs::exists(base + "err"));
  }
}

// Relations that only a rare building has: computed, and the warning names the file, field and value.
TEST(DamagedInputRun, UnusualRelationsAreComputedWithAWarning) {
  // Unlike Damage, a case here holds the complete warning as one text. Any change to its wording,
  // number format or units has to be made here too.
  struct Case {
    const char* name;
    std::function<void(const std::string& base)> change;
    const char* warning;
  };
  // Both values lie between the usual and the permitted limit. 4000 m³ on 160 m² is a mean height
  // of 25 m, above the usual 20 but below the 200 at which the run stops. 30 000 m³/h into 384 m³
  // of air is 78.125 changes an hour, above 50 but below 1000; the refused case with 1e8 m³/h
  // gives about 260 000.
  const Case cases[] = {
      {"a hall 25 m high", [](const std::string& base) { EditZoneRecord(base, 1, [](auto& z) { z.set_f32("V", 4000.0f); }); },
       "Soubor vstupních dat „RodinnyDum.DT2“, záznam č. 1, položka V: objem zóny vůči její podlahové ploše (4000 m³ "
       "proti 160 m² zóny č. 1) má neobvyklou hodnotu 25 (průměrná výška podlaží 2 až 20 m)."},
      {"78 air changes in one hour",
       [](const std::string& base) { EditZoneFile(base, [](auto& t) { SetCells(t, 4000, 1, 4, "30000"); }); },
       "Soubor vstupních dat „RodinnyDum_HodinovaData_Zona01.csv“, položka sloupec 5 (přívod vzduchu nuceným větráním), "
       "řádek 4002: intenzita výměny vzduchu (30000 m³/h v hodině 4001 proti 384 m³ vzduchu zóny č. 1) má neobvyklou "
       "hodnotu 78,125 (nejvýše 50 výměn vzduchu za hodinu)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, so the second one starts from the prepared task and its output cannot
    // contain the warning of the first.
    testsupport::TempDir dir;
    const std::string base = examples::CopyPreparedTask(dir.path(), "RodinnyDum");
    c.change(base);
    const fs::path output = dir.path() / "output.txt";
    ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false), output, output), 0);
    EXPECT_NE(examples::ReadFile(output).find(c.warning), std::string::npos) << examples::ReadFile(output);
    // A warning must not leave the error marker, which stands for a run that was refused.
    EXPECT_FALSE(fs::exists(base + "err"));
  }
}

// A zone count below the task's would compute a part of the building as if it were the whole.
TEST(DamagedInputRun, ZoneCountBelowTheTasksIsRefused) {
  testsupport::TempDir dir;
  // The task has two zones but is started with the same arguments as the single-zone one. Nothing
  // in its files is damaged; the contradiction lies between the arguments and the task.
  const std::string base = examples::CopyPreparedTask(dir.path(), "DvouzonovyDum");
  const fs::path error_output = dir.path() / "stderr.txt";
  EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false), error_output), 1);
  EXPECT_TRUE(fs::exists(base + "err"));
  const std::string message = examples::ReadFile(error_output);
  EXPECT_NE(message.find("Úloha popisuje 2 zón (soubor „DvouzonovyDum.DT2“)"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(base + "exm"));
}

}  // namespace

namespace {

// A run first cuts the zone's hourly file back to its input block (on its copy of the task): a zone
// file with the results of a complete run, cut so, is byte for byte the file the task window prepared,
// followed by the block's spacer rows. A run that fails after that step leaves the task's zone file
// with the previous results.
TEST(DamagedInputRun, TrimmedZoneFileEqualsTheFreshlyPreparedOne) {
  testsupport::TempDir dir;
  const std::string base = examples::CopyPreparedTask(dir.path(), "RodinnyDum");
  // Kept in memory before the first run, because that run extends this very file with its results.
  const std::string prepared = examples::ReadFile(ZoneFile(base));
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false)), 0);
  const std::string with_results = examples::ReadFile(ZoneFile(base));
  // Guards the comparisons below: had the run added nothing, the trimming would have nothing to
  // remove and the test would pass without showing anything.
  ASSERT_GT(with_results.size(), prepared.size()) << "the run added no results";
  // Every element left out: the run stops on the zero envelope, after its first step.
  testsupport::EditRecords<r::OpaqueRecordLayout>(r::zone_file_path(base, 'S', 1), [](auto& records) {
    for (auto& s : records) s.set_i16("IncludeInCalculation", 0);
  });
  testsupport::EditRecords<r::TransparentRecordLayout>(r::zone_file_path(base, 'O', 1), [](auto& records) {
    for (auto& o : records) o.set_i16("IncludeInCalculation", 0);
  });
  // Floors carry the same switch under another field name, Included. All three kinds must be
  // switched off, since a single remaining element would give the zone an envelope.
  testsupport::EditRecords<r::FloorRecordLayout>(r::zone_file_path(base, 'P', 1), [](auto& records) {
    for (auto& p : records) p.set_i16("Included", 0);
  });
  // The failure is intended: it has to come after the run has trimmed its own copy, so that the
  // next check can show that the task's file was not touched by it.
  EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "01", true, false), dir.path() / "err.txt"), 1);
  // Compared inside EXPECT_TRUE and not with EXPECT_EQ, so a difference prints the short message
  // instead of two files of thousands of lines.
  EXPECT_TRUE(examples::ReadFile(ZoneFile(base)) == with_results) << "the failed run changed the zone file";

  // Called directly in the test process and on the task's own file, whereas a run does this on its
  // copy. It has to follow the check above, because from here on the file no longer holds the
  // results.
  calc::TrimZoneHourlyFile(base, 1);
  // The input block keeps its three spacer rows after the hours.
  EXPECT_TRUE(examples::ReadFile(ZoneFile(base)) == prepared + "\r\n\r\n\r\n") << "the trimmed zone file differs";
  // No partial file may stay beside the zone file once the trimming is done.
  EXPECT_FALSE(fs::exists(ZoneFile(base) + ".part"));
}

}  // namespace
