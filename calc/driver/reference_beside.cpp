#include "calc/driver/reference_beside.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "calc/run/fatal_error.h"
#include "calc/run/input_data_message.h"
#include "calc/run/output_deletion.h"
#include "calc/run/run_heap.h"
#include "common/file_paths.h"

namespace calc {
namespace {

namespace fs = std::filesystem;

// The second run's view: it is never shown (a run beside another posts nothing and waits for nothing).
class QuietView final : public ProgressView {
 public:
  void SetMainProgress(int) override {}
  void SetStepProgress(int) override {}
  void SetHeader(const std::string&) override {}
  void SetInfo(const std::string&) override {}
  void SetRemainingTime(const std::string&) override {}
  void Beep() override {}
  void WarningBox(const std::string&) override {}
  void ErrorBox(const std::string&) override {}
  void ShowWarningsAndWait(const std::vector<std::string>&) override {}
};

CommandLine LineOver(const CommandLine& line, const std::string& prefix) {
  CommandLine over = line;
  over.TaskPrefix = prefix;
  return over;
}

// The sides of the two runs in their share of the zone files' hour rows.
constexpr int kRunSide = 0;
constexpr int kBesideSide = 1;

// The cores the second run takes; the run keeps the others while both run.
unsigned BesideThreads() { return std::max(1u, std::thread::hardware_concurrency() / 2); }

// A file of the run replaced whole through a working file, as the run's own writers leave it.
void ReplaceFile(const fs::path& path, const std::string& bytes) {
  const fs::path working = path.string() + kWorkingFileSuffix;
  {
    std::ofstream out(working, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) ErrorHalt(DiskErrorMessage(path));
  }
  std::error_code ec;
  fs::rename(working, path, ec);
  if (ec) ErrorHalt(DiskErrorMessage(path));
}

// The run's bytes of a record file with every byte the reference variant changed since the mark taken
// from the variant's; none when a length differs.
std::optional<std::string> WithChangesSinceMark(const std::string& run, const std::string& at_mark,
                                                const std::string& now) {
  if (run.size() != now.size() || at_mark.size() != now.size()) return std::nullopt;
  std::string taken = run;
  for (std::size_t at = 0; at < taken.size(); ++at)
    if (now[at] != at_mark[at]) taken[at] = now[at];
  return taken;
}

}  // namespace

bool ReferenceBeside::Suited(const RunContext& rc) {
  const CommandLine& options = rc.options;
  if (!options.ReferenceBuilding || options.AverageTransmittanceOnly || options.SerialVariants ||
      std::thread::hardware_concurrency() < 2)
    return false;
  std::uintmax_t bytes = 0;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    std::error_code ec;
    const auto size = fs::file_size(HourlyZoneFilePath(rc.options.TaskPrefix, zone), ec);
    if (!ec) bytes += size;
  }
  if (bytes > kBesideZoneFileBytesLimit) return false;
  const auto memory = AvailableMemoryForRun();
  return !memory || *memory / 16 >= bytes;
}

ReferenceBeside::ReferenceBeside(RunContext& rc)
    : line_(rc.options), ui_(rc.report.Ui()), view_(std::make_unique<QuietView>()) {}

std::unique_ptr<ReferenceBeside> ReferenceBeside::Start(RunContext& rc, CalculationStages& stages, Sequence sequence) {
  std::unique_ptr<ReferenceBeside> beside(new ReferenceBeside(rc));
  rc.hourly.inputShare = beside->input_share_;
  rc.hourly.inputShareSide = kRunSide;
  try {
    const unsigned threads = std::thread::hardware_concurrency();
    beside->run_threads_.emplace(threads - BesideThreads());
    beside->thread_ = std::thread(
        [raw = beside.get(), &stages, sequence = std::move(sequence)] { raw->Run(stages, sequence); });
  } catch (const std::system_error&) {
    return nullptr;  // no thread for it: the variants in turn, as always
  }
  return beside;
}

ReferenceBeside::~ReferenceBeside() {
  stop_ = true;
  input_share_->LoadingEnded(kBesideSide);  // this run loads no more zone files, if it ever did
  if (!proceed_set_) proceed_.set_value(false);
  if (thread_.joinable()) thread_.join();
}

