// frm_filebox33.cpp: the sub-zone page: controls made from the field tables, texts, wiring.
#include "main/pages/subzones/frm_filebox33.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "common/placement/window_placement.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/ui/field_keys.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/record_controls.h"
#include "main/pages/subzones/form_layouts.h"
#include "main/pages/subzones/subzone_fields.h"
#include "platform/draw/color.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace sz = subzones;

// The rest of an array's elements, loaded beside the first one it was made with.
template <class T>
void LoadElements(vbf::ControlArray<T>& array, const std::vector<int>& indexes, vbf::Control* container = nullptr) {
  for (int i : indexes) {
    T& element = array.exists(i) ? array[i] : array.load(i);
    element.setVisible(true);
    if (container != nullptr) element.setContainer(container);
  }
}

std::vector<int> Plus(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> SeriesFirsts() {
  std::vector<int> out;
  for (const sz::OverviewSeries& s : sz::OverviewSeriesTable()) out.push_back(s.first);
  return out;
}

std::vector<int> MonthBoxes() {
  std::vector<int> out;
  for (const sz::OverviewSeries& s : sz::OverviewSeriesTable())
    for (int m = 1; m <= 12; ++m) out.push_back(s.first + m);
  return out;
}

std::vector<int> ChoiceIndexes() {
  std::vector<int> out;
  for (std::size_t i = 0; i < sz::InputChoices().size(); ++i) out.push_back(static_cast<int>(i));
  return out;
}

void FillList(vbf::ComboBox& box, std::initializer_list<int> texts) {
  box.clear();
  for (int id : texts) box.addItem(common::str(id));
}

}  // namespace

PageTraits frmFilebox33::Traits() {
  PageTraits t;
  t.key = "FB33";
  t.recordLength = common::records::SubZoneRecordLayout::kLength;
  t.height = subzones::SubZonePageLayout().height;
  t.hasSkeleton = false;
  return t;
}

frmFilebox33::frmFilebox33(vbf::Runtime& rt, PageServices& services, SubZonePageContext context)
    : DataPage(rt, "frmFilebox33", services, Traits()), mnuUpravy(*this, "mnuUpravy"), mnuFormular(*this, "mnuFormular"),
      mnuPomucky(*this, "mnuPomucky"), mnuKonec(*this, "mnuKonec"),
      mnuUpravyItem(*this, "mnuUpravyItem", {0, 1, 2, 3, 4, 5}, &mnuUpravy),
      mnuPomuckyItem(*this, "mnuPomuckyItem", {0, 1, 2, 3}, &mnuPomucky), mnuClearForm(*this, "mnuClearForm", &mnuFormular),
      Label2(*this, "Label2", {0, 1, 2, 3, 67}), txtString(*this, "txtString"), txtKomentar(*this, "txtKomentar"),
      chkZahrnout(*this, "chkZahrnout"), cmbTypZony(*this, "cmbTypZony"), cmbTypProfilu(*this, "cmbTypProfilu"),
      cmbProfilCSN_ObytZony(*this, "cmbProfilCSN_ObytZony"), cmbProfilCSN_OstZony(*this, "cmbProfilCSN_OstZony"),
      cmbProfilVlastni(*this, "cmbProfilVlastni"), cmbTypSTN(*this, "cmbTypSTN"), cmdProfil(*this, "cmdProfil"), cmdZmenaT(*this, "cmdZmenaT"),
      cmdTC(*this, "cmdTC"), cmdZadaniV(*this, "cmdZadaniV"),
      Toolbar1(*this, "Toolbar1"), SSTab8(*this, "SSTab8"), SSTab1(*this, "SSTab1"), SSTab3(*this, "SSTab3", &SSTab1),
      SSTab4(*this, "SSTab4", &SSTab1), SSTab5(*this, "SSTab5", &SSTab1), SSTab6(*this, "SSTab6", &SSTab1),
      SSTab7(*this, "SSTab7", &SSTab1), SSTab2(*this, "SSTab2"),
      txtNumber(*this, "txtNumber", {0}), txtNum(*this, "txtNum", {0}), cmdNumber(*this, "cmdNumber", {0}),
      lblNumber(*this, "lblNumber", {0}), lblNumberUnit(*this, "lblNumberUnit", {0}), lblNum(*this, "lblNum", {0}),
      lblNumUnit(*this, "lblNumUnit", {0}), lblChoice(*this, "lblChoice", {0}),
      cmbZadaniPoctuOsob(*this, "cmbZadaniPoctuOsob"), cmbTypVetrani(*this, "cmbTypVetrani"),
      cmbTypOsvetleni(*this, "cmbTypOsvetleni"), cmbPrikon(*this, "cmbPrikon"), cmbOsvetl(*this, "cmbOsvetl"),
      cmbMJ(*this, "cmbMJ"), cmbTypVychToku(*this, "cmbTypVychToku"), chkVytapeni(*this, "chkVytapeni"),
      chkChlazeni(*this, "chkChlazeni"), chkZvlhcovani(*this, "chkZvlhcovani"), chkOdvlhcovani(*this, "chkOdvlhcovani"),
      chkRovnotlak(*this, "chkRovnotlak"), chkDenniSvetlo(*this, "chkDenniSvetlo"), chkAbsence(*this, "chkAbsence"),
      chkPlosVyuziti(*this, "chkPlosVyuziti"), chkUzivatel(*this, "chkUzivatel"), chkNouzOsv(*this, "chkNouzOsv"),
      chkZamekOsvetlenosti(*this, "chkZamekOsvetlenosti"), chkZamekTV(*this, "chkZamekTV"),
      lblAnnual(*this, "lblAnnual", {21}), lblMonthly(*this, "lblMonthly", {21}), lblUnit(*this, "lblUnit", {21}),
      lblMonth(*this, "lblMonth", {22}), Label1(*this, "Label1", {0, 1, 2, 3}),
      Label4(*this, "Label4", {0, 1, 2, 3, 4}), Label80(*this, "Label80", {25, 49, 64, 75, 77, 78}),
      Label81(*this, "Label81", {31}), Frame2(*this, "Frame2", &SSTab8), Frame1(*this, "Frame1", &SSTab8), Picture1(*this, "Picture1"),
      Picture2(*this, "Picture2"), Line2(*this, "Line2"), imgLock(*this, "imgLock", {0}),
      Label5(*this, "Label5", {0, 1, 2, 3, 4}), Shape5(*this, "Shape5", {5}),
      SSPanel9(*this, "SSPanel9", &SSTab8), SSPanel1(*this, "SSPanel1", &SSTab1), SSPanel2(*this, "SSPanel2", &SSTab1),
      SSPanel10(*this, "SSPanel10", &SSTab1), SSPanel11(*this, "SSPanel11", &SSTab1), pnlChange(*this, "pnlChange"), ProgressBar1(*this, "ProgressBar1", &pnlChange), context_(std::move(context)) {
  if (context_.zonePage == nullptr) context_.zonePage = &stub_;
  makeControls();
  vbf::applyLayout(*this, subzones::SubZonePageLayout());
  Line2.x1 = Line2.left();
  Line2.x2 = Line2.left() + Line2.width();
  Line2.y1 = Line2.y2 = Line2.top();
  Line2.borderColor = vbf::Color{0x80000010};  // button shadow
  loadTexts();
  wireFields();
  wireMenus();
  profileTypeWidth_ = cmbTypProfilu.width();
  cmdProfil.setVisible(false);
  Load += [this] {
    for (const sz::HighlightFrame& f : sz::HighlightFrames())
      Shape5[f.index].setHeight(placement::FrameShapeHeight(host().screen().dpi));
    loadPage();
  };
  // Back from a window opened over it, the page charts the open tab again from what the controls hold.
  Activate += [this] {
    if (pageFile() != nullptr) DrawCharts();
  };
  QueryUnload += [this](bool& cancel) {
    if (pageFile() != nullptr && !ClosePage()) cancel = true;
  };
  Unload += [this] {
    if (pageFile() == nullptr) return;
    if (!currentDeleted_ && !closingUnstored()) StoreCurrentForm();
    SavePageGeometry();
    ClosePageFile();
  };
}

