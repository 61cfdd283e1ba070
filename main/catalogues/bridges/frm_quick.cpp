// frm_quick.cpp
#include "main/catalogues/bridges/frm_quick.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "common/file_paths.h"
#include "common/number_format.h"
#include "common/program_folder.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/catalogues/bridges/bridge_fields.h"
#include "main/catalogues/bridges/bridge_texts.h"
#include "main/catalogues/common/field_entry.h"
#include "main/catalogues/bridges/detail_drawing.h"
#include "main/catalogues/bridges/form_layouts.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/catalogues/bridges/trn_writer.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/shell/help_text.h"
#include "main/shell/window_placement.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace bridges {
namespace {

namespace fs = std::filesystem;
using common::str;

// These five captions go to Label1[13] to Label1[17] and name txtString[0] to txtString[4] in the
// same order, so the two sets must be reordered together.
constexpr std::array<const char*, 5> kDescriptionLabels{"Název úlohy - detailu:", "Zpracovatel:", "Datum:", "Zakázka:",
                                                        "Varianta:"};
// The surface types and their coefficients; the first, the general type, leaves the box as it is.
struct SurfaceType {
  // Shown in the list in array order, so an entry's position here is also its list index.
  const char* name;
  // Written into the coefficient box when the entry is picked. The value of entry 0 is not used,
  // because both setters leave at index 0.
  double value;
};
// These entries fill cmbAlfa and set txtNumber[5]. The list index is used directly as the array
// index, so a new type may go anywhere after the first entry, but the general type must stay at
// position 0.
constexpr std::array<SurfaceType, 14> kSurfaceTypes{{{"obecný", 0},
                                                     {"vnější, zima", 23},
                                                     {"vnější, zima, nad 1000 m.n.m.", 30},
                                                     {"vnější, léto", 15},
                                                     {"vnější, zima, provětr.dutina", 11.5},
                                                     {"vnější, léto, provětr.dutina", 7.5},
                                                     {"vnitřní svislý", 8},
                                                     {"vnitřní vodorovný, tep.tok nahoru", 8},
                                                     {"vnitřní vodorovný, tep.tok dolů", 6},
                                                     {"vnitřní kout svislý", 5.2},
                                                     {"vnitřní kout vodorovný", 4.7},
                                                     {"vnitřní svislý, stáje", 14},
                                                     {"vnitřní vodorovný, stáje", 14},
                                                     {"na kontaktu se zeminou", 1000}}};
// Same convention as the surface types, for cmbAlfaPd and txtNumber[7]: position 0 is the entry
// that changes nothing.
constexpr std::array<SurfaceType, 4> kVapourTypes{
    {{"obecný", 0}, {"vnější", 20}, {"vnitřní", 10}, {"vnitřní - skla u oken", 10.1}}};

// Order follows txtNumber[4] to txtNumber[7]: temperature, heat transfer coefficient, humidity,
// vapour transfer coefficient. LoadResources puts them on Label1[9] to Label1[12].
constexpr std::array<const char*, 4> kConditionLabels{"Teplota:", "Součinitel přestupu tepla:", "Relativní vlhkost:",
                                                      "Souč. přestupu vodní páry:"};

// Enter moves forward and Ctrl+Left back around a ring of fields.
void WireFocusRing(std::initializer_list<vbf::TextBox*> fields) {
  // Copied into a vector because an initializer_list has no index operator, and the neighbours are
  // found by position.
  const std::vector<vbf::TextBox*> ring(fields);
  for (std::size_t k = 0; k < ring.size(); ++k) {
    // The modulo closes the ring. With four fields, k = 3 gives (3 + 1) % 4 = 0, so Enter in the
    // last field goes to the first.
    vbf::TextBox* next = ring[(k + 1) % ring.size()];
    // Adding the size before subtracting keeps the unsigned index from wrapping below zero: with
    // four fields, k = 0 gives (0 + 4 - 1) % 4 = 3, the last field.
    vbf::TextBox* previous = ring[(k + ring.size() - 1) % ring.size()];
    // The two neighbours are captured by value as pointers, since the loop variables are gone when
    // a key arrives. The text boxes themselves must outlive the handlers, which holds for members
    // of the form.
    ring[k]->KeyDown += [next, previous](int& code, int shift) {
      if (code == vbf::key::Return) (void)next->setFocus();
      else if (code == vbf::key::Left && (shift & vbf::key::CtrlMask)) (void)previous->setFocus();
    };
  }
}

}  // namespace

