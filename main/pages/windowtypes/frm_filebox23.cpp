// frm_filebox23.cpp: the window-type page's controls, texts, field wiring and lifecycle.
#include "main/pages/windowtypes/frm_filebox23.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/number_text.h"
#include "main/calculators/frm_svetlik.h"
#include "main/calculators/required_u_request.h"
#include "main/ui/number_pattern.h"
#include "main/shell/window_placement.h"
#include "common/records/zone_file_name.h"
#include "common/requirement_types.h"
#include "main/ui/field_keys.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/requirement_values.h"
#include "main/ui/number_pattern.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/windowtypes/form_layouts.h"
#include "main/pages/windowtypes/window_scheme.h"
#include "main/pages/windowtypes/window_type_defaults.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::WindowTypeRecordLayout;

std::initializer_list<int> kNumberIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// The units of the number fields as the record holds them (the frame datum's "m" becomes "%" with the
// share of the frame; the slope has its "st." label of its own).
constexpr std::pair<int, std::string_view> kFieldUnits[] = {
    {0, "m"},        {1, "m"},        {2, "m"},       {3, "m2"},      {4, "W/(m2K)"}, {5, "m2"},
    {6, "W/(m2K)"},  {7, "m"},        {8, "W/(mK)"},  {9, "m2"},      {10, "W/(m2K)"}, {12, "W/(m2K)"},
    {13, "m2"},      {14, "W/(m2K)"}, {15, "m"},      {16, "W/(mK)"}, {17, "m"},      {18, "m2/(s.Pa^0.67)"},
    {20, "W/(m2K)"}};

}  // namespace

PageTraits frmFilebox23::Traits() {
  PageTraits t;
  t.key = "FB23";
  t.position.lastFormPicture = "6";
  t.position.nextFormPicture = "10";
  t.recordLength = WindowTypeRecordLayout::kLength;
  t.height = 10680;
  t.listColumns = {2000, 1100, 1100, 1500, 7000};
  t.formInUseTexts = {17302, 17303, 17304};
  t.blockInUseTexts = {17305, 17306};
  t.emptyCopyNameText = 1226;
  t.emptyCopyNameJoin = "";
  // The page has no table rows: the row a calling page has in focus stays its own.
  t.resetsCurrentRow = false;
  return t;
}

