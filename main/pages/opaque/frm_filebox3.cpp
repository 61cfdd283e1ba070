// frm_filebox3.cpp: the opaque page's controls, texts, help keys and field wiring.
#include "main/pages/opaque/frm_filebox3.h"

#include <utility>

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "common/requirement_types.h"
#include "common/string_table.h"
#include "main/ui/field_keys.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/opaque/form_layouts.h"
#include "main/pages/opaque/opaque_number_boxes.h"
#include "main/pages/opaque/opaque_pictures.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::str;
namespace rec = common::records;

// The construction requirement codes offered: the 2011 set, and the 2022 set after it under 2022.
std::vector<int> RequirementCodeTexts() {
  // The position of an id in this list becomes the list index in both cmbTyp and cmbTyp_KOD, so
  // the order matters: the 2022 codes are appended and the indexes of the 2011 codes stay the same
  // under either edition.
  std::vector<int> ids;
  // Both ends of the id range belong to it, so a range whose first and last are equal still offers
  // one code.
  for (int id = common::kConstructionCodeTexts2011.first; id <= common::kConstructionCodeTexts2011.last; ++id)
    ids.push_back(id);
  if (common::kStandardEdition == "2022")
    for (int id = common::kConstructionCodeTexts2022.first; id <= common::kConstructionCodeTexts2022.last; ++id)
      ids.push_back(id);
  return ids;
}

}  // namespace

// Collects what the page needs from the task's files before the page exists. A file that cannot be
// read, or holds no fitting record, is no error here: the fields it would fill keep the defaults
// of OpaquePageContext, and the two files are handled independently of each other.
OpaquePageContext ReadOpaquePageContext(const std::string& taskBase, int16_t zone) {
  OpaquePageContext c;
  c.taskBase = taskBase;
  // Only the first record of DT1 is used; the check for an empty result must come before front(),
  // which has no meaning on an empty vector.
  if (const auto task = rec::read_records<rec::TaskRecordLayout>(rec::task_file_path(taskBase, "DT1"));
      task && !task->empty()) {
    c.calculationType = task->front().i16("TypVypoctu");
    c.referenceLevel = task->front().i16("Uroven");
  }
  // Zones count from 1 and the vector from 0, so zone 1 reads element 0. Zone 0, a negative zone
  // or one beyond the last record is turned away here, before the subtraction could give an index
  // outside the vector.
  if (const auto zones = rec::read_records<rec::ZoneRecordLayout>(rec::task_file_path(taskBase, "DT2"));
      zones && zone >= 1 && static_cast<std::size_t>(zone) <= zones->size()) {
    c.zoneTemperature = (*zones)[static_cast<std::size_t>(zone - 1)].f32("Tim");
    // Only a stored 1 switches the junction input on; any other byte value counts as off.
    c.junctionInput = (*zones)[static_cast<std::size_t>(zone - 1)].u8("UmoznitZadaniPsi") == 1;
  }
  return c;
}

// The result is an argument of the DataPage constructor, so this runs before the page's own
// members are constructed and must not use them.
PageTraits frmFilebox3::Traits() {
  PageTraits t;
  t.key = "FB3";
  t.recordLength = rec::OpaqueRecordLayout::kLength;
  t.height = 10920;
  // Thirteen widths, in the order of the thirteen overview headers that loadTexts adds; a column
  // added or moved in one place has to be added or moved in the other.
  t.listColumns = {2000, 1050, 1500, 1100, 1300, 1100, 1100, 1100, 1100, 800, 900, 1600, 3000};
  t.position.lastFormPicture = "14";
  t.position.nextFormPicture = "18";
  return t;
}

