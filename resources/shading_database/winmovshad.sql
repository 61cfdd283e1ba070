-- WinMovShad.mdb: the catalogue of movable shading devices (blinds, roller shutters, curtains), one row
-- per named device. Shipped empty; the user's own copy is written.
CREATE TABLE hodnoty (
  Nazev TEXT COLLATE NOCASE,
  Poznamka TEXT,
  OknoStineno INTEGER,
  ZnamyParametry INTEGER,
  CinProstupuSvetla REAL,
  CinCloneni REAL,
  SolPropustnost REAL,
  SolOdrazivost REAL,
  Umisteni TEXT,
  Zaluzie INTEGER,
  Ovladani TEXT
);
