// equipment_file_memo.h: the task's equipment file (DT5) as a run works on it. The sources' hourly
// outputs live in three of its fields and change with every hour and every draw; the run reads the file
// once, keeps its records in memory for every hour of every variant and writes it back once, when the
// run is complete, through a temporary file and a rename. A run that stops (an error, "Storno") never
// writes it, so the task's input stays as it was before the run.
#pragma once

#include <string>
#include <vector>

#include "common/records/equipment_record.h"

namespace calc {

class EquipmentFileMemo {
 public:
  // Reads the file the first time; a missing file holds no records. An unreadable file stops the run
  // with the input-data message (FatalError).
  void Load(const std::string& task_prefix);
  [[nodiscard]] bool Loaded() const { return loaded_; }
  [[nodiscard]] bool Exists() const { return exists_; }

  // The records as the run has changed them; a writer calls MarkChanged after a change.
  [[nodiscard]] std::vector<common::records::EquipmentRecord>& Records() { return records_; }
  [[nodiscard]] const std::vector<common::records::EquipmentRecord>& Records() const { return records_; }
  void MarkChanged() { changed_ = true; }
  // The records' names as read (text "Name"), by record: decoded once, since every hour looks its
  // sources up by name and the run changes only the records' outputs.
  [[nodiscard]] const std::vector<std::string>& Names() const { return names_; }

  // Writes the records back when the run changed them; a failure stops the run with the input-data
  // message (FatalError), the file unchanged.
  void Save(const std::string& task_prefix);

 private:
  bool loaded_ = false;
  bool exists_ = false;
  bool changed_ = false;
  std::vector<common::records::EquipmentRecord> records_;
  std::vector<std::string> names_;
};

}  // namespace calc
