// opaque_page_fixture.h: a task with one zone at 20 °C for the opaque page's tests and the layout
// check: two construction types (a wall and a roof, U entered directly), the zone's openings (two
// window groups facing south, ids 7 and 8) and two constructions: a south wall of 10 x 2 m with both
// windows placed in it, and a flat roof of 50 m2 typed as its net area. Under the decimal comma.
#pragma once

#include <string>

#include "common/records/composition_record.h"
#include "common/records/opaque_record.h"
#include "common/records/transparent_record.h"
#include "common/records/zone_record.h"
#include "main/ui/solar_task_fixture.h"

namespace pages::opaque {

inline common::records::CompositionRecord DirectType(const char* name, float u, const char* code) {
  auto r = common::records::new_composition_record();
  r.set_text("Nazev", name);
  r.set_i16("ZadaniU", 1);
  r.set_f32("Uprimo", u);
  r.set_text("Verze", "v2022");
  r.set_text("KodTypu", code);
  r.set_f32("Alfa", 0.7f);
  r.set_f32("Emisivita", 0.93f);
  return r;
}

inline common::records::TransparentRecord Window(float id, float w, float h, int16_t count) {
  auto r = common::records::new_transparent_record(id, false);
  r.set_text("WindowTypeName", "Okno " + std::to_string(static_cast<int>(id)));
  r.set_f32("Width", w), r.set_f32("Height", h), r.set_i16("WindowCount", count);
  r.set_i16("Orientation", 2);
  return r;
}

inline common::records::OpaqueRecord SouthWall() {
  auto r = common::records::new_opaque_record(false);
  r.set_text("TypeName", "Obvodová stěna");
  r.set_i16("Orientation", 2);
  r.set_f32("TotalWidth", 10), r.set_f32("TotalHeight", 2), r.set_f32("GrossSurface", 20);
  r.set_f32("NetSurface", 14.6f), r.set_f32("UValue", 0.25f);
  r.set_text("RequirementCode", "WallExtH11");
  r.set_f32("RequiredUN20", 0.3f), r.set_f32("RequiredURq", 0.3f), r.set_f32("RecommendedURec", 0.25f);
  const float ids[] = {7, 8};
  common::records::set_opening_numbers(r, ids);
  return r;
}

inline common::records::OpaqueRecord FlatRoof() {
  auto r = common::records::new_opaque_record(false);
  r.set_text("TypeName", "Střecha");
  r.set_i16("Orientation", 8), r.set_f32("Slope", 0);
  r.set_i16("SurfaceInputMethod", 0);
  r.set_f32("NetSurface", 50), r.set_f32("UValue", 0.16f);
  r.set_text("RequirementCode", "RoofFlat11");
  r.set_f32("RequiredUN20", 0.24f), r.set_f32("RequiredURq", 0.24f), r.set_f32("RecommendedURec", 0.16f);
  r.set_text("Comment", "nad obývacím pokojem");
  return r;
}

struct OpaqueTaskFixture : SolarTaskFixture {
  OpaqueTaskFixture() {
    namespace rec = common::records;
    auto& zoneRecord = builder.add<rec::ZoneRecordLayout>(rec::new_zone_record());
    zoneRecord.set_f32("Tim", 20);
    builder.add<rec::CompositionRecordLayout>(DirectType("Obvodová stěna", 0.25f, "WallExtH11"));
    builder.add<rec::CompositionRecordLayout>(DirectType("Střecha", 0.16f, "RoofFlat11"));
    builder.add_to_zone<rec::TransparentRecordLayout>(1, Window(7, 1.5f, 1.2f, 2));
    builder.add_to_zone<rec::TransparentRecordLayout>(1, Window(8, 0.9f, 2.0f, 1));
    builder.add_to_zone<rec::OpaqueRecordLayout>(1, SouthWall());
    builder.add_to_zone<rec::OpaqueRecordLayout>(1, FlatRoof());
    builder.write();
  }
  [[nodiscard]] std::string opaqueFile() const { return base() + "S01"; }
  [[nodiscard]] std::string openingFile() const { return base() + "O01"; }
};

}  // namespace pages::opaque
