// protocol_sections.cpp: the section writers of the calculation protocol: plain labelled values.
#include "calc/protocol/protocol_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/envelope/shared_formulas.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/widened.h"
#include "calc/model/protocol_texts.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/protocol/carrier_tables.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol_columns.h"
#include "calc/protocol/protocol_file.h"
#include "calc/zones/reference_envelope.h"
#include "calc/zones/zone_file_totals.h"
#include "common/climate_monthly.h"
#include "common/hourly_zone_columns.h"
#include "common/idle_system_notice.h"
#include "common/records/record_file.h"
#include "common/records/thermal_bridge_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "platform/rtf/rtf_code_page.h"

namespace calc {
namespace {

constexpr const char* kPlain = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
constexpr const char* kBold = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";
constexpr const char* kHeading = "\\par \\plain\\f5\\fs24\\b\\ql\\ulnone \\tab ";
constexpr const char* kBlank = "\\par \\plain\\f5\\fs10";

const char* ReferenceLevelText(int code) {
  switch (code) {
    case 0: return "dokončená budova a změna dokončené budovy";
    case 1: return "nová budova s téměř nulovou spotřebou energie";
    case 2: return "nová budova s téměř nulovou spotřebou energie od 1.1.2022";
    default: return "";
  }
}

// The text of a task-page list entry stored as its index (the requirement as an Int16, the surroundings and
// the wind shielding as Singles), from the string-table texts the task page lists; empty for an index the
// list lacks.
std::string ListEntryText(float index, std::initializer_list<int> texts) {
  for (std::size_t k = 0; k < texts.size(); ++k)
    if (index == static_cast<float>(k)) return common::str(texts.begin()[k]);
  return {};
}

// How a section's values stand in their column: numbers with their decimal separators one under the
// other (texts such as "ano" end there), or every value beginning at the column (texts and mixed values).
enum class ValueColumn { Decimal, Left };

// Collects the lines of one section and appends them in one write, with the section's own tab stops:
// its values in one column just right of its widest label.
class Section {
 public:
  explicit Section(const RunContext& rc, ValueColumn column = ValueColumn::Decimal)
      : rc_(rc), separator_(UserDecimalSeparator()), column_(column) {}
  ~Section() = default;
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

  void Heading(const std::string& text) {
    lines_.push_back(kBlank);
    lines_.push_back(kHeading + text);
  }
  void Text(const std::string& text) { lines_.push_back(kPlain + text); }
  void Value(const std::string& label, float value, const std::string& unit) {
    Label(label, Number(value) + (unit.empty() ? "" : " " + unit));
  }
  void BoldValue(const std::string& label, float value, const std::string& unit) {
    Row(kBold, label, Number(value) + " " + unit, ProtocolFont{18, true});
  }
  void Label(const std::string& label, const std::string& text) { Row(kPlain, label, text, ProtocolFont{}); }
  [[nodiscard]] std::string Number(float value) const { return FixedText(value, 3, separator_); }
  [[nodiscard]] bool Empty() const { return lines_.empty(); }
  void Flush() {
    if (!lines_.empty()) {
      // After the section's first (empty) line, so that the previous section's last row keeps its stops.
      const auto at = lines_.front() == kBlank ? lines_.begin() + 1 : lines_.begin();
      lines_.insert(at, StopsLine());
    }
    AppendProtocolLines(rc_, lines_);
  }

 private:
  void Row(const char* format, const std::string& label, const std::string& value, ProtocolFont font) {
    lines_.push_back(format + label + " \\tab " + value);
    label_twips_ = std::max(label_twips_, ProtocolTextTwips(label + " ", font));
    const std::string_view before = column_ == ValueColumn::Decimal ? IntegerPart(value, separator_) : "";
    value_lead_twips_ = std::max(value_lead_twips_, ProtocolTextTwips(before, font));
  }
  [[nodiscard]] std::string StopsLine() const {
    const double column = kProtocolIndentTwips + label_twips_ + kProtocolColumnGapTwips + value_lead_twips_;
    return ProtocolStopsLine({{column, column_ == ValueColumn::Decimal ? "\\tqdec" : ""}});
  }

