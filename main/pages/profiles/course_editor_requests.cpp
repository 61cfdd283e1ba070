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

servicedialogs::HourlyCourseRequest CourseEditorRequest(Q q, bool exhaust, bool shareOfNominal, char separator) {
  const QuantityLimits& l = kLimits.at(static_cast<std::size_t>(q));
  servicedialogs::HourlyCourseRequest r;
  r.title = common::str(exhaust ? 17884 : SectionOf(q).editorCaption);
  const std::string unit(q == Q::kForcedVentilation && shareOfNominal ? "%" : l.unit);
  const std::string prefix = "Hodnoty v " + unit + " pro ";
  const char* days[] = {"typický všední den:", "typickou sobotu:", "typickou neděli:", "sváteční provoz:",
                        "mimořádný provoz:"};
  for (std::size_t i = 0; i < 5; ++i) r.frameCaptions[i] = prefix + days[i];
  r.explanation = q == Q::kForcedVentilation && shareOfNominal
                      ? "Objemový tok vzduchu v % z jmenovitého průtoku."
                      : std::string(exhaust ? "Objemový tok odváděného vzduchu v m3/h/m2." : l.meaning);
  r.percentNote = l.percentNote;
  r.limits = {l.min, l.max, l.percent};
  r.lockAtypical = exhaust;
  r.separator = separator;
  return r;
}

}  // namespace pages::profiles
