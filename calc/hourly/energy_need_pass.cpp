// energy_need_pass.cpp: the energy-need pass of a variant, hour by hour.
#include "calc/hourly/energy_need_pass.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "calc/model/calendar.h"
#include "calc/run/fatal_error.h"
#include "calc/run/parallel_work.h"
#include "calc/hourly/capacity_pass.h"
#include "calc/hourly/element_monthly_losses.h"
#include "calc/hourly/energy_need_gains.h"
#include "calc/hourly/hourly_pass_loop.h"
#include "calc/hourly/hourly_pass_moisture.h"
#include "calc/hourly/hourly_pass_zone_hour.h"
#include "calc/hourly/monthly_heat_transfer.h"
#include "calc/hourly/setpoint_power.h"
#include "calc/hourly/variant_sequence.h"
#include "calc/hourly/zone_result_block.h"

namespace calc {

namespace {

constexpr const char* kEnergyNeedStatus = "Výpočet potřeb energie ... den č. ";
constexpr double kTrialPowerPerArea = 100.0;  // [W/m2] of net floor area
constexpr int kProgressDays = 385;            // the overall bar moves StepShare / 385 a day
constexpr std::size_t kHoursOfYear = 8760;

// Heating and cooling of one zone-hour. The final state is the cooling one when both are needed.
struct HourPower {
  bool heated = false, cooled = false;
  double heating = 0, cooling = 0;  // [W], cooling negative
  [[nodiscard]] double Final() const { return cooled ? cooling : heated ? heating : 0.0; }
};

// Hours with a need turned into percent of the hours of each month and of the year.
void HoursToPercent(Monthly13& hours) {
  for (int m = 1; m <= 12; ++m) hours[static_cast<std::size_t>(m)] *= 100.0f / static_cast<float>(24 * DaysInMonth(m));
  hours[0] *= 100.0f / 8760.0f;
}

class EnergyNeedPass {
 public:
  EnergyNeedPass(RunContext& rc, HourlyFiles& files, int variant, const EnergyNeedOptions& options)
      : rc_(rc), files_(files), variant_(variant), options_(options) {}

  void Run() {
    zones_ = PreparePassZones(rc_, variant_);
    const ZoneResultOwners owners{options_.freeFloatingPassRan, options_.capacityPassRan};
    RethrowFirstFault(RunInParallel(zones_.size(), [this](std::size_t i) {
      ReserveZoneResultBlock(*files_.ZoneCsv.at(static_cast<std::size_t>(zones_[i].zone - 1)), variant_,
                             options_.pass.decimalSeparator);
    }));
    for (const PassZone& pz : zones_)
      blocks_.emplace_back(*files_.ZoneCsv.at(static_cast<std::size_t>(pz.zone - 1)), variant_, owners,
                           options_.pass.decimalSeparator);
    // Zones that read nothing of each other from hour to hour each run their own days, all side by side,
    // and meet once every few days instead of every hour (the hour of ten zones is some twenty
    // microseconds of work, about what handing it out to other threads costs).
    if (zones_.size() > 1 && ZonesApartFromHourToHour(rc_, zones_)) {
      if (const std::unique_ptr<WorkCrew> day_crew = ZoneDayCrewFor(options_.pass, zones_.size())) {
        RunZoneDays(*day_crew);
        FinishYear();
        return;
      }
    }
    // A zone-hour of this pass sees the other zones only through what the previous hour left them
    // (temperatures and humidities moved on at the end of the hour, the unheated spaces solved before
    // the zones) and writes only its own zone, table and result block: the zones of an hour run side by
    // side, the building's sums of the hour are formed after them in zone order.
    const std::unique_ptr<WorkCrew> crew = ZoneCrewFor(options_.pass, zones_.size());
    PassHourHooks hooks;
    hooks.beforeZones = [this](const PassHour& at) {
      if (at.hour == 1 && !zones_.empty()) AdvanceMainProgress();
    };
    hooks.afterZones = [this](const PassHour& at) {
      if (!zones_.empty()) EndOfHour(at);
    };
    hooks.crew = crew.get();
    // A zone's hours written in the hour took a fifth of the calculating thread's time (ten number texts
    // a zone-hour). Where that thread runs every zone of the hour, they are held for the year and written
    // after it, every zone's block side by side on the idle cores; a crew shares them out with the zones
    // already (and the hours of its many zones would take tens of MB held).
    if (crew == nullptr && zones_.size() > 1) {
      heldHours_.resize(zones_.size());
      for (std::vector<ZoneHourResult>& held : heldHours_) held.reserve(kHoursOfYear);
    }
    try {
      RunHourlyPassDays(rc_, files_, variant_, zones_, options_.pass, kEnergyNeedStatus,
                        [this](PassZone& pz, const PassHour& at) { ZoneHour(pz, at); }, {}, hooks);
    } catch (...) {
      // The blocks hold the hours calculated up to the fault, as when each hour is written at once.
      WriteHeldHours(false);
      throw;
    }
    WriteHeldHours(true);
    FinishYear();
  }

