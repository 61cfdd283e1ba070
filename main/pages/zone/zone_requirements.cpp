// zone_requirements.cpp: the requirement update over the envelope files and the zone interfaces.
#include "main/pages/zone/zone_requirements.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/file_open.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/solar_construction_record.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_link_record.h"
#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::zone {
namespace {

namespace fs = std::filesystem;
using common::records::Field;
using common::records::LayoutView;

// How an element's requirement is found.
enum class Kind {
  Plain,               // the code alone
  Window,              // the code, then the window type named by the whole name
  CurtainOrWindow,     // "° " before the name: a curtain wall (fw from its areas); else as Window
  CurtainOrWindowFrom3,// the same, the window type named from the name's third character
  CurtainWall,         // the code with fw from its areas
};

// One construction of a record: its fields by layout name ("" none), `rows` elements of each.
struct Element {
  // The texts are field names to be looked up in the layout, not values. area1 and area2 are read
  // only for curtain walls, as the transparent and the opaque area; `third` names a further field
  // that receives the recommended value.
  std::string_view name, code, required, recommended;
  Kind kind = Kind::Plain;
  std::string_view area1 = "", area2 = "", third = "";
  int rows = 1;
};

// Ties the letter in a per-zone file's name to its record layout and to the constructions each
// record holds.
struct EnvelopeFile {
  std::string_view letter;
  LayoutView layout;
  std::vector<Element> elements;
};

// Built on the first call and kept from then on, so the returned reference stays valid. A record
// may hold several constructions: a "Z" record has 10 opaque rows, 10 glazed rows and one
// approximate type, 21 in all.
const std::vector<EnvelopeFile>& EnvelopeFiles() {
  using namespace common::records;
  static const std::vector<EnvelopeFile> files = {
      {"S", OpaqueRecord::layout(), {{"TypeName", "RequirementCode", "RequiredURq", "RecommendedURec"}}},
      {"O", TransparentRecord::layout(),
       {{"WindowTypeName", "RequirementCode", "RequiredUSpecific", "RecommendedU", Kind::Window}}},
      {"P", FloorRecord::layout(),
       {{"CompositionName", "TypeCode", "URq", "URec"}, {"WallCompositionName", "WallTypeCode", "WallURq", "WallURec"}}},
      {"Z", UnheatedSpaceRecord::layout(),
       {{"OpaqueName_i", "OpaqueTypeCode_i", "OpaqueURq_i", "OpaqueURec_i", Kind::Plain, "", "", "", 10},
        {"GlazedName_i", "GlazedTypeCode_i", "GlazedURq_i", "GlazedURec_i", Kind::CurtainOrWindow,
         "GlazedCwGlazedA_i", "GlazedCwOpaqueA_i", "", 10},
        {"ApproxTypeName", "ApproxTypeCode", "ApproxURq", "ApproxURec", Kind::CurtainOrWindowFrom3,
         "ApproxCwGlazedA", "ApproxCwOpaqueA"}}},
      {"T", SolarConstructionRecord::layout(), {{"TypeName", "TypeCode", "URq", "URec"}}},
      {"C", CurtainWallRecord::layout(),
       {{"TypeName", "RequirementCode", "RequiredU", "RecommendedU", Kind::CurtainWall, "SectionTransparentArea",
         "SectionOpaqueArea"}}},
  };
  return files;
}

// The constructions of a DT3 record. It is kept apart from EnvelopeFiles because DT3 is one file
// for the whole task and its temperature depends on two zones.
const Element kInterfaceRows{"ConstructionName", "RequirementCode", "URequired", "URecommended",
                             Kind::CurtainOrWindowFrom3, "CurtainWallTransparentA", "CurtainWallOpaqueA", "UN20", 10};

// A record's bytes read and written through its layout's fields.
class RecordBytes {
 public:
  // Keeps references only, so the layout and the bytes must outlive this object.
  RecordBytes(const LayoutView& layout, std::vector<char>& bytes) : layout_(layout), bytes_(bytes) {}
  [[nodiscard]] std::string text(std::string_view name, int i) const {
    const Field& f = field(name);
    // Row i starts i element widths behind the field's offset, counted from 0.
    return platform::text::read_fixed_text(std::span<const char>(bytes_).subspan(f.offset + i * f.element_bytes(), f.element_bytes()));
  }
  [[nodiscard]] float number(std::string_view name, int i) const {
    float v;
    // Copied with memcpy because a field's offset in the bytes need not be aligned for a float.
    std::memcpy(&v, at(name, i), 4);
    return v;
  }
  void set(std::string_view name, int i, float v) { std::memcpy(at(name, i), &v, 4); }

