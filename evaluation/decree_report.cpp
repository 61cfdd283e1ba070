/*
 * Restates a stored assessment as a report by reading elements of the results file and choosing
 * numbered texts. DecreeReport runs one DecreeWriter, which writes the opening, the sections whose
 * gate element is present, the overview of classes and the closing verdict, in that order, into a
 * single ReportForm. The opening takes its figures from the summary, the sections take theirs from
 * the file. The evaluated Uem leaves through a reference as a side effect of its section.
 */
#include "evaluation/decree_report.h"

#include <array>

#include "evaluation/evaluation_strings.h"
#include "platform/rtf/rtf_code_page.h"

namespace evaluation {
namespace {

const std::string kBase = "//Building/";

// One row of the section table. The paths continue kBase, and the texts of a section are numbered
// in a run from `texts`.
struct SectionSpec {
  const char* gate;            // presence gates the section; also the required value's element
  const char* required;
  const char* classification;
  const char* evaluated;
  const char* fulfilled;
  const char* cls;
  // With 350: 350 is the heading, 351 and 352 the captions, 353 the verdict for NO, 354 the other
  // verdict, 355 the second line.
  int texts;                   // heading, required caption, evaluated caption, two verdicts, second line
  unsigned requirementTypes;   // bit t set: requirement type t has the requirement variant
  const char* unit;
  const char* format;
  bool lastSection;            // closes with Gap4 and Tabs-D instead of Normal and Tabs-A
};

// Sections are written in the order of the rows. In the first row the gate is the classification
// reference and not the required value, so that reference alone decides whether the Uem section
// appears.
constexpr SectionSpec kSections[] = {
    {"Assessment/MeanTransmittance/Uem_refBuilding_ABC", "Assessment/MeanTransmittance/Uem_refBuilding",
     "Assessment/MeanTransmittance/Uem_refBuilding_ABC", "Assessment/MeanTransmittance/Uem_evlBuilding",
     "Assessment/MeanTransmittance/Uem_RequirementFulfilled", "Assessment/MeanTransmittance/Uem_Classif", 340,
     0b111, " W/m2K", "fixed", false},
    {"Assessment/TotalEnergyUse/Quse_refBuilding_EnergyRelArea",
     "Assessment/TotalEnergyUse/Quse_refBuilding_EnergyRelArea",
     "Assessment/TotalEnergyUse/Quse_refBuilding_ABC_EnergyRelArea",
     "Assessment/TotalEnergyUse/Quse_evlBuilding_EnergyRelArea", "Assessment/TotalEnergyUse/Quse_RequirementFulfilled",
     "Assessment/TotalEnergyUse/Quse_Classif", 350, 0b101, " kWh/(m2.a)", "###0", false},
    {"Assessment/PrimaryEnergyUse/Qprim_refBuilding_EnergyRelArea",
     "Assessment/PrimaryEnergyUse/Qprim_refBuilding_EnergyRelArea",
     "Assessment/PrimaryEnergyUse/Qprim_refBuilding_ABC_EnergyRelArea",
     "Assessment/PrimaryEnergyUse/Qprim_evlBuilding_EnergyRelArea",
     "Assessment/PrimaryEnergyUse/Qprim_RequirementFulfilled", "Assessment/PrimaryEnergyUse/Qprim_Classif", 360,
     0b011, " kWh/(m2.a)", "###0", true},
};

// The text of a code: the table's entry for 0..n-1, `other` for any other value (0 = nothing).
std::string CodeText(int value, std::initializer_list<int> ids, int other) {
  // The table {320, 321} with 322 as `other` gives 321 for code 1 and 322 for code 2 or -1; the
  // check against 0 keeps a negative code from reading before the list.
  if (value >= 0 && value < static_cast<int>(ids.size())) return es(*(ids.begin() + value));
  return other ? es(other) : std::string();
}

std::string BuildingTypeText(int type) { return CodeText(type, {320, 321}, 322); }
std::string ReferenceLevelText(int level) { return CodeText(level, {325, 326, 327}, 0); }
std::string RequirementText(int requirement) { return CodeText(requirement, {330, 331, 332, 333}, 334); }

// Holds references to the summary, the file and the caller's Uem, so it must not outlive them. It
// serves one report, because Write moves r_ out at the end.
class DecreeWriter {
 public:
  DecreeWriter(const ResultsSummary& s, ResultsFile& file, char separator, float& uem)
      : s_(s), file_(file), sep_(separator), uem_(uem) {}

