#!/usr/bin/env bash
# The main job on the bundled example task RodinnyDum: build the programs it runs, then compute a copy of the task
# (the bundled files stay untouched): prepare its hourly zone files as the task window does, run the
# calculation module with the evaluated and the reference building, and print the summary of its
# results. The script ends with a non-zero code when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --example

work=build/example-run
rm -rf "$work"
mkdir -p "$work"
cp examples/RodinnyDum/* "$work/"
task="$work/RodinnyDum."

echo
echo "== Vzorová úloha (examples/RodinnyDum), kopie v $work =="
./build/examples/kalorin_example_summary "$work/RodinnyDum.kux"

echo
echo "== Příprava hodinových souborů zón =="
if ! ./build/examples/kalorin_example_prepare "$task"; then
  echo "Chyba: hodinové soubory zón nelze připravit." >&2
  exit 1
fi

echo
echo "== Výpočetní modul Kalorin2023CM =="
# The module's eleven arguments as the task window builds them (task base, zone count, protocol type,
# colour, then seven switches: the evaluated and the reference building, the five-node model).
# The module reports its progress line by line; the whole report goes to a log beside the task.
mapfile -t command < <(./build/examples/kalorin_example_command ./build/bin/Kalorin2023CM "$task" 1)
if [ "${#command[@]}" -ne 12 ]; then
  echo "Chyba: příkazovou řádku výpočetního modulu nelze sestavit." >&2
  exit 1
fi
log="$work/vypocet.log"
status=0
"${command[@]}" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 20 "$log" >&2
  echo "Chyba: výpočetní modul skončil s návratovým kódem $status (celý průběh v $log)." >&2
  exit "$status"
fi
grep -v "Odhad max. zbývající doby" "$log" | tail -n 2
echo "Celý průběh výpočtu: $log"

echo
echo "== Výsledky výpočtu =="
./build/examples/kalorin_results_summary "$task"
echo
echo "Hotovo."
