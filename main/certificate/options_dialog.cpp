// options_dialog.cpp: the certificate options dialog: texts, browsing, previews and OK.
#include "main/certificate/options_dialog.h"

#include <filesystem>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/string_table.h"
#include "common/task_files.h"
#include "main/certificate/form_layouts.h"
#include "main/certificate/label_dialog.h"
#include "main/certificate/measures_page.h"
#include "main/shell/user_settings.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/picture_files.h"
#include "main/taskwindow/task_menus.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;
using common::str;

// Runs the options dialog shown before a certificate is generated. The constructor builds and
// places the controls, loads the two stored switches and connects the handlers last. While the
// dialog is open, the browse buttons fill the text boxes, and changes of these texts drive the
// previews and the measures button. Accept writes the switches to the settings and the remaining
// choices to the task window, which saves them with the task. Both ways out hide the form and
// leave the answer in Check1 for whoever showed it.
constexpr shell::SettingKey kLock{"Orvanex", "Lock", "0"};
constexpr shell::SettingKey kNoGreyPattern{"Orvanex", "NoGreyPattern", "0"};

std::string Trimmed(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

// A file that is missing or cannot be queried counts as size 0, so callers treat it like an empty
// one.
std::uintmax_t Size(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? 0 : size;
}

void ErrorBox(vbf::Host& host, const std::string& text) {
  (void)host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
}

// The variant's task names an existing file (what enables the measures button).
bool NamesExistingFile(const std::string& text) {
  // Blanks around a typed path are ignored here as they are in Accept and OpenMeasures, so the
  // three agree on which file is meant.
  const std::string path = Trimmed(text);
  return !path.empty() && common::FileExists(path);
}

}  // namespace

// Returns the text of the first obstacle, or nullopt when the task can serve as the variant.
// Results are checked before the task record: results that are missing or empty, then results in
// an outdated format, then a missing or empty *.DT1. The caller shows the text.
std::optional<std::string> VariantTaskRefusal(vbf::Host& host, const std::string& task_path) {
  const std::string base = VariantBase(task_path);
  const auto found_results = common::FindTaskFile(base, common::TaskFile::kResults);
  const std::string results = found_results ? found_results->string() : std::string();
  if (!found_results || Size(results) == 0)
    return "Vybraná úloha neobsahuje výsledky výpočtu.\r\nProveďte nejprve výpočet této úlohy, nebo vyberte úlohu jinou.";
  if (!taskstore::IsCurrentResultFile(host, results))
    return "Soubor s výsledky výpočtu u vybrané úlohy nemá aktuální formát.\r\n"
           "Proveďte nejprve výpočet této úlohy, nebo vyberte úlohu jinou.";
  const auto record = common::FindTaskFile(base, common::TaskFile::kRecord);
  if (!record || Size(record->string()) == 0)
    return "Vybraná úloha neobsahuje data popisující budovu jako celek (*.DT1).\r\n"
           "Zadejte nejprve pro vybranou úlohu chybějící data, nebo vyberte úlohu jinou.";
  return std::nullopt;
}

