/*
 * Collects a category, a name and a comment for a new profile and hides itself when done, so its
 * controls can still be read afterwards. The constructor wires the events, loading fills the
 * captions and the category list, and the field handlers keep commas out of the category and the
 * name. OK fills in defaults and then tests the resulting file name, and the dialog hides only if
 * that test succeeds. Storno and closing the visible window empty Combo1 instead, which OK cannot
 * leave blank, so the two outcomes stay distinguishable.
 */
#include "main/catalogues/profiles/frm_add_profile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/file_name_check.h"
#include "common/file_name_lookup.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/catalogues/profiles/form_layouts.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace profiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCaption = "Přidání aktuálně zobrazeného profilu do katalogu";
constexpr std::string_view kIntroduction =
    "Chcete-li přidat parametry profilu užívání aktuálně zobrazeného na formuláři pro zadání profilů do "
    "katalogu profilů, zadejte zde prosím název profilu a kategorii (skupinu), do které se má profil zařadit. "
    "Přidat můžete i stručný komentář.";
// Must not be blank: it replaces an empty category, and an empty category means that the dialog
// was cancelled.
constexpr std::string_view kDefaultCategory = "NÁZEV KATEGORIE";
constexpr std::string_view kDefaultName = "NÁZEV PROFILU";
constexpr std::string_view kProfileExists =
    "Profil nelze do katalogu vložit, protože v dané kategorii již existuje jiný profil se stejným jménem.\r\n"
    "Zvolte prosím jinou kategorii a/nebo jiný název profilu.";
constexpr std::string_view kCannotCreate =
    "Profil se zadaným jménem nelze ve vybrané kategorii vytvořit.\r\nZvolte prosím jiné názvy.";

// Serves the checks for a blank category only; the texts in the controls keep their surrounding
// blanks.
std::string trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

}  // namespace

// The settings store is kept by reference and written on unload, so it must outlive the dialog;
// the folder and the categories are the dialog's own copies.
frmAddProfile::frmAddProfile(vbf::Runtime& rt, shell::SettingsStore& store, std::string folder,
                             std::vector<std::string> categories)
    : vbf::Form(rt, "frmAddProfile"), Label1(*this, "Label1"), Label2(*this, "Label2", {0, 1, 2}),
      Combo1(*this, "Combo1"), Shape1(*this, "Shape1"), Text1(*this, "Text1"), Text2(*this, "Text2"), cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit"), store_(store), folder_(std::move(folder)), categories_(std::move(categories)) {
  vbf::applyLayout(*this, kAddProfileLayout);
  Load += [this] { onLoad(); };
  Unload += [this] { (void)shell::SaveFormPosition(store_, *this, "frmAddProfile"); };
  // The visibility test matters after OK: the form is hidden by then, and unloading it must not
  // wipe the accepted category.
  QueryUnload += [this](bool&) {
    if (visible()) Combo1.setText("");  // closed while shown (the close box): cancelled like Storno
  };
  cmdOK.Click += [this] { onOK(); };
  cmdZrusit.Click += [this] { cancel(); };
  wireFields();
}

void frmAddProfile::onLoad() {
  Shape1.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  setCaption(kCaption);
  Label1.setCaption(kIntroduction);
  Label2[0].setCaption("Zvolte či napište kategorii, do které bude zařazen nový profil:");
  Label2[1].setCaption("Název profilu:");
  Label2[2].setCaption("Stručný komentář:");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption("Storno");
  Combo1.clear();
  Combo1.setText("");
  for (const std::string& category : categories_) Combo1.addItem(category);
  // Selecting the first entry also puts its text into the box. Without categories the box stays
  // empty until it is left or OK fills in the default.
  if (Combo1.listCount() > 0) Combo1.setListIndex(0);
}

void frmAddProfile::wireFields() {
  // Setting the key to 0 swallows it. The range check comes before the cast because a larger code
  // could shrink to a refused character: 300 cut to one byte is 44, the comma.
  const auto refuse = [this](int& key, std::string_view refused) {
    if (key <= 0 || key > 127 || refused.find(static_cast<char>(key)) == std::string_view::npos) return;
    runtime().host().beep();
    key = 0;
  };
  // Text that is set or pasted does not pass the key filter, so the comma is looked for again when
  // the field is left. "Učebna, velká" becomes "Učebna"; a leading comma leaves an empty text, for
  // which onOK has the default.
  const auto cutAtComma = [this](std::string text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return text;
    runtime().host().beep();
    runtime().host().msgBox(common::str(166), vbf::MsgButtons::OK, vbf::MsgIcon::Information, common::str(167));
    return text.substr(0, comma);
  };
  Combo1.KeyPress += [refuse](int& key) { refuse(key, ",|"); };
  Text1.KeyPress += [refuse](int& key) { refuse(key, ","); };
  Text2.KeyPress += [refuse](int& key) { refuse(key, "\r"); };
  Combo1.LostFocus += [this, cutAtComma] {
    if (trimmed(Combo1.text()).empty()) Combo1.setText(kDefaultCategory);
    else if (Combo1.text().find(',') != std::string::npos) Combo1.setText(cutAtComma(Combo1.text()));
  };
  Text1.LostFocus += [this, cutAtComma] {
    if (Text1.text().empty()) Text1.setText(kDefaultName);
    else if (Text1.text().find(',') != std::string::npos) Text1.setText(cutAtComma(Text1.text()));
  };
  // The handlers copy the pointer, since the loop variable is gone by the time they run.
  for (vbf::TextBox* box : {&Text1, &Text2})
    box->GotFocus += [box] {
      box->setSelStart(0);
      box->setSelLength(static_cast<int>(box->text().size()));
    };
  Combo1.GotFocus += [this] {
    Combo1.setSelStart(0);
    Combo1.setSelLength(static_cast<int>(Combo1.text().size()));
  };
}

// The lookup has to come before the trial, because opening the stream would truncate an existing
// profile. Names that differ only in case count as a clash. A name that JoinCheckedName does not
// accept gives no path and ends in the second warning.
bool frmAddProfile::profileFileIsFree() {
  const std::string file = OwnProfileFileName(Combo1.text(), Text1.text());
  const auto path = common::JoinCheckedName(folder_, file);
  if (path && common::FindFileIgnoringCase(*path)) {
    runtime().host().beep();
    runtime().host().msgBox(kProfileExists, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(28));
    return false;
  }
  bool made = false;
  if (path) {
    // The stream is a temporary and closes at the end of this statement, so the file is no longer
    // held open when it is removed.
    made = std::ofstream(*path, std::ios::binary).good();
    std::error_code ec;
    if (made) fs::remove(*path, ec);
  }
  if (made) return true;
  runtime().host().beep();
  runtime().host().msgBox(kCannotCreate, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, common::str(154));
  return false;
}

// Repeats the defaults of the focus handlers, since OK can be reached without a field having been
// left. After a warning the dialog stays open with its texts for another try.
void frmAddProfile::onOK() {
  if (trimmed(Combo1.text()).empty()) Combo1.setText(kDefaultCategory);
  if (Text1.text().empty()) Text1.setText(kDefaultName);
  if (profileFileIsFree()) hide();
}

void frmAddProfile::cancel() {
  // Emptied before hiding, so that whoever waits for the dialog to hide finds the cancelled state.
  Combo1.setText("");
  hide();
}

}  // namespace profiles
