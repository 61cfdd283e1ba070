// frm_filebox22.cpp: the construction-type page's controls, texts, field wiring and lifecycle.
#include "main/pages/constructiontypes/frm_filebox22.h"

#include <algorithm>
#include <functional>

#include "common/number_format.h"
#include "common/placement/window_placement.h"
#include "common/number_text.h"
#include "common/records/zone_file_name.h"
#include "common/requirement_types.h"
#include "main/calculators/frm_prestup.h"
#include "main/calculators/required_u_request.h"
#include "main/calculators/detaillayers/section_composition.h"
#include "main/calculators/ucorrection/frm_delta_u.h"
#include "main/pages/constructiontypes/composition_layers.h"
#include "main/pages/constructiontypes/form_layouts.h"
#include "main/pages/constructiontypes/requirement_code_settings.h"
#include "main/ui/number_pattern.h"
#include "main/ui/field_keys.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/lock_pictures.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"
#include "main/shell/web_pages.h"
#include "main/ui/requirement_values.h"
#include "main/ui/page_skeleton.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/text/fixed_text.h"
#include "common/program_version.h"

namespace pages {
namespace {

using common::records::CompositionRecordLayout;

// Shared by the control arrays of the layer table. The loops over the table run to kLayers and
// index these arrays directly, so the list needs one element for each layer, starting from 0.
std::initializer_list<int> kLayerIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

}  // namespace

// Called while the base class is still being constructed, so it may use constants only: no control
// or field of the page exists yet.
PageTraits frmFilebox22::Traits() {
  PageTraits t;
  t.key = "FB22";
  t.position.lastFormPicture = "6";
  t.position.nextFormPicture = "7";
  t.recordLength = CompositionRecordLayout::kLength;
  t.height = 11685;
  // The same four widths are passed to addColumn at the end of loadTexts; a change to one place
  // has to be made in the other.
  t.listColumns = {2000, 1100, 1100, 7000};
  t.blockInUseTexts = {17299, 17300};
  t.formInUseTexts = {17296, 17297, 17298};
  t.emptyCopyNameText = 15990;
  t.emptyCopyNameJoin = ". ";
  return t;
}

// The reference level is taken from context_, not from the parameter, which has been moved from by
// then; context_ must therefore stay declared before referenceLevel_. The body only builds and
// wires the page. The task's file is opened in the Load handler, so nothing here may expect a
// record.
frmFilebox22::frmFilebox22(vbf::Runtime& rt, PageServices& services, ConstructionTypeContext context)
    // An empty file's blank type stays in the file after the page has been closed.
    : TypePage(rt, "frmFilebox22", services, Traits(), true),
      Label1(*this, "Label1", {0}),
      Label3(*this, "Label3", {0, 1, 2, 3, 4, 5, 6}),
      Label6(*this, "Label6", {0, 1, 2, 3}),
      Label8(*this, "Label8", {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      Label11(*this, "Label11", {4, 5}),
      Label12(*this, "Label12", {0, 2}),
      lblSum(*this, "lblSum", {0, 1, 2, 3}),
      Label5(*this, "Label5"), Label80(*this, "Label80"), Label81(*this, "Label81"), Frame3D3(*this, "Frame3D3"), Frame2(*this, "Frame2"),
      Frame3(*this, "Frame3"), Frame4(*this, "Frame4"), Label23(*this, "Label23"), Label7(*this, "Label7"),
      lblTool(*this, "lblTool", {0, 1, 2}),
      lblWarn(*this, "lblWarn"), Label2(*this, "Label2"), txtString(*this, "txtString"), txtU(*this, "txtU"), txtUN(*this, "txtUN"),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 5}),
      Combo1(*this, "Combo1"), Combo1_KOD(*this, "Combo1_KOD"), Combo3(*this, "Combo3"), Combo4(*this, "Combo4"),
      cmbTypKce(*this, "cmbTypKce"), cmbUsporadani(*this, "cmbUsporadani"), Combo5(*this, "Combo5", {0, 1}),
      chkUsed(*this, "chkUsed"), chk2plast(*this, "chk2plast"), cmdChangeName(*this, "cmdChangeName"),
      cmdInfoName(*this, "cmdInfoName"), cmdOtocit(*this, "cmdOtocit"),
      cmdUpw(*this, "cmdUpw", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      cmdDown(*this, "cmdDown", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
      Flood(*this, "Flood", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
      Label16(*this, "Label16"), Label17(*this, "Label17"), Label18(*this, "Label18"), Label19(*this, "Label19"),
      Label20(*this, "Label20"), Label21(*this, "Label21"), Label22(*this, "Label22"),
      chkVrstva(*this, "chkVrstva", kLayerIndexes),
      chkU(*this, "chkU", kLayerIndexes), txtNazev(*this, "txtNazev", kLayerIndexes),
      txtD(*this, "txtD", kLayerIndexes), txtLambda(*this, "txtLambda", kLayerIndexes),
      txtC(*this, "txtC", kLayerIndexes), txtRo(*this, "txtRo", kLayerIndexes),
      cmdD(*this, "cmdD", kLayerIndexes), cmdLambda(*this, "cmdLambda", kLayerIndexes),
      cmdC(*this, "cmdC", kLayerIndexes), cmdRo(*this, "cmdRo", kLayerIndexes),
      infLambda(*this, "infLambda", kLayerIndexes), cmdNumber(*this, "cmdNumber", {0, 1, 2, 3, 5}),
      cmdU(*this, "cmdU"), cmdUN(*this, "cmdUN"),
      lblTim(*this, "lblTim"), lblUrq(*this, "lblUrq"), lblUrc(*this, "lblUrc"), lblUref(*this, "lblUref"),
      Picture1(*this, "Picture1"), cmdSchema(*this, "cmdSchema"), cmdImport(*this, "cmdImport"), CMDialog1(*this, "CMDialog1"),
      cmdCSN(*this, "cmdCSN"), cmdImportKalorin(*this, "cmdImportKalorin"), cmbFavKce(*this, "cmbFavKce"), cmbFav(*this, "cmbFav", kLayerIndexes), pnlTip(*this, "pnlTip"),
      ToolKatMat(*this, "ToolKatMat"), Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5, 6}),
      context_(std::move(context)), referenceLevel_(TaskReferenceLevel(context_.taskBase)) {
  for (vbf::ComboBox* c : {&Combo1, &Combo1_KOD, &Combo3, &Combo4, &cmbTypKce, &cmbUsporadani, &Combo5[0], &Combo5[1]})
    c->setStyle(vbf::ComboStyle::DropDownList);
  vbf::applyLayout(*this, kConstructionTypePageLayout);
  // The code list is long and the layout-arrangement texts are wider than their box.
  vbf::SetComboDropDownRows(Combo1, 30);
  vbf::SetComboBoxListWidth(Combo5[0], 1.9);
  {
    std::vector<vbf::Control*> flat{&cmdInfoName, &cmdSchema, &cmdOtocit, &cmdImport, &cmdCSN, &ToolKatMat, &cmdChangeName};
    for (int i = 0; i < kLayers; ++i) {
      flat.push_back(&Flood[i]);
      // The last layer has no button down and the first none up. The arrays cmdDown (0 to 13) and
      // cmdUpw (1 to 14) lack those elements, so both guards are needed before indexing.
      if (i < kLayers - 1) flat.push_back(&cmdDown[i]);
      if (i > 0) flat.push_back(&cmdUpw[i]);
    }
    for (vbf::Control* c : flat) vbf::SetFlatBorder(*c);
  }
  Combo1_KOD.setVisible(false);
  chkUsed.setVisible(false);  // the in-use state; the closing and the block deletion read it
  lblWarn.setVisible(false);
  lblWarn.setForeColor(vbf::Color{0x0000FF});
  Label2.setVisible(false);
  Label2.setForeColor(vbf::Color{0x800000});
  cmdChangeName.setVisible(false);  // shown for a type in use
  SetToolGlyphs(skeleton());
  ToolKatMat.setCaption("M");
  vbf::SetFlatBorder(ToolKatMat);
  SetLockPictures(lblTool);
  // The texts come before wireFields on purpose: loadTexts fills the lists and sets their first
  // choices, and with the Click handlers already attached each of these would run the requirement
  // and summary code on a page that is not ready.
  loadTexts();
  SetFieldHelpTags();
  wireFieldChecks();
  wireFields();
  wireFavourites();
  wireFavouriteMaterials();
  // Enter and Tab go through the page as it shows its inputs: the name, the two lists and the direct
  // entry under them, then across a layer row before the next layer, then the values under the
  // layers column by column and the lists at the foot.
  std::vector<std::vector<vbf::Control*>> rows{
      {&txtString, &Combo3, &Combo1, &txtU, &txtUN, &Combo5[1], &chk2plast, &Combo4}};
  for (int i = 0; i < kLayers; ++i)
    rows.push_back({&chkVrstva[i], &txtNazev[i], &txtD[i], &txtLambda[i], &txtC[i], &txtRo[i], &chkU[i]});
  rows.push_back({&txtNumber[0], &txtNumber[1], &txtNumber[3], &txtNumber[5], &txtNumber[2], &Combo5[0], &cmbTypKce,
                  &cmbUsporadani});
  TabOrderByRows(*this, rows);
  Load += [this] {
    // The frames round the lists are as high as a list on this screen, centred on their lists.
    const vbf::Twips frame = placement::FrameShapeHeight(host().screen().dpi);
    // A negative difference moves the frame up. A list 315 high with its top at 1000 and a frame
    // of 375 gives 1000 + (315 - 375) / 2 = 970, so the frame stands out 30 above and 30 below.
    for (const FramedList& f : ConstructionTypeListFrames()) {
      const vbf::Control& list = ctl<vbf::Control>(f.list, f.index);
      Shape5[f.frame].setTop(list.top() + (list.height() - frame) / 2);
      Shape5[f.frame].setHeight(frame);
    }
    LoadPageWidth();
    // Without an open file none of the steps below may run, as they work on its records. The two
    // unload handlers test pageFile() for the same reason, so a page that failed to open can still
    // be closed.
    if (!OpenPageFile(common::records::task_file_path(context_.taskBase, "DT6"))) return;
    InitFormFile();
    // Stands between the two InitFormFile calls: it needs the file's forms set up, and the start
    // form is to be opened only when the types in use are marked.
    markTypesInUse();
    InitFormFile(context_.startForm);
    // Done before KeepBlankAsShown, so that the state it keeps already includes the default name.
    nameEmptyTypeByDefault();
    KeepBlankAsShown();
    LoadPageGeometry();
    FillFavouriteConstructionMenu();
    FillFavouriteMaterialMenus();
  };
  // A failed check cancels the closing and leaves the page open with its values.
  QueryUnload += [this](bool& cancel) {
    if (pageFile() != nullptr && !CloseChecks()) cancel = true;
  };
  Resize += [this] { LayoutPageWindow(); };
  Unload += [this] {
    if (pageFile() == nullptr) return;
    // The order matters: the record is stored while the file is still open, and ClosePageFile
    // comes last. When the page closes unstored, only the record is skipped; the geometry is saved
    // all the same.
    if (!closingUnstored()) StoreCurrentForm();
    SavePageGeometry();
    ClosePageFile();
  };
}

// The tags are kept as text. Both Combo5 lists carry the same index because they show one and the
// same choice in two places.
void frmFilebox22::SetFieldHelpTags() {
  // Help indexes of the field help (HELP32.MDB), not string-table numbers.
  const std::pair<vbf::Control*, int> tags[] = {
      {&txtString, 502}, {&Combo1, 468},     {&txtNumber[0], 477}, {&txtNumber[1], 478}, {&txtNumber[2], 469},
      {&txtNumber[3], 805}, {&txtNumber[5], 90}, {&Combo3, 543},      {&txtU, 544},         {&Combo4, 790},
      {&chk2plast, 791},  {&txtUN, 792},      {&Combo5[0], 809},    {&Combo5[1], 809},    {&cmbTypKce, 820},    {&cmbUsporadani, 821}};
  for (const auto& [control, tag] : tags) control->setTag(std::to_string(tag));
  for (int i = 0; i < kLayers; ++i) {
    const std::pair<vbf::Control*, int> row[] = {{&chkVrstva[i], 470}, {&txtNazev[i], 471}, {&txtD[i], 472},
                                                 {&txtLambda[i], 473}, {&txtC[i], 474},     {&txtRo[i], 475},
                                                 {&chkU[i], 476}};
    for (const auto& [control, tag] : row) control->setTag(std::to_string(tag));
  }
}

void frmFilebox22::ClearSingleForm() {
  // A type in use is left untouched, without a message; other forms go the base class's way. The
  // test relies on chkUsed holding the state of the form now shown.
  if (chkUsed.value() == 1) return;
  DataPage::ClearSingleForm();
}

void frmFilebox22::LayoutPageControls() {
  // It keeps the gap it has at the design width to the narrowing button at the list's right end.
  constexpr vbf::Twips kGapToReduce = 80;
  const PageSkeleton& s = skeleton();
  // With the button at 9000 and the tip panel starting at 1500 the width is 9000 - 80 - 1500 =
  // 7420. In a very narrow window the result would turn negative, so it is held at 0.
  pnlTip.setWidth(std::max<vbf::Twips>(0, s.cmdReduce.left() - kGapToReduce - pnlTip.left()));
}

// Meant to run once, from the constructor: a second call would attach another handler to
// lblTim.Change and add the four list columns again.
void frmFilebox22::loadTexts() {
  setCaption(text(15885));
  const std::pair<vbf::Label*, int> captions[] = {
      {&Label1[0], 17255}, {&Label3[0], 19518}, {&Label3[1], 16006}, {&Label3[2], 19357}, {&Label3[3], 16939},
      {&Label3[4], 16942}, {&Label3[5], 16943}, {&Label3[6], 19271}, {&Frame3D3, 15897}, {&Label16, 1158}, {&Label17, 1159},
      {&Label18, 15898}, {&Label19, 15899}, {&Label20, 15900}, {&Label21, 15901}, {&Label22, 15902},
      {&Frame2, 19362}, {&Label11[4], 19355}, {&Label11[5], 19356}, {&Label8[0], 15915}, {&Label80, 9972},
      {&Label5, 18846}, {&Label6[0], 19358}, {&Label6[1], 19358}, {&Label6[2], 19519}, {&Label6[3], 19525},
      {&lblWarn, 16731}, {&Label2, 17295}, {&Frame3, 18818}, {&Frame4, 19272}, {&Label23, 18857}, {&Label7, 729}};
  for (const auto& [label, id] : captions) label->setCaption(text(id));
  const char* sumNames[] = {"d:", "m:", "U:", "R:"};  // the values carry their units
  for (int i = 0; i < 4; ++i) {
    Label8[i + 1].setCaption(sumNames[i]);
    Label8[i + 1].setToolTipText(text(15916 + i));
  }
  for (int i : {0, 1, 2}) lblTool[i].setToolTipText(text(18850));
  Label81.setCaption("W/(m2K)");
  for (int i : {0, 2}) Label12[i].setCaption("m2K/W");
  pnlTip.setToolTipText(text(893));
  ToolKatMat.setToolTipText(text(895));
  lblUrq.setToolTipText(text(19345));
  lblUrc.setToolTipText(text(19346));
  lblUref.setToolTipText(text(19347));
  Label8[6].setCaption("U,N [W/(m2K)]:");
  Label8[7].setCaption("U,rec [W/(m2K)]:");
  Label8[8].setCaption("U,ref [W/(m2K)]:");
  // This hidden label is working state, not decoration: its caption carries the interior
  // temperature the requirements are shown for. ShowRequiredU reads and rewrites it, and each
  // change refreshes the requirement display. The first value is set before the handler is
  // attached, so it triggers no refresh.
  lblTim.setVisible(false);
  lblTim.setCaption("20");
  lblTim.Change += [this] { RefreshRequirementDisplay(); };
  chk2plast.setCaption(text(18820));
  cmdChangeName.setCaption(text(19046));
  cmdChangeName.setToolTipText(text(19046));
  cmdInfoName.setCaption("?");
  cmdOtocit.setCaption(text(15912));
  cmdSchema.setCaption(text(15909));
  cmdSchema.setToolTipText(text(15910));
  cmdImport.setCaption(text(15997));
  cmdImport.setToolTipText(text(15914));
  // The import from this program's own tasks goes through cmdImport; this button does nothing and
  // stays out of sight.
  cmdImportKalorin.setCaption(text(15998));
  cmdImportKalorin.setToolTipText(text(15999));
  cmdImportKalorin.setVisible(false);
  vbf::SetFlatBorder(cmdImportKalorin);
  skeleton().list.setToolTipText(text(18856));
  vbf::SetFlatBorder(cmdImport);
  vbf::SetFlatBorder(cmdSchema);
  cmdCSN.setCaption("ČSN");
  cmdCSN.setToolTipText(text(18952));
  vbf::SetFlatBorder(cmdCSN);
  cmdOtocit.setToolTipText(text(15911));
  // One pass serves one border between two rows: the button up of row i and the button down of row
  // i - 1. Starting from 1 keeps both arrays within their elements.
  for (int i = 1; i < kLayers; ++i) {
    cmdUpw[i].setCaption("▲");
    cmdUpw[i].setToolTipText(text(15989));
    cmdDown[i - 1].setCaption("▼");
    cmdDown[i - 1].setToolTipText(text(15987));
  }
  cmdInfoName.setToolTipText(text(16073));
  for (int i = 0; i < kLayers; ++i) {
    chkVrstva[i].setCaption(vbf::NumberedRowCaption(i + 1));
    chkU[i].setCaption(text(15400));
  }
  // The order of the ids carries meaning, because later code works with the list index. Entry 1 of
  // Combo3 is the direct U entry for showInputType, and the index of Combo4 goes to
  // StandardResistances. A reordered or inserted entry would change what an index stands for.
  const auto fill = [this](vbf::ComboBox& box, std::initializer_list<int> ids, int chosen) {
    box.clear();
    for (int id : ids) box.addItem(text(id));
    box.setListIndex(chosen);
  };
  fill(Combo3, {16940, 16941}, 0);
  fill(Combo4, {18847, 18848, 18849}, 0);
  for (int i : {0, 1}) fill(Combo5[i], {19359, 19360, 19361, 19760, 19761}, 0);
  fill(cmbTypKce, {19520, 19521, 19522, 19523, 19524}, 2);
  fill(cmbUsporadani, {19526, 19527, 19528, 19529, 20088}, 0);
  // The codes of the build's edition: an entry's first 10 characters are the code, from the 12th on its
  // display text.
  Combo1.clear();
  Combo1_KOD.clear();
  // The hidden code list and the visible list must stay parallel, since Combo1's Click copies its
  // index to Combo1_KOD. An entry of 11 bytes or fewer therefore still adds an empty line to
  // Combo1 instead of being skipped. In an entry of 25 bytes, bytes 0 to 9 are the code, byte 10
  // is dropped and bytes 11 to 24 are shown.
  for (int id : common::OfferedCodeTextIds(common::kConstructionCodeTexts2011, common::kConstructionCodeTexts2022)) {
    const std::string entry = text(id);
    Combo1_KOD.addItem(entry.substr(0, 10));
    Combo1.addItem(entry.size() > 11 ? entry.substr(11) : std::string());
  }
  Combo1.setListIndex(0);
  skeleton().list.addColumn(text(18854), 2000);
  skeleton().list.addColumn("U [W/(m2K)]", 1100, 1);
  skeleton().list.addColumn("U,N,20 [W/(m2K)]", 1100, 1);
  skeleton().list.addColumn(text(18855), 7000);
  static constexpr ListMarkPicture kMarks[] = {
      {kCompositionIcon, "CONSTYPES.bmp"}, {kFaultyCompositionIcon, "WARN.bmp"}, {kUsedCompositionIcon, "INCLUDED.bmp"}};
  LoadOverviewListMarks(kMarks);
}

// A name of blanks counts as empty. Form 3 gets "3. " followed by the default text, so the names
// given this way differ by their form number. It runs when the page opens and whenever the name
// field is left.
void frmFilebox22::nameEmptyTypeByDefault() {
  if (platform::text::trim_blanks(txtString.text()).empty())
    txtString.setText(std::to_string(CurrentForm()) + ". " + text(15990));
}

// Attaches the handlers that keep the page consistent while it is edited. Most edits end in
// UpdateCompositionSummary. The choice lists first go through showInputType or Combo1_KOD_Click,
// which decide what is visible and enabled. The flags showing_ and filling_ hold back the
// reactions that make sense only for the user's own edits.
void frmFilebox22::wireFields() {
  // An empty name takes the form's default before the clean-up on leaving.
  txtString.LostFocus += [this] { nameEmptyTypeByDefault(); };
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  txtString.setMaxLength(150);
  // The name only warns while it clashes; the closing makes the names unique.
  txtString.GotFocus += [this] { CheckNameClash(txtString, lblWarn, chkUsed.value() == 1); };
  txtString.Change += [this] {
    // While a record is being put on the page the text is changed by the program, so neither the
    // clash warning nor the list entry may react to it.
    if (showing_) return;
    CheckNameClash(txtString, lblWarn, chkUsed.value() == 1);
    RefreshCurrentListEntry();
  };
  for (vbf::TextBox* box : {&txtU, &txtUN}) NumericFieldKeys(*this, *box);
  txtNumber.wire([this](vbf::TextBox& box) { NumericFieldKeys(*this, box); });
  for (auto* column : {&txtD, &txtLambda, &txtC, &txtRo})
    column->wire([this, column](vbf::TextBox& box) {
      NumericFieldKeys(*this, box);
      // The specific heat enters neither the summary nor the drawing.
      if (column != &txtC) box.Change += [this] { UpdateCompositionSummary(); };
    });
  txtNazev.wire([this](vbf::TextBox& box) {
    TextFieldKeys(*this, box, TextKeyVariant::LayerName, true);  // Enter moves on
    box.setMaxLength(100);
  });
  chkVrstva.wire([this](vbf::CheckBox& box) {
    // The tick also governs how the row looks, so its colour and its conductivity mark are renewed
    // along with the summary.
    box.Click += [this, &box] {
      showLayerColour(box.index());
      markConductivityRow(box.index());
      UpdateCompositionSummary();
    };
  });
  Flood.wire([this](vbf::CommandButton& b) { b.Click += [this, &b] { ChooseLayerColour(b.index()); }; });
  chkU.wire([this](vbf::CheckBox& box) { box.Click += [this] { UpdateCompositionSummary(); }; });
  // Only the two surface resistances and the U correction are wired to the summary; elements 3 and
  // 5, the surface properties, are not.
  for (const int i : {0, 1, 2}) txtNumber[i].Change += [this] { UpdateCompositionSummary(); };
  txtU.Change += [this] { UpdateCompositionSummary(); };
  // The tip says what the directly entered U offers; the required value's list column and the
  // requirement values follow the typed U,N,20 at once.
  txtU.GotFocus += [this] { pnlTip.setCaption(text(1142)); };
  txtU.LostFocus += [this] { pnlTip.setCaption(""); };
  txtUN.Change += [this] {
    if (showing_) return;
    RefreshRequirementDisplay();
    RefreshCurrentListEntry();
  };
  // The changed-construction choice is shown twice (beside the properties and in the direct U entry).
  for (const int i : {0, 1})
    Combo5[i].Click += [this, i] {
      // Setting the other list raises its own Click in turn, and the comparison ends the exchange.
      // When list 0 goes to entry 2, list 1 is set to 2; its handler then finds both at 2 and sets
      // nothing. Without the test the two would keep calling each other.
      vbf::ComboBox& other = Combo5[1 - i];
      if (other.listIndex() != Combo5[i].listIndex()) other.setListIndex(Combo5[i].listIndex());
      Combo5[0].setToolTipText(Combo5[0].text());  // the entries are longer than the list is wide
    };
  ToolKatMat.Click += [this] { ChooseRowAndTakeMaterial(); };
  Combo3.Click += [this] {
    showInputType();
    UpdateCompositionSummary();
  };
  // A choice of type takes effect through the hidden list: the copied index raises Combo1_KOD's
  // Click, and that handler applies the code's rules.
  Combo1.Click += [this] { Combo1_KOD.setListIndex(Combo1.listIndex()); };
  Combo1_KOD.Click += [this] { Combo1_KOD_Click(); };
  // The requirement handler hides and shows these two; a visible one keeps the focus it was clicked with.
  chk2plast.Click += [this] {
    Combo1_KOD_Click();
    if (!filling_ && chk2plast.visible()) (void)chk2plast.setFocus();
  };
  Combo4.Click += [this] {
    Combo1_KOD_Click();
    if (!filling_ && Combo4.visible()) (void)Combo4.setFocus();
  };
  // A used type keeps its name; only the rename button changes it everywhere at once.
  chkUsed.Click += [this] {
    // The rename button and the name help button take turns: exactly one of them is shown,
    // depending on whether the type is in use.
    const bool used = chkUsed.value() == 1;
    txtString.setLocked(used);
    txtString.setBackColor(used ? vbf::Color{0x80000016} : vbf::Color{0x80000005});
    txtString.setToolTipText(used ? text(17295) : std::string());
    cmdChangeName.setVisible(used);
    cmdInfoName.setVisible(!used);
    Label2.setVisible(used);
  };
  cmdChangeName.Click += [this] { askNewName(); };
  cmdOtocit.Click += [this] { ReverseLayers(); };
  cmdImport.Click += [this] { ImportComposition(); };
  cmdCSN.Click += [this] { ShowRequiredU(); };
  cmdSchema.Click += [this] {
    // Only the direction of the drawing is turned; the layers and the stored record stay as they
    // are. ReverseLayers is the command that turns the layers themselves.
    schemaExteriorOnTop_ = !schemaExteriorOnTop_;
    DrawCompositionSchema(includedThickness());
  };
  wireRowCommands();
  vbf::Menu& constructions = skeleton().addToolsItem(5, text(679), "+{F1}");
  // The catalogue commands depend on callbacks that the page's opener may leave empty; an item
  // without its callback is greyed out instead of calling an empty function.
  constructions.setEnabled(static_cast<bool>(context_.pickConstruction));
  constructions.Click += [this] { TakeCompositionFromCatalogue(false); };
  vbf::Menu& catalogue = skeleton().addToolsItem(4, text(678), "^{F1}");
  catalogue.setEnabled(static_cast<bool>(context_.pickMaterial));
  catalogue.Click += [this] { TakeMaterialFromCatalogue(); };
  skeleton().addToolsItem(2, text(18952)).Click += [this] { ShowRequiredU(); };
  skeleton().addToolsItem(6, text(681), "{F2}").Click += [this] { AuxiliaryCalculation(); };
  // The numbers are places in the menu, not the order of the calls: the items take 2, 4, 5, 6 and
  // 8 and the separators 1, 3 and 7. A new entry needs a place of its own.
  skeleton().addToolsSeparators({1, 3, 7});
  skeleton().addToolsItem(8, text(683)).Click += [this] { shell::ShowPageOptions(runtime(), services().shell); };
  wireToolHints();  // after the Tools items it enables exist
  cmdInfoName.Click += [this] {
    host().msgBox("Každá konstrukce musí svůj vlastní jedinečný název.\r\n\r\nS pomocí tohoto názvu se vytváří "
                  "propojení mezi skladbou konstrukce a dalšími formuláři pro zadání obálky budovy. Jakákoli změna "
                  "skladby konstrukce se následně automaticky projeví změnou součinitele prostupu tepla na všech "
                  "formulářích, kde byla skladba použita.",
                  vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace k volbě jména konstrukce");
  };
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Combo1), static_cast<vbf::Control*>(&Combo3),
                          static_cast<vbf::Control*>(&Combo4),
                          static_cast<vbf::Control*>(&cmbTypKce), static_cast<vbf::Control*>(&cmbUsporadani),
                          static_cast<vbf::Control*>(&chk2plast)})
    ChoiceFieldKeys(*this, *c);
  for (vbf::ComboBox& changed : {std::ref(Combo5[0]), std::ref(Combo5[1])}) ChoiceFieldKeys(*this, changed, false);
  for (auto* column : {&chkVrstva, &chkU}) column->wire([this](vbf::CheckBox& box) { ChoiceFieldKeys(*this, box); });
}

