// results_xml_test_support.h: small hand-written XML results files for the tests of the readers.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace taskwindow {

// <Building> with the data version and the given inner elements.
inline void WriteResultsXml(const std::filesystem::path& path, const std::string& inner,
                            const std::string& version = "2023.0") {
  std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Building><DataVersion>"
                                        << version << "</DataVersion>" << inner << "</Building>\n";
}

}  // namespace taskwindow
