// course_editor_requests.cpp: the hourly course editor's request per usage-profile quantity.
#include "main/pages/profiles/course_editor_requests.h"

#include <array>

#include "common/string_table.h"
#include "main/pages/profiles/profile_sections.h"

namespace pages::profiles {
namespace {

using Q = main_hourly::ProfileQuantity;

struct QuantityLimits {
  Q quantity;
  float min, max;
  bool percent;
  bool percentNote;          // the explanation says how the percentages are meant
  std::string_view unit;     // of the frame captions
  std::string_view meaning;  // the explanation
};

constexpr std::array kLimits{
    QuantityLimits{Q::kOccupancy, 0, 100, true, true, "%",
                   "Hodnoty se zadávají v % z maximální obsazenosti prostoru (100 % = plná obsazenost)."},
    QuantityLimits{Q::kHeatingSetpoint, 0, 50, false, false, "°C", "Návrhová vnitřní teplota pro režim vytápění ve °C."},
    QuantityLimits{Q::kCoolingSetpoint, -100, 50, false, false, "°C", "Návrhová vnitřní teplota pro režim chlazení ve °C."},
    QuantityLimits{Q::kNaturalVentilation, 0, 100, false, false, "1/h", "Intenzita přirozeného větrání v 1/h."},
    QuantityLimits{Q::kForcedVentilation, 0, 1000, false, false, "m3/h/m2", "Objemový tok vzduchu v m3/h/m2."},
    QuantityLimits{Q::kPersonGains, 0, 1000, false, false, "W/m2", "Měrná produkce tepla osobami ve W/m2."},
    QuantityLimits{Q::kApplianceGains, 0, 1000, false, false, "W/m2", "Měrná produkce tepla spotřebiči ve W/m2."},
    QuantityLimits{Q::kLighting, 0, 100, true, true, "%",
                   "Hodnoty se zadávají v % z požadované osvětlenosti (100 % = požadovaná osvětlenost)."},
    QuantityLimits{Q::kMoistureProduction, 0, 1000, false, false, "g/h/m2", "Měrná produkce vodní páry v g/h/m2."},
    QuantityLimits{Q::kHotWater, 0, 100, true, false, "%", "Relativní hodinový odběr teplé vody v %."},
    QuantityLimits{Q::kMinHumidity, 0, 100, true, false, "%", "Požadovaná minimální relativní vlhkost vnitřního vzduchu v %."},
    QuantityLimits{Q::kMaxHumidity, 0, 100, true, false, "%", "Maximální přípustná relativní vlhkost vnitřního vzduchu v %."},
};

}  // namespace

namespace {

// Forced ventilation: the texts by the half edited, shares of the nominal flow or flows, and balanced
// ventilation (the supply is then the ventilation air as a whole).
void ForcedVentilationTexts(servicedialogs::HourlyCourseRequest& r, bool exhaust, bool share, bool balanced) {
  const int title = exhaust ? (share ? 17917 : 17905) : share ? (balanced ? 17926 : 17915) : (balanced ? 17924 : 17898);
  r.title = common::str(title);
  r.explanation = common::str(title + 1);
  constexpr std::array<int, 5> kFlowFrames{17900, 17901, 17902, 17903, 17904};
  constexpr std::array<int, 5> kShareFrames{17797, 17798, 17799, 17819, 17820};
  for (std::size_t i = 0; i < 5; ++i) r.frameCaptions[i] = common::str(share ? kShareFrames[i] : kFlowFrames[i]);
}

}  // namespace

servicedialogs::HourlyCourseRequest CourseEditorRequest(Q q, bool exhaust, bool shareOfNominal, bool balanced,
                                                        char separator) {
  const QuantityLimits& l = kLimits.at(static_cast<std::size_t>(q));
  servicedialogs::HourlyCourseRequest r;
  r.title = common::str(SectionOf(q).editorCaption);
  const std::string prefix = "Hodnoty v " + std::string(l.unit) + " pro ";
  const char* days[] = {"typický všední den:", "typickou sobotu:", "typickou neděli:", "sváteční provoz:",
                        "mimořádný provoz:"};
  for (std::size_t i = 0; i < 5; ++i) r.frameCaptions[i] = prefix + days[i];
  r.explanation = l.meaning;
  if (q == Q::kForcedVentilation) ForcedVentilationTexts(r, exhaust, shareOfNominal, balanced);
  r.percentNote = l.percentNote;
  r.limits = {l.min, l.max, l.percent};
  r.lockAtypical = exhaust;
  r.separator = separator;
  return r;
}

}  // namespace pages::profiles