// The controls of the tables, each in its container: the inputs on the tabs of SSTab8, the overview
// series on SSTab1 (the forced-ventilation ones and their settings on SSTab3).
void frmFilebox33::makeControls() {
  SSTab8.setTabs(5);
  SSTab1.setTabs(10);
  SSTab3.setTabs(4);
  SSTab8.tabsPerRow = 5;
  SSTab1.tabsPerRow = 5;
  SSTab1.wrapTabs = true;
  SSTab3.tabsPerRow = 4;
  for (vbf::TabControl* inner : {&SSTab4, &SSTab5, &SSTab6, &SSTab7}) {
    inner->setTabs(2);
    inner->tabsPerRow = 2;
  }
  makeScheduleStore();
  const std::vector<int> numbers = sz::InputIndexes(false), smalls = sz::InputIndexes(true);
  LoadElements(txtNumber, Plus(numbers, sz::OverviewIndexes()));
  LoadElements(txtNum, smalls);
  LoadElements(cmdNumber, numbers);
  LoadElements(lblNumber, numbers);
  LoadElements(lblNumberUnit, numbers);
  LoadElements(lblNum, smalls);
  LoadElements(lblNumUnit, smalls);
  LoadElements(imgLock, Plus(smalls, {sz::kOutsideUseLock}));
  std::vector<int> frames;
  for (const sz::HighlightFrame& f : sz::HighlightFrames()) frames.push_back(f.index);
  LoadElements(Shape5, frames);
  LoadElements(lblChoice, ChoiceIndexes());
  LoadElements(lblAnnual, SeriesFirsts());
  LoadElements(lblMonthly, SeriesFirsts());
  LoadElements(lblUnit, SeriesFirsts());
  LoadElements(lblMonth, MonthBoxes());
  for (const sz::InputNumber& n : sz::InputNumbers()) {
    vbf::Control* tabs = n.tab == 10 ? static_cast<vbf::Control*>(&SSTab3) : &SSTab8;
    auto& box = n.small ? txtNum[n.index] : txtNumber[n.index];
    auto& caption = n.small ? lblNum[n.index] : lblNumber[n.index];
    auto& unit = n.small ? lblNumUnit[n.index] : lblNumberUnit[n.index];
    for (vbf::Control* c : {static_cast<vbf::Control*>(&box), static_cast<vbf::Control*>(&caption),
                            static_cast<vbf::Control*>(&unit)})
      c->setContainer(tabs);
    if (!n.small) cmdNumber[n.index].setContainer(tabs);
    if (n.small) imgLock[n.index].setContainer(tabs);
  }
  for (std::size_t i = 0; i < sz::InputChoices().size(); ++i) {
    const sz::InputChoice& c = sz::InputChoices()[i];
    vbf::Control* tabs = c.tab == 10 ? static_cast<vbf::Control*>(&SSTab3) : &SSTab8;
    findControl(c.control, -1)->setContainer(tabs);
    lblChoice[static_cast<int>(i)].setContainer(tabs);
  }
  for (vbf::CommandButton* b : {&cmdZmenaT, &cmdTC, &cmdZadaniV}) b->setContainer(&SSTab8);
  // The switching tab's lines in their frames.
  cmbOsvetl.setContainer(&Frame2);
  choiceCaption("cmbOsvetl")->setContainer(&Frame2);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkNouzOsv, &txtNumber[18], &lblNumber[18],
                                                              &lblNumberUnit[18], &cmdNumber[18]})
    c->setContainer(&Frame1);
  for (int k = 0; k < sz::kUserLightingCount; ++k) Label5[k].setContainer(&SSTab8);
  // Each frame lies where its list is: in the top area or on an input tab.
  for (const sz::HighlightFrame& f : sz::HighlightFrames())
    if (vbf::Control* list = findControl(f.control, -1); list->container() != nullptr)
      Shape5[f.index].setContainer(list->container());
  // The two charts are drawn on white.
  for (vbf::PictureBox* chart : {&Picture1, &Picture2}) {
    chart->setBackColor(vbf::Color{0xFFFFFF});
    chart->canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  }
  SSPanel9.bevelOuter = 0;
  for (vbf::Panel3D* cover : {&SSPanel1, &SSPanel2, &SSPanel10, &SSPanel11}) {
    cover->bevelOuter = 0;
    cover->setVisible(false);
  }
  for (int i : sz::kNaturalVentilationBoxes)
    for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[i]), static_cast<vbf::Control*>(&lblNumber[i]),
                            static_cast<vbf::Control*>(&lblNumberUnit[i]), static_cast<vbf::Control*>(&cmdNumber[i])})
      c->setContainer(&SSPanel9);
  imgLock[sz::kOutsideUseLock].setContainer(&SSPanel9);
  for (const sz::OverviewSeries& s : sz::OverviewSeriesTable()) {
    vbf::Control* tabs = s.inner >= 0 ? static_cast<vbf::Control*>(innerTabs(s.tab)) : &SSTab1;
    for (int m = 0; m < 13; ++m) {
      txtNumber[s.first + m].setContainer(tabs);
      txtNumber[s.first + m].setLocked(true);
      if (m > 0) lblMonth[s.first + m].setContainer(tabs);
    }
    for (vbf::Label* l : {&lblAnnual[s.first], &lblMonthly[s.first], &lblUnit[s.first]}) l->setContainer(tabs);
  }
  for (int i = 0; i < 5; ++i) Label4[i].setContainer(&SSTab1);
  Label80[64].setContainer(&SSTab1);
  for (int i : {49, 77, 78, 75}) Label80[i].setContainer(&SSTab3);
  Label81[31].setContainer(&SSTab8);
  Label80[25].setContainer(&pnlChange);
  pnlChange.setVisible(false);
  ProgressBar1.setMax(100);
  ProgressBar1.barColor = vbf::Color{0xA06E46};  // RGB(70, 110, 160)
  for (vbf::ComboBox* box : {&cmbTypZony, &cmbTypProfilu, &cmbProfilCSN_ObytZony, &cmbProfilCSN_OstZony,
                             &cmbProfilVlastni, &cmbTypSTN, &cmbZadaniPoctuOsob, &cmbTypVetrani, &cmbTypOsvetleni, &cmbPrikon,
                             &cmbOsvetl, &cmbMJ, &cmbTypVychToku})
    box->setStyle(vbf::ComboStyle::DropDownList);
  // The contractual profiles drop down all at once (45 rows), the task's own profiles 30 rows.
  vbf::SetComboDropDownRows(cmbProfilCSN_OstZony, 45);
  vbf::SetComboDropDownRows(cmbProfilVlastni, 30);
  for (vbf::CommandButton* b : {&cmdTC, &cmdProfil, &cmdZadaniV, &cmdZmenaT}) vbf::SetFlatBorder(*b);
  txtString.setMaxLength(150);
  txtKomentar.setMaxLength(150);
  for (vbf::CheckBox* flag : {&chkZamekOsvetlenosti, &chkZamekTV}) flag->setVisible(false);
  cmbTypSTN.setVisible(false);
}

