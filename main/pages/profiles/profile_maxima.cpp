// profile_maxima.cpp: the largest supply flow of a sub-zone, the annual hot-water use and the tests of
// the quantity tabs' icons.
#include "main/pages/profiles/profile_maxima.h"

#include <algorithm>

namespace pages::profiles {
namespace {

// The required flow [m3/h] a share of hourly values refers to, by the method of the required flow.
float RequiredFlow(const common::records::SubZoneRecord& z) {
  switch (z.u8("VentilationFlowMethod")) {
    case 0: return z.f32("MeanAirChangeRate") * (z.f32("AirVolumePercent") * z.f32("Volume") / 100);
    case 1: return z.f32("MeanFlowPerPerson") * z.f32("MaxPersons");
    case 2: return z.f32("MeanFlowPerFloorSpace") * z.f32("InternalFloorSpace");
    default: return 0;
  }
}

}  // namespace

float MaxSupplyAirFlow(const common::records::SubZoneRecord& z) {
  if (z.u8("VentilationType") == 2) return 0;
  float most = 0;
  const int mode = z.u8("ForcedVentilation.Mode");
  if (mode == 0) return std::max(z.f32("ForcedVentilation.SupplyValues", 0), 0.0f);
  if (mode == 1) {
    for (std::size_t m = 1; m <= 12; ++m) most = std::max(most, z.f32("ForcedVentilation.SupplyValues", m));
    return most;
  }
  const int dataType = z.u8("ForcedVentilationDataType");
  const float area = z.f32("InternalFloorSpace"), required = RequiredFlow(z), nominal = z.f32("NominalSupplyFlow");
  const auto take = [&](float p) {
    const float h = dataType == 0 ? p * area : dataType == 1 ? p * required / 100 : dataType == 2 ? p * nominal / 100 : 0;
    most = std::max(most, h);
  };
  for (std::size_t i = 0; i < 72; ++i) take(z.f32("ForcedVentilation.DayProfiles", i));
  if (z.u8("ForcedVentilation.Atypical1Used") == 1)
    for (std::size_t h = 0; h < 24; ++h) take(z.f32("ForcedVentilation.Atypical1Profile", h));
  if (z.u8("ForcedVentilation.Atypical2Used") == 1)
    for (std::size_t h = 0; h < 24; ++h) take(z.f32("ForcedVentilation.Atypical2Profile", h));
  return most;
}

float AnnualHotWaterUse(float dailyPerArea, int annualMethod, int basis) {
  return annualMethod == 0 && basis != 2 ? dailyPerArea * 365 : 0.0f;
}

TabIcon QuantityIcon(int tab, bool warning, TabIcon current, const TabInputs& in) {
  if (warning) return TabIcon::Warning;
  const auto given = [&in](int box) { return in.box(box) > 0; };
  bool complete = false;
  bool keepsWarning = false;
  switch (tab) {
    case 0: complete = given(8); break;
    case 3:
      if (in.ventilationType == 0) {
        complete = given(49);
        keepsWarning = true;
      } else {
        complete = given(64) && given(78) && given(91);
        keepsWarning = in.forcedMethod != 1;
      }
      break;
    case 4: complete = given(104) && given(117); keepsWarning = true; break;
    case 5: complete = given(130) && given(143); break;
    case 6: complete = given(156) || given(169); break;
    case 7: complete = given(182) && given(195); keepsWarning = true; break;
    case 10: complete = given(210) && (given(48) || in.annualHotWater != 0); break;
    default: return current;
  }
  if (complete) return TabIcon::None;
  return keepsWarning && current == TabIcon::Warning ? TabIcon::Warning : TabIcon::Missing;
}

}  // namespace pages::profiles
