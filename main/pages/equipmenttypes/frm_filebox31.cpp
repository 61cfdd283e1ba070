// frm_filebox31.cpp: the equipment-type page's controls, texts, lists, field wiring and lifecycle.
#include "main/pages/equipmenttypes/frm_filebox31.h"

#include "common/enex_kinds.h"
#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/records/zone_file_name.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_fields.h"
#include "main/pages/equipmenttypes/equipment_form_rows.h"
#include "main/pages/equipmenttypes/form_layouts.h"
#include "main/ui/field_keys.h"
#include "main/ui/page_skeleton.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace eq = equipment;

// An initializer_list at namespace scope keeps its backing array for the whole run, so the member
// initialisers can pass these lists on by name. The 34 indexes run without a gap from 0 to 33, and
// txtNumber and cmdNumber share them, so a number box and its marker button are always reached by
// the same index.
std::initializer_list<int> kNumberIndexes{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                          17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
std::initializer_list<int> kGroups{0, 1, 2, 3, 4};
std::initializer_list<int> kTwelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Both ends are included: Range(8199, 8203) gives five ids. A last id below the first gives an
// empty vector.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

}  // namespace

// The result is an argument of the base class constructor, so this runs before any member of the
// page exists and must not depend on one. The seven list widths are the same as those loadTexts
// passes to addColumn; a column added or resized belongs in both places.
PageTraits frmFilebox31::Traits() {
  PageTraits t;
  t.key = "FB31";
  t.position.lastFormPicture = "6";
  t.position.nextFormPicture = "10";
  t.recordLength = common::records::EquipmentRecordLayout::kLength;
  t.height = 12000;
  t.listColumns = {2000, 2500, 1000, 700, 700, 700, 850};
  t.blockInUseTexts = {17752, 17753};
  t.formInUseTexts = {17749, 17750, 17751};
  t.emptyCopyNameText = 17746;
  t.emptyCopyNameJoin = "";
  // Opened from a zone or a source dialog, the page leaves the caller's focused row as it was.
  t.resetsCurrentRow = false;
  return t;
}