// The steps of the body depend on each other: the tabs exist before loadTexts names them, the
// layout is applied before a width is read from it, and the handlers come after the lists are
// filled. Nothing is read from the page's file here; that waits for the Load event.
frmFilebox3::frmFilebox3(vbf::Runtime& rt, PageServices& services, OpaquePageContext context)
    : DataPage(rt, "frmFilebox3", services, Traits()),
      chkZahrnout(*this, "chkZahrnout"), Label68(*this, "Label68"), Label70(*this, "Label70"),
      Label89(*this, "Label89"), Label90(*this, "Label90"), Label73(*this, "Label73"), Label75(*this, "Label75"),
      Label71(*this, "Label71"), Label72(*this, "Label72"), Label76(*this, "Label76"), Label78(*this, "Label78"),
      Label1(*this, "Label1"), Label79(*this, "Label79"), Label80(*this, "Label80"), Label81(*this, "Label81"),
      Label82(*this, "Label82"), Label83(*this, "Label83"), Label84(*this, "Label84"), Label85(*this, "Label85"),
      Label86(*this, "Label86"), Label87(*this, "Label87"), Label88(*this, "Label88"), Label65(*this, "Label65"),
      Label66(*this, "Label66"), Label67(*this, "Label67"), Label9(*this, "Label9"), Label23(*this, "Label23"),
      lblSirkaJ(*this, "lblSirkaJ"), lblVyskaJ(*this, "lblVyskaJ"), lblHrPlochaJ(*this, "lblHrPlochaJ"),
      lblUJ(*this, "lblUJ"), lblEmisivita(*this, "lblEmisivita"), Label2(*this, "Label2", {0, 4, 33, 51, 52}),
      Label52(*this, "Label52"), Label56(*this, "Label56"), Label60(*this, "Label60"),
      txtJmeno(*this, "txtJmeno"), cmbTypZadaniPlochy(*this, "cmbTypZadaniPlochy"),
      cmbMenenaKce(*this, "cmbMenenaKce"), cmbTyp(*this, "cmbTyp"), cmbTyp_KOD(*this, "cmbTyp_KOD"),
      cmbOrient(*this, "cmbOrient"), cmbCislaOken(*this, "cmbCislaOken"), Toolbar1(*this, "Toolbar1"),
      txtKomentar(*this, "txtKomentar"), txtSirka(*this, "txtSirka"), txtVyska(*this, "txtVyska"),
      txtHrPlocha(*this, "txtHrPlocha"), txtA(*this, "txtA"), txtU(*this, "txtU"), txtB1(*this, "txtB1"),
      txtUN(*this, "txtUN"), txtUrq(*this, "txtUrq"), txtUrc(*this, "txtUrc"), txtAlfa(*this, "txtAlfa"),
      txtSklon(*this, "txtSklon"), txtFsky(*this, "txtFsky"), txtmDimA(*this, "txtmDimA"),
      txtmDimB(*this, "txtmDimB"), txtlDimA(*this, "txtlDimA"), txtlDimB(*this, "txtlDimB"),
      txtpDimA(*this, "txtpDimA"), txtpDimB(*this, "txtpDimB"), txtoDimA(*this, "txtoDimA"),
      txtoDimB(*this, "txtoDimB"), txtFh(*this, "txtFh"), txtFc(*this, "txtFc"), txtFf(*this, "txtFf"),
      cmdSirka(*this, "cmdSirka"), cmdVyska(*this, "cmdVyska"), cmdHrPlocha(*this, "cmdHrPlocha"),
      cmdA(*this, "cmdA"), cmdB1(*this, "cmdB1"), cmdUN(*this, "cmdUN"), cmdUrq(*this, "cmdUrq"),
      cmdUrc(*this, "cmdUrc"), cmdAlfa(*this, "cmdAlfa"), cmdSklon(*this, "cmdSklon"), cmdFsky(*this, "cmdFsky"),
      cmdmDimA(*this, "cmdmDimA"), cmdmDimB(*this, "cmdmDimB"), cmdlDimA(*this, "cmdlDimA"),
      cmdlDimB(*this, "cmdlDimB"), cmdpDimA(*this, "cmdpDimA"), cmdpDimB(*this, "cmdpDimB"),
      cmdoDimA(*this, "cmdoDimA"), cmdoDimB(*this, "cmdoDimB"), cmdFh(*this, "cmdFh"), cmdFc(*this, "cmdFc"),
      cmdFf(*this, "cmdFf"), cmdEdit(*this, "cmdEdit"), cmdOkna(*this, "cmdOkna"), cmdTemper(*this, "cmdTemper"),
      cmdFinL(*this, "cmdFinL"), cmdFinP(*this, "cmdFinP"), cmdVlozitStandStineni(*this, "cmdVlozitStandStineni"),
      cmdDefinovatStandStineni(*this, "cmdDefinovatStandStineni"), ToolKatKci(*this, "ToolKatKci"),
      ToolKatDet(*this, "ToolKatDet"), WList(*this, "WList"),
      chkPevnePrekazky(*this, "chkPevnePrekazky"), chkStineni(*this, "chkStineni"), chk2plast(*this, "chk2plast"),
      chkSeg(*this, "chkSeg", {0, 1, 2, 3, 4, 5, 6, 7}),
      Shape7(*this, "Shape7", {0, 1, 2, 3, 4, 5, 6, 7}),
      Shape4(*this, "Shape4", {0, 2, 3, 4, 6, 7, 8, 11, 12, 13, 15, 17}), Shape5(*this, "Shape5", {0, 5}), imgLock(*this, "imgLock", {1, 2, 3}),
      SSTab10(*this, "SSTab10"),
      lblDim(*this, "lblDim", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
      Image1(*this, "Image1", {0, 2, 3, 4, 5, 6}),
      context_(std::move(context)) {
  // loadTexts sets the captions of tabs 0 to 4, so the tab count has to be in place first.
  SSTab10.setTabs(5);
  SSTab10.tabsPerRow = 5;
  loadTexts();
  vbf::applyLayout(*this, kOpaquePageLayout);
  // The opening list's columns by its designed width: together 1.44 times it, the ids at the right end.
  const std::pair<int, double> openingColumns[] = {{16995, 2}, {17027, 1.5}, {17028, 0.7}, {16996, 2}, {0, 0.5},
                                                   {-1, 0.5}};
  // Read only after applyLayout, which brings the designed width. A share of 2 gives two fifths of
  // it, a share of 0.5 one tenth.
  const double w = WList.width();
  // A positive id is a text of the string table; 0 and -1 are no texts but stand for the literal
  // headings ID1 and ID2.
  for (const auto& [id, share] : openingColumns)
    WList.addColumn(id > 0 ? str(id) : id == 0 ? "ID1" : "ID2", static_cast<vbf::Twips>(share * w / 5));
  SetToolGlyphs(skeleton());
  for (vbf::CommandButton* b : {&cmdEdit, &cmdOkna, &cmdVlozitStandStineni, &cmdDefinovatStandStineni, &cmdTemper,
                                &ToolKatKci, &ToolKatDet})
    vbf::SetFlatBorder(*b);
  // Hidden controls are still in use: cmbTyp_KOD holds the requirement codes in step with cmbTyp,
  // and cmbCislaOken holds the numbers that OpeningIds reads.
  for (vbf::Control* hidden : {static_cast<vbf::Control*>(&cmbTyp_KOD), static_cast<vbf::Control*>(&cmbCislaOken),
                               static_cast<vbf::Control*>(&lblEmisivita), static_cast<vbf::Control*>(&chk2plast),
                               static_cast<vbf::Control*>(&cmdTemper), static_cast<vbf::Control*>(&cmdFinL),
                               static_cast<vbf::Control*>(&cmdFinP), static_cast<vbf::Control*>(&ToolKatKci),
                               static_cast<vbf::Control*>(&ToolKatDet)})
    hidden->setVisible(false);
  hideLimitIndicators();
  // The keys are indexes of the Image1 array, which was made without an element 1; a new picture
  // needs its index in the constructor's list as well.
  const std::pair<int, std::pair<opaque::ConstructionView, bool>> pictures[] = {
      {0, {opaque::ConstructionView::Wall, false}},     {2, {opaque::ConstructionView::Wall, true}},
      {5, {opaque::ConstructionView::PitchedRoof, false}}, {6, {opaque::ConstructionView::PitchedRoof, true}},
      {3, {opaque::ConstructionView::FlatRoof, false}}, {4, {opaque::ConstructionView::FlatRoof, true}}};
  for (const auto& [k, look] : pictures) {
    Image1[k].borderStyle = 0;
    Image1[k].autoRedraw = true;
    opaque::DrawConstructionPicture(Image1[k].canvas(), look.first, look.second);
  }
  ShowSlopePicture(false);
  SetLockPictures(imgLock);
  // Wired after loadTexts and the layout, so the first selections and texts set there cannot reach
  // these handlers while the page is half built. The starting look of the obstacle sketches and
  // the sectors is therefore produced by direct calls at the end of wireFields.
  wireFields();
  wireTools();
  setTabOrder();
  Load += [this] {
    // The frame around the change choice follows the combo box's height at the screen's dpi.
    Shape5[5].setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
    // Stays set through the whole loading and is cleared by the Activate handler.
    showingRecord_ = true;
    warnMissingDimensions_ = true;
    LoadPageWidth();
    // Without a zone page the file name is empty, which gives zone 0.
    const std::string file = context_.zonePage != nullptr ? context_.zonePage->txtFN() : std::string();
    // The zone number is the last two characters of the file name: a name ending in "07" gives
    // zone 7. A name shorter than two characters gives 0, and the length test also keeps substr
    // from being asked for a position before the start.
    zone_ = static_cast<int16_t>(file.size() >= 2 ? std::atoi(file.substr(file.size() - 2).c_str()) : 0);
    setCaption(str(1191) + std::to_string(zone_) + str(1192));
    // When the file does not open, the types, the records and the stored geometry are not loaded
    // either. The two closing handlers test pageFile() for this case.
    if (!OpenPageFile(file)) return;
    // The types are listed before the records are set up, because a stored construction finds its
    // type by name among them.
    loadConstructionTypes();
    InitFormFile();
    LoadPageGeometry();
  };
  Activate += [this] { showingRecord_ = false; };
  Resize += [this] { LayoutPageWindow(); };
  // The closing checks apply only to a page that has its file open; without one the page closes
  // with no questions. A failed check cancels the closing, and cancel is left untouched otherwise,
  // so a refusal by another handler stands.
  QueryUnload += [this](bool& cancel) {
    if (pageFile() != nullptr && !CloseChecks()) cancel = true;
  };
  // The order matters: the current form is stored while the file is still open, and the file is
  // closed last. closingUnstored() leaves out the storing alone; the geometry is still saved.
  Unload += [this] {
    if (pageFile() == nullptr) return;
    if (!closingUnstored()) StoreCurrentForm();
    SavePageGeometry();
    ClosePageFile();
  };
}

// The controls were made in groups of a kind (the lists, then the number boxes, then the buttons and
// check boxes), so Tab and Enter leapt from the type to the area method, on to the change choice far
// below and to the orientation in the other column before coming back to the comment. They go down
// the page as it stands: the left column from the inclusion to the requirement values, then the right
// one from the orientation through the obstacles, tab by tab, to the shading-set buttons.
void frmFilebox3::setTabOrder() {
  // cmdFinL and cmdFinP have their places although the constructor hides them, each after the
  // sizes of its own tab, so the order need not be rebuilt when they are shown. cmbTyp_KOD and
  // cmbCislaOken stay hidden helpers and are left out.
  std::vector<vbf::Control*> order{&chkZahrnout, &txtJmeno, &Toolbar1, &txtKomentar, &cmbTypZadaniPlochy,
                                   &txtSirka, &txtVyska, &txtHrPlocha, &cmdEdit, &WList, &txtA, &cmdOkna,
                                   &txtU, &txtB1, &cmbMenenaKce, &cmbTyp, &txtUN, &txtUrq, &txtUrc,
                                   &cmbOrient, &txtAlfa, &txtSklon, &txtFsky, &chkPevnePrekazky, &chkStineni,
                                   &SSTab10, &txtmDimA, &txtmDimB, &txtlDimA, &txtlDimB, &cmdFinL, &txtpDimA,
                                   &txtpDimB, &cmdFinP, &txtoDimA, &txtoDimB};
  for (int k = 0; k < 8; ++k) order.push_back(&chkSeg[k]);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&txtFh, &txtFc, &txtFf, &cmdVlozitStandStineni,
                                                               &cmdDefinovatStandStineni})
    order.push_back(c);
  PlaceInTabOrder(*this, order);
}

