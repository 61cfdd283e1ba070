#!/usr/bin/env bash
# Configures and builds the whole project into build/ (Ninja, ccache).
# `--example`: only the programs the example run needs (scripts/run-example.sh) — the calculation
# module, the preparation of the hourly zone files and the two summaries — after installing only the
# packages they need.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = "--example" ]; then
  bash scripts/setup.sh --example
  targets=(--target Kalorin2023CM kalorin_example_prepare kalorin_example_command kalorin_example_summary kalorin_results_summary)
else
  bash scripts/setup.sh
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" "${targets[@]}"
