#include "main/pages/openings/frm_filebox4_redux.h"

#include <cstdlib>
#include <initializer_list>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/ui/number_pattern.h"
#include "main/pages/openings/form_layouts.h"
#include "main/pages/windows/opening_controls.h"
#include "main/shell/options_dialog.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages::openings {
namespace {

namespace rec = common::records;
using common::str;

}  // namespace

PageTraits frmFilebox4_redux::Traits() {
  PageTraits t;
  t.key = "FB4_redux";
  t.recordLength = rec::TransparentRecordLayout::kLength;
  t.height = kNewOpeningLayout.height;
  t.hasSkeleton = false;
  t.refusesLockedHelpValue = true;
  return t;
}

frmFilebox4_redux::frmFilebox4_redux(vbf::Runtime& rt, PageServices& services, NewOpeningRequest request)
    : DataPage(rt, "frmFilebox4_redux", services, Traits()), OpeningTabs(*this, services),
      mnuUpravy(*this, "mnuUpravy"), mnuFormular(*this, "mnuFormular"), mnuPomucky(*this, "mnuPomucky"),
      mnuKonec(*this, "mnuKonec"), mnuUpravyItem(*this, "mnuUpravyItem", {0, 1, 2, 3, 4, 5}, &mnuUpravy),
      mnuPomuckyItem(*this, "mnuPomuckyItem", {0}, &mnuPomucky), mnuClearForm(*this, "mnuClearForm", &mnuFormular),
      Label4(*this, "Label4", &Frame6), request_(std::move(request)),
      handOver_(*this, [this](int16_t row) -> std::optional<BridgeRowTarget> {
        if (row < 4 || row > 6) return std::nullopt;  // the jamb, head and sill junctions, txtNumber(3..5)
        return BridgeRowTarget{&txtNumber[row - 1], nullptr, BridgeKind::Linear};
      }, request_.tempFolder) {
  shadingCatalogues = request_.shading;
  requirement = {request_.taskBase, request_.calculationType, [this] { return request_.zoneTemperature; }};
  zoneTemperatureText = [this] {
    if (request_.zoneTemperatureText) return *request_.zoneTemperatureText;
    return common::FormatNumberMask(request_.zoneTemperature, "#0.0", this->services().decimalSeparator());
  };
  loadTexts();
  vbf::applyLayout(*this, kNewOpeningLayout);
  LayoutApplied();
  // The type's frame and glazing values on the second tab are for reading: only the type choice fills
  // them, and the tab strip shows the derivation the type used.
  for (vbf::Control* panel : std::initializer_list<vbf::Control*>{&Frame2, &Frame9, &Frame10, &pSSTab1})
    panel->setEnabled(false);
  wireMenus();
  // The chosen name is looked up as a stored opening's type is when it is shown: of two types of the
  // same name the later one is taken.
  txtString.Click += [this] {
    if (!showing_) ChooseWindowType(ChosenWindowTypeIndex());
  };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { WindowTypeMenu(m.key); };
  Combo1.Click += [this] { OrientationShading(); };
  Load += [this] {
    FitMarksToScreen(runtime().host().screen().dpi);
    // The orientations fit the list whole; the window types and the requirement codes show a screenful.
    vbf::SetComboDropDownRows(Combo1, 10);
    vbf::SetComboDropDownRows(txtString, 20);
    vbf::SetComboDropDownRows(cmbTyp, 20);
    LoadWindowTypes();
    initOpening();
  };
  QueryUnload += [this](bool& cancel) {
    if (pageFile() != nullptr && !CloseChecks()) cancel = true;
  };
  Unload += [this] {
    (void)shell::SaveFormPosition(this->services().shell.store, *this, "FB4_redux");  // the opener places it there again
    if (pageFile() == nullptr) return;
    // After a discard the page shows another opening of the zone, which it never edited: it stays as
    // stored.
    if (!closingUnstored() && !discarded_) StoreCurrentForm();
    ClosePageFile();
  };
}

void frmFilebox4_redux::loadTexts() {
  const std::string file = request_.openingFile.string();
  const int zone = file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0;
  setCaption(str(1191) + std::to_string(zone) + " : Zadání nové výplně otvoru");
  mnuUpravy.setCaption(str(658));
  const int edit[] = {659, 660, 0, 661, 662, 663};
  for (int i = 0; i < 6; ++i) mnuUpravyItem[i].setCaption(edit[i] != 0 ? str(edit[i]) : "-");
  mnuFormular.setCaption(str(668));
  mnuClearForm.setCaption(str(2005));
  mnuPomucky.setCaption(str(676));
  mnuPomuckyItem[0].setCaption(str(677));
  mnuKonec.setCaption(str(690));
  Label4.setCaption(str(9503));
}