frmSelRegPDF::frmSelRegPDF(vbf::Runtime& rt, shell::ShellState* state, taskwindow::MDIchildHestu* window)
    : vbf::Form(rt, "frmSelRegPDF"), Label1(*this, "Label1", {0, 2}), Frame2(*this, "Frame2"),
      Label9(*this, "Label9", {0, 1, 2, 3, 4}), Text2(*this, "Text2", &Frame2), cmdFind(*this, "cmdFind", &Frame2),
      Picture1(*this, "Picture1", &Frame2), Frame3(*this, "Frame3"), Text1(*this, "Text1", &Frame3),
      cmdCesta(*this, "cmdCesta", &Frame3), cmdDoporuceni(*this, "cmdDoporuceni", &Frame3), Frame4(*this, "Frame4"),
      Text3(*this, "Text3", &Frame4), Frame5(*this, "Frame5"), SSTab1(*this, "SSTab1", &Frame5),
      Text4(*this, "Text4", {0, 1}, &SSTab1), cmdPodpis(*this, "cmdPodpis", {0, 1}, &SSTab1),
      Picture2(*this, "Picture2", {0, 1}, &SSTab1),
      Frame6(*this, "Frame6"), chkLock(*this, "chkLock", &Frame6), chkNoGrey(*this, "chkNoGrey", &Frame6),
      cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"), Check1(*this, "Check1"), state_(state), window_(window) {
  // The labels of one array sit in different containers, so each is assigned by hand. The indexes
  // do not follow the frames: label 2 belongs to Frame3 and label 1 to Frame4.
  Label9[0].setContainer(&Frame2);
  Label9[2].setContainer(&Frame3);
  Label9[1].setContainer(&Frame4);
  Label9[3].setContainer(&SSTab1);
  Label9[4].setContainer(&SSTab1);
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  vbf::applyLayout(*this, kOptionsDialogLayout);
  placeOnTabs();  // after the layout: a control on a hidden tab is moved out of sight from its place
  for (vbf::CommandButton* b : {&cmdFind, &cmdCesta, &cmdDoporuceni, &cmdPodpis[0], &cmdPodpis[1]}) vbf::SetFlatBorder(*b);
  // Never seen by the user; its value carries the result of the dialog, 1 after OK and 0 after
  // cancelling.
  Check1.setVisible(false);
  // No variant is named yet. The Change handler of Text1 enables the button once the text names an
  // existing file.
  cmdDoporuceni.setEnabled(false);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  SetDialogTexts();
  LoadSwitches();
  // Connected last, so that none of the settings made above runs a handler.
  wire();
}

void frmSelRegPDF::placeOnTabs() {
  // Page 0 takes label 3 and page 1 label 4, each with the text box, button and picture of the
  // page's own index.
  for (int page = 0; page < 2; ++page) {
    SSTab1.addToTab(page, Label9[3 + page]);
    SSTab1.addToTab(page, Text4[page]);
    SSTab1.addToTab(page, cmdPodpis[page]);
    SSTab1.addToTab(page, Picture2[page]);
  }
}

void frmSelRegPDF::LoadSwitches() {
  // Without a state there is no settings store, and the switches keep the values they were created
  // with.
  if (!state_) return;
  // Any stored number other than 0 counts as on, although Accept writes just 0 or 1.
  chkLock.setValue(shell::ReadInt16(state_->store, kLock) != 0 ? 1 : 0);
  chkNoGrey.setValue(shell::ReadInt16(state_->store, kNoGreyPattern) != 0 ? 1 : 0);
}

void frmSelRegPDF::wire() {
  cmdOK.Click += [this] { Accept(); };
  // Hides the form without unloading it, so its controls, Check1 among them, can still be read
  // afterwards.
  cmdZrus.Click += [this] {
    Check1.setValue(0);
    hide();
  };
  cmdCesta.Click += [this] { BrowseVariant(); };
  cmdFind.Click += [this] { BrowsePhoto(); };
  cmdDoporuceni.Click += [this] { OpenMeasures(); };
  // One handler serves both signature buttons. The button's index selects the text box, whose
  // Change handler then redraws the picture with the same index.
  cmdPodpis.wire([this](vbf::CommandButton& button) {
    button.Click += [this, &button] {
      const int i = button.index();
      if (auto chosen = Browse("Nalezení naskenovaného podpisu", "naskenovaný podpis (*.jpg)|*.jpg", FileDialogFolder()))
        Text4[i].setText(*chosen);
    };
  });
  // Runs for typed, browsed and cleared text alike, so the button follows the box without being
  // set anywhere else after construction.
  Text1.Change += [this] { cmdDoporuceni.setEnabled(NamesExistingFile(Text1.text())); };
  Text2.Change += [this] { (void)taskwindow::DrawPicturePreview(Picture1, Text2.text()); };
  Text4.wire([this](vbf::TextBox& box) {
    box.Change += [this, &box] { (void)taskwindow::DrawPicturePreview(Picture2[box.index()], box.text()); };
  });
  wireTextBoxes();
}

