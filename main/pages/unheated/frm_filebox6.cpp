// frm_filebox6.cpp: the unheated-space page's controls (the item groups made from their tables),
// texts, code lists, tools menu and lifecycle.
#include "main/pages/unheated/frm_filebox6.h"

#include <utility>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/program_folder.h"
#include "main/calculators/area_request.h"
#include "main/calculators/reductionfactor/frm_calc_b2.h"
#include "main/calculators/required_u_request.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/page_skeleton.h"
#include "main/ui/zone_envelope_page.h"
#include "main/pages/servicedialogs/frm_objem.h"
#include "main/pages/unheated/form_layouts.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"
#include "main/ui/list_marks.h"
#include "platform/forms/bars.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"

namespace pages {
namespace {

namespace rec = common::records;
using unheated::ItemControl;
using unheated::ItemGroup;
using unheated::Kind;

// RowArea shows this when an item's area box is disabled and the item is not an opening whose type
// fixes the area. That other case has its own text below and is tested first, so a disabled box of
// an opening does not reach this message.
constexpr std::string_view kComputedAreaText =
    "Čistá plocha konstrukce se při zadání hrubé plochy a výplní otvorů počítá automaticky a nelze ji zadat "
    "pomocným výpočtem. Zvolte nejprve způsob zadání plochy bez vazby na okna.";

// A window chosen from the building's window types takes its area from the type's dimensions.
constexpr std::string_view kTypeAreaFixed[] = {
    "Plochu okna nelze nijak měnit, protože zadávané okno bylo vybráno ze seznamu typů výplní otvorů použitých "
    "v budově.",
    "Tím se vytvořilo dynamické propojení, které zajišťuje, že zde uvedená plocha 1 okna odpovídá dříve zadaným "
    "rozměrům okna.",
    "Chcete-li plochu zadat manuálně, zvolte prosím takové označení okna, které neobsahuje žádný název uvedený v "
    "rozbalovacím menu se jmény výplní otvorů."};

// OpenGroundReductionCalculator shows this after a beep and stops unless both the area and the U
// of the outer opaque item read as greater than zero. One of the two alone is not enough.
constexpr std::string_view kGroundReductionNeedsAreaAndU =
    "Pomocný výpočet lze vyvolat pouze pro konstrukce se zadanou plochou a součinitelem prostupu tepla.";

// The indexes of txtNumber. The list stands at namespace scope, so its backing array lives as long
// as the program and the constructor's loops may walk it freely. assignHelpTopics uses the same
// values as subscripts of an eleven-entry table, so an index above 10 here needs a longer table
// there.
std::initializer_list<int> kEleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Index 4 is left out: txtNumber(4) has no marker button. The constructor puts each marker into
// the container of the box with the same index, so an index listed here must be in kEleven as
// well.
std::initializer_list<int> kMarkers{0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
// The indexes of Label3. loadTexts captions ten of them from its own table and number 16
// separately, so a caption added there must be listed here too, and the other way round.
std::initializer_list<int> kHeaderCaptions{0, 1, 3, 5, 7, 8, 10, 12, 15, 16, 17};
// The units the design puts beside the general tab's boxes (the reduction factor has none).
constexpr std::pair<int, std::string_view> kHeaderUnits[] = {{0, "m3"}, {1, "m3/h"}, {2, "1/h"}, {3, "m2"},
                                                              {4, "W/(m2K)"}, {7, "W"}, {8, "W"}};
// Must name the same indexes as kHeaderUnits above: the Label5 array is built from this list,
// while loadTexts writes the captions by the indexes of that table.
std::initializer_list<int> kHeaderUnitBoxes{0, 1, 2, 3, 4, 7, 8};
// Values below 50 are the column heads of the interior bridge table, values from 50 up those of
// the exterior one; the constructor splits them at 50 between SSTab1 and SSTab3.
std::initializer_list<int> kBridgeHeads{3, 5, 6, 7, 52, 53, 54, 55};

// The requirement categories: the code lists take the first ten characters of each string.
constexpr int kApproxCodes[] = {18821, 18822, 18823, 18824, 18825, 18826, 18827, 18828, 18829, 18830, 18831,
                                18832, 18833, 18834, 18835, 18836, 18837, 18838, 18839, 18840, 18841, 18842,
                                18843, 18860, 18861, 18862, 18863, 18864, 18865, 18871, 18844, 18845};
// The ids also stand in kApproxCodes, which joins this list and the glazed one. 18844 and 18845
// close all three lists. The order matters, because it fixes the position under which a category
// and its code are stored.
constexpr int kOpaqueCodes[] = {18821, 18822, 18823, 18824, 18825, 18826, 18827, 18828, 18829,
                                18830, 18831, 18832, 18833, 18834, 18835, 18836, 18837, 18838,
                                18839, 18840, 18841, 18842, 18843, 18844, 18845};
constexpr int kGlazedCodes[] = {18860, 18861, 18862, 18863, 18864, 18865, 18871, 18844, 18845};

// Turns one table entry into a control of the matching class. The caller receives ownership and
// keeps it in owned_; the page finds the control again by its name and index.
std::unique_ptr<vbf::Control> MakeControl(vbf::Form& page, const ItemControl& c, vbf::Control* container, int index) {
  const std::string name(c.name);
  switch (c.kind) {
    case Kind::Text: return std::make_unique<vbf::TextBox>(page, name, container, index);
    case Kind::Combo: {
      auto combo = std::make_unique<vbf::ComboBox>(page, name, container, index);
      // The choice is limited to the entries of the list, as with the header lists the constructor
      // sets up, so the text of an item's combo can be relied on to be one of its entries.
      combo->setStyle(vbf::ComboStyle::DropDownList);
      return combo;
    }
    case Kind::Check: return std::make_unique<vbf::CheckBox>(page, name, container, index);
    case Kind::Label: return std::make_unique<vbf::Label>(page, name, container, index);
    case Kind::List: return std::make_unique<vbf::ListView>(page, name, container, index);
    case Kind::Button: return std::make_unique<vbf::CommandButton>(page, name, container, index);
    case Kind::Toolbar: {
      auto bar = std::make_unique<vbf::Toolbar>(page, name, container, index);
      bar->align = 0;
      return bar;
    }
  }
  // Reached only when kind holds a value without a case above; each listed kind has already
  // returned. A new kind needs a case here, or createItemControls would store a null pointer for
  // it.
  return nullptr;
}

}  // namespace

// Runs as an argument of the DataPage constructor, before the members of this page exist, so it
// builds the traits from constants alone and must not read page state.
PageTraits frmFilebox6::Traits() {
  PageTraits t;
  t.key = "FB6";
  t.recordLength = rec::UnheatedSpaceRecordLayout::kLength;
  t.height = 10950;
  // Seven widths for the seven columns loadTexts adds to the overview list: five captioned by text
  // id, then U and b. A column added or dropped there changes this list as well.
  t.listColumns = {2000, 1200, 2000, 2000, 1300, 1100, 800};
  t.position.lastFormPicture = "15";
  t.position.nextFormPicture = "17";
  t.refusesLockedHelpValue = true;  // a computed value (gross area, total area) takes no picked help value
  t.emptyCopyNameText = 19275;       // "4. nevytápěný prostor"
  t.emptyCopyNameJoin = "";
  return t;
}

// The steps run in a fixed order: containers, item controls, geometry, then texts and lists, since
// the later steps look controls up by name and index. handOver_ reads tempFolder from context_
// because the parameter has been moved from by then; this holds as long as the class declares
// context_ before handOver_. The row lambda keeps this pointer and is called later, when a bridge
// is handed over.
frmFilebox6::frmFilebox6(vbf::Runtime& rt, PageServices& services, UnheatedSpacePageContext context)
    : DataPage(rt, "frmFilebox6", services, Traits()), SSTab2(*this, "SSTab2"), SSTab1(*this, "SSTab1", &SSTab2),
      SSTab3(*this, "SSTab3", &SSTab2), SSTab4(*this, "SSTab4", &SSTab1), SSTab5(*this, "SSTab5", &SSTab1),
      SSTab6(*this, "SSTab6", &SSTab3), SSTab7(*this, "SSTab7", &SSTab3), cmbTypVyp(*this, "cmbTypVyp", &SSTab2),
      cmbString(*this, "cmbString", &SSTab2), cmbTyp(*this, "cmbTyp"), cmbTyp_KOD(*this, "cmbTyp_KOD"),
      txtString(*this, "txtString", &SSTab2), txtKomentar(*this, "txtKomentar"),
      txtNumber(*this, "txtNumber", kEleven), cmdNumber(*this, "cmdNumber", kMarkers),
      imgLock(*this, "imgLock", {11, 12, 13}),
      Label3(*this, "Label3", kHeaderCaptions), Label5(*this, "Label5", kHeaderUnitBoxes), Label1(*this, "Label1"), Label79(*this, "Label79"),
      Label2_20(*this, "Label2_20"), Label81(*this, "Label81"), Label82(*this, "Label82"),
      Label83(*this, "Label83"), Label84(*this, "Label84"), Label2_0(*this, "Label2_0"), Label4_3(*this, "Label4_3", &SSTab2), Label4_4(*this, "Label4_4", &SSTab2),
      chkConstTemp(*this, "chkConstTemp"), chkZahrnout(*this, "chkZahrnout"), cmdInfoName(*this, "cmdInfoName", &SSTab2),
      ToolKatKci(*this, "ToolKatKci"), ToolKatDet(*this, "ToolKatDet"), pnlHeatBalance(*this, "pnlHeatBalance", &SSTab2),
      pnlSeparating(*this, "pnlSeparating", &SSTab2), Toolbar1(*this, "Toolbar1", &SSTab2),
      cmdGaraze(*this, "cmdGaraze", &SSTab2), pnlTip(*this, "pnlTip"), grdLOP(*this, "grdLOP"),
      trvSeznam(*this, "trvSeznam"), Label4_0(*this, "Label4_0"), Label23(*this, "Label23"), Label7(*this, "Label7"),
      BridgeHeads(*this, "BridgeHeads", kBridgeHeads), context_(std::move(context)),
      handOver_(*this, [this](int16_t row) { return bridgeRow(row); }, context_.tempFolder) {
  SSTab2.setTabs(3);
  for (vbf::TabControl* t : {&SSTab1, &SSTab3}) t->setTabs(3);
  // The four inner strips carry one tab for each item of a group, and tabsPerRow equals the tab
  // count so that the tabs stay in a single row.
  for (vbf::TabControl* t : {&SSTab4, &SSTab5, &SSTab6, &SSTab7}) {
    t->setTabs(unheated::kItems);
    t->tabsPerRow = unheated::kItems;
  }
  // Boxes 0, 1, 2, 7 and 8 go to the heat balance panel, 3 to 6, 9 and 10 to the
  // separating-construction panel. The loops for the markers and the unit labels copy the
  // container from here, so this one has to run first.
  for (int k : kEleven) txtNumber[k].setContainer(k <= 2 || k == 7 || k == 8 ? &pnlHeatBalance : &pnlSeparating);
  for (int k : kMarkers) cmdNumber[k].setContainer(txtNumber[k].container());
  for (int k : {11, 12, 13}) imgLock[k].setContainer(&pnlSeparating);
  SetLockPictures(imgLock);
  LoadItemPictures();
  for (int k : kHeaderCaptions) Label3[k].setContainer(k <= 5 || k == 7 || k == 15 ? &pnlHeatBalance : &pnlSeparating);
  for (int k : kHeaderUnitBoxes) Label5[k].setContainer(txtNumber[k].container());
  // Overrides the loop above, which has just put caption 0 on the heat balance panel and caption
  // 17 on the separating one; both belong directly on the outer tab control.
  Label3[0].setContainer(&SSTab2);
  Label3[17].setContainer(&SSTab2);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&cmbTyp, &cmbTyp_KOD, &txtKomentar, &chkConstTemp,
                                                             &Label1, &Label79, &Label2_20, &Label81, &Label82, &Label83,
                                                             &Label84, &Label2_0})
    c->setContainer(&pnlSeparating);
  for (int k : kBridgeHeads) BridgeHeads[k].setContainer(k < 50 ? &SSTab1 : &SSTab3);
  // Has to come before the layout, the drop-down settings and loadTexts, which address the item
  // controls by name and index.
  createItemControls();
  // The method, the separating construction's type and its requirement code are chosen from their
  // lists: a typed text would be no method, type or code at all.
  for (vbf::ComboBox* c : {&cmbTypVyp, &cmbString, &cmbTyp}) c->setStyle(vbf::ComboStyle::DropDownList);
  grdLOP.setRows(12);
  grdLOP.setCols(5);
  grdLOP.setVisible(false);
  // Hidden but in use: it holds the codes that belong to the categories of cmbTyp, position by
  // position, and FillURequirements reads its text.
  cmbTyp_KOD.setVisible(false);
  // Must follow the creation of the controls it places and precede loadTexts, which works out the
  // column widths of the area lists from their width.
  vbf::applyLayout(*this, unheated::UnheatedSpacePageLayout());
  SetToolGlyphs(skeleton());
  // The type and orientation lists are long; the change texts are wider than their box, and so are
  // the type names beside the item's narrow type box: its list drops down as wide as the change
  // choice under it, so that the names can be told apart.
  vbf::SetComboDropDownRows(cmbString, 20);
  // The bases stand for the four groups with tab strips: 0..9 and 30..39 inside, 200..209 and
  // 210..219 outside. The bridge rows 10..19 and 220..229 have no type list and are passed over.
  for (int k = 0; k < unheated::kItems; ++k) {
    for (int base : {0, 30, 200, 210}) {
      vbf::SetComboDropDownRows(combo("txtJmeno", base + k), 20);
      vbf::SetComboBoxListWidth(combo("txtJmeno", base + k), 4);
    }
    // Both row counts leave room for the whole list: loadTexts puts ten entries into the boxes
    // 200..209 and nine into 210..219.
    vbf::SetComboDropDownRows(combo("cmbOrient", 200 + k), 15);
    vbf::SetComboDropDownRows(combo("cmbOrient", 210 + k), 10);
  }
  for (int k = 11; k <= 20; ++k) vbf::SetComboBoxListWidth(combo("cmbMenenaKce", k), 1.5);
  {
    std::vector<vbf::Control*> flat{&ToolKatKci, &ToolKatDet, &cmdInfoName};
    for (int k = 0; k < unheated::kItems; ++k)
      for (const char* edit : {"cmdEdit_i", "cmdEdit_e"}) flat.push_back(&item<vbf::CommandButton>(edit, k));
    for (vbf::Control* c : flat) vbf::SetFlatBorder(*c);
  }
  ToolKatDet.setCaption("TB");
  ToolKatKci.setVisible(false);  // the construction catalogue takes nothing into this page
  cmdInfoName.setCaption("?");
  cmdNumber.wire([](vbf::CommandButton& b) {
    b.setCaption("!");
    b.setVisible(false);
  });
  loadTexts();
  loadCodeLists();
  assignHelpTopics();
  addToolsMenu();
  wireFields();
  // Holds the work that waits for the page to load: the frame height comes from the host screen's
  // dpi, and the type lists and the bridge tabs depend on the building's data and the context.
  Load += [this] {  // before the lifecycle's first form is shown
    showing_ = true;  // the lists filled below are no user's choice; activation clears it
    const vbf::Twips frame = placement::FrameShapeHeight(host().screen().dpi);
    item<vbf::Shape>("Shape5", 5).setHeight(frame);
    for (int k = 50; k <= 52; ++k) item<vbf::Shape>("Shape7", k).setHeight(frame);
    for (int k = 0; k < unheated::kItems; ++k)
      for (int base : {0, 30, 200, 210}) item<vbf::Shape>("Shape7", base + k).setHeight(frame);
    // Starts at 1 because choice 0, the approximate construction's, has no Shape70; its frame is
    // Shape5(5), sized above.
    for (int k = 1; k <= 20; ++k) item<vbf::Shape>("Shape70", k).setHeight(frame);
    LoadTypeLists();
    // Tab 2 of both strips holds the thermal bridges, the same tab PickCatalogueRow tests before
    // it offers a row.
    for (vbf::TabControl* t : {&SSTab1, &SSTab3}) t->setTabEnabled(2, context_.bridgesEnabled);
  };
  // Attached after the page's own Load handler, whose lists have to be filled before the first
  // form appears. The close checks are passed as a lambda, so they run against the state the page
  // has when it closes.
  WireZoneEnvelopePageLifecycle(*this, context_.zonePage, 1345, zone_, [this] { return CloseChecks(); });
  // Ends the span opened in Load: between the two, a change in a list counts as the page's own
  // filling and not as the user's choice.
  Activate += [this] { showing_ = false; };
}

