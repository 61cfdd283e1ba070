// results_assessment.cpp: Assessment of the results file and the save at the end of the run.
#include "calc/xml/results_assessment.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "calc/energy/energy_classes.h"
#include "calc/model/protocol_texts.h"
#include "calc/run/run_timing.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_document.h"
#include "calc/xml/results_elements.h"

namespace calc {
namespace {

// The requirement setting under which the list of changed elements is judged. None of the three
// whole-building indicators has a requirement of its own in this setting.
constexpr int kChangedElements = 3;

// x rounded as the file writes it with `decimals` decimals and read back.
float RoundedAsWritten(double x, int decimals) {
  // Going through the text gives the comparisons the same value a reader sees: 123.4 with no
  // decimals becomes 123. The point is used only for this round trip and is independent of the
  // separator in the file.
  return xml::TextToFloat(FixedText(static_cast<float>(x), decimals, '.'));
}

// One indicator of the three records: annual values [kWh] and the rounded values per area [kWh/m2].
struct Indicator {
  // The annual values stay unrounded for the totals, while requirements and most classes are
  // judged on the rounded values per area.
  double evl = 0, ref = 0, abc = 0;
  float evl_per_area = 0, ref_per_area = 0, abc_per_area = 0;
};

// Divides by the area without a check, so the caller must pass a positive one. For example, 12340
// kWh on 100 m2 is 123.4 and is kept as 123.
Indicator IndicatorOf(double evl, double ref, double abc, float area) {
  return {evl, ref, abc, RoundedAsWritten(evl / area, 0), RoundedAsWritten(ref / area, 0),
          RoundedAsWritten(abc / area, 0)};
}

// The six children of the three totals [MWh] and the three values per area.
void WriteTotalsAndPerArea(ElementWriter& w, const std::string& prefix, const Indicator& v) {
  // The totals are converted from the unrounded kWh, so 12340 is passed on as 12.34. They cannot
  // be recomputed exactly from the rounded values per area below.
  w.General(prefix + "_evlBuilding", v.evl / 1000.0);
  w.General(prefix + "_refBuilding", v.ref / 1000.0);
  w.General(prefix + "_refBuilding_ABC", v.abc / 1000.0);
  w.Fixed(prefix + "_evlBuilding_EnergyRelArea", v.evl_per_area, 0);
  w.Fixed(prefix + "_refBuilding_EnergyRelArea", v.ref_per_area, 0);
  w.Fixed(prefix + "_refBuilding_ABC_EnergyRelArea", v.abc_per_area, 0);
}

// Without a requirement the fulfilled argument is ignored and a dash is written, so callers may
// pass the comparison result in either case.
void WriteRequirement(ElementWriter& w, const std::string& prefix, bool exists, bool fulfilled) {
  w.YesNo(prefix + "_RequirementExists", exists);
  if (exists) w.YesNo(prefix + "_RequirementFulfilled", fulfilled);
  else w.Text(prefix + "_RequirementFulfilled", "-");
}

// The record values the assessment compares.
struct Rounded {
  // Comparing rounded values means that a difference lost in rounding does not fail the building:
  // 123.4 against a reference of 122.6 is 123 against 123 and counts as met.
  Indicator delivered, primary;
  float evl_uem = 0, ref_uem = 0, abc_uem = 0;
  // Equality meets the requirement in all three tests; only a rounded value above the reference
  // fails.
  [[nodiscard]] bool DeliveredMet() const { return !(delivered.evl_per_area > delivered.ref_per_area); }
  [[nodiscard]] bool PrimaryMet() const { return !(primary.evl_per_area > primary.ref_per_area); }
  [[nodiscard]] bool UemMet() const { return !(evl_uem > ref_uem); }
};

Rounded RoundedValues(const AssessmentInputs& in, float area) {
  Rounded r;
  // Element 0 of the monthly sums is taken as the annual value, here as in AnnualUse.
  r.delivered = IndicatorOf(in.evaluated.sum_Qfuel[0], in.reference.sum_Qfuel[0], in.reference2022.sum_Qfuel[0], area);
  r.primary = IndicatorOf(in.evaluated.CelkPrimEnergie, in.reference.CelkPrimEnergie,
                          in.reference2022.CelkPrimEnergie, area);
  // The mean transmittance keeps two decimals, so 0.304 against 0.30 is equal and meets the
  // requirement.
  r.evl_uem = RoundedAsWritten(in.evaluated.Uem, 2);
  r.ref_uem = RoundedAsWritten(in.reference.Uem, 2);
  r.abc_uem = RoundedAsWritten(in.reference2022.Uem, 2);
  return r;
}

bool RequirementTests(int requirement, std::initializer_list<int> settings) {
  for (int s : settings)
    if (s == requirement) return true;
  return false;
}

void WriteTotalEnergyUse(ElementWriter& assessment, const AssessmentInputs& in, const Rounded& r) {
  ElementWriter w = assessment.Child("TotalEnergyUse");
  WriteTotalsAndPerArea(w, "Quse", r.delivered);
  // The class is measured against the ABC reference building, whereas the requirement compares
  // with the other reference building. A building can therefore fail the requirement independently
  // of its letter.
  w.Text("Quse_Classif", ClassLetterRounded(true, r.delivered.evl_per_area, r.delivered.abc_per_area));
  // Settings 0 and 2 are the ones whose overall evaluation includes delivered energy. The set here
  // and the cases in WriteOverallEvaluation have to be changed together, or the file would
  // contradict itself.
  WriteRequirement(w, "Quse", RequirementTests(in.requirement, {0, 2}), r.DeliveredMet());
}

void WritePrimaryEnergyUse(ElementWriter& assessment, const AssessmentInputs& in, const Rounded& r) {
  ElementWriter w = assessment.Child("PrimaryEnergyUse");
  WriteTotalsAndPerArea(w, "Qprim", r.primary);
  // Primary energy has a class function of its own, distinct from the one used for delivered
  // energy.
  w.Text("Qprim_Classif", ClassLetterRounded2(true, r.primary.evl_per_area, r.primary.abc_per_area));
  // Primary energy is required under settings 0 and 1, matching the first two cases of the overall
  // evaluation.
  WriteRequirement(w, "Qprim", RequirementTests(in.requirement, {0, 1}), r.PrimaryMet());
}

// The one indicator written in every run, including a run for the mean transmittance only. It uses
// the values already rounded to two decimals, also for the class.
void WriteMeanTransmittanceAssessment(ElementWriter& assessment, const AssessmentInputs& in, const Rounded& r) {
  ElementWriter w = assessment.Child("MeanTransmittance");
  w.General("Uem_evlBuilding", r.evl_uem);
  w.General("Uem_refBuilding", r.ref_uem);
  w.General("Uem_refBuilding_ABC", r.abc_uem);
  w.Text("Uem_Classif", ClassLetter(r.evl_uem, r.abc_uem));
  WriteRequirement(w, "Uem", RequirementTests(in.requirement, {0, 1, 2}), r.UemMet());
}

// Describes an end use by pointers to Building members, so AnnualUse can read the same quantity
// from the evaluated building and both reference buildings.
struct EndUse {
  const char* Group;
  const char* Prefix;
  MonthlySum13 Building::*Delivered;
  MonthlySum13 Building::*Auxiliary;  // nullptr: no auxiliary energy
  int ClassType;
};

double AnnualUse(const Building& b, const EndUse& use) {
  double value = (b.*use.Delivered)[0];
  // Auxiliary energy is part of the end use when the row names it; lighting has none, and a null
  // pointer must not be applied to the building.
  if (use.Auxiliary) value += static_cast<double>((b.*use.Auxiliary)[0]);
  return value;
}

void WriteEndUses(ElementWriter& assessment, const AssessmentInputs& in, float area) {
  using B = Building;
  // The order of the rows is the order of the groups in the file. ClassType selects the scale in
  // ClassLetterByType and also marks cooling below.
  const EndUse uses[] = {
      {"EnergyUse_Heating", "QuseH", &B::sum_QfuelH, &B::sum_QfuelAuxH, 1},
      {"EnergyUse_Cooling", "QuseC", &B::sum_QfuelC, &B::sum_QfuelAuxC, 2},
      {"EnergyUse_Ventilation", "QuseF", &B::sum_QfuelF, &B::sum_QfuelAuxF, 3},
      {"EnergyUse_Humidity", "QuseRH", &B::sum_QfuelRH, &B::sum_QfuelAuxRH, 4},
      {"EnergyUse_HotWater", "QuseW", &B::sum_QfuelW, &B::sum_QfuelAuxW, 5},
      {"EnergyUse_Lighting", "QuseL", &B::sum_QfuelL, nullptr, 6},
  };
  for (const EndUse& use : uses) {
    const Indicator v = IndicatorOf(AnnualUse(in.evaluated, use), AnnualUse(in.reference, use),
                                    AnnualUse(in.reference2022, use), area);
    ElementWriter w = assessment.Child(use.Group);
    WriteTotalsAndPerArea(w, use.Prefix, v);
    // The ABC reference comes before the evaluated building here, the reverse of the other class
    // functions. Both the rounded values per area and the annual values are passed; when no letter
    // results, the element is still written with an empty text.
    std::string letter = ClassLetterByType(use.ClassType, v.abc_per_area, v.evl_per_area, static_cast<float>(v.abc),
                                           static_cast<float>(v.evl))
                             .value_or("");
    // Type 2 is the cooling row. Its letter is withdrawn when the input flag reports no reference
    // cooling, while its energy values stay in the file.
    if (use.ClassType == 2 && in.no_reference_cooling_in_type1_zones) letter.clear();
    w.Text(std::string(use.Prefix) + "_Classif", letter);
  }
}

// The overall evaluation; for the assessment of changed elements also their list below root. False when
// that list could not be added.
bool WriteOverallEvaluation(platform::xml::Node root, ElementWriter& assessment, const AssessmentInputs& in,
                            const ModifiedElementsInputs& modified, const Rounded& r) {
  ElementWriter w = assessment.Child("Directive_264_2020_OverallEvaluation");
  // Writes the three elements in one fixed order for the settings that carry a requirement.
  auto write = [&w](const char* according_to, bool fulfilled) {
    w.Text("Requirements", "YES");
    w.Text("RequirementsAccordingTo", according_to);
    w.YesNo("RequirementsFulfilled", fulfilled);
  };
  // Each of the cases 0 to 2 combines exactly those indicators whose own section reports an
  // existing requirement for that setting.
  switch (in.requirement) {
    case 0: write("§ 6 odst. 1", r.UemMet() && r.DeliveredMet() && r.PrimaryMet()); break;
    case 1: write("§ 6 odst. 2a", r.UemMet() && r.PrimaryMet()); break;
    case 2: write("§ 6 odst. 2b", r.UemMet() && r.DeliveredMet()); break;
    case kChangedElements:
      // The list goes below the root, beside Assessment and not inside it. It is added before the
      // verdict, so a refusal ends the section without a statement on fulfilment.
      if (!WriteModifiedElements(root, modified, w.separator())) return false;
      write("§ 6 odst. 2c", ModifiedElementsFulfilRequirements(modified, false));
      break;
    case 4:
      // Setting 4 has no requirement, yet the same three elements are written, with "NO" and
      // dashes. Any setting not listed writes none of them.
      w.Text("Requirements", "NO");
      w.Text("RequirementsAccordingTo", "-");
      w.Text("RequirementsFulfilled", "-");
      break;
    default: break;
  }
  return true;
}

}  // namespace

bool WriteAssessmentSection(platform::xml::Node root, const AssessmentInputs& in, const ModifiedElementsInputs& modified,
                            char decimal_separator) {
  // A floor area of zero or less is replaced by 1 to avoid dividing by zero; the values per area
  // then equal the rounded annual values.
  const float area = in.energy_reference_area > 0.0f ? in.energy_reference_area : 1.0f;
  const Rounded r = RoundedValues(in, area);
  ElementWriter w(root, decimal_separator);
  ElementWriter assessment = w.Child("Assessment");
  // A run for the mean transmittance only skips both energy groups. The condition is tested again
  // below because MeanTransmittance stands between the energy groups and the end uses.
  if (!in.mean_u_only) {
    WriteTotalEnergyUse(assessment, in, r);
    WritePrimaryEnergyUse(assessment, in, r);
  }
  WriteMeanTransmittanceAssessment(assessment, in, r);
  if (!in.mean_u_only) {
    WriteEndUses(assessment, in, area);
    if (!WriteOverallEvaluation(root, assessment, in, modified, r)) return false;
  }
  return assessment.ok();
}

bool WriteAssessmentOfRun(platform::xml::Node root, RunContext& rc, const ConstructionLists& lists,
                          char decimal_separator) {
  std::vector<ZoneReferenceCooling> cooling;
  for (int n = 1; n <= rc.options.ZoneCount; ++n) {
    const Zone& z = rc.Zones.At(n);
    // Excluded zones are handed over with their flag instead of being filtered out here, so
    // NoRefCoolingInType1Zones receives one entry per zone.
    cooling.push_back({z.Zahrnout, z.TypRefZony, z.Chlazeni_ref});
  }
  // The values are matched to the fields by position. The reference building must stay ahead of
  // the ABC one, since requirements use the first and classes the second.
  const AssessmentInputs in{rc.buildings.EvaluatedBuilding,
                            rc.buildings.ReferenceBuilding,
                            rc.buildings.ReferenceBuildingABC,
                            TotalEnergyReferenceFloor(BuildingZones{rc.Zones, rc.options.ZoneCount}),
                            rc.task.Record.i16("Pozadavek"),
                            rc.options.AverageTransmittanceOnly,
                            NoRefCoolingInType1Zones(cooling)};
  // The root is tested first, so for a document without one neither the inputs of the changed
  // elements are gathered nor the section written.
  return root && WriteAssessmentSection(root, in, ModifiedElementsInputsOf(rc, lists), decimal_separator);
}

bool WriteAssessmentResults(platform::xml::Document& document, RunContext& rc, const ConstructionLists& lists,
                            char decimal_separator) {
  // The document is finished and saved only after the whole section succeeded; a failure returns
  // before FinishResultsDocument is called.
  if (!WriteAssessmentOfRun(document.document_element(), rc, lists, decimal_separator)) return false;
  return FinishResultsDocument(document, FormatElapsedTime(rc.timing, true), ResultsFilePath(rc.options.TaskPrefix));
}

}  // namespace calc
