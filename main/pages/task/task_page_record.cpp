// task_page_record.cpp: the task record between the file and the page: showing it in the controls (in
// the order whose list handlers leave the page in the state of the stored choices), gathering the
// controls back, the defaults of a new task and the page's own start on its file.
#include <cmath>
#include <filesystem>

#include "common/hourly_climate.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/task/frm_filebox1.h"
#include "main/ui/number_pattern.h"
#include "main/shell/user_settings.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::TaskRecord;

// Moves one TaskRecord between the page's buffer and its controls. ShowFormRecord fills the
// controls and then gathers them back, so the buffer matches what is shown; GatherFormControls
// lays the controls over the buffered record, and ClearFormControls sets the values of a new task.
// The tables kTexts and kNumbers tie control elements to record fields for these steps. Setting a
// list or check box can run its handler, so the order of the assignments is part of the result.
std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// A stored list index the list does not have leaves the list without a choice; the stored value then
// stays in the record until the user chooses (gatherIndex).
void showIndex(vbf::ComboBox& combo, int value) {
  // With three entries, 2 is chosen, while 3 or -1 gives no choice.
  combo.setListIndex(value >= 0 && value < combo.listCount() ? value : -1);
}

// Writes nothing while the list has no choice: a stored 7 that a list of three could not show is
// still 7 after gathering. The last argument picks the element of an array field such as TP.
void gatherIndex(const vbf::ComboBox& combo, TaskRecord& r, TaskRecord::I16 field, std::size_t i = 0) {
  if (combo.listIndex() >= 0) r.set_i16(field, static_cast<int16_t>(combo.listIndex()), i);
}

// One-line texts by element, with their record fields, in file order.
struct TextField {
  int element;
  TaskRecord::Txt field;
};
struct NumberField {
  int element;
  TaskRecord::F32 field;
};
// GatherFormControls stores every element named here, visible or not; a text field without an
// entry has to be gathered on its own, as the purpose and the descriptions are.
constexpr TextField kTexts[] = {
    {0, "NazevBudovy"}, {1, "Zakazka"}, {2, "Zpracovatel"}, {3, "Datum"}, {4, "NazevLokality"},
    {5, "EvidCisloPENB"}, {6, "DatumPENB"}, {7, "Obec"}, {8, "CastObce"}, {12, "PSC"}, {9, "Ulice"},
    {10, "CisloDomu"}, {11, "KatastralniUzemi"}, {13, "ParcelniCislo"}, {14, "ObdobiVystavby"},
    {15, "NazevStavby"}, {16, "StupenPD"}, {17, "Stavebnik"}, {18, "ICStavebnika"}, {19, "GeneralniProjektant"},
    {20, "ICProjektanta"}, {21, "ZodpovednyProjektant"}, {22, "AutorizaceProjektanta"}, {23, "SpecJmeno"},
    {24, "SpecOpravneni"}, {27, "SpecTelefon"}, {28, "SpecEmail"}, {29, "SpecUrcenaOsoba"},
    {30, "SpecUrcenaOsobaOpravneni"}};

// Numbers by element: the record field, shown with "###0.0#" (the time zone "###0").
constexpr NumberField kNumbers[] = {{0, "ZemSirka"}, {1, "RozdilOblohy"}, {2, "RychlostVetru"}, {3, "TeNavrhova"},
                                  {4, "Albedo"},   {5, "ZemDelka"},     {6, "CasovePasmo"}};

}  // namespace

// Turns the pattern into a least and a greatest number of decimals: "###0" gives 0 and 0, "0.0" 1
// and 1, "Fixed" 2 and 2, and anything else, such as "###0.0#", 1 and 2. With a decimal comma, 4
// under "###0.0#" becomes "4,0".
void frmFilebox1::setNumber(int element, double value, const char* pattern) {
  // The view makes the comparisons below compare characters; == on two char pointers would compare
  // addresses.
  const std::string_view p(pattern);
  const int max = p == "###0" ? 0 : p == "0.0" ? 1 : 2;
  const int min = p == "###0" ? 0 : p == "Fixed" ? 2 : 1;
  txtNumber[element].setText(PatternText(value, min, max, separator()));
}

