#include "main/catalogues/shading/frm_win_mov_shad.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/shading/form_layouts.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/windows/movable_shading_controls.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace shading {
namespace {

using common::str;
using pages::windows::MovableShadingInputs;
constexpr std::string_view kPositionKey = "frmWinMovShad";

}  // namespace

frmWinMovShad::frmWinMovShad(vbf::Runtime& rt, shell::ShellState& state, MovableShadingCatalogue catalogue)
    : vbf::Form(rt, "frmWinMovShad"),
      Outline1(*this, "Outline1"), SSPanel3(*this, "SSPanel3"), Label23(*this, "Label23", {0, 1, 2}),
      txtNazev(*this, "txtNazev"), tNotes(*this, "tNotes"), Frame15(*this, "Frame15"),
      chkPouzitaClona(*this, "chkPouzitaClona", &Frame15), chkDetStineni(*this, "chkDetStineni", &Frame15),
      chkZaluzie45(*this, "chkZaluzie45", &Frame15), Label16(*this, "Label16", {1, 16, 19, 20, 21}, &Frame15),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3}, &Frame15), Frame16(*this, "Frame16", &Frame15),
      optPoloha(*this, "optPoloha", {0, 1, 2}, &Frame16), cmbOvladani(*this, "cmbOvladani", &Frame15),
      cmdVymazat(*this, "cmdVymazat"), cmdPouzit(*this, "cmdPouzit"), cmdNavrat(*this, "cmdNavrat"), state_(state),
      catalogue_(std::move(catalogue)) {
  vbf::applyLayout(*this, kWinMovShadLayout);
  setTexts();
  wire();
  Load += [this] {
    RebuildList({});
    ShowDevice(Outline1.listCount() > 0 ? Outline1.list(0) : std::string());
  };
  Unload += [this] { (void)shell::SaveFormPosition(state_.store, *this, kPositionKey); };
}

void frmWinMovShad::setTexts() {
  setCaption(str(20176));
  Label23[0].setCaption(str(20178));
  Label23[1].setCaption(str(282));
  Label23[2].setCaption(str(20191));
  Frame15.setCaption(str(20177));
  chkPouzitaClona.setCaption(str(19561));
  chkDetStineni.setCaption(str(19562));
  chkZaluzie45.setCaption(str(19577));
  const std::pair<int, int> labels[] = {{20, 19564}, {1, 19563}, {16, 19575}, {19, 19576}, {21, 19565}};
  for (const auto& [i, text] : labels) Label16[i].setCaption(str(text));
  Frame16.setCaption(str(19571));
  for (int i = 0; i < 3; ++i) optPoloha[i].setCaption(str(19572 + i));
  cmbOvladani.setStyle(vbf::ComboStyle::DropDownList);
  for (int id : pages::windows::kControlModeTexts) cmbOvladani.addItem(str(id));
  cmdVymazat.setCaption(str(20179));
  cmdPouzit.setCaption(str(20180));
  cmdNavrat.setCaption(str(180));
  cmdNavrat.setCancel(true);
}

void frmWinMovShad::wire() {
  const auto edited = [this] {
    if (!loading_) dirty_ = true;
  };
  for (vbf::TextBox* box : {&txtNazev, &tNotes}) box->Change += edited;
  for (int i = 0; i < 4; ++i) txtNumber[i].Change += edited;
  for (vbf::CheckBox* check : {&chkPouzitaClona, &chkDetStineni, &chkZaluzie45})
    check->Click += [this, edited] {
      edited();
      applyEnabling();
    };
  for (int i = 0; i < 3; ++i) optPoloha[i].Click += edited;
  cmbOvladani.Click += edited;
  txtNazev.KeyPress += [this](int& key) {
    if (key != '{' && key != ',' && key != '}' && key != '\\') return;
    runtime().host().beep();
    key = 0;
  };
  txtNazev.LostFocus += [this] {
    std::string name(platform::text::trim_blanks(txtNazev.text()));
    if (const auto comma = name.find(','); comma != std::string::npos) {
      runtime().host().beep();
      runtime().host().msgBox(str(243), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(28));
      name.resize(comma);
    }
    if (name != txtNazev.text()) txtNazev.setText(name);
  };
  Outline1.Click += [this] {
    const int i = Outline1.listIndex();
    if (i < 0 || loading_) return;
    const std::string name = Outline1.list(i);
    CommitPendingEdits();
    ShowDevice(name);
  };
  Outline1.DblClick += [this] { cmdPouzit.Click(); };
  cmdPouzit.Click += [this] {
    CommitPendingEdits();
    chosen_ = OnScreen();
    hide();
  };
  cmdNavrat.Click += [this] {
    CommitPendingEdits();
    chosen_.reset();
    hide();
  };
  cmdVymazat.Click += [this] { DeleteDevice(); };
}

