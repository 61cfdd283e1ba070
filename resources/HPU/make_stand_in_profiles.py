#!/usr/bin/env python3
"""Writes the 46 stand-in standard usage profiles Profil_*.csv of this folder.

The official contractual profiles are not available here. These files keep their exact layout (title
row, five day-type blocks of 24 hours x 14 quantities, constants, calendar of the reference year) and
take every value the system fixes for a standard profile (design temperature, occupancy, illuminance,
room index, hot water, ventilation basis and rates, heating, cooling, humidification, dehumidification,
school holidays, exceptional operation). The hourly schedules are typical values for the kind of space
(operating hours, set points, presence, gains, hot water, lighting), not the official ones; the comment
field of every file says so. Files are code page 1250 with CR LF line ends; numbers use the decimal comma.

Run: python3 make_stand_in_profiles.py  (writes next to this script)
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
COMMENT = "Náhradní profil: nahrazuje smluvní profil, hodinové rozvrhy jsou typické hodnoty"
DATE = "1.1.2023"

# n: (file name, display name) in the order of the standard profile numbers
NAMES = [
    ("ObZo_RD_byt", "Obytné zóny - RD - byt"), ("ObZo_BD_byt", "Obytné zóny - BD - byt"),
    ("ObZo_komunikace", "Obytné zóny - komunikace a vybavení"),
    ("AdBu_VelKanc", "Admin.budovy - velkoplošná kancelář"), ("AdBu_OddKanc", "Admin.budovy - oddělené kanceláře"),
    ("AdBu_ZasMist", "Admin.budovy - zasedací místnosti"), ("AdBu_Chodby", "Admin.budovy - komunikace"),
    ("AdBu_Sklady", "Admin.budovy - skladby, archívy"), ("VzBu_Skolky", "Školky - pobytové prostory"),
    ("VzBu_Ucebny", "Školy - učebny"), ("VzBu_Kabinet", "Školy - kabinety, administrativa"),
    ("VzBu_Posluch", "Školy - posluchárny"), ("VzBu_Chodby", "Školy - chodby, komunikace"),
    ("VzBu_Telocv", "Školy - tělocvičny, sportoviště"), ("VzBu_Jidelny", "Školy - jídelny, kantýny"),
    ("VzBu_Kuchyne", "Školy - kuchyně, přípravny jídel"), ("VzBu_Satny", "Školy - šatny"),
    ("ZdZa_PokPac", "Zdrav.zařízení - pokoje pro pacienty"), ("ZdZa_OrdinPol", "Zdrav.zařízení - ordinace (poliklinika)"),
    ("ZdZa_OrdinNem", "Zdrav.zařízení - ordinace (nemocnice)"), ("ZdZa_ChodbyPol", "Zdrav.zařízení - chodby (poliklinika)"),
    ("ZdZa_ChodbyNem", "Zdrav.zařízení - chodby (nemocnice)"), ("ZdZa_Saly", "Zdrav.zařízení - operační sály"),
    ("ZdZa_Kuchyne", "Zdrav.zařízení - kuchyně"), ("UbZa_Pokoje", "Ubyt.zařízení - pokoje"),
    ("UbZa_Chodby", "Ubyt.zařízení - chodby, komunikace"), ("UbZa_Restau", "Ubyt.zařízení - restaurace"),
    ("UbZa_Kuchyne", "Ubyt.zařízení - kuchyně"), ("UbZa_Sklady", "Ubyt.zařízení - suché sklady bez osob"),
    ("SpZa_SportPl", "Sport.zařízení - sportovní plochy"), ("SpZa_Hlediste", "Sport.zařízení - hlediště"),
    ("SpZa_Satny", "Sport.zařízení - šatny, umývárny"), ("SpZa_Chodby", "Sport.zařízení - komunikace, chodby"),
    ("SpZa_Bazen", "Sport.zařízení - bazénové haly"), ("SpZa_SatnyBazen", "Sport.zařízení - šatny v bazénech"),
    ("ObBu_ProdPlochy", "Obchody - prodejní plochy"), ("ObBu_Satny", "Obchody - šatny, sociální zařízení"),
    ("ObBu_SkladyTPO", "Obchody - sklady (trv. pobyt osob)"), ("ObBu_SkladyBPO", "Obchody - sklady (bez pobytu osob)"),
    ("ObBu_SkladyPotr", "Obchody - sklady potravin (chladné)"), ("OsPr_Hlediste", "Kulturní provozy - hlediště"),
    ("OsPr_Jeviste", "Kulturní provozy - jeviště"), ("OsPr_VystProst", "Kulturní provozy - výstavní prostory"),
    ("OsPr_Satny", "Kulturní provozy - šatny, převlékárny"), ("OsPr_Garaze", "Ost.provozy - hromadné garáže"),
    ("OsPr_ObecnyP", "Ost.provozy - obecný profil"),
]

# The system's fixed values per profile: Z A/p Ti H C E k LH U HW d B n qP qA nOut SH Hu Dh X
DEFAULTS = """
0 0 40 20 1 0 150 1 1 0 40 7 0 0.3 0 0 0 0 0 0 0
1 0 30 20 1 0 150 1 1 0 35 7 0 0.3 0 0 0 0 0 0 0
2 0 0 16 1 0 75 1.5 1 0 0 0 0 0.1 0 0 0 0 0 0 0
3 1 17 20 1 1 500 1.5 1 0 4 5 1 0 25 0 0 0 0 0 0
4 1 10 20 1 1 500 2.5 1 0 4 5 1 0 25 0 0 0 0 0 0
5 1 5 20 1 1 500 2.5 1 0 4 5 1 0 25 0 0 0 0 0 0
6 1 0 20 1 0 100 1.5 1 1 0 5 0 0.1 0 0 0 0 0 0 0
7 1 0 18 1 0 150 1.5 0 1 0 5 0 0.1 0 0 0 0 0 0 0
8 1 6 20 1 0 500 1.5 1 0 5 5 1 0 20 0 0 1 0 0 1
9 1 5.4 20 1 0 500 1.5 1 0 5 5 1 0 25 0 0 1 0 0 1
10 1 10 20 1 0 500 1.5 1 0 4 5 1 0 25 0 0 1 0 0 1
11 1 2 20 1 0 500 2.5 1 0 4 5 1 0 25 0 0 1 0 0 1
12 1 10 20 1 0 100 2.5 1 0 0 5 0 0.3 0 0 0 1 0 0 1
13 1 10 18 1 0 500 2.5 1 1 4 5 1 0 90 0 0 1 0 0 1
14 1 2 20 1 0 200 1.5 1 0 2 5 1 0 50 0 0 1 0 0 1
15 1 15 20 1 0 500 1.5 0 2 4 5 2 0 0 90 0 1 0 0 1
16 1 2 20 1 0 100 1.5 0 0 0 5 1 0 20 0 0 1 0 0 1
17 1 8 22 1 0 500 1.3 1 0 56 7 1 0 25 0 0 0 0 0 0
18 1 5.2 24 1 0 500 0.9 1 0 30 5 1 0 25 0 0 0 0 0 0
19 1 5.2 24 1 0 500 0.9 1 0 30 7 1 0 25 0 0 0 0 0 0
20 1 15 20 1 0 200 1.5 1 0 0 5 0 0.5 0 0 0 0 0 0 0
21 1 15 20 1 0 200 1.5 1 0 0 7 0 0.5 0 0 0 0 0 0 0
22 1 3 25 1 1 1000 2 1 1 20 5 0 15 0 0 0.1 0 1 1 0
23 1 15 20 1 0 200 1.5 0 2 4 7 2 0 0 90 0 1 0 0 0
24 1 15 20 1 1 500 1.3 1 0 50 7 1 0 25 0 0 0 0 0 1
25 1 40 20 1 0 100 1.5 1 0 0 7 0 0.1 0 0 0.1 0 0 0 1
26 1 2 20 1 1 200 2.5 1 0 2 7 1 0 50 0 0 0 0 0 1
27 1 15 20 1 0 500 1.3 0 2 4 7 2 0 0 90 0 1 0 0 1
28 1 0 18 1 0 100 1.5 1 0 0 7 0 0.1 0 0 0.1 0 0 0 1
29 1 20 18 1 0 300 2 1 1 0 7 1 0 90 0 0 0 0 0 0
30 1 0.8 18 1 0 100 1.5 1 0 2 7 1 0 25 0 0 0 0 0 0
31 1 3 22 1 0 300 4 1 1 20 7 1 0 25 0 0 0 0 0 0
32 1 0 18 1 0 100 1.5 1 1 0 7 0 0.1 0 0 0 0 0 0 0
33 1 10 30 1 0 300 1.5 1 1 0 7 2 0 0 5 0 0 0 1 0
34 1 2 26 1 0 200 4 1 1 60 7 0 6 0 0 0.1 0 0 1 0
35 1 17 20 1 1 300 2.5 1 1 0.1 7 1 0 25 0 0 0 0 0 0
36 1 0.5 20 1 0 300 1.5 1 1 20 7 1 0 20 0 0 0 0 0 0
37 1 50 16 1 0 200 1.5 1 1 0 7 1 0 70 0 0.1 0 0 0 0
38 1 100 16 1 0 150 1.5 1 1 0 7 0 0.1 0 0 0.1 0 0 0 0
39 1 0 10 1 1 100 1.5 1 1 0 7 0 0.1 0 0 0.1 0 0 0 0
40 1 1 20 1 1 200 2.5 1 0 3 7 1 0 25 0 0 0 0 0 1
41 1 10 20 1 1 300 2.5 1 0 0 7 1 0 70 0 0 0 0 0 1
42 1 10 20 1 1 500 1.5 1 0 2.5 6 1 0 25 0 0 0 1 1 1
43 1 3 20 1 0 300 1.5 1 0 30 7 1 0 50 0 0 0 0 0 1
44 1 0 5 0 0 300 2.5 1 1 0 7 0 0.5 0 0 0 0 0 0 0
45 1 0 16 1 0 100 1.5 1 1 0 7 0 0.1 0 0 0 0 0 0 0
"""
COLS = "n Z Ap Ti H C E k LH U HW d B n_ qP qA nOut SH Hu Dh X".split()


def defaults():
    rows = {}
    for line in DEFAULTS.strip().splitlines():
        vals = [float(v) for v in line.split()]
        row = dict(zip(COLS, vals))
        rows[int(row["n"])] = row
    return rows


# Operating hours (first hour, last hour; hours numbered 1..24 = the hour ending at that time) of the
# workday, Saturday and Sunday/holiday schedules; None = no operation that day; "all" = every hour.
HOME = ("home", "home", "home")
OFFICE = ((7, 18), None, None)
SCHOOL = ((7, 16), None, None)
KINDERGARTEN = ((6, 17), None, None)
ALL = ("all", "all", "all")
CLINIC = ((7, 18), None, None)
SURGERY = ((7, 16), None, None)
HOTEL_ROOM = ("home", "home", "home")
DAY_SERVICE = ((7, 22), (7, 22), (7, 22))
SPORT = ((8, 22), (8, 22), (8, 22))
SHOP = ((8, 20), (8, 20), (9, 18))
THEATRE = ((17, 23), (17, 23), (17, 23))
EXHIBITION = ((9, 18), (9, 18), (9, 18))
PATTERN = {
    0: HOME, 1: HOME, 2: HOME, 3: OFFICE, 4: OFFICE, 5: OFFICE, 6: OFFICE, 7: OFFICE, 8: KINDERGARTEN,
    9: SCHOOL, 10: OFFICE, 11: SCHOOL, 12: SCHOOL, 13: SCHOOL, 14: ((11, 14), None, None), 15: ((6, 14), None, None),
    16: SCHOOL, 17: ALL, 18: CLINIC, 19: ((7, 18), (7, 18), (7, 18)), 20: CLINIC, 21: ALL, 22: SURGERY, 23: ((5, 20), (5, 20), (5, 20)),
    24: HOTEL_ROOM, 25: ALL, 26: DAY_SERVICE, 27: ((5, 22), (5, 22), (5, 22)), 28: ALL, 29: SPORT, 30: SPORT, 31: SPORT,
    32: SPORT, 33: SPORT, 34: SPORT, 35: SHOP, 36: SHOP, 37: SHOP, 38: ALL, 39: ALL, 40: THEATRE, 41: THEATRE,
    42: EXHIBITION, 43: THEATRE, 44: ALL, 45: ALL,
}
HOME_PRESENCE = [1, 1, 1, 1, 1, 1, 0.75, 0.5, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.5, 0.75, 1, 1, 1, 1, 1, 1]
HOME_PRESENCE_WEEKEND = [1, 1, 1, 1, 1, 1, 1, 1, 0.75, 0.5, 0.5, 0.75, 0.75, 0.5, 0.5, 0.5, 0.75, 0.75, 1, 1, 1, 1, 1, 1]
HOME_HOT_WATER = [0, 0, 0, 0, 0, 2, 10, 12, 6, 3, 3, 4, 4, 3, 3, 3, 4, 7, 10, 12, 9, 5, 0, 0]
HOME_LIGHT = [0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0]


def presence(pattern, h):
    """Share 0..1 of full occupancy in hour h (1..24)."""
    if pattern is None:
        return 0.0
    if pattern == "all":
        return 1.0
    if pattern == "home":
        return HOME_PRESENCE[h - 1]
    first, last = pattern
    return 1.0 if first <= h <= last else 0.0


def fmt(v, decimals):
    return f"{v:.{decimals}f}".replace(".", ",")


def shortest(v):
    text = f"{v:.7g}"
    return text.replace(".", ",")


def hour_row(p, day_kind, h):
    """The fourteen quantities of hour h of one day kind (0 workday, 1 Saturday, 2 Sunday/holiday, 3 exceptional)."""
    pattern = PATTERN[p["n_int"]][min(day_kind, 2)] if day_kind < 3 else PATTERN[p["n_int"]][1]
    if pattern == "home" and day_kind in (1, 2):
        share = HOME_PRESENCE_WEEKEND[h - 1]
    else:
        share = presence(pattern, h)
    operating = share > 0 or pattern == "all"
    ti = p["Ti"]
    heating = (ti if operating or p["Z"] == 0 else max(ti - 2.0, 5.0)) if p["H"] else -50.0
    cooling = 26.0 if (p["C"] and operating) else 50.0
    ap = p["Ap"]
    occupancy = ap / share if (ap > 0 and share > 0) else 0.0
    people = 70.0 * share / ap if ap > 0 else 0.0
    appliances = (2.5 if p["Z"] == 0 else 1.5) * (share if pattern != "all" else 1.0) if ap > 0 else 0.0
    if ap > 0 and pattern not in ("home",):
        appliances = max(appliances, 0.5)
    vapour = 50.0 * share / ap if ap > 0 else 0.0
    if pattern == "home":
        hot_water = HOME_HOT_WATER[h - 1]
    else:
        hot_water = 100.0 / sum(1 for k in range(1, 25) if presence(pattern, k) > 0) if share > 0 and p["HW"] > 0 else 0.0
    if pattern == "home":
        light = p["E"] * HOME_LIGHT[h - 1]
    else:
        light = p["E"] if operating else 0.0
    if p["B"] == 0:  # natural: ratio of the maximum air change rate
        base = 1.0 if (operating or pattern == "home") else (p["nOut"] / p["n_"] if p["n_"] > 0 else 0.0)
        vent = supply = exhaust = base
    else:  # forced, share 0..1 of the required flow
        vent = supply = exhaust = 1.0 if share > 0 else 0.0
    rh_min = 30.0 if p["Hu"] else 0.0
    rh_max = 60.0 if p["Dh"] else 100.0
    return [str(h), fmt(heating, 1), fmt(cooling, 1), fmt(vent, 2), fmt(supply, 2), fmt(rh_min, 1), fmt(rh_max, 1),
            fmt(vapour, 2), fmt(hot_water, 2), fmt(occupancy, 2), fmt(people, 2), fmt(appliances, 2), "1",
            fmt(light, 2), fmt(exhaust, 2)]


HEADER = ["Time", "Ti - heating", "Ti - cooling", "Max. air change rate ratio", "Max. air flow ratio - inflow air",
          "Min. required RH", "Max. required RH", "Vapor production", "Relat. hot water use", "Occupancy",
          "Heat gains - people", "Heat gains - appliances", "Red. factor FCA", "Required illuminance",
          "Max. air flow ratio - exhaust air"]
UNITS = ["h", "C", "C", "-", "-", "%", "%", "g/h/m2", "%", "m2/p.", "W/m2", "W/m2", "-", "lx", "-"]
BLOCKS = ["Monday-Friday", "Saturday", "Sunday", "Holiday", "Exceptional operation"]
PUBLIC_HOLIDAYS = {1, 96, 99, 121, 128, 186, 187, 271, 301, 321, 358, 359, 360}
SCHOOL_HOLIDAYS = [(2, 2), (33, 33), (50, 54), (95, 95), (183, 243), (298, 299), (358, 365)]


def day_type(d, school):
    if d in PUBLIC_HOLIDAYS or (school and any(a <= d <= b for a, b in SCHOOL_HOLIDAYS)):
        return 4
    weekday = (d - 1) % 7 + 1  # the reference year starts on a Monday
    return {6: 2, 7: 3}.get(weekday, 1)


def constants(p):
    natural = p["B"] == 0
    max_ach = p["n_"] if natural else 0.0
    fresh = {0: 0.0, 1: p["qP"], 2: p["qA"]}.get(int(p["B"]), 0.0)
    return [
        ("Tim", shortest(p["Ti"]), "C"),
        ("Max. occupancy", shortest(p["Ap"]), "m2/p."),
        ("Fresh air for 1 person", shortest(fresh), "m3/h/p."),
        ("Max. vapor production", shortest(50.0 / p["Ap"] if p["Ap"] > 0 else 0.0), "g/h/m2"),
        ("Max. heat production", shortest(70.0 / p["Ap"] if p["Ap"] > 0 else 0.0), "W/m2"),
        ("Max. req. illuminance", shortest(p["E"]), "lx"),
        ("Room index", shortest(p["k"]), ""),
        ("Lighting control", "0" if p["Z"] == 0 else "1", "0=individual, 1=timer, 2=common"),
        ("F,A derived", "1", "0=no, 1=yes"),
        ("F,A", "", ""),
        ("F,CA in illuminance", "1", "0=no, 1=yes"),
        ("F,CA", "", ""),
        ("Hot water input", str(int(p["U"])), "0=l/day/pers., 1=l/day/m2"),
        ("Hot water use", shortest(p["HW"]), "l/day/pers. or l/day/m2"),
        ("Initial ventilation", "0" if natural else "1", "0=natural, 1=forced"),
        ("Forced ventilation type", "1", "0=m3/h/m2, 1=percents"),
        ("Min. air change rate", shortest(p["nOut"]), "1/h (state with switched off forced ventilation and/or without people"),
        ("Max. air change rate", shortest(max_ach), "1/h (state with max. number of people"),
        ("Equal pressure", "1", "0=no, 1=yes"),
        ("Heating", str(int(p["H"])), "0=no, 1=yes"),
        ("Cooling", str(int(p["C"])), "0=no, 1=yes"),
        ("Humidification", str(int(p["Hu"])), "0=no, 1=yes"),
        ("Dehumidification", str(int(p["Dh"])), "0=no, 1=yes"),
        ("Rel. consumption of hot water", "1", "0=no (l/h/pers), 1=yes (%)"),
        ("Type of initial input of ventilation", str(int(p["B"])), "0=1/h, 1=m3/h/pers, 2=m3/h/m2"),
    ]


def build(n, p):
    rows = [[] for _ in range(509)]
    file_name, display = NAMES[n]
    rows[0] = ["Standard profile", file_name.split("_")[0], display, "", "", "", COMMENT, DATE]
    for k, block in enumerate(BLOCKS):
        b = 28 * k
        rows[b + 2] = [block]
        rows[b + 3] = list(HEADER)
        rows[b + 4] = list(UNITS)
        kind = {0: 0, 1: 1, 2: 2, 3: 2, 4: 3}[k]
        for h in range(1, 25):
            rows[b + 4 + h] = hour_row(p, kind, h)
    rows[142] = ["Calendar"]
    rows[143] = ["Day in year", "Type of day", "", "Legend", "", "", "", "Constants"]
    legend = ["1 - Monday to Friday", "2 - Saturday", "3 - Sunday", "4 - Holiday", "5 - Exceptional operation"]
    for d in range(1, 366):
        row = [str(d), str(day_type(d, p["SH"] == 1))]
        if d <= 5:
            row += ["", legend[d - 1]]
        rows[143 + d] = row
    for i, (label, value, unit) in enumerate(constants(p)):
        row = rows[144 + i]
        row += [""] * (7 - len(row))
        row += [label, value, unit]
    return "".join(";".join(r) + "\r\n" for r in rows)


def main():
    table = defaults()
    for n in range(46):
        p = dict(table[n])
        p["n_int"] = n
        name = f"Profil_{NAMES[n][0]}_{n}.csv"
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(build(n, p).encode("cp1250"))


if __name__ == "__main__":
    main()
