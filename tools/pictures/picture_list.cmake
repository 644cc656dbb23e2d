# Every picture that the game and its menus load from pliki/, as name:width:height.
set(BUBLARIUM_PICTURES
  tlo.bmp:350:350 belka.bmp:290:350 belka2.bmp:5:350 belka3.bmp:290:5
  kula1.bmp:24:24 kula2.bmp:24:24 kula3.bmp:24:24 kula4.bmp:24:24 kula5.bmp:24:24 kula6.bmp:24:24 kula7.bmp:24:24
  zderzenie.png:24:24 uniwersal.bmp:24:24 target.bmp:24:24 przenikanie.bmp:24:24 pytanie.bmp:24:24
  lod.bmp:24:24 jajo1.bmp:24:24 jajo2.bmp:24:24 spanie.bmp:24:24 armata.png:80:80 trojkat.png:16:24
  tlomenu.bmp:350:350 info.bmp:350:350
  tlomenu1.bmp:350:295 tlomenu2.bmp:350:295 tlomenu3.bmp:350:295 tlomenu4.bmp:350:295 tlomenu5.bmp:350:295)