frmFilebox23::frmFilebox23(vbf::Runtime& rt, PageServices& services, WindowTypeContext context)
    : TypePage(rt, "frmFilebox23", services, Traits()),
      Frame14(*this, "Frame14"), Frame10(*this, "Frame10"), Frame3(*this, "Frame3"), SSPanel3(*this, "SSPanel3"),
      SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1", {1, 3, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 23}),
      Label2(*this, "Label2", {0, 1, 2, 3, 5, 12, 13, 22, 23, 25, 26, 27, 29, 30}),
      Label3(*this, "Label3", {0, 1, 2, 3, 4}),
      Label6(*this, "Label6", {0}), Label8(*this, "Label8", {6, 7, 8, 9}), Label11(*this, "Label11", {4}),
      Label16(*this, "Label16", {3, 22}), lblHeading(*this, "lblHeading", {0, 1, 3}),
      lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20}),
      lblSirka(*this, "lblSirka"), lblUstand(*this, "lblUstand"), lblUst(*this, "lblUst"), lblTim(*this, "lblTim"),
      lblUrq(*this, "lblUrq"), lblUrc(*this, "lblUrc"), lblUref(*this, "lblUref"), lblWarn(*this, "lblWarn"),
      Label23(*this, "Label23"),
      Frame2(*this, "Frame2"), Frame6(*this, "Frame6"), lblTool(*this, "lblTool", {0}),
      txtString(*this, "txtString"), txtUN(*this, "txtUN"), txtSirkaRamu(*this, "txtSirkaRamu"),
      txtNumber(*this, "txtNumber", kNumberIndexes), cmdNumber(*this, "cmdNumber", kNumberIndexes),
      cmdUN(*this, "cmdUN"),
      Combo8(*this, "Combo8"), Combo1_KOD(*this, "Combo1_KOD"), cmbZadaniU(*this, "cmbZadaniU"),
      cmbTypVypoctu(*this, "cmbTypVypoctu"), cmbPoutec(*this, "cmbPoutec", &Frame14), Combo9(*this, "Combo9"),
      cmbPocetSkel(*this, "cmbPocetSkel"), cmbTypPokoveni(*this, "cmbTypPokoveni"),
      chkUsed(*this, "chkUsed"), chkProcento(*this, "chkProcento"), chkStand(*this, "chkStand"),
      chkPoutec(*this, "chkPoutec", &Frame14), chkDruhaVypln(*this, "chkDruhaVypln", &Frame3),
      chkParapet(*this, "chkParapet", &Frame3), chkPlnaVypln(*this, "chkPlnaVypln", &Frame3),
      chkVlivDopadu(*this, "chkVlivDopadu"),
      optWIn(*this, "optWIn", {0, 1, 2, 3}, &Frame14), optTyp(*this, "optTyp", {0, 1, 2, 3}, &Frame10),
      Picture1(*this, "Picture1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
      Shape5(*this, "Shape5", {2, 3, 5, 6}),
      cmdChangeName(*this, "cmdChangeName"), cmdInfoName(*this, "cmdInfoName"), cmdCSN(*this, "cmdCSN"),
      cmdSvetlik(*this, "cmdSvetlik"), cmbFav(*this, "cmbFav"),
      cmdImportKalorin(*this, "cmdImportKalorin"), ToolKatKci(*this, "ToolKatKci"),
      SSPanel1(*this, "SSPanel1", {0, 1, 2, 3}), context_(std::move(context)),
      referenceLevel_(TaskReferenceLevel(context_.taskBase)) {
  // The inputs of each calculation type sit in their container, shown by the type chosen.
  for (int i : {3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) txtNumber[i].setContainer(&Frame3);
  for (int i : {3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) lblUnit[i].setContainer(&Frame3);
  for (int i : {9, 10, 12}) lblUnit[i].setContainer(&SSPanel3);
  for (int i : {3, 6, 10, 11, 12, 13, 17, 18, 19, 20}) Label1[i].setContainer(&Frame3);
  for (int i : {9, 10, 12}) txtNumber[i].setContainer(&SSPanel3);
  for (int i : {8, 9, 14, 15}) Label1[i].setContainer(&SSPanel3);
  Label1[23].setContainer(&Frame14);
  Shape5[3].setContainer(&Frame14);
  for (int i : {0, 1}) Label3[i].setContainer(&SSPanel3);
  SSPanel1[1].setContainer(&Frame14);
  SSPanel1[2].setContainer(&Frame10);
  for (vbf::ComboBox* c : {&Combo8, &Combo1_KOD, &cmbZadaniU, &cmbTypVypoctu, &cmbPoutec, &Combo9, &cmbPocetSkel,
                           &cmbTypPokoveni})
    c->setStyle(vbf::ComboStyle::DropDownList);
  // The requirement descriptions and the coatings are long lists: most of them open at once.
  for (vbf::ComboBox* c : {&Combo8, &cmbTypPokoveni}) vbf::SetComboDropDownRows(*c, 30);
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  vbf::applyLayout(*this, kWindowTypePageLayout);
  fitListFrames(rt.host().screen().dpi);
  for (int k = 0; k < windowtypes::kSchemePictures; ++k) {
    Picture1[k].borderStyle = 0;
    Picture1[k].autoRedraw = true;
    windowtypes::DrawWindowScheme(Picture1[k].canvas(), k);
    Picture1[k].setVisible(false);
  }
  Combo1_KOD.setVisible(false);
  // A panel with a text (here a blank) is a notice panel, whose face hides what lies under it.
  for (int k = 0; k < 4; ++k) {
    SSPanel1[k].setCaption(" ");
    SSPanel1[k].setVisible(false);
  }
  chkUsed.setVisible(false);  // the in-use state; the closing and the block deletion read it
  txtSirkaRamu.setVisible(false);  // the frame width in mm, kept with the record
  lblUstand.setVisible(false);     // the standard-size U; lblUst shows it with its unit
  lblTim.setVisible(false);
  lblTim.setCaption("20");
  lblWarn.setVisible(false);
  lblWarn.setForeColor(vbf::Color{0x0000FF});
  Label3[0].setVisible(false);
  Label3[1].setVisible(false);
  for (int i : {3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) cmdNumber[i].setContainer(&Frame3);
  for (int i : {9, 10, 12}) cmdNumber[i].setContainer(&SSPanel3);
  cmdNumber.wire([](vbf::CommandButton& b) {
    b.setCaption("!");
    b.setVisible(false);
  });
  cmdUN.setCaption("!");
  cmdUN.setVisible(false);
  SetToolGlyphs(skeleton());
  ToolKatKci.setCaption("K");
  for (vbf::CommandButton* b : {&ToolKatKci, &cmdInfoName, &cmdCSN, &cmdImportKalorin, &cmdChangeName, &cmdSvetlik})
    vbf::SetFlatBorder(*b);
  SetLockPictures(lblTool);
  Label2[22].setVisible(false);  // shown for a type in use
  Label2[22].setForeColor(vbf::Color{0x800000});
  SetWindowPageTexts();
  SetWindowTypeHelpTags();
  wireFields();
  wireFavourites();
  // Enter and Tab go through the page as it shows its inputs: the name and the three lists under it,
  // the opening's basic values down the left, the frame's on the right, then the open tab's values
  // (the option buttons, which keep Enter to themselves, after them).
  std::vector<vbf::Control*> order{&txtString, &Combo8, &txtUN, &cmbZadaniU, &cmbTypVypoctu};
  for (int i : {0, 1, 11, 20, 21, 19}) order.push_back(&txtNumber[i]);
  order.insert(order.end(), {&chkProcento, &chkStand, &txtNumber[2], &txtSirkaRamu});
  for (int i : {3, 4, 5, 6, 7, 8}) order.push_back(&txtNumber[i]);
  order.insert(order.end(), {&chkDruhaVypln, &chkPlnaVypln, &txtNumber[13], &txtNumber[14], &chkParapet,
                             &txtNumber[15], &txtNumber[16], &txtNumber[9], &txtNumber[10], &txtNumber[12],
                             &txtNumber[22], &Combo9, &chkVlivDopadu, &cmbPocetSkel, &cmbTypPokoveni, &txtNumber[17],
                             &txtNumber[18]});
  TabOrderByRows(*this, {order});
  TypePageLife life;
  life.file = common::records::task_file_path(context_.taskBase, "DT7");
  life.startForm = context_.startForm;
  life.nameBox = &txtString;
  life.unnamedText = 1226;
  life.loadDefaults = [this] { defaults_ = windowtypes::LoadWindowTypeDefaults(this->services().shell.store, this->services().decimalSeparator()); };
  life.saveDefaults = [this] { windowtypes::SaveWindowTypeDefaults(this->services().shell.store, this->services().decimalSeparator(), defaults_); };
  life.markTypesInUse = [this] { markTypesInUse(); };
  life.closeChecks = [this] { return CloseChecks(); };
  WireTypePageLife(std::move(life));
}

void frmFilebox23::SetWindowPageTexts() {
  setCaption(text(16032));
  const std::pair<vbf::Label*, int> captions[] = {
      {&lblHeading[0], 16035}, {&lblHeading[1], 9760}, {&lblHeading[3], 19362},
      {&Label2[0], 17251}, {&Label2[1], 1205}, {&Label2[2], 1206}, {&Label2[3], 17250}, {&Label2[12], 17252},
      {&Label2[13], 1212}, {&Label2[23], 17595}, {&Label2[25], 9467}, {&Label2[26], 17257}, {&Label2[27], 9500},
      {&Label2[29], 9501}, {&Label1[1], 8575}, {&Label1[3], 8579}, {&Label1[6], 8580}, {&Label1[10], 8581},
      {&Label1[11], 8582}, {&Label1[12], 8583}, {&Label1[13], 8584}, {&Label1[17], 9770}, {&Label1[18], 9771},
      {&Label1[19], 9773}, {&Label1[20], 9774}, {&Label3[0], 9908}, {&Label3[1], 9909},
      {&Label3[2], 16939}, {&Label3[3], 17247}, {&Label3[4], 18818}, {&Label1[8], 8579}, {&Label1[9], 8580},
      {&Label1[15], 8909}, {&Label1[23], 15469}, {&Label6[0], 19358}, {&Label11[4], 17597},
      {&Label16[3], 19533}, {&Label16[22], 19532}, {&lblSirka, 9892}, {&lblWarn, 17256}, {&Label23, 18869},
      {&Frame2, 9777}, {&Frame6, 16039}, {&Label2[5], 17258}, {&Label2[22], 17301}, {&Label1[14], 8910}};
  for (const auto& [label, id] : captions) label->setCaption(text(id));
  Label2[30].setCaption("U,N,20 [W/(m2K)]:");
  for (const auto& [field, unit] : kFieldUnits) lblUnit[field].setCaption(std::string(unit));
  Label8[7].setCaption("U,N [W/(m2K)]:");
  Label8[8].setCaption("U,rec [W/(m2K)]:");
  Label8[9].setCaption("U,ref [W/(m2K)]:");
  SSTab1.setTabCaption(0, text(16037));
  SSTab1.setTabCaption(1, text(16038));
  Frame14.setCaption(text(8576));
  Frame10.setCaption(text(16036));
  chkProcento.setCaption(text(9761));
  chkStand.setCaption(text(9891) + " 1,23 x 1,48 m");
  chkPoutec.setCaption(text(9763));
  chkDruhaVypln.setCaption(text(9769));
  chkParapet.setCaption(text(9772));
  chkPlnaVypln.setCaption(text(19105));
  chkVlivDopadu.setCaption(text(19531));
  const int sashes[] = {8577, 8578, 8780, 8781};
  const int sizes[] = {9765, 9766, 9767, 9906};
  for (int i = 0; i < 4; ++i) {
    optWIn[i].setCaption(text(sashes[i]));
    optTyp[i].setCaption(text(sizes[i]));
  }
  cmdChangeName.setCaption(text(19050));
  cmdChangeName.setToolTipText(text(19050));
  cmdInfoName.setCaption("?");
  cmdInfoName.setToolTipText(text(16062));
  ToolKatKci.setToolTipText(text(38));
  lblTool[0].setToolTipText(text(18850));
  lblUrq.setToolTipText(text(19345));
  lblUrc.setToolTipText(text(19346));
  lblUref.setToolTipText(text(19347));
  cmdCSN.setCaption("ČSN");
  cmdCSN.setToolTipText(text(18952));
  cmdSvetlik.setCaption("Světlík");
  cmdSvetlik.setToolTipText(text(15301));
  const auto fill = [](vbf::ComboBox& box, const std::vector<std::string>& items) {
    box.clear();
    for (const auto& item : items) box.addItem(item);
  };
  fill(cmbPoutec, {"1", "2", "3"});
  fill(cmbZadaniU, {text(17253), text(17254), text(17429)});
  fill(cmbTypVypoctu, {text(17248), text(17249)});
  fill(Combo9, {text(19359), text(19360), text(19361), text(19760), text(19761)});
  fill(cmbPocetSkel, {"1", "2", "3", "4"});
  std::vector<std::string> coatings;
  for (int id = 19534; id <= 19545; ++id) coatings.push_back(text(id));
  fill(cmbTypPokoveni, coatings);
  // An entry's first 10 characters are the code, from the 12th on its description.
  Combo8.clear();
  Combo1_KOD.clear();
  for (int id : common::OfferedCodeTextIds(common::kOpeningCodeTexts2011, common::kOpeningCodeTexts2022)) {
    const std::string entry = text(id);
    Combo1_KOD.addItem(entry.substr(0, 10));
    Combo8.addItem(entry.size() > 11 ? entry.substr(11) : std::string());
  }
  // The lists start on their first item, the number of panes on "2".
  for (vbf::ComboBox* list : {&cmbPoutec, &cmbZadaniU, &cmbTypVypoctu, &Combo8, &Combo1_KOD, &Combo9, &cmbTypPokoveni})
    list->setListIndex(0);
  cmbPocetSkel.setListIndex(1);
  skeleton().list.addColumn(text(18854), 2000);
  skeleton().list.addColumn("U [W/(m2K)]", 1100, 1);
  skeleton().list.addColumn("U,N,20 [W/(m2K)]", 1100, 1);
  skeleton().list.addColumn(text(18868), 1500);
  skeleton().list.addColumn(text(18855), 7000);
  static constexpr ListMarkPicture kMarks[] = {{kTypeIcon, "WINTYPES.bmp"}, {kAttentionIcon, "WARN.bmp"}, {kUsedIcon, "INCLUDED.bmp"}};
  LoadOverviewListMarks(kMarks);
  skeleton().list.setToolTipText(text(18870));
}

void frmFilebox23::SetWindowTypeHelpTags() {
  // Help indexes of the field help (HELP32.MDB), not string-table numbers; twins of the second glazing
  // or junction and of the declared-value method open the topic of the first glazing's field.
  constexpr int kNumberTags[kNumbers] = {34,  35,  483, 488, 259, 491, 258, 493, 257, 488, 259, 349,
                                         496, 488, 259, 493, 257, 350, 351, 42,  494, 41,  625};
  for (int i = 0; i < kNumbers; ++i) txtNumber[i].setTag(std::to_string(kNumberTags[i]));
  const std::pair<vbf::Control*, int> tags[] = {
      {&txtString, 503},     {&cmbZadaniU, 543},   {&cmbTypVypoctu, 565}, {&chkProcento, 481},  {&chkStand, 482},
      {&chkPoutec, 485},     {&cmbPoutec, 486},    {&chkDruhaVypln, 490}, {&chkParapet, 495},   {&Combo8, 793},
      {&txtUN, 794},         {&chkPlnaVypln, 799}, {&Combo9, 809},        {&chkVlivDopadu, 822}, {&cmbPocetSkel, 823},
      {&cmbTypPokoveni, 824}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  optWIn.wire([](vbf::OptionButton& o) { o.setTag("484"); });
  optTyp.wire([](vbf::OptionButton& o) { o.setTag("487"); });
}

void frmFilebox23::wireFields() {
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  txtString.setMaxLength(150);
  NumericFieldKeys(*this, txtUN, false);  // Enter stays in U,N,20
  txtUN.LostFocus += [this] { RequiredULeft(); };
  cmdUN.Click += [this] { ExplainLimits(host(), markedRequiredU(), requiredULimits(), services().decimalSeparator()); };
  txtNumber.wire([this](vbf::TextBox& box) {
    // Enter stays in the maker's Uw, the second glazing's psi and the joint permeability.
    const int i = box.index();
    NumericFieldKeys(*this, box, i != 12 && i != 16 && i != 18);
    box.Change += [this, &box] {
      if (!showing_) NumberChanged(box.index());
    };
    box.LostFocus += [this, &box] { NumberLeft(box.index()); };
  });
  cmdNumber.wire([this](vbf::CommandButton& b) { b.Click += [this, &b] { MarkerClicked(b.index()); }; });
  txtString.Change += [this] {
    if (showing_) return;
    CheckNameClash(txtString, lblWarn, chkUsed.value() == 1);
    refreshCurrentListEntry();
  };
  txtString.GotFocus += [this] { CheckNameClash(txtString, lblWarn, chkUsed.value() == 1); };
  txtString.LostFocus += [this] {
    if (platform::text::trim_blanks(txtString.text()).empty())
      txtString.setText(std::to_string(CurrentForm()) + text(1226));
    txtString.setText(platform::text::trim_blanks(txtString.text()));
  };
  txtUN.Change += [this] {
    HideLimitsMarker(markedRequiredU());
    if (showing_) return;
    RefreshRequirementDisplay();
    // A value the requirement code writes into the locked field reaches the list with the code's
    // own refresh; only a typed value updates the row here.
    if (txtUN.enabled()) refreshCurrentListEntry();
  };
  lblTim.Change += [this] { RefreshRequirementDisplay(); };
  lblUstand.Change += [this] {
    const float u = common::TextToNumber(lblUstand.caption(), services().decimalSeparator());
    lblUst.setCaption(u > 0 ? std::string(platform::text::trim_blanks(lblUstand.caption())) + " W/(m2K)" : "");
  };
  Combo8.Click += [this] { Combo1_KOD.setListIndex(Combo8.listIndex()); };
  Combo1_KOD.Click += [this] {
    if (!showing_) Combo1_KOD_Click();
  };
  cmbZadaniU.Click += [this] {
    if (showing_) return;
    showInputMethod();
    if (cmbZadaniU.listIndex() == 0) {
      // U follows the calculation inputs even when the geometry leaves every field as it was.
      DeriveFrameGeometry();
      CalculateWindowU();
      ShowStandardSizeU();
    } else {
      lblUstand.setCaption(txtNumber[20].text());
    }
    refreshCurrentListEntry();
  };
  cmbTypVypoctu.Click += [this] {
    if (showing_) return;
    showCalculationType();
    txtNumber[20].setText("");
    lblUstand.setCaption("");
    // The geometry may write the areas it found already, which recomputes nothing by itself.
    DeriveFrameGeometry();
    CalculateWindowU();
    ShowStandardSizeU();
  };
  const auto geometry = [this] {
    if (!showing_) DeriveFrameGeometry();
  };
  const auto scheme = [this] {
    ShowWindowScheme();
    if (showing_ || cmbZadaniU.listIndex() != 0) return;
    // U follows even when the new arrangement leaves the geometry's values as they were.
    DeriveFrameGeometry();
    CalculateWindowU();
    ShowStandardSizeU();
  };
  optWIn.wire([scheme](vbf::OptionButton& o) {
    o.Click += [scheme, &o] {
      if (o.value()) scheme();
    };
  });
  chkPoutec.Click += scheme;
  cmbPoutec.Click += scheme;
  chkProcento.Click += [this, geometry] {
    if (showing_) return;
    const bool percent = chkProcento.value() != 0;
    // The frame datum changes its meaning: a share of 30 % or a width of 0.12 m to start from.
    showFrameDatum();
    txtNumber[2].setText(PatternText(percent ? 30 : 0.12, percent ? 1 : 2, percent ? 1 : 2,
                                     services().decimalSeparator()));
    geometry();
  };
  chkProcento.LostFocus += [this] {
    const float datum = static_cast<float>(number(2));
    defaults_.frame_as_percent = chkProcento.value() == 1;
    if (defaults_.frame_as_percent) defaults_.frame_percent = datum;
    else defaults_.frame_width = datum;
  };
  // The click itself counts: a form cleared from the menu while the box keeps the focus starts from it.
  // Leaving the box counts too, so a shown type's state that the user passed over becomes the default.
  chkStand.Click += [this] {
    if (!showing_) defaults_.percent_for_standard_size = chkStand.value() == 1;
  };
  chkStand.LostFocus += [this] { defaults_.percent_for_standard_size = chkStand.value() == 1; };
  chkVlivDopadu.Click += [this] { showGlazingOptions(); };
  chkStand.Click += geometry;
  optTyp.wire([this, geometry](vbf::OptionButton& o) {
    o.Click += [this, geometry, &o] {
      if (!o.value()) return;
      // A shown record's size brings its captions; the user's choice counts only for a calculated U.
      if (showing_) {
        showStandardSizeCaptions(o.index());
        return;
      }
      if (cmbZadaniU.listIndex() != 0) return;
      txtNumber[20].setText("");
      lblUstand.setCaption("");
      showStandardSizeCaptions(o.index());
      // The lift-and-slide door has no declared-value conversion.
      if (o.index() == 3) cmbTypVypoctu.setListIndex(0);
      cmbTypVypoctu.setEnabled(o.index() != 3);
      showListFrames();
      geometry();
      CalculateWindowU();
      ShowStandardSizeU();
    };
  });
  // A second glazing or edge kind opens its inputs; unchecked, they are emptied and U follows.
  const auto secondKind = [this](vbf::CheckBox& box, std::vector<int> fields) {
    box.Click += [this, &box, fields] {
      const bool on = box.value() == 1;
      showSecondKinds();
      for (int i : fields) {
        if (!on && !showing_) {
          txtNumber[i].setText("");
          HideMarker(i);
        }
      }
    };
  };
  // Ticking only opens the inputs: the geometry and U follow the next change of an input.
  secondKind(chkDruhaVypln, {13, 14});
  secondKind(chkParapet, {15, 16});
  chkPlnaVypln.Click += [this] {
    if (showing_ || number(0) == 0 || number(1) == 0) return;
    writeGlazingCorrection(number(5));
  };
  chkUsed.Click += [this] {
    txtString.setLocked(chkUsed.value() == 1);
    txtString.setBackColor(vbf::Color{chkUsed.value() == 1 ? 0x80000016u : 0x80000005u});
    Label2[22].setVisible(chkUsed.value() == 1);
    cmdChangeName.setVisible(chkUsed.value() == 1);
    cmdInfoName.setVisible(chkUsed.value() != 1);
  };
  cmdChangeName.Click += [this] { askNewName(); };
  cmdCSN.Click += [this] { ShowRequiredU(); };
  skeleton().addToolsItem(2, text(18952)).Click += [this] { ShowRequiredU(); };
  wireQuickChangeMenu();
  wireToolsMenuRest();
  cmdSvetlik.Click += [this] { ConvertForSkylight(); };
  ToolKatKci.Click += [this] { TakeWindowTypeFromCatalogue(false); };
  cmdInfoName.Click += [this] {
    host().msgBox(text(16059) + "\r\n\r\n" + text(16060), vbf::MsgButtons::OK, vbf::MsgIcon::Information,
                  text(16062));
  };
  // Enter leaves the code list only while the calculated method's inputs are open, and never leaves
  // the coating list.
  ChoiceFieldKeys(*this, Combo8, false);
  Combo8.KeyDown += [this](int& code, int) {
    if (code != vbf::key::Return || cmbZadaniU.listIndex() != 0) return;
    vbf::focusNextControl(*this);
    code = 0;
  };
  ChoiceFieldKeys(*this, cmbTypPokoveni, false);
  for (vbf::Control* c :
       {static_cast<vbf::Control*>(&cmbZadaniU),
        static_cast<vbf::Control*>(&cmbTypVypoctu), static_cast<vbf::Control*>(&cmbPoutec),
        static_cast<vbf::Control*>(&Combo9), static_cast<vbf::Control*>(&cmbPocetSkel),
        static_cast<vbf::Control*>(&chkProcento),
        static_cast<vbf::Control*>(&chkStand), static_cast<vbf::Control*>(&chkDruhaVypln),
        static_cast<vbf::Control*>(&chkPlnaVypln)})
    ChoiceFieldKeys(*this, *c);
  // The option buttons hold no text to cut, copy or paste; Enter is left to them.
  optTyp.wire([this](vbf::OptionButton& o) { ChoiceFieldKeys(*this, o, false); });
  optWIn.wire([this](vbf::OptionButton& o) { ChoiceFieldKeys(*this, o, false); });
  // Enter stays on the transoms box, on an unticked variable Psi,g box and on the incidence box while
  // its lists are closed.
  ChoiceFieldKeys(*this, chkPoutec, false);
  const std::pair<vbf::CheckBox*, std::function<bool()>> conditional[] = {
      {&chkParapet, [this] { return chkParapet.value() == 1; }},
      {&chkVlivDopadu, [this] { return cmbPocetSkel.enabled(); }}};
  for (const auto& [box, movesOn] : conditional) {
    ChoiceFieldKeys(*this, *box, false);
    box->KeyDown += [this, movesOn = movesOn](int& code, int) {
      if (code != vbf::key::Return || !movesOn()) return;
      vbf::focusNextControl(*this);
      code = 0;
    };
  }
}

void frmFilebox23::showInputMethod() {
  const int method = cmbZadaniU.listIndex();
  const bool detailed = method == 0;
  Frame14.setEnabled(detailed);
  Frame10.setEnabled(detailed);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&chkProcento), static_cast<vbf::Control*>(&txtNumber[2])})
    c->setEnabled(detailed);
  showFrameDatum();
  cmbTypVypoctu.setEnabled(detailed && standardKind() != 3);
  if (detailed) {
    SSTab1.setTabEnabled(0, true);
    SSTab1.setTab(0);
    showCalculationType();
  } else {
    // An entered U needs no calculation inputs: their tab gives way to the supplementary values.
    SSTab1.setTab(1);
    SSTab1.setTabEnabled(0, false);
    Frame3.setVisible(false);
    SSPanel3.setVisible(false);
  }
  // Uw is typed in the direct methods; the glazing correction factor only with a size.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label2[3]), static_cast<vbf::Control*>(&txtNumber[20]),
                          static_cast<vbf::Control*>(&lblUnit[20])})
    c->setEnabled(!detailed);
  if (detailed) HideMarker(20);
  Frame2.setEnabled(detailed);
  for (int k = 0; k < windowtypes::kSchemePictures; ++k) Picture1[k].setEnabled(detailed);
  for (int k = 0; k < 4; ++k) SSPanel1[k].setVisible(!detailed);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label2[13]), static_cast<vbf::Control*>(&txtNumber[19])}) {
    c->setEnabled(method == 1);
    c->setVisible(method != 2);
  }
  if (method != 1) HideMarker(19);
  // Without a size the type's dimensions are not part of it.
  if (method == 2)
    for (int i : {0, 1}) HideMarker(i);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label2[1]), static_cast<vbf::Control*>(&Label2[2]),
                          static_cast<vbf::Control*>(&lblUnit[0]), static_cast<vbf::Control*>(&lblUnit[1]),
                          static_cast<vbf::Control*>(&txtNumber[0]), static_cast<vbf::Control*>(&txtNumber[1])})
    c->setVisible(method != 2);
  showListFrames();
}