void frmWinMovShad::applyEnabling() { pages::windows::ApplyMovableShadingEnabling(*this, {0, 1, 2, 3}); }

MovableShadingDevice frmWinMovShad::OnScreen() const {
  return {std::string(platform::text::trim_blanks(txtNazev.text())), tNotes.text(),
          pages::windows::ReadMovableShading(*this, {0, 1, 2, 3}, state_.decimalSeparator())};
}

void frmWinMovShad::RebuildList(std::string_view select) {
  loading_ = true;
  Outline1.clear();
  for (const std::string& name : catalogue_.Names()) Outline1.addItem(name);
  SSPanel3.setCaption(std::to_string(catalogue_.Count()) + str(163));
  for (int i = 0; i < Outline1.listCount(); ++i)
    if (Outline1.list(i) == select) Outline1.setListIndex(i);
  loading_ = false;
}

void frmWinMovShad::ShowDevice(std::string_view name) {
  loading_ = true;
  const auto device = name.empty() ? std::nullopt : catalogue_.Find(name);
  const MovableShadingDevice d = device ? *device : MovableShadingDevice{};
  shownName_ = d.name;
  const char sep = state_.decimalSeparator();
  txtNazev.setText(d.name);
  tNotes.setText(d.comment);
  pages::windows::ShowMovableShading(*this, {0, 1, 2, 3}, d.inputs, sep);
  for (int i = 0; i < Outline1.listCount(); ++i)
    if (Outline1.list(i) == d.name) Outline1.setListIndex(i);
  applyEnabling();
  dirty_ = false;
  loading_ = false;
}

void frmWinMovShad::refused() {
  runtime().host().beep();
  runtime().host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
}

void frmWinMovShad::CommitPendingEdits() {
  if (!dirty_ || shownName_.empty()) return;
  dirty_ = false;
  vbf::Host& host = runtime().host();
  host.beep();
  if (host.msgBox(str(161), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes) {
    ShowDevice(shownName_);
    return;
  }
  MovableShadingDevice d = OnScreen();
  if (d.name.empty()) d.name = shownName_;
  const auto fold = [](std::string_view s) { return platform::text::to_upper(platform::text::trim_blanks(s)); };
  if (fold(d.name) != fold(shownName_) && catalogue_.IsNameTaken(d.name)) {
    host.beep();
    host.msgBox(str(20192), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    ShowDevice(shownName_);
    return;
  }
  if (catalogue_.Replace(shownName_, d) == CatalogueWrite::Refused) {
    refused();
    ShowDevice(shownName_);
    return;
  }
  RebuildList(d.name);
  ShowDevice(d.name);
}

void frmWinMovShad::DeleteDevice() {
  vbf::Host& host = runtime().host();
  host.beep();
  if (Outline1.listCount() < 2) {
    host.msgBox(str(20184) + "\r\n" + str(20185), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  if (host.msgBox(str(20186) + platform::text::to_upper(shownName_) + " ?", vbf::MsgButtons::YesNo,
                  vbf::MsgIcon::Question, str(157)) != vbf::MsgResult::Yes) {
    CommitPendingEdits();
    return;
  }
  if (catalogue_.Remove(shownName_) == CatalogueWrite::Refused) refused();
  RebuildList({});
  ShowDevice(Outline1.listCount() > 0 ? Outline1.list(0) : std::string());
}

std::optional<MovableShadingInputs> PickMovableShadingDevice(vbf::Runtime& rt, shell::ShellState& state) {
  MovableShadingCatalogue catalogue(state.userFolder);
  if (!catalogue.Exists()) return std::nullopt;
  frmWinMovShad window(rt, state, std::move(catalogue));
  shell::RestoreFormPosition(window, kPositionKey, state.placement());
  window.show(true);
  std::optional<MovableShadingInputs> chosen;
  if (window.Chosen()) chosen = window.Chosen()->inputs;
  if (window.loaded()) (void)window.unload();
  return chosen;
}

void SaveMovableShadingDevice(vbf::Runtime& rt, shell::ShellState& state, const MovableShadingInputs& inputs) {
  MovableShadingCatalogue catalogue(state.userFolder);
  if (!catalogue.Exists()) return;
  const auto named = dialogs::AskShadingDeviceName(rt, state);
  if (!named) return;
  const auto name = FreeDeviceName(catalogue, named->name);
  if (!name) return;
  if (catalogue.Add({*name, named->comment, inputs}) == CatalogueWrite::Refused) {
    rt.host().beep();
    rt.host().msgBox(str(162), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
  }
}

}  // namespace shading
