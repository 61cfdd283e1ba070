// opaque_page_record.cpp: the opaque page's record hooks (show, gather, the blank form, the empty
// test), the overview list and its selected row.
#include <cmath>

#include "common/number_text.h"
#include "main/ui/requirement_values.h"
#include "main/ui/envelope_records.h"
#include "main/ui/number_pattern.h"
#include "main/ui/solar_page_fields.h"
#include "main/pages/opaque/frm_filebox3.h"
#include "main/pages/opaque/opaque_openings.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::records::OpaqueRecord;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

using F32 = OpaqueRecord::F32;
// Index i pairs with the local required array in ShowFormRecord (txtUN, txtUrq, txtUrc), so both
// must keep the same order.
const F32 kRequiredFields[] = {"RequiredUN20", "RequiredURq", "RecommendedURec"};
// Parallel to dimensionBox and to the dimensions array in DomainBoxes. Reordering one of the three
// alone would store a typed dimension in another obstacle's field.
const F32 kDimensionFields[] = {"OverhangDimA",  "OverhangDimB",  "LeftWallDimA",    "LeftWallDimB",
                                "RightWallDimA", "RightWallDimB", "SurroundingDimA", "SurroundingDimB"};
const F32 kFactorFields[] = {"ShadingFactorFh", "ShadingFactorFc", "ShadingFactorFf"};

// NaN and infinity become 0 before the cast, because converting them to int is undefined. Under
// the default rounding mode halves go to the even neighbour: 1.5 and 2.5 both give 2.
int Rounded(float v) { return std::isfinite(v) ? static_cast<int>(std::nearbyint(v)) : 0; }

}  // namespace

// Expects i below 8, in the order of kDimensionFields, so box and field can be handled in one
// loop.
vbf::TextBox& frmFilebox3::dimensionBox(std::size_t i) {
  vbf::TextBox* boxes[] = {&txtmDimA, &txtmDimB, &txtlDimA, &txtlDimB, &txtpDimA, &txtpDimB, &txtoDimA, &txtoDimB};
  return *boxes[i];
}

// Expects i below 3, in the order of kFactorFields.
vbf::TextBox& frmFilebox3::factorBox(std::size_t i) {
  vbf::TextBox* boxes[] = {&txtFh, &txtFc, &txtFf};
  return *boxes[i];
}

// Remembers the exact text put into the box. changedNumber compares against it later, so a field
// the user leaves alone is not rewritten from its rounded display.
void frmFilebox3::showNumber(vbf::TextBox& box, double value, int minDecimals, int maxDecimals) {
  const std::string text = PatternText(value, minDecimals, maxDecimals, services().decimalSeparator());
  box.setText(text);
  shown_[&box] = text;
}

// Returns nothing while the box still has its remembered text, which keeps the record's full
// precision: a U of 0.1234567 is shown with at most four decimals, and reading it back would store
// the rounded number. A box with no entry in shown_ counts as changed, so its number is returned.
std::optional<float> frmFilebox3::changedNumber(const vbf::TextBox& box) const {
  const auto it = shown_.find(&box);
  if (it != shown_.end() && it->second == box.text()) return std::nullopt;  // still the stored value
  return static_cast<float>(number(box));
}

