// result_summary.cpp: the summary values and the run time of the last calculation from its XML results.
#include "main/taskwindow/result_summary.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/number_text.h"
#include "common/results_whole.h"
#include "common/task_files.h"

namespace taskwindow {
namespace {

// An empty or all-blank text comes back empty. That case must leave early, because substr with a
// start of npos would throw.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Counts UTF-8 characters so that a class text is cut and padded by characters, not bytes.
std::string FirstCharacters(const std::string& text, std::size_t count, std::size_t& taken) {
  std::size_t at = 0;
  taken = 0;
  // Each turn steps over one lead byte and then its continuation bytes (10xxxxxx), so the cut
  // never falls inside a character. "ú" takes two bytes but raises taken by one.
  while (at < text.size() && taken < count) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    ++taken;
  }
  // The cut is at a byte offset while taken holds the number of characters, which the caller needs
  // for padding.
  return text.substr(0, at);
}

}  // namespace

// Callers get a path even when no file is found, so a result from here does not prove that the
// file exists.
std::string ResultsFilePath(const std::string& task_base) {
  const auto found = common::FindTaskFile(task_base, common::TaskFile::kResults);
  return (found ? *found : common::TaskFilePath(task_base, common::TaskFile::kResults)).string();
}

TaskResultsState OpenTaskResultsState(common::CXMLFileRead& reader, const std::string& task_base) {
  // Wholeness is checked before the reader touches the file, so results that fail it count as
  // absent whatever version they carry.
  if (!common::TaskResultsAreWhole(task_base)) return TaskResultsState::kAbsent;
  int32_t error = 0;
  // Success is judged by the returned text being empty; the error number is not consulted.
  if (!reader.LoadXMLFile(ResultsFilePath(task_base), error).empty()) return TaskResultsState::kAbsent;
  (void)reader.Root();
  bool found = false;
  const std::string version = reader.GetNodeValue("//Building/DataVersion", false, found);
  // The version is compared as text after trimming, so " 2023.0 " passes while "2023" does not. A
  // file that loads but has no version node counts as the old format, not as absent.
  return found && Trimmed(version) == "2023.0" ? TaskResultsState::kUsable : TaskResultsState::kOldFormat;
}

bool OpenTaskResults(common::CXMLFileRead& reader, const std::string& task_base) {
  return OpenTaskResultsState(reader, task_base) == TaskResultsState::kUsable;
}

float XmlNumber(const std::string& text) {
  // One comma anywhere makes the comma the decimal separator, otherwise it is the point: "7,5" and
  // "7.5" both give 7.5.
  return common::TextToNumber(text, text.find(',') != std::string::npos ? ',' : '.');
}

float NodeNumber(common::CXMLFileRead& reader, const std::string& path) { return XmlNumber(NodeText(reader, path)); }

std::string NodeText(common::CXMLFileRead& reader, const std::string& path) {
  bool found = false;
  std::string value = reader.GetNodeValue(path, false, found);
  // The found flag decides, so whatever the reader returns for a missing node is dropped.
  return found ? value : std::string();
}

std::string ClassText(const std::string& text) {
  std::size_t taken = 0;
  // Trimming comes first so that leading blanks do not use up the ten characters.
  std::string out = FirstCharacters(Trimmed(text), 10, taken);
  // The subtraction cannot wrap, since taken is at most 10. "B" gets nine blanks; "Velmi úsporná"
  // is cut to "Velmi úspo", which is ten characters in eleven bytes.
  return out + std::string(10 - taken, ' ');
}

