// results_humidity.cpp: the humidification and dehumidification sections of the technical systems.
#include "calc/xml/results_humidity.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "calc/xml/results_hvac_common.h"

namespace calc {

namespace {

// The devices of one zone that a section lists, or none when the zone does not count.
std::span<ZarizeniHum> HumidifiersOf(Zone& z) {
  if (!z.Zahrnout || !z.Zvlhcovani) return {};
  // The span views the zone's own array, so identifiers set through it stay in the record. The
  // smaller of count and array size is taken because first() beyond the size is undefined.
  return std::span(z.hum_Zarizeni).first(std::min<std::size_t>(z.hum_PocetZarizeni, z.hum_Zarizeni.size()));
}
std::span<ZarizeniDeHum> DehumidifiersOf(Zone& z) {
  if (!z.Zahrnout || !z.Odvlhcovani) return {};
  return std::span(z.dehum_Zarizeni).first(std::min<std::size_t>(z.dehum_PocetZarizeni, z.dehum_Zarizeni.size()));
}

// This pair of overloads lets one template read both record types despite their different field
// names.
DeviceEnergies AnnualEnergies(const ZarizeniHum& d) { return {d.QH_nd[0], d.QH_distr[0], d.QH_fuel[0]}; }
DeviceEnergies AnnualEnergies(const ZarizeniDeHum& d) { return {d.QDH_nd[0], d.QDH_distr[0], d.QDH_fuel[0]}; }

// Only humidifiers recover humidity.
void WriteRecovery(ElementWriter& w, const ZarizeniHum& d) { w.Fixed("Device_HumRecovery", d.ZZV, 2); }
// Does nothing, so the dehumidifier element simply lacks Device_HumRecovery.
void WriteRecovery(ElementWriter&, const ZarizeniDeHum&) {}

// Takes efficiency, inputs and carrier from the first use and sums the energies over all uses; an
// empty `uses` is not allowed.
template <class Use>
void WriteHumidityDevice(ElementWriter& section, std::size_t number, const Device& device,
                         std::span<Use* const> uses, const FloatRounding& rounding) {
  ElementWriter w = StartDevice(section, number, device.key.name, device.id);
  const Use& first = *uses.front();
  w.Fixed("Device_Efficiency", first.Ucinnost, 2);
  WriteRecovery(w, first);
  w.Fixed("Device_Input_El", first.ElPrikon, 2);
  w.Fixed("Device_Input_Heat", first.TepPrikon, 2);
  WriteCarrier(w, "Device_", first);
  DeviceEnergies sums;
  for (const Use* use : uses) {
    const DeviceEnergies e = AnnualEnergies(*use);
    rounding.Add(sums.need, e.need);
    rounding.Add(sums.distributed, e.distributed);
    rounding.Add(sums.used, e.used);
  }
  // Both sections name their energies as humidification does.
  WriteDeviceEnergies(w, "QH", sums);
}

// One section: the devices of `devices_of(zone)` over the zones, keyed by name, identified by
// `id_prefix` + their number.
template <class Use, class DevicesOf>
bool WriteHumiditySection(platform::xml::Node hvac, RunContext& rc, char decimal_separator,
                          std::string_view section_name, const char* id_prefix, DevicesOf devices_of) {
  std::vector<KeyedUse<Use>> uses;
  // The key holds the name only, so devices of one name merge across zones even if their
  // efficiencies differ.
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone)
    for (Use& d : devices_of(rc.Zones.At(zone))) uses.push_back(KeyedUse<Use>{&d, DeviceKey{KeyName(d.Nazev)}});
  const std::span<const KeyedUse<Use>> all(uses);
  // Overwrites whatever identifier the record had, unlike the hot-water section, which keeps an
  // existing one.
  const std::vector<Device> devices = BuildDeviceList(all, [&](Use& d, int number) {
    d.ID = id_prefix + std::to_string(number);
    return d.ID;
  });
  // Started even for an empty list, so the section then still states a count of 0.
  ElementWriter section = StartDeviceSection(hvac, section_name, devices.size(), decimal_separator);
  std::size_t number = 0;
  // Use is named explicitly because it cannot be deduced from the vector that UsesOf returns. That
  // temporary lives until the call ends, long enough for the span over it.
  for (const Device& device : devices)
    WriteHumidityDevice<Use>(section, ++number, device, UsesOf(device, all), rc.rounding);
  return section.ok();
}

}  // namespace

bool WriteHumidityTreatmentXml(platform::xml::Node hvac, RunContext& rc, char decimal_separator) {
  // Each result is stored before the two are combined; joining the calls directly with && would
  // skip the second section after a failure in the first. The order of the calls is the order of
  // the elements.
  const bool humidification =
      WriteHumiditySection<ZarizeniHum>(hvac, rc, decimal_separator, "Humidification", "ZV", HumidifiersOf);
  const bool dehumidification =
      WriteHumiditySection<ZarizeniDeHum>(hvac, rc, decimal_separator, "Dehumidification", "ZO", DehumidifiersOf);
  return humidification && dehumidification;
}

}  // namespace calc
