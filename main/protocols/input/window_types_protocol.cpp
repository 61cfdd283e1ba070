/*
 * Builds the Writer for window type records and passes it to WriteInputProtocol, which runs it.
 * Marking has to come before selection, because the selection reads the "Used" value that marking
 * sets. For a selected type, WindowBlock writes the lines below the heading: UInputMode, and for
 * mode 0 also StandardSizeMethod, picks the form, and the g of the glazing closes it. Label texts
 * are looked up by id in the string table, and figures are formatted by ProtocolText.
 */
#include "main/protocols/input/window_types_protocol.h"

#include <string>

#include "common/records/transparent_record.h"
#include "common/string_table.h"
#include "main/protocols/input/protocol_lines.h"
#include "main/protocols/input/type_usage.h"

namespace protocols {
namespace {

using common::str;
using namespace common::records;

constexpr const char* kContinued = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\tab\\tab ";

std::string L(int id) { return rtf::kRow + str(id); }
std::string V(int id, const std::string& value) { return rtf::kRow + str(id) + rtf::kCell + value; }
std::string B(int id, const std::string& value) { return rtf::kBoldRow + str(id) + rtf::kCell + value; }

// Holds only references, so it must not outlive the text or the record; the block hook creates it
// and calls Write at once.
class WindowBlock {
 public:
  WindowBlock(ProtocolText& text, const WindowTypeRecord& w) : t_(text), w_(w) {}

  void Write() {
    t_.Line(rtf::kGap5);
    t_.Line("\\pard\\tx0\\tx300\\tx700\\tx4500\\tx6000");
    // An unknown mode writes no rows of its own, but the gap, the g row and the closing line still
    // follow.
    switch (w_.i16("UInputMode")) {
      case 0: w_.i16("StandardSizeMethod") != 0 ? Declared() : Standard(); break;
      case 1: Direct(Dimensions(), 28801); break;
      case 2: Direct(str(28800), 28802); break;
      default: break;
    }
    t_.Line(rtf::kGap5Plain);
    t_.Line(V(29602, t_.F(w_.f32("SolarTransmittance"), "##0.00")));
    t_.Line(rtf::kPar);
  }

 private:
  std::string AreaPair(float a, float u) const {
    return t_.F(a, "###0.00#") + " m2 / " + t_.F(u, "##0.0#") + " W/(m2K)";
  }
  std::string LengthPair(float l, float psi) const {
    return t_.F(l, "###0.00#") + " m / " + t_.F(psi, "##0.0#") + " W/(m.K)";
  }
  std::string Dimensions() const {
    return t_.F(w_.f32("Width"), "###0.0#") + " x " + t_.F(w_.f32("Height"), "###0.0#") + " m";
  }
  std::string U(float u) const { return t_.F(u, "##0.00") + " W/(m2K)"; }

  void Direct(const std::string& dimensions, int scope) {
    t_.Line(V(28005, dimensions));
    t_.Line(V(28006, str(28025)));
    t_.Line(kContinued + str(scope));
    t_.Line(rtf::kGap5Plain);
    t_.Line(B(28016, U(w_.f32("Uw"))));
  }

  void Declared() {
    t_.Line(V(28005, Dimensions()));
    t_.Line(V(28006, str(28008)));
    t_.Line(V(28009, AreaPair(w_.f32("ConversionAg"), w_.f32("ConversionUg"))));
    t_.Line(V(28024, U(w_.f32("MakerUw"))));
    UwAndStandardSize();
  }

  void Standard() {
    t_.Line(V(28005, Dimensions()));
    t_.Line(V(28006, str(28007)));
    if (w_.i16("HasSecondGlazing") == 1) {
      t_.Line(V(28010, AreaPair(w_.f32("Ag"), w_.f32("Ug"))));
      t_.Line(rtf::kGap2Plain);
      t_.Line(V(28011, AreaPair(w_.f32("Ag2"), w_.f32("Ug2"))));
      t_.Line(V(29490, str(w_.f32("SecondIsPanel") == 1.0f ? 29491 : 29492)));
      t_.Line(rtf::kGap2Plain);
    } else {
      t_.Line(V(28009, AreaPair(w_.f32("Ag"), w_.f32("Ug"))));
    }
    t_.Line(V(28012, AreaPair(w_.f32("Af"), w_.f32("Uf"))));
    if (w_.i16("VariablePsiG") == 1) {
      t_.Line(V(28014, LengthPair(w_.f32("Lg"), w_.f32("PsiG"))));
      t_.Line(V(28015, LengthPair(w_.f32("Lg2"), w_.f32("PsiG2"))));
    } else {
      t_.Line(V(28013, LengthPair(w_.f32("Lg"), w_.f32("PsiG"))));
    }
    UwAndStandardSize();
  }

  // Shared ending of the declared and standard forms; direct input prints Uw itself and has no
  // standard size.
  void UwAndStandardSize() {
    t_.Line(rtf::kGap5Plain);
    t_.Line(B(28016, U(w_.f32("Uw"))));
    t_.Line(rtf::kGap5Plain);
    const int kind = w_.i16("StandardSizeKind");
    t_.Line(L(28017));
    t_.Line(L(kind == 3 ? 28022 : 28018));
    // Indexed by kind, hence the range check below. Kind 3 gives the two-casement label 28022 and
    // size 28023; kind 7 gives label 28018 and no size row.
    constexpr int kSizeLabels[] = {28019, 28020, 28021, 28023};
    if (kind >= 0 && kind <= 3) t_.Line(V(kSizeLabels[kind], U(w_.f32("UwStandard"))));
  }

  ProtocolText& t_;
  const WindowTypeRecord& w_;
};

}  // namespace

// Names are gathered from all zones before the first type is marked. Each type is then set to 1 or
// 0, so a value left from an earlier run does not survive.
void MarkUsedWindowTypes(const ProtocolRun& run, std::vector<WindowTypeRecord>& types) {
  UsedNames used;
  for (const auto& path : ZoneFiles(run.task_base, 'O', {"OUT"}))
    ForEachRecord<TransparentRecordLayout>(run.host, path,
                                           [&](const TransparentRecord& r) { used.Add(r.text("WindowTypeName")); });
  AddOpeningTypeReferences(run, used, kWindowTypePrefix);
  for (WindowTypeRecord& w : types) w.set_f32("Used", used.Contains(w.text("TypeName")) ? 1.0f : 0.0f);
}

Writer<WindowTypeRecordLayout> WindowTypesWriter() {
  Writer<WindowTypeRecordLayout> w;
  w.parts = {"dt7", WindowTypeRecord::kLength, "_Okna.out", {28000}, 0, rtf::kPar, 28004, {rtf::kPar, rtf::kPar}};
  w.mark_in_use = MarkUsedWindowTypes;
  // Comparing a float exactly works here because marking stores exactly 1.0f or 0.0f.
  w.selects = [](const WindowTypeRecord& r) { return r.f32("Used") == 1.0f && r.f32("Uw") > 0; };
  w.name = [](const WindowTypeRecord& r) { return r.text("TypeName"); };
  w.block = [](ProtocolText& text, const WindowTypeRecord& r) { WindowBlock(text, r).Write(); };
  return w;
}

ProtocolOutcome WriteWindowTypesProtocol(const ProtocolRun& run) { return WriteInputProtocol(run, WindowTypesWriter()); }

}  // namespace protocols
