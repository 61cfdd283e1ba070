#include "main/pages/openings/frm_filebox4_redux.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/string_table.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/openings/form_layouts.h"
#include "main/pages/openings/opening_selection.h"
#include "main/pages/windows/opening_requirements.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages::openings {
namespace {

namespace rec = common::records;
using Layout = rec::TransparentRecordLayout;
constexpr const char* kCrLf = "\r\n";

// The number fields: box, record field, decimals shown.
struct NumberField {
  int index;
  rec::TransparentRecord::F32 field;
  int minDecimals, maxDecimals;
};
const NumberField kNumbers[] = {{0, "Width", 2, 4},  {1, "Height", 2, 4},       {2, "UValue", 2, 4},
                                {6, "SolarTransmittance", 2, 4}, {7, "GlazingCorrectionFactor", 2, 4},
                                {13, "TemperatureReductionFactor", 2, 4}, {14, "RequiredU20", 2, 3},
                                {24, "RequiredUSpecific", 2, 3}, {27, "RecommendedU", 2, 3}, {16, "Slope", 1, 1}};
constexpr int kRequired[] = {14, 24, 27};
constexpr int kRequiredLabels[] = {20, 61, 63, 66};

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// The row of the code, compared trimmed and in any case; -1 for none.
int FindCodeIndex(const vbf::ComboBox& codes, std::string_view code) {
  const std::string wanted = platform::text::to_upper(platform::text::trim_blanks(code));
  if (wanted.empty()) return -1;
  for (int i = 0; i < codes.listCount(); ++i)
    if (platform::text::to_upper(platform::text::trim_blanks(codes.list(i))) == wanted) return i;
  return -1;
}

}  // namespace

frmFilebox4_redux::frmFilebox4_redux(vbf::Runtime& rt, PageServices& services, NewOpeningRequest request)
    : vbf::Form(rt, "frmFilebox4_redux"), mnuKonec(*this, "mnuKonec"), chkZahrnout(*this, "chkZahrnout"),
      Label2(*this, "Label2", {0, 1, 2, 3, 5, 12, 13, 18, 19, 20, 22, 26, 61, 63, 64, 66, 67}),
      lblJ(*this, "lblJ", {0, 1, 2, 3, 4, 5}), txtString(*this, "txtString"), Combo1(*this, "Combo1"),
      cmbTyp(*this, "cmbTyp"), cmbTyp_KOD(*this, "cmbTyp_KOD"), lblID(*this, "lblID"),
      txtKomentar(*this, "txtKomentar"), txtArea(*this, "txtArea"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 6, 7, 12, 13, 14, 16, 24, 27}), services_(services),
      request_(std::move(request)), record_(rec::new_transparent_record(0, false)) {
  vbf::applyLayout(*this, kNewOpeningLayout);
  loadTexts();
  wireFields();
  Load += [this] {
    types_ = LoadWindowTypes(request_.taskBase);
    txtString.clear();
    for (const WindowTypeEntry& t : types_) txtString.addItem(t.name);
    initOpening();
  };
  QueryUnload += [this](bool& cancel) {
    if (recordNumber_ != 0 && !CloseChecks()) cancel = true;
  };
  mnuKonec.Click += [this] { (void)unload(); };
}

