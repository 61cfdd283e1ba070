// opening_tabs.cpp: the controls of an opening, their containers, texts, choice lists and field wiring.
#include "main/pages/windows/opening_tabs.h"

#include <utility>

#include "main/ui/list_frames.h"
#include "common/string_table.h"
#include "platform/forms/control_helpers.h"
#include "main/ui/data_page.h"
#include "main/ui/field_keys.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/windows/opening_controls.h"
#include "main/pages/windows/opening_pictures.h"
#include "main/pages/windows/opening_requirements.h"

namespace pages::windows {
namespace {

using common::str;

constexpr std::initializer_list<int> kLabel2 = {0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21,
                                                22, 25, 26, 27, 29, 31, 33, 51, 52, 56, 59, 60, 61, 62, 63, 66, 67, 71, 77, 79};
constexpr std::initializer_list<int> kLabel1 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20};
constexpr std::initializer_list<int> kLabel16 = {1, 16, 19, 20, 21};
// Field captions of the obstacle dimensions: D (projection or distance), L (distance or overreach).
constexpr std::initializer_list<int> kDimLabels = {22, 23, 25, 26, 28, 29, 31, 32};
constexpr std::initializer_list<int> kNumbers = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35};
constexpr std::initializer_list<int> kMarkers = {0,  1,  3,  4,  5,  7,  9,  10, 11, 12, 13, 14, 15, 19, 20,
                                                 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35};
constexpr std::initializer_list<int> kDetails = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16};

// Label captions by string-table text.
constexpr std::pair<int, int> kLabel2Texts[] = {
    {0, 1203},   {1, 1205},   {2, 1206},   {3, 1204},   {5, 1210},   {6, 1207},   {7, 1208},   {8, 1209},
    {12, 1211},  {13, 1212},  {15, 1214},  {16, 1215},  {17, 1216},  {18, 1217},  {19, 7148},  {20, 9972},
    {22, 8556},  {25, 9467},  {26, 9466},  {27, 9500},  {29, 9501},  {31, 9502},  {51, 16894}, {52, 16895},
    {56, 16894}, {59, 16895}, {60, 16895}, {61, 16977}, {62, 16973}, {67, 17368}, {71, 19284}, {77, 9990},  {79, 19578}};
constexpr std::pair<int, int> kLabel1Texts[] = {
    {1, 8575},  {3, 8909},  {4, 8579},  {5, 15469}, {6, 8580},   {7, 19762},  {8, 8579},   {9, 8580},
    {10, 8581}, {11, 8582}, {12, 8583}, {13, 8584}, {17, 19106}, {18, 19107}, {19, 19108}, {20, 19109}};
constexpr std::pair<int, int> kLabel16Texts[] = {{1, 19563}, {16, 19575}, {19, 19576}, {20, 19564}, {21, 19565}};

}  // namespace

