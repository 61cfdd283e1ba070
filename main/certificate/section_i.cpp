// section_i.cpp: section I's blocks. Requirement is the paragraph of § 6 the building is assessed by:
// 0 to 2 whole-building requirements, 3 changed elements, 4 none.
#include "main/certificate/section_i.h"

#include <array>

#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

constexpr int kChangedElements = 3;

// Used where a text is compared with a fixed word, so that blanks around the value in the file do
// not matter.
std::string Trimmed(const CertificateSource& s, const std::string& path) {
  return std::string(platform::text::trim_blanks(taskwindow::NodeText(s.results, path)));
}

// The result and colour fields of a "RequirementFulfilled" element.
std::string Result(const CertificateSource& s, const std::string& path) {
  // The returned string already contains the separator, so it fills two columns of a row although
  // it is passed as one entry. Anything other than YES or NO, including an absent element, gives a
  // dash in black.
  const std::string text = Trimmed(s, path);
  if (text == "YES") return "ANO|#189746";
  if (text == "NO") return "NE|#DB3435";
  return "-|#000000";
}

std::string OverallLine(const CertificateSource& s, int requirement) {
  static constexpr std::array<const char*, 5> kParagraphs{"§ 6 odst. 1", "§ 6 odst. 2 písm. a)", "§ 6 odst. 2 písm. b)",
                                                          "§ 6 odst. 2 písm. c) a/nebo d)", "není požadavek"};
  // The range test guards the array index; a number outside 0 to 4 leaves the first field empty
  // and the line keeps its three fields.
  const std::string paragraph = requirement >= 0 && requirement <= 4 ? kParagraphs[static_cast<std::size_t>(requirement)] : "";
  const std::string evaluation = "//Building/Assessment/Directive_264_2020_OverallEvaluation/";
  // Whether requirements exist at all is asked first. Only then does fulfilment count, and there
  // everything except YES is reported as not fulfilled, stricter than the dash that Result gives
  // for an unknown value.
  if (Trimmed(s, evaluation + "Requirements") != "YES") return paragraph + "|není požadavek|#000000";
  return paragraph + (Trimmed(s, evaluation + "RequirementsFulfilled") == "YES" ? "|ANO|#189746" : "|NE|#DB3435");
}

void WriteReferenceBuilding(DataFile& file, const CertificateSource& s) {
  static constexpr std::array<const char*, 3> kLevels{"Dokončená budova a její změna",
                                                      "Nová budova s téměř nulovou spotřebou energie do 31.12.2021",
                                                      "Nová budova s téměř nulovou spotřebou energie od 1.1.2022"};
  file.line("$$I_PrehledPlneniPozadavku_2_ReferencniBudova");
  const int level = ResultCount(s, "//Building/ReferenceLevel");
  // An unknown level still writes an empty line, so the zone rows keep their place in the block.
  file.line(level >= 0 && level <= 2 ? kLevels[static_cast<std::size_t>(level)] : "");
  const int zones = ResultCount(s, "//Building/refBuilding/Zones/TotNumber");
  // Zones are numbered from 1 in the results file. With a count of 0 the block ends after the
  // level line.
  for (int z = 1; z <= zones; ++z) {
    const std::string zone = "//Building/refBuilding/Zones/Zone" + std::to_string(z);
    file.line(Fields({ResultCount(s, zone + "/RefType") == 0 ? "Obytná" : "Jiná než obytná",
                      Number(s, ResultNumber(s, zone + "/EnergyRelevantArea"), "########0.0"),
                      Number(s, ResultNumber(s, zone + "/QH_need_EnergyRelArea"), "########0"),
                      Number(s, ResultNumber(s, zone + "/PrimaryEnergyReduction"), "########0.0")}));
  }
}