void frmFilebox4_redux::loadTexts() {
  const std::string file = request_.openingFile.string();
  const int zone = file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0;
  setCaption(common::str(1191) + std::to_string(zone) + " : Zadání nové výplně otvoru");
  mnuKonec.setCaption(common::str(690));
  chkZahrnout.setCaption("zahrnout výplň otvoru do výpočtu");
  const std::pair<int, const char*> captions[] = {
      {0, "Typ výplně:"}, {67, "Komentář:"}, {5, "Orientace:"}, {1, "Šířka:"}, {2, "Výška:"},
      {18, "Počet oken zadaného typu (tj. zcela shodných oken včetně orientace) v zóně:"},
      {22, "Započítaná plocha:"}, {3, "Součinitel prostupu tepla:"}, {12, "Propustnost slunečního záření zasklení:"},
      {13, "Korekční činitel zasklení:"}, {20, "Požadovaná hodnota U,N,20:"}, {19, "Činitel teplotní redukce:"},
      {26, "Sklon výplně otvoru (od vodorovné roviny):"}, {64, "Typ:"},
      {61, "Požadovaná a doporučená hodnota U,rq/U,rec podle ČSN 730540-2 pro konkrétní podmínky:"}, {63, "/"},
      {66, "W/(m2K)"}};
  for (const auto& [i, text] : captions) Label2[i].setCaption(text);
  const char* units[] = {"m", "m", "m2", "W/(m2K)", "W/(m2K)", "st."};
  for (int i = 0; i < 6; ++i) lblJ[i].setCaption(units[i]);
  txtString.setToolTipText("Výběr z již zadaných typů výplní");
  txtString.setStyle(vbf::ComboStyle::DropDownList);
  txtString.setDropDownRows(20);
  Combo1.setStyle(vbf::ComboStyle::DropDownList);
  Combo1.setDropDownRows(10);
  for (int id : {1306, 946, 1308, 947, 1310, 949, 1312, 948, 1314}) Combo1.addItem(common::str(id));
  cmbTyp.setStyle(vbf::ComboStyle::DropDownList);
  windows::FillOpeningRequirementLists(cmbTyp_KOD, cmbTyp);
  cmbTyp_KOD.setVisible(false);
  txtArea.setEnabled(false);
  txtKomentar.setMaxLength(150);
}

void frmFilebox4_redux::wireFields() {
  txtString.Click += [this] { ChooseWindowType(txtString.listIndex()); };
  cmbTyp.Click += [this] { RequirementTypeClicked(); };
  for (const NumberField& f : kNumbers) {
    vbf::TextBox& box = txtNumber[f.index];
    box.LostFocus += [this, &box, f] {
      const std::string text = PatternText(number(f.index), f.minDecimals, f.maxDecimals, services_.decimalSeparator());
      if (text != box.text()) box.setText(text);
    };
  }
  txtNumber[12].LostFocus += [this] {
    const std::string text = PatternText(std::nearbyint(number(12)), 0, 0, services_.decimalSeparator());
    if (text != txtNumber[12].text()) txtNumber[12].setText(text);
  };
  for (int i : {0, 1, 12}) txtNumber[i].Change += [this] { updateArea(); };
}

double frmFilebox4_redux::number(int i) const {
  return common::TextToNumber(txtNumber[i].text(), services_.decimalSeparator());
}

void frmFilebox4_redux::updateArea() {
  txtArea.setText(PatternText(number(0) * number(1) * number(12), 2, 2, services_.decimalSeparator()));
}

void frmFilebox4_redux::initOpening() {
  auto records = rec::read_records<Layout>(request_.openingFile);
  std::vector<rec::TransparentRecord> all = records ? *records : std::vector<rec::TransparentRecord>{};
  if (!records && records.error().kind != rec::RecordFileError::Kind::NotFound) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  const bool implicit = services_.shell.options.ImplicitShadingWalls;
  if (all.size() == 1 && rec::is_form_empty(all[0])) {
    record_ = rec::new_transparent_record(all[0].f32("OpeningId"), implicit);  // the blank opening under its id
    recordNumber_ = 1;
  } else {
    float& last = *request_.lastOpeningId;
    last += 1;
    if (last > rec::kMaxOpeningId) {
      runtime().host().beep();
      runtime().host().msgBox("Bylo dosaženo maximální možné ID číslo výplně otvoru (9 999 999).", vbf::MsgButtons::OK,
                              vbf::MsgIcon::Critical, common::str(28));
    }
    record_ = rec::new_transparent_record(last, implicit);
    recordNumber_ = all.size() + 1;
  }
  record_.set_i16("Orientation", static_cast<int16_t>(request_.orientation));
  showRecord();
  store();  // the file holds the new opening before anything is typed
}