void frmFilebox4_redux::wireMenus() {
  for (const int i : {0, 1, 3, 4, 5}) mnuUpravyItem[i].Click += [this, i] { EditMenuCommand(i); };
  mnuClearForm.Click += [this] { ClearFormAsk(); };
  mnuKonec.Click += [this] { (void)unload(); };  // the closing's checks still run
  mnuPomuckyItem[0].setShortcut("{F1}");  // the data pages' key of the field help
  mnuPomuckyItem[0].Click += [this] { ShowFieldHelp(); };
  // The task's options are restricted by the dialog itself; the openings' default shading is this page's.
  WireOpeningTools(mnuPomuckyItem, handOver_, nullptr,
                   [](shell::frmVolby& options) { options.chkStineni.setEnabled(false); });
  // The junctions are typed only where the zone lets them be.
  for (int i : {3, 4, 5}) txtNumber[i].setEnabled(request_.junctionInput);
  for (int i : {6, 7, 8, 9, 10, 11}) Label2[i].setEnabled(request_.junctionInput);
}

void frmFilebox4_redux::initOpening() {
  if (!OpenPageFile(request_.openingFile)) return;
  // Showing the file's last record would write its shading as the last used: read it before.
  startShading_ = windows::LastMovableShading(services().shell.store, services().decimalSeparator());
  const bool reuse = pageFile()->count() == 1 && [this] {
    const auto bytes = ReadForm(1);
    return bytes && rec::is_form_empty(rec::TransparentRecord::from_bytes(*bytes));
  }();
  if (reuse) {
    InitFormFile(1);  // the file's only, empty record under its id
    ClearFormControls(false);
    StoreCurrentForm();
  } else {
    // An empty file gets its new opening from InitFormFile itself; counted after it, the file would
    // hold that one and get a second, blank opening under an id of its own. The zone's other openings
    // were only shown on the way, never edited: they stay as stored (an older one is not rewritten in
    // the present version).
    const auto stored = static_cast<int32_t>(pageFile()->count());
    InitFormFile(stored);
    if (stored >= 1) AppendEmptyForm(kShowOnLoad, false);
  }
  startShading_.reset();
  Combo1.setListIndex(request_.orientation >= 0 && request_.orientation <= 8 ? request_.orientation : 0);
  StoreCurrentForm();  // the file holds the new opening before anything is typed
}

void frmFilebox4_redux::ShowFormRecord(int) {
  showing_ = true;
  setHourglass(true);
  auto r = bufferAs<rec::TransparentRecord>();
  ShowOpening(r);
  setBuffer(r);
  setHourglass(false);
  showing_ = false;
}

std::vector<FieldBox> frmFilebox4_redux::DomainBoxes() const { return windows::OpeningBoxes(); }

void frmFilebox4_redux::GatherFormControls() {
  setHourglass(true);
  auto r = bufferAs<rec::TransparentRecord>();
  GatherOpening(r);
  setBuffer(r);
  setHourglass(false);
}

void frmFilebox4_redux::ClearFormControls(bool reset) {
  const bool was = showing_;
  showing_ = true;
  const windows::MovableShadingInputs last =
      startShading_ ? *startShading_ : windows::LastMovableShading(services().shell.store, services().decimalSeparator());
  const int orientation = Combo1.listIndex();  // the construction's, not reset
  rec::TransparentRecord r;
  ClearOpening(r, services().shell.options.ImplicitShading);
  setBuffer(r);
  if (orientation >= 0) Combo1.setListIndex(orientation);
  // A new opening, or the file's only record taken over, may start with the movable shading last used.
  if (!reset && windows::UseLastMovableShading(services().shell.store)) SetMovableShading(last);
  showing_ = was;
}

bool frmFilebox4_redux::IsFormEmpty() const { return rec::is_form_empty(bufferAs<rec::TransparentRecord>()); }

void frmFilebox4_redux::BlankFormMade() {
  auto r = bufferAs<rec::TransparentRecord>();
  r.set_f32("OpeningId", nextOpeningId());
  setBuffer(r);
}

// A closing answered Storno or a catalogue hand-over stores the opening and leaves it shown: what the
// boxes show is what the file holds, so a box typed back afterwards is written again.
void frmFilebox4_redux::FormStored() { OpeningStored(); }

