// result_summary.h: reading the XML results of a task (base + "EXM"): the common opening rule of every
// reader (loads, root read, "//Building/DataVersion" equal to "2023.0"), the summary values the tree's
// results branch and the exports show, and the run time of the last calculation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/xml_file_read.h"
#include "platform/host/host.h"

namespace taskwindow {

// The results file of a task base, found ignoring letter case; base + "EXM" when there is none.
[[nodiscard]] std::string ResultsFilePath(const std::string& task_base);

// What opening a task's results found: usable, absent (a failed run, no file or one that does not
// load) or written in an older format (another data version).
enum class TaskResultsState { kUsable, kAbsent, kOldFormat };

// Loads the results into the reader, reads Root and checks the data version. Nothing more may be read
// unless the results are usable.
[[nodiscard]] TaskResultsState OpenTaskResultsState(common::CXMLFileRead& reader, const std::string& task_base);

// The same, true only for usable results.
[[nodiscard]] bool OpenTaskResults(common::CXMLFileRead& reader, const std::string& task_base);

// A number of a node text: decimal point or comma, an absent or unreadable text as 0.
[[nodiscard]] float XmlNumber(const std::string& text);

// The node's number (0 when absent) and the node's text (empty when absent).
[[nodiscard]] float NodeNumber(common::CXMLFileRead& reader, const std::string& path);
[[nodiscard]] std::string NodeText(common::CXMLFileRead& reader, const std::string& path);

struct ResultSummary {
  std::string ElapsedCalculationTime;
  std::string CalculationType;
  float TiM_mean = 0, Uem = 0;
  std::string Uem_Classif = std::string(10, ' ');
  float Volume = 0, EnvelopeArea = 0, EnergyRelevantArea = 0, FloorArea = 0;
  float UemN20 = 0, EnergyNeed_H_3422 = 0;
  float QHnd_Annual = 0, QuseH_Annual = 0, QauxH_Annual = 0, QuseF_Annual = 0, QauxF_Annual = 0;
  float QRHnd_Annual = 0, QuseRH_Annual = 0, QauxRH_Annual = 0;
  float QCnd_Annual = 0, QuseC_Annual = 0, QauxC_Annual = 0;
  float QWnd_Annual = 0, QuseW_Annual = 0, QauxW_Annual = 0;
  float QfuelL_Annual = 0, QfuelK_Annual = 0, Qfuel_Annual = 0;
  std::string Quse_Classif = std::string(10, ' ');
  float CHP_Heat_Annual = 0, CHP_ElExp_Annual = 0, CHP_ElUse_Annual = 0, CHP_PEFactor_ElUse = 0, CHP_PEFactor_ElExp = 0;
  float PV_Exp_Annual = 0, PV_Use_Annual = 0, PV_PEFactor_ElUse = 0, PV_PEFactor_ElExp = 0;
  float SC_W_Annual = 0, SC_H_Annual = 0, SC_C_Annual = 0, SC_PEFactor = 0;
  float Qprim_Total = 0;
  std::string Qprim_Classif = std::string(10, ' ');
  float CO2_Total = 0;
};

// Fills the summary from the results of the task; true when the results cannot be used (not loading,
// another data version, floor area or energy-relevant area not above 0). The members up to FloorArea
// are filled before the area test. `mean_internal_temperature` follows TiM_mean when given.
[[nodiscard]] bool ReadResultSummary(vbf::Host& host, const std::string& task_base, ResultSummary& summary,
                                     float* mean_internal_temperature = nullptr);

// The untrimmed text of "//Building/ElapsedCalculationTime"; empty when it cannot be read.
[[nodiscard]] std::string ReadElapsedCalculationTime(vbf::Host& host, const std::string& task_base);

// The input values the task's last run found only unusual (and its zones without openings or ground
// constructions), in the run's order; empty when there are none or the results cannot be read.
[[nodiscard]] std::vector<std::string> ReadInputWarnings(vbf::Host& host, const std::string& task_base);

// The warnings as the boxes list them: "" for none, else a heading and one line each.
[[nodiscard]] std::string InputWarningsText(const std::vector<std::string>& warnings);

// A class text as exactly 10 characters: trimmed, left-aligned, padded or cut.
[[nodiscard]] std::string ClassText(const std::string& text);

}  // namespace taskwindow