// Applies the chosen code to the page. It first puts everything into the locked state and then
// opens what the code's rule allows, so nothing is left over from the code chosen before. A code
// without settings stays locked and keeps the values in the fields. For a code with settings each
// run writes U,N,20, Rsi and Rse anew, so values that are to survive have to be set after it.
void frmFilebox22::Combo1_KOD_Click() {
  for (vbf::Control* c : {static_cast<vbf::Control*>(&chk2plast), static_cast<vbf::Control*>(&Label5),
                          static_cast<vbf::Control*>(&Combo4)})
    c->setVisible(false);
  // U,N,20, Rsi and Rse with their captions and units are locked unless the code is a general type.
  vbf::Control* const locked[] = {&Label80, &txtUN, &Label81, &Label11[4], &txtNumber[0], &Label12[2],
                                  &Label11[5], &txtNumber[1], &Label12[0]};
  for (vbf::Control* c : locked) c->setEnabled(false);
  // The locked values lose their out-of-limits markers and get their full width back.
  cmdUN.setVisible(false);
  txtUN.setWidth(FieldWidth(txtUN));
  for (int k : {0, 1}) {
    cmdNumber[k].setVisible(false);
    txtNumber[k].setWidth(FieldWidth(txtNumber[k]));
  }
  // The lock pictures are the reverse of the enabled state: visible here with the fields locked,
  // and hidden again in the General branch.
  for (int i : {0, 1, 2}) lblTool[i].setVisible(true);
  // Shown again, the surface properties keep their markers hidden; hidden, the markers go with them.
  const auto showSurface = [this](bool on) {
    for (vbf::Control* c : {static_cast<vbf::Control*>(&Label3[0]), static_cast<vbf::Control*>(&txtNumber[5]),
                            static_cast<vbf::Control*>(&Label3[6]), static_cast<vbf::Control*>(&txtNumber[3])})
      c->setVisible(on);
    if (!on)
      for (int k : {3, 5}) cmdNumber[k].setVisible(false);
  };
  showSurface(true);
  const std::string code(platform::text::trim_blanks(Combo1_KOD.text()));
  common::RequiredU required{0, 0, 0};
  (void)common::GetRequiredU(code, 0.0, required);
  const auto settings = constructiontypes::SettingsOfCode(code);
  if (settings) {
    using Rule = constructiontypes::CodeSettings::Rule;
    const char sep = services().decimalSeparator();
    // The check box shows for this rule alone, as Combo4 with its label does for HeatFlow. Both
    // were hidden at the top, so the other rules need no branch here.
    if (settings->rule == Rule::DoubleShell) chk2plast.setVisible(true);
    if (settings->rule == Rule::HeatFlow) {
      Label5.setVisible(true);
      Combo4.setVisible(true);
    }
    if (settings->rule == Rule::General) {
      // A general type has no requirement of its own: the field is opened and emptied for the
      // user's value, while the resistances below are still filled in as a starting point.
      for (vbf::Control* c : locked) c->setEnabled(true);
      for (int i : {0, 1, 2}) lblTool[i].setVisible(false);
      txtUN.setText("");
    } else {
      txtUN.setText(PatternText(required.un20, 2, 2, sep));
    }
    // The resistances depend on the double-shell tick and on the heat-flow choice as well as on
    // the code, which is why the Click handlers of chk2plast and Combo4 run this whole method
    // again.
    const auto rs = constructiontypes::StandardResistances(*settings, chk2plast.value(), Combo4.listIndex());
    // Written with at least two and at most three decimals: with a decimal comma 0.13 becomes
    // "0,13" and 0.125 becomes "0,125".
    txtNumber[0].setText(PatternText(rs.rsi, 2, 3, sep));
    txtNumber[1].setText(PatternText(rs.rse, 2, 3, sep));
    if (!settings->surfaceProperties) showSurface(false);
  }
  // Comes after all the showing and hiding above, because the frames copy the final state of the
  // lists.
  showListFrames();
  UpdateCompositionSummary();
}

