// hourly_pass_source_limits.h: how much of a zone's required heating or cooling power its sources can
// deliver in an hour. The outputs still available in the hour live in the equipment file (base +
// "DT5"); the pass refills them at the start of the hour, holds the file in memory for the hour (every
// zone draws on the outputs the zones before it left) and writes the changed records back at the end of
// the hour, so the file ends each hour as if every draw had been written at once.
//
// Order of the draws of one zone: the storage tanks' hourly losses first, then the systems by their
// hourly shares, either with fixed shares of their sources or with the sources in sequence. Every draw
// that cannot be covered delivers the source's output less the distribution and emission losses
// attributed to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/frame/hourly_file_access.h"
#include "calc/frame/zone_data.h"
#include "common/records/equipment_record.h"

namespace calc {

enum class SourceUse { Heating, Cooling };

// The equipment file of the hour in memory.
class SourceOutputPool {
 public:
  // Reads the file; a missing file holds no records. An unreadable file stops the run.
  void Load(const std::string& task_prefix);
  // Writes back the records changed since Load. A failure stops the run.
  void Save(const std::string& task_prefix);
  [[nodiscard]] bool FileExists() const { return exists_; }
  // Sum of the available output of `use` [W] over every record of that name.
  [[nodiscard]] float Sum(SourceUse use, const std::string& name) const;
  // The available output of the first record of that name, or nullptr; the pointer is valid until the
  // next Load and marks the record changed.
  [[nodiscard]] float* First(SourceUse use, const std::string& name);

 private:
  struct Entry {
    std::string name;
    float heating = 0, cooling = 0;
    bool changed = false;
  };
  bool exists_ = false;
  std::vector<common::records::EquipmentRecord> records_;
  std::vector<Entry> entries_;
};

// The systems, sources and storage tanks of one use of a zone as its prepared zone record holds them.
struct ZoneSourceSystems {
  struct System {
    float distribution = 100, emission = 100;  // [%]
    bool inSequence = false;                   // sharing kind not 0
    std::array<std::string, 3> source;         // trimmed names; "" = none
    std::array<bool, 3> outside{};
    std::array<float, 3> outsideEfficiency{};  // [%]
  };
  struct Tank {
    float hourlyLoss = 0;  // volume x specific daily loss / 24 [W]
    bool followsShares = false;
    std::array<std::string, 9> source;
    std::array<float, 9> share{};  // [%]
  };
  std::array<System, 3> systems;
  std::vector<Tank> tanks;
  std::vector<std::string> zoneSources;  // the zone's sources of the use, in order
};

// Reads record `zone` of base + "DT2", prepared, for `use`; the zone's sources from its record in
// memory. An unreadable file stops the run with the input-data message.
[[nodiscard]] ZoneSourceSystems ReadZoneSourceSystems(const std::string& task_prefix, const Zone& z, int zone,
                                                      SourceUse use);

// The output of all the zone's sources of the use [W]: heating positive, cooling negative (or 0).
[[nodiscard]] float ZoneSourceOutput(const SourceOutputPool& pool, const ZoneSourceSystems& data, SourceUse use);

// The power the systems deliver of `power` [W] (for cooling the magnitude is used and the result is
// negative), drawing the outputs down in `pool`. `shares` are the hour's system and source shares [%].
[[nodiscard]] float LimitToSources(SourceOutputPool& pool, const ZoneSourceSystems& data, const SystemShares& shares,
                                   SourceUse use, float power);

}  // namespace calc
