// zone_page_requirements.cpp: the design temperature of the zone on screen drives the required U of its
// constructions; the temperature of another zone is read from the zone file.
#include "common/number_text.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_requirements.h"
#include "platform/forms/text_box.h"

namespace pages::zone {

void frmFilebox2::wireRequirementUpdate() {
  ctl<vbf::TextBox>("txtNum", 0).Change += [this] {
    const float theta = static_cast<float>(common::TextToNumber(ctl<vbf::TextBox>("txtNum", 0).text(), services().decimalSeparator()));
    if (!(theta > 5.0f)) return;
    // The pass ends with the pointer it found: a zone being shown keeps its hourglass to the end of the
    // display, which puts the temperature into the field halfway.
    const int pointer = mousePointer();
    setHourglass(true);
    UpdateConstructionRequirements(host(), context_.taskBase, static_cast<int>(CurrentForm()), theta,
                                   [this](int zone) { return ZoneDesignTemperature(zone); });
    setMousePointer(pointer);
  };
}

float frmFilebox2::ZoneDesignTemperature(int zone) {
  return GetStoredDesignTemperature(host(), context_.taskBase, zone);
}

}  // namespace pages::zone
