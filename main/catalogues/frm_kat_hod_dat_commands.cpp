// frm_kat_hod_dat_commands.cpp: the texts, the year charts and the commands that change the hourly
// climate catalogue (add a file as a preview, store it, discard it, delete a set).
#include <array>
#include <filesystem>

#include "common/file_name_check.h"
#include "common/file_paths.h"
#include "common/hourly_climate.h"
#include "common/string_table.h"
#include "main/catalogues/climate/climate_set_store.h"
#include "main/catalogues/climate/climate_texts.h"
#include "main/catalogues/frm_kat_hod_dat.h"
#include "platform/forms/error.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace catalogues {
namespace {

namespace fs = std::filesystem;
namespace texts = climate::texts;

// Settings section that holds the provider page; the tests store the catalogue's Enabled switch
// under the same section name, so renaming it would leave values already saved unread.
constexpr std::string_view kProviderSection = "Hourly Data Directory";
// Takes effect only when no page is stored. A stored blank counts as a value and is trimmed to an
// empty page further down.
constexpr std::string_view kDefaultProviderPage = "https://www.chmi.cz";

}  // namespace

// Texts come from three sources: numbered strings, the climate text tables and literals. SSTab1
// has seven tabs but only six chart headings, because the seventh tab carries the six Label2
// format lines instead.
void frmKatHodDat::LoadCatalogueTexts() {
  setCaption(common::str(15535));
  SSTab2.setTabCaption(0, common::str(8969) + "  ");
  for (int i = 0; i < 7; ++i) SSTab1.setTabCaption(i, texts::kTabs[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 6; ++i) {
    Label1[i].setCaption(texts::kChartHeadings[static_cast<std::size_t>(i)]);
    Label2[i].setCaption(texts::kFormat[static_cast<std::size_t>(i)]);
  }
  cmdPouzit.setCaption("Použít");
  cmdNavrat.setCaption(common::str(180));
  cmdPridat.setCaption("Přidat");
  cmdVymazat.setCaption("Vymazat");
  cmdUlozit.setCaption("Uložit");
  cmdNeulozit.setCaption("Neuložit");
  Label23.setCaption(common::str(15548));
  // The provider's page is a setting, by default the national meteorological service's site that the
  // tab's last sentence points to; a setting emptied by hand hides the button, which would lead nowhere.
  const std::string page(platform::text::trim_blanks(
      store_.get(shell::kAppKey, kProviderSection, "ProviderPage", kDefaultProviderPage)));
  // The caption doubles as the address that the button's Click opens, so decorating or shortening
  // it here would change where the button leads.
  cmdWWW.setCaption(page);
  cmdWWW.setVisible(!page.empty());
}

// Store and Don't store start hidden because the layout puts them on the same spots as Add and
// Delete; setAddState later swaps the two pairs.
void frmKatHodDat::wireCommands() {
  cmdUlozit.setVisible(false);
  cmdNeulozit.setVisible(false);
  cmdPridat.Click += [this] { onAdd(); };
  cmdUlozit.Click += [this] { onStore(); };
  cmdNeulozit.Click += [this] { onDontStore(); };
  cmdVymazat.Click += [this] { onDelete(); };
  cmdWWW.Click += [this] {
    // The address is read at click time, and an empty caption opens nothing. The host's answer is
    // dropped, so a failed opening goes unreported here.
    if (!cmdWWW.caption().empty()) (void)runtime().host().shellOpen(cmdWWW.caption());
  };
}

void frmKatHodDat::PlotYearCharts(const std::string& path) {
  // One axis object goes to each draw call of this pass, so it must live outside the loop; a new
  // call starts with a fresh one.
  climate::RadiationAxis shared;
  std::array<float, 8760> values{};
  // The boxes are paired with kYearCharts by index, so charts() and that table must keep the same
  // order, and the table may not grow beyond the six boxes.
  const auto boxes = charts();
  for (std::size_t k = 0; k < climate::kYearCharts.size(); ++k) {
    const climate::YearChartSpec& chart = climate::kYearCharts[k];
    // The hourglass shows while the file is read as well as while the chart is drawn.
    runtime().setMousePointer(vbf::kHourglassPointer);
    // A year is 365 * 24 = 8760 values. Any other result counts as unreadable, and the chart is
    // skipped before its canvas is touched, so the earlier picture stays.
    if (common::ReadHourlyClimateColumn(path, chart.column, values) != 8760) {
      // The pointer is reset before the message because the continue below bypasses the reset at
      // the end of the loop.
      runtime().setMousePointer(0);
      runtime().host().beep();
      runtime().host().msgBox(common::str(15553) + " " + path + " " + common::str(15554), vbf::MsgButtons::OK,
                              vbf::MsgIcon::Critical, common::str(28));
      continue;
    }
    (void)climate::DrawYearChart(boxes[k]->canvas(), chart, values, shared, decimalSeparator_);
    boxes[k]->refresh();
    runtime().setMousePointer(0);
  }
}

void frmKatHodDat::clearCharts() {
  for (vbf::PictureBox* box : charts()) {
    box->canvas().cls();
    box->refresh();
  }
}

// While a file is previewed the tree is disabled, so the selection cannot move away from under the
// preview. Only visibility changes for the buttons: whether Use, Add or Delete is enabled survives
// the round trip.
void frmKatHodDat::setAddState(bool adding) {
  TreeView1.setEnabled(!adding);
  for (vbf::CommandButton* button : {&cmdPouzit, &cmdNavrat, &cmdPridat, &cmdVymazat}) button->setVisible(!adding);
  cmdUlozit.setVisible(adding);
  cmdNeulozit.setVisible(adding);
}

// Nothing in the window changes until the file is chosen and known to exist; cancelling or naming
// a missing file leaves the selected set on show.
void frmKatHodDat::onAdd() {
  // Makes a cancelled dialog throw vbf::Error, which the catch below turns into a quiet return.
  CMDialog1.cancelError = true;
  CMDialog1.fileName.clear();
  CMDialog1.filter = texts::kAddFilter;
  CMDialog1.dialogTitle = texts::kAddTitle;
  CMDialog1.flags = 12;
  try {
    (void)CMDialog1.showOpen();
  } catch (const vbf::Error&) {
    return;  // cancelled: nothing changes
  }
  const std::string source = CMDialog1.fileName;
  const std::string file = fs::path(source).filename().string();
  // Cuts the four characters of the extension: "Praha.csv" has 9, so the first 5 give "Praha". The
  // length test matters because size() is unsigned and 3 - 4 would wrap round to a huge count.
  const std::string proposed = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string();
  if (!common::FileExists(source)) {
    runtime().host().beep();
    runtime().host().msgBox(common::str(15550) + " " + source + " " + std::string(texts::kCannotOpen) + "\r\n" +
                                std::string(texts::kCannotShow),
                            vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  // Only the path is kept. Store copies from it later, so the file has to stay in place until
  // then.
  pendingSetSource_ = source;
  txtNazev.setText(proposed);
  PlotYearCharts(source);
  setAddState(true);
}

// Trims the typed name and lets UniqueSetName probe variants through SetNameExists; with Praha
// taken the result is Praha_var1, and with that taken too Praha_var2.
void frmKatHodDat::MakeUniqueSetName() {
  const std::string base(platform::text::trim_blanks(txtNazev.text()));
  txtNazev.setText(climate::UniqueSetName(base, [this](std::string_view name) { return SetNameExists(name); }));
}

// Answering No to the taken-name question returns with the preview and the typed name untouched,
// so the user can edit the name and press Store again.
void frmKatHodDat::onStore() {
  if (SetNameExists(txtNazev.text())) {
    runtime().host().beep();
    if (runtime().host().msgBox(texts::kNameTaken, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation,
                                common::str(28)) != vbf::MsgResult::Yes)
      return;
    MakeUniqueSetName();
  }
  // Read again from the box, since MakeUniqueSetName may just have replaced the text.
  const std::string name(platform::text::trim_blanks(txtNazev.text()));
  // Both failures return before setAddState(false), so the window stays in the add state with the
  // source remembered for another try. Only Stored reaches the lines after the switch.
  switch (climate::StoreClimateSet(pendingSetSource_, folder_, name)) {
    case climate::StoreResult::InvalidName:
      runtime().host().beep();
      runtime().host().msgBox(common::str(common::kInvalidFileNameString), vbf::MsgButtons::OK,
                              vbf::MsgIcon::Exclamation, common::str(28));
      return;
    case climate::StoreResult::Failed:
      runtime().host().beep();
      runtime().host().msgBox(std::string(texts::kStoreFailed) + "\r\n" + pendingSetSource_, vbf::MsgButtons::OK,
                              vbf::MsgIcon::Critical, common::str(28));
      return;
    case climate::StoreResult::Stored:
      break;
  }
  // The normal buttons and the tree come back before the reload, which then shows the catalogue's
  // first set and not necessarily the one just stored.
  setAddState(false);
  LoadSetCatalogue();
}

// The remembered source path is left as it is, because the next Add overwrites it before Store can
// be reached. Showing the selected set again replaces the previewed name and charts.
void frmKatHodDat::onDontStore() {
  setAddState(false);
  showSelected();
}

void frmKatHodDat::onDelete() {
  runtime().host().beep();
  // The tree has one node per set, so fewer than two means the last set, which is kept: an empty
  // catalogue would make the window close itself.
  if (TreeView1.nodeCount() < 2) {
    runtime().host().msgBox(texts::kLastSet, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, common::str(28));
    return;
  }
  const vbf::Node* node = TreeView1.selectedItem();
  if (node == nullptr) return;
  const std::string name = node->text;
  // The upper-case name is for the question only (Brno is shown as BRNO.CSV); the deletion uses
  // the name as the tree spells it.
  if (runtime().host().msgBox(std::string(texts::kDeleteQuestion) + platform::text::to_upper(name) + ".CSV ?",
                              vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, "Potvrzení:") != vbf::MsgResult::Yes)
    return;
  (void)climate::DeleteClimateSet(folder_, name);
  FillSetTree();
  // Nodes are numbered from 1. When the refill leaves nothing selected the first set is taken, so
  // showSelected has a set to show.
  if (TreeView1.selectedItem() == nullptr && TreeView1.nodeCount() > 0) TreeView1.setSelectedItem(&TreeView1.node(1));
  TreeView1.setFocus();
  showSelected();
}

}  // namespace catalogues
