#include "main/pages/zonedialogs/frm_zdroj_vytap.h"

#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {
namespace {

using common::str;

// The list entries of a display combo by their text numbers.
void FillList(vbf::ComboBox& list, std::initializer_list<int> texts) {
  list.clear();
  for (int id : texts) list.addItem(str(id));
  list.setListIndex(-1);
}

}  // namespace

frmZdrojVytap::frmZdrojVytap(vbf::Runtime& rt, DialogEnvironment env)
    : vbf::Form(rt, "frmZdrojVytap"), Frame1(*this, "Frame1"), Label2_2(*this, "Label2", &Frame1, 2),
      cmbZdroj(*this, "cmbZdroj", &Frame1), Toolbar1(*this, "Toolbar1", &Frame1),
      Shape5(*this, "Shape5", {0, 1, 2}, &Frame1), cmbTypZdrojeTepla(*this, "cmbTypZdrojeTepla", &Frame1),
      cmbVyuzitiZdrojeTepla(*this, "cmbVyuzitiZdrojeTepla", &Frame1), pnlKotel(*this, "pnlKotel", &Frame1),
      pnlTC(*this, "pnlTC", &Frame1), pnlKVET(*this, "pnlKVET", &Frame1),
      txtNumberKotel(*this, "txtNumber", {0, 1}, &pnlKotel), txtNumberTC(*this, "txtNumber", {2, 3}, &pnlTC),
      txtNumberKVET(*this, "txtNumber", {4, 5, 6}, &pnlKVET), txtNumber(*this, "txtNumber", {9, 10, 11}, &Frame1),
      cmbZdrojProCerpadlo(*this, "cmbZdrojProCerpadlo", &pnlTC), cmbVystTeplota(*this, "cmbVystTeplota", &pnlTC),
      cmbTypEnergieOkoli(*this, "cmbTypEnergieOkoli", &pnlTC), cmbTeplotaTV(*this, "cmbTeplotaTV", &pnlTC),
      cmbTypKVET(*this, "cmbTypKVET", &pnlKVET), Label1Kotel(*this, "Label1", {106, 7, 105, 6}, &pnlKotel),
      Label1TC(*this, "Label1", {109, 110, 1, 3, 113, 2}, &pnlTC),
      Label1KVET(*this, "Label1", {114, 116, 118, 5, 115, 117, 4}, &pnlKVET),
      Label1(*this, "Label1", {104, 511, 469, 12, 14, 468, 13, 15, 470, 21}, &Frame1),
      Label6_0(*this, "Label6", &pnlKotel, 0), cmbEnergonositel(*this, "cmbEnergonositel", &Frame1),
      txtFNPE(*this, "txtFNPE", &Frame1), txtCO2(*this, "txtCO2", &Frame1), txtNazevEN(*this, "txtNazevEN", &Frame1),
      lblFNPE(*this, "lblFNPE", &Frame1), lblkW(*this, "lblkW", &Frame1, 0), lblCO2(*this, "lblCO2", &Frame1),
      lblkg(*this, "lblkg", &Frame1, 0), lblEN(*this, "lblEN", &Frame1),
      cmbTypZdrojeTeplaEnex(*this, "cmbTypZdrojeTeplaEnex", &Frame1), Label3(*this, "Label3", {0, 1, 2, 3, 4}, &Frame1),
      cmbUmisteni(*this, "cmbUmisteni", &Frame1), txtNumb5(*this, "txtNumb", {5}, &Frame1),
      chkMenenyZdroj(*this, "chkMenenyZdroj", &Frame1), cmbPodil(*this, "cmbPodil", &Frame1),
      Frame2(*this, "Frame2", &Frame1), Frame3(*this, "Frame3", &Frame1), txtNumb(*this, "txtNumb", {0, 1, 2}, &Frame2),
      Label10(*this, "Label10", {0, 1, 2}, &Frame2), Label20(*this, "Label20", {0, 1, 2}, &Frame2),
      Label50(*this, "Label50", {0, 1, 2}, &Frame3), Label70(*this, "Label70", {0, 1, 2}, &Frame3),
      Shape3(*this, "Shape3", {0, 1, 2}, &Frame2), Picture1(*this, "Picture1", &Frame2), cmdOK(*this, "cmdOK"),
      cmdStorno(*this, "cmdStorno"), chkPouzit(*this, "chkPouzit"), lblPZT(*this, "lblPZT"), lblVNK(*this, "lblVNK"),
      lblZadZdroj(*this, "lblZadZdroj"), env_(std::move(env)),
      shares_{txtNumb, Shape3, Picture1, [] { return 1; }, [] { return 1; }, [] { return true; }, ','} {
  for (vbf::ComboBox* c : {&cmbZdroj, &cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbZdrojProCerpadlo, &cmbVystTeplota,
                           &cmbTypEnergieOkoli, &cmbTeplotaTV, &cmbTypKVET, &cmbEnergonositel, &cmbTypZdrojeTeplaEnex,
                           &cmbUmisteni, &cmbPodil})
    c->setStyle(vbf::ComboStyle::DropDownList);
  Toolbar1.align = 0;
  Picture1.autoRedraw = true;
  Picture1.setBackColor(vbf::Color{0x80000005});  // the window colour
  vbf::applyLayout(*this, kHeatSourceDialogLayout);
  shares_.separator = env_.separator;
  shares_.rows = [this] { return ShareRows(presentCount(), adding()); };
  shares_.current = [this] { return static_cast<int>(std::nearbyint(common::TextToNumber(lblZadZdroj.caption(), '.'))); };
  shares_.complements = [this] { return cmbPodil.listIndex() == 0; };
  shares_.Wire(rt.host(), {0, 1, 2});
  calculators::WireNumberField(rt.host(), txtNumb5[5], env_.separator,
                               {false, [this](float v) { return PercentText(v, env_.separator); }});
  InitialState();
  Load += [this] {
    vbf::SetComboDropDownRows(cmbZdroj, 20);
    InitDialogControls();
    FillSourceList();
    typePageOpened_ = false;
    cmdOK.setEnabled(false);  // until a chosen type loads
  };
  Activate += [this] {
    // The edited source is chosen on the first showing only: coming back from the equipment-type
    // page or the help keeps what the user chose since.
    if (!preselected_) {
      preselected_ = true;
      const std::string_view edited = platform::text::trim_blanks(lblVNK.caption());
      if (!edited.empty()) {
        cmbZdroj.setListIndex(FindSourceIndex(edited));
        ChooseSource();
      }
    }
    if (cmbPodil.listIndex() == 0) shares_.Draw();
  };
  cmbPodil.Click += [this] { ChooseShareMode(); };
  cmbUmisteni.Click += [this] { ChooseLocation(); };
  cmbZdroj.Click += [this] { ChooseSource(); };
  cmdOK.Click += [this] { Confirm(); };
  cmdStorno.Click += [this] { Cancel(); };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { ToolbarMenu(m.key); };
  if (env_.shell) calculators::RememberPosition(*this, "frmZdrojVytap", env_.shell);
}

