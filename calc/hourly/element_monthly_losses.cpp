// element_monthly_losses.cpp: monthly transmission losses of a zone's constructions into their records.
#include "calc/hourly/element_monthly_losses.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/model/calendar.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/input_file_checks.h"
#include "calc/envelope/shared_formulas.h"
#include "calc/zones/unheated_space_files.h"
#include "common/records/curtain_wall_record.h"
#include "common/records/floor_record.h"
#include "common/records/opaque_record.h"
#include "common/records/record_file.h"
#include "common/records/transparent_record.h"
#include "common/records/unheated_space_record.h"
#include "common/records/zone_file_name.h"

namespace calc {
namespace {

namespace rec = common::records;

// One element's claim on its record: the record number, whether it is a window, and its position
// among the constructions of an unheated-space record (1-based).
struct LossItem {
  int record = 0;
  bool window = false;
  int position = 0;
};

// What the months of the call need: the zone's set points, the month's external temperatures, which
// months have a heating need, and the annual mean external temperature.
struct MonthContext {
  const RunContext& rc;
  const Zone& zone;
  std::array<float, 12> external{};
  float annualMean = 0;
};

// Adds the loss of every month with a heating need to `field`; theta_ref and H may vary by month.
void AddMonthlyLosses(const MonthContext& c, float& field, const std::function<float(int)>& theta_ref,
                      const std::function<float(int)>& h) {
  for (int m = 1; m <= 12; ++m) {
    if (!(c.zone.Qh[static_cast<std::size_t>(m)] > 0.0f)) continue;
    c.rc.rounding.Add(field, MonthHeatLoss(m, c.zone.vyt_Ti[static_cast<std::size_t>(m)], theta_ref(m), h(m)));
  }
}

template <class L>
void AddConstantH(const MonthContext& c, rec::Record<L>& r, typename rec::Record<L>::F32 target, float h,
                  const std::function<float(int)>& theta_ref) {
  float field = r.f32(target);
  AddMonthlyLosses(c, field, theta_ref, [h](int) { return h; });
  r.set_f32(target, field);
}

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char ch) { return ch != ' '; });
  return out;
}

// Reads, changes and rewrites the items' records of the zone's file of layout L; nothing when the
// zone has no data of that kind or the file holds no record.
template <class L>
void UpdateRecords(const RunContext& rc, int zone, bool no_data, const std::vector<LossItem>& items,
                   const std::function<void(rec::Record<L>&, const LossItem&)>& add) {
  if (no_data || items.empty()) return;
  auto file = rec::RecordFile::open(rec::zone_file_path(rc.options.TaskPrefix, L::kFileSuffix[0], zone), L::kLength,
                                    rec::RecordFile::Mode::ReadWrite);
  if (!file) throw FatalError(kInputDataMessage);
  if (file->count() == 0) return;
  for (const LossItem& item : items) {
    if (item.record < 1) throw FatalError(kInputDataMessage);
    auto record = file->template read_record<L>(static_cast<std::size_t>(item.record));
    if (!record) throw FatalError(kInputDataMessage);
    add(*record, item);
    if (!file->write_record(static_cast<std::size_t>(item.record), *record)) throw FatalError(kInputDataMessage);
  }
}

// The elements of the zone by page code: opaque elements first, then windows, each in list order.
std::vector<LossItem> ItemsOf(const Zone& zone, const char* code) {
  std::vector<LossItem> items;
  for (int j = 0; j < zone.PocetNK; ++j) {
    const OpaqueConstruction& e = zone.NK[static_cast<std::size_t>(j)];
    if (WithoutBlanks(e.FBx) == code) items.push_back({e.cForm, false, e.cKce});
  }
  for (int k = 0; k < zone.PocetPK; ++k) {
    const TransparentConstruction& w = zone.PK[static_cast<std::size_t>(k)];
    if (WithoutBlanks(w.FBx) == code) items.push_back({w.cForm, true, w.cKce});
  }
  return items;
}

// Ground contact: the monthly coefficients of the floor (and of the basement wall with method 2)
// against the annual mean external temperature.
void AddGroundLosses(const MonthContext& c, rec::FloorRecord& r) {
  const auto annual = [&](int) { return c.annualMean; };
  float floor = r.f32("AnnualLossFloor");
  const auto floor_h = [&](int m) { return r.f32("HFloorMonthly", static_cast<std::size_t>(m - 1)); };
  if (r.i16("CalcMethod") != 0) {
    AddMonthlyLosses(c, floor, annual, floor_h);
  } else {
    const int method = r.i16("FloorType");
    if (method < 0 || method > 3) return;
    AddMonthlyLosses(c, floor, annual, floor_h);
    if (method == 2) {
      float wall = r.f32("AnnualLossWall");
      AddMonthlyLosses(c, wall, annual, [&](int m) { return r.f32("HWallMonthly", static_cast<std::size_t>(m - 1)); });
      r.set_f32("AnnualLossWall", wall);
    }
  }
  r.set_f32("AnnualLossFloor", floor);
}