void ReferenceBeside::Proceed() {
  proceed_set_ = true;
  proceed_.set_value(true);
}

bool ReferenceBeside::WaitUntilStaged() { return staged_future_.get(); }

bool ReferenceBeside::Stage(CalculationStages& stages) {
  try {
    staging_.emplace(line_.TaskPrefix);
    // The copy may have been made before the run trimmed a zone file: it is trimmed here alike.
    DeleteOutputFiles(staging_->StagedTaskPrefix(), line_.ZoneCount, true);
    context_ = std::make_unique<RunContext>(LineOver(line_, staging_->StagedTaskPrefix()), ui_, *view_);
    context_->hourly.inputShare = input_share_;
    context_->hourly.inputShareSide = kBesideSide;
    stages_ = stages.StagesBeside(*context_);
  } catch (const FatalError&) {
    return false;  // no working folder for it, or no trimmed copy of a zone file
  }
  if (!stages_) return false;
  context_->report.SetWorkerRunning(true);
  context_->report.RunBeside(stop_);
  return true;
}

void ReferenceBeside::Run(CalculationStages& stages, const Sequence& sequence) {
  PrepareThreadHeap();
  const WorkThreadLimit threads(BesideThreads());
  bool staged = false;
  try {
    staged = Stage(stages);
  } catch (...) {
    staged_.set_exception(std::current_exception());
    return;
  }
  staged_.set_value(staged);
  if (!staged || !proceed_future_.get() || stop_) {
    input_share_->LoadingEnded(kBesideSide);  // this run loads no zone files: the run keeps nothing for it
    return;
  }
  try {
    sequence(*context_, *stages_, state_, [this] { Mark(); });
    // Read here, while the run may still calculate its evaluated building: its take-over then only
    // writes what changed.
    if (marked_) ReadWhatIsTakenOver();
  } catch (...) {
    fault_ = std::current_exception();
  }
  input_share_->LoadingEnded(kBesideSide);  // also where this run stopped before its loading
  ended_.store(true, std::memory_order_release);
}

void ReferenceBeside::Mark() {
  const RunContext& rc = *context_;
  notices_at_mark_ = rc.report.KeptNotices().size();
  warnings_at_mark_ = rc.report.Warnings().size();
  progress_at_mark_ = state_.MainProgressValue;
  std::error_code ec;
  protocol_at_mark_ = rc.ProtocolFileName.empty() ? 0 : fs::file_size(rc.ProtocolFileName + kWorkingFileSuffix, ec);
  if (ec) ErrorHalt(DiskErrorMessage(rc.ProtocolFileName));
  for (const fs::path& file : StagedRecordFiles(rc.options.TaskPrefix)) {
    auto bytes = common::ReadFileBytes(file);
    if (!bytes) ErrorHalt(DiskErrorMessage(file));
    records_at_mark_.emplace(file.filename().string(), std::move(*bytes));
  }
  marked_ = true;
}

void ReferenceBeside::SaveTablesIfEnded(RunContext& rc, CalculationStages& stages, DriverState& state) {
  // A second run still at work is not waited for (the evaluated building's protocol is written
  // meanwhile), and one that failed is left to TakeOver, which stops the run where the order in turn
  // does, after the evaluated building's outputs.
  if (!ended_.load(std::memory_order_acquire)) return;
  thread_.join();
  if (fault_ || !marked_) return;
  run_threads_.reset();  // the cores are the run's again
  stages.TakeOverVariantRows(rc, *context_, kReferenceVariant);
  rows_taken_ = true;
  stages.SaveHourlyTables(rc, *context_, state_);
  state.HourlyFilesSaved = true;
}