void frmFilebox33::loadTexts() {
  using common::str;
  mnuUpravy.setCaption(str(658));
  const int edit[] = {659, 660, 0, 661, 662, 663};
  for (int i = 0; i < 6; ++i) mnuUpravyItem[i].setCaption(edit[i] != 0 ? str(edit[i]) : "-");
  mnuFormular.setCaption(str(668));
  mnuClearForm.setCaption(str(2005));
  mnuPomucky.setCaption(str(676));
  const int tools[] = {677, 681, 0, 290};
  for (int i = 0; i < 4; ++i) mnuPomuckyItem[i].setCaption(tools[i] != 0 ? str(tools[i]) : "-");
  mnuPomuckyItem[1].setEnabled(false);
  mnuKonec.setCaption(str(690));
  Label2[0].setCaption(str(18043));
  Label2[67].setCaption(str(282));
  chkZahrnout.setCaption(str(18044));
  chkZamekOsvetlenosti.setCaption("zamknout osvetlenost");
  chkZamekTV.setCaption("zamknout TV");
  Label2[2].setCaption(str(18045));
  Label2[3].setCaption(str(18048));
  Label2[1].setCaption(str(18051));
  FillList(cmbTypZony, {18046, 18047});
  FillList(cmbTypProfilu, {18049, 18050});
  cmdProfil.setCaption("!");
  cmdProfil.setToolTipText(str(18120));
  Toolbar1.align = 0;  // beside its box, not across the page over its toolbar row
  Toolbar1.setToolTipText(str(18063));
  Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  Toolbar1.button("ADD").addMenu("D0x", str(18064));
  Toolbar1.button("ADD").addMenu("Clear", str(18065));
  cmbProfilVlastni.setToolTipText(str(18220));
  const int inputTabs[] = {18171, 18172, 18184, 18197, 18185};
  for (int i = 0; i < 5; ++i) SSTab8.setTabCaption(i, str(inputTabs[i]));
  const int overviewTabs[] = {17830, 17831, 17834, 17832, 17833, 17835, 17836, 19703, 19704, 18122};
  for (int i = 0; i < 10; ++i) SSTab1.setTabCaption(i, str(overviewTabs[i]));
  for (int i = 0; i < 5; ++i) Label4[i].setCaption(str(20047));
  Label80[64].setCaption(str(19413));
  // What the forced-ventilation figures stand for, under the supply, exhaust and operation series, and
  // how natural ventilation fills the operating hours, on the settings.
  Label80[49].setCaption(str(20261));
  Label80[77].setCaption(str(20261));
  Label80[78].setCaption(str(20262));
  Label80[75].setCaption(str(20257));
  Label81[31].setCaption(str(18181));
  Label80[25].setCaption(str(19662));
  const int ventilationTabs[] = {17879, 17880, 18214, 18205};
  for (int i = 0; i < 4; ++i) SSTab3.setTabCaption(i, str(ventilationTabs[i]));
  const int seriesTabs[4][2] = {{17930, 17931}, {17947, 17948}, {19621, 19622}, {18231, 18232}};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 2; ++i) innerTabs(3 + t)->setTabCaption(i, str(seriesTabs[t][i]));
  SetLockPictures(imgLock);
  imgLock.wire([](vbf::ImageBox& lock) { lock.setToolTipText(common::str(18164)); });
  Label5.wire([](vbf::Label& mark) {
    mark.setCaption("!");
    mark.setToolTipText(common::str(18215));
  });
  for (const sz::InputNumber& n : sz::InputNumbers()) {
    (n.small ? lblNum[n.index] : lblNumber[n.index]).setCaption(str(n.caption));
    (n.small ? lblNumUnit[n.index] : lblNumberUnit[n.index]).setCaption(n.unitText != 0 ? str(n.unitText) : std::string(n.unit));
    if (n.help != 0) (n.small ? txtNum[n.index] : txtNumber[n.index]).setTag(std::to_string(n.help));
  }
  for (std::size_t i = 0; i < sz::InputChoices().size(); ++i) {
    const sz::InputChoice& c = sz::InputChoices()[i];
    if (c.check) {
      static_cast<vbf::CheckBox*>(findControl(c.control, -1))->setCaption(str(c.caption));
      lblChoice[static_cast<int>(i)].setVisible(false);
    } else {
      lblChoice[static_cast<int>(i)].setCaption(str(c.caption));
    }
  }
  cmdZmenaT.setCaption(str(19308));
  cmdZmenaT.setToolTipText(str(19309));
  cmdTC.setCaption("?");
  cmdTC.setToolTipText(str(18226));
  cmdZadaniV.setCaption("...");
  cmdZadaniV.setToolTipText(str(18972));
  cmdNumber.wire([](vbf::CommandButton& b) {
    b.setCaption("!");
    b.setVisible(false);
  });
  FillList(cmbZadaniPoctuOsob, {18229, 18230});
  FillList(cmbTypVetrani, {17864, 17865, 19215, 19232});
  FillList(cmbTypOsvetleni, {16861, 16862, 16863, 16864, 18165});
  FillList(cmbPrikon, {18168, 18167});
  FillList(cmbTypVychToku, {18207, 18208, 18209, 18213});
  FillList(cmbMJ, {18239, 18240, 18241});
  FillList(cmbOsvetl, {19974, 19975, 19976});
  FillList(cmbTypSTN, {18190, 18191});
  // The first choices until a record is shown (the ventilation type has none); the handlers are not
  // wired yet, and showing the record arranges the page from its own choices.
  cmbTypOsvetleni.setListIndex(4);
  for (vbf::ComboBox* box : {&cmbPrikon, &cmbTypVychToku, &cmbZadaniPoctuOsob, &cmbMJ, &cmbOsvetl})
    box->setListIndex(0);
  for (const sz::OverviewSeries& s : sz::OverviewSeriesTable()) {
    lblAnnual[s.first].setCaption(str(s.annual));
    lblMonthly[s.first].setCaption(str(s.monthly));
    lblUnit[s.first].setCaption(s.unit);
    for (int m = 1; m <= 12; ++m) lblMonth[s.first + m].setCaption(str(701 + m) + ":");
  }
  Label1[0].setCaption(str(19650));
  Label1[1].setCaption(str(19651));
  Label1[2].setCaption(str(18188));
  Label1[2].setToolTipText(str(18189));
  Frame2.setCaption(str(19980));
  Frame1.setCaption(str(19981));
  Label1[3].setCaption(str(17843));
  SetRecordControlTags(*this, sz::SubZoneFieldTable());
  const std::pair<vbf::Control*, int> tags[] = {{&cmbTypZony, 696},  {&cmbTypProfilu, 697},
                                                {&cmbProfilCSN_ObytZony, 698}, {&cmbProfilCSN_OstZony, 698},
                                                {&cmbProfilVlastni, 699}, {&cmbTypSTN, 724},
                                                {&txtNumber[48], 868}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  // With every list filled: a residential sub-zone with a contractual profile.
  cmbTypZony.setListIndex(0);
  cmbTypProfilu.setListIndex(0);
  cmbTypSTN.setListIndex(0);
}

