// frm_filebox4.cpp: the windows page's controls, their containers, texts and field wiring.
#include "main/pages/windows/frm_filebox4.h"

#include <utility>

#include "common/string_table.h"
#include "main/pages/framework/field_keys.h"
#include "main/pages/framework/solar_page_fields.h"
#include "main/pages/windows/form_layouts.h"

namespace pages {
namespace {

using common::str;

constexpr std::initializer_list<int> kLabel2 = {0,  1,  2,  3,  5,  6,  7,  8,  12, 13, 15, 16, 17, 18, 19, 20,
                                                25, 26, 27, 29, 31, 33, 51, 52, 59, 60, 61, 62, 67, 71, 77, 79};
constexpr std::initializer_list<int> kLabel1 = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20};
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
    {25, 9467},  {26, 9466},  {27, 9500},  {29, 9501},  {31, 9502},  {51, 16894}, {52, 16895}, {59, 16895},
    {60, 16895}, {61, 16977}, {62, 16973}, {67, 17368}, {71, 19284}, {77, 9990},  {79, 19578}};
constexpr std::pair<int, int> kLabel1Texts[] = {
    {1, 8575},  {3, 8909},  {4, 8579},  {5, 15469}, {6, 8580},   {7, 19762},  {8, 8579},   {9, 8580},
    {10, 8581}, {11, 8582}, {12, 8583}, {13, 8584}, {17, 19106}, {18, 19107}, {19, 19108}, {20, 19109}};
constexpr std::pair<int, int> kLabel16Texts[] = {{1, 19563}, {16, 19575}, {19, 19576}, {20, 19564}, {21, 19565}};

}  // namespace

PageTraits frmFilebox4::Traits() {
  PageTraits t;
  t.key = "FB4";
  t.recordLength = common::records::TransparentRecordLayout::kLength;
  t.height = 11940;  // the designed height: the page fits a screen of 800 pixels
  t.listColumns = {2000, 1050, 1500, 800, 1100, 1100, 1100, 1100, 800, 900, 1600, 3000};
  t.position.lastFormPicture = "10";
  t.position.nextFormPicture = "16";
  return t;
}