// Fills the controls from the record in the buffer, then gathers them straight back into it. The
// order matters, because setting one control can make the page recompute others; stored values
// that such a reaction may overwrite are shown after the control that triggers it.
void frmFilebox3::ShowFormRecord(int flag) {
  showingRecord_ = true;
  setHourglass(true);
  hideLimitIndicators();
  ClearFormControls(false);
  const auto r = bufferAs<OpaqueRecord>();
  // Boxes filled below by plain setText, or not filled at all, have no remembered text, so the
  // gather at the end writes what they display.
  shown_.clear();
  chkZahrnout.setEnabled(false);
  chkZahrnout.setValue(r.i16("IncludeInCalculation") == 1 ? 1 : 0);
  chkZahrnout.setEnabled(true);
  SelectChoice(txtJmeno, opaque::FindConstructionTypeIndex(types_, r.text("TypeName")));
  txtKomentar.setText(Trimmed(r.text("Comment")));
  const int method = r.i16("SurfaceInputMethod");
  SelectChoice(cmbTypZadaniPlochy, method);
  showNumber(txtA, r.f32("NetSurface"), 2, 4);
  showNumber(txtHrPlocha, r.f32("GrossSurface"), 2, 4);
  showNumber(txtSirka, r.f32("TotalWidth"), 2, 4);
  showNumber(txtVyska, r.f32("TotalHeight"), 2, 4);
  cmbCislaOken.clear();
  for (float id : common::records::placed_opening_numbers(r))
    cmbCislaOken.addItem(opaque::OpeningIdText(id, services().decimalSeparator()));
  // The openings list and the net area depend on the opening numbers just put into cmbCislaOken,
  // so these two calls follow the loop that fills it.
  RebuildOpeningList();
  ComputeNetSurface();
  // If the stored area showed as 14,60 and the openings now give 12,80, the closing gather writes
  // 12.8 to the buffer. With the old entry kept, typing 14,60 again would look unchanged and leave
  // 12.8 there; without it the box is written on each gather.
  if (txtA.text() != shown_[&txtA]) shown_.erase(&txtA);  // the net area follows the openings as they are now
  showNumber(txtU, r.f32("UValue"), 3, 4);
  showNumber(txtB1, r.f32("TemperatureReductionFactor"), 2, 4);
  const int change = r.i16("ChangeCategory");
  SelectChoice(cmbMenenaKce, change);
  cmbMenenaKce.setToolTipText(cmbMenenaKce.text());
  Label1.setToolTipText(cmbMenenaKce.text());
  const int code = FindRequirementCodeIndex(cmbTyp_KOD, r.text("RequirementCode"));
  cmbTyp_KOD.setListIndex(code);
  cmbTyp.setListIndex(code);
  // Puts in the values the requirement code gives. The loop below then replaces them with the
  // record's own values where those are above 0, so it has to run afterwards.
  ChooseRequirementCode(code);
  vbf::TextBox* required[] = {&txtUN, &txtUrq, &txtUrc};
  for (std::size_t i = 0; i < 3; ++i)
    if (r.f32(kRequiredFields[i]) > 0) showNumber(*required[i], r.f32(kRequiredFields[i]), 2, 4);
  const int orientation = r.i16("Orientation");
  // 9 stands for an orientation not given. It is shown as the first entry, and the gather below
  // then stores 0 in the buffer.
  SelectChoice(cmbOrient, orientation == 9 ? 0 : orientation);
  showNumber(txtAlfa, r.f32("SolarAbsorptance"), 2, 4);
  showNumber(txtSklon, r.f32("Slope"), 1, 1);
  // The flag is down only while the record sets chkStineni, so that showing a form does not bring
  // up the message a user gets on ticking it with a typed net area.
  warnMissingDimensions_ = false;
  chkStineni.setValue(r.i16("DetailedObstacleInput") == 1 ? 1 : 0);
  warnMissingDimensions_ = true;
  chkPevnePrekazky.setValue(r.i16("ShadedByFixedObstacles") == 1 ? 1 : 0);
  for (std::size_t i = 0; i < 8; ++i) showNumber(dimensionBox(i), r.f32(kDimensionFields[i]), 2, 4);
  // Comes after chkPevnePrekazky, since clearing that box puts the factors back to 1,00 and would
  // wipe the stored ones.
  for (std::size_t i = 0; i < 3; ++i) showNumber(factorBox(i), r.f32(kFactorFields[i]), 2, 4);
  for (int i = 0; i < 8; ++i) {
    // Only 0, 1 and 2 are valid states. A stored 1.6 is shown as 2, while 3 or -1 is shown as 0.
    const int v = Rounded(r.f32("SurroundingSectors", static_cast<std::size_t>(i)));
    chkSeg[i].setValue(v >= 0 && v <= 2 ? v : 0);
  }
  lblEmisivita.setCaption(PatternText(r.f32("Emissivity"), 2, 4, services().decimalSeparator()));
  const int skin = Rounded(r.f32("DoubleSkin"));
  chk2plast.setValue(skin >= 0 && skin <= 2 ? skin : 0);
  // A record with the older tag gets a computed sky view factor, for example 1,0 at slope 0 and
  // 0,5 at slope 90. It is set without being remembered, so the gather writes it to the buffer
  // together with the current version tag.
  if (Trimmed(r.text("VersionTag")) != common::records::kOpaqueOlderVersionTag)
    showNumber(txtFsky, r.f32("SkyViewFactor"), 1, 2);
  else
    txtFsky.setText(PatternText(common::records::effective_sky_view_factor(r), 1, 1, services().decimalSeparator()));
  // Brings the buffer in line with the screen at once, including the replaced orientation, the
  // recomputed net area and the new version tag.
  GatherFormControls();
  ShowFormPosition();
  if (flag != 0) {
    (void)chkZahrnout.setFocus();
    (void)txtJmeno.setFocus();
  }
  // Must be cleared before the row refresh, which returns early while a record is being shown.
  showingRecord_ = false;
  RefreshSelectedListRow();
  setHourglass(false);
}

