// chart_editing.cpp: the pop-up menus of a chart's parts and their commands.
#include "common/charts/chart_editing.h"

#include <memory>
#include <optional>

#include "platform/draw/raster.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace chartedit {
namespace {

namespace draw = platform::draw;

// The chart-type numbers of the control that this code sets or compares with. Other types can
// occur and are treated like flat bars: no check mark, but the 3D item enabled.
constexpr int kThreeDimensionalBars = 0, kFlatBars = 1, kPie = 14;
constexpr const char* kRotationHint = "Graf lze otáčet myší při stisku klávesy Ctrl.";

// A font chosen in the dialog as the chart control keeps it.
draw::ChartFont ChartFontOf(const vbf::FontSpec& chosen) {
  draw::ChartFont font;
  font.name = chosen.name;
  font.size = chosen.size;
  // The chart keeps the style as one number: 0 plain, 1 bold, 2 italic, 3 both. Both must be
  // tested first, or a bold italic font would end as italic only.
  font.style = chosen.bold && chosen.italic ? 3 : chosen.italic ? 2 : chosen.bold ? 1 : 0;
  // The effects add up: 256 for strikethrough, 512 for underline, and 768 is their sum.
  font.effect = chosen.strikethru && chosen.underline ? 768 : chosen.underline ? 512 : chosen.strikethru ? 256 : 0;
  const auto value = static_cast<int32_t>(chosen.color.v);
  // The dialog's colour is split into its parts and joined again by draw::rgb, so this code does
  // not depend on how the drawing side packs a colour.
  font.color = draw::rgb(RedFromRGB(value), GreenFromRGB(value), BlueFromRGB(value));
  return font;
}

}  // namespace

// For 0x00FF8040 the three functions give red 64, green 128 and blue 255. The mask after each
// shift also drops the sign bits that a negative value would bring in, so a result stays within
// 0..255.
int16_t RedFromRGB(int32_t colour) { return static_cast<int16_t>(colour & 255); }
int16_t GreenFromRGB(int32_t colour) { return static_cast<int16_t>((colour >> 8) & 255); }
int16_t BlueFromRGB(int32_t colour) { return static_cast<int16_t>((colour >> 16) & 255); }

// The picture is a finished image of the chart as it is now and does not follow later edits, so
// the caller must call this again after each change that should be seen.
void RefreshChartSnapshot(vbf::Chart& chart, vbf::PictureBox& box) {
  const draw::Rasterizer& rasterizer = chart.form().runtime().rasterizer();
  box.canvas().setPicture(std::make_shared<const draw::Image>(rasterizer.render(chart.drawing(), chart.pixelSize())));
  box.refresh();
  if (box.visible()) (void)box.setFocus();
}

// The menus are declared before options_, so they are built first; the item name is therefore read
// from the parameter before it is moved away. Each parent menu is declared ahead of its items,
// which take its address. The option `chart` must be set, because the commands call it without a
// test.
ChartEditing::ChartEditing(vbf::Form& form, ChartEditingOptions options)
    : mnuTitle(form, "mnuTitle"), mnuTText(form, "mnuTText", &mnuTitle), mnuTFont(form, "mnuTFont", &mnuTitle),
      mnuTSep(form, "mnuTSep", &mnuTitle), mnuTVymaz(form, "mnuTVymaz", &mnuTitle), mnuLegend(form, "mnuLegend"),
      mnuLegendDelete(form, options.legendDeleteItem, &mnuLegend), mnuFoot(form, "mnuFoot"),
      mnuFVymaz(form, "mnuFVymaz", &mnuFoot), mnuSerie(form, "mnuSerie"), mnuSColor(form, "mnuSColor", &mnuSerie),
      mnuS3D(form, "mnuS3D", &mnuSerie), form_(form),
      options_(std::move(options)) {
  for (vbf::Menu* popup : {&mnuTitle, &mnuLegend, &mnuFoot, &mnuSerie}) popup->setVisible(false);
  if (options_.axisLabelMenu) createLabelMenu();
  setCaptions();
  wire();
}

