// task_window_captions.cpp: the task window's texts from the string table and the per-user window
// settings applied when it loads (name alignment, header picture, size, maximised state), and the
// setting that makes the comparison with the requirements unavailable.
#include <charconv>
#include <cmath>
#include <string>

#include "common/file_paths.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/shell/user_settings.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/task_tree_pictures.h"

namespace taskwindow {
namespace {

using common::str;

// Gives a freshly loaded task window its language and its user's preferences: string-table texts
// go to the controls and menus by numeric id, then stored settings decide the header picture, size
// and state. Form_Load calls LoadResources and then ApplyWindowSettings. Settings arrive as text
// and pass through Trimmed before StoredNumber or StoredTruth converts them, so a malformed value
// ends as a fallback instead of an error. CheckRequirementsOption stands apart and can only switch
// a menu item off.
constexpr shell::SettingKey kMaximize{shell::kSettingsSection, "Maximize", "True"};
constexpr shell::SettingKey kCsn{shell::kSettingsSection, "CSN", "TRUE"};

// Strips spaces only; tabs and line breaks stay. A blank text returns early, because npos as the
// start of substr would throw. For "  1 " the first and last non-space are both at 2, so one
// character, "1", is kept.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A stored number; a text that is not one reads as the default.
double StoredNumber(const shell::SettingsStore& store, const shell::SettingKey& key) {
  const std::string text = Trimmed(shell::ReadText(store, key));
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12 cm" stops at the space and "1,5" at the comma, since
  // from_chars knows only the point whatever the locale, and both give the default.
  if (error == std::errc() && end == text.data() + text.size()) return value;
  double fallback = 0;
  // The result is not checked here: a default that is no number leaves the 0 set above.
  std::from_chars(key.deflt.data(), key.deflt.data() + key.deflt.size(), fallback);
  return fallback;
}

// "True"/"False" as the settings store keeps truth values; also "-1"/"0".
bool StoredTruth(const shell::SettingsStore& store, const shell::SettingKey& key) {
  const std::string text = common::UpperCaseText(Trimmed(shell::ReadText(store, key)));
  if (text == "TRUE") return true;
  if (text == "FALSE") return false;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value != 0;
  // Text that is neither a truth word nor a complete number counts as true, and so does an empty
  // one; the key's own default is not consulted at this point.
  return true;
}

void Caption(vbf::Menu& menu, int id) { menu.setCaption(str(id)); }

}  // namespace

void MDIchildHestu::LoadResources() {
  // Only the variant "CZ" takes its own caption and tooltip for imgEC; the other texts use the
  // same ids in every variant.
  const bool czech = ctx_.shell.NationalVariant == "CZ";
  Label1.setCaption(str(282));
  imgData.setCaption(str(283));
  imgVypocet.setCaption(str(284));
  imgGrafika.setCaption(str(285));
  imgProtokol.setCaption(str(7000));
  Text1.setCaption(str(6510) + " ");
  TreeView1.setToolTipText(str(8972));
  LoadTreePictures(ImageList1);
  // The tree holds a pointer to this window's ImageList1, not its own set, so the list has to live
  // as long as the tree uses it.
  TreeView1.imageList = &ImageList1;
  imgPENB.setCaption(str(15145));
  imgPENB.setToolTipText(str(15148));
  imgEC.setCaption(str(czech ? 15526 : 15146));
  imgEC.setToolTipText(str(czech ? 15716 : 15149));
  imgReadImage.setCaption(str(15147));
  imgReadImage.setToolTipText(str(15150));
  imgDeleteImage.setToolTipText(str(15151));
  cmdExpand.setCaption(str(15164));
  cmdInputData.setCaption(str(15165));
  cmdResults.setCaption(str(15166));
  cmdCollaps.setCaption(str(15167));
  SSPanel5.setCaption(str(15240));
  cmdPENB.setToolTipText(str(19203));
  cmdESOB.setToolTipText(str(19204));
  // The two narrow buttons beside the certificate and the label show their PDFs: a magnifier says so.
  for (vbf::CommandButton* show : {&cmdPENB, &cmdESOB}) show->setPicture(common::ToolbarPicturePath("ZOOM.bmp"));
  imgGrafika.setToolTipText(str(19207));
  imgProtokol.setToolTipText(str(19208));
  imgVypocet.setToolTipText(str(19209));
  imgData.setToolTipText(str(19210));
  Label7.setCaption(str(19389));
  Label2.setCaption(str(19390));
  Label3.setCaption(str(19391));
  Label5.setCaption(str(19392));
  Label6.setCaption(str(19393));

  Caption(mnuSoubor, 31);
  // Each pair is the item's index in the menu array and its string id. Indexes missing from a
  // table, such as 3 and 7 here, get no caption in this method, so a new item needs a pair of its
  // own.
  const std::pair<int, int> file[] = {{0, 32}, {1, 33},   {2, 8004},   {4, 15476}, {5, 17518}, {6, 8527},
                                      {8, 286}, {10, 287}, {11, 15305}, {13, 35}};
  for (auto [i, id] : file) Caption(mnuSouborItem[i], id);
  Caption(mnuData, 288);
  // The first element names std::pair so that the list's type can be deduced; the bare braces
  // after it are converted to that type.
  for (auto [i, id] : {std::pair{0, 289}, {1, 20197}, {3, 290}}) Caption(mnuDataItem[i], id);
  Caption(mnuVypocet, 291);
  const std::pair<int, int> calc[] = {{0, 292},   {4, 8989},  {5, 293},   {7, 294},   {8, 9066},  {11, 8698},
                                      {12, 6005}, {13, 9712}, {15, 6006}, {16, 6009}, {17, 15260}, {19, 8501},
                                      {21, 290}};
  for (auto [i, id] : calc) Caption(mnuVypocetItem[i], id);
  Caption(mnuProtokolOkna, 9022);
  Caption(mnuProtokolKce, 9023);
  Caption(mnuNZU1, 15261);
  Caption(mnuNZU2, 15262);
  Caption(mnuNZU3, 15292);
  Caption(mnuGrafika, 295);
  const std::pair<int, int> graphics[] = {{0, 19996}, {2, 19997}, {3, 19998}, {4, 20001}, {6, 300},
                                          {7, 19999}, {8, 20000}, {10, 296},  {11, 297}};
  for (auto [i, id] : graphics) Caption(mnuGrafikaItem[i], id);
  Caption(mnuOkna, 302);
  for (auto [i, id] : {std::pair{0, 303}, {1, 304}, {2, 305}}) Caption(mnuOknaItem[i], id);
  Caption(mnuKatalogy, 36);
  const std::pair<int, int> catalogues[] = {{0, 37},    {1, 38},    {2, 960},  {4, 39},   {5, 916},
                                            {6, 15535}, {7, 15019}, {9, 16692}, {11, 6479}, {13, 9358}};
  for (auto [i, id] : catalogues) Caption(mnuKatalItem[i], id);
  Caption(mnuHelp, 40);
  for (auto [i, id] : {std::pair{0, 41}, {1, 42}, {3, 43}, {5, 44}}) Caption(mnuHelpItem[i], id);
}

void MDIchildHestu::ApplyWindowSettings() {
  const shell::SettingsStore& store = ctx_.store();
  Label4.setAlignment(StoredNumber(store, shell::keys::CenterName) == 1 ? 2 : 1);

  const double background = StoredNumber(store, shell::keys::Background);
  // Exactly 0, 1 or 2 is acted on; another number leaves Image1 with the picture it already has.
  if (background == 0) {
    Image1.setPicture(Image2.picture());
  } else if (background == 1) {
    const std::string name = shell::ReadText(store, shell::keys::BackgroundName);
    // A named file that no longer exists gives an empty picture path, the same result as setting
    // 2.
    Image1.setPicture(common::FileExists(name) ? name : std::string());
  } else if (background == 2) {
    Image1.setPicture("");
  }

  setWidth(12000);
  setHeight(6000);
  // Raises the 6000 just requested to 6300. Form_Resize applies a larger minimum of its own, 8500,
  // whenever neither this window nor the main one is minimised.
  if (height() < 6300) setHeight(6300);

  // A further task window follows the state of the open ones (an MDI frame shows every child
  // maximised or none); the first follows the remembered setting.
  const vbf::Form* other = nullptr;
  // Keeps the first child that is not this window, which may itself already be among the children.
  for (const vbf::Form* child : ctx_.main.children()) {
    if (child != this && other == nullptr) other = child;
  }
  // State 2 is maximised. The stored setting is read only when no other child exists; beside a
  // minimised child (state 1) the new window opens in the normal state, 0.
  const bool maximized = other ? other->windowState() == 2 : StoredTruth(store, kMaximize);
  setWindowState(maximized ? 2 : 0);
}

// Compares the text directly instead of using StoredTruth, so only TRUE, in any letter case,
// leaves the item as it is. Nothing here enables it again.
void MDIchildHestu::CheckRequirementsOption() {
  const std::string value = common::UpperCaseText(Trimmed(shell::ReadText(ctx_.store(), kCsn)));
  if (value != "TRUE") mnuVypocetItem[7].setEnabled(false);
}

}  // namespace taskwindow