  const RunContext& rc_;
  char separator_;
  ValueColumn column_;
  double label_twips_ = 0, value_lead_twips_ = 0;
  std::vector<std::string> lines_;
};

bool Writes(int variant) { return variant == 1 || variant == 2; }

// The monthly means of temperature and humidity and the solar energy on a horizontal surface that the
// task page computed from the hourly climate data and stored with the task, month by month; nothing
// when the record holds none (every value within 0.001 of 0).
void WriteMonthlyBoundaryConditions(const RunContext& rc, const common::records::TaskRecord& record) {
  struct Quantity {
    common::records::TaskRecord::F32 field;
    const char* header;
    int decimals;
  };
  static constexpr Quantity kQuantities[] = {
      {"Te", "Teplota vzduchu [°C]", common::kMonthlyTemperature.decimals},
      {"RH", "Relativní vlhkost [%]", common::kMonthlyRelativeHumidity.decimals},
      {"Sol", "Sluneční energie [kWh/m2]", common::kMonthlyGlobalRadiation.decimals},
  };
  bool any = false;
  for (const Quantity& q : kQuantities)
    for (std::size_t m = 0; m < 12; ++m) any = any || std::fabs(record.f32(q.field, m)) > 0.001f;
  if (!any) return;
  const char sep = UserDecimalSeparator();
  std::vector<std::vector<std::string>> rows{{"Měsíc"}};
  for (const Quantity& q : kQuantities) rows.front().push_back(q.header);
  for (std::size_t m = 0; m < 12; ++m) {
    std::vector<std::string> row{std::to_string(m + 1)};
    for (const Quantity& q : kQuantities) row.push_back(FixedText(record.f32(q.field, m), q.decimals, sep));
    rows.push_back(std::move(row));
  }
  // Every column right-aligned on a stop just right of its widest text, the header's included.
  std::array<double, 1 + std::size(kQuantities)> widths{};
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], ProtocolTextTwips(row[c] + " ", ProtocolFont{18, &row == &rows.front()}));
  std::vector<ProtocolStop> stops;
  double edge = kProtocolIndentTwips + widths[0];
  for (std::size_t c = 1; c < widths.size(); ++c) {
    edge += kProtocolColumnGapTwips + widths[c];
    stops.push_back({edge, "\\tqr"});
  }
  std::vector<std::string> lines{kBlank, ProtocolStopsLine(stops),
                                 std::string(kBold) + "Okrajové podmínky výpočtu (přepočtené z hodinových údajů):"};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::string line = r == 0 ? kBold : kPlain;
    for (std::size_t c = 0; c < rows[r].size(); ++c) line += (c == 0 ? "" : " \\tab ") + rows[r][c];
    lines.push_back(std::move(line));
  }
  AppendProtocolLines(rc, lines);
}

// What a total holds beyond the lines listed under it; below the Singles' rounding of the sum it is none.
float Remainder(float total, std::initializer_list<float> parts) {
  double listed = 0.0;
  for (float part : parts) listed += part;
  const double rest = static_cast<double>(total) - listed;
  return std::fabs(rest) > 0.01 + 1e-5 * std::fabs(static_cast<double>(total)) ? static_cast<float>(rest) : 0.0f;
}

float Pick(int variant, float evaluated, float reference) { return variant == 2 ? reference : evaluated; }
const Monthly13& Pick(int variant, const Monthly13& evaluated, const Monthly13& reference) {
  return variant == 2 ? reference : evaluated;
}

}  // namespace

float ZoneResultingHeatTransfer(const Zone& z, int variant) {
  const double sum = static_cast<double>(Pick(variant, z.Hd, z.Hd_ref)) + Pick(variant, z.Hg, z.Hg_ref) +
                     Pick(variant, z.Hu, z.Hu_ref) + Pick(variant, z.HtConstTemp, z.HtConstTemp_ref) +
                     Pick(variant, z.Hv, z.Hv_ref);
  return static_cast<float>(sum);
}

void WriteProtocolTitle(RunContext& rc, int variant, bool full_calculation) {
  if (!Writes(variant)) return;
  const auto& record = rc.task.Record;
  Section s(rc, ValueColumn::Left);
  s.Heading(variant == 1 ? "PROTOKOL K VÝPOČTU ENERGETICKÉ NÁROČNOSTI BUDOVY - HODNOCENÁ BUDOVA"
                         : "PROTOKOL K VÝPOČTU ENERGETICKÉ NÁROČNOSTI BUDOVY - REFERENČNÍ BUDOVA");
  s.Label("Název úlohy:", platform::rtf::escape_text(record.text("NazevBudovy")));
  s.Label("Zakázka:", platform::rtf::escape_text(record.text("Zakazka")));
  s.Label("Zpracovatel:", platform::rtf::escape_text(record.text("Zpracovatel")));
  s.Label("Datum:", platform::rtf::escape_text(record.text("Datum")));
  s.Label("Úroveň referenční budovy:", ReferenceLevelText(rc.task.ReferenceVariantCode));
  if (const std::string requirement = ListEntryText(record.i16("Pozadavek"), {17584, 17585, 17586, 17587, 17588});
      !requirement.empty())
    s.Label("Posouzení na požadavky podle:", requirement);
  if (full_calculation) {
    s.Heading("Okrajové podmínky výpočtu");
    s.Label(kClimateDataHeading, record.i16("KlimaData") == 0 ? std::string("jednotná klimatická data pro ČR")
                                                               : "lokalita " + platform::rtf::escape_text(record.text("NazevLokality")));
    s.Value("Zeměpisná šířka:", rc.task.SiteLatitude, "°");
    s.Value("Zeměpisná délka:", rc.task.SiteLongitude, "°");
    s.Value("Albedo terénu:", rc.task.GroundAlbedo, "");
    s.Value("Průměrný rozdíl teploty oblohy a vzduchu:", record.f32("RozdilOblohy"), "°C");
    s.Value("Průměrná rychlost větru v 10 m nad terénem:", record.f32("RychlostVetru"), "m/s");
    if (const std::string terrain = ListEntryText(record.f32("Teren"), {16918, 16919, 16920}); !terrain.empty())
      s.Label("Typické okolí budovy:", terrain);
    if (const std::string shielding = ListEntryText(record.f32("Kryti"), {16922, 16923, 16924}); !shielding.empty())
      s.Label("Krytí budovy proti větru:", shielding);
  }
  s.Flush();
  if (full_calculation) WriteMonthlyBoundaryConditions(rc, record);
}