void ReferenceBeside::TakeOver(RunContext& rc, CalculationStages& stages, DriverState& state) {
  if (thread_.joinable()) thread_.join();
  run_threads_.reset();
  const Reporter& beside = context_->report;
  if (marked_) {
    const auto& notices = beside.KeptNotices();
    for (std::size_t n = notices_at_mark_; n < notices.size(); ++n) rc.report.ShowKeptNotice(notices[n]);
    const auto& warnings = beside.Warnings();
    for (std::size_t n = warnings_at_mark_; n < warnings.size(); ++n) rc.report.ShowWarnings(warnings[n]);
  }
  if (fault_) std::rethrow_exception(fault_);
  if (!marked_) throw std::logic_error("the reference building beside ended before its mark");
  AppendProtocol(rc);
  TakeOverRecordFiles(rc);
  if (!rows_taken_) stages.TakeOverVariantRows(rc, *context_, kReferenceVariant);
  stages.TakeOverVariantState(rc, *context_, kReferenceVariant);
  state.UnheatedSpaceCount = state_.UnheatedSpaceCount;
  state.MainProgressValue = std::min(100.0f, state.MainProgressValue + state_.MainProgressValue - progress_at_mark_);
}

std::jthread ReferenceBeside::Dismiss(std::unique_ptr<ReferenceBeside> beside) {
  try {
    return std::jthread([gone = std::move(beside)]() mutable { gone.reset(); });
  } catch (const std::system_error&) {
    return {};  // no thread for it: `beside` went with the lambda that was never run
  }
}

void ReferenceBeside::ReadWhatIsTakenOver() {
  ReadProtocolTail();
  ReadRecordChanges();
}

// What the second run appended to its protocol from the mark on (the unheated spaces' section), which
// goes to the run's protocol, which holds the same lines up to there.
void ReferenceBeside::ReadProtocolTail() {
  const std::string& path = context_->ProtocolFileName;
  if (path.empty()) return;
  auto bytes = common::ReadFileBytes(path + kWorkingFileSuffix, protocol_at_mark_);
  if (!bytes) ErrorHalt(DiskErrorMessage(path));
  protocol_tail_ = std::move(*bytes);
}

void ReferenceBeside::AppendProtocol(RunContext& rc) const {
  if (protocol_tail_.empty()) return;
  rc.protocolOut.write(protocol_tail_.data(), static_cast<std::streamsize>(protocol_tail_.size()));
  rc.protocolOut.flush();
  if (!rc.protocolOut) ErrorHalt(DiskErrorMessage(rc.ProtocolFileName));
}

// The record files whose bytes the reference variant changed in the second run's folder since the mark,
// those it made and those it removed. What it wrote as it stood changes nothing, as in the serial order.
void ReferenceBeside::ReadRecordChanges() {
  auto left = records_at_mark_;
  for (const fs::path& file : StagedRecordFiles(context_->options.TaskPrefix)) {
    std::string name = file.filename().string();
    auto bytes = common::ReadFileBytes(file);
    if (!bytes) ErrorHalt(DiskErrorMessage(file));
    const auto before = left.find(name);
    if (before == left.end()) {
      records_written_.push_back({std::move(name), std::move(*bytes), std::nullopt});
      continue;
    }
    if (before->second != *bytes) records_written_.push_back({std::move(name), std::move(*bytes), before->second});
    left.erase(before);
  }
  for (const auto& [name, bytes] : left) records_removed_.push_back(name);
}

// The record files the reference variant changed, made or removed, changed, made or removed alike in the
// run's folder. A changed file takes only the bytes the variant changed: the rest is the run's, among
// it what the evaluated building wrote into the same records after the second run took its copy (the
// constructions' annual heat losses). A file whose length differs is taken whole.
void ReferenceBeside::TakeOverRecordFiles(const RunContext& rc) const {
  const fs::path folder = fs::path(rc.options.TaskPrefix).parent_path();
  for (const RecordWritten& record : records_written_) {
    const fs::path path = folder / record.name;
    std::optional<std::string> taken;
    if (record.at_mark && common::FileExists(path)) {
      const std::optional<std::string> run = common::ReadFileBytes(path);
      if (!run) ErrorHalt(DiskErrorMessage(path));
      taken = WithChangesSinceMark(*run, *record.at_mark, record.bytes);
      if (taken == run) continue;
    }
    ReplaceFile(path, taken ? *taken : record.bytes);
  }
  for (const std::string& name : records_removed_) {
    std::error_code ec;
    fs::remove(folder / name, ec);
    if (ec) ErrorHalt(DiskErrorMessage(folder / name));
  }
}

}  // namespace calc
