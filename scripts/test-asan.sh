#!/usr/bin/env bash
# The desktop under AddressSanitizer: the Qt platform's tests, the main program with the modules it
# starts and the desktop tests built into build-asan/ (ccache shares the compiler's work with build/
# only where the flags agree, so this folder keeps its own cache entries), then the Qt platform's tests
# and the desktop's main flow and lifecycle sweep run under the sanitizer. The scenarios of the example
# task (kalorin2023_desktop_scenarios_test) calculate the task several times each; under the sanitizer
# the calculation module is too slow for their time limits, so they run in the plain build only. A use of a freed window, a form or a widget ends
# the program with the sanitizer's report, so the test fails there and then.
# JOBS sets how many compilers run at once (all processors by default).
# Leak reports are off: Qt and the X libraries keep what they allocated once until the process ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
sanitize="-fsanitize=address -fno-omit-frame-pointer"
# -O1 with line tables only: the sanitizer's reports name files and lines, and the folder stays small.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address" >/dev/null
targets=(platform_qt_test Kalorin2023 Kalorin2023CM Kalorin2023ED kalorin2023_desktop_check
         kalorin2023_desktop_test kalorin2023_desktop_lifecycle_test)
cmake --build build-asan --parallel "${JOBS:-$(nproc)}" --target "${targets[@]}"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0"
# One test at a time: two desktops with the sanitizer's calculation beside each other leave a small
# machine's window manager too slow for the checks of where windows stand.
ctest --test-dir build-asan --output-on-failure --parallel 1 \
  -R '^(platform_qt_test|kalorin2023_desktop_test|kalorin2023_desktop_lifecycle_test)$'
