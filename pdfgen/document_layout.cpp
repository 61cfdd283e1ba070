// document_layout.cpp: blocks to pages.
#include "pdfgen/document_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace pdfgen {
namespace {

using namespace platform::draw;

constexpr int kPageWidth = 595, kPageHeight = 842;
constexpr double kMargin = 40, kBodyEm = 8.5, kHeadingEm = 10.5, kTitleEm = 15;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
const Color kBlack = rgb(0, 0, 0), kLine = rgb(160, 160, 160), kGrey = rgb(230, 230, 230);

// The label's blocks by their Czech headings; the certificate's names are spelled out.
struct KnownBlock { const char* name; const char* title; };
constexpr std::array<KnownBlock, 8> kKnownBlocks = {{
    {"IdentifikacniUdaje", "Identifikační údaje"},
    {"CharakteristikaBudovy", "Charakteristika budovy"},
    {"CharakteristikaEnergetickyVyznamnychUdajuOchlazovanychKontrukci",
     "Charakteristika energeticky významných údajů ochlazovaných konstrukcí"},
    {"StanoveniProstupuTeplaObalkyBudovy", "Stanovení prostupu tepla obálky budovy"},
    {"KlasifikacniTridyProstupuTeplaObalkyHodnoceneBudovy", "Klasifikační třídy prostupu tepla obálky hodnocené budovy"},
    {"UdajeOZpracovani", "Údaje o zpracování"},
    {"Konec", "Energetický štítek obálky budovy"},
    {"EvidencniCislo", "Evidenční číslo"},
}};

constexpr std::array<Color, 7> kClassColours = {rgb(0, 150, 64),  rgb(80, 180, 50), rgb(190, 210, 40), rgb(255, 220, 0),
                                                rgb(250, 160, 30), rgb(235, 90, 30), rgb(220, 30, 40)};

std::string SpelledOut(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_') { if (!out.empty() && out.back() != ' ') out += ' '; continue; }
    if (std::isupper(static_cast<unsigned char>(c)) && !out.empty() && out.back() != ' ') out += ' ';
    out += c;
  }
  return out;
}

std::string BlockTitle(const std::string& name) {
  for (const auto& known : kKnownBlocks)
    if (name == known.name) return known.title;
  return SpelledOut(name);
}

std::vector<std::string> BreakLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("<br />", start)) != std::string::npos; start = at + 6)
    out.push_back(text.substr(start, at - start));
  out.push_back(text.substr(start));
  return out;
}

