-- A small catalogue for the tests of platform/db, built by kalorin_catalogue.
CREATE TABLE hodnoty (
  Nazev TEXT,
  Poznamka TEXT DEFAULT ' ',
  Kategorie TEXT,
  OknoStineno INTEGER DEFAULT 0,
  Cinitel REAL
);
INSERT INTO hodnoty VALUES ('Žaluzie vnější', 'venkovní', 'Clony', 1, 0.15);
INSERT INTO hodnoty VALUES ('Markýza', ' ', 'Clony', 0, 0.4);
INSERT INTO hodnoty VALUES ('O''Brienova roleta', 'název s apostrofem', 'Rolety', 1, 0.3);
INSERT INTO hodnoty VALUES ('Čistá skla', NULL, 'Bez clony', 0, NULL);

CREATE TABLE help (HelpIndex INTEGER, HelpTitle TEXT, HelpOnly INTEGER, HelpText TEXT);
INSERT INTO help VALUES (101, 'Součinitel prostupu tepla', 0, 'U [W/(m2.K)]');
INSERT INTO help VALUES (102, 'Tloušťka', 1, 'd [m]');
INSERT INTO help VALUES (102, 'Tloušťka (druhý)', 0, 'duplicitní index');

CREATE TABLE "ka""t'alog" ("na""zev" TEXT, "it's" INTEGER);
INSERT INTO "ka""t'alog" VALUES ('a"b', 1);