 private:
  // One zone's hour; it touches nothing of the other zones but what the previous hour left them.
  void ZoneHour(PassZone& pz, const PassHour& at) {
    Zone& z = rc_.Zones.At(pz.zone);
    const auto nodes = static_cast<std::size_t>(pz.balance->NodeCount());
    if (at.day == -20 && at.hour == 1)
      std::fill_n(z.vectorX_1.begin(), nodes, 0.0f);
    else
      std::copy_n(z.vectorX.begin(), nodes, z.vectorX_1.begin());
    // The gains of the hour come with the solve, which adds the hour to the daylight statistics.
    const ZoneHourSolution s =
        SolveZoneHourBalance(rc_, files_, pz, variant_, at, std::span<const float>(z.vectorX_1.data(), nodes), true);
    const ZoneHourGains& gains = s.gains;
    CheckNodeStability(rc_, at.day, pz.zone, *pz.balance, 0.0);
    const ZoneTemperatures free = pz.balance->Temperatures(0.0);
    if (z.Vytapeni && CooledInVariant(z, variant_) && s.setpoints.Heating > s.setpoints.Cooling)
      throw FatalError(SetpointOrderMessage(pz.zone));
    if (at.day >= 1 && variant_ <= 2) AddGainsToMonth(z, gains, at.month, rc_.rounding);

    const HourPower power = Decide(pz, at, free, s.setpoints);
    const ZoneTemperatures final = SolveZoneHour(rc_, at.day, pz.zone, *pz.balance, power.Final());
    z.Ti_AktualniKrok = static_cast<float>(final.operative);
    StoreNeeds(z, at, power);

    const ZoneMoistureHour moisture = ZoneMoistureBalance(rc_, files_, pz.zone, at, s, final.air);
    if (at.day >= 1) {
      z.akt_Potreba_Zvlhcovani = static_cast<float>(moisture.humidification);
      z.akt_Potreba_Odvlhcovani = static_cast<float>(moisture.dehumidification);
      WriteHour(pz, at, final, static_cast<float>(moisture.relativeHumidity), s.ventilation.qExt, gains.lightingPower);
    }
  }

  // The heating power that lifts the controlled temperature to the heating set point, the cooling power
  // that brings it down to the cooling set point; each from one trial power and the free state.
  HourPower Decide(const PassZone& pz, const PassHour& at, const ZoneTemperatures& free, const ZoneSetpoints& sp) {
    const Zone& z = rc_.Zones.At(pz.zone);
    const double theta0 = ControlledTemperature(rc_, free);
    HourPower p;
    if (z.Vytapeni && theta0 < sp.Heating) {
      p.heated = true;
      p.heating = RequiredPower(rc_, at.day, pz.zone, *pz.balance, kTrialPowerPerArea * z.CistaPodlPlocha, theta0,
                                sp.Heating);
    }
    // The reference variants decide on the operative temperature also on the test climate.
    const double cooling_test = variant_ == 1 ? theta0 : free.operative;
    if (CooledInVariant(z, variant_) && cooling_test > sp.Cooling) {
      p.cooled = true;
      p.cooling = RequiredPower(rc_, at.day, pz.zone, *pz.balance, -kTrialPowerPerArea * z.CistaPodlPlocha, theta0,
                                sp.Cooling);
    }
    return p;
  }