frmFilebox6::~frmFilebox6() = default;

// The pictures by their fixed index, as the tree's nodes name them; a missing file leaves its
// nodes and tabs without a picture.
void frmFilebox6::LoadItemPictures() {
  const std::filesystem::path folder = common::ToolbarPictureFolder();
  // Emptying the list first makes the numbering start afresh, so a repeated call gives the same
  // indexes instead of appending a second set.
  ImageList1.clear();
  // Adds an entry for each index up to the last picture, even where there is nothing to show.
  // Skipping the unused ones would move the included and excluded pictures to lower positions than
  // the tree nodes name.
  for (int index = 1; index <= kItemExcludedPicture; ++index) {
    const char* name = index == kItemIncludedPicture ? "INCLUDED.bmp" : index == kItemExcludedPicture ? "EXCLUDED.bmp" : "";
    // With an error_code the file test reports trouble by returning false and does not throw, so
    // an unreadable folder is treated like a missing picture.
    std::error_code error;
    const std::filesystem::path file = folder / name;
    ImageList1.add("", *name != '\0' && std::filesystem::is_regular_file(file, error) ? file.string() : std::string());
  }
  trvSeznam.imageList = &ImageList1;
}

// Builds the item controls from the tables in unheated::ItemGroups, with their frames and limits
// markers, then hides the helper controls and lastly adds the lock signs. Whatever is made here is
// kept in owned_, which therefore has to last as long as the page uses these controls.
void frmFilebox6::createItemControls() {
  // The approximate construction's change code shares the array of the interior rows (0 beside 1..20).
  owned_.push_back(MakeControl(*this, {"cmbMenenaKce", Kind::Combo}, &pnlSeparating, 0));
  owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape5", &pnlSeparating, 5));  // its frame
  // The frames around the general tab's lists: the calculation type (50), the separating construction's
  // type, shown with its list (51), and the separating construction's code, on its panel (52).
  owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape7", &SSTab2, 50));
  owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape7", &SSTab2, 51));
  owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape7", &pnlSeparating, 52));
  for (const ItemGroup& g : unheated::ItemGroups()) {
    // A group without a tab strip is a bridge table: its ten rows stand together on the SSTab1 or
    // SSTab3 page, while the items of the other groups go onto their own strip.
    const bool bridges = g.tabStrip.empty();
    vbf::Control* strip = bridges ? nullptr : &ctl<vbf::TabControl>(g.tabStrip);
    vbf::Control* table = g.base < 200 ? &SSTab1 : &SSTab3;
    // Makes one control for item k together with its companions, all in the same container and
    // under the same index. An entry with an empty name means that the table line has no such
    // part.
    const auto make = [&](const ItemControl& c, int k) {
      if (c.name.empty()) return;
      const int index = c.index(g.base, k);
      // A name and index that already exist are left as they are, so a control listed twice is
      // made once, in the container of its first mention. The return also keeps its marker and
      // frame from being made a second time.
      if (findControl(c.name, index) != nullptr) return;
      owned_.push_back(MakeControl(*this, c, bridges ? table : strip, index));
      if (const auto* m = unheated::MarkerOf(c.name, bridges))  // the field's limits marker
        owned_.push_back(MakeControl(*this, {m->marker, Kind::Button}, bridges ? table : strip, index));
      // The frame around a changed-construction choice, drawn while the user may change it.
      if (c.name == "cmbMenenaKce") owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape70", strip, index));
      // The frame around an item's type list, with the list's index.
      if (c.name == "txtJmeno") owned_.push_back(std::make_unique<vbf::Shape>(*this, "Shape7", strip, index));
    };
    for (int k = 0; k < unheated::kItems; ++k) {
      for (const auto& line : g.lines) {
        make(line.label, k);
        make(line.first, k);
        make(line.second, k);
        make(line.unit, k);
        make(line.slash, k);
      }
      for (const auto& c : g.hidden) make(c, k);
    }
  }
  // Runs after the groups are complete, so a control listed as hidden ends up hidden whichever
  // group or line made it first.
  for (const ItemGroup& g : unheated::ItemGroups())
    for (const auto& c : g.hidden)
      for (int k = 0; k < unheated::kItems; ++k) ctl<vbf::Control>(c.name, c.index(g.base, k)).setVisible(false);
  // The lock signs of the values an opening's type fixes (its area, outside also its glazing factor),
  // where the field's limits marker would stand (never both).
  for (int index = 0; index < 220; ++index)
    for (const std::string_view lock : {unheated::kAreaLock, unheated::kGlazingLock})
      if (const auto field = unheated::LockedFieldOf(lock, index)) {
        auto picture = std::make_unique<vbf::ImageBox>(*this, std::string(lock), box(*field, index).container(), index);
        picture->setPicture(LockPicturePath());
        picture->setStretch(true);
        picture->setVisible(false);
        owned_.push_back(std::move(picture));
      }
}