HourlyRange HourlyColumnRange(const RunContext& rc, int zone, int column) {
  const platform::csv::CsvTable& table = rc.hourly.Zone(zone);
  HourNumbers& numbers = rc.hourly.zoneInputNumbers[static_cast<std::size_t>(zone - 1)];
  const int rows = std::min(HourNumbers::kRows, table.row_count());
  HourlyRange range;
  for (int row = 0; row < rows; ++row) {
    const float value = numbers.At(table, row, column);
    range.minimum = std::min(range.minimum, value);
    range.maximum = std::max(range.maximum, value);
  }
  for (int row = 0; row < rows; ++row) {
    const float value = numbers.At(table, row, column);
    if (std::fabs(static_cast<double>(value) - range.minimum) <= 0.0001) ++range.minimumCount;
    if (std::fabs(static_cast<double>(value) - range.maximum) <= 0.0001) ++range.maximumCount;
  }
  return range;
}

namespace {

// The hourly inputs of a zone that vary over the year, each with its extremes and the number of hours
// that hold them; nothing when the run reads no hourly data.
void WriteZoneHourlyRanges(RunContext& rc, int zone) {
  if (rc.options.AverageTransmittanceOnly || !rc.Zones.At(zone).Zahrnout ||
      !rc.hourly.ZoneCsv[static_cast<std::size_t>(zone - 1)] || rc.hourly.Zone(zone).row_count() == 0)
    return;
  static constexpr struct {
    int column;
    const char* label;
    const char* unit;
  } kColumns[] = {
      {common::kHeatingSetPoint, "Vnitřní teplota pro vytápění:", "°C"},
      {common::kCoolingSetPoint, "Vnitřní teplota pro chlazení:", "°C"},
      {common::kLightingIlluminance, "Požadovaná osvětlenost:", "lx"},
      {common::kGainsPeople, "Vnitřní zisky od osob:", "W/m2"},
      {common::kGainsAppliances, "Vnitřní zisky od spotřebičů:", "W/m2"},
      {common::kHotWaterVolume, "Odběr teplé vody:", "m3/h"},
      {common::kHumidityMinimum, "Minimální relativní vlhkost:", "%"},
      {common::kLightingAbsenceFactor, "Činitel nepřítomnosti:", ""},
  };
  Section s(rc, ValueColumn::Left);
  s.Heading("Rozsah hodinových vstupních údajů zóny č. " + std::to_string(zone));
  s.Text("V závorce je uveden počet hodin roku, v nichž nastává nejmenší a největší hodnota.");
  for (const auto& c : kColumns) {
    const HourlyRange r = HourlyColumnRange(rc, zone, c.column);
    const std::string unit = *c.unit != '\0' ? std::string(" ") + c.unit : std::string();
    s.Label(c.label, "min. " + s.Number(r.minimum) + unit + " (" + std::to_string(r.minimumCount) + " h), max. " +
                         s.Number(r.maximum) + unit + " (" + std::to_string(r.maximumCount) + " h)");
  }
  s.Flush();
}

}  // namespace

void WriteZoneParametersProtocol(RunContext& rc, int zone, int variant) {
  if (!Writes(variant)) return;
  const Zone& z = rc.Zones.At(zone);
  Section s(rc);
  // A zone left out of the calculation is never loaded: its sections would show a blank name and
  // zeros for a zone the task describes, so it is named as left out instead.
  if (!z.Zahrnout) {
    s.Heading("Zóna č. " + std::to_string(zone));
    s.Text("Zóna není zahrnuta do výpočtu energetické bilance budovy.");
    s.Flush();
    return;
  }
  s.Heading("Zóna č. " + std::to_string(zone) + ": " + platform::rtf::escape_text(z.Nazev));
  // The zone's volume as the zone page gives it (from external dimensions) and the air volume the
  // ventilation and the heat capacity of the air are calculated with.
  s.Value("Obestavěný objem zóny (z vnějších rozměrů):", ZoneGrossVolume(z), "m3");
  s.Value("Objem vzduchu v zóně V:", z.V, "m3");
  s.Value("Počet osob v zóně:", z.VypoctenyPocetOsob, "");
  // Only a zone whose persons are rounded by residential group explains the rounding: in a zone of
  // offices alone the note would speak of groups it has none of. Two lines, each within the page's
  // width (a wrapped line would lose its indent).
  if (HasResidentialPersonGroup(rc.options.TaskPrefix, zone)) {
    s.Text("Poznámka: Osoby obytných podzón se pro potřebu teplé vody sčítají po skupinách (30 a 40 m2 na osobu)");
    s.Text("a každá skupina se zaokrouhluje na celé osoby, podzóna proto může uvádět necelý počet osob.");
  }
  s.Value("Energeticky vztažná plocha:", z.EnVztPlocha, "m2");
  s.Value("Celková plocha obálky:", z.CelkObalPlocha, "m2");
  s.Label("Vytápění:", z.Vytapeni ? "ano" : "ne");
  s.Label("Chlazení:", z.Chlazeni ? "ano" : "ne");
  s.Flush();
  WriteZoneHourlyRanges(rc, zone);
}