void frmFilebox1::ShowFormRecord(int flag) {
  setHourglass(true);
  // Stays set until the focus has been placed, so it covers the handlers that run while the
  // controls are filled.
  loading_ = true;
  const auto r = bufferAs<TaskRecord>();
  const auto& options = services().shell.options;
  txtString[0].setText(trimmed(r.text("NazevBudovy")));
  txtString[1].setText(trimmed(r.text("Zakazka")));
  std::string processor = trimmed(r.text("Zpracovatel"));
  // The user's name only fills a gap: a stored name wins, and the option must be on. The date
  // below follows the same rule and also needs context_.today to be set.
  if (processor.empty() && options.InsertName) processor = trimmed(options.UserName);
  txtString[2].setText(processor);
  std::string date = trimmed(r.text("Datum"));
  if (date.empty() && options.InsertDate && context_.today) date = context_.today();
  txtString[3].setText(date);
  showIndex(cmbTypBudovy, r.i16("TypBudovy"));
  // From here the order matters: the hourly type resets the climate data and the level can change
  // the requirement. Level 1, for example, turns requirement 2 into 0. Each dependent list is
  // therefore set after the one that acts on it.
  showIndex(cmbTypVypoctu, r.i16("TypVypoctu"));
  showIndex(cmbUroven, r.i16("Uroven"));
  showIndex(cmbPozadavek, r.i16("Pozadavek"));
  showIndex(cmbKlimaData, r.i16("KlimaData"));
  txtString[4].setText(trimmed(r.text("NazevLokality")));
  // Entry 1 is a locality, whose monthly data come from a climate file; the file is needed only
  // for that choice.
  if (cmbKlimaData.listIndex() == 1) showRecordClimate();
  showIndex(cmbPrvniDen, r.i16("PrvniDen"));
  for (const auto& [element, field] : kNumbers)
    setNumber(element, r.f32(field), element == 6 ? "###0" : "###0.0#");
  // The record holds this list index as a float, so it is rounded: 1.9999 gives 2, where a plain
  // cast would give 1.
  showIndex(cmbTeren, static_cast<int>(std::lround(r.f32("Teren"))));
  showIndex(cmbKryti, static_cast<int>(std::lround(r.f32("Kryti"))));
  txtString[5].setText(trimmed(r.text("EvidCisloPENB")));
  // Set before the certificate date in element 6, because ticking the box empties that field; in
  // the other order the stored date would be lost.
  chkDatum.setValue(r.i16("AktualniDatum") == 1 ? 1 : 0);
  for (const int e : {6, 7, 8, 12, 9, 10, 11, 13})
    for (const auto& [element, field] : kTexts)
      if (element == e) txtString[e].setText(trimmed(r.text(field)));
  // Set after cmbTypBudovy, whose handler can fill or empty the use, so the stored text has the
  // last word.
  cmbTypVyuziti.setText(trimmed(r.text("TypVyuziti")));
  showIndex(cmbOchranaBudovy, r.i16("OchranaBudovy"));
  showIndex(cmbOchranaUzemi, r.i16("OchranaUzemi"));
  txtString[14].setText(trimmed(r.text("ObdobiVystavby")));
  txtPopis.setText(trimmed(r.text("Popis")));
  chkProjekt.setValue(r.i16("Projekt") == 1 ? 1 : 0);
  for (const auto& [element, field] : kTexts)
    if (element >= 15 && element <= 22) txtString[element].setText(trimmed(r.text(field)));
  showIndex(cmbTypDat, r.i16("TypDat"));
  const TaskRecord::Txt steps[] = {"PopisSnizeni1", "PopisSnizeni2", "PopisSnizeni3"};
  for (int i = 0; i < 3; ++i) txtPopisSnizeni[i].setText(trimmed(r.text(steps[i])));
  for (int i = 0; i < 4; ++i) {
    showIndex(cmbTP[i], r.i16("TP", i));
    showIndex(cmbEP[i], r.i16("EP", i));
    showIndex(cmbEko[i], r.i16("Eko", i));
  }
  const TaskRecord::Txt alternatives[] = {"PopisAltOZE", "PopisAltKVET", "PopisAltSZTE", "PopisAltTC"};
  for (int i = 0; i < 4; ++i) txtPopisAlt[i].setText(trimmed(r.text(alternatives[i])));
  txtPopisSouboru.setText(trimmed(r.text("PopisSouboru")));
  showSpecialist(r);
  // Must follow the project texts above, since it fills only the fields that are still empty.
  fillDesigners();
  cmbUcelPENB.setText(trimmed(r.text("UcelPENB")));
  // Brings the buffer in line with the page at once, including a name or date filled in above and
  // numbers cut to two decimals by their pattern.
  GatherFormControls();
  if (flag != 0) {
    // Going through element 1 first makes element 0 receive the focus anew even if it already had
    // it.
    txtString[1].setFocus();
    txtString[0].setFocus();
  }
  loading_ = false;
  setHourglass(false);
}

