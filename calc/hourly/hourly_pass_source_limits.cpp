// hourly_pass_source_limits.cpp: the sources' outputs of the hour and the draws of a zone on them.
#include "calc/hourly/hourly_pass_source_limits.h"

#include <algorithm>
#include <cmath>

#include "calc/model/calc_record_files.h"
#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/model/trimmed.h"
#include "calc/model/zone_record_preparation.h"
#include "common/records/record_file.h"
#include "common/records/zone_record.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

using common::records::EquipmentRecordLayout;
using common::records::RecordFile;
using common::records::ZoneRecordLayout;

// Keeps a pool of what each source can still deliver in the hour and lets zones draw their heating
// or cooling from it. Load fills the pool from the equipment records, LimitToSources takes a
// zone's tank losses and then its systems' draws out of it, and Save puts the changed outputs back
// into the records. The pool is shared state: what one draw takes is gone for the next, so the
// order of the zones decides who is left short. The layout of a zone's systems and tanks comes
// from its zone record, where a file or record that can't be read stops the run.
common::records::ZoneRecord ReadZoneRecord(const std::string& task_prefix, int zone) {
  auto file = RecordFile::open(TaskFileOf<ZoneRecordLayout>(task_prefix), ZoneRecordLayout::kLength,
                               RecordFile::Mode::ReadOnly);
  if (!file) throw FatalError(kInputDataMessage);
  auto record = file->read_record<ZoneRecordLayout>(static_cast<std::size_t>(zone));
  if (!record) throw FatalError(kInputDataMessage);
  PrepareZoneRecord(*record);
  return std::move(*record);
}

// Field names of the two uses in the zone record.
using ZoneRecord = common::records::ZoneRecord;
// Lets one reader serve both uses. The two tables below are filled by position, so a field added
// or moved here must be added or moved in both.
struct UseFields {
  ZoneRecord::F32 distribution, emission;
  ZoneRecord::Txt source;
  ZoneRecord::U8 sharing, outside;
  ZoneRecord::F32 outsideEfficiency;
  ZoneRecord::U8 tankCount;
  ZoneRecord::F32 tankVolume, tankLoss;
  ZoneRecord::I16 tankFollowsShares;
  ZoneRecord::Txt tankSource;
  ZoneRecord::F32 tankShare;
};
constexpr UseFields kHeatingFields{"vyt_Distribuce",          "vyt_Sdileni",          "vyt_Zdroj.Nazev",
                                   "vyt_TypPodiluZdroju",     "vyt_Zdroj.Umisteni",   "vyt_Zdroj.DistribuceVne",
                                   "vyt_nadrz_Pocet",         "vyt_nadrz_Objem",      "vyt_nadrz_MernaZtrata",
                                   "vyt_nadrz_VsechnySystemy", "vyt_nadrz_Zdroj",     "vyt_nadrz_PodilZdroje"};
constexpr UseFields kCoolingFields{"chl_Distribuce",          "chl_Sdileni",          "chl_Zdroj.Nazev",
                                   "chl_TypPodiluZdroju",     "chl_Zdroj.Umisteni",   "chl_Zdroj.DistribuceVne",
                                   "chl_nadrz_Pocet",         "chl_nadrz_Objem",      "chl_nadrz_MernyZisk",
                                   "chl_nadrz_VsechnySystemy", "chl_nadrz_Zdroj",     "chl_nadrz_PodilZdroje"};

// Losses attributed to an output X delivered through a system of efficiency eta (distribution times
// emission, as a fraction): X / eta - X. A system without a positive efficiency counts no losses
// instead of dividing by zero.
float Losses(float x, float eta) { return eta > 0.0f ? x / eta - x : 0.0f; }

// What a drained source delivers turns negative once the efficiency is below one half: 100 W at
// 0.4 has losses of 150 W, which would leave -50 W.
float PositivePart(float x) { return x > 0.0f ? x : 0.0f; }

// Divides a draw by the outside distribution efficiency of a source that stands outside the zone.
float OutsideDraw(float draw, const ZoneSourceSystems::System& s, std::size_t q) {
  // The efficiency is in percent: a draw of 100 W through 80 % takes 125 W from the source.
  // Without a positive efficiency the draw stays as it is.
  if (s.outside[q] && s.outsideEfficiency[q] > 0.0f) return draw / (s.outsideEfficiency[q] / 100.0f);
  return draw;
}

// Each system takes four values in a row, its own share and then those of its three sources: the
// third source of the second system is at 4 * 1 + 1 + 2 = 7.
float SystemShare(const SystemShares& shares, std::size_t p) { return shares[4 * p]; }
float SourceShare(const SystemShares& shares, std::size_t p, std::size_t q) { return shares[4 * p + 1 + q]; }

