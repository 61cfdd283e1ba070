/*
 * Connects a rich-text box with its font boxes and formatting toolbar, and carries its text on to
 * a printer or a file. The selection is the shared state: ShowSelectionFormat copies its format
 * into the controls, while ApplyFontBox and ApplyFormatButton write the controls back to it.
 * AskPrintCopies yields a count of at least one, in the form PrintRichTextBox takes it.
 * SaveRichTextFile repeats a write for as long as the prompt answers Retry. Nothing is kept here
 * between calls; the state lives in the objects passed in.
 */
#include "common/printing/rich_text_editing.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/number_text.h"
#include "common/printing/print_rich_text.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "platform/settings/atomic_file.h"

namespace printing {
namespace {

// Print dialog options: no print-to-file box, no page range; the selection preset or disabled.
constexpr long kNoPageNumsNoPrintToFile = 1048576 + 8;
constexpr long kSelection = 1;
constexpr long kNoSelection = 4;
constexpr int kTextPrintFailed = 39693;

// A font size as the size box shows it: whole sizes without decimals.
std::string SizeText(double points, char separator) {
  // The tolerance absorbs rounding noise: 12.0000001 shows as "12", while 10.5 goes on to
  // PlainNumberText with the caller's separator.
  if (std::abs(points - std::round(points)) < 1e-6) return std::to_string(static_cast<int>(std::lround(points)));
  return common::PlainNumberText(points, separator);
}

// One attempt; the errno of the failure, 0 on success.
int WriteOnce(const std::string& path, const std::string& content) {
  // Cleared first because a value left over from earlier work would otherwise be reported as the
  // cause of this failure.
  errno = 0;
  if (platform::settings::replace_file_atomically(path, content)) return 0;
  // A failure that set no errno must still return something other than 0, which the caller reads
  // as success.
  return errno != 0 ? errno : EIO;
}

}  // namespace

void FillFontBoxes(vbf::Host& host, vbf::ComboBox& fontName, vbf::ComboBox& fontSize, std::size_t maxFonts) {
  fontName.clear();
  fontName.addItem("Arial");
  std::size_t listed = 0;
  for (const std::string& font : host.screen().fonts) {
    // Only names really added count towards the limit, and the fixed "Arial" is outside it: with
    // maxFonts 2 the box gets "Arial" and at most two families.
    if (listed == maxFonts) break;
    // A family offered by a second foundry comes as "Name [FOUNDRY]": the name is already listed.
    if (font.find('[') != std::string::npos) continue;
    fontName.addItem(font);
    ++listed;
  }
  fontName.setListIndex(0);
  fontSize.clear();
  for (int size = 5; size <= 48; ++size) fontSize.addItem(std::to_string(size));
  // Index 1 is "6" only because the list begins at 5; another start of the loop shifts the default
  // size with it.
  fontSize.setListIndex(1);
}

void ShowSelectionFormat(const vbf::RichTextBox& box, vbf::ComboBox& fontName, vbf::ComboBox& fontSize,
                         vbf::Toolbar& toolbar, char decimalSeparator) {
  if (const auto size = box.selFontSize()) fontSize.setText(SizeText(*size, decimalSeparator));
  if (const auto name = box.selFontName()) fontName.setText(*name);
  const std::optional<vbf::RtfAlign> align = box.selAlignment();
  // An empty optional equals no alignment, so a mixed selection releases all three buttons without
  // a case of its own.
  toolbar.button("LEFT").value = align == vbf::RtfAlign::Left;
  toolbar.button("CENTER").value = align == vbf::RtfAlign::Center;
  toolbar.button("RIGHT").value = align == vbf::RtfAlign::Right;
  toolbar.button("BOLD").value = box.selBold().value_or(false);
  toolbar.button("ITALIC").value = box.selItalic().value_or(false);
  toolbar.button("UNDERLINE").value = box.selUnderline().value_or(false);
  toolbar.refresh();
}

void BuildFormatToolbar(vbf::Toolbar& toolbar, vbf::ImageList& images, std::span<const ToolbarButtonSpec> buttons,
                        const common::StringTable& texts, vbf::Twips placeholderWidth) {
  const std::filesystem::path pictures = common::ToolbarPictureFolder();
  for (const ToolbarButtonSpec& spec : buttons) {
    vbf::ToolButton& b = toolbar.addButton(spec.key, {}, spec.style);
    if (spec.style == vbf::ButtonStyle::Placeholder) b.width = placeholderWidth;
    // A spec without a tool tip number ends here, so it gets neither picture nor caption, even if
    // its caption is set.
    if (!spec.tooltip) continue;
    b.toolTipText = texts.text(spec.tooltip);
    const std::filesystem::path picture = pictures / (std::string(spec.key) + ".bmp");
    if (common::FileExists(picture)) {
      images.add(spec.key, picture.string());
      b.image = spec.key;
    } else {
      b.caption = spec.caption;
    }
  }
  // The toolbar is given the address of the list, so the list must live as long as the toolbar
  // uses it.
  toolbar.imageList = &images;
  toolbar.button("LEFT").value = true;
}

// The style keys pass on the button's pressed state, so it must already be the new state when this
// is called. For the alignment keys the key alone decides and the pressed state is not read.
bool ApplyFormatButton(vbf::RichTextBox& box, const vbf::ToolButton& button) {
  const std::string& key = button.key;
  if (key == "LEFT" || key == "CENTER" || key == "RIGHT") {
    box.setSelAlignment(key == "LEFT"     ? vbf::RtfAlign::Left
                        : key == "CENTER" ? vbf::RtfAlign::Center
                                          : vbf::RtfAlign::Right);
    (void)box.setFocus();
  } else if (key == "BOLD") {
    box.setSelBold(button.value);
  } else if (key == "ITALIC") {
    box.setSelItalic(button.value);
  } else if (key == "UNDERLINE") {
    box.setSelUnderline(button.value);
  } else {
    return false;
  }
  return true;
}

void ApplyFontBox(vbf::RichTextBox& box, const vbf::ComboBox& fontBox, bool size, char decimalSeparator) {
  if (size) {
    const float points = common::TextToNumber(fontBox.text(), decimalSeparator);
    // Text that converts to 0, a negative number or more than 1638 leaves the selection's size
    // alone; 1638 itself is still applied.
    if (points > 0 && points <= 1638) box.setSelFontSize(points);
  } else {
    box.setSelFontName(fontBox.text());
  }
  (void)box.setFocus();
}

void WireFontBoxes(vbf::ComboBox& fontName, vbf::ComboBox& fontSize, std::function<void(bool size)> apply) {
  // Each handler holds its own copy of apply, so whatever apply refers to must live as long as the
  // boxes can raise events.
  fontName.Click += [apply] { apply(false); };
  fontSize.Click += [apply] { apply(true); };
  fontName.KeyDown += [apply](int& code, int) {
    if (code == 13) apply(false);
  };
  fontSize.KeyDown += [apply](int& code, int) {
    if (code == 13) apply(true);
  };
}

std::optional<int> AskPrintCopies(vbf::Host& host, const vbf::RichTextBox& box, const std::string& title,
                                  const std::string& pdfFile) {
  const vbf::Printer& printer = host.printer();
  vbf::PrintSpec spec;
  spec.printerName = printer.deviceName;
  spec.orientation = printer.orientation;
  // The preset bits do not overlap the fixed ones, so OR joins them: 1048584 becomes 1048585 with
  // a selection and 1048588 without.
  spec.flags = kNoPageNumsNoPrintToFile | (box.selLength() > 0 ? kSelection : kNoSelection);
  spec.title = title;
  spec.outputFile = pdfFile;
  const std::optional<vbf::PrintSpec> chosen = host.printDialog(spec, false);
  if (!chosen) return std::nullopt;
  // A count of 0 or less from a confirmed dialog becomes one copy.
  return std::max(1, chosen->copies);
}

void PrintRichTextBox(vbf::Host& host, const vbf::RichTextBox& box, const PrintSettings& settings, int copies,
                      const std::string& noRoom, const std::string& title) {
  vbf::Printer& printer = host.printer();
  // Each copy (a job of its own with the margins) is numbered from its first page.
  const auto numbered = [&printer] { printer.pageNumbers = kPageNumbers; };
  if (settings.margins) {
    const PrintMargins margins = MarginsOf(settings.area, printer);
    // The loop below makes the copies, so the printer's own count has to be 1; left at 3, it would
    // multiply each of the three jobs again.
    printer.copies = 1;
    for (int copy = 0; copy < copies; ++copy) {
      numbered();
      const PrintOutcome outcome = PrintRichTextWithMargins(box, printer, margins);
      // The margins are the same for each copy, so the first such outcome ends the run instead of
      // repeating the warning.
      if (outcome == PrintOutcome::NoRoom) {
        host.beep();
        host.msgBox(noRoom, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, title);
        return;
      }
      // A failure at copy 2 of 3 leaves copy 3 unattempted, while copy 1 has already gone out as
      // its own job.
      if (outcome == PrintOutcome::Failed) {
        ShowPrintFailed(host, common::str(kTextPrintFailed));
        return;
      }
    }
  } else {
    // Here the printer multiplies the copies itself, so the box is sent once whatever the count.
    printer.copies = copies;
    numbered();
    box.selPrint(printer);
    if (!printer.endDoc()) ShowPrintFailed(host, common::str(kTextPrintFailed));
  }
}

void ShowPrintFailed(vbf::Host& host, const std::string& text) {
  host.beep();
  host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Chyba tisku");
}

bool SaveRichTextFile(vbf::Host& host, const std::string& path, const std::string& content,
                      const std::string& otherFailure, const std::string& title) {
  for (;;) {
    const int err = WriteOnce(path, content);
    if (err == 0) return true;
    host.beep();
    const common::FileErrorAction action = common::FileErrorPrompt(host, common::FileErrorCodeFromErrno(err, path));
    // Retry writes the whole content afresh, with no limit on the number of attempts.
    if (action == common::FileErrorAction::Retry) continue;
    // Only this answer brings up the caller's own message; the others return false without a
    // second box.
    if (action == common::FileErrorAction::NotAFileError)
      host.msgBox(otherFailure + "\r\n" + path, vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, title);
    return false;
  }
}

}  // namespace printing