namespace {

// The zone's thermal bridges as entered in detail, each with its share of the heat transfer (only the
// rows that contribute), and their sum. One line per bridge: a name may be long, so it sets no column.
// The reference building takes its bridges approximately, so only the evaluated building lists them;
// a zone with approximate bridges ignores its list.
void WriteZoneBridgeList(RunContext& rc, int zone) {
  namespace records = common::records;
  const Zone& z = rc.Zones.At(zone);
  if (rc.options.AverageTransmittanceOnly || !z.Zahrnout || z.VazbyPriblizne) return;
  const auto sets = records::read_records<records::ThermalBridgeRecordLayout>(
      records::zone_file_path(rc.options.TaskPrefix, 'J', zone));
  if (!sets) return;
  Section s(rc, ValueColumn::Left);
  auto name = [](const std::string& text) {
    return text.empty() ? std::string("(bez označení)") : platform::rtf::escape_text(text);
  };
  double sum = 0.0;
  auto add = [&](const std::string& line, double h) {
    if (s.Empty()) s.Heading("Tepelné vazby zóny č. " + std::to_string(zone));
    s.Text(line + ", H = " + s.Number(static_cast<float>(h)) + " W/K");
    sum += h;
  };
  for (const records::ThermalBridgeRecord& r : *sets)
    for (std::size_t i = 0; i < records::thermal_bridge::kRows; ++i)
      if (r.i16("LinearInUse", i) == 1 && r.f32("LinearPsi", i) != 0.0f)
        add("Lineární vazba " + name(r.text("LinearName", i)) + ": L = " + s.Number(r.f32("LinearLength", i)) +
                " m, psi = " + s.Number(r.f32("LinearPsi", i)) + " W/(m.K), b = " + s.Number(r.f32("LinearFactorB", i)),
            records::linear_bridge_h(r, i));
  for (const records::ThermalBridgeRecord& r : *sets)
    for (std::size_t i = 0; i < records::thermal_bridge::kRows; ++i)
      if (r.i16("PointInUse", i) == 1 && r.f32("PointChi", i) != 0.0f)
        add("Bodová vazba " + name(r.text("PointName", i)) + ": chi = " + s.Number(r.f32("PointChi", i)) +
                " W/K, b = " + s.Number(r.f32("PointFactorB", i)),
            records::point_bridge_h(r, i));
  if (s.Empty()) return;
  s.Label("Měrný tepelný tok zadanými tepelnými vazbami:", s.Number(static_cast<float>(sum)) + " W/K");
  s.Flush();
}

}  // namespace

void WriteZoneHeatTransferProtocol(RunContext& rc, int zone, int variant) {
  if (!Writes(variant)) return;
  const Zone& z = rc.Zones.At(zone);
  if (!z.Zahrnout) return;
  Section s(rc);
  s.Heading("Měrné tepelné toky zóny č. " + std::to_string(zone));
  s.Value("Přímý tepelný tok do exteriéru Hd:", Pick(variant, z.Hd, z.Hd_ref), "W/K");
  s.Value("Tepelný tok zeminou Hg:", Pick(variant, z.Hg, z.Hg_ref), "W/K");
  s.Value("Tepelný tok nevytápěnými prostory Hu:", Pick(variant, z.Hu, z.Hu_ref), "W/K");
  s.Value("Tepelný tok do prostor s konstantní teplotou:", Pick(variant, z.HtConstTemp, z.HtConstTemp_ref), "W/K");
  s.Value("Tepelný tok větráním Hv:", Pick(variant, z.Hv, z.Hv_ref), "W/K");
  // The charted protocol reads the zone number from character 77 up to the colon.
  s.BoldValue(std::string(kZoneHeatTransferPrefix) + " " + std::to_string(zone) + ":",
              ZoneResultingHeatTransfer(z, variant), "W/K");
  s.Flush();
  if (variant == 1) WriteZoneBridgeList(rc, zone);
}

void WriteZoneVentilationProtocol(RunContext& rc, int zone, int variant) {
  if (!Writes(variant)) return;
  const Zone& z = rc.Zones.At(zone);
  if (!z.Zahrnout) return;
  Section s(rc);
  s.Heading("Větrání zóny č. " + std::to_string(zone));
  s.Label("Nucené větrání:", z.NucVetrani ? "ano" : "ne");
  s.Value("Podíl přirozeného větrání:", z.PodilPrirozVetrani, "%");
  // The four parts the total is the sum of; the reference building recovers heat from its natural and
  // supply air with a fixed efficiency, shown with its protocol.
  s.Value("Průměrný roční měrný tok přirozeným větráním do zóny Hv,arg:", Pick(variant, z.Hv_arg, z.Hv_arg_ref),
          "W/K");
  if (variant == 2) s.Value("Ref. účinnost ZZT pro určení Hv,arg:", z.TypRefZony != 0 ? 30.0f : 0.0f, "%");
  s.Value("Průměrný roční měrný tok nuceným větráním do zóny Hv,sup:", Pick(variant, z.Hv_sup, z.Hv_sup_ref), "W/K");
  s.Value("Průměrný roční měrný tok větráním do zóny z nevytápěných prostorů Hv,ztu:",
          Pick(variant, z.Hv_ztu, z.Hv_ztu_ref), "W/K");
  s.Value("Průměrný roční měrný tok větráním do zóny přes netěsnosti v obálce Hv,lea:",
          Pick(variant, z.Hv_lea, z.HV_lea_ref), "W/K");
  s.Value("Měrný tepelný tok větráním Hv:", Pick(variant, z.Hv, z.Hv_ref), "W/K");
  s.Text("Roční průměrný měrný tok větráním je zde uveden pouze informativně - ve výpočtu se dále nepoužívá.");
  s.Value("Přiváděný vzduch:", z.PrutokIN, "m3/h");
  s.Value("Odváděný vzduch:", z.PrutokOUT, "m3/h");
  s.Flush();
}

