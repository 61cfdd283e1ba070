// pv_use_section.cpp: the use and balance of the photovoltaic electricity.
#include "main/protocols/solar/pv_use_section.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "common/numeric.h"
#include "common/rounded_parts.h"
#include "common/string_table.h"
#include "main/protocols/charts/hourly_results.h"
#include "main/protocols/charts/solar_charts.h"
#include "main/protocols/solar/solar_rtf.h"
#include "main/protocols/solar/solar_sections.h"
#include "platform/rtf/rtf_code_page.h"

namespace solar {
namespace {

using common::str;
using common::records::ZoneRecord;
using protocols::ProtocolText;
using platform::draw::rgb;

// Ready-made RTF paragraph starts. The fs value counts half points, so fs18 is 9 point text and
// fs2 a hairline gap. Where text is to follow, the constant must end in a blank or a tab, or the
// text would run into the last control word.
constexpr std::string_view kEmpty18 = "\\par \\plain\\f5\\fs18\\ql\\ulnone ";
constexpr std::string_view kEmpty18Tab = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
constexpr std::string_view kSpacer6Blank = "\\par \\plain\\f5\\fs6\\ql\\ulnone ";
constexpr std::string_view kSpacer2 = "\\par \\plain\\f5\\fs2\\ql\\ulnone";
constexpr std::string_view kSpacer2Blank = "\\par \\plain\\f5\\fs2\\ql\\ulnone ";
constexpr std::string_view kSpacer10Tab = "\\par \\plain\\f5\\fs10\\ql\\ulnone \\tab ";
constexpr std::string_view kSpacer12 = "\\par \\plain\\f5\\fs12\\ql\\ulnone \\tab ";
constexpr std::string_view kNote = "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab ";
constexpr std::string_view kBoldLine = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b ";

// Result columns (building file, zone file).
struct Column {
  // Indices of the same quantity in the two kinds of result file; source_.column() is given both
  // and picks one.
  int building, zone;
};
constexpr Column kReplaceable{10, 21}, kProduction{9, 20}, kStored{11, 22}, kUnused{12, 23}, kExported{27, 38},
    kGrid{13, 24}, kUsed{14, 25};

using Hourly = std::array<float, 8760>;

// One hourly column summed up three ways. The monthly values must be in the same unit as the year,
// because demand() divides one by the other.
struct Sums {
  std::array<float, 365> daily{};
  std::array<float, 12> monthly{};
  float year = 0;  // kWh
};
Sums SumsOf(const Hourly& wh) {
  Sums s;
  common::SumHourlyToDailyMonthly(wh, s.daily, s.monthly);
  // The hourly values are in Wh, so the division by 1000 gives kWh.
  s.year = std::accumulate(wh.begin(), wh.end(), 0.0f) / 1000;
  return s;
}

// The mix of the listed zones: 1 surplus unused, 2 exported, 3 both.
int Mix(int mix, bool exported) {
  // The mix only ever grows: once both kinds have been seen it stays 3. From 0, an unused zone
  // gives 1, and an exporting zone after it gives 3. The result is never 0, so 0 means that no
  // zone has been listed.
  if (exported) return mix == 1 || mix == 3 ? 3 : 2;
  return mix == 2 || mix == 3 ? 3 : 1;
}
// Same scheme as Mix() for storage: 1 batteries, 2 hot water tanks, 3 both. Kinds 3 and 4 hold
// both in one zone and give 3 at once; any other kind leaves the mix as it was.
int StorageMix(int mix, int kind) {
  if (kind == 1) return mix == 2 || mix == 3 ? 3 : 1;
  if (kind == 2) return mix == 1 || mix == 3 ? 3 : 2;
  if (kind == 3 || kind == 4) return 3;
  return mix;
}

// Writes the sections in one pass. The mixes and the hot water flag gather up over the zones and
// are never reset, so an object serves for a single write(). It keeps references to its three
// arguments, which must outlive it.
class PvUse {
 public:
  PvUse(ProtocolText& text, const SolarProtocolRun& run, const PvUseInput& in) : text_(text), run_(run), in_(in) {}