float frmFilebox4_redux::nextOpeningId() {
  return windows::NextOpeningId(*request_.lastOpeningId, runtime().host());
}

void frmFilebox4_redux::ChooseWindowType(int index) {
  if (index < 0 || index >= static_cast<int>(windowTypes().size())) NoWindowType();
  else TakeWindowType(windowTypes()[static_cast<std::size_t>(index)]);
}

void frmFilebox4_redux::WindowTypeMenu(const std::string& key) {
  const std::string chosen(platform::text::trim_blanks(txtString.text()));
  // The page shows the hourglass while the window-type page is open over it.
  std::function<bool(int32_t)> openTypePage;
  if (request_.openWindowTypePage)
    openTypePage = [this](int32_t typeNumber) {
      setHourglass(true);
      const bool shown = request_.openWindowTypePage(typeNumber);
      setHourglass(false);
      return shown;
    };
  if (!UseWindowTypeMenu(key, openTypePage)) return;
  // The type is chosen again after the type page closed, so that what was changed there reaches the
  // opening; a renamed type is found under the name the shown record gives it, else none is chosen.
  int p = WindowTypeIndexOf(chosen);
  if (p < 0) p = WindowTypeIndexOf(txtString.text());
  showing_ = true;
  txtString.setListIndex(p);
  showing_ = false;
  ChooseWindowType(p);
}

void frmFilebox4_redux::discard() {
  kept_ = false;
  discarded_ = FormCount() > 1;
  DeleteCurrentForm();  // the file's only record is blanked instead
}

bool frmFilebox4_redux::CloseChecks() {
  // A form the store refuses keeps the page open on it, unless the user ends the entry anyway.
  if (!StoreBeforeClosing()) return false;
  vbf::Host& host = runtime().host();
  constexpr const char* kCrLf = "\r\n";
  const auto answer = host.msgBox(
      std::string("Chcete nově vytvořenou výplň otvoru použít a vložit ji do zadávané neprůsvitné konstrukce?") +
          kCrLf + kCrLf +
          "Odpovíte-li ANO, přidá se ke stávajícím výplním otvorů nově zadaná výplň. Odpovíte-li NE, zůstanou "
          "stávající výplně beze změny." + kCrLf + "Stiskem tlačítka STORNO/ZRUŠIT se vrátíte zpět do formuláře.",
      vbf::MsgButtons::YesNoCancel, vbf::MsgIcon::Question, "Konec práce s formulářem");
  if (answer == vbf::MsgResult::Cancel) return false;
  if (answer == vbf::MsgResult::No) {
    discard();
    return true;
  }
  kept_ = true;
  const auto r = opening();
  if (r.i16("IncludeInCalculation") != 1) return true;
  const bool checks = services().shell.options.CheckFormsOnClose;
  const auto ask = [&host](const std::string& text) {
    host.beep();
    return host.msgBox(text, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, str(28)) == vbf::MsgResult::Yes;
  };
  const auto drop = [this] {
    discard();
    return true;
  };
  if (rec::is_form_empty(r)) {
    if (!checks) return drop();
    if (!ask(std::string("Pro novou výplň otvoru nejsou zadána všechna potřebná data.") + kCrLf +
             "Výplň otvoru nebude možné vložit do neprůsvitné konstrukce." + kCrLf + kCrLf + str(794)))
      return false;
    return drop();
  }
  if (platform::text::trim_blanks(r.text("WindowTypeName")).empty()) {
    if (ask(std::string("Nebyl vybrán typ nové výplně otvoru, takže součinitel prostupu tepla této konstrukce je "
                        "nulový.") + kCrLf + str(17426) + kCrLf + kCrLf + str(17427)))
      return false;
    return drop();
  }
  if (request_.calculationType != 1 && request_.calculationType != 2 && !(r.f32("RequiredU20") > 0) && checks &&
      !ask(std::string("Není zadán požadovaný součinitel prostupu tepla UN20.") + kCrLf + kCrLf + str(8349) + kCrLf +
           kCrLf + str(794)))
    return false;
  if (!(r.f32("Width") * r.f32("Height") > 0) || r.i16("WindowCount") < 1) {
    if (!checks) return drop();
    if (!ask(std::string("Je zadána nulová šířka okna nebo výška okna nebo počet oken.") + kCrLf + kCrLf +
             str(15239) + kCrLf + kCrLf + str(794)))
      return false;
    return drop();
  }
  return true;
}

}  // namespace pages::openings
