/*
 * Builds charted protocols from small tasks in a temporary directory and compares the copy, the
 * task's base name with "cha", with the protocol, the base name with "out". The fixture writes the
 * task's zones, then the protocol lines, and runs BuildChartedProtocol with drawers that log their
 * calls, so a test sees both which charts were asked for and what reached the file. A drawer's
 * return value decides whether its picture is kept. The later tests swap in zone drawers that
 * leave the shared log alone, because those may run on several threads at once.
 */
#include "main/protocols/charts/charted_protocol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/protocols/charts/charted_protocol_picture.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/text/cp1250.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace taskwindow {
namespace {

namespace fs = std::filesystem;
using common::records::ZoneRecordLayout;
using common::str;

const std::string kZoneLinePrefix = "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab ";

std::string ZoneLine(const std::string& number) {
  return kZoneLinePrefix + str(19955) + " " + number + ": \\tab 123,4 W/K";
}

// Binary mode keeps the CR LF pairs that the byte comparisons and Lines() rely on. A file that
// cannot be opened gives an empty string, so tests that compare the copy assert the build first.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at CR LF and decodes to UTF-8, the encoding of str(), so expected lines can be plain
// literals. Text after the last CR LF is dropped: "a\r\nb" gives just "a".
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(platform::text::utf8_from_cp1250(bytes.substr(start, end - start)));
  return lines;
}

// A drawer that fills the picture area with one colour and notes what it was asked for.
struct Recorder {
  std::vector<std::string> calls;
  // Gives a drawer that logs its name and zone, such as "climate 1", paints the whole area red and
  // returns ok. It keeps a pointer to this recorder, which must outlive it, and appends to the log
  // without a lock, so it must not run on two threads at once.
  ProtocolChartDrawers::TaskChart task(const std::string& name, bool ok = true) {
    return [this, name, ok](platform::draw::Canvas& c, const std::string&, int zone) {
      calls.push_back(name + " " + std::to_string(zone));
      c.fillBox(0, 0, c.scaleWidth(), c.scaleHeight(), platform::draw::rgb(255, 0, 0));
      return ok;
    };
  }
  ProtocolChartDrawers all() {
    ProtocolChartDrawers d;
    // Logs the file name as well, which shows the climate file chosen from the text of the climate
    // line. It paints nothing but returns true, so its picture is inserted all white.
    d.climate_temperature = [this](platform::draw::Canvas&, const fs::path& climate) {
      calls.push_back("temperature " + climate.filename().string());
      return true;
    };
    d.radiation = [this](platform::draw::Canvas&, const fs::path&) {
      calls.push_back("radiation");
      return true;
    };
    d.zone_free_floating = task("free");
    d.zone_climate = task("climate");
    d.zone_climate_nominal = task("nominal");
    d.energy_need = task("need");
    d.delivered_energy = task("delivered");
    d.monthly_delivered = [this](platform::draw::Canvas&) {
      calls.push_back("monthly");
      return true;
    };
    d.delivered_primary = task("primary");
    return d;
  }
};

// The directory is declared before the task builder because members are constructed in that order
// and the builder's initializer calls dir.path().
class ChartedProtocolTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  testsupport::TaskBuilder task{dir.path(), "Dum"};
  platform::draw::SoftwareRasterizer rasterizer;
  Recorder recorder;

  std::string base() const { return task.base().string(); }
  // Zones 1..n, each included and with its hourly file.
  void writeTask(int zones) {
    for (int z = 1; z <= zones; ++z) {
      // The inclusion flag is set for zone 1 alone, so the building charts of a task written here
      // use zone 1 however many zones it has: "need 1" with two zones.
      task.add<ZoneRecordLayout>().set_u8("Zahrnout", z == 1 ? 1 : 0);
      // The fixed "0" gives a two-digit zone number up to zone 9. One line of content is enough,
      // as the drawers in these tests do not read it; what counts is whether the file exists.
      std::ofstream(dir.path() / ("Dum_HodinovaData_Zona0" + std::to_string(z) + ".csv")) << "x\r\n";
    }
    (void)task.write();
  }
  void writeProtocol(const std::vector<std::string>& lines) {
    std::ofstream out(base() + "out", std::ios::binary);
    for (const auto& line : lines) out << platform::text::cp1250_from_utf8(line) << "\r\n";
  }
  [[nodiscard]] bool build(int zones, int nominal, int free_float, const ProtocolChartDrawers& drawers,
                           const ChartedProtocolPace& pace = {}) {
    return BuildChartedProtocol(host, {base(), zones, nominal, free_float}, drawers, rasterizer, pace).has_value();
  }
  std::vector<std::string> charted() const { return Lines(ReadBytes(base() + "cha")); }
};

