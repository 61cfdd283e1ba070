// input_check.cpp: the blocks every document has and the fields that must be numbers.
#include "pdfgen/input_check.h"

#include "pdfgen/certificate_schema.h"
#include "pdfgen/document_layout.h"

namespace pdfgen {
namespace {

std::string DamagedReason(const std::string& why) { return "Datový soubor je poškozen: " + why; }

// A number as the writers give it: "-" or empty where none applies, a share with " %".
bool IsNumberField(std::string field) {
  if (field.empty() || field == "-") return true;
  if (field.ends_with(" %")) field.resize(field.size() - 2);
  bool ok = false;
  (void)FieldNumber(field, ok);
  return ok;
}

std::string NotANumber(const std::string& heading, const std::string& field) {
  return DamagedReason("v části „" + heading + "“ stojí „" + field + "“ místo čísla.");
}

// Fields of a block checked against a kind mask ('n' number); the mask runs over the fields of every
// line in turn for value blocks and restarts at each line for tables.
// `textLines`: lines without "|" are paragraphs between the table rows and are not checked.
std::string CheckFields(const DataBlock& block, const std::string& heading, const std::string& mask, bool perLine,
                        std::size_t firstLine = 0, bool textLines = false) {
  std::size_t at = 0;
  for (std::size_t l = firstLine; l < block.lines.size(); ++l) {
    if (perLine) at = 0;
    if (block.lines[l].empty() || block.lines[l] == "#!#%#!#") {
      if (!perLine) ++at;  // an empty value still takes its place
      continue;
    }
    if (textLines && block.lines[l].find('|') == std::string::npos) continue;
    for (const auto& field : SplitFields(block.lines[l])) {
      if (at < mask.size() && mask[at] == 'n' && !IsNumberField(field)) return NotANumber(heading, field);
      ++at;
    }
  }
  return {};
}

std::string CheckCertificate(const std::vector<DataBlock>& blocks) {
  for (const auto& name : RequiredCertificateBlocks())
    if (!FindBlock(blocks, name)) return DamagedReason("chybí část „" + std::string(FindCertificateBlock(name)->heading) + "“.");
  for (const auto& block : blocks) {
    if (block.name.ends_with("_NeniRelevantni")) continue;
    const BlockSchema* schema = FindCertificateBlock(block.name);
    if (!schema || schema->fields.empty()) continue;
    const bool perLine = (schema->kind != BlockKind::Values && schema->kind != BlockKind::Hidden) ||
                         block.name == "__PrvniStranka_2_RozdeleniDodaneEnergie";
    const std::size_t first = schema->kind == BlockKind::Envelope || schema->kind == BlockKind::TextThenTable ? 1 : 0;
    if (schema->kind == BlockKind::Envelope && !block.lines.empty() && !IsNumberField(block.lines.front()))
      return NotANumber(schema->heading, block.lines.front());
    if (auto error = CheckFields(block, schema->heading, schema->fields, perLine, first, schema->kind == BlockKind::Mixed);
        !error.empty())
      return error;
  }
  return {};
}

struct LabelBlock {
  const char* name;
  const char* heading;
  const char* mask;
  bool perLine;
};

std::string CheckLabel(const std::vector<DataBlock>& blocks) {
  static const LabelBlock label[] = {
      {"IdentifikacniUdaje", "Identifikační údaje", "", false},
      {"CharakteristikaBudovy", "Charakteristika budovy", "nnntnn", false},
      {"CharakteristikaEnergetickyVyznamnychUdajuOchlazovanychKontrukci",
       "Charakteristika energeticky významných údajů ochlazovaných konstrukcí", "tnnnnnn", true},
      {"StanoveniProstupuTeplaObalkyBudovy", "Stanovení prostupu tepla obálky budovy", "nntnnnt", false},
      {"KlasifikacniTridyProstupuTeplaObalkyHodnoceneBudovy", "Klasifikační třídy prostupu tepla obálky hodnocené budovy",
       "nnnnnnt", false},
      {"UdajeOZpracovani", "Údaje o zpracování", "", false},
      {"Konec", "Energetický štítek obálky budovy", "ttntntnntnnnnnnnnnt", false},
  };
  for (const auto& b : label) {
    const DataBlock* block = FindBlock(blocks, b.name);
    if (!block) return DamagedReason("chybí část „" + std::string(b.heading) + "“.");
    if (auto error = CheckFields(*block, b.heading, b.mask, b.perLine); !error.empty()) return error;
  }
  return {};
}

}  // namespace

std::string CheckDataBlocks(const std::vector<DataBlock>& blocks) {
  return IsLabel(blocks) ? CheckLabel(blocks) : CheckCertificate(blocks);
}

}  // namespace pdfgen