// Block 3a; the number of changed constructions written (0 when the block does not apply).
int WriteChangedConstructions(DataFile& file, const CertificateSource& s, int requirement) {
  const std::string block = "$$I_PrehledPlneniPozadavku_3a_MeneneNoveStavebniPrvkyKonstrukce";
  // The list is consulted only for requirement 3; under any other the count is 0 and the block is
  // marked as not relevant, even if the file names changed constructions.
  const int count = requirement == kChangedElements ? ResultCount(s, "//Building/ModifiedElements/Constructions/NumberOfConstructions") : 0;
  if (count < 1) {
    file.line(block + "_NeniRelevantni");
    return 0;
  }
  file.line(block);
  // Each row pairs the construction's U with the reference Urc and closes with the stored verdict;
  // the verdict is taken from the file and not worked out from the two numbers.
  for (int c = 1; c <= count; ++c) {
    const std::string p = "//Building/ModifiedElements/Constructions/Constr" + std::to_string(c);
    file.line(Fields({ResultText(s, p + "/ID"), ResultText(s, p + "/Name"), Number(s, ResultNumber(s, p + "/Ti"), "###0.0"),
                      ResultText(s, p + "/AdjacentSpace"), Number(s, ResultNumber(s, p + "/U"), "###0.000"),
                      Number(s, ResultNumber(s, p + "/Urc"), "###0.000"), Result(s, p + "/RequirementFulfilled")}));
  }
  return count;
}

// Describes how one type of device is shown. The last two members are element names with their
// leading slash, ready to be appended to the device's path.
struct DeviceKind {
  const char* type;
  const char* label;
  const char* unit;
  const char* value;
  const char* reference;
};
// A new device type needs just a row here. The array size is fixed in the declaration and has to
// be raised with it. The types must stay distinct, because DeviceLine searches to the end and
// would keep the last match.
constexpr std::array<DeviceKind, 6> kDeviceKinds{{
    {"HEAT_PUMP", "Jmenovitý topný faktor tepelného čerpadla", "-", "/COP", "/COP_ref"},
    {"COMB_HEAT_POWER", "Sezónní účinnost výroby energie zdrojem tepla", "%", "/Efficiency", "/Efficiency_ref"},
    {"BOILER", "Sezónní účinnost výroby energie zdrojem tepla", "%", "/Efficiency", "/Efficiency_ref"},
    {"ABSORPTION", "Jmenovitý chladící faktor jiného než kompresorového zdroje chladu", "-", "/EER", "/EER_ref"},
    {"COMPRESSOR", "Jmenovitý chladící faktor kompresorového zdroje chladu", "-", "/EER", "/EER_ref"},
    {"HEAT_RECOVERY", "Sezónní účinnost zpětného získávání tepla - rovnotlaký systém nuceného větrání", "%",
     "/HeatRecovery", "/HeatRecovery_ref"},
}};

std::string DeviceLine(const CertificateSource& s, const std::string& p, const std::string& type) {
  // Empty strings rather than null pointers are needed, as the members are later dereferenced and
  // turned into text.
  DeviceKind kind{"", "", "", "", ""};  // a type the calculation does not write: a line of empty values
  for (const DeviceKind& k : kDeviceKinds)
    if (type == k.type) kind = k;
  const auto value = [&](const char* element) {
    // For an unknown type the element name is empty, and the path would then point at the device
    // itself. The test returns an empty field instead of reading a number from there.
    return *element ? Number(s, ResultNumber(s, p + element), "####0.0") : std::string();
  };
  return Fields({kind.label, kind.unit, ResultText(s, p + "/ID"), ResultText(s, p + "/Name"), value(kind.value),
                 value(kind.reference), Result(s, p + "/RequirementFulfilled")});
}

// Block 3b; false when no element at all is marked changed (the stop).
bool WriteChangedSystems(DataFile& file, const CertificateSource& s, int requirement, int constructions) {
  const std::string block = "$$I_PrehledPlneniPozadavku_3b_MeneneNoveTechnickeSystemy";
  // Returning true here means only that the section may go on; a requirement other than 3 does not
  // need any changed element.
  if (requirement != kChangedElements) {
    file.line(block + "_NeniRelevantni");
    return true;
  }
  const int count = ResultCount(s, "//Building/ModifiedElements/HVAC/NumberOfDevices");
  if (count < 1) {
    file.line(block + "_NeniRelevantni");
    // Without devices the outcome depends on block 3a: one changed construction is enough to
    // continue, while 0 constructions and 0 devices give false. The heading line has been written
    // in both cases.
    return constructions >= 1;
  }
  file.line(block);
  for (int d = 1; d <= count; ++d) {
    const std::string p = "//Building/ModifiedElements/HVAC/Device" + std::to_string(d);
    const std::string type = Trimmed(s, p + "/Type");
    // Free cooling gets no row, but it is part of the count and so still passes as a changed
    // system.
    if (type != "FREE_COOLING") file.line(DeviceLine(s, p, type));
  }
  return true;
}

