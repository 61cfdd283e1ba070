/*
 * Collects 8760 hourly energy values in a grid and draws them as a chart over the year. The grid's
 * text is the only store: pasting, file loading and editing write cells, and Values parses them
 * again for scaling and drawing. The column is kept in Wh; a paste or load marked as kWh is
 * multiplied once, after the cells are filled and before the chart is redrawn. OK and Storno
 * record the choice in the hidden chkPouzit and only hide the form, so the grid can still be read
 * afterwards.
 */
#include "main/pages/zonedialogs/frm_direct_pv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/hourly_csv_readers.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/shell/shell_state.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace zonedialogs {
namespace {

namespace draw = platform::draw;

constexpr const char* kUnitSetting = "InitialUnit_ImportFVE";
constexpr const char* kWrongData = "Chybný počet/formát údajů";
// Hour of the year at which each month ends, for 365 days: 31 · 24 = 744, 59 · 24 = 1416. December
// is left out because the chart's frame closes it.
constexpr std::array<int, 11> kMonthEnds{744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016};
constexpr std::array<const char*, 11> kMonthEndDays{"31", "59", "90", "120", "151", "181",
                                                    "212", "243", "273", "304", "334"};

// The first field of a line, without the white space around it (the line feed of a CR LF line end).
std::string FirstField(std::string_view line) {
  constexpr std::string_view kSpace = " \t\n\r";
  const std::size_t start = line.find_first_not_of(kSpace);
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  // Leading white space is gone before this cut, so a leading tab does not make an empty first
  // field. From " 12,5 ;7" comes "12,5"; the comma is no separator and stays. With nothing before
  // the separator, npos + 1 below wraps to 0 and gives an empty text.
  line = line.substr(0, line.find_first_of("\t;"));
  return std::string(line.substr(0, line.find_last_not_of(kSpace) + 1));
}

// Maps hours 0 to 8760 onto the plot's x range 100 to 950; hour 4380 falls at 525.
double HourX(int hour) { return hour / 8760.0 * 850 + 100; }

void PrintAt(draw::Canvas& canvas, double x, double y, std::string_view text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text, false);
}

}  // namespace

