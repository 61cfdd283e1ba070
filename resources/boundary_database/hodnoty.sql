-- The table of the boundary-condition catalogue OPODM32.MDB: one row per locality (Exterier 1) or
-- interior space type (Exterier 0). Numbers are REAL; the window shows them as text. Vitr is 1 or 0.
CREATE TABLE hodnoty (
  Kategorie TEXT,
  Lokalita TEXT,
  Exterier INTEGER,
  VypTe REAL, Te06 REAL, VypFie REAL, VypPe REAL, TePrum REAL, PocetDnu REAL, Zacatek REAL, More REAL,
  Vitr INTEGER,
  VypTap REAL, VypTi REAL, VypFii REAL, VypPi REAL, E1 REAL,
  Delka1 REAL, Delka2 REAL, Delka3 REAL, Delka4 REAL, Delka5 REAL, Delka6 REAL,
  Delka7 REAL, Delka8 REAL, Delka9 REAL, Delka10 REAL, Delka11 REAL, Delka12 REAL,
  T1 REAL, T2 REAL, T3 REAL, T4 REAL, T5 REAL, T6 REAL, T7 REAL, T8 REAL, T9 REAL, T10 REAL, T11 REAL, T12 REAL,
  Fi1 REAL, Fi2 REAL, Fi3 REAL, Fi4 REAL, Fi5 REAL, Fi6 REAL, Fi7 REAL, Fi8 REAL, Fi9 REAL, Fi10 REAL, Fi11 REAL, Fi12 REAL,
  P1 REAL, P2 REAL, P3 REAL, P4 REAL, P5 REAL, P6 REAL, P7 REAL, P8 REAL, P9 REAL, P10 REAL, P11 REAL, P12 REAL,
  Poznamka TEXT
);
