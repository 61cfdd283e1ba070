// graphics_window.cpp: the graphics window's controls, menus, toolbar, texts and wiring.
#include "graphics/window/graphics_window.h"

#include <filesystem>

#include "common/file_paths.h"
#include "common/program_folder.h"
#include "graphics/graphics_strings.h"
#include "graphics/window/form_layouts.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace graphics {
namespace {

// Builds the graphics window: constant tables hold the toolbar buttons and the texts, the
// constructor creates and lays out the controls, and wire connects their events to the handlers.
// The tables refer to controls by member pointer or by key, so one loop per table serves all its
// rows. Menu items for chart sets press the matching side-panel button, which brings a menu choice
// and a button click onto the same path. The order in the constructor matters: the layout comes
// first, then the recording of the designed positions, then the toolbar, and the wiring last.
struct ButtonSpec {
  const char* key;
  vbf::ButtonStyle style;
  const char* caption;  // shown when the button has no picture
  const char* tooltip;
};

// The rows stand in the order in which the buttons are added. A key has three uses: it names the
// picture file, it is the image's key in ImageList1, and it is the string that ToolbarClick and
// chartOptions look for, so renaming one means changing all of these. SEP3 stands between the
// units and the quantities, two groups that each have a pressed button of their own.
constexpr ButtonSpec kToolbarButtons[] = {
    {"COPY", vbf::ButtonStyle::Default, "Kopírovat", "Kopírovat do schránky"},
    {"SEP1", vbf::ButtonStyle::Separator, "", ""},
    {"PRINT", vbf::ButtonStyle::Default, "Tisk", "Tisk"},
    {"SAVE", vbf::ButtonStyle::Default, "Uložit", "Uložit"},
    {"SEP2", vbf::ButtonStyle::Separator, "", ""},
    {"GJ", vbf::ButtonStyle::ButtonGroup, "GJ", "Jednotka GJ"},
    {"MWH", vbf::ButtonStyle::ButtonGroup, "MWh", "Jednotka MWh"},
    {"KW", vbf::ButtonStyle::ButtonGroup, "kWh/m2", "Jednotka kWh/m2"},
    {"SEP3", vbf::ButtonStyle::Separator, "", ""},
    {"QF", vbf::ButtonStyle::ButtonGroup, "QF", "Dodaná energie"},
    {"QP", vbf::ButtonStyle::ButtonGroup, "QP", "Neobnovitelná primární energie"},
    {"CO2", vbf::ButtonStyle::ButtonGroup, "CO2", "Produkce CO2"},
    {"SEP4", vbf::ButtonStyle::Separator, "", ""},
    {"LEGEND", vbf::ButtonStyle::Check, "Legenda", "Legenda"},
    {"TITLE", vbf::ButtonStyle::Check, "Titulek", "Titulek"},
};

// A member pointer names the button without needing a window, so the table can be a compile-time
// constant; LoadCaptions applies it to its own window with this->*.
struct CaptionSpec {
  vbf::CommandButton frmGrafika::*button;
  const char* caption;
};

// A set found on both tabs has two rows with the same text, one for each panel's button; change
// both together. cmdStat is not listed because it normally shows a picture, and LoadCaptions gives
// it a text when the file is missing.
constexpr CaptionSpec kButtonCaptions[] = {
    {&frmGrafika::cmdKolac, "Měrné tep. toky: koláč"},     {&frmGrafika::cmdSloupce, "Měrné tep. toky: sloupce"},
    {&frmGrafika::cmdMesic, "Denní dodané energie"},       {&frmGrafika::cmdMesicRef, "Denní dodané energie"},
    {&frmGrafika::cmdMesic2, "Měsíční dodané energie"},    {&frmGrafika::cmdMesic2Ref, "Měsíční dodané energie"},
    {&frmGrafika::cmdPrimE, "Denní primární energie"},     {&frmGrafika::cmdPrimERef, "Denní primární energie"},
    {&frmGrafika::cmdBilance, "Roční bilance energie"},    {&frmGrafika::cmdBilanceRef, "Roční bilance energie"},
    {&frmGrafika::cmdEPA, "Měrná dodaná energie"},         {&frmGrafika::cmdEPAref, "Měrná dodaná energie"},
    {&frmGrafika::cmdEN, "Energonositele"},                {&frmGrafika::cmdENref, "Energonositele"},
    {&frmGrafika::cmdRocniPrubehy, "Detailní roční průběhy"},
};

// The same scheme as CaptionSpec, for menus.
struct MenuSpec {
  vbf::Menu frmGrafika::*menu;
  const char* caption;
};

// The mnuSep items carry "-" as their caption, the usual sign for a separator line. The items
// under mnuPopis are a control array and take their texts from kLabelMenu.
constexpr MenuSpec kMenuCaptions[] = {
    {&frmGrafika::mnuSoubor, "Soubor"},
    {&frmGrafika::mnuClipboard, "Přenést do schránky"},
    {&frmGrafika::mnuUlozit, "Uložit do souboru ..."},
    {&frmGrafika::mnuSep1, "-"},
    {&frmGrafika::mnuPageSetup, "Nastavení stránky ..."},
    {&frmGrafika::mnuTiskSetup, "Nastavení tiskárny ..."},
    {&frmGrafika::mnuTisk, "Tisk ..."},
    {&frmGrafika::mnuSep2, "-"},
    {&frmGrafika::mnuKonec, "Konec"},
    {&frmGrafika::mnuZobrazeni, "Zobrazení"},
    {&frmGrafika::mnuRocniPrubehy, "Roční průběhy vybraných veličin"},
    {&frmGrafika::mnuSep3, "-"},
    {&frmGrafika::mnuDenniDodE, "Denní dodané energie"},
    {&frmGrafika::mnuMesicniDodE, "Měsíční dodané energie"},
    {&frmGrafika::mnuDenniPrimE, "Denní primární energie"},
    {&frmGrafika::mnuSep4, "-"},
    {&frmGrafika::mnuBilance, "Roční energetická bilance budovy"},
    {&frmGrafika::mnuEPA, "Rozložení měrných dodaných energií"},
    {&frmGrafika::mnuEn, "Rozdělení podle energonositelů"},
    {&frmGrafika::mnuSep5, "-"},
    {&frmGrafika::mnuKolac, "Rozložení měrných tep. toků (koláč)"},
    {&frmGrafika::mnuSloupce, "Rozložení měrných tep. toků (sloupce)"},
    {&frmGrafika::mnuPopis, "Popisky"},
};

// The position is the index in mnuPopisItem, and the switch in wireMenus acts on that index.
// Inserting a text in the middle therefore shifts the commands, the shortcuts and the list of
// disabled items set in the constructor. Index 3 is the separator.
constexpr const char* kLabelMenu[] = {"Vložit další popisku", "Zrušit popisku", "Zrušit všechny popisky", "-",
                                      "Vyjmout text", "Kopírovat text", "Vložit text"};

}  // namespace

