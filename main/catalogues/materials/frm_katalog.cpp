// frm_katalog.cpp: the material catalogue window's controls, loading, texts, the display of the
// current record, the caption, the resizing and the stored position.
#include "main/catalogues/materials/frm_katalog.h"

#include <filesystem>
#include <initializer_list>

#include "common/file_name_lookup.h"
#include "common/number_format.h"
#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/catalogues/common/catalogue_data.h"
#include "main/catalogues/common/catalogue_options.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/materials/form_layouts.h"
#include "main/catalogues/materials/material_notes.h"
#include "main/catalogues/materials/material_texts.h"
#include "main/catalogues/materials/material_trees.h"
#include "common/placement/window_placement.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace materials {

using vbf::ControlArray;

// Builds the window in a fixed order: controls by name under their container, the designed
// geometry, start values, then event handlers. The names matter beyond construction: onResize
// looks controls up in kFrmKatalogLayout by name, so a control renamed here must be renamed there
// as well.
frmKatalog::frmKatalog(vbf::Runtime& rt, shell::ShellState& state)
    : vbf::Form(rt, "frmKatalog"),
      Data1(*this, "Data1"), Data2(*this, "Data2"),
      SSTab2(*this, "SSTab2"), SSTab1(*this, "SSTab1"),
      SSPanel3(*this, "SSPanel3", &SSTab2), SSPanel1(*this, "SSPanel1", &SSTab2),
      TreeView1(*this, "TreeView1", &SSTab2), TreeView2(*this, "TreeView2", &SSTab2),
      trvLambda1(*this, "trvLambda1"), trvMi1(*this, "trvMi1"), trvLambda2(*this, "trvLambda2"),
      trvMi2(*this, "trvMi2"),
      cmdFind(*this, "cmdFind", &SSTab2), cmdFind2(*this, "cmdFind2", &SSTab2),
      lblNazev(*this, "lblNazev", &SSTab1), lblNazev2(*this, "lblNazev2", {0, 1, 2}, &SSTab1),
      txtNazev(*this, "txtNazev", &SSTab1), txtNazev2(*this, "txtNazev2", {0, 1, 2}, &SSTab1),
      Frame3D8(*this, "Frame3D8", &SSTab1), fraLambdaChoice(*this, "fraLambdaChoice", &SSTab1),
      lblLambdaP(*this, "lblLambdaP", &Frame3D8), lblCp(*this, "lblCp", &Frame3D8),
      lblRop(*this, "lblRop", &Frame3D8), lblMip(*this, "lblMip", &Frame3D8),
      lblDeltaP(*this, "lblDeltaP", &Frame3D8), lblUnit(*this, "lblUnit", {0, 1, 2, 3, 4}, &SSTab1),
      txtLambdaP(*this, "txtLambdaP", &Frame3D8), txtCp(*this, "txtCp", &Frame3D8),
      txtRop(*this, "txtRop", &Frame3D8), txtMip(*this, "txtMip", &Frame3D8),
      txtDeltaP(*this, "txtDeltaP", &Frame3D8), cmdSet(*this, "cmdSet", &Frame3D8),
      optVypoctova(*this, "optVypoctova", &fraLambdaChoice), optCharakter(*this, "optCharakter", &fraLambdaChoice),
      optVypoctena(*this, "optVypoctena", &fraLambdaChoice),
      fraChar(*this, "fraChar", &SSTab1), fraKonstrukce(*this, "fraKonstrukce", &SSTab1),
      fraPodminky(*this, "fraPodminky", &SSTab1), fraInterier(*this, "fraInterier", &SSTab1),
      lblLambdaK(*this, "lblLambdaK", &fraChar), lblZw(*this, "lblZw", &fraChar), lblWmk(*this, "lblWmk", &fraChar),
      lblFu(*this, "lblFu", &fraChar), lblZ2(*this, "lblZ2", &fraPodminky), lblWmp(*this, "lblWmp", &fraPodminky),
      lblWmpHint(*this, "lblWmpHint", &fraPodminky), lblTi(*this, "lblTi", &fraInterier),
      lblFii(*this, "lblFii", &fraInterier),
      txtLambdaK(*this, "txtLambdaK", &fraChar), txtZw(*this, "txtZw", &fraChar), txtWmk(*this, "txtWmk", &fraChar),
      txtFu(*this, "txtFu", &fraChar), txtZ2(*this, "txtZ2", &fraPodminky), txtWmp(*this, "txtWmp", &fraPodminky),
      txtTi(*this, "txtTi", &fraInterier), txtFii(*this, "txtFii", &fraInterier),
      optVnejsiStenova(*this, "optVnejsiStenova", &fraKonstrukce),
      optVnejsiStresni(*this, "optVnejsiStresni", &fraKonstrukce), optVnitrni(*this, "optVnitrni", &fraKonstrukce),
      chkKondenzuje(*this, "chkKondenzuje", &SSTab1), chkNaStyku(*this, "chkNaStyku", &SSTab1),
      Command1(*this, "Command1", &SSTab1),
      lblD(*this, "lblD", &SSTab1), lblDHint1(*this, "lblDHint1", &SSTab1), lblDPattern(*this, "lblDPattern", &SSTab1),
      lblDHint2(*this, "lblDHint2", &SSTab1), lblDHint3(*this, "lblDHint3", &SSTab1),
      lblMiHint1(*this, "lblMiHint1", &SSTab1), lblMiHint2(*this, "lblMiHint2", &SSTab1),
      lblMiHint3(*this, "lblMiHint3", &SSTab1), cmbD(*this, "cmbD", &SSTab1), Shape5(*this, "Shape5", &SSTab1),
      Shape2(*this, "Shape2", {0, 2}), Shape1(*this, "Shape1"),
      lblMi(*this, "lblMi", {0, 1}, &SSTab1), txtMi(*this, "txtMi", {0, 1}, &SSTab1), tNotes(*this, "tNotes", &SSTab1),
      cmdLambdaP(*this, "cmdLambdaP", &Frame3D8), cmdCp(*this, "cmdCp", &Frame3D8), cmdRop(*this, "cmdRop", &Frame3D8),
      cmdMip(*this, "cmdMip", &Frame3D8), cmdDeltaP(*this, "cmdDeltaP", &Frame3D8),
      cmdLambdaK(*this, "cmdLambdaK", &fraChar), cmdWmk(*this, "cmdWmk", &fraChar),
      cmdWmp(*this, "cmdWmp", &fraPodminky), cmdTi(*this, "cmdTi", &fraInterier), cmdFii(*this, "cmdFii", &fraInterier),
      cmdPridat(*this, "cmdPridat"), cmdKopie(*this, "cmdKopie"), cmdVymazat(*this, "cmdVymazat"),
      cmdUlozit(*this, "cmdUlozit"), cmdNeulozit(*this, "cmdNeulozit"), cmdPouzit(*this, "cmdPouzit"),
      cmdNavrat(*this, "cmdNavrat"), cmdGoTo(*this, "cmdGoTo"),
      txtLambda(*this, "txtLambda"), optPouzit(*this, "optPouzit"), chkShow(*this, "chkShow"),
      txtNazevClip(*this, "txtNazevClip", {0, 1}), txtLambdaPClip(*this, "txtLambdaPClip", {0, 1}),
      txtCpClip(*this, "txtCpClip", {0, 1}), txtRopClip(*this, "txtRopClip", {0, 1}),
      txtMipClip(*this, "txtMipClip", {0, 1}), txtDeltaPClip(*this, "txtDeltaPClip", {0, 1}),
      txtLambdaKClip(*this, "txtLambdaKClip", {0, 1}), txtZwClip(*this, "txtZwClip", {0, 1}),
      txtWmKClip(*this, "txtWmKClip", {0, 1}), txtFuClip(*this, "txtFuClip", {0, 1}),
      txtZ2Clip(*this, "txtZ2Clip", {0, 1}), tNotesClip(*this, "tNotesClip", {0, 1}),
      state_(state) {
  // The tab counts are set before the layout is applied, because a placement can put its control
  // on a numbered tab.
  SSTab2.setTabs(2);
  SSTab2.tabsPerRow = 2;
  SSTab1.setTabs(4);
  SSTab1.tabsPerRow = 4;
  vbf::applyLayout(*this, kFrmKatalogLayout);
  // These four trees are never shown from here; BuildTrees fills them together with the visible
  // tree of the same catalogue, one lambda and one mi tree for each.
  for (vbf::TreeView* hidden : {&trvLambda1, &trvMi1, &trvLambda2, &trvMi2}) hidden->setVisible(false);
  Data1.setVisible(false);  // the data controls work behind the trees
  Data2.setVisible(false);
  // Store and Don't store begin hidden because onResize gives them the left edges of Add and
  // Delete; only one of the two pairs should be in sight at a time.
  for (vbf::Control* hidden : std::initializer_list<vbf::Control*>{&txtLambda, &optPouzit, &chkShow, &cmdGoTo,
                                                                   &cmdUlozit, &cmdNeulozit})
    hidden->setVisible(false);
  for (vbf::CommandButton* marker : {&cmdLambdaP, &cmdCp, &cmdRop, &cmdMip, &cmdDeltaP, &cmdLambdaK, &cmdWmk,
                                     &cmdWmp, &cmdTi, &cmdFii}) {
    marker->setVisible(false);
    marker->setCaption("!");
  }
  // Each two-element Clip array is tied to one column name and handed over with both data
  // controls, so a field exists once for the own catalogue and once for the standard one. The
  // strings are database column names and must match the tables.
  const catalogues::TwinColumn twins[] = {
      {txtNazevClip, "nazev"}, {txtLambdaPClip, "LambdaP"}, {txtCpClip, "c"},      {txtRopClip, "Ro"},
      {txtMipClip, "Mi"},      {txtDeltaPClip, "delta"},    {txtLambdaKClip, "LambdaK"}, {txtZwClip, "Zw"},
      {txtWmKClip, "Wmk"},     {txtFuClip, "Fu"},           {txtZ2Clip, "z2"},      {tNotesClip, "Poznamka"},
  };
  catalogues::BindTwins(twins, Data1, Data2);
  txtLambda.setText("-100");
  optPouzit.setValue(true);
  chkShow.setValue(1);
  optVypoctova.setValue(true);
  optVnejsiStenova.setValue(true);
  // GetTlak reads the next two texts as numbers, so they hold usable values from the start: 21 for
  // the temperature and 50 for the relative humidity.
  txtWmp.setText("0");
  txtTi.setText("21");
  txtFii.setText("50");
  tNotes.setMultiLine(true);
  // These repeat the material's name beside their own labels and cannot be typed into; the name is
  // edited in txtNazev.
  for (int i = 0; i <= 2; ++i) txtNazev2[i].setLocked(true);
  for (int i = 0; i <= 1; ++i) txtMi[i].setLocked(true);  // read from the note
  cmbD.setStyle(vbf::ComboStyle::DropDownList);
  for (vbf::Shape* line : {&Shape2[0], &Shape2[2], &Shape1}) line->borderColor = vbf::Color{0x80000010};  // shadow
  // Tab 1 is the standard catalogue and tab 0 the own one, as loadTexts captions them. onLoad
  // relies on this choice when it asks ownShown() and locks the window.
  SSTab2.setTab(1);  // the standard catalogue when the window is first shown

  Load += [this] { onLoad(); };
  Resize += [this] { onResize(); };
  // Closing writes what is pending, but never a second material of a name the own catalogue holds:
  // the close box keeps the window with the duplicate-name warning, so the user may rename or discard.
  CloseBoxQuery += [this](bool& cancel) {
    // With nothing pending, or with a pending name that is still free, the window closes without a
    // question and Unload does the writing.
    if (!recordChanged_ || !pendingNameClashes()) return;
    runtime().host().beep();
    runtime().host().msgBox(texts::kDuplicateName, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, texts::kWarning);
    // txtNazev sits on SSTab1, so its first tab is brought forward before the box is given the
    // focus.
    SSTab1.setTab(0);
    (void)txtNazev.setFocus();
    catalogues::SelectAll(txtNazev);  // the focus may be there already: the name is ready to be retyped
    cancel = true;
  };
  Unload += [this] {
    // The clash is tested again because CloseBoxQuery covers only the close box; a window unloaded
    // in another way arrives here directly. A pending material with a clashing name is then
    // dropped instead of written.
    if (recordChanged_ && Data1.isOpen() && !pendingNameClashes()) {
      try {
        // An error from the write is swallowed, so the position below is still saved and the
        // closing goes on.
        Data1.recordset().update();  // closing writes what is pending, without a question
      } catch (const vbf::Error&) {
      }
    }
    savePosition();
  };
  // Any move of the record pointer, by a tree click, a search or a refresh, refreshes the title
  // and the tree selection through this one path.
  Data1.Reposition += [this] { showRecordCaption(true); };
  Data2.Reposition += [this] { showRecordCaption(false); };
  // A search move never writes what is pending; the standard catalogue never writes at all.
  Data1.Validate += [](int& action, bool& save) {
    if (action == vbf::dataAction::Find) save = false;
  };
  Data2.Validate += [](int&, bool& save) { save = false; };
  // The handlers are attached after the start values above are set, so setting those values does
  // not run them.
  wireFields();
  wireCommands();
  wireTreesAndTabs();
}