OpeningTabs::OpeningTabs(DataPage& form, PageServices& services)
    : SSTab1(form, "SSTab1"), SSTab2(form, "SSTab2", &SSTab1), pSSTab1(form, "pSSTab1", &SSTab1),
      Frame2(form, "Frame2", &SSTab1), Frame6(form, "Frame6", &SSTab1), Frame9(form, "Frame9", &SSTab1),
      Frame10(form, "Frame10", &SSTab1), Frame11(form, "Frame11", &SSTab1), Frame13(form, "Frame13", &SSTab1),
      Frame14(form, "Frame14", &SSTab1), Frame15(form, "Frame15", &SSTab1), Frame16(form, "Frame16", &Frame15),
      Label2(form, "Label2", kLabel2), Label1(form, "Label1", kLabel1), Label16(form, "Label16", kLabel16, &SSTab1),
      lblDim(form, "lblDim", kDimLabels, &SSTab2), Label5(form, "Label5", &SSTab1), Label8(form, "Label8", &SSTab1),
      Label9(form, "Label9", {0, 1}, &SSTab2),
      lblID(form, "lblID"), lblEmisivita(form, "lblEmisivita"), lblUwStand(form, "lblUwStand"),
      txtString(form, "txtString"), Toolbar1(form, "Toolbar1"), txtKomentar(form, "txtKomentar"),
      chkZahrnout(form, "chkZahrnout"), txtNumber(form, "txtNumber", kNumbers, &SSTab1),
      cmdNumber(form, "cmdNumber", kMarkers, &SSTab1), txtArea(form, "txtArea", &SSTab1),
      Combo1(form, "Combo1", &SSTab1), cmbTyp(form, "cmbTyp", &SSTab1), cmbTyp_KOD(form, "cmbTyp_KOD"),
      cmbMenenaKce(form, "cmbMenenaKce", &SSTab1), imgLock(form, "imgLock", {0, 1, 4, 8, 9, 10}, &SSTab1),
      chkPevnePrekazky(form, "chkPevnePrekazky", &SSTab1), chkStineni(form, "chkStineni", &SSTab1),
      chkSeg(form, "chkSeg", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab2),
      cmdVlozitStandStineni(form, "cmdVlozitStandStineni", &SSTab1),
      cmdDefinovatStandStineni(form, "cmdDefinovatStandStineni", &SSTab1), cmdFin(form, "cmdFin", {0, 1}, &SSTab2),
      Shape4(form, "Shape4", {0, 2, 3, 4, 6, 7, 8, 11, 12, 13, 15, 17}, &SSTab2), Shape5(form, "Shape5", {0, 4, 5, 6}, &SSTab2),
      Shape7(form, "Shape7", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab2), Shape8(form, "Shape8", &SSTab1),
      Image1(form, "Image1", {0, 1, 2, 3, 4, 5}, &SSTab1), chkPvU(form, "chkPvU", &SSTab1),
      pchkProcento(form, "pchkProcento", &Frame9), pchkStand(form, "pchkStand", &Frame9),
      pchkPoutec(form, "pchkPoutec", &Frame2), pchkDruhaVypln(form, "pchkDruhaVypln", &pSSTab1),
      pchkParapet(form, "pchkParapet", &pSSTab1), poptWIn(form, "poptWIn", {0, 1, 2, 3}, &Frame2),
      poptTyp(form, "poptTyp", {0, 1, 2, 3}, &Frame10), pcmbPoutec(form, "pcmbPoutec", &Frame2),
      ptxtNumber(form, "ptxtNumber", kDetails, &pSSTab1), chkPouzitaClona(form, "chkPouzitaClona", &Frame15),
      chkDetStineni(form, "chkDetStineni", &Frame15), chkZaluzie45(form, "chkZaluzie45", &Frame15),
      optPoloha(form, "optPoloha", {0, 1, 2}, &Frame16), cmbOvladani(form, "cmbOvladani", &Frame15),
      cmbOkenice(form, "cmbOkenice", &Frame11), cmdPouzitCloneni(form, "cmdPouzitCloneni", &Frame15),
      cmdUlozitCloneni(form, "cmdUlozitCloneni", &Frame15), form_(form), services_(services) {
  placeOnTabs();
  loadTexts();
  SetRecordControlTags(form, OpeningRecordControls());
  cmbTyp.setTag("547");
  for (int i = 0; i < 3; ++i) optPoloha[i].setTag("827");
  wireFields();
  wireShading();
  wireFrameCaptions();
  wireSketches();
}

// The containers of the fields that sit on the tabs: the frames' own fields go with their frame.
void OpeningTabs::placeOnTabs() {
  for (int i : {15, 20, 21, 33}) txtNumber[i].setContainer(&Frame15), cmdNumber[i].setContainer(&Frame15);
  for (int i : {1, 16, 19, 20, 21}) Label16[i].setContainer(&Frame15);
  for (int i : {3, 4, 5}) txtNumber[i].setContainer(&Frame13), cmdNumber[i].setContainer(&Frame13);
  for (int i : {6, 7, 8, 9, 10, 11}) Label2[i].setContainer(&Frame13);
  txtNumber[35].setContainer(&Frame11), cmdNumber[35].setContainer(&Frame11);
  for (int i : {77, 79}) Label2[i].setContainer(&Frame11);
  Shape5[5].setContainer(&Frame11);
  Shape5[4].setContainer(&Frame15);
  Shape5[6].setContainer(&SSTab1);
  for (int i : {17, 18, 19}) txtNumber[i].setContainer(&Frame6);
  cmdNumber[19].setContainer(&Frame6);
  for (int i : {27, 29, 31}) Label2[i].setContainer(&Frame6);
  Label8.setContainer(&Frame6);
  for (int i : {22, 23, 25, 26, 28, 29, 31, 32, 9, 10, 11})
    txtNumber[i].setContainer(&SSTab2), cmdNumber[i].setContainer(&SSTab2);
  for (int i : {15, 16, 17, 51, 52, 56, 59, 60}) Label2[i].setContainer(&SSTab2);
  Label1[5].setContainer(&Frame2);
  Label1[1].setContainer(&Frame9);
  Label2[33].setContainer(&Frame9);
  ptxtNumber[2].setContainer(&Frame9);
  for (int i : {3, 4, 6, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20}) Label1[i].setContainer(&pSSTab1);
  for (int i : {1, 2, 3, 5, 12, 13, 19, 20, 21, 22, 25, 26, 61, 62, 63, 66, 71}) Label2[i].setContainer(&SSTab1);
  // The count of identical windows stands in a frame of its own.
  Label2[18].setContainer(&Frame14);
  txtNumber[12].setContainer(&Frame14), cmdNumber[12].setContainer(&Frame14);
  for (int i : {0, 2, 7}) Label1[i].setContainer(&SSTab1);
}

