// capacity_pass.cpp: the pass of the evaluated building with the sources' outputs.
#include "calc/hourly/capacity_pass.h"

#include <cmath>
#include <map>
#include <span>

#include "calc/run/fatal_error.h"
#include "calc/hourly/hourly_pass_moisture.h"
#include "calc/hourly/hourly_pass_source_limits.h"
#include "calc/hourly/setpoint_power.h"

namespace calc {
namespace {

constexpr float kWarningMargin = 0.1f;  // [K]

// The sources of a zone's heating and cooling, read once for the pass.
struct ZoneSources {
  ZoneSourceSystems heating, cooling;
};

// Runs one pass over the year. Run reads each zone's source systems, then hands StartHour and
// ZoneHour to the hourly loop; pool_ carries what the earlier zones of an hour left over to the
// later ones. The context, files and options are held by reference and must outlive Run.
class CapacityPass {
 public:
  CapacityPass(RunContext& rc, HourlyFiles& files, const CapacityPassOptions& options)
      : rc_(rc), files_(files), options_(options) {}

  void Run() {
    std::vector<PassZone> zones = PreparePassZones(rc_, kVariant);
    for (const PassZone& pz : zones) {
      const Zone& z = rc_.Zones.At(pz.zone);
      // The entry is created even for a zone with neither use, and a use that is switched off
      // keeps its default, unread systems.
      ZoneSources& s = sources_[pz.zone];
      if (z.Vytapeni) s.heating = ReadZoneSourceSystems(rc_.options.TaskPrefix, z, pz.zone, SourceUse::Heating);
      if (z.Chlazeni) s.cooling = ReadZoneSourceSystems(rc_.options.TaskPrefix, z, pz.zone, SourceUse::Cooling);
    }
    // The zones of an hour draw on the same sources, so they run one after another. Their humidities
    // move on together after the last zone: a zone's air exchange reads its neighbours' previous one.
    PassHourHooks hooks;
    hooks.afterZones = [this, &zones](const PassHour&) {
      for (const PassZone& pz : zones) {
        Zone& z = rc_.Zones.At(pz.zone);
        z.xi_PredchoziKrok = z.xi_AktualniKrok;
      }
    };
    RunHourlyPassDays(
        rc_, files_, kVariant, zones, options_, kCapacityPassStatus,
        [this](PassZone& pz, const PassHour& at) { ZoneHour(pz, at); },
        [this](const PassHour& at) { StartHour(at); }, hooks);
  }

 private:
  static constexpr int kVariant = 1;

  void StartHour(const PassHour& at) {
    // The refill writes the equipment file and the pool then reads it, so the order matters:
    // loaded first, the pool would start from the last hour's remainders. Without a refill, those
    // remainders are what the next hour gets.
    if (options_.refillSourceOutputs) options_.refillSourceOutputs(rc_, at.climate.Te);
    pool_.Load(rc_.equipmentFile, rc_.options.TaskPrefix);
  }

  void ZoneHour(PassZone& pz, const PassHour& at) {
    Zone& z = rc_.Zones.At(pz.zone);
    const auto nodes = static_cast<std::size_t>(pz.balance->NodeCount());
    // Day -20, hour 1 opens the 21 warm-up days (504 hours) and has no hour before it, so the
    // previous state is zero. Each later hour starts from the state held in vectorX.
    if (at.day == -20 && at.hour == 1)
      std::fill_n(z.vectorX_1.begin(), nodes, 0.0f);
    else
      std::copy_n(z.vectorX.begin(), nodes, z.vectorX_1.begin());
    const ZoneHourSolution s =
        SolveZoneHourBalance(rc_, files_, pz, kVariant, at, std::span<const float>(z.vectorX_1.data(), nodes), false);
    const ZoneNodeBalance& balance = *pz.balance;
    CheckNodeStability(rc_, at.day, pz.zone, balance, 0.0);
    // Power 0 gives the free-floating temperature, which alone decides whether the zone is heated,
    // cooled or left as it is.
    const double free = ControlledTemperature(rc_, balance.Temperatures(0.0));
    const ZoneSetpoints sp = s.setpoints;
    // Tested every hour, since the set points come with the hour's solution. Equal set points
    // pass; a crossed pair ends the calculation.
    if (z.Vytapeni && z.Chlazeni && sp.Heating > sp.Cooling) throw FatalError(SetpointOrderMessage(pz.zone));

    double power = 0;
    // At most one use runs in an hour. With set points 20 and 26, a free temperature of 17 heats,
    // 23 leaves the power at 0 and 29 cools.
    const bool heating = z.Vytapeni && free < sp.Heating;
    const bool cooling = !heating && z.Chlazeni && free > sp.Cooling;
    if (heating) power = DeliveredPower(pz.zone, at, balance, free, sp.Heating, SourceUse::Heating);
    if (cooling) power = DeliveredPower(pz.zone, at, balance, free, sp.Cooling, SourceUse::Cooling);
    // The final state uses the delivered power, not the required one, so a weak source shows up as
    // a missed set point.
    const ZoneTemperatures t = SolveZoneHour(rc_, at.day, pz.zone, balance, power);
    z.Ti_AktualniKrok = static_cast<float>(t.operative);
    const auto operative = static_cast<float>(t.operative);
    // Warm-up days (below 1) never warn, nor do hours in which the use was not called for.
    if (at.day >= 1 && heating && operative < sp.Heating - kWarningMargin)
      rc_.report.ShowWarnings(HeatingShortfallWarning(pz.zone, at.day, at.hour));
    if (at.day >= 1 && cooling && operative > sp.Cooling + kWarningMargin)
      rc_.report.ShowWarnings(CoolingShortfallWarning(pz.zone, at.day, at.hour));

    Write(pz.zone, at, kCapacityOperativeColumn, t.operative);
    Write(pz.zone, at, kCapacityAirColumn, t.air);
    // Cooling power is negative, so its magnitude is written; hours without cooling get 0.
    Write(pz.zone, at, kCapacityCoolingColumn, cooling ? std::fabs(power) : 0.0);
    const ZoneMoistureHour moisture = ZoneMoistureBalance(rc_, files_, pz.zone, at, s, t.air);
    Write(pz.zone, at, kCapacityHumidityColumn, moisture.relativeHumidity);
    // Stores the remainders once this zone has drawn its part.
    pool_.Save();
  }

