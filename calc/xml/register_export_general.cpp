// register_export_general.cpp: the general data of the register export.
#include "calc/xml/register_export_general.h"

#include <array>
#include <ctime>

#include "calc/model/energy_carriers.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/register_export_elements.h"
#include "platform/text/cp1250.h"

namespace calc {
namespace {

// Turns the results of a run into the head elements of the register export.
// WriteRegisterGeneralData reads texts and codes from the task record, maps the purpose and
// building type through the constant tables below, and adds the totals over the zones. It then
// passes the annual figures collected by RegisterProductionOf to WriteRegisterProduction, which
// appends its energy blocks to the same penb node. Elements are appended in call order, so moving
// a statement changes the order of the document. The mapping functions touch no XML and can be
// tested by themselves.
constexpr const char* kOtherPurpose = "Jiný účel zpracování";
constexpr const char* kOtherBuildingKind = "Jiné druhy budovy, uveďte:";

// The purpose is compared with the task's text, while the title becomes the text of the
// dotacniTitul child.
struct SubsidyTitle {
  const char* purpose;
  const char* title;
};
// The two spellings are not interchangeable: "Dotační titul PANEL 2013+" is exported as "PANEL
// 2013 +", with a space before the plus sign.
constexpr std::array<SubsidyTitle, 6> kSubsidyTitles{{
    {"Dotační titul NZÚ (posouzení stávajícího stavu budovy)", "NZÚ stávající stav"},
    {"Dotační titul NZÚ (posouzení navrhovaného stavu budovy)", "NZÚ navrhovaný stav"},
    {"Dotační titul OPŽP", "OPŽP"},
    {"Dotační titul PANEL 2013+", "PANEL 2013 +"},
    {"Dotační titul OPPIK", "OPPIK"},
    {"Dotační titul IROP", "IROP"},
}};

// A purpose found here is exported unchanged as ucel and gets no child element.
constexpr std::array<const char*, 5> kRegisterPurposes{
    "Nová budova", "Větší změna dokončené budovy", "Prodej budovy nebo její části",
    "Pronájem budovy nebo její části", "Budova užívaná orgánem veřejné moci"};

struct BuildingKind {
  const char* kind;  // the task page's text
  const char* typ;   // the register's value
};
// The education row changes "vzdělávání" to "vzdělání". The last row gives the open kind without a
// text, unlike an unknown kind, whose own text is kept.
constexpr std::array<BuildingKind, 10> kBuildingKinds{{
    {"Rodinný dům", "Rodinný dům"},
    {"Bytový dům", "Bytový dům"},
    {"Budova pro ubytování a stravování", "Budova pro ubytování a stravování"},
    {"Administrativní budova", "Administrativní budova"},
    {"Budova pro zdravotnictví", "Budova pro zdravotnictví"},
    {"Budova pro vzdělávání", "Budova pro vzdělání"},
    {"Budova pro sport", "Budova pro sport"},
    {"Budova pro obchodní účely", "Budova pro obchodní účely"},
    {"Budova pro kulturu", "Budova pro kulturu"},
    {"Jiný druh budovy... (vyplňte jaký)", kOtherBuildingKind},
}};

// A year text is written only when it has exactly four characters.
constexpr std::size_t kYearLength = 4;

// A block with its type and produced energy; the caller adds the shares.
RegisterWriter ProductionBlock(RegisterWriter& penb, const char* typ, double produced) {
  // Type and energy go in first, so the shares a caller appends to the returned writer follow
  // them.
  RegisterWriter block = penb.Child("vyrobnaEnergie");
  block.Child("vyrobnaEnergieTyp").Attribute("typ", typ);
  block.Fixed("vyrobenaEnergie", produced, 0);
  return block;
}

// A block with the shares used in the building and delivered outside, each only when positive.
void WriteElectricityBlock(RegisterWriter& penb, const char* typ, float produced, float used_in, float exported) {
  // The produced energy is the divisor below and must be above 0, which WriteRegisterProduction
  // checks before calling. With 3000 produced, 2400 used and 600 exported, the shares are 80.0 and
  // 20.0.
  RegisterWriter block = ProductionBlock(penb, typ, produced);
  const double used_share = static_cast<double>(used_in) * 100.0 / produced;
  const double export_share = static_cast<double>(exported) * 100.0 / produced;
  if (used_share > 0.0) block.Fixed("podilVyrobeneEnergieUziteBudove", used_share, 1);
  if (export_share > 0.0) block.Fixed("podilVyrobeneEnergieDodaneMimoBudovu", export_share, 1);
}

}  // namespace

std::string LocalDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// The first match wins. Comparison is exact after RegisterText, so "nová budova" in lower case
// falls through to the uvedte child.
RegisterPurpose PurposeOfProcessing(std::string_view purpose_text) {
  const std::string purpose = RegisterText(purpose_text);
  if (purpose.empty()) return {"Nová budova", {}, {}};
  for (const char* listed : kRegisterPurposes)
    if (purpose == listed) return {purpose, {}, {}};
  for (const SubsidyTitle& s : kSubsidyTitles)
    if (purpose == s.purpose) return {kOtherPurpose, "dotacniTitul", s.title};
  return {kOtherPurpose, "uvedte", QuoteReplaced(purpose)};
}

// Codes 0 and 1 settle the type alone: code 1 with an office text still gives "Bytový dům". Other
// codes leave the decision to the text.
RegisterBuildingType BuildingTypeOf(int building_type, std::string_view kind_text) {
  if (building_type == 0) return {"Rodinný dům", {}};
  if (building_type == 1) return {"Bytový dům", {}};
  // Both sides of the comparison pass through the same function, which changes ASCII letters only,
  // so accented letters must already agree in case.
  const std::string kind = UpperAsciiTrimmed(kind_text);
  if (kind.empty()) return {kOtherBuildingKind, "dosud nezadáno"};
  for (const BuildingKind& k : kBuildingKinds)
    if (kind == UpperAsciiTrimmed(k.kind)) return {k.typ, {}};
  // The caller's text is exported here, not kind, which is already in capitals.
  return {kOtherBuildingKind, RegisterText(kind_text)};
}

RegisterProduction RegisterProductionOf(const RunContext& rc) {
  const Building& b = rc.buildings.EvaluatedBuilding;
  RegisterProduction p;
  // Index 0 of these arrays holds the annual value.
  p.ChpFuel = b.sum_QfuelCHP[0];
  p.ChpHeatShare = rc.carriers.chpResults.HeatShare;
  p.ChpElectricity = b.sum_Qel_CHP[0];
  p.ChpUsedIn = b.sum_Qel_CHP_UsedIn[0];
  p.ChpExport = rc.carriers.ChpExport.SkutExport[0];
  p.PvElectricity = b.sum_Qel_FV[0];
  p.PvUsedIn = b.sum_Qel_FV_UsedIn[0];
  p.PvExport = rc.carriers.PvExport.SkutExport[0];
  p.SolarTotal = b.sum_Qsc_tot[0];
  p.SolarUsed = static_cast<float>(static_cast<double>(b.sum_Qsc_TV[0]) + b.sum_Qsc_H[0] + b.sum_Qsc_C[0]);
  return p;
}

// Each block depends on its own positive quantity, which also keeps the divisors of the shares
// above 0. All-zero figures append nothing.
bool WriteRegisterProduction(platform::xml::Node penb_node, const RegisterProduction& p) {
  RegisterWriter penb(penb_node);
  // Heat is fuel times the heat share in percent: 10000 x 55 x 0.01 gives 5500, all counted as
  // used in the building.
  if (p.ChpFuel > 0.0f)
    ProductionBlock(penb, "Kogenerační jednotka - teplo", static_cast<double>(p.ChpFuel) * p.ChpHeatShare * 0.01)
        .Fixed("podilVyrobeneEnergieUziteBudove", 100.0, 1);
  if (p.ChpElectricity > 0.0f)
    WriteElectricityBlock(penb, "Kogenerační jednotka - elektřina", p.ChpElectricity, p.ChpUsedIn, p.ChpExport);
  if (p.PvElectricity > 0.0f)
    WriteElectricityBlock(penb, "Fotovoltaické panely - elektřina", p.PvElectricity, p.PvUsedIn, p.PvExport);
  if (p.SolarTotal > 0.0f)
    ProductionBlock(penb, "Solární termické systémy - teplo", p.SolarTotal)
        .Fixed("podilVyrobeneEnergieUziteBudove", static_cast<double>(p.SolarUsed) * 100.0 / p.SolarTotal, 1);
  return penb.ok();
}

bool WriteRegisterGeneralData(platform::xml::Node penb_node, const RunContext& rc,
                              const RegisterExportSettings& settings) {
  const auto& task = rc.task.Record;
  RegisterWriter penb(penb_node);
  RegisterWriter ident = penb.Child("identProgramu");
  ident.Text("nazevProgramu", settings.ProgramName);
  ident.Text("jmeno", settings.MakerName);
  ident.Text("email", settings.MakerEmail);
  ident.Text("telefon", settings.MakerTelephone);
  penb.Text("datumZprac", settings.ProcessingDate.empty() ? LocalDateText() : settings.ProcessingDate);

  const RegisterPurpose purpose = PurposeOfProcessing(task.text("UcelPENB"));
  RegisterWriter purpose_element = penb.Child("ucelZprac");
  purpose_element.Attribute("ucel", purpose.Ucel);
  if (!purpose.ChildName.empty()) purpose_element.Text(purpose.ChildName, purpose.ChildText);

  const RegisterBuildingType type = BuildingTypeOf(task.i16("TypBudovy"), task.text("TypVyuziti"));
  RegisterWriter type_element = penb.Child("typBudovy");
  type_element.Attribute("typ", type.Typ);
  type_element.SetText(type.Text);

  const std::string year = RegisterText(task.text("ObdobiVystavby"));
  // The length is counted in characters, not UTF-8 bytes. "98" and "1998-99" leave the element
  // out.
  if (platform::text::utf8_length(year) == kYearLength) penb.Text("rokUvedeniProvozu", year);

  const BuildingZones zones{rc.Zones, rc.options.ZoneCount};
  const float volume = TotalEnclosedVolume(zones);
  const float envelope = TotalEnvelopeSurface(zones);
  penb.Fixed("objemBudovy", volume, 1);
  penb.Fixed("plochaObalkyBudovy", envelope, 1);
  penb.Fixed("energetickyVztaznaPlochaBudovy", TotalEnergyReferenceFloor(zones), 1);
  // Envelope over volume: 617.28 / 1234.56 gives 0.50. Without a volume the factor is 1.0 and no
  // division takes place.
  penb.Fixed("objemovyFaktor", volume > 0.0f ? static_cast<double>(envelope) / volume : 1.0, 2);
  // The production blocks close the sequence; if the head failed, they are not attempted.
  return penb.ok() && WriteRegisterProduction(penb_node, RegisterProductionOf(rc));
}

}  // namespace calc