void frmZdrojVytap::InitDialogControls() {
  cmbZdroj.setTag("743");
  for (int i = 0; i < 3; ++i) txtNumb[i].setTag("194");
  cmbUmisteni.setTag("744");
  txtNumb5[5].setTag("745");
  chkMenenyZdroj.setTag("746");
  cmbPodil.setTag("852");
  Frame1.setCaption(str(17711));
  Label2_2.setCaption(str(17711));
  cmbZdroj.setToolTipText(str(18452));
  Toolbar1.setToolTipText(str(18453));
  auto& add = Toolbar1.addButton("ADD", "+", vbf::ButtonStyle::DropDown);
  add.toolTipText = str(18453);
  add.addMenu("DT5", str(18454));
  add.addMenu("Clear", str(18455));
  Label1[104].setCaption(str(17695));
  FillList(cmbTypZdrojeTepla, {8190, 8191, 8192, 15392});
  Label3[3].setCaption(str(17698));
  FillList(cmbVyuzitiZdrojeTepla, {17699, 17700, 17701});
  Label1Kotel[106].setCaption(str(17702));
  Label1Kotel[7].setCaption(str(17703));
  Label1Kotel[105].setCaption("%");
  Label1Kotel[6].setCaption("%");
  Label6_0.setCaption(str(9179));
  Label1TC[109].setCaption(str(8205));
  FillList(cmbZdrojProCerpadlo, {8206, 8207, 8209, 8211});
  Label1TC[110].setCaption(str(8212));
  FillList(cmbVystTeplota, {8213, 8214, 8215});
  Label1TC[1].setCaption(str(17720));
  FillList(cmbTypEnergieOkoli, {17721, 17722, 17723, 17724});
  Label1TC[3].setCaption(str(17740));
  FillList(cmbTeplotaTV, {17741, 17742, 17743});
  Label1TC[113].setCaption(str(17696));
  Label1TC[2].setCaption(str(17697));
  Label1KVET[114].setCaption(str(8198));
  FillList(cmbTypKVET, {8199, 8200, 8201, 8202, 8203, 9230, 9221, 9222, 9223, 9224, 9225, 9226, 9227, 9228, 9229, 8204});
  Label1KVET[116].setCaption(str(17702));
  Label1KVET[118].setCaption(str(17703));
  Label1KVET[5].setCaption(str(8197));
  for (int i : {115, 117, 4}) Label1KVET[i].setCaption("%");
  Label3[1].setCaption(str(8377));
  FillList(cmbEnergonositel, {8379, 8381, 8382, 9220, 8383, 8378, 8640, 8639, 15502, 15501, 15503, 17725, 17726, 17727});
  lblFNPE.setCaption(str(17704));
  lblkW.setCaption("kWh/kWh");
  lblCO2.setCaption(str(8387));
  lblkg.setCaption("kg/kWh");
  lblEN.setCaption(str(17705));
  Label1[511].setCaption(str(15805));
  cmbTypZdrojeTeplaEnex.clear();
  for (const std::string& entry : EnexHeatSourceKinds()) cmbTypZdrojeTeplaEnex.addItem(entry);
  Label1[469].setCaption(str(15368));
  Label1[12].setCaption(str(17706));
  Label1[14].setCaption(str(17707));
  for (int i : {468, 13, 15}) Label1[i].setCaption("kW");
  Label1[470].setCaption(str(17708));
  cmdStorno.setCaption(str(25));
  cmdStorno.setCancel(true);
  Frame2.setCaption(str(18465));
  Label3[0].setCaption(str(18469));
  FillList(cmbUmisteni, {18470, 18471});
  cmbUmisteni.setListIndex(0);
  ChooseLocation();
  Label3[2].setCaption(str(18472));
  Label1[21].setCaption("%");
  chkMenenyZdroj.setCaption(str(18473));
  Label3[4].setCaption(str(19790));
  FillList(cmbPodil, {19791, 19792});
  cmbPodil.setListIndex(0);
  Frame3.setCaption(str(19793));
  Label70[0].setCaption(str(19794));
  Label70[1].setCaption(str(19795));
  Label70[2].setCaption(str(19795));
  for (int i = 0; i < 3; ++i) Label20[i].setCaption("%");
}