frmFilebox4::frmFilebox4(vbf::Runtime& rt, PageServices& services, WindowsPageContext context)
    : DataPage(rt, "frmFilebox4", services, Traits()),
      SSTab1(*this, "SSTab1"), SSTab2(*this, "SSTab2", &SSTab1), pSSTab1(*this, "pSSTab1", &SSTab1),
      Frame2(*this, "Frame2", &SSTab1), Frame6(*this, "Frame6", &SSTab1), Frame9(*this, "Frame9", &SSTab1),
      Frame10(*this, "Frame10", &SSTab1), Frame11(*this, "Frame11", &SSTab1), Frame13(*this, "Frame13", &SSTab1),
      Frame15(*this, "Frame15", &SSTab1), Frame16(*this, "Frame16", &Frame15),
      Label2(*this, "Label2", kLabel2), Label1(*this, "Label1", kLabel1), Label16(*this, "Label16", kLabel16, &SSTab1),
      lblDim(*this, "lblDim", kDimLabels, &SSTab2), Label5(*this, "Label5", &SSTab1), Label8(*this, "Label8", &SSTab1),
      lblID(*this, "lblID"), lblEmisivita(*this, "lblEmisivita"), lblUwStand(*this, "lblUwStand"),
      txtString(*this, "txtString"), Toolbar1(*this, "Toolbar1"), txtKomentar(*this, "txtKomentar"), chkZahrnout(*this, "chkZahrnout"),
      txtNumber(*this, "txtNumber", kNumbers, &SSTab1), cmdNumber(*this, "cmdNumber", kMarkers, &SSTab1),
      Combo1(*this, "Combo1", &SSTab1), cmbTyp(*this, "cmbTyp", &SSTab1), cmbTyp_KOD(*this, "cmbTyp_KOD"),
      cmbMenenaKce(*this, "cmbMenenaKce", &SSTab1), chkPevnePrekazky(*this, "chkPevnePrekazky", &SSTab1),
      chkStineni(*this, "chkStineni", &SSTab1), chkSeg(*this, "chkSeg", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab2),
      cmdVlozitStandStineni(*this, "cmdVlozitStandStineni", &SSTab1),
      cmdDefinovatStandStineni(*this, "cmdDefinovatStandStineni", &SSTab1), ToolKatDet(*this, "ToolKatDet"),
      cmdFin(*this, "cmdFin", {0, 1}, &SSTab2), Shape4(*this, "Shape4", {0, 2, 3, 4, 6, 7, 8, 11, 12, 13}, &SSTab2),
      Shape5(*this, "Shape5", {0}, &SSTab2), Shape7(*this, "Shape7", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab2), chkPvU(*this, "chkPvU", &SSTab1),
      pchkProcento(*this, "pchkProcento", &Frame9), pchkStand(*this, "pchkStand", &Frame9),
      pchkPoutec(*this, "pchkPoutec", &Frame2), pchkDruhaVypln(*this, "pchkDruhaVypln", &pSSTab1),
      pchkParapet(*this, "pchkParapet", &pSSTab1), poptWIn(*this, "poptWIn", {0, 1, 2, 3}, &Frame2),
      poptTyp(*this, "poptTyp", {0, 1, 2, 3}, &Frame10), pcmbPoutec(*this, "pcmbPoutec", &Frame2),
      ptxtNumber(*this, "ptxtNumber", kDetails, &pSSTab1), chkPouzitaClona(*this, "chkPouzitaClona", &Frame15),
      chkDetStineni(*this, "chkDetStineni", &Frame15), chkZaluzie45(*this, "chkZaluzie45", &Frame15),
      optPoloha(*this, "optPoloha", {0, 1, 2}, &Frame16), cmbOvladani(*this, "cmbOvladani", &Frame15),
      cmbOkenice(*this, "cmbOkenice", &Frame11), cmdPouzitCloneni(*this, "cmdPouzitCloneni", &Frame15),
      cmdUlozitCloneni(*this, "cmdUlozitCloneni", &Frame15), context_(std::move(context)),
      handOver_(*this, [this](int16_t row) -> std::optional<BridgeRowTarget> {
        if (row < 4 || row > 6) return std::nullopt;  // the jamb, head and sill junctions, txtNumber(3..5)
        return BridgeRowTarget{&txtNumber[row - 1], nullptr, BridgeKind::Linear};
      }, context_.tempFolder) {
  placeOnTabs();
  loadTexts();
  vbf::applyLayout(*this, windows::kWindowsPageLayout);
  for (int i : kMarkers) cmdNumber[i].setVisible(false);
  for (vbf::Control* hidden : {static_cast<vbf::Control*>(&lblEmisivita), static_cast<vbf::Control*>(&lblUwStand),
                               static_cast<vbf::Control*>(&cmbTyp_KOD)})
    hidden->setVisible(false);
  SetToolGlyphs(skeleton());
  SetRecordControlTags(*this, windows::OpeningRecordControls());
  cmbTyp.setTag("547");
  for (int i = 0; i < 3; ++i) optPoloha[i].setTag("827");
  wireFields();
  wireMovableShading();
  wireDeletion();
  wireLifecycle();
  wireTools();
}

// The containers of the fields that sit on the tabs: the frames' own fields go with their frame.
void frmFilebox4::placeOnTabs() {
  for (int i : {15, 20, 21, 33}) txtNumber[i].setContainer(&Frame15), cmdNumber[i].setContainer(&Frame15);
  for (int i : {1, 16, 19, 20, 21}) Label16[i].setContainer(&Frame15);
  for (int i : {3, 4, 5}) txtNumber[i].setContainer(&Frame13), cmdNumber[i].setContainer(&Frame13);
  for (int i : {6, 7, 8}) Label2[i].setContainer(&Frame13);
  txtNumber[35].setContainer(&Frame11), cmdNumber[35].setContainer(&Frame11);
  for (int i : {77, 79}) Label2[i].setContainer(&Frame11);
  for (int i : {17, 18, 19}) txtNumber[i].setContainer(&Frame6);
  cmdNumber[19].setContainer(&Frame6);
  for (int i : {27, 29, 31}) Label2[i].setContainer(&Frame6);
  Label8.setContainer(&Frame6);
  for (int i : {22, 23, 25, 26, 28, 29, 31, 32, 9, 10, 11})
    txtNumber[i].setContainer(&SSTab2), cmdNumber[i].setContainer(&SSTab2);
  for (int i : {15, 16, 17, 51, 52, 59, 60}) Label2[i].setContainer(&SSTab2);
  Label1[5].setContainer(&Frame2);
  Label1[1].setContainer(&Frame9);
  Label2[33].setContainer(&Frame9);
  ptxtNumber[2].setContainer(&Frame9);
  for (int i : {3, 4, 6, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20}) Label1[i].setContainer(&pSSTab1);
  for (int i : {1, 2, 3, 5, 12, 13, 18, 19, 20, 25, 26, 61, 62, 71}) Label2[i].setContainer(&SSTab1);
  Label1[7].setContainer(&SSTab1);
}