void frmFilebox4_redux::showRecord() {
  const char sep = services_.decimalSeparator();
  chkZahrnout.setValue(record_.i16("IncludeInCalculation") == 1 ? 1 : 0);
  txtString.setListIndex(-1);
  txtKomentar.setText(Trimmed(record_.text("Comment")));
  for (const NumberField& f : kNumbers) txtNumber[f.index].setText(PatternText(record_.f32(f.field), f.minDecimals, f.maxDecimals, sep));
  txtNumber[12].setText(std::to_string(record_.i16("WindowCount")));
  const int orientation = record_.i16("Orientation");
  Combo1.setListIndex(orientation >= 0 && orientation <= 8 ? orientation : 0);
  // The code's values first, then the stored ones above 0 (typed by hand or computed earlier) over them.
  const int code = FindCodeIndex(cmbTyp_KOD, record_.text("RequirementCode"));
  if (code == cmbTyp.listIndex()) RequirementTypeClicked();
  else cmbTyp.setListIndex(code);
  for (const NumberField& f : kNumbers)
    if (std::find(std::begin(kRequired), std::end(kRequired), f.index) != std::end(kRequired) && record_.f32(f.field) > 0)
      txtNumber[f.index].setText(PatternText(record_.f32(f.field), f.minDecimals, f.maxDecimals, sep));
  lblID.setCaption(PatternText(record_.f32("OpeningId"), 0, 7, sep));
  lblID.setToolTipText("Interní identifikátor okna: " + lblID.caption());
  updateArea();
}

void frmFilebox4_redux::gather() {
  record_.set_text("VersionTag", rec::kTransparentVersionTag);
  record_.set_i16("IncludeInCalculation", static_cast<int16_t>(chkZahrnout.value()));
  record_.set_text("WindowTypeName", Trimmed(txtString.text()));
  record_.set_text("Comment", Trimmed(txtKomentar.text()));
  for (const NumberField& f : kNumbers) record_.set_f32(f.field, static_cast<float>(number(f.index)));
  const double count = std::nearbyint(number(12));
  record_.set_i16("WindowCount", static_cast<int16_t>(std::clamp(count, -32768.0, 32767.0)));
  if (Combo1.listIndex() >= 0) record_.set_i16("Orientation", static_cast<int16_t>(Combo1.listIndex()));
  if (cmbTyp_KOD.listIndex() >= 0) record_.set_text("RequirementCode", Trimmed(cmbTyp_KOD.text()));
}

void frmFilebox4_redux::store() {
  gather();
  auto records = rec::read_records<Layout>(request_.openingFile);
  const bool unreadable = !records && records.error().kind != rec::RecordFileError::Kind::NotFound;
  std::vector<rec::TransparentRecord> all = records ? *records : std::vector<rec::TransparentRecord>{};
  if (unreadable || recordNumber_ == 0) {  // never rewrite a file that could not be read whole
    runtime().host().beep();
    runtime().host().msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  if (recordNumber_ > all.size()) all.resize(recordNumber_, rec::new_transparent_record(0, false));
  all[recordNumber_ - 1] = record_;
  if (!rec::write_records<Layout>(request_.openingFile, all)) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(1094), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
  }
}

void frmFilebox4_redux::ChooseWindowType(int index) {
  if (index < 0 || index >= static_cast<int>(types_.size())) return;
  const WindowTypeEntry& t = types_[static_cast<std::size_t>(index)];
  const char sep = services_.decimalSeparator();
  const auto show = [this, sep](int i, float v, int minD, int maxD) { txtNumber[i].setText(PatternText(v, minD, maxD, sep)); };
  show(2, t.uw, 2, 4);
  if (t.width && *t.width > 0) show(0, *t.width, 2, 4);
  if (t.height && *t.height > 0) show(1, *t.height, 2, 4);
  if (t.glazingFactor) show(7, *t.glazingFactor, 2, 4);
  show(6, t.g, 2, 4);
  show(16, t.slope, 1, 1);
  record_.set_f32("Emissivity", t.emissivity);
  record_.set_text("RequirementCode", t.code);
  // The type's code, whose values follow the type's own U,N,20; a code not in the list leaves the choice.
  if (const int code = FindCodeIndex(cmbTyp_KOD, t.code); code >= 0) {
    if (code == cmbTyp.listIndex()) RequirementTypeClicked();
    else cmbTyp.setListIndex(code);
  }
}