  void StoreNeeds(Zone& z, const PassHour& at, const HourPower& p) {
    const bool year = at.day >= 1;
    z.akt_Potreba_Vytapeni = year && p.heated ? static_cast<float>(p.heating) : 0.0f;
    z.akt_Potreba_Chlazeni = year && p.cooled ? static_cast<float>(std::fabs(p.cooling)) : 0.0f;
    if (!year) return;
    const FloatRounding& r = rc_.rounding;
    if (p.heated) {
      AddHourToMonth(z.Qh, at.month, z.akt_Potreba_Vytapeni, r);
      if (variant_ == 3) r.Add(z.Qh_ABC, z.akt_Potreba_Vytapeni / 1000.0);
      z.Qh_max = std::max(z.Qh_max, z.akt_Potreba_Vytapeni / 1000.0f);
      AddHourToMonth(z.Fh, at.month, 1000.0, r);  // one hour
    }
    if (p.cooled) {
      AddHourToMonth(z.Qc, at.month, z.akt_Potreba_Chlazeni, r);
      z.Qc_max = std::max(z.Qc_max, z.akt_Potreba_Chlazeni / 1000.0f);
      AddHourToMonth(z.Fc, at.month, 1000.0, r);  // one hour
    }
  }

  void WriteHour(const PassZone& pz, const PassHour& at, const ZoneTemperatures& t, float humidity, float air_flow,
                 float lighting) {
    const Zone& z = rc_.Zones.At(pz.zone);
    ZoneHourResult r;
    r.externalTemperature = at.climate.Te;
    r.operative = static_cast<float>(t.operative);
    r.air = static_cast<float>(t.air);
    r.relativeHumidity = humidity;
    r.externalAirFlow = air_flow;
    r.heatingNeed = z.akt_Potreba_Vytapeni;
    r.coolingNeed = z.akt_Potreba_Chlazeni;
    r.humidificationNeed = z.akt_Potreba_Zvlhcovani;
    r.dehumidificationNeed = z.akt_Potreba_Odvlhcovani;
    r.lighting = lighting;
    const auto i = static_cast<std::size_t>(&pz - zones_.data());
    if (!zoneDays_.empty())
      zoneDays_.at(i).Add(r);
    else if (heldHours_.empty())
      blocks_.at(i).WriteHour(HourOfYear(at.day, at.hour), r);
    else
      heldHours_.at(i).push_back(r);
  }

  // A zone's days in a pass whose zones run their days apart: the hours of its last days with their
  // results (hours of days before 1 have none), written into its block when its next days begin (or after
  // the last), and the first fault among them with its hour.
  struct ZoneDays {
    std::vector<int> hoursOfYear;         // of the days' hours, 0 for those of days before 1 (held: the
                                          // pass's hours are gone when the last days are written)
    std::vector<ZoneHourResult> results;  // by hour of the days
    std::size_t calculated = 0;           // of the days' hours, from the first
    std::size_t hour = 0;                 // the one being calculated
    std::exception_ptr fault;             // of hour `calculated`
    void Add(const ZoneHourResult& r) { results.at(hour) = r; }
  };