std::optional<std::vector<std::string>> SplitPastedColumn(std::string_view text) {
  // Each of the 8760 lines ends with a line end: CR LF from a spreadsheet, LF from most desktop
  // programs, CR alone from older ones; a CR LF counts once.
  std::vector<std::string> pieces;
  // A piece is taken only at a line end, so text after the last one is ignored: 8760 values
  // without a final line end give 8759 pieces and are refused. An empty line counts as a piece.
  std::size_t start = 0;
  for (std::size_t end = text.find_first_of("\r\n"); end != std::string_view::npos;
       end = text.find_first_of("\r\n", start)) {
    if (pieces.size() == static_cast<std::size_t>(kYearHours)) return std::nullopt;  // a line end too many
    pieces.push_back(FirstField(text.substr(start, end - start)));
    start = end + 1;
    // The bound is checked first, as a CR may be the last character of the text.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  if (pieces.size() != static_cast<std::size_t>(kYearHours)) return std::nullopt;
  return pieces;
}

frmDirectPV::frmDirectPV(vbf::Runtime& rt, char separator, shell::ShellState* shell)
    : vbf::Form(rt, "frmDirectPV"), Label3(*this, "Label3", {0, 1, 2, 3, 4, 5}), cmbJedn(*this, "cmbJedn"),
      Grid1(*this, "Grid1"), Picture1(*this, "Picture1"), cmdClipboard(*this, "cmdClipboard"), cmdFile(*this, "cmdFile"),
      cmdDelete(*this, "cmdDelete"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), chkPouzit(*this, "chkPouzit"),
      separator_(separator), shell_(shell) {
  vbf::applyLayout(*this, kDirectProductionLayout);
  // Carries the answer, 1 for OK and 0 for Storno, to the code that opened the form.
  chkPouzit.setVisible(false);
  cmdClipboard.setCaption("Vložit data ze schránky");
  cmdClipboard.setToolTipText("Vložit 8760 hodinových údajů ze schránky Windows");
  cmdFile.setCaption("Načíst data ze souboru");
  cmdFile.setToolTipText("Načíst 8760 hodinových údajů ze souboru formátu CSV či TXT");
  cmdDelete.setCaption("Vymazat data");
  for (vbf::CommandButton* b : {&cmdClipboard, &cmdFile, &cmdDelete}) vbf::SetFlatBorder(*b);
  cmdDelete.setToolTipText("Vynulovat hodinové produkce v tabulce");
  Grid1.setToolTipText("Dvojitým kliknutím levého tlačítka myši lze editovat vybranou hodnotu");
  cmdOK.setCaption("OK");
  cmdZrusit.setCaption("Storno");
  cmdZrusit.setCancel(true);
  Label3[5].setCaption("Vkládaná/načítaná data jsou:");
  cmbJedn.setStyle(vbf::ComboStyle::DropDownList);
  cmbJedn.addItem("ve Wh");
  cmbJedn.addItem("v kWh");
  cmbJedn.setListIndex(0);
  // The grid: hours in column 0, values in column 1, both centred.
  Grid1.setRows(kYearHours + 1);
  // Row 0 holds the headings, so the value of hour h stands in row h, and in Values at index h -
  // 1.
  Grid1.setCols(2);
  const vbf::Twips inner = Grid1.width() - 330;  // the vertical scroll bar and the borders
  Grid1.setColWidth(0, static_cast<vbf::Twips>(std::lround(inner * 1.1 / 3)));
  Grid1.setColWidth(1, static_cast<vbf::Twips>(std::lround(inner * 1.9 / 3)));
  Grid1.setColAlignment(0, 4);  // centred
  Grid1.setColAlignment(1, 4);
  Grid1.setTextMatrix(0, 0, "Hodina v roce");
  Grid1.setTextMatrix(0, 1, "Produkce [Wh]");
  for (int h = 1; h <= kYearHours; ++h) Grid1.setTextMatrix(h, 0, std::to_string(h));
  if (shell_ != nullptr) {
    const std::string unit = shell_->store.get("Kalorin2023OXA", "Settings", kUnitSetting, "0");
    // A stored text other than "1" selects Wh. The indices follow the order of the addItem calls,
    // and scaleKilowattHours relies on 1 being kWh.
    cmbJedn.setListIndex(unit == "1" ? 1 : 0);
    calculators::RememberPosition(*this, "frmDirectPV", shell_);
    // A combo box without a selection has index -1, which is stored as 0.
    Unload += [this] {
      (void)shell_->store.save("Kalorin2023OXA", "Settings", kUnitSetting, std::to_string(std::max(0, cmbJedn.listIndex())));
    };
  }
  cmdClipboard.Click += [this] { PasteFromClipboard(); };
  cmdFile.Click += [this] { LoadFromFile(); };
  cmdDelete.Click += [this] { ClearValues(); };
  Grid1.DblClick += [this] { EditHour(Grid1.row()); };
  cmdOK.Click += [this] {
    chkPouzit.setValue(1);
    hide();
  };
  cmdZrusit.Click += [this] {
    chkPouzit.setValue(0);
    hide();
  };
  Activate += [this] { DrawAnnualProductionChart(); };
}

std::array<float, kYearHours> frmDirectPV::Values() const {
  std::array<float, kYearHours> values{};
  for (int h = 1; h <= kYearHours; ++h)
    values[static_cast<std::size_t>(h - 1)] = common::TextToNumber(
        platform::text::trim_blanks(Grid1.textMatrix(h, 1)), separator_);
  return values;
}

void frmDirectPV::SetCell(int hour, std::optional<float> value) {
  Grid1.setTextMatrix(hour, 1, value ? common::PlainNumberText(*value, separator_) : std::string());
}

// Must run once for each paste or load, as a second run would multiply by 1000 again: 0.35 kWh
// becomes 350 Wh. The unit box itself is left as it is.
void frmDirectPV::scaleKilowattHours() {
  if (cmbJedn.listIndex() != 1) return;
  const auto values = Values();
  for (int h = 1; h <= kYearHours; ++h) SetCell(h, values[static_cast<std::size_t>(h - 1)] * 1000.0f);
}

void frmDirectPV::PasteFromClipboard() {
  Picture1.canvas().cls();
  // The grid is emptied before the clipboard is examined, so a refused paste leaves it empty,
  // whereas LoadFromFile keeps the former values when it refuses.
  for (int h = 1; h <= kYearHours; ++h) SetCell(h, std::nullopt);
  const auto pieces = SplitPastedColumn(runtime().host().clipboard().text());
  if (!pieces) {
    runtime().host().beep();
    runtime().host().msgBox(
        "Údaje ze schránky Windows není bohužel možné použít.\r\nBuď jich není přesně 8760, nebo nemají správný formát.",
        vbf::MsgButtons::OK, vbf::MsgIcon::Critical, kWrongData);
    return;
  }
  // The pieces go in as unparsed text; they become numbers only when Values reads the grid.
  for (int h = 1; h <= kYearHours; ++h) Grid1.setTextMatrix(h, 1, (*pieces)[static_cast<std::size_t>(h - 1)]);
  scaleKilowattHours();
  DrawAnnualProductionChart();
}

void frmDirectPV::LoadFromFile() {
  vbf::FileDialogSpec spec;
  spec.title = "Otevření souboru s hodinovými produkcemi";
  spec.filter = "soubor CSV či TXT (8760 hodnot v 1 sloupci)|*.csv;*.txt|všechny soubory|*.*";
  spec.flags = 12;  // read-only box hidden, current directory unchanged
  if (shell_ != nullptr && shell_->options.UseImplicitDirectory) spec.initDir = shell_->dirs.DataDirectory;
  const auto chosen = runtime().host().fileDialog(spec);
  if (!chosen) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*chosen, ec) || std::filesystem::file_size(*chosen, ec) == 0) return;
  // The file's first column from its first line (no header line), as the zone's hourly files are
  // read: a file that does not load, or has fewer than 8,760 lines, is refused as a whole.
  std::array<float, kYearHours> values{};
  runtime().setMousePointer(vbf::kHourglassPointer);
  const bool read = common::ReadHourlyColumnFrom(*chosen, 0, 0, values);
  // The pointer is restored before the result is tested, so the message box does not come up under
  // an hourglass.
  runtime().setMousePointer(0);
  if (!read) {
    runtime().host().beep();
    runtime().host().msgBox("Data z vybraného souboru nelze bohužel načíst.", vbf::MsgButtons::OK,
                            vbf::MsgIcon::Critical, kWrongData);
    return;
  }
  Picture1.canvas().cls();
  for (int h = 1; h <= kYearHours; ++h) SetCell(h, values[static_cast<std::size_t>(h - 1)]);
  scaleKilowattHours();
  DrawAnnualProductionChart();
}