// Builds the window in a fixed sequence: containers and styles, layout, captions, starting states,
// then handlers. The starting states are set before this class attaches its own handlers, so they
// do not run through them. No detail is read here; LoadDetail has to succeed before the form is
// shown.
frmQuick::frmQuick(vbf::Runtime& rt, shell::ShellState& state, BridgeSession& session)
    : vbf::Form(rt, "frmQuick"), SSTab1(*this, "SSTab1"),
      Label1(*this, "Label1", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}, &SSTab1),
      cmbAIndex(*this, "cmbAIndex", {0, 1}, &SSTab1), Picture1(*this, "Picture1", &SSTab1),
      SSTab2(*this, "SSTab2", &SSTab1), txtNazev(*this, "txtNazev", &SSTab2),
      txtNumber(*this, "txtNumber", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &SSTab2), cmdNumber(*this, "cmdNumber", {0, 1, 4, 5, 6, 7}, &SSTab2),
      cmdKatalog(*this, "cmdKatalog", &SSTab2), imgHelp(*this, "imgHelp", &SSTab2), imgL(*this, "imgL", &SSTab2),
      Frame3D1(*this, "Frame3D1", &SSTab2), optBarva(*this, "optBarva", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &Frame3D1),
      shpBarva(*this, "shpBarva", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, &Frame3D1),
      chkProvaz(*this, "chkProvaz", &SSTab2), Frame1(*this, "Frame1", &SSTab2), Frame2(*this, "Frame2", &Frame1),
      Frame3(*this, "Frame3", &Frame1), Frame4(*this, "Frame4", &SSTab2), optSirka(*this, "optSirka", {0, 1}, &Frame2),
      optVyska(*this, "optVyska", {0, 1}, &Frame3), optIter(*this, "optIter", {0, 1}, &Frame4),
      Label7(*this, "Label7", &Frame4), Label8(*this, "Label8", &SSTab1), chkSirka(*this, "chkSirka", &Frame4), chkVyska(*this, "chkVyska", &Frame4),
      cmdAAkt(*this, "cmdAAkt", &SSTab1), Label6(*this, "Label6", {0, 1}, &SSTab1),
      Image3(*this, "Image3", &SSTab1), cmbBIndex(*this, "cmbBIndex", &SSTab1), cmbAlfa(*this, "cmbAlfa", &SSTab1),
      cmbAlfaPd(*this, "cmbAlfaPd", &SSTab1),
      Picture2(*this, "Picture2", &SSTab1), cmdBAkt(*this, "cmdBAkt", &SSTab1), Image4(*this, "Image4", &SSTab1),
      txtString(*this, "txtString", {0, 1, 2, 3, 4}, &SSTab1),
      imgT(*this, "imgT", {0, 1}, &SSTab1),
      Label5(*this, "Label5"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), state_(state), session_(session) {
  SSTab1.setTabs(3);
  SSTab2.setTabs(3);
  // The condition fields lie on the condition tab, not on the region parameters.
  for (int i = 4; i <= 7; ++i) txtNumber[i].setContainer(&SSTab1), cmdNumber[i].setContainer(&SSTab1);
  for (int i : {8, 9}) txtNumber[i].setContainer(&SSTab1);
  // The second region list chooses the region whose size is kept, so it belongs with the iteration
  // settings in Frame4 and disappears with that frame.
  cmbAIndex[1].setContainer(&Frame4);
  for (int i : {3, 4, 5, 6, 7}) Label1[i].setContainer(&SSTab2);
  Label1[21].setContainer(&SSTab2);
  for (int k = 0; k < 2; ++k) cmbAIndex[k].setStyle(vbf::ComboStyle::DropDownList);
  cmbBIndex.setStyle(vbf::ComboStyle::DropDownList);
  for (vbf::ComboBox* c : {&cmbAlfa, &cmbAlfaPd}) c->setStyle(vbf::ComboStyle::DropDownList);
  cmbAIndex[0].setDropDownRows(30);
  for (vbf::PictureBox* p : {&Picture1, &Picture2}) {
    p->autoRedraw = true;
    p->canvas().setBackColor(platform::draw::rgb(255, 255, 255));
  }
  // Swatch k, option button k and a region's colorIndex share one numbering, 0 to 14, which is why
  // the palette can be read with the loop counter.
  for (int k = 0; k <= 14; ++k) {
    shpBarva[k].fillStyle = 0;
    shpBarva[k].fillColor = vbf::Color{PaletteColour(k).v};
  }
  vbf::applyLayout(*this, kQuickEditorLayout);
  LoadResources();
  SSTab1.setTabEnabled(1, false);
  SSTab1.setTabEnabled(2, false);
  txtNumber[1].setEnabled(false);  // Mu comes only with a material from the catalogue
  txtNumber[1].setTabStop(false);
  Label5.setVisible(false);
  Label8.setVisible(false);
  Image3.setPicture(common::ToolbarPicturePath("WARN.bmp"));
  Image3.setStretch(true);
  Image4.setPicture(common::ToolbarPicturePath("WARN.bmp"));
  Image4.setStretch(true);
  cmdBAkt.setCaption("U&ložit změny parametrů do paměti");
  setRegionChanged(false);
  setConditionChanged(false);
  cmdKatalog.setFlatBorder(true);
  cmdAAkt.setFlatBorder(true);
  // The first option of each pair is the default. wireSettings later reads optIter to set the
  // matching enabled states, so these values must be in place before it is called.
  optSirka[0].setValue(true);
  optVyska[0].setValue(true);
  optIter[0].setValue(true);
  // Frame4 belongs to linked resizing. It starts hidden, and the Click handler of chkProvaz shows
  // it once linking is turned on.
  Frame4.setVisible(false);
  // Fills the boxes once, on the first activation after a successful load. Without the flag, a
  // later activation would load the stored values over what the user has typed and not yet stored.
  Activate += [this] {
    if (!session_.quickEditAccepted || !firstActivation_) return;
    showRegion();
    showGroup();
    firstActivation_ = false;
  };
  cmbAIndex[0].Click += [this] { showRegion(); };
  // Choosing the kept region only hatches it in the scheme; the parameter boxes go on showing the
  // region picked in the first list.
  cmbAIndex[1].Click += [this] {
    const int i = cmbAIndex[1].listIndex();
    if (i >= 0 && i <= session_.detail.model.regionLast()) drawScheme(i);
  };
  cmbBIndex.Click += [this] { showGroup(); };
  cmbAlfa.Click += [this] { SetSurfaceCoefficientFromType(); };
  cmbAlfaPd.Click += [this] { SetVapourCoefficientFromType(); };
  Picture1.MouseDown += [this](int, int, vbf::Twips x, vbf::Twips y) {
    // The size is a divisor below, so a picture without width or height is left out.
    if (Picture1.width() <= 0 || Picture1.height() <= 0) return;
    // Scales the click from the picture's size to the drawing's square of kSchemeSize. A click at
    // half the width becomes kSchemeSize / 2, whatever size the layout gives the picture.
    const int hit = HitTestRegion(session_.detail.model, x * kSchemeSize / Picture1.width(), y * kSchemeSize / Picture1.height());
    if (hit < 0) return;
    // Passing through -1 makes the selection a change even when the hit region is already the
    // current one. showRegion returns at once for -1, so nothing is drawn for the step in between.
    cmbAIndex[0].setListIndex(-1);
    cmbAIndex[0].setListIndex(hit);
  };
  cmdAAkt.Click += [this] { storeRegion(); };
  cmdBAkt.Click += [this] { storeCondition(); };
  cmdOK.Click += [this] { onOK(); };
  // Cancel closes without asking about unstored values. Whether the changes stored in memory
  // survive is decided in RunQuickEditor.
  cmdZrusit.Click += [this] { (void)unload(); };
  cmdKatalog.Click += [this] {
    TakeMaterialFromCatalogue();
    (void)txtNumber[2].setFocus();
  };
  wireRegionFields();
  wireSettings();
  wireConditionFields();
  wireDescriptionFields();
  // Attached after the other field handlers: those rewrite the text on leaving a field, and a text
  // change hides the limit marker. The limit check should therefore come after the formatting.
  wireLimitsAndKeys();
  imgHelp.setCaption("?");
  imgL.setCaption("L");
  imgHelp.Click += [this] {
    runtime().setMousePointer(vbf::kHourglassPointer);
    shell::frmHELP2 help(runtime());
    shell::PlaceForm(help, state_.placement());
    help.txtHelp.setText(
        "Lambda je návrhová hodnota součinitele tepelné vodivosti dané oblasti, stanovená dle ČSN 730540-3, čl. "
        "5.2.1 a tab.A1, A2, B1, C1 a C2.\r\nJednotka [W/mK].\r\n\r\nMinimální rozměr pro šířku i výšku oblasti je "
        "1 mm. Pokud je zadávaná oblast užší, je nutné přepočítat její materiálové charakteristiky tak, aby výsledný "
        "tepelný odpor zůstal i při tl. 1 mm stejný.\r\n\r\nKATALOG materiálů je přístupný přes tlačítko Katalog.");
    // The pointer goes back to normal before the modal show, otherwise the hourglass would stay
    // for as long as the help is open.
    runtime().setMousePointer(0);
    help.show(true);
  };
  imgL.Click += [this] {  // the conductivity of an air layer or a non-uniform layer
    const auto lambda = layerconductivity::AskLayerConductivity(
        runtime(), state_, [this] { return materials::ChooseMaterial(runtime(), state_); }, number(0));
    // No result leaves the conductivity box as it was. A result is first brought to the current
    // decimal separator, because number() reads the box with that separator.
    if (lambda) {
      std::string text = *lambda;
      common::FixDecimalSeparator(text, state_.decimalSeparator());
      txtNumber[0].setText(text);
    }
    (void)txtNumber[0].setFocus();
  };
}

