// zone_auxiliary_calculations.cpp: the Tools menu's auxiliary calculation of the focused field: the
// internal heat capacity (approximately from the zone's envelope areas, or in detail from layers), the
// length of a hot-water distribution and the specific loss of a distribution. A calculator left with
// "Storno" or its close box changes nothing.
#include <cctype>
#include <filesystem>
#include <optional>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/number_mask.h"
#include "common/string_table.h"
#include "common/number_text.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/solar_construction_record.h"
#include "common/records/unheated_space_record.h"
#include "main/calculators/calculator_fields.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/pages/servicedialogs/frm_volba_c.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/runtime.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/frm_c.h"
#include "main/pages/zonedialogs/frm_kapacita.h"
#include "main/pages/zonedialogs/frm_rozvod_tv.h"
#include "main/pages/zonedialogs/frm_rozvody.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/task_naming.h"
#include "platform/forms/buttons.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

using calculators::kCancelledResult;

namespace records = common::records;

// What one record of an envelope file adds to the zone's sum of envelope areas.
float AddedArea(const records::Record<records::OpaqueRecordLayout>& r) { return r.f32("NetSurface"); }
// Of a curtain wall only its opaque part; the glazing is not an envelope area here.
float AddedArea(const records::Record<records::CurtainWallRecordLayout>& r) { return r.f32("TotalOpaqueArea"); }
float AddedArea(const records::Record<records::FloorRecordLayout>& r) {
  return r.i16("CalcMethod") == 0 ? r.f32("FloorArea") : r.f32("ReducedArea");
}
float AddedArea(const records::Record<records::UnheatedSpaceRecordLayout>& r) {
  if (r.i16("CalcMethod") != 1) return r.f32("ApproxA");
  float sum = 0;  // the counted opaque separating constructions one by one; the openings are not added
  for (std::size_t k = 0; k < records::Record<records::UnheatedSpaceRecordLayout>::count("OpaqueA_i"); ++k)
    if (r.i16("OpaqueInUse_i", k) == 1) sum += r.f32("OpaqueA_i", k);
  return sum;
}
float AddedArea(const records::Record<records::SolarConstructionRecordLayout>& r) {
  return r.f32("AreaFactor1") * r.f32("AreaFactor2");
}

void Say(vbf::Host& host, const std::string& text, vbf::MsgIcon icon, const std::string& title = common::str(28)) {
  host.msgBox(text, vbf::MsgButtons::OK, icon, title);
}

// Adds every record of one envelope file of the zone to `sum`; a missing file adds nothing, and a file
// of an older record length is left out after its warning. False when the file exists but could not
// be opened or read: the sum is then not known at all.
template <class L>
bool AddEnvelopeFile(vbf::Host& host, const std::string& path, float& sum) {
  if (!common::FileExists(path)) return true;
  if (common::FileSize(path) % L::kLength != 0) {
    host.beep();
    Say(host, common::str(8343), vbf::MsgIcon::Exclamation);
    return true;
  }
  const std::optional<records::RecordFile> file = common::OpenRandomFile(host, path, L::kLength);
  if (!file) return false;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    const auto record = file->read_record<L>(n);
    if (!record) return false;
    sum += AddedArea(*record);
  }
  return true;
}

bool IsNumberText(std::string_view text) {
  text = platform::text::trim_blanks(text);
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  int digits = 0, separators = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else if (c == '.' || c == ',') ++separators;
    else return false;
  }
  return digits > 0 && separators <= 1;
}

// The result of a calculator into the field; nothing for "-100", nor for the empty result of invalid
// input, which would otherwise take the zone's value away.
void WriteResult(frmFilebox2& page, int index, const std::string& result, const char* pattern) {
  if (result == kCancelledResult || platform::text::trim_blanks(result).empty()) return;
  page.ctl<vbf::TextBox>("txtNumber", index).setText(CalculatorResultText(result, pattern, page.services().decimalSeparator()));
}

