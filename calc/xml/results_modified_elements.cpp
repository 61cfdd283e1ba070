// results_modified_elements.cpp: ModifiedElements of the results file and the test of the changed
// elements.
#include "calc/xml/results_modified_elements.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "calc/model/energy_carriers.h"
#include "calc/zones/equipment_lookup.h"
#include "calc/model/protocol_texts.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_elements.h"

namespace calc {
namespace {

// Lists changed constructions and devices with their values beside the limits, and answers
// separately whether all of them meet those limits. Both entry points walk the same data through
// the same helpers: IsListedConstruction picks constructions, the ForChanged functions pick
// devices, and the Assess functions turn a device into texts and a verdict. WriteModifiedElements
// passes the devices to a DeviceListWriter, which drops repeated sources and numbers the rest,
// while ModifiedElementsFulfilRequirements only combines the verdicts. Because they share these
// helpers, a change to a limit or a selection reaches the list and the answer together.
constexpr std::uint8_t kHeatPump = 1;
constexpr std::uint8_t kCogeneration = 2;
constexpr std::uint8_t kFreeCooling = 10;
constexpr std::uint8_t kSupplyAndExhaustUnit = 3;
constexpr float kMinHeatPumpCop = 3.0f;
constexpr float kMinEfficiency = 80.0f;        // boiler, cogeneration (heat + electricity) [%]
constexpr float kMinAbsorptionEer = 0.5f;
constexpr float kMinCompressorEer = 2.7f;
constexpr float kMinHeatRecovery = 60.0f;      // [%]

// A device as the list writes it and the test judges it.
struct DeviceAssessment {
  std::string Type;
  std::vector<std::pair<std::string, std::string>> Values;  // value and reference elements in order
  // Stays true for a device without a limit, which is how free cooling passes.
  bool Met = true;
  // The prefix before the equals sign names the kind of value and the number after it is read back
  // by EntryValue; air handling units leave it empty.
  std::string EfficiencyText;                                // key of the written-device table
  // Set when the looked-up factor was not above 0 and the source's own one was used.
  bool MissingNominalFactor = false;
};

std::string Fixed1(float x, char separator) { return FixedText(x, 1, separator); }

bool IsAbsorption(std::uint8_t type) { return type == 9 || type == 12; }

// Only the text is raised to upper case, so key must be given in capitals. The unsigned char
// parameter keeps bytes above 127 within the range std::toupper accepts.
bool ContainsNoCase(const std::string& text, std::string_view key) {
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper.find(key) != std::string::npos;
}

// The nominal heating factor of the source's equipment type, 0 when it has none.
template <class HeatSource>
float NominalHeatingFactor(const HeatSource& s, const ModifiedElementsInputs& in) {
  return in.nominal_heating_factor ? in.nominal_heating_factor(ResultText(s.Nazev)) : 0.0f;
}

// The factor a heat pump is judged by: the nominal one, else the seasonal COP.
template <class HeatSource>
float HeatPumpFactor(const HeatSource& s, const ModifiedElementsInputs& in) {
  const float nominal = NominalHeatingFactor(s, in);
  return nominal > 0.0f ? nominal : s.COP;
}

template <class HeatSource>
float CogenerationEfficiency(const HeatSource& s) {
  // Added in double and narrowed once for the comparison with a float limit: 55 % heat and 30 %
  // electricity give 85, which passes 80.
  return static_cast<float>(static_cast<double>(s.Ucinnost) + s.Ucinnost_EE);
}

template <class HeatSource>
DeviceAssessment AssessHeatSource(const HeatSource& s, const ModifiedElementsInputs& in, char sep) {
  DeviceAssessment d;
  if (s.TypZdroje == kHeatPump) {
    const float nominal = NominalHeatingFactor(s, in);  // one look-up: it reads the equipment file
    const float cop = nominal > 0.0f ? nominal : s.COP;
    d.Type = "HEAT_PUMP";
    d.Values = {{"COP", Fixed1(cop, sep)}, {"COP_ref", Fixed1(kMinHeatPumpCop, sep)}};
    // The unrounded value decides, so a factor of 2.96 is printed as 3.0 beside a reference of 3.0
    // and still fails.
    d.Met = cop >= kMinHeatPumpCop;
    d.EfficiencyText = "COP=" + Fixed1(cop, sep);
    d.MissingNominalFactor = nominal <= 0.0f;
  } else if (s.TypZdroje == kCogeneration) {
    const float sum = CogenerationEfficiency(s);
    d.Type = "COMB_HEAT_POWER";
    d.Values = {{"Effic_Heat", Fixed1(s.Ucinnost, sep)},
                {"Effic_Elec", Fixed1(s.Ucinnost_EE, sep)},
                {"Efficiency", Fixed1(sum, sep)},
                {"Efficiency_ref", Fixed1(kMinEfficiency, sep)}};
    d.Met = sum >= kMinEfficiency;
    d.EfficiencyText = "KGJ=" + Fixed1(sum, sep);
  } else {
    // Every type other than heat pump and cogeneration is judged as a boiler, by efficiency alone.
    d.Type = "BOILER";
    d.Values = {{"Efficiency", Fixed1(s.Ucinnost, sep)}, {"Efficiency_ref", Fixed1(kMinEfficiency, sep)}};
    d.Met = s.Ucinnost >= kMinEfficiency;
    d.EfficiencyText = "ETA=" + Fixed1(s.Ucinnost, sep);
  }
  return d;
}

DeviceAssessment AssessCoolingSource(const ZdrojChlazeni& s, const ModifiedElementsInputs& in, char sep) {
  DeviceAssessment d;
  // Returns before the look-up, so free cooling reads no equipment data and raises no warning
  // about a missing factor.
  if (s.TypZdroje == kFreeCooling) {
    d.Type = "FREE_COOLING";
    d.Values = {{"EER", "-"}, {"EER_ref", "-"}};
    d.EfficiencyText = "EER=0";
    return d;
  }
  const float nominal = in.nominal_cooling_factor ? in.nominal_cooling_factor(ResultText(s.Nazev)) : 0.0f;
  const float eer = nominal > 0.0f ? nominal : s.EER;
  // The type chooses the limit: an EER of 0.7 passes for an absorption source but fails for a
  // compressor, which needs 2.7.
  const float limit = IsAbsorption(s.TypZdroje) ? kMinAbsorptionEer : kMinCompressorEer;
  d.Type = IsAbsorption(s.TypZdroje) ? "ABSORPTION" : "COMPRESSOR";
  d.Values = {{"EER", Fixed1(eer, sep)}, {"EER_ref", Fixed1(limit, sep)}};
  d.Met = eer >= limit;
  d.EfficiencyText = "EER=" + Fixed1(eer, sep);
  d.MissingNominalFactor = nominal <= 0.0f;
  return d;
}

DeviceAssessment AssessAirHandlingUnit(const ZarizeniVZT& u, char sep) {
  DeviceAssessment d;
  d.Type = "HEAT_RECOVERY";
  d.Values = {{"HeatRecovery", Fixed1(u.ZZT, sep)}, {"HeatRecovery_ref", Fixed1(kMinHeatRecovery, sep)}};
  d.Met = u.ZZT >= kMinHeatRecovery;
  return d;
}

// A row marked as changed but with a blank Id is skipped in both the list and the answer.
bool IsListedConstruction(const ConstructionRow& row) { return row.Changed == 1 && !ResultText(row.Id).empty(); }

// ---- The zones' changed devices -------------------------------------------------------------------------

// Calls visit(source) for every changed source of each included zone that `uses` selects, in zone order.
template <class Source, std::size_t N, class Uses, class Visit>
void ForChangedSources(const ModifiedElementsInputs& in, Uses uses, std::array<Source, N> Zone::*sources,
                       std::uint8_t Zone::*count, Visit visit) {
  for (int n = 1; n <= in.zone_count; ++n) {
    const Zone& z = in.zones.At(n);
    if (!z.Zahrnout || !uses(z)) continue;
    // The zone's count is capped at N so that a larger one cannot index past the array.
    const std::size_t used = std::min<std::size_t>(z.*count, N);
    for (std::size_t i = 0; i < used; ++i)
      if ((z.*sources)[i].MenenyZdroj == 1) visit((z.*sources)[i]);
  }
}

bool HasHeatingOn(const Zone& z) { return z.Vytapeni; }
bool IsCooled(const Zone& z) { return z.Chlazeni; }
// Hot water is selected by amount and not by a flag: entry 0 of the need must be above 0.
bool NeedsHotWater(const Zone& z) { return z.QW_need[0] > 0.0f; }

template <class Visit>
void ForChangedAirHandlingUnits(const ModifiedElementsInputs& in, Visit visit) {
  for (int n = 1; n <= in.zone_count; ++n) {
    const Zone& z = in.zones.At(n);
    if (!z.Zahrnout || !z.NucVetrani) continue;
    const std::size_t used = std::min<std::size_t>(z.vent_PocetZarizeni, z.vent_Zarizeni.size());
    for (std::size_t i = 0; i < used; ++i) {
      const ZarizeniVZT& u = z.vent_Zarizeni[i];
      // A changed unit of another type has no heat recovery judged and is neither listed nor
      // counted.
      if (u.MeneneZarizeni == 1 && u.Typ == kSupplyAndExhaustUnit) visit(u);
    }
  }
}

// ---- Writing --------------------------------------------------------------------------------------------

struct WrittenDevice {
  std::string Name, Id, Efficiency;
};

class DeviceListWriter {
 public:
  // Keeps a reference to the inputs, which must outlive this object.
  DeviceListWriter(ElementWriter hvac, const ModifiedElementsInputs& in) : hvac_(hvac), in_(in) {}