// The parent is created first because the items take its pointer. The click handlers are attached
// here and not in wire(), which also runs for windows without this menu, where these pointers are
// null.
void ChartEditing::createLabelMenu() {
  mnuLabel = std::make_unique<vbf::Menu>(form_, "mnuLabel");
  mnuLFont = std::make_unique<vbf::Menu>(form_, "mnuLFont", mnuLabel.get());
  mnuLSep = std::make_unique<vbf::Menu>(form_, "mnuLSep", mnuLabel.get());
  mnuLVymaz = std::make_unique<vbf::Menu>(form_, "mnuLVymaz", mnuLabel.get());
  mnuLabel->setVisible(false);
  mnuLFont->setCaption("Upravit písmo");
  mnuLSep->setCaption("-");
  mnuLVymaz->setCaption("Vymazat");
  mnuLFont->Click += [this] { ChangeAxisLabelFont(); };
  mnuLVymaz->Click += [this] { HideAxis(); };
}

void ChartEditing::setCaptions() {
  mnuTText.setCaption("Změnit text");
  mnuTFont.setCaption("Upravit písmo");
  mnuTSep.setCaption("-");
  mnuTVymaz.setCaption("Vymazat");
  mnuLegendDelete.setCaption("Vymazat");
  mnuFVymaz.setCaption("Vymazat");
  mnuSColor.setCaption("Nastavit barvu");
  mnuS3D.setCaption("3D zobrazení");
}

// The handlers capture `this`, so the object must stay at its address for as long as the menus can
// be clicked.
void ChartEditing::wire() {
  mnuTText.Click += [this] { ChangeTitleText(); };
  mnuTFont.Click += [this] { ChangeTitleFont(); };
  mnuTVymaz.Click += [this] { RemoveTitle(); };
  mnuLegendDelete.Click += [this] { RemoveLegend(); };
  mnuFVymaz.Click += [this] { RemoveFootnote(); };
  mnuSColor.Click += [this] { ChangeSeriesColour(); };
  mnuS3D.Click += [this] { ToggleThreeDimensional(); };
  mnuSerie.Click += [this] { mnuS3D.setEnabled(options_.chart().chartType() != kPie); };
}

void ChartEditing::edited() {
  // A window may leave the hook empty, and calling an empty std::function throws.
  if (options_.edited) options_.edited();
}

void ChartEditing::ChartDblClick(vbf::Chart& chart) {
  switch (chart.selectedPart().part) {
    case vbf::ChartPart::Title: form_.popupMenu(mnuTitle); break;
    case vbf::ChartPart::Footnote: form_.popupMenu(mnuFoot); break;
    case vbf::ChartPart::Legend: form_.popupMenu(mnuLegend); break;
    case vbf::ChartPart::AxisLabel:
      // Null when the window did not ask for axis labels; the double click then does nothing.
      if (mnuLabel) form_.popupMenu(*mnuLabel);
      break;
    case vbf::ChartPart::Series:
      // The check mark is set from the chart before the menu opens, because ToggleThreeDimensional
      // flips the mark and does not ask the chart for its type.
      mnuS3D.setChecked(chart.chartType() == kThreeDimensionalBars);
      // Switching a pie would turn it into bars, so the item is disabled for it.
      mnuS3D.setEnabled(chart.chartType() != kPie);
      form_.popupMenu(mnuSerie);
      break;
    default: break;
  }
}

void ChartEditing::ChangeTitleText() {
  vbf::Chart& chart = options_.chart();
  const std::optional<std::string> answer =
      form_.runtime().host().inputBox("Zadejte prosím nový text:", "Titulek grafu", chart.titleText());
  // An empty answer leaves the title as it is; clearing it is the work of RemoveTitle.
  if (answer && !answer->empty()) chart.setTitleText(*answer);
  edited();
}