// Meant to run once, after the controls are made and placed: it appends list entries, toolbar
// buttons and columns without clearing what is there, so a second run would double them.
void frmFilebox6::loadTexts() {
  SSTab2.setTabCaption(0, text(1317));
  SSTab2.setTabCaption(1, text(1318));
  SSTab2.setTabCaption(2, text(1319));
  for (vbf::TabControl* t : {&SSTab1, &SSTab3}) {
    t->setTabCaption(0, text(17434));
    t->setTabCaption(1, text(1330));
    t->setTabCaption(2, text(1177));
  }
  // The strips count from one while the items count from zero: item 0 gets a caption beginning
  // with "1. ".
  for (int k = 0; k < unheated::kItems; ++k) {
    const std::string n = std::to_string(k + 1) + ". ";
    SSTab4.setTabCaption(k, n + text(17076));
    SSTab6.setTabCaption(k, n + text(17076));
    SSTab5.setTabCaption(k, n + text(16984));
    SSTab7.setTabCaption(k, n + text(16984));
  }
  const std::pair<int, int> captions[] = {{0, 1320}, {1, 1321}, {3, 16934}, {5, 1323}, {12, 3037}, {10, 3038},
                                          {8, 3027}, {7, 9889}, {15, 10061}, {17, 17443}};
  for (const auto& [k, id] : captions) Label3[k].setCaption(text(id));
  for (const auto& [k, unit] : kHeaderUnits) Label5[k].setCaption(std::string(unit));
  Label3[16].setCaption("°C");
  Label3[16].setVisible(false);  // shown while txtNumber(5) holds a constant temperature
  Label4_3.setCaption(text(1325));
  Label4_4.setCaption(text(1326));
  Label1.setCaption(text(19358));
  Label79.setCaption(text(16741));
  Label2_20.setCaption(text(9972));
  Label82.setCaption(text(16977));
  Label81.setCaption("W/(m2K)");
  Label83.setCaption("/");
  Label84.setCaption("W/(m2K)");
  Label2_0.setCaption(text(17368));
  chkConstTemp.setCaption(text(16080));
  chkZahrnout.setCaption(text(20175));
  cmdInfoName.setToolTipText(text(9737));
  cmbString.setToolTipText(text(17430));
  txtNumber[4].setToolTipText(text(17433));
  Label4_0.setCaption(text(17262));
  trvSeznam.setToolTipText(text(17263));
  Label23.setCaption(text(18912));
  Label7.setCaption(text(729));
  pnlTip.setToolTipText(text(893));
  ToolKatKci.setToolTipText(text(174));
  ToolKatDet.setToolTipText(text(959));
  // Each text id appears twice, once for the exterior table (52 to 55) and once for the interior
  // one (3, 5, 6, 7), so both tables carry the same heads.
  const std::pair<int, int> heads[] = {{55, 1179}, {54, 1184}, {52, 1185}, {53, 1186},
                                       {7, 1179},  {6, 1184},  {3, 1185},  {5, 1186}};
  for (const auto& [k, id] : heads) BridgeHeads[k].setCaption(text(id));
  Toolbar1.align = 0;
  Toolbar1.setToolTipText(text(17431));
  vbf::ToolButton& pages = Toolbar1.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
  // The keys S0x, L0x, O0x and Clear return with the same texts on the items' own toolbars below,
  // where an opaque item gets S0x and Clear and an opening O0x, L0x and Clear.
  pages.addMenu("S0x", text(17417));
  pages.addMenu("L0x", text(17371));
  pages.addMenu("O0x", text(17432));
  pages.addMenu("Clear", text(17422));
  cmdGaraze.setCaption(text(8605));
  cmdGaraze.setToolTipText(text(8606));
  // The air and separating-construction panels stand on the button face, not the window colour.
  for (vbf::Panel3D* panel : {&pnlHeatBalance, &pnlSeparating}) panel->setBackColor(vbf::Color{0x8000000Fu});
  cmbTypVyp.addItem(text(17445));
  cmbTypVyp.addItem(text(17444));
  // Selects the second entry added, text 17444, so the page starts with a method chosen.
  cmbTypVyp.setListIndex(1);
  for (const ItemGroup& g : unheated::ItemGroups())
    for (int k = 0; k < unheated::kItems; ++k) {
      // The index comes from the same index(base, k) call that createItemControls used, so each
      // text reaches the control made for that line and item.
      for (const auto& line : g.lines) {
        if (!line.label.name.empty()) item<vbf::Label>(line.label.name, line.label.index(g.base, k)).setCaption(text(line.textId));
        if (!line.unit.name.empty()) item<vbf::Label>(line.unit.name, line.unit.index(g.base, k)).setCaption(line.unitText);
        if (!line.slash.name.empty()) item<vbf::Label>(line.slash.name, line.slash.index(g.base, k)).setCaption("/");
      }
      vbf::CheckBox& in = check("chkVrstva", g.base + k);
      // A bridge row shows its number in the table, "1" for the first, because it has no tab to
      // carry one; the other items get a common text.
      in.setCaption(g.tabStrip.empty() ? std::to_string(k + 1) : text(16985));
      // Bridge rows have neither a type list nor a toolbar, so what follows would look up controls
      // that were not made for them.
      if (g.tabStrip.empty()) continue;
      const bool opaque = g.group == unheated::Group::OpaqueInterior || g.group == unheated::Group::OpaqueExterior;
      // The values that come with the type chosen above: the U of every item, an outer surface's
      // absorptance, an opening's area and, outside, its solar transmittance and glazing factor.
      std::vector<std::string_view> filled{"txtU"};
      if (g.group == unheated::Group::OpaqueExterior) filled.push_back("txtAlfa");
      if (!opaque) filled.push_back("txtA");
      if (g.group == unheated::Group::GlazedExterior) filled.insert(filled.end(), {"txtG", "txtFglaz"});
      for (std::string_view field : filled) box(field, g.base + k).setToolTipText(text(17433));
      combo("txtJmeno", g.base + k).setToolTipText(text(opaque ? 16001 : 17435));
      auto& bar = item<vbf::Toolbar>("Toolbar2", g.base + k);
      bar.setToolTipText(text(opaque ? 17437 : 17436));
      vbf::ToolButton& add = bar.addButton("ADD", "...", vbf::ButtonStyle::DropDown);
      if (opaque) {
        add.addMenu("S0x", text(17417));
      } else {
        add.addMenu("O0x", text(17432));
        add.addMenu("L0x", text(17371));
      }
      add.addMenu("Clear", text(17422));
    }
  for (int k = 0; k < unheated::kItems; ++k) {
    check("chkpvUred", k).setCaption(text(17447));
    check("chk2plast", k).setCaption(text(18820));
    for (const char* edit : {"cmdEdit_i", "cmdEdit_e"}) {
      item<vbf::CommandButton>(edit, k).setCaption(text(16992));
      item<vbf::CommandButton>(edit, k).setToolTipText(text(16993));
    }
    for (const char* list : {"WList_i", "WList_e"}) {
      vbf::ListView& w = item<vbf::ListView>(list, k);
      const int ids[] = {16995, 17080, 17028, 16996};
      const double shares[] = {2, 1.5, 0.7, 2};
      // The shares are fifths of the list's width. In a list 5000 wide the four columns get 2000,
      // 1500, 700 and 2000, and with the two ID columns of 500 each the total is 7200, so the
      // columns run past the visible width.
      for (int c = 0; c < 4; ++c) w.addColumn(text(ids[c]), static_cast<vbf::Twips>(w.width() * shares[c] / 5));
      w.addColumn("ID1", w.width() / 10);
      w.addColumn("ID2", w.width() / 10);
    }
    for (const char* mode : {"cmbTypZadaniPlochy_i", "cmbTypZadaniPlochy_e"}) {
      combo(mode, k).addItem(text(16988));
      combo(mode, k).addItem(text(16989));
      // The entry at position 1, text 16989, is the starting way of entering the area for each of
      // the ten items, inside and outside.
      combo(mode, k).setListIndex(1);
    }
  }
  for (int k = 200; k < 220; ++k) {
    for (int id = 1306; id <= 1314; ++id) combo("cmbOrient", k).addItem(text(id));
    // Only the opaque outer items 200..209 get this tenth entry. It comes last, so positions 0 to
    // 8 mean the same orientation in both groups.
    if (k < 210) combo("cmbOrient", k).addItem(text(19278));
  }
  // Covers the approximate construction's choice at 0 and the item choices at 1..20 in one pass;
  // all have the same four entries and start on the first.
  for (int k = 0; k <= 20; ++k) {
    for (int id = 19763; id <= 19766; ++id) combo("cmbMenenaKce", k).addItem(text(id));
    combo("cmbMenenaKce", k).setListIndex(0);
  }
  PageSkeleton& s = skeleton();
  s.list.setToolTipText(text(18911));
  const int columns[] = {18913, 18914, 18915, 18916, 18387};
  for (int id : columns) s.list.addColumn(text(id), 1200);
  s.list.addColumn("U [W/(m2K)]", 1100);
  s.list.addColumn("b [-]", 800);
  static constexpr ListMarkPicture kMarks[] = {{"4", kCompleteMarkPicture},
                                               {"16", kIncompleteMarkPicture},
                                               {"18", kMissingMarkPicture},
                                               {"19", kExcludedMarkPicture}};
  LoadOverviewListMarks(kMarks);
  s.cmdEnlarge.setToolTipText(text(18858));
  s.cmdReduce.setToolTipText(text(18859));
}

