// unheated_space_page_fixture.h: a task with one zone (design temperature 20 °C), two compositions (a
// wall to the zone, an exterior wall) and the zone's unheated-space file holding a garage by the
// detailed method, under the decimal comma; for the page's tests and the layout check.
#pragma once

#include <string>

#include "common/records/composition_record.h"
#include "common/records/record_file.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_record.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/unheated/frm_filebox6.h"

namespace pages::unheated {

// Builds one construction type for the task; u and un20 are the type's own values, which the page
// copies into a row when the type is chosen.
inline common::records::CompositionRecord Composition(const char* name, float u, const char* code, float un20) {
  auto r = common::records::new_composition_record();
  r.set_text("Nazev", name);
  r.set_text("Verze", "v2022");
  r.set_i16("ZadaniU", 1);
  r.set_f32("Uprimo", u);
  r.set_text("KodTypu", code);
  r.set_f32("UN20", un20);
  return r;
}

// Names, U-values and code repeat those of the fixture's two compositions: the page finds a row's
// type by name, so a name changed on one side only leaves the row without a listed type.
inline common::records::UnheatedSpaceRecord Garage() {
  auto r = common::records::new_unheated_space_record();
  r.set_text("SpaceName", "Garáž");
  r.set_i16("CalcMethod", 1);
  r.set_f32("SpaceInUse", 1);
  r.set_f32("AirVolume", 45.5f);
  r.set_f32("AirChangeRate", 0.5f);
  // The last argument is the item's position: 0 means control index 0 here, 200 for the exterior
  // construction and 220 for the exterior bridge.
  r.set_i16("OpaqueInUse_i", 1, 0), r.set_text("OpaqueName_i", "Stěna k garáži", 0);
  r.set_f32("OpaqueA_i", 12.5f, 0), r.set_f32("OpaqueU_i", 0.3f, 0), r.set_f32("OpaqueUN20_i", 0.6f, 0);
  r.set_text("OpaqueTypeCode_i", "WallIntU11", 0);
  r.set_i16("OpaqueInUse_e", 1, 0), r.set_text("OpaqueName_e", "Obvodová stěna", 0);
  r.set_f32("OpaqueA_e", 30, 0), r.set_f32("OpaqueU_e", 0.25f, 0), r.set_f32("OpaqueAbsorptance_e", 0.6f, 0);
  r.set_i16("OpaqueOrientation_e", 2, 0), r.set_f32("OpaqueEmissivity_e", 0.9f, 0);
  r.set_f32("OpaqueShadeHorizon_e", 1, 0), r.set_f32("OpaqueShadeOverhang_e", 1, 0), r.set_f32("OpaqueShadeFins_e", 1, 0);
  r.set_i16("BridgeInUse_e", 1, 0), r.set_text("BridgeName_e", "Kout", 0);
  r.set_f32("BridgeL_e", 2.5f, 0), r.set_f32("BridgePsi_e", 0.05f, 0);
  return r;
}

struct UnheatedSpaceTaskFixture : SolarTaskFixture {
  UnheatedSpaceTaskFixture() {
    builder.add<common::records::ZoneRecordLayout>().set_f32("Tim", 20);
    builder.add<common::records::CompositionRecordLayout>(Composition("Stěna k garáži", 0.3f, "WallIntU11", 0.6f));
    builder.add<common::records::CompositionRecordLayout>(Composition("Obvodová stěna", 0.25f, "WallExtH11", 0.3f));
    builder.add_to_zone<common::records::UnheatedSpaceRecordLayout>(1, Garage());
    builder.write();
    // The zone page's text repeats the stored Tim of 20, written with the decimal comma; change
    // both together.
    zone.txtNumTexts[0] = "20,0";
  }
  // The zero is literal: zone 1 gives the suffix "Z01", while 10 would give "Z010".
  [[nodiscard]] std::string spaceFile(int zone_number = 1) const {
    return base() + "Z0" + std::to_string(zone_number);
  }
  // Also points the zone page at the file. The context borrows this fixture's zone, so the fixture
  // must outlive any page using it. No openPage is set here; a test of the type pages has to
  // supply one.
  UnheatedSpacePageContext Context(const std::string& file) {
    zone.setTxtFN(file);
    UnheatedSpacePageContext c;
    c.taskBase = base();
    c.zonePage = &zone;
    c.tempFolder = dir.path();
    return c;
  }
};

}  // namespace pages::unheated