// The steps of the body build on each other: row labels and containers, tab order, list frames,
// geometry, hidden controls, texts, event wiring, list contents and finally the life cycle. The
// context parameter is moved into context_ with the last initialiser, so the body has to read
// context_ and not the emptied parameter.
frmFilebox31::frmFilebox31(vbf::Runtime& rt, PageServices& services, EquipmentTypeContext context)
    : TypePage(rt, "frmFilebox31", services, Traits(), true),
      Frame1(*this, "Frame1"), Frame2(*this, "Frame2"), Frame3(*this, "Frame3"), Frame4(*this, "Frame4"),
      Frame5(*this, "Frame5"), pnlKotel(*this, "pnlKotel", &Frame1), pnlTC(*this, "pnlTC", &Frame1),
      pnlKVET(*this, "pnlKVET", &Frame1), pnlZvlhc(*this, "pnlZvlhc", &Frame4), pnlOdvlhc(*this, "pnlOdvlhc", &Frame4),
      lblNazev(*this, "lblNazev"), lblTypZarizeni(*this, "lblTypZarizeni"), lblZmena(*this, "lblZmena"),
      lblWarn(*this, "lblWarn"), lblPouzito(*this, "lblPouzito"), lblChlazeni(*this, "lblChlazeni"), Label23(*this, "Label23"),
      txtString(*this, "txtString"), txtNumber(*this, "txtNumber", kNumberIndexes),
      txtFNPE(*this, "txtFNPE", kGroups), txtCO2(*this, "txtCO2", kGroups), txtNazevEN(*this, "txtNazevEN", kGroups),
      txtMesPrikon(*this, "txtMesPrikon", kTwelve), txtCOP(*this, "txtCOP", kTwelve),
      txtVykon(*this, "txtVykon", kTwelve), cmdNumber(*this, "cmdNumber", kNumberIndexes),
      cmdFNPE(*this, "cmdFNPE", kGroups), cmdCO2(*this, "cmdCO2", kGroups),
      cmbEnergonositel(*this, "cmbEnergonositel", kGroups), lblCZT(*this, "lblCZT", kGroups),
      lblPoznamka(*this, "lblPoznamka", {0, 1, 2, 3, 4}), lblPrutok(*this, "lblPrutok", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, &Frame3),
      cmbTypZarizeni(*this, "cmbTypZarizeni"), cmbTypZdrojeTepla(*this, "cmbTypZdrojeTepla"),
      cmbVyuzitiZdrojeTepla(*this, "cmbVyuzitiZdrojeTepla"), cmbZdrojProCerpadlo(*this, "cmbZdrojProCerpadlo"),
      cmbVystTeplota(*this, "cmbVystTeplota"), cmbTeplotaTV(*this, "cmbTeplotaTV"),
      cmbTypEnergieOkoli(*this, "cmbTypEnergieOkoli"), cmbTypKVET(*this, "cmbTypKVET"),
      cmbTypZdrojeTeplaEnex(*this, "cmbTypZdrojeTeplaEnex"), cmbTypZdrojeChladu(*this, "cmbTypZdrojeChladu"),
      cmbIdentifKVET(*this, "cmbIdentifKVET"), cmbTypZpChlazeni(*this, "cmbTypZpChlazeni"),
      cmbTypZdrojeChladuEnex(*this, "cmbTypZdrojeChladuEnex"), cmbUcelZdrojeVlhkosti(*this, "cmbUcelZdrojeVlhkosti"),
      cmbTypNucVetr(*this, "cmbTypNucVetr"), cmbVentSyst(*this, "cmbVentSyst"),
      cmbZadaniVahCinitele(*this, "cmbZadaniVahCinitele"), cmbTypSystemuVent(*this, "cmbTypSystemuVent"),
      Combo9(*this, "Combo9"), chkUsed(*this, "chkUsed"), chkKVETused(*this, "chkKVETused"),
      chkKVET(*this, "chkKVET"), chkKond(*this, "chkKond"), chkBypass(*this, "chkBypass"),
      chkPrikonVent(*this, "chkPrikonVent"), chkMesPrikony(*this, "chkMesPrikony"),
      chkPouzitkrivku(*this, "chkPouzitkrivku"), cmdChangeName(*this, "cmdChangeName"),
      cmdInfoName(*this, "cmdInfoName"), cmdKrivka(*this, "cmdKrivka"), cmdMesPrikon(*this, "cmdMesPrikon"),
      cmdImportKalorin(*this, "cmdImportKalorin"), dlgImport(*this, "dlgImport"),
      Picture1(*this, "Picture1", &Frame3), context_(std::move(context)) {
  // Every row of the frames gets its caption and unit label in the row's container.
  const auto containerOf = [this](std::string_view name) -> vbf::Control* { return findControl(name); };
  // The position of a row in this table is also the index of its lblPopis and lblJednotka labels.
  // loadTexts fetches the table again and finds the labels by that position, so the order of the
  // rows must not differ between the two calls.
  const auto rows = eq::EquipmentFormRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    vbf::Control* box = containerOf(row.container);
    owned_.push_back(std::make_unique<vbf::Label>(*this, "lblPopis", box, static_cast<int>(i)));
    owned_.push_back(std::make_unique<vbf::Label>(*this, "lblJednotka", box, static_cast<int>(i)));
    if (vbf::Control* c = findControl(row.control, row.index)) c->setContainer(box);
    // A marker button goes into the same container as its box. Left on the form, it would be
    // placed by other coordinates than the box it stands beside.
    if (row.kind == eq::RowControl::Number && row.control == "txtNumber") cmdNumber[row.index].setContainer(box);
    if (row.control == "txtFNPE") cmdFNPE[row.index].setContainer(box);
    if (row.control == "txtCO2") cmdCO2[row.index].setContainer(box);
  }
  // These eight boxes are put into the fan frame by index, not through the table of rows. The loop
  // that completes the reading order uses the same range 23 to 30, so the two have to change
  // together.
  for (int i = 23; i <= 30; ++i) {
    txtNumber[i].setContainer(&Frame3);
    cmdNumber[i].setContainer(&Frame3);
  }
  // Tab and Enter go down the page as it reads: the header, the rows of the frames in their places,
  // then the fan-control factors along the fan frame's foot. In the order the controls are made, every
  // number box would come before the lists, and Enter in a list would skip the boxes below it.
  std::vector<vbf::Control*> reading{&txtString,      &cmdInfoName, &cmdChangeName,
                                     &cmbTypZarizeni, &Combo9,      &cmdImportKalorin};
  // Note rows are left out because their control is a label, which takes no focus. A row whose
  // control is not found is passed over too, so the reading order holds no null pointer.
  for (const auto& row : rows)
    if (row.kind != eq::RowControl::Note)
      if (vbf::Control* c = findControl(row.control, row.index)) reading.push_back(c);
  for (int i = 23; i <= 30; ++i) reading.push_back(&txtNumber[i]);
  TabOrderByRows(*this, {reading});
  // The shape takes the container its list has at this moment, so this must follow the loop that
  // moves the controls into their frames and panels. The lookup is dereferenced directly: every
  // list named in EquipmentListFrames has to be a control of this page.
  for (const eq::EquipmentListFrame& f : eq::EquipmentListFrames())
    owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape5", findControl(f.list)->container(), f.frame));
  cmbEnergonositel.wire([](vbf::ComboBox& c) { c.setStyle(vbf::ComboStyle::DropDownList); });
  for (vbf::ComboBox* c : {&cmbTypZarizeni, &cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbZdrojProCerpadlo,
                           &cmbVystTeplota, &cmbTeplotaTV, &cmbTypEnergieOkoli, &cmbTypKVET, &cmbTypZdrojeTeplaEnex,
                           &cmbTypZdrojeChladu, &cmbIdentifKVET, &cmbTypZpChlazeni, &cmbTypZdrojeChladuEnex,
                           &cmbUcelZdrojeVlhkosti, &cmbTypNucVetr, &cmbVentSyst, &cmbZadaniVahCinitele,
                           &cmbTypSystemuVent, &Combo9})
    c->setStyle(vbf::ComboStyle::DropDownList);
  // The geometry is applied once the labels and shapes made above exist, and before the loop
  // below, which reads the top and height of each list to place its frame.
  vbf::applyLayout(*this, equipment::EquipmentPageLayout());
  // The frame of a framed list takes the screen's combo height, centred on its list.
  const int frameHeight = placement::FrameShapeHeight(rt.host().screen().dpi);
  for (const eq::EquipmentListFrame& f : eq::EquipmentListFrames()) {
    const vbf::Control& list = *findControl(f.list);
    auto& frame = ctl<vbf::Shape>("Shape5", f.frame);
    // Half the difference in height shifts the frame. With a list at top 600 and height 315 and a
    // frame height of 375, the frame goes to 600 + (315 - 375) / 2 = 570 and stands out by 30
    // above and below.
    frame.setTop(list.top() + (list.height() - frameHeight) / 2);
    frame.setHeight(frameHeight);
  }
  // The use flags, the monthly fan powers and the curves are edited through their dialogs.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&chkUsed), static_cast<vbf::Control*>(&chkKVETused),
                          static_cast<vbf::Control*>(&chkMesPrikony), static_cast<vbf::Control*>(&chkPouzitkrivku)})
    c->setVisible(false);
  for (int i = 0; i < 12; ++i)
    for (vbf::TextBox* t : {&txtMesPrikon[i], &txtCOP[i], &txtVykon[i]}) t->setVisible(false);
  const auto marker = [](vbf::CommandButton& b) {
    b.setCaption("!");
    b.setVisible(false);
  };
  cmdNumber.wire(marker);
  cmdFNPE.wire(marker);
  cmdCO2.wire(marker);
  lblWarn.setVisible(false);
  lblWarn.setForeColor(vbf::Color{0x0000FF});
  lblPouzito.setVisible(false);
  lblChlazeni.setVisible(false);
  SetToolGlyphs(skeleton());
  for (vbf::CommandButton* b : {&cmdInfoName, &cmdImportKalorin, &cmdChangeName, &cmdMesPrikon, &cmdKrivka})
    vbf::SetFlatBorder(*b);
  // The long lists open far enough to show their items without scrolling.
  for (const auto& [list, rows] : {std::pair{&cmbTypKVET, 30}, std::pair{&cmbTypZdrojeTeplaEnex, 35},
                                   std::pair{&cmbVentSyst, 30}, std::pair{&cmbTypZdrojeChladu, 30},
                                   std::pair{&cmbIdentifKVET, 20}, std::pair{&cmbTypZpChlazeni, 30}})
    list->setDropDownRows(rows);
  cmbEnergonositel.wire([](vbf::ComboBox& c) { c.setDropDownRows(30); });
  skeleton().mnuPomuckyItem[0].setVisible(true);
  loadTexts();
  // The wiring has to come before the filling. In the other order the default choices would find
  // no handler attached, and the controls that depend on them would not be brought in line with
  // the lists.
  wireFields();
  fillLists();  // the default choices run the lists' handlers
  TypePageLife life;
  // EquipmentTypeForm searches the file built from the same base and the same DT5 name, so the
  // start form it returns is a position among the records this page opens.
  life.file = common::records::task_file_path(context_.taskBase, "DT5");
  life.startForm = context_.startForm;
  life.nameBox = &txtString;
  // The same text id completes the default name in wireNameBox and stands as emptyCopyNameText in
  // Traits. If one of them changes, an unnamed type would no longer be called the same everywhere.
  life.unnamedText = 17746;
  life.markTypesInUse = [this] {
    markTypesInUse();
    // The scan of the heat sources that cold sources name shows the hourglass as the zone scan does
    // (a record display runs it inside its own hourglass).
    setHourglass(true);
    markExternalHeatSources();
    setHourglass(false);
  };
  life.closeChecks = [this] { return CloseChecks(); };
  WireTypePageLife(std::move(life));
}

