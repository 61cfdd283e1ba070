/*
 * Prints the curtain-wall types that are in use as lines of RTF. WriteCurtainWallTypesProtocol
 * passes the Writer built by CurtainWallTypesWriter to the shared WriteInputProtocol, which gets
 * the marking step, the selection test, the name and the block printer as callbacks. Marking
 * stores UsedFlag in the records and the selection reads it, so marking has to run first. The
 * infill counts in a block are worked out from the record's grid codes each time and are not
 * stored.
 */
#include "main/protocols/input/curtain_wall_types_protocol.h"

#include <string>

#include "common/records/curtain_wall_record.h"
#include "common/string_table.h"
#include "main/protocols/input/protocol_lines.h"
#include "main/protocols/input/type_usage.h"

namespace protocols {
namespace {

using common::str;
using namespace common::records;

// The value goes in as it is, without RTF escaping, which holds as long as callers pass formatted
// numbers and texts of the string table.
std::string V(int id, const std::string& value) { return rtf::kRow + str(id) + rtf::kCell + value; }

// Holds references to the text and the record, so an instance must not outlive either. The block
// callback below creates one as a temporary and is done with it in the same statement.
class CurtainWallBlock {
 public:
  CurtainWallBlock(ProtocolText& text, const CurtainWallTypeRecord& c) : t_(text), c_(c) {}

  void Write() {
    t_.Line(rtf::kGap5);
    t_.Line("\\pard\\tx0\\tx300\\tx700\\tx5000");
    // Any code other than 1 counts as the calculated way, and only then do the framing lines
    // appear.
    const bool direct = c_.i16("InputMethod") == 1;
    t_.Line(V(28809, str(direct ? 28811 : 28810)));
    t_.Line(rtf::kGap2Plain);
    t_.Line(V(28808, Section()));
    if (!direct) Framing();
    TransparentAndOpaque();
    t_.Line(rtf::kGap5Plain);
    t_.Line(rtf::kBoldRow + str(28816) + rtf::kCell + t_.F(c_.f32("USection"), "##0.00") + " W/(m2K)");
    t_.Line(rtf::kGap5Plain);
    t_.Line(V(29602, t_.F(c_.f32("SolarTransmittance"), "##0.00")));
    t_.Line(rtf::kPar);
  }

 private:
  std::string M2(float a) const { return t_.F(a, "###0.0#") + " m2"; }
  std::string U(float u) const { return t_.F(u, "###0.00") + " W/(m2K)"; }
  std::string W(float b) const { return t_.F(b, "###0.00#") + " m"; }
  std::string Psi(float p) const { return t_.F(p, "###0.000") + " W/(m.K)"; }
  std::string N(int n) const { return t_.F(static_cast<float>(n), "###0"); }

  // The height is not read from the record but derived: 6 m2 transparent, 2 m2 opaque and a width
  // of 4 m give (6 + 2) / 4 = 2 m. A width of 0 or less gives height 0 instead of a division by
  // zero.
  std::string Section() const {
    const float width = c_.f32("SectionWidth");
    const float height = width > 0 ? (c_.f32("AreaTransparent") + c_.f32("AreaOpaque")) / width : 0.0f;
    return t_.F(width, "###0.0#") + " x " + t_.F(height, "###0.0#") + " m " + str(28818);
  }

  void Framing() {
    t_.Line(rtf::kGap2Plain);
    // The code counts from 0 for two mullions, so code 1 prints 3. That is one more than the two
    // columns CountCurtainWallInfills walks for the same code.
    t_.Line(V(28819, N(c_.i16("MullionCountIndex") + 2)));
    t_.Line(V(28823, W(c_.f32("MullionWidth"))));
    t_.Line(V(28821, U(c_.f32("UMullion"))));
    t_.Line(rtf::kGap2Plain);
    t_.Line(V(28820, N(c_.i16("TransomCountIndex") + 2)));
    t_.Line(V(28824, W(c_.f32("TransomWidth"))));
    t_.Line(V(28822, U(c_.f32("UTransom"))));
    t_.Line(rtf::kGap2Plain);
    const InfillCounts n = CountCurtainWallInfills(c_);
    // A kind with no cells drops its whole group together with the closing gap. When a grid code
    // is out of range all three counts are 0, yet the mullion and transom lines above still print.
    if (n.fixed_glazings > 0) {
      t_.Line(V(28825, N(n.fixed_glazings)));
      t_.Line(V(28826, U(c_.f32("UGlazing"))));
      // One stored value fills two rows with different labels, as the frame and panel values do
      // further down.
      t_.Line(V(28833, Psi(c_.f32("PsiGlazingProfile"))));
      t_.Line(V(28834, Psi(c_.f32("PsiGlazingProfile"))));
      t_.Line(rtf::kGap2Plain);
    }
    if (n.openable_glazings > 0) {
      t_.Line(V(28827, N(n.openable_glazings)));
      t_.Line(V(28826, U(c_.f32("UGlazing"))));
      t_.Line(V(28829, W(c_.f32("FrameWidth"))));
      t_.Line(V(28830, U(c_.f32("UFrame"))));
      t_.Line(V(28835, Psi(c_.f32("PsiGlazingFrame"))));
      t_.Line(V(28836, Psi(c_.f32("PsiFrameProfile"))));
      t_.Line(V(28837, Psi(c_.f32("PsiFrameProfile"))));
      t_.Line(rtf::kGap2Plain);
    }
    if (n.panels > 0) {
      t_.Line(V(28831, N(n.panels)));
      t_.Line(V(28832, U(c_.f32("UPanel"))));
      t_.Line(V(28838, Psi(c_.f32("PsiPanelProfile"))));
      t_.Line(V(28839, Psi(c_.f32("PsiPanelProfile"))));
      t_.Line(rtf::kGap2Plain);
    }
  }