// The fields follow each other as the page shows them: the top area, then each input tab's choices and
// numbers, so that Enter and Tab move on to the next field of the same tab.
void frmFilebox33::setTabOrder() {
  int order = 1;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtString, &txtKomentar, &chkZahrnout, &cmbTypZony,
                                                              &cmbTypProfilu, &cmbProfilCSN_ObytZony,
                                                              &cmbProfilCSN_OstZony, &cmbTypSTN, &cmbProfilVlastni})
    c->setTabIndex(order++);
  for (int tab : {0, 1, 2, 3, 4, 10}) {  // the input tabs, then the forced-ventilation settings
    for (const sz::InputChoice& c : sz::InputChoices())
      if (c.tab == tab) findControl(c.control, -1)->setTabIndex(order++);
    for (const sz::InputNumber& n : sz::InputNumbers())
      if (n.tab == tab) (n.small ? txtNum[n.index] : txtNumber[n.index]).setTabIndex(order++);
  }
}

void frmFilebox33::wireFields() {
  setTabOrder();
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  // A sub-zone left without a name is called by its number ("3. podzóna").
  txtString.LostFocus += [this] {
    if (platform::text::trim_blanks(txtString.text()).empty())
      txtString.setText(std::to_string(CurrentForm()) + text(18119));
  };
  // Enter in the comment moves on to the next field like the name; it never enters the text.
  TextFieldKeys(*this, txtKomentar, TextKeyVariant::RefusingWithEnter, true);
  const auto numberBox = [this](vbf::TextBox& box, bool small) {
    NumericFieldKeys(*this, box, !small && !sz::EnterStaysIn(box.index()));
    box.Change += [this, &box, small] {
      if (!small && cmdNumber.exists(box.index())) {
        cmdNumber[box.index()].setVisible(false);
        box.setWidth(876);
      }
      if (!small && box.index() == 5) followConstantIlluminance(!applying_ && box.enabled());
      if (!small && box.index() == 9) BalanceNominalFlows();
      // The air volume and its share follow what the user types at once, so that a form stored before
      // its box is left keeps them in step; values written by the page itself do not start it.
      if (!small && (box.index() == 0 || box.index() == 1 || box.index() == 63) && !applying_ && !loading_ &&
          box.enabled() && activeControl() == &box)
        followAirVolume();
      // So do the persons, or the floor area per person when the persons are entered.
      if (((!small && (box.index() == 3 || box.index() == 34 || box.index() == 208)) || (small && box.index() == 0)) &&
          !applying_ && !loading_ && box.enabled() && activeControl() == &box)
        followPersons();
      if (applying_) return;  // the record being shown is marked as a whole afterwards
      if (!loading_ && !leavingBox_ && activeControl() == &box) typedBox_ = &box;
      if (small) {
        if (box.index() == 5) markHotWaterTab(box);
      } else if (box.index() <= 3) {
        markGeometryTab();
      } else if (box.index() == 12) {
        markLightingTab();
      } else if (box.index() == 13) {
        markHotWaterTab(box);
      } else if (box.index() == 9 || box.index() == 10 || box.index() == 64 || box.index() == 78) {
        markOperationTab();
      }
    };
    // The derived values first: showing them again hides the markers, so the limits are marked after.
    // A corrected value hides the marker its old value would have had.
    // The recalculation shows the record again in the forms of its display; the box just left keeps
    // the form it was left with while its value stands.
    box.LostFocus += [this, &box, small] {
      if (typedBox_ == &box) typedBox_ = nullptr;
      const bool wasLeaving = leavingBox_;
      leavingBox_ = true;
      const std::string normal = normalisedText(small, box.index());
      if (box.text() != normal) box.setText(normal);
      // A value outside the usual limits is announced even when its correction leaves no marker.
      const bool announced = outsideMarkedLimits(small, box.index());
      const bool corrected = !small && correctInput(box.index());
      if (corrected && announced) host().beep();
      const std::string left = box.text();
      RecalculateFromControls();
      const sz::InputNumber* n = sz::InputNumberOf(small, box.index());
      const char sep = services().decimalSeparator();
      if (n != nullptr && box.text() != left &&
          box.text() == common::FormatNumberMask(common::TextToNumber(left, sep), n->pattern, sep)) {
        box.setText(left);
        GatherFormControls();
      }
      if (!corrected) numberLeft(small, box.index());
      leavingBox_ = wasLeaving;
    };
  };
  for (int i : sz::InputIndexes(false)) numberBox(txtNumber[i], false);
  for (int i : sz::InputIndexes(true)) numberBox(txtNum[i], true);
  // The overview's boxes are locked but take the focus like any number box: Enter moves on, and a box
  // left shows its value in the general form of the page's numbers; they have no limits to mark.
  for (int i : sz::OverviewIndexes()) {
    vbf::TextBox& box = txtNumber[i];
    NumericFieldKeys(*this, box, true);
    box.LostFocus += [this, &box] {
      const std::string normal = normalisedText(false, box.index());
      if (box.text() != normal) box.setText(normal);
    };
  }
  // The profile's mean flows, shown only, decide the operating tab's mark with the nominal flows.
  for (int i : {64, 78})
    txtNumber[i].Change += [this] {
      if (!applying_) markOperationTab();
    };
  cmdNumber.wire([this](vbf::CommandButton& b) {
    b.Click += [this, &b] {
      vbf::TextBox& box = txtNumber[b.index()];
      const sz::InputNumber* n = sz::InputNumberOf(false, b.index());
      const char sep = services().decimalSeparator();
      if (n != nullptr && n->quantity != 0)
        common::CheckValueLimits(host(), text(n->quantity), common::TextToNumber(box.text(), sep), n->lower, n->upper, sep);
      b.setVisible(false);
      box.setWidth(876);
      if (box.enabled()) (void)box.setFocus();
    };
  });
  cmdTC.Click += [this] {
    const bool other = cmbTypZony.listIndex() == 1;
    const std::string message = other ? text(18222) + "\r\n" + text(18223) + "\r\n\r\n" + text(18224) + "\r\n\r\n" +
                                            text(18225) + "\r\n" + text(18317)
                                      : text(19267) + "\r\n" + text(19268) + "\r\n\r\n" + text(19269) + "\r\n\r\n" +
                                            text(19270);
    host().msgBox(message, vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(18226));
  };
  cmdZadaniV.Click += [this] { SwitchVolumeInput(); };
  cmbTypZony.Click += [this] { ZoneTypeChosen(); };
  cmbTypProfilu.Click += [this] { ProfileTypeChosen(); };
  cmbProfilCSN_ObytZony.Click += [this] { StandardProfileChosen(cmbProfilCSN_ObytZony.listIndex()); };
  cmbProfilCSN_OstZony.Click += [this] { StandardProfileChosen(cmbProfilCSN_OstZony.listIndex()); };
  cmbProfilVlastni.Click += [this] { OwnProfileChosen(); };
  cmbTypProfilu.LostFocus += [this] { ProfileTypeLeft(); };
  cmdProfil.Click += [this] {
    host().msgBox(text(18121), vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(18120));
  };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) {
    // The choice is set quietly and applied once.
    const auto choose = [this](int index) {
      applying_ = true;
      cmbProfilVlastni.setListIndex(index);
      applying_ = false;
      OwnProfileChosen();
    };
    if (m.key == "Clear") {
      resetLighting_ = true;
      choose(-1);
    } else if (m.key == "D0x") {
      if (!StoreCurrentForm()) return;
      const std::string name(platform::text::trim_blanks(cmbProfilVlastni.text()));
      // A profile file refused or not to be opened has been reported: the sub-zone keeps what it
      // shows, and its profile is not read again only to report the same file once more.
      if (!context_.openProfilePage || !context_.openProfilePage(zone_, name)) return;
      FillProfileCombos(true);
      resetLighting_ = false;
      choose(subzones::FindOwnProfileIndex(ownProfiles_, name));
    }
  };
  cmbZadaniPoctuOsob.Click += [this] { PersonsInputChosen(); };
  cmbTypVetrani.Click += [this] { VentilationTypeChosen(); };
  // A locked hot-water unit (the profile gives the hot water) and a lighting-power way without a
  // choice leave the page as it is.
  cmbPrikon.Click += [this] {
    if (cmbPrikon.listIndex() < 0) return;
    arrangeControls();
    RecalculateFromControls();
  };
  cmbMJ.Click += [this] {
    if (!cmbMJ.enabled()) return;
    arrangeControls();
    RecalculateFromControls();
  };
  cmbTypVychToku.Click += [this] {
    arrangeControls();
    RecalculateFromControls();
  };
  // The lighting type gives the specific power with the room index.
  cmbTypOsvetleni.Click += [this] {
    if (cmbTypOsvetleni.enabled() && cmbTypOsvetleni.visible()) RecalculateFromControls();
  };
  // A locked balance box (a contractual profile decides it) copies nothing when code sets it. An open
  // one gives the exhaust the supply's nominal flow, and the mean flows of the own profile's schedule
  // follow at once either way: the calculation reads the exhaust's surplus over the supply from them.
  chkRovnotlak.Click += [this] {
    if (!chkRovnotlak.enabled()) return;
    BalanceNominalFlows();
    RecalculateFromControls();
  };
  chkZahrnout.Click += [this] { showInclusion(); };
  chkUzivatel.Click += [this] { UserDecidesLightingChosen(); };
  chkDenniSvetlo.Click += [this] { DaylightChosen(); };
  for (vbf::CheckBox* box : {&chkVytapeni, &chkChlazeni, &chkZvlhcovani, &chkOdvlhcovani, &chkRovnotlak,
                             &chkDenniSvetlo, &chkAbsence, &chkPlosVyuziti, &chkUzivatel, &chkNouzOsv})
    box->Click += [this] {
      arrangeControls();
      DrawCharts();
    };
  SSTab1.Click += [this](int) { DrawCharts(); };
  SSTab3.Click += [this](int) { DrawCharts(); };
  for (vbf::TabControl* inner : {&SSTab4, &SSTab5, &SSTab6, &SSTab7}) inner->Click += [this](int) { DrawCharts(); };
  cmdZmenaT.Click += [this] { ChangeDesignTemperature(); };
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &chkZahrnout, &cmbTypZony, &cmbTypProfilu, &cmbProfilCSN_ObytZony, &cmbProfilCSN_OstZony, &cmbTypSTN,
           &cmbProfilVlastni,
           &cmbTypVetrani, &cmbPrikon, &cmbOsvetl, &cmbMJ, &cmbTypVychToku,
           &chkVytapeni, &chkChlazeni, &chkZvlhcovani, &chkOdvlhcovani, &chkRovnotlak, &chkDenniSvetlo, &chkUzivatel,
           &chkNouzOsv})
    ChoiceFieldKeys(*this, *c);
  // The two boxes of the factors derived from the profile react to their click alone: Enter leaves
  // the focus on them and the edit menu stays as it was.
  // Enter is left alone in the lighting type; it moves on from the persons list only while the persons
  // are entered directly.
  ChoiceFieldKeys(*this, cmbTypOsvetleni, false);
  ChoiceFieldKeys(*this, cmbZadaniPoctuOsob, false);
  cmbZadaniPoctuOsob.KeyDown += [this](int& code, int) {
    constexpr int kEnter = 13;
    if (code != kEnter || cmbZadaniPoctuOsob.listIndex() != 1) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
}

