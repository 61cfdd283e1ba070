#!/usr/bin/env bash
# The main job on the bundled example task RodinnyDum: build everything, then run the calculation
# module on a copy of the task (the bundled files stay untouched). The calculation does not yet go
# past reading and checking the task's input files; the script says what it ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

work=build/example-run
rm -rf "$work"
mkdir -p "$work"
cp examples/RodinnyDum/* "$work/"

echo
echo "== Vzorová úloha (examples/RodinnyDum), kopie v $work =="
./build/examples/kalorin_example_summary "$work/RodinnyDum.kux"

echo
echo "== Výpočetní modul Kalorin2023CM =="
# task base, zone count, protocol type, colour, then seven switches (as the task window builds them)
./build/calc/Kalorin2023CM "$work/RodinnyDum." 01 1 c 0 0 0 1 1 0 0
echo
echo "Hotovo: výpočetní modul načetl a zkontroloval vstupní data úlohy. Hodinový výpočet, protokoly"
echo "a výsledky XML zatím nejsou součástí systému (viz README)."
