// frm_filebox17.cpp: the photovoltaic page's controls, texts, help keys and field wiring.
#include "main/pages/pv/frm_filebox17.h"

#include <utility>

#include "common/number_text.h"
#include "main/ui/list_frames.h"
#include "common/string_table.h"
#include "main/taskstore/text_helpers.h"
#include "main/ui/field_keys.h"
#include "main/ui/solar_page_fields.h"
#include "main/ui/solar_page_closing.h"
#include "main/ui/number_pattern.h"
#include "main/pages/pv/form_layouts.h"
#include "main/pages/pv/pv_page_fields.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/focus.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::str;
using pv::kPvNumberFields;

constexpr int kEnter = 13;

// Label2 captions: a text of the string table, or a unit as written.
struct LabelText {
  int index;
  // Zero marks an entry whose caption is the unit, so zero cannot serve as a text number here.
  int text;
  std::string_view unit = {};
};
constexpr LabelText kLabels[] = {
    {25, 15616}, {11, 15591}, {10, 0, "m2"}, {13, 15592}, {12, 0, "%"}, {14, 15593}, {15, 0, "%/K"}, {16, 15594},
    {17, 15597}, {18, 15600}, {19, 0, "C"},  {20, 15601}, {24, 15607}, {23, 15610}, {22, 0, "%"},   {21, 15611},
    {26, 15618}, {27, 15620}, {28, 9467},    {30, 15621}, {29, 9467},  {31, 15622}, {32, 15626},    {33, 0, "%"},
    {36, 15627}, {35, 15631}, {34, 15632},   {51, 15655}, {38, 15645}, {37, 0, "%"}, {40, 15646},   {39, 0, "%"},
    {42, 15648}, {41, 0, "%"}, {44, 15649},  {43, 0, "%"}, {52, 15656}, {53, 0, "%"}, {45, 15650},   {46, 15651},
    {47, 15652}, {48, 15653}, {49, 15653},   {50, 15654}, {54, 15665}, {56, 15666}, {57, 15667},    {58, 0, "0 h"},
    {59, 0, "8760 h"}, {60, 15668},
};
// Field labels (right-aligned against their fields).
constexpr int kFieldLabels[] = {25, 11, 13, 14, 16, 17, 18, 20, 24, 23, 21, 26, 27, 30, 31,
                                32, 36, 35, 34, 51, 38, 40, 42, 44, 52};


}  // namespace

// Called while the base class is still being constructed, so it must not touch members of the
// page.
PageTraits frmFilebox17::Traits() {
  return SolarPageTraits("FB17", common::records::PvSystemRecordLayout::kLength, 9510, 1100);
}