  template <class HeatSource>
  void AddHeatSource(const HeatSource& s) {
    const std::string name = ResultText(s.Nazev), id = ResultText(s.ID);
    // Name and ID are compared first, so the equipment look-up inside ComparisonValue runs only
    // for a match on both. The stored number has one decimal and can be off by 0.05, hence the
    // tolerance: 3.24 is kept as 3.2 and a repeat differs by 0.04, while 3.4 differs by 0.2 and
    // gets its own entry.
    const bool duplicate = std::any_of(written_.begin(), written_.end(), [&](const WrittenDevice& d) {
      return d.Name == name && d.Id == id && std::fabs(EntryValue(d) - ComparisonValue(d, s)) < 0.1;
    });
    if (duplicate) return;
    const DeviceAssessment a = AssessHeatSource(s, in_, hvac_.separator());
    // Raised after the duplicate test, so a repeated heat pump does not warn again.
    if (a.MissingNominalFactor && in_.warning) in_.warning(HeatPumpWithoutNominalFactorText(s.Nazev));
    Write(name, id, a);
    written_.push_back({name, id, a.EfficiencyText});
  }

  void AddCoolingSource(const ZdrojChlazeni& s) {
    const std::string name = ResultText(s.Nazev), id = ResultText(s.ID);
    // Cooling needs only name and ID to match, whatever the EER; an entry made by a heating source
    // counts as well.
    if (std::any_of(written_.begin(), written_.end(),
                    [&](const WrittenDevice& d) { return d.Name == name && d.Id == id; }))
      return;
    const DeviceAssessment a = AssessCoolingSource(s, in_, hvac_.separator());
    if (a.MissingNominalFactor && in_.warning) in_.warning(CoolingWithoutNominalFactorText(s.Nazev));
    Write(name, id, a);
    written_.push_back({name, id, a.EfficiencyText});
  }