  // The required power found with the sources' whole output as the trial power, limited to what the
  // sources deliver.
  double DeliveredPower(int zone, const PassHour& at, const ZoneNodeBalance& balance, double free, float setpoint,
                        SourceUse use) {
    const ZoneSources& s = sources_.at(zone);
    const ZoneSourceSystems& data = use == SourceUse::Heating ? s.heating : s.cooling;
    // The trial power is what the pool still holds, so it shrinks for later zones on a shared
    // source, and it is negative for cooling.
    const float trial = ZoneSourceOutput(pool_, data, use);
    const auto required = static_cast<float>(RequiredPower(rc_, at.day, zone, balance, trial, free, setpoint));
    const SystemShares shares = use == SourceUse::Heating ? GetZoneHourHeatingShares(files_, zone, at.day, at.hour)
                                                          : GetZoneHourCoolingShares(files_, zone, at.day, at.hour);
    // This call also draws the power from the pool, so it must run just once per zone and hour.
    // With lossless systems, a need of 300 W against 200 W left returns 200 W and empties the
    // source.
    return LimitToSources(pool_, data, shares, use, required);
  }

  void Write(int zone, const PassHour& at, int column, double value) {
    WriteEvaluatedCell(files_, zone, at, column, nullptr, value, options_.decimalSeparator);
  }

  RunContext& rc_;
  HourlyFiles& files_;
  const CapacityPassOptions& options_;
  SourceOutputPool pool_;
  // Keyed by zone number and filled before the first hour; DeliveredPower looks zones up with
  // at(), which throws for an unknown one.
  std::map<int, ZoneSources> sources_;
};

}  // namespace

std::string SetpointOrderMessage(int zone) {
  return "V zóně č. " + std::to_string(zone) +
         " je zadána vyšší požadovaná vnitřní návrhová teplota pro vytápění než pro chlazení.\r\nTakové zadání je "
         "nepřípustné, výpočet nelze provést.";
}

std::string HeatingShortfallWarning(int zone, int day, int hour) {
  return " Nedostatečný výkon zdrojů tepla pro vytápění (zóna: " + std::to_string(zone) + ", den: " +
         std::to_string(day) + ", čas: " + std::to_string(hour) + " h).";
}

std::string CoolingShortfallWarning(int zone, int day, int hour) {
  return " Nedostatečný výkon zdrojů chladu (zóna: " + std::to_string(zone) + ", den: " + std::to_string(day) +
         ", čas: " + std::to_string(hour) + " h).";
}

void CalculateNeedsWithCapacities(RunContext& rc, HourlyFiles& files, int variant) {
  // The default options carry no refill hook. The temporary lives until the call returns, which is
  // long enough for the pass that refers to it.
  CalculateNeedsWithCapacities(rc, files, variant, CapacityPassOptions{});
}

void CalculateNeedsWithCapacities(RunContext& rc, HourlyFiles& files, int variant, const CapacityPassOptions& options) {
  if (variant != 1) return;
  CapacityPass(rc, files, options).Run();
}

}  // namespace calc