// The stored locality set: its charts from the task's copy, or the damaged-file message and red charts.
void frmFilebox1::showRecordClimate() {
  const std::string copy = common::TaskClimateCopy(taskStem()).string();
  if (std::filesystem::is_regular_file(copy)) {
    ChartClimateFile(copy);
    return;
  }
  host().beep();
  host().msgBox(text(15553) + " " + copy + " " + text(15554), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
  // The colour value has red in its lowest byte.
  clearCharts(0x0000FF);
}

void frmFilebox1::fillDesigners() {
  const auto& store = services().shell.store;
  // A missing setting reads as "0" and so leaves the fields alone.
  if (std::atoi(store.get(shell::kAppKey, shell::kSettingsSection, "InsertDesigner", "0").c_str()) == 0) return;
  const std::pair<int, const char*> designers[] = {
      {19, "MainDesigner"}, {20, "ID_MainDesigner"}, {21, "ResponsibleDesigner"}, {22, "ID_RespDesigner"}};
  // A designer already in the record is kept; each of the four fields is looked at separately, so
  // a stored name can stand beside an authorization number from the settings.
  for (const auto& [element, key] : designers)
    if (txtString[element].text().empty()) txtString[element].setText(trimmed(setting(key)));
}

// Pairs record field names with the controls that show them. The monthly fields have one entry for
// the whole control array, the numbers one for each element; these come from kNumbers, so a number
// added there is covered here too.
std::vector<FieldBox> frmFilebox1::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"Te", "txtTe", 0}, {"RH", "txtRH", 0}, {"Sol", "txtSol", 0}};
  for (const auto& [element, field] : kNumbers) boxes.push_back({field.field().name, "txtNumber", element, 0});
  return boxes;
}

void frmFilebox1::GatherFormControls() {
  setHourglass(true);
  // Starts from the buffered record, not from an empty one: fields this page does not set, and
  // indexes of lists without a choice, keep their stored values.
  auto r = bufferAs<TaskRecord>();
  const char sep = separator();
  r.set_text("Verze", "2022");
  for (const auto& [element, field] : kTexts) r.set_text(field, trimmed(txtString[element].text()));
  r.set_text("UcelPENB", trimmed(cmbUcelPENB.text()));
  gatherIndex(cmbTypBudovy, r, "TypBudovy");
  gatherIndex(cmbTypVypoctu, r, "TypVypoctu");
  gatherIndex(cmbUroven, r, "Uroven");
  gatherIndex(cmbPozadavek, r, "Pozadavek");
  gatherIndex(cmbKlimaData, r, "KlimaData");
  for (int m = 0; m < 12; ++m) {
    r.set_f32("Te", common::TextToNumber(txtTe[m].text(), sep), m);
    r.set_f32("RH", common::TextToNumber(txtRH[m].text(), sep), m);
    r.set_f32("Sol", common::TextToNumber(txtSol[m].text(), sep), m);
  }
  // Reads with the same separator that setNumber writes, so that "-11,0" comes back as -11.
  for (const auto& [element, field] : kNumbers) r.set_f32(field, common::TextToNumber(txtNumber[element].text(), sep));
  // Same rule as gatherIndex, written out because this field is a float: no choice leaves the
  // stored value, entry 2 is stored as 2.0.
  if (cmbTeren.listIndex() >= 0) r.set_f32("Teren", static_cast<float>(cmbTeren.listIndex()));
  if (cmbKryti.listIndex() >= 0) r.set_f32("Kryti", static_cast<float>(cmbKryti.listIndex()));
  gatherIndex(cmbPrvniDen, r, "PrvniDen");
  r.set_i16("AktualniDatum", static_cast<int16_t>(chkDatum.value()));
  r.set_text("TypVyuziti", trimmed(cmbTypVyuziti.text()));
  gatherIndex(cmbOchranaBudovy, r, "OchranaBudovy");
  gatherIndex(cmbOchranaUzemi, r, "OchranaUzemi");
  r.set_text("Popis", trimmed(txtPopis.text()));
  r.set_i16("Projekt", static_cast<int16_t>(chkProjekt.value()));
  gatherIndex(cmbTypDat, r, "TypDat");
  const TaskRecord::Txt steps[] = {"PopisSnizeni1", "PopisSnizeni2", "PopisSnizeni3"};
  for (int i = 0; i < 3; ++i) r.set_text(steps[i], trimmed(txtPopisSnizeni[i].text()));
  for (int i = 0; i < 4; ++i) {
    gatherIndex(cmbTP[i], r, "TP", i);
    gatherIndex(cmbEP[i], r, "EP", i);
    gatherIndex(cmbEko[i], r, "Eko", i);
  }
  const TaskRecord::Txt alternatives[] = {"PopisAltOZE", "PopisAltKVET", "PopisAltSZTE", "PopisAltTC"};
  for (int i = 0; i < 4; ++i) r.set_text(alternatives[i], trimmed(txtPopisAlt[i].text()));
  r.set_text("PopisSouboru", trimmed(txtPopisSouboru.text()));
  gatherIndex(cmbSpecialista, r, "Specialista");
  // r is a local record; without this call nothing gathered above would reach the buffer.
  setBuffer(r);
  setHourglass(false);
}

