// pv_page_record.cpp: the photovoltaic page's record hooks (show, gather, the blank form, the empty
// test), the overview list and its current row, and the choice lists' rules.
#include <cmath>

#include "common/file_name_lookup.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/shell/window_placement.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/pv/frm_filebox17.h"
#include "main/pages/pv/pv_page_fields.h"
#include "platform/forms/buttons.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::PvSystemRecord;
using common::str;
namespace pvr = common::records::pv_system;

// The record's single-precision field of each number field (txtNumber(12), the panel count, is an
// integer).
struct FloatField {
  int index;
  PvSystemRecord::F32 field;
};
// StoredNumber, GatherFormControls and DomainBoxes all walk this table, so a wrong index here
// shows, stores and reports a box under another field. Index 12 is left out and handled through
// kCountField.
const FloatField kFloatFields[] = {
    {2, "PanelSurface"},  {3, "PanelEfficiency"}, {4, "PowerTemperatureCoefficient"}, {5, "AngularLossFactor"},
    {6, "NominalOperatingTemperature"}, {7, "LowIrradianceEfficiencyLoss"}, {8, "PanelAzimuth"}, {9, "PanelTilt"},
    {10, "RowReduction"}, {11, "ShadingFactor"}, {13, "InverterMaxEfficiency"}, {14, "InverterEuroEfficiency"},
    {15, "DcLosses"}, {16, "AcLosses"}, {17, "OtherLosses"}};
constexpr int kCountField = 12;

double StoredNumber(const PvSystemRecord& r, int index) {
  if (index == kCountField) return r.i16("PanelCount");
  for (const FloatField& f : kFloatFields)
    if (f.index == index) return r.f32(f.field);
  return 0;
}

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

void Enable(std::initializer_list<vbf::Control*> controls, bool on) {
  for (vbf::Control* c : controls) c->setEnabled(on);
}

constexpr SolarEfficiencyColumn kEfficiencyColumn{1, " %"};

}  // namespace

// Fills the boxes from the buffer and remembers each number's text in shownNumbers_, which
// GatherFormControls later compares to tell edited boxes from untouched ones. The buffer may hold
// more digits than a box can show, and this comparison is what keeps them.
void frmFilebox17::ShowFormRecord(int flag) {
  setHourglass(true);
  HideFieldWarnings();
  const auto r = bufferAs<PvSystemRecord>();
  const char separator = services().decimalSeparator();
  const auto show = [&](int i) {
    const pv::PvNumberField& f = pv::PvNumberFieldOf(i);
    const double value = StoredNumber(r, i);
    // With two to three decimals a stored 1.9534 appears as 1,953 under the decimal comma; as long
    // as the box still reads 1,953, gathering leaves 1.9534 in the record.
    shownNumbers_[static_cast<std::size_t>(i)] = PatternText(value, f.rule.minDecimals, f.rule.maxDecimals, separator);
    txtNumber[i].setText(shownNumbers_[static_cast<std::size_t>(i)]);
  };
  cmbTypPanelu.setText(Trimmed(r.text("PanelName")));
  for (int i : {2, 3, 4, 5, 6}) show(i);
  SelectChoice(cmbTypVypTepl, r.i16("TemperatureMethod"));
  SelectChoice(cmbUsporVrstev, r.i16("LayerArrangement"));
  SelectChoice(cmbTypVypZareni, r.i16("LowIrradianceMethod"));
  show(7);
  SelectChoice(cmbTechnologie, r.i16("PanelTechnology"));
  SelectChoice(cmbOrientace, r.i16("Orientation"));
  // Azimuth and tilt follow the orientation because ChooseOrientation hands both boxes to
  // ApplyOrientationChoice; set afterwards, the stored values have the last word.
  show(8);
  show(9);
  SelectChoice(cmbInstalace, r.i16("MountingType"));
  show(10);
  SelectChoice(cmbStineni, r.i16("ShadingMode"));
  show(11);
  show(12);
  cmbOznaceniStridace.setText(Trimmed(r.text("InverterName")));
  for (int i = 13; i <= kLastNumber; ++i) show(i);
  // This must come after the last box is filled: run earlier, it would gather the previous form's
  // names and choices into this record.
  GatherFormControls();  // the task's current climate values into the buffer
  if (flag != 0) {
    (void)txtNumber[2].setFocus();
    (void)cmbTypPanelu.setFocus();
  }
  setHourglass(false);
}

