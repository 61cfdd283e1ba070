// task_tree_results.cpp: the nodes of "Výsledky výpočtu".
#include "main/taskwindow/task_tree_results.h"

#include <cmath>

#include "common/number_mask.h"
#include "common/string_table.h"
#include "platform/text/decimal_text.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using common::str;

// Turns a result summary into the nodes under "R". AddResultsNodes either adds a short note for
// unusable results or lets a ResultsBranch add the header, the delivered energy with its
// breakdown, and the production and emission nodes, in that order. The branch remembers the node
// added last, and opening a branch means making that node visible, so the order of the calls
// decides what is opened. Yearly amounts are divided by one reference area chosen at the start,
// and numbers are formatted by PatternNumber.
std::string Trimmed(std::string_view text) { return std::string(platform::text::trim_blanks(text)); }

// Lives for one call of AddResultsNodes: it keeps references to the tree and the summary, which
// must outlast it.
class ResultsBranch {
 public:
  ResultsBranch(vbf::TreeView& tree, const ResultSummary& s, char sep) : tree_(tree), s_(s), sep_(sep) {
    const bool tni = Trimmed(s.CalculationType) == "TNI 730330" || Trimmed(s.CalculationType) == "TNI 730329";
    // The two TNI types relate the results to the floor area, the others to the energy relevant
    // area; the choice affects all per-area figures.
    area_ = tni ? s.FloorArea : s.EnergyRelevantArea;
    tni_ = tni;
    sk_ = Trimmed(s.CalculationType) == "VYHLASKA SK";
  }

  // Null until the first add, so addHeader has to run before this is used.
  vbf::Node* last = nullptr;

  vbf::Node& add(const char* parent, const std::string& key, const std::string& text, int picture) {
    last = &tree_.add(parent, key, text, std::to_string(picture));
    return *last;
  }
  // With an area of 150, a value of 15 gives 15 * 1000 / 150 = 100.
  std::string perArea(float value) const { return PatternNumber(value * 1000.0f / area_, 0, sep_) + " kWh/(m2a)"; }
  // A blank class gives no text at all, so no label is left without a value.
  std::string withClass(const std::string& klass) const {
    const std::string c = Trimmed(klass);
    return c.empty() ? std::string() : " ... " + str(20170) + " " + c;
  }

  void addHeader() {
    add("", "R", str(15126), 9).bold = true;
    const std::string time = Trimmed(s_.ElapsedCalculationTime);
    if (!time.empty()) add("R", "R0", str(20267) + " " + time + " (h:m:s)", 42);
    add("R", "R1", str(15127) + " " + PatternNumber(s_.Uem, 2, sep_) + " W/(m2K)" + withClass(s_.Uem_Classif), 18);
    add("R", "R14", str(tni_ ? 17575 : 15144) + " " + PatternNumber(area_, 1, sep_) + " m2", 29);
    // For this type the heating need comes from another field but is shown in the same node.
    const float heating = Trimmed(s_.CalculationType) == "STN 730540" ? s_.EnergyNeed_H_3422 : s_.QHnd_Annual;
    add("R", "R2", str(15129) + " " + perArea(heating), 19);
  }

  // True when the breakdown node was added.
  bool addDelivered() {
    // Delivered energy equal to the heating need within 0.001 would only repeat R2: 15.0005
    // against 15 adds nothing.
    if (!(s_.Qfuel_Annual > 0 && std::fabs(s_.Qfuel_Annual - s_.QHnd_Annual) > 0.001f)) return false;
    const float pv = s_.PV_Exp_Annual + s_.PV_Use_Annual;
    // For the Slovak type the photovoltaic share is taken off the total: 30 - 1.5 = 28.5.
    const float total = sk_ && pv > 0 ? s_.Qfuel_Annual - s_.PV_Exp_Annual - s_.PV_Use_Annual : s_.Qfuel_Annual;
    add("R", "R3", str(15130) + " " + perArea(total) + (sk_ ? std::string() : withClass(s_.Quse_Classif)), 20);
    const struct {
      const char* key;
      int text;
      float value;
      int picture;
    } parts[] = {
        {"R4", 15131, s_.QuseH_Annual + s_.QauxH_Annual, 19}, {"R5", 15134, s_.QuseW_Annual + s_.QauxW_Annual, 21},
        {"R6", 15135, s_.QfuelL_Annual, 22},                  {"R7", 15132, s_.QuseC_Annual + s_.QauxC_Annual, 16},
        {"R8", 15133, s_.QuseF_Annual + s_.QauxF_Annual, 23}, {"R9", 15136, s_.QuseRH_Annual + s_.QauxRH_Annual, 24},
        {"R15", 17574, s_.QfuelK_Annual, 37},
    };
    for (const auto& p : parts)
      if (p.value > 0) add("R3", p.key, str(p.text) + " " + perArea(p.value), p.picture);
    // Shown as a negative part, because the total above is already reduced by it.
    if (sk_ && pv > 0) add("R3", "R12", str(17576) + " " + perArea(-pv), 27);
    return true;
  }

  void addProduction() {
    const float pv = s_.PV_Exp_Annual + s_.PV_Use_Annual;
    if (sk_ && pv > 0) add("R", "R_PV", str(15139) + " " + perArea(pv), 27);
    const float chp = s_.CHP_ElExp_Annual + s_.CHP_ElUse_Annual;
    if (chp > 0) add("R", "R13", str(15140) + " " + perArea(chp), 28);
    // Tested against zero and not for being positive, since a negative balance is a result to
    // show: -3 over 150 m2 reads -20.
    if (s_.Qprim_Total != 0) add("R", "R10", str(15137) + " " + perArea(s_.Qprim_Total) + withClass(s_.Qprim_Classif), 25);
    if (s_.CO2_Total != 0) add("R", "R11", str(15138) + " " + PatternNumber(s_.CO2_Total, 2, sep_) + " t/a", 26);
  }

 private:
  vbf::TreeView& tree_;
  const ResultSummary& s_;
  char sep_;
  float area_ = 1;
  bool tni_ = false;
  bool sk_ = false;
};

}  // namespace

std::string PatternNumber(double value, int decimals, char decimal_separator) {
  // A single-precision value reads as the protocols print it (its seven digits rounded, halfway up).
  const auto single = static_cast<float>(value);
  if (std::isfinite(single))
    return common::FormatNumberMask(single, decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0",
                                    decimal_separator);
  std::string text = platform::text::fixed_decimal(value, decimals);
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  for (char& c : text)
    if (c == '.') c = decimal_separator;
  return text;
}

void AddResultsNodes(vbf::TreeView& tree, const ResultSummary& s, bool usable, bool open_results, bool open_breakdown,
                     char decimal_separator) {
  if (!usable) {
    tree.add("", "R", str(15126), "9").bold = true;
    vbf::Node& note = tree.add("R", "R2", str(15128), "8");
    if (open_results) tree.ensureVisible(note);
    return;
  }
  ResultsBranch branch(tree, s, decimal_separator);
  branch.addHeader();
  // Must come before addProduction, which moves the last node out of the breakdown.
  if (branch.addDelivered() && open_breakdown) tree.ensureVisible(*branch.last);
  branch.addProduction();
  if (open_results) tree.ensureVisible(*branch.last);
}

}  // namespace taskwindow