// The order carries dependencies: the paths are needed to open the databases, the open databases
// to fill the trees, and the sizes are recorded last because they switch onResize on.
void frmKatalog::onLoad() {
  // The frame's height depends on the screen resolution, so the designed value is replaced at load
  // time.
  Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  for (vbf::CommandButton* b : {&cmdFind, &cmdFind2, &cmdSet, &Command1}) vbf::SetFlatBorder(*b);
  loadTexts();
  // The openers find the two files whatever their letter case; the window opens the same files.
  auto file = [](const std::string& folder, const char* name) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    // When no spelling of the name is found the path is used as written, so a missing file is
    // carried on to openDatabases and reported there.
    return common::FindFileIgnoringCase(path).value_or(path).string();
  };
  ownPath_ = file(state_.dirs.UserMaterialCatalogueDir, "vivur32.mdb");
  standardPath_ = file(state_.dirs.MaterialCatalogueDir, "vivur32bp.mdb");
  // Armed on each load; loadCatalogues uses each flag up when it selects the first material of
  // that catalogue.
  ownFirstShow_ = standardFirstShow_ = true;
  if (!openDatabases()) {
    // chkShow was set to 1 in the constructor; 0 marks a load that could not open its databases.
    // The early return also skips the trees, the settings and the recorded sizes.
    chkShow.setValue(0);
    return;
  }
  loadCatalogues();
  // Cleared after the trees are filled and the first materials selected, so nothing those steps
  // set off counts as an edit to be written on closing.
  recordChanged_ = nameChanged_ = false;
  readCatalogueSettings();
  // The window opens on the standard catalogue: it opens locked as switching to that tab locks it.
  if (!ownShown()) lockForStandardCatalogue();
  // From here on onResize works: the loaded height becomes the fixed height and the loaded width
  // the smallest width.
  loadedHeight_ = height();
  loadedWidth_ = width();
}