void WriteZoneSolarProtocol(RunContext& rc, int zone, int variant) {
  if (!Writes(variant)) return;
  const Zone& z = rc.Zones.At(zone);
  if (!z.Zahrnout) return;
  Section s(rc);
  // The gains of the heating balance, month by month over the whole year (the balance itself drops the
  // months without need later); the reference arrays keep no year of their own, so both are summed here.
  s.Heading("Solární zisky zóny č. " + std::to_string(zone) + " pro výpočet vytápění (roční hodnoty)");
  s.Value("Solární zisky okny:", YearOfMonths(Pick(variant, z.Qs_okna_H, z.Qs_okna_ref_H)), "kWh");
  s.Value("Solární zisky stěnami:", YearOfMonths(Pick(variant, z.Qs_steny_H, z.Qs_steny_ref_H)), "kWh");
  s.Value("Solární zisky přes nevytápěné prostory:", YearOfMonths(Pick(variant, z.Qs_ztu_H, z.Qs_ztu_ref_H)), "kWh");
  s.Flush();
}

void WriteZoneInterfacesProtocol(RunContext& rc, int variant) {
  if (!Writes(variant)) return;
  Section s(rc);
  s.Heading("Tepelná vazba mezi zónami");
  const int count = rc.options.ZoneCount;
  bool listed = false;
  for (int a = 1; a <= count; ++a)
    for (int b = 1; b <= count; ++b) {
      if (a == b) continue;
      const ZoneInterfaceCell cell = rc.zoneInterfaces.Cell(a, b);
      const float ht = Pick(variant, cell.Ht, cell.Ht_ref);
      // Constructions entered with U = 0 give no Ht here, yet the hourly model still conducts through them
      // (an element given by U takes U = 0 as R = 20, a layered one keeps its layers, a window R = 1).
      const bool walls_without_u = ht == 0.0f && cell.SumaA > 0.0f;
      if (ht == 0.0f && cell.Hv == 0.0f && !walls_without_u) continue;
      const std::string pair = "Zóna č. " + std::to_string(a) + " - zóna č. " + std::to_string(b);
      s.Value(pair + ", prostup Ht:", ht, "W/K");
      s.Value(pair + ", větrání Hv:", cell.Hv, "W/K");
      if (walls_without_u)
        s.Text(pair + ": konstrukce rozhraní mají zadáno U = 0, hodinový výpočet je přesto počítá jako tepelnou "
                      "vazbu mezi zónami.");
      listed = true;
    }
  // A bare heading would leave the reader unsure whether the couplings were left out or lost.
  if (!listed) s.Text("Mezi zónami není zadána žádná tepelná vazba.");
  s.Flush();
}

void WriteZoneResultsProtocol(RunContext& rc, int variant, int zone, bool first) {
  if (!Writes(variant)) return;
  const Zone& z = rc.Zones.At(zone);
  Section s(rc);
  if (first) s.Heading("VÝSLEDKY VÝPOČTU PRO JEDNOTLIVÉ ZÓNY");
  s.Heading("Zóna č. " + std::to_string(zone) + ": " + platform::rtf::escape_text(z.Nazev) + " (roční hodnoty)");
  // Years of the months, as the building sums form them: the zone's lines and its building's agree.
  s.Value("Potřeba tepla na vytápění:", YearOfMonths(z.Qh), "kWh");
  s.Value("Potřeba chladu:", YearOfMonths(z.Qc), "kWh");
  s.Value("Potřeba energie na přípravu teplé vody:", YearOfMonths(z.QW_need), "kWh");
  const float heating = YearOfMonths(z.QfuelH_total);
  const float cooling = YearOfMonths(z.QfuelC_total);
  const float ventilation = YearOfMonths(z.QfuelF_total);
  const float humidity = YearOfMonths(z.QfuelHum) + YearOfMonths(z.QfuelDehum);
  const float hot_water = YearOfMonths(z.QfuelW_total);
  const float lighting = YearOfMonths(z.QfuelL);
  const float auxiliary = YearOfMonths(z.QfuelA);
  const float total = YearOfMonths(z.Qfuel);
  s.Value("Dodaná energie na vytápění:", heating, "kWh");
  s.Value("Dodaná energie na chlazení:", cooling, "kWh");
  s.Value("Dodaná energie na větrání:", ventilation, "kWh");
  s.Value("Dodaná energie na úpravu vlhkosti:", humidity, "kWh");
  s.Value("Dodaná energie na přípravu teplé vody:", hot_water, "kWh");
  s.Value("Dodaná energie na osvětlení:", lighting, "kWh");
  s.Value("Pomocná energie:", auxiliary, "kWh");
  if (const float other = Remainder(total, {heating, cooling, ventilation, humidity, hot_water, lighting, auxiliary});
      other != 0.0f)
    s.Value("Ostatní dodaná energie (kompenzace kogenerace, ztráty elektrocentrály):", other, "kWh");
  s.Value("Celková dodaná energie zóny:", total, "kWh");
  s.Flush();
}

