// document_layout.cpp: the certificate's protocol pages block by block, and the choice of document.
#include "pdfgen/document_layout.h"

#include <algorithm>
#include <optional>

#include "pdfgen/certificate_schema.h"
#include "pdfgen/first_page_layout.h"
#include "pdfgen/label_layout.h"

namespace pdfgen {
namespace {

constexpr const char* kNotRelevant = "_NeniRelevantni";
constexpr const char* kTextMarker = "#!#%#!#";  // separates the texts of one block

std::string BaseName(const std::string& name) {
  return name.ends_with(kNotRelevant) ? name.substr(0, name.size() - std::string(kNotRelevant).size()) : name;
}

// A first field marked "@@" is the total row of a table; the mark is not printed.
std::vector<std::string> TableFields(const std::string& line, bool& total) {
  auto fields = SplitFields(line);
  total = fields.front().starts_with("@@");
  if (total) fields.front().erase(0, 2);
  for (auto& field : fields) field = JoinedLines(PrintedField(field));
  return fields;
}

std::vector<ChartLine> ChartLines(const DataBlock& block) {
  std::vector<ChartLine> lines;
  for (const auto& line : block.lines) {
    const auto fields = SplitFields(line);
    bool ok = false;
    if (fields.size() != 3 || !IsColour(fields[2])) continue;
    const double value = FieldNumber(fields[1], ok);
    lines.push_back({JoinedLines(fields[0]), ok ? value : 0, ColourOf(fields[2])});
  }
  return lines;
}

// A column with no head and no field in any row is a place the data file keeps free: not printed.
void DropEmptyColumns(std::vector<std::string>& heads, std::vector<std::vector<std::string>>& rows) {
  for (std::size_t c = heads.size(); c-- > 0;) {
    const bool empty = heads[c].empty() && std::all_of(rows.begin(), rows.end(), [&](const auto& row) {
                         return c >= row.size() || row[c].empty();
                       });
    if (!empty) continue;
    heads.erase(heads.begin() + static_cast<std::ptrdiff_t>(c));
    for (auto& row : rows)
      if (c < row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
  }
}

// The verdict colours of the requirement tables (sections F and I) get their word as well, so that a
// grey copy or a print without background still says which requirement is met.
void AddVerdictWords(const BlockSchema& schema, std::vector<std::string>& fields) {
  const std::string name = schema.name;
  if (!name.starts_with("F_") && !name.starts_with("I_")) return;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!IsColour(fields[i])) continue;
    const char* word = fields[i] == "#189746" ? "splněno" : fields[i] == "#DB3435" ? "nesplněno" : nullptr;
    if (!word) continue;
    fields[i] += std::string(" ") + word;
  }
}

// `firstRow`: the place in its block of the first of these lines, for the names of the rows.
void LayOutTable(PageWriter& page, const BlockSchema& schema, const std::vector<std::string>& lines,
                 std::size_t firstRow = 0) {
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> totals;
  for (const auto& line : lines) {
    if (line.empty()) continue;
    bool total = false;
    rows.push_back(TableFields(line, total));
    AddVerdictWords(schema, rows.back());
    totals.push_back(total);
  }
  std::vector<std::string> heads = schema.labels;
  if (!schema.rowNames.empty()) {
    heads.insert(heads.begin(), schema.rowHead);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::size_t at = firstRow + r;
      rows[r].insert(rows[r].begin(), at < schema.rowNames.size() ? schema.rowNames[at] : std::string());
    }
  }
  DropEmptyColumns(heads, rows);
  std::size_t columns = heads.size();
  for (const auto& row : rows) columns = std::max(columns, row.size());
  page.table(heads, rows, columns > 12 ? PageWriter::kSmallEm - 1 : columns > 8 ? PageWriter::kSmallEm : PageWriter::kBodyEm,
             totals);
}

