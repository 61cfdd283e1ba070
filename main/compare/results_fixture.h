// results_fixture.h: the comparison's part of a task's XML results, for its tests and layout check.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace compare::fixture {

// Writes a small results file with the nodes that LoadVariantValues reads, replacing a file
// already at the path; the default version is the one that function accepts. Texts go in
// unescaped, so they must already be valid inside an XML element.
inline void WriteVariantResults(const std::filesystem::path& path, const std::string& name, const std::string& h,
                                const std::string& need, const std::string& delivered,
                                const std::string& version = "2023.0") {
  // The stream is a temporary, closed at the end of this statement, so the file can be read
  // straight after the call.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Building><DataVersion>" << version << "</DataVersion><Name>"
      << name << "</Name><evlBuilding><HeatTransferCoeffs><H>" << h
      << "</H></HeatTransferCoeffs><EnergyNeedForHeating><QHnd_EnergyRelArea>" << need
      << "</QHnd_EnergyRelArea></EnergyNeedForHeating><EnergyUse><Qfuel_EnergyRelArea>" << delivered
      << "</Qfuel_EnergyRelArea></EnergyUse></evlBuilding></Building>\n";
}

}  // namespace compare::fixture
