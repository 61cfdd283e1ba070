// envelope_label.cpp: the label's required value, class scale and data-file lines.
#include "main/certificate/envelope_label.h"

#include <array>
#include <vector>

#include "common/document_date.h"
#include "common/envelope_requirement.h"
#include "main/certificate/data_number.h"
#include "main/certificate/shares.h"

namespace certificate {
namespace {

// Writes the label's blocks in the fixed order set by WriteEnvelopeLabel, where a value's position
// in its block tells what it is, so an absent value still gets its empty line or field.
// WriteConstructions gives the summed area and heat loss and whether the constructions comply.
// WriteTransfer gives U and N rounded as printed, and that pair decides the class in WriteScale
// and WriteClosing. A pair of zeros stands for "no class" throughout.
constexpr const char* kGrouped1 = "#\xC2\xA0##0.0";
constexpr const char* kGrouped2 = "#\xC2\xA0##0.00";
constexpr const std::array<float, 6>& kScale = common::kEnvelopeClassFactors;

// Borrows the output file and the input for one run, so both must outlive it; f() formats with the
// input's own separator.
struct Writer {
  DataFile& file;
  const LabelInput& in;
  [[nodiscard]] std::string f(float value, const char* mask) const {
    return FormatDataNumber(value, mask, in.decimal_separator);
  }
};

std::string AddressLine(const LabelTaskTexts& t) {
  // Without a municipality the whole address is left empty, even if a street was typed.
  if (FieldText(t.Municipality).empty()) return {};
  return FieldText(t.Street) + " " + FieldText(t.HouseNumber) + ", " + FieldText(t.PostalCode) + " " +
         FieldText(t.Municipality);
}

// A typed date in the documents' one form; a text that is no date stays as typed.
std::string DateText(const LabelInput& in) {
  const std::string date = FieldText(in.texts.CertificateDate);
  if (date.empty()) return in.today;
  const auto parsed = common::ParseDocumentDate(date);
  return parsed ? common::DocumentDateText(*parsed) : date;
}

// Ten years after the date of drawing up; empty when that is no date.
std::string ValidUntil(const LabelInput& in) {
  // Goes through DateText, so an empty certificate date counts its ten years from today.
  const auto parsed = common::ParseDocumentDate(DateText(in));
  return parsed ? common::DocumentDateText(common::AddYears(*parsed, 10)) : std::string();
}

std::string Qualification(const LabelTaskTexts& t) {
  const std::string licence = FieldText(t.SpecialistLicence);
  return licence.empty() ? std::string() : "energetický specialista, číslo oprávnění " + licence;
}

bool IsCurtainWallPart(const taskwindow::EnvelopeElement& e) {
  // The group code alone is not enough: a curtain wall row without one of the two name markers
  // stays in the table and in the totals.
  if (FieldText(e.GroupCode) != "CURTAIN_WALL") return false;
  return e.Name.find("- @#$OPAQUE@#$") != std::string::npos ||
         e.Name.find("- @#$TRANSPARENT@#$") != std::string::npos;
}

// Starts as compliant; one construction above its required value clears the flag for the whole
// building.
struct Sums {
  float area = 0, ht = 0;
  bool compliant = true;
};

// The row's name; a construction that has the name of one beside a space of another interior
// temperature (the same wall of a flat at 20 °C and of a staircase at 16 °C) names its temperature.
// Told in words: the data file is in code page 1250, which has no θ.
std::string RowName(const Writer& w, int k) {
  const auto& list = w.in.elements;
  const auto& e = list.entry(k);
  const std::string name = FieldText(e.Name);
  for (int j = 2; j <= list.ElementCount && j <= taskwindow::kMaxEnvelopeElements; ++j) {
    const auto& other = list.entry(j);
    // Rows without a heat loss are not printed, so they cannot force a temperature into a name.
    // Names are compared as they will be printed, after FieldText. Two rows "Stěna" at 20 and 16
    // °C both get the addition, as each finds the other.
    if (j == k || other.Ht <= 0 || FieldText(other.Name) != name || other.Ti == e.Ti) continue;
    return name + " (vnitřní teplota " + w.f(e.Ti, "##0.0") + " °C)";
  }
  return name;
}

Sums WriteConstructions(const Writer& w) {
  Sums sums;
  const auto& list = w.in.elements;
  // rows and areas run in parallel; hts does too, but may end with one value more, the loss of
  // entry 1.
  std::vector<int> rows;
  std::vector<float> areas, hts;
  // Entries count from 1, and entry 1 is dealt with after the loop because it adds a loss but no
  // area.
  for (int k = 2; k <= list.ElementCount && k <= taskwindow::kMaxEnvelopeElements; ++k) {
    const auto& e = list.entry(k);
    if (e.Ht <= 0 || IsCurtainWallPart(e)) continue;
    // A required value of 0 means that there is none to exceed. The comparison uses the unrounded
    // values.
    if (e.Urq > 0 && e.U > e.Urq) sums.compliant = false;
    rows.push_back(k);
    areas.push_back(e.Area);
    hts.push_back(e.Ht);
    sums.area += e.Area;
    sums.ht += e.Ht;
  }
  const bool bridges = list.ElementCount >= 1 && list.entry(1).Ht > 0;
  if (bridges) {
    hts.push_back(list.entry(1).Ht);
    sums.ht += list.entry(1).Ht;
  }
  // The areas and the losses stand above their totals: rounded as one set, they add up to them.
  areas = PartsMakingTotal(areas, sums.area, kGrouped1);
  // The sums passed in are the unrounded ones, which WriteEnvelopeLabel later prints with the same
  // mask; changing one mask alone would let the rows and the total drift apart.
  hts = PartsMakingTotal(hts, sums.ht, kGrouped1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& e = list.entry(rows[r]);
    // The sixth column is the loss divided by U times area: with U 0.25, area 100 and loss 20 it
    // prints 0,80. It stays empty when the product is 0, which would be a division by zero.
    const float ua = e.U * e.Area;
    w.file.line(RowName(w, rows[r]) + "|" + w.f(areas[r], kGrouped1) + "|" +
                w.f(e.U, "###0.000") + "|" + (e.Urq > 0 ? w.f(e.Urq, "###0.00") : "") + "|" +
                (e.Urc > 0 ? w.f(e.Urc, "###0.00") : "") + "|" + (ua > 0 ? w.f(e.Ht / ua, "###0.00") : "") + "|" +
                w.f(hts[r], kGrouped1));
  }
  // Six bars put the loss in the seventh field, under the losses of the constructions; hts.back()
  // is this row's value because it was added last.
  if (bridges) w.file.line(FieldText(list.entry(1).Name) + "||||||" + w.f(hts.back(), kGrouped1));
  return sums;
}

std::string ClassPair(const Writer& w, float u, float n) {
  const int c = EnvelopeClass(u, n);
  // Still gives the bar, so that the caller's line keeps its number of fields; it also keeps n = 0
  // away from the division below.
  if (c < 0) return "|";
  return EnvelopeClassLetter(c) + "|" + w.f(u / n, kGrouped2);
}

void WriteIdentification(const Writer& w) {
  const auto& t = w.in.texts;
  w.file.line("$$IdentifikacniUdaje");
  w.file.line(FieldText(t.PrevailingUse));
  w.file.line(AddressLine(t));
  w.file.line(FieldText(t.CadastralTerritory) + ", par. č. " + FieldText(t.ParcelNumber));
  for (int i = 0; i < 4; ++i) w.file.line("");
}

void WriteBuilding(const Writer& w, float theta_e, float theta_im) {
  const auto& r = w.in.results;
  w.file.line("$$CharakteristikaBudovy");
  w.file.line(w.f(r.Volume, "#############0.0"));
  w.file.line(w.f(r.EnvelopeArea, "#############0.0"));
  w.file.line(r.Volume > 0 ? w.f(r.EnvelopeArea / r.Volume, "####0.0#") : "");
  w.file.line(w.in.type == LabelBuildingType::NewResidential ? "nová obytná" : "ostatní");
  // The interior temperature is written before the outdoor one, the reverse of the parameter
  // order.
  w.file.line(w.f(theta_im, "####0.0"));
  w.file.line(w.f(theta_e, "####0.0"));
}

// Writes the transfer block; returns (U, N) rounded as written, both 0 without a volume.
std::pair<float, float> WriteTransfer(const Writer& w, const Sums& sums, float theta_im) {
  const auto& r = w.in.results;
  w.file.line("$$StanoveniProstupuTeplaObalkyBudovy");
  w.file.line(w.f(sums.ht, kGrouped1));
  w.file.line(w.f(r.Uem, kGrouped2));
  // Left at 0 without a volume, which later empties the scale and the class.
  float u = 0, n = 0;
  if (r.Volume > 0) {
    const float required = RequiredUem(r.UemN20, r.EnvelopeArea, r.Volume, w.in.type, theta_im);
    w.file.line("na základě hodnoty Uem,N,20 a působících teplot");
    w.file.line(w.f(r.UemN20, kGrouped2));
    w.file.line(w.f(0.75f * required, kGrouped2));
    w.file.line(w.f(required, kGrouped2));
    // Class and verdict are judged on the printed figures: 0.404 against a required 0.396 are both
    // 0.40, so the verdict is "je".
    u = RoundAsWritten(r.Uem, "###0.00");
    n = RoundAsWritten(required, "###0.00");
  } else {
    // As many empty lines as the other branch writes, so the verdict keeps its place in the block.
    for (int i = 0; i < 4; ++i) w.file.line("");
  }
  // The volume test is needed because 0 <= 0 would otherwise pass a building without one.
  w.file.line(r.Volume > 0 && u <= n ? "je" : "není");
  return {u, n};
}

void WriteScale(const Writer& w, float u, float n) {
  w.file.line("$$KlasifikacniTridyProstupuTeplaObalkyHodnoceneBudovy");
  // Six factors times N are the borders between seven classes; for N = 0.40 a factor of 1.5 would
  // print 0,60.
  for (float k : kScale) w.file.line(n > 0 ? w.f(k * n, "###0.00") : "");
  const int c = EnvelopeClass(u, n);
  w.file.line(c < 0 ? "" : EnvelopeClassText(c));
}

void WriteProcessing(const Writer& w) {
  const std::string processor = FieldText(w.in.texts.Processor);
  w.file.line("$$UdajeOZpracovani");
  w.file.line(DateText(w.in));
  w.file.line(processor);
  w.file.line("");
  w.file.line(processor);
}

void WriteClosing(const Writer& w, float u, float n) {
  const float uv = RoundAsWritten(w.in.variant_u, "###0.00");
  // Not rounded here, unlike Uv, so the input must already hold it rounded for class and printed
  // value to agree.
  const float nv = w.in.variant_n;
  // Judged after rounding: a Uv of 0.004 becomes 0 and leaves the variant's column empty.
  const bool variant = uv > 0;
  w.file.line("$$Konec");
  w.file.line(FieldText(w.in.texts.PrevailingUse));
  w.file.line(AddressLine(w.in.texts));
  w.file.line(w.f(w.in.results.EnergyRelevantArea, kGrouped1));
  w.file.line(ClassPair(w, u, n) + "|" + ClassPair(w, uv, nv));
  w.file.line(w.f(u, kGrouped2) + "|" + (variant ? w.f(uv, kGrouped2) : ""));
  w.file.line(w.f(n, kGrouped2) + "|" + (variant ? w.f(nv, kGrouped2) : ""));
  std::string scale;
  for (std::size_t i = 0; i < kScale.size(); ++i) {
    // The bar does not depend on N, so the line has six fields even when they are empty.
    if (i > 0) scale += "|";
    if (n > 0) scale += w.f(kScale[i] * n, "###0.00");
  }
  w.file.line(scale);
  w.file.line("|" + DateText(w.in) + "|" + ValidUntil(w.in));
  w.file.line(FieldText(w.in.texts.SpecialistName));
  w.file.line(Qualification(w.in.texts));
}

}  // namespace

// Outdoors -10 becomes -12 and -15 stays; applying it twice changes nothing, which matters because
// the dialog's values come in already capped.
float CappedOutdoorTemperature(float theta_e) { return theta_e > -12.0f ? -12.0f : theta_e; }
float FlooredInteriorTemperature(float theta_im) { return theta_im <= 10.0f ? 10.0f : theta_im; }

float RequiredUem(float uem_n20, float area, float volume, LabelBuildingType type, float theta_im) {
  // The building type and the shape set the limit first; the interior temperature then enters with
  // that limit and the base value.
  const bool new_residential = type == LabelBuildingType::NewResidential;
  return common::RequiredAverageTransmittance(uem_n20, common::AverageTransmittanceLimit(new_residential, area, volume),
                                              theta_im);
}

int EnvelopeClass(float u, float n) {
  if (u <= 0 || n <= 0) return -1;
  return common::EnvelopeClassOf(u, n);
}

std::string EnvelopeClassText(int envelope_class) {
  static const std::array<const char*, 7> texts = {
      "A - velmi úsporná",    "B - úsporná",           "C - vyhovující",           "D - nevyhovující",
      "E - nehospodárná",     "F - velmi nehospodárná", "G - mimořádně nehospodárná"};
  // A class of -1 turns into a huge index and at() throws, so callers must test for a negative
  // class first.
  return texts.at(static_cast<std::size_t>(envelope_class));
}

std::string EnvelopeClassLetter(int envelope_class) {
  static const std::array<const char*, 7> letters = {"A", "B", "C", "D", "E ", "F", "G"};
  return letters.at(static_cast<std::size_t>(envelope_class));
}

void WriteEnvelopeLabel(DataFile& file, const LabelInput& input) {
  const Writer w{file, input};
  const float theta_e = CappedOutdoorTemperature(input.theta_e);
  const float theta_im = FlooredInteriorTemperature(input.theta_im);
  WriteIdentification(w);
  WriteBuilding(w, theta_e, theta_im);
  file.line("$$CharakteristikaEnergetickyVyznamnychUdajuOchlazovanychKontrukci");
  // Writes the rows while it sums them, so it must run between the block's heading and the total
  // line.
  const Sums sums = WriteConstructions(w);
  file.line("@@Celkem|" + w.f(sums.area, kGrouped1) + "|||||" + w.f(sums.ht, kGrouped1));
  file.line(sums.compliant ? "splňují" : "nesplňují");
  const auto [u, n] = WriteTransfer(w, sums, theta_im);
  WriteScale(w, u, n);
  WriteProcessing(w);
  WriteClosing(w, u, n);
}

}  // namespace certificate