// The help topic of every input control (its Tag): control array, first and last index, topic.
void frmFilebox6::assignHelpTopics() {
  struct Topic {
    std::string_view name;
    int from, to, topic;
  };
  // A control outside an array is written with -1 for both ends, so the loop below runs once for
  // it and looks it up with index -1.
  static constexpr Topic kTopics[] = {
      {"txtString", -1, -1, 360},          {"cmbString", -1, -1, 499},      {"cmbTypVyp", -1, -1, 122},
      {"cmbTyp", -1, -1, 547},             {"chkConstTemp", -1, -1, 504},   {"chkZahrnout", -1, -1, 866},
      {"txtKomentar", -1, -1, 598},        {"cmbMenenaKce", 0, 20, 546},    {"txtKomentar_NKi", 0, 9, 598},
      {"txtKomentar_PKi", 0, 9, 598},      {"txtKomentar_NKe", 0, 9, 598},  {"txtKomentar_PKe", 0, 9, 598},
      {"chkVrstva", 0, 19, 28},            {"chkVrstva", 30, 39, 28},       {"chkVrstva", 200, 229, 28},
      {"txtJmeno", 0, 9, 500},             {"txtJmeno", 200, 209, 500},     {"txtJmeno", 30, 39, 501},
      {"txtJmeno", 210, 219, 501},         {"txtA", 0, 9, 29},              {"txtA", 200, 209, 29},
      {"txtA", 30, 39, 91},                {"txtA", 210, 219, 91},          {"txtA", 10, 19, 31},
      {"txtA", 220, 229, 31},              {"txtU", 0, 9, 30},              {"txtU", 200, 209, 30},
      {"txtU", 30, 39, 36},                {"txtU", 210, 219, 36},          {"txtU", 10, 19, 32},
      {"txtU", 220, 229, 32},              {"txtVazba", 10, 19, 785},       {"txtVazba", 220, 229, 785},
      {"txtUN", 0, 9, 244},                {"txtUN", 30, 39, 244},          {"cmbTypZadaniPlochy_i", 0, 9, 550},
      {"cmbTypZadaniPlochy_e", 0, 9, 550}, {"txtSirka_i", 0, 9, 556},       {"txtSirka_e", 0, 9, 556},
      {"txtVyska_i", 0, 9, 557},           {"txtVyska_e", 0, 9, 557},       {"cmbTypNK", 0, 9, 547},
      {"cmbTypPK", 0, 9, 547},             {"txtUrqNK", 0, 9, 558},         {"txtUrqPK", 0, 9, 558},
      {"txtUrcNK", 0, 9, 559},             {"txtUrcPK", 0, 9, 559},         {"txtPocet_i", 0, 9, 560},
      {"txtPocet_e", 0, 9, 560},           {"txtAlfa", 200, 209, 90},       {"txtUred", 200, 209, 605},
      {"txtFh", 200, 219, 44},             {"txtFo", 200, 219, 45},         {"txtFf", 200, 219, 46},
      {"cmbOrient", 200, 219, 40},         {"txtG", 210, 219, 41},          {"txtFglaz", 210, 219, 42},
  };
  // A range may name indexes for which no control exists; the lookup then gives null and that
  // index is skipped.
  for (const Topic& t : kTopics)
    for (int i = t.from; i <= t.to; ++i)
      if (vbf::Control* c = findControl(t.name, i)) c->setTag(std::to_string(t.topic));
  // Subscripted by the txtNumber index, so box 3 gets topic 119. Boxes 6, 9 and 10 share topics
  // 244, 558 and 559 with txtUN, txtUrqNK and txtUrcNK, the item fields that hold the same three
  // requirements.
  const int header[] = {86, 87, 88, 119, 120, 121, 244, 361, 376, 558, 559};
  for (int k : kEleven) txtNumber[k].setTag(std::to_string(header[k]));
}

