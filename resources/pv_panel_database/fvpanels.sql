-- The photovoltaic panel catalogue fvpanels.mdb: one row per panel type, grouped by category. It ships
-- empty; the user adds the panels. Names are unique within a category (compared trimmed, without regard
-- to case, by the window).
CREATE TABLE hodnoty (
  Kategorie TEXT,
  Nazev TEXT,
  Plocha REAL,
  TeplSouc REAL,
  Ucinnost REAL,
  ProvTeplota REAL,
  ZtratCinitel REAL,
  Rezerva1 REAL,
  Poznamka TEXT
);