// A list's frame is a separate shape that does not follow the list by itself, so this has to run
// after each change to a list's visible or enabled state; otherwise an empty frame stays behind. A
// disabled list loses its frame too.
void frmFilebox22::showListFrames() {
  for (const FramedList& f : ConstructionTypeListFrames()) {
    const vbf::Control& list = ctl<vbf::Control>(f.list, f.index);
    Shape5[f.frame].setVisible(list.visible() && list.enabled());
  }
}

void frmFilebox22::AuxiliaryCalculation() {
  // The focused field decides which calculation opens, and it is noted once, before any dialog
  // takes the focus. The fields compared are all different controls, so at most one dialog opens.
  // With the focus anywhere else the command does nothing.
  const vbf::Control* focused = activeControl();
  for (const int side : {0, 1})
    if (focused == &txtNumber[side]) CalcSurfaceResistance(side);
  for (int row = 0; row < kLayers; ++row) {
    if (focused == &txtD[row]) OpenTaperedLayer(row);
    if (focused == &txtLambda[row]) LayerConductivityFromDialog(row);
  }
  if (focused == &txtNumber[2]) CalcCorrection();
}

// Collects what the correction dialog needs from the page: the layers, the surface resistances and
// callbacks for the catalogue, the protocol and the section editor. The answer comes back as
// finished text and goes into txtNumber[2], whose Change renews the summary. A cancelled dialog
// leaves the field alone, but the focus returns to it either way.
void frmFilebox22::CalcCorrection() {
  const char sep = services().decimalSeparator();
  const auto number = [sep](const vbf::TextBox& box) { return common::TextToNumber(box.text(), sep); };
  calculators::DeltaUContext context;
  // All rows are passed on, also the unticked ones; the tick goes along as a number, so the
  // receiver can tell them apart. The texts are turned into numbers here with the page's own
  // decimal separator.
  for (int i = 0; i < kLayers; ++i)
    context.page[i] = {static_cast<int16_t>(chkVrstva[i].value()), txtNazev[i].text(), number(txtD[i]), number(txtLambda[i])};
  context.pageRsi = number(txtNumber[0]);
  context.pageRse = number(txtNumber[1]);
  // The callback is set only if there is a catalogue to open. It narrows the picked material down
  // to its conductivity text, and an empty result passes on that nothing was picked.
  if (context_.pickMaterial)
    context.chooseMaterialLambda = [pick = context_.pickMaterial](bool& refused) -> std::optional<std::string> {
      const auto material = pick(&refused);
      if (!material) return std::nullopt;
      return material->lambda;
    };
  context.showProtocol = context_.showProtocol;
  // The page's layers are read when the section editor asks for them, not when the context is
  // built. The lambdas hold this, so they must not outlive the page.
  context.editSection = [this](int section, calculators::SectionComposition& rows) {
    return detaillayers::EditSectionComposition(runtime(), services().shell, section, rows,
                                                [this] { return std::optional(detaillayers::PageLayersOf(*this)); });
  };
  context.programLine = "Kalorin 2023, " + common::VersionCaption();
  context.articleUrl = shell::ReadText(services().shell.store, shell::kBlogSiteKey) + std::string(shell::kDowelArticlePath);
  if (services().shell.options.UseImplicitDirectory) context.dataDirectory = services().dataDirectory();
  if (const auto total = calculators::AskUCorrection(runtime(), sep, std::move(context), &services().shell))
    txtNumber[2].setText(*total);
  (void)txtNumber[2].setFocus();
}

