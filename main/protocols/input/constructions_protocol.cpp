/*
 * Builds the protocol of opaque constructions by filling a Writer with callbacks and handing it to
 * the common protocol frame. The in-use step must come first: it sets the marks that selection
 * tests and loads the U values that the blocks compare against. Each selected composition then
 * prints either its directly entered U or a layer table, whose rows yield the resistance used for
 * the final R and U. The ground rule changes only a local copy of the record, so the caller's
 * records keep their layer flags.
 */
#include "main/protocols/input/constructions_protocol.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/number_mask.h"
#include "common/string_table.h"
#include "main/protocols/input/composition_layers.h"
#include "main/protocols/input/construction_type_names.h"
#include "main/protocols/input/element_u_values.h"
#include "main/protocols/input/internal_conductivity_table.h"
#include "main/protocols/input/protocol_lines.h"
#include "platform/text/fixed_text.h"
#include "platform/rtf/rtf_code_page.h"

namespace protocols {
namespace {

using common::str;
using common::records::CompositionRecord;
using common::records::CompositionRecordLayout;
namespace L = layers;

// Only compositions with one of these codes can have a layer left out by the ground rule in
// WriteLayerRows.
constexpr std::string_view kGroundCodes[] = {"WallGrou22", "FloorGro22", "WallTemG11",
                                             "FloorTeG11", "WallGrou11", "FloorGro11"};

std::string Row(int id) { return rtf::kRow + str(id); }
std::string Row(int id, const std::string& value) { return rtf::kRow + str(id) + rtf::kCell + value; }

// Requiring a positive conductivity also protects the divisions in LayerSum and WriteLayerRows,
// which call this first.
bool Counted(const CompositionRecord& c, std::size_t p) {
  return c.i16("Nezapocitat", p) == 0 && L::Thickness(c, p) > 0 && L::Conductivity(c, p) > 0;
}

// The layer sum R0 of the selection: without the ground rule.
float LayerSum(const CompositionRecord& c) {
  float r = 0.0f;
  for (std::size_t p = 0; p < L::kPositions; ++p)
    if (L::Present(c, p) && Counted(c, p)) r += L::Thickness(c, p) / L::Conductivity(c, p);
  return r;
}

// The comparison is exact, so a code in other letter case does not count as ground contact.
bool IsGroundCode(const CompositionRecord& c) {
  const std::string code = c.text("KodTypu");
  for (std::string_view g : kGroundCodes)
    if (code == g) return true;
  return false;
}

// The U the calculation takes from the zones' constructions, when one of them differs from the
// composition's own U (`own`, as this protocol shows it): each such U with the reason.
void WriteCalculationU(ProtocolText& text, float own, const std::set<float>& used) {
  for (float u : used) {
    // The own U is rounded to three decimals before comparing, because the reader sees the rounded
    // figure. With own 0.1255 and stored 0.126, the mask gives 0.126, the difference vanishes and
    // no extra line is printed.
    if (std::fabs(u - common::ValueThroughMask(own, "0.000")) < 0.0005f) continue;
    text.Line(Row(27099) + " \\tab\\b " + text.F(u, "0.000") + " W/(m2.K)");
    text.Line(Row(27100));
  }
}

void WriteDirectU(ProtocolText& text, const CompositionRecord& c, const std::set<float>& used) {
  text.Line(Row(29538));
  text.Line(Row(29539) + " \\tab\\b " + text.F(c.f32("Uprimo"), "0.000") + " W/(m2.K)");
  WriteCalculationU(text, c.f32("Uprimo"), used);
  text.Line(rtf::kGap5Row);
  // The code is an offset into consecutive string ids: 3 gives 19523. A value outside 0 to 4
  // prints no line, and the arrangement below works the same way with 0 to 3.
  if (const int mass = c.i16("CharakterKce"); mass >= 0 && mass <= 4) text.Line(Row(19519, str(19520 + mass)));
  if (const int arrangement = c.i16("Usporadani"); arrangement >= 0 && arrangement <= 3)
    text.Line(Row(19525, str(19526 + arrangement)));
  text.Line("\\par\\cf0");
  text.Line("\\par\\cf0");
}

// Collected while the layer rows are written, so that the notes below the table explain only the
// signs that occur in it.
struct Marks {
  bool degree = false;
  bool star = false;
  bool dagger = false;
};

void WriteLayerTableHead(ProtocolText& text, const CompositionRecord& c) {
  text.Line(Row(27018, text.F(c.f32("DeltaU"), "####0.000") + " W/(m2K)"));
  text.Line(rtf::kPar);
  text.Line(rtf::kSectionHeading + str(27019));
  text.Line(rtf::kAfterSectionHeading);
  // These tab stops position the columns of both the headings and the layer rows, so a change to
  // the cells of either must be matched here.
  text.Line("\\pard\\tx0\\tx300\\tx1000\\tx4200\\tx5100\\tx6200\\tx7400\\tx8400");
  const std::string t = rtf::kCell;
  text.Line(rtf::kHeadings + str(27020) + t + str(27021) + t + "  " + str(27022) + t + str(27023) + t + "      " +
            str(27024) + t + "    " + str(27025));
  text.Line(std::string(rtf::kHeadings) + " " + t + " " + t + "[m]" + t + "[W/(m.K)]" + t + "[J/(kg.K)]" + t +
            "[kg/m3]");
  text.Line(std::string(rtf::kTableRule) + " ");
  text.Line(rtf::kPar);
}

// The layer rows; returns the layer sum R with the ground rule applied.
float WriteLayerRows(ProtocolText& text, CompositionRecord& c, Marks& marks) {
  const bool ground = IsGroundCode(c);
  float r = 0.0f;
  int number = 0;
  // The printed number counts present layers only, while p is the slot in the record. An empty
  // slot therefore leaves no gap in the numbering.
  for (std::size_t p = 0; p < L::kPositions; ++p) {
    if (!L::Present(c, p)) continue;
    ++number;
    // VyjmutaVrstva is compared with the zero-based slot, not the printed number. The flag must be
    // set before it is read below, so that the dagger, the colour and the sum agree. With 0.1 m at
    // 0.04 above ground at 2.0, a 2.0 m ground layer is left out and R is 2.5; at 1.9 m it stays
    // and R is 2.5 + 0.95 = 3.45.
    if (ground && L::Thickness(c, p) > 1.9f && static_cast<int>(p) == c.i16("VyjmutaVrstva"))
      c.set_i16("Nezapocitat", 1, p);
    const bool ignored = c.i16("Nezapocitat", p) != 0;
    marks.dagger |= ignored;
    const std::string mark = ignored ? " \u2020" : "";
    // The name is cut to 30 characters before escaping, so the cut cannot split an escape sequence
    // and the added backslashes do not use up the limit.
    std::string cells = platform::rtf::escape_text(FirstCharactersTrimmed(c.text("NazevVrstvy", p), 30)) + rtf::kCell;
    cells += text.F(L::Thickness(c, p), "#0.0000");
    // The degree sign brings its own tab in place of the usual cell separator, which keeps the
    // number of columns equal in both branches; the star below does the same.
    if (L::Tapered(c, p)) {
      marks.degree = true;
      cells += "\u00B0 \\tab ";
    } else {
      cells += rtf::kCell;
    }
    cells += text.F(L::Conductivity(c, p), "##0.0000");
    if (L::ConductivityComputed(c, p)) {
      marks.star = true;
      cells += "* \\tab ";
    } else {
      cells += rtf::kCell;
    }
    cells += text.F(c.f32("C", p), "###0.0") + rtf::kCell + text.F(c.f32("Ro", p), "####0.0") + rtf::kCell;
    const char* prefix = ignored ? "\\par \\plain\\f5\\fs18\\ql\\ulnone\\cf6 \\tab " : "\\par \\plain\\f5\\fs18\\ql\\ulnone\\cf0 \\tab ";
    text.Line(prefix + text.F(static_cast<float>(number), "#0") + mark + rtf::kCell + cells);
    // A layer with zero thickness or conductivity still has its row but adds nothing to the sum,
    // and it gets no dagger unless it is flagged as ignored.
    if (Counted(c, p)) r += L::Thickness(c, p) / L::Conductivity(c, p);
  }
  return r;
}

void WriteLayerNotes(ProtocolText& text, const Marks& marks) {
  text.Line("\\par \\plain\\f5\\fs4\\ql\\ulnone\\cf0 \\tab \\ul \\tab\\tab\\tab\\tab\\tab\\tab  ");
  text.Line("\\par \\plain\\f5\\fs5\\ql\\ulnone");
  text.Line("\\pard\\tx0\\tx300\\tx1300");
  text.Line(rtf::kNote + str(27026) + rtf::kCell + str(27027));
  text.Line(rtf::kNoteContinued + str(27028));
  text.Line(rtf::kAfterSectionHeading);
  text.Line("\\pard\\tx0\\tx300\\tx1000\\tx2500\\tx3200\\tx4200\\tx5100\\tx6200\\tx7400\\tx8300");
  // Without any sign in the table, the small spacing row before the explanations is left out too.
  if (!marks.degree && !marks.star && !marks.dagger) return;
  text.Line("\\par \\plain\\f5\\fs8\\ql\\ulnone \\tab ");
  if (marks.degree) text.Line(Row(27029));
  if (marks.star) text.Line(Row(27030));
  if (marks.dagger) text.Line(Row(27031));
}

// The correction is added to U, and R is then derived back from the corrected U. For r = 7.5, Rsi
// 0.13, Rse 0.04 and DeltaU 0.02: 1 / 7.67 + 0.02 = 0.1504, printed as 0.150, and 1 / 0.1504 -
// 0.17 gives R = 6.480.
void WriteResults(ProtocolText& text, const CompositionRecord& c, float r, const std::set<float>& used) {
  const float rsi = c.f32("Rsi");
  const float rse = c.f32("Rse");
  const float sum = rsi + r + rse;
  float u = sum > 0 ? 1.0f / sum : 0.0f;
  u += c.f32("DeltaU");
  // When the correction leaves no positive U, r keeps the plain layer sum and U prints as dashes:
  // DeltaU -1 with a layer sum of 7.5 shows R 7.500.
  if (u > 0) r = 1.0f / u - rsi - rse;
  text.Line(rtf::kSectionHeading + str(27093));
  text.Line(rtf::kAfterSectionHeading);
  text.Line("\\pard\\tx0\\tx300\\tx5000");
  text.Line(Row(27094, text.F(rsi, "0.00") + " m2K/W"));
  text.Line(Row(27095, text.F(rse, "0.00") + " m2K/W"));
  text.Line(rtf::kPar);
  text.Line("\\pard\\tx0\\tx300\\tx3300 ");
  text.Line(rtf::kSectionHeading + str(27096));
  text.Line(rtf::kAfterSectionHeading);
  text.Line("\\pard\\tx0\\tx300\\tx4000");
  text.Line(Row(27097, text.F(r, "##0.000") + " m2K/W"));
  text.Line(Row(27098) + " \\tab\\b " + (u > 0 ? text.F(u, "0.000") : std::string("---")) + " W/(m2.K)");
  WriteCalculationU(text, u, used);
  text.Line(rtf::kPar);
  text.Line(rtf::kPar);
}

void WriteLayers(ProtocolText& text, const CompositionRecord& record, const std::set<float>& used) {
  CompositionRecord c = record;  // the ground rule marks a layer for this block only
  WriteLayerTableHead(text, c);
  Marks marks;
  // The rows must come before the notes and the results, since they fill the marks and return the
  // sum; they also set the ground flag in c, which the conductivity table then receives.
  const float r = WriteLayerRows(text, c, marks);
  WriteLayerNotes(text, marks);
  WriteInternalConductivityTable(text, c);
  text.Line(rtf::kPar);
  WriteResults(text, c, r, used);
}

void WriteCompositionBlock(ProtocolText& text, const CompositionRecord& c, const std::set<float>& used) {
  text.Line(rtf::kGap5Row);
  text.Line("\\pard\\tx0\\tx300\\tx3300 ");
  text.Line(Row(27006, std::string(platform::text::trim_blanks(TypeCodeText(c.text("KodTypu"))))));
  // Any nonzero value selects the directly entered U, and layers stored in the record are then not
  // printed.
  if (c.i16("ZadaniU") != 0) {
    WriteDirectU(text, c, used);
  } else {
    WriteLayers(text, c, used);
  }
}

}  // namespace

Writer<CompositionRecordLayout> ConstructionsWriter() {
  Writer<CompositionRecordLayout> w;
  w.parts = {"dt6", CompositionRecord::kLength, "_Konstrukce.out", {27000, 27001}, 27002, rtf::kEmptyRow11, 27004,
             {rtf::kPar}};
  // Read with the in-use marks, before the blocks: the U each composition's constructions carry.
  auto element_u = std::make_shared<ElementUValues>();
  // Both lambdas share ownership of the U values, so the object outlives this function for as long
  // as the writer or a copy of it exists. This callback fills it and the block callback only reads
  // it.
  w.mark_in_use = [element_u](const ProtocolRun& run, std::vector<CompositionRecord>& records) {
    MarkUsedCompositions(run, records);
    *element_u = ReadElementUValues(run);
  };
  // A direct U needs no layers, while a layered composition needs at least one counted layer. The
  // sum ignores the ground rule, so a composition whose only layer that rule removes still gets a
  // block, with a layer sum of 0.
  w.selects = [](const CompositionRecord& c) {
    return c.i16("Pouzito") == 1 && (c.i16("ZadaniU") != 0 || LayerSum(c) > 0);
  };
  w.name = [](const CompositionRecord& c) { return c.text("Nazev"); };
  w.block = [element_u](ProtocolText& text, const CompositionRecord& c) {
    WriteCompositionBlock(text, c, element_u->Of(c.text("Nazev")));
  };
  return w;
}

ProtocolOutcome WriteConstructionsProtocol(const ProtocolRun& run) {
  return WriteInputProtocol(run, ConstructionsWriter());
}

}  // namespace protocols
