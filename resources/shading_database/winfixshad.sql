-- WinFixShad.mdb: the catalogue of fixed-shading sets (an overhang, two side walls and the surrounding
-- buildings in eight sectors, or three correction factors), one row per named set. Shipped empty; the
-- user's own copy is written.
CREATE TABLE hodnoty (
  Nazev TEXT COLLATE NOCASE,
  Poznamka TEXT,
  OknoStineno INTEGER,
  DetailniParametry INTEGER,
  Fs_Okoli REAL,
  Fs_Markyza REAL,
  Fs_BocniStena REAL,
  Markyza_vylozeni REAL,
  Markyza_odstup REAL,
  LevaStena_odstup REAL,
  LevaStena_presah REAL,
  PravaStena_presah REAL,
  PravaStena_odstup REAL,
  Okoli_odstup REAL,
  Okoli_presah REAL,
  Okoli_vysek0 INTEGER,
  Okoli_vysek1 INTEGER,
  Okoli_vysek2 INTEGER,
  Okoli_vysek3 INTEGER,
  Okoli_vysek4 INTEGER,
  Okoli_vysek5 INTEGER,
  Okoli_vysek6 INTEGER,
  Okoli_vysek7 INTEGER
);
