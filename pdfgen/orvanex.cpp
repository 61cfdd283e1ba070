// orvanex: the PDF generator of the system. Reads the data file of a certificate or an envelope label
// that the main program wrote and writes the document as a PDF in our own layout.
//
//   orvanex --input <data file> --output <pdf> [--deleteInput] [--openOutput] [--readonly] [--withoutBG]
//
// The items the data file leaves empty (owner, operator, the specialist's contacts, the measures) are
// text fields of the PDF, to be completed in a viewer; --readonly makes every field read-only and
// locks the document against editing (printing and copying stay allowed). --openOutput opens the
// written PDF in the desktop's viewer. Exit code 0 when the PDF
// was written; 2, with a Czech message on stderr and no PDF, when the data file is damaged or lacks
// what the document needs; 4 when the PDF was written but a picture file that is missing or is no
// picture was left out of it (named on stderr).
#include <QGuiApplication>
#include <QImageReader>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "pdfgen/data_blocks.h"
#include "pdfgen/document_layout.h"
#include "pdfgen/input_check.h"
#include "pdfgen/pdf_form.h"
#include "platform/process/process.h"
#include "platform/qt/qt_pdf_sink.h"

namespace {

// kWrittenWithoutPictures: the PDF was written, but a picture it names was left out (missing or no
// picture); the main program tells the user.
enum ExitCode { kWritten = 0, kBadArguments = 1, kBadInput = 2, kNotWritten = 3, kWrittenWithoutPictures = 4 };

struct Options {
  std::string input, output;
  bool deleteInput = false, openOutput = false, readonly = false, withoutBackground = false;
};

bool ParseArguments(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--input" || a == "--output") && i + 1 < args.size()) (a == "--input" ? options.input : options.output) = args[++i];
    else if (a == "--deleteInput") options.deleteInput = true;
    else if (a == "--openOutput") options.openOutput = true;
    else if (a == "--withoutBG") options.withoutBackground = true;
    else if (a == "--readonly") options.readonly = true;
    else return false;
  }
  return !options.input.empty() && !options.output.empty();
}

void UseOffscreenWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The size of a picture the PDF can embed; nullopt when the file is missing or no picture.
std::optional<platform::draw::PixelSize> PictureSize(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  const QSize size = reader.size();
  if (!reader.canRead() || !size.isValid() || size.isEmpty()) return std::nullopt;
  return platform::draw::PixelSize{size.width(), size.height()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  Options options;
  if (!ParseArguments(args, options)) {
    std::cerr << "Použití: orvanex --input <datový soubor> --output <soubor PDF> [--deleteInput] [--openOutput]"
                 " [--readonly] [--withoutBG]\n";
    return kBadArguments;
  }
  auto content = pdfgen::ReadDataBlocks(options.input);
  if (content.error.empty()) content.error = pdfgen::CheckDataBlocks(content.blocks);
  if (!content.error.empty()) {
    std::cerr << content.error << "\nDokument v PDF nebyl vytvořen.\n";
    return kBadInput;
  }
  if (options.deleteInput) {
    std::error_code ignored;
    std::filesystem::remove(options.input, ignored);
  }
  UseOffscreenWithoutDisplay();
  QGuiApplication application(argc, argv);
  const auto document = pdfgen::LayOutDocument(content.blocks, {options.withoutBackground, PictureSize});
  std::string error;
  if (!platform::qt::writePdf(document.pages, options.output, document.title, error) ||
      !pdfgen::AddFormFields(options.output, document.fields, options.readonly, error)) {
    std::cerr << error << "\n";
    return kNotWritten;
  }
  for (const auto& note : document.missingPictures) std::cerr << note << "\n";
  if (options.openOutput) (void)platform::process::open_document(options.output);
  return document.missingPictures.empty() ? kWritten : kWrittenWithoutPictures;
}