void frmFilebox6::loadCodeLists() {
  // Each entry is a ten-character code, a blank and the category: the code list keeps the code, the
  // visible list the category alone, at the same index.
  const auto fill = [this](vbf::ComboBox& visible, vbf::ComboBox& codes, std::span<const int> ids) {
    visible.clear();
    codes.clear();
    for (int id : ids) {
      const std::string t = text(id);
      // For "ABCDEFGHIJ Wall" the visible list gets "Wall" and the code list "ABCDEFGHIJ". A text
      // of eleven characters or fewer has no category, yet an empty entry is added so that the
      // positions stay level. The cut counts bytes, so the code part must consist of single-byte
      // characters.
      visible.addItem(t.size() > 11 ? t.substr(11) : std::string());
      codes.addItem(t.substr(0, 10));
    }
    visible.setListIndex(-1);
  };
  fill(cmbTyp, cmbTyp_KOD, kApproxCodes);
  for (int k = 0; k < unheated::kItems; ++k) {
    fill(combo("cmbTypNK", k), combo("cmbTypNK_KOD", k), kOpaqueCodes);
    fill(combo("cmbTypPK", k), combo("cmbTypPK_KOD", k), kGlazedCodes);
  }
}

// Adds the page's entries to the tools menu and ties them to the calculators and the bridge
// catalogues. A text id of 0 makes a separator, here items 4 and 7.
void frmFilebox6::addToolsMenu() {
  vbf::ControlArray<vbf::Menu>& tools = skeleton().mnuPomuckyItem;
  const struct {
    int item, textId;
    std::string_view shortcut;
  } items[] = {{2, 1175, "+{F1}"}, {3, 681, "{F2}"}, {4, 0, ""}, {5, 683, ""}, {7, 0, ""}, {8, 9358, ""}};
  for (const auto& it : items) (void)skeleton().addToolsItem(it.item, it.textId != 0 ? text(it.textId) : "-", it.shortcut);
  // These three start disabled because they work on the focused field or bridge row; the page
  // options, item 5, need no field and stay available.
  for (int item : {2, 3, 8}) tools[item].setEnabled(false);
  tools[2].Click += [this] { handOver_.TakeBridgeFromCatalogue(); };
  // Picks the calculation from the name and index of the focused control. The area branch leaves
  // out 10..19 and 220..229, where txtA belongs to a bridge. The requirement fields of an opening
  // count from 0, so txtUrqPK(4) is passed on as 34, the same number txtUN(34) gives.
  tools[3].Click += [this] {
    vbf::Control* active = activeControl();
    if (active == nullptr) return;
    const std::string& name = active->name();
    const int i = active->index();
    if (name == "txtUred" && i >= 200 && i < 210) OpenGroundReductionCalculator(i - 200);
    else if (name == "txtNumber" && (i == 0 || i == 3 || i == 5)) HeaderCalculation(i);
    else if (name == "txtA" && ((i >= 0 && i < 10) || (i >= 30 && i < 40) || i >= 200 && i < 220)) RowArea(i);
    else if (name == "txtNumber" && (i == 6 || i == 9 || i == 10)) FillURequirements(-1);
    else if (name == "txtUN") FillURequirements(i);
    else if (name == "txtUrqNK" || name == "txtUrcNK") FillURequirements(i);
    else if (name == "txtUrqPK" || name == "txtUrcPK") FillURequirements(30 + i);
  };
  tools[5].Click += [this] { shell::ShowPageOptions(runtime(), services().shell, {true, true}); };
  tools[8].Click += [this] { handOver_.TakeBridgeFromOutsideCatalogue(); };
  ToolKatDet.Click += [this] { PickCatalogueRow(); };
}