std::vector<FieldBox> frmFilebox17::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"PanelCount", "txtNumber", kCountField}};
  for (const FloatField& f : kFloatFields) boxes.push_back({f.field.field().name, "txtNumber", f.index});
  return boxes;
}

// Starts from the buffer instead of a blank record, so fields without a box on the page keep their
// values, and puts the result back at the end.
void frmFilebox17::GatherFormControls() {
  auto r = bufferAs<PvSystemRecord>();
  r.set_text("ClimateDataName", Trimmed(context_.task.climateDataName));
  r.set_f32("Albedo", context_.task.albedo);
  r.set_f32("Latitude", context_.task.latitude);
  r.set_text("PanelName", Trimmed(cmbTypPanelu.text()));
  const auto changed = [this](int i) -> std::optional<float> {
    const std::string& text = txtNumber[i].text();
    // Parsing an untouched box would replace the stored value by its rounded display text.
    if (text == shownNumbers_[static_cast<std::size_t>(i)]) return std::nullopt;  // still the stored value
    return common::TextToNumber(text, services().decimalSeparator());
  };
  for (const FloatField& f : kFloatFields)
    if (const auto value = changed(f.index))
      r.set_f32(f.field, f.index == 11 ? common::records::stored_shading_factor(*value) : *value);
  // stored_panel_count may return nothing, in which case the record keeps its former count.
  if (const auto value = changed(kCountField))
    if (const auto count = common::records::stored_panel_count(*value)) r.set_i16("PanelCount", *count);
  const auto code = [&r](const vbf::ComboBox& list, PvSystemRecord::I16 field) {
    // A list without a selection has index -1; the stored code then stays as it is instead of
    // being overwritten with -1.
    if (list.listIndex() >= 0) r.set_i16(field, static_cast<int16_t>(list.listIndex()));
  };
  code(cmbTypVypTepl, "TemperatureMethod");
  code(cmbUsporVrstev, "LayerArrangement");
  code(cmbTypVypZareni, "LowIrradianceMethod");
  code(cmbTechnologie, "PanelTechnology");
  code(cmbOrientace, "Orientation");
  code(cmbInstalace, "MountingType");
  code(cmbStineni, "ShadingMode");
  r.set_text("InverterName", Trimmed(cmbOznaceniStridace.text()));
  setBuffer(r);
}

// The file now holds what the boxes show: a box typed back to the value it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox17::FormStored() {
  // Example: a count shown as 20 is changed to 25 and stored. Without this update, typing 20 again
  // would match the old shown text and the record would keep 25.
  for (int i = kFirstNumber; i <= kLastNumber; ++i) shownNumbers_[static_cast<std::size_t>(i)] = txtNumber[i].text();
}

// Emptying the remembered texts first makes each default count as an edit, so the next gathering
// writes them all into the new record, the zeros included.
void frmFilebox17::ClearFormControls(bool) {
  shownNumbers_.fill({});
  for (int i = kFirstNumber; i <= kLastNumber; ++i) txtNumber[i].setText("0");
  const std::pair<int, const char*> defaults[] = {{10, "2"}, {11, "1"},  {12, "1"}, {13, "96"},
                                                  {14, "95"}, {15, "2"}, {16, "1"}, {17, "2"}};
  // Runs after the loop that sets every box to 0, so only the listed boxes get another starting
  // value.
  for (const auto& [i, text] : defaults) txtNumber[i].setText(text);
  cmbTypPanelu.setText("");
  selectDefaultChoices();
  cmbOznaceniStridace.setText("");
}

bool frmFilebox17::IsFormEmpty() const { return common::records::is_form_empty(bufferAs<PvSystemRecord>()); }

