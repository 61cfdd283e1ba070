// An office heated by a gas cogeneration unit, its hot water from an air/water heat pump, cooled and
// with PV, entered through the pages and computed as the task window computes it. Its results' carriers
// with the unit's fuel for the electricity the building does not use make its delivered energy, the
// unit's electricity and that fuel follow from its heat and efficiencies, and the certificate's first
// page shares and the register export's carrier shares make the whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/xml_file_read.h"
#include "examples/example_run_support.h"
#include "examples/page_entry_driver.h"
#include "main/certificate/certificate_run.h"
#include "main/certificate/measures_record.h"
#include "main/taskwindow/result_summary.h"
#include "testsupport/headless_host.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace entry = examples::entry;

class CogenerationOffice : public testsupport::HeadlessTest {
 protected:
  // The office entered and computed with its reference building; the task base.
  std::string ComputedTask() {
    examples::UseFixedLocale();
    std::ostringstream errors;
    EXPECT_TRUE(entry::WriteEntered(entry::CogenerationOfficeEntry(), dir.path(), errors)) << errors.str();
    const std::string base = (dir.path() / "KancelarKogenerace" / "KancelarKogenerace.").string();
    EXPECT_EQ(testsupport::RunProgram({PREPARE_PATH, base}), 0);
    EXPECT_EQ(testsupport::RunProgram(examples::ModuleArguments(base, "1", true, false)), 0);
    return base;
  }

  testsupport::TempDir dir;
};

TEST_F(CogenerationOffice, CarriersUnitAndCertificateMakeTheDeliveredEnergy) {
  const std::string base = ComputedTask();
  const std::string xml = examples::ReadFile(base + "exm");
  const auto value = [&](const std::string& parent, const std::string& tag) {
    const auto v = examples::EvaluatedBuildingValue(xml, parent, tag);
    EXPECT_TRUE(v.has_value()) << parent << "/" << tag;
    return v.value_or(0);
  };
  // MWh/rok. The unit: 53 % heat, 30 % electricity; its heat for heating of some 4,2 MWh.
  const double heat = value("CHP_HeatProduction", "CHP_Heat_Annual");
  const double electricity = value("CHP_ElectrProduction", "CHP_ElProd_Annual");
  const double used = value("CHP_ElectrUsedIn", "CHP_ElUse_Annual");
  const double compensation = value("ExportElectr_Total", "QfuelK_Annual");
  EXPECT_NEAR(heat, 4.2, 0.4);
  EXPECT_NEAR(electricity, heat / 0.53 * 0.30, 0.002 * electricity);
  // The fuel is split by the total efficiency: the electricity's share less the electricity used.
  EXPECT_NEAR(compensation, heat * 0.30 / (0.53 * 0.83) - used, 0.005);
  EXPECT_GT(used, 0.1);

  const double total = value("Qfuel_Total", "Qfuel_Annual");
  const int count = static_cast<int>(value("EnergyCarriers", "TotNumber"));
  double carriers = 0;
  for (int i = 1; i <= count; ++i) carriers += value("EnergyCarrier" + std::to_string(i), "Qfuel_Total");
  EXPECT_NE(xml.find("<Name>energie okolního prostředí</Name>"), std::string::npos) << "the heat pump's ambient heat";
  EXPECT_NEAR(carriers + compensation, total, 0.002);

  // The certificate's data file as the certificate run writes it, options at their defaults.
  const auto task = certificate::ReadTaskRecord(base + "DT1");
  ASSERT_TRUE(task.has_value());
  common::CXMLFileRead reader(host);
  ASSERT_TRUE(taskwindow::OpenTaskResults(reader, base));
  certificate::CertificateOptions options;
  options.Confirmed = true;
  certificate::DataFile file;
  ASSERT_TRUE(certificate::WriteCertificateData(file, {reader, *task, options, '.'}, host, std::time(nullptr)));
  double shares = 0;
  bool in_block = false;
  for (const std::string& line : file.lines()) {
    if (line.rfind("$$", 0) == 0) {
      in_block = line == "$$__PrvniStranka_2_RozdeleniDodaneEnergie";
      continue;
    }
    if (!in_block) continue;
    const auto first = line.find('|');
    shares += std::stod(line.substr(first + 1, line.find('|', first + 1) - first - 1));
  }
  EXPECT_NEAR(shares, 100.0, 0.1);

  // The register export: the unit's fuel for the electricity not used in the building is gas.
  const std::string enex = examples::ReadFile(base.substr(0, base.size() - 1) + "_DataProENEX.xml");
  double register_shares = 0;
  const std::string close = "</energonositelPodil>";
  for (auto end = enex.find(close); end != std::string::npos; end = enex.find(close, end + 1))
    register_shares += std::stod(enex.substr(enex.rfind('>', end) + 1, end - enex.rfind('>', end) - 1));
  EXPECT_NEAR(register_shares, 100.0, 0.05);
  const std::string gas = "<energonositelPodil energonositel=\"Zemní plyn\">";
  const auto at = enex.find(gas);
  ASSERT_NE(at, std::string::npos);
  const double gas_fuel = value("EnergyCarrier1", "Qfuel_Total") + compensation;
  EXPECT_NEAR(std::stod(enex.substr(at + gas.size())), gas_fuel / total * 100, 0.02);
}

}  // namespace
