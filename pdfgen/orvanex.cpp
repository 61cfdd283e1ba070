// orvanex: the PDF generator of the system. Reads the data file of a certificate or an envelope label
// that the main program wrote and writes the document as a PDF in our own layout.
//
//   orvanex --input <data file> --output <pdf> [--deleteInput] [--openOutput] [--readonly] [--withoutBG]
//
// --readonly has no effect: the PDF has no form fields to lock. Exit code 0 when the PDF was written;
// otherwise a Czech message on stderr and no PDF.
#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "pdfgen/data_blocks.h"
#include "pdfgen/document_layout.h"
#include "platform/process/process.h"
#include "platform/qt/qt_pdf_sink.h"

namespace {

enum ExitCode { kWritten = 0, kBadArguments = 1, kBadInput = 2, kNotWritten = 3 };

struct Options {
  std::string input, output;
  bool deleteInput = false, openOutput = false, withoutBackground = false;
};

bool ParseArguments(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--input" || a == "--output") && i + 1 < args.size()) (a == "--input" ? options.input : options.output) = args[++i];
    else if (a == "--deleteInput") options.deleteInput = true;
    else if (a == "--openOutput") options.openOutput = true;
    else if (a == "--withoutBG") options.withoutBackground = true;
    else if (a != "--readonly") return false;
  }
  return !options.input.empty() && !options.output.empty();
}

void UseOffscreenWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
  const auto content = pdfgen::ReadDataBlocks(options.input);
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
  const auto document = pdfgen::LayOutDocument(content.blocks, {options.withoutBackground});
  std::string error;
  if (!platform::qt::writePdf(document.pages, options.output, document.title, error)) {
    std::cerr << error << "\n";
    return kNotWritten;
  }
  if (options.openOutput) (void)platform::process::open_document(options.output);
  return kWritten;
}