// Turned: the purposes down the side, each line's values across (its name over its columns).
void LayOutPurposes(PageWriter& page, const BlockSchema& schema, const DataBlock& block) {
  const std::size_t lead = static_cast<std::size_t>(schema.leadingFields), per = schema.labels.size();
  std::vector<std::string> heads{"Účel užití"};
  std::vector<std::vector<std::string>> lines;
  for (const auto& line : block.lines)
    if (!line.empty()) lines.push_back(SplitFields(line));
  for (auto& fields : lines) {
    fields.resize(std::max(fields.size(), lead + per * PurposesOfUse().size()));
    std::string name = lead > 0 ? fields[0] : std::string();
    if (lead > 1 && !fields[1].empty()) name += " (faktor " + fields[1] + ")";
    for (const auto& sub : schema.labels) heads.push_back(name.empty() ? sub : name + "<br />" + sub);
  }
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> totals;
  for (std::size_t p = 0; p < PurposesOfUse().size(); ++p) {
    std::vector<std::string> row{PurposesOfUse()[p]};
    for (const auto& fields : lines)
      for (std::size_t k = 0; k < per; ++k) row.push_back(fields[lead + p * per + k]);
    rows.push_back(std::move(row));
    totals.push_back(p + 1 == PurposesOfUse().size());
  }
  page.table(heads, rows, heads.size() > 9 ? PageWriter::kSmallEm : PageWriter::kBodyEm, totals);
}

// The specialist's contacts the data file leaves empty are completed in the PDF.
std::string CompletableField(const std::string& block, const std::string& label) {
  if (block != "K_EnergetickySpecialista_1_EnergetickySpecialista") return {};
  if (label == "Telefon") return "Telefon";
  if (label == "E-mail") return "Email";
  if (label == "Jméno a příjmení") return "JmenoSpecialisty";
  return {};
}

void LayOutValues(PageWriter& page, const BlockSchema& schema, const DataBlock& block) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> fieldNames;
  std::size_t at = 0;
  for (const auto& line : block.lines)
    for (const auto& field : SplitFields(line)) {
      const std::string label = at < schema.labels.size() ? schema.labels[at] : std::string();
      ++at;
      if (label.empty()) continue;  // a picture path or a field the document does not print
      pairs.emplace_back(label, JoinedLines(PrintedField(field)));
      fieldNames.push_back(CompletableField(schema.name, label));
    }
  page.labelledValues(pairs, 2, 0, fieldNames);
}

// The texts of a block, split at the marker lines.
std::vector<std::vector<std::string>> TextsOf(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> texts(1);
  for (const auto& line : lines) {
    if (line == kTextMarker) texts.emplace_back();
    else texts.back().push_back(line);
  }
  return texts;
}

bool IsBlank(const std::vector<std::string>& text) {
  return std::all_of(text.begin(), text.end(), [](const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; });
}

// Each text under its name, a name with its text's first line kept on one page; a blank text is left
// out. A block of other than one text per name (the section without a variant), or of the same text
// for every name (no proposal made), is printed once without names: that text answers for all.
void LayOutNamedTexts(PageWriter& page, const BlockSchema& schema, const std::vector<std::string>& lines) {
  const auto texts = TextsOf(lines);
  const bool same = texts.size() > 1 && std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t == texts.front(); });
  const bool named = texts.size() == schema.textNames.size() && !same;
  for (std::size_t i = 0; i < (same ? 1 : texts.size()); ++i) {
    if (IsBlank(texts[i])) continue;
    if (named) {
      page.room(2 * PageWriter::lineHeight(PageWriter::kBodyEm) + 4);
      page.textAt(PageWriter::kMargin, page.y(), schema.textNames[i], PageWriter::kBodyEm, true);
      page.gap(PageWriter::lineHeight(PageWriter::kBodyEm) + 1);
    }
    for (const auto& line : texts[i])
      if (line.find_first_not_of(' ') != std::string::npos) page.paragraph(line);
  }
}