  void RunZoneDays(WorkCrew& crew) {
    zoneDays_.assign(zones_.size(), ZoneDays{});
    const auto before_day = [this](const PassHour& first) {
      if (first.hour == 1) AdvanceMainProgress();
    };
    const auto zone_days = [this](std::size_t i, std::span<const PassHour> hours) { ZoneDaysOf(i, hours); };
    const auto after_days = [this](std::span<const PassHour> hours) { EndOfZoneDays(hours); };
    RunHourlyPassZoneDays(rc_, files_, zones_, options_.pass, kEnergyNeedStatus, crew, before_day, zone_days, after_days);
    RethrowFirstFault(RunInParallel(zones_.size(), [this](std::size_t i) { WriteZoneDays(i, zoneDays_[i].calculated); }));
  }

  // One zone's days on a thread of the crew: the days before into its block (its own table), then the
  // hours, each ended as the end of an hour ends it.
  void ZoneDaysOf(std::size_t i, std::span<const PassHour> hours) {
    ZoneDays& d = zoneDays_[i];
    WriteZoneDays(i, d.calculated);
    d.hoursOfYear.resize(hours.size());
    for (std::size_t h = 0; h < hours.size(); ++h)
      d.hoursOfYear[h] = hours[h].day >= 1 ? HourOfYear(hours[h].day, hours[h].hour) : 0;
    d.results.resize(hours.size());
    d.calculated = 0;
    PassZone& pz = zones_[i];
    for (d.hour = 0; d.hour < hours.size(); ++d.hour) {
      try {
        ZoneHour(pz, hours[d.hour]);
      } catch (...) {
        d.fault = std::current_exception();
        return;
      }
      Zone& z = rc_.Zones.At(pz.zone);
      z.xi_PredchoziKrok = z.xi_AktualniKrok;
      EndZonePassHour(rc_, pz);
      d.calculated = d.hour + 1;
    }
  }

  // The results of the first `count` hours the zone's days hold into its block.
  void WriteZoneDays(std::size_t i, std::size_t count) {
    const ZoneDays& d = zoneDays_[i];
    for (std::size_t h = 0; h < count; ++h)
      if (d.hoursOfYear[h] != 0) blocks_[i].WriteHour(d.hoursOfYear[h], d.results[h]);
  }

  // After every zone's days: the building's needs of their hours, summed over the zones in zone order.
  // A fault stops the pass where the zones of every hour one after another would have stopped it: the
  // earliest hour's first zone in order that failed, with the hours before it in every block, and that
  // hour in the blocks of the zones before that zone.
  void EndOfZoneDays(std::span<const PassHour> hours) {
    std::size_t end = hours.size();
    std::size_t faulty = zoneDays_.size();
    for (std::size_t i = 0; i < zoneDays_.size(); ++i) {
      if (zoneDays_[i].fault && zoneDays_[i].calculated < end) {
        end = zoneDays_[i].calculated;
        faulty = i;
      }
    }
    for (std::size_t h = 0; h < end; ++h) {
      if (hours[h].day < 1 || !options_.buildingFile) continue;
      BuildingHourNeeds needs;
      for (const ZoneDays& d : zoneDays_) {
        const ZoneHourResult& r = d.results[h];
        needs.heating += r.heatingNeed;
        needs.cooling += r.coolingNeed;
        needs.humidification += r.humidificationNeed;
        needs.dehumidification += r.dehumidificationNeed;
      }
      WriteBuildingHourNeeds(files_.BuildingCsv, variant_, HourOfYear(hours[h].day, hours[h].hour), needs,
                             options_.pass.decimalSeparator);
    }
    if (faulty == zoneDays_.size()) return;
    for (std::size_t i = 0; i < zoneDays_.size(); ++i)
      WriteZoneDays(i, std::min(zoneDays_[i].calculated, i < faulty ? end + 1 : end));
    const std::exception_ptr fault = zoneDays_[faulty].fault;
    zoneDays_.clear();
    std::rethrow_exception(fault);
  }