// Shared by blocks 3c to 3e, which differ only in the elements read and the number mask. The
// assessment path ends with a slash and the three names are appended to it directly.
void WriteWholeBuilding(DataFile& file, const CertificateSource& s, const std::string& block, bool applies,
                        const std::string& assessment, const char* value, const char* reference, const char* result,
                        const char* mask) {
  if (!applies) {
    file.line(block + "_NeniRelevantni");
    return;
  }
  file.line(block);
  file.line(Fields({"Budova jako celek", Number(s, ResultNumber(s, assessment + value), mask),
                    Number(s, ResultNumber(s, assessment + reference), mask), Result(s, assessment + result)}));
}

}  // namespace

// The return value tells the caller to stop: true after the message below, false when the section
// is complete.
bool WriteCertificateSectionI(DataFile& file, const CertificateSource& source, vbf::Host& host) {
  const int requirement = ResultCount(source, "//Building/Requirement");
  file.line("$$I_PrehledPlneniPozadavku_0_Nadpis");
  file.line("$$I_PrehledPlneniPozadavku_1_CelkoveHodnoceni");
  file.line(OverallLine(source, requirement));
  WriteReferenceBuilding(file, source);
  file.line("$$I_PrehledPlneniPozadavku_3_PrehledPlneniZavaznychPozadavku");
  // Block 3a has to run before 3b, both for the order of the lines and because its result is an
  // argument of the next call.
  const int constructions = WriteChangedConstructions(file, source, requirement);
  if (!WriteChangedSystems(file, source, requirement, constructions)) {
    // The headings and blocks up to 3b are already in the file at this point; blocks 3c to 3e are
    // not written.
    host.beep();
    (void)host.msgBox(
        "Splnění požadavků vyhlášky MPO ČR č. 264/2020 Sb. má být vyhodnoceno podle § 6, odst. 2c/2d (tj. mají se "
        "hodnotit vlastnosti měněných a nových konstrukcí a technických systémů), ale přitom není žádná konstrukce či "
        "technický systém označen jako měněný.\r\n\r\nNelze proto určit, zda jsou požadavky splněny či nikoli a PENB "
        "nelze vygenerovat.",
        vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
    return true;
  }
  // The requirement selects the comparisons: 0 fills all three blocks, 1 fills 3c and 3e, 2 fills
  // 3c and 3d, and 3 or 4 none. The blocks left out still get their not-relevant line, so each of
  // the three appears once. Transmittance is printed with two decimals, the energy figures as
  // whole numbers.
  WriteWholeBuilding(file, source, "$$I_PrehledPlneniPozadavku_3c_ObalkaBudovy", requirement >= 0 && requirement <= 2,
                     "//Building/Assessment/MeanTransmittance/", "Uem_evlBuilding", "Uem_refBuilding",
                     "Uem_RequirementFulfilled", "####0.00");
  WriteWholeBuilding(file, source, "$$I_PrehledPlneniPozadavku_3d_CelkovaDodanaEnergie", requirement == 0 || requirement == 2,
                     "//Building/Assessment/TotalEnergyUse/", "Quse_evlBuilding_EnergyRelArea",
                     "Quse_refBuilding_EnergyRelArea", "Quse_RequirementFulfilled", "####0");
  WriteWholeBuilding(file, source, "$$I_PrehledPlneniPozadavku_3e_PrimarniEnergieZNeobnovitelnychZdrojuEnergie",
                     requirement == 0 || requirement == 1, "//Building/Assessment/PrimaryEnergyUse/",
                     "Qprim_evlBuilding_EnergyRelArea", "Qprim_refBuilding_EnergyRelArea", "Qprim_RequirementFulfilled",
                     "####0");
  return false;
}

}  // namespace certificate
