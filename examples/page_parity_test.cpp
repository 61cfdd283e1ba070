// Every data page against its record layout, one row per page: a page opened on a task without its
// file stores the layout's blank record (its cleared controls gathered), and a page opened on the
// bundled examples and closed without input stores every record byte for byte as it read it, except
// the fields its row names as upgrades, each with its reason. The pages are opened through the
// program's own table of openers, as the task and zone pages open them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "common/records/record_kinds.h"
#include "examples/record_field_diff.h"
#include "common/records/zone_file_name.h"
#include "examples/program_page_opener.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace examples {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;

using Bytes = std::vector<char>;

// What a blank record takes from the task and the settings.
struct BlankInputs {
  rec::TaskRecord task;
  bool implicitShading = true;
  bool implicitShadingWalls = true;
};

template <class R>
Bytes BytesOf(const R& r) {
  return {r.bytes().begin(), r.bytes().end()};
}

// A field the page changes on purpose when it stores a shown record.
struct Upgrade {
  std::string_view field;
  std::string_view reason;
};

struct PageRow {
  std::string_view file;  // "DT6", or the zone file's letter
  std::string_view page;  // the page's form name in the table of openers
  std::function<Bytes(const BlankInputs&)> blank;
  std::vector<Upgrade> upgrades;
  // Fields a blank form takes from outside the page (the task window, a program file), with the reason.
  std::vector<Upgrade> blankFromOutside = {};
};

bool PerZone(const PageRow& row) { return row.file.size() == 1; }

const rec::LayoutView& LayoutOf(std::string_view file) {
  for (const rec::RecordKind& k : rec::kTaskWideRecordKinds)
    if (k.suffix == file) return k.layout;
  for (const rec::RecordKind& k : rec::kZoneRecordKinds)
    if (k.suffix == file) return k.layout;
  throw std::logic_error("no record kind for " + std::string(file));
}

const std::vector<PageRow>& Rows() {
  static const std::vector<PageRow> rows = {
      {"DT1", "frmFilebox1", [](const BlankInputs&) { return BytesOf(rec::new_task_record(2023)); }, {}},
      {"DT2", "frmFilebox2", [](const BlankInputs&) { return BytesOf(rec::new_zone_record()); }, {}},
      {"DT3", "frmFilebox11", [](const BlankInputs&) { return BytesOf(rec::new_zone_link_record()); }, {}},
      {"DT4", "frmFilebox13", [](const BlankInputs&) { return BytesOf(rec::new_unheated_space_use_record()); }, {}},
      {"DT5", "frmFilebox31", [](const BlankInputs&) { return BytesOf(rec::new_equipment_record()); }, {}},
      {"DT6", "frmFilebox22", [](const BlankInputs&) { return BytesOf(rec::new_composition_record()); }, {}},
      {"DT7", "frmFilebox23", [](const BlankInputs&) { return BytesOf(rec::new_window_type_record({}, 1.5f, 0.0f)); }, {}},
      {"DT8", "frmFilebox28", [](const BlankInputs&) { return BytesOf(rec::new_curtain_wall_type_record()); }, {}},
      {"DT9", "frmFilebox32", [](const BlankInputs&) { return BytesOf(rec::new_usage_profile_record()); }, {}},
      {"S", "frmFilebox3", [](const BlankInputs& in) { return BytesOf(rec::new_opaque_record(in.implicitShadingWalls)); }, {}},
      {"O", "frmFilebox4", [](const BlankInputs& in) { return BytesOf(rec::new_transparent_record(0, in.implicitShading)); },
       {},
       {{"OpeningId", "a new opening takes the task's next opening id, which the task window keeps"}}},
      {"C", "frmFilebox29", [](const BlankInputs& in) { return BytesOf(rec::new_curtain_wall_record(in.implicitShading)); }, {}},
      {"P", "frmFilebox5", [](const BlankInputs& in) { return BytesOf(rec::new_floor_record(in.task.f32("RychlostVetru"))); }, {}},
      {"Z", "frmFilebox6", [](const BlankInputs&) { return BytesOf(rec::new_unheated_space_record()); }, {}},
      {"J", "frmFilebox30", [](const BlankInputs&) { return BytesOf(rec::new_thermal_bridge_record()); }, {}},
      {"F", "frmFilebox17",
       [](const BlankInputs& in) {
         return BytesOf(rec::new_pv_system_record(in.task.text("NazevLokality"), in.task.f32("ZemSirka"), in.task.f32("Albedo")));
       },
       {}},
      {"K", "frmFilebox24",
       [](const BlankInputs& in) {
         return BytesOf(rec::new_collector_system_record(in.task.text("NazevLokality"), in.task.f32("ZemSirka"),
                                                         in.task.f32("Albedo")));
       },
       {}},
      {"D", "frmFilebox33", [](const BlankInputs&) { return BytesOf(rec::new_sub_zone_record()); }, {}},
  };
  return rows;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Record by record and field by field; a record count that changed is a difference of its own.
std::vector<std::string_view> FieldsOf(const std::vector<Upgrade>& list) {
  std::vector<std::string_view> fields;
  for (const Upgrade& u : list) fields.push_back(u.field);
  return fields;
}

std::string CompareFiles(const PageRow& row, std::string_view name, const Bytes& before, const Bytes& after) {
  const rec::LayoutView& layout = LayoutOf(row.file);
  if (before.size() != after.size())
    return "file " + std::string(name) + ": " + std::to_string(before.size() / layout.length) + " records became " +
           std::to_string(after.size() / layout.length) + " (" + std::to_string(after.size()) + " bytes)\n";
  const std::vector<std::string_view> ignored = FieldsOf(row.upgrades);
  std::string out;
  for (std::size_t at = 0, n = 1; at + layout.length <= before.size(); at += layout.length, ++n)
    out += DescribeDifferences(name, n,
                               DiffRecords(layout, std::span(before).subspan(at, layout.length),
                                           std::span(after).subspan(at, layout.length), ignored));
  return out;
}

class PageParityTest : public testsupport::HeadlessTest {
 protected:
  PageParityTest() {
    fs::create_directories(dir.path() / "data");
    state.dirs.DataDirectory = (dir.path() / "data").string();
    state.DecimalPointIsDot = false;
    state.options.CheckLimits = false;
    state.options.InsertName = false;
    state.options.InsertDate = false;
    state.options.InsertSpecialist = false;
  }

  // A copy of the bundled example in a folder of its own; its base (path ending with the dot).
  std::string CopyExample(const std::string& name) {
    const fs::path folder = dir.path() / ("copy" + std::to_string(++copies)) / name;
    fs::create_directories(folder);
    fs::copy(fs::path(EXAMPLES_DIR) / name, folder, fs::copy_options::recursive);
    return (folder / name).string() + ".";
  }

  static int ZoneCount(const std::string& base) {
    const auto n = rec::record_count(base + "DT2", rec::ZoneRecordLayout::kLength);
    return n ? static_cast<int>(*n) : 0;
  }

  static std::string FileOf(const PageRow& row, const std::string& base, int zone) {
    return PerZone(row) ? rec::zone_file_path(base, row.file[0], static_cast<int16_t>(zone)).string()
                        : base + std::string(row.file);
  }

  // The page of `row` opened for the task (zone `zone` of a per-zone page; the zone count for the task
  // page) with `act` run on it while it is shown.
  void OpenPage(const PageRow& row, const std::string& base, int zone, const std::function<void(pages::DataPage&)>& act) {
    const int zone_or_count = row.file == "DT1" ? ZoneCount(base) : zone;
    EXPECT_TRUE(opener.Open(row.page, base, zone_or_count, 2023, act)) << row.page << " was not shown";
  }

  // Every form shown in turn and stored, as a user paging through and closing.
  static void PageThrough(pages::DataPage& page) {
    for (int32_t n = 1; n < page.FormCount(); ++n) page.GoToNextForm();
    page.StoreCurrentForm();
  }

  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), common::program_folder().string()};
  ProgramPageOpener opener{rt, host, state};
  int copies = 0;
};

