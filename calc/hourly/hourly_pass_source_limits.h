// hourly_pass_source_limits.h: how much of a zone's required heating or cooling power its sources can
// deliver in an hour. The outputs still available in the hour live in the equipment file (base +
// "DT5"), which the run holds in memory (RunContext::equipmentFile): the pass refills them at the start
// of the hour, every zone draws on the outputs the zones before it left, and the changed records go
// back into the run's copy at the end of each zone's hour.
//
// Order of the draws of one zone: the storage tanks' hourly losses first, then the systems by their
// hourly shares, either with fixed shares of their sources or with the sources in sequence. Every draw
// that cannot be covered delivers the source's output less the distribution and emission losses
// attributed to it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/model/equipment_file_memo.h"
#include "calc/model/hourly_file_access.h"
#include "calc/model/zone_data.h"
#include "common/records/equipment_record.h"

namespace calc {

enum class SourceUse { Heating, Cooling };

// The sources' outputs of the hour, taken from the run's copy of the equipment file.
class SourceOutputPool {
 public:
  // Takes the outputs from the copy, which reads the file on first use (a missing file holds no
  // records; an unreadable one stops the run).
  void Load(EquipmentFileMemo& file, const std::string& task_prefix);
  // Puts the outputs drawn since Load back into the copy.
  void Save();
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
  EquipmentFileMemo* file_ = nullptr;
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