// The return value is true on failure. The summary is not reset first, so members that are not
// reached keep the values the caller passed in.
bool ReadResultSummary(vbf::Host& host, const std::string& task_base, ResultSummary& s,
                       float* mean_internal_temperature) {
  try {
    common::CXMLFileRead reader(host);
    // Leaving here has changed neither the summary nor the mean temperature.
    if (!OpenTaskResults(reader, task_base)) return true;
    // Both helpers put "//Building/" before the path, so the paths below are relative to that
    // node. A missing node gives 0 or ten blanks and does not stop the reading.
    auto number = [&](const char* path) { return NodeNumber(reader, std::string("//Building/") + path); };
    auto classText = [&](const char* path) { return ClassText(NodeText(reader, std::string("//Building/") + path)); };
    // The run time is kept exactly as written, while the calculation type on the next line is
    // trimmed.
    s.ElapsedCalculationTime = NodeText(reader, "//Building/ElapsedCalculationTime");
    s.CalculationType = Trimmed(NodeText(reader, "//Building/CalculationType"));
    s.TiM_mean = number("Temperatures/TiM_mean");
    // Set before the area test, so a caller gets the temperature even when the function then
    // returns true because of the areas.
    if (mean_internal_temperature) *mean_internal_temperature = s.TiM_mean;
    s.Uem = number("evlBuilding/MeanTransmittance/Uem");
    s.Uem_Classif = classText("Assessment/MeanTransmittance/Uem_Classif");
    s.Volume = number("Volume");
    s.EnvelopeArea = number("EnvelopeArea/A");
    s.EnergyRelevantArea = number("EnergyRelevantArea");
    s.FloorArea = number("FloorArea");
    // Written as a negated "greater than" so that a NaN area is refused along with zero and
    // negative ones. Everything below this line stays as the caller had it when the test fails.
    if (!(s.FloorArea > 0 && s.EnergyRelevantArea > 0)) return true;
    s.UemN20 = number("CSN_730540/UemN20");
    s.EnergyNeed_H_3422 = number("STN_730540/EnergyNeed_H_3422");
    s.QHnd_Annual = number("evlBuilding/EnergyNeed/Heating/QHnd_Annual");
    s.QuseH_Annual = number("evlBuilding/EnergyUse/Heating_Use/QuseH_Annual");
    s.QauxH_Annual = number("evlBuilding/EnergyUse/Heating_AuxE/QauxH_Annual");
    s.QuseF_Annual = number("evlBuilding/EnergyUse/Ventilation_Use/QuseF_Annual");
    s.QauxF_Annual = number("evlBuilding/EnergyUse/Ventilation_AuxE/QauxF_Annual");
    s.QRHnd_Annual = number("evlBuilding/EnergyNeed/Humidity/QRHnd_Annual");
    s.QuseRH_Annual = number("evlBuilding/EnergyUse/Humidity_Use/QuseRH_Annual");
    s.QauxRH_Annual = number("evlBuilding/EnergyUse/Humidity_AuxE/QauxRH_Annual");
    s.QCnd_Annual = number("evlBuilding/EnergyNeed/Cooling/QCnd_Annual");
    s.QuseC_Annual = number("evlBuilding/EnergyUse/Cooling_Use/QuseC_Annual");
    s.QauxC_Annual = number("evlBuilding/EnergyUse/Cooling_AuxE/QauxC_Annual");
    s.QWnd_Annual = number("evlBuilding/EnergyNeed/HotWater/QWnd_Annual");
    s.QuseW_Annual = number("evlBuilding/EnergyUse/HotWater_Use/QuseW_Annual");
    s.QauxW_Annual = number("evlBuilding/EnergyUse/HotWater_AuxE/QauxW_Annual");
    s.QfuelL_Annual = number("evlBuilding/EnergyUse/Lighting_Total/QfuelL_Annual");
    s.QfuelK_Annual = number("evlBuilding/EnergyUse/ExportElectr_Total/QfuelK_Annual");
    s.Qfuel_Annual = number("evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual");
    s.Quse_Classif = classText("Assessment/TotalEnergyUse/Quse_Classif");
    s.CHP_Heat_Annual = number("evlBuilding/EnergyProduction/CHP_HeatProduction/CHP_Heat_Annual");
    s.CHP_ElExp_Annual = number("evlBuilding/EnergyProduction/CHP_ElectrExport/CHP_ElExp_Annual");
    s.CHP_ElUse_Annual = number("evlBuilding/EnergyProduction/CHP_ElectrUsedIn/CHP_ElUse_Annual");
    s.CHP_PEFactor_ElUse = number("evlBuilding/EnergyProduction/CHP_Factors/CHP_PEFactor_ElUse");
    s.CHP_PEFactor_ElExp = number("evlBuilding/EnergyProduction/CHP_Factors/CHP_PEFactor_ElExp");
    s.PV_Exp_Annual = number("evlBuilding/EnergyProduction/PV_Export/PV_Exp_Annual");
    s.PV_Use_Annual = number("evlBuilding/EnergyProduction/PV_UsedIn/PV_Use_Annual");
    s.PV_PEFactor_ElUse = number("evlBuilding/EnergyProduction/PV_Factors/PV_PEFactor_ElUse");
    s.PV_PEFactor_ElExp = number("evlBuilding/EnergyProduction/PV_Factors/PV_PEFactor_ElExp");
    s.SC_W_Annual = number("evlBuilding/EnergyProduction/SC_HotWater/SC_W_Annual");
    s.SC_H_Annual = number("evlBuilding/EnergyProduction/SC_Heating/SC_H_Annual");
    s.SC_C_Annual = number("evlBuilding/EnergyProduction/SC_Cooling/SC_C_Annual");
    s.SC_PEFactor = number("evlBuilding/EnergyProduction/SC_Factors/SC_PEFactor");
    s.Qprim_Total = number("evlBuilding/PrimaryEnergy/Qprim_Total");
    s.Qprim_Classif = classText("Assessment/PrimaryEnergyUse/Qprim_Classif");
    s.CO2_Total = number("evlBuilding/CO2_Emissions/CO2_Total");
    return false;
  } catch (const std::exception&) {
    // Members filled before the exception keep their new values, so after true the summary may be
    // partly updated.
    return true;
  }
}