  void TransparentAndOpaque() {
    if (c_.f32("AreaTransparent") > 0) {
      t_.Line(V(28812, M2(c_.f32("AreaTransparent"))));
      t_.Line(V(28813, U(c_.f32("UTransparent"))));
    }
    if (c_.f32("AreaOpaque") > 0) {
      t_.Line(V(28814, M2(c_.f32("AreaOpaque"))));
      t_.Line(V(28815, U(c_.f32("UOpaque"))));
    }
  }

  ProtocolText& t_;
  const CurtainWallTypeRecord& c_;
};

}  // namespace

InfillCounts CountCurtainWallInfills(const CurtainWallTypeRecord& type) {
  InfillCounts n;
  const int columns = type.i16("MullionCountIndex");
  const int rows = type.i16("TransomCountIndex");
  // Larger codes would reach past index 8, the last of the nine fields.
  if (columns < 0 || columns > 2 || rows < 0 || rows > 2) return n;
  // One row uses slot 1 alone, two rows use slots 1 and 2, three rows use slots 0 to 2.
  const int first_slot = rows == 2 ? 0 : 1;
  const int last_slot = rows == 0 ? 1 : 2;
  for (int k = 0; k <= columns; ++k) {
    for (int slot = first_slot; slot <= last_slot; ++slot) {
      // Each column owns three consecutive slots. With both codes 1, the indexes visited are 1, 2,
      // 4 and 5. A cell of another kind is not counted.
      switch (type.i16("FieldKind", static_cast<std::size_t>(3 * k + slot))) {
        case 0: ++n.fixed_glazings; break;
        case 1: ++n.panels; break;
        case 2: ++n.openable_glazings; break;
        default: break;
      }
    }
  }
  return n;
}

void MarkUsedCurtainWallTypes(const ProtocolRun& run, std::vector<CurtainWallTypeRecord>& types) {
  UsedNames used;
  for (const auto& path : ZoneFiles(run.task_base, 'C', {"CSN", "CSV"}))
    ForEachRecord<CurtainWallRecordLayout>(run.host, path,
                                           [&](const CurtainWallRecord& r) { used.Add(r.text("TypeName")); });
  AddOpeningTypeReferences(run, used, kCurtainWallTypePrefix);
  // Writing the 0 as well clears a mark that was stored in the record before.
  for (CurtainWallTypeRecord& c : types) c.set_i16("UsedFlag", used.Contains(c.text("TypeName")) ? 1 : 0);
}

Writer<CurtainWallTypeRecordLayout> CurtainWallTypesWriter() {
  Writer<CurtainWallTypeRecordLayout> w;
  w.parts = {"dt8", CurtainWallTypeRecord::kLength, "_LOP.out", {28803, 28817}, 0, rtf::kPar, 28807,
             {rtf::kPar, rtf::kPar}};
  w.mark_in_use = MarkUsedCurtainWallTypes;
  w.selects = [](const CurtainWallTypeRecord& r) { return r.i16("UsedFlag") == 1 && r.f32("USection") > 0; };
  w.name = [](const CurtainWallTypeRecord& r) { return r.text("TypeName"); };
  w.block = [](ProtocolText& text, const CurtainWallTypeRecord& r) { CurtainWallBlock(text, r).Write(); };
  return w;
}

ProtocolOutcome WriteCurtainWallTypesProtocol(const ProtocolRun& run) {
  return WriteInputProtocol(run, CurtainWallTypesWriter());
}

}  // namespace protocols