// Rebuilds the list from the stored forms, with row n standing for form n.
void frmFilebox17::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char separator = services().decimalSeparator();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // Stops at an unreadable form instead of skipping it: a skipped row would shift the later
    // ones, and the selection by CurrentForm below would mark the wrong system.
    if (!bytes) break;
    const auto r = PvSystemRecord::from_bytes(*bytes);
    FillSolarOverviewRow(list.addItem(""),
                         {r.text("PanelName"), r.i16("Orientation"), r.f32("PanelSurface"),
                          static_cast<double>(r.i16("PanelCount")), r.f32("PanelEfficiency"),
                          common::records::is_complete(r)},
                         kEfficiencyColumn, separator);
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// Rewrites only the selected row, from the boxes rather than the file, so edits not yet stored are
// visible in the overview. Without a selected row there is nothing to do.
void frmFilebox17::UpdateOverviewLine() {
  vbf::ListView& list = skeleton().list;
  vbf::ListItem* item = list.selectedItem();
  if (list.itemCount() == 0 || item == nullptr) return;
  const auto n = [this](int i) { return number(i); };
  // Applies the same conditions as checkFormsOnClose, but to the screen. The temperature
  // coefficient only has to differ from 0, as it is normally negative, and a nominal temperature
  // of 0 counts as missing only under the first temperature method.
  const bool complete = n(13) > 0 && n(14) > 0 && n(3) > 0 && n(2) > 0 && n(5) > 0 && n(4) != 0 &&
                        !(n(6) == 0 && cmbTypVypTepl.listIndex() == 0);
  // The count is an integer in the record, so a fraction being typed is rounded for the row; in
  // the default rounding mode halves go to the even number, 12,5 to 12 and 13,5 to 14.
  FillSolarOverviewRow(*item, {cmbTypPanelu.text(), cmbOrientace.listIndex(), n(2), std::nearbyint(n(12)), n(3), complete},
                       kEfficiencyColumn, services().decimalSeparator());
}

// Enables either the nominal temperature box or the layer arrangement, whichever the method uses.
// The row is refreshed because the method decides whether a temperature of 0 makes the system
// incomplete.
void frmFilebox17::ChooseTemperatureMethod(int index) {
  if (index < 0) return;
  const bool nominal = index == pvr::kNominalOperatingTemperature;
  Enable({&txtNumber[6], &Label2[18], &Label2[19]}, nominal);
  Enable({&cmbUsporVrstev, &Label2[20]}, !nominal);
  Shape5[1].setVisible(!nominal);  // the layer arrangement's rectangle only while it can be chosen
  UpdateOverviewLine();
}

// Switches between the known loss in box 7 and the panel technology. Neither appears in the
// overview row or its completeness test, so no refresh is needed.
void frmFilebox17::ChooseLowIrradianceMethod(int index) {
  if (index < 0) return;
  const bool known = index == pvr::kKnownEfficiencyLoss;
  Enable({&txtNumber[7], &Label2[23], &Label2[22]}, known);
  Enable({&cmbTechnologie, &Label2[21]}, !known);
  Shape5[3].setVisible(!known);
}

// The row reduction in box 10 can be edited only for rows on a flat roof; its value stays in the
// box while disabled and is still gathered.
void frmFilebox17::ChooseMounting(int index) {
  if (index < 0) return;
  Enable({&txtNumber[10], &Label2[32], &Label2[33]}, index == pvr::kRowsOnFlatRoof);
}

void frmFilebox17::ChooseShading(int index) {
  if (index < 0) return;
  Enable({&txtNumber[11], &Label2[35]}, index == pvr::kByShadingFactor);
}

// Unlike mounting and shading, orientation is a column of the overview, so the row is rewritten
// after the boxes are adjusted.
void frmFilebox17::ChooseOrientation(int index) {
  if (index < 0) return;
  ApplyOrientationChoice(index, {txtNumber[8], Label2[27], Label2[28], txtNumber[9], Label2[30], Label2[29]},
                         services().decimalSeparator());
  UpdateOverviewLine();
}

