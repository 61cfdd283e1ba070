// generator_run.cpp: the generator's process and the messages around it.
#include "main/certificate/generator_run.h"

#include <filesystem>

#include "common/file_error.h"
#include "common/file_paths.h"

namespace certificate {

// Builds the generator's command line, runs the program to its end and turns the exit code,
// together with the presence of the PDF, into a message and a bool. GeneratorArguments puts the
// fixed arguments first and adds the two optional switches at the end; RunPdfGenerator passes them
// on as a vector.
platform::process::Arguments GeneratorArguments(const std::string& program, const GeneratorJob& job) {
  platform::process::Arguments args = {program, "--input", job.input, "--output", job.output, "--deleteInput",
                                       "--openOutput"};
  if (job.lock) args.push_back("--readonly");
  if (job.withoutBackground) args.push_back("--withoutBG");
  return args;
}

bool RunPdfGenerator(vbf::Host& host, const std::string& program, const GeneratorJob& job) {
  if (!common::FileExists(program)) {
    common::ShowWarning(host, "V adresáři programu chybí modul Orvanex - dokument v PDF nelze vygenerovat.",
                        "Přeinstalujte prosím program.");
    return false;
  }
  std::error_code ignored;
  // The overload with an error code does not throw, so a run without such a leftover goes on.
  std::filesystem::remove(job.output + ".part", ignored);
  const auto exit_code = platform::process::run_and_wait_for_exit_code(GeneratorArguments(program, job));
  // Needed in spite of "--deleteInput", because a failed run may leave the data file behind. It
  // comes before the exit code is judged, so it covers success and failure alike.
  common::DeleteFileIfExists(job.input);
  constexpr int kWrittenWithoutPictures = 4;
  const std::string written = "Dokument v PDF je uložen v souboru:\r\n" + job.output;
  if (exit_code == kWrittenWithoutPictures && common::FileExists(job.output)) {
    (void)host.msgBox("Dokument v PDF byl vytvořen bez obrázku (fotografie budovy nebo naskenovaného podpisu), "
                      "jehož soubor chybí nebo není obrázek.\r\n\r\n" + written,
                      vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace");
    return true;
  }
  // Code 0 without a PDF falls through to the warning, as does code 4 without one.
  if (exit_code == 0 && common::FileExists(job.output)) {
    (void)host.msgBox(written, vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace");
    return true;
  }
  common::ShowWarning(host, "Dokument v PDF se nepodařilo vytvořit.",
                      "Modul Orvanex skončil chybou. Proveďte prosím znovu výpočet úlohy a akci opakujte.");
  return false;
}

}  // namespace certificate