void frmFilebox33::wireMenus() {
  for (const int i : {0, 1, 3, 4, 5}) mnuUpravyItem[i].Click += [this, i] { EditMenuCommand(i); };
  mnuPomuckyItem[0].Click += [this] { ShowFieldHelp(); };
  mnuClearForm.Click += [this] { ClearFormAsk(); };
  // "Zavřít" leaves at once: the page's own closing checks are the only questions; the close box asks
  // first as on every page.
  mnuKonec.Click += [this] { (void)unload(); };
  CloseBoxQuery += [this](bool& cancel) { cancel = !CloseConfirmed(); };
  wireTools();
}

vbf::TabControl* frmFilebox33::innerTabs(int tab) {
  vbf::TabControl* const inner[] = {nullptr, nullptr, nullptr, &SSTab3, &SSTab4, &SSTab5, &SSTab6, &SSTab7};
  return inner[sz::InnerTabsOf(tab)];
}

bool frmFilebox33::correctInput(int index) {
  const char sep = services().decimalSeparator();
  vbf::TextBox& box = txtNumber[index];
  const float value = common::TextToNumber(box.text(), sep);
  if (index == 3) {
    // The energy reference area is measured outside: an inner floor area beyond it is cut to it.
    const float reference = common::TextToNumber(txtNumber[2].text(), sep);
    if (value >= 0 && reference > 0 && reference < value) {
      box.setText(txtNumber[2].text());
      return true;
    }
  }
  const auto correction = sz::CorrectedInput(index, value);
  if (!correction) return false;
  box.setText(common::FormatNumberMask(correction->value, correction->pattern, sep));
  return true;
}

