// chart_editing.h: editing a chart control's parts after it was built, shared by the graphics
// module's chart window and the comparison of variants. A double click on the title, the footnote,
// the legend, an axis label or a series pops up that part's menu; its commands change the title's
// text or font or an axis's label font, remove the title, footnote or legend, hide an axis's scale,
// set a series' colour and switch bars between flat and three-dimensional. The windows differ by
// parameters: the name of the legend menu's item, whether axis labels have a menu, and what follows
// an edit (the graphics window renews the chart's snapshot and releases its toolbar's
// "TITLE" or "LEGEND" key). Also the colour split of the dialogs' colours and the chart snapshot
// that stands in for the chart in its picture box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/chart_control.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/host/host_types.h"

namespace chartedit {

// The parts of a colour value 0x00BBGGRR; the highest byte is ignored.
int16_t RedFromRGB(int32_t colour);
int16_t GreenFromRGB(int32_t colour);
int16_t BlueFromRGB(int32_t colour);

// Renders the chart at its size into the background picture of its picture box (never through the
// clipboard) and gives the box the focus when it is visible.
void RefreshChartSnapshot(vbf::Chart& chart, vbf::PictureBox& box);

// What differs between the windows.
struct ChartEditingOptions {
  const char* legendDeleteItem = "mnuLVymaz";     // the legend menu's item
  // The chart the commands act on (the tab in view, or the chart double-clicked last).
  std::function<vbf::Chart&()> chart;
  // After a command that changed or may have changed the chart (not after a cancelled dialog).
  std::function<void()> edited;
  std::function<void()> titleRemoved;
  std::function<void()> legendRemoved;
  // Whether a double click on an axis label opens the menu mnuLabel (mnuLFont, mnuLSep, mnuLVymaz).
  bool axisLabelMenu = false;
};

class ChartEditing {
 public:
  // Creates the hidden pop-up menus on the form; their captions are the system's texts.
  ChartEditing(vbf::Form& form, ChartEditingOptions options);

  // The double click of a chart: the menu of the part hit (none for the plot or nothing).
  void ChartDblClick(vbf::Chart& chart);

  vbf::Menu mnuTitle, mnuTText, mnuTFont, mnuTSep, mnuTVymaz;
  vbf::Menu mnuLegend, mnuLegendDelete;
  vbf::Menu mnuFoot, mnuFVymaz;
  vbf::Menu mnuSerie, mnuSColor, mnuS3D;
  // The axis-label menu and its items; null unless the options ask for it.
  std::unique_ptr<vbf::Menu> mnuLabel, mnuLFont, mnuLSep, mnuLVymaz;

  // The commands, as the menus run them.
  void ChangeTitleText();
  void ChangeTitleFont();
  void RemoveTitle();
  void RemoveLegend();
  void RemoveFootnote();
  void ChangeSeriesColour();
  void ToggleThreeDimensional();
  // On the axis whose label was double-clicked last.
  void ChangeAxisLabelFont();
  void HideAxis();

 private:
  void createLabelMenu();
  // The font dialog preset with the font's name and size; nothing when cancelled, the current font
  // when no name was chosen.
  std::optional<platform::draw::ChartFont> AskFont(const platform::draw::ChartFont& current);
  void wire();
  void setCaptions();
  void edited();

  vbf::Form& form_;
  ChartEditingOptions options_;
  // The font dialog keeps its bold, italic, effects and colour from its last use; only the name and
  // the size are taken from the font being edited.
  vbf::FontSpec dialogFont_;
  // The colour dialog opens with the colour chosen last, as the window's one dialog keeps it.
  vbf::Color dialogColour_{};
};

}  // namespace chartedit