void frmFilebox1::ClearFormControls(bool) {
  for (const int e : txtString.indexes()) txtString[e].setText("");
  for (int m = 0; m < 12; ++m) {
    txtTe[m].setText("");
    txtRH[m].setText("");
    txtSol[m].setText("");
  }
  setNumber(0, 49.74, "Fixed");
  setNumber(5, 15.34, "Fixed");
  // Whole numbers need no decimal separator and can be set as plain text; those with decimals go
  // through setNumber to get the right one.
  txtNumber[1].setText("11");
  setNumber(2, 3.3, "0.0");
  txtNumber[3].setText("-15");
  setNumber(4, 0.1, "0.0");
  txtNumber[6].setText("1");
  for (vbf::ComboBox* combo : {&cmbTeren, &cmbKryti, &cmbPrvniDen, &cmbTypBudovy}) combo->setListIndex(0);
  // The type's handler runs whether or not the index changes: it also sets the uniform climate data.
  if (cmbTypVypoctu.listIndex() == 0)
    onTypVypoctu();
  else
    cmbTypVypoctu.setListIndex(0);
  // Without a clock in the context the year counts as 2023, which gives level 2; 2021 would give
  // level 1.
  const int year = context_.currentYear ? context_.currentYear() : 2023;
  cmbUroven.setListIndex(year >= 2022 ? 2 : 1);
  // The requirement is set after the level, whose handler may move it.
  for (vbf::ComboBox* combo : {&cmbPozadavek, &cmbOchranaBudovy, &cmbOchranaUzemi, &cmbTypDat, &cmbSpecialista})
    combo->setListIndex(0);
  chkDatum.setValue(1);
  chkProjekt.setValue(0);
  cmbTypVyuziti.setText("");
  cmbUcelPENB.setText("");
  txtPopis.setText("");
  txtPopisSouboru.setText("");
  for (int i = 0; i < 3; ++i) txtPopisSnizeni[i].setText("");
  for (int i = 0; i < 4; ++i) txtPopisAlt[i].setText("");
  for (int i = 0; i < 4; ++i) {
    cmbTP[i].setListIndex(0);
    cmbEP[i].setListIndex(0);
    cmbEko[i].setListIndex(0);
  }
}

void frmFilebox1::InitTaskFile() {
  const PageRecordFile* file = pageFile();
  // A page without a file counts as empty too, hence the null test before count().
  taskFileWasEmpty_ = file == nullptr || file->count() == 0;
  // For an empty file the buffer first takes the controls as LoadTaskPageTexts left them, so
  // InitFormFile starts with a gathered record.
  if (taskFileWasEmpty_) GatherFormControls();
  InitFormFile();
}

}  // namespace pages
