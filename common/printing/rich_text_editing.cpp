#include "common/printing/rich_text_editing.h"

#include <cerrno>
#include <cmath>
#include <filesystem>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/program_folder.h"
#include "platform/settings/atomic_file.h"

namespace printing {
namespace {

constexpr std::size_t kListedFonts = 26;

// A font size as the size box shows it: whole sizes without decimals.
std::string SizeText(double points, char separator) {
  if (std::abs(points - std::round(points)) < 1e-6) return std::to_string(static_cast<int>(std::lround(points)));
  return common::PlainNumberText(points, separator);
}

// One attempt; the errno of the failure, 0 on success.
int WriteOnce(const std::string& path, const std::string& content) {
  errno = 0;
  if (platform::settings::replace_file_atomically(path, content)) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

void FillFontBoxes(vbf::Host& host, vbf::ComboBox& fontName, vbf::ComboBox& fontSize) {
  fontName.clear();
  fontName.addItem("Arial");
  std::size_t listed = 0;
  for (const std::string& font : host.screen().fonts) {
    if (listed == kListedFonts) break;
    // A family offered by a second foundry comes as "Name [FOUNDRY]": the name is already listed.
    if (font.find('[') != std::string::npos) continue;
    fontName.addItem(font);
    ++listed;
  }
  fontName.setListIndex(0);
  fontSize.clear();
  for (int size = 5; size <= 48; ++size) fontSize.addItem(std::to_string(size));
  fontSize.setListIndex(1);
}

void ShowSelectionFormat(const vbf::RichTextBox& box, vbf::ComboBox& fontName, vbf::ComboBox& fontSize,
                         vbf::Toolbar& toolbar, char decimalSeparator) {
  if (const auto size = box.selFontSize()) fontSize.setText(SizeText(*size, decimalSeparator));
  if (const auto name = box.selFontName()) fontName.setText(*name);
  const std::optional<vbf::RtfAlign> align = box.selAlignment();
  toolbar.button("LEFT").value = align == vbf::RtfAlign::Left;
  toolbar.button("CENTER").value = align == vbf::RtfAlign::Center;
  toolbar.button("RIGHT").value = align == vbf::RtfAlign::Right;
  toolbar.button("BOLD").value = box.selBold().value_or(false);
  toolbar.button("ITALIC").value = box.selItalic().value_or(false);
  toolbar.button("UNDERLINE").value = box.selUnderline().value_or(false);
  toolbar.refresh();
}

bool SetToolbarPicture(vbf::ToolButton& button, vbf::ImageList& images, std::string_view pictureKey) {
  const std::filesystem::path picture =
      common::program_folder() / "images" / "toolbar" / (std::string(pictureKey) + ".bmp");
  if (!common::FileExists(picture)) return false;
  if (!images.find(pictureKey)) images.add(pictureKey, picture.string());
  button.image = std::string(pictureKey);
  return true;
}

bool SaveRichTextFile(vbf::Host& host, const std::string& path, const std::string& rtf,
                      const std::string& otherFailure, const std::string& title) {
  // The text and one line end after its closing brace.
  std::string content = rtf;
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
  content += "\r\n";
  for (;;) {
    const int err = WriteOnce(path, content);
    if (err == 0) return true;
    host.beep();
    const common::FileErrorAction action = common::FileErrorPrompt(host, common::FileErrorCodeFromErrno(err, path));
    if (action == common::FileErrorAction::Retry) continue;
    if (action == common::FileErrorAction::NotAFileError)
      host.msgBox(otherFailure + "\r\n" + path, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, title);
    return false;
  }
}

}  // namespace printing
