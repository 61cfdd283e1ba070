// hourly_zone_gains.cpp: internal gains, lighting, tank and distribution losses and fan heat of a zone.
#include "calc/zones/hourly_zone_gains.h"

#include "calc/envelope/lighting_factors.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/zones/air_device_kinds.h"

namespace calc {

namespace {

// An hour with no required illuminance, or with daylight that meets it, returns all zeros before
// the statistics are touched, so the zone's daylight sum and hour count cover only hours with the
// lighting on.
ZoneHourGains Lighting(Zone& z, bool reference, const ZoneHourGainInputs& hour, bool collect) {
  ZoneHourGains g;
  const float e_req = hour.required_illuminance;
  if (!(e_req > 0.0f)) return g;
  const float e_day = hour.external_illuminance * z.CinitelDenniOsv * WindowLightTransmittance(z) / 100.0f;
  if (e_day >= e_req) return g;
  const float fc = reference ? z.osv_CinitelKonstOsv_ref : z.osv_CinitelKonstOsv;
  float mf = z.osv_CinitelUdrzby;
  // A factor outside (0, 1] is replaced by solving fc = (1 + mf) / 2 for mf: fc 0.9 gives 0.8.
  // With fc at or below 0.5 that would be zero or negative, so 0.1 keeps the division in p0 finite
  // and positive.
  if (!(mf > 0.0f && mf <= 1.0f)) {
    mf = 2.0f * fc - 1.0f;
    if (!(mf > 0.0f)) mf = 0.1f;
  }
  const float pn = reference ? z.osv_MernyPrikonOsvetleni_ref : z.osv_MernyPrikonOsvetleni;
  const float ft = reference ? z.osv_CinitelTypuZdroju_ref : z.osv_CinitelTypuZdroju;
  const float p0 = z.CistaPodlPlocha * pn * e_req * ft * 0.8f / mf;
  const float fo = OccupancyDependencyFactor(hour.absence, reference ? z.osv_CinitelRizeni_ref : z.osv_CinitelRizeni);
  // The reference variants keep this fixed factor; the evaluated building derives its own from the
  // hour.
  float fd = z.osv_CinitelZavlNaSvetle_ref;
  if (!reference) {
    fd = 1.0f - e_day / e_req;
    if (collect) {
      z.osv_CinitelZavlNaSvetle += fd;
      z.osv_pocetHod_VypocetCinZavlNaSvetle += 1;
    }
  }
  // In darkness fd is left out. For the evaluated building it would be about 1 anyway, but the
  // fixed reference factor would still cut the power at night.
  g.lightingPower = e_day > 0.001f ? p0 * fc * fo * fd : p0 * fc * fo;
  const float efficacy = reference ? z.osv_UcinnostSvetel_ref : z.osv_UcinnostSvetel;
  g.lightingGain = g.lightingPower * (1.0f - efficacy / 100.0f) * z.osv_ProvozBezVent / 100.0f;
  return g;
}

float FanGain(const Zone& z, int zone, bool reference, const ZoneHourGainInputs& hour) {
  if (!((z.zisk_ventilatoryIN == 1 || z.zisk_ventilatoryOUT == 1) && z.NucVetrani)) return 0.0f;
  float gain = 0;
  for (std::size_t k = 0; k < z.vent_PocetZarizeni && k < z.vent_Zarizeni.size(); ++k) {
    const ZarizeniVZT& d = z.vent_Zarizeni[k];
    const float f = hour.Vsup * hour.supply_share[k] / 100.0f;
    const float x = hour.Vexh * hour.exhaust_share[k] / 100.0f;
    // A device with no usable flow on either side is passed over before the type check, so it
    // cannot stop the run in an hour when it is idle.
    if (!((d.JmenTok_IN > 0.0f && f > 0.0f) || (d.JmenTok_OUT > 0.0f && x > 0.0f))) continue;
    const float sfp = reference ? d.MernyPrikon_ref : d.MernyPrikon;
    CheckAirDeviceKindMatchesFlows(zone, d.Typ, AirDeviceFlows{f, d.JmenTok_IN, x, d.JmenTok_OUT});
    float ps = 0, pe = 0;
    switch (d.Typ) {
      case kExhaustFan:
      case kExtractUnit:
        pe = sfp;
        break;
      case kSupplyUnit:
        ps = sfp;
        break;
      case kSupplyExtractUnit:
        ps = pe = sfp / 2.0f;
        break;
      default:
        break;
    }
    // Each fan is weighted separately: by a fixed factor in the reference variants, else by the
    // part-load factor of its own flow against its nominal flow, or by the entered factor.
    if (reference) {
      ps *= d.VahCinitel_ref;
      pe *= d.VahCinitel_ref;
    } else if (d.TypVypoctuVC == 0) {
      ps *= FanPowerPartLoadFactor(d.TypSystProVC, d.JmenTok_IN, f, d.PodilSPF);
      pe *= FanPowerPartLoadFactor(d.TypSystProVC, d.JmenTok_OUT, x, d.PodilSPF);
    } else {
      ps *= d.VahCinitel;
      pe *= d.VahCinitel;
    }
    // Dividing by 3600 turns m3/h into the m3/s that the specific power is given for.
    if (z.zisk_ventilatoryIN == 1) gain += f / 3600.0f * ps * z.PodilVyuzitiZisku / 100.0f;
    if (z.zisk_ventilatoryOUT == 1) gain += x / 3600.0f * pe * z.PodilVyuzitiZisku / 100.0f;
  }
  return gain;
}

}  // namespace

// Reads the closing state left by the shading update, so the hour's shading must be decided first.
// Areas 3 and 1 m2, the larger shaded at 0.2, give 1.6 / 4 = 0.4.
float WindowLightTransmittance(const Zone& zone) {
  float area = 0, weighted = 0;
  for (int i = 0; i < zone.PocetPK && i < static_cast<int>(zone.PK.size()); ++i) {
    const TransparentConstruction& w = zone.PK[static_cast<std::size_t>(i)];
    area += w.A;
    weighted += w.A * (w.sdDobaUzavreni >= 1 ? w.sdProstupSvetla : 1.0f);
  }
  return area > 0.0f ? weighted / area : 1.0f;
}

// Pass the statistics flag once per hour only, since a repeated call would add the same hour
// again.
ZoneHourGains ZoneHourGainsAndFans(RunContext& rc, int variant, int zone, const ZoneHourGainInputs& hour,
                                   bool collect_daylight_statistics) {
  Zone& z = rc.Zones.At(zone);
  const bool reference = variant != 1;
  ZoneHourGains g = Lighting(z, reference, hour, collect_daylight_statistics);
  g.peopleGain = z.CistaPodlPlocha * hour.people;
  g.applianceGain = z.CistaPodlPlocha * hour.appliances;
  g.additionalSources = hour.additional;
  // The tank loss counts only while the previous step's temperature is at most 0.1 K above the set
  // point.
  if (z.Vytapeni && z.zisk_nadrzVyt == 1 && z.Ti_PredchoziKrok - 0.1f <= hour.heating_setpoint)
    g.heatingTankGain = z.vyt_nadrz_hodinZtrata * z.PodilVyuzitiZisku / 100.0f;
  if (z.QW_need[0] > 0.0f && z.zisk_rozvodyTV == 1) {
    float loss = 0;
    for (std::size_t s = 0; s < z.tv_PocetSoustav && s < z.tv_DelkaRozvodu.size(); ++s)
      loss += z.tv_DelkaRozvodu[s] * (reference ? z.tv_ZtrataRozvodu_ref[s] : z.tv_ZtrataRozvodu[s]);
    // Pipe losses are daily amounts, spread evenly over 24 hours: 1200 in total gives 50, or 25 at
    // a 50 % share.
    g.hotWaterDistributionGain = loss / 24.0f * z.PodilVyuzitiZisku / 100.0f;
  }
  if (z.zisk_nadrzTV == 1)
    g.hotWaterTankGain = z.PodilVyuzitiZisku * (reference ? z.tv_nadrz_hodinZtrata_ref : z.tv_nadrz_hodinZtrata) / 100.0f;
  g.fanGain = FanGain(z, zone, reference, hour);
  return g;
}

}  // namespace calc