// The title set here is only the starting one; showRecordCaption replaces it as soon as a record
// becomes current.
void frmKatalog::loadTexts() {
  setCaption(texts::kCaptionStandard);
  SSTab1.setTabCaption(0, "Návrhové hodnoty");
  SSTab1.setTabCaption(1, "Podmínky působení");
  SSTab1.setTabCaption(2, "Tloušťka a další údaje");
  SSTab1.setTabCaption(3, "Poznámka");
  SSTab2.setTabCaption(0, "Vlastní katalog");
  SSTab2.setTabCaption(1, "Standardní katalog");
  lblNazev.setCaption("Název:");
  for (int i = 0; i <= 2; ++i) lblNazev2[i].setCaption("Název:");
  Frame3D8.setCaption("Návrhové hodnoty:");
  lblLambdaP.setCaption("Součinitel tepelné vodivosti  Lambda,u:");
  lblCp.setCaption("Měrná tepelná kapacita  C,u:");
  lblRop.setCaption("Objemová hmotnost  Ro,u:");
  lblMip.setCaption("Faktor difuzního odporu  Mi,u:");
  lblDeltaP.setCaption("Součinitel difuze vodní páry  Delta,u:");
  // The array and the loop bound belong to the five lblUnit elements 0 to 4. The diffusion
  // resistance factor is a plain ratio, which is why four of the units serve the five design
  // values, with W/mK given a second time at the end.
  const char* units[] = {"W/mK", "J/kgK", "kg/m3", ".10^-9 s", "W/mK"};
  for (int i = 0; i <= 4; ++i) lblUnit[i].setCaption(units[i]);
  fraLambdaChoice.setCaption("Pro součinitel tepelné vodivosti Lambda použít:");
  optVypoctova.setCaption("návrhovou hodnotu");
  optCharakter.setCaption("charakteristickou hodnotu");
  optVypoctena.setCaption("vypočtenou hodnotu na základě součinitelů podmínek působení");
  cmdPouzit.setCaption("Použít materiál");
  cmdNavrat.setCaption("Návrat bez výběru");
  cmdPridat.setCaption("Přidat materiál");
  cmdVymazat.setCaption("Vymazat materiál");
  cmdUlozit.setCaption("Uložit materiál");
  cmdNeulozit.setCaption("Neuložit");
  cmdGoTo.setCaption("OK");
  cmdKopie.setCaption("Kopírovat materiál");
  cmdFind.setCaption("Vyhledat materiál");
  cmdFind2.setCaption("Vyhledat materiál");
  cmdSet.setPicture(common::ToolbarPicturePath("KATTEP.bmp"));  // a thermometer: the measuring temperature
  cmdSet.setToolTipText("Nastaví teplotu pro přepočet delta-mi");
  Command1.setCaption("Info");
  fraChar.setCaption("Charakteristické hodnoty:");
  lblLambdaK.setCaption("Souč.tepelné vodivosti LambdaK:");
  lblZw.setCaption("Vlhkostní součinitel materiálu Zu dle ČSN 730540-3:");
  lblWmk.setCaption("Hmotnostní vlhkost u,23/80:");
  lblFu.setCaption("Převodní vlhkostní faktor f,u podle EN ISO 10456:");
  fraKonstrukce.setCaption("Konstrukce:");
  optVnejsiStenova.setCaption("vnější stěnová");
  optVnejsiStresni.setCaption("vnější střešní");
  optVnitrni.setCaption("vnitřní");
  fraPodminky.setCaption("Podmínky působení:");
  lblZ2.setCaption("Součinitel materiálu Z2:");
  lblWmp.setCaption("Hmotnostní vlhkost u,exp:");
  lblWmpHint.setCaption("Tato hodnota se stanoví experimentálně. Pokud není známa, ponechte nulovou hodnotu.");
  fraInterier.setCaption("Parametry interiéru:");
  lblTi.setCaption("Teplota Tai:");
  lblFii.setCaption("Relativní vlhkost Fii:");
  chkKondenzuje.setCaption("vod.pára kondenzuje v konstrukci");
  chkNaStyku.setCaption("materiál je na styku s povětrností");
  lblD.setCaption("Výrobní tloušťka materiálu:");
  // The hints on this tab tell the user the note syntax that fillThicknessList and fillMuValues
  // depend on. Change the wording and the note parsing together, or notes written as instructed
  // will no longer be understood.
  lblDHint1.setCaption(
      "Poznámka: Pokud budete chtít zobrazit tloušťky materiálu na této záložce, je třeba je zapsat  na záložku "
      "Poznámka ve tvaru:");
  lblDPattern.setCaption("d=aaa;aaa;aaa;aaa mm");
  lblDHint2.setCaption("kde aaa jsou jednotlivé tloušťky materiálu v mm.");
  lblDHint3.setCaption("Desetinnou část čísel aaa je možné oddělit tečkou nebo čárkou.");
  lblMiHint1.setCaption(
      "Poznámka: Pokud budete chtít zadat hodnotu faktoru difuzního odporu materiálu odlišnou pro zimní a pro "
      "letní období, je třeba tyto hodnoty zapsat na záložku Poznámka ve tvaru:             mi=mw/ms [-]");
  lblMiHint2.setCaption("kde mw je faktor dif. odporu v zimním období a ms v období letním.");
  lblMiHint3.setCaption("Případnou desetinnou část čísel je možné oddělit tečkou nebo čárkou.");
  lblMi[0].setCaption("Faktor difuzního odporu v zimě:");
  lblMi[1].setCaption(" ... a v létě:");
}

