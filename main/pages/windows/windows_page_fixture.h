// windows_page_fixture.h: for the windows page's tests and the layout check: a task with one zone under
// the decimal comma: two window types in DT7, two openings in O01 (a south window placed in the south
// wall of S01, which deducts it from its gross area, and a door to the west) and the page's services.
#pragma once

#include <string>

#include "common/records/opaque_record.h"
#include "common/records/task_record.h"
#include "common/records/transparent_record.h"
#include "common/records/window_type_record.h"
#include "main/ui/page_services.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/shell/shell_state.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages::windows {

namespace rec = common::records;

// Two helpers fill single records, and WindowsTaskFixture puts them into a task builder, writes
// the files and points a stub zone page at the file of openings. The records are tied together by
// value: openings name their type by its text, and the wall lists an opening by its id. The
// context holds a pointer to the fixture's zone, so the fixture must outlive a page that uses it.
inline rec::WindowTypeRecord WindowType(std::string_view name, float u, std::string_view code) {
  rec::WindowTypeRecord t;
  t.set_text("TypeName", name);
  t.set_f32("Width", 1.23f), t.set_f32("Height", 1.48f), t.set_f32("Uw", u), t.set_f32("UwStandard", u);
  t.set_f32("SolarTransmittance", 0.5f), t.set_f32("GlazingCorrection", 0.7f), t.set_f32("Slope", 90);
  t.set_f32("Emissivity", 0.84f), t.set_text("TypeCode", code), t.set_text("VersionTag", "v2022");
  return t;
}

inline rec::TransparentRecord Opening(float id, std::string_view type, int orientation, float w, float h, int count) {
  auto r = rec::new_transparent_record(id, true);
  r.set_text("WindowTypeName", type);
  r.set_i16("Orientation", static_cast<int16_t>(orientation));
  r.set_f32("Width", w), r.set_f32("Height", h), r.set_i16("WindowCount", static_cast<int16_t>(count));
  // These values are the same for every opening, whatever type it names: the door stores 1.1
  // although its type is given 1.4.
  r.set_f32("UValue", 1.1f), r.set_f32("SolarTransmittance", 0.5f), r.set_text("RequirementCode", "WinExtVe11");
  r.set_f32("RequiredU20", 1.5f), r.set_f32("RequiredUSpecific", 1.5f), r.set_f32("RecommendedU", 1.2f);
  r.set_text("Comment", "obývací pokoj");
  r.set_f32("HeatTransferCoefficient", 12.5f);  // a result of the last calculation
  return r;
}

struct WindowsTaskFixture {
  WindowsTaskFixture() {
    state.DecimalPointIsDot = false;
    state.dirs.DataDirectory = dir.path().string();
    builder.add<rec::WindowTypeRecordLayout>(WindowType("Okno dřevěné", 1.1f, "WinExtVe11"));
    builder.add<rec::WindowTypeRecordLayout>(WindowType("Dveře vstupní", 1.4f, "DoorExtV11"));
    builder.add_to_zone<rec::TransparentRecordLayout>(1, Opening(1, "Okno dřevěné", 2, 1.2f, 1.5f, 2));
    builder.add_to_zone<rec::TransparentRecordLayout>(1, Opening(2, "Dveře vstupní", 4, 1.0f, 2.1f, 1));
    auto& wall = builder.add_to_zone<rec::OpaqueRecordLayout>(1, rec::new_opaque_record(true));
    wall.set_text("TypeName", "Obvodová stěna");
    // Equal to the first opening's orientation; placement compares the orientation as well as the
    // id.
    wall.set_i16("Orientation", 2);
    wall.set_i16("SurfaceInputMethod", 1);
    wall.set_f32("TotalWidth", 10), wall.set_f32("TotalHeight", 3);
    // The gross area is 10 x 3 = 30 and the two windows take 2 x 1.2 x 1.5 = 3.6, which leaves
    // 26.4. Change these sizes together.
    wall.set_f32("NetSurface", 26.4f);
    // Slot 0 lists opening 1 and the other 99 hold -1, so the door, id 2, is placed nowhere.
    for (std::size_t k = 0; k < 100; ++k) wall.set_f32("OpeningNumbers", k == 0 ? 1.0f : -1.0f, k);
    // wall is a reference into the builder, so its fields have to be set before this call to reach
    // the file.
    builder.write();
    zone.setTxtFN(openings());
    // Matches the highest id given to the openings above.
    zone.openingId = 2;
  }
  [[nodiscard]] std::string base() const { return builder.base().string(); }
  // The page takes its zone number from the last two characters, here 01.
  [[nodiscard]] std::string openings() const { return base() + "O01"; }
  [[nodiscard]] std::string walls() const { return base() + "S01"; }
  [[nodiscard]] WindowsPageContext Context() { return {base(), &zone, {}}; }

  // The order of the members matters: builder and state are built from dir, and pageServices from
  // state and globals.
  testsupport::TempDir dir;
  testsupport::TaskBuilder builder{dir.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  PageGlobals globals;
  PageServices pageServices{state, globals, {}};
  StubZonePage zone;
};

}  // namespace pages::windows
