/*
 * Subtracts the areas of ticked openings from a typed gross area and hands the net figure back as
 * text. The constructor places and wires the controls, loading the form fills the list from the
 * opening file, and Calculate works on what the boxes and rows show. The caption of lblObjem is
 * the only store of the outcome: editing or ticking empties it, cancelling puts a marker in it,
 * and result() reads it once the form is done.
 */
#include "main/pages/openings/frm_extract.h"

#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/ui/number_pattern.h"
#include "main/pages/openings/form_layouts.h"
#include "main/pages/openings/opening_selection.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages::openings {

using common::str;

frmExtract::frmExtract(vbf::Runtime& rt, char separator, std::filesystem::path openingFile)
    : vbf::Form(rt, "frmExtract"), Shape1(*this, "Shape1"), Label1(*this, "Label1", {0, 2, 3, 4, 5}), Label2(*this, "Label2", {0, 3}),
      txtNumber(*this, "txtNumber"), lstView(*this, "lstView"), cmdVypocitat(*this, "cmdVypocitat"),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), lblObjem(*this, "lblObjem"), separator_(separator),
      openingFile_(std::move(openingFile)) {
  vbf::applyLayout(*this, kExtractLayout);
  setCaption(str(3060));
  Label1[4].setCaption(str(3063));
  Label1[5].setCaption(str(3064));
  Label1[0].setCaption(str(3061));
  Label1[2].setCaption(str(3062));
  Label1[3].setCaption(str(3078));
  for (int i : {0, 3}) Label2[i].setCaption("m2");
  cmdVypocitat.setCaption(str(3079));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmdZrusit.setCancel(true);
  lblObjem.setCaption("");
  lblObjem.setAlignment(1);
  // The result row in white on a grey band.
  constexpr vbf::Color kBand{0x80000010}, kWhite{0xFFFFFF};
  Shape1.fillStyle = 0;
  Shape1.fillColor = Shape1.borderColor = kBand;
  for (vbf::Label* l : {&Label1[3], &lblObjem, &Label2[3]}) {
    l->setBackColor(kBand);
    l->setForeColor(kWhite);
  }
  // The shares add up to 6, so the columns together fill the list: at the designed width of 8760,
  // a share of 2 gives 2920 twips and 0.5 gives 730. The layout must already be applied, since the
  // width is read here.
  const std::pair<int, double> columns[] = {{16995, 2}, {17026, 0.8}, {17027, 1.2}, {17028, 0.5}, {16996, 1.5}};
  lstView.checkBoxes = true;
  for (const auto& [id, share] : columns) lstView.addColumn(str(id), static_cast<vbf::Twips>(lstView.width() * share / 6));
  calculators::NumberFieldRules rules;
  rules.leave = [this](float v) { return PatternText(v, 2, 2, separator_); };
  calculators::WireNumberField(rt.host(), txtNumber, separator_, std::move(rules));
  txtNumber.Change += [this] { lblObjem.setCaption(""); };
  lstView.ItemCheck += [this](vbf::ListItem& item) {
    lstView.setSelectedItem(&item);
    lblObjem.setCaption("");
  };
  cmdVypocitat.Click += [this] { Calculate(); };
  // Hiding computes nothing, so OK without a calculation since the last change leaves an empty
  // result.
  cmdOK.Click += [this] { hide(); };
  cmdZrusit.Click += [this] {
    lblObjem.setCaption(calculators::kCancelledResult);
    hide();
  };
  // Closed by its frame: nothing taken.
  QueryUnload += [this](bool&) {
    // After OK or Storno the form is already hidden, and unloading it then must not overwrite the
    // outcome.
    if (visible()) lblObjem.setCaption(calculators::kCancelledResult);
  };
  Load += [this] { fillList(); };
}

// Rows go in unsorted and are sorted once at the end. If the file can't be read, the user is told
// and the list stays empty.
void frmExtract::fillList() {
  lstView.clearItems();
  lstView.setSorted(false);
  auto records = common::records::read_records<common::records::TransparentRecordLayout>(openingFile_);
  if (!records) {
    runtime().host().beep();
    runtime().host().msgBox(str(3065), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  for (const auto& r : *records) {
    const SelectableOpening row = OpeningRowOf(r, separator_);
    vbf::ListItem& item = lstView.addItem(std::string(platform::text::trim_blanks(r.text("WindowTypeName"))));
    item.setSubItem(1, row.orientation);
    item.setSubItem(2, row.dimensions + " m");
    item.setSubItem(3, row.count);
    // Every opening counts with its area here, whether or not it takes part in the calculation.
    item.setSubItem(4, PatternText(r.f32("Width") * r.f32("Height") * static_cast<float>(r.i16("WindowCount")), 2, 2,
                                   separator_));
  }
  lstView.setSorted(true);
}

// Works from the area text in the rows, not from the records. A gross 20 with 1.8 and 2.16 ticked
// gives 16.04; a negative difference becomes 0. Rows count from 1.
void frmExtract::Calculate() {
  float a = common::TextToNumber(txtNumber.text(), separator_);
  for (int k = 1; k <= lstView.itemCount(); ++k)
    if (lstView.item(k).checked) a -= common::TextToNumber(lstView.item(k).subItem(4), separator_);
  lblObjem.setCaption(PatternText(a > 0 ? a : 0.0f, 2, 2, separator_));
}

std::optional<std::string> frmExtract::result() const {
  // The marker is tested on the untouched caption. An empty caption still returns a value, an
  // empty string, which callers must tell apart from nullopt.
  if (lblObjem.caption() == calculators::kCancelledResult) return std::nullopt;
  std::string text = lblObjem.caption();
  common::FixDecimalSeparator(text, separator_);
  return text;
}

}  // namespace pages::openings