  // The order matters: zoneUses() sets the last zone, the export mix and the hot water flag that
  // the later steps read, and source_ must be set before the first read(). When results are
  // missing the method simply returns, and the lines written so far stay in the text.
  void write() {
    text_.Line(rtf::kPar);
    text_.Line(rtf::kPar);
    rtf::WriteSectionHeading(text_, 19901, "\\pard\\tx0\\tx300\\tx2900");
    zoneUses();
    // The source is looked up with the number of the last listed zone, or 0 if none was listed.
    const auto source = charts::FindHourlyResultSource(run_.run.task_base, last_zone_);
    if (!source) return;
    source_ = *source;
    const auto replaceable = read(kReplaceable);
    if (!replaceable) return;
    demand(*replaceable);
    // The limit is the one demand() uses, so the sentence about missing demand and the heading
    // chosen in storageAndUse() agree.
    storageAndUse(replaceable->year > 0.01f);
  }

 private:
  // Reads one column and returns its sums, or nullopt if it can't be read; callers then stop
  // writing. The 8760 floats take about 35 kB, so the buffer is put on the heap.
  std::optional<Sums> read(Column c) {
    auto wh = std::make_unique<Hourly>();
    if (!charts::ReadHourlyValues(source_.file, source_.column(c.building, c.zone), source_.firstRow(), *wh))
      return std::nullopt;
    // For the storage column the hourly values are kept as well, because its chart needs them and
    // not the sums. The column is recognised by its building index, which must therefore stay
    // unique among the constants.
    if (c.building == kStored.building) stored_ = *wh;
    return SumsOf(*wh);
  }
  char sep() const { return run_.run.decimal_separator; }
  std::string F(float v, const char* mask) const { return text_.F(v, mask); }

  void zoneUses() {
    for (const ActiveZone& zone : in_.zones) {
      if (!in_.listed(zone.record)) continue;
      last_zone_ = zone.number;
      const int use = zone.record.u8("fv_ZpusobVyuziti");
      // Uses 1, 2 and 4 count as export; 0, 3 and unknown codes count as surplus left unused.
      export_mix_ = Mix(export_mix_, use == 1 || use == 2 || use == 4);
      const std::string label = in_.zone_count <= 1 ? str(19902) + ":"
                                                    : str(19902) + " " + str(19878) + " " + std::to_string(zone.number) + ":";
      // Uses 0 to 4 take texts 19904 to 19908. An unknown code prints no line, yet it has already
      // entered the mix above.
      if (use >= 0 && use <= 4) text_.Line(std::string(rtf::kNormal) + label + " \\tab " + str(19904 + use));
      // Use 1 is the one code without a list of targets, so such a zone can't raise the hot water
      // flag either.
      if (use != 1) targets(zone.record);
    }
  }

  void targets(const ZoneRecord& zone) {
    std::string joined;
    for (std::size_t k = 0; k < 5; ++k) {
      const std::string target = zone.text("fv_Ucel", k);
      if (target.empty()) continue;
      // The target is recognised by its wording, so the record must hold exactly the text of
      // string 9156.
      if (target == str(9156)) {
        const int kind = zone.i16("fv_TypAkumulace");
        // Kinds 2, 3 and 4 are those with a tank. Hot water without one, for example with
        // batteries alone, raises the flag, and no later zone clears it.
        hot_water_note_ |= kind != 2 && kind != 3 && kind != 4;
      }
      joined += (joined.empty() ? "" : ", ") + target;
    }
    const std::string head = std::string(rtf::kNormal) + str(19903) + " \\tab ";
    // The text is cut at 70 characters, not inside a UTF-8 character.
    std::size_t cut = 0;
    // Counts characters while stepping over bytes, with the length taken from the lead byte. Sixty
    // two-byte letters fill 120 bytes but still fit on one line. After the loop cut is the byte
    // offset behind the last character taken; for an empty list it stays 0.
    for (std::size_t i = 0, chars = 0; i < joined.size() && chars < 70; ++chars) {
      i += (static_cast<unsigned char>(joined[i]) < 0x80) ? 1 : (static_cast<unsigned char>(joined[i]) < 0xE0 ? 2 : 3);
      cut = i;
    }
    // The targets are record texts: a brace or backslash is escaped so it cannot break the document,
    // after the cut, so the escapes do not count among the 70 characters.
    using platform::rtf::escape_text;
    // Exactly 70 characters still go on one line. Anything longer is split once, and the whole
    // remainder goes on the second line.
    if (cut >= joined.size()) {
      text_.Line(head + escape_text(joined));
    } else {
      text_.Line(head + escape_text(joined.substr(0, cut)));
      text_.Line(std::string(rtf::kTableHeading) + escape_text(joined.substr(cut)));
    }
    text_.Line(kEmpty18);
  }