double frmFilebox17::number(int i) const {
  return common::TextToNumber(txtNumber[i].text(), services().decimalSeparator());
}

// A name not in the table leaves both efficiencies as the user entered them. A match overwrites
// them with one decimal, for example 98,2 and 98,0.
void frmFilebox17::SetInverterEfficiencies() {
  const pv::BuiltInInverter* inverter = pv::FindBuiltInInverter(cmbOznaceniStridace.text());
  if (inverter == nullptr) return;
  const char separator = services().decimalSeparator();
  txtNumber[13].setText(PatternText(inverter->maxEfficiency, 1, 1, separator));
  txtNumber[14].setText(PatternText(inverter->euroEfficiency, 1, 1, separator));
}

// The panel catalogue window in use mode (the shell's frmKatFV): what the user takes there fills the
// panel's fields as texts, and both calculation methods go back to their first choice.
void frmFilebox17::TakePanelFromCatalogue() {
  // The current form is stored before the catalogue opens; if that fails, the page stays as it was
  // and no window appears.
  if (!StoreCurrentForm()) return;
  vbf::Host& host = runtime().host();
  shell::ShellState& shell = services().shell;
  shell::WindowHook& hook = shell.catalogues.frmKatFV;
  if (!hook || !common::FindFileIgnoringCase(std::filesystem::path(shell.dirs.PvCatalogueDir) / "fvpanels.MDB")) {
    host.beep();
    host.msgBox(str(16707) + "\r\n" + str(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  vbf::Form& catalogue = hook.get();
  if (catalogue.ctl<vbf::CheckBox>("chkShow").value() != 1) {  // the catalogue told why already
    host.beep();
    host.msgBox(str(6487) + " FVPANELS.MDB " + str(6488), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    (void)hook.unload();
    return;
  }
  auto& use = catalogue.ctl<vbf::CommandButton>("cmdPouzit");
  use.setVisible(true);
  use.setEnabled(true);
  catalogue.ctl<vbf::OptionButton>("optPouzit").setValue(true);
  // The value works as a marker: if txtLambda still reads -100 after the window returns, nothing
  // was taken and the panel's fields remain untouched.
  catalogue.ctl<vbf::TextBox>("txtLambda").setText("-100");  // what a close by the frame leaves
  setMousePointer(vbf::kHourglassPointer);
  shell::RestoreFormPosition(catalogue, "frmKatFV", shell.placement());
  catalogue.show(true);
  setMousePointer(0);
  // The loaded test has to come first, so that the text box is read only while the catalogue form
  // still exists.
  if (catalogue.loaded() &&
      std::string_view(platform::text::trim_blanks(catalogue.ctl<vbf::TextBox>("txtLambda").text())) != "-100") {
    const char separator = services().decimalSeparator();
    const auto number_text = [&catalogue, separator](int i) {
      std::string text = catalogue.ctl<vbf::TextBox>("txtNumberFV", i).text();
      // The catalogue's text is brought to the page's decimal separator, since number() and
      // GatherFormControls parse the boxes with that one.
      common::FixDecimalSeparator(text, separator);
      return text;
    };
    cmbTypPanelu.setText(catalogue.ctl<vbf::TextBox>("txtNazev", 0).text());
    // The catalogue's order differs from the page's: its boxes 0 to 5 go to 2, 4, 3, 6, 5 and 7.
    // Assigning them in sequence would swap efficiency with temperature coefficient and angular
    // loss with nominal temperature.
    txtNumber[2].setText(number_text(0));
    txtNumber[4].setText(number_text(1));
    txtNumber[3].setText(number_text(2));
    SelectChoice(cmbTypVypTepl, 0);
    txtNumber[6].setText(number_text(3));
    txtNumber[5].setText(number_text(4));
    SelectChoice(cmbTypVypZareni, 0);
    txtNumber[7].setText(number_text(5));
    (void)cmbTypPanelu.setFocus();
  }
  (void)hook.unload();
}

}  // namespace pages