// Controls are initialised in the order of their declaration in the class, whatever the order
// written here, so a container has to be declared before the controls that name it as parent:
// Picture4 before Toolbar1, SSTab1 before Picture1, Picture1 before Graph1. The callbacks given to
// editing look up the tab and the buttons when they run, so a tab switch needs no new setup. The
// last two release the TITLE and LEGEND buttons without a redraw.
frmGrafika::frmGrafika(vbf::Runtime& rt, GraphicsContext context)
    : vbf::Form(rt, "frmGrafika"), Picture4(*this, "Picture4"), Toolbar1(*this, "Toolbar1", &Picture4),
      SSTab1(*this, "SSTab1"), Picture1(*this, "Picture1", &SSTab1), Picture2(*this, "Picture2", &SSTab1),
      Picture5(*this, "Picture5", &SSTab1), Picture6(*this, "Picture6", &SSTab1),
      Graph1(*this, "Graph1", &Picture1), Graph2(*this, "Graph2", &Picture5),
      Popis(*this, "Popis", {0}, &Picture1), Popis2(*this, "Popis2", {0}, &Picture2),
      PopisRef(*this, "PopisRef", {0}, &Picture5), Popis2Ref(*this, "Popis2Ref", {0}, &Picture6),
      pnl3D(*this, "pnl3D", &SSTab1), SSPanel1(*this, "SSPanel1", &SSTab1), Shape1(*this, "Shape1", &pnl3D),
      Shape2(*this, "Shape2", &SSPanel1), Label1(*this, "Label1", &pnl3D), Label2(*this, "Label2", &SSPanel1),
      frmLegenda(*this, "frmLegenda", &pnl3D), frmLegendaRef(*this, "frmLegendaRef", &SSPanel1),
      cmdRocniPrubehy(*this, "cmdRocniPrubehy", &pnl3D), cmdMesic(*this, "cmdMesic", &pnl3D),
      cmdMesic2(*this, "cmdMesic2", &pnl3D), cmdPrimE(*this, "cmdPrimE", &pnl3D),
      cmdBilance(*this, "cmdBilance", &pnl3D), cmdEPA(*this, "cmdEPA", &pnl3D), cmdEN(*this, "cmdEN", &pnl3D),
      cmdKolac(*this, "cmdKolac", &pnl3D), cmdSloupce(*this, "cmdSloupce", &pnl3D), cmdStat(*this, "cmdStat", &pnl3D),
      cmdMesicRef(*this, "cmdMesicRef", &SSPanel1), cmdMesic2Ref(*this, "cmdMesic2Ref", &SSPanel1),
      cmdPrimERef(*this, "cmdPrimERef", &SSPanel1), cmdBilanceRef(*this, "cmdBilanceRef", &SSPanel1),
      cmdEPAref(*this, "cmdEPAref", &SSPanel1), cmdENref(*this, "cmdENref", &SSPanel1),
      Picture3(*this, "Picture3"), cmdZrus(*this, "cmdZrus"), mnuSoubor(*this, "mnuSoubor"),
      mnuClipboard(*this, "mnuClipboard", &mnuSoubor), mnuUlozit(*this, "mnuUlozit", &mnuSoubor),
      mnuSep1(*this, "mnuSep1", &mnuSoubor), mnuPageSetup(*this, "mnuPageSetup", &mnuSoubor),
      mnuTiskSetup(*this, "mnuTiskSetup", &mnuSoubor), mnuTisk(*this, "mnuTisk", &mnuSoubor),
      mnuSep2(*this, "mnuSep2", &mnuSoubor), mnuKonec(*this, "mnuKonec", &mnuSoubor),
      mnuZobrazeni(*this, "mnuZobrazeni"), mnuRocniPrubehy(*this, "mnuRocniPrubehy", &mnuZobrazeni),
      mnuSep3(*this, "mnuSep3", &mnuZobrazeni), mnuDenniDodE(*this, "mnuDenniDodE", &mnuZobrazeni),
      mnuMesicniDodE(*this, "mnuMesicniDodE", &mnuZobrazeni), mnuDenniPrimE(*this, "mnuDenniPrimE", &mnuZobrazeni),
      mnuSep4(*this, "mnuSep4", &mnuZobrazeni), mnuBilance(*this, "mnuBilance", &mnuZobrazeni),
      mnuEPA(*this, "mnuEPA", &mnuZobrazeni), mnuEn(*this, "mnuEn", &mnuZobrazeni),
      mnuSep5(*this, "mnuSep5", &mnuZobrazeni), mnuKolac(*this, "mnuKolac", &mnuZobrazeni),
      mnuSloupce(*this, "mnuSloupce", &mnuZobrazeni), mnuPopis(*this, "mnuPopis"),
      mnuPopisItem(*this, "mnuPopisItem", {0, 1, 2, 3, 4, 5, 6}, &mnuPopis),
      editing(*this, chartedit::ChartEditingOptions{"mnuLVymaz",
                                                 [this]() -> vbf::Chart& { return SSTab1.tab() == 0 ? Graph1 : Graph2; },
                                                 [this] { ChartEdited(); },
                                                 [this] { Toolbar1.button("TITLE").value = false; Toolbar1.refresh(); },
                                                 [this] { Toolbar1.button("LEGEND").value = false; Toolbar1.refresh(); }}),
      context_(std::move(context)) {
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  // Has to run before sidePanelTops_ is filled below, because that list reads the positions set
  // here.
  vbf::applyLayout(*this, kGraphicsLayout);
  Picture4.borderStyle = 0;
  Toolbar1.align = 0;
  // These are the four chart boxes, two for each tab, and the two legend boxes; they share the
  // system window colour as background.
  for (vbf::PictureBox* box : {&Picture1, &Picture2, &Picture5, &Picture6, &frmLegenda, &frmLegendaRef}) {
    box->autoRedraw = true;
    box->canvas().setBackColor(platform::draw::syscolor::Window);
  }
  frmLegenda.borderStyle = frmLegendaRef.borderStyle = 1;
  Picture3.setVisible(false);
  Shape1.fillStyle = Shape2.fillStyle = 0;
  Shape1.fillColor = Shape2.fillColor = vbf::Color{0x80000016};  // the light 3D colour
  Shape1.borderColor = Shape2.borderColor = vbf::Color{0x80000016};
  // Each label array is created with element 0 alone, which starts hidden.
  for (auto* labels : {&Popis, &Popis2, &PopisRef, &Popis2Ref}) {
    (*labels)[0].setVisible(false);
    (*labels)[0].setBackColor(vbf::Color{0x00FFFFFF});
    (*labels)[0].setForeColor(vbf::Color{0});
    (*labels)[0].alignment = 2;
  }
  cmdStat.setVisible(false);
  // The path is set whether or not the file exists; LoadCaptions checks it and falls back to a
  // text.
  cmdStat.setPicture(common::ToolbarPicturePath("STAT.bmp"));
  // Hidden, but its Click handler still closes the window.
  cmdZrus.setVisible(false);
  // Lets the form see a key before the focused control does; the Escape handler in wire relies on
  // this.
  setKeyPreview(true);
  mnuClipboard.setShortcut("^A");
  mnuUlozit.setShortcut("^S");
  mnuTisk.setShortcut("^P");
  mnuPopisItem[4].setShortcut("^X");
  mnuPopisItem[5].setShortcut("^C");
  mnuPopisItem[6].setShortcut("^V");
  // Deleting one label, cut, copy and paste act on the focused label, and there is none yet.
  // Inserting a label and deleting all of them stay enabled.
  for (int i : {1, 4, 5, 6}) mnuPopisItem[i].setEnabled(false);
  // Keeps each control's designed top before any resize can move it, so later positions can be
  // worked out from the design and not from an already shifted value. A control added to a side
  // panel below the legend belongs in this list too.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &Shape1, &Shape2, &cmdRocniPrubehy, &cmdMesic, &cmdMesic2, &cmdPrimE, &cmdBilance, &cmdEPA, &cmdEN, &cmdKolac,
           &cmdSloupce, &cmdMesicRef, &cmdMesic2Ref, &cmdPrimERef, &cmdBilanceRef, &cmdEPAref, &cmdENref})
    sidePanelTops_.emplace_back(c, c->top());
  // The handlers are attached last, when the controls, the layout and the toolbar's start state
  // are complete.
  BuildToolbar();
  wire();
}

