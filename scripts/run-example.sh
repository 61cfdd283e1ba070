#!/usr/bin/env bash
# The main job on the bundled example. The calculation module does not exist yet, so this builds
# everything and shows what the system can do with the example task today: read every record file of
# it through the record layouts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
echo
echo "Built everything. The calculation does not run yet; reading the bundled example task instead:"
./build/examples/kalorin_example_summary examples/RodinnyDum/RodinnyDum.kux