// Attaches the limit markers and the Enter rings. The check only warns: it neither corrects the
// text nor stops a value from being stored, which is judged separately when the region or
// condition is stored.
void frmQuick::wireLimitsAndKeys() {
  // A value outside its usual limits (with the option "Control" on): a beep and a marker beside the
  // narrowed field; the marker's click shows the limits, typing takes it away.
  struct Limits {
    // Index into both txtNumber and cmdNumber, so a field listed here needs a marker button with
    // the same index. Width and height, fields 2 and 3, have none.
    int field;
    float low, high;
    // Goes into the limits message as the name of the quantity, hence the Czech genitive.
    const char* name;
  };
  static constexpr std::array<Limits, 6> kLimits{{{0, 0.01f, 1000, "souč. tep. vodivosti"},
                                                  {1, 0, 10000000, "faktoru dif. odporu"},
                                                  {4, -100, 1000, "teploty"},
                                                  {5, 1, 1000, "souč. přestupu tepla"},
                                                  {6, 0, 100, "relativní vlhkosti"},
                                                  {7, 0, 20, "souč.přestupu vodní páry"}}};
  // Both widths are taken once from field 0 and its button and used for the six fields, so those
  // boxes must share one width. The layout has to be applied before this line. The narrowed box
  // gives up exactly the width of the marker button.
  const vbf::Twips full = txtNumber[0].width(), narrow = full - cmdNumber[0].width();
  for (const Limits& l : kLimits) {
    const int i = l.field;
    cmdNumber[i].setCaption("!");
    cmdNumber[i].setVisible(false);
    // Captures the index and the width by value, because the copies held by the event handlers are
    // used long after this method has returned.
    const auto hideMarker = [this, i, full] {
      cmdNumber[i].setVisible(false);
      txtNumber[i].setWidth(full);
    };
    txtNumber[i].Change += hideMarker;
    // Runs on leaving the field, so a half-typed number is not judged: typing 23 into field 5
    // passes through 2 without any check.
    txtNumber[i].LostFocus += [this, i, l, narrow] {
      if (!state_.options.CheckLimits || !common::IsOutsideLimits(number(i), l.low, l.high)) return;
      runtime().host().beep();
      txtNumber[i].setWidth(narrow);
      cmdNumber[i].setVisible(true);
    };
    cmdNumber[i].Click += [this, i, l, hideMarker] {
      common::CheckValueLimits(runtime().host(), l.name, number(i), l.low, l.high, state_.decimalSeparator());
      hideMarker();
      // Field 1 is disabled in the constructor, so focus may return only to a box that can take
      // it.
      if (txtNumber[i].enabled()) (void)txtNumber[i].setFocus();
    };
  }
  // The ring name, conductivity, width, height, and the ring of the four condition values.
  WireFocusRing({&txtNazev, &txtNumber[0], &txtNumber[2], &txtNumber[3]});
  WireFocusRing({&txtNumber[4], &txtNumber[5], &txtNumber[6], &txtNumber[7]});
}

