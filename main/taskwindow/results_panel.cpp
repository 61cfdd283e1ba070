// results_panel.cpp: the verdicts of the results panel from the task record's requirement choice or
// from the assessment section of the XML results.
#include "main/taskwindow/results_panel.h"

#include <cmath>
#include <exception>

#include "common/file_name_lookup.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "common/xml_file_read.h"
#include "main/taskwindow/result_summary.h"
#include "main/taskwindow/task_tree_results.h"

namespace taskwindow {
namespace {

using S = IndicatorState;

// Strips spaces only; tabs and line breaks stay. For " B " the first and last non-space are both
// at 1, so substr(1, 1) gives "B". A text that is empty or all spaces gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

int Rounded(float value) { return static_cast<int>(std::nearbyint(value)); }

// The group is the element under Assessment and the next four leaf names are joined to it by At.
// The name and unit are tooltip text, the unit bringing its own blanks. The decimals also choose
// the unit text in ReadIndicator, where 2 means W/(m2K).
struct IndicatorPaths {
  const char* group;
  const char* evaluated;
  const char* reference;
  const char* klass;
  const char* fulfilled;
  const char* name;
  const char* unit;
  int decimals;
};

// The row order is the index order of states and tooltips for 0 to 2. The fourth indicator has no
// row because ModifiedElementsState decides it without figures.
constexpr IndicatorPaths kIndicators[3] = {
    {"MeanTransmittance", "Uem_evlBuilding", "Uem_refBuilding", "Uem_Classif", "Uem_RequirementFulfilled", "Uem",
     " W/(m2K)", 2},
    {"TotalEnergyUse", "Quse_evlBuilding_EnergyRelArea", "Quse_refBuilding_EnergyRelArea", "Quse_Classif",
     "Quse_RequirementFulfilled", "Qfuel", " kWh/(m2a) ", 0},
    {"PrimaryEnergyUse", "Qprim_evlBuilding_EnergyRelArea", "Qprim_refBuilding_EnergyRelArea", "Qprim_Classif",
     "Qprim_RequirementFulfilled", "Qprim", " kWh/(m2a) ", 0},
};

std::string At(const IndicatorPaths& p, const char* leaf) {
  return std::string("//Building/Assessment/") + p.group + "/" + leaf;
}

void ReadIndicator(common::CXMLFileRead& reader, const IndicatorPaths& p, char sep, IndicatorState& state,
                   std::string& tooltip) {
  bool found = false;
  (void)reader.GetNodeValue(At(p, p.reference), false, found);
  // The reference value decides whether there is anything to compare with. Without it the tooltip
  // is left alone, as ComputeResultsPanel puts the text for NotEvaluable there.
  if (!found) {
    state = S::NotEvaluable;
    return;
  }
  const float evaluated = NodeNumber(reader, At(p, p.evaluated));
  const float reference = NodeNumber(reader, At(p, p.reference));
  const std::string klass = Trimmed(NodeText(reader, At(p, p.klass)));
  // After W/(m2K) the evaluated line has no blank before the line break, but the reference line
  // has one. The kWh units carry that blank in the table for both lines.
  const std::string first_unit = p.decimals == 2 ? std::string(" W/(m2K)") : std::string(p.unit);
  tooltip = std::string(" ") + p.name + " = " + PatternNumber(evaluated, p.decimals, sep) + first_unit + "\r\n" + " " +
            p.name + ",ref = " + PatternNumber(reference, p.decimals, sep) + (p.decimals == 2 ? " W/(m2K) " : p.unit) +
            "\r\n" + " " + common::str(19403) + " " + klass + " \r\n\r\n";
  // Only NO gives NotFulfilled; a missing verdict counts as fulfilled. The state is set last, so
  // an exception in the reads above leaves the caller's value.
  state = Trimmed(NodeText(reader, At(p, p.fulfilled))) == "NO" ? S::NotFulfilled : S::Fulfilled;
}

// The order of the checks matters: a missing Requirements node is not evaluable, a value other
// than YES or another paragraph means no requirement, and a NO verdict wins before the counts are
// looked at.
IndicatorState ModifiedElementsState(common::CXMLFileRead& reader) {
  const std::string overall = "//Building/Assessment/Directive_264_2020_OverallEvaluation/";
  bool found = false;
  const std::string requirements = reader.GetNodeValue(overall + "Requirements", false, found);
  if (!found) return S::NotEvaluable;
  if (Trimmed(requirements) != "YES") return S::NoRequirement;
  const std::string according = Trimmed(NodeText(reader, overall + "RequirementsAccordingTo"));
  if (according != "§ 6 odst. 2c" && according != "§ 6 odst. 2d") return S::NoRequirement;
  if (Trimmed(NodeText(reader, overall + "RequirementsFulfilled")) == "NO") return S::NotFulfilled;
  const int constructions = Rounded(NodeNumber(reader, "//Building/ModifiedElements/Constructions/NumberOfConstructions"));
  const int devices = Rounded(NodeNumber(reader, "//Building/ModifiedElements/HVAC/NumberOfDevices"));
  return constructions > 0 || devices > 0 ? S::Fulfilled : S::NotEvaluable;
}

// Touches only the entries that the results' requirement selects: 0 takes the first three, 1
// leaves out index 1, 2 leaves out index 2, 3 takes index 3 alone, and another number takes none.
// The caller must have filled the panel, since a missing or refused file leaves it as it came.
void ReadAssessment(vbf::Host& host, const std::string& base, char sep, ResultsPanel& panel) {
  if (!common::FindFileIgnoringCase(base + "EXM")) return;
  try {
    common::CXMLFileRead reader(host);
    if (!OpenTaskResults(reader, base)) return;
    const int r = Rounded(NodeNumber(reader, "//Building/Requirement"));
    if (r == 0 || r == 1 || r == 2) ReadIndicator(reader, kIndicators[0], sep, panel.states[0], panel.tooltips[0]);
    if (r == 0 || r == 2) ReadIndicator(reader, kIndicators[1], sep, panel.states[1], panel.tooltips[1]);
    if (r == 0 || r == 1) ReadIndicator(reader, kIndicators[2], sep, panel.states[2], panel.tooltips[2]);
    if (r == 3) panel.states[3] = ModifiedElementsState(reader);
  } catch (const std::exception&) {
    // The reading stops; what was decided stays.
  }
}

}  // namespace

std::string IndicatorPicture(IndicatorState state) {
  const char* file = "RESULTMET.bmp";
  switch (state) {
    case S::Fulfilled: file = "RESULTMET.bmp"; break;
    case S::NotFulfilled: file = "RESULTNOTMET.bmp"; break;
    case S::NoRequirement: file = "RESULTNONE.bmp"; break;
    case S::NotEvaluable: file = "RESULTUNKNOWN.bmp"; break;
  }
  return common::ToolbarPicturePath(file);
}

ResultsPanel ComputeResultsPanel(vbf::Host& host, const std::string& task_base, int16_t mode, int16_t requirement,
                                 char decimal_separator) {
  ResultsPanel panel;
  // Replaces the struct's Fulfilled defaults, so that mode 1, a choice out of range or unread
  // results never show a met requirement.
  panel.states.fill(S::NoRequirement);
  if (mode == 0) {
    constexpr S E = S::NotEvaluable, N = S::NoRequirement;
    static constexpr std::array<std::array<S, 4>, 4> kByChoice = {
        {{E, E, E, N}, {E, N, E, N}, {E, E, N, N}, {N, N, N, E}}};
    // The rows select the same indicators as ReadAssessment, so choice 2 gives {E, E, N, N}. The
    // check also keeps a negative choice from becoming a huge index.
    if (requirement >= 0 && requirement <= 3) panel.states = kByChoice[static_cast<std::size_t>(requirement)];
  } else if (mode == 2) {
    ReadAssessment(host, task_base, decimal_separator, panel);
  }
  // A verdict is appended to the detail text, which ends with an empty line; the other two states
  // replace the whole text. Index 3 has no detail, so its verdict text starts with the blank.
  for (std::size_t i = 0; i < 4; ++i) {
    switch (panel.states[i]) {
      case S::Fulfilled: panel.tooltips[i] += " " + common::str(19395); break;
      case S::NotFulfilled: panel.tooltips[i] += " " + common::str(19396); break;
      case S::NoRequirement: panel.tooltips[i] = common::str(19397); break;
      case S::NotEvaluable: panel.tooltips[i] = common::str(19398); break;
    }
  }
  return panel;
}

}  // namespace taskwindow
