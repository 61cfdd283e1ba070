/*
 * Prints how the conductivity of each layer present in a composition was calculated: a heading
 * row, then the layer's number, name and calculation title, then its input values line by line.
 * Describe picks the calculation from the option values in the record and lets one helper collect
 * the finished lines through CalculationLines. WriteLayer prints them only after Describe has
 * returned, so a method that is not recognised leaves no half-written list.
 */
#include "main/protocols/input/internal_conductivity_table.h"

#include <optional>
#include <vector>

#include "common/string_table.h"
#include "main/protocols/input/composition_layers.h"
#include "main/protocols/input/protocol_lines.h"
#include "platform/text/cp1250.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"
#include "platform/rtf/rtf_code_page.h"

namespace protocols {
namespace {

using common::str;
using common::records::CompositionRecord;
namespace L = layers;

// RTF gives font sizes in half-points: the values print at 7 points in colour 6, the names below
// at 9 points.
constexpr const char* kValuePrefix = "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab\\tab\\tab\\tab\\cf6 ";
constexpr const char* kNamePrefix = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\cf0 ";

// The calculation of one layer: its title and its labelled values, as they are printed.
struct Calculation {
  // A string table number. Describe sets it on every path that returns a calculation, so the 0 is
  // not printed.
  int title = 0;
  std::vector<std::string> values;
};

// Each call appends one finished line, a label followed by its value, so the order of calls is the
// printed order. It holds references only; the text and the calculation must outlive it.
class CalculationLines {
 public:
  CalculationLines(const ProtocolText& text, Calculation& out) : text_(text), out_(out) {}
  // A conductivity: its mask follows its size.
  void Lambda(int label, float v) {
    // The limits are strict: exactly 10 still gets two decimals and exactly 1 gets three. A value
    // of 0.035 keeps three decimals, 50 gets one.
    const char* mask = v > 10 ? "####0.0" : v > 1 ? "###0.00" : "##0.000";
    Number(label, v, mask, " W/(m.K)");
  }
  void Number(int label, float v, const char* mask, const char* unit = "") {
    out_.values.push_back(str(label) + " " + text_.F(v, mask) + unit);
  }
  void Choice(int label, int choice) { out_.values.push_back(str(label) + " " + str(choice)); }
  void Emissivities(int label, float e1, float e2) {
    out_.values.push_back(str(label) + " " + text_.F(e1, "#0.00") + " + " + text_.F(e2, "#0.00"));
  }

