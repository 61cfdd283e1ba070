#!/usr/bin/env python3
"""Writes the seed of the shipped boundary-condition catalogue (resources/boundary_database/hodnoty.csv)
from its readable sources in resources/boundary_database/seed:

- earlier_localities.csv: the rows the catalogue shipped before (the district table with altitude and
  the design temperature of ČSN 73 0540-3, Praha's monthly normals, the interior space types);
- localities-heating-season.tsv: publicly quoted values of the Czech district towns: the design
  temperature of ČSN EN 12831 (NA.1), the mark of an area of intense winds and the heating season's
  mean temperature and length for heating limits of 12, 13 and 15 °C.

A Czech district row gets Te06, Vitr and the heating season for the limit 13 °C (TePrum, PocetDnu,
Zacatek); the seasons for 12 and 15 °C go into its note. Where the two quoted sources disagree and the
source table names the preferred value, that value is taken. Fields no public source gives stay empty.
Usage: make_locality_catalogue.py <seed folder> <hodnoty.csv> [--check]
(--check writes nothing and fails when hodnoty.csv is not what the sources give.)
"""
import csv
import io
import re
import sys

SEASON_LIMIT = "13"
WINDY = {"ano": "1", "ne": "0"}
NOTE = ("Zdroj: nadmořská výška a výpočtová teplota θe z veřejně citované tabulky okresů podle ČSN 73 0540-3; "
        "θe podle ČSN EN 12831 (národní příloha, tab. NA.1) a otopné období podle dpuenergy/epc-kalkulator "
        "(epc_engine/physics/degree_days.py, commit a9f1779; podklad ČSN EN ISO 15927-6 / TNI 73 0331); "
        "oblast s intenzivními větry podle veřejné webové kalkulačky (tabulka MESTA, ČSN EN 12831 tab. NA.1).")
WIND_NOTE = " Oblast s intenzivními větry podle veřejné webové kalkulačky (tabulka MESTA, ČSN EN 12831 tab. NA.1)."
END = " Startovní sada."


def decimal_comma(text):
    return text.replace(".", ",")


def season_note(row):
    return (f" Otopné období při θem 12 °C: {decimal_comma(row['tes12_C'])} °C, {row['d12']} dnů; "
            f"při θem 15 °C: {decimal_comma(row['tes15_C'])} °C, {row['d15']} dnů.")


def preferred(row):
    """tes13 and d13, with the web NA.1 pair where the cross-check column says to prefer it."""
    tes, days = row["tes13_C"], row["d13"]
    check = row["check_vs_web_NA1"]
    if "prefer the web" in check:
        tes = re.search(r"tes13 [-\d.]+/([-\d.]+)", check).group(1)
        days = re.search(r"d13 \d+/(\d+)", check).group(1)
        return tes, days, " Zdroje se liší, převzaty hodnoty podle ČSN EN 12831 tab. NA.1."
    if check != "OK":
        parts = [f"průměrnou teplotu {decimal_comma(m.group(1))} °C" for m in re.finditer(r"tes13 [-\d.]+/([-\d.]+)", check)]
        parts += [f"délku {m.group(1)} dnů" for m in re.finditer(r"d13 \d+/(\d+)", check)]
        return tes, days, " Veřejná webová kalkulačka (ČSN EN 12831 tab. NA.1) uvádí pro θem 13 °C " + " a ".join(parts) + "."
    return tes, days, ""


def key(name):
    return name.replace("-", " ")


def main(seed, output, check):
    with open(f"{seed}/earlier_localities.csv", encoding="utf-8", newline="") as f:
        table = list(csv.reader(f, delimiter=";"))
    with open(f"{seed}/localities-heating-season.tsv", encoding="utf-8", newline="") as f:
        seasons = {key(r["locality"]): r for r in csv.DictReader(f, delimiter="\t")}
    header, rows = table[0], table[1:]
    col = {name: i for i, name in enumerate(header)}
    used = set()
    for row in rows:
        s = seasons.get(key(row[col["Lokalita"]]))
        if row[col["Kategorie"]] != "Česká republika" or s is None:
            continue
        if row[col["More"]] != s["altitude_m"]:
            sys.exit(f"{row[col['Lokalita']]}: altitude {row[col['More']]} differs from {s['altitude_m']}")
        used.add(key(row[col["Lokalita"]]))
        tes, days, disagreement = preferred(s)
        row[col["Te06"]] = s["theta_e_EN12831_C"]
        row[col["Vitr"]] = WINDY[s["windy"]]
        row[col["TePrum"]], row[col["PocetDnu"]], row[col["Zacatek"]] = tes, days, SEASON_LIMIT
        if row[col["T1"]]:  # a row with monthly values keeps its own note on them
            note = row[col["Poznamka"]]
            row[col["Poznamka"]] = note[: -len(END)] + WIND_NOTE + season_note(s) + END
        else:
            row[col["Poznamka"]] = NOTE + season_note(s) + disagreement + " Měsíční hodnoty nejsou veřejně citovány." + END
    missing = set(seasons) - used
    if missing:
        sys.exit("district towns without a catalogue row: " + ", ".join(sorted(missing)))
    out = io.StringIO()
    csv.writer(out, delimiter=";", lineterminator="\n").writerows([header] + rows)
    if check:
        with open(output, encoding="utf-8", newline="") as f:
            if f.read() != out.getvalue():
                sys.exit(f"{output} is not what {seed} gives; run make_locality_catalogue.py")
        return
    with open(output, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["--check"]):
        sys.exit("usage: make_locality_catalogue.py <seed folder> <hodnoty.csv> [--check]")
    main(sys.argv[1], sys.argv[2], sys.argv[3:] == ["--check"])