// The order of the steps matters: the lists are filled before a default is selected in them, and
// the handlers are attached before the defaults are set. The move of the context into context_
// comes last in the initialiser list, and the body reads the member, since the parameter has been
// moved from by then.
frmFilebox17::frmFilebox17(vbf::Runtime& rt, PageServices& services, PvPageContext context)
    : DataPage(rt, "frmFilebox17", services, Traits()),
      SSTab1(*this, "SSTab1"),
      Frame1(*this, "Frame1"), Frame2(*this, "Frame2"), Frame3(*this, "Frame3"), Frame4(*this, "Frame4"),
      Frame5(*this, "Frame5"), Frame6(*this, "Frame6"), Frame7(*this, "Frame7"), pnlSchema(*this, "pnlSchema"),
      shpSchema(*this, "shpSchema", {0, 1, 2, 3, 4}), linSchema(*this, "linSchema", {0, 1, 2, 3}),
      Label2(*this, "Label2", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                                44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60}), Label23(*this, "Label23"), cmbTypPanelu(*this, "cmbTypPanelu"),
      txtNumber(*this, "txtNumber", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
      cmdNumber(*this, "cmdNumber", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
      cmbTypVypTepl(*this, "cmbTypVypTepl"), cmbUsporVrstev(*this, "cmbUsporVrstev"),
      cmbTypVypZareni(*this, "cmbTypVypZareni"), cmbTechnologie(*this, "cmbTechnologie"),
      cmbOrientace(*this, "cmbOrientace"), cmbInstalace(*this, "cmbInstalace"), cmbStineni(*this, "cmbStineni"),
      cmbOznaceniStridace(*this, "cmbOznaceniStridace"), Shape5(*this, "Shape5", {0, 1, 2, 3, 4, 5, 6}),
      cmdKatFV(*this, "cmdKatFV"), SSPanel4(*this, "SSPanel4"),
      pctProdukce(*this, "pctProdukce", &SSPanel4), lblNazev(*this, "lblNazev", &SSPanel4),
      lblProd(*this, "lblProd", &SSPanel4), ProgressBar1(*this, "ProgressBar1", &SSPanel4),
      context_(std::move(context)) {
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  loadTexts();
  vbf::applyLayout(*this, kPvPageLayout);
  // The panel carries the progress bar and the captions of the production run, so hiding it keeps
  // all of them out of sight until a run needs them.
  SSPanel4.setVisible(false);
  SetToolGlyphs(skeleton());  // the page has no image list
  vbf::SetFlatBorder(cmdKatFV);
  AddSolarPageToolsMenu(*this);
  // The line ends are computed from the left, top and width of the line controls, so this has to
  // follow applyLayout.
  drawSchema();
  for (auto* hidden : {&skeleton().ToolFirst, &skeleton().ToolLast, &skeleton().ToolMove}) hidden->setVisible(false);
  // Each warning button shares its index with the number box it belongs to and starts hidden.
  for (int i = kFirstNumber; i <= kLastNumber; ++i) cmdNumber[i].setVisible(false);
  // Tab and Enter go down each frame as it reads, the left frames before the right ones: in the order the
  // controls are made every number box would come before the lists, and Enter in a list would skip the
  // boxes below it.
  TabOrderByRows(*this, {{&cmbTypPanelu, &txtNumber[2], &txtNumber[3], &txtNumber[4], &txtNumber[5], &cmbTypVypTepl,
                          &txtNumber[6], &cmbUsporVrstev, &cmbTypVypZareni, &txtNumber[7], &cmbTechnologie,
                          &cmbOrientace, &txtNumber[8], &txtNumber[9], &cmbInstalace, &txtNumber[10], &cmbStineni,
                          &txtNumber[11], &txtNumber[12]},
                         {&cmbOznaceniStridace, &txtNumber[13], &txtNumber[14], &txtNumber[15], &txtNumber[16],
                          &txtNumber[17]}});
  wireFields();
  selectDefaultChoices();
  // Deferred to Load, so the resolution is read when the page loads and not when it is
  // constructed.
  Load += [this] { fitFramesToScreen(runtime().host().screen().dpi); };
  WireZoneSolarPageLifecycle(*this, context_.zonePage, 15579, zone_, [this] { return ClosePage(); });
}

void frmFilebox17::loadTexts() {
  for (int i : {54, 56, 57, 58, 59, 60}) Label2[i].setContainer(&SSPanel4);  // the production run's captions
  for (int i = kFirstNumber; i <= kLastNumber; ++i) cmdNumber[i].setCaption("!");
  // A text number other than zero is looked up in the string table, otherwise the unit is used as
  // written: {11, 15591} shows the table text and {10, 0, "m2"} shows m2.
  for (const LabelText& l : kLabels) Label2[l.index].setCaption(l.text != 0 ? str(l.text) : std::string(l.unit));
  for (int i : kFieldLabels) Label2[i].setAlignment(1);
  SSTab1.setTabCaption(0, str(15604));
  SSTab1.setTabCaption(1, str(15605));
  Frame2.setCaption(str(15595));
  Frame3.setCaption(str(15596));
  Frame4.setCaption(str(15606));
  Frame5.setCaption(str(15617));
  Frame1.setCaption(str(19600));
  Frame6.setCaption(str(15644));
  Frame7.setCaption(str(15647));
  Label23.setCaption(str(18937));
  cmdKatFV.setCaption(str(16709));
  cmdKatFV.setToolTipText(str(16692));
  skeleton().list.setToolTipText(str(18938));
  for (int id : {18939, 1339, 18387, 17028, 18720}) skeleton().list.addColumn(str(id), 1000, id == 18939 ? 0 : 1);
  LoadOverviewListMarks(kSolarListMarks);
  // These seven lists allow a choice but no typing. The inverter list is left out because it also
  // accepts a free name.
  for (vbf::ComboBox* list : {&cmbTypVypTepl, &cmbUsporVrstev, &cmbTypVypZareni, &cmbTechnologie, &cmbOrientace,
                              &cmbInstalace, &cmbStineni})
    list->setStyle(vbf::ComboStyle::DropDownList);
  // The order of the numbers in each call sets the item positions, and the Click handlers pass
  // those positions on as the choice. Reordering or inserting an item would therefore change which
  // rule a choice applies.
  FillChoiceList(cmbTypVypTepl, {15598, 15599});
  FillChoiceList(cmbUsporVrstev, {15602, 15603});
  FillChoiceList(cmbTypVypZareni, {15608, 15609});
  FillChoiceList(cmbTechnologie, {15612, 15613, 15614, 15615});
  FillChoiceList(cmbOrientace, {1306, 946, 1308, 947, 1310, 949, 1312, 948, 945, 15619});
  FillChoiceList(cmbInstalace, {15623, 15624, 15625});
  FillChoiceList(cmbStineni, {15628, 15629, 15630});
  // Ten rows for the ten orientations, so the whole list opens without scrolling.
  cmbOrientace.setDropDownRows(10);
  cmbOznaceniStridace.setDropDownRows(20);
  cmbOznaceniStridace.clear();
  // The names are added in the order of kBuiltInInverters, so the list position of an inverter is
  // also its index in that table.
  for (const pv::BuiltInInverter& inverter : pv::kBuiltInInverters) cmbOznaceniStridace.addItem(inverter.name);
  // Help keys.
  for (const pv::PvNumberField& f : kPvNumberFields) txtNumber[f.index].setTag(std::to_string(f.helpKey));
  const std::pair<vbf::Control*, int> tags[] = {{&cmbTypPanelu, 415},   {&cmbTypVypTepl, 416}, {&cmbUsporVrstev, 418},
                                                {&cmbTypVypZareni, 419}, {&cmbTechnologie, 421}, {&cmbOrientace, 422},
                                                {&cmbInstalace, 425},   {&cmbStineni, 427},    {&cmbOznaceniStridace, 432}};
  for (const auto& [control, key] : tags) control->setTag(std::to_string(key));
}

// Each fixed list starts on its default with its rule applied, so that the dependent fields have their
// states even where a stored form then names no item of a list.
void frmFilebox17::selectDefaultChoices() {
  // The orientation list is missing here because its default comes from the record layout and not
  // from a fixed position 0.
  for (vbf::ComboBox* list :
       {&cmbTypVypTepl, &cmbUsporVrstev, &cmbTypVypZareni, &cmbTechnologie, &cmbInstalace, &cmbStineni})
    SelectChoice(*list, 0);
  // kSouth is used as a list position, so the order of the orientation texts in loadTexts has to
  // agree with this constant.
  SelectChoice(cmbOrientace, common::records::pv_system::kSouth);
}

// The frames drawn round the one-line lists take the height a list has at the screen's resolution,
// centred on their lists; the frame of the low-irradiance method (element 2) keeps its designed height.
void frmFilebox17::fitFramesToScreen(int dpi) {
  FitFramesRoundLists({{&Shape5[0], &cmbTypVypTepl},
                       {&Shape5[1], &cmbUsporVrstev},
                       {&Shape5[3], &cmbTechnologie},
                       {&Shape5[4], &cmbOrientace},
                       {&Shape5[5], &cmbInstalace},
                       {&Shape5[6], &cmbStineni}},
                      dpi);
}

void frmFilebox17::drawSchema() {
  shpSchema[0].fillStyle = 0;  // the panel
  shpSchema[0].fillColor = vbf::Color{0x00A05020};
  // The layout gives each wire a position and a width, from which the end points follow: left 1000
  // and width 300 would give a line from x 1000 to x 1300. Both ends take the same y, so the wires
  // are horizontal.
  for (int i = 0; i < 4; ++i) {
    vbf::LineCtl& wire = linSchema[i];
    wire.x1 = wire.left();
    wire.x2 = wire.left() + wire.width();
    wire.y1 = wire.y2 = wire.top();
  }
  for (int i : {47, 48, 49, 50}) Label2[i].setAlignment(2);
}

// Attaches the handlers of all input fields. Number boxes are checked when they are left, choice
// lists act at once on a click, and the inverter name is filtered while typing and tidied up on
// leaving.
void frmFilebox17::wireFields() {
  TextFieldKeys(*this, cmbTypPanelu, TextKeyVariant::ProductName, true);
  cmbTypPanelu.setMaxLength(500);
  cmbTypPanelu.Change += [this] { UpdateOverviewLine(); };
  // Ties each box to the button of the same index: a change of the text hides the warning, leaving
  // the box applies the field's rule, and pressing the button leads to NumberWarningPressed.
  for (int i = kFirstNumber; i <= kLastNumber; ++i) {
    vbf::TextBox& box = txtNumber[i];
    // Boxes 12 and 17 end the two groups of the tab order set in the constructor. The key code is
    // passed by reference, so setting it to 0 takes Enter away from any handler that runs
    // afterwards; this one is attached ahead of NumericFieldKeys.
    if (i == 12 || i == 17)  // Enter stays in the last field of a frame
      box.KeyDown += [](int& code, int) {
        if (code == kEnter) code = 0;
      };
    NumericFieldKeys(*this, box);
    // The index is captured by value because the handler outlives the loop; a reference to i would
    // dangle.
    box.Change += [this, i] {
      HideNumberWarning(txtNumber[i], cmdNumber[i]);
      // Only fields marked in the field table rebuild the overview line, so typing in the others
      // costs nothing there.
      if (pv::PvNumberFieldOf(i).refreshesOverview) UpdateOverviewLine();
    };
    // The rule is applied on leaving and not on each change, so a half-typed number is not judged.
    box.LostFocus += [this, i] { LeaveNumberField(*this, txtNumber[i], cmdNumber[i], pv::PvNumberFieldOf(i).rule); };
    cmdNumber[i].Click += [this, i] { NumberWarningPressed(i); };
  }
  for (vbf::ComboBox* list : {&cmbTypVypTepl, &cmbUsporVrstev, &cmbTypVypZareni, &cmbTechnologie, &cmbOrientace,
                              &cmbInstalace, &cmbStineni})
    ChoiceFieldKeys(*this, *list);
  // Five of the seven fixed lists have a rule for dependent fields. The lists cmbUsporVrstev and
  // cmbTechnologie have none and get just the key handling above.
  cmbTypVypTepl.Click += [this] { ChooseTemperatureMethod(cmbTypVypTepl.listIndex()); };
  cmbTypVypZareni.Click += [this] { ChooseLowIrradianceMethod(cmbTypVypZareni.listIndex()); };
  cmbOrientace.Click += [this] { ChooseOrientation(cmbOrientace.listIndex()); };
  cmbInstalace.Click += [this] { ChooseMounting(cmbInstalace.listIndex()); };
  cmbStineni.Click += [this] { ChooseShading(cmbStineni.listIndex()); };
  // The inverter: a free name, or one of the built-in inverters with its efficiencies.
  cmbOznaceniStridace.Click += [this] { SetInverterEfficiencies(); };
  // Picking an item and typing a name arrive as different events, so both lead to the same lookup
  // of the efficiencies.
  cmbOznaceniStridace.Change += [this] { SetInverterEfficiencies(); };
  // Selects the whole name on entry, so that typing replaces it.
  cmbOznaceniStridace.GotFocus += [this] {
    cmbOznaceniStridace.setSelStart(0);
    cmbOznaceniStridace.setSelLength(static_cast<int>(cmbOznaceniStridace.text().size()));
  };
  cmbOznaceniStridace.KeyPress += [this](int& key) {
    // Setting the key to 0 drops the character before it reaches the text. This sees typed
    // characters; a comma that arrives by pasting is cut when the field is left.
    if (key == '{' || key == ',' || key == '}' || key == '\\') {
      runtime().host().beep();
      key = 0;
    }
  };
  cmbOznaceniStridace.KeyUp += [this](int&, int) {
    const std::string clean = taskstore::StripControlChars(cmbOznaceniStridace.text());
    // Written back only when something was removed, since setting the text on every key release
    // would needlessly disturb the cursor and the selection.
    if (clean != cmbOznaceniStridace.text()) cmbOznaceniStridace.setText(clean);
  };
  cmbOznaceniStridace.KeyDown += [this](int& code, int) {
    if (code != kEnter) return;
    // Clears the key first, so that Enter serves only to move on to the next control.
    code = 0;
    vbf::focusNextControl(*this);
  };
  cmbOznaceniStridace.LostFocus += [this] {
    std::string name(platform::text::trim_blanks(cmbOznaceniStridace.text()));
    // Keeps the part before the first comma and tells the user: " Alfa,2 " is trimmed to "Alfa,2"
    // and then cut to "Alfa". The box still shows the old text while the message is open, because
    // it is rewritten below.
    if (const auto comma = name.find(','); comma != std::string::npos) {
      runtime().host().beep();
      runtime().host().msgBox(str(835), vbf::MsgButtons::OK, vbf::MsgIcon::Information, str(167));
      name.resize(comma);
    }
    if (name != cmbOznaceniStridace.text()) cmbOznaceniStridace.setText(name);
  };
  cmdKatFV.Click += [this] { TakePanelFromCatalogue(); };
}

void frmFilebox17::NumberWarningPressed(int i) {
  // Numbers outside this range have no box, button or field entry, so they are ignored before the
  // lookups below.
  if (i < kFirstNumber || i > kLastNumber) return;
  const pv::PvNumberField& f = pv::PvNumberFieldOf(i);
  PressNumberWarning(*this, txtNumber[i], cmdNumber[i], f.rule, str(f.nameText));
}

// Hides the warnings of all number fields without checking their values; a field's rule is applied
// again when that field is next left.
void frmFilebox17::HideFieldWarnings() {
  for (int i = kFirstNumber; i <= kLastNumber; ++i) HideNumberWarning(txtNumber[i], cmdNumber[i]);
}

}  // namespace pages