void frmDirectPV::ClearValues() {
  for (int h = 1; h <= kYearHours; ++h) SetCell(h, std::nullopt);
  DrawAnnualProductionChart();
}

void frmDirectPV::EditHour(int hour) {
  // Row 0 is the heading row, and a double click there must not open the input box.
  if (hour < 1 || hour > kYearHours) return;
  const std::string prompt =
      std::string(PhotovoltaicMode() ? "Produkce elektřiny FV systémem v čase" : "Produkce energie solárními kolektory v čase") +
      " " + std::to_string(hour) + " h (tj. od " + std::to_string(hour - 1) + " do " + std::to_string(hour) + " h):";
  const auto answer =
      runtime().host().inputBox(prompt, "Zadání/úprava vybrané hodinové hodnoty", Grid1.textMatrix(hour, 1));
  // Cancelling or a blank answer keeps the old value. Any other answer is stored without scaling,
  // whatever the unit box says.
  if (!answer || platform::text::trim_blanks(*answer).empty()) return;
  SetCell(hour, common::TextToNumber(platform::text::trim_blanks(*answer), separator_));
  DrawAnnualProductionChart();
}

void frmDirectPV::DrawAnnualProductionChart() {
  // Reading and drawing the 8,760 hours takes a moment: the hourglass shows until the chart stands.
  runtime().setMousePointer(vbf::kHourglassPointer);
  // drawChart can return early; with the pointer handled out here, it is reset on that path too.
  drawChart();
  runtime().setMousePointer(0);
}