// Pairs record field names with the names of the boxes that edit them. A numeric box added to the
// page needs its pair here as well as its lines in ShowFormRecord and GatherFormControls.
std::vector<FieldBox> frmFilebox3::DomainBoxes() const {
  std::vector<FieldBox> boxes{{"NetSurface", txtA.name()},        {"GrossSurface", txtHrPlocha.name()},
                              {"TotalWidth", txtSirka.name()},    {"TotalHeight", txtVyska.name()},
                              {"UValue", txtU.name()},            {"TemperatureReductionFactor", txtB1.name()},
                              {"RequiredUN20", txtUN.name()},     {"RequiredURq", txtUrq.name()},
                              {"RecommendedURec", txtUrc.name()}, {"SolarAbsorptance", txtAlfa.name()},
                              {"Slope", txtSklon.name()},         {"SkyViewFactor", txtFsky.name()}};
  // The boxes are listed again because dimensionBox is not const and cannot be called from here.
  const vbf::TextBox* dimensions[] = {&txtmDimA, &txtmDimB, &txtlDimA, &txtlDimB,
                                      &txtpDimA, &txtpDimB, &txtoDimA, &txtoDimB};
  for (std::size_t i = 0; i < 8; ++i) boxes.push_back({kDimensionFields[i].field().name, dimensions[i]->name()});
  const vbf::TextBox* factors[] = {&txtFh, &txtFc, &txtFf};
  for (std::size_t i = 0; i < 3; ++i) boxes.push_back({kFactorFields[i].field().name, factors[i]->name()});
  return boxes;
}

// Starts from the current buffer and overwrites only what the page edits, so reserved and result
// fields pass through as they were read.
void frmFilebox3::GatherFormControls() {
  setHourglass(true);
  auto r = bufferAs<OpaqueRecord>();
  r.set_text("VersionTag", common::records::kOpaqueVersionTag);
  r.set_i16("IncludeInCalculation", static_cast<int16_t>(chkZahrnout.value()));
  r.set_text("Comment", Trimmed(txtKomentar.text()));
  r.set_text("TypeName", Trimmed(txtJmeno.text()));
  // Without a selection, a stored 9 stays as it is; in other cases the list index is written, even
  // -1.
  if (cmbOrient.listIndex() >= 0 || r.i16("Orientation") != 9)
    r.set_i16("Orientation", static_cast<int16_t>(cmbOrient.listIndex()));
  r.set_i16("SurfaceInputMethod", static_cast<int16_t>(cmbTypZadaniPlochy.listIndex()));
  // Leaves the field's bytes alone when changedNumber reports no change.
  const auto number_field = [&](const vbf::TextBox& box, OpaqueRecord::F32 field) {
    if (const auto v = changedNumber(box)) r.set_f32(field, *v);
  };
  number_field(txtA, "NetSurface");
  number_field(txtHrPlocha, "GrossSurface");
  number_field(txtSirka, "TotalWidth");
  number_field(txtVyska, "TotalHeight");
  const std::vector<float> ids = OpeningIds();
  common::records::set_opening_numbers(r, ids);
  number_field(txtU, "UValue");
  number_field(txtB1, "TemperatureReductionFactor");
  // With nothing selected the stored category stays.
  if (cmbMenenaKce.listIndex() >= 0) r.set_i16("ChangeCategory", static_cast<int16_t>(cmbMenenaKce.listIndex()));
  r.set_text("RequirementCode", Trimmed(cmbTyp_KOD.text()));
  number_field(txtUN, "RequiredUN20");
  number_field(txtUrq, "RequiredURq");
  number_field(txtUrc, "RecommendedURec");
  number_field(txtAlfa, "SolarAbsorptance");
  number_field(txtSklon, "Slope");
  r.set_i16("ShadedByFixedObstacles", static_cast<int16_t>(chkPevnePrekazky.value()));
  r.set_i16("DetailedObstacleInput", static_cast<int16_t>(chkStineni.value()));
  for (std::size_t i = 0; i < 8; ++i) number_field(dimensionBox(i), kDimensionFields[i]);
  // A stored 1.4 is shown as 1 and is therefore rewritten as 1; a value equal to the shown state
  // is not touched.
  for (int i = 0; i < 8; ++i)
    if (r.f32("SurroundingSectors", static_cast<std::size_t>(i)) != static_cast<float>(chkSeg[i].value()))
      r.set_f32("SurroundingSectors", static_cast<std::size_t>(i), static_cast<float>(chkSeg[i].value()));
  // Factors are limited to 0..1 only here. A box may go on showing 1,50 while the record gets 1.0.
  for (std::size_t i = 0; i < 3; ++i)
    if (const auto v = changedNumber(factorBox(i))) r.set_f32(kFactorFields[i], std::clamp(*v, 0.0f, 1.0f));
  const float emissivity = common::TextToNumber(lblEmisivita.caption(), services().decimalSeparator());
  // Compares texts, not numbers: the stored emissivity is formatted as it was for the label, and
  // only a different caption replaces it, so decimals the label cannot show are kept.
  if (PatternText(r.f32("Emissivity"), 2, 4, services().decimalSeparator()) != lblEmisivita.caption())
    r.set_f32("Emissivity", emissivity);
  if (static_cast<float>(chk2plast.value()) != r.f32("DoubleSkin") || Rounded(r.f32("DoubleSkin")) != chk2plast.value())
    r.set_f32("DoubleSkin", static_cast<float>(chk2plast.value()));
  number_field(txtFsky, "SkyViewFactor");
  setBuffer(r);
  setHourglass(false);
}