// Runs after openDatabases, which has already opened the own catalogue read-only when the option
// is off; here the buttons that would change it follow.
void frmKatalog::readCatalogueSettings() {
  const catalogues::CatalogueOptions options =
      catalogues::ReadCatalogueOptions(state_.store, catalogues::kMaterialSection);
  if (!options.enabled) {
    cmdPridat.setEnabled(false);
    cmdKopie.setEnabled(false);
    cmdVymazat.setEnabled(false);
    Data1.readOnly = true;  // from the next refresh
  }
  // The default text is written with a point, so it is understood whatever decimal separator the
  // user works with.
  const std::string stored = state_.store.get(shell::kAppKey, shell::kSettingsSection, "TepDifFunc", "0.18824");
  // The stored text is read with a point first and, if that gives 0, once more with a comma, so a
  // value saved under either convention is accepted. A text that yields 0 both ways leaves the
  // permeability at 0.
  float permeability = common::TextToNumber(stored, '.');
  if (permeability == 0) permeability = common::TextToNumber(stored, ',');
  airPermeability_ = permeability;
}

// Opens the own catalogue and then the standard one, and stops at the first that fails, so the
// user sees one message naming that database. Success means that both are open, which
// loadCatalogues takes for granted.
bool frmKatalog::openDatabases() {
  const catalogues::CatalogueOptions options =
      catalogues::ReadCatalogueOptions(state_.store, catalogues::kMaterialSection);
  // Despite its name this query serves both databases; the two tables must therefore share the
  // table name and these columns, and both follow the same sorting option.
  const std::string own_select = catalogues::CatalogueSelect("katalog", "Kategorie", "nazev", options.sorting);
  struct Catalogue {
    vbf::DataControl& data;
    const std::string& path;
    bool read_only;
    const char* name;
  };
  // The standard catalogue is read-only in every case, the own one only when editing is switched
  // off in the settings.
  const Catalogue both[] = {{Data1, ownPath_, !options.enabled, " VIVUR32.MDB "},
                            {Data2, standardPath_, true, " VIVUR32BP.MDB "}};
  for (const Catalogue& c : both) {
    if (catalogues::OpenCatalogue(c.data, c.path, c.read_only, own_select)) continue;
    runtime().host().beep();
    runtime().host().msgBox(std::string(texts::kDatabase) + c.name + std::string(texts::kCannotOpen),
                            vbf::MsgButtons::OK, vbf::MsgIcon::Critical, texts::kWarning);
    return false;
  }
  return true;
}