void OpeningTabs::loadTexts() {
  SSTab1.setTabs(3);
  SSTab1.tabsPerRow = 3;
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, str(9969 + i));
  SSTab2.setTabs(5);
  SSTab2.tabsPerRow = 5;
  for (int i = 0; i < 4; ++i) SSTab2.setTabCaption(i, str(9977 + i));
  SSTab2.setTabCaption(4, str(16896));
  pSSTab1.setTabs(2);
  pSSTab1.tabsPerRow = 2;
  pSSTab1.setTabCaption(0, str(8907));
  pSSTab1.setTabCaption(1, str(8908));
  for (const auto& [i, text] : kLabel2Texts) Label2[i].setCaption(str(text));
  // The units of the requirement values, and the stroke between U,rq and U,rec.
  for (int i : {21, 66}) Label2[i].setCaption("W/(m2K)");
  // The units of the three junctions' linear thermal transmittances.
  for (int i : {9, 10, 11}) Label2[i].setCaption("W/(mK)");
  Label2[63].setCaption("/");
  for (const auto& [i, text] : kLabel1Texts) Label1[i].setCaption(str(text));
  for (int i : {0, 2}) Label1[i].setCaption("m");
  for (const auto& [i, text] : kLabel16Texts) Label16[i].setCaption(str(text));
  // Each obstacle's two dimensions carry the letters of their stored fields: D the overhang's and the
  // side walls' projection and the surrounding buildings' distance, L the other one.
  for (int i : {23, 25, 28, 31}) lblDim[i].setCaption("D [m]:");
  for (int i : {22, 26, 29, 32}) lblDim[i].setCaption("L [m]:");
  Label5.setCaption(str(9986));
  Label8.setCaption(str(16065));
  Label9[0].setCaption(str(16890));
  Label9[1].setCaption(str(16891));
  const std::pair<vbf::Frame*, int> frames[] = {{&Frame2, 8576},  {&Frame6, 9988},  {&Frame9, 9760},
                                                {&Frame10, 9995}, {&Frame11, 9989}, {&Frame13, 16971}, {&Frame14, 17055},
                                                {&Frame15, 19560}, {&Frame16, 19571}};
  for (const auto& [frame, text] : frames) frame->setCaption(str(text));
  const std::pair<vbf::CheckBox*, int> checks[] = {
      {&chkZahrnout, 17490},   {&chkPevnePrekazky, 16893}, {&chkStineni, 9976},   {&chkPouzitaClona, 19561},
      {&chkDetStineni, 19562}, {&chkZaluzie45, 19577},    {&pchkProcento, 9761}, {&pchkPoutec, 9763},
      {&pchkDruhaVypln, 9769}, {&pchkParapet, 9772},      {&chkPvU, 10013}};
  for (const auto& [check, text] : checks) check->setCaption(str(text));
  pchkStand.setCaption(str(9891) + " 1,23 x 1,48 m");
  for (int i = 0; i < 8; ++i) chkSeg[i].setCaption(std::to_string(i + 1));
  for (int i = 0; i < 3; ++i) optPoloha[i].setCaption(str(19572 + i));
  const int casements[] = {8577, 8578, 8780, 8781};
  const int kinds[] = {9765, 9766, 9767, 9906};
  for (int i = 0; i < 4; ++i) poptWIn[i].setCaption(str(casements[i])), poptTyp[i].setCaption(str(kinds[i]));
  cmdVlozitStandStineni.setCaption(str(17393));
  cmdVlozitStandStineni.setToolTipText(str(17394));
  cmdDefinovatStandStineni.setCaption(str(17395));
  cmdDefinovatStandStineni.setToolTipText(str(17396));
  cmdPouzitCloneni.setCaption(str(20187));
  cmdPouzitCloneni.setToolTipText(str(20189));
  cmdUlozitCloneni.setCaption(str(20188));
  cmdUlozitCloneni.setToolTipText(str(20190));
  for (int i : kMarkers) cmdNumber[i].setCaption("!");
  lblID.setToolTipText(str(16983));
  txtString.setToolTipText(str(16063));
  // The values the chosen window type and its requirement type fill in say where they come from (the
  // renderer shows a disabled field's own tool tip).
  for (int i : {0, 1, 2, 6, 7, 16, 17, 18, 14, 24, 27}) txtNumber[i].setToolTipText(str(17433));
  Toolbar1.setToolTipText("Definice dalších či úprava stávajících typů oken");
  vbf::ToolButton& types = Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  types.addMenu("O0x", str(17432));
  types.addMenu("Clear", str(17422));
  Toolbar1.align = 0;
  txtArea.setEnabled(false);
  // The choice lists.
  for (vbf::ComboBox* list : {&txtString, &Combo1, &cmbTyp, &cmbMenenaKce, &cmbOvladani, &cmbOkenice, &pcmbPoutec})
    list->setStyle(vbf::ComboStyle::DropDownList);
  FillChoiceList(Combo1, {943, 946, 942, 947, 944, 949, 941, 948, 945});
  Combo1.setDropDownRows(10);
  txtString.setDropDownRows(20);
  cmbTyp.setDropDownRows(20);
  FillChoiceList(cmbMenenaKce, {19763, 19764, 19765, 19766});
  FillChoiceList(cmbOvladani, {19566, 19567, 19568, 19569, 19570, 19779, 19780, 19781});
  FillChoiceList(cmbOkenice, {19579});
  pcmbPoutec.clear();
  for (const char* n : {"1", "2", "3"}) pcmbPoutec.addItem(n);
  FillOpeningRequirementLists(cmbTyp_KOD, cmbTyp);
  // Until an opening is shown: no change, one glazing bar, the only shutter mode, no requirement code.
  for (vbf::ComboBox* list : {&cmbMenenaKce, &pcmbPoutec, &cmbOkenice}) list->setListIndex(0);
  cmbTyp.setListIndex(-1);
}

