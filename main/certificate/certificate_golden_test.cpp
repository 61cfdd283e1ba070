// The certificate's and the envelope label's data files of the bundled examples, computed with the
// reference building by the calculation module, against their checked-in goldens: under both decimal separators, under the C and
// the Czech locale (the numbers never follow the process locale), dated on a fixed day with the
// Czech short date.
//
// To record the goldens after a deliberate change, run the test with KALORIN_GOLDEN_OUT=<folder>: it
// writes the data files it made there for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/xml_file_read.h"
#include "examples/example_run_support.h"
#include "main/certificate/certificate_run.h"
#include "main/certificate/envelope_label_run.h"
#include "main/certificate/measures_record.h"
#include "main/taskwindow/result_summary.h"
#include "testsupport/headless_host.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace certificate {
namespace {

namespace fs = std::filesystem;

struct Example {
  const char* name;
  const char* zones;
};

constexpr const char* kCzech = "cs_CZ.UTF-8";

// 15 March 2026, noon local time.
std::time_t FixedDay() {
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 2;
  day.tm_mday = 15;
  day.tm_hour = 12;
  day.tm_isdst = -1;
  return std::mktime(&day);
}

// The process and its environment under `locale`, the short date always Czech.
void UseLocale(const char* locale) {
  unsetenv("LC_ALL");
  unsetenv("LANGUAGE");
  setenv("LANG", locale, 1);
  setenv("LC_NUMERIC", locale, 1);
  setenv("LC_TIME", kCzech, 1);
  std::setlocale(LC_ALL, locale);
}

class CertificateGolden : public testsupport::HeadlessTest, public ::testing::WithParamInterface<Example> {
 protected:
  ~CertificateGolden() override { std::setlocale(LC_ALL, "C"); }

  // The data file of the computed task as the certificate run writes it, options left at their defaults.
  std::string DataFileOf(const std::string& base, char separator) {
    const std::optional<common::records::TaskRecord> task = ReadTaskRecord(base + "DT1");
    EXPECT_TRUE(task.has_value());
    common::CXMLFileRead reader(host);
    EXPECT_TRUE(taskwindow::OpenTaskResults(reader, base));
    CertificateOptions options;
    options.Confirmed = true;
    const CertificateSource source{reader, *task, options, separator};
    DataFile file;
    EXPECT_TRUE(WriteCertificateData(file, source, host, FixedDay()));
    const fs::path written = dir.path() / "written.pd5";
    EXPECT_TRUE(file.save(written));
    return testsupport::ReadWholeFile(written);
  }

  // The envelope label's data file of the computed task: a new residential building, θe −15 °C,
  // θim 20 °C, no recommended variant.
  std::string LabelDataFileOf(const std::string& base, char separator) {
    const auto results = LabelTaskResults(host, base);
    EXPECT_TRUE(results.has_value());
    if (!results) return {};
    const auto input = LabelInputOf(host, base, *results, {LabelBuildingType::NewResidential, -15, 20, ""}, separator,
                                    FixedDay());
    EXPECT_TRUE(input.has_value());
    if (!input) return {};
    DataFile file;
    WriteEnvelopeLabel(file, *input);
    const fs::path written = dir.path() / "written.pd2";
    EXPECT_TRUE(file.save(written));
    return testsupport::ReadWholeFile(written);
  }

  // The certificate data file of the example computed with the reference building, under the C locale.
  std::string ComputedDataFile(const Example& example, char separator) {
    UseLocale("C.UTF-8");
    fs::create_directories(dir.path() / "task");
    const std::string base = examples::CopyPreparedTask(dir.path() / "task", example.name);
    EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, example.zones, true, false)), 0);
    return DataFileOf(base, separator);
  }

  testsupport::TempDir dir;
};

TEST_P(CertificateGolden, DataFileKeepsItsBytes) {
  if (!std::setlocale(LC_ALL, kCzech)) GTEST_SKIP() << "no Czech locale on this machine";
  const Example example = GetParam();
  UseLocale("C.UTF-8");
  fs::create_directories(dir.path() / "task");
  const std::string base = examples::CopyPreparedTask(dir.path() / "task", example.name);
  const fs::path errors = dir.path() / "module.stderr";
  ASSERT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, example.zones, true, false), errors), 0)
      << testsupport::ReadWholeFile(errors);

  for (const char separator : {',', '.'}) {
    for (const char* kind : {"pd5", "pd2"}) {
      const std::string golden_name =
          std::string(example.name) + (separator == ',' ? "_comma." : "_dot.") + kind;
      const fs::path golden = fs::path(CERTIFICATE_GOLDEN_DIR) / golden_name;
      for (const char* locale : {"C.UTF-8", kCzech}) {
        UseLocale(locale);
        const std::string actual =
            kind == std::string("pd5") ? DataFileOf(base, separator) : LabelDataFileOf(base, separator);
        if (const char* out = std::getenv("KALORIN_GOLDEN_OUT")) {
          fs::create_directories(out);
          std::ofstream(fs::path(out) / golden_name, std::ios::binary) << actual;
        }
        EXPECT_TRUE(fs::exists(golden)) << golden;
        EXPECT_TRUE(testsupport::ReadWholeFile(golden) == actual)
            << golden_name << " differs under " << locale << " (KALORIN_GOLDEN_OUT writes what was made)";
      }
    }
  }
}

