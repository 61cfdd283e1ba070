// curtain_wall_page_fixture.h: a task with one zone for the curtain-wall page's tests and the layout
// check: two curtain-wall types in DT8 and one curtain wall of the first type facing south, under the
// decimal comma and a zone temperature of 20 °C.
#pragma once

#include <string>

#include "common/records/curtain_wall_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "main/pages/curtainwalls/frm_filebox29.h"
#include "main/ui/solar_task_fixture.h"

namespace pages::curtainwalls {

// The types differ just in name and in the transparent and opaque areas (at, ao), so a test that
// switches types sees changes that follow from these.
inline common::records::CurtainWallTypeRecord FacadeType(std::string_view name, float at, float ao) {
  common::records::CurtainWallTypeRecord t;
  t.set_text("TypeName", name);
  t.set_text("VersionTag", "v2022");
  // USection has more decimals than the page's three-decimal box, where it reads 0,877, the same
  // value the wall record below holds.
  t.set_f32("USection", 0.87654f), t.set_f32("Tilt", 90);
  t.set_f32("AreaTransparent", at), t.set_f32("AreaOpaque", ao);
  t.set_f32("UTransparent", 1.1f), t.set_f32("UOpaque", 0.4f);
  t.set_f32("SolarTransmittance", 0.5f), t.set_f32("GlazingFactor", 0.8f);
  // With this width ApplyCurtainWallType derives the section height from the areas: (3 + 2)/2.5 =
  // 2 m for the first type and (6 + 4)/2.5 = 4 m for the second.
  t.set_f32("SectionWidth", 2.5f), t.set_f32("EmissivityGlazing", 0.84f), t.set_f32("EmissivityPanel", 0.9f);
  t.set_text("RequirementCode", "CurtainW11");
  t.set_f32("URequiredTransparent", 1.5f), t.set_f32("URequiredOpaque", 0.3f);
  t.set_f32("Absorptance", 0.45f);
  return t;
}

struct CurtainWallTaskFixture : SolarTaskFixture {
  CurtainWallTaskFixture() {
    builder.add<common::records::CurtainWallTypeRecordLayout>(FacadeType("Fasáda FS-50", 3, 2));
    builder.add<common::records::CurtainWallTypeRecordLayout>(FacadeType("Světlík", 6, 4));
    auto wall = common::records::new_curtain_wall_record(false);
    // The name has to equal that of the first type, because the page finds the wall's type by its
    // text.
    wall.set_text("TypeName", "Fasáda FS-50");
    // The stored sizes agree with each other: 2.5·2 = 5 m² per section, 4 sections make 20 m², and
    // 3 + 2 m² are its two areas.
    wall.set_f32("SectionWidth", 2.5f), wall.set_f32("SectionHeight", 2), wall.set_f32("SectionArea", 5);
    wall.set_f32("SectionU", 0.877f), wall.set_f32("SectionCount", 4), wall.set_f32("TotalArea", 20);
    wall.set_f32("SectionTransparentArea", 3), wall.set_f32("SectionOpaqueArea", 2);
    wall.set_i16("Orientation", 2), wall.set_f32("Slope", 90);
    wall.set_text("RequirementCode", "CurtainW11");
    wall.set_f32("RequiredUN20Transparent", 1.5f), wall.set_f32("RequiredUN20Opaque", 0.3f);
    builder.add_to_zone<common::records::CurtainWallRecordLayout>(1, wall);
    builder.write();
    zone.txtNumTexts[0] = "20,0";
  }
  [[nodiscard]] std::string wallFile() const { return base() + "C01"; }
  // The context points to the fixture's own zone page, so it must not outlive the fixture. Members
  // not set here keep their defaults.
  CurtainWallPageContext Context(const std::string& file) {
    zone.setTxtFN(file);
    CurtainWallPageContext c;
    c.taskBase = base();
    c.zonePage = &zone;
    return c;
  }
};

}  // namespace pages::curtainwalls