// Captions follow the kind of the row. A check box or a button carries its caption itself and a
// note writes it into its own label, so the lblPopis label of such a row is hidden; other rows use
// lblPopis and show it only when there is a text.
void frmFilebox31::loadTexts() {
  // The parameter panels take the face of the frames they stand in.
  for (vbf::Panel3D* panel : {&pnlKotel, &pnlTC, &pnlKVET, &pnlZvlhc, &pnlOdvlhc}) panel->setBackColor(vbf::Color{0x8000000Fu});
  setCaption(text(17709));
  lblNazev.setCaption(text(17688));
  lblTypZarizeni.setCaption(text(17689));
  lblZmena.setCaption(text(19363));
  lblWarn.setCaption(text(17694));
  lblPouzito.setCaption(text(17693));
  lblChlazeni.setCaption(text(17748));
  const auto rows = equipment::EquipmentFormRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const std::string rowCaption = equipment::RowCaption(row);
    auto& caption = ctl<vbf::Label>("lblPopis", static_cast<int>(i));
    auto& unit = ctl<vbf::Label>("lblJednotka", static_cast<int>(i));
    unit.setCaption(row.unit);
    // A row without a unit still has its lblJednotka label, since the labels are numbered by row;
    // it is hidden and not left out, which keeps the numbering whole.
    unit.setVisible(!row.unit.empty());
    if (row.kind == equipment::RowControl::Check) {
      ctl<vbf::CheckBox>(row.control, row.index).setCaption(rowCaption);
      caption.setVisible(false);
    } else if (row.kind == equipment::RowControl::Button) {
      ctl<vbf::CommandButton>(row.control, row.index).setCaption(rowCaption);
      caption.setVisible(false);
    } else if (row.kind == equipment::RowControl::Note) {
      // An empty text leaves the note's label with the caption it has instead of blanking it.
      if (!rowCaption.empty()) ctl<vbf::Label>(row.control, row.index).setCaption(rowCaption);
      caption.setVisible(false);
    } else {
      caption.setCaption(rowCaption);
      caption.setVisible(!rowCaption.empty());
    }
  }
  // The two arrays are paired by position: Frame3 gets 17733 and Frame4 gets 17713. The ids are
  // not in numeric order, so sorting them would swap the frame titles.
  const int frames[] = {17711, 17712, 17733, 17713, 19441};
  vbf::Frame* frame[] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5};
  for (int k = 0; k < 5; ++k) frame[k]->setCaption(text(frames[k]));
  // lblCZT and cmbEnergonositel are built with the indexes in kGroups, 0 to 4, so kCarriers must
  // not exceed five here or in fillLists.
  for (int g = 0; g < kCarriers; ++g) {
    lblCZT[g].setCaption(text(15850));
    lblCZT[g].setForeColor(vbf::Color{0x0000FF});
    lblCZT[g].setVisible(false);
  }
  lblPoznamka[0].setCaption(text(9179));
  lblPrutok[0].setCaption(text(18264));
  // Labels 1 to 8 show the shares in steps of ten: k = 1 gives 20 % and k = 8 gives 90 %. Label 0
  // and labels 9 to 11 of the same array have other uses and get their own texts.
  for (int k = 1; k <= 8; ++k) lblPrutok[k].setCaption(std::to_string(10 + 10 * k) + " %");
  lblPrutok[9].setCaption(text(18265) + ":");  // the row of the flow shares
  lblPrutok[10].setCaption(text(18266));       // the chart's axes
  lblPrutok[11].setCaption(text(18265));
  lblPrutok[11].setAlignment(1);
  Label23.setCaption(text(18887));
  cmdChangeName.setCaption("Změnit název...");
  cmdChangeName.setToolTipText(text(19056));
  cmdInfoName.setCaption("?");
  cmdImportKalorin.setCaption(text(18000));
  cmdImportKalorin.setToolTipText(text(18001));
  cmdKrivka.setToolTipText(text(19549));
  cmdMesPrikon.setToolTipText(text(19314));
  skeleton().list.setToolTipText(text(18883));
  cmdInfoName.setToolTipText(text(17728));
  // The order of the columns is fixed by RefreshFormList, which writes by sub-item number: the
  // name is the item itself, the type is sub-item 1 and the figure goes where the device kind
  // sends it. Kind 2 maps to sub-item 5, the Eta,RH column, and kind 3 to sub-item 4, so a column
  // inserted here shifts the figures under wrong headings.
  vbf::ListView& list = skeleton().list;
  list.addColumn(text(18505), 2000);
  list.addColumn(text(18430), 2500);
  list.addColumn("Eta/COP", 1000, 2);
  list.addColumn("EER", 700, 2);
  list.addColumn(text(18882), 700, 2);
  list.addColumn("Eta,RH", 700, 2);
  list.addColumn("Eta,gen", 850, 2);
  // The rows' marks: an ordinary type, a type that needs attention, a type the task uses.
  static constexpr ListMarkPicture kMarks[] = {{"4", "EQUIPMENT.bmp"}, {"7", "WARN.bmp"}, {"9", "INCLUDED.bmp"}};
  // The keys are the strings RefreshFormList assigns to smallIcon. It tests for attention first,
  // so a type that is in use and also needs attention gets 7 and not 9.
  LoadOverviewListMarks(kMarks);
}