void frmFilebox3::loadTexts() {
  const std::pair<vbf::Label*, int> captions[] = {
      {&Label23, 18857}, {&Label68, 16986}, {&Label70, 16987}, {&Label71, 16990}, {&Label73, 16991},
      {&Label75, 16994}, {&Label76, 16942}, {&Label78, 3027},  {&Label1, 19762},  {&Label79, 1454},
      {&Label80, 9972},  {&Label82, 16977}, {&Label85, 17020}, {&Label86, 17021}, {&Label87, 17022},
      {&Label88, 16889}, {&Label65, 1214},  {&Label66, 1215},  {&Label67, 1216},  {&Label89, 17035},
      {&Label90, 17036}, {&Label9, 17034}};
  for (const auto& [label, id] : captions) label->setCaption(str(id));
  Label2[4].setCaption(str(16901));
  Label2[33].setCaption(str(17368));
  Label2[0].setCaption(str(19284));
  Label52.setCaption(str(16894));
  Label2[51].setCaption(str(16894));
  for (vbf::Label* plan : {&Label56, &Label60, &Label2[52]}) plan->setCaption(str(16895));
  for (vbf::Label* unit : {&lblSirkaJ, &lblVyskaJ}) unit->setCaption("m");
  for (vbf::Label* unit : {&Label72, &lblHrPlochaJ}) unit->setCaption("m2");
  for (vbf::Label* unit : {&lblUJ, &Label81, &Label84}) unit->setCaption("W/(m2K)");
  Label83.setCaption("/");
  // Each of the four tabs owns four consecutive labels: the name and unit of a, then those of b.
  // Tab 2 thus uses lblDim 8 to 11.
  for (int tab = 0; tab < 4; ++tab) {
    lblDim[4 * tab].setCaption("a:");
    lblDim[4 * tab + 1].setCaption("m");
    lblDim[4 * tab + 2].setCaption("b:");
    lblDim[4 * tab + 3].setCaption("m");
  }
  chkZahrnout.setCaption(str(17484));
  chkPevnePrekazky.setCaption(str(17023));
  chkStineni.setCaption(str(9976));
  chk2plast.setCaption("2");
  for (int i = 0; i < 8; ++i) chkSeg[i].setCaption("");
  cmdVlozitStandStineni.setCaption(str(17393));
  cmdVlozitStandStineni.setToolTipText(str(17394));
  cmdDefinovatStandStineni.setCaption(str(17395));
  cmdDefinovatStandStineni.setToolTipText(str(17396));
  cmdEdit.setCaption(str(16992));
  cmdEdit.setToolTipText(str(16993));
  cmdOkna.setCaption("...");
  cmdOkna.setToolTipText(str(3060));
  cmdTemper.setCaption("!");
  cmdTemper.setToolTipText(str(19414));
  for (vbf::CommandButton* fin : {&cmdFinL, &cmdFinP}) {
    fin->setCaption("!");
    fin->setToolTipText(str(10008));
  }
  // The table holds pointers to members, so this->* turns a row into the box or marker of this
  // very page. The same table drives the wiring and hideLimitIndicators.
  for (const opaque::OpaqueNumberBox& n : opaque::OpaqueNumberBoxes()) (this->*n.marker).setCaption("!");
  const int tabs[] = {9977, 9978, 9979, 9980, 16896};
  for (int t = 0; t < 5; ++t) SSTab10.setTabCaption(t, str(tabs[t]));
  txtJmeno.setToolTipText(str(16001));
  ToolKatKci.setToolTipText(str(174));
  ToolKatDet.setToolTipText(str(959));
  // The values the chosen composition brings say where they come from.
  txtU.setToolTipText(str(17433));
  lblEmisivita.setToolTipText(str(17433));
  skeleton().list.setToolTipText(str(18901));
  // txtJmeno is a combo box in spite of its prefix. As a pure drop-down list it takes no typed
  // text, so a construction type can only be picked from the entries.
  for (vbf::ComboBox* list : {&txtJmeno, &cmbTypZadaniPlochy, &cmbMenenaKce, &cmbTyp, &cmbTyp_KOD, &cmbOrient})
    list->setStyle(vbf::ComboStyle::DropDownList);
  // The handlers work with the positions of these choices, not with their texts, so the order of
  // the ids must not change without them.
  FillChoiceList(cmbTypZadaniPlochy, {16988, 16989});
  cmbTypZadaniPlochy.setListIndex(1);
  FillChoiceList(cmbMenenaKce, {19763, 19764, 19765, 19766});
  cmbMenenaKce.setListIndex(0);
  cmbTyp.clear();
  cmbTyp_KOD.clear();
  // A text is a code of ten characters, one separator and the description: "WallExtH11" goes to
  // cmbTyp_KOD and whatever follows from the twelfth character to cmbTyp. A text without a
  // description still adds an empty entry, since the two lists must stay equal in length for their
  // indexes to match.
  for (int id : RequirementCodeTexts()) {
    const std::string entry = str(id);
    cmbTyp_KOD.addItem(entry.substr(0, 10));
    cmbTyp.addItem(entry.size() > 11 ? entry.substr(11) : std::string());
  }
  // Nine orientations, indexes 0 to 8; the position counts, as the standard shading set is told
  // specially when entry 8 is chosen.
  FillChoiceList(cmbOrient, {1306, 946, 1308, 947, 1310, 949, 1312, 948, 1314});
  cmbOrient.setListIndex(0);
  cmbOrient.setDropDownRows(10);
  txtJmeno.setDropDownRows(20);
  vbf::SetComboBoxListWidth(cmbMenenaKce, 1.5);
  cmbTyp.setDropDownRows(20);
  Toolbar1.align = 0;  // beside the construction type, not across the page over its toolbar row
  Toolbar1.setToolTipText(str(17437));
  // The menu keys S0x and Clear are compared literally in the ButtonMenuClick handler and have to
  // agree with it.
  vbf::ToolButton& types = Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  types.addMenu("S0x", str(17417));
  types.addMenu("Clear", str(17422));
  const std::string headers[] = {str(18854), str(1339), str(18899), str(18391), str(18387), "U [W/(m2K)]",
                                 "U,N,20 [W/(m2K)]", "U,ref [W/(m2K)]", "U,rq,ČSN [W/(m2K)]", "b [-]", str(18392),
                                 str(18393), str(874)};
  for (const std::string& h : headers) skeleton().list.addColumn(h, 1000);
  static constexpr ListMarkPicture kMarks[] = {
      {"4", kCompleteMarkPicture}, {"17", kIncompleteMarkPicture}, {"16", kExcludedMarkPicture}};
  LoadOverviewListMarks(kMarks);
  setHelpTags();
}