// Tells the catalogue hand-over which boxes receive a bridge. Row 11 gives index 10, the first
// interior bridge, and row 230 gives 229, the last exterior one; rows outside the two blocks give
// no target.
std::optional<BridgeRowTarget> frmFilebox6::bridgeRow(int16_t row) {
  // CurrentRowNumber is the focused control's index + 1: bridges 10..19 and 220..229.
  const int index = row - 1;
  if (!((index >= 10 && index < 20) || (index >= 220 && index < 230))) return std::nullopt;
  BridgeRowTarget target{&box("txtU", index), &box("txtVazba", index), BridgeKind::Linear};
  // Only a bridge taken moves the focus, to the row's name; a refused one leaves it where it was.
  target.focusNameOnlyAfterTaking = true;
  return target;
}

// Lets the user name a bridge row by number and then takes a bridge from the catalogue into it. It
// works only while a bridge tab is in front, inside or outside; elsewhere it beeps, since the
// number would not say which table is meant.
void frmFilebox6::PickCatalogueRow() {
  const bool interior = SSTab2.tab() == 1 && SSTab1.tab() == 2;
  const bool exterior = SSTab2.tab() == 2 && SSTab3.tab() == 2;
  if (!interior && !exterior) {
    host().beep();
    return;
  }
  frmCisloRadky dialog(runtime());
  shell::PlaceForm(dialog, services().shell.placement());
  dialog.Label1.setCaption(text(1145));
  dialog.Label2.setCaption(text(1146));
  dialog.show(true);
  // Read before the dialog is unloaded. A value below 1 means that no row was chosen, and the
  // current row number is then left untouched.
  const int chosen = dialog.ChosenRow();
  if (dialog.loaded()) (void)dialog.unload();
  if (chosen < 1) return;
  // Converts the table row into the page-wide number bridgeRow expects: row 1 becomes 11 inside
  // and 221 outside, row 10 becomes 20 and 230. A number past the tenth row falls outside both
  // blocks and is refused there.
  services().globals.CurrentRowNumber = static_cast<int16_t>(chosen - 1 + (interior ? 11 : 221));
  handOver_.TakeBridgeFromCatalogue();
}

