// frm_delta_u_fields.cpp: the number fields of frmDeltaU: every change voids the results; the number of
// sections lays out the section rows and resets their shares; the shares balance to 100 % as they are
// typed and are drawn as a column of bars; leaving a field rewrites it in its pattern.
#include <cmath>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/ucorrection/frm_delta_u.h"
#include "main/calculators/ucorrection/section_shares.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace calculators {
namespace {

// Two event paths start at the number fields: onFieldChange on an edit, onFieldLeave when the
// focus goes. A text written by code raises Change too if it differs from the old one, so a new
// section count runs layoutSections, its share writes run balanceShares and drawDiagram, and a
// balanced share passes through onFieldChange again for its own field. Count and shares are not
// cached but read afresh from the controls, and ReadSectionInputs hands them to the calculation
// and the protocol.
constexpr int kCountField = 7, kFirstShare = 8, kLastShare = 11;

bool IsShare(int field) { return field >= kFirstShare && field <= kLastShare; }

}  // namespace

void frmDeltaU::wireFields() {
  for (int f = 0; f <= 21; ++f) {
    WireNumberField(runtime().host(), txtNumber[f], separator_, {});
    txtNumber[f].Change += [this, f] { onFieldChange(f); };
    txtNumber[f].LostFocus += [this, f] { onFieldLeave(f); };
  }
}

void frmDeltaU::onFieldChange(int field) {
  resetResults();
  if (field == kCountField) layoutSections();
  if (IsShare(field)) {
    balanceShares(field);
    drawDiagram();
  }
}

void frmDeltaU::onFieldLeave(int field) {
  if (field == kCountField) {
    // The count is forced into 2..4 here, so "7" becomes "4" and an empty text "2"; a text altered
    // this way lays the sections out again.
    txtNumber[field].setText(std::to_string(SectionCountFromText(txtNumber[field].text(), separator_, 2, 4)));
    return;
  }
  if (!IsShare(field)) {
    txtNumber[field].setText(pattern(number(field), "#####0.0#################"));
    return;
  }
  // Rounding comes before the check: with two sections "33,333" turns into "33,33", its Change
  // sets the other share to 66,67, and only then is the total taken.
  txtNumber[field].setText(pattern(number(field), "###0.00"));
  const float total = SumSectionShares(ReadSectionInputs());
  if (std::fabs(total - 100) > 0.01f) {
    vbf::Host& host = runtime().host();
    host.beep();
    host.msgBox(common::str(3198) + "\r\n" + common::str(3199), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                common::str(28));
    // Emptying the field raises Change, so the shares are balanced around it: with two sections
    // the other one becomes 100,00.
    txtNumber[field].setText("");
  }
}

void frmDeltaU::layoutSections() {
  const int n = SectionCountFromText(txtNumber[kCountField].text(), separator_, 2, 4);
  for (int i = 1; i <= 4; ++i) {
    const bool shown = i <= n;
    for (vbf::Control* c :
         {static_cast<vbf::Control*>(&Label3[3 * i + 16]), static_cast<vbf::Control*>(&Label3[3 * i + 15]),
          static_cast<vbf::Control*>(&txtNumber[i + 7]), static_cast<vbf::Control*>(&Label3[3 * i + 14])})
      c->setVisible(shown);
    cmdSkladba[i - 1].setEnabled(shown);
    // The last shown share is the remainder of the others and cannot be typed; with two sections
    // only the first stays enabled.
    txtNumber[i + 7].setEnabled(shown && i < n);
  }
  const std::vector<float> shares = StartingShares(n);
  for (int i = 0; i < n; ++i)
    txtNumber[kFirstShare + i].setText(pattern(shares[static_cast<std::size_t>(i)], "###0.00"));
}

void frmDeltaU::balanceShares(int field) {
  std::array<float, 4> s{};
  for (int k = 0; k < 4; ++k) s[k] = ReadSectionShare(txtNumber[kFirstShare + k].text(), separator_);
  const int n = SectionCountFromText(txtNumber[kCountField].text(), separator_, 1, 4);
  const auto write = BalanceShares(n, field, s);
  if (write) txtNumber[write->field].setText(pattern(write->value, "###0.00"));
}

void frmDeltaU::drawDiagram() {
  std::array<float, 4> s{};
  for (int k = 0; k < 4; ++k) s[k] = ReadSectionShare(txtNumber[kFirstShare + k].text(), separator_);
  const int n = SectionCountFromText(txtNumber[kCountField].text(), separator_, 1, 4);
  const std::vector<DiagramBar> bars = SectionDiagram(n, s);
  for (int i = 0; i < 4; ++i) {
    Shape1[i].setVisible(i < n);
    if (i >= n) continue;
    Shape1[i].setTop(bars[static_cast<std::size_t>(i)].top);
    Shape1[i].setHeight(bars[static_cast<std::size_t>(i)].height);
  }
}

SectionInputs frmDeltaU::ReadSectionInputs() const {
  SectionInputs in;
  in.count = SectionCountFromText(txtNumber[kCountField].text(), separator_, 1, 4);
  for (int j = 0; j < 4; ++j) {
    // Hidden rows keep their old text when the count drops, so visibility decides which shares
    // count and the others are passed as 0.
    in.shown[j] = txtNumber[kFirstShare + j].visible();
    in.share[j] = in.shown[j] ? number(kFirstShare + j) : 0;
  }
  in.rsi = number(13);
  in.rse = number(14);
  return in;
}

}  // namespace calculators