void frmDirectPV::drawChart() {
  draw::Canvas& canvas = Picture1.canvas();
  canvas.setBackColor(draw::rgb(255, 255, 255));
  canvas.cls();
  // The canvas is 1000 by 600 units with y growing downwards. The plot spans x 100 to 950 and y
  // 540 up to 50, which makes it 490 units high.
  canvas.scale(0, 0, 1000, 600);
  const auto values = Values();
  float maximum = -10000, minimum = 10000;
  for (float v : values) {
    maximum = std::max(maximum, v);
    minimum = std::min(minimum, v);
  }
  if (maximum == -10000 || minimum == 10000 || (maximum == 0 && minimum == 0)) return;
  const draw::Color black = draw::rgb(0, 0, 0), grey = draw::rgb(192, 192, 192), curve = draw::rgb(70, 110, 160);
  canvas.setDrawWidth(1);
  canvas.setFontSize(6);
  canvas.box(100, 50, 950, 540, black);
  PrintAt(canvas, 90, 550, "0");
  for (std::size_t m = 0; m < kMonthEnds.size(); ++m) {
    const double x = HourX(kMonthEnds[m]);
    canvas.line(x, 50, x, 540, grey);
    // The first three labels have two digits and the others three, hence the larger shift to the
    // left.
    PrintAt(canvas, x - (m < 3 ? 10 : 15), 550, kMonthEndDays[m]);
  }
  PrintAt(canvas, 935, 550, "365");
  for (int k = 1; k <= 8; ++k) canvas.line(100, 540 - 490.0 / 9 * k, 950, 540 - 490.0 / 9 * k, grey);
  canvas.line(100, 540, 950, 540, black);
  canvas.line(100, 50, 100, 540, black);
  // Keeps a positive constant series off the top edge: values of 5 throughout give a maximum of
  // 5.2 and a curve at about y = 69.
  if (maximum == minimum) maximum += 0.2f;
  // The maximum fills the plot height: at 2450 the scale is 0.2, so 1225 lies at 540 - 245 = 295.
  // fabs keeps the scale positive when all values are negative. A maximum of 0, which gets here
  // only with negative values, would otherwise divide by zero.
  const double scale = maximum == 0 ? 100000.0 : 490.0 / std::fabs(maximum);
  const auto label = [this](double v) { return common::PlainNumberText(std::round(v), separator_); };
  PrintAt(canvas, 15, 530, "0");
  // Each grid line is labelled with its share of the maximum in ninths: for 900 the lowest reads
  // 100.
  for (int k = 1; k <= 8; ++k) PrintAt(canvas, 15, 540 - 490.0 / 9 * k - 10, label(maximum * k / 9.0));
  PrintAt(canvas, 15, 40, label(maximum));
  // Joins hour i to hour i + 1 and ends at i = 8759, so the second index stays inside the array.
  for (int i = 1; i < kYearHours; ++i)
    canvas.line(HourX(i), 540 - values[static_cast<std::size_t>(i - 1)] * scale, HourX(i + 1),
                540 - values[static_cast<std::size_t>(i)] * scale, curve);
  // Drawn again because the grid lines and the curve have run over the frame's edges.
  canvas.box(100, 50, 950, 540, black);
}

}  // namespace zonedialogs