// The trees are rebuilt on each call, but the jump to the first material and the first tab happens
// once per load, so a later call does not take the user away from the current material.
void frmKatalog::loadCatalogues() {
  buildOwnTrees();
  buildStandardTrees();
  if (ownFirstShow_) {
    SSTab1.setTab(0);
    ownFirstShow_ = false;
    SelectFirstMaterial(TreeView1);
  }
  if (standardFirstShow_) {
    SSTab1.setTab(0);
    standardFirstShow_ = false;
    // The standard catalogue is the one in front when the window opens, so its first material is
    // also run through the click handler. An empty catalogue selects nothing and skips that step.
    if (SelectFirstMaterial(TreeView2)) onTreeClick(false);
  }
}

// The rows are read through a clone of the recordset, so walking over them leaves the current
// record of Data1 where it is and sets off no Reposition. The count beneath the tree is the number
// of materials, without the category nodes.
void frmKatalog::buildOwnTrees() {
  const auto rows = ReadMaterialRows(Data1.recordset().clone(), state_.decimalSeparator());
  BuildTrees(rows, {TreeView1, trvLambda1, trvMi1});
  CollapseTree(TreeView1);
  SSPanel3.setCaption(std::to_string(rows.size()) + std::string(texts::kItems));
}

// The standard catalogue's counterpart, with its own three trees and its count in SSPanel1. The
// two are separate so that one catalogue can be rebuilt without the other.
void frmKatalog::buildStandardTrees() {
  const auto rows = ReadMaterialRows(Data2.recordset().clone(), state_.decimalSeparator());
  BuildTrees(rows, {TreeView2, trvLambda2, trvMi2});
  CollapseTree(TreeView2);
  SSPanel1.setCaption(std::to_string(rows.size()) + std::string(texts::kItems));
}

