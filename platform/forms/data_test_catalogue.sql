-- A small catalogue for the data control's tests, built by kalorin_catalogue.
CREATE TABLE Materialy (
  Nazev TEXT,
  Lambda REAL,
  Hustota INTEGER
);
INSERT INTO Materialy VALUES ('Beton', 1.3, 2300);
INSERT INTO Materialy VALUES ('Cihla plná', 0.8, 1700);
INSERT INTO Materialy VALUES ('Minerální vata', 0.04, 100);
INSERT INTO Materialy VALUES ('O''Brienova deska', 0.2, 600);