void frmFilebox4_redux::RequirementTypeClicked() {
  const int position = cmbTyp.listIndex();
  if (position < cmbTyp_KOD.listCount()) cmbTyp_KOD.setListIndex(position);
  for (int i : kRequired) {
    txtNumber[i].setEnabled(false);
    txtNumber[i].setText("");
  }
  for (int i : kRequiredLabels) Label2[i].setEnabled(false);
  if (position < 0) return;
  const windows::OpeningRequirement r =
      windows::RequirementOfCode(request_.taskBase, cmbTyp_KOD.text(), txtString.text(), request_.zoneTemperature);
  if (r.handEntry) {
    if (request_.calculationType != 0) return;
    for (int i : kRequired) txtNumber[i].setEnabled(true);
    for (int i : kRequiredLabels) Label2[i].setEnabled(true);
    return;
  }
  const char sep = services_.decimalSeparator();
  const std::pair<int, float> values[] = {{14, r.un20}, {24, r.urq}, {27, r.urec}};
  for (const auto& [i, v] : values) txtNumber[i].setText(PatternText(v, 2, 3, sep));
}

void frmFilebox4_redux::discard() {
  auto records = rec::read_records<Layout>(request_.openingFile);
  if (!records) return;
  if (records->size() > 1) {
    records->erase(records->begin() + static_cast<std::ptrdiff_t>(recordNumber_ - 1));
  } else if (!records->empty()) {
    records->front() = rec::new_transparent_record(records->front().f32("OpeningId"), false);
  }
  (void)rec::write_records<Layout>(request_.openingFile, *records);
  recordNumber_ = 0;
}

bool frmFilebox4_redux::CloseChecks() {
  store();
  vbf::Host& host = runtime().host();
  const auto answer = host.msgBox(
      std::string("Chcete nově vytvořenou výplň otvoru použít a vložit ji do zadávané neprůsvitné konstrukce?") +
          kCrLf + kCrLf +
          "Odpovíte-li ANO, přidá se ke stávajícím výplním otvorů nově zadaná výplň. Odpovíte-li NE, zůstanou "
          "stávající výplně beze změny." + kCrLf + "Stiskem tlačítka STORNO/ZRUŠIT se vrátíte zpět do formuláře.",
      vbf::MsgButtons::YesNoCancel, vbf::MsgIcon::Question, "Konec práce s formulářem");
  if (answer == vbf::MsgResult::Cancel) return false;
  if (answer == vbf::MsgResult::No) {
    kept_ = false;
    discard();
    return true;
  }
  kept_ = true;
  if (record_.i16("IncludeInCalculation") != 1) return true;
  const bool checks = services_.shell.options.CheckFormsOnClose;
  const auto ask = [&host](const std::string& text) {
    host.beep();
    return host.msgBox(text, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, common::str(28)) == vbf::MsgResult::Yes;
  };
  const auto drop = [this] {
    kept_ = false;
    discard();
    return true;
  };
  if (rec::is_form_empty(record_)) {
    if (!checks) return drop();
    if (!ask(std::string("Pro novou výplň otvoru nejsou zadána všechna potřebná data.") + kCrLf +
             "Výplň otvoru nebude možné vložit do neprůsvitné konstrukce." + kCrLf + kCrLf + common::str(794)))
      return false;
    return drop();
  }
  if (Trimmed(record_.text("WindowTypeName")).empty()) {
    if (ask(std::string("Nebyl vybrán typ nové výplně otvoru, takže součinitel prostupu tepla této konstrukce je "
                        "nulový.") + kCrLf + common::str(17426) + kCrLf + kCrLf + common::str(17427)))
      return false;
    return drop();
  }
  if (request_.calculationType != 1 && request_.calculationType != 2 && !(record_.f32("RequiredU20") > 0) && checks &&
      !ask(std::string("Není zadán požadovaný součinitel prostupu tepla UN20.") + kCrLf + kCrLf + common::str(8349) +
           kCrLf + kCrLf + common::str(794)))
    return false;
  if (!(record_.f32("Width") * record_.f32("Height") > 0) || record_.i16("WindowCount") < 1) {
    if (!checks) return drop();
    if (!ask(std::string("Je zadána nulová šířka okna nebo výška okna nebo počet oken.") + kCrLf + kCrLf +
             common::str(15239) + kCrLf + kCrLf + common::str(794)))
      return false;
    return drop();
  }
  return true;
}

}  // namespace pages::openings
