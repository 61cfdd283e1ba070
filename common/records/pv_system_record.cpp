#include "common/records/pv_system_record.h"

#include <cmath>
#include <limits>

#include "common/records/entered_values.h"

namespace common::records {

PvSystemRecord new_pv_system_record(std::string_view climate_data_name, float latitude, float albedo) {
  PvSystemRecord r;  // reserved fields stay zero bytes
  r.set_text("ClimateDataName", climate_data_name);
  r.set_f32("Latitude", latitude);
  r.set_f32("Albedo", albedo);
  r.set_text("PanelName", "");
  r.set_i16("Orientation", pv_system::kSouth);
  r.set_f32("RowReduction", 2.0f);
  r.set_f32("ShadingFactor", 1.0f);
  r.set_i16("PanelCount", 1);
  r.set_text("InverterName", "");
  r.set_f32("InverterMaxEfficiency", 96.0f);
  r.set_f32("InverterEuroEfficiency", 95.0f);
  r.set_f32("DcLosses", 2.0f);
  r.set_f32("AcLosses", 1.0f);
  r.set_f32("OtherLosses", 2.0f);
  return r;
}

bool is_form_empty(const PvSystemRecord& r) {
  return static_cast<float>(r.i16("PanelCount")) * r.f32("PanelSurface") * r.f32("PanelEfficiency") == 0.0f;
}

bool has_all_parameters(const PvSystemRecord& r) {
  const bool nominal_temperature_needed = r.i16("TemperatureMethod") == pv_system::kNominalOperatingTemperature;
  return r.f32("PanelSurface") > 0 && r.f32("PanelEfficiency") > 0 && r.f32("AngularLossFactor") > 0 &&
         r.f32("PowerTemperatureCoefficient") != 0 && r.f32("InverterMaxEfficiency") > 0 &&
         r.f32("InverterEuroEfficiency") > 0 &&
         !(nominal_temperature_needed && r.f32("NominalOperatingTemperature") == 0);
}

bool is_complete(const PvSystemRecord& r) {
  return has_all_parameters(r) && !r.text("ClimateDataName").empty();
}

bool has_production_data(const PvSystemRecord& r) {
  return r.f32("PanelSurface") > 0 && r.i16("PanelCount") > 0 && r.f32("InverterEuroEfficiency") != 0 &&
         r.f32("NominalOperatingTemperature") != 0 && r.f32("InverterMaxEfficiency") != 0 &&
         r.f32("PowerTemperatureCoefficient") != 0 && r.f32("PanelEfficiency") != 0 &&
         r.f32("AngularLossFactor") != 0;
}

float stored_shading_factor(float entered) { return stored_unit_factor(entered); }

std::optional<int16_t> stored_panel_count(float entered) { return stored_piece_count(entered); }

}  // namespace common::records