// Unheated space or neighbour: by construction for a detailed space, else the whole space with its
// coefficient against the external or its fixed temperature (stored as 100000 + temperature).
void AddUnheatedSpaceLosses(const MonthContext& c, rec::UnheatedSpaceRecord& r, const LossItem& item) {
  if (!IsUnheatedSpaceInUse(r)) return;
  const auto external = [&](int m) { return c.external[static_cast<std::size_t>(m - 1)]; };
  if (r.i16("CalcMethod") == rec::unheated_space::kDetailed) {
    if (item.position < 1 || item.position > static_cast<int>(rec::unheated_space::kItems)) return;
    const auto k = static_cast<std::size_t>(item.position - 1);
    float field = item.window ? r.f32("GlazedHeatLoss_i", k) : r.f32("OpaqueHeatLoss_i", k);
    const float h = item.window ? r.f32("GlazedH_i", k) : r.f32("OpaqueH_i", k);
    AddMonthlyLosses(c, field, external, [h](int) { return h; });
    if (item.window) {
      r.set_f32("GlazedHeatLoss_i", field, k);
    } else {
      r.set_f32("OpaqueHeatLoss_i", field, k);
    }
    return;
  }
  const float given = r.f32("ApproxFactorB");
  if (given > 90000.0f) {
    const float fixed = given - 100000.0f;
    AddConstantH(c, r, "ApproxHeatLoss", r.f32("ApproxA") * r.f32("ApproxU"), [fixed](int) { return fixed; });
  } else {
    AddConstantH(c, r, "ApproxHeatLoss", r.f32("ApproxH"), external);
  }
}

}  // namespace

double MonthHeatLoss(int month, float theta_int, float theta_ref, float h) {
  return DaysInMonth(month) * (static_cast<double>(theta_int) - theta_ref) * h * 24.0 / 1000.0;
}

void WriteElementHeatLosses(RunContext& rc, int variant, int zone) {
  if (variant != 1) return;
  const Zone& z = rc.Zones.At(zone);
  MonthContext c{rc, z};
  for (std::size_t m = 0; m < 12; ++m) c.external[m] = rc.task.Record.f32("Te", m);
  c.annualMean = AnnualMeanExternalTemperature(c.external);
  const auto external = [&](int m) { return c.external[static_cast<std::size_t>(m - 1)]; };
  const std::string& prefix = rc.options.TaskPrefix;

  UpdateRecords<rec::OpaqueRecordLayout>(rc, zone, NoOpaqueConstructionData(prefix, zone), ItemsOf(z, "FB3"),
                                         [&](rec::OpaqueRecord& r, const LossItem&) {
                                           AddConstantH(c, r, "Reserved1", r.f32("HeatTransferCoefficient"), external);
                                         });
  // A heated basement is two elements (floor and wall) of one record, and one call adds both losses.
  std::vector<LossItem> ground = ItemsOf(z, "FB5");
  ground.erase(std::unique(ground.begin(), ground.end(),
                           [](const LossItem& a, const LossItem& b) { return a.record == b.record; }),
               ground.end());
  UpdateRecords<rec::FloorRecordLayout>(rc, zone, NoGroundContactData(prefix, zone), ground,
                                        [&](rec::FloorRecord& r, const LossItem&) { AddGroundLosses(c, r); });
  UpdateRecords<rec::UnheatedSpaceRecordLayout>(
      rc, zone, NoUnheatedSpaceData(prefix, zone), ItemsOf(z, "FB6"),
      [&](rec::UnheatedSpaceRecord& r, const LossItem& item) { AddUnheatedSpaceLosses(c, r, item); });
  UpdateRecords<rec::CurtainWallRecordLayout>(
      rc, zone, NoCurtainWallData(prefix, zone), ItemsOf(z, "FB29"), [&](rec::CurtainWallRecord& r, const LossItem& item) {
        AddConstantH(c, r, "HeatingSeasonLoss", item.window ? r.f32("HdTransparent") : r.f32("HdOpaque"), external);
      });
  UpdateRecords<rec::TransparentRecordLayout>(rc, zone, NoWindowData(prefix, zone), ItemsOf(z, "FB4"),
                                              [&](rec::TransparentRecord& r, const LossItem&) {
                                                AddConstantH(c, r, "TransmissionEnergy",
                                                             r.f32("HeatTransferCoefficient"), external);
                                              });
}

}  // namespace calc