  void AddAirHandlingUnit(const ZarizeniVZT& u) {
    Write(ResultText(u.Nazev), ResultText(u.ID), AssessAirHandlingUnit(u, hvac_.separator()));
  }

  void Finish() { hvac_.Integer("NumberOfDevices", static_cast<long long>(count_)); }

 private:
  static double EntryValue(const WrittenDevice& d) {
    const auto eq = d.Efficiency.find('=');
    return eq == std::string::npos ? 0.0 : xml::TextToFloat(std::string_view(d.Efficiency).substr(eq + 1));
  }

  // The source's value of the kind the entry's text names.
  template <class HeatSource>
  double ComparisonValue(const WrittenDevice& d, const HeatSource& s) const {
    // A different kind of value would make the difference meaningless, so the entry's prefix
    // chooses what is taken from the source: COP= the heat pump factor, KGJ= heat plus
    // electricity, any other text the efficiency.
    if (ContainsNoCase(d.Efficiency, "COP=")) return HeatPumpFactor(s, in_);
    if (ContainsNoCase(d.Efficiency, "KGJ=")) return CogenerationEfficiency(s);
    return s.Ucinnost;
  }

  void Write(const std::string& name, const std::string& id, const DeviceAssessment& a) {
    ElementWriter device = hvac_.Child(Numbered("Device", ++count_));
    device.Text("Name", name);
    device.Text("ID", id);
    device.Text("Type", a.Type);
    for (const auto& [element, text] : a.Values) device.Text(element, text);
    device.YesNo("RequirementFulfilled", a.Met);
  }

