-- Help topics of the field-help tests, one per case of the window's rules.
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1, hl2, hl3) VALUES
  (1, 'Jedna hodnota', 'Text jedné hodnoty.', 0, '0.5 jediná', '*', NULL),
  (2, 'Dvě hodnoty', 'Text dvou hodnot.', NULL, '0.5 první hodnota', '1,25   druhá hodnota  ', '*'),
  (3, 'Jen text', 'Pouze text.', 1, '1 a', '2 b', '*'),
  (4, 'Hvězdička', 'Seznam končí hned.', 0, '*', '1 a', '2 b'),
  (5, 'Prázdný první řádek', 'Seznam končí hned.', 0, '', '1 a', '2 b'),
  (6, 'Řádek bez mezery', 'Seznam končí před číslem.', 0, '10 deset', '20 dvacet', '30'),
  (8, 'Kapacita', 'Měrná kapacita.', 0, '80 lehká', '165 střední', '*'),
  (44, 'Horizont', 'Úhel horizontu.', 1, NULL, NULL, NULL),
  (45, 'Římsa', 'Úhel římsy.', 1, NULL, NULL, NULL),
  (344, 'Solární soustava', 'Schéma soustavy.', 1, NULL, NULL, NULL),
  (347, 'Ztráta rozvodů', 'Schéma soustavy.', 1, NULL, NULL, NULL),
  (9, 'Pilíř d''Alembert', 'Titul s apostrofem.', 1, NULL, NULL, NULL);
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1, hl2, hl3, hl4, hl5, hl6) VALUES
  (7, 'Oddíly', 'Hodnoty v oddílech.', 0, '1 před oddílem', 'x ---#@#---   Lehké  ', '2 první lehká', '3 druhá lehká',
   '---#@#---Těžké', '4 těžká');
-- Topic 13 as the shipped database has it, for the zone-unit rule.
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1, hl2, hl3)
  VALUES (13, 'Tepelná kapacita zóny', 'Kapacita.', 0, '80 lehká', '165 střední', '*');