// The file now holds what the boxes show: a box typed back to the text it was shown with before this
// store must write that value again, not keep the bytes this store wrote.
void frmFilebox3::FormStored() {
  // Only boxes that already have an entry are updated. The others stay without one and are written
  // from their text on each gather.
  for (auto& [box, text] : shown_) text = box->text();
}

// Sets the defaults of a blank form. They have to agree with new_opaque_record, because a gathered
// blank form is expected to equal that record byte for byte. Plain setText leaves nothing
// remembered, so the gather writes each number. The argument is ignored.
void frmFilebox3::ClearFormControls(bool) {
  shown_.clear();
  const char separator = services().decimalSeparator();
  chkZahrnout.setEnabled(false);
  chkZahrnout.setValue(1);
  chkZahrnout.setEnabled(true);
  SelectChoice(txtJmeno, -1);
  txtKomentar.setText("");
  SelectChoice(cmbTypZadaniPlochy, 1);
  for (vbf::TextBox* box : {&txtHrPlocha, &txtSirka, &txtVyska, &txtA}) box->setText("0");
  cmbCislaOken.clear();
  RebuildOpeningList();
  SelectChoice(cmbOrient, 0);
  txtU.setText("0");
  txtB1.setText("1");
  SelectChoice(cmbMenenaKce, 0);
  cmbMenenaKce.setEnabled(true);
  Shape5[5].setVisible(true);
  Label1.setEnabled(true);
  for (vbf::TextBox* box : {&txtUN, &txtUrq, &txtUrc}) box->setText("");
  cmbTyp.setListIndex(-1);
  cmbTyp_KOD.setListIndex(-1);
  ChooseRequirementCode(-1);
  txtAlfa.setText(PatternText(0.6, 1, 1, separator));
  for (vbf::TextBox* box : {&txtFf, &txtFc, &txtFh}) box->setText(PatternText(1, 1, 1, separator));
  txtSklon.setText(PatternText(90, 1, 1, separator));
  // Set after the slope, because a slope change recomputes this factor; 0.5 is also what (1 + cos
  // 90°) / 2 gives for the default slope.
  txtFsky.setText(PatternText(0.5, 1, 2, separator));
  chkStineni.setValue(1);
  chkPevnePrekazky.setValue(0);
  for (vbf::TextBox* box : {&txtmDimA, &txtmDimB, &txtlDimA, &txtlDimB, &txtpDimA, &txtpDimB, &txtoDimA, &txtoDimB})
    box->setText("0");
  for (int i = 0; i < 8; ++i) chkSeg[i].setValue(0);
  lblEmisivita.setCaption(PatternText(0.9, 2, 2, separator));
  chk2plast.setValue(0);
  // Comes last so that reactions to the check boxes cannot undo it: obstacles on, factors instead
  // of geometry, and an Fh of 0.75 in place of 1.
  if (services().shell.options.ImplicitShadingWalls) {
    chkPevnePrekazky.setValue(1);
    chkStineni.setValue(0);
    txtFh.setText(PatternText(0.75, 2, 2, separator));
  }
}