void WriteUnheatedSpaceProtocol(RunContext& rc, int variant, int first, int last) {
  if (!Writes(variant)) return;
  Section s(rc);
  for (int k = first; k <= last; ++k) {
    if (k < 1 || k > static_cast<int>(rc.buildings.UnheatedZones.size())) continue;
    const UnheatedZone& u = rc.buildings.UnheatedZones[static_cast<std::size_t>(k - 1)];
    s.Heading("Nevytápěný prostor č. " + std::to_string(k) + ": " + platform::rtf::escape_text(u.Nazev) + " (roční hodnoty)");
    s.Value("Dodaná energie na osvětlení:", u.QfuelL[0], "kWh");
    s.Value("Dodaná energie na větrání:", u.QfuelF[0], "kWh");
    s.Value("Ostatní dodaná energie:", u.QfuelOther[0], "kWh");
  }
  s.Flush();
}

namespace {

// The building's size: the envelope, the volume enclosed by it (from external dimensions) and their
// ratio, the shape factor, which a building without a volume has none of.
void WriteBuildingSize(const BuildingZones& zones, Section& s) {
  const float area = TotalEnvelopeSurface(zones);
  const float volume = TotalEnclosedVolume(zones);
  s.Value("Obestavěný objem budovy (z vnějších rozměrů) V:", volume, "m3");
  s.Value("Celková plocha obálky budovy A:", area, "m2");
  if (volume > 0.0f) s.Value("Objemový faktor tvaru budovy A/V:", static_cast<float>(D(area) / D(volume)), "m2/m3");
  s.Value("Energeticky vztažná plocha budovy:", TotalEnergyReferenceFloor(zones), "m2");
  s.Value("Čistá podlahová plocha budovy:", TotalNetFloorSurface(zones), "m2");
  s.Value("Celková plocha střech budovy:", TotalRoofSurface(zones), "m2");
}

// The heat transfer coefficients of the variant's building: the parts of the transmission (the bridges
// on a line of their own, so the five parts add up to Ht), the ventilation and the whole.
void WriteBuildingHeatTransfer(const BuildingZones& zones, int variant, Section& s) {
  s.Value("Měrný tepelný tok přímo do exteriéru Hd:", BuildingHd(zones, variant), "W/K");
  s.Value("Měrný tepelný tok zeminou Hg:", BuildingHg(zones, variant), "W/K");
  s.Value("Měrný tepelný tok nevytápěnými prostory Hu:", BuildingHu(zones, variant), "W/K");
  s.Value("Měrný tepelný tok do prostor s konstantní teplotou:", BuildingHConstTemp(zones, variant), "W/K");
  s.Value("Měrný tepelný tok tepelnými vazbami Htj:", BuildingHBridges(zones, variant), "W/K");
  s.Value("Měrný tepelný tok prostupem tepla budovy Ht:", BuildingHT(zones, variant), "W/K");
  s.Value("Měrný tepelný tok větráním budovy Hv:", BuildingHV(zones, variant), "W/K");
  s.BoldValue("Celkový měrný tepelný tok budovy H:", BuildingH(zones, variant), "W/K");
}

// The evaluated building's orientation heat loss at the design external temperature: the ground's
// coefficient scaled to the annual mean temperature it sees, times the difference between the
// H-weighted January internal temperature and the design external temperature.
void WriteDesignHeatLoss(const RunContext& rc, const BuildingZones& zones, Section& s) {
  std::array<float, 12> te{};
  for (std::size_t m = 0; m < te.size(); ++m) te[m] = rc.task.Record.f32("Te", m);
  const float te_design = DesignExternalTemperature(rc);
  const float coefficient = BuildingDesignHeatLossCoefficient(zones, te_design, AnnualMeanExternalTemperature(te));
  const float ti = MeanInternalTemperature(zones, true, 1);
  s.Value("Návrhová venkovní teplota:", te_design, "°C");
  s.Value("Vnitřní teplota budovy v lednu (vážený průměr):", ti, "°C");
  s.Value("Měrný tepelný tok pro stanovení tepelné ztráty budovy:", coefficient, "W/K");
  s.Value("Orientační tepelná ztráta budovy:", static_cast<float>(D(coefficient) * (D(ti) - D(te_design)) / 1000.0),
          "kW");
}

}  // namespace

