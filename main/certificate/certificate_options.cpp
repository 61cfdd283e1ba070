// certificate_options.cpp: the task record for the certificate and the options dialog's hand-over.
#include "main/certificate/certificate_options.h"

#include <initializer_list>

#include "common/file_paths.h"
#include "common/task_files.h"
#include "main/certificate/label_dialog.h"
#include "main/certificate/options_dialog.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/shell/user_settings.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/stored_task_record.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

using common::records::TaskRecord;

std::string Trimmed(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

// The stored signature when its switch is on.
std::string Signature(const shell::SettingsStore& store, const shell::SettingKey& use, const shell::SettingKey& path) {
  // Any nonzero value of the switch counts as on. With the switch off, a stored path is ignored
  // and the dialog gets an empty text.
  return shell::ReadInt16(store, use) != 0 ? Trimmed(shell::ReadText(store, path)) : std::string();
}

// The variant last chosen in this window, when it and its results still exist.
std::string OfferedVariant(const std::string& caption) {
  const std::string task = Trimmed(caption);
  // The length is tested first, so a caption of three characters or fewer never reaches the file
  // lookups; ReadBack drops texts by the same limit. The caption can name a task that has since
  // been removed or has no results, hence the two checks on disk.
  if (task.size() < 4 || !common::FileExists(task) || !common::FindTaskFile(VariantBase(task), common::TaskFile::kResults)) return {};
  return task;
}

void Prefill(frmSelRegPDF& dialog, taskwindow::MDIchildHestu& window, const TaskRecord& record) {
  const shell::SettingsStore& store = window.context().store();
  // What the dialog last confirmed on this task comes first; the task record and the program's
  // settings fill what it did not keep.
  const taskstore::CertificateChoices& kept = window.KeptCertificate;
  // A kept number wins over the record's: with nothing kept and a record holding " 123 ", the
  // dialog is offered "123". When both are empty, Text3 is left as the dialog created it, whereas
  // the photo, signature and variant texts are always overwritten.
  const std::string number = !kept.registration_number.empty() ? kept.registration_number : Trimmed(record.text("EvidCisloPENB"));
  if (!number.empty()) dialog.Text3.setText(number);
  dialog.Text2.setText(window.lblPicture.caption());
  // An empty kept signature looks the same as none kept, so the program's setting is offered in
  // both cases. Index 0 is the first page and index 1 the last; ReadBack relies on the same order.
  dialog.Text4[0].setText(!kept.first_page_signature.empty()
                              ? kept.first_page_signature
                              : Signature(store, shell::keys::UseSpecSignature, shell::keys::SpecSignature));
  dialog.Text4[1].setText(!kept.last_page_signature.empty()
                              ? kept.last_page_signature
                              : Signature(store, shell::keys::UseSpecSignatureLastPage, shell::keys::SpecSignatureLastPage));
  dialog.Text1.setText(OfferedVariant(window.lblDopVar.caption()));
}

CertificateOptions ReadBack(const frmSelRegPDF& dialog) {
  CertificateOptions o;
  o.RecommendedVariantTask = Trimmed(dialog.Text1.text());
  // A text this short is treated as no variant: "abc" becomes empty, "abcd" stays. Nothing here
  // checks that the task exists, so a name typed by the user is passed on as it is.
  if (o.RecommendedVariantTask.size() <= 3) o.RecommendedVariantTask.clear();
  o.PhotoPath = Trimmed(dialog.Text2.text());
  // Any nonzero value confirms, while the lock and grey switches need exactly 1. The other options
  // are filled in whatever this value is, so the caller has to look at Confirmed itself.
  o.Confirmed = dialog.Check1.value() != 0;
  o.RegistrationNumber = Trimmed(dialog.Text3.text());
  o.FirstPageSignature = Trimmed(dialog.Text4[0].text());
  o.LockDocument = dialog.chkLock.value() == 1;
  o.LastPageSignature = Trimmed(dialog.Text4[1].text());
  o.WithoutGreyBackground = dialog.chkNoGrey.value() == 1;
  return o;
}

}  // namespace

void ClearCertificateFields(TaskRecord& r) {
  // Only the fields named in these lists are reset, and the rest of the record keeps its content.
  // A certificate field added to the record has to be listed here too, or its old value survives.
  for (TaskRecord::Txt field :
       std::initializer_list<TaskRecord::Txt>{"EvidCisloPENB", "DatumPENB", "Obec", "CastObce", "PSC", "Ulice", "CisloDomu", "KatastralniUzemi",
        "ParcelniCislo", "TypVyuziti", "ObdobiVystavby", "Popis", "NazevStavby", "StupenPD", "Stavebnik",
        "ICStavebnika", "GeneralniProjektant", "ICProjektanta", "ZodpovednyProjektant", "AutorizaceProjektanta",
        "PopisSnizeni1", "PopisSnizeni2", "PopisSnizeni3", "PopisAltOZE", "PopisAltKVET", "PopisAltSZTE",
        "PopisAltTC", "PopisSouboru", "SpecJmeno", "SpecOpravneni", "SpecTelefon", "SpecEmail", "SpecUrcenaOsoba",
        "SpecUrcenaOsobaOpravneni"})
    r.set_text(field, "");
  r.set_i16("AktualniDatum", 1);
  for (TaskRecord::I16 field :
       std::initializer_list<TaskRecord::I16>{"OchranaBudovy", "OchranaUzemi", "Projekt", "TypDat", "Specialista"})
    r.set_i16(field, 0);
  // The feasibility marks of the four alternative systems: technical, economic and ecological.
  for (TaskRecord::I16 field : std::initializer_list<TaskRecord::I16>{"TP", "EP", "Eko"})
    for (std::size_t i = 0; i < TaskRecord::count(field.field().name); ++i) r.set_i16(field, 2, i);
}

CertificateOptions ChooseCertificateOptions(taskwindow::MDIchildHestu& window, TaskRecord& record) {
  taskwindow::TaskWindowContext& ctx = window.context();
  // A successful read replaces the whole record. A failed one clears only the certificate fields,
  // so the caller's other values remain. Either way this comes before Prefill, which takes the
  // registration number from the record and would otherwise offer a stale one.
  if (auto stored = taskstore::ReadStoredTaskRecord(ctx.host(), window.taskBase())) record = std::move(*stored);
  else ClearCertificateFields(record);
  frmSelRegPDF dialog(ctx.rt, &ctx.shell, &window);
  shell::PlaceForm(dialog, ctx.shell.placement());
  Prefill(dialog, window, record);
  dialog.show(true);
  // The controls are read while the dialog object still exists and before the unload below. The
  // form may already be unloaded when show returns, so the unload is conditional.
  CertificateOptions options = ReadBack(dialog);
  if (dialog.loaded()) (void)dialog.unload();
  return options;
}

}  // namespace certificate
