-- A SQLite database that is no material catalogue (no table "katalog"), for the first-start tests.
CREATE TABLE jina (x INTEGER);
