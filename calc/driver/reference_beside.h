// reference_beside.h: the reference building calculated beside the evaluated one. The hourly work of the
// two variants needs nothing of the other's results, so a second run on a thread of its own, over its
// own staged copy of the task (a working folder inside the run's), prepares the building as the run
// does and calculates the reference building's hours while the run calculates the evaluated building.
// The run then takes over what the reference variant made (its protocol lines, the bytes it changed in
// the record files, its rows of the hourly tables and its part of the run state) and goes on exactly as
// when it calculates the variants one after another: every warning box, warning and fault of the second
// run comes where that order has it, after the evaluated building's outputs. The record files agree
// with that order as long as a field both variants write is written alike by both (as the cleared
// solar gains): the take-over sees what the reference variant changed, not what it merely rewrote.
//
// The second run makes its copy of the task on its own thread while the run checks its task's files and
// loads its zones, before the run knows whether it calculates its reference building beside: it goes
// on only once the run has decided so (Proceed). Until then the run writes into its task's files only
// its trimmed hourly zone files and its deleted outputs, which the copy never takes (each zone file is
// trimmed again in the copy: the same bytes, whichever of the two the copy saw); its other writes come
// after the copy is made (WaitUntilStaged). So the copy sees the task as the run had it before its first
// write, as if made before the run went on.
//
// The second run shows nothing and waits for nobody. It stops with the run: at "Storno" (the same
// cancel state), and when the run stops with a fault of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/driver/run_calculation.h"
#include "calc/run/parallel_work.h"
#include "calc/run/run_staging.h"

namespace calc {

// The hourly zone files a run may calculate its reference building beside with [bytes]: while both run,
// each holds a full result block of every zone, its table lines and its zone records, so a run beside
// peaks at about 2.7 times its zone files (the 99-zone task, 148 MB of zone files, at about 400 MB
// against about 280 MB in turn): up to this limit it stays within its 500 MiB goal.
inline constexpr std::uintmax_t kBesideZoneFileBytesLimit = 176ull << 20;

class ReferenceBeside {
 public:
  // What the second run does over its context and stages: the run's sequence up to the reference
  // building's hours, calling `mark` where the variants one after another start to differ from it
  // (before the reference variant's own work).
  using Sequence = std::function<void(RunContext&, CalculationStages&, DriverState&, const std::function<void()>& mark)>;

  // Whether the run may calculate its reference building beside the evaluated one: a full run with the
  // reference building whose options do not ask for the serial order, on a machine with a core to spare
  // and the memory for a second set of tables. Told before the task's records are read.
  [[nodiscard]] static bool Suited(const RunContext& rc);

  // Starts the second run, which first makes a fresh staged copy of the run's task and then waits for
  // Proceed; null when it cannot start (no thread): the run then calculates the variants in turn.
  [[nodiscard]] static std::unique_ptr<ReferenceBeside> Start(RunContext& rc, CalculationStages& stages,
                                                              Sequence sequence);

  // The run calculates its reference building beside: the second run goes on from its copy. A second
  // run the run drops instead (destroyed) never goes on.
  void Proceed();

  // Waits until the second run has its copy of the task; false when it could not make it (its folder
  // cannot be made, no stages for it): the run then drops it and calculates the variants in turn. The
  // run calls it before it first writes into its task's files.
  [[nodiscard]] bool WaitUntilStaged();

  // Stops the second run when it still runs, waits for it and removes its folder.
  ~ReferenceBeside();
  ReferenceBeside(const ReferenceBeside&) = delete;
  ReferenceBeside& operator=(const ReferenceBeside&) = delete;

  // When the evaluated building's hours are done: if the second run has ended well by then, takes over
  // its result blocks of the hourly tables and saves the tables (state.HourlyFilesSaved), ahead of the
  // evaluated building's protocol. Otherwise nothing: TakeOver then takes the blocks and the variant
  // saves the tables, as when calculated in turn. Never waits for the second run.
  void SaveTablesIfEnded(RunContext& rc, CalculationStages& stages, DriverState& state);

  // Where the serial order reaches the second run's mark: waits for it, shows its warning boxes and
  // warnings from the mark on, rethrows its fault, or takes over what it made from the mark on.
  void TakeOver(RunContext& rc, CalculationStages& stages, DriverState& state);

  // Once taken over, what is left of the second run (its context with its set of hourly tables, its
  // folder) goes on a thread of its own, beside the run's next steps, which need none of it; the run's
  // step ends with the returned thread, which it joins. In place when no thread can be had.
  [[nodiscard]] static std::jthread Dismiss(std::unique_ptr<ReferenceBeside> beside);

 private:
  explicit ReferenceBeside(RunContext& rc);
  // The second run's copy of the task, its context and stages; false when they cannot be made.
  bool Stage(CalculationStages& stages);
  void Run(CalculationStages& stages, const Sequence& sequence);  // on the second run's thread
  void Mark();                         // on the second run's thread
  // On the second run's thread once its sequence ended: what the run takes over of its files.
  void ReadWhatIsTakenOver();
  void ReadProtocolTail();
  void ReadRecordChanges();
  void AppendProtocol(RunContext& rc) const;
  void TakeOverRecordFiles(const RunContext& rc) const;

  std::optional<RunStaging> staging_;  // first in, last out: the folder goes after everything that writes into it
  // The zone files' hour rows, checked once for both runs (the run's side 0, this one's 1).
  std::shared_ptr<ZoneInputShare> input_share_ = std::make_shared<ZoneInputShare>(2);
  const CommandLine line_;  // the run's
  UiThread& ui_;            // the run's
  std::unique_ptr<ProgressView> view_;
  std::unique_ptr<RunContext> context_;
  std::unique_ptr<CalculationStages> stages_;
  DriverState state_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};  // the second run's thread has nothing left to do
  bool rows_taken_ = false;         // its result blocks are the run's (SaveTablesIfEnded)
  std::exception_ptr fault_;
  // The second run's state at its mark.
  bool marked_ = false;
  std::size_t notices_at_mark_ = 0;
  std::size_t warnings_at_mark_ = 0;
  std::uintmax_t protocol_at_mark_ = 0;
  float progress_at_mark_ = 0.0f;
  std::map<std::string, std::string> records_at_mark_;  // the record files' bytes, by file name
  // What the run takes over, read once the second run's sequence ended.
  std::string protocol_tail_;  // its protocol from the mark on
  struct RecordWritten {
    std::string name;
    std::string bytes;
    std::optional<std::string> at_mark;  // the file's bytes at the mark; none for a file made since
  };
  std::vector<RecordWritten> records_written_;  // changed or made from the mark on, in name order
  std::vector<std::string> records_removed_;    // removed from the mark on
  std::optional<WorkThreadLimit> run_threads_;  // the run's share of the cores while both run
  std::promise<bool> staged_;                   // set by the second run once it has its copy, or cannot
  std::future<bool> staged_future_ = staged_.get_future();
  std::promise<bool> proceed_;                  // set by the run: true once it goes on with the second run
  std::future<bool> proceed_future_ = proceed_.get_future();
  bool proceed_set_ = false;                    // the run's
  std::thread thread_;
};

}  // namespace calc
