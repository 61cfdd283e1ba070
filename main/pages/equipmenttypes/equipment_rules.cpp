#include "main/pages/equipmenttypes/equipment_rules.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/string_table.h"
#include "main/pages/equipmenttypes/equipment_codes.h"

namespace pages::equipment {
namespace {

using common::records::EquipmentRecord;
using common::str;

std::string Joined(int kind, int subKind) { return str(kind) + " - " + str(subKind); }

std::string Figure(float v, std::string_view pattern, char sep) {
  return v > 0 ? common::FormatNumberMask(v, pattern, sep) : "---";
}

std::string Percent(float v, std::string_view pattern, char sep) {
  const std::string f = Figure(v, pattern, sep);
  return f == "---" ? f : f + " %";
}

std::optional<RowTexts> HeatSourceTexts(const EquipmentRecord& r, char sep) {
  struct Sub {
    int text;
    EquipmentRecord::F32 heating, dhw;
    std::string_view pattern;
    bool percent;
  };
  static const Sub kSubs[] = {{18440, "HeatingEfficiency", "DhwEfficiency", "##0", true},
                              {8191, "HeatPumpScopHeating", "HeatPumpCopDhw", "##0.0", false},
                              {18441, "ChpHeatEfficiencyHeating", "ChpHeatEfficiencyDhw", "##0", true},
                              {18442, "HeatingEfficiency", "DhwEfficiency", "##0", true}};
  const int t = r.i16("HeatSourceType");
  if (t < 0 || t > 3) return std::nullopt;
  const Sub& s = kSubs[t];
  const float h = r.f32(s.heating), w = r.f32(s.dhw);
  const auto one = [&](float v) { return s.percent ? Percent(v, s.pattern, sep) : Figure(v, s.pattern, sep); };
  RowTexts texts{Joined(17690, s.text), {}};
  switch (r.i16("HeatSourceUse")) {
    case 0: texts.figure = one(h); break;
    case 1: texts.figure = one(w); break;
    default:
      texts.figure = Figure(h, s.pattern, sep) + " + " +
                     (w > 0 ? common::FormatNumberMask(w, s.pattern, sep) + (s.percent ? " %" : "") : "---");
  }
  return texts;
}

}  // namespace

std::optional<RowTexts> EquipmentRowTexts(const EquipmentRecord& r, char sep) {
  switch (r.i16("DeviceKind")) {
    case 0: return HeatSourceTexts(r, sep);
    case 1: {
      const int c = r.i16("ColdSourceType");
      if (c < 0 || c > 12) return std::nullopt;
      if (c == kFreeCoolingType) return RowTexts{Joined(17691, 18886), "---"};
      return RowTexts{Joined(17691, IsAbsorptionColdSource(c) ? 18885 : 18884),
                      Figure(r.f32("SeasonalCoolingFactor"), "###0.0", sep)};
    }
    case 2:
      if (r.i16("HumidityPurpose") == 0)
        return RowTexts{Joined(17692, 17755), Percent(r.f32("HumidifierEfficiency"), "###0", sep)};
      return RowTexts{Joined(17692, 17756), Percent(r.f32("DehumidifierEfficiency"), "###0", sep)};
    case 3: return RowTexts{str(17732), common::FormatNumberMask(r.f32("HeatRecoveryEfficiency"), "###0", sep) + " %"};
    case 4: return RowTexts{str(19443), common::FormatNumberMask(r.f32("GeneratorEfficiency"), "###0", sep) + " %"};
    default: return std::nullopt;
  }
}

bool EquipmentRowLacksFigure(const EquipmentRecord& r) {
  switch (r.i16("DeviceKind")) {
    case 0: {
      static const EquipmentRecord::F32 kHeating[] = {"HeatingEfficiency", "HeatPumpScopHeating",
                                                      "ChpHeatEfficiencyHeating", "HeatingEfficiency"};
      static const EquipmentRecord::F32 kDhw[] = {"DhwEfficiency", "HeatPumpCopDhw", "ChpHeatEfficiencyDhw",
                                                  "DhwEfficiency"};
      const int t = r.i16("HeatSourceType");
      if (t < 0 || t > 3) return false;
      const bool heating = r.f32(kHeating[t]) > 0, dhw = r.f32(kDhw[t]) > 0;
      if (t == 2 && !(r.f32("ChpElectricEfficiency") > 0)) return true;
      switch (r.i16("HeatSourceUse")) {
        case 0: return !heating;
        case 1: return !dhw;
        default: return !heating || !dhw;
      }
    }
    case 1: return !(r.f32("SeasonalCoolingFactor") > 0);
    case 2:
      return r.i16("HumidityPurpose") == 0 ? !(r.f32("HumidifierEfficiency") > 0) : !(r.f32("DehumidifierEfficiency") > 0);
    case 3: return !(r.f32("SpecificFanPower") > 0);
    case 4: return !(r.f32("GeneratorEfficiency") > 0);
    default: return false;
  }
}

bool IsEquipmentTypeIncomplete(const EquipmentRecord& r) {
  switch (r.i16("DeviceKind")) {
    case 0: {
      const int t = r.i16("HeatSourceType");
      if (t == 3) return false;
      static const EquipmentRecord::F32 kHeating[] = {"HeatingEfficiency", "HeatPumpScopHeating",
                                                      "ChpHeatEfficiencyHeating"};
      static const EquipmentRecord::F32 kDhw[] = {"DhwEfficiency", "HeatPumpCopDhw", "ChpHeatEfficiencyDhw"};
      if (t < 0 || t > 2) return true;
      const bool heating = r.f32(kHeating[t]) > 0, dhw = r.f32(kDhw[t]) > 0;
      switch (r.i16("HeatSourceUse")) {
        case 0: return !heating;
        case 1: return !dhw;
        case 2: return !heating && !dhw;
        default: return true;
      }
    }
    case 1: return !(r.f32("SeasonalCoolingFactor") > 0);
    case 2:
      return r.i16("HumidityPurpose") == 0 ? !(r.f32("HumidifierEfficiency") > 0) : !(r.f32("DehumidifierEfficiency") > 0);
    case 3: return !(r.f32("SpecificFanPower") > 0 && r.f32("ConstantControlFactor") > 0);
    case 4: return !(r.f32("GeneratorEfficiency") > 0);
    default: return true;
  }
}

bool CurvesComplete(const EquipmentRecord& r) {
  const auto complete = [&r](EquipmentRecord::F32 cop, EquipmentRecord::F32 output) {
    for (std::size_t i = 0; i < 6; ++i)
      if (!(r.f32(cop, i) > 0) || !(r.f32(output, i) > 0)) return false;
    return true;
  };
  switch (r.i16("HeatSourceUse")) {
    case 0: return complete("HeatingCopCurve", "HeatingOutputCurve");
    case 1: return complete("DhwCopCurve", "DhwOutputCurve");
    case 2: return complete("HeatingCopCurve", "HeatingOutputCurve") && complete("DhwCopCurve", "DhwOutputCurve");
    default: return true;
  }
}

bool UsesPerformanceCurves(const EquipmentRecord& r) {
  return r.i16("DeviceKind") == 0 && r.i16("HeatSourceType") == 1 && r.f32("UsePerformanceCurves") == 1.0f;
}

bool IsEquipmentTypeInUse(const EquipmentRecord& r) {
  return r.i16("InUse") != 0 || r.i16("UsedAsExternalHeatSource") != 0;
}

std::optional<FieldLimits> EquipmentFieldLimits(int i) {
  struct Row {
    int first, last;
    FieldLimits limits;
  };
  static const Row kRows[] = {
      {0, 1, {"účinnosti kotle", 30, 120}},
      {2, 3, {"topného faktoru tepelného čerpadla", 1, 10}},
      {4, 6, {"účinnosti kogenerační jednotky", 10, 100}},
      {7, 7, {"chladícího faktoru zdroje chladu", 0.1f, 10}},
      {8, 8, {"účinnosti výroby energie", 10, 120}},
      {9, 11, {"výkonu zdroje tepla", 0, 10000}},
      {12, 12, {"součinitele odběru", 0, 0.1f}},
      {13, 13, {"středního součinitele provozu", 0, 1}},
      {14, 14, {"chladícího výkonu zdroje", 0, 10000}},
      {15, 15, {"účinnosti zdroje zvlhčování", 10, 100}},
      {16, 16, {"účinnosti zpětného získávání vlhkosti", 0, 100}},
      {17, 17, {"účinnosti zdroje odvlhčování", 10, 1000}},
      {18, 18, {"příkonu zdroje", 0, 10000}},
      {19, 19, {"tepelného výkonu zdroje", 0, 10000}},
      {20, 20, {"účinnosti zpětného získávání tepla", 0, 100}},
      {21, 21, {"jmenovitého měrného příkonu", 0, 10000}},
      {22, 22, {"váhového činitele regulace ventilátorů", 0, 1}},
      {23, 30, {"podílu z jmenovitého měrného příkonu", 0, 1}},
      {31, 31, {"topného faktoru tepelného čerpadla", 0, 10}},
      {32, 32, {"chladícího faktoru zdroje chladu", 0, 10}},
      {33, 33, {"účinnosti generátoru elektřiny", 10, 100}},
  };
  for (const Row& row : kRows)
    if (i >= row.first && i <= row.last) return row.limits;
  return std::nullopt;
}

}  // namespace pages::equipment