void frmZdrojVytap::FillSourceList() {
  cmbZdroj.clear();
  for (const std::string& entry : EquipmentChoices(EquipmentFile(env_.taskBase), ListsAsHeatingSource))
    cmbZdroj.addItem(entry);
}

int frmZdrojVytap::FindSourceIndex(std::string_view name) const { return FindChoice(cmbZdroj, name); }

void frmZdrojVytap::ChooseShareMode() {
  Frame2.setVisible(cmbPodil.listIndex() == 0);
  Frame3.setVisible(cmbPodil.listIndex() != 0);
}

void frmZdrojVytap::ChooseLocation() {
  ApplyLocation(cmbUmisteni.listIndex(), Label3[2], txtNumb5[5], Label1[21], env_.separator);
}

void frmZdrojVytap::ChooseSource() {
  if (FindSourceIndex(cmbZdroj.text()) < 0) {
    ClearDisplay();
    return;
  }
  const auto type = FindEquipmentType(EquipmentFile(env_.taskBase), cmbZdroj.text());
  if (!type) {
    // A type that cannot be read (no file, no record of that name, a blank name listed by number)
    // cannot be handed to the zone: OK waits for a type that loads.
    refuse(str(18460));
    cmdOK.setEnabled(false);
    return;
  }
  ShowType(*type);
  cmdOK.setEnabled(true);
}