// A text block with no text (the measures of section H left to the specialist) is a field to complete.
void LayOutText(PageWriter& page, const BlockSchema& schema, const DataBlock& block) {
  const bool empty = std::all_of(block.lines.begin(), block.lines.end(), [](const std::string& line) {
    return line == kTextMarker || line.find_first_not_of(' ') == std::string::npos;
  });
  if (empty && std::string(schema.name) == "H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie") {
    constexpr double kHeight = 90;
    page.room(kHeight + 4);
    page.box(PageWriter::kMargin, page.y(), PageWriter::kContentWidth, kHeight, platform::draw::rgb(150, 150, 150), std::nullopt);
    page.field("Opatreni", PageWriter::kMargin + 1, page.y() + 1, PageWriter::kContentWidth - 2, kHeight - 2, true);
    page.gap(kHeight + 2);
    return;
  }
  if (!schema.textNames.empty()) return LayOutNamedTexts(page, schema, block.lines);
  for (const auto& line : block.lines)
    if (line != kTextMarker) page.paragraph(line);
}

void LayOutMonthly(PageWriter& page, const DataBlock& block) {
  if (block.lines.size() < 2) return;
  const auto axis = SplitFields(block.lines[0]);
  const auto months = SplitFields(block.lines[1]);
  std::vector<MonthlySeries> series;
  for (std::size_t i = 2; i < block.lines.size(); ++i) {
    const auto fields = SplitFields(block.lines[i]);
    if (fields.size() < 2 || !IsColour(fields[1])) continue;
    MonthlySeries s{fields[0], ColourOf(fields[1]), {}};
    for (std::size_t m = 2; m < fields.size(); ++m) {
      bool ok = false;
      const double v = FieldNumber(fields[m], ok);
      s.values.push_back(ok ? std::optional<double>(v) : std::nullopt);
    }
    series.push_back(std::move(s));
  }
  page.monthlyChart(axis.empty() ? std::string() : axis[0],
                    axis.size() > 1 ? std::vector<std::string>(axis.begin() + 1, axis.end()) : std::vector<std::string>{}, months,
                    series);
}

void LayOutMixed(PageWriter& page, const BlockSchema& schema, const DataBlock& block) {
  std::vector<std::string> rows;
  std::size_t row = 0;
  auto flush = [&] {
    if (!rows.empty()) LayOutTable(page, schema, rows, row);
    row += rows.size();
    rows.clear();
  };
  if (!schema.textNames.empty()) {
    // The rows come first, then the texts, each under its name.
    std::size_t first_text = 0;
    while (first_text < block.lines.size() && block.lines[first_text].find('|') != std::string::npos)
      rows.push_back(block.lines[first_text++]);
    flush();
    LayOutNamedTexts(page, schema, std::vector<std::string>(block.lines.begin() + static_cast<std::ptrdiff_t>(first_text),
                                                            block.lines.end()));
    return;
  }
  for (const auto& line : block.lines) {
    if (line == kTextMarker) { flush(); continue; }
    if (line.find('|') != std::string::npos) { rows.push_back(line); continue; }
    flush();
    if (!line.empty()) page.paragraph(line);
  }
  flush();
}