vbf::Host& frmGrafika::host() const { return runtime().host(); }

// Adds the buttons in table order and gives each a picture or, failing that, its caption. A
// missing picture file thus costs the icon but not the button: without GJ.bmp the button reads
// "GJ".
void frmGrafika::BuildToolbar() {
  const std::filesystem::path pictures = common::ToolbarPictureFolder();
  for (const ButtonSpec& spec : kToolbarButtons) {
    vbf::ToolButton& b = Toolbar1.addButton(spec.key, {}, spec.style);
    b.toolTipText = spec.tooltip;
    const std::filesystem::path picture = pictures / (std::string(spec.key) + ".bmp");
    // Separators are left out of the file check, so a file that happens to be called SEP1.bmp is
    // not loaded; they take their empty caption instead.
    if (spec.style != vbf::ButtonStyle::Separator && common::FileExists(picture)) {
      ImageList1.add(spec.key, picture.string());
      b.image = spec.key;
    } else {
      b.caption = spec.caption;
    }
  }
  Toolbar1.imageList = &ImageList1;
  // The start state: chartOptions reads the quantity, the legend and the title from these buttons.
  // The unit is different, for it comes from unit_, and pressing MWH here changes the look of the
  // button without setting that field.
  for (const char* key : {"MWH", "QF", "LEGEND", "TITLE"}) Toolbar1.button(key).value = true;
}

