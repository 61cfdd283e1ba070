// register_export_carriers.cpp: the carrier groups of the register and the shares of the building.
#include "calc/xml/register_export_carriers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calc/model/energy_carriers.h"
#include "calc/xml/register_export_elements.h"

namespace calc {
namespace {

constexpr const char* kOtherCarrier = "Jiná paliva nebo jiný typ zásobování, uveďte:";

struct CarrierGroup {
  const char* group;
  std::vector<const char*> equals;
  std::vector<const char*> contains;
  bool names_its_carrier = false;  // energonositelZdrojJiny: the name of the group's last carrier
};

// The groups in the register's order; a carrier belongs to the first group that takes it.
const std::array<CarrierGroup, 15>& CarrierGroups() {
  static const std::array<CarrierGroup, 15> groups{{
      {"Elektřina", {"elektřina ze sítě", "elektřina (nevytáp. prostory)"}, {}},
      {"Zemní plyn", {"zemní plyn"}, {}},
      {"Tuhá fosilní paliva", {"hnědé uhlí", "černé uhlí", "koks"}, {}},
      {"Kusové dřevo, dřevní štěpka", {"kusové dřevo a štěpka"}, {"Dřevo", "Biomasa", "Štěpka"}},
      {"Dřevěné peletky", {"dřevěné peletky"}, {"Peletky"}},
      {"Topný olej", {"topný olej"}, {"Olej"}},
      {"Propan-butan/LPG", {"propan butan/LPG"}, {"Propan", "LPG", "Butan"}},
      {"Ostatní soustavy zásobování tepelnou energií", {"ostatní SZTE"}, {}},
      {"Účinná soustava zásobování energií s 80% a nižším podílem obnovitelných zdrojů energie",
       {"účinná SZTE s OZE do 80% včetně"}, {}},
      {"Účinná soustava zásobování energií s vyšším než 80% podílem obnovitelných zdrojů energie",
       {"účinná SZTE s OZE nad 80%"}, {}},
      {"Odpadní teplo z technologie", {"odpadní teplo z technologie"}, {}},
      {"Ostatní neuvedené energonositele", {"ostatní energonositele"}, {}},
      {"Energie okolního prostředí (elektřina a teplo)", {"solární energie", "energie okolního prostředí"},
       {"Slunce", "energie prostředí", "Prostředí", "Okolí"}},
      {"Energie okolního prostředí (elektřina a teplo)", {}, {"elektřina z FV užitá v budově"}},
      {kOtherCarrier, {}, {"elektřina z KVET užitá v budově"}, true},
  }};
  return groups;
}

bool Belongs(const CarrierGroup& g, const std::string& name) {
  const std::string upper = UpperAsciiTrimmed(name);
  if (upper.empty()) return false;
  for (const char* text : g.equals)
    if (upper == UpperAsciiTrimmed(text)) return true;
  for (const char* text : g.contains)
    if (upper.find(UpperAsciiTrimmed(text)) != std::string::npos) return true;
  return false;
}

struct WorkingCarrier {
  std::string name;
  float value = 0;
};

// The carrier's value rounded to 3 decimals; the carrier leaves the working copy.
float TakeRounded(WorkingCarrier& c) {
  const float value = RoundedAsText(c.value, 3);
  c = WorkingCarrier{};
  return value;
}

// The compensation fuel of the cogeneration units, added to the working copy's carrier of each unit's
// fuel (a carrier of its own when the building has none of that name): what the building's delivered
// energy holds beyond its carriers, split by the fuel behind each use's electricity (equally when none
// is known).
void AddCogenerationFuel(const Building& b, const std::vector<CogenerationFuelUse>& uses,
                         std::vector<WorkingCarrier>& carriers) {
  if (uses.empty() || !(b.sum_Qel_CHP[0] > 0.0f)) return;
  double beyond = b.sum_Qfuel[0];
  for (const WorkingCarrier& c : carriers) beyond -= c.value;
  if (!(beyond > 0.0005)) return;
  double weights = 0;
  for (const CogenerationFuelUse& u : uses) weights += std::max(u.electricity_fuel, 0.0f);
  for (const CogenerationFuelUse& u : uses) {
    const double weight = weights > 0 ? std::max(u.electricity_fuel, 0.0f) / weights : 1.0 / uses.size();
    if (!(weight > 0)) continue;
    const float fuel = static_cast<float>(beyond * weight);
    const std::string name = UpperAsciiTrimmed(u.carrier);
    const auto same = std::find_if(carriers.begin(), carriers.end(),
                                   [&](const WorkingCarrier& c) { return UpperAsciiTrimmed(c.name) == name; });
    if (same != carriers.end() && !name.empty())
      same->value = static_cast<float>(static_cast<double>(same->value) + fuel);
    else
      carriers.push_back({u.carrier, fuel});
  }
}

float Share(float sum, float total) { return static_cast<float>(static_cast<double>(sum) * 100.0 / total); }

}  // namespace

std::vector<RegisterCarrierShare> RegisterCarrierShares(const Building& b,
                                                        const std::vector<CogenerationFuelUse>& cogeneration) {
  const float delivered = b.sum_Qfuel[0];
  if (b.PocetEN < 0) {
    if (delivered > 0.0f) return {{kOtherCarrier, "Obecný energonositel", 100.0f}};
    return {};
  }
  const float total = delivered > 0.0f ? delivered : 1.0f;
  std::vector<WorkingCarrier> carriers;
  for (int i = 0; i <= b.PocetEN && static_cast<std::size_t>(i) < b.NameEN.size(); ++i)
    carriers.push_back({b.NameEN[static_cast<std::size_t>(i)], b.QfEN[static_cast<std::size_t>(i)][0]});
  AddCogenerationFuel(b, cogeneration, carriers);

  std::vector<RegisterCarrierShare> shares;
  for (const CarrierGroup& g : CarrierGroups()) {
    float sum = 0;
    std::string last_name;
    for (WorkingCarrier& c : carriers) {
      if (!Belongs(g, c.name)) continue;
      last_name = RegisterText(c.name);
      sum = static_cast<float>(static_cast<double>(sum) + TakeRounded(c));
    }
    if (sum > 0.0f) shares.push_back({g.group, g.names_its_carrier ? last_name : std::string(), Share(sum, total)});
  }
  // Each left-over carrier of positive energy is listed on its own, in carrier order. One too small to
  // show in three decimals is passed over, not taken as the end of the list: the carriers after it
  // still belong to the building's delivered energy.
  for (WorkingCarrier& c : carriers) {
    const std::string name = RegisterText(c.name);
    if (name.empty() || !(c.value > 0.0f)) continue;
    const float taken = TakeRounded(c);
    if (taken > 0.0f) shares.push_back({kOtherCarrier, name, Share(taken, total)});
  }
  return shares;
}

bool WriteRegisterCarrierShares(platform::xml::Node penb, const Building& building,
                                const std::vector<CogenerationFuelUse>& cogeneration) {
  RegisterWriter shares = RegisterWriter(penb).Child("podilEnergonositeluDodaneEnergii");
  for (const RegisterCarrierShare& s : RegisterCarrierShares(building, cogeneration)) {
    RegisterWriter share = shares.Child("energonositelPodil");
    share.Attribute("energonositel", s.Group);
    if (!s.OtherName.empty()) share.Attribute("energonositelZdrojJiny", s.OtherName);
    share.SetText(RegisterNumber(s.Percent, 2));
  }
  return shares.ok();
}

}  // namespace calc