void frmSelRegPDF::wireTextBoxes() {
  auto common = [this](vbf::TextBox& box) {
    // Selects the whole text on entry, so that typing replaces the old path or number.
    box.GotFocus += [&box] {
      box.setSelStart(0);
      box.setSelLength(static_cast<int>(box.text().size()));
    };
    // A comma would end the field in the lists the paths and the number are kept in.
    box.KeyPress += [this](int& key) {
      if (key != ',') return;
      // A key set to 0 is dropped, so the comma never reaches the box.
      key = 0;
      runtime().host().beep();
    };
  };
  for (vbf::TextBox* box : {&Text1, &Text2, &Text3, &Text4[0], &Text4[1]}) common(*box);
  // Pasted text does not come through KeyPress, so these two boxes are checked again on leaving.
  // Everything from the first comma on is cut: "a,b,c" becomes "a".
  for (vbf::TextBox* box : {&Text1, &Text3}) {
    box->LostFocus += [this, box] {
      const std::string text = box->text();
      const auto comma = text.find(',');
      if (comma == std::string::npos) return;
      runtime().host().beep();
      (void)runtime().host().msgBox("Jméno nesmí obsahovat čárku!", vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                                    "Informace");
      box->setText(text.substr(0, comma));
    };
  }
}

// The data folder is offered when the user's options ask for it; otherwise the empty text gives
// the file dialog no starting folder.
std::string frmSelRegPDF::FileDialogFolder() const {
  return state_ && state_->options.UseImplicitDirectory ? state_->dirs.DataDirectory : std::string();
}

// Gives nullopt when no file was chosen, and callers then leave their text box as it is.
std::optional<std::string> frmSelRegPDF::Browse(const char* title, const char* filter, const std::string& folder) {
  vbf::FileDialogSpec spec;
  spec.title = title;
  spec.filter = filter;
  spec.flags = 12;
  spec.initDir = folder;
  return runtime().host().fileDialog(spec);
}

void frmSelRegPDF::BrowseVariant() {
  const auto chosen = Browse("Nalezení doporučené varianty", "úlohy (*.kux)|*.kux", FileDialogFolder());
  if (!chosen) return;
  // Set before the check, which enables the measures button through the Change handler. After a
  // refusal the box is emptied, and the same handler disables the button again; the variant named
  // earlier is not restored.
  Text1.setText(*chosen);
  if (const auto refusal = VariantTaskRefusal(runtime().host(), *chosen)) {
    ErrorBox(runtime().host(), *refusal);
    Text1.setText("");
  }
}

void frmSelRegPDF::BrowsePhoto() {
  // Remembered before browsing, so that choosing the same file again does not count as a new
  // photograph.
  const std::string old = Trimmed(Text2.text());
  const std::string task_base = window_ ? window_->taskBase() : std::string();
  // The picture folder is looked up in the settings, so without a state the dialog starts with no
  // folder and the chosen one is not remembered either.
  const std::string folder = state_ ? taskwindow::PictureDialogFolder(state_->store, *state_, task_base) : std::string();
  if (const auto chosen = Browse("Nalezení obrázku", "obrázek (*.jpg)|*.jpg", folder)) {
    Text2.setText(*chosen);
    if (state_) taskwindow::RememberPictureFolder(state_->store, *chosen);
  }
  PhotoChanged = Trimmed(Text2.text()) != old;
}

void frmSelRegPDF::OpenMeasures() {
  const std::string task = Trimmed(Text1.text());
  // Tested again although the button was enabled by the same rule: the file may have disappeared
  // since the text last changed.
  if (!NamesExistingFile(task)) return;
  // The main window is passed on for its hourglass; without a task window there is none to show it
  // on.
  EditRecommendedMeasures(runtime(), state_, task, window_ ? &window_->context().main : nullptr);
}