// Works on the buffered record, not on the controls. ShowFormRecord then overwrites the controls
// from it, so the caller has to store the form first or freshly typed values are lost.
void frmFilebox22::reorderLayers(const std::array<int, kLayers>& order) {
  auto r = bufferAs<common::records::CompositionRecord>();
  constructiontypes::PermuteLayers(r, order);
  setBuffer(r);
  ShowFormRecord(kShowOnLoad);  // the controls from the reordered record, then stored
  StoreCurrentForm();
}

void frmFilebox22::ReverseLayers() {
  // A form the store refuses stays as typed: nothing is turned until its values can be kept.
  if (!StoreCurrentForm()) return;
  const char sep = services().decimalSeparator();
  // A count of rows, not an index. It starts from 1, so an empty table is still handed over as one
  // row, which stays where it is.
  int last = 1;
  // Searches from the bottom for the last row in use: ticked, named or holding a positive number.
  // With rows 1, 2 and 4 filled, the search stops at index 3 and last is 4; the empty row 3 is
  // turned with the others and becomes row 2, while the rows below the fourth stay in place.
  for (int i = kLayers - 1; i >= 0; --i) {
    bool used = chkVrstva[i].value() == 1 || !platform::text::trim_blanks(txtNazev[i].text()).empty();
    for (auto* column : {&txtD, &txtLambda, &txtC, &txtRo}) used = used || common::TextToNumber((*column)[i].text(), sep) > 0;
    if (used) {
      last = i + 1;
      break;
    }
  }
  reorderLayers(constructiontypes::ReversedOrder(last));
  // The turn is made of row moves through the page's clipboard: it ends holding the last row moved,
  // the former row 2.
  if (last >= 2) layerClipboard_.emplace(bufferAs<common::records::CompositionRecord>(), last - 2);
  (void)txtString.setFocus();
  (void)cmdOtocit.setFocus();
}



