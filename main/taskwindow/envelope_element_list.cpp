// envelope_element_list.cpp: the envelope element list read from the XML results, and the window-type
// test that tells windows among the constructions towards unheated spaces.
#include "main/taskwindow/envelope_element_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/window_type_record.h"
#include "common/string_table.h"
#include "common/task_files.h"
#include "common/xml_file_read.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using common::str;

constexpr const char* kConstructions = "//Building/evlBuilding/Constructions/";
constexpr const char* kGroundGroup = "CONSTR_GROUND";
constexpr const char* kUnheatedSpaceGroup = "CONSTR_UNHEATED_SPAC";

// A failure while reading that ends the list with the damaged-data message.
struct DamagedResults : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

// The text as a fixed field of `width` characters holds it: cut, trimmed of blanks.
std::string FieldText(std::string_view text, std::size_t width) {
  std::vector<char> field(width);
  platform::text::write_fixed_text(field, text);
  return platform::text::read_fixed_text(field);
}

// The nearest whole number (halves to the even one); outside lower..upper the reading fails.
long WholeNumber(float value, long lower, long upper) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!std::isfinite(rounded) || rounded < lower || rounded > upper)
    throw DamagedResults("value out of range");
  return static_cast<long>(rounded);
}

void ShowError(vbf::Host& host, const std::string& text, bool beep) {
  if (beep) host.beep();
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

void ReadConstruction(common::CXMLFileRead& reader, const std::string& task_base, int n, EnvelopeElement& e) {
  const std::string at = kConstructions + std::string("Constr") + std::to_string(n) + "/";
  e.Name = FieldText(Trimmed(NodeText(reader, at + "Name")), kEnvelopeNameLength);
  e.GroupCode = FieldText(Trimmed(NodeText(reader, at + "GroupCode")), kEnvelopeGroupLength);
  if (e.GroupCode == kGroundGroup)
    e.GroupCode += Trimmed(NodeText(reader, at + "ID")).starts_with("SZ") ? "_WALL" : "_FLOOR";
  if (e.GroupCode == kUnheatedSpaceGroup && IsWindowTypeName(task_base, e.Name)) e.GroupCode = "WINDOW";
  e.Ht = NodeNumber(reader, at + "Ht");
  e.Area = NodeNumber(reader, at + "Area");
  e.U = NodeNumber(reader, at + "U");
  e.Urc = NodeNumber(reader, at + "Urc");
  e.UN20 = NodeNumber(reader, at + "UN20");
  e.Urq = NodeNumber(reader, at + "Urq");
  e.Ti = NodeNumber(reader, at + "Ti");
  e.Modified = static_cast<std::uint8_t>(WholeNumber(NodeNumber(reader, at + "Modified"), 0, 255));
}

// Steps after the version check: the count, the thermal bridges and the constructions.
void ReadElements(common::CXMLFileRead& reader, const std::string& task_base, EnvelopeElements& list) {
  const long total = WholeNumber(NodeNumber(reader, kConstructions + std::string("TotNumber")), -32768, 32767);
  list.ElementCount = static_cast<std::int16_t>(std::clamp(total + 1, 1L, static_cast<long>(kMaxEnvelopeElements)));
  EnvelopeElement& bridges = list.entry(1);
  bridges = EnvelopeElement{str(6079), "JOINTS", NodeNumber(reader, "//Building/evlBuilding/HeatTransferCoeffs/Ht/Htj"),
                            0, 0, 0, 0, 0, 0};
  for (int k = 2; k <= list.ElementCount; ++k) ReadConstruction(reader, task_base, k - 1, list.entry(k));
}

}  // namespace

bool LoadEnvelopeElements(vbf::Host& host, const std::string& task_base, EnvelopeElements& list) {
  for (EnvelopeElement& e : list.entries) e = EnvelopeElement{};
  const auto results = common::FindTaskFile(task_base, common::TaskFile::kResults);
  if (!results) return false;
  common::CXMLFileRead reader(host);
  int32_t error = 0;
  if (!reader.LoadXMLFile(results->string(), error).empty()) {
    ShowError(host, str(321) + "\r\n" + str(322), false);
    return true;
  }
  (void)reader.Root();
  bool found = false;
  const std::string version = reader.GetNodeValue("//Building/DataVersion", false, found);
  if (!found || Trimmed(version) != "2023.0") {
    ShowError(host, str(18974) + "\r\n" + str(18975), true);
    return true;
  }
  try {
    ReadElements(reader, task_base, list);
  } catch (const std::exception&) {
    ShowError(host, "Data v souboru *.GRF mají starý formát nebo jsou poškozena.\r\nProveďte prosím výpočet znovu.",
              true);
    return true;
  }
  return false;
}

bool IsWindowTypeName(const std::string& task_base, const std::string& name) {
  using common::records::WindowTypeRecordLayout;
  // A file cut off inside its last record still offers the whole records before the cut.
  auto types = common::records::read_whole_records<WindowTypeRecordLayout>(
      task_base + std::string(WindowTypeRecordLayout::kFileSuffix));
  if (!types) return false;
  const std::string wanted = Trimmed(name);
  for (const auto& type : *types) {
    const std::string type_name = type.text("TypeName");  // trimmed on reading
    if (type.f32("Uw") > 0.0f && !type_name.empty() && type_name == wanted) return true;
  }
  return false;
}

}  // namespace taskwindow
