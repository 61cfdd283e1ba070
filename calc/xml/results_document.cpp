// results_document.cpp: the file name, the start and the end of the results document.
#include "calc/xml/results_document.h"

#include "calc/frame/protocol_texts.h"
#include "calc/xml/result_numbers.h"
#include "calc/xml/results_serializer.h"

namespace calc {
namespace {

using platform::xml::Node;

bool AppendValue(Node parent, const char* name, const std::string& value) {
  auto child = parent.append_element(name);
  return child && (value.empty() || child->set_text(value));
}

}  // namespace

std::filesystem::path ResultsFilePath(const std::string& task_prefix) { return task_prefix + "exm"; }

bool SavesAfterEvaluatedBuilding(bool reference_switch, bool systems_incomplete, bool mean_u_only) {
  return !reference_switch || (systems_incomplete && !mean_u_only);
}

std::optional<Node> StartResultsDocument(platform::xml::Document& document, const ResultsRootValues& values,
                                         char decimal_separator) {
  document = platform::xml::Document();
  auto root = document.create_document_element("Building");
  if (!root || !WriteResultsRootElements(*root, values, decimal_separator)) return std::nullopt;
  return root->append_element("evlBuilding");
}

bool WriteMeanTransmittance(Node evl_building, float ht, float envelope_area, char decimal_separator) {
  const auto mean = evl_building.append_element("MeanTransmittance");
  if (!mean) return false;
  const double uem = envelope_area > 0.0f ? static_cast<double>(ht) / envelope_area : 0.0;
  return AppendValue(*mean, "Ht", GeneralText(ht, decimal_separator)) &&
         AppendValue(*mean, "A", GeneralText(envelope_area, decimal_separator)) &&
         AppendValue(*mean, "Uem", FixedText(static_cast<float>(uem), 2, decimal_separator));
}

bool FinishResultsDocument(platform::xml::Document& document, const std::string& elapsed_time,
                           const std::filesystem::path& path) {
  const Node root = document.document_element();
  if (!root || !AppendValue(root, "ElapsedCalculationTime", elapsed_time)) return false;
  return SaveResultsDocument(document, path);
}

}  // namespace calc