void frmZdrojVytap::ClearDisplay() {
  for (vbf::ComboBox* c : {&cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbEnergonositel, &cmbTypZdrojeTeplaEnex,
                           &cmbZdrojProCerpadlo, &cmbVystTeplota, &cmbTypEnergieOkoli, &cmbTeplotaTV, &cmbTypKVET})
    c->setListIndex(-1);
  pnlKotel.setVisible(true);
  pnlKVET.setVisible(false);
  pnlTC.setVisible(false);
  for (int i : {0, 1}) txtNumberKotel[i].setText("");
  for (int i : {2, 3}) txtNumberTC[i].setText("");
  for (int i : {4, 5, 6}) txtNumberKVET[i].setText("");
  for (int i : {9, 10, 11}) txtNumber[i].setText("");
  txtNazevEN.setText("");
  txtNazevEN.setVisible(false);
  lblEN.setVisible(false);
  txtFNPE.setText("");
  txtCO2.setText("");
  chkMenenyZdroj.setValue(0);
  chkMenenyZdroj.setEnabled(true);
  cmdOK.setEnabled(false);
}

void frmZdrojVytap::ShowType(const EquipmentRecord& r) {
  const char sep = env_.separator;
  const int type = r.i16("HeatSourceType");
  const bool heatingOnly = r.i16("HeatSourceUse") == 0;
  SelectIndex(cmbTypZdrojeTepla, type);
  if (type == 0 || type == 3 || type == 1 || type == 2) {
    pnlKotel.setVisible(type == 0 || type == 3);
    pnlTC.setVisible(type == 1);
    pnlKVET.setVisible(type == 2);
  }
  SelectIndex(cmbVyuzitiZdrojeTepla, r.i16("HeatSourceUse"));
  txtNumberKotel[0].setText(ShownNumber(r.f32("HeatingEfficiency"), 1, 1, sep));
  txtNumberKotel[1].setText(heatingOnly ? "" : ShownNumber(r.f32("DhwEfficiency"), 1, 1, sep));
  SelectIndex(cmbZdrojProCerpadlo, r.i16("HeatPumpSource"));
  SelectIndex(cmbVystTeplota, r.i16("HeatPumpOutletTemperature"));
  SelectIndex(cmbTypEnergieOkoli, r.i16("AmbientEnergySource"));
  SelectIndex(cmbTeplotaTV, heatingOnly ? -1 : r.i16("HeatPumpDhwTemperature"));
  txtNumberTC[2].setText(ShownNumber(r.f32("HeatPumpScopHeating"), 1, 1, sep));
  txtNumberTC[3].setText(heatingOnly ? "" : ShownNumber(r.f32("HeatPumpCopDhw"), 1, 1, sep));
  SelectIndex(cmbTypKVET, r.i16("ChpType"));
  txtNumberKVET[4].setText(ShownNumber(r.f32("ChpHeatEfficiencyHeating"), 1, 1, sep));
  txtNumberKVET[5].setText(heatingOnly ? "" : ShownNumber(r.f32("ChpHeatEfficiencyDhw"), 1, 1, sep));
  txtNumberKVET[6].setText(ShownNumber(r.f32("ChpElectricEfficiency"), 1, 1, sep));
  ShowCarrier(r.i16("HeatCarrier"), r.f32("HeatCarrierPrimaryFactor"), r.f32("HeatCarrierCo2Factor"),
              r.text("HeatCarrierName"), {cmbEnergonositel, txtFNPE, txtCO2, txtNazevEN, lblEN}, sep);
  SelectIndex(cmbTypZdrojeTeplaEnex, r.i16("HeatSourceEnexCode"));
  txtNumber[9].setText(ShownNumber(r.f32("RatedHeatingOutput"), 1, 1, sep));
  txtNumber[10].setText(heatingOnly ? "" : ShownNumber(r.f32("RatedDhwOutput"), 1, 1, sep));
  txtNumber[11].setText(type == 2 ? ShownNumber(r.f32("ChpElectricOutput"), 1, 1, sep) : "");
  ApplyChangedSetting(r.f32("ChangeStatus"), chkMenenyZdroj);
}