// A number box is left with its value in the form of its quantity: the days of hot-water use and the
// persons of a dwelling as whole numbers, the other persons with one decimal, the values the profile
// fills with up to two decimals and the rest with up to three. A text that is no number gives 0.
std::string frmFilebox33::normalisedText(bool small, int index) const {
  const char sep = services().decimalSeparator();
  const float value = common::TextToNumber((small ? txtNum[index] : txtNumber[index]).text(), sep);
  std::string_view pattern = small ? "######0.0#" : "######0.0##";
  if (!small && index == 17) pattern = "######0";
  if (!small && index == 34) {
    const int profile = cmbProfilCSN_ObytZony.listIndex();
    pattern = cmbTypZony.listIndex() == 0 && (profile == 0 || profile == 1) ? "######0" : "######0.0";
  }
  return common::FormatNumberMask(value, pattern, sep);
}

// An own profile of a residential sub-zone in a task evaluated by the decree's hourly step is not
// allowed for the certificate: the profile type is narrowed for the notice button beside it.
void frmFilebox33::ProfileTypeLeft() {
  constexpr vbf::Twips kNoticeWidth = 375;
  cmbTypProfilu.setWidth(profileTypeWidth_);
  cmdProfil.setVisible(false);
  if (cmbTypZony.listIndex() == 0 && context_.hourlyTask && cmbTypProfilu.listIndex() != 0) {
    cmbTypProfilu.setWidth(profileTypeWidth_ - kNoticeWidth);
    cmdProfil.setLeft(cmbTypProfilu.left() + cmbTypProfilu.width() + 60);
    cmdProfil.setVisible(true);
  }
  for (const sz::HighlightFrame& f : sz::HighlightFrames())
    if (f.control == "cmbTypProfilu") Shape5[f.index].setWidth(cmbTypProfilu.width() + 30);
}