void frmFilebox3::setHelpTags() {
  // The key is kept as text in the control's Tag. Several controls may share one key, as the b
  // sizes of the obstacle tabs share 366.
  const std::pair<vbf::Control*, int> tags[] = {
      {&txtJmeno, 479},  {&txtKomentar, 598}, {&txtA, 29},     {&txtU, 30},       {&txtB1, 143},
      {&txtUN, 243},     {&cmbTypZadaniPlochy, 550}, {&txtHrPlocha, 551}, {&WList, 552}, {&cmbMenenaKce, 546},
      {&cmbTyp, 547},    {&txtUrq, 553},      {&txtUrc, 554},   {&txtSklon, 555},  {&chkPevnePrekazky, 534},
      {&chkStineni, 364}, {&txtmDimA, 365},   {&txtmDimB, 366}, {&txtlDimB, 366},  {&txtlDimA, 368},
      {&txtpDimA, 368},  {&txtpDimB, 366},    {&txtoDimB, 366}, {&txtoDimA, 369},  {&txtAlfa, 298},
      {&txtFc, 45},      {&txtFf, 46},        {&txtFh, 44},     {&cmbOrient, 40},  {&txtSirka, 556},
      {&txtVyska, 557},  {&chkZahrnout, 616}, {&txtFsky, 806}};
  for (const auto& [control, key] : tags) control->setTag(std::to_string(key));
  for (int i = 0; i < 8; ++i) chkSeg[i].setTag("535");
}