// The description tab (kept disabled): the detail's texts, the solar absorptance and the indoor
// humidity with their help; the window neither fills nor reads them.
void frmQuick::wireDescriptionFields() {
  const char sep = state_.decimalSeparator();
  for (int i : {8, 9}) {
    catalogues::NumberFieldKeys(runtime().host(), txtNumber[i], [sep] { return sep; });
    txtNumber[i].LostFocus += [this, i, sep] {
      // Absorptance gets two fixed decimals, so 0.6 becomes 0.60. Humidity gets one decimal and a
      // second only when needed: 50 becomes 50.0 and 50.25 stays.
      txtNumber[i].setText(common::FormatPattern(number(i), i == 8 ? "#0.00" : "############0.0#", sep));
    };
  }
  for (int k = 0; k < 5; ++k) {
    vbf::TextBox& box = txtString[k];
    // The captured reference leads to the array's text box and not to the loop variable, so it
    // remains valid after the loop.
    box.GotFocus += [&box] {
      box.setText(Trim(box.text()));
      catalogues::SelectAll(box);
    };
    box.LostFocus += [&box] { box.setText(Trim(box.text())); };
    box.KeyPress += [](int& key) {
      if (key == 13 || key == ',') key = 0;  // neither moves nor belongs in the stored line
    };
  }
  // Absorptance, humidity and the five texts.
  WireFocusRing({&txtNumber[8], &txtNumber[9], &txtString[0], &txtString[1], &txtString[2], &txtString[3],
                 &txtString[4]});
  // Static storage lets the click handlers read the texts after this method has returned. The
  // index matches imgT: 0 explains absorptance, 1 humidity.
  static constexpr std::array<const char*, 2> kHelp{
      "Součinitel pohltivosti slunečního záření závisí na typu a barvě vnějšího povrchu detailu. Nejčastější hodnoty "
      "jsou uvedeny v ČSN 730540-3.\r\n\r\nVždy se jedná o číslo od 0 do 1.\r\n\r\nPokud nechcete zahrnout vliv "
      "slunečního záření do přibližné celoroční bilance vodní páry, zadejte nulovou hodnotu.",
      "S hodnotou relativní vlhkosti se bude dále v programu počítat při stanovení teploty rosného bodu a při výpočtu "
      "přibližné celoroční bilance vodní páry.\r\n\r\nPokud lze pro interiér nalézt více hodnot relativní vlhkosti, "
      "zadejte do položky maximální relativní vlhkost."};
  for (int k = 0; k < 2; ++k) {
    imgT[k].setCaption("?");
    imgT[k].Click += [this, k] {
      runtime().setMousePointer(vbf::kHourglassPointer);
      shell::frmHELP2 help(runtime());
      shell::PlaceForm(help, state_.placement());
      help.txtHelp.setText(kHelp[static_cast<std::size_t>(k)]);
      runtime().setMousePointer(0);
      help.show(true);
    };
  }
}

void frmQuick::wireConditionFields() {
  const char sep = state_.decimalSeparator();
  for (int i = 4; i <= 7; ++i) {
    catalogues::NumberFieldKeys(runtime().host(), txtNumber[i], [sep] { return sep; });
    // Every edit of one of the four values compares the whole group again, which switches the
    // store button and the warning on or off.
    txtNumber[i].Change += [this] { compareCondition(); };
    txtNumber[i].LostFocus += [this, i, sep] {
      txtNumber[i].setText(common::FormatPattern(number(i), "############0.0#", sep));
    };
  }
  // Typing another coefficient than a surface type set returns its list to the general type.
  txtNumber[5].KeyUp += [this](int&, int) {
    if (txtNumber[5].text() == lastSurfaceCoefficientText_) return;
    cmbAlfa.setListIndex(0);
    lastSurfaceCoefficientText_ = txtNumber[5].text();
  };
  txtNumber[7].KeyUp += [this](int&, int) {
    if (txtNumber[7].text() == lastVapourCoefficientText_) return;
    cmbAlfaPd.setListIndex(0);
    lastVapourCoefficientText_ = txtNumber[7].text();
  };
}

void frmQuick::LoadResources() {
  setCaption("Rychlá úprava tepelné vazby");
  const char* tabs1[] = {"Homogenní oblasti", "Okrajové podmínky", "Doplňující údaje"};
  const char* tabs2[] = {"Parametry oblasti", "Barva oblasti", "Nastavení"};
  for (int k = 0; k < 3; ++k) SSTab1.setTabCaption(k, tabs1[k]), SSTab2.setTabCaption(k, tabs2[k]);
  Label1[0].setCaption("Číslo upravované oblasti:");
  Label1[2].setCaption("Číslo upravované oblasti můžete vybrat i myší ve vedlejším schématu.");
  Label1[3].setCaption("Název:");
  Label1[4].setCaption("Souč. tep. vodivosti   Lambda [W/mK]:");
  Label1[5].setCaption("Faktor difuzního odporu Mu [-]:");
  cmdKatalog.setCaption("Katalog materiálů");
  Label1[6].setCaption("Šířka oblasti:");
  Label1[7].setCaption("Výška oblasti:");
  cmdAAkt.setCaption("Uložit změny parametrů do paměti");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption("Storno");
  Label6[0].setCaption("Oblast byla změněna, změny nebyly uloženy");
  Label6[1].setCaption("Podmínka byla změněna, změny nebyly uloženy");
  Label5.setCaption("Probíhá generování sítě, čekejte prosím ...");
  Label1[21].setCaption("Zvolte novou barvu upravované oblasti:");
  Frame3D1.setCaption("Barva oblasti:");
  chkProvaz.setCaption(
      "při změně rozměrů oblasti automaticky upravovat související rozměry ostatních oblastí a okrajových podmínek");
  Frame1.setCaption("Při změně rozměrů oblasti posunout:");
  Frame2.setCaption("šířka");
  Frame3.setCaption("výška");
  optSirka[0].setCaption("vlevo");
  optSirka[1].setCaption("vpravo");
  optVyska[0].setCaption("nahoru");
  optVyska[1].setCaption("dolů");
  Frame4.setCaption("Při změně upravované oblasti:");
  optIter[0].setCaption("upravit i všechny ostatní oblasti");
  optIter[1].setCaption("zachovat rozměry 1 zvolené oblasti");
  Label7.setCaption("Číslo zvolené oblasti:");
  chkSirka.setCaption("zachovat šířku zvolené oblasti");
  chkVyska.setCaption("zachovat výšku zvolené oblasti");
  Label1[8].setCaption("Číslo upravované skupiny podmínek:");
  // Label 9 + k stands beside field 4 + k, so label 10 names the heat transfer coefficient in
  // txtNumber[5].
  for (int k = 0; k < 4; ++k) Label1[9 + k].setCaption(kConditionLabels[static_cast<std::size_t>(k)]);
  for (int k = 0; k < 5; ++k) Label1[13 + k].setCaption(kDescriptionLabels[static_cast<std::size_t>(k)]);
  Label1[18].setCaption("Ap [-]:");  // solar absorptance of the outer surface
  Label1[19].setCaption("Fii [%]:");  // indoor relative humidity
}

