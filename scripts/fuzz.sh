#!/usr/bin/env bash
# Builds the fuzz targets of the readers with clang (fuzz/README.md) and runs each briefly on its
# seeds from examples/, resources/ and fuzz/seeds/: a smoke run that finds what breaks at once.
# FUZZ_SECONDS sets the time per target (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"
bash scripts/setup.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DKALORIN_FUZZ=ON \
  -DKALORIN_ONLY="platform/text;platform/csv;platform/draw;platform/rtf;common/records;fuzz" >/dev/null
cmake --build build-fuzz --target fuzzers --parallel "${FUZZ_JOBS:-3}"

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
run() {  # target, seed files...
  local target="$1"; shift
  mkdir -p "$corpus/$target"
  cp "$@" "$corpus/$target/"
  "build-fuzz/fuzz/$target" "$corpus/$target" -max_total_time="$seconds" -max_len=1100000 -print_final_stats=0 \
    2>"$corpus/$target.log" || { tail -n 40 "$corpus/$target.log"; exit 1; }
  echo "fuzz: $target passed ${seconds} s"
}
run fuzz_records examples/*/*.DT[0-9] examples/*/*.[A-Z][0-9][0-9]
run fuzz_hourly_table resources/GenClimData_Czechia.csv resources/HPU/*.csv
run fuzz_rtf fuzz/seeds/rtf/* testsupport/data/protocols/*.out
run fuzz_text fuzz/seeds/rtf/* resources/HPU/Profil_UbZa_Chodby_25.csv