// The first page's carrier shares make the whole delivered energy: the carriers, the PV electricity the
// building uses, and whatever else the building makes and uses, within the rounding of one decimal.
class FirstPageShares : public CertificateGolden {};

TEST_P(FirstPageShares, CarrierSharesAddToTheWhole) {
  const Example example = GetParam();
  std::istringstream data(ComputedDataFile(example, ','));
  double shares = 0;
  std::size_t lines = 0;
  bool in_block = false;
  for (std::string line; std::getline(data, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("$$", 0) == 0) {
      in_block = line == "$$__PrvniStranka_2_RozdeleniDodaneEnergie";
      continue;
    }
    if (!in_block) continue;
    const auto first = line.find('|'), second = line.find('|', first + 1);
    ASSERT_NE(second, std::string::npos) << line;
    std::string share = line.substr(first + 1, second - first - 1);
    std::replace(share.begin(), share.end(), ',', '.');
    shares += std::stod(share);
    ++lines;
  }
  EXPECT_GT(lines, 0u);
  EXPECT_NEAR(shares, 100.0, 0.1) << example.name;
}

// Sections B and C list one energy by carrier (rows) and by purpose (the building's line): as written,
// every row makes its total, every purpose column the building's figure and the rows the building's
// total, in MWh and in per cent alike, and the building's specific values make its total one.
class TablesAddUp : public CertificateGolden {};

// The numbers of a value line after `skip` leading fields, "-" read as 0, in whole units of the last
// decimal shown ("12.30" is 1230, "66.9 %" is 669).
std::vector<long> Units(const std::string& line, std::size_t skip) {
  std::vector<long> out;
  std::stringstream fields(line);
  std::size_t index = 0;
  for (std::string field; std::getline(fields, field, '|'); ++index) {
    if (index < skip) continue;
    if (field.ends_with(" %")) field.resize(field.size() - 2);
    field.erase(std::remove(field.begin(), field.end(), '.'), field.end());
    out.push_back(field == "-" ? 0 : std::stol(field));
  }
  return out;
}

TEST_P(TablesAddUp, RowsAndColumnsMakeTheirTotals) {
  const Example example = GetParam();
  std::istringstream data(ComputedDataFile(example, '.'));
  // Per section: the carrier rows (share and value of 7 purposes and the total) and the building's line.
  struct Table {
    std::vector<std::vector<long>> rows;
    std::vector<long> building;
  };
  Table b, c;
  Table* rows = nullptr;
  Table* building = nullptr;
  std::size_t skip = 0;
  for (std::string line; std::getline(data, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("$$")) {
      rows = building = nullptr;
      if (line == "$$B_CelkovaDodanaEnergie_1_Paliva" || line == "$$B_CelkovaDodanaEnergie_2a_EnergieOkolnihoProstredi")
        rows = &b, skip = 1;
      if (line == "$$C_NeobnovitelnaPrimarniEnergie_1_Energonositele") rows = &c, skip = 2;
      if (line == "$$B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie") building = &b;
      if (line == "$$C_NeobnovitelnaPrimarniEnergie_2_NeobnovitelnaPrimarniEnergie") building = &c;
      continue;
    }
    if (rows) rows->rows.push_back(Units(line, skip));
    if (building) building->building = Units(line, 0);
  }
  for (const auto& [name, table] : {std::pair{"B", &b}, std::pair{"C", &c}}) {
    SCOPED_TRACE(std::string(example.name) + " section " + name);
    ASSERT_FALSE(table->rows.empty());
    ASSERT_EQ(table->building.size(), 24u);
    std::vector<long> columns(16, 0);
    for (const auto& row : table->rows) {
      ASSERT_EQ(row.size(), 16u);
      long shares = 0, values = 0;
      for (std::size_t p = 0; p < 7; ++p) {
        shares += row[2 * p];
        values += row[2 * p + 1];
      }
      EXPECT_EQ(shares, row[14]);
      EXPECT_EQ(values, row[15]);
      for (std::size_t k = 0; k < 16; ++k) columns[k] += row[k];
    }
    long shares = 0, specific = 0, values = 0;
    for (std::size_t p = 0; p < 8; ++p) {
      EXPECT_EQ(columns[2 * p], table->building[3 * p]) << "share of purpose " << p;
      EXPECT_EQ(columns[2 * p + 1], table->building[3 * p + 2]) << "value of purpose " << p;
      if (p == 7) break;
      shares += table->building[3 * p];
      specific += table->building[3 * p + 1];
      values += table->building[3 * p + 2];
    }
    EXPECT_EQ(shares, table->building[21]);
    EXPECT_EQ(specific, table->building[22]);
    EXPECT_EQ(values, table->building[23]);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, TablesAddUp,
                         ::testing::Values(Example{"RodinnyDum", "01"}, Example{"DvouzonovyDum", "02"},
                                           Example{"BytovyDum", "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Examples, FirstPageShares,
                         ::testing::Values(Example{"RodinnyDum", "01"}, Example{"DvouzonovyDum", "02"},
                                           Example{"BytovyDum", "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Examples, CertificateGolden,
                         ::testing::Values(Example{"RodinnyDum", "01"}, Example{"DvouzonovyDum", "02"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace certificate