// Replaces the session's model with the file's contents and prepares the lists and the base mesh.
// Each failure gives a message, clears quickEditAccepted and returns false, and the form must then
// not be shown. The old model is already gone by that time; RunQuickEditor holds the copy that
// brings it back.
bool frmQuick::LoadDetail() {
  vbf::Host& host = runtime().host();
  session_.detail.model = DetailModel{};
  detailFile_ = session_.detailFilePath;
  std::error_code ec;
  // With the error_code overload a path that cannot be examined yields false instead of an
  // exception and ends in the same message as a missing file.
  if (!fs::is_regular_file(detailFile_, ec)) {
    host.beep();
    host.msgBox(str(306), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    session_.quickEditAccepted = false;
    return false;
  }
  setCaption("Rychlá úprava tepelné vazby : " + Upper(common::SplitPath(detailFile_).file_name));
  runtime().setMousePointer(vbf::kHourglassPointer);
  const ReadResult read = ReadDetailFile(runtime().host(), detailFile_, session_.detail.model);
  runtime().setMousePointer(0);
  const DetailModel& m = session_.detail.model;
  // A failed read gives two messages: this one, and then the one about missing data, because the
  // next test accepts nothing but Read.
  if (read == ReadResult::Failed) warn(texts::kTaskError, texts::kAttention);  // an empty file is no read error
  if (read != ReadResult::Read || m.regions.empty() || m.conditions.empty()) {
    host.beep();
    host.msgBox("Soubor se vstupními daty neobsahuje všechny potřebné údaje.\r\n" + str(1022), vbf::MsgButtons::OK,
                vbf::MsgIcon::Exclamation, str(28));
    session_.quickEditAccepted = false;
    return false;
  }
  FillRegionList(0);
  FillKeptRegionList(0);
  // Numbers the groups from 0 inside the conditions. That number is compared directly with the
  // list index of cmbBIndex, while the list shows it one higher: group 0 appears as number 1.
  const int groups = GroupBoundaryConditions(session_.detail.model);
  cmbBIndex.clear();
  for (int g = 0; g < groups; ++g) cmbBIndex.addItem("Skupina podmínek č. " + std::to_string(g + 1));
  cmbBIndex.setListIndex(0);
  // Arms the Activate handler, which fills the region and condition boxes when the form appears.
  firstActivation_ = true;
  FillSurfaceTypeCombos();
  // Filling the lists above can run the comparisons while the boxes do not yet match the model, so
  // both change marks are cleared afterwards.
  setRegionChanged(false);
  setConditionChanged(false);
  // The base mesh is laid under the hourglass; its message, if any, comes with the normal pointer.
  runtime().setMousePointer(vbf::kHourglassPointer);
  const MeshResult mesh = BuildDetailMesh(session_.detail.model);
  runtime().setMousePointer(0);
  if (!reportMesh(mesh)) {
    session_.quickEditAccepted = false;
    return false;
  }
  return true;
}

// Returns true when work can go on. A detail with nothing to mesh counts as success and gives no
// message. Any other result than too many unknowns is reported as too many axes, so a new
// MeshResult value needs its own branch.
bool frmQuick::reportMesh(MeshResult r) {
  if (r == MeshResult::Built || r == MeshResult::NothingToMesh) return true;
  const std::string_view first = r == MeshResult::TooManyUnknowns ? texts::kTooManyUnknowns : texts::kTooManyAxes;
  runtime().host().beep();
  runtime().host().msgBox(std::string(first) + "\r\n" + std::string(texts::kCannotEditSo), vbf::MsgButtons::OK,
                          vbf::MsgIcon::Exclamation, std::string(texts::kAttention));
  return false;
}

void frmQuick::FillRegionList(int index) { FillRegionCombo(cmbAIndex[0], session_.detail.model, index); }

void frmQuick::FillKeptRegionList(int index) { FillRegionCombo(cmbAIndex[1], session_.detail.model, index); }

void frmQuick::showRegion() {
  const int i = cmbAIndex[0].listIndex();
  const DetailModel& m = session_.detail.model;
  // An index of -1 means no selection; it occurs for a moment when a region is picked by mouse.
  if (i < 0 || i > m.regionLast()) return;
  drawScheme(i);
  const DetailRegion& r = m.regions[static_cast<std::size_t>(i)];
  const char sep = state_.decimalSeparator();
  txtNazev.setText("");
  txtNazev.setText(Trim(r.name));
  txtNumber[0].setText(common::FormatPattern(r.lambda, "##0.000", sep));
  txtNumber[1].setText(common::FormatPattern(r.mu, "########0.0", sep));
  txtNumber[2].setText(common::FormatPattern(r.width, "###0.0000", sep));
  txtNumber[3].setText(common::FormatPattern(r.height, "###0.0000", sep));
  // The stored colour is brought into 0 to 14 because it selects a button of the array: a colour
  // of 20 in the file would select button 14.
  optBarva[std::clamp(r.colorIndex, 0, 14)].setValue(true);
  // Setting the boxes one by one compares the new region with a mixture of old and new values.
  // This last call sees them all filled and leaves the change mark right.
  compareRegion();
}

void frmQuick::showGroup() {
  const int g = cmbBIndex.listIndex();
  drawGroup(g);
  const char sep = state_.decimalSeparator();
  // The first condition found in the group stands for the whole group, as storeCondition writes
  // the same four values to each of its members.
  for (const DetailCondition& c : session_.detail.model.conditions) {
    if (c.group != g) continue;
    txtNumber[4].setText("");
    txtNumber[4].setText(common::FormatPattern(c.temperature, "##0.0", sep));
    txtNumber[5].setText(common::FormatPattern(c.alpha, "##0.0", sep));
    txtNumber[6].setText(common::FormatPattern(c.humidity, "##0.0", sep));
    txtNumber[7].setText(common::FormatPattern(c.beta, "##0.0", sep));
    break;
  }
  compareCondition();
}

// Every drawing runs under the hourglass: a large detail takes a moment.
void frmQuick::drawScheme(int hatched) {
  runtime().setMousePointer(vbf::kHourglassPointer);
  DrawRegions(Picture1.canvas(), session_.detail.model, hatched);
  Picture1.refresh();
  runtime().setMousePointer(0);
}

void frmQuick::drawGroup(int group) {
  runtime().setMousePointer(vbf::kHourglassPointer);
  DrawConditionGroup(Picture2.canvas(), session_.detail.model, group);
  Picture2.refresh();
  runtime().setMousePointer(0);
}

// The chosen material goes into the region boxes only: the detail changes when the region is stored.
void frmQuick::TakeMaterialFromCatalogue() {
  const auto chosen = materials::ChooseMaterial(runtime(), state_, "Katalog materiálů VIVUR32.MDB není v adresáři programu!");
  // Leaving the catalogue without a choice keeps the boxes as they are.
  if (!chosen) return;
  std::string lambda = chosen->lambda, mu = chosen->mu;
  // The catalogue gives the numbers as text. They are brought to the current decimal separator
  // before they enter boxes that number() will read.
  common::FixDecimalSeparator(lambda, state_.decimalSeparator());
  common::FixDecimalSeparator(mu, state_.decimalSeparator());
  txtNazev.setText(chosen->name);
  txtNumber[0].setText(lambda);
  txtNumber[1].setText(mu);
}

void frmQuick::FillSurfaceTypeCombos() {
  cmbAlfa.clear();
  for (const SurfaceType& t : kSurfaceTypes) cmbAlfa.addItem(t.name);
  cmbAlfaPd.clear();
  for (const SurfaceType& t : kVapourTypes) cmbAlfaPd.addItem(t.name);
  cmbAlfa.setListIndex(0);
  cmbAlfaPd.setListIndex(0);
  // The present texts become the reference for the KeyUp handlers, so a key that changes nothing
  // does not count as typing another coefficient.
  lastSurfaceCoefficientText_ = txtNumber[5].text();
  lastVapourCoefficientText_ = txtNumber[7].text();
}

void frmQuick::SetSurfaceCoefficientFromType() {
  const int i = cmbAlfa.listIndex();
  // The test covers both -1, no selection, and 0, the general type; in either case the typed
  // coefficient stays.
  if (i <= 0 || i >= static_cast<int>(kSurfaceTypes.size())) return;
  // The pattern gives one decimal and up to two more: 23 is written as 23.0 and 5.2 as 5.2.
  txtNumber[5].setText(common::FormatPattern(kSurfaceTypes[static_cast<std::size_t>(i)].value, "######0.0##",
                                             state_.decimalSeparator()));
  // Read back from the box and not taken from the table, because the KeyUp handler compares texts:
  // 23 and 23.0 would differ there.
  lastSurfaceCoefficientText_ = txtNumber[5].text();
}

void frmQuick::SetVapourCoefficientFromType() {
  const int i = cmbAlfaPd.listIndex();
  if (i <= 0 || i >= static_cast<int>(kVapourTypes.size())) return;
  txtNumber[7].setText(common::FormatPattern(kVapourTypes[static_cast<std::size_t>(i)].value, "######0.0##",
                                             state_.decimalSeparator()));
  lastVapourCoefficientText_ = txtNumber[7].text();
}

float frmQuick::number(int i) const { return common::TextToNumber(txtNumber[i].text(), state_.decimalSeparator()); }

// Returns 0 when no button is pressed, the same as for the first colour.
int frmQuick::colour() const {
  int c = 0;
  for (int k = 0; k <= 14; ++k)
    if (optBarva[k].value()) c = k;
  return c;
}

// Decides whether the boxes differ from the stored region. Numbers are compared with a tolerance
// because the boxes hold rounded text: a conductivity of 0.0367 is shown as 0.037, and the
// difference of 0.0003 stays under 0.0005. Names that differ only in case or outer spaces count as
// equal.
void frmQuick::compareRegion() {
  const int i = cmbAIndex[0].listIndex();
  const DetailModel& m = session_.detail.model;
  if (i < 0 || i > m.regionLast()) return;
  const DetailRegion& r = m.regions[static_cast<std::size_t>(i)];
  setRegionChanged(Upper(Trim(txtNazev.text())) != Upper(Trim(r.name)) || std::fabs(number(0) - r.lambda) > 0.0005f ||
                   std::fabs(number(1) - r.mu) > 0.01f || std::fabs(number(2) - r.width) > 0.00001f ||
                   std::fabs(number(3) - r.height) > 0.00001f || colour() != r.colorIndex);
}

// Keeps four things in step: the flag onOK asks about, the store button, the warning text and its
// icon. Setting the flag alone would leave the window showing something else.
void frmQuick::setRegionChanged(bool changed) {
  regionChanged_ = changed;
  cmdAAkt.setEnabled(changed);
  Label6[0].setVisible(changed);
  Image3.setVisible(changed);
}

void frmQuick::compareCondition() {
  const int g = cmbBIndex.listIndex();
  const float t = number(4), h = number(5), rh = number(6), beta = number(7);
  bool changed = false;
  for (const DetailCondition& c : session_.detail.model.conditions)
    if (c.group == g && (std::fabs(t - c.temperature) > 1 || std::fabs(h - c.alpha) > 1 ||
                         std::fabs(rh - c.humidity) > 1 || std::fabs(beta - c.beta) > 1))
      changed = true;
  setConditionChanged(changed);
}

void frmQuick::setConditionChanged(bool changed) {
  conditionChanged_ = changed;
  cmdBAkt.setEnabled(changed);
  Label6[1].setVisible(changed);
  Image4.setVisible(changed);
}

void frmQuick::storeCondition() {
  const int g = cmbBIndex.listIndex();
  const float t = number(4), h = number(5), rh = number(6), beta = number(7);
  // Written as a negated conjunction so that a value which is not a number fails as well. Humidity
  // may be 0 or 100, while the heat transfer coefficient must be above zero. On refusal nothing is
  // written and the change mark stays.
  if (!(h > 0 && rh >= 0 && rh <= 100 && beta >= 0)) return warn("Chyba v zadání okr. podmínky!", "Pozor");
  for (DetailCondition& c : session_.detail.model.conditions) {
    if (c.group != g) continue;
    c.temperature = t;
    c.alpha = h;
    c.humidity = rh;
    c.beta = beta;
  }
  setConditionChanged(false);
}

void frmQuick::warn(std::string_view text, std::string_view title) {
  runtime().host().beep();
  runtime().host().msgBox(std::string(text), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, std::string(title));
}

// Stores the boxes in the model: first material and colour, then the dimensions with a new mesh,
// then the lists and drawings. A refusal returns before the change mark is cleared, so the store
// button stays available for a corrected entry. The file is not touched before OK.
void frmQuick::storeRegion() {
  const int e = cmbAIndex[0].listIndex();
  if (!StoreRegionMaterial(session_.detail, e, txtNazev.text(), number(0), number(1), colour()))
    return warn("Chyba v zadání materiálových charakteristik!", str(28));
  // The last two values are true for the first option of each pair, that is for moving to the left
  // and upwards.
  DimensionChange change{number(2), number(3), chkProvaz.value() == 1, optSirka[0].value(), optVyska[0].value()};
  // Iteration needs linked resizing, the option that keeps one region, and at least one of its two
  // dimensions ticked. With both boxes clear the plain single change below is used, even if the
  // option is selected.
  const bool iterate = change.linked && optIter[1].value() && (chkSirka.value() == 1 || chkVyska.value() == 1);
  // Starts as Built so that reportMesh stays silent if the call below does not set it.
  MeshResult mesh = MeshResult::Built;
  // The mesh rebuild and the drawings run under the hourglass; every message comes with the normal pointer.
  const auto pointer = [this](int p) { runtime().setMousePointer(p); };
  pointer(vbf::kHourglassPointer);
  if (iterate) {
    const auto pass = [this](bool alongWidth, int n) {
      Label8.setVisible(true);
      Label8.setCaption((alongWidth ? "Iterace šířky ... č. " : "Iterace výšky ... č. ") + std::to_string(n));
      Label8.refresh();  // the pass is seen while a long iteration runs
    };
    // A width that cannot be met is told before the height is iterated.
    const auto inexact = [this, &pointer](bool) {
      // The iteration is still running when this is called, so the hourglass is set again once the
      // message is closed.
      pointer(0);
      warn("Vzájemnou iteraci rozměrů zvolených oblastí nelze provést zcela přesně.", str(28));
      pointer(vbf::kHourglassPointer);
    };
    const IterationResult r = IterateKeptRegion(session_.detail, e, cmbAIndex[1].listIndex(), change,
                                                chkSirka.value() == 1, chkVyska.value() == 1, pass, inexact);
    Label8.setVisible(false);
    pointer(0);
    if (r.result == DimensionResult::Refused) return warn("Chyba v zadání rozměrů oblasti!", str(28));
    // This only informs; the lists and drawings below are still brought up to date.
    if (r.sameRegion)
      warn("Měněná oblast je současně nastavená jako oblast, která se nesmí změnit.\r\nNastavte prosím jednu z oblastí "
           "jinak.",
           str(28));
    // The iteration result says that the mesh failed but not why, so the mesh is built once more
    // to get the reason for the message.
    if (r.result == DimensionResult::MeshFailed) (void)reportMesh(BuildDetailMesh(session_.detail.model));
  } else {
    const DimensionResult r = ApplyRegionDimensions(session_.detail, e, change, &mesh);
    pointer(0);
    if (r == DimensionResult::Refused) return warn("Chyba v zadání rozměrů oblasti!", str(28));
    (void)reportMesh(mesh);
  }
  FillRegionList(e);
  FillKeptRegionList(0);
  // Choosing an entry in the kept-region list draws that region into the same picture, so the
  // edited region is drawn after both lists are filled.
  drawScheme(e);
  // The moved conditions are drawn again; the condition fields keep what was typed there.
  drawGroup(cmbBIndex.listIndex());
  setRegionChanged(false);
}

// Finishes in a fixed order: question about unstored values, mesh update, detail file, calculation
// input, closing. Each failed step returns with the window still open, so the user can correct the
// detail or cancel.
void frmQuick::onOK() {
  vbf::Host& host = runtime().host();
  // Values typed but not stored are not in the model. Answering Yes drops them and goes on, so the
  // files receive just what was stored with the two store buttons.
  if (regionChanged_ || conditionChanged_) {
    host.beep();
    if (host.msgBox("V detailu byly provedeny změny, které nebyly dosud uloženy do paměti (uložit změny do paměti je "
                    "možné tlačítkem Uložit změny parametrů).\r\n\r\nChcete opustit rychlou editaci bez uložení změn?",
                    vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, str(28)) != vbf::MsgResult::Yes)
      return;
  }
  for (int k = 0; k < 2; ++k) Label6[k].setVisible(false);
  Image3.setVisible(false);
  Image4.setVisible(false);
  Label5.setVisible(true);
  // Paints the progress text before the long computation, which keeps the window from repainting
  // itself.
  refresh();
  setMousePointer(vbf::kHourglassPointer);  // the refinement may relax many times
  const MeshResult mesh = UpdateDetailMesh(session_.detail.model);
  setMousePointer(0);
  Label5.setVisible(false);
  refresh();
  if (!reportMesh(mesh)) return;
  runtime().setMousePointer(vbf::kHourglassPointer);
  const bool written = WriteDetailFile(runtime().host(), detailFile_, session_.detail.model);
  runtime().setMousePointer(0);
  // Once true it stays true. If the first OK writes the detail but the calculation input fails, a
  // later cancel must still keep the model, since the file on disk already holds it.
  detailWritten_ = detailWritten_ || written;
  if (!written) {
    warn(texts::kTaskError, texts::kAttention);
    return;
  }
  runtime().setMousePointer(vbf::kHourglassPointer);
  const TrnResult trn = WriteTrnFile(runtime().host(), detailFile_, session_.detail.model);
  runtime().setMousePointer(0);  // back before any message about the calculation input
  // The detail file has been written by now, so the window stays open although detailWritten_ is
  // set.
  if (trn != TrnResult::Written) return warn(TrnMessage(trn), texts::kAttention);
  (void)unload();
}

void frmQuick::wireRegionFields() {
  const char sep = state_.decimalSeparator();
  txtNazev.Change += [this] { compareRegion(); };
  txtNazev.GotFocus += [this] { catalogues::SelectAll(txtNazev); };
  txtNazev.KeyPress += [](int& key) {
    if (key == 13) key = 0;  // Enter moves on (key down), it types nothing and is no mistake
  };
  // The comma is kept out of the name twice: here while typing, and once more when the field is
  // left.
  RefuseCharacters(runtime().host(), txtNazev, ",");
  txtNazev.LostFocus += [this] { txtNazev.setText(Trim(txtNazev.text())); };
  CutAtCommaOnLeaving(runtime().host(), txtNazev, [this] { return txtNazev.text(); },
                      [this](const std::string& t) { txtNazev.setText(t); });
  for (int i = 0; i <= 3; ++i) {
    catalogues::NumberFieldKeys(runtime().host(), txtNumber[i], [sep] { return sep; });
    txtNumber[i].Change += [this] { compareRegion(); };
  }
  txtNumber[0].LostFocus += [this, sep] { txtNumber[0].setText(common::FormatPattern(number(0), "######0.000", sep)); };
  txtNumber[1].LostFocus += [this, sep] { txtNumber[1].setText(common::FormatPattern(number(1), "############0.0#", sep)); };
  for (int i : {2, 3}) {
    txtNumber[i].LostFocus += [this, i, sep] {
      // The number is taken before formatting, which keeps four decimals: 0.00004 would become
      // 0.0000 and escape the test below.
      const float v = number(i);
      txtNumber[i].setText(common::FormatPattern(v, "#0.0000", sep));
      // Raises sizes between 0 and 0.001; zero and negative values are left as typed.
      if (!(v > 0 && v < 0.001f)) return;
      warn("Nejmenší přípustný rozměr je 1 mm!\r\nRozměr bude zvětšen a součinitel Lambda\r\nbude upraven, aby se "
           "tepelný odpor nezměnil.",
           str(28));
      const float lambda = number(0), mu = number(1);
      // Example: 0.0005 wide with conductivity 0.05 gives a resistance of 0.01, so at 0.001 the
      // conductivity becomes 0.001 / 0.01 = 0.1. A conductivity of 0 would divide by zero; it
      // takes the resistance 0.001 instead, which gives 1.
      const float r = lambda == 0 ? 0.001f : v / lambda;  // the layer's resistance stays
      txtNumber[0].setText(common::FormatPattern(0.001f / r, "######0.000", sep));
      // Keeps the product of thickness and diffusion factor: 0.0005 with factor 100 becomes 0.001
      // with factor 50.
      txtNumber[1].setText(common::FormatPattern(v * mu / 0.001f, "##############0.0", sep));
      // Written last; v still holds the original size for the two conversions above.
      txtNumber[i].setText(common::FormatPattern(0.001, "0.0000", sep));
    };
  }
  optBarva.wire([this](vbf::OptionButton& o) { o.Click += [this] { compareRegion(); }; });
}

void frmQuick::wireSettings() {
  // Linked and unlinked resizing use different settings, so one frame replaces the other: Frame1
  // chooses the direction of the move, Frame4 what happens to the other regions.
  chkProvaz.Click += [this] {
    const bool linked = chkProvaz.value() == 1;
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Frame1, &Frame2, &Frame3, &optSirka[0], &optSirka[1],
                                                                &optVyska[0], &optVyska[1]})
      c->setEnabled(!linked);
    Frame1.setVisible(!linked);
    Frame4.setVisible(linked);
  };
  const auto iteration = [this] {
    const bool keep = optIter[1].value();
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label7, &cmbAIndex[1], &chkSirka, &chkVyska})
      c->setEnabled(keep);
  };
  optIter[0].Click += iteration;
  optIter[1].Click += iteration;
  // Called once by hand because the default option was set before these handlers existed. It
  // disables the controls for the kept region from the start.
  iteration();
}

// Runs the editor as a transaction on the session's detail. The copy is taken before loading,
// since LoadDetail empties the model, and is put back unless the detail file was written. This
// covers a failed load, a cancel and a failed write alike.
void RunQuickEditor(vbf::Runtime& rt, shell::ShellState& state, BridgeSession& session) {
  const EditedDetail before = session.detail;
  frmQuick editor(rt, state, session);
  if (editor.LoadDetail()) {
    shell::PlaceForm(editor, state.placement());
    // Shown modally: the call returns after the window has closed, so the test below sees the
    // final state of detailWritten.
    editor.show(true);
  }
  if (!editor.detailWritten()) session.detail = before;
}

}  // namespace bridges