// Both font commands come through here. An empty result means cancel, and the caller then leaves
// without touching the chart. An accepted choice is stored in dialogFont_, so the next dialog
// starts from it whichever part is edited.
std::optional<draw::ChartFont> ChartEditing::AskFont(const draw::ChartFont& current) {
  dialogFont_.name = current.name;
  dialogFont_.size = current.size;
  const std::optional<vbf::FontSpec> chosen = form_.runtime().host().fontDialog(dialogFont_, "Nastavení písma", true);
  if (!chosen) return std::nullopt;
  dialogFont_ = *chosen;
  // No name chosen: the chart keeps its font, but the edit still ends as every other one does.
  return chosen->name.empty() ? current : ChartFontOf(*chosen);
}

void ChartEditing::ChangeTitleFont() {
  vbf::Chart& chart = options_.chart();
  const std::optional<draw::ChartFont> font = AskFont(chart.titleFont());
  if (!font) return;
  chart.setTitleFont(*font);
  edited();
}

void ChartEditing::ChangeAxisLabelFont() {
  vbf::Chart& chart = options_.chart();
  // The axis is read once, before the dialog, so the font shown and the font set belong to the
  // same axis.
  const auto axis = static_cast<vbf::ChartAxis>(chart.selectedPart().axis);
  const std::optional<draw::ChartFont> font = AskFont(chart.axisLabelFont(axis));
  if (!font) return;
  chart.setAxisLabelFont(axis, *font);
  edited();
}

void ChartEditing::HideAxis() {
  vbf::Chart& chart = options_.chart();
  chart.setAxisScaleHidden(static_cast<vbf::ChartAxis>(chart.selectedPart().axis), true);
  edited();
}

void ChartEditing::RemoveTitle() {
  options_.chart().setTitleText("");
  // The window's own hook runs after the title is cleared and before the general one, so edited()
  // comes last, as in the other commands.
  if (options_.titleRemoved) options_.titleRemoved();
  edited();
}

void ChartEditing::RemoveLegend() {
  options_.chart().setShowLegend(false);
  if (options_.legendRemoved) options_.legendRemoved();
  edited();
}

void ChartEditing::RemoveFootnote() {
  options_.chart().setFootnoteText("");
  edited();
}

void ChartEditing::ChangeSeriesColour() {
  vbf::Chart& chart = options_.chart();
  const std::optional<vbf::Color> chosen = form_.runtime().host().colorDialog(dialogColour_, "Nastavení barvy");
  if (!chosen) return;
  // Stored before the series is checked, so the dialog remembers the colour even when there is no
  // series to paint.
  dialogColour_ = *chosen;
  const int series = chart.selectedPart().series;
  // Series count from 1: with three series, 1 to 3 pass, while 0 and 4 leave the chart unchanged.
  if (series < 1 || series > chart.model().seriesCount()) return;
  // The style is copied, changed in one field and set back, so the rest of the series' look is
  // kept.
  platform::draw::SeriesStyle style = chart.seriesStyle(series);
  const auto value = static_cast<int32_t>(chosen->v);
  style.fillColor = draw::rgb(RedFromRGB(value), GreenFromRGB(value), BlueFromRGB(value));
  chart.setSeriesStyle(series, style);
  edited();
}

// The check mark holds the state: from unchecked it becomes checked, the type goes to 0 and the
// footnote shows the rotation hint; the next call sets type 1 and empties the footnote. Either way
// a footnote that was there before is replaced.
void ChartEditing::ToggleThreeDimensional() {
  vbf::Chart& chart = options_.chart();
  mnuS3D.setChecked(!mnuS3D.checked());
  chart.setChartType(mnuS3D.checked() ? kThreeDimensionalBars : kFlatBars);
  chart.setFootnoteText(mnuS3D.checked() ? kRotationHint : "");
  edited();
}

}  // namespace chartedit