TEST_F(PageParityTest, ABlankFormGathersTheLayoutsNewRecord) {
  for (const PageRow& row : Rows()) {
    SCOPED_TRACE(std::string(row.page) + " over " + std::string(row.file));
    state.options.CheckFormsOnClose = false;  // a blank form is meant to be empty: no question on closing
    const std::string base = CopyExample("RodinnyDum");
    BlankInputs in{rec::read_records<rec::TaskRecordLayout>(base + "DT1")->front(), state.options.ImplicitShading,
                   state.options.ImplicitShadingWalls};
    fs::remove(FileOf(row, base, 1));
    Bytes created, cleared;
    OpenPage(row, base, 1, [&](pages::DataPage& page) {
      created.assign(page.buffer().begin(), page.buffer().end());
      page.ClearFormControls(true);
      page.GatherFormControls();
      cleared.assign(page.buffer().begin(), page.buffer().end());
    });
    const Bytes expected = row.blank(in);
    const rec::LayoutView& layout = LayoutOf(row.file);
    const std::vector<std::string_view> outside = FieldsOf(row.blankFromOutside);
    const std::string file(row.file);
    const std::string differences = DescribeDifferences(file + " (new form)", 1, DiffRecords(layout, expected, created, outside)) +
                                    DescribeDifferences(file + " (cleared form)", 1, DiffRecords(layout, expected, cleared, outside));
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

TEST_F(PageParityTest, ShowingAndStoringTheExamplesKeepsTheirBytes) {
  for (const char* example : {"RodinnyDum", "DvouzonovyDum"}) {
    const std::string base = CopyExample(example);
    for (const PageRow& row : Rows()) {
      for (int zone = 1; zone <= (PerZone(row) ? ZoneCount(base) : 1); ++zone) {
        const fs::path file = FileOf(row, base, zone);
        if (!fs::exists(file) || fs::file_size(file) == 0) continue;
        SCOPED_TRACE(std::string(example) + ": " + std::string(row.page) + " over " + file.filename().string());
        const Bytes before = ReadFile(file);
        OpenPage(row, base, zone, PageThrough);
        const std::string differences = CompareFiles(row, file.filename().string(), before, ReadFile(file));
        EXPECT_TRUE(differences.empty()) << differences;
      }
    }
  }
}

}  // namespace
}  // namespace examples