  ReportForm Write() {
    Opening();
    for (const SectionSpec& section : kSections)
      if (file_.Value(kBase + section.gate)) Section(section);
    ClassOverview();
    Summary();
    return std::move(r_);
  }

 private:
  std::string Value(const char* path, const char* format) {
    return Formatted(file_.Number(kBase + path), format, sep_);
  }

  void Opening() {
    using namespace line;
    r_.Line(Title, es(300), End1);
    r_.Line(Title, es(301), End2);
    r_.Line(Par);
    r_.Line(Caption, es(302), NameGap, "   ", platform::rtf::escape_text(TrimBlanks(s_.Name)));
    r_.Line(ParBlank);
    r_.Line(Caption, es(303));
    r_.Line(Normal, es(304), Sep, Formatted(s_.Qfuel_Annual, "#####0.00#", sep_), " MWh");
    r_.Line(Normal, es(305), Sep, Formatted(s_.Qprim_Total, "#####0.00#", sep_), " MWh");
    r_.Line(Gap4);
    r_.Line(Normal, es(306), Sep, Formatted(s_.EnergyRelevantArea, "#####0.0", sep_), " m2");
    r_.Line(Gap4);
    r_.Line(TabsC);
    r_.Line(Normal, es(307), Sep, BuildingTypeText(s_.BuildingType));
    r_.Line(Normal, es(308), Sep, ReferenceLevelText(s_.ReferenceLevel));
    r_.Line(Normal, es(309), Sep, RequirementText(s_.Requirement));
    r_.Line(Gap4);
    r_.Line(TabsA);
    r_.Line(Normal, es(310));
    r_.Line(Normal, es(311));
    r_.Line(ParBlank);
  }

  void Section(const SectionSpec& spec) {
    using namespace line;
    // The range check comes before the shift, which would be undefined for a negative type. Mask
    // 0b101 with type 1 shifts to 0b10, whose lowest bit is 0, so the section is written without a
    // requirement; type 2 shifts to 0b1 and has one. Type 3 is outside the range and takes the
    // variant without a requirement in each section.
    const bool requirement =
        s_.Requirement >= 0 && s_.Requirement < 3 && (spec.requirementTypes >> s_.Requirement & 1u) != 0;
    const int t = spec.texts;
    const std::string classification = Value(spec.classification, spec.format);
    const std::string evaluated = Value(spec.evaluated, spec.format);
    // Only the Uem section, with texts from 340, hands its value on, as the plain number and not
    // the formatted text. If the section is skipped, the caller's variable keeps what it held.
    if (t == 340) uem_ = file_.Number(kBase + spec.evaluated);
    r_.Line(Heading, es(t), End2);
    r_.Line(Gap5);
    if (requirement) {
      r_.Line(Bold, es(370));
      r_.Line(TabsB);
      r_.Line(Normal, es(t + 1), Sep, Value(spec.required, spec.format), spec.unit);
      r_.Line(Gap3);
      r_.Line(Small, es(373), Sep, classification, spec.unit);
      r_.Line(Gap5);
      r_.Line(Bold, es(374));
      r_.Line(Normal, es(t + 2), Sep, evaluated, spec.unit);
      r_.Line(Gap8);
      r_.Line(Bold, es(file_.Text(kBase + spec.fulfilled) == "NO" ? t + 3 : t + 4));
    } else {
      r_.Line(Normal, es(371));
      r_.Line(Normal, es(t + 5));
      r_.Line(Gap5);
      r_.Line(Bold, es(372));
      r_.Line(TabsB);
      r_.Line(Normal, es(373), Sep, classification, spec.unit);
      r_.Line(Gap5);
      r_.Line(Bold, es(374));
      r_.Line(Normal, es(t + 2), Sep, evaluated, spec.unit);
    }
    r_.Line(Gap8);
    r_.Line(Normal, es(375), SepBold, platform::rtf::escape_text(file_.Text(kBase + spec.cls)));
    if (spec.lastSection) {
      r_.Line(Gap4);
      r_.Line(TabsD);
    } else {
      r_.Line(Normal);
      r_.Line(TabsA);
    }
  }

