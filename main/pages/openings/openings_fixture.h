// openings_fixture.h: a zone's openings for the opening selection's tests and layout check: south
// windows with ids 7, 8 and 9 (9 left out of the calculation), a west window 10, a south window 11
// without a size and one with an id beyond the usual range; one window type "Eurookno". Under the
// decimal comma.
#pragma once

#include <string>
#include <vector>

#include "common/records/transparent_record.h"
#include "common/records/window_type_record.h"
#include "main/ui/solar_task_fixture.h"
#include "main/pages/openings/frm_select_win_id.h"

namespace pages::openings {

inline common::records::TransparentRecord SouthWindow(float id, float w, float h, int16_t count, int16_t orientation = 2) {
  auto r = common::records::new_transparent_record(id, false);
  r.set_text("WindowTypeName", "Okno " + std::to_string(static_cast<int>(id)));
  r.set_f32("Width", w), r.set_f32("Height", h), r.set_i16("WindowCount", count);
  r.set_i16("Orientation", orientation);
  return r;
}

struct OpeningsFixture : SolarTaskFixture {
  OpeningsFixture() {
    namespace rec = common::records;
    builder.add_to_zone<rec::TransparentRecordLayout>(1, SouthWindow(7, 1.5f, 1.2f, 2));
    auto eight = SouthWindow(8, 0.9f, 2.0f, 1);
    eight.set_text("Comment", "vstupní dveře");
    builder.add_to_zone<rec::TransparentRecordLayout>(1, eight);
    auto nine = SouthWindow(9, 1.2f, 1.2f, 1);
    nine.set_i16("IncludeInCalculation", 0);
    builder.add_to_zone<rec::TransparentRecordLayout>(1, nine);
    builder.add_to_zone<rec::TransparentRecordLayout>(1, SouthWindow(10, 1, 1, 1, 4));
    builder.add_to_zone<rec::TransparentRecordLayout>(1, SouthWindow(11, 0, 1, 1));
    builder.add_to_zone<rec::TransparentRecordLayout>(1, SouthWindow(12'000'000, 1, 1, 1));
    auto type = rec::new_window_type_record();
    type.set_text("TypeName", "Eurookno");
    type.set_f32("Uw", 1.1f), type.set_i16("UInputMode", 1);
    type.set_f32("Width", 1.2f), type.set_f32("Height", 1.5f), type.set_f32("SolarTransmittance", 0.5f);
    type.set_f32("GlazingCorrection", 0.7f), type.set_f32("UN20", 1.5f);
    type.set_text("TypeCode", "WinExtVe11"), type.set_text("VersionTag", "v2022");
    builder.add<rec::WindowTypeRecordLayout>(type);
    builder.write();
  }
  [[nodiscard]] std::string openingFile() const { return base() + "O01"; }
  [[nodiscard]] SelectWinIdRequest Request(std::vector<float> used, std::vector<float> forbidden) const {
    return {openingFile(), std::move(used), std::move(forbidden), 2, {}};
  }
};

}  // namespace pages::openings