TEST_F(ChartedProtocolTest, ProtocolWithoutTriggersIsCopiedByteForByte) {
  writeTask(1);
  writeProtocol({"{\\rtf1", "\\par \\plain\\f5\\fs18 Měrná potřeba tepla", "\\par }"});
  ASSERT_TRUE(build(1, 0, 0, recorder.all()));
  EXPECT_EQ(ReadBytes(base() + "cha"), ReadBytes(base() + "out"));
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ChartedProtocolTest, GroupsFollowTheirTriggerLinesAndPicturesAreReadableRtf) {
  writeTask(2);
  const std::string climate = "\\par \\plain\\f5\\fs18 " + str(19937) + " \\tab jednotná klimatická data pro ČR";
  writeProtocol({"{\\rtf1", climate, ZoneLine("1"), ZoneLine("3"), "\\par " + str(19938), "\\par " + str(19943),
                 "\\par " + str(19949), "\\par }"});
  ASSERT_TRUE(build(2, 0, 0, recorder.all()));

  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"temperature GenClimData_Czechia.csv", "radiation", "climate 1",
                                                      "need 1", "delivered 1", "monthly", "primary 1"}));
  const std::vector<std::string> lines = charted();
  const std::string F18 = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
  const std::string F2 = "\\par \\plain\\f5\\fs2\\ql\\ulnone";
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[1], climate);
  EXPECT_EQ(lines[2], F18);
  EXPECT_EQ(lines[3], F18 + str(23268));
  EXPECT_EQ(lines[4], F2);
  EXPECT_EQ(lines[6], F18);
  EXPECT_EQ(lines[7], F2 + " \\tab ");
  EXPECT_EQ(lines[8], F18 + str(23270));
  EXPECT_EQ(lines[11], F18);
  EXPECT_EQ(lines[12], ZoneLine("1"));
  EXPECT_EQ(lines[15], F18 + str(19956));
  EXPECT_EQ(lines[19], "\\par \\plain\\f5\\fs16\\ql\\ulnone \\tab " + str(19957));
  EXPECT_EQ(lines[21], ZoneLine("3"));  // zone 3 of a task with 2 zones: no charts
  EXPECT_EQ(lines[22], "\\par " + str(19938));
  EXPECT_EQ(lines.back(), "\\par }");

  int pictures = 0;
  for (const auto& line : lines) {
    if (line.rfind("\\tab {\\pict", 0) != 0) continue;
    ++pictures;
    EXPECT_EQ(line.rfind("\\tab {\\pict\\wmetafile8\\picw13650\\pich8015\\picwgoal8000\\pichgoal4500 ", 0), 0u);
    // 68 characters of prefix, two digits per metafile byte and the closing brace. The pixels take
    // 516 x 303 x 3 = 469,044 bytes, with no row padding since 1,548 divides by 4; 106 bytes
    // before them and 6 after make 469,156.
    EXPECT_EQ(line.size(), 68 + 2 * 469156u + 1);
    EXPECT_EQ(line.substr(line.size() - 13), "030000000000}");
  }
  EXPECT_EQ(pictures, 7);

  const auto read = platform::rtf::read_rtf(ReadBytes(base() + "cha"));
  ASSERT_TRUE(read.document);
  std::vector<platform::rtf::Picture> found;
  for (const auto& p : read.document->paragraphs)
    for (const auto& run : p.runs)
      if (run.picture) found.push_back(*run.picture);
  ASSERT_EQ(found.size(), 7u);
  const platform::rtf::Picture& zone = found[2];
  EXPECT_EQ(zone.kind, platform::rtf::PictureKind::WindowsMetafile);
  EXPECT_EQ(zone.kind_parameter, 8);
  EXPECT_EQ(zone.width, 13650);
  EXPECT_EQ(zone.height, 8015);
  EXPECT_EQ(zone.goal_width, 8000);
  EXPECT_EQ(zone.goal_height, 4500);
  ASSERT_EQ(zone.hex.size(), 2 * 469156u);
  // The metafile header gives the file size in 16-bit words, low byte first: 52940300 is 0x39452,
  // or 234,578 words, which is 469,156 bytes. Another picture size would change these digits.
  EXPECT_EQ(zone.hex.substr(0, 48), "0100090000035294030000003c9403000000050000000b02");
  // The red picture area: every pixel blue 0, green 0, red 255.
  const std::size_t pixels = (78 + 78 + 56);
  EXPECT_EQ(zone.hex.substr(pixels, 12), "0000ff0000ff");
  EXPECT_EQ(zone.hex.substr(zone.hex.size() - 18), "0000ff030000000000");
  // The climate charts drew nothing on the white area.
  EXPECT_EQ(found[0].hex.substr(pixels, 12), "ffffffffffff");
}