void frmFilebox22::TakeMaterialFromCatalogue() {
  if (!context_.pickMaterial) return;
  if (!StoreCurrentForm()) return;
  // The active row is put aside because it may change while the catalogue is open; the material
  // has to land in the row that was active when the command was given. It is restored before the
  // result is tested, so cancelling keeps the row too.
  const int remembered = activeLayerRow_;
  const auto material = WithHomeOnFirstOpening(materialCatalogueOpened_, [this] { return context_.pickMaterial(nullptr); });
  activeLayerRow_ = remembered;
  if (!material) return;
  // Rows are counted from 1 and 0 means that none is active. Row 3 gives index 2; with no active
  // row the material goes into the first one, index 0.
  const int r = std::max(activeLayerRow_, 1) - 1;
  const char sep = services().decimalSeparator();
  // The catalogue hands these values over as text, so only the decimal separator is adapted and
  // the digits stay as given: for a decimal comma "0.040" becomes "0,040".
  const auto localised = [sep](std::string text) {
    common::FixDecimalSeparator(text, sep);
    return text;
  };
  txtNazev[r].setText(material->name);
  // Has to be the same text as the name field just filled: it records which name the row was
  // given.
  givenLayerName_[r] = material->name;
  // A material without a thickness of its own leaves the typed one standing. The same condition
  // goes to clearAuxiliaryMarks below, so that the marks match what was really replaced.
  if (material->thickness > 0) txtD[r].setText(common::SingleText(material->thickness, sep));
  txtLambda[r].setText(localised(material->lambda));
  txtC[r].setText(localised(material->cp));
  txtRo[r].setText(localised(material->rho));
  clearAuxiliaryMarks(r, material->thickness > 0);
  resetLayerColour(r);
}