bool IsColour(const std::string& field) {
  return field.size() == 7 && field[0] == '#' &&
         std::all_of(field.begin() + 1, field.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

Color ColourOf(const std::string& field) {
  const auto hex = [&](std::size_t at) { return std::stoi(field.substr(at, 2), nullptr, 16); };
  return rgb(hex(1), hex(3), hex(5));
}

constexpr double kPi = 3.14159265358979323846;

// A row of a chart block: "text|value|#RRGGBB"; the text's line breaks become blanks.
struct ChartLine {
  std::string label;
  double value = 0;
  Color colour;
};

std::optional<ChartLine> ChartLineOf(const std::string& line) {
  const auto fields = SplitFields(line);
  bool ok = false;
  if (fields.size() != 3 || !IsColour(fields[2])) return std::nullopt;
  const double value = FieldNumber(fields[1], ok);
  if (!ok) return std::nullopt;
  std::string label;
  for (const auto& piece : BreakLines(fields[0])) label += (label.empty() ? "" : " ") + piece;
  return ChartLine{label, value, ColourOf(fields[2])};
}

class PageWriter {
 public:
  PageWriter(const std::string& title, const LayoutOptions& options) : title_(title), options_(options) { newPage(); }

  void pageBreak() { if (y_ > top()) newPage(); }

  void heading(const std::string& text) {
    const double height = lineHeight(kHeadingEm) + 6;
    room(height + lineHeight(kBodyEm) * 2);
    if (!options_.withoutBackground) box(kMargin, y_, kContentWidth, height, kGrey, kGrey);
    textAt(kMargin + 4, y_ + 3, text, kHeadingEm, true);
    y_ += height + 4;
  }

  void paragraph(const std::string& text) {
    for (const auto& line : wrap(text, kContentWidth - 8)) {
      room(lineHeight(kBodyEm));
      textAt(kMargin + 4, y_, line, kBodyEm, false);
      y_ += lineHeight(kBodyEm) + 1;
    }
  }

  void tableRow(const std::vector<std::string>& fields) {
    const double width = kContentWidth / static_cast<double>(fields.size());
    std::vector<std::vector<std::string>> cells;
    std::size_t rows = 1;
    for (const auto& field : fields) {
      cells.push_back(IsColour(field) ? std::vector<std::string>{} : wrap(field, width - 6));
      rows = std::max(rows, cells.back().size());
    }
    const double height = static_cast<double>(rows) * (lineHeight(kBodyEm) + 1) + 4;
    room(height);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const double x = kMargin + width * static_cast<double>(i);
      box(x, y_, width, height, kLine, options_.withoutBackground ? std::optional<Color>{} : kGrey);
      if (IsColour(fields[i])) box(x + 3, y_ + 3, std::min(width - 6, 24.0), height - 6, kBlack, ColourOf(fields[i]));
      for (std::size_t r = 0; r < cells[i].size(); ++r)
        textAt(x + 3, y_ + 2 + static_cast<double>(r) * (lineHeight(kBodyEm) + 1), cells[i][r], kBodyEm, false);
    }
    y_ += height;
  }

  // The scale A to G with each class's upper limit beside its bar.
  void classScale(const std::vector<std::string>& limits) {
    static const std::array<const char*, 7> letters = {"A", "B", "C", "D", "E", "F", "G"};
    const double bar = lineHeight(kHeadingEm) + 6;
    room(bar * 7);
    for (std::size_t c = 0; c < letters.size(); ++c) {
      const double width = 90 + 30 * static_cast<double>(c);
      box(kMargin, y_, width, bar - 2, kClassColours[c], kClassColours[c]);
      textAt(kMargin + width - 14, y_ + 2, letters[c], kHeadingEm, true);
      const std::string limit = c < 6 && c < limits.size() && !limits[c].empty() ? "≤ " + limits[c] + " W/(m²·K)"
                                : c == 6 && limits.size() >= 6 && !limits[5].empty() ? "> " + limits[5] + " W/(m²·K)" : "";
      if (!limit.empty()) textAt(kMargin + width + 8, y_ + 3, limit, kBodyEm, false);
      y_ += bar;
    }
    y_ += 4;
  }

  // A pie of the shares with a legend of its slices at its right; rows without a share (the lines
  // that say what the chart cannot show) stand in the legend only.
  void pieChart(const std::vector<ChartLine>& lines) {
    constexpr double kRadius = 70;
    const double legendHeight = static_cast<double>(lines.size()) * (lineHeight(kBodyEm) + 4);
    room(std::max(2 * kRadius + 8, legendHeight));
    const PointPx centre{kMargin + kRadius + 4, y_ + kRadius + 4};
    double total = 0;
    for (const auto& line : lines) total += std::max(0.0, line.value);
    double angle = 0;
    for (const auto& line : lines) {
      if (total <= 0 || line.value <= 0) continue;
      const double sweep = line.value / total * 2 * kPi;
      page().ops.push_back(CircleOp{centre, kRadius, kBlack, 1, line.colour, sweep < 2 * kPi - 1e-9, angle, angle + sweep});
      angle += sweep;
    }
    legend(lines, kMargin + 2 * kRadius + 24);
    y_ += std::max(2 * kRadius + 8, legendHeight) + 4;
  }

  // One horizontal bar per row, as long as its value against the largest, the row's text beside it.
  void barChart(const std::vector<ChartLine>& lines) {
    constexpr double kLabelWidth = 200, kBarRoom = kContentWidth - kLabelWidth - 16;
    double largest = 0;
    for (const auto& line : lines) largest = std::max(largest, line.value);
    for (const auto& line : lines) {
      const auto labels = wrap(line.label, kLabelWidth - 8);
      const double height = std::max(14.0, static_cast<double>(labels.size()) * (lineHeight(kBodyEm) + 1) + 2);
      room(height);
      for (std::size_t r = 0; r < labels.size(); ++r)
        textAt(kMargin + 4, y_ + 1 + static_cast<double>(r) * (lineHeight(kBodyEm) + 1), labels[r], kBodyEm, false);
      if (largest > 0 && line.value > 0)
        box(kMargin + kLabelWidth, y_ + 1, std::max(1.0, line.value / largest * kBarRoom), height - 4, kBlack, line.colour);
      y_ += height + 2;
    }
  }

  void gap() { y_ += lineHeight(kBodyEm) / 2; }

  std::vector<DisplayList> finish() { return std::move(pages_); }

 private:
  static double lineHeight(double em) { return builtinTextMetrics().lineHeight(Font{"Arial", 9, false}, em); }
  static double top() { return kMargin + 30; }

  void newPage() {
    pages_.push_back(DisplayList{{kPageWidth, kPageHeight}, {}});
    textAt(kMargin, kMargin - 10, title_, kTitleEm, true);
    pages_.back().ops.push_back(LineOp{{kMargin, kMargin + 14}, {kPageWidth - kMargin, kMargin + 14}, kBlack, 1});
    const std::string number = "Strana " + std::to_string(pages_.size());
    textAt(kPageWidth - kMargin - 50, kPageHeight - kMargin + 10, number, kBodyEm, false);
    y_ = top();
  }

  void room(double height) {
    if (y_ + height > kPageHeight - kMargin && y_ > top()) newPage();
  }

  void box(double x, double y, double w, double h, Color outline, std::optional<Color> fill) {
    pages_.back().ops.push_back(BoxOp{{x, y}, {x + w, y + h}, outline, 1, fill});
  }

  void textAt(double x, double y, const std::string& text, double em, bool bold) {
    const Font font{"Arial", em * 0.75, bold};
    const auto& m = builtinTextMetrics();
    pages_.back().ops.push_back(TextOp{{x, y}, text, font, em, kBlack, m.lineWidth(font, em, text), m.lineHeight(font, em)});
  }

  DisplayList& page() { return pages_.back(); }

  void legend(const std::vector<ChartLine>& lines, double left) {
    double y = y_ + 4;
    for (const auto& line : lines) {
      box(left, y + 1, 10, 8, kBlack, line.colour);
      textAt(left + 16, y, line.label, kBodyEm, false);
      y += lineHeight(kBodyEm) + 4;
    }
  }

  std::vector<std::string> wrap(const std::string& text, double width) const {
    std::vector<std::string> out;
    const Font font{"Arial", kBodyEm * 0.75, false};
    for (const auto& piece : BreakLines(text)) {
      std::string line;
      std::size_t start = 0;
      while (start <= piece.size()) {
        std::size_t end = piece.find(' ', start);
        if (end == std::string::npos) end = piece.size();
        const std::string word = piece.substr(start, end - start);
        const std::string tried = line.empty() ? word : line + " " + word;
        if (!line.empty() && builtinTextMetrics().lineWidth(font, kBodyEm, tried) > width) {
          out.push_back(line);
          line = word;
        } else {
          line = tried;
        }
        start = end + 1;
      }
      out.push_back(line);
    }
    return out;
  }

  std::string title_;
  LayoutOptions options_;
  std::vector<DisplayList> pages_;
  double y_ = 0;
};

// A first field marked "@@" is the total row of a table; the mark is not printed.
std::vector<std::string> TableFields(const std::string& line) {
  auto fields = SplitFields(line);
  if (fields.front().starts_with("@@")) fields.front().erase(0, 2);
  return fields;
}

// The rows of a chart block ("…_Grafy_<chart>"); nullopt when it is no chart or a row is not a chart row.
std::optional<std::vector<ChartLine>> ChartLines(const DataBlock& block) {
  if (block.name.find("_Grafy_") == std::string::npos) return std::nullopt;
  std::vector<ChartLine> lines;
  for (const auto& line : block.lines) {
    if (line.empty()) continue;
    const auto row = ChartLineOf(line);
    if (!row) return std::nullopt;
    lines.push_back(*row);
  }
  return lines;
}

// The shares of a whole are pies; the balances of gains, losses and needs are bars.
bool IsPie(const DataBlock& block) {
  return block.name.find("Podil") != std::string::npos || block.name.ends_with("PokrytiTepelneZtraty");
}

bool IsLabel(const std::vector<DataBlock>& blocks) { return !blocks.empty() && blocks.front().name == "IdentifikacniUdaje"; }

void LayOutBlock(PageWriter& page, const DataBlock& block) {
  if (block.name == "Konec" || block.name == "_DruhaStranka_Nadpis") page.pageBreak();
  const bool irrelevant = block.name.ends_with("_NeniRelevantni");
  page.heading(BlockTitle(irrelevant ? block.name.substr(0, block.name.size() - 15) : block.name));
  if (irrelevant) page.paragraph("Není relevantní.");
  if (const auto chart = ChartLines(block); chart && !chart->empty()) {
    if (IsPie(block)) page.pieChart(*chart);
    else page.barChart(*chart);
    page.gap();
    return;
  }
  std::size_t first = 0;
  if (block.name.starts_with("KlasifikacniTridy")) {
    page.classScale(std::vector<std::string>(block.lines.begin(), block.lines.begin() + std::min<std::size_t>(6, block.lines.size())));
    first = std::min<std::size_t>(6, block.lines.size());
  }
  for (std::size_t i = first; i < block.lines.size(); ++i) {
    const auto& line = block.lines[i];
    if (line.empty()) continue;
    if (line.find('|') != std::string::npos) page.tableRow(TableFields(line));
    else page.paragraph(line);
  }
  page.gap();
}

}  // namespace

Color BackgroundGrey() { return kGrey; }

LaidOutDocument LayOutDocument(const std::vector<DataBlock>& blocks, const LayoutOptions& options) {
  LaidOutDocument document;
  document.title = IsLabel(blocks) ? "Energetický štítek obálky budovy" : "Průkaz energetické náročnosti budovy";
  PageWriter page(document.title, options);
  for (const auto& block : blocks) LayOutBlock(page, block);
  document.pages = page.finish();
  return document;
}

std::vector<std::string> PageTexts(const DisplayList& page) {
  std::vector<std::string> texts;
  for (const auto& op : page.ops)
    if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(text->text);
  return texts;
}

}  // namespace pdfgen