TEST_F(ChartedProtocolTest, ZoneChartsFollowTheOptionsAndTheZoneNumber) {
  struct Case {
    int free_float, nominal;
    std::string zone;
    std::vector<std::string> calls;
    int note;  // the note of the zone climate chart; 0 for none
  };
  // Free floating adds a chart before the climate one, while the nominal option replaces the
  // climate chart and its note. Spaces round the number are accepted; zone 0 and a zone above the
  // count, here 2, get nothing.
  const std::vector<Case> cases = {
      {0, 0, "2", {"climate 2"}, 19957},
      {0, 1, "2", {"nominal 2"}, 19994},
      {1, 0, " 1 ", {"free 1", "climate 1"}, 19957},
      {1, 0, "0", {}, 0},
      {0, 0, "0", {}, 0},
      {1, 1, "3", {}, 0},
  };
  writeTask(2);
  for (const Case& c : cases) {
    recorder.calls.clear();
    writeProtocol({"{\\rtf1", ZoneLine(c.zone), "\\par }"});
    ASSERT_TRUE(build(2, c.nominal, c.free_float, recorder.all())) << c.zone;
    EXPECT_EQ(recorder.calls, c.calls) << c.free_float << c.nominal << c.zone;
    const std::string text = ReadBytes(base() + "cha");
    const auto has = [&](int id) { return text.find(platform::text::cp1250_from_utf8(str(id))) != std::string::npos; };
    // Strings 19992 and 19993 accompany the free-floating chart, so they must appear exactly when
    // that chart was drawn.
    EXPECT_EQ(has(19992), c.free_float == 1 && !c.calls.empty());
    EXPECT_EQ(has(19993), c.free_float == 1 && !c.calls.empty());
    if (c.note) {
      EXPECT_TRUE(has(c.note)) << c.note;
    }
    EXPECT_EQ(has(19956), c.note != 0);
  }
}

TEST_F(ChartedProtocolTest, ChartsThatDrawNothingAreLeftOut) {
  writeTask(1);
  fs::remove(dir.path() / "Dum_HodinovaData_Zona01.csv");
  writeProtocol({"{\\rtf1", ZoneLine("1"), "\\par " + str(19943), "\\par " + str(19949), "\\par }"});
  ProtocolChartDrawers drawers = recorder.all();
  drawers.delivered_energy = recorder.task("delivered", false);
  drawers.delivered_primary = nullptr;
  ASSERT_TRUE(build(1, 0, 0, drawers));
  // No hourly file of zone 1: no zone chart; the failed daily chart takes the monthly one with it.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"delivered 1"}));
  // Equal bytes show that a chart left out takes its title and spacing lines with it, not just its
  // picture.
  EXPECT_EQ(ReadBytes(base() + "cha"), ReadBytes(base() + "out"));
}