bool frmFilebox33::limitsMarked() const {
  if (!services().shell.options.CheckLimits) return false;
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == "frmHELP") return false;
  return true;
}

// The share gives the air volume, or (when the air volume is entered) the air volume its share.
void frmFilebox33::followAirVolume() {
  const char sep = services().decimalSeparator();
  const float volume = numberIn(txtNumber[0]);
  const int derived_index = txtNumber[1].enabled() ? 63 : 1;
  vbf::TextBox& derived = txtNumber[derived_index];
  const float value = derived_index == 63 ? volume * numberIn(txtNumber[1]) / 100.0f
                      : volume > 0        ? numberIn(txtNumber[63]) * 100.0f / volume
                                          : 0.0f;
  // Shown as the page shows the box from the record.
  const std::string shown = common::FormatNumberMask(value, sz::InputNumberOf(false, derived_index)->pattern, sep);
  if (derived.text() != shown) derived.setText(shown);
}

// The persons from the floor area, the floor area per person and the dwellings (or, with the persons
// entered, the floor area per person from them) by the rule the recalculation uses, shown as the page
// shows the box from the record.
void frmFilebox33::followPersons() {
  auto r = bufferAs<common::records::SubZoneRecord>();
  r.set_f32("InternalFloorSpace", numberIn(txtNumber[3]));
  r.set_f32("MaxPersons", numberIn(txtNumber[34]));
  r.set_f32("FloorSpacePerPerson", numberIn(txtNum[0]));
  r.set_f32("DwellingUnits", numberIn(txtNumber[208]));
  r.set_u8("PersonsMode", cmbZadaniPoctuOsob.listIndex() == 1 ? 1 : 0);
  if (cmbTypZony.listIndex() >= 0) r.set_u8("SubZoneKind", static_cast<std::uint8_t>(cmbTypZony.listIndex()));
  if (cmbProfilCSN_ObytZony.listIndex() >= 0)
    r.set_u8("StandardProfileResidential", static_cast<std::uint8_t>(cmbProfilCSN_ObytZony.listIndex()));
  import_previous::DerivePersons(r);
  const char sep = services().decimalSeparator();
  const bool entered = r.u8("PersonsMode") != 0;
  constexpr int kPersons = 34;
  vbf::TextBox& derived = entered ? txtNum[0] : txtNumber[kPersons];
  const std::string_view pattern = !entered && import_previous::DerivesWholePersons(r)
                                       ? std::string_view("######0")
                                       : sz::InputNumberOf(entered, entered ? 0 : kPersons)->pattern;
  const float value = entered ? r.f32("FloorSpacePerPerson") : r.f32("MaxPersons");
  const std::string shown = common::FormatNumberMask(value, pattern, sep);
  if (derived.text() != shown) derived.setText(shown);
}