 private:
  // The result of find_field is used as an index at once, so the name has to be one of the
  // layout's fields. An Element's "" for an absent field must be tested before it gets here, as
  // Store does for `third`.
  [[nodiscard]] const Field& field(std::string_view name) const {
    return layout_.fields[common::records::find_field(layout_.fields, name)];
  }
  [[nodiscard]] char* at(std::string_view name, int i) const {
    const Field& f = field(name);
    return bytes_.data() + f.offset + static_cast<std::size_t>(i) * f.element_bytes();
  }
  const LayoutView& layout_;
  std::vector<char>& bytes_;
};

// The prefix is the degree sign, two bytes in UTF-8, and a blank: three bytes but two characters.
bool IsCurtainWall(std::string_view name) { return name.starts_with("\xC2\xB0 "); }  // "° "

// The requirement of element row i at temperature t; false when it has none.
bool Requirement(const RecordBytes& r, const Element& e, int i, float t, const fs::path& base, common::RequiredU& u) {
  const std::string name(platform::text::trim_blanks(r.text(e.name, i)));
  if (name.empty()) return false;
  const std::string code(platform::text::trim_blanks(r.text(e.code, i)));
  // Rows with these codes keep the values they have, since Store is not reached for them.
  if (code == "IndivInput" || code == "CoolCham11") return false;
  u = {0.0f, common::kNoRequirement, common::kNoRequirement};
  const bool curtain = e.kind == Kind::CurtainWall ||
                       ((e.kind == Kind::CurtainOrWindow || e.kind == Kind::CurtainOrWindowFrom3) && IsCurtainWall(name));
  double fw = 0;
  if (curtain) {
    const float a1 = r.number(e.area1, i), a2 = r.number(e.area2, i);
    // The transparent share of the area: 6 and 2 give 6 / 8 = 0.75. When the areas do not add up
    // to more than 0 the share is taken as 1, which avoids a division by zero.
    fw = a1 + a2 > 0 ? a1 / (a1 + a2) : 1.0f;
  }
  if (!common::GetRequiredU2011(code, fw, u)) return false;
  if (!curtain && e.kind != Kind::Plain) {
    std::string_view type = name;
    if (e.kind == Kind::CurtainOrWindowFrom3) {  // the name after its first two characters
      std::size_t pos = 0;
      // Steps by code points and not bytes, so a character of several bytes is not cut in half. A
      // name of two characters or fewer leaves an empty type.
      for (int k = 0; k < 2 && pos < name.size(); ++k) (void)platform::text::next_code_point(name, pos);
      type = std::string_view(name).substr(pos);
    }
    common::ApplyWindowTypeRequirement(base, type, u);
  }
  // The temperature correction comes last, so it acts on the values the window type may have
  // replaced.
  common::CorrectRequiredU2011(t, u.un, u.urec);
  // Both values must be positive, otherwise the stored ones stay as they are.
  return u.un > 0 && u.urec > 0;
}

// Stores the new values of element row i; true when something changed.
bool Store(RecordBytes& r, const Element& e, int i, const common::RequiredU& u) {
  // Exact comparison is enough here: it only decides whether the record must be written back, so a
  // repeated update with equal results writes nothing.
  const bool same = r.number(e.required, i) == u.un && r.number(e.recommended, i) == u.urec &&
                    (e.third.empty() || r.number(e.third, i) == u.urec);
  if (same) return false;
  r.set(e.required, i, u.un);
  r.set(e.recommended, i, u.urec);
  if (!e.third.empty()) r.set(e.third, i, u.urec);
  return true;
}

// Every record of a file through `visit` (record bytes → changed); changed records are written back.
template <class Visit>
void RewriteRecords(vbf::Host& host, const fs::path& path, std::size_t length, Visit visit) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  const auto size = fs::file_size(path, ec);
  // A size that is not a whole number of records means that the file does not fit this layout, and
  // it is left untouched. An empty file passes but has no record to visit.
  if (ec || size % length != 0) return;
  auto file = common::OpenRandomFile(host, path, length);
  if (!file) return;
  // Record numbers start at 1. A failed read ends the loop, while records written before it keep
  // their new values.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto bytes = file->read(n);
    if (!bytes) return;
    if (visit(*bytes)) (void)file->write(n, *bytes);
  }
}

}  // namespace