// Works on the buffer, which must already hold the copy. With a gross area of 20 and a net area of
// 14.6, the copy's net area becomes 20; a net area typed by the user is left as it is.
void frmFilebox3::RenameCopy(int32_t) {
  auto r = bufferAs<OpaqueRecord>();
  common::records::clear_opening_numbers(r);
  // A copy holds none of the openings, so an area given as gross less its openings is the whole gross
  // area: the copy is computed and listed so even when it is never opened.
  if (r.i16("SurfaceInputMethod") == 1) r.set_f32("NetSurface", r.f32("GrossSurface"));
  setBuffer(r);
}

// Judges the buffer, not the boxes, so typed text counts only once it has been gathered. Even a U
// of 0.000001 makes a form non-empty.
bool frmFilebox3::IsFormEmpty() const { return common::records::is_form_empty(bufferAs<OpaqueRecord>()); }

// Rebuilds the rows from the stored forms, so edits not yet stored do not appear in them.
void frmFilebox3::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  const char separator = services().decimalSeparator();
  const opaque::IncludedOpeningCounts openings(runtime().host(), OpeningFile());  // the zone's openings read once
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    // A form that cannot be read ends the list, leaving out the forms after it.
    if (!bytes) break;
    const auto r = OpaqueRecord::from_bytes(*bytes);
    opaque::OpaqueRowValues v;
    v.name = r.text("TypeName");
    v.orientation = r.i16("Orientation");
    v.grossMethod = r.i16("SurfaceInputMethod") == 1;
    v.width = r.f32("TotalWidth");
    v.height = r.f32("TotalHeight");
    // Openings are counted only for the gross-area method, and only those included in the
    // calculation. Numbers below 1 are not looked up.
    if (v.grossMethod)
      for (float id : common::records::placed_opening_numbers(r))
        if (id >= 1) v.openings += openings(id);
    v.net = r.f32("NetSurface");
    v.u = r.f32("UValue");
    v.un20 = r.f32("RequiredUN20");
    v.urq = r.f32("RequiredURq");
    v.b = r.f32("TemperatureReductionFactor");
    v.shaded = r.i16("ShadedByFixedObstacles") == 1;
    v.change = r.i16("ChangeCategory");
    v.comment = r.text("Comment");
    v.included = r.i16("IncludeInCalculation") == 1;
    v.orientationMissing = v.orientation == 9;
    opaque::FillOpaqueRow(list.addItem(""), v, context_.referenceLevel, zoneTemperature(), separator);
  }
  // Rows and forms share 1-based numbers. The check matters when reading stopped early and the
  // current form has no row.
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

// Builds the row from the live controls, so it can differ from the one RefreshFormList reads from
// the file.
opaque::OpaqueRowValues frmFilebox3::rowFromControls() {
  opaque::OpaqueRowValues v;
  v.name = txtJmeno.text();
  v.orientation = cmbOrient.listIndex();
  v.grossMethod = cmbTypZadaniPlochy.listIndex() == 1;
  v.width = number(txtSirka);
  v.height = number(txtVyska);
  // Sums the count column of the openings list, whether or not an opening is included. With two
  // windows included and one left out, this gives 3 where the row read from the file shows 2.
  for (int k = 1; k <= WList.itemCount(); ++k)
    v.openings += static_cast<int>(common::TextToNumber(WList.item(k).subItem(2), services().decimalSeparator()));
  v.net = number(txtA);
  v.u = number(txtU);
  v.un20 = number(txtUN);
  v.urq = number(txtUrq);
  v.b = number(txtB1);
  v.shaded = chkPevnePrekazky.value() == 1;
  v.change = cmbMenenaKce.listIndex();
  v.comment = txtKomentar.text();
  v.included = chkZahrnout.value() == 1;
  return v;
}

void frmFilebox3::RefreshSelectedListRow() {
  // The row of the form on screen, whatever the list's selection shows: the window's list may have
  // dropped or moved its selection while the list was rebuilt around a new or copied form.
  vbf::ListView& list = skeleton().list;
  // Skips the half-filled states while a record is being shown, and a form that has no row yet.
  if (showingRecord_ || CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  opaque::FillOpaqueRow(list.item(CurrentForm()), rowFromControls(), context_.referenceLevel, zoneTemperature(),
                        services().decimalSeparator());
}

// Derives the path from the zone page's file name, for example S03 gives O03. Without a zone page
// it starts from an empty name.
std::filesystem::path frmFilebox3::OpeningFile() const {
  return opaque::OpeningFileOf(context_.zonePage != nullptr ? context_.zonePage->txtFN() : std::string());
}

}  // namespace pages