void frmFilebox4::loadTexts() {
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
  for (const auto& [i, text] : kLabel1Texts) Label1[i].setCaption(str(text));
  for (const auto& [i, text] : kLabel16Texts) Label16[i].setCaption(str(text));
  for (int i : {22, 25, 28, 31}) lblDim[i].setCaption("L [m]:");
  for (int i : {23, 26, 29, 32}) lblDim[i].setCaption("D [m]:");
  Label5.setCaption(str(9986));
  Label8.setCaption(str(16065));
  const std::pair<vbf::Frame*, int> frames[] = {{&Frame2, 8576},  {&Frame6, 9988},  {&Frame9, 9760},
                                                {&Frame10, 9995}, {&Frame11, 9989}, {&Frame13, 16971},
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
  vbf::ToolButton& types = Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  types.addMenu("O0x", str(17432));
  types.addMenu("Clear", str(17422));
  Toolbar1.align = 0;
  skeleton().list.setToolTipText(str(18898));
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
  fillRequirementLists();
  const std::string columns[] = {str(18854), str(1339),         str(18899),        str(17028),
                                 "U [W/(m2K)]", "U,N,20 [W/(m2K)]", "U,ref [W/(m2K)]", "U,rq,ČSN [W/(m2K)]",
                                 "b [-]",      str(18392),        str(18393),        str(874)};
  for (std::size_t k = 0; k < std::size(columns); ++k)
    skeleton().list.addColumn(columns[k], 1000, k == 0 || k == 11 ? 0 : 1);
}

void frmFilebox4::wireFields() {
  TextFieldKeys(*this, txtKomentar, TextKeyVariant::Refusing, false);
  txtKomentar.Change += [this] { RefreshCurrentListRow(); };
  for (vbf::ComboBox* list : {&txtString, &Combo1, &cmbTyp, &cmbMenenaKce, &cmbOvladani, &pcmbPoutec})
    ChoiceFieldKeys(*this, *list);
  ChoiceFieldKeys(*this, cmbOkenice, false);
  for (int i : kNumbers) {
    vbf::TextBox& box = txtNumber[i];
    NumericFieldKeys(*this, box);
    box.Change += [this, i] {
      if (cmdNumber.exists(i)) HideNumberWarning(txtNumber[i], cmdNumber[i]);
      RefreshCurrentListRow();
    };
    box.LostFocus += [this, i] { LeaveNumber(i); };
    if (cmdNumber.exists(i)) cmdNumber[i].Click += [this, i] { ExplainNumber(i); };
  }
  for (int i : kDetails) NumericFieldKeys(*this, ptxtNumber[i]);
  chkZahrnout.Click += [this] { RefreshCurrentListRow(); };
  txtString.Click += [this] { WindowTypeClicked(); };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { WindowTypeMenu(m.key); };
  Combo1.Click += [this] { OrientationClicked(); };
  cmbTyp.Click += [this] { RequirementTypeClicked(); };
  cmbMenenaKce.Click += [this] {
    RefreshCurrentListRow();
    cmbMenenaKce.setToolTipText(cmbMenenaKce.text());
  };
  chkPevnePrekazky.Click += [this] { FixedObstaclesClicked(); };
  chkStineni.Click += [this] { DetailedObstaclesClicked(); };
}

}  // namespace pages