// A database error gives an empty text, so callers cannot tell a field that failed to read from
// one that is blank.
std::string frmKatalog::fieldText(vbf::DataControl& data, std::string_view column) const {
  try {
    return data.recordset().fieldText(column);
  } catch (const vbf::Error&) {
    return {};
  }
}

// Builds the title from the catalogue's name, three blanks and the category of the current record.
// A closed catalogue, a missing record, an empty category or a read error each leave the plain
// catalogue name.
std::string frmKatalog::catalogueCaption(bool own) {
  vbf::DataControl& data = own ? Data1 : Data2;
  std::string caption(own ? texts::kCaptionOwn : texts::kCaptionStandard);
  if (!data.isOpen()) return caption;
  auto& rows = data.recordset();
  // Before the first or after the last row there is no current record, and reading a field would
  // fail.
  if (rows.eof() || rows.bof()) return caption;
  try {
    const std::string category = rows.fieldText("Kategorie");
    if (!category.empty()) caption += "   " + category;
  } catch (const vbf::Error&) {
  }
  return caption;
}

// Keeps the title and the tree in step with the current record. It is called on every Reposition,
// including moves during opening or in an empty catalogue, hence the two early returns.
void frmKatalog::showRecordCaption(bool own) {
  vbf::DataControl& data = own ? Data1 : Data2;
  if (!data.isOpen()) return;
  auto& rows = data.recordset();
  if (rows.eof() || rows.bof()) return;
  setCaption(catalogueCaption(own));
  vbf::TreeView& tree = own ? TreeView1 : TreeView2;
  const std::string name = fieldText(data, "nazev");
  // Nodes are numbered from 1 and compared by their text, since the tree offers the material's
  // name and no record position here. When no node matches, the selection stays as it was.
  for (int i = 1; i <= tree.nodeCount(); ++i) {
    if (tree.node(i).text != name) continue;
    // Selecting a material opens its category, as the tree does for any selection, so the current
    // material is in sight (after a write the rebuilt tree is collapsed).
    tree.ensureVisible(tree.node(i));
    tree.setSelectedItem(&tree.node(i));
    break;
  }
}

