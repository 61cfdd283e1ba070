-- A material catalogue of an older installation of this version's format, for the first-start tests.
CREATE TABLE katalog (Nazev TEXT, Lambda REAL);
INSERT INTO katalog VALUES ('Cihla plná', 0.8);