  // The held hours into the zones' result blocks, hour 1 to the last calculated, every zone's block side
  // by side (each its own table) when `side_by_side`. No zone-hour reads its block.
  void WriteHeldHours(bool side_by_side) {
    const auto write = [this](std::size_t i) {
      for (std::size_t h = 0; h < heldHours_[i].size(); ++h)
        blocks_[i].WriteHour(static_cast<int>(h) + 1, heldHours_[i][h]);
      heldHours_[i] = {};
    };
    if (!side_by_side) {
      for (std::size_t i = 0; i < heldHours_.size(); ++i) write(i);
      return;
    }
    RethrowFirstFault(RunInParallel(heldHours_.size(), write));
  }

  // After the last zone of the hour, before the shared end of the hour moves the temperatures on.
  void EndOfHour(const PassHour& at) {
    BuildingHourNeeds needs;
    for (const PassZone& pz : zones_) {
      Zone& z = rc_.Zones.At(pz.zone);
      z.xi_PredchoziKrok = z.xi_AktualniKrok;
      needs.heating += z.akt_Potreba_Vytapeni;
      needs.cooling += z.akt_Potreba_Chlazeni;
      needs.humidification += z.akt_Potreba_Zvlhcovani;
      needs.dehumidification += z.akt_Potreba_Odvlhcovani;
    }
    if (options_.buildingFile && at.day >= 1)
      WriteBuildingHourNeeds(files_.BuildingCsv, variant_, HourOfYear(at.day, at.hour), needs,
                             options_.pass.decimalSeparator);
  }

  void AdvanceMainProgress() {
    if (options_.progress == nullptr) return;
    DriverState& state = *options_.progress;
    state.MainProgressValue = std::min(100.0f, state.MainProgressValue + state.StepShare / kProgressDays);
    rc_.report.ShowMainProgress(static_cast<int>(state.MainProgressValue));
  }

  void FinishYear() {
    for (const PassZone& pz : zones_) {
      Zone& z = rc_.Zones.At(pz.zone);
      if (z.Vytapeni) {
        if (variant_ == 1 && options_.writeElementHeatLosses) options_.writeElementHeatLosses(rc_, pz.zone);
        HoursToPercent(z.Fh);
      }
      if (CooledInVariant(z, variant_)) HoursToPercent(z.Fc);
    }
  }

  RunContext& rc_;
  HourlyFiles& files_;
  int variant_;
  const EnergyNeedOptions& options_;
  std::vector<PassZone> zones_;
  std::vector<ZoneResultBlock> blocks_;
  std::vector<std::vector<ZoneHourResult>> heldHours_;  // per zone, from hour 1 of the year
  std::vector<ZoneDays> zoneDays_;                      // per zone, where the zones run their days apart
};

}  // namespace

EnergyNeedOptions DefaultEnergyNeedOptions(const RunContext& rc, DriverState& state, int variant,
                                           bool capacity_pass_suited) {
  const CommandLine& o = rc.options;
  EnergyNeedOptions options;
  options.freeFloatingPassRan = variant == 1 && o.FreeFloatingTemperatures;
  options.capacityPassRan = variant == 1 && o.WithSystemCapacities && !o.TestClimateMode &&
                            !rc.zoneModel.SystemsIncomplete && capacity_pass_suited;
  options.buildingFile = rc.zoneModel.IncludedZoneCount > 1 || state.UnheatedSpaceCount > 0;
  options.progress = &state;
  options.writeElementHeatLosses = [](RunContext& run, int zone) { WriteElementHeatLosses(run, 1, zone); };
  return options;
}

void CalculateEnergyNeeds(RunContext& rc, HourlyFiles& files, int variant) {
  DriverState state;
  EnergyNeedOptions options = DefaultEnergyNeedOptions(rc, state, variant, VariantPasses{}.CapacityPassSuited(rc));
  options.progress = nullptr;
  CalculateEnergyNeeds(rc, files, variant, options);
}

void CalculateEnergyNeeds(RunContext& rc, HourlyFiles& files, int variant, const EnergyNeedOptions& options) {
  EnergyNeedPass(rc, files, variant, options).Run();
}

}  // namespace calc
