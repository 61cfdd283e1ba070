// task_tree_branches.cpp: the task-wide type counts, the zone branches and their envelope counts of the
// task tree, read through the record layouts; the files are only read.
#include "main/taskwindow/task_tree_branches.h"

#include <array>
#include <filesystem>
#include <functional>

#include "common/file_name_lookup.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/equipment_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/usage_profile_record.h"
#include "common/records/window_type_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskstore/task_naming.h"
#include "main/taskwindow/task_tree_results.h"

namespace taskwindow {
namespace {

namespace rec = common::records;
using common::str;

// A zone's file found whatever the case of its name on disk (two digits at least); nullopt when absent.
std::optional<std::string> ZoneFile(const common::FolderFiles& files, const std::string& base, std::string_view letter,
                                    int zone) {
  // Only the first character of `letter` is used, so it must not be empty.
  const std::string name = taskstore::ZoneFilePath(base, letter.front(), zone);
  const auto found = files.find(name);
  if (!found) return std::nullopt;
  return found->string();
}

// Returns the new node so that callers can set its colour or weight, or make it visible. The
// parent must already be in the tree; an empty parent makes a top-level node.
vbf::Node& Add(vbf::TreeView& tree, std::string_view parent, const std::string& key, const std::string& text,
               int picture) {
  return tree.add(parent, key, text, std::to_string(picture));
}

// One kind of task-wide type file. `suffix` is appended directly to the task base, `check` decides
// whether the file may be counted, `length` is the record size the count is based on, and `label`
// is a string table number.
struct TypeFile {
  std::string_view suffix;
  std::size_t length;
  bool (*check)(vbf::Host&, const std::string&);
  std::string_view key;
  int label, picture;
};

// The order of the rows is the order of the nodes in the tree, which is why DT5 stands after DT8.
const std::array<TypeFile, 5> kTypeFiles{{
    {"DT6", rec::CompositionRecordLayout::kLength, taskstore::CheckDT6Format, "Skladby", 17571, 34},
    {"DT7", rec::WindowTypeRecordLayout::kLength, taskstore::CheckDT7Format, "Vyplne", 17572, 35},
    {"DT8", rec::CurtainWallTypeRecordLayout::kLength, taskstore::CheckDT8Format, "CurtW", 17573, 36},
    {"DT5", rec::EquipmentRecordLayout::kLength, taskstore::CheckDT5Format, "HVAC", 17772, 39},
    {"DT9", rec::UsageProfileRecordLayout::kLength, taskstore::CheckDT9Format, "User", 18060, 40},
}};

// Included and total records of an envelope file; nullopt when it exists but cannot be read.
struct Counts {
  int total = 0, included = 0;
};

// `included` returns 1 or 0 for a record, so the included count cannot exceed the total, which
// EnvelopeCountText relies on. Three records flagged 1, 0, 1 give total 3 and included 2; a file
// without records gives 0 and 0, which is not a failure.
template <class L>
std::optional<Counts> CountIncluded(const std::string& path, const std::function<int(const rec::Record<L>&)>& included) {
  auto records = rec::read_records<L>(path);
  if (!records) return std::nullopt;
  Counts c;
  for (const auto& r : *records) {
    ++c.total;
    c.included += included(r);
  }
  return c;
}

// One kind of envelope file kept per zone. `count` hides the record layout, which differs from
// file to file, so that AddEnvelopeCounts can treat all of them in one loop.
struct EnvelopeFile {
  std::string_view letter, key;
  int label, picture;
  bool (*check)(vbf::Host&, const std::string&, int16_t, int16_t);
  std::function<std::optional<Counts>(const std::string&)> count;
};

// The table is built on the first call and kept for later ones. Its order is the order of the
// count nodes under each zone. The flag that includes a record has a different name or type in
// some layouts, so each row reads its own.
const std::array<EnvelopeFile, 5>& EnvelopeFiles() {
  static const std::array<EnvelopeFile, 5> files{{
      {"O", "Okna", 5070, 12, taskstore::CheckOxxFormat,
       [](const std::string& p) {
         return CountIncluded<rec::TransparentRecordLayout>(
             p, [](const auto& r) { return r.i16("IncludeInCalculation") == 1 ? 1 : 0; });
       }},
      {"S", "Steny", 5071, 13, taskstore::CheckSxxFormat,
       [](const std::string& p) {
         return CountIncluded<rec::OpaqueRecordLayout>(
             p, [](const auto& r) { return r.i16("IncludeInCalculation") == 1 ? 1 : 0; });
       }},
      {"P", "Podl", 5072, 14, taskstore::CheckPxxFormat,
       [](const std::string& p) {
         return CountIncluded<rec::FloorRecordLayout>(p, [](const auto& r) { return r.i16("Included") == 1 ? 1 : 0; });
       }},
      {"Z", "Garaz", 5073, 15, taskstore::CheckZxxFormat,
       [](const std::string& p) {
         // This layout keeps its flag as a float. The exact comparison works because 1.0 has an
         // exact float representation; any other value leaves the record out.
         return CountIncluded<rec::UnheatedSpaceRecordLayout>(
             p, [](const auto& r) { return r.f32("SpaceInUse") == 1.0f ? 1 : 0; });
       }},
      {"C", "LOP", 17530, 32, taskstore::CheckCxxFormat,
       [](const std::string& p) {
         return CountIncluded<rec::CurtainWallRecordLayout>(
             p, [](const auto& r) { return r.i16("Included") == 1 ? 1 : 0; });
       }},
  }};
  return files;
}

// A record holds ten linear and ten point slots, and each slot in use counts as one bridge, so the
// result lies between 0 and 20. Three linear and two point slots in use give 5.
int IncludedBridges(const rec::Record<rec::ThermalBridgeRecordLayout>& r) {
  int n = 0;
  for (std::size_t i = 0; i < 10; ++i) n += (r.i16("LinearInUse", i) == 1) + (r.i16("PointInUse", i) == 1);
  return n;
}

// "##0.00#": two decimals, a third when it is not zero.
std::string SurchargeText(float value, char sep) {
  // Formats with three decimals and then drops one trailing zero at most: 0.050 becomes 0.05 and
  // 0.100 becomes 0.10, while 0.025 keeps its third decimal.
  std::string text = PatternNumber(value, 3, sep);
  if (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

// Zone numbers start at 1 and are not padded, so zone 3 has the root "Z3" and, for example, the
// child "Okna3". Methods that add children rebuild the root key this way instead of passing the
// node around.
std::string ZoneKey(std::string_view prefix, int zone) { return std::string(prefix) + std::to_string(zone); }

// Adds the zone's root node and the values taken from its own record. It has to run before
// AddEnvelopeCounts and AddBridgeCount, which hang their nodes under the same root.
void AddZoneValues(vbf::TreeView& tree, const rec::Record<rec::ZoneRecordLayout>& z, int i, bool open, char sep) {
  const std::string root = ZoneKey("Z", i);
  const bool included = z.u8("Zahrnout") != 0;
  vbf::Node& node = Add(tree, "", root, str(5067) + " " + z.text("Nazev"), included ? 6 : 41);
  node.bold = true;
  node.foreColor = included ? kButtonTextColor : kExcludedZoneColor;
  // Only an excluded zone gets this extra first child, which says so in words besides the
  // different picture and colour of the root.
  if (!included) Add(tree, root, ZoneKey("IncInCalc", i), str(15311), 7);
  Add(tree, root, ZoneKey("Ti", i), "Ti = " + PatternNumber(z.f32("Tim"), 1, sep) + " °C", 10);
  Add(tree, root, ZoneKey("Objem", i), str(6495) + " " + PatternNumber(z.f32("V"), 1, sep) + " m3", 3);
  Add(tree, root, ZoneKey("Plocha", i), str(15143) + " " + PatternNumber(z.f32("EnVztPlocha"), 1, sep) + " m2", 29);
  const int16_t ventilation = z.i16("TypVetrani");
  // Every ventilation type other than 0 and 1 falls to the third text, so an unexpected value
  // still gets a node.
  Add(tree, root, ZoneKey("Vetr", i), str(6494) + " " + str(ventilation == 0 ? 5068 : ventilation == 1 ? 5069 : 15490), 11);
  vbf::Node& cooling = Add(tree, root, ZoneKey("Chlaz", i), str(z.u8("Chlazeni") == 1 ? 8363 : 8364), 16);
  // Making a child visible opens the zone's root above it. Excluded zones therefore stay closed
  // even when the data branches are to be shown open.
  if (z.u8("Zahrnout") == 1 && open) tree.ensureVisible(cooling);
}

// Returns false only when a file that passed its check cannot be read. A missing or refused file
// is an ordinary case and gets a node with dashes, so each zone shows all the envelope kinds.
bool AddEnvelopeCounts(vbf::TreeView& tree, vbf::Host& host, const common::FolderFiles& files, const std::string& base,
                       int i, int zones) {
  const std::string root = ZoneKey("Z", i);
  for (const EnvelopeFile& f : EnvelopeFiles()) {
    const auto path = ZoneFile(files, base, f.letter, i);
    // The check runs only for a file that was found, so an absent one raises no format warning. It
    // is given the zone number and the number of zones besides the base.
    const bool usable = path && f.check(host, base, static_cast<int16_t>(i), static_cast<int16_t>(zones));
    Counts c;
    if (usable) {
      const auto counted = f.count(*path);
      if (!counted) return false;
      c = *counted;
    }
    vbf::Node& node = Add(tree, root, ZoneKey(f.key, i), EnvelopeCountText(str(f.label), usable, c.total, c.included), f.picture);
    // A readable file also gets the empty-count colour when none of its records is included.
    if (!usable || c.included < 1) node.foreColor = kEmptyCountColor;
  }
  return true;
}

// Adds one node for the zone's thermal bridges, either the flat surcharge or the number of bridges
// in use. False means, as in AddEnvelopeCounts, that a checked file could not be read.
bool AddBridgeCount(vbf::TreeView& tree, vbf::Host& host, const common::FolderFiles& files, const std::string& base,
                    int i, int zones, const rec::Record<rec::ZoneRecordLayout>& z, char sep) {
  const std::string root = ZoneKey("Z", i);
  // With the approximate method the surcharge comes from the zone record itself, so the J file is
  // neither looked for nor checked, even if it exists.
  if (z.u8("VazbyPriblizne") == 1) {
    Add(tree, root, ZoneKey("DeltaU", i), str(17531) + " " + str(17532) + " " + SurchargeText(z.f32("DeltaU"), sep) + " W/(m2K)", 33)
        .foreColor = kEmptyCountColor;
    return true;
  }
  const auto path = ZoneFile(files, base, "J", i);
  const bool usable =
      path && taskstore::CheckJxxFormat(host, base, static_cast<int16_t>(i), static_cast<int16_t>(zones));
  int records = 0, bridges = 0;
  if (usable) {
    auto all = rec::read_records<rec::ThermalBridgeRecordLayout>(*path);
    if (!all) return false;
    records = static_cast<int>(all->size());
    for (const auto& r : *all) bridges += IncludedBridges(r);
  }
  // A single record with no bridge in use is shown like a missing file. Two records without a
  // bridge in use give " 0" instead of dashes.
  const bool dashes = !usable || (bridges == 0 && records == 1);
  vbf::Node& node = Add(tree, root, ZoneKey("Vazby", i), str(17531) + (dashes ? " ---" : " " + std::to_string(bridges)), 33);
  if (!usable || bridges < 1) node.foreColor = kEmptyCountColor;
  return true;
}

}  // namespace

// AddEnvelopeCounts and AddBridgeCount only return false and leave this message to
// AddZoneBranches, so one failure is reported once.
void ReportFileNotOpened(vbf::Host& host) {
  host.beep();
  host.msgBox(str(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

// With 3 of 5 records included the text is the label, 3 and "(+2 ...)" for the excluded rest. One
// record that is not included gives dashes, but two such records give 0 and "(+2 ...)", and a
// readable file without records gives a plain 0.
std::string EnvelopeCountText(const std::string& label, bool readable, int total, int included) {
  if (!readable || (included == 0 && total == 1)) return label + " ---";
  if (included < total) {
    return label + " " + std::to_string(included) + "  (+" + std::to_string(total - included) + " " + str(17529) + ")";
  }
  return label + " " + std::to_string(included);
}

// The node "D" must be in the tree before this call, since everything here is added under it.
// Nodes added before a failure stay in the tree.
BranchOutcome AddTaskWideNodes(vbf::TreeView& tree, vbf::Host& host, const std::string& base, int16_t calculation_type,
                               bool open) {
  constexpr std::array kTypeTexts{5061, 15142, 5063};
  // The range test also guards the index into the three texts; a calculation type outside 0 to 2
  // simply gets no node.
  if (calculation_type >= 0 && calculation_type <= 2) {
    vbf::Node& node = Add(tree, "D", "Typ", str(5064) + " " + str(kTypeTexts[calculation_type]), 17);
    if (open) tree.ensureVisible(node);
  }
  for (const TypeFile& f : kTypeFiles) {
    const auto found = common::FindFileIgnoringCase(base + std::string(f.suffix));
    // Unlike the envelope files of a zone, a type file that is missing or refused by its check
    // leaves no node at all.
    if (!found) continue;
    const std::string path = found->string();
    if (!f.check(host, path)) continue;
    const auto count = rec::record_count(path, f.length);
    if (!count) {
      ReportFileNotOpened(host);
      return BranchOutcome::FileNotOpened;
    }
    Add(tree, "D", std::string(f.key), str(f.label) + " " + std::to_string(*count), f.picture);
  }
  return BranchOutcome::Built;
}

// ZonesUnreadable leaves the notice to the caller, while FileNotOpened has already been reported
// here. After either of them the caller stops without adding the results branch.
BranchOutcome AddZoneBranches(vbf::TreeView& tree, vbf::Host& host, const std::string& base, bool open, char sep) {
  const auto found = common::FindFileIgnoringCase(base + "DT2");
  if (!found || !taskstore::CheckDT2Format(host, found->string())) return BranchOutcome::ZonesUnreadable;
  const std::string path = found->string();
  const auto zones = rec::read_records<rec::ZoneRecordLayout>(path);
  if (!zones) {
    ReportFileNotOpened(host);
    return BranchOutcome::FileNotOpened;
  }
  // A zone file without records counts as built: the tree gets one notice under "D", and the
  // caller goes on to the results.
  if (zones->empty()) {
    tree.ensureVisible(Add(tree, "D", "I1", str(6497), 7));
    return BranchOutcome::Built;
  }
  const int count = static_cast<int>(zones->size());
  // The base ends in the task name and a dot, so its parent path is the task's folder. The lookup
  // is made once and shared by all zones and their files.
  const common::FolderFiles files(std::filesystem::path(base).parent_path());
  for (int i = 1; i <= count; ++i) {
    // Zone numbers in keys and file names start at 1, the record vector at 0: zone 1 is record 0.
    const auto& z = (*zones)[static_cast<std::size_t>(i - 1)];
    AddZoneValues(tree, z, i, open, sep);
    // The order of the two calls puts the envelope counts above the bridge count, and a failure of
    // the first skips the second.
    if (!AddEnvelopeCounts(tree, host, files, base, i, count) ||
        !AddBridgeCount(tree, host, files, base, i, count, z, sep)) {
      ReportFileNotOpened(host);
      return BranchOutcome::FileNotOpened;
    }
  }
  return BranchOutcome::Built;
}

// The keys end in "x" because "D" is already in the tree when this notice is added, unlike the
// notice for a missing task file. "D1x" has to precede its children, and making the last of them
// visible opens it.
void AddMissingZonesNotice(vbf::TreeView& tree) {
  Add(tree, "", "Dxx", str(5066), 7);
  Add(tree, "", "D1x", str(6515), 7);
  Add(tree, "D1x", "D2x", str(6512), 7);
  Add(tree, "D1x", "D3x", str(6513), 8);
  tree.ensureVisible(Add(tree, "D1x", "D4x", str(6514), 8));
}

}  // namespace taskwindow
