// envelope_label_run.cpp: the label run of the task window; every stop before the data file is
// written leaves nothing behind.
#include "main/certificate/envelope_label_run.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "common/file_error.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/records/task_record.h"
#include "main/calculators/frm_csn_te.h"
#include "main/certificate/certificate_results.h"
#include "main/certificate/data_number.h"
#include "main/certificate/envelope_label.h"
#include "main/certificate/generator_run.h"
#include "main/certificate/label_dialog.h"
#include "common/document_date.h"
#include "common/task_files.h"
#include "main/shell/window_placement.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

// Runs the label from the task window to the PDF. GenerateEnvelopeLabel loads and checks the
// task's results, asks for the type, temperatures and variant, gathers the rest in LabelInputOf,
// saves the data file and then starts the generator. An empty optional from a step ends the run;
// where a message belongs to the stop, the step shows it and not the caller. The variant and the
// task texts are optional, and the label is made without them.
LabelResults EnvelopeValues(const CertificateResults& r) {
  return {r.Volume, r.EnvelopeArea, r.Uem, r.UemN20, r.EnergyRelevantArea};
}

// The two checks differ in their second flag alone, which is set for the recommended variant's
// results.
constexpr ResultsCheck kTaskCheck{ResultsUse::Label, false, false, ""};
constexpr ResultsCheck kVariantCheck{ResultsUse::Label, true, false, ""};

}  // namespace

