#include "calc/run/input_data_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace calc {
namespace {

// The cause the user can act on, and the task's folder where the file is one of the run's working
// folder (or the working folder itself), which the user never sees.
TEST(DiskErrorMessage, NamesTheCauseAndTheTasksFolder) {
  const std::string head = "Chyba při čtení nebo při zápisu na disk!\r\n";
  const std::filesystem::path task = std::filesystem::path("/data/ulohy");
  struct Case {
    std::filesystem::path file;
    int error;
    std::string message;
  };
  const Case cases[] = {
      {task / "Dum.exm", ENOSPC, head + "Soubor „Dum.exm“: disk je plný."},
      {task / "Dum.out", EROFS, head + "Soubor „Dum.out“: disk je jen pro čtení."},
      {task / "Dum.S01", EACCES, head + "Soubor „Dum.S01“: přístup odepřen."},
      {task / "Dum.S01", EISDIR, head + "Soubor „Dum.S01“."},
      {task / "Dum_Vypocet.part" / "Dum.DT1", ENOSPC,
       head + "Soubor „Dum.DT1“: disk je plný.\r\nSložka úlohy „/data/ulohy“."},
      {task / "Dum_Vypocet.part", EROFS, head + "Složka úlohy „/data/ulohy“: disk je jen pro čtení."},
  };
  for (const Case& c : cases) EXPECT_EQ(DiskErrorMessage(c.file, c.error), c.message) << c.file;
}

}  // namespace
}  // namespace calc
