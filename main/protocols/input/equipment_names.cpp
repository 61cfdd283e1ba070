#include "main/protocols/input/equipment_names.h"

#include <iterator>
#include <string_view>

#include "common/records/unheated_space_use_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/protocols/input/type_usage.h"

namespace protocols {
namespace {

using namespace common::records;

// The ids are not ascending with the codes.
constexpr int kCarrierTextIds[] = {3428, 3422, 3421, 3425, 3424, 3429, 3427,
                                   3426, 3436, 3434, 3432, 3431, 3433, 3435};

constexpr std::string_view kHeatSourceEnex[] = {
    "",
    "Přímotopné vytápění",
    "Elektrokotel",
    "Elektrokotel s akumulací",
    "Elektrická akumulační kamna",
    "Tepelné čerpadlo (elektřina/elektřina)",
    "Elektřina - jiné",
    "Plynový kotel",
    "Kondenzační plynový kotel",
    "Kondenzační plynový kotel s akumulací",
    "Lokální plynové topidlo (WAW)",
    "Tepelné čerpadlo (plyn/elektřina)",
    "Plynové ohřívače vzduchu",
    "Plynový průtokový ohřívač vody",
    "Zásobníkový průtokový ohřívač vody",
    "Plynová kachlová kamna nebo krb",
    "Spalovací motor na plynná paliva",
    "Kogenerační jednotka spalující plyn",
    "Plynová mikroturbína",
    "Plynné palivo - jiné",
    "Kotel na naftu",
    "Kotel na LTO",
    "Kotel na zkapalněný propan-butan",
    "Spalovací motor na kapalná paliva",
    "Kogenerační jednotka spalující kapalná paliva",
    "Mikroturbína na kapalná paliva",
    "Kapalné palivo - jiné",
    "Kotel na uhlí s ručním přikládáním",
    "Kotel na uhlí s automatickým přikládáním",
    "Kotel na koks s ručním přikládáním",
    "Kotel na koks s automatickým přikládáním",
    "Kotel na biomasu (dřevo) s ručním přikládáním",
    "Kotel na biomasu (dřevo) s automatickým přikládáním",
    "Kotel na biomasu (pelety) s automatickým přikládáním",
    "Kotel na biomasu (štěpka) s automatickým přikládáním",
    "Kotel na nedřevní biomasu s automatickým přikládáním",
    "Krb na dřevo s teplovodním výměníkem",
    "Lokální topidlo na pevné palivo",
    "Pevné palivo - jiné",
    "Objektová předávací stanice",
    "CZT",
};

constexpr std::string_view kColdSourceEnex[] = {
    "",
    "Zdroj chladu s vodou chlazeným kondenzátorem",
    "Absorpční jednostupňový zdroj chladu s vodou chlazeným kondenzátorem",
    "Absorpční dvoustupňový zdroj chladu s vodou chlazeným kondenzátorem",
    "Zdroj chladu se vzduchem chlazeným kondenzátorem",
    "Lokální zdroje chladu se vzduchem chlazeným kondenzátorem",
    "Jiný zdroj chladu",
};

template <class T, std::size_t N>
bool InTable(const T (&)[N], int code) {
  return code >= 0 && code < static_cast<int>(N);
}

void AddNames(UsedNames& used, const ZoneRecord& z, ZoneRecord::Txt field) {
  const std::size_t count = field.field().count;
  for (std::size_t i = 0; i < count; ++i) used.Add(z.text(field, i));
}

UsedNames EquipmentReferences(const ProtocolRun& run) {
  UsedNames used;
  ForEachRecord<UnheatedSpaceUseRecordLayout>(run.host, TaskFile(run.task_base, "DT4"),
                                              [&](const UnheatedSpaceUseRecord& r) { used.Add(r.text("DeviceTypeName")); });
  ForEachRecord<ZoneRecordLayout>(run.host, TaskFile(run.task_base, "DT2"), [&](const ZoneRecord& z) {
    used.Add(z.text("vyt_TypVZT"));
    AddNames(used, z, "vyt_Zdroj.Nazev");
    AddNames(used, z, "vent_Zarizeni.Nazev");
    AddNames(used, z, "hum_Zarizeni.Nazev");
    AddNames(used, z, "dehum_Zarizeni.Nazev");
    AddNames(used, z, "tv_Zdroj.Nazev");
    used.Add(z.text("chl_TypVZT"));
    AddNames(used, z, "chl_Zdroj.Nazev");
    if (z.i16("ZdrojElektriny") == 1) used.Add(z.text("gen_Nazev"));
  });
  return used;
}

}  // namespace

std::string EquipmentCarrierName(int code) {
  return InTable(kCarrierTextIds, code) ? common::str(kCarrierTextIds[code]) : std::string();
}

std::string HeatSourceEnexName(int code) {
  return std::string(InTable(kHeatSourceEnex, code) ? kHeatSourceEnex[code] : "Jiný zdroj tepla");
}

std::string ColdSourceEnexName(int code) {
  return std::string(InTable(kColdSourceEnex, code) ? kColdSourceEnex[code] : "");
}

std::string MonthName(int index) { return index >= 0 && index <= 11 ? common::str(702 + index) : std::string(); }

void MarkEquipmentInUse(const ProtocolRun& run, std::vector<EquipmentRecord>& types) {
  const UsedNames used = EquipmentReferences(run);
  for (EquipmentRecord& e : types) e.set_i16("InUse", used.Contains(e.text("Name")) ? 1 : 0);
}

}  // namespace protocols