// The order of the ids decides the listIndex of each item, and the page works with that position:
// display, for instance, hands the index of cmbTypSystemuVent to the weighting-factor chart. An
// item put in the middle would change the meaning of the positions after it, so the seemingly
// unordered ids must stay as they are.
void frmFilebox31::fillLists() {
  const auto fill = [this](vbf::ComboBox& box, const std::vector<int>& ids) {
    box.clear();
    for (int id : ids) box.addItem(text(id));
  };
  fill(cmbTypZarizeni, {17690, 17691, 17692, 17732, 19443});
  // This choice already runs DeviceKindClicked and ShowListFrames while the lists further down are
  // still empty. Both therefore have to cope with a list that has no items and no choice yet.
  cmbTypZarizeni.setListIndex(0);
  fill(cmbTypZdrojeTepla, {8190, 8191, 8192, 15392});
  cmbTypZdrojeTepla.setListIndex(0);
  fill(cmbVyuzitiZdrojeTepla, {17699, 17700, 17701});
  cmbVyuzitiZdrojeTepla.setListIndex(0);
  fill(cmbZdrojProCerpadlo, {8206, 8207, 8209, 8211});
  fill(cmbVystTeplota, {8213, 8214, 8215});
  // The list has 16 items: 8199 to 8203 take positions 0 to 4, 9230 takes position 5 ahead of 9221
  // to 9229, and 8204 closes the list at position 15.
  std::vector<int> chp = Range(8199, 8203);
  for (int id : {9230, 9221, 9222, 9223, 9224, 9225, 9226, 9227, 9228, 9229, 8204}) chp.push_back(id);
  fill(cmbTypKVET, chp);
  cmbTypKVET.setListIndex(0);
  fill(cmbTypEnergieOkoli, Range(17721, 17724));
  const std::vector<int> carriers(eq::kCarrierTexts.begin(), eq::kCarrierTexts.end());
  for (int g = 0; g < kCarriers; ++g) {
    fill(cmbEnergonositel[g], carriers);
    cmbEnergonositel[g].setListIndex(0);
  }
  fill(cmbTypZdrojeTeplaEnex, {15823});
  // The general text 15823 holds position 0, so entry k of kHeatSourceEnexKinds stands at list
  // position k + 1. The cold-source list below is built the same way.
  for (std::string_view item : common::kHeatSourceEnexKinds) cmbTypZdrojeTeplaEnex.addItem(item);
  cmbTypZdrojeTeplaEnex.setListIndex(0);
  fill(cmbTeplotaTV, Range(17741, 17743));
  // These four are chosen only after all of them are filled, with cmbZdrojProCerpadlo last, so
  // that HeatPumpTypeClicked runs when the other three already have a choice.
  for (vbf::ComboBox* c : {&cmbVystTeplota, &cmbTeplotaTV, &cmbTypEnergieOkoli, &cmbZdrojProCerpadlo})
    c->setListIndex(0);
  // Ten consecutive ids are followed by three single ones, so 15394 stands at position 10, 8259 at
  // 11 and 17744 at 12.
  std::vector<int> cold = Range(8249, 8258);
  for (int id : {15394, 8259, 17744}) cold.push_back(id);
  fill(cmbTypZdrojeChladu, cold);
  cmbTypZdrojeChladu.setListIndex(0);
  cmbIdentifKVET.clear();
  // The single blank entry gives index 0 something to select. ClearFormControls puts the same
  // entry back, and display adds it when it finds the list empty.
  cmbIdentifKVET.addItem("");
  cmbIdentifKVET.setListIndex(0);
  std::vector<int> condensers = Range(8266, 8270);
  for (int id : {9243, 9244, 9245, 9246, 9247, 9248, 8271}) condensers.push_back(id);
  fill(cmbTypZpChlazeni, condensers);
  cmbTypZpChlazeni.setListIndex(0);
  fill(cmbTypZdrojeChladuEnex, {15823});
  for (std::string_view item : common::kColdSourceEnexKinds) cmbTypZdrojeChladuEnex.addItem(item);
  cmbTypZdrojeChladuEnex.setListIndex(0);
  fill(cmbUcelZdrojeVlhkosti, {17755, 17756});
  cmbUcelZdrojeVlhkosti.setListIndex(0);
  fill(cmbTypNucVetr, {15153, 15154, 15155, 15156, 18401, 18404});
  cmbTypNucVetr.setListIndex(0);
  fill(cmbVentSyst, {8138, 8139, 8140, 9250, 9251, 9252, 15157, 15158, 15159});
  cmbVentSyst.setListIndex(0);
  fill(cmbZadaniVahCinitele, {18256, 18257});
  cmbZadaniVahCinitele.setListIndex(0);
  fill(cmbTypSystemuVent, {18259, 18260, 18261, 18262, 18263, 19402});
  // This is the one list here that starts on its second item, 18260, and not on the first.
  cmbTypSystemuVent.setListIndex(1);
  fill(Combo9, {19359, 19809, 19810});
  // Position 0 is also where display sends a record whose stored status matches no item, so the
  // neutral choice has to stay first.
  Combo9.setListIndex(0);
}