// Runs the ground calculation for one outer opaque item, 0 to 9, and stores its inputs and its
// result. groundReductionTaken_ is reset first, so it stays false on each early return and becomes
// true only when the calculator gives an answer.
void frmFilebox6::OpenGroundReductionCalculator(int position) {
  groundReductionTaken_ = false;
  if (position < 0 || position >= unheated::kItems || !context_.groundReduction) return;
  const int index = 200 + position;
  if (!(value(box("txtA", index)) > 0 && value(box("txtU", index)) > 0)) {
    host().beep();
    (void)host().msgBox(std::string(kGroundReductionNeedsAreaAndU), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                        text(28));
    return;
  }
  const auto e = static_cast<std::size_t>(position);
  // Has to be read ahead of GatherFormControls, which brings the state of the controls into the
  // record; afterwards the flag could no longer tell whether earlier inputs are stored.
  const bool used = bufferAs<rec::UnheatedSpaceRecord>().i16("GroundCalcUsed_e", e) != 0;  // before this tick
  GatherFormControls();
  auto r = bufferAs<rec::UnheatedSpaceRecord>();
  // Stays empty when the item has not used the calculation before, which tells the calculator that
  // there are no inputs to start from, as opposed to inputs that are all zero.
  std::optional<calculators::GroundReductionInputs> stored;
  if (used) {
    calculators::GroundReductionInputs in;
    in.type = r.i16("GroundCalcKind_e", e);
    for (int n : unheated::kGroundValueInputs)
      in.fields[n] = static_cast<float>(unheated::Slot(unheated::GroundValueField(n), e).number(r.bytes()));
    in.edge = r.i16("GroundEdgeInsulation_e", e);
    in.ventilation = r.i16("GroundVentilation_e", e);
    in.psiKnown = r.i16("GroundPsiKnown_e", e) != 0;
    stored = in;
  }
  // Stays set while the window is open and while its outcome is written to the controls. Both ways
  // out below have to reset it.
  groundReductionOpen_ = true;
  const auto answer = context_.groundReduction(box("txtU", index).text(), box("txtA", index).text(), stored);
  groundReductionTaken_ = answer.has_value();
  if (!answer) {  // Storno or the frame: the stored inputs go (the window says so), the correction stays
    ClearGroundReduction(position);
    check("chkpvUred", position).setValue(0);
    groundReductionOpen_ = false;
    return;
  }
  r.set_i16("GroundCalcKind_e", static_cast<int16_t>(answer->inputs.type), e);
  for (int n : unheated::kGroundValueInputs) {
    // An input the answer does not contain is stored as zero, so a value from an earlier
    // calculation does not remain beside the new ones.
    const auto it = answer->inputs.fields.find(n);
    unheated::Slot(unheated::GroundValueField(n), e)
        .setNumber(r.mutable_bytes(), it == answer->inputs.fields.end() ? 0.0 : it->second);
  }
  r.set_i16("GroundEdgeInsulation_e", static_cast<int16_t>(answer->inputs.edge), e);
  r.set_i16("GroundVentilation_e", static_cast<int16_t>(answer->inputs.ventilation), e);
  r.set_i16("GroundPsiKnown_e", answer->inputs.psiKnown ? 1 : 0, e);
  // The inputs go into the buffer before the tick and the reduction are set, so a reaction to
  // those controls already finds the new inputs there. StoreCurrentForm comes last, when both the
  // buffer and the controls are up to date.
  setBuffer(r);
  check("chkpvUred", position).setValue(1);
  box("txtUred", index).setText(answer->reduction);
  groundReductionOpen_ = false;
  StoreCurrentForm();
}