void DrawTankLosses(SourceOutputPool& pool, const ZoneSourceSystems& data, const SystemShares& shares, SourceUse use) {
  for (const std::string& c : data.zoneSources) {
    float r = 0;
    for (const auto& tank : data.tanks) {
      // Such a tank's loss is split as the systems split the need: a source with 50 % of a system
      // that covers 60 % has w = 30 and bears 3 W of a 10 W loss.
      if (tank.followsShares) {
        float w = 0;
        for (std::size_t p = 0; p < 3; ++p) {
          if (!(SystemShare(shares, p) > 0.0f)) continue;
          for (std::size_t q = 0; q < 3; ++q)
            if (SourceShare(shares, p, q) > 0.0f && data.systems[p].source[q] == c)
              w += SystemShare(shares, p) * SourceShare(shares, p, q) / 100.0f;
        }
        r += tank.hourlyLoss * w / 100.0f;
      } else {
        for (std::size_t j = 0; j < tank.source.size(); ++j)
          if (tank.source[j] == c) r += tank.hourlyLoss * tank.share[j] / 100.0f;
      }
    }
    // Leaving here also keeps First from marking an entry as changed when nothing is drawn. A loss
    // larger than the output empties the source, and the remainder is not passed to another one.
    if (!(r > 0.0f)) continue;
    if (float* x = pool.First(use, c)) *x = r >= *x ? 0.0f : *x - r;
  }
}

// Each source answers for its own fixed share: what an exhausted or unknown source can't cover is
// not taken over by the others.
float DrawFixedShares(SourceOutputPool& pool, const ZoneSourceSystems::System& s, const SystemShares& shares,
                      std::size_t p, SourceUse use, float c, float e, float eta) {
  float delivered = 0;
  for (std::size_t q = 0; q < 3; ++q) {
    const float share = SourceShare(shares, p, q);
    if (!(share > 0.0f) || s.source[q].empty()) continue;
    const float r = OutsideDraw(c * share / 100.0f + e * share / 100.0f, s, q);
    float* x = pool.First(use, s.source[q]);
    if (x == nullptr) continue;
    if (r >= *x) {
      delivered += PositivePart(*x - Losses(*x, eta));
      *x = 0;
    } else {
      *x -= r;
      delivered += c * share / 100.0f;
    }
  }
  return delivered;
}

// The second and third sources are used only once the one before is exhausted. With c = 100, e =
// 25 and no outside sources, a first source of 50 delivers 37.5 and leaves rest = 75 and
// open_losses = 12.5; a second of 200 covers that, and 37.5 + 75 - 12.5 = 100 is returned.
float DrawInSequence(SourceOutputPool& pool, const ZoneSourceSystems::System& s, SourceUse use, float c, float e,
                     float eta) {
  float* first = pool.First(use, s.source[0]);
  if (first == nullptr) return 0;
  const float r = OutsideDraw(c + e, s, 0);
  if (r < *first) {
    *first -= r;
    return c;
  }
  const float x1 = *first;
  float delivered = PositivePart(x1 - Losses(x1, eta));
  *first = 0;
  if (s.source[1].empty() && s.source[2].empty()) return delivered;
  float rest = r - x1;
  float open_losses = e - Losses(x1, eta);
  for (std::size_t q = 1; q < 3; ++q) {
    float* x = s.source[q].empty() ? nullptr : pool.First(use, s.source[q]);
    // A source not in the pool is passed over with the rest unchanged, so the third can still step
    // in for the second.
    if (x == nullptr) continue;
    rest = OutsideDraw(rest, s, q);
    if (rest < *x) {
      *x -= rest;
      return delivered + rest - open_losses;
    }
    const float xq = *x;
    delivered += PositivePart(xq - Losses(xq, eta));
    *x = 0;
    if (q == 2 || s.source[2].empty()) return delivered;
    rest -= xq;
    open_losses -= Losses(xq, eta);
  }
  return delivered;
}

}  // namespace

// Keeps a pointer to the memo, which must outlive the pool's use. Loading again discards draws not
// yet saved and invalidates pointers handed out by First.
void SourceOutputPool::Load(EquipmentFileMemo& file, const std::string& task_prefix) {
  file.Load(task_prefix);
  file_ = &file;
  exists_ = file.Exists();
  entries_.clear();
  for (const auto& r : file.Records())
    entries_.push_back({Trimmed(r.text("Name")), r.f32("AvailableHeatingPower"), r.f32("AvailableCoolingPower"), false});
}

void SourceOutputPool::Save() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.changed) continue;
    // Entries and records are matched by index, so the memo's records must keep their number and
    // order between Load and Save.
    auto& record = file_->Records()[i];
    record.set_f32("AvailableHeatingPower", e.heating);
    record.set_f32("AvailableCoolingPower", e.cooling);
    file_->MarkChanged();
    e.changed = false;
  }
}