// Sets the window title and all the texts that come from the tables, then the few single ones.
void frmGrafika::LoadCaptions() {
  setCaption("Kalorin 2023 OXA - grafika");
  for (const CaptionSpec& c : kButtonCaptions) (this->*c.button).setCaption(c.caption);
  for (const MenuSpec& m : kMenuCaptions) (this->*m.menu).setCaption(m.caption);
  // The bound matches both the seven entries of kLabelMenu and the indices 0 to 6 with which
  // mnuPopisItem was created.
  for (int i = 0; i <= 6; ++i) mnuPopisItem[i].setCaption(kLabelMenu[i]);
  Label1.setCaption("LEGENDA:");
  Label2.setCaption("LEGENDA:");
  const char* chartTip = "Dvojnásobným ťuknutím myší lze upravit části grafu.";
  Graph1.setToolTipText(chartTip);
  Graph2.setToolTipText(chartTip);
  SSTab1.setTabCaption(0, "Hodnocená budova");
  SSTab1.setTabCaption(1, "Referenční budova podle vyhlášky MPO ČR č. 264/2020 Sb.");
  cmdStat.setToolTipText("Základní statistika");
  // Relies on the constructor having set the picture path. Without a usable file the button would
  // be blank, so it shows a sigma.
  if (cmdStat.picture().empty() || !common::FileExists(cmdStat.picture())) cmdStat.setCaption("Σ");
}