// Connects the boxes to the calculations and the overview list. Most handlers hang on Change
// rather than on keys, so a value written by the page itself has the same effects as a typed one.
void frmFilebox3::wireFields() {
  // Enter in the comment moves on to the next field; it never enters the text.
  TextFieldKeys(*this, txtKomentar, TextKeyVariant::RefusingWithEnter, true);
  txtKomentar.setMaxLength(150);
  txtKomentar.Change += [this] { RefreshSelectedListRow(); };
  const char separator = services().decimalSeparator();
  // The handlers refer to the box and marker, which are members of the page, but take their own
  // copy of the table row, so they do not depend on the loop variable.
  for (const opaque::OpaqueNumberBox& n : opaque::OpaqueNumberBoxes()) {
    vbf::TextBox& box = this->*n.box;
    vbf::CommandButton& marker = this->*n.marker;
    NumericFieldKeys(*this, box);
    // Tools menu item 3 is available only while an auxiliary box has the focus; its LostFocus
    // handler switches the item off again.
    if (n.auxiliary)
      box.GotFocus += [this] {
        skeleton().mnuPomuckyItem[3].setEnabled(true);
        showTip(str(7136));
      };
    // Any change of the text, typed or written by the page (the slope, a type, a standard set), takes
    // the marker away; leaving the box marks a value that still lies outside its range again.
    box.Change += [&box, &marker] { HideLimitsMarker({box, marker, 780, 645}); };
    // Leaving a box first forces the value into its hard bounds and rewrites it in the box's
    // number pattern, and only then tests the limits. The marking must come last, because the
    // rewriting is a change of text and would take the marker away.
    box.LostFocus += [this, &box, &marker, n, separator] {
      if (n.auxiliary) skeleton().mnuPomuckyItem[3].setEnabled(false);
      showTip("");
      float v = common::TextToNumber(box.text(), separator);
      // Floor and ceiling replace the value without a message: with a floor of 0 an entered -3
      // becomes 0. The lower and upper limits tested further down only mark the box and leave the
      // number alone.
      if (n.floor && v < *n.floor) v = *n.floor;
      if (n.ceiling && v > *n.ceiling) v = *n.ceiling;
      const std::string text = PatternText(v, n.minDecimals, n.maxDecimals, separator);
      // Text that already has the right form is not written again, which spares the Change
      // handlers and their recalculations.
      if (text != box.text()) box.setText(text);
      // No marking while the help or one of the box's calculators is loaded, since the focus may
      // have left the box just for that window. A row with a lower limit must also have an upper
      // one, as both are read once lower is set.
      if (!n.lower || !services().shell.options.CheckLimits || formLoaded("frmHELP")) return;
      if ((n.calculator != nullptr && formLoaded(n.calculator)) || (n.calculator2 != nullptr && formLoaded(n.calculator2)))
        return;
      (void)MarkWhenOutsideLimits(runtime().host(), {box, marker, 780, 645}, number(box), {*n.lower, *n.upper, {}});
    };
    marker.Click += [this, &box, &marker, n, separator] {
      if (n.lower) ExplainLimits(runtime().host(), {box, marker, 780, 645}, {*n.lower, *n.upper, n.quantity}, separator);
    };
  }
  NumericFieldKeys(*this, txtU);
  // Start of a chain: width and height give the gross area, whose change calls ComputeNetSurface.
  // A width of 4 and a height of 2.5 write 10 with two decimals. A gross area typed directly
  // enters the chain at its second step and stays until either size changes.
  const auto size_changed = [this] { txtHrPlocha.setText(fixed(number(txtSirka) * number(txtVyska))); };
  txtSirka.Change += size_changed;
  txtVyska.Change += size_changed;
  txtHrPlocha.Change += [this] { ComputeNetSurface(); };
  txtA.Change += [this] { RefreshSelectedListRow(); };
  for (vbf::TextBox* box : {&txtB1, &txtU, &txtUN, &txtUrq}) box->Change += [this] { RefreshSelectedListRow(); };
  // The slope drives both the picture and the sky view factor. The picture is asked for with true
  // when the construction is not included in the calculation.
  txtSklon.Change += [this] {
    ShowSlopePicture(chkZahrnout.value() != 1);
    ShowSkyViewFactor();
  };
  for (vbf::ComboBox* list : {&txtJmeno, &cmbTypZadaniPlochy, &cmbMenenaKce, &cmbTyp, &cmbOrient})
    ChoiceFieldKeys(*this, *list);
  for (vbf::CheckBox* box : {&chkZahrnout, &chkPevnePrekazky, &chkStineni}) ChoiceFieldKeys(*this, *box);
  ChoiceFieldKeys(*this, WList, false);  // the openings list: no text to cut, copy or paste
  // The type is found by its name, as a stored construction finds it: of two types of one name the
  // later one is taken whichever entry was picked, so the values shown are those the name brings back.
  txtJmeno.Click += [this] {
    // With types named A, B, A, picking the first entry yields index 2. A text matching no type
    // yields -1, which ChooseConstructionType takes as a construction without a type.
    ChooseConstructionType(opaque::FindConstructionTypeIndex(types_, txtJmeno.text()));
  };
  cmbTypZadaniPlochy.Click += [this] { ChooseAreaMethod(cmbTypZadaniPlochy.listIndex()); };
  cmbOrient.Click += [this] { ChooseOrientation(cmbOrient.listIndex()); };
  // Moving cmbTyp_KOD to the same position raises its own Click, which chooses the code. When it
  // already stands there no move is made, so the code is chosen directly; without that branch,
  // picking the same entry again would do nothing.
  cmbTyp.Click += [this] {
    if (cmbTyp_KOD.listIndex() != cmbTyp.listIndex()) cmbTyp_KOD.setListIndex(cmbTyp.listIndex());
    else ChooseRequirementCode(cmbTyp_KOD.listIndex());
  };
  cmbTyp_KOD.Click += [this] { ChooseRequirementCode(cmbTyp_KOD.listIndex()); };
  // The tooltips repeat the chosen text on both the list and its label.
  cmbMenenaKce.Click += [this] {
    RefreshSelectedListRow();
    cmbMenenaKce.setToolTipText(cmbMenenaKce.text());
    Label1.setToolTipText(cmbMenenaKce.text());
  };
  cmbCislaOken.Click += [this] { RebuildOpeningList(); };
  cmdEdit.Click += [this] { EditOpenings(); };
  cmdOkna.Click += [this] { SubtractOpenings(); };
  cmdTemper.Click += [this] { ShowTemperedSpaceNote(); };
  cmdVlozitStandStineni.Click += [this] {
    TakeFixedShadingSet(context_.fixedShading, FixedShadingInputControls(), cmbOrient.listIndex() == 8,
                        services().decimalSeparator());
  };
  cmdDefinovatStandStineni.Click += [this] {
    SaveFixedShadingOnScreen(context_.fixedShading, FixedShadingInputControls(), services().decimalSeparator());
  };
  chkZahrnout.Click += [this] { IncludeClicked(); };
  chkPevnePrekazky.Click += [this] { FixedObstaclesClicked(); };
  chkStineni.Click += [this] { DetailedObstaclesClicked(); };
  // The obstacle sizes repaint the sketches, typed or written by a standard set.
  for (vbf::TextBox* box : {&txtmDimA, &txtlDimA, &txtpDimA, &txtoDimA, &txtoDimB})
    box->Change += [this] { PaintObstacles(); };
  for (int i : {0, 2, 6, 11}) {  // the facades the obstacles stand at
    Shape4[i].fillStyle = 0;
    Shape4[i].fillColor = vbf::Color{0x80000010u};
  }
  PaintObstacles();
  // Calling the click handler once for each sector brings its shape into agreement with the check
  // box before the user touches it.
  for (int i = 0; i < 8; ++i) {
    chkSeg[i].Click += [this, i] { SectorClicked(i); };
    Shape7[i].fillStyle = 0;
    SectorClicked(i);
  }
  for (vbf::CommandButton* fin : {&cmdFinL, &cmdFinP}) fin->Click += [this] { ShowFinWarning(runtime().host()); };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& menu) {
    if (menu.key == "Clear") {
      // Without a type already, the values of a construction without a type are set again.
      if (txtJmeno.listIndex() < 0) ChooseConstructionType(-1);
      else SelectChoice(txtJmeno, -1);
    }
    if (menu.key == "S0x") EditConstructionTypes();
  };
}