bool frmZdrojVytap::adding() const { return cmdOK.caption() == str(18456); }

int frmZdrojVytap::presentCount() const {
  return static_cast<int>(std::nearbyint(common::TextToNumber(lblPZT.caption(), env_.separator)));
}

void frmZdrojVytap::refuse(std::string_view text) {
  runtime().host().beep();
  runtime().host().msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
}

void frmZdrojVytap::Confirm() {
  const char sep = env_.separator;
  const int rows = ShareRows(presentCount(), adding());
  const std::array<float, 3> values{common::TextToNumber(txtNumb[0].text(), sep), common::TextToNumber(txtNumb[1].text(), sep),
                                    common::TextToNumber(txtNumb[2].text(), sep)};
  if (cmbPodil.listIndex() == 0) {
    if (!SharesAreValid(values, rows)) return refuse(str(18474) + "\r\n\r\n" + str(18475));
  } else if (!(common::TextToNumber(txtNumber[9].text(), sep) > 0)) {
    return refuse(str(19796) + "\r\n\r\n" + str(19797));
  }
  const std::string name(platform::text::trim_blanks(cmbZdroj.text()));
  if (name.empty()) return refuse(str(18464));
  if (IsDuplicateSource(name, request_.systemNames, std::string(platform::text::trim_blanks(lblVNK.caption()))))
    return refuse(str(18461) + "\r\n\r\n" + str(18462) + "\r\n" + str(18463));
  SourceChoice choice;
  choice.name = name;
  choice.location = cmbUmisteni.listIndex();
  choice.outsideEfficiency = common::TextToNumber(txtNumb5[5].text(), sep);
  choice.changed = chkMenenyZdroj.value();
  choice.shareMode = cmbPodil.listIndex();
  choice.shares = values;
  result_ = choice;
  chkPouzit.setValue(1);
  hide();
}

void frmZdrojVytap::Cancel() {
  if (typePageOpened_)
    runtime().host().msgBox(str(18484) + "\r\n\r\n" + str(18485), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
  result_.reset();
  chkPouzit.setValue(0);
  hide();
}

void frmZdrojVytap::ToolbarMenu(const std::string& key) {
  if (key == "Clear") {
    cmbZdroj.setListIndex(-1);
    ChooseSource();
    return;
  }
  if (key != "DT5") return;
  const std::string name(platform::text::trim_blanks(cmbZdroj.text()));
  OpenTypePage(*this, env_, name, typePageOpened_);
  FillSourceList();
  cmbZdroj.setListIndex(FindSourceIndex(name));
  ChooseSource();
}

void frmZdrojVytap::Present(const SourceRequest& request) {
  load();
  request_ = request;
  const std::string s = std::to_string(request.system);
  setCaption((request.adding ? str(18451) : str(18479)) + " " + s);
  cmdOK.setCaption(request.adding ? str(18456) : str(18480));
  cmdOK.setToolTipText(request.adding ? str(18457) : str(18481));
  cmdStorno.setToolTipText(request.adding ? str(18458) : str(18482));
  lblPZT.setCaption(std::to_string(request.count));
  lblVNK.setCaption(request.editedName);
  lblZadZdroj.setCaption(std::to_string(request.slot));
  if (!request.adding) {
    cmbUmisteni.setListIndex(request.location);
    ChooseLocation();
    txtNumb5[5].setText(request.location == 1 ? PercentText(request.outsideEfficiency, env_.separator) : "");
    chkMenenyZdroj.setValue(request.changed != 0 ? 1 : 0);
  }
  ShowShareRows(request);
}

void frmZdrojVytap::InitialState() {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkPouzit, &lblPZT, &lblVNK, &lblZadZdroj, &lblEN, &txtNazevEN})
    c->setVisible(false);
  for (int k : {1, 2}) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumb[k], &Shape3[k], &Label10[k], &Label20[k], &Label50[k], &Label70[k]})
      c->setVisible(false);
  }
  for (vbf::Control* c : DisplayControls()) c->setEnabled(false);
  txtNumb[0].setEnabled(false);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label3[2], &txtNumb5[5], &Label1[21]}) c->setEnabled(false);
  for (int k = 0; k < 3; ++k) Shape3[k].borderColor = vbf::Color{0x808080};
  pnlTC.setVisible(false);
  pnlKVET.setVisible(false);
}