  void demand(const Sums& d) {
    // Written as a negation so that a NaN sum also counts as no demand.
    if (!(d.year > 0.01f)) {
      text_.Line(std::string(rtf::kNormal) + str(19935));
      text_.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone");
      text_.Line("\\par \\plain\\f5\\fs18\\ql\\ulnone");
      return;
    }
    text_.Line(std::string(rtf::kNormal) + str(23372));
    text_.Line(rtf::kSpacer6NoTab);
    WriteChart(text_, run_, [&](auto& c) { return charts::DrawDailySeriesChart(c, d.daily, rgb(183, 46, 33), false, sep()); });
    text_.Line(rtf::kSpacer6);
    text_.Line(rtf::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx1200\\tx2100\\tx5300");
    text_.Line(std::string(rtf::kTableHeading) + str(23319) + " \\tab " + str(23373) + " \\tab " + str(23374));
    text_.Line(rtf::kSpacer6);
    // The rows get their own tab stops: pard drops the ones set for the heading line.
    text_.Line("\\pard\\tx0\\tx1300\\tx3000\\tx6200");
    // The months' shares of the year are shares of one whole: rounded as one set, they make 100 %.
    std::vector<float> shares;
    // The early return above guarantees a year over 0.01 kWh, so this never divides by zero.
    for (const float v : d.monthly) shares.push_back(v * 100 / d.year);
    shares = common::PartsMakingTotal(shares, 100.0f, 1);
    for (std::size_t m = 0; m < 12; ++m)
      text_.Line(std::string(rtf::kNormal) + std::to_string(m + 1) + " \\tab " + F(d.monthly[m], "#######0.00") +
                 " \\tab " + F(shares[m], "#######0.0"));
    text_.Line(rtf::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx5300");
    // From kWh to MWh: 2500 kWh prints as 2.5 with three decimals.
    text_.Line(std::string(rtf::kBoldUnderlined) + str(23375) + " \\tab " + F(d.year / 1000, "###########0.000") + " MWh");
    if (hot_water_note_) {
      text_.Line(kSpacer6Blank);
      for (int id : {19909, 19910, 19911}) text_.Line(std::string(kNote) + str(id));
    }
    text_.Line(rtf::kPar);
    text_.Line(rtf::kPar);
  }

  // Expects a kind from 0 to 4, which storage() checks before calling. Kind 0 has no details and
  // prints nothing.
  void storageLines(const ZoneRecord& z, int kind) {
    // Batteries alone get the wider gaps; when a tank is printed too, the battery block is set
    // tighter.
    const std::string_view spacer = kind == 1 ? rtf::kSpacer6NoTab : kSpacer2;
    auto battery = [&] {
      rtf::LabelledLine(text_, 23379, z.text("fv_bat_Oznaceni"));
      rtf::LabelledLine(text_, 23383, std::to_string(z.i16("fv_bat_Pocet")));
      text_.Line(spacer);
      rtf::LabelledLine(text_, 23380, F(z.f32("fv_bat_Kapacita"), "######0") + " Ah");
      rtf::LabelledLine(text_, 23381, F(z.f32("fv_bat_Napeti"), "######0") + " V");
      rtf::LabelledLine(text_, 23382, F(z.f32("fv_bat_HloubkaVybiti"), "######0.0") + " %");
      text_.Line(spacer);
      // Two losses share this line: conversion from AC to DC and charging are added as
      // percentages.
      rtf::LabelledLine(text_, 23384,
                        F(z.f32("fv_bat_ZtrataKonverzeACDC") + z.f32("fv_bat_ZtrataDobijeni"), "######0.0") + " %");
      rtf::LabelledLine(text_, 23385, F(z.f32("fv_bat_ZtrataKonverzeDCAC"), "######0.0") + " %");
      text_.Line(spacer);
      // Count times Ah times V gives Wh; the depth of discharge in per cent and the step to kWh
      // follow. Four batteries of 200 Ah and 12 V at 80 % give 9600 Wh, then 7.68 kWh, printed
      // with one decimal as 7.7.
      const float capacity = static_cast<float>(z.i16("fv_bat_Pocet")) * z.f32("fv_bat_Kapacita") * z.f32("fv_bat_Napeti") *
                             z.f32("fv_bat_HloubkaVybiti") / 100 / 1000;
      rtf::LabelledLine(text_, 23386, F(capacity, "######0.0") + " kWh");
    };
    auto tank = [&] {
      rtf::LabelledLine(text_, 19913, F(z.f32("fv_TepKapacitaZasobniku"), "######0.0") + " kWh");
      rtf::LabelledLine(text_, 19914, F(z.f32("fv_ObjemZasobnikuProFV"), "######0.0") + " l");
      rtf::LabelledLine(text_, 19915, F(z.f32("fv_UcinnostOhrevuTV"), "######0.0") + " %");
    };
    if (kind == 0) return;
    text_.Line(rtf::kSpacer6NoTab);
    if (kind == 1) battery();
    if (kind == 2) tank();
    // Kinds 3 and 4 print the same two blocks and differ only in which comes first.
    if (kind == 3) {
      battery();
      text_.Line(rtf::kSpacer10);
      tank();
    }
    if (kind == 4) {
      tank();
      text_.Line(rtf::kSpacer10);
      battery();
    }
  }

  // Besides printing, this sets storage_mix_, which the stored energy chart and the storage loss
  // line in balance() depend on. It must run before both.
  void storage() {
    static constexpr int kKindTexts[5] = {23378, 23377, 19912, 20275, 20276};
    for (const ActiveZone& zone : in_.zones) {
      const int kind = zone.record.i16("fv_TypAkumulace");
      storage_mix_ = StorageMix(storage_mix_, kind);
      if (kind >= 0 && kind <= 4) {
        text_.Line("\\par \\plain\\f5\\fs20\\ql\\ulnone \\tab " + str(23376) + std::to_string(zone.number) + ": \\tab " +
                   str(kKindTexts[kind]));
        storageLines(zone.record, kind);
      }
      text_.Line(kEmpty18);
    }
  }

  // Without demand the storage details and the charts of replaceable, stored and used energy are
  // left out, but production, surplus, grid and the balance are still written. The storage mix
  // then stays 0, which also drops the storage loss line.
  void storageAndUse(bool demand) {
    text_.Line(rtf::kPar);
    rtf::WriteSectionHeading(text_, demand ? 23371 : 19934, "\\pard\\tx0\\tx300\\tx5000");
    if (demand) storage();
    const auto production = read(kProduction);
    if (!production) return;
    if (demand) {
      const auto replaceable = read(kReplaceable);
      if (!replaceable) return;
      text_.Line(kEmpty18Tab);
      text_.Line(std::string(rtf::kNormal) + str(23391));
      text_.Line(kSpacer12);
      text_.Line(rtf::kSpacer6NoTab);
      pair(production->daily, replaceable->daily, rgb(134, 156, 56), 23392, 23393, 0.2f);
      text_.Line(rtf::kSpacer6);
    }
    if (demand && storage_mix_ != 0 && storage_mix_ <= 3) {
      // Called for its side effect: the sums are thrown away, and the chart below draws the hourly
      // values left in stored_.
      if (!read(kStored)) return;
      static constexpr int kStoredTexts[4] = {0, 23405, 19916, 19917};
      text_.Line(kEmpty18Tab);
      text_.Line(std::string(rtf::kNormal) + str(kStoredTexts[storage_mix_]));
      text_.Line(rtf::kSpacer6NoTab);
      WriteChart(text_, run_, [&](auto& c) { return charts::DrawStoredEnergyChart(c, stored_, sep()); });
      text_.Line(rtf::kSpacer6);
    }
    // As soon as one zone exports, the exported column is shown as the surplus; the part that is
    // not exported gets its own line at the end of the balance. Grid is read only if the surplus
    // was found, so one test covers both.
    const auto surplus = read(export_mix_ == 2 || export_mix_ == 3 ? kExported : kUnused);
    const auto grid = surplus ? read(kGrid) : std::nullopt;
    if (!grid) return;
    // Tables like these are indexed by the mix, and slot 0 is a filler. The range tests around
    // them skip the case of no listed zone.
    static constexpr int kPairTexts[4] = {0, 23394, 19924, 19925};
    static constexpr int kSurplusLegend[4] = {0, 23395, 19926, 19927};
    text_.Line(kEmpty18Tab);
    if (export_mix_ >= 1 && export_mix_ <= 3) text_.Line(std::string(rtf::kNormal) + str(kPairTexts[export_mix_]));
    text_.Line(kSpacer12);
    text_.Line(rtf::kSpacer6NoTab);
    pair(surplus->daily, grid->daily, rgb(54, 94, 110), export_mix_ >= 1 && export_mix_ <= 3 ? kSurplusLegend[export_mix_] : 0,
         23396, 0.1f);
    text_.Line(rtf::kSpacer6);
    if (export_mix_ == 3) {
      text_.Line(std::string(kNote) + str(19918));
      text_.Line(std::string(kNote) + str(19919));
      text_.Line(kEmpty18);
    }
    const auto used = read(kUsed);
    if (!used) return;
    if (demand) {
      text_.Line(kEmpty18Tab);
      text_.Line(std::string(rtf::kNormal) + str(23406));
      text_.Line(rtf::kSpacer6NoTab);
      WriteChart(text_, run_,
                 [&](auto& c) { return charts::DrawPvUsedProductionChart(c, used->daily, sep()); });
      text_.Line(rtf::kSpacer6);
    }
    // Read in every case, because balance() needs the unused total even when the surplus shown is
    // the exported column.
    const auto unused = read(kUnused);
    if (!unused) return;
    balance(*used, *surplus, *grid, *production, unused->year);
  }

  void pair(const std::array<float, 365>& first, const std::array<float, 365>& second, platform::draw::Color color,
            int first_text, int second_text, float widening) {
    // The second series is drawn in the same red as the demand chart. The values in braces are
    // matched by position, so their order must follow the chart's parameter type.
    WriteChart(text_, run_, [&](auto& c) {
      return charts::DrawDailyPairChart(c, {first, second, color, rgb(183, 46, 33), first_text, second_text, widening}, sep());
    });
  }

  // The balance sets the calculation's use, surplus and storage against the calculation's own
  // production, so that its parts make its total; the protocol's production (its systems' tables,
  // computed afresh with the protocol's model) differs from it by a few tenths of a per cent. Where
  // the two print differently, a note under the total says which is which: with one system both read
  // as the production of that system.
  void balance(const Sums& used, const Sums& surplus, const Sums& grid, const Sums& production, float unused_year) {
    text_.Line(kSpacer10Tab);
    text_.Line(kSpacer10Tab);
    text_.Line("\\pard\\tx0\\tx300\\tx1100\\tx3700\\tx6400");
    static constexpr int kSurplusHeading[4] = {0, 23389, 19928, 19929};
    if (export_mix_ >= 1 && export_mix_ <= 3)
      text_.Line(std::string(rtf::kNormal) + str(23319) + " \\tab " + str(23388) + " \\tab " +
                 str(kSurplusHeading[export_mix_]) + " \\tab " + str(23390));
    text_.Line(rtf::kSpacer6);
    text_.Line("\\pard\\tx0\\tx400\\tx2000\\tx4500\\tx6700");
    for (std::size_t m = 0; m < 12; ++m)
      text_.Line(std::string(rtf::kNormal) + std::to_string(m + 1) + " \\tab " + F(used.monthly[m], "#######0.00") +
                 " \\tab " + F(surplus.monthly[m], "#######0.00") + " \\tab " + F(grid.monthly[m], "#######0.00"));
    // The yearly figures are added up from the monthly values, the same ones the table above
    // prints.
    auto total = [](const std::array<float, 12>& a) { return std::accumulate(a.begin(), a.end(), 0.0f); };
    const float pu = total(used.monthly), pe = total(surplus.monthly), pg = total(grid.monthly),
                p = total(production.monthly);
    auto year = [&](float v) { return F(v, "###########0.0") + " " + str(23316); };
    text_.Line(rtf::kPar);
    text_.Line("\\pard\\tx0\\tx300\\tx6400");
    rtf::LabelledLine(text_, 23401, year(p));
    const float systems = total(in_.systems_production);
    // The printed texts are compared, not the numbers: 4999.96 and 5000.04 both read 5000.0 and
    // need no note. A zero total of the systems gives no note either.
    if (systems > 0 && year(systems) != year(p)) {
      text_.Line(kSpacer2Blank);
      text_.Line(std::string(kNote) +
                 "Poznámka: Produkce v této bilanci je součtem hodinových hodnot výpočtu energetické náročnosti budovy;");
      text_.Line(std::string(kNote) + "produkce jednotlivých FV systémů výše (celkem " + year(systems) +
                 ") je spočtena modelem tohoto protokolu,");
      text_.Line(std::string(kNote) + "jehož výpočet slunečního ozáření se v detailech liší.");
      text_.Line(kSpacer6Blank);
    }
    text_.Line(std::string(rtf::kBoldUnderlined) + str(23397) + " \\tab " + year(pu));
    text_.Line(kSpacer6Blank);
    static constexpr int kSurplusYear[4] = {0, 23398, 19930, 19931};
    if (export_mix_ >= 1 && export_mix_ <= 3) rtf::LabelledLine(text_, kSurplusYear[export_mix_], year(pe));
    if (export_mix_ == 3) {
      text_.Line(kSpacer2Blank);
      text_.Line(std::string(kNote) + str(19932));
      text_.Line(std::string(kNote) + str(19933));
    }
    text_.Line(kSpacer6Blank);
    static constexpr int kStorageLoss[4] = {0, 23453, 19920, 19921};
    // What production leaves after use and surplus is taken as storage loss: 5000 less 3000 used
    // and 1800 unused gives 200. The unused total was summed from hours and the others from
    // months, so the tolerance of 0.01 absorbs small rounding differences.
    if (std::fabs(unused_year + pu - p) > 0.01f && storage_mix_ >= 1 && storage_mix_ <= 3)
      rtf::LabelledLine(text_, kStorageLoss[storage_mix_], year(p - pu - unused_year));
    // With 900 unused in all and 700 exported, 200 is printed. When no zone exports, both figures
    // come from the same column and the line normally drops out.
    if (std::fabs(unused_year - pe) > 0.01f) rtf::LabelledLine(text_, 19936, year(unused_year - pe));
    text_.Line(kSpacer6Blank);
    if (pg > 0) {
      rtf::LabelledLine(text_, 23399, year(pg));
      text_.Line(kSpacer6Blank);
    }
    // Share of the production that is used: 3000 of 5000 gives 60.0 %. Without production the line
    // is left out, which also avoids dividing by zero.
    if (p > 0) text_.Line(std::string(kBoldLine) + str(23400) + " \\tab " + F(pu * 100 / p, "###########0.0") + " %");
    text_.Line(rtf::kPar);
  }

  ProtocolText& text_;
  const SolarProtocolRun& run_;
  const PvUseInput& in_;
  // Filled in by write() once a source is found; read() relies on it.
  charts::HourlyResultSource source_;
  int last_zone_ = 0;
  int export_mix_ = 0;
  int storage_mix_ = 0;
  bool hot_water_note_ = false;
  // Hourly storage values, all zero until read() has been called with kStored.
  Hourly stored_{};
};

}  // namespace

// The writer is a temporary that lives until write() returns, so the references it holds to the
// arguments stay valid throughout.
void WritePvUseSections(ProtocolText& text, const SolarProtocolRun& run, const PvUseInput& input) {
  PvUse(text, run, input).write();
}

}  // namespace solar