void OpeningTabs::LayoutApplied() {
  for (int i : kMarkers) cmdNumber[i].setVisible(false);
  for (vbf::Control* hidden : {static_cast<vbf::Control*>(&lblEmisivita), static_cast<vbf::Control*>(&lblUwStand),
                               static_cast<vbf::Control*>(&cmbTyp_KOD)})
    hidden->setVisible(false);
  SetLockPictures(imgLock);
  for (int k = 0; k < 6; ++k) {
    Image1[k].borderStyle = 0;
    Image1[k].autoRedraw = true;
    DrawOpeningPicture(Image1[k].canvas(), static_cast<OpeningView>(k / 2), k % 2 == 1);
  }
  ShowOpeningPicture(chkZahrnout.value() != 1);
  RequirementTypeClicked();
  // The long item texts of these two lists need a wider drop-down than the box.
  for (vbf::ComboBox* list : {&cmbMenenaKce, &cmbOvladani}) vbf::SetComboBoxListWidth(*list, 1.6);
  for (vbf::CommandButton* button : {&cmdVlozitStandStineni, &cmdDefinovatStandStineni, &cmdUlozitCloneni, &cmdPouzitCloneni})
    vbf::SetFlatBorder(*button);
  // The shading tab's controls were made in groups of a kind (all number fields first), so Tab and
  // Enter would leap from the device switches to the control mode and come back to the fields only
  // after the rest of the page. They go down the tab as they stand: the movable shading's column from
  // the switch to the catalogue buttons, then the junctions, the shutters and the joint infiltration.
  std::vector<vbf::Control*> shading{&chkPouzitaClona, &chkDetStineni, &txtNumber[33], &txtNumber[15]};
  for (int i = 0; i < 3; ++i) shading.push_back(&optPoloha[i]);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &txtNumber[20], &txtNumber[21], &chkZaluzie45, &cmbOvladani, &cmdPouzitCloneni, &cmdUlozitCloneni,
           &txtNumber[3], &txtNumber[4], &txtNumber[5], &txtNumber[35], &cmbOkenice, &txtNumber[17], &txtNumber[18],
           &txtNumber[19]})
    shading.push_back(c);
  TabOrderByRows(form_, {shading});
  // The first tab goes down as it stands, its left column before the obstacles: made by their index,
  // the fields used to lead from the U-value to the g-value before the count and the factor b, from
  // the slope into the obstacles of the other column and only then to the orientation above the
  // slope. The overhang's projection stands above its distance, though its field was made after it.
  std::vector<vbf::Control*> basic{&txtString, &Toolbar1, &chkZahrnout, &txtKomentar, &SSTab1, &txtNumber[0],
                                   &txtNumber[1], &txtArea, &txtNumber[2], &txtNumber[12], &txtNumber[13],
                                   &txtNumber[6], &txtNumber[7], &Combo1, &txtNumber[16], &txtNumber[30], &cmbTyp,
                                   &txtNumber[14], &txtNumber[24], &txtNumber[27], &cmbMenenaKce, &chkPevnePrekazky,
                                   &chkStineni, &SSTab2, &txtNumber[23], &txtNumber[22], &txtNumber[25],
                                   &txtNumber[26], &cmdFin[0], &txtNumber[28], &txtNumber[29], &cmdFin[1],
                                   &txtNumber[31], &txtNumber[32]};
  for (int k = 0; k < 8; ++k) basic.push_back(&chkSeg[k]);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtNumber[9], &txtNumber[10], &txtNumber[11],
                                                               &cmdVlozitStandStineni, &cmdDefinovatStandStineni})
    basic.push_back(c);
  PlaceInTabOrder(form_, basic);
}