// The pair 780, 645 is the same as in the marker calls of wireFields; the calls describe the same
// markers and have to change together.
void frmFilebox3::hideLimitIndicators() {
  for (const opaque::OpaqueNumberBox& n : opaque::OpaqueNumberBoxes())
    HideLimitsMarker({this->*n.box, this->*n.marker, 780, 645});
}

// Fills types_ and the visible list in one order, so entry i of the list is types_[i]. This index
// is not the record number: if record 2 has no usable U and is skipped, record 3 stands at index
// 1.
void frmFilebox3::loadConstructionTypes() {
  types_ = opaque::LoadConstructionTypes(context_.taskBase);
  txtJmeno.clear();
  for (const opaque::ConstructionTypeEntry& t : types_) txtJmeno.addItem(t.name);
}

double frmFilebox3::number(const vbf::TextBox& box) const {
  return common::TextToNumber(box.text(), services().decimalSeparator());
}

// A form that exists but is not loaded does not count, so the answer is true only for a form of
// that name that is loaded at the moment.
bool frmFilebox3::formLoaded(std::string_view name) const {
  for (const vbf::Form* f : runtime().forms())
    if (f->name() == name && f->loaded()) return true;
  return false;
}

// The tip label is looked up by name at each call; where there is none, or the control is not a
// label, the text is dropped silently.
void frmFilebox3::showTip(const std::string& text) {
  if (auto* tip = dynamic_cast<vbf::Label*>(findControl("pnlTip"))) tip->setCaption(text);
}

