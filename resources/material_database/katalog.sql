-- The table of both material catalogues (the user's own vivur32.mdb and the shipped standard
-- vivur32bp.mdb): one row per material. Numbers are REAL; the windows show them as text.
CREATE TABLE katalog (
  Kategorie TEXT,
  nazev TEXT,
  LambdaP REAL,
  c REAL,
  Ro REAL,
  Mi REAL,
  delta REAL,
  LambdaK REAL,
  Zw REAL,
  Wmk REAL,
  z2 REAL,
  Fu REAL,
  Poznamka TEXT
);
