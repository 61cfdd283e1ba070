// charted_protocol.cpp: the copy of the calculation protocol with the chart groups inserted after
// their trigger lines. Lines are handled as the protocol's own code-page-1250 bytes, so everything
// not inserted stays byte for byte as the calculation module wrote it.
#include "main/protocols/charts/charted_protocol.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "common/records/zone_file_name.h"
#include "common/file_name_lookup.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/task_record.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/hourly/supply_air.h"
#include "main/hourly/zone_hourly_task.h"
#include "main/taskstore/record_length_checks.h"
#include "main/protocols/charts/charted_protocol_picture.h"
#include "main/protocols/charts/zone_charts_ahead.h"
#include "platform/rtf/rtf_code_page.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {
namespace {

using Error = ChartedProtocolError;
using Result = common::Expected<common::Ok, Error>;

// Formatting lines of the inserted groups; font 5 is that of the protocol's font table.
constexpr std::string_view kF18 = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
constexpr std::string_view kF2 = "\\par \\plain\\f5\\fs2\\ql\\ulnone";
constexpr std::string_view kF2T = "\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ";
constexpr std::string_view kF16 = "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab ";

// The zone number of the heat transfer line starts after this many characters.
constexpr std::size_t kZoneNumberColumn = 76;

std::string Text(int id) { return platform::rtf::rtf_bytes_from_utf8(common::str(id)); }
std::string F18(int id) { return std::string(kF18) + Text(id); }
std::string F16(int id) { return std::string(kF16) + Text(id); }

// The protocol's lines after which the chart groups go, as the protocol's bytes: looked for in every
// line, so turned into those bytes once.
struct Triggers {
  std::string climate = Text(19937), zone = Text(19955), need = Text(19938), delivered = Text(19943),
              primary = Text(19949);
};

bool Contains(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

std::filesystem::path TaskFile(const std::string& base, const char* suffix) {
  return common::records::task_file_path(base, suffix);
}

// Record 1 of base + "DT1" (a zero record when the file holds none); nullopt, after the message,
// when the file is missing or cannot be opened.
std::optional<common::records::TaskRecord> ReadTaskRecord(vbf::Host& host, const std::string& base) {
  const std::filesystem::path path = TaskFile(base, "DT1");
  std::optional<common::records::RecordFile> file;
  if (common::FileExists(path)) file = common::OpenRandomFile(host, path, common::records::TaskRecord::kLength);
  if (!file) {
    main_hourly::ShowInputFileError(host);
    return std::nullopt;
  }
  if (file->count() > 0) {
    if (auto record = file->read_record<common::records::TaskRecordLayout>(1)) return std::move(*record);
  }
  return common::records::TaskRecord{};
}

// The number between character 77 and the first colon after it; nullopt when there is none.
std::optional<int> ZoneNumberOfLine(const std::string& line) {
  if (line.size() <= kZoneNumberColumn) return std::nullopt;
  const std::string_view rest = std::string_view(line).substr(kZoneNumberColumn);
  const auto colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view digits = platform::text::trim_blanks(rest.substr(0, colon));
  int number = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

class ChartedCopy {
 public:
  ChartedCopy(const ChartJob& job, const ChartedProtocolPace& pace, ZoneChartsAhead* ahead, int last_zone,
              common::TextOutputFile& out)
      : job_(job), request_(job.request), drawers_(job.drawers), pace_(pace), ahead_(ahead), out_(out),
        climate_(main_hourly::TaskClimateFile(job.task)), last_zone_(last_zone) {}

  // The line as it stands, then the groups of the triggers it holds, in their order.
  [[nodiscard]] Result copy(const std::string& line) {
    out_.WriteLine(line);
    if (Contains(line, triggers_.climate)) climateCharts();
    if (Contains(line, triggers_.zone)) {
      const std::optional<int> zone = ZoneNumberOfLine(line);
      if (!zone) return common::unexpected(Error::BadZoneLine);
      zoneCharts(*zone);
    }
    if (Contains(line, triggers_.need)) energyNeedChart();
    if (Contains(line, triggers_.delivered)) deliveredEnergyCharts();
    if (Contains(line, triggers_.primary)) primaryEnergyChart();
    return common::Ok{};
  }

 private:
  std::optional<std::string> picture(const std::function<bool(platform::draw::Canvas&)>& draw) const {
    if (pace_.turn) pace_.turn();
    return ChartPicture(draw, job_.rasterizer);
  }
  template <class Chart, class... Args>
  std::optional<std::string> draw(const Chart& chart, const Args&... args) const {
    if (!chart) return std::nullopt;
    return picture([&](platform::draw::Canvas& canvas) { return chart(canvas, args...); });
  }
  void write(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) out_.WriteLine(line);
  }

  void climateCharts() {
    if (auto p = draw(drawers_.climate_temperature, climate_)) write({kF18, F18(23268), kF2, *p, kF18});
    if (auto p = draw(drawers_.radiation, climate_)) write({kF2T, F18(23270), kF2, *p, kF18});
  }

  void zoneCharts(int zone) {
    // A zone line numbered 0 or beyond the task's zones has no hourly file, hence no charts.
    std::optional<ZonePictures> ahead = ahead_ != nullptr ? ahead_->Take(zone, pace_.turn) : std::nullopt;
    const ZonePictures pictures = ahead ? std::move(*ahead) : DrawZonePictures(job_, zone, pace_.turn);
    if (pictures.freeFloating) write({kF18, kF18, F18(19992), kF2, *pictures.freeFloating, kF2, F16(19993), kF18});
    if (!pictures.hourlyFile) return;
    const bool nominal = request_.nominal_outputs != 0;
    if (pictures.climate) write({kF18, kF18, F18(19956), kF2, *pictures.climate, kF2, F16(nominal ? 19994 : 19957), kF18});
  }

  void energyNeedChart() {
    if (auto p = draw(drawers_.energy_need, request_.task_base, last_zone_)) write({kF18, kF18, F18(19939), kF2, *p});
  }

  void deliveredEnergyCharts() {
    auto daily = draw(drawers_.delivered_energy, request_.task_base, last_zone_);
    if (!daily) return;
    write({kF18, kF18, F18(19944), kF2, *daily, kF2, F16(19948)});
    if (auto monthly = drawers_.monthly_delivered ? picture(drawers_.monthly_delivered) : std::nullopt)
      write({kF18, kF18, F18(19953), kF2, *monthly, kF2, F16(19948), kF18});
  }

  void primaryEnergyChart() {
    if (auto p = draw(drawers_.delivered_primary, request_.task_base, last_zone_))
      write({kF18, kF18, F18(19950), kF2, *p, kF2});
  }

  const Triggers triggers_;
  const ChartJob& job_;
  const ChartedProtocolRequest& request_;
  const ProtocolChartDrawers& drawers_;
  const ChartedProtocolPace& pace_;
  ZoneChartsAhead* ahead_;
  common::TextOutputFile& out_;
  std::filesystem::path climate_;
  int last_zone_;
};

// The zones of the protocol's zone lines, in their order (a line without a number is left out: the copy
// stops there).
std::vector<int> ZonesOfProtocol(common::TextInputFile& in) {
  const std::string zone_line = Triggers{}.zone;
  std::vector<int> zones;
  while (std::optional<std::string> line = in.ReadLine())
    if (Contains(*line, zone_line))
      if (const std::optional<int> zone = ZoneNumberOfLine(*line)) zones.push_back(*zone);
  return zones;
}

Result CopyWithCharts(common::TextInputFile& in, common::TextOutputFile& out, ChartedCopy& copy) {
  while (std::optional<std::string> line = in.ReadLine()) {
    if (Result r = copy.copy(*line); !r) return r;
  }
  if (in.HadError()) return common::unexpected(Error::NotOpened);
  if (!out.Close()) return common::unexpected(Error::WriteFailed);
  return common::Ok{};
}

}  // namespace

int LastIncludedZone(vbf::Host& host, const std::string& task_base) {
  const std::filesystem::path path = TaskFile(task_base, "DT2");
  if (!common::FileExists(path) || !taskstore::CheckDT2Format(host, path.string())) return 0;
  auto file = common::OpenRandomFile(host, path, common::records::ZoneRecord::kLength);
  if (!file) return 0;
  int last = 0;
  for (std::size_t n = 1; n <= file->count(); ++n) {
    auto zone = file->read_record<common::records::ZoneRecordLayout>(n);
    if (zone && zone->u8("Zahrnout") == 1) last = static_cast<int>(n);
  }
  return last;
}

common::Expected<common::Ok, ChartedProtocolError> BuildChartedProtocol(vbf::Host& host,
                                                                        const ChartedProtocolRequest& request,
                                                                        const ProtocolChartDrawers& drawers,
                                                                        const platform::draw::Rasterizer& rasterizer,
                                                                        const ChartedProtocolPace& pace) {
  std::optional<common::records::TaskRecord> record = ReadTaskRecord(host, request.task_base);
  if (!record) return common::unexpected(Error::NoTaskData);
  const main_hourly::HourlyZoneTask task{host, request.task_base, std::move(*record)};
  const int last_zone = LastIncludedZone(host, request.task_base);

  const std::filesystem::path protocol = TaskFile(request.task_base, "out");
  std::optional<common::TextInputFile> in = common::OpenInputFile(host, protocol);
  if (!in) return common::unexpected(Error::NotOpened);
  const ChartJob job{request, drawers, rasterizer, task};
  std::optional<ZoneChartsAhead> ahead;
  if (pace.zoneThreads > 0 && (drawers.zone_climate || drawers.zone_climate_nominal || drawers.zone_free_floating)) {
    ahead.emplace(job, ZonesOfProtocol(*in), pace.zoneThreads);
    in = common::OpenInputFile(host, protocol);
    if (!in) return common::unexpected(Error::NotOpened);
  }
  const std::filesystem::path target = request.task_base + "cha";
  std::optional<common::TextOutputFile> out = common::OpenOutputFile(host, target);
  if (!out) return common::unexpected(Error::NotOpened);

  ChartedCopy copy(job, pace, ahead ? &*ahead : nullptr, last_zone, *out);
  Result result = CopyWithCharts(*in, *out, copy);
  if (!result) {
    out.reset();  // closes the half-written copy before it goes
    common::DeleteFileIfExists(target);
  }
  return result;
}

}  // namespace taskwindow
