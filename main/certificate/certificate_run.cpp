// certificate_run.cpp: the certificate run; every stop before the generator leaves no data file behind
// (the lines are gathered in memory and saved only when the whole certificate has been written).
#include "main/certificate/certificate_run.h"

#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/records/zone_file_name.h"
#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/task_files.h"
#include "main/certificate/certificate_results.h"
#include "main/certificate/certificate_sections.h"
#include "main/certificate/first_page.h"
#include "main/certificate/generator_run.h"
#include "main/certificate/section_a.h"
#include "main/certificate/section_b.h"
#include "main/certificate/section_c.h"
#include "main/certificate/section_d.h"
#include "main/certificate/section_e.h"
#include "main/certificate/section_f.h"
#include "main/certificate/section_g_heating_cooling.h"
#include "main/certificate/section_g_production.h"
#include "main/certificate/section_h.h"
#include "main/certificate/section_i.h"
#include "main/certificate/section_jk.h"
#include "main/certificate/section_g_ventilation_hot_water.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/result_summary.h"

namespace certificate {
namespace {


class Hourglass {
 public:
  explicit Hourglass(vbf::Form& window) : window_(window) { window_.setMousePointer(vbf::kHourglassPointer); }
  ~Hourglass() { window_.setMousePointer(0); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  vbf::Form& window_;
};

void ErrorBox(vbf::Host& host, const char* text) {
  (void)host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
}

// Every section takes its task data from record 1 of the task record file. A file that is there but
// holds no whole record of the current layout (cut short, emptied, written by another layout) would give
// a certificate of blank identification and zero choices, announced as written: it is refused before
// the dialog, with the record file check's own warning where the length is the fault.
bool RefuseDamagedTaskRecord(vbf::Host& host, const std::string& base) {
  const std::string path = common::records::task_file_path(base, "DT1").string();
  if (!common::FileExists(path)) return false;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (taskstore::CheckDT1Format(host, path) && !ec && size >= common::records::TaskRecord::kLength) return false;
  host.beep();
  ErrorBox(host,
           "Soubor s daty popisujícími úlohu jako celek (*.DT1) má chybný formát nebo je prázdný.\r\n"
           "Data nelze otevřít.");
  return true;
}

}  // namespace

bool WriteCertificateData(DataFile& file, const CertificateSource& source, vbf::Host& host, std::time_t today) {
  WriteRegistrationNumber(file, source);
  WriteCertificateFirstPage(file, source, today);
  WriteCertificateSectionA(file, source);
  WriteCertificateSectionB(file, source);
  WriteCertificateSectionC(file, source);
  WriteCertificateSectionD(file, source);
  WriteCertificateSectionE(file, source);
  WriteCertificateSectionF(file, source);
  WriteCertificateSectionGHeatingCooling(file, source);
  WriteCertificateSectionGVentilationHumidity(file, source);
  WriteCertificateSectionGHotWaterLighting(file, source);
  WriteCertificateSectionGSolarSystems(file, source);
  const std::string& variant = source.options.RecommendedVariantTask;
  WriteCertificateSectionH(file, source, !variant.empty() && common::FileExists(variant) ? variant : std::string(), host);
  if (WriteCertificateSectionI(file, source, host)) return false;
  WriteCertificateSectionJ(file, source);
  WriteCertificateSectionK(file, source, today);
  return true;
}

void GenerateCertificate(taskwindow::MDIchildHestu& window) {
  taskwindow::TaskWindowContext& ctx = window.context();
  vbf::Host& host = ctx.host();
  const std::string base = window.taskBase();
  if (!common::FileExists(taskwindow::ResultsFilePath(base))) {
    common::ShowWarning(host, "Nejsou k dispozici potřebné údaje!", "Proveďte prosím znovu výpočet této úlohy.");
    return;
  }
  CertificateResults checked;
  if (LoadCertificateResults(host, base, CertificateTaskCheck(), checked)) return;
  if (RefuseDamagedTaskRecord(host, base)) return;
  common::records::TaskRecord task;
  const CertificateOptions options = ChooseCertificateOptions(window, task);
  if (!options.Confirmed) return;
  // Checked just before the dialog: only results changed while it was open fail here, each with its
  // own reason.
  common::CXMLFileRead reader(host);
  // A file gone is told by this box alone, not by the reader's as well.
  const taskwindow::TaskResultsState state = common::FileExists(taskwindow::ResultsFilePath(base))
                                                 ? taskwindow::OpenTaskResultsState(reader, base)
                                                 : taskwindow::TaskResultsState::kAbsent;
  if (state == taskwindow::TaskResultsState::kAbsent) {
    ErrorBox(host, "Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy.");
    return;
  }
  if (state == taskwindow::TaskResultsState::kOldFormat) {
    host.beep();
    ErrorBox(host, "Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet.");
    return;
  }
  if (!ConfirmInputWarnings(host, base)) return;
  DataFile file;
  const CertificateSource source{reader, task, options, ctx.shell.decimalSeparator(), &window};
  const std::string data_path = common::TaskFilePath(base, common::TaskFile::kCertificateData).string();
  try {
    Hourglass busy(window);
    if (!WriteCertificateData(file, source, host, std::time(nullptr))) {
      // A certificate that cannot be completed leaves no data file beside the task, not even one an
      // earlier, broken-off run left there.
      common::DeleteFileIfExists(data_path);
      return;
    }
  } catch (const std::exception&) {
    host.beep();
    ErrorBox(host, "Data v souboru *.EXM mají starý formát nebo jsou poškozena.\r\nProveďte prosím výpočet znovu.");
    return;
  }
  if (!file.save(data_path)) {
    common::ShowWarning(host, "Chyba při zápisu úlohy na disk!", "");
    return;
  }
  const std::string stem = base.substr(0, base.size() - 1);
  Hourglass busy(window);
  (void)RunPdfGenerator(host, taskwindow::ModulePath(ctx.shell, kGeneratorProgram),
                        {data_path, stem + "_PENB_vyhl264.pdf", options.LockDocument, options.WithoutGreyBackground});
  // A certificate that no PDF came of leaves no data file beside the task, also when the generator is
  // missing (the envelope label keeps its own for the user).
  common::DeleteFileIfExists(data_path);
}

}  // namespace certificate
