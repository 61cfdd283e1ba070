// q_tornx: the two-dimensional conduction program of the detail wizard. "q_tornx <base>" reads
// <base>trn and writes <base>tep; a failure writes nothing, says why on stderr and exits with 1.
#include <cstdio>
#include <string>

#include "calc/conduction2d/trn_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: q_tornx <base>   (reads <base>trn, writes <base>tep)\n", stderr);
    return 2;
  }
  const std::string error = conduction2d::RunBase(argv[1]);
  if (!error.empty()) {
    std::fprintf(stderr, "q_tornx: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