void frmFilebox23::showCalculationType() {
  const int type = cmbTypVypoctu.listIndex();
  if (type == 0 || type == 1) {
    Frame3.setVisible(type == 0);
    SSPanel3.setVisible(type == 1);
  }
}

void frmFilebox23::ShowRequiredU() {
  const char sep = services().decimalSeparator();
  const std::string twenty = PatternText(20, 1, 1, sep);
  // Both temperature fields start from 20 °C; the openings' rows of the window's list by code.
  const auto answer = calculators::AskTypeRequiredU2011(runtime(), sep, services().shell.IsCzechVariant,
                                                        Combo1_KOD.text(), twenty, twenty,
                                                        services().shell, 15);
  if (answer) lblTim.setCaption(common::PlainNumberText(answer->interiorDesign, sep));
}

void frmFilebox23::ConvertForSkylight() {
  const std::string code(platform::text::trim_blanks(Combo1_KOD.text()));
  common::RequiredU v{0, 0, 0};
  const bool tabulated = common::GetRequiredU2011(code, 0.0, v) && v.un20 > 0;
  std::optional<float> result;
  {
    calculators::frmSvetlik dialog(runtime(), services().decimalSeparator());
    shell::PlaceForm(dialog, services().shell.placement());
    // A type of the user's own values has no tabulated U,N,20 (its mark -100): the field starts empty.
    dialog.Preset(tabulated ? std::optional<float>(v.un20) : std::nullopt);
    dialog.show(true);
    result = dialog.result();
    if (dialog.loaded()) (void)dialog.unload();
  }
  if (result) txtUN.setText(PatternText(*result, 2, 2, services().decimalSeparator()));
}