void WriteBuildingOverviewProtocol(RunContext& rc, int variant) {
  if (!Writes(variant)) return;
  const Building& b = rc.buildings.OfVariant(variant);
  const BuildingZones zones{rc.Zones, rc.options.ZoneCount};
  Section s(rc);
  s.Heading("SOUHRN PRO BUDOVU");
  WriteBuildingSize(zones, s);
  s.Value("Průměrný součinitel prostupu tepla Uem:", b.Uem, "W/(m2K)");
  WriteBuildingHeatTransfer(zones, variant, s);
  if (variant == 1) WriteDesignHeatLoss(rc, zones, s);
  s.Value("Potřeba tepla na vytápění:", b.sum_Qh[0], "kWh");
  s.Value("Potřeba chladu:", b.sum_Qc[0], "kWh");
  s.Flush();
}

namespace {

// Whether an included zone keeps PV electricity for later: a battery that stores some energy or a hot-water
// tank with a heat capacity (a tank heated with an efficiency of 0 counts: it takes the surplus and loses it).
bool StoresPvElectricity(const RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout) continue;
    const int kind = z.fv_TypAkumulace;
    const bool battery = kind == 1 || kind == 3 || kind == 4;
    const bool tank = kind == 2 || kind == 3 || kind == 4;
    if ((battery && z.fv_KapacitaBateriiFV > 0) || (tank && z.fv_MaxKapacitaZasobniku > 0)) return true;
  }
  return false;
}

// What the evaluated building's panels produce and what of it neither the building uses nor the
// network takes: the loss in its batteries and tanks (produced - used - left unused or exportable) and
// the exportable electricity beyond what is exported, which decree 264/2020 does not count.
void WritePhotovoltaicBalance(RunContext& rc, Section& s) {
  Building& b = rc.buildings.EvaluatedBuilding;
  if (!(b.sum_Qel_FV[0] > 0.0f)) return;
  b.sum_Qel_FV_Unused = AnnualUnusedPvElectricity(rc.hourly, rc.hourly.BuildingCsv.row_count() > 0,
                                                  rc.options.ZoneCount, rc.Zones);
  // Without a storage that holds anything nothing is lost in one: the rest of the three annual sums is
  // then their rounding (a few Wh either way), which would show as a loss of 0,001 kWh or so. A loss is
  // never negative.
  const float storage_loss = StoresPvElectricity(rc)
                                 ? std::max(0.0f, b.sum_Qel_FV[0] - b.sum_Qel_FV_UsedIn[0] - b.sum_Qel_FV_Unused)
                                 : 0.0f;
  const EN_export& pv = rc.carriers.PvExport;
  const float uncounted = pv.Aktivni ? pv.MaxMoznyExport[0] - pv.SkutExport[0] : 0.0f;
  s.Value("Elektřina vyrobená fotovoltaickými systémy:", b.sum_Qel_FV[0], "kWh");
  s.Value("Ztráty elektřiny z FV v akumulaci (baterie, zásobníky):", storage_loss, "kWh");
  s.Value("Elektřina z FV nezapočtená podle vyhlášky č. 264/2020 Sb.:", uncounted, "kWh");
}

// The electricity of the evaluated building's cogeneration units and where it goes: used in the
// building, taken by the network, and the rest, which counts neither as a use nor as a credit (a surplus
// the use mode leaves unused, or export beyond the limit of decree 264/2020). The fuel behind what the
// building does not use is the "other" delivered energy above.
void WriteCogenerationBalance(RunContext& rc, Section& s) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  const float produced = b.sum_Qel_CHP[0];
  if (!(produced > 0.0f)) return;
  const EN_export& chp = rc.carriers.ChpExport;
  const float used = b.sum_Qel_CHP_UsedIn[0];
  const float exported = chp.Aktivni ? chp.SkutExport[0] : 0.0f;
  s.Value("Elektřina vyrobená kogeneračními jednotkami:", produced, "kWh");
  s.Value("Elektřina z KVET užitá v budově:", used, "kWh");
  s.Value("Elektřina z KVET dodaná do sítě:", exported, "kWh");
  s.Value("Elektřina z KVET nevyužitá nebo nezapočtená podle vyhlášky č. 264/2020 Sb.:",
          std::max(0.0f, produced - used - exported), "kWh");
}

}  // namespace

