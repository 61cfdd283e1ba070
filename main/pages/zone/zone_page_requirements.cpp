// zone_page_requirements.cpp: the design temperature of the zone on screen drives the required U of its
// constructions; the temperature of another zone is read from the zone file.
#include <filesystem>

#include "common/file_open.h"
#include "common/number_text.h"
#include "common/records/zone_record.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_requirements.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/forms/text_box.h"

namespace pages::zone {

namespace {
constexpr float kNoTemperature = -100.0f;  // a zone without a stored temperature
}

void frmFilebox2::wireRequirementUpdate() {
  ctl<vbf::TextBox>("txtNum", 0).Change += [this] {
    const float theta = static_cast<float>(common::TextToNumber(ctl<vbf::TextBox>("txtNum", 0).text(), services().decimalSeparator()));
    if (!(theta > 5.0f)) return;
    setHourglass(true);
    UpdateConstructionRequirements(host(), context_.taskBase, static_cast<int>(CurrentForm()), theta,
                                   [this](int zone) { return ZoneDesignTemperature(zone); });
    setHourglass(false);
  };
}

float frmFilebox2::ZoneDesignTemperature(int zone) {
  const std::string path = context_.taskBase + "DT2";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return kNoTemperature;
  if (!taskstore::CheckDT2Format(host(), path)) return kNoTemperature;
  const auto file = common::OpenRandomFile(host(), path, common::records::ZoneRecord::kLength);
  if (!file) {
    host().beep();
    host().msgBox(text(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return kNoTemperature;
  }
  if (zone < 1 || static_cast<std::size_t>(zone) > file->count()) return kNoTemperature;
  const auto record = file->read_record<common::records::ZoneRecordLayout>(static_cast<std::size_t>(zone));
  return record ? record->f32("Tim") : kNoTemperature;
}

}  // namespace pages::zone