float SourceOutputPool::Sum(SourceUse use, const std::string& name) const {
  float sum = 0;
  for (const Entry& e : entries_)
    if (e.name == name) sum += use == SourceUse::Heating ? e.heating : e.cooling;
  return sum;
}

float* SourceOutputPool::First(SourceUse use, const std::string& name) {
  for (Entry& e : entries_) {
    if (e.name != name) continue;
    // The caller gets a pointer to write through, so the entry counts as changed from here on,
    // even if its value stays the same.
    e.changed = true;
    return use == SourceUse::Heating ? &e.heating : &e.cooling;
  }
  return nullptr;
}

ZoneSourceSystems ReadZoneSourceSystems(const std::string& task_prefix, const Zone& z, int zone, SourceUse use) {
  const UseFields& f = use == SourceUse::Heating ? kHeatingFields : kCoolingFields;
  const auto r = ReadZoneRecord(task_prefix, zone);
  ZoneSourceSystems data;
  for (std::size_t p = 0; p < 3; ++p) {
    auto& s = data.systems[p];
    s.distribution = r.f32(f.distribution, p);
    s.emission = r.f32(f.emission, p);
    // The sharing mode is read from the first of the three slots of each system.
    s.inSequence = r.u8(f.sharing, 3 * p) != 0;
    for (std::size_t q = 0; q < 3; ++q) {
      s.source[q] = Trimmed(r.text(f.source, 3 * p + q));
      s.outside[q] = r.u8(f.outside, 3 * p + q) == 1;
      s.outsideEfficiency[q] = r.f32(f.outsideEfficiency, 3 * p + q);
    }
  }
  const std::size_t tanks = std::min<std::size_t>(r.u8(f.tankCount), 5);
  for (std::size_t t = 0; t < tanks; ++t) {
    ZoneSourceSystems::Tank tank;
    // Volume times specific loss is a daily loss, spread evenly over 24 hours: 500 * 4.8 / 24 =
    // 100.
    tank.hourlyLoss = r.f32(f.tankVolume, t) * r.f32(f.tankLoss, t) / 24.0f;
    tank.followsShares = r.i16(f.tankFollowsShares, t) != 0;
    for (std::size_t j = 0; j < 9; ++j) {
      // Nine sources are stored per tank: source 2 of tank 1, both counted from 0, is at index 11.
      tank.source[j] = Trimmed(r.text(f.tankSource, 9 * t + j));
      tank.share[j] = r.f32(f.tankShare, 9 * t + j);
    }
    data.tanks.push_back(tank);
  }
  if (use == SourceUse::Heating) {
    for (int i = 0; i < z.vyt_PocetZdroju && i < 9; ++i)
      data.zoneSources.push_back(Trimmed(z.vyt_Zdroj[static_cast<std::size_t>(i)].Nazev));
  } else {
    for (int i = 0; i < z.chl_PocetZdroju && i < 9; ++i)
      data.zoneSources.push_back(Trimmed(z.chl_Zdroj[static_cast<std::size_t>(i)].Nazev));
  }
  return data;
}

float ZoneSourceOutput(const SourceOutputPool& pool, const ZoneSourceSystems& data, SourceUse use) {
  float sum = 0;
  for (const std::string& name : data.zoneSources) sum += pool.Sum(use, name);
  // Cooling outputs are positive in the pool and negative towards the zone, the sign
  // LimitToSources also returns.
  return use == SourceUse::Heating ? sum : -sum;
}

float LimitToSources(SourceOutputPool& pool, const ZoneSourceSystems& data, const SystemShares& shares, SourceUse use,
                     float power) {
  const float need = use == SourceUse::Heating ? power : std::fabs(power);
  // Tank losses must come out before the systems draw, or the systems would use output the tanks
  // have already taken.
  DrawTankLosses(pool, data, shares, use);
  float delivered = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    const float share = SystemShare(shares, p);
    if (!(share > 0.0f)) continue;
    const auto& s = data.systems[p];
    const float eta = s.distribution / 100.0f * (s.emission / 100.0f);
    const float c = share * need / 100.0f;
    // With half of a 1000 W need, c is 500; at 80 % efficiency e is 125, so the sources are asked
    // for 625 W before outside losses.
    const float e = Losses(c, eta);
    // The draws count a source that runs out with its whole output, also where the outside
    // distribution takes part of it or the emission losses exceed what reaches the zone; the system
    // still never delivers more than its part of the need, or the zone would overshoot its set point.
    const float drawn = s.inSequence ? DrawInSequence(pool, s, use, c, e, eta)
                                     : DrawFixedShares(pool, s, shares, p, use, c, e, eta);
    delivered += std::min(drawn, c);
  }
  return use == SourceUse::Heating ? delivered : -delivered;
}

}  // namespace calc
