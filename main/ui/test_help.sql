-- The help topics of the page framework's tests (the table is the program's help table): topics for the sample page's fields (9001 to 9003;
-- 9004 has none), a title with an apostrophe, a text-only topic and a topic of one value line.
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1, hl2)
  VALUES (9001, 'Název formuláře', 'Název, pod kterým je formulář v seznamu.', 0, 'Stěna jediný řádek', '*');
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1, hl2, hl3, hl4, hl5, hl6)
  VALUES (9002, 'Hodnota ''typická''', 'Číselná hodnota formuláře.', 0,
          '---#@#--- Malé hodnoty', '0.5 polovina', '0.25 čtvrtina', '---#@#---  Velké hodnoty ', '12.5 hodně', '*');
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly)
  VALUES (9003, 'Počet kusů', 'Jen text bez hodnot.', 1);
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1)
  VALUES (1, 'Téma bez pole', 'Téma, které žádné pole stránky nenese.', NULL, '*');