float GetStoredDesignTemperature(vbf::Host& host, const fs::path& task_base, int zone) {
  // Returned whenever no temperature can be read. Given to UpdateConstructionRequirements as
  // theta, it fails the test against 5 and nothing is updated.
  constexpr float kNoTemperature = -100.0f;
  const fs::path path = common::records::task_file_path(task_base, "DT2");
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return kNoTemperature;
  if (!taskstore::CheckDT2Format(host, path.string())) return kNoTemperature;
  const auto file = common::OpenRandomFile(host, path, common::records::ZoneRecord::kLength);
  // Only a file that exists and passes the format check but does not open brings up this message;
  // a missing DT2 is passed over silently.
  if (!file) {
    host.beep();
    host.msgBox(common::str(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return kNoTemperature;
  }
  if (zone < 1 || static_cast<std::size_t>(zone) > file->count()) return kNoTemperature;
  const auto record = file->read_record<common::records::ZoneRecordLayout>(static_cast<std::size_t>(zone));
  return record ? record->f32("Tim") : kNoTemperature;
}

void UpdateConstructionRequirements(vbf::Host& host, const fs::path& task_base, int zone, float theta,
                                    const std::function<float(int zone)>& design_temperature_of) {
  // Written as a negation so that a NaN is turned away too; exactly 5 also returns here.
  if (!(theta > 5.0f)) return;
  // A zone number no per-zone file can carry has no envelope files, only interfaces.
  const bool has_zone_files = zone >= common::records::kFirstZoneNumber && zone <= common::records::kLastZoneNumber;
  for (const EnvelopeFile& file : EnvelopeFiles()) {
    if (!has_zone_files) break;
    const fs::path path = common::records::zone_file_path(task_base, file.letter.front(), zone);
    RewriteRecords(host, path, file.layout.length, [&](std::vector<char>& bytes) {
      RecordBytes r(file.layout, bytes);
      bool changed = false;
      for (const Element& e : file.elements)
        for (int i = 0; i < e.rows; ++i) {
          common::RequiredU u;
          // Store stands left of || so that it runs for each row; the other way round, the first
          // change would keep all later rows from being stored.
          if (Requirement(r, e, i, theta, task_base, u)) changed = Store(r, e, i, u) || changed;
        }
      return changed;
    });
  }
  const LayoutView links = common::records::ZoneLinkRecord::layout();
  RewriteRecords(host, common::records::task_file_path(task_base, "DT3"), links.length, [&](std::vector<char>& bytes) {
    int16_t a, b;
    // The zone fields count from 0, hence the + 1 in the comparisons below: zone 3 is stored as 2.
    std::memcpy(&a, bytes.data() + links.fields[common::records::find_field(links.fields, "FirstZoneIndex")].offset, 2);
    std::memcpy(&b, bytes.data() + links.fields[common::records::find_field(links.fields, "SecondZoneIndex")].offset, 2);
    if (a + 1 != zone && b + 1 != zone) return false;
    // For zone 2, fields 0 and 1 give other = 1. A field of -1 gives 0, so design_temperature_of
    // has to accept a number that belongs to no zone.
    const int other = a + 1 == zone ? b + 1 : a + 1;
    // The warmer side decides: 20 and 15 give 20. A result of -100 for the other zone leaves theta
    // in force.
    const float t = std::max(theta, design_temperature_of(other));
    RecordBytes r(links, bytes);
    bool changed = false;
    for (int i = 0; i < kInterfaceRows.rows; ++i) {
      common::RequiredU u;
      if (Requirement(r, kInterfaceRows, i, t, task_base, u)) changed = Store(r, kInterfaceRows, i, u) || changed;
    }
    return changed;
  });
}

}  // namespace pages::zone