  ElementWriter hvac_;
  const ModifiedElementsInputs& in_;
  std::vector<WrittenDevice> written_;
  std::size_t count_ = 0;
};

void WriteConstructions(ElementWriter modified, const std::vector<ConstructionRow>& rows) {
  ElementWriter constructions = modified.Child("Constructions");
  std::size_t count = 0;
  for (const ConstructionRow& row : rows) {
    if (!IsListedConstruction(row)) continue;
    ElementWriter c = constructions.Child(Numbered("Constr", ++count));
    c.Text("Name", ResultText(row.Name));
    c.Text("ID", ResultText(row.Id));
    c.Fixed("Area", row.A, 2);
    c.Fixed("Ti", row.Ti, 1);
    c.Text("AdjacentSpace", ResultText(row.Boundary));
    c.Fixed("U", row.U, 3);
    c.Fixed("Urc", row.Urc, 3);
    // Equality passes: U 0.300 against Urc 0.300 is fulfilled, and a larger U fails. The same test
    // stands in ModifiedElementsFulfilRequirements and must change with it.
    c.YesNo("RequirementFulfilled", !(row.U > row.Urc));
  }
  constructions.Integer("NumberOfConstructions", static_cast<long long>(count));
}

}  // namespace

ModifiedElementsInputs ModifiedElementsInputsOf(RunContext& rc, const ConstructionLists& lists) {
  // Copied because the two look-up callbacks keep it by value; the warning callback holds a
  // reference to rc, so rc must outlive the returned inputs.
  const std::string prefix = rc.options.TaskPrefix;
  return ModifiedElementsInputs{
      lists.Rows,
      rc.Zones,
      rc.options.ZoneCount,
      [prefix](const std::string& name) { return DT5ValueByName(prefix, name); },
      [prefix](const std::string& name) { return DT5ValueByName2(prefix, name); },
      [&rc](const std::string& text) { rc.report.WarningBox(text); },
  };
}

bool WriteModifiedElements(platform::xml::Node root, const ModifiedElementsInputs& in, char decimal_separator) {
  ElementWriter w(root, decimal_separator);
  ElementWriter modified = w.Child("ModifiedElements");
  WriteConstructions(modified, in.rows);
  // One writer serves all four passes, so numbering runs on and sources are compared across the
  // first three. Their order matters: the earlier of two matching sources stays, so a hot water
  // source that repeats a heating source with the same value is dropped.
  DeviceListWriter devices(modified.Child("HVAC"), in);
  ForChangedSources(in, HasHeatingOn, &Zone::vyt_Zdroj, &Zone::vyt_PocetZdroju,
                    [&](const ZdrojVytapeni& s) { devices.AddHeatSource(s); });
  ForChangedSources(in, IsCooled, &Zone::chl_Zdroj, &Zone::chl_PocetZdroju,
                    [&](const ZdrojChlazeni& s) { devices.AddCoolingSource(s); });
  ForChangedSources(in, NeedsHotWater, &Zone::tv_Zdroj, &Zone::tv_PocetZdroju,
                    [&](const ZdrojTV& s) { devices.AddHeatSource(s); });
  ForChangedAirHandlingUnits(in, [&](const ZarizeniVZT& u) { devices.AddAirHandlingUnit(u); });
  devices.Finish();
  return modified.ok();
}

bool ModifiedElementsFulfilRequirements(const ModifiedElementsInputs& in, bool show_warning) {
  // Repeats are not filtered out here, since counting a device twice cannot alter whether all of
  // them pass.
  std::size_t counted = 0;
  bool fulfilled = true;
  auto count = [&](bool met) {
    // Kept apart from the verdict, because an empty selection also leaves fulfilled true and must
    // be told from a real pass.
    ++counted;
    fulfilled = fulfilled && met;
  };
  for (const ConstructionRow& row : in.rows)
    if (IsListedConstruction(row)) count(!(row.U > row.Urc));
  // Every counted element is examined; the order does not change the answer.
  ForChangedSources(in, HasHeatingOn, &Zone::vyt_Zdroj, &Zone::vyt_PocetZdroju,
                    [&](const ZdrojVytapeni& s) { count(AssessHeatSource(s, in, '.').Met); });
  // Only Met is used, so the separator passed does not affect the answer and a missing nominal
  // factor raises no warning in this pass.
  ForChangedSources(in, IsCooled, &Zone::chl_Zdroj, &Zone::chl_PocetZdroju,
                    [&](const ZdrojChlazeni& s) { count(AssessCoolingSource(s, in, '.').Met); });
  ForChangedSources(in, NeedsHotWater, &Zone::tv_Zdroj, &Zone::tv_PocetZdroju,
                    [&](const ZdrojTV& s) { count(AssessHeatSource(s, in, '.').Met); });
  ForChangedAirHandlingUnits(in, [&](const ZarizeniVZT& u) { count(AssessAirHandlingUnit(u, '.').Met); });
  // With nothing counted the answer stays true; only the warning, when wanted and available, tells
  // the user.
  if (counted == 0 && show_warning && in.warning) in.warning(NothingMarkedAsChangedText());
  return fulfilled;
}

// Handed to the warning callback with CR LF line ends; the verdict then rests on the seasonal
// factor that AssessHeatSource falls back to.
std::string HeatPumpWithoutNominalFactorText(const std::string& source_name) {
  return "Pro měněné tepelné čerpadlo " + UpperAsciiTrimmed(source_name) +
         ", které má být vyhodnoceno podle § 6, odst. 2d vyhlášky MPO ČR č. 264/2020 Sb., nebyl zadán jmenovitý "
         "topný faktor, který je pro toto posouzení nezbytný.\r\n"
         "Místo správného jmenovitého faktoru bude proto použit sezónní topný faktor.\r\n\r\n"
         "Doporučujeme vrátit se k zadání tepelného čerpadla a jmenovitý topný faktor doplnit.";
}

// Raised for absorption and compressor sources, never for free cooling, whose assessment ends
// before the factor is looked up.
std::string CoolingWithoutNominalFactorText(const std::string& source_name) {
  return "Pro měněný zdroj chladu " + UpperAsciiTrimmed(source_name) +
         ", který má být vyhodnocen podle § 6, odst. 2d vyhlášky MPO ČR č. 264/2020 Sb., nebyl zadán jmenovitý "
         "chladící faktor, který je pro toto posouzení nezbytný.\r\n"
         "Místo správného jmenovitého faktoru bude proto použit průměrný chladící faktor.\r\n\r\n"
         "Doporučujeme vrátit se k zadání zdroje chladu a jmenovitý chladící faktor doplnit.";
}

std::string NothingMarkedAsChangedText() {
  return "Splnění požadavků vyhlášky MPO ČR č. 264/2020 Sb. má být vyhodnoceno podle § 6, odst. 2c/2d (tj. mají "
         "se hodnotit vlastnosti měněných a nových konstrukcí a technických systémů), ale přitom není žádná "
         "konstrukce či technický systém označen jako měněný.\r\n\r\n"
         "Jedná se pravděpodobně o chybu v zadání, kvůli které nebude možné vygenerovat energetický průkaz.\r\n\r\n"
         "Zkontrolujte prosím zadání a buď označte měněné konstrukce a systémy, nebo změňte typ vyhodnocení.";
}

}  // namespace calc
