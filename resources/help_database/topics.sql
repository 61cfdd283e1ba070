-- Starter set of help topics: the fields whose help the help window itself treats specially. Pages
-- add the rows of their own help indexes here as they are built. A value list is given only where a
-- public source gives the values; the text names it.

-- Topic 13: the heat capacity of a zone. The list holds only when the zone page asks for it per
-- square metre of floor (kJ/(m2K)); with "MJ/K" the help window withdraws it.
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly, hl1, hl2, hl3, hl4, hl5, hl6, hl7)
VALUES (13, 'Měrná vnitřní tepelná kapacita zóny',
  'Vnitřní tepelná kapacita zóny vyjadřuje, kolik tepla dokáží pojmout konstrukce a vybavení zóny při změně teploty o 1 K. '
  || 'Zadává se buď jako celková hodnota v MJ/K, nebo jako měrná hodnota v kJ/(m2K) vztažená na podlahovou plochu zóny. '
  || 'Větší kapacita zpomaluje změny vnitřní teploty, zóna lépe využije krátkodobé tepelné zisky a méně se přehřívá; '
  || 've výpočtu ovlivňuje časovou konstantu zóny a tím potřebu tepla na vytápění i chlazení. '
  || 'Hodnota musí být kladná.' || char(13) || char(10) || char(13) || char(10)
  || 'Nabízené měrné hodnoty jsou orientační třídy podle tabulky 12 EN ISO 13790.',
  0,
  '---#@#--- orientační hodnoty podle EN ISO 13790, tab. 12',
  '80 velmi lehká konstrukce',
  '110 lehká konstrukce',
  '165 středně těžká konstrukce',
  '260 těžká konstrukce',
  '370 velmi těžká konstrukce',
  '*');

-- Topics 44, 229 and 240: the horizon shading angle (the diagram button shows the two buildings).
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly) VALUES
  (44, 'Úhel stínění horizontem',
   'Úhel mezi vodorovnou rovinou vedenou středem stíněného okna a spojnicí středu okna s horní hranou protější stínící překážky '
   || '(budovy, terénu, zeleně), ve stupních. Úhel 0° znamená volný horizont. Čím je úhel větší, tím méně přímého slunečního záření '
   || 'na okno dopadá a tím menší jsou solární zisky zóny. Schéma ukazuje tlačítko vlevo dole.', 0),
  (229, 'Úhel stínění horizontem',
   'Úhel mezi vodorovnou rovinou vedenou středem stíněné plochy a spojnicí s horní hranou protější stínící překážky, ve stupních. '
   || 'Úhel 0° znamená volný horizont; větší úhel zmenšuje dopadající sluneční záření. Schéma ukazuje tlačítko vlevo dole.', 0),
  (240, 'Úhel stínění horizontem',
   'Úhel mezi vodorovnou rovinou vedenou středem stíněné plochy a spojnicí s horní hranou protější stínící překážky, ve stupních. '
   || 'Úhel 0° znamená volný horizont; větší úhel zmenšuje dopadající sluneční záření. Schéma ukazuje tlačítko vlevo dole.', 0);

-- Topics 45 and 46: the overhang and side-fin shading angles (the diagram shows both sections).
INSERT INTO help (HelpIndex, HelpTitle, HelpX, HelpOnly) VALUES
  (45, 'Úhel stínění nadokenní římsou',
   'Úhel ve svislém řezu mezi rovinou okna a spojnicí středu okna s hranou vodorovné stínící desky nad oknem (římsy, balkonu, přesahu střechy), '
   || 've stupních. Úhel 0° znamená, že nad oknem nic nestíní. Větší úhel zmenšuje solární zisky okna. Schéma ukazuje tlačítko vlevo dole.', 0),
  (46, 'Úhel stínění bočními žebry',
   'Úhel ve vodorovném řezu mezi rovinou okna a spojnicí středu okna s hranou svislé stínící desky po straně okna (boční žebro, výstupek fasády), '
   || 've stupních. Úhel 0° znamená, že po stranách okna nic nestíní. Větší úhel zmenšuje solární zisky okna. Schéma ukazuje tlačítko vlevo dole.', 0);