void OpeningTabs::FitMarksToScreen(int dpi) {
  FitFramesRoundLists({{&Shape5[4], &chkPouzitaClona}, {&Shape5[5], &cmbOkenice}, {&Shape5[6], &cmbMenenaKce}}, dpi);
}

// An opening left out of the calculation looks greyed (its inputs stay editable) and shows no markers.
void OpeningTabs::IncludedClicked() {
  const bool included = chkZahrnout.value() == 1;
  const vbf::Color back = included ? vbf::Color{0x80000005u} : vbf::Color{0x8000000Fu};
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtString), static_cast<vbf::Control*>(&txtKomentar),
                          static_cast<vbf::Control*>(&txtArea), static_cast<vbf::Control*>(&cmbTyp),
                          static_cast<vbf::Control*>(&Combo1), static_cast<vbf::Control*>(&pcmbPoutec),
                          static_cast<vbf::Control*>(&cmbOvladani), static_cast<vbf::Control*>(&cmbOkenice),
                          static_cast<vbf::Control*>(&cmbMenenaKce)})
    c->setBackColor(back);
  for (int i : kDetails) ptxtNumber[i].setBackColor(back);
  for (int i : kNumbers) {
    txtNumber[i].setBackColor(back);
    if (!included && cmdNumber.exists(i)) HideNumberWarning(txtNumber[i], cmdNumber[i]);
  }
  ShowOpeningPicture(!included);
}

void OpeningTabs::wireFields() {
  DataPage& page = form_;
  TextFieldKeys(page, txtKomentar, TextKeyVariant::RefusingWithEnter, true);  // Enter moves on
  txtKomentar.Change += [this] { notify(); };
  for (vbf::ComboBox* list : {&txtString, &Combo1, &cmbTyp, &cmbMenenaKce, &cmbOvladani, &pcmbPoutec})
    ChoiceFieldKeys(page, *list);
  ChoiceFieldKeys(page, cmbOkenice, false);
  for (int i : kNumbers) {
    vbf::TextBox& box = txtNumber[i];
    NumericFieldKeys(page, box, i != 12);  // Enter in the count is left to the box
    box.Change += [this, i] { numberChanged(i); };
    box.LostFocus += [this, i] { LeaveNumber(i); };
    if (cmdNumber.exists(i)) cmdNumber[i].Click += [this, i] { ExplainNumber(i); };
  }
  for (int i : kDetails) NumericFieldKeys(page, ptxtNumber[i]);
  for (vbf::CheckBox* c : {&chkZahrnout, &chkPevnePrekazky, &chkStineni, &chkPouzitaClona, &chkDetStineni, &chkZaluzie45})
    ChoiceFieldKeys(page, *c);
  for (int i = 0; i < 3; ++i) ChoiceFieldKeys(page, optPoloha[i]);  // the device's position: Enter moves on
  chkZahrnout.Click += [this] {
    IncludedClicked();
    notify();
  };
  cmbTyp.Click += [this] {
    if (!keepRequirement_) RequirementTypeClicked();
  };
  cmbMenenaKce.Click += [this] {
    notify();
    ShowChangeKindTip();
  };
  chkPevnePrekazky.Click += [this] { FixedObstaclesClicked(); };
  chkStineni.Click += [this] { DetailedObstaclesClicked(); };
  chkPvU.Click += [this] { UComputedClicked(); };
}

void OpeningTabs::ShowChangeKindTip() {
  cmbMenenaKce.setToolTipText(cmbMenenaKce.text());
  Label1[7].setToolTipText(cmbMenenaKce.text());
}

void OpeningTabs::UComputedClicked() {
  txtNumber[2].setBackColor(chkPvU.value() == 1 ? vbf::Color{0x00ECE5DBu} : vbf::Color{0x80000005u});
}

}  // namespace pages::windows
