// qt_dialogs.h: the common dialogs (open/save, font, colour, print and page setup) as Qt dialogs.
// Each returns nullopt when the user cancelled.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/host/host_types.h"

class QFileDialog;
class QWidget;
class QPrinter;

namespace platform::qt {

// "Popis|*.ext|Popis 2|*.a;*.b" -> {"Popis (*.ext)", "Popis 2 (*.a *.b)"}; an odd last part is
// taken as a description without patterns (all files). A description that already ends with its
// patterns in brackets ("úloha (*.kux)|*.kux") is taken as it stands.
[[nodiscard]] QStringList qtNameFilters(const std::string& filter);

// Sets the dialog up from the caller's request (mode, filters, start folder, file name, Czech button texts).
void setUpFileDialog(QFileDialog& dialog, const vbf::FileDialogSpec& spec);

std::optional<std::string> runFileDialog(QWidget* parent, const vbf::FileDialogSpec& spec);
// QFileDialog in directory mode; the chosen folder, nullopt when cancelled.
std::optional<std::string> runFolderDialog(QWidget* parent, const std::string& title, const std::string& initialFolder);
// With `effects` the dialog also offers the colour of the text.
std::optional<vbf::FontSpec> runFontDialog(QWidget* parent, const vbf::FontSpec& current, const std::string& title = {},
                                           bool effects = false);
std::optional<vbf::Color> runColorDialog(QWidget* parent, vbf::Color current, const std::string& title = {});
// Fills the printer from the requested print settings, shows the print (or page-setup) dialog and
// reads the choice back.
std::optional<vbf::PrintSpec> runPrintDialog(QWidget* parent, QPrinter& printer, const vbf::PrintSpec& current,
                                             bool setupOnly);

}  // namespace platform::qt
