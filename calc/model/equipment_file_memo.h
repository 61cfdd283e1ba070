// equipment_file_memo.h: the task's equipment file (DT5) as a run works on it. The sources' hourly
// outputs live in three of its fields and change with every hour and every draw; the run reads the file
// once, keeps its records in memory for every hour of every variant and writes it back once, when the
// run is complete, through a temporary file and a rename. A run that stops (an error, "Storno") never
// writes it, so the task's input stays as it was before the run.
#pragma once

#include <filesystem>
#include <future>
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

  // Starts Save's write, when the run changed the records, on a thread of its own: the records as they
  // are now go to a file beside the task's, flushed to the disk, while the task's file stays as it is.
  // Save then waits for it and only puts that file in place (or writes again, when the records changed
  // since); its failure is told there, as Save's. For a run's last steps, which change no record: the
  // disk's wait goes on beside them.
  void StartSave(const std::string& task_prefix);
  // Waits for the write StartSave started, if any, without putting its file in place (for a run that
  // stops before it saves: nothing writes into its folder any more).
  void AwaitStartedSave();

 private:
  bool loaded_ = false;
  bool exists_ = false;
  bool changed_ = false;
  std::filesystem::path started_path_;  // of the write StartSave started
  std::future<bool> started_;           // true once it is written and flushed
  std::vector<common::records::EquipmentRecord> records_;
  std::vector<std::string> names_;
};

}  // namespace calc