void frmFilebox33::followConstantIlluminance(bool write) {
  const char sep = services().decimalSeparator();
  // The factor as typed: a box still showing the stored factor stands for its exact value (0,875 is
  // not 0,88), so the maintenance factor is never derived from a rounded text.
  const float stored = bufferAs<common::records::SubZoneRecord>().f32("ConstantIlluminanceFactor");
  const std::string& shownF = txtNumber[5].text();
  const float f = shownF == common::FormatNumberMask(stored, sz::InputNumberOf(false, 5)->pattern, sep)
                      ? stored
                      : common::TextToNumber(shownF, sep);
  const bool derived = f != 1.0f;
  lblNumber[224].setEnabled(!derived);
  txtNumber[224].setEnabled(!derived);
  if (derived) {
    cmdNumber[224].setVisible(false);
    txtNumber[224].setWidth(876);
  }
  if (!derived || !write) return;
  const float m = 2.0f * f - 1.0f;
  const std::string shown = common::FormatNumberMask(m > 0 ? m : 0.1f, "###0.0##", sep);
  if (txtNumber[224].text() != shown) txtNumber[224].setText(shown);
}

bool frmFilebox33::outsideMarkedLimits(bool small, int index) const {
  const sz::InputNumber* n = sz::InputNumberOf(small, index);
  if (n == nullptr || small || n->upper < 0 || !cmdNumber.exists(index) || !limitsMarked()) return false;
  const float value = common::TextToNumber(txtNumber[index].text(), services().decimalSeparator());
  return value < n->lower || value > n->upper;
}

void frmFilebox33::numberLeft(bool small, int index) {
  if (!outsideMarkedLimits(small, index)) return;
  host().beep();
  txtNumber[index].setWidth(741);
  cmdNumber[index].setVisible(true);
}

}  // namespace pages