std::string frmFilebox3::fixed(double v) const { return PatternText(v, 2, 2, services().decimalSeparator()); }

// The zone page's own text comes first, so a temperature changed there counts before it is stored.
// The value read from DT2 serves when there is no zone page or its box is empty.
double frmFilebox3::zoneTemperature() const {
  if (context_.zonePage != nullptr)
    if (const std::string t = context_.zonePage->txtNum(0); !t.empty())
      return common::TextToNumber(t, services().decimalSeparator());
  return context_.zoneTemperature;
}

// With a zone page its text is returned exactly as it stands, even when empty; only the stored
// number is formatted, with one to two decimals.
std::string frmFilebox3::zoneTemperatureText() const {
  if (context_.zonePage != nullptr) return context_.zonePage->txtNum(0);
  return PatternText(context_.zoneTemperature, 1, 2, services().decimalSeparator());
}

// Returns the numbers in list order, so position k here is entry k of cmbCislaOken; an empty list
// gives an empty vector.
std::vector<float> frmFilebox3::OpeningIds() const {
  std::vector<float> ids;
  for (int k = 0; k < cmbCislaOken.listCount(); ++k)
    ids.push_back(common::TextToNumber(cmbCislaOken.list(k), services().decimalSeparator()));
  return ids;
}

}  // namespace pages