void LayOutProtocolBlock(PageWriter& page, const DataBlock& block) {
  const std::string name = BaseName(block.name);
  const BlockSchema* schema = FindCertificateBlock(name);
  if (!schema || schema->kind == BlockKind::Hidden) return;
  // A heading stays with the start of what follows it: a section's title with its first block, a
  // subheading with the block after it, a heading with its table or chart.
  if (schema->kind == BlockKind::Section) {
    page.gap(4);
    // Section K, the document's end, goes to a page whole with the signature after it: its last
    // block alone on the last page would look like a stray leaf.
    page.room(name == "K_EnergetickySpecialista_0_Nadpis" ? 230 : 130);
    page.sectionHeading(schema->heading);
    return;
  }
  if (block.name.ends_with(kNotRelevant)) page.room(40);
  else if (schema->kind == BlockKind::Subheading) page.room(110);
  else page.room(schema->kind == BlockKind::Monthly ? 240 : schema->kind == BlockKind::Pie ? 140 : 90);
  page.heading(schema->heading);
  if (block.name.ends_with(kNotRelevant)) {
    page.paragraph("Není relevantní.");
    page.gap();
    return;
  }
  switch (schema->kind) {
    case BlockKind::Subheading: break;
    case BlockKind::Values: LayOutValues(page, *schema, block); break;
    case BlockKind::Table: LayOutTable(page, *schema, block.lines); break;
    case BlockKind::Text: LayOutText(page, *schema, block); break;
    case BlockKind::Pie: page.pieChart(ChartLines(block)); break;
    case BlockKind::Bars: page.barChart(ChartLines(block)); break;
    case BlockKind::Monthly: LayOutMonthly(page, block); break;
    case BlockKind::Envelope:
      if (!block.lines.empty()) page.labelledValues({{"Celková plocha konstrukcí (m²)", block.lines.front()}}, 2);
      LayOutTable(page, *schema, std::vector<std::string>(block.lines.begin() + std::min<std::size_t>(1, block.lines.size()), block.lines.end()));
      break;
    case BlockKind::TextThenTable:
      if (!block.lines.empty()) page.paragraph(block.lines.front());
      LayOutTable(page, *schema, std::vector<std::string>(block.lines.begin() + std::min<std::size_t>(1, block.lines.size()), block.lines.end()));
      break;
    case BlockKind::Mixed: LayOutMixed(page, *schema, block); break;
    case BlockKind::Purposes: LayOutPurposes(page, *schema, block); break;
    case BlockKind::Section:
    case BlockKind::Hidden: break;
  }
  page.gap();
}

LaidOutDocument LayOutCertificate(const std::vector<DataBlock>& blocks, const LayoutOptions& options) {
  LaidOutDocument document{"Průkaz energetické náročnosti budovy", {}, {}, {}};
  PageWriter page("", options);
  LayOutCertificateFirstPage(page, blocks, document.missingPictures);
  page.newPage();
  page.title("PROTOKOL PRŮKAZU ENERGETICKÉ NÁROČNOSTI BUDOVY", PageWriter::kSectionEm);
  page.gap(4);
  for (const auto& block : blocks) LayOutProtocolBlock(page, block);
  LayOutSignature(page, blocks, document.missingPictures);
  document.fields = page.fields();
  document.pages = page.finish();
  return document;
}

}  // namespace

bool IsLabel(const std::vector<DataBlock>& blocks) { return !blocks.empty() && blocks.front().name == "IdentifikacniUdaje"; }

const DataBlock* FindBlock(const std::vector<DataBlock>& blocks, const std::string& name) {
  const auto found = std::find_if(blocks.begin(), blocks.end(), [&](const DataBlock& b) { return BaseName(b.name) == name; });
  return found == blocks.end() ? nullptr : &*found;
}

std::string BlockLine(const DataBlock* block, std::size_t line) {
  return block && line < block->lines.size() ? block->lines[line] : std::string();
}

std::vector<std::string> LineFields(const DataBlock* block, std::size_t line, std::size_t atLeast) {
  std::vector<std::string> fields;
  if (block && line < block->lines.size()) fields = SplitFields(block->lines[line]);
  if (fields.size() < atLeast) fields.resize(atLeast);
  return fields;
}

LaidOutDocument LayOutDocument(const std::vector<DataBlock>& blocks, const LayoutOptions& options) {
  return IsLabel(blocks) ? LayOutEnvelopeLabel(blocks, options) : LayOutCertificate(blocks, options);
}

std::vector<std::string> PageTexts(const platform::draw::DisplayList& page) {
  std::vector<std::string> texts;
  for (const auto& op : page.ops)
    if (const auto* text = std::get_if<platform::draw::TextOp>(&op)) texts.push_back(text->text);
  return texts;
}

}  // namespace pdfgen