void WriteBuildingProtocol(RunContext& rc, int variant) {
  if (!Writes(variant)) return;
  const Building& b = rc.buildings.OfVariant(variant);
  Section s(rc);
  s.Heading("ENERGETICKÁ NÁROČNOST BUDOVY (roční hodnoty)");
  s.Value("Potřeba tepla na vytápění:", b.sum_Qh[0], "kWh");
  s.Value("Potřeba chladu:", b.sum_Qc[0], "kWh");
  s.Text(kEnergyNeedNote);
  s.Value("Dodaná energie na vytápění Q,fuel,H:", b.sum_QfuelH[0], "kWh");
  s.Value("Dodaná energie na chlazení Q,fuel,C:", b.sum_QfuelC[0], "kWh");
  s.Value("Dodaná energie na větrání Q,fuel,F:", b.sum_QfuelF[0], "kWh");
  s.Value("Dodaná energie na úpravu vlhkosti Q,fuel,RH:", b.sum_QfuelRH[0], "kWh");
  s.Value("Dodaná energie na přípravu teplé vody Q,fuel,W:", b.sum_QfuelW[0], "kWh");
  s.Value("Dodaná energie na osvětlení Q,fuel,L:", b.sum_QfuelL[0], "kWh");
  s.Value("Pomocná energie Q,fuel,A:", b.sum_QfuelA[0], "kWh");
  if (const float other = Remainder(b.sum_Qfuel[0], {b.sum_QfuelH[0], b.sum_QfuelC[0], b.sum_QfuelF[0],
                                                     b.sum_QfuelRH[0], b.sum_QfuelW[0], b.sum_QfuelL[0],
                                                     b.sum_QfuelA[0]});
      other != 0.0f)
    s.Value("Ostatní dodaná energie (kompenzace kogenerace, ztráty elektrocentrály):", other, "kWh");
  s.Value("Celková dodaná energie Q,fuel:", b.sum_Qfuel[0], "kWh");
  s.Text(std::string("Poznámka: Q,el je elektřina vyrobená v budově ") + kDeliveredEnergyNoteEnd);
  if (variant == 1) {
    WritePhotovoltaicBalance(rc, s);
    WriteCogenerationBalance(rc, s);
  }
  s.Value("Celková neobnovitelná primární energie:", b.CelkPrimEnergie, "kWh");
  s.Value("Neobnovitelná primární energie na vytápění:", b.Qpn_H, "kWh");
  s.Value("Neobnovitelná primární energie na chlazení:", b.Qpn_C, "kWh");
  s.Value("Neobnovitelná primární energie na přípravu teplé vody:", b.Qpn_W, "kWh");
  s.Value("Neobnovitelná primární energie na větrání:", b.Qpn_V, "kWh");
  s.Value("Neobnovitelná primární energie na úpravu vlhkosti:", b.Qpn_RH, "kWh");
  s.Value("Neobnovitelná primární energie na osvětlení:", b.Qpn_L, "kWh");
  s.Value("Neobnovitelná primární energie z pomocné energie:", b.Qpn_A, "kWh");
  // The credit of the electricity sent to the network (a negative figure), within the total above.
  const float exported = variant == 1 ? ExportedElectricityPrimaryEnergy(rc.carriers) : 0.0f;
  if (exported != 0.0f) s.Value("Neobnovitelná primární energie z exportované elektřiny:", exported, "kWh");
  // The reference building's requirement is its carriers' primary energy less its reduction: the
  // reduction stands as a line of its own, with its percentage, rather than inside the remainder.
  const float reduction = variant != 1 && b.RedukceNPE != 0.0f ? b.CelkPrimEnergie - CarrierPrimaryEnergy(b) : 0.0f;
  if (variant != 1 && b.RedukceNPE != 0.0f) {
    s.Value("Snížení neobnovitelné primární energie referenční budovy:", reduction, "kWh");
    s.Value("Procento snížení neobnovitelné primární energie:", b.RedukceNPE, "%");
  }
  if (const float other = Remainder(b.CelkPrimEnergie,
                                    {b.Qpn_H, b.Qpn_C, b.Qpn_V, b.Qpn_RH, b.Qpn_W, b.Qpn_L, b.Qpn_A, exported, reduction});
      other != 0.0f)
    s.Value("Ostatní neobnovitelná primární energie:", other, "kWh");
  // The emissions by use under their total, as the primary energy above; what the carriers hold beyond
  // the uses is the credit of the exported electricity, as in the results file.
  const float co2 = CarriersCo2(b);
  s.Value("Celkové emise CO2:", co2, "t");
  s.Value("Emise CO2 na vytápění:", b.CO2_H, "t");
  s.Value("Emise CO2 na chlazení:", b.CO2_C, "t");
  s.Value("Emise CO2 na přípravu teplé vody:", b.CO2_W, "t");
  s.Value("Emise CO2 na větrání:", b.CO2_V, "t");
  s.Value("Emise CO2 na úpravu vlhkosti:", b.CO2_RH, "t");
  s.Value("Emise CO2 na osvětlení:", b.CO2_L, "t");
  s.Value("Emise CO2 z pomocné energie:", b.CO2_A, "t");
  if (const float other = Remainder(co2, {b.CO2_H, b.CO2_C, b.CO2_W, b.CO2_V, b.CO2_RH, b.CO2_L, b.CO2_A});
      other != 0.0f)
    s.Value("Emise CO2 z exportované elektřiny:", other, "t");
  s.Text(std::string("Poznámka: Hodnoty CO2 jsou ") + kPrimaryEnergyNoteEnd);
  if (variant == 1 && !rc.idleSystemNotices.empty()) {
    s.Heading("UPOZORNĚNÍ");
    for (const std::string& notice : rc.idleSystemNotices) s.Text(common::kIdleSystemNoticePrefix + platform::rtf::escape_text(notice));
  }
  if (variant == 1 && !rc.inputWarnings.empty()) {  // the evaluated building's protocol
    s.Heading("UPOZORNĚNÍ NA VSTUPNÍ DATA");
    for (const std::string& warning : rc.inputWarnings) s.Text(platform::rtf::escape_text(warning));
  }
  s.Flush();
}

}  // namespace calc