void CalculateZoneHeatCapacity(frmFilebox2& page) {
  const char sep = page.services().decimalSeparator();
  shell::ShellState& shell = page.services().shell;
  servicedialogs::HeatCapacityMethod method;
  {
    servicedialogs::frmVolbaC choice(page.runtime());
    choice.load();
    shell::PlaceForm(choice, shell.placement());
    choice.show(true);
    method = choice.method();
    if (choice.loaded()) (void)choice.unload();
  }
  if (method == servicedialogs::HeatCapacityMethod::Approximate) {
    float area = SumZoneEnvelopeSurfaces(page.runtime().host(), page.TaskBase(), page.CurrentForm());
    if (!(area > 0)) area = 0;
    zonedialogs::frmKapacita dialog(page.runtime(), sep);
    dialog.load();
    shell::PlaceForm(dialog, shell.placement());
    dialog.txtNumber[0].setText(common::FormatNumberMask(area, "0.00", sep));
    dialog.txtNumber[1].setText(common::FormatNumberMask(static_cast<float>(0.3 * area), "0.00", sep));
    dialog.Label1[4].setCaption(common::str(8063));
    dialog.show(true);
    WriteResult(page, 7, dialog.lblObjem.caption(), "#########0.0#");
    if (dialog.loaded()) (void)dialog.unload();
  } else if (method == servicedialogs::HeatCapacityMethod::Exact) {
    zonedialogs::frmC dialog(page.runtime(), sep, [&page, &shell](bool& refused) -> std::optional<zonedialogs::LayerMaterial> {
      const auto chosen = materials::ChooseMaterial(page.runtime(), shell, {}, &refused);
      if (!chosen) return std::nullopt;
      return zonedialogs::LayerMaterial{chosen->name, chosen->thickness, chosen->lambda, chosen->cp, chosen->rho};
    });
    dialog.load();
    shell::PlaceForm(dialog, shell.placement());
    dialog.show(true);
    WriteResult(page, 7, dialog.lblG.caption(), "###########0.0##");
    if (dialog.loaded()) (void)dialog.unload();
  }
}

template <class Dialog>
void CalculateDistribution(frmFilebox2& page, int index, const char* key, const char* pattern) {
  Dialog dialog(page.runtime(), page.services().decimalSeparator());
  dialog.load();
  calculators::RememberPosition(dialog, key, &page.services().shell);
  dialog.show(true);
  const vbf::Label* result = nullptr;
  if constexpr (std::is_same_v<Dialog, zonedialogs::frmRozvodTV>) result = &dialog.Label3;
  else result = &dialog.lblMa;
  WriteResult(page, index, result->caption(), pattern);
  if (dialog.loaded()) (void)dialog.unload();
}

}  // namespace

std::string CalculatorResultText(std::string text, const char* pattern, char separator) {
  if (!IsNumberText(text)) return text;
  common::FixDecimalSeparator(text, separator);
  return common::FormatNumberMask(common::TextToNumber(text, separator), pattern, separator);
}

float SumZoneEnvelopeSurfaces(vbf::Host& host, const std::string& taskBase, int zone) {
  float sum = 0;
  const auto file = [&](char letter) { return taskstore::ZoneFilePath(taskBase, letter, zone); };
  const bool complete = AddEnvelopeFile<records::OpaqueRecordLayout>(host, file('S'), sum) &&
                        AddEnvelopeFile<records::CurtainWallRecordLayout>(host, file('C'), sum) &&
                        AddEnvelopeFile<records::FloorRecordLayout>(host, file('P'), sum) &&
                        AddEnvelopeFile<records::UnheatedSpaceRecordLayout>(host, file('Z'), sum) &&
                        AddEnvelopeFile<records::SolarConstructionRecordLayout>(host, file('T'), sum);
  if (!complete) {
    // A part of the envelope is missing from the sum: offering the rest would understate the capacity.
    host.beep();
    Say(host, common::str(1094), vbf::MsgIcon::Critical);
    Say(host, common::str(8032), vbf::MsgIcon::Exclamation);
    return 0;
  }
  if (sum == 0)
    Say(host, common::str(8030) + "\r\n" + common::str(8031), vbf::MsgIcon::Information, common::str(167));
  return sum;
}

void RunAuxiliaryCalculation(frmFilebox2& page) {
  auto* box = dynamic_cast<vbf::TextBox*>(page.activeControl());
  if (box == nullptr || box->name() != "txtNumber") return;
  const int index = box->index();
  switch (index) {
    case 7:
      if (page.ctl<vbf::CheckBox>("chkCm").value() == 1) page.runtime().host().beep();
      else CalculateZoneHeatCapacity(page);
      break;
    case 259: case 33: case 42:
      CalculateDistribution<zonedialogs::frmRozvodTV>(page, index, "frmRozvodTV", "0.00");
      break;
    case 260: case 35: case 43: case 103:
      CalculateDistribution<zonedialogs::frmRozvody>(page, index, "frmRozvody", "###########0.0#");
      break;
    default:
      break;
  }
}

}  // namespace pages::zone