void frmFilebox22::ChooseRowAndTakeMaterial() {
  frmCisloRadky2 dialog(runtime());
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.show(true);
  // Read before the unload, while the dialog still has its state. A number below 1 means that no
  // row was chosen, and then the active row stays as it was.
  const int chosen = dialog.ChosenRow();
  if (dialog.loaded()) (void)dialog.unload();
  if (chosen < 1) return;
  activeLayerRow_ = chosen;
  TakeMaterialFromCatalogue();
  (void)txtNazev[chosen - 1].setFocus();
}

void frmFilebox22::ShowRequiredU() {
  const char sep = services().decimalSeparator();
  const std::string twenty = PatternText(20, 1, 1, sep);
  // The window starts from the temperature the requirements are shown for (20 °C when there is none).
  const std::string shown = common::TextToNumber(lblTim.caption(), sep) > 0 ? lblTim.caption() : twenty;
  const auto answer = calculators::AskTypeRequiredUOfEdition(runtime(), sep, services().shell.IsCzechVariant,
                                                             Combo1_KOD.text(), shown, services().shell);
  // Writing the caption is enough: lblTim's Change handler refreshes the requirement display. A
  // cancelled window leaves the temperature unchanged.
  if (answer) lblTim.setCaption(common::PlainNumberText(answer->interiorDesign, sep));
}