std::optional<CertificateResults> LabelTaskResults(vbf::Host& host, const std::string& base) {
  if (!common::FileExists(taskwindow::ResultsFilePath(base))) {
    common::ShowWarning(host, "Nejsou k dispozici potřebné údaje!", "Proveďte prosím znovu výpočet této úlohy.");
    return std::nullopt;
  }
  CertificateResults results;
  // The loader returns true when the results cannot be used, so the condition reads the other way
  // round from most checks here.
  if (LoadCertificateResults(host, base, kTaskCheck, results)) return std::nullopt;
  // A base value up to 0.05 counts as not calculated. Stopping here keeps the user from filling in
  // the dialog for a label that has no requirement to compare with.
  if (results.UemN20 <= 0.05f) {
    host.beep();
    (void)host.msgBox(
        "Energetický štítek nelze vytvořit, protože nebyla vypočtena výchozí požadovaná hodnota průměrného součinitele "
        "prostupu tepla Uem,N,20.\r\n\r\nPříčinou chyby může je pravděpodobně chybějící zadání požadovaných součinitelů "
        "prostupu tepla UN20 pro jednotlivé konstrukce.\r\nV prvním případě stačí doplnit hodnoty UN20 a opakovat výpočet. "
        "V druhém případě bohužel energetický štítek vygenerovat nelze.",
        vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
    return std::nullopt;
  }
  return results;
}

namespace {

std::optional<LabelChoice> AskLabelData(taskwindow::TaskWindowContext& ctx, float te_design, float tim_mean) {
  const char sep = ctx.shell.decimalSeparator();
  frmSelReg2PDF dialog(ctx.rt, sep);
  shell::PlaceForm(dialog, ctx.shell.placement());
  if (ctx.shell.options.UseImplicitDirectory) dialog.browse_folder = ctx.shell.dirs.DataDirectory;
  // The boxes hold one decimal, and the choice is read back from them, so an untouched 19.96
  // returns as 20.0. Writing and reading must use the same separator.
  dialog.txtNumber[0].setText(FormatDataNumber(te_design, "####0.0", sep));
  dialog.txtNumber[1].setText(FormatDataNumber(tim_mean, "####0.0", sep));
  // The handler refers to the dialog, the separator and the context, all of which live until this
  // function returns.
  dialog.imgHelpTTe.Click += [&] {
    calculators::PickDesignOutdoorTemperatureInto(ctx.rt, sep, dialog.txtNumber[0], &ctx.shell);
  };
  dialog.show(true);
  std::optional<LabelChoice> choice;
  // OK and "Storno" hide the dialog; its close box unloads it, which is no choice either.
  if (dialog.loaded() && !dialog.cancelled()) {
    // The values are read while the dialog is still loaded, before the unload below. A disabled
    // path box gives an empty path, which ReadVariant takes as "no variant" even if text is left
    // in it.
    choice = LabelChoice{dialog.optE1[0].value() ? LabelBuildingType::NewResidential : LabelBuildingType::Other,
                          CappedOutdoorTemperature(common::TextToNumber(dialog.txtNumber[0].text(), sep)),
                          FlooredInteriorTemperature(common::TextToNumber(dialog.txtNumber[1].text(), sep)),
                          dialog.Text1.enabled() ? std::string(platform::text::trim_blanks(dialog.Text1.text()))
                                                 : std::string()};
  }
  if (dialog.loaded()) (void)dialog.unload();
  return choice;
}

// Uv and Nv of the recommended variant; both 0 when there is none or its results cannot be used.
void ReadVariant(vbf::Host& host, const LabelChoice& choice, LabelInput& input) {
  const std::string base = VariantBase(choice.variant_path);
  // Returns without a message, and the zeros already in the input then mean that there is no
  // variant.
  if (base.empty() || !common::FileExists(choice.variant_path) || !common::FileExists(taskwindow::ResultsFilePath(base)))
    return;
  CertificateResults variant;
  if (LoadCertificateResults(host, base, kVariantCheck, variant)) return;
  input.variant_u = RoundAsWritten(variant.Uem, "###0.00");
  // Uv is already set at this point and Nv stays 0, so ClassPair finds no class for the variant.
  if (variant.Volume <= 0 && choice.type == LabelBuildingType::Other) return;
  // Rounded here because WriteClosing takes Nv as it comes. The requirement uses the variant's own
  // area and volume, but the type and interior temperature chosen for the task.
  input.variant_n = RoundAsWritten(
      RequiredUem(variant.UemN20, variant.EnvelopeArea, variant.Volume, choice.type, choice.theta_im), "###0.00");
}

LabelTaskTexts ReadTaskTexts(vbf::Host& host, const std::string& base) {
  using common::records::TaskRecordLayout;
  LabelTaskTexts t;
  const auto found = common::FindTaskFile(base, common::TaskFile::kRecord);
  // A missing or unreadable record gives empty texts and does not stop the label; its date then
  // falls back to today.
  if (!found) return t;
  const std::string path = found->string();
  auto file = common::OpenRandomFile(host, path, TaskRecordLayout::kLength);
  if (!file || file->count() < 1) return t;
  auto record = file->read_record<TaskRecordLayout>(1);
  if (!record) return t;
  // Filled by position: the order must match the members of LabelTaskTexts, and since they are all
  // strings, a swapped pair would compile and print in the wrong places.
  t = {record->text("TypVyuziti"),       record->text("Ulice"),         record->text("CisloDomu"),
       record->text("PSC"),              record->text("Obec"),          record->text("KatastralniUzemi"),
       record->text("ParcelniCislo"),    record->text("DatumPENB"),     record->text("Zpracovatel"),
       record->text("SpecJmeno"),        record->text("SpecOpravneni")};
  return t;
}

}  // namespace

std::optional<LabelInput> LabelInputOf(vbf::Host& host, const std::string& base, const CertificateResults& results,
                                       const LabelChoice& choice, char separator, std::time_t today) {
  LabelInput input;
  input.results = EnvelopeValues(results);
  input.type = choice.type;
  input.theta_e = choice.theta_e;
  input.theta_im = choice.theta_im;
  input.decimal_separator = separator;
  ReadVariant(host, choice, input);
  // True means failure here too. Unlike the variant and the texts, the constructions are required,
  // as the table and its totals come from them.
  if (taskwindow::LoadEnvelopeElements(host, base, input.elements)) return std::nullopt;
  input.texts = ReadTaskTexts(host, base);
  input.today = common::DocumentDateText(today);
  return input;
}

void GenerateEnvelopeLabel(taskwindow::MDIchildHestu& window) {
  taskwindow::TaskWindowContext& ctx = window.context();
  vbf::Host& host = ctx.host();
  const std::string base = window.taskBase();
  // Drops the base's last character, since the PDF name adds its own ending to the stem; the data
  // file's path is still formed from the full base.
  const std::string stem = base.substr(0, base.size() - 1);
  // Must come before the dialog, whose temperatures are prefilled from these results.
  const auto results = LabelTaskResults(host, base);
  if (!results) return;
  const auto choice = AskLabelData(ctx, results->Te_design, results->TiM_mean);
  if (!choice) return;
  const auto input = LabelInputOf(host, base, *results, *choice, ctx.shell.decimalSeparator(), std::time(nullptr));
  if (!input) return;
  DataFile file;
  const std::string data_path = common::TaskFilePath(base, common::TaskFile::kLabelData).string();
  window.setMousePointer(vbf::kHourglassPointer);  // while the data file is written
  WriteEnvelopeLabel(file, *input);
  const bool saved = file.save(data_path);
  // Reset before the outcome is looked at, so that the warning does not appear under an hourglass.
  window.setMousePointer(0);
  // The generator reads the data file by its path, so it is started only after save() has reported
  // success.
  if (!saved) {
    common::ShowWarning(host, "Chyba při zápisu úlohy na disk!", "");
    return;
  }
  (void)RunPdfGenerator(host, taskwindow::ModulePath(ctx.shell, kGeneratorProgram),
                        {data_path, stem + "_EŠOB_ČSN730540.pdf", false, false});
}

}  // namespace certificate
