// results_summary_report.cpp: reads the summary values from a task's XML results through the task
// window's readers and prints them.
#include "examples/results_summary_report.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "common/file_name_lookup.h"
#include "common/results_whole.h"
#include "common/xml_file_read.h"
#include "main/taskwindow/result_summary.h"
#include "platform/host/scripted_host.h"

namespace examples {
namespace {

// The element paths of the results file, as the task window and the evaluation read them.
constexpr const char* kUem = "//Building/evlBuilding/MeanTransmittance/Uem";
constexpr const char* kHeatingNeedPerArea = "//Building/evlBuilding/EnergyNeedForHeating/QHnd_EnergyRelArea";
constexpr const char* kDeliveredEnergy = "//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual";
constexpr const char* kPrimaryEnergy = "//Building/evlBuilding/PrimaryEnergy/Qprim_Total";
// The classes sit under Assessment, apart from the evlBuilding values they grade, so a value can
// be present while its class is blank, and the other way round.
constexpr const char* kUemClass = "//Building/Assessment/MeanTransmittance/Uem_Classif";
constexpr const char* kDeliveredClass = "//Building/Assessment/TotalEnergyUse/Quse_Classif";
constexpr const char* kPrimaryClass = "//Building/Assessment/PrimaryEnergyUse/Qprim_Classif";
constexpr const char* kName = "//Building/Name";

// Blank text gives nullopt before any parsing, so an element without content is reported as absent
// and not as a number. A text of "0" still goes to XmlNumber and counts as a value.
std::optional<float> OptionalNumber(common::CXMLFileRead& reader, const char* path) {
  const std::string text = taskwindow::NodeText(reader, path);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  return taskwindow::XmlNumber(text);
}

std::string ClassOf(common::CXMLFileRead& reader, const char* path) {
  std::string text = taskwindow::ClassText(taskwindow::NodeText(reader, path));
  // For text made up only of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so
  // everything is erased. "C  " gives 0 + 1 and keeps "C". ClassLine relies on the empty result to
  // recognise a building without a class.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TaskResultsSummary ReadValues(common::CXMLFileRead& reader) {
  TaskResultsSummary s;
  s.building_name = taskwindow::NodeText(reader, kName);
  s.uem = OptionalNumber(reader, kUem);
  s.heating_need_per_area = OptionalNumber(reader, kHeatingNeedPerArea);
  s.delivered_energy = OptionalNumber(reader, kDeliveredEnergy);
  s.primary_energy = OptionalNumber(reader, kPrimaryEnergy);
  s.uem_class = ClassOf(reader, kUemClass);
  s.delivered_class = ClassOf(reader, kDeliveredClass);
  s.primary_class = ClassOf(reader, kPrimaryClass);
  return s;
}

// The value with exactly `decimals` places and a decimal comma (to_chars ignores the locale).
std::string Number(float value, int decimals) {
  // 64 characters hold any finite float here: the largest has 39 digits before the point, plus a
  // sign, the point and at most two decimals.
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, decimals);
  // A failed conversion yields an empty string, not the unfinished buffer. With two decimals 0.456
  // becomes "0.46" and leaves as "0,46"; thousands are not grouped.
  std::string out(text, end.ec == std::errc() ? end.ptr : text);
  std::replace(out.begin(), out.end(), '.', ',');
  return out;
}

std::string ValueText(const std::optional<float>& value, int decimals, const char* unit) {
  // The unit is dropped together with the number, so the line never shows a unit alone.
  if (!value) return "není ve výsledcích";
  return Number(*value, decimals) + " " + unit;
}

std::string ClassLine(const std::string& letter) {
  return letter.empty() ? "  (třída nehodnocena)" : "  třída " + letter;
}

}  // namespace

// The result carries either a summary or an error text. The checks run from the general to the
// particular, so an unfinished run, an absent file and an unreadable one each get their own
// message.
SummaryReading ReadTaskResultsSummary(const std::string& task_base) {
  if (!common::TaskResultsAreWhole(task_base)) return {std::nullopt, common::FailedRunMessage("Souhrn výsledků nelze vypsat.")};
  const auto results = common::FindFileIgnoringCase(task_base + "exm");
  if (!results)
    return {std::nullopt, "Soubor s výsledky výpočtu " + task_base + "exm neexistuje. Úloha zřejmě nebyla spočtena."};
  // The readers show their load errors in message boxes; here nobody answers them, the message below
  // says what went wrong.
  vbf::ScriptedHost host([](const std::string&) {});
  // The host is declared outside the block and so outlives the reader that is built on it.
  try {
    common::CXMLFileRead reader(host);
    if (!taskwindow::OpenTaskResults(reader, task_base))
      return {std::nullopt, "Soubor s výsledky výpočtu " + results->string() +
                                " nelze načíst: je poškozený nebo nepatří k výpočtu Kalorinu 2023."};
    TaskResultsSummary summary = ReadValues(reader);
    summary.results_path = results->string();
    // A missing protocol is no failure: the path stays unset and the printout says so.
    if (const auto protocol = common::FindFileIgnoringCase(task_base + "out")) summary.protocol_path = protocol->string();
    // A result the run warned about is read with its warnings, as the task window shows them.
    summary.warnings = taskwindow::ReadInputWarnings(host, task_base);
    return {std::move(summary), {}};
  } catch (const std::exception&) {
    return {std::nullopt, "Soubor s výsledky výpočtu " + results->string() + " nelze přečíst."};
  }
}

// Values are printed as read, without conversion, so the units written here must match those of
// the results file. The heating need is the only one of the four without a class.
void PrintTaskResultsSummary(const TaskResultsSummary& s, std::ostream& out) {
  out << "Výsledky výpočtu" << (s.building_name.empty() ? std::string() : ": " + s.building_name) << "\n"
      << "  Průměrný součinitel prostupu tepla Uem: " << ValueText(s.uem, 2, "W/(m²·K)") << ClassLine(s.uem_class)
      << "\n"
      << "  Měrná potřeba tepla na vytápění: " << ValueText(s.heating_need_per_area, 1, "kWh/(m²·rok)")
      << " energeticky vztažné plochy\n"
      << "  Celková dodaná energie: " << ValueText(s.delivered_energy, 2, "MWh/rok") << ClassLine(s.delivered_class)
      << "\n"
      << "  Neobnovitelná primární energie: " << ValueText(s.primary_energy, 2, "MWh/rok")
      << ClassLine(s.primary_class) << "\n";
  if (!s.warnings.empty()) {
    out << "Výpočet upozornil na neobvyklé vstupní údaje:\n";
    for (const std::string& warning : s.warnings) out << "  - " << warning << "\n";
  }
  out << "Protokol o výpočtu: " << (s.protocol_path ? *s.protocol_path : std::string("nebyl vytvořen")) << "\n"
      << "Výsledky XML: " << s.results_path << "\n";
}

// On failure nothing reaches `out`, only the message goes to `err`. The code 1 stays distinct from
// the 2 that main returns for a wrong argument count.
int SummariseTaskResults(const std::string& task_base, std::ostream& out, std::ostream& err) {
  const SummaryReading reading = ReadTaskResultsSummary(task_base);
  if (!reading.summary) {
    err << reading.error << "\n";
    return 1;
  }
  PrintTaskResultsSummary(*reading.summary, out);
  return 0;
}

}  // namespace examples