// Confirms an empty variant first and stores nothing until that is settled, so going back leaves
// the settings and the task as they were.
void frmSelRegPDF::Accept() {
  vbf::Host& host = runtime().host();
  if (Trimmed(Text1.text()).empty()) {
    host.beep();
    const auto answer = host.msgBox(
        "Není vybrána úloha obsahující doporučená opatření.\r\n\r\nPokud nebude tato úloha vybrána, uvede část H "
        "energetického průkazu jen to, že návrh opatření nebyl proveden.\r\n\r\nChcete skutečně vygenerovat neúplný "
        "energetický průkaz?",
        vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, "Upozornění");
    // Any answer but Yes keeps the dialog open with Check1 untouched, and the user can still pick
    // a variant.
    if (answer != vbf::MsgResult::Yes) return;
  }
  if (state_) {
    (void)shell::WriteText(state_->store, kLock, chkLock.value() == 1 ? "1" : "0");
    (void)shell::WriteText(state_->store, kNoGreyPattern, chkNoGrey.value() == 1 ? "1" : "0");
  }
  if (window_) {
    const std::string photo = Trimmed(Text2.text());
    // A photograph typed into the box counts as much as one browsed for.
    if ((PhotoChanged || photo != Trimmed(window_->lblPicture.caption())) && common::FileExists(photo)) {
      // Nothing adds a dot here, so the base has to end with its own: "var." gives "var.JPG".
      const std::string target = window_->taskBase() + "JPG";
      std::error_code ignored;  // a failed copy (or the very same file) leaves the task's picture as it was
      // Copying a file onto itself would be an error, so the photograph already stored with the
      // task is left out of the copy.
      if (!fs::equivalent(photo, target, ignored)) fs::copy_file(photo, target, fs::copy_options::overwrite_existing, ignored);
      // The caption may hold the target path already, while the picture behind it is new. Going
      // through the empty text makes the next line a real change in that case too.
      window_->lblPicture.setCaption("");
      window_->lblPicture.setCaption(target);
    }
    // A text of three characters or fewer is stored as no variant at all.
    window_->lblDopVar.setCaption(Text1.text().size() <= 3 ? std::string() : Trimmed(Text1.text()));
    // The order is the certificate number, the signature for the first page and the signature for
    // the last page.
    window_->KeptCertificate = {Trimmed(Text3.text()), Trimmed(Text4[0].text()), Trimmed(Text4[1].text())};
    // Has to follow the assignments above, since it saves what the task window holds at that
    // moment.
    window_->SaveTaskComment();  // the task index file keeps them with the variant
  }
  // Set at the very end, so a value of 1 means that all the steps above have been gone through.
  Check1.setValue(1);
  hide();
}

// Fixed Czech texts stand here, while captions shared with other windows come from the string
// table through str.
void frmSelRegPDF::SetDialogTexts() {
  setCaption("Volby a nastavení pro PENB");
  Label1[0].setCaption("Průkaz energetické náročnosti budovy podle vyhlášky č. 264/2020 Sb. se vygeneruje ve formátu PDF.");
  Label1[2].setCaption("Vygenerovaný průkaz bude možné upravovat jen v některých textových polích. Číselné hodnoty "
                       "není možné měnit, protože dokument PDF nelze aktualizovat tak, aby zohlednil změněné hodnoty.");
  Frame2.setCaption("Fotografie hodnocené budovy:");
  Label9[0].setCaption("Soubor obsahující fotografii hodnocené budovy:");
  Frame3.setCaption("Úloha obsahující doporučení pro snížení energetické náročnosti:");
  Label9[2].setCaption("Jako doporučenou variantu použít úlohu:");
  cmdDoporuceni.setCaption("Údaje o doporučených opatřeních pro snížení energetické náročnosti");
  Frame4.setCaption("Evidenční číslo PENB:");
  Label9[1].setCaption(str(15523));
  Frame5.setCaption("Podpis energetického specialisty:");
  SSTab1.setTabCaption(0, "První strana PENB");
  SSTab1.setTabCaption(1, "Poslední strana PENB");
  Label9[3].setCaption("Soubor obsahující naskenovaný podpis specialisty:");
  Label9[4].setCaption("Soubor obsahující naskenovaný podpis specialisty:");
  Frame6.setCaption("Další nastavení:");
  chkLock.setCaption("kompletně uzamknout vygenerovaný PENB (bez možnosti úprav)");
  chkNoGrey.setCaption("vygenerovat PENB bez šedivého pozadí tabulek");
  // The measures button is left out because it has a full caption of its own; these four just
  // browse for a file.
  for (vbf::CommandButton* b : {&cmdFind, &cmdCesta, &cmdPodpis[0], &cmdPodpis[1]}) b->setCaption(str(642) + "...");
  cmdOK.setCaption(str(24));
  cmdZrus.setCaption(str(25));
}

}  // namespace certificate
