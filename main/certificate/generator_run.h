// generator_run.h: starting the PDF generator on a written data file and waiting for it. The program
// is taken from the program folder (never the current directory) and gets an argument vector, so
// paths with blanks or quotation marks stay single arguments.
#pragma once

#include <string>

#include "platform/host/host.h"
#include "platform/process/process.h"

namespace certificate {

inline constexpr const char* kGeneratorProgram = "orvanex";

struct GeneratorJob {
  std::string input;   // the data file ("<base>pd5" or "<base>pd2")
  std::string output;  // the PDF
  bool lock = false;   // "--readonly": every field read-only, the document locked against editing
  bool withoutBackground = false;
};

// The argument vector: program, "--input", the data file, "--output", the PDF, "--deleteInput",
// "--openOutput", then "--readonly" and "--withoutBG" as the job asks.
[[nodiscard]] platform::process::Arguments GeneratorArguments(const std::string& program, const GeneratorJob& job);

// Runs the generator and waits; a PDF written is told with its path. A missing program gets the warning of the program folder; a run that
// ends with another exit code than 0 or leaves no PDF tells the user that no PDF was made. True when
// the PDF exists afterwards. The data file is deleted afterwards when the generator left it.
bool RunPdfGenerator(vbf::Host& host, const std::string& program, const GeneratorJob& job);

}  // namespace certificate