// Side 0 is Rsi and side 1 is Rse, the same numbers as the elements of txtNumber. The calculator
// starts from 20 for the inner side and from 0 for the outer one.
void frmFilebox22::CalcSurfaceResistance(int side) {
  const char sep = services().decimalSeparator();
  calculators::frmPrestup dialog(runtime(), sep);
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.Preset(side, side == 0 ? 20.0f : 0.0f);
  dialog.show(true);
  const auto result = dialog.result();
  if (dialog.loaded()) (void)dialog.unload();
  if (!result) return;
  // The calculator hands over its result as shown with up to four decimals; the field rounds that text.
  const double shown = common::TextToNumber(PatternText(*result, 2, 4, sep), sep);
  // Two roundings in a row: 0.12346 first becomes 0.1235, and the field then rounds that value,
  // not the full result. Rounding the result directly to three decimals could give another last
  // digit than the figure the calculator shows suggests.
  txtNumber[side].setText(PatternText(shown, 2, 3, sep));
}

// Switches the page between the layer table and the directly typed U. It changes only what is
// visible and enabled and clears no value, so a change of mind loses nothing.
void frmFilebox22::showInputType() {
  const bool direct = Combo3.listIndex() == 1;
  txtU.setEnabled(direct);
  Label3[5].setVisible(direct);
  // The layer tools serve only a composition; the changed-construction choice shows again in the
  // direct entry, where the table stood.
  skeleton().ToolHelp.setEnabled(!direct);
  // Needs both conditions: a composition to fill and a catalogue to take the material from.
  // Without the second, a return from the direct entry would enable a button with nothing behind
  // it.
  ToolKatMat.setEnabled(!direct && static_cast<bool>(context_.pickMaterial));
  Label6[1].setVisible(direct);
  Combo5[1].setVisible(direct);  // a typed U has to hold the bridges of the composition
  // A directly entered U has no layers: the table goes out of sight with its drawing and keeps its
  // values for a return to the composition.
  const bool table = !direct;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Frame3D3, &Label16, &Label17, &Label18, &Label19,
                                                              &Label20, &Label21, &Label22, &Picture1, &cmdSchema,
                                                              &cmdOtocit, &cmdImport})
    c->setVisible(table);
  for (int i = 0; i < kLayers; ++i) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkVrstva[i], &txtNazev[i], &txtD[i],
                                                                &txtLambda[i], &txtC[i], &txtRo[i], &chkU[i],
                                                                &Flood[i], &cmbFav[i]})
      c->setVisible(table);
    if (i > 0) cmdUpw[i].setVisible(table);
    if (i < kLayers - 1) cmdDown[i].setVisible(table);
    // The markers are hidden with the table but not shown again with it: which of them apply
    // depends on each field, and showing them all on return would mark fields that have nothing to
    // report.
    if (direct)
      for (auto* marker : {&cmdD, &cmdLambda, &cmdC, &cmdRo, &infLambda}) (*marker)[i].setVisible(false);
  }
  // Runs last, because the visibility of Combo5[1] was changed above and its frame has to follow.
  showListFrames();
}

}  // namespace pages
