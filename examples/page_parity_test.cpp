// Every data page against its record layout, one row per page: a page opened on a task without its
// file, or cleared on a stored form, gathers the layout's blank record; a page opened on the bundled
// examples and closed without input leaves every record file of the task byte for byte as it was,
// except the fields its row names (upgrades, and the examples' own faults), each with its reason. The
// pages are opened through the program's own table of openers, as the task and zone pages open them.
// A failure names the page (trace), the file, the record, the field and both values (before != after).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_folder.h"
#include "common/records/record_file.h"
#include "common/records/record_kinds.h"
#include "common/records/zone_file_name.h"
#include "examples/program_page_opener.h"
#include "examples/record_field_diff.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "main/pages/unheated/unheated_space_page_rules.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace examples {
namespace {

namespace fs = std::filesystem;
namespace rec = common::records;

using Bytes = std::vector<char>;

// What a blank record takes from the task, the settings and the program's tables.
struct BlankInputs {
  const rec::TaskRecord& task;
  const shell::UserSettings& options;
  vbf::Host& host;
};

template <class R>
Bytes BytesOf(const R& r) {
  return {r.bytes().begin(), r.bytes().end()};
}

// A field left out of a comparison, with the reason: in the files of one kind ("DT6", or a zone file's
// letter); a blank form's exceptions are in the page's own file.
struct Exception {
  std::string_view file;
  std::string_view field;
  std::string_view reason;
};

// The question a page asks when it is closed on its blank form, and the answer that leaves it as it is.
struct ClosingQuestion {
  std::string_view contains;
  vbf::MsgResult answer = vbf::MsgResult::Yes;
  bool newFormOnly = false;  // not asked when a stored form was cleared
};

struct PageRow {
  std::string_view file;  // "DT6", or the zone file's letter
  std::string_view page;  // the page's form name in the table of openers
  // The record a blank form must gather: the layout's new record, with what the page's own rules put on
  // top of it where they do (each named at its row).
  std::function<Bytes(const BlankInputs&)> blank;
  // Fields that storing a shown record, or the page's closing, changes on purpose.
  std::vector<Exception> upgrades = {};
  // Values of the bundled examples that the pages cannot hold, so that storing changes them; each goes
  // when the example is mended.
  std::vector<Exception> exampleFaults = {};
  // Fields a blank form takes from outside the page (the task window, a program file).
  std::vector<Exception> blankFromOutside = {};
  std::optional<ClosingQuestion> blankClosing = std::nullopt;
  // Why the closing checks are off when the page closes on an example; empty: they run, and the
  // example must pass them without a question.
  std::string_view checksOffOnExamples = {};
};

bool PerZone(const PageRow& row) { return row.file.size() == 1; }

const rec::LayoutView& LayoutOf(std::string_view file) {
  for (const rec::RecordKind& k : rec::kTaskWideRecordKinds)
    if (k.suffix == file) return k.layout;
  for (const rec::RecordKind& k : rec::kZoneRecordKinds)
    if (k.suffix == file) return k.layout;
  throw std::logic_error("no record kind for " + std::string(file));
}

// A new construction type: the type-code handler that ends the clearing puts in the first code
// ("WallExtH11") with its surface resistances and its required U,N,20.
rec::CompositionRecord BlankCompositionForm() {
  auto r = rec::new_composition_record();
  r.set_text("KodTypu", "WallExtH11");
  r.set_f32("Rsi", 0.13f);
  r.set_f32("Rse", 0.04f);
  r.set_f32("UN20", 0.30f);
  return r;
}

// A type page's closing copies the type's values into every record that uses it; the examples' records
// lack some of the copies.
constexpr std::string_view kCopiedFromType = "copied from the type when its page closes";

const std::vector<Exception> kClimateOfTask = {
    {"DT1", "NazevLokality", "a new task takes the uniform climate data set under its name"},
    {"DT1", "Te", "the monthly means of the task's climate data set, worked out from its file when the task shows"},
    {"DT1", "RH", "as Te"},
    {"DT1", "Sol", "as Te"},
};

const std::vector<PageRow>& Rows() {
  static const std::vector<PageRow> rows = {
      {.file = "DT1", .page = "frmFilebox1",
       .blank = [](const BlankInputs&) { return BytesOf(rec::new_task_record(2023)); },
       .upgrades = kClimateOfTask, .blankFromOutside = kClimateOfTask},
      {.file = "DT2", .page = "frmFilebox2", .blank = [](const BlankInputs&) { return BytesOf(rec::new_zone_record()); },
       .blankClosing = ClosingQuestion{"není zahrnuta ani jedna zóna"}},
      {.file = "DT3", .page = "frmFilebox11",
       .blank = [](const BlankInputs&) { return BytesOf(rec::new_zone_link_record()); }},
      {.file = "DT4", .page = "frmFilebox13",
       .blank = [](const BlankInputs&) { return BytesOf(rec::new_unheated_space_use_record()); }},
      // The layout's record with the presets of the first entries of the device lists.
      {.file = "DT5", .page = "frmFilebox31",
       .blank = [](const BlankInputs&) { return BytesOf(pages::equipment::BlankEquipmentForm()); },
       .upgrades = {{"DT2", "vyt_UcinnostSZTE", kCopiedFromType}, {"DT2", "tv_UcinnostSZTE", kCopiedFromType},
                    {"DT2", "vyt_Zdroj.VlastniEN", kCopiedFromType}, {"DT2", "tv_Zdroj.VlastniEN", kCopiedFromType},
                    {"DT2", "chl_Zdroj.VlastniEN", kCopiedFromType}}},
      {.file = "DT6", .page = "frmFilebox22", .blank = [](const BlankInputs&) { return BytesOf(BlankCompositionForm()); },
       .upgrades = {{"S", "UValue", "the type's U, worked out from its layers and rounded to three decimals"},
                    {"S", "SolarAbsorptance", kCopiedFromType},
                    {"P", "SlabFloorResistance", kCopiedFromType}, {"P", "CrawlFloorResistance", kCopiedFromType},
                    {"P", "HeatedBasementFloorResistance", kCopiedFromType},
                    {"P", "UnheatedFloorResistance", kCopiedFromType}, {"P", "ReducedU", kCopiedFromType}}},
      // U,N,20 of the first requirement code of the list.
      {.file = "DT7", .page = "frmFilebox23",
       .blank = [](const BlankInputs&) { return BytesOf(rec::new_window_type_record({}, 1.5f, 0.0f)); },
       .upgrades = {{"O", "FrameShareStandardSize", kCopiedFromType}, {"O", "FrameSharePercent", kCopiedFromType},
                    {"O", "GlazingU", kCopiedFromType}, {"O", "FrameU", kCopiedFromType},
                    {"O", "GlazingEdgePsi", kCopiedFromType}, {"O", "DeclaredGlazingU", kCopiedFromType},
                    {"O", "DeclaredU", kCopiedFromType}, {"O", "UwStandardSize", kCopiedFromType}}},
      {.file = "DT8", .page = "frmFilebox28",
       .blank = [](const BlankInputs&) { return BytesOf(rec::new_curtain_wall_type_record()); }},
      {.file = "DT9", .page = "frmFilebox32",
       .blank = [](const BlankInputs&) { return BytesOf(rec::new_usage_profile_record()); },
       .blankFromOutside = {{"DT9", "Name", "the first profile of a task is stored at once with the name the page gives it"}}},
      {.file = "S", .page = "frmFilebox3",
       .blank = [](const BlankInputs& in) { return BytesOf(rec::new_opaque_record(in.options.ImplicitShadingWalls)); }},
      {.file = "O", .page = "frmFilebox4",
       .blank = [](const BlankInputs& in) { return BytesOf(rec::new_transparent_record(0, in.options.ImplicitShading)); },
       .blankFromOutside = {{"O", "OpeningId", "a new opening takes the task's next opening id, which the task window keeps"}}},
      {.file = "C", .page = "frmFilebox29",
       .blank = [](const BlankInputs& in) { return BytesOf(rec::new_curtain_wall_record(in.options.ImplicitShading)); }},
      {.file = "P", .page = "frmFilebox5",
       .blank = [](const BlankInputs& in) { return BytesOf(rec::new_floor_record(in.task.f32("RychlostVetru"))); }},
      // The detailed method, the space counted, every item with the page's default entry and factors.
      {.file = "Z", .page = "frmFilebox6",
       .blank = [](const BlankInputs& in) { return BytesOf(pages::unheated::BlankUnheatedSpaceForm(in.options)); }},
      {.file = "J", .page = "frmFilebox30", .blank = [](const BlankInputs&) { return BytesOf(rec::new_thermal_bridge_record()); }},
      {.file = "F", .page = "frmFilebox17",
       .blank = [](const BlankInputs& in) {
         return BytesOf(rec::new_pv_system_record(in.task.text("NazevLokality"), in.task.f32("ZemSirka"), in.task.f32("Albedo")));
       }},
      {.file = "K", .page = "frmFilebox24",
       .blank = [](const BlankInputs& in) {
         return BytesOf(rec::new_collector_system_record(in.task.text("NazevLokality"), in.task.f32("ZemSirka"),
                                                         in.task.f32("Albedo")));
       }},
      // A new sub-zone holds the values of the standard residential profile.
      {.file = "D", .page = "frmFilebox33",
       .blank = [](const BlankInputs& in) { return BytesOf(pages::subzones::NewSubZoneRecord(in.host, false)); },
       .blankClosing = ClosingQuestion{"nově vytvořenou podzónu", vbf::MsgResult::No, true}},
  };
  return rows;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The kind of a task file by its extension: "DT6", or the letter of a zone file ("S01" is "S"); empty
// for files that are no record files of the task.
std::string_view KindOf(const fs::path& file) {
  static const std::string kLetters = "SOCPZJFKDT";
  const std::string ext = file.extension().string();
  if (ext.size() != 4) return {};
  for (const rec::RecordKind& k : rec::kTaskWideRecordKinds)
    if (ext.substr(1) == k.suffix) return k.suffix;
  if (kLetters.find(ext[1]) == std::string::npos || !std::isdigit(static_cast<unsigned char>(ext[2])) ||
      !std::isdigit(static_cast<unsigned char>(ext[3])))
    return {};
  for (const rec::RecordKind& k : rec::kZoneRecordKinds)
    if (k.suffix[0] == ext[1]) return k.suffix;
  return {};
}

// Every record file of the task by its name.
std::map<std::string, Bytes> TaskFiles(const std::string& base) {
  std::map<std::string, Bytes> files;
  const fs::path stem(base.substr(0, base.size() - 1));
  for (const auto& entry : fs::directory_iterator(stem.parent_path()))
    if (entry.path().stem() == stem.filename() && !KindOf(entry.path()).empty())
      files[entry.path().filename().string()] = ReadFile(entry.path());
  return files;
}

std::vector<std::string_view> FieldsOf(const std::vector<Exception>& list, std::string_view kind) {
  std::vector<std::string_view> fields;
  for (const Exception& e : list)
    if (e.file == kind) fields.push_back(e.field);
  return fields;
}

// Record by record and field by field; a record count that changed is a difference of its own.
std::string CompareFile(const std::string& name, const Bytes& before, const Bytes& after,
                        const std::vector<Exception>& exceptions) {
  const std::string_view kind = KindOf(name);
  const rec::LayoutView& layout = LayoutOf(kind);
  if (before.size() != after.size())
    return "file " + name + ": " + std::to_string(before.size() / layout.length) + " records became " +
           std::to_string(after.size() / layout.length) + " (" + std::to_string(after.size()) + " bytes)\n";
  const std::vector<std::string_view> ignored = FieldsOf(exceptions, kind);
  std::string out;
  for (std::size_t at = 0, n = 1; at + layout.length <= before.size(); at += layout.length, ++n)
    out += DescribeDifferences(name, n,
                               DiffRecords(layout, std::span(before).subspan(at, layout.length),
                                           std::span(after).subspan(at, layout.length), ignored));
  return out;
}

// Every record file of the task, the page's own and those its closing writes into.
std::string CompareTasks(const std::map<std::string, Bytes>& before, const std::map<std::string, Bytes>& after,
                         const std::vector<Exception>& exceptions) {
  std::string out;
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) out += "file " + name + " appeared\n";
  for (const auto& [name, bytes] : before) {
    const auto it = after.find(name);
    out += it == after.end() ? "file " + name + " disappeared\n" : CompareFile(name, bytes, it->second, exceptions);
  }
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
    const char letter = PerZone(row) ? row.file[0] : '\0';
    EXPECT_TRUE(opener.Open(row.page, base, zone_or_count, letter, 2023, act)) << row.page << " was not shown";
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

// The names of the reserved blocks of a layout, which a cleared form carries as the shown record had them.
std::vector<std::string_view> ReservedFields(const rec::LayoutView& layout) {
  std::vector<std::string_view> names;
  for (const rec::Field& f : layout.fields)
    if (f.type == rec::FieldType::Bytes) names.push_back(f.name);
  return names;
}

// A page opened on a task without its file makes a new form; a page showing the example's first record
// and cleared (as clearing the form or inserting an empty one does) gathers the same blank record,
// nothing of the shown record left in it but the reserved blocks.
TEST_F(PageParityTest, ABlankFormGathersTheLayoutsNewRecord) {
  state.options.CheckFormsOnClose = false;  // a blank form is meant to be empty: no question on closing
  for (const PageRow& row : Rows()) {
    SCOPED_TRACE(std::string(row.page) + " over " + std::string(row.file));
    const std::string base = CopyExample("RodinnyDum");
    const rec::TaskRecord task = rec::read_records<rec::TaskRecordLayout>(base + "DT1")->front();
    const BlankInputs in{task, state.options, host};
    const rec::LayoutView& layout = LayoutOf(row.file);
    const Bytes expected = row.blank(in);
    std::vector<std::string_view> outside = FieldsOf(row.blankFromOutside, row.file);
    const std::string file(row.file);

    const std::string shown = CopyExample("RodinnyDum");
    const bool has_example = fs::exists(FileOf(row, shown, 1));
    const auto expect_closing = [&](bool new_form) {
      if (row.blankClosing && (new_form || !row.blankClosing->newFormOnly))
        host.expectMsgBox(vbf::Contains(std::string(row.blankClosing->contains)), row.blankClosing->answer);
    };
    if (has_example) {
      expect_closing(false);
      Bytes cleared;
      OpenPage(row, shown, 1, [&](pages::DataPage& page) {
        page.ClearFormControls(true);
        page.GatherFormControls();
        cleared.assign(page.buffer().begin(), page.buffer().end());
      });
      std::vector<std::string_view> carried = ReservedFields(layout);
      carried.insert(carried.end(), outside.begin(), outside.end());
      const std::string differences =
          DescribeDifferences(file + " (cleared form)", 1, DiffRecords(layout, expected, cleared, carried));
      EXPECT_TRUE(differences.empty()) << differences;
    }

    fs::remove(FileOf(row, base, 1));
    expect_closing(true);
    Bytes created;
    OpenPage(row, base, 1, [&](pages::DataPage& page) { created.assign(page.buffer().begin(), page.buffer().end()); });
    const std::string differences = DescribeDifferences(file + " (new form)", 1, DiffRecords(layout, expected, created, outside));
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

TEST_F(PageParityTest, ShowingAndStoringTheExamplesKeepsTheirBytes) {
  for (const char* example : {"RodinnyDum", "DvouzonovyDum", "BytovyDum"}) {
    for (const PageRow& row : Rows()) {
      const int zones = PerZone(row) ? ZoneCount(std::string(EXAMPLES_DIR) + "/" + example + "/" + example + ".") : 1;
      for (int zone = 1; zone <= zones; ++zone) {
        const std::string base = CopyExample(example);
        const fs::path file = FileOf(row, base, zone);
        if (!fs::exists(file) || fs::file_size(file) == 0) continue;
        SCOPED_TRACE(std::string(example) + ": " + std::string(row.page) + " over " + file.filename().string());
        const auto before = TaskFiles(base);
        state.options.CheckFormsOnClose = row.checksOffOnExamples.empty();
        OpenPage(row, base, zone, PageThrough);
        std::vector<Exception> exceptions = row.upgrades;
        exceptions.insert(exceptions.end(), row.exampleFaults.begin(), row.exampleFaults.end());
        const std::string differences = CompareTasks(before, TaskFiles(base), exceptions);
        EXPECT_TRUE(differences.empty()) << differences;
      }
    }
  }
}

}  // namespace
}  // namespace examples