// Connects events to handlers. It must run once per window, since += adds a handler and a second
// call would make every click act twice.
void frmGrafika::wire() {
  Load += [this] { Form_Load(); };
  Resize += [this] { Form_Resize(); };
  // The placement is saved here and not in the separate ways of closing: Escape, cmdZrus and the
  // Konec menu item all go through unload().
  Unload += [this] { StoreWindowPlacement(); };
  cmdZrus.Click += [this] { unload(); };
  KeyDown += [this](int& code, int shift) {
    // Escape together with Shift, Ctrl or Alt is left to the focused control.
    if (code != vbf::key::Escape || shift != 0) return;
    // Zeroing the code uses up the keystroke, so the focused control does not handle it as well.
    code = 0;
    unload();
  };
  // The event's argument is ignored; TabClick asks SSTab1 for the tab now in view.
  SSTab1.Click += [this](int) { TabClick(); };
  Toolbar1.ButtonClick += [this](vbf::ToolButton& b) { ToolbarClick(b); };
  // Keeps the picture in Picture1 in step when the control redraws its plot by itself, outside
  // ShowChartSet.
  Graph1.PlotUpdated += [this](int) { chartedit::RefreshChartSnapshot(Graph1, Picture1); };
  Graph1.DblClick += [this] { editing.ChartDblClick(Graph1); };
  Graph2.DblClick += [this] { editing.ChartDblClick(Graph2); };
  // Graph1 lies inside Picture1 and would cover it during a label drag. Hiding the control
  // uncovers the box with the chart's snapshot, so the label can be dropped on the box. Graph2 and
  // Picture5 work the same way.
  Graph1.DragOver += [this](vbf::Control&, vbf::Twips, vbf::Twips, vbf::DragState) { Graph1.setVisible(false); };
  Graph2.DragOver += [this](vbf::Control&, vbf::Twips, vbf::Twips, vbf::DragState) { Graph2.setVisible(false); };
  cmdStat.Click += [this] { ShowStatistics(); };
  wireChartButtons();
  wireMenus();
  wireLabels();
}

// Ties each chart-set button to a fixed pair of tab and set. The tab can be fixed because a button
// sits on the panel of one tab, and TabClick shows just the panel of the tab in view; this meets
// ChooseChartSet's need for the tab to match.
void frmGrafika::wireChartButtons() {
  struct Choice {
    vbf::CommandButton frmGrafika::*button;
    int tab, set;
  };
  // The first tab has eight rows and the second six, as the pie and the bars exist for the first
  // tab alone.
  static constexpr Choice kChoices[] = {
      {&frmGrafika::cmdKolac, 0, kSetHeatFlowPie},          {&frmGrafika::cmdSloupce, 0, kSetHeatFlowBars},
      {&frmGrafika::cmdMesic, 0, kSetDailyDelivered},       {&frmGrafika::cmdMesic2, 0, kSetMonthlyDelivered},
      {&frmGrafika::cmdBilance, 0, kSetAnnualBalance},      {&frmGrafika::cmdEPA, 0, kSetSpecificDelivered},
      {&frmGrafika::cmdEN, 0, kSetEnergyCarriers},          {&frmGrafika::cmdPrimE, 0, kSetDailyPrimary},
      {&frmGrafika::cmdMesicRef, 1, kSetDailyDelivered},    {&frmGrafika::cmdMesic2Ref, 1, kSetMonthlyDelivered},
      {&frmGrafika::cmdBilanceRef, 1, kSetAnnualBalance},   {&frmGrafika::cmdEPAref, 1, kSetSpecificDelivered},
      {&frmGrafika::cmdENref, 1, kSetEnergyCarriers},       {&frmGrafika::cmdPrimERef, 1, kSetDailyPrimary},
  };
  for (const Choice& c : kChoices) (this->*c.button).Click += [this, c] { ChooseChartSet(c.tab, c.set); };
  // Kept out of the table because the user has to pick the courses before the set can be shown.
  cmdRocniPrubehy.Click += [this] { ChooseAnnualCourses(); };
}