TEST_F(ChartedProtocolTest, LastIncludedZoneFeedsTheBuildingCharts) {
  task.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
  task.add<ZoneRecordLayout>().set_u8("Zahrnout", 1);
  task.add<ZoneRecordLayout>().set_u8("Zahrnout", 0);
  (void)task.write();
  // Zones 1 and 2 are included and zone 3 is not, so the answer is 2 and not the zone count. The
  // need chart below is requested although no hourly file exists: the check for that file applies
  // to the charts of zone lines.
  EXPECT_EQ(LastIncludedZone(host, base()), 2);
  writeProtocol({"\\par " + str(19938)});
  ASSERT_TRUE(build(3, 0, 0, recorder.all()));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"need 2"}));
  fs::remove(base() + "DT2");
  EXPECT_EQ(LastIncludedZone(host, base()), 0);
}

TEST_F(ChartedProtocolTest, FailuresLeaveNoChartedCopyAndTheProtocolUntouched) {
  writeTask(1);
  writeProtocol({"{\\rtf1", kZoneLinePrefix + str(19955) + " bez čísla", "\\par }"});
  const std::string protocol = ReadBytes(base() + "out");
  // A zone line without its number.
  const auto bad = BuildChartedProtocol(host, {base(), 1, 0, 0}, recorder.all(), rasterizer);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), ChartedProtocolError::BadZoneLine);
  EXPECT_FALSE(fs::exists(base() + "cha"));
  EXPECT_EQ(ReadBytes(base() + "out"), protocol);

  // The charted copy cannot be created: the launch goes on with the protocol as it is.
  writeProtocol({"{\\rtf1", "\\par }"});
  // A directory in the copy's place keeps the file from being opened. It is removed afterwards so
  // that the last check of this test can tell that nothing was created.
  fs::create_directory(base() + "cha");
  EXPECT_EQ(BuildChartedProtocol(host, {base(), 1, 0, 0}, recorder.all(), rasterizer).error(),
            ChartedProtocolError::NotOpened);
  fs::remove(base() + "cha");

  // No task data: the message, nothing written.
  fs::remove(base() + "DT1");
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Contains(str(3065)), vbf::MsgResult::OK);
  EXPECT_EQ(BuildChartedProtocol(host, {base(), 1, 0, 0}, recorder.all(), rasterizer).error(),
            ChartedProtocolError::NoTaskData);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_FALSE(fs::exists(base() + "cha"));
}

// Drawers that may run on any thread: each zone's chart a colour of its own, the zone read from the
// arguments only; the building charts as the recorder draws them.
ProtocolChartDrawers ZoneColourDrawers(Recorder& recorder, std::atomic<int>& zone_charts) {
  ProtocolChartDrawers d = recorder.all();
  const auto zone_chart = [&zone_charts](int shade) {
    return [&zone_charts, shade](platform::draw::Canvas& c, const std::string&, int zone) {
      ++zone_charts;
      // The colour names both the zone and the kind of chart: zone 2's climate chart is (80, 20,
      // 0), so pictures put in the wrong place change the bytes. 40 * zone fits a byte up to zone
      // 6.
      c.fillBox(0, 0, c.scaleWidth(), c.scaleHeight(),
                platform::draw::rgb(static_cast<std::uint8_t>(40 * zone), static_cast<std::uint8_t>(shade), 0));
      // The box is already painted and the call counted at this point; the false result alone has
      // to keep the picture out.
      return zone != 4;  // zone 4 draws nothing
    };
  };
  d.zone_free_floating = zone_chart(10);
  d.zone_climate = zone_chart(20);
  d.zone_climate_nominal = zone_chart(30);
  return d;
}