// Sets the stored ground inputs of one item to zero, including the mark that they were used, so
// the next opening starts without stored inputs. The controls are gathered first, because
// setBuffer would otherwise put back a record without the latest entries. The reduction in txtUred
// is left alone.
void frmFilebox6::ClearGroundReduction(int position) {
  GatherFormControls();
  auto r = bufferAs<rec::UnheatedSpaceRecord>();
  const auto e = static_cast<std::size_t>(position);
  for (int n : unheated::kGroundValueInputs)
    unheated::Slot(unheated::GroundValueField(n), e).setNumber(r.mutable_bytes(), 0.0);
  for (const char* f : {"GroundCalcKind_e", "GroundEdgeInsulation_e", "GroundVentilation_e", "GroundPsiKnown_e",
                        "GroundCalcUsed_e"})
    unheated::Slot(f, e).setNumber(r.mutable_bytes(), 0.0);
  setBuffer(r);
}

// Asks for the required U values and fills the three requirement fields. A negative index means
// the approximate construction, 0..9 an opaque item and 30..39 an opening, whose code list and two
// of whose fields are numbered from 0: index 34 reads cmbTypPK_KOD(4).
void frmFilebox6::FillURequirements(int index) {
  const bool approx = index < 0, opaque = index >= 0 && index < 10;
  const int k = opaque ? index : index - 30;
  const std::string code = approx ? cmbTyp_KOD.text() : combo(opaque ? "cmbTypNK_KOD" : "cmbTypPK_KOD", k).text();
  // A code with no row of its own opens on the general row of its group: walls and ceilings to an
  // unheated space for the constructions, openings to a tempered space for the windows and doors.
  const int unlisted = approx || opaque ? 7 : 17;
  const auto answer = calculators::AskRequiredU2011(runtime(), services().decimalSeparator(),
                                                    services().shell.NationalVariant == "CZ", code, zoneTemperature(),
                                                    services().shell, unlisted);
  if (!answer) return;
  // Same order as results below, since the loop pairs them by position. The conditional evaluates
  // only the chosen side, so no item box is looked up with index -1 for the approximate
  // construction.
  vbf::TextBox* fields[] = {approx ? &txtNumber[6] : &box("txtUN", index),
                            approx ? &txtNumber[9] : &box(opaque ? "txtUrqNK" : "txtUrqPK", k),
                            approx ? &txtNumber[10] : &box(opaque ? "txtUrcNK" : "txtUrcPK", k)};
  const char sep = services().decimalSeparator();
  std::string results[] = {answer->un20, answer->urq, answer->urec};
  for (int f = 0; f < 3; ++f) {
    common::FixDecimalSeparator(results[f], sep);  // either decimal sign
    // The text is read as a number and written again with two decimals, so with a decimal comma an
    // answer of "0.3" appears as "0,30".
    fields[f]->setText(number(common::TextToNumber(results[f], sep), "0.00"));
  }
}

// Serves the volume (0), the area (3) and the reduction factor (5). With another index, or for the
// factor while a constant temperature is ticked, no calculator opens and the box keeps its text.
void frmFilebox6::HeaderCalculation(int index) {
  const char sep = services().decimalSeparator();
  std::optional<std::string> result;
  if (index == 0) {
    result = servicedialogs::AskAirVolume(runtime(), sep, services().shell.placement());
  } else if (index == 3) {
    result = calculators::AskArea(runtime(), sep, services().shell.placement());
  } else if (index == 5 && chkConstTemp.value() == 0) {  // a constant temperature takes no factor
    const std::string interior = ZoneInteriorTemperatureText(context_.zonePage, context_.taskBase, zone_, sep);
    result = calculators::AskReductionFactor(runtime(), sep, interior, context_.designOutdoorTemperature,
                                             calculators::AdjacentSpace::UnheatedSpace, &services().shell);
  }
  // The text "-100" counts as no result, just like an empty answer, and must be caught before the
  // number is written into the box.
  if (!result || *result == "-100") return;
  common::FixDecimalSeparator(*result, sep);
  // The factor b and the area go in as the calculator shows them ("0,50", "12,50"); the volume gets the
  // field's form. Leaving the field gives each its own form.
  txtNumber[index].setText(index != 0 ? *result : number(common::TextToNumber(*result, sep), "###0.0#"));
}

// Opens the area calculator for an item, or explains why its area cannot be entered. The order of
// the tests selects the message: a disabled box 35 belongs to an opening and gets the text about
// its type, a disabled box 5 the one about the computed net area.
void frmFilebox6::RowArea(int index) {
  // An opening's area is out of the user's hands only where its type fixes it (no type: area 0).
  const bool opening = (index >= 30 && index < 40) || (index >= 210 && index < 220);
  if (box("txtA", index).locked() || (opening && !box("txtA", index).enabled())) {
    host().beep();
    (void)host().msgBox(std::string(kTypeAreaFixed[0]) + "\r\n" + std::string(kTypeAreaFixed[1]) + "\r\n\r\n" +
                            std::string(kTypeAreaFixed[2]),
                        vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    return;
  }
  if (!box("txtA", index).enabled()) {  // the net area follows the gross area
    host().beep();
    (void)host().msgBox(std::string(kComputedAreaText), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
    return;
  }
  // Without an answer the box keeps its text; otherwise the calculator's text goes in exactly as
  // returned.
  if (const auto area = calculators::AskArea(runtime(), services().decimalSeparator(), services().shell.placement()))
    box("txtA", index).setText(*area);
}

// The counterpart of value below: both use the decimal sign of the services, so a text written by
// one is read by the other under the same sign.
std::string frmFilebox6::number(float v, std::string_view pattern) const {
  return common::FormatNumberMask(v, pattern, services().decimalSeparator());
}

float frmFilebox6::value(const vbf::TextBox& b) const { return common::TextToNumber(b.text(), services().decimalSeparator()); }

}  // namespace pages
