/*
 * Creates blank curtain-wall type records, recognises the current version tag and carries reserved
 * areas from one record to another. The tag check and the copy work on raw bytes at offsets looked
 * up by field name, while the blank record is filled through the named setters.
 */
#include "common/records/curtain_wall_type_record.h"

#include <algorithm>

namespace common::records {

bool has_current_curtain_wall_type_version(const CurtainWallTypeRecord& r) {
  // The first five stored characters, untrimmed: a tag with a leading blank is not current.
  using L = CurtainWallTypeRecordLayout;
  const Field& tag = L::kFields[find_field(L::kFields, "VersionTag")];
  // Only five of the ten tag bytes count, so "v2022" followed by other characters is current too.
  // The length is given explicitly because the field is padded, not ended by a zero.
  return std::string_view(r.bytes().data() + tag.offset, 5) == kCurtainWallTypeVersionTag;
}

void copy_curtain_wall_type_reserves(const CurtainWallTypeRecord& from, CurtainWallTypeRecord& to) {
  using L = CurtainWallTypeRecordLayout;
  for (std::string_view area : {"Reserve", "ReserveTexts"}) {
    const Field& f = L::kFields[find_field(L::kFields, area)];
    // Copied as bytes, so no trimming or padding of text can alter them. The layout puts both
    // areas at the end: 350 + 776 + 10 × 150 = 2626, the record length.
    std::copy_n(from.bytes().begin() + f.offset, f.bytes(), to.mutable_bytes().begin() + f.offset);
  }
}

CurtainWallTypeRecord new_curtain_wall_type_record(const CurtainWallTypeDefaults& d) {
  CurtainWallTypeRecord r;  // numbers, lists and check boxes 0; reserved blocks zero bytes
  r.set_text("TypeName", "");
  r.set_text("VersionTag", kCurtainWallTypeVersionTag);
  r.set_f32("Tilt", 90.0f);
  r.set_f32("SolarTransmittance", 0.5f);
  // Index 1 stands for three transoms; MullionCountIndex stays 0, which stands for two mullions.
  r.set_i16("TransomCountIndex", 1);
  // The twelve values from here to PsiPanelProfile follow the caller's defaults; the other values
  // are fixed.
  r.set_f32("MullionWidth", d.mullion_width);
  r.set_f32("TransomWidth", d.transom_width);
  r.set_f32("FrameWidth", d.frame_width);
  r.set_f32("UMullion", d.u_mullion);
  r.set_f32("UTransom", d.u_transom);
  r.set_f32("UFrame", d.u_frame);
  r.set_f32("UGlazing", d.u_glazing);
  r.set_f32("UPanel", d.u_panel);
  r.set_f32("PsiGlazingProfile", d.psi_glazing_profile);
  r.set_f32("PsiGlazingFrame", d.psi_glazing_frame);
  r.set_f32("PsiFrameProfile", d.psi_frame_profile);
  r.set_f32("PsiPanelProfile", d.psi_panel_profile);
  r.set_f32("EmissivityGlazing", 0.9f);
  r.set_f32("EmissivityPanel", 0.9f);
  r.set_text("RequirementCode", "CurtainW11");
  r.set_f32("URequiredTransparent", 1.5f);
  r.set_f32("URequiredOpaque", 0.3f);
  r.set_f32("Absorptance", 0.6f);
  r.set_f32("PaneCountIndex", 1.0f);  // two panes
  return r;
}

}  // namespace common::records