void frmFilebox23::showFrameDatum() {
  const bool percent = chkProcento.value() != 0;
  Label1[1].setCaption(text(percent ? 9762 : 8575));
  lblUnit[2].setCaption(percent ? "%" : "m");
  // The glazing area follows from the share: its box is closed with its caption and unit.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label1[3]), static_cast<vbf::Control*>(&txtNumber[3]),
                          static_cast<vbf::Control*>(&lblUnit[3])})
    c->setEnabled(!percent);
  chkStand.setEnabled(percent && cmbZadaniU.listIndex() == 0);
}

void frmFilebox23::showSecondKinds() {
  const bool second = chkDruhaVypln.value() == 1, edge = chkParapet.value() == 1;
  chkPlnaVypln.setEnabled(second);
  for (int i : {13, 14}) txtNumber[i].setEnabled(second);
  for (int i : {13, 14}) lblUnit[i].setEnabled(second);
  for (int i : {17, 18}) Label1[i].setEnabled(second);
  for (int i : {15, 16}) txtNumber[i].setEnabled(edge);
  for (int i : {15, 16}) lblUnit[i].setEnabled(edge);
  for (int i : {19, 20}) Label1[i].setEnabled(edge);
}

void frmFilebox23::showGlazingOptions() {
  const bool on = chkVlivDopadu.value() == 1;
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Label16[22]), static_cast<vbf::Control*>(&cmbPocetSkel),
                          static_cast<vbf::Control*>(&Label16[3]), static_cast<vbf::Control*>(&cmbTypPokoveni)})
    c->setEnabled(on);
  showListFrames();
}

std::array<std::pair<int, const vbf::ComboBox*>, 4> frmFilebox23::listFrames() const {
  return {{{2, &cmbTypVypoctu}, {3, &cmbPoutec}, {5, &cmbTypPokoveni}, {6, &cmbPocetSkel}}};
}

void frmFilebox23::fitListFrames(int dpi) {
  // As high as a list on this screen, centred on its list.
  const int frame = placement::FrameShapeHeight(dpi);
  for (const auto& [k, list] : listFrames()) {
    Shape5[k].setTop(list->top() + (list->height() - frame) / 2);
    Shape5[k].setHeight(frame);
  }
}

void frmFilebox23::showListFrames() {
  for (const auto& [k, list] : listFrames())
    Shape5[k].setVisible(list->enabled() && (list->container() == nullptr || list->container()->enabled()));
}

}  // namespace pages