// Drawn ahead on threads, the charted copy holds the same bytes as drawn in turn: zones in and out of
// the order of their lines, one listed twice, one without its hourly file, one whose chart draws nothing.
TEST_F(ChartedProtocolTest, ZoneChartsDrawnAheadGiveTheCopyDrawnInTurn) {
  writeTask(5);
  fs::remove(dir.path() / "Dum_HodinovaData_Zona03.csv");
  writeProtocol({"{\\rtf1", "\\par " + str(19938), ZoneLine("2"), ZoneLine("1"), ZoneLine("3"), ZoneLine("4"),
                 ZoneLine("5"), ZoneLine("2"), ZoneLine("7"), "\\par " + str(19943), "\\par }"});
  for (const int free_float : {0, 1}) {
    std::atomic<int> in_turn_charts{0}, ahead_charts{0};
    ASSERT_TRUE(build(5, 0, free_float, ZoneColourDrawers(recorder, in_turn_charts)));
    const std::string in_turn = ReadBytes(base() + "cha");
    for (const unsigned threads : {1u, 3u}) {
      ahead_charts = 0;
      ASSERT_TRUE(build(5, 0, free_float, ZoneColourDrawers(recorder, ahead_charts), {nullptr, threads}));
      // A plain comparison, since EXPECT_EQ would print both copies on a mismatch, with 938,312
      // digits for each picture.
      EXPECT_TRUE(ReadBytes(base() + "cha") == in_turn) << free_float << " " << threads;
      // Drawing ahead must make as many drawings as drawing in turn: the second line of zone 2 is
      // drawn again, and zones 3 and 7 are not drawn at all.
      EXPECT_EQ(ahead_charts.load(), in_turn_charts.load());
    }
    EXPECT_EQ(in_turn_charts.load(), free_float == 1 ? 10 : 5);  // zones 2, 1, 4, 5 and 2 again
  }
}

// The turn runs on the calling thread only: before each chart it draws there, and while it waits for
// a zone drawn ahead. A zone routine's fault reaches the caller as when drawn in turn.
TEST_F(ChartedProtocolTest, TheTurnStaysOnTheCallingThreadAndAZoneFaultReachesTheCaller) {
  writeTask(2);
  writeProtocol({"{\\rtf1", "\\par " + str(19938), ZoneLine("1"), ZoneLine("2"), "\\par }"});
  const std::thread::id caller = std::this_thread::get_id();
  int turns = 0;
  bool elsewhere = false;
  const auto turn = [&] {
    ++turns;
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
  };
  ProtocolChartDrawers drawers = recorder.all();
  drawers.zone_climate = [](platform::draw::Canvas&, const std::string&, int zone) {
    // Zone 1 finishes well after zone 2 although its line comes first, so the caller has to wait
    // for it, and the turn must keep being called during that wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(zone == 1 ? 120 : 0));
    return true;
  };
  ASSERT_TRUE(build(2, 0, 0, drawers, {turn, 2}));
  EXPECT_FALSE(elsewhere);
  EXPECT_GE(turns, 1 + 3);  // the need chart, then every 20 ms of the first zone's 120

  turns = 0;
  ASSERT_TRUE(build(2, 0, 0, drawers, {turn, 0}));
  EXPECT_EQ(turns, 3);  // before each chart: the need and the two zones

  drawers.zone_climate = [](platform::draw::Canvas&, const std::string&, int zone) -> bool {
    if (zone == 2) throw std::runtime_error("zone 2");
    return true;
  };
  // With 0 threads the fault is thrown on the calling thread. With 2 it has to be carried over
  // from the drawing thread, because an exception that leaves a std::thread's function ends the
  // program; type and message must both survive.
  for (const unsigned threads : {0u, 2u}) {
    try {
      (void)build(2, 0, 0, drawers, {nullptr, threads});
      ADD_FAILURE() << "no fault " << threads;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "zone 2");
    }
  }
}

}  // namespace
}  // namespace taskwindow