  void ClassOverview() {
    using namespace line;
    struct Use {
      const char* path;
      int caption;
    };
    // Needs as many rows as `classes` has places, since one index runs over both. 383 is no
    // caption here because it is the text that stands in for the cooling class when all zones are
    // residential.
    static constexpr Use kUses[] = {
        {"Assessment/EnergyUse_Heating/QuseH_Classif", 381},  {"Assessment/EnergyUse_Cooling/QuseC_Classif", 382},
        {"Assessment/EnergyUse_Ventilation/QuseF_Classif", 384}, {"Assessment/EnergyUse_Humidity/QuseRH_Classif", 385},
        {"Assessment/EnergyUse_HotWater/QuseW_Classif", 386}, {"Assessment/EnergyUse_Lighting/QuseL_Classif", 387},
    };
    std::array<std::string, 6> classes;
    bool any = false;
    // The classes are all read before anything is written, because the heading depends on whether
    // at least one is stored.
    for (std::size_t i = 0; i < classes.size(); ++i) {
      classes[i] = file_.Text(kBase + kUses[i].path);
      any = any || !classes[i].empty();
    }
    if (any) {
      r_.Line(Normal);
      r_.Line(Heading, es(380), End2);
      r_.Line(Gap5);
    }
    for (std::size_t i = 0; i < classes.size(); ++i) {
      const int caption = kUses[i].caption;
      if (caption == 382 && s_.OnlyResidentialZones) {
        // Cooling of a residential building is not classified: only said so when there is any.
        if (s_.QuseC_Annual + s_.QauxC_Annual > 0.0f) r_.Line(Normal, es(382), Sep, es(383));
      } else if (!classes[i].empty()) {
        r_.Line(Normal, es(caption), Sep, platform::rtf::escape_text(classes[i]));
      }
    }
    r_.Line(Gap4);
    r_.Line(TabsD);
    r_.Line(Normal);
  }

  void Summary() {
    using namespace line;
    r_.Line(Heading, es(390), End2);
    r_.Line(Gap5);
    r_.Line(Normal, es(309), Sep, RequirementText(s_.Requirement));
    bool nothingModified = false;
    // Only type 3 looks at the counts of modified elements. With 0 constructions and 2 devices
    // something was modified, so nothingModified stays false.
    if (s_.Requirement == 3) {
      const float constructions = file_.Number(kBase + "ModifiedElements/Constructions/NumberOfConstructions");
      const float devices = file_.Number(kBase + "ModifiedElements/HVAC/NumberOfDevices");
      nothingModified = NearestInteger16(constructions) == int16_t{0} && NearestInteger16(devices) == int16_t{0};
    }
    r_.Line(Normal);
    const std::string overall = kBase + "Assessment/Directive_264_2020_OverallEvaluation/";
    // An absent element differs from one that does not say YES: absence writes text 391, while a
    // value such as NO writes no verdict line. With YES, nothingModified outranks the stored
    // verdict, so 391 replaces 392 or 393.
    const std::optional<std::string> requirements = file_.Value(overall + "Requirements");
    if (!requirements) {
      r_.Line(Bold, es(391));
    } else if (TrimBlanks(*requirements) == "YES") {
      if (nothingModified) r_.Line(Bold, es(391));
      else r_.Line(Bold, es(file_.Text(overall + "RequirementsFulfilled") == "YES" ? 392 : 393));
    }
    r_.Line(Normal);
    r_.Line(ParBlank);
    r_.Close(es(kProductLine));
  }


  const ResultsSummary& s_;
  ResultsFile& file_;
  char sep_;
  float& uem_;
  ReportForm r_{line::TabsA};
};

}  // namespace

ReportForm DecreeReport(const ResultsSummary& summary, ResultsFile& file, char separator, float& evaluatedUem) {
  return DecreeWriter(summary, file, separator, evaluatedUem).Write();
}

}  // namespace evaluation