// Rebuilds the list from the current note. A single thickness is selected at once; with d=50;80 mm
// in the note both are listed and neither is selected, which leaves the choice to the user.
void frmKatalog::fillThicknessList() {
  cmbD.clear();
  const char sep = state_.decimalSeparator();
  // The note may use a point or a comma, as the hint on the tab allows, while the list shows the
  // separator in use.
  for (const float d : ThicknessesFromNote(tNotes.text(), sep)) cmbD.addItem(common::SingleText(d, sep));
  if (cmbD.listCount() == 1) cmbD.setListIndex(0);
}

// Both seasons start with the material's single factor, and a winter and summer pair in the note
// replaces them together. With mi=50/80 and a comma as separator the boxes show 50,0 and 80,0;
// without such a pair both repeat txtMip.
void frmKatalog::fillMuValues() {
  txtMi[0].setText(txtMip.text());
  txtMi[1].setText(txtMip.text());
  const char sep = state_.decimalSeparator();
  if (const auto mu = SeasonalMuFromNote(tNotes.text(), sep)) {
    txtMi[0].setText(common::FormatPattern(mu->winter, "####0.0", sep));
    txtMi[1].setText(common::FormatPattern(mu->summer, "####0.0", sep));
  }
}

// Only the width is adjustable, and all extra width goes to the catalogue side. Positions are
// worked out from the designed layout plus the growth, not from the current ones, so repeated
// resizing does not add up: 600 twips wider moves SSTab1 right by 600 and widens the trees by 600.
void frmKatalog::onResize() {
  constexpr vbf::Twips kButtonStep = 2580;
  // Resize events that arrive before onLoad has recorded the sizes, or after a failed load, have
  // nothing to measure against.
  if (loadedHeight_ == 0) return;
  // Setting the size inside this handler can raise Resize again; the comparisons end that, because
  // on the second pass the size already fits.
  if (height() != loadedHeight_) setHeight(loadedHeight_);
  if (width() < loadedWidth_) setWidth(loadedWidth_);
  const vbf::Twips w = width();
  const vbf::Twips grow = w - loadedWidth_;
  auto designed = [](std::string_view name) {
    for (const vbf::ControlPlacement& p : kFrmKatalogLayout.controls)
      if (p.control == name) return p;
    // An unknown name yields an empty placement with zero position and width, so a control added
    // to the lists below needs an entry in the layout table.
    return vbf::ControlPlacement{};
  };
  SSTab1.setLeft(designed("SSTab1").left + grow);
  SSTab2.setWidth(designed("SSTab2").width + grow);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&TreeView1, &TreeView2, &cmdFind, &cmdFind2,
                                                              &SSPanel3, &SSPanel1})
    c->setWidth(designed(c->name()).width + grow);
  // The separator lines follow the tab frames, so they come after both frames have been given
  // their new place and width.
  Shape2[0].setLeft(SSTab1.left() - 15);
  Shape2[2].setWidth(SSTab2.width() + 75);
  Shape1.setWidth(scaleWidth());  // the band spans the window inside its borders
  // Each of these lines reads a left edge set before it, so the order matters: Delete follows Add,
  // Don't store follows Delete, and Use follows Return. With Add at 120, Delete lands at 120 +
  // 2580 = 2700.
  cmdVymazat.setLeft(cmdPridat.left() + kButtonStep);
  cmdUlozit.setLeft(cmdPridat.left());
  cmdNeulozit.setLeft(cmdVymazat.left());
  // Return is aligned to the right edge of SSTab1, so it moves with the frame as the window
  // widens.
  cmdNavrat.setLeft(SSTab1.left() + SSTab1.width() - cmdNavrat.width());
  cmdPouzit.setLeft(cmdNavrat.left() - kButtonStep);
}

// Called while unloading; a failure to save the position is ignored, since the window is going
// away in any case.
void frmKatalog::savePosition() { (void)shell::SaveFormPosition(state_.store, *this, "frmKatalog"); }

// The result is in pixels as the host's screen reports it, unlike the twips used for the window's
// other measures.
int frmKatalog::TitleBarHeight() const { return runtime().host().screen().captionPixels(); }

// Turns the interior temperature and relative humidity into a partial vapour pressure and keeps
// only the band it falls in. The result is stored in band_, so it has to be called again after
// either text changes. With the start values 21 and 50 the pressure is half the saturation
// pressure at 21 degrees.
void frmKatalog::GetTlak() {
  const char sep = state_.decimalSeparator();
  band_ = common::VapourBand(common::PartialVapourPressure(common::TextToNumber(txtTi.text(), sep),
                                                           common::TextToNumber(txtFii.text(), sep)));
}

}  // namespace materials