// The file commands are wired one by one, the chart-set items through a table, and the label items
// by their index.
void frmGrafika::wireMenus() {
  mnuClipboard.Click += [this] { CopyChart(); };
  mnuUlozit.Click += [this] { SaveChart(); };
  mnuPageSetup.Click += [this] { PageSetup(); };
  mnuTiskSetup.Click += [this] { PrinterSetup(); };
  mnuTisk.Click += [this] { PrintCurrentChart(); };
  mnuKonec.Click += [this] { unload(); };
  // Items that run the button of the tab in view; those of the first tab only do nothing on the second.
  struct Item {
    vbf::Menu frmGrafika::*menu;
    vbf::CommandButton frmGrafika::*first;
    // Null where the second tab has no such chart; the click handler tests it before use.
    vbf::CommandButton frmGrafika::*second;
  };
  static constexpr Item kItems[] = {
      {&frmGrafika::mnuRocniPrubehy, &frmGrafika::cmdRocniPrubehy, nullptr},
      {&frmGrafika::mnuDenniDodE, &frmGrafika::cmdMesic, &frmGrafika::cmdMesicRef},
      {&frmGrafika::mnuMesicniDodE, &frmGrafika::cmdMesic2, &frmGrafika::cmdMesic2Ref},
      {&frmGrafika::mnuDenniPrimE, &frmGrafika::cmdPrimE, &frmGrafika::cmdPrimERef},
      {&frmGrafika::mnuBilance, &frmGrafika::cmdBilance, &frmGrafika::cmdBilanceRef},
      {&frmGrafika::mnuEPA, &frmGrafika::cmdEPA, &frmGrafika::cmdEPAref},
      {&frmGrafika::mnuEn, &frmGrafika::cmdEN, &frmGrafika::cmdENref},
      {&frmGrafika::mnuKolac, &frmGrafika::cmdKolac, nullptr},
      {&frmGrafika::mnuSloupce, &frmGrafika::cmdSloupce, nullptr},
  };
  for (const Item& item : kItems) {
    (this->*item.menu).Click += [this, item] {
      // The tab is read at the click, not at the wiring. With the second tab in view, mnuEPA
      // presses cmdEPAref, which leads to ChooseChartSet(1, kSetSpecificDelivered). TabClick also
      // disables the three items whose second button is null, so the test for null backs that up.
      if (SSTab1.tab() == 0) {
        (this->*item.first).press();
      } else if (item.second) {
        (this->*item.second).press();
      }
    };
  }
  mnuPopisItem.wire([this](vbf::Menu& m) {
    // The index is read once here and copied into the handler, so the handler needs no reference
    // to the menu item.
    const int index = m.index();
    m.Click += [this, index] {
      // The cases follow the order of kLabelMenu. The separator, index 3, ends in the default
      // branch and does nothing.
      switch (index) {
        case 0: InsertLabel(); break;
        case 1: DeleteFocusedLabel(); break;
        case 2: DeleteAllLabels(); break;
        // Cut, copy and paste send the older key pairs because Ctrl+X, Ctrl+C and Ctrl+V are the
        // shortcuts of these very menu items.
        case 4: LabelEditKey(vbf::key::Delete, vbf::key::ShiftMask); break;
        case 5: LabelEditKey(vbf::key::Insert, vbf::key::CtrlMask); break;
        case 6: LabelEditKey(vbf::key::Insert, vbf::key::ShiftMask); break;
        default: break;
      }
    };
  });
}

}  // namespace graphics