 private:
  const ProtocolText& text_;
  Calculation& out_;
};

// The last argument of each read is a slot in the record, not a printing position: dimension slot
// 2 is printed before 0 and 1. Each calculation has slots of its own, so a changed index would
// silently print another calculation's value.
void SystematicBridges(CalculationLines& l, const CompositionRecord& c, std::size_t p) {
  l.Lambda(27050, L::Value(c, p, 0));
  l.Lambda(27051, L::Value(c, p, 1));
  l.Number(27052, L::Dimension(c, p, 2), "#0.0000", " m");
  l.Number(27053, L::Dimension(c, p, 0), "#0.0000", " m");
  l.Number(27054, L::Dimension(c, p, 1), "#0.0000", " m");
}

void MetalProfiles(CalculationLines& l, const CompositionRecord& c, std::size_t p) {
  l.Lambda(27050, L::Value(c, p, 3));
  l.Lambda(27056, L::Value(c, p, 2));
  // The two choices treat unexpected values differently: here everything but 0 gives the second
  // text, on the next line everything but 1 does.
  l.Choice(27057, L::Option2(c, p, 0) == 0 ? 27058 : 27059);
  l.Choice(27060, L::Option2(c, p, 1) == 1 ? 27061 : 27062);
  l.Number(27063, L::Dimension(c, p, 3), "#0.0000", " m");
  l.Number(27064, L::Dimension(c, p, 5), "#0.0000", " m");
  l.Number(27065, L::Dimension(c, p, 6), "#0.0000", " m");
  l.Number(27066, L::Dimension(c, p, 4), "#0.0000", " m");
}

void Anchors(CalculationLines& l, const CompositionRecord& c, std::size_t p) {
  const int type = L::Option2(c, p, 2);
  // Types 0 and 1 share the lines on the second material and the W/K value; type 2 gets neither.
  const bool all_metal = type == 0 || type == 1;
  l.Lambda(27068, L::Value(c, p, 13));
  l.Number(27069, L::Value(c, p, 8), "#0.0000", " m");
  l.Lambda(27070, L::Value(c, p, 10));
  l.Number(27071, L::Value(c, p, 6), "#0.0000", " m");
  // The second material needs both its conductivity and its dimension above zero. With 17 and 0,
  // for instance, the fixed text 27075 is printed instead of the two numbers.
  if (all_metal && L::Value(c, p, 11) > 0 && L::Value(c, p, 7) > 0) {
    l.Lambda(27072, L::Value(c, p, 11));
    l.Number(27073, L::Value(c, p, 7), "#0.0000", " m");
  } else if (all_metal) {
    l.Choice(27074, 27075);
  }
  // A type outside 0 to 2 gets no 27076 line at all.
  if (type == 0) l.Choice(27076, 27077);
  if (type == 1) l.Choice(27076, 27078);
  if (type == 2) l.Choice(27076, 29612);
  l.Number(27079, L::Value(c, p, 12), "###0.0");
  if (all_metal) l.Number(27080, L::Value(c, p, 9), "##0.000", " W/K");
}

void PointFasteners(CalculationLines& l, const CompositionRecord& c, std::size_t p) {
  l.Lambda(27068, L::Value(c, p, 15));
  l.Number(27069, L::Value(c, p, 14), "#0.0000", " m");
  // Slot 19 has two meanings. With option 1 it is a ready value in W/K; otherwise it is a
  // conductivity, and the area and length are printed with it.
  if (L::Option2(c, p, 3) == 1) {
    l.Number(27082, L::Value(c, p, 19), "#0.000", " W/K");
  } else {
    l.Lambda(27083, L::Value(c, p, 19));
    l.Number(27084, L::Value(c, p, 20), "###0.0", " mm2");
    l.Number(27085, L::Dimension(c, p, 7), "###0.000", " m");
  }
  l.Number(27079, L::Value(c, p, 21), "###0.0");
}

void PointBridges(CalculationLines& l, const CompositionRecord& c, std::size_t p) {
  l.Lambda(27050, L::Value(c, p, 5));
  l.Lambda(27087, L::Value(c, p, 4));
  l.Number(27088, L::Cavity(c, p, 10), "####0.0", " mm2");
  l.Number(27089, L::Cavity(c, p, 11), "####0.0");
}

void AirCavity(CalculationLines& l, const CompositionRecord& c, std::size_t p, int kind) {
  // A choice outside its range is left out, because adding it to the base number would fetch an
  // unrelated text.
  if (const int flow = L::Option(c, p, 4); flow >= 0 && flow <= 2) l.Choice(27035, 27036 + flow);
  if (const int vent = L::Option(c, p, 5); vent == 0 || vent == 1) l.Choice(27039, 27040 + vent);
  l.Number(27042, L::Cavity(c, p, 0), "#0.0000", " m");
  // Kind 0 ends after the cavity dimension; the emissivities and temperatures belong to kinds 1
  // and 2.
  if (kind == 0) return;
  const bool small = kind == 2;
  if (small) l.Number(27048, L::Cavity(c, p, 7), "#0.0000", " m");
  // Kind 2 keeps its own copies of these inputs: emissivities in slots 4 and 5 instead of 1 and 2,
  // temperatures in 6 and 13 instead of 3 and 12.
  l.Emissivities(27044, L::Cavity(c, p, small ? 4 : 1), L::Cavity(c, p, small ? 5 : 2));
  l.Number(27045, L::Cavity(c, p, small ? 6 : 3), "##0.0", " C");
  l.Number(27046, L::Cavity(c, p, small ? 13 : 12), "##0.0", " C");
}

// The layer's calculation; nullopt when its method (or the kind within it) is none the page offers.
std::optional<Calculation> Describe(const ProtocolText& text, const CompositionRecord& c, std::size_t p) {
  Calculation calc;
  // The lines object writes into calc by reference, so calc is complete once the helper returns.
  CalculationLines lines(text, calc);
  const int method = L::Option(c, p, 1);
  if (method == 1) {
    calc.title = 27049;
    SystematicBridges(lines, c, p);
  } else if (method == 2) {
    calc.title = 27055;
    MetalProfiles(lines, c, p);
  } else if (method == 5) {
    calc.title = 27090;
    lines.Lambda(27091, L::Cavity(c, p, 8));
    lines.Number(27092, L::Cavity(c, p, 9), "#0.000");
  } else if (method == 3) {
    const int kind = L::Option(c, p, 2);
    if (kind == 0) {
      // Anchors of type 2 have their own title; the helper reads the same option to choose the
      // lines.
      calc.title = L::Option2(c, p, 2) == 2 ? 29611 : 27067;
      Anchors(lines, c, p);
    } else if (kind == 1) {
      calc.title = 27081;
      PointFasteners(lines, c, p);
    } else if (kind == 2) {
      calc.title = 27086;
      PointBridges(lines, c, p);
    } else {
      return std::nullopt;
    }
  } else if (method == 0) {
    const int kind = L::Option(c, p, 3);
    // Checked before the title is chosen, since the last branch of that choice would take any
    // other kind as 2.
    if (kind < 0 || kind > 2) return std::nullopt;
    calc.title = kind == 0 ? 27034 : kind == 1 ? 27043 : 27047;
    AirCavity(lines, c, p, kind);
  } else {
    return std::nullopt;
  }
  return calc;
}

void WriteLayer(ProtocolText& text, const CompositionRecord& c, std::size_t p, int number) {
  const std::string whole = c.text("NazevVrstvy", p);
  // Cut first and escaped afterwards, so the limit counts characters of the name and cannot split
  // an RTF escape sequence.
  const std::string name = platform::rtf::escape_text(FirstCharactersTrimmed(whole, 70));
  // A name of 30 characters still shares its line with the title; from 31 on the title moves to a
  // line of its own.
  const bool long_layout = platform::text::utf8_length(whole) > 30;  // the whole name, trimmed
  const std::string head = text.F(static_cast<float>(number), "#0") + rtf::kCell + name;
  // Empty both for a layer without a computed conductivity and for an unknown method. The branches
  // below therefore ask ConductivityComputed again: only the first case prints "---".
  const std::optional<Calculation> calc =
      L::ConductivityComputed(c, p) ? Describe(text, c, p) : std::nullopt;
  if (long_layout) {
    text.Line(rtf::kRow + head);
    if (!L::ConductivityComputed(c, p)) {
      text.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab\\tab\\tab ---");
    } else if (calc) {
      text.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab\\tab\\cf0 " + str(calc->title));
    }
  } else if (!L::ConductivityComputed(c, p)) {
    text.Line(kNamePrefix + head + " \\tab\\tab ---");
  } else {
    // A method the page does not offer leaves the number and name without a title.
    text.Line(kNamePrefix + head + (calc ? rtf::kCell + str(calc->title) : std::string()));
  }
  if (calc)
    for (const std::string& v : calc->values) text.Line(kValuePrefix + v);
}

}  // namespace

std::string FirstCharactersTrimmed(std::string_view utf8, std::size_t count) {
  std::size_t pos = 0;
  // Counts code points, not bytes, so a Czech letter of two bytes is not cut in half. A text
  // shorter than the count is taken whole, and trimming may shorten the result further.
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) (void)platform::text::next_code_point(utf8, pos);
  return std::string(platform::text::trim_blanks(utf8.substr(0, pos)));
}

void WriteInternalConductivityTable(ProtocolText& text, const CompositionRecord& c) {
  text.Line(rtf::kPar);
  text.Line("\\pard\\tx0\\tx300\\tx1000\\tx4200\\tx5100\\tx6200\\tx7400\\tx8300");
  text.Line(rtf::kHeadings + str(27020) + rtf::kCell + str(27032) + rtf::kCell + str(27033));
  text.Line(std::string(rtf::kTableRule) + " ");
  text.Line(rtf::kPar);
  int number = 0;
  for (std::size_t p = 0; p < L::kPositions; ++p) {
    // Empty positions use up no number: with positions 0 and 2 filled, the layers are numbered 1
    // and 2.
    if (!L::Present(c, p)) continue;
    WriteLayer(text, c, p, ++number);
  }
}

}  // namespace protocols