// Ties the controls to the record fields and to the page's methods. It runs once, from the
// constructor; a second run would attach the handlers again, and each event would then be handled
// twice.
void frmFilebox31::wireFields() {
  SetRecordControlTags(*this, eq::EquipmentFieldTable());
  // The handlers keep a reference to their box. That holds because the control arrays are members
  // of the page and live as long as the handlers' own this pointer is valid.
  txtNumber.wire([this](vbf::TextBox& box) {
    NumericFieldKeys(*this, box);
    box.Change += [this, &box] { NumberChanged(box.index()); };
    box.LostFocus += [this, &box] { NumberLeft(box.index()); };
  });
  cmdNumber.wire([this](vbf::CommandButton& b) { b.Click += [this, &b] { MarkerClicked(b.index()); }; });
  // One loop serves both factor arrays. The flag is copied into each handler, so FactorChanged and
  // FactorLeft are told which array the index belongs to; index 2 alone could mean either.
  for (bool co2 : {false, true}) {
    (co2 ? txtCO2 : txtFNPE).wire([this, co2](vbf::TextBox& box) {
      NumericFieldKeys(*this, box);
      box.Change += [this, &box, co2] { FactorChanged(box.index(), co2); };
      box.LostFocus += [this, &box, co2] { FactorLeft(box.index(), co2); };
    });
  }
  // Returns the wiring function for one of the two marker arrays. A click checks the factor
  // against 0 to 2 for CO2 or 0 to 5 for primary energy, so 2.4 lies within the limits of the
  // second but not of the first. The result of the check is not used: the marker disappears in
  // either case and this handler leaves the typed text alone.
  const auto factorMarker = [this](bool co2) {
    return [this, co2](vbf::CommandButton& b) {
      b.Click += [this, &b, co2] {
        vbf::TextBox& box = (co2 ? txtCO2 : txtFNPE)[b.index()];
        const char sep = services().decimalSeparator();
        common::CheckValueLimits(host(), co2 ? "faktoru emisí CO2" : "faktoru neobnovitelné primární energie",
                                 common::TextToNumber(box.text(), sep), 0, co2 ? 2.0f : 5.0f, sep);
        b.setVisible(false);
        box.setWidth(876);  // the field takes back the room the marker held
        if (box.enabled()) (void)box.setFocus();
      };
    };
  };
  cmdFNPE.wire(factorMarker(false));
  cmdCO2.wire(factorMarker(true));
  txtNazevEN.wire([this](vbf::TextBox& box) {
    // Enter moves on from the carriers' names; the generator's longer name box keeps it.
    TextFieldKeys(*this, box, TextKeyVariant::Refusing, box.index() != 4);
    box.setMaxLength(box.index() == 4 ? 150 : 50);
  });
  wireNameBox();
  cmbEnergonositel.wire([this](vbf::ComboBox& c) { c.Click += [this, &c] { CarrierClicked(c.index()); }; });
  // The table pairs each control with a member function, so a new list or tick needs one more line
  // here to get its handler and the update of the frames. The table is local to this function; the
  // lambda below therefore copies the function pointer, which it needs long after the table is
  // gone.
  const std::pair<vbf::Control*, void (frmFilebox31::*)()> handlers[] = {
      {&cmbTypZarizeni, &frmFilebox31::DeviceKindClicked},
      {&cmbTypZdrojeTepla, &frmFilebox31::HeatSourceTypeClicked},
      {&cmbVyuzitiZdrojeTepla, &frmFilebox31::HeatSourceUseClicked},
      {&cmbZdrojProCerpadlo, &frmFilebox31::HeatPumpTypeClicked},
      {&cmbVystTeplota, &frmFilebox31::OutletTemperatureClicked},
      {&cmbTeplotaTV, &frmFilebox31::DhwTemperatureClicked},
      {&cmbTypKVET, &frmFilebox31::ChpTypeClicked},
      {&cmbTypZdrojeChladu, &frmFilebox31::ColdSourceTypeClicked},
      {&cmbTypZpChlazeni, &frmFilebox31::CondenserClicked},
      {&cmbUcelZdrojeVlhkosti, &frmFilebox31::HumidityPurposeClicked},
      {&cmbTypNucVetr, &frmFilebox31::AirDeviceTypeClicked},
      {&cmbVentSyst, &frmFilebox31::FanPowerPresetClicked},
      {&cmbZadaniVahCinitele, &frmFilebox31::ControlFactorMethodClicked},
      {&cmbTypSystemuVent, &frmFilebox31::ControlSystemClicked},
      {&chkUsed, &frmFilebox31::UsedClicked},
      {&chkKVETused, &frmFilebox31::ExternalHeatUsedClicked},
      {&chkKVET, &frmFilebox31::ExternalHeatClicked},
      {&chkPrikonVent, &frmFilebox31::FanPowerKnownClicked},
  };
  // A handler that a choice or a tick runs, with the frames of the lists it opens or locks brought in line.
  for (const auto& [box, handler] : handlers)
    box->Click += [this, handler] {
      (this->*handler)();
      ShowListFrames();
    };
  cmbIdentifKVET.Click += [this] { updateExternalHeatSourceMarks(); };
  cmdChangeName.Click += [this] { askNewName(); };
  cmdKrivka.Click += [this] { ShowPerformanceCurves(); };
  cmdMesPrikon.Click += [this] { ShowMonthlyFanPowers(); };
  cmdImportKalorin.Click += [this] {
    dlgImport.filter = "seznam TZB (*.dt5)|*.dt5";
    dlgImport.dialogTitle = "Otevření typů TZB z úlohy programu Kalorin";
    // The read-only box hidden and the current directory kept; the dialog opens on the file chosen last.
    dlgImport.flags = 12;
    // The import runs only when a file was confirmed; a cancelled dialog changes nothing on the
    // page.
    if (dlgImport.showOpen()) ImportEquipmentType(dlgImport.fileName);
  };
  cmdInfoName.Click += [this] {
    host().msgBox(
        "Každý typ technického zařízení musí svůj vlastní jedinečný název.\r\n\r\nS pomocí tohoto názvu se vytváří "
        "propojení mezi parametry typu zařízení a formulářem pro zadání jednotlivých zón v budově. Jakákoli zde "
        "provedená změna dílčích parametrů zařízení se následně automaticky projeví změnou na všech formulářích, "
        "kde byl tento typ zařízení použit.",
        vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace k volbě jména typu zařízení");
  };
  // The page has no auxiliary calculation: its item stands in the menu, disabled.
  skeleton().addToolsItem(1, text(681), "{F2}").setEnabled(false);
  skeleton().addToolsSeparators({2});
  skeleton().addToolsItem(5, text(290)).Click += [this] { ShowRestrictedOptions(); };
  // The handlers attached so far are dropped first. With ClearFormAsk merely added, they would run
  // before it, and its refusal for a type in use and its question would come after they had done
  // their work.
  skeleton().mnuClearForm.Click.clear();
  skeleton().mnuClearForm.Click += [this] { ClearFormAsk(); };
  // The list covers the single lists and the ticks the user can reach. chkUsed, chkKVETused,
  // chkMesPrikony and chkPouzitkrivku are hidden by the constructor and need no keys; the carrier
  // lists form a control array and are wired separately below.
  for (vbf::Control* c :
       {static_cast<vbf::Control*>(&cmbTypZarizeni), static_cast<vbf::Control*>(&cmbTypZdrojeTepla),
        static_cast<vbf::Control*>(&cmbVyuzitiZdrojeTepla), static_cast<vbf::Control*>(&cmbZdrojProCerpadlo),
        static_cast<vbf::Control*>(&cmbVystTeplota), static_cast<vbf::Control*>(&cmbTeplotaTV),
        static_cast<vbf::Control*>(&cmbTypEnergieOkoli), static_cast<vbf::Control*>(&cmbTypKVET),
        static_cast<vbf::Control*>(&cmbTypZdrojeTeplaEnex), static_cast<vbf::Control*>(&cmbTypZdrojeChladu),
        static_cast<vbf::Control*>(&cmbIdentifKVET), static_cast<vbf::Control*>(&cmbTypZpChlazeni),
        static_cast<vbf::Control*>(&cmbTypZdrojeChladuEnex), static_cast<vbf::Control*>(&cmbUcelZdrojeVlhkosti),
        static_cast<vbf::Control*>(&cmbTypNucVetr), static_cast<vbf::Control*>(&cmbVentSyst),
        static_cast<vbf::Control*>(&cmbZadaniVahCinitele), static_cast<vbf::Control*>(&cmbTypSystemuVent),
        static_cast<vbf::Control*>(&Combo9), static_cast<vbf::Control*>(&chkKVET),
        static_cast<vbf::Control*>(&chkKond), static_cast<vbf::Control*>(&chkBypass),
        static_cast<vbf::Control*>(&chkPrikonVent)})
    ChoiceFieldKeys(*this, *c);
  cmbEnergonositel.wire([this](vbf::ComboBox& c) { ChoiceFieldKeys(*this, c); });
}

void frmFilebox31::wireNameBox() {
  // An empty name takes the form's default before the clean-up on leaving: a name of reserved
  // characters only stays empty.
  txtString.LostFocus += [this] {
    // A name of blanks alone counts as empty. On form 3 the box then receives 3 followed directly
    // by the text, with no blank added between them.
    if (platform::text::trim_blanks(txtString.text()).empty())
      txtString.setText(std::to_string(CurrentForm()) + text(17746));
  };
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  // RenameCopy passes the same 75 to CopyName, so the name of a copy fits the box as well.
  txtString.setMaxLength(75);
  // The last argument is true when either use flag is set, the same condition under which
  // ClearFormAsk refuses to clear the form. Checking on entry brings the warning up to date before
  // anything is typed.
  txtString.GotFocus += [this] { CheckNameClash(txtString, lblWarn, chkUsed.value() != 0 || chkKVETused.value() != 0); };
  txtString.Change += [this] {
    // display sets the name box while showing_ is true, and at that point other controls may still
    // hold the previous form's values. Without this test NameBoxChanged would gather that mixture
    // through ShownRecord and choose the row's mark from it.
    if (!showing_) NameBoxChanged();
  };
}

// Keeps the current row of the overview in step with the name as it is typed. Neither the buffer
// nor the file is written here.
void frmFilebox31::NameBoxChanged() {
  CheckNameClash(txtString, lblWarn, chkUsed.value() != 0 || chkKVETused.value() != 0);
  vbf::ListView& list = skeleton().list;
  // Rows count from 1 like the forms. With an empty overview itemCount is 0, so form 1 already
  // leaves here; the clash warning has been updated by then.
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  vbf::ListItem& item = list.item(CurrentForm());
  // The leading blank and the trimming match what RefreshFormList writes, so the row looks the
  // same after the list is rebuilt.
  item.text = " " + std::string(platform::text::trim_blanks(txtString.text()));
  // ShownRecord lays the controls over a copy of the buffer, so the mark reflects edits that are
  // not yet stored.
  item.smallIcon = shownRowIcon(ShownRecord());
}

}  // namespace pages