std::vector<std::string> ReadInputWarnings(vbf::Host& host, const std::string& task_base) {
  std::vector<std::string> warnings;
  // A run that wrote no results (stopped, or a module of an earlier version) has no warnings to tell.
  std::error_code missing;
  // The error_code overload does not throw, which matters because this line stands outside the try
  // block. If the check itself fails, the file is treated as missing.
  if (!std::filesystem::exists(ResultsFilePath(task_base), missing)) return warnings;
  try {
    common::CXMLFileRead reader(host);
    if (!OpenTaskResults(reader, task_base)) return warnings;
    // The lookup below is made for its effect on the reader, and its value is discarded: the child
    // calls after it name no path and work on the node it found.
    bool found = false;
    (void)reader.GetNodeValue(common::kInputWarningsPath, true, found);
    if (!found) return warnings;
    // The count is taken once, before the first turn, and children are numbered from 0.
    for (int16_t n = 0, count = reader.GetChildNodeCount(); n < count; ++n) {
      std::string name, value;
      // Children with another name are skipped. Warnings are kept in file order, with repeated
      // ones left in.
      if (reader.GetChildNode(n, false, name, value) && name == "Warning") warnings.push_back(value);
    }
  } catch (const std::exception&) {
    // A list broken off by an exception is dropped, so the caller gets the full list or none.
    warnings.clear();
  }
  return warnings;
}

std::string InputWarningsText(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return {};
  std::string text = "Výpočet upozornil na neobvyklé vstupní údaje:";
  // The line break goes before each warning, so the text does not end with an empty line: one
  // warning "X" gives the heading, a line break and "- X".
  for (const std::string& warning : warnings) text += "\r\n- " + warning;
  return text;
}

// Opens the results with its own reader and does not look at the areas, so the run time can be
// read even where ReadResultSummary returns true because of a zero floor area.
std::string ReadElapsedCalculationTime(vbf::Host& host, const std::string& task_base) {
  try {
    common::CXMLFileRead reader(host);
    if (!OpenTaskResults(reader, task_base)) return {};
    return NodeText(reader, "//Building/ElapsedCalculationTime");
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace taskwindow
