// ground_page_fixture.h: a task with one zone (θi 20 °C) for the ground-contact page's tests and the
// layout check: two compositions (a layered floor on the ground, a basement wall given by its U) and the
// zone's file with a slab on ground, under the decimal comma.
#pragma once

#include <memory>
#include <string>

#include "common/records/composition_record.h"
#include "common/records/floor_record.h"
#include "common/records/zone_record.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/ground/frm_filebox5.h"
#include "main/registration/ground_page_registration.h"

namespace pages::ground {

// The layers give R = 0.25 / 1.0 + 0.10 / 0.04 = 2.75, and with Rsi and Rse U = 1 / 2.96 = 0.338.
// SlabOnGround repeats both results, so a change of a layer has to be carried over there.
inline common::records::CompositionRecord LayeredFloor() {
  common::records::CompositionRecord c;
  c.set_text("Nazev", "Podlaha na terénu");
  c.set_text("Verze", "v2022");
  c.set_text("KodTypu", "FloorGro11");
  c.set_f32("UN20", 0.45f);
  c.set_f32("Rsi", 0.17f);
  c.set_f32("Rse", 0.04f);
  // Each pair is D and La of one layer.
  const float layers[][2] = {{0.25f, 1.0f}, {0.10f, 0.04f}};
  for (std::size_t i = 0; i < 2; ++i) {
    c.set_i16("Pouzit", 1, i);
    c.set_f32("D", layers[i][0], i);
    c.set_f32("La", layers[i][1], i);
  }
  return c;
}

inline common::records::CompositionRecord BasementWall() {
  common::records::CompositionRecord c;
  c.set_text("Nazev", "Suterénní stěna");
  c.set_text("Verze", "v2022");
  c.set_text("KodTypu", "WallGrou11");
  // With ZadaniU 1 the wall carries its U in Uprimo and needs no layers.
  c.set_i16("ZadaniU", 1);
  c.set_f32("Uprimo", 0.3f);
  c.set_f32("UN20", 0.45f);
  c.set_i16("ZmenaNZU", 1);
  return c;
}

inline common::records::FloorRecord SlabOnGround() {
  auto r = common::records::new_floor_record(0);
  // Has to equal Nazev of LayeredFloor, because the page finds a composition by its name.
  r.set_text("CompositionName", "Podlaha na terénu");
  r.set_text("TypeCode", "FloorGro11");
  r.set_f32("FloorArea", 125.5f);
  r.set_f32("ExposedPerimeter", 46);
  r.set_f32("SlabWallThickness", 0.45f);
  r.set_f32("SlabFloorResistance", 2.75f);
  r.set_f32("ReducedU", 0.338f);
  // Edge insulation 3 uses the horizontal and the vertical edge together; the closing check wants
  // both conductivities above 0, hence the two sets of values below.
  r.set_i16("EdgeInsulation", 3);
  r.set_f32("EdgeThickness", 0.1f), r.set_f32("EdgeConductivity", 0.035f), r.set_f32("EdgeWidth", 1);
  r.set_f32("VerticalEdgeThickness", 0.12f), r.set_f32("VerticalEdgeConductivity", 0.035f);
  r.set_f32("VerticalEdgeDepth", 0.8f);
  r.set_text("Comment", "obytná část");
  return r;
}

// The constructor hands the zone and both compositions to the builder; SlabOnGround() is not among
// them.
struct GroundTaskFixture : SolarTaskFixture {
  GroundTaskFixture() {
    auto z = common::records::new_zone_record();
    z.set_f32("Tim", 20);
    builder.add<common::records::ZoneRecordLayout>(z);
    builder.add<common::records::CompositionRecordLayout>(LayeredFloor());
    builder.add<common::records::CompositionRecordLayout>(BasementWall());
  }
  [[nodiscard]] std::string groundFile() const { return base() + "P01"; }
  [[nodiscard]] GroundPageContext Context(vbf::Host& host) {
    // The zone gets its file name before the context is made from it. The name ends in P01,
    // matching the zone number 1 passed below.
    zone.setTxtFN(groundFile());
    return MakeGroundPageContext(host, base(), 1, zone, ',');
  }
};

}  // namespace pages::ground