std::vector<vbf::Control*> frmZdrojVytap::DisplayControls() {
  std::vector<vbf::Control*> all{&cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbZdrojProCerpadlo, &cmbVystTeplota,
                                 &cmbTypEnergieOkoli, &cmbTeplotaTV, &cmbTypKVET, &cmbEnergonositel, &txtFNPE, &txtCO2,
                                 &txtNazevEN, &lblFNPE, &lblkW, &lblCO2, &lblkg, &lblEN, &cmbTypZdrojeTeplaEnex,
                                 &Label6_0, &Label3[1], &Label3[3]};
  for (int i : {0, 1}) all.push_back(&txtNumberKotel[i]);
  for (int i : {2, 3}) all.push_back(&txtNumberTC[i]);
  for (int i : {4, 5, 6}) all.push_back(&txtNumberKVET[i]);
  for (int i : {9, 10, 11}) all.push_back(&txtNumber[i]);
  for (int i : {106, 7, 105, 6}) all.push_back(&Label1Kotel[i]);
  for (int i : {109, 110, 1, 3, 113, 2}) all.push_back(&Label1TC[i]);
  for (int i : {114, 116, 118, 5, 115, 117, 4}) all.push_back(&Label1KVET[i]);
  for (int i : {104, 511, 469, 12, 14, 468, 13, 15}) all.push_back(&Label1[i]);
  return all;
}

// The rows of the sources the system has after the dialog: shares in mode 0, roles in mode 1; the
// handled source's row is named "Přidávaný zdroj:" or "Upravovaný zdroj:", the others by position. The
// mode can be chosen only while the handled source is the system's only one.
void frmZdrojVytap::ShowShareRows(const SourceRequest& request) {
  const int rows = ShareRows(request.count, request.adding);
  const bool single = rows <= 1;
  cmbPodil.setListIndex(request.shareMode);
  ChooseShareMode();
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbPodil, &Label3[4]}) c->setEnabled(single);
  Shape5[2].setVisible(single);
  const std::string handled = str(request.adding ? 18466 : 18467);
  auto caption = [&](int k) { return k + 1 == request.slot ? handled : std::to_string(k + 1) + str(18468); };
  const bool percentages = request.shareMode == 0;
  for (int k = 0; k < rows && k < 3; ++k) {
    if (percentages || single) {
      for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumb[k], &Shape3[k], &Label10[k], &Label20[k]})
        c->setVisible(true);
      Label10[k].setCaption(caption(k));
    }
    if (!percentages || single) {
      Label50[k].setVisible(true);
      Label70[k].setVisible(true);
      Label50[k].setCaption(caption(k));
      vbf::Font font = Label70[k].font();
      font.bold = k + 1 == request.slot;
      Label70[k].setFont(font);
    }
  }
  if (single) {
    txtNumb[0].setText(PercentText(100, env_.separator));
    return;
  }
  for (int k = 0; k < rows && k < 3; ++k) {
    const bool isNew = request.adding && k + 1 == request.slot;
    txtNumb[k].setText(isNew ? "0" : PercentText(request.shares[static_cast<std::size_t>(k)], env_.separator));
  }
}

}  // namespace zonedialogs
