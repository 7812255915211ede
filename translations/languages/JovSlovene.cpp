/*
 * Supplies the Slovene interface text of the charting library in two forms and hands it over
 * through the macro at the end. The first is one raw string of `KEY=Translation` lines, looked up
 * by English text; the second pairs the address of a message variable with its Slovene wording, so
 * it depends on no English key. Inside the raw string everything is data: a comment, an indent or
 * a backslash would become part of an entry, and the last entry ends at the closing delimiter
 * without a newline. Key punctuation counts too: `NEXT >=Naprej >` has the key `NEXT >`.
 */
#include "JovSlovene.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char SloveneTableText[] = R"TABLE(DATASET=Nabor podatkov
(NONE)=(brez)
2D=2D
3 DIMENSIONS=3 razsežnosti
3D=3D
3D %=3D %
< BACK=< Nazaj
ABOVE=Nad
ACTIVE=Aktivno
ACUMULATE=Seštevaj
ADD=Dodaj
ADJUST FRAME=Prilagodi okvir
ALIAS=Vzdevek
ALIGNMENT=Poravnava
ALL=Vse
ALL POINTS=Vse točke
ALL SERIES VISIBLE=Vse serije vidne
ALLOW=Dovoli
ALLOW DRAG=Dovoli vlečenje
ALLOW MOVE=Dovoli premikanje
ALLOW RESIZE=Dovoli spreminjanje velikosti
ALLOW SCROLL=Dovoli pomikanje
AMBIENT LIGHT=Svetloba okolice
ANGLE=Kot
ANGLE INCREMENT=Prirastek kota
ANIMATED=Animirano
APPLY=Uveljavi
ARABIC=Arabščina
AREA=Ploščina
AREA LINES=Črte ploščine
ARROW=Puščica
ARROW HEAD=Konica puščice
ARROW HEIGHT=Višina puščice
ARROW WIDTH=Širina puščice
ARROWS=Puščice
AS BITMAP=Kot bitna slika
ASCENDING=Naraščajoče
AT LABELS ONLY=Samo pri napisih
AUTO=Samodejno
AUTO MARK POSITION=Samodejni položaj oznak
AUTOMATIC=Samodejno
AVAILABLE=Na voljo
AVAILABLE LANGUAGES=Razpoložljivi jeziki
AVERAGE=Povprečje
AVG=Povpr.
AXES=Osi
AXIS=Os
AXIS CENTER=Središče osi
AXIS INCREMENT=Prirastek osi
AXIS MAXIMUM=Maksimum osi
AXIS MAXIMUM AND MINIMUM=Maksimum in minimum osi
AXIS MINIMUM=Minimum osi
AXIS ORIGIN=Izhodišče osi
BACK=Zadaj
BACK DIAG. SMALL=Obratna diag. drobna
BACK DIAGONAL=Obratna diagonala
BACK IMAGE=Slika ozadja
BACKGROUND=Ozadje
BALANCE=Ravnovesje
BAND 1=Pas 1
BAND 2=Pas 2
BAR=Stolpec
BAR SIDE MARGINS=Stranski robovi stolpcev
BEHIND=V ozadju
BELOW=Pod
BELOW %=Pod %
BELOW VALUE=Pod vrednostjo
BEVEL=Posnetje
BEVEL INNER=Notranje posnetje
BEVEL OUTER=Zunanje posnetje
BI-MONTHLY=Dvomesečno
BINARY=Dvojiško
BORDER=Obroba
BORDER EDITOR=Urejevalnik obrobe
BORDERS=Obrobe
BOTH=Oboje
BOTTOM=Spodaj
BOTTOM TOP=Od spodaj navzgor
BOX PLOT=Škatla z brki
BOX SIZE=Velikost škatle
BRAZILIAN=Brazilska portugalščina
BROWSE=Brskaj
BRUSH=Čopič
BUBBLE=Mehurček
BUTTON=Gumb
C=C
C LABELS=Napisi C
C PEN=Pero C
CALC=Izračunaj
CALCULATE USING=Izračunaj z
CALCULATION=Izračun
CALLOUT=Kazalna črta
CANCEL=Prekliči
CANDLE=Sveča
CANDLE WIDTH=Širina sveče
CASE SENSITIVE=Razlikuj velike in male črke
CATALAN=Katalonščina
CENTER=Sredina
CENTERED=Na sredini
CHANGE=Spremeni
CHART=Grafikon
CHART FROM TEMPLATE (*.JOV FILE)=Grafikon iz predloge (datoteka *.jov)
CHART PREVIEW=Predogled grafikona
CHART TOOLS GALLERY=Galerija orodij grafikona
CHECK BOXES=Potrditvena polja
CHINESE SIMP.=Kitajščina (poen.)
CHINESE TRAD.=Kitajščina (trad.)
CHOOSE A LANGUAGE=Izberite jezik
CHOOSE THE DESIRED CHART TYPE=Izberite vrsto grafikona
CIRCLE=Krog
CIRCLED=Okroglo
CLICK=Klik
CLICKABLE=Omogoča klik
CLIP POINTS=Obreži točke
CLIPPED=Obrezano
CLOCK=Ura
CLOCKWISE=V smeri urinega kazalca
CLONE=Podvoji
CLOSE=Zapri
CLOSE CIRCLE=Zapri krog
COLON=Dvopičje
COLOR=Barva
COLOR EACH=Vsako v svoji barvi
COLOR EACH LINE=Vsaka črta v svoji barvi
COLORS=Barve
COMMA=Vejica
COMMANDER TEXT HINTS=Besedilni namigi
COMPLETE R.M.S.=Celoten R.M.S.
CONE=Stožec
CONFIGURE PLOTVANE COMMANDER=Nastavi ukazno vrstico Plotvane
CONNECTING LINES=Povezovalne črte
CONSTANT=Konstanta
CONTINUOUS=Neprekinjeno
COPY=Kopiraj
COUNT=Štetje
COVER=Pokrov
CROSS=Križ
CROSS SMALL=Drobni križ
CUBE=Kocka
CURRENT PAGE LEGEND=Legenda trenutne strani
CURSOR=Kurzor
CUSTOM=Po meri
CYLINDER=Valj
DAILY (NONE)=Dnevno (brez)
DANISH=Danščina
DARK 3D=Temni 3D
DARK BAR 3D SIDES=Temne 3D stranice stolpcev
DARK BORDER=Temna obroba
DASH=Črtica
DASH DOT=Črtica pika
DASH DOT DOT=Črtica pika pika
DATA=Podatki
DATA SOURCE=Vir podatkov
DATABASE CHART=Grafikon iz zbirke podatkov
DATE=Datum
DATETIME=Datum in čas
DATETIME PERIOD=Obdobje datuma in časa
DAY=Dan
DAYS=Dnevi
DEFAULT=Privzeto
DEFAULT ALIGNMENT=Privzeta poravnava
DEFAULT BORDER=Privzeta obroba
DEFAULT COLOR=Privzeta barva
DELAY=Zakasnitev
DELETE=Izbriši
DELETE ROW=Izbriši vrstico
DELIMITER=Omejevalnik besedila
DEPTH=Globina
DESCENDING=Padajoče
DESIRED INCREMENT=Želeni prirastek
DETAIL=Podrobnosti
DEVIATION=Odklon
DIAG. CROSS SMALL=Drobni diag. križ
DIAG. SMALL=Drobna diag.
DIAGONAL=Diagonala
DIAGONAL CROSS=Diagonalni križ
DIAMOND=Romb
DIF. LIMIT=Meja razlike
DIRECTION=Smer
DISTANCE=Razdalja
DIVIDING LINES=Ločilne črte
DOT=Pika
DOTFRAME=Pikčasti okvir
DOWN=Navzdol
DOWN CLOSE=Zaprtje navzdol
DOWN TRIANGLE=Trikotnik navzdol
DRAG IMAGE=Vleci sliko
DRAG REPAINT=Osveži med vlečenjem
DRAG STYLE=Slog vlečenja
DRAW 3D=Riši v 3D
DRAW ALL=Riši vse
DRAW BEHIND=Riši v ozadju
DRAW EVERY=Riši vsakih
DRAW LINE=Riši črto
DRAW STYLE=Slog risanja
DRAWING MODE=Način risanja
DUTCH=Nizozemščina
E=E
EDIT=Uredi
EDIT LEGEND=Uredi legendo
ELEVATION=Naklon
ELLIPSE=Elipsa
ENABLE DRAWING=Omogoči risanje
ENABLE PIE EXPLODING=Omogoči izvlek rezin
ENABLE SELECT=Omogoči izbiranje
END=Konec
END %=Konec %
END POINT=Končna točka
END VALUE=Končna vrednost
ENGLISH=Angleščina
ENTER DATE=Vnesite datum
ENTER TIME=Vnesite čas
ERROR=Napaka
ERROR WIDTH=Širina napake
EVERY NUMBER OF POINTS=Po številu točk
EVERY RANGE=Po obsegu
EXACT DATE TIME=Natančen datum in čas
EXCEL=Excel
EXECUTE !=Izvedi!
EXP. LINE=Eksp. črta
EXPLODE=Izvleci
EXPLODE BIGGEST=Izvleci največjo
EXPONENTIAL=Eksponentno
EXPORT=Izvozi
EXPORT DIALOG=Izvoz
EXTENDED=Razširjeno
FACTOR=Faktor
FAST LINE=Hitra črta
FIELDS=Polja
FIFTEEN MINUTES=Petnajst minut
FIFTEEN SECONDS=Petnajst sekund
FILE=Datoteka
FILE SIZE=Velikost datoteke
FILL 10%=Polnilo 10%
FILL 20%=Polnilo 20%
FILL 40%=Polnilo 40%
FILL 60%=Polnilo 60%
FILL 80%=Polnilo 80%
FINANCIAL=Finančno
FINNISH=Finščina
FIRST=Prvi
FIVE MINUTES=Pet minut
FIVE SECONDS=Pet sekund
FLAT=Ploščato
FOCUS=Žarišče
FOLLOW MOUSE=Sledi miški
FONT=Pisava
FONT 3D DEPTH=3D globina pisave
FONT OUTLINES=Obrisi pisave
FONT SERIES COLOR=Pisava v barvi serije
FOOT=Noga
FORMAT=Oblika
FORMATS=Oblike
FOUR MONTHS=Štiri meseci
FRAME=Okvir
FRENCH=Francoščina
FROM BOTTOM LEFT=Od spodaj levo
FROM CENTER=Od sredine
FROM TOP LEFT=Od zgoraj levo
FULL REPAINT=Popolno osveževanje
FUNCTION=Funkcija
FUNCTIONS=Funkcije
GALICIAN=Galicijščina
GALLERY=Galerija
GANTT=Gantt
GENERAL=Splošno
GERMAN=Nemščina
GLOBAL=Globalno
GRADIENT=Preliv
GRADIENT EDITOR=Urejevalnik preliva
GRAY SCALE=Sivine
GRID=Mreža
GRID 3D=3D mreža
GRID 3D SERIES=Serije 3D mreže
GRID SIZE=Velikost mreže
GROUP=Skupina
GROUP BY=Združi po
GROUP SLICES=Združi rezine
HALF MONTH=Pol meseca
HEAD=Konica
HEADER=Glava
HEBREW=Hebrejščina
HEIGHT=Višina
HEIGHT 3D=3D višina
HELP=Pomoč
HIGH=Najvišja
HIGH-LOW=Najvišja-najnižja
HISTOGRAM=Histogram
HOLE %=Luknja %
HORIZ=Vodor.
HORIZ. LINE=Vodor. črta
HORIZ. OFFSET=Vodor. zamik
HORIZ. SIZE=Vodor. velikost
HORIZ. SMALL=Vodor. drobno
HORIZONTAL=Vodoravno
HORIZONTAL AREA=Vodoravna ploščina
HORIZONTAL AXIS=Vodoravna os
HORIZONTAL BAR=Vodoravni stolpec
HORIZONTAL LINE=Vodoravna črta
HOUR=Ura
HOURS=Ure
HTML TABLE=Tabela HTML
HUNGARIAN=Madžarščina
IGNORE NULLS=Prezri prazne
IMAG. SYMBOL=Imag. simbol
IMAGE=Slika
INCLUDE=Vključi
INCLUDE NULL VALUES=Vključi prazne vrednosti
INCLUDE SERIES DATA=Vključi podatke serij
INCREMENT=Prirastek
INDONESIAN=Indonezijščina
INFLATE MARGINS=Povečaj robove
INNER=Notranje
INSERT=Vstavi
INSIDE=Znotraj
INTENSITY=Jakost
INTER-CHAR SPACING=Razmik med znaki
INTERPOLATE=Interpoliraj
INVERT. PYRAMID=Obrnjena piramida
INVERT. TRIANGLE=Obrnjen trikotnik
INVERTED=Obrnjeno
INVERTED SCROLL=Obrnjeno pomikanje
IRREGULAR=Nepravilno
ITALIAN=Italijanščina
JAPANESE=Japonščina
JOIN=Stik
JOVFONT EDITOR=Urejevalnik pisave
JOVOPENGL EDITOR=Urejevalnik OpenGL
JOVPREVIEW EDITOR=Urejevalnik predogleda
KEEP ASPECT RATIO=Ohrani razmerje stranic
KOREAN=Korejščina
LABEL=Napis
LABEL AND PERCENT=Napis in odstotek
LABEL AND PERCENT TOTAL=Napis in odstotek celote
LABEL AND VALUE=Napis in vrednost
LABEL ON AXIS=Napis na osi
LABELS=Napisi
LANDSCAPE=Ležeče
LAST=Zadnji
LAST VALUES=Zadnje vrednosti
LEFT=Levo
LEFT AND RIGHT=Levo in desno
LEFT BOTTOM=Levo spodaj
LEFT PERCENT=Odstotek levo
LEFT RIGHT=Od leve proti desni
LEFT TOP=Levo zgoraj
LEFT TRIANGLE=Trikotnik levo
LEFT VALUE=Vrednost levo
LEGEND=Legenda
LEGEND EVERY=Legenda na vsakih
LEGEND STYLE=Slog legende
LEN=Dolž.
LENGTH=Dolžina
LEVEL=Raven
LEVELS=Ravni
LEVELS POSITION=Položaj ravni
LIGHT 0=Luč 0
LIGHT 1=Luč 1
LIGHT 2=Luč 2
LINE=Črta
LINE MODE=Način črte
LINES=Črte
LOAD=Naloži
LOG BASE=Log. osnova
LOGARITHMIC=Logaritemsko
LOW=Najnižja
LOWER=Spodnja
LOWERED=Vdrto
MACD=MACD
MANUAL=Ročno
MARGIN=Rob
MARGINS=Robovi
MARGINS (%)=Robovi (%)
MARK=Oznaka
MARKS=Oznake
MAXIMUM=Maksimum
MEDIAN=Mediana
MIDDLE=Srednja
MIN. SEPARATION %=Najm. razmik %
MINIMUM=Minimum
MINIMUM PIXELS=Najmanj slikovnih pik
MINOR=Pomožni
MINUTES=Minute
MONTH=Mesec
MONTHLY=Mesečno
MONTHS=Meseci
MORE=Več
MOUSE ACTION=Dejanje miške
MOUSE BUTTON=Gumb miške
MOVE=Premakni
MSEC.=ms
MULTI LINE=Več vrstic
MULTI-LINE=Večvrstično
MULTIPLE AREAS=Več ploščin
MULTIPLE BAR=Več stolpcev
NATIVE=Izvorno
NEW=Novo
NEXT=Naslednji
NEXT >=Naprej >
NO LIMIT DRAG=Vlečenje brez omejitev
NO MIDDLE=Brez sredine
NON DATABASE CHART=Grafikon brez zbirke podatkov
NONE=Brez
NORMAL=Običajno
NORWEGIAN=Norveščina
NOTHING=Nič
NUM. POINTS=Št. točk
NUMBER=Število
NUMBER OF HEADER LINES=Število vrstic glave
NUMBER OF POINTS=Število točk
NUMBER OF SAMPLE VALUES=Število vzorčnih vrednosti
OF=od
OFFSET=Zamik
OFFSET %=Zamik %
OK=V redu
ONE DAY=En dan
ONE HOUR=Ena ura
ONE MILLISECOND=Ena milisekunda
ONE MINUTE=Ena minuta
ONE MONTH=En mesec
ONE SECOND=Ena sekunda
ONE WEEK=En teden
ONE YEAR=Eno leto
OPEN CLOSE=Odprtje in zaprtje
OPEN PLOTVANE TEMPLATE FILE FROM=Odpri datoteko predloge Plotvane iz
OPTIONS=Možnosti
ORIENTATION=Usmerjenost
ORIGIN=Izhodišče
ORTHOGONAL=Pravokotno
OTHER=Drugo
OTHER SIDE=Druga stran
OUTLINE=Obris
OUTLINE GRADIENT=Preliv obrisa
OVERLAP=Prekrivanje
PAGING=Ostranjevanje
PALE=Bledo
PALETTE=Paleta
PANEL=Plošča
PANEL EDITOR=Urejevalnik plošče
PATTERN=Vzorec
PATTERN COLOR EDITOR=Urejevalnik barve vzorca
PATTERNS=Vzorci
PEN=Pero
PERCENT=Odstotek
PERCENT TOTAL=Odstotek celote
PERCENTAGE=Delež
PERCENTS=Odstotki
PERIOD=Obdobje
PERIOD 1=Obdobje 1
PERIOD 2=Obdobje 2
PERIOD 3=Obdobje 3
PERSISTENT=Trajno
PERSPECTIVE=Perspektiva
PICTURE=Slika
PIE=Torta
PIE SERIES=Tortne serije
PIXELS=Slikovne pike
PLAIN=Navadno
PLOTVANE GALLERY=Galerija Plotvane
PLOTVANE PRINT PREVIEW=Predogled tiskanja Plotvane
PLOTVANE QEN GALLERY=Galerija Plotvane Qen
PLOTVANE WIZARD=Čarovnik Plotvane
POINT=Točka
POINT  FIGURE=Točka in lik
POINT COLORS=Barve točk
POINT INDEX=Indeks točke
POINT LABELS=Napisi točk
POINTER=Kazalka
POINTS=Točke
POINTS PER PAGE=Točk na stran
POLAR=Polarno
POLISH=Poljščina
PORTRAIT=Pokončno
PORTUGUESE=Portugalščina
POSITION=Položaj
POSITION %=Položaj %
POSITION OFFSET %=Zamik položaja %
POST=Potrdi
PREVIEW=Predogled
PRINT=Natisni
PRINT PREVIEW=Predogled tiskanja
PRINTER=Tiskalnik
PRIOR=Prejšnji
PROPORTIONAL=Sorazmerno
PYRAMID=Piramida
QUARTER=Četrtletje
QUARTERLY=Četrtletno
R LABELS=Napisi R
R PEN=Pero R
RADIAL=Radialno
RADIAL OFFSET=Radialni zamik
RADIUS=Polmer
RADIUS INCREMENT=Prirastek polmera
RAISED=Dvignjeno
RANDOM=Naključno
RANGE=Obseg
RECT. GRADIENT=Pravok. preliv
RECTANGLE=Pravokotnik
REMOVE CUSTOM COLORS=Odstrani barve po meri
RESET MARGINS=Ponastavi robove
RESET POSITIONS=Ponastavi položaje
RESIZE CHART=Spremeni velikost grafikona
RESIZE PIXELS TOLERANCE=Toleranca spreminjanja velikosti (pike)
REVERSAL AMOUNT=Prag obrata
RIGHT=Desno
RIGHT BOTTOM=Desno spodaj
RIGHT LEFT=Od desne proti levi
RIGHT PERCENT=Odstotek desno
RIGHT TOP=Desno zgoraj
RIGHT TRIANGLE=Trikotnik desno
RIGHT VALUE=Vrednost desno
ROMAN=Rimske
ROTATED=Zasukano
ROTATION=Zasuk
ROUND=Zaobljeno
ROUND BORDER=Zaobljena obroba
ROUND FIRST=Najprej zaokroži
ROUND FRAME=Zaobljen okvir
ROUND RECTANGLE=Zaobljen pravokotnik
RUSSIAN=Ruščina
SAVE=Shrani
SCALE LAST PAGE=Umeri zadnjo stran
SCALES=Merila
SCROLL=Pomikanje
SECONDS=Sekunde
SELECT A CHART STYLE=Izberite slog grafikona
SELECT A DATABASE TABLE=Izberite tabelo zbirke podatkov
SELECT A TEXT LABELS FIELD=Izberite polje z besedilnimi napisi
SELECT THE DESIRED FIELDS TO CHART=Izberite polja za prikaz v grafikonu
SELECTED=Izbrano
SELF STACK=Lastni sklad
SEND=Pošlji
SEPARATION=Razmik
SEPARATOR=Ločilo
SERIES=Serije
SERIES DATASOURCE TEXT EDITOR=Urejevalnik besedilnega vira podatkov serije
SERIES NAMES=Imena serij
SERIES VALUES=Vrednosti serij
SETUP=Nastavitve
SHADOW=Senca
SHADOW EDITOR=Urejevalnik sence
SHAPE=Lik
SHAPES=Liki
SHININESS=Sijaj
SHOW CLOSE=Prikaži zaprtje
SHOW COLORS=Prikaži barve
SHOW IMAGE=Prikaži sliko
SHOW IN LEGEND=Prikaži v legendi
SHOW LABELS=Prikaži napise
SHOW LEGEND=Prikaži legendo
SHOW MARKS=Prikaži oznake
SHOW MONTHS=Prikaži mesece
SHOW NEXT BUTTON=Prikaži gumb Naslednji
SHOW OPEN=Prikaži odprtje
SHOW PAGE NUMBER=Prikaži številko strani
SHOW PREVIOUS BUTTON=Prikaži gumb Prejšnji
SHOW TODAY=Prikaži danes
SHOW WEEKDAYS=Prikaži dneve v tednu
SHOW X VALUES=Prikaži vrednosti X
SIDE=Drug ob drugem
SIDE ALL=Vse drug ob drugem
SIDE BRUSH=Čopič stranice
SIDE LINES=Stranske črte
SINGLE=Posamezno
SIX HOURS=Šest ur
SIX MONTHS=Šest mesecev
SIZE=Velikost
SIZE %=Velikost %
SLOVENE=Slovenščina
SMALL DOT=Majhna pika
SMITH=Smith
SMOOTH=Glajeno
SMOOTH PALETTE=Gladka paleta
SMOOTH SHADING=Gladko senčenje
SNAP=Pripni
SOLID=Polno
SORT=Razvrsti
SORT BY=Razvrsti po
SOURCE=Vir
SOURCE SERIES=Izvorne serije
SPACE=Presledek
SPANISH=Španščina
SQLITE=SQLite
SQUARE=Kvadrat
SQUARED=Kvadratno
STACK=Sklad
STACK 100%=Sklad 100%
STACK GROUP=Skupina sklada
STACKED=Naloženo
STACKED 100%=Naloženo 100%
STAIRS=Stopnice
STANDARD=Standardno
STAR=Zvezda
START=Začetek
START %=Začetek %
START AT MIN. VALUE=Začni pri najm. vrednosti
START VALUE=Začetna vrednost
START X=Začetni X
STATS=Statistika
STEP=Korak
STEPS=Koraki
STICK=Palica
STRETCH=Raztegni
STRONG=Močno
STYLE=Slog
SUBFOOT=Podnoga
SUBTITLE=Podnaslov
SUM=Vsota
SUNDAY=Nedelja
SWAP=Zamenjaj
SWEDISH=Švedščina
SYMBOLS=Simboli
T=T
TAB=Tabulator
TABLE=Tabela
TEN MINUTES=Deset minut
TEN SECONDS=Deset sekund
TEXT=Besedilo
TEXT ALIGNMENT=Poravnava besedila
TEXT SIZE=Velikost besedila
TEXT STYLE=Slog besedila
THIRTY MINUTES=Trideset minut
THIRTY SECONDS=Trideset sekund
THREE DAYS=Trije dnevi
THREE MONTHS=Trije meseci
TICKS=Razdelki
TILE=Tlakuj
TILED=Tlakovano
TIME=Čas
TITLE=Naslov
TITLES=Naslovi
TODAY=Danes
TOOLS=Orodja
TOP=Zgoraj
TOP AND BOTTOM=Zgoraj in spodaj
TOP BOTTOM=Od zgoraj navzdol
TOTAL ANGLE=Skupni kot
TRAILING=Zadnjih
TRAILING DAYS=Zadnjih dni
TRANSPARENCY=Prosojnost
TRANSPARENT=Prosojno
TRANSPOSE NOW=Transponiraj zdaj
TRIANGLE=Trikotnik
TURKISH=Turščina
TWELVE HOURS=Dvanajst ur
TWO DAYS=Dva dneva
TWO HOURS=Dve uri
TWO MONTHS=Dva meseca
UKRAINIAN=Ukrajinščina
UNITS=Enote
UP=Navzgor
UP CLOSE=Zaprtje navzgor
UPPER=Zgornja
UPPERCASE=Velike črke
USE ORIGIN=Uporabi izhodišče
USE PALETTE MINIMUM=Uporabi minimum palete
VALUE=Vrednost
VALUE SOURCE=Vir vrednosti
VALUES=Vrednosti
VALUES FORMAT=Oblika vrednosti
VERT=Navp.
VERT. OFFSET=Navp. zamik
VERT. SIZE=Navp. velikost
VERT. SPACING=Navp. razmik
VERTICAL=Navpično
VERTICAL AXIS=Navpična os
VERTICAL LINE=Navpična črta
VERTICAL POSITION=Navpični položaj
VERTICAL SMALL=Navpično drobno
VIEW MARGINS=Prikaži robove
VISIBLE=Vidno
VISIBLE WALLS=Vidne stene
VOLUME=Volumen
VOLUME SERIES=Serije volumna
WALLS=Stene
WEB URL=Spletni naslov
WEEK=Teden
WEEKDAY=Dan v tednu
WEEKDAYS=Dnevi v tednu
WEEKLY=Tedensko
WEIGHT=Utež
WEIGHTED=Uteženo
WEIGHTED BY INDEX=Uteženo z indeksom
WHISKER=Brk
WIDTH=Širina
WIDTH %=Širina %
WIDTH UNITS=Enote širine
WIND ROSE=Vetrovnica
WIREFRAME=Žičnati model
WITHIN=Znotraj meja
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X in odstotek
X AND VALUE=X in vrednost
X AND Y VALUES=Vrednosti X in Y
X VALUE=Vrednost X
XML=XML
XYZ SERIES=Serije XYZ
Y=Y
YEAR=Leto
YEARLY=Letno
Z=Z
Z %=Z %
ZIG ZAG=Cikcak
ZOOM=Povečava
ZOOM TEXT=Povečaj besedilo
ENHANCED=Izboljšano)TABLE";

// Each row ties a message variable, by address, to its text, so rows can be reordered freely but a
// renamed variable breaks the build. Keep the placeholders' number, type and order: `ValueIndex %d
// ... (0 do %d)` takes the index first, then the upper bound. Texts with placeholders write a
// literal percent sign as `%%`, so `Povečava: %d %%` with 150 gives `Povečava: 150 %`; plain texts
// such as `Sklad 100%` keep a single one. `\r` splits a caption into two lines, `&` marks the menu
// access key, `|` separates filter descriptions from patterns, and leading or trailing spaces
// belong to the text.
const TLanguageMessage SloveneMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 avtorji Plotvane."},
    {&MsgTest, "Preskus..."},
    {&MsgFirstLegendValueInvalid, "Prva vrednost legende mora biti > 0"},
    {&MsgLegendColorWidthInvalid, "Širina barve legende mora biti > 0%"},
    {&MsgNoParentChartForDataSource, "Ni ParentChart za preverjanje DataSource"},
    {&MsgNoValidDataSource, "Ni veljavnega DataSource: %s"},
    {&MsgFillSampleValuesCount, "NumValues za FillSampleValues mora biti > 0"},
    {&MsgDateTimeAxisLogarithmic, "Os datuma in časa ne more biti logaritemska"},
    {&MsgLogarithmicAxisNegative, "Najmanjša in največja vrednost logaritemske osi morata biti >= 0"},
    {&MsgLabelsSeparationInvalid, "Razmik napisov % mora biti večji od 0"},
    {&MsgAxisIncrementNegative, "Prirastek osi mora biti >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Najmanjša vrednost osi mora biti <= maksimumu"},
    {&MsgAxisMaximumBelowMinimum, "Največja vrednost osi mora biti >= minimumu"},
    {&MsgAxisLogarithmicBaseTooSmall, "Logaritemska osnova osi mora biti >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage mora biti >= 0"},
    {&Msg3DPercentRange, "Odstotek 3D učinka mora biti med %d in %d"},
    {&MsgCircularSeriesDependences, "Krožne odvisnosti med serijami niso dovoljene"},
    {&Msg16kColorsRequired, "Za boljši videz je potrebnih vsaj 16k barv"},
    {&MsgPercentOfTotal, "%s od %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rod %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Naslov osi"},
    {&MsgAxisLabels, "Napisi osi"},
    {&MsgRefreshIntervalRange, "Interval osveževanja mora biti med 0 in 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart nisem jaz!"},
    {&MsgGalleryLine, "Črta"},
    {&MsgGalleryPoint, "Točka"},
    {&MsgGalleryArea, "Ploščina"},
    {&MsgGalleryBar, "Stolpec"},
    {&MsgGalleryHorizontalBar, "Vodoravni\rstolpec"},
    {&MsgSubGalleryStack, "Sklad"},
    {&MsgGalleryPie, "Torta"},
    {&MsgCircled, "Okroglo"},
    {&MsgGalleryFastLine, "Hitra črta"},
    {&MsgGalleryHorizontalLine, "Vodoravna\rčrta"},
    {&MsgSampleCars, "Avtomobili"},
    {&MsgSamplePhones, "Telefoni"},
    {&MsgSampleTables, "Mize"},
    {&MsgSampleMonitors, "Monitorji"},
    {&MsgSampleLamps, "Svetilke"},
    {&MsgSampleKeyboards, "Tipkovnice"},
    {&MsgSampleBikes, "Kolesa"},
    {&MsgSampleChairs, "Stoli"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Urejanje %s"},
    {&MsgGalleryPageStandard, "Standardno"},
    {&MsgGalleryPageExtended, "Razširjeno"},
    {&MsgFunctions, "Funkcije"},
    {&MsgEditChart, "&Uredi grafikon..."},
    {&MsgPrintPreviewMenu, "Pr&edogled tiskanja..."},
    {&MsgExportChart, "&Izvozi grafikon..."},
    {&MsgCustomAxes, "Osi po meri..."},
    {&MsgInvalidEditorClass, "%s: neveljaven razred urejevalnika: %s"},
    {&MsgHasNoEditorDialog, "%s: nima pogovornega okna urejevalnika"},
    {&MsgGalleryArrow, "Puščica"},
    {&MsgFinish, "&Končaj"},
    {&MsgNextButton, "&Naprej >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Načrtovanje"},
    {&MsgSampleTaskPrototyping, "Izdelava prototipa"},
    {&MsgSampleTaskDevelopment, "Razvoj"},
    {&MsgSampleTaskSales, "Prodaja"},
    {&MsgSampleTaskMarketing, "Trženje"},
    {&MsgSampleTaskTesting, "Preskušanje"},
    {&MsgSampleTaskManufac, "Proizvodnja"},
    {&MsgSampleTaskDebugging, "Odpravljanje napak"},
    {&MsgSampleTaskNewVersion, "Nova različica"},
    {&MsgSampleTaskBanking, "Bančništvo"},
    {&MsgChangeSeriesTitle, "Spremeni naslov serije"},
    {&MsgNewSeriesTitle, "Nov naslov serije:"},
    {&MsgDateTime, "Datum in čas"},
    {&MsgTopAxis, "Zgornja os"},
    {&MsgBottomAxis, "Spodnja os"},
    {&MsgLeftAxis, "Leva os"},
    {&MsgRightAxis, "Desna os"},
    {&MsgDeleteQuery, "Izbrišem %s?"},
    {&MsgDateTimeFormat, "&Oblika datuma in časa:"},
    {&MsgDefault, "Privzeto: "},
    {&MsgValuesFormat, "&Oblika vrednosti:"},
    {&MsgMaximum, "Maksimum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Želeni prirastek %s"},
    {&MsgIncorrectValueReason, "Nepravilna vrednost. Razlog: %s"},
    {&MsgEnterDaysTimeHint, "Vnesite [število dni] [hh:mm:ss]"},
    {&MsgApplyChanges, "Uveljavim spremembe?"},
    {&MsgSelectedSeries, "(Izbrane serije)"},
    {&MsgRefreshData, "&Osveži podatke"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Seštevanje"},
    {&MsgFunctionSubtract, "Odštevanje"},
    {&MsgFunctionMultiply, "Množenje"},
    {&MsgFunctionDivide, "Deljenje"},
    {&MsgFunctionHigh, "Najvišja"},
    {&MsgFunctionLow, "Najnižja"},
    {&MsgFunctionAverage, "Povprečje"},
    {&MsgGalleryShape, "Lik"},
    {&MsgGalleryBubble, "Mehurček"},
    {&MsgCopy, "Kopiraj"},
    {&MsgNone, "(brez)"},
    {&MsgPrivateDeclarations, "{ Zasebne deklaracije }"},
    {&MsgPublicDeclarations, "{ Javne deklaracije }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Velikost kazalke mora biti večja od nič"},
    {&MsgAboutMenu, "O &programu Plotvane..."},
    {&MsgAdditional, "Dodatno"},
    {&MsgDataControls, "Podatkovni kontrolniki"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Nabor podatkov"},
    {&MsgDatasetLabel, "Nabor po&datkov:"},
    {&MsgSingleRecord, "En zapis"},
    {&MsgDataSource, "V&ir podatkov:"},
    {&MsgSummary, "Povzetek"},
    {&MsgFunctionPeriodNegative, "Obdobje funkcije mora biti >= 0"},
    {&MsgBusiness, "Poslovno"},
    {&MsgWizardTitle, "Čarovnik Plotvane"},
    {&MsgClear, "&Počisti"},
    {&MsgBrowse, "&Brskaj..."},
    {&MsgConfirmCloseWizard, "Ali res želite zapreti čarovnika Plotvane?"},
    {&MsgFieldNotFound, "Polje %s ne obstaja"},
    {&MsgDepthAxis, "Globinska os"},
    {&MsgOther, "Drugo"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Torta"},
    {&MsgValueListBar, "Stolpec"},
    {&MsgValueListAngle, "Kot"},
    {&MsgValueListStart, "Začetek"},
    {&MsgValueListEnd, "Konec"},
    {&MsgValueListNextTask, "Naslednje opravilo"},
    {&MsgValueListRadius, "Polmer"},
    {&MsgValueListEndX, "Konec X"},
    {&MsgValueListEndY, "Konec Y"},
    {&MsgLegend, "Legenda"},
    {&MsgTitle, "Naslov"},
    {&MsgFooter, "Noga"},
    {&MsgPeriod, "Obdobje"},
    {&MsgPeriodRange, "Obseg obdobja"},
    {&MsgCalculateEvery, "Izračunaj %s vsakih:"},
    {&MsgSmallDots, "Majhne pike"},
    {&MsgInvalidChartFile, "Neveljaven grafikon v datoteki *.jov"},
    {&MsgWrongChartFileFormat, "Napačna oblika datoteke *.jov"},
    {&MsgEmptyChartFile, "Prazna datoteka *.jov"},
    {&MsgChartAxes, "Osi grafikona"},
    {&MsgChartAxesPropertiesEvents, "Lastnosti in dogodki osi grafikona"},
    {&MsgChartWalls, "Stene grafikona"},
    {&MsgChartWallsPropertiesEvents, "Lastnosti in dogodki sten grafikona"},
    {&MsgChartTitles, "Naslovi grafikona"},
    {&MsgChartTitlesPropertiesEvents, "Lastnosti in dogodki naslovov grafikona"},
    {&MsgChart3D, "3D grafikona"},
    {&MsgChart3DPropertiesEvents, "Lastnosti in dogodki 3D grafikona"},
    {&MsgCustom, "Po meri "},
    {&MsgSeries, "Serije"},
    {&MsgSeriesMenu, "Serije..."},
    {&MsgPage, "Stran %d od %d"},
    {&MsgBytes, "%d bajtov"},
    {&MsgNavigatorHintFirst, "Prvi"},
    {&MsgNavigatorHintPrior, "Prejšnji"},
    {&MsgNavigatorHintNext, "Naslednji"},
    {&MsgNavigatorHintLast, "Zadnji"},
    {&MsgNavigatorHintInsert, "Vstavi"},
    {&MsgNavigatorHintDelete, "Izbriši"},
    {&MsgNavigatorHintEdit, "Uredi"},
    {&MsgNavigatorHintPost, "Potrdi"},
    {&MsgNavigatorHintCancel, "Prekliči"},
    {&MsgAll, "(vse)"},
    {&MsgIndex, "Indeks"},
    {&MsgText, "Besedilo"},
    {&MsgExportAsBitmap, "kot &bitna slika"},
    {&MsgBitmapFilter, "Bitne slike (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "kot &metadatoteka"},
    {&MsgMetafileFilter, "Izboljšane metadatoteke (*.emf)|*.emf|Metadatoteke (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Lastnost Panel v obliki izvoza ni nastavljena"},
    {&MsgSubGalleryNormal, "Običajno"},
    {&MsgSubGalleryNoBorder, "Brez obrobe"},
    {&MsgSubGalleryDotted, "Pikčasto"},
    {&MsgSubGalleryColors, "Barve"},
    {&MsgSubGalleryFilled, "Zapolnjeno"},
    {&MsgSubGalleryMarks, "Oznake"},
    {&MsgSubGalleryStairs, "Stopnice"},
    {&MsgSubGalleryPoints, "Točke"},
    {&MsgSubGalleryHeight, "Višina"},
    {&MsgSubGalleryHollow, "Votlo"},
    {&MsgSubGalleryPoint2D, "Točka 2D"},
    {&MsgSubGalleryTriangle, "Trikotnik"},
    {&MsgSubGalleryStar, "Zvezda"},
    {&MsgSubGalleryCircle, "Krog"},
    {&MsgSubGalleryDownTri, "Trikotnik navzdol"},
    {&MsgSubGalleryCross, "Križ"},
    {&MsgSubGalleryDiamond, "Romb"},
    {&MsgSubGalleryNoLines, "Brez črt"},
    {&MsgSubGalleryStack100Percent, "Sklad 100%"},
    {&MsgSubGalleryPyramid, "Piramida"},
    {&MsgSubGalleryEllipse, "Elipsa"},
    {&MsgSubGalleryInvPyramid, "Obrnjena piramida"},
    {&MsgSubGallerySides, "Drug ob drugem"},
    {&MsgSubGallerySideAll, "Vse drug ob drugem"},
    {&MsgSubGalleryPatterns, "Vzorci"},
    {&MsgSubGalleryExploded, "Izvlečeno"},
    {&MsgSubGalleryShadow, "Senca"},
    {&MsgSubGallerySemiPie, "Pol torte"},
    {&MsgSubGalleryRectangle, "Pravokotnik"},
    {&MsgSubGalleryVertLine, "Navp. črta"},
    {&MsgSubGalleryHorizLine, "Vodor. črta"},
    {&MsgSubGalleryLine, "Črta"},
    {&MsgSubGalleryCube, "Kocka"},
    {&MsgSubGalleryDiagCross, "Diag. križ"},
    {&MsgTempFolderNotFound, "Ni mogoče najti začasne mape"},
    {&MsgTempFileNotCreated, "Ni mogoče ustvariti začasne datoteke"},
    {&MsgMailMapiError, "Plotvane ni mogoče poslati po e-pošti. Napaka MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Brisanje serije: ValueIndex %d je zunaj obsega (0 do %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Nobena serija ni izbrana"},
    {&MsgDownloadChartError, "Koda napake %d pri prenosu grafikona z naslova URL: %s"},
    {&MsgDownloadSeriesDataError, "Koda napake %d pri prenosu podatkov serije z naslova URL: %s"},
    {&MsgExportAsJpeg, "kot &JPEG"},
    {&MsgJpegFilter, "Datoteke JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "kot &GIF"},
    {&MsgGifFilter, "Datoteke GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "kot P&NG"},
    {&MsgPngFilter, "Datoteke PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "kot PC&X"},
    {&MsgPcxFilter, "Datoteke PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "kot &VML (HTM)"},
    {&MsgVmlFilter, "Datoteke VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Jezik..."},
    {&MsgSubGalleryGradient, "Preliv"},
    {&MsgConfirmSave, "Ali želite shraniti %s?"},
    {&MsgProperty, "Lastnost"},
    {&MsgValue, "Vrednost"},
    {&MsgYes, "Da"},
    {&MsgNo, "Ne"},
    {&MsgImage, "(slika)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Plotvane ni mogoče uvoziti iz %s"},
    {&MsgPrintPreviewCommand, "Pr&edogled tiskanja..."},
    {&MsgExport, "&Izvozi..."},
    {&MsgImport, "&Uvozi..."},
    {&MsgHelp, "&Pomoč..."},
    {&MsgAboutCommand, "O p&rogramu Plotvane..."},
    {&MsgDownloadError, "Plotvane: koda napake %d pri prenosu: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "DataSource Plotvane ni serija niti nabor zapisov"},
    {&MsgInvalidSeriesType, "Neveljavna vrsta serije"},
    {&MsgInvalidAxisType, "Neveljavna vrsta osi"},
    {&MsgConfirmDelete, "Ali res želite izbrisati %s?"},
    {&MsgNoDefaultPrinter, "Privzeti tiskalnik ni nameščen."},
    {&MsgPictureNotValid, "Slika ni veljavna"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "kot &PDF"},
    {&MsgPdfFilter, "Datoteke PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "kot PostScript"},
    {&MsgPostScriptFilter, "Datoteke PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Vodoravna\rploščina"},
    {&MsgSubGallerySelfStacked, "Lastni sklad"},
    {&MsgSubGalleryDarkBorder, "Temna obroba"},
    {&MsgSelectDatabaseFolder, "Izberite mapo zbirke podatkov"},
    {&MsgAlias, "&Vzdevek:"},
    {&MsgGalleryPolar, "Polarno"},
    {&MsgGalleryCandle, "Sveča"},
    {&MsgGalleryVolume, "Volumen"},
    {&MsgGallerySurface, "Površina"},
    {&MsgGalleryContour, "Plastnice"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Točka 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Kolobar"},
    {&MsgCursor, "Kurzor"},
    {&MsgGalleryBar3D, "Stolpec 3D"},
    {&MsgGalleryBigCandle, "Velika sveča"},
    {&MsgGalleryLinePoint, "Črta s točkami"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Slap"},
    {&MsgGalleryWindRose, "Vetrovnica"},
    {&MsgGalleryClock, "Ura"},
    {&MsgGalleryColorGrid, "Barvna mreža"},
    {&MsgGalleryBoxPlot, "Škatla z brki"},
    {&MsgGalleryHorizBoxPlot, "Vodoravna\rškatla z brki"},
    {&MsgGalleryBarJoin, "Povezani stolpci"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Piramida"},
    {&MsgGalleryMap, "Zemljevid"},
    {&MsgPolynomialDegreeRange, "Stopnja polinoma mora biti med 1 in 20"},
    {&MsgAnswerVectorIndexRange, "Indeks vektorja rešitve mora biti med 1 in %d"},
    {&MsgCannotProcessFitting, "Prilagajanja ni mogoče izvesti"},
    {&MsgPeriodNegative, "Obdobje mora biti >= 0"},
    {&MsgExpAverageWeightRange, "Utež ExpAverage mora biti med 0 in 1"},
    {&MsgGalleryErrorBar, "Stolpec napake"},
    {&MsgGalleryError, "Napaka"},
    {&MsgGalleryHighLow, "Najvišja-najnižja"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Deljeni\rmomentum"},
    {&MsgFunctionExpAverage, "Eksponentno\rpovprečje"},
    {&MsgFunctionMovingAverage, "Drseče\rpovprečje"},
    {&MsgFunctionExpMovingAverage, "Eksp. drseče\rpovprečje"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Prilagajanje krivulje"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Eksponentni\rtrend"},
    {&MsgFunctionLogTrend, "Logaritemski\rtrend"},
    {&MsgFunctionCumulative, "Kumulativa"},
    {&MsgFunctionStdDeviation, "Standardni\rodklon"},
    {&MsgFunctionBollinger, "Bollingerjevi\rpasovi"},
    {&MsgFunctionRMS, "Koren srednjega\rkvadrata"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stohastični"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Štetje"},
    {&MsgOpenChartFile, "Odpri Plotvane..."},
    {&MsgSaveChartFile, "Shrani Plotvane..."},
    {&MsgChartFilesDescription, "Datoteke Plotvane Qen"},
    {&MsgGalleryPageOther, "Drugo"},
    {&MsgGalleryPageStats, "Statistika"},
    {&MsgSeriesEditorFormNotFound, "Ni mogoče najti obrazca urejevalnika serije: %s"},
    {&MsgValueListDate, "Datum"},
    {&MsgValueListOpen, "Odprtje"},
    {&MsgValueListHigh, "Najvišja"},
    {&MsgValueListLow, "Najnižja"},
    {&MsgValueListClose, "Zaprtje"},
    {&MsgValueListOffset, "Zamik"},
    {&MsgValueListStdError, "Std. napaka"},
    {&MsgGalleryGrid3D, "3D mreža"},
    {&MsgBezierPointsInvalid, "Število Bézierjevih točk mora biti > 1"},
    {&MsgCommanderNormal, "Običajno"},
    {&MsgCommanderEdit, "Uredi"},
    {&MsgCommanderPrint, "Natisni"},
    {&MsgCommanderCopy, "Kopiraj"},
    {&MsgCommanderSave, "Shrani"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Zasuk: %d° Naklon: %d°"},
    {&MsgCommanderRotate, "Zasukaj"},
    {&MsgCommanderOffsetStatus, "Vodor. zamik: %d Navp. zamik: %d"},
    {&MsgCommanderMove, "Premakni"},
    {&MsgCommanderZoomStatus, "Povečava: %d %%"},
    {&MsgCommanderZoom, "Povečaj"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Globina"},
    {&MsgCommanderChart, "Grafikon"},
    {&MsgCommanderPanel, "Plošča"},
    {&MsgCommanderDragRotate, "Vlecite (%s) za zasuk"},
    {&MsgCommanderDragMove, "Vlecite (%s) za premik"},
    {&MsgCommanderDragZoom, "Vlecite (%s) za povečavo"},
    {&MsgCommanderDragDepth, "Vlecite (%s) za spremembo 3D globine"},
    {&MsgCommanderDragZoomScroll, "Vlecite z levim gumbom za povečavo, z desnim za pomikanje"},
    {&MsgCommanderDragPieSlice, "Vlecite rezino torte, da jo izvlečete"},
    {&MsgCommanderSliceStatus, "Rezina: %d Izvlečeno: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Število točk mora biti >= 4"},
    {&MsgTriSurfaceColinear, "Vse podatkovne točke so kolinearne"},
    {&MsgTriSurfaceSimilarPoints, "Podobne točke – izvedba ni mogoča"},
    {&MsgGalleryTriSurface, "Trikotna površina"},
    {&MsgAllSeries, "Vse serije"},
    {&MsgEditMenu, "Uredi"},
    {&MsgGalleryPageFinancial, "Finančno"},
    {&MsgToolCursor, "Kurzor"},
    {&MsgToolDragMarks, "Vlečenje oznak"},
    {&MsgToolAxisArrows, "Puščice osi"},
    {&MsgToolDrawLine, "Risanje črte"},
    {&MsgToolNearestPoint, "Najbližja točka"},
    {&MsgToolColorBand, "Barvni pas"},
    {&MsgToolColorLine, "Barvna črta"},
    {&MsgToolRotate, "Zasuk"},
    {&MsgToolImage, "Slika"},
    {&MsgToolMarkTips, "Namigi oznak"},
    {&MsgToolAnnotation, "Opomba"},
    {&MsgCannotDeleteAncestor, "Prednika ni mogoče izbrisati"},
    {&MsgLoadMenu, "Naloži..."},
    {&MsgChartCaption, "Grafikon"},
    {&MsgChartSeriesCaption, "Serije grafikona"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Preklopi 2D / 3D"},
    {&MsgActionActiveCaption, "&Aktivno"},
    {&MsgActionActiveHint, "Prikaži / skrij serije"},
    {&MsgActionEditHint, "Uredi grafikon"},
    {&MsgActionEditCaption, "&Uredi..."},
    {&MsgActionCopyHint, "Kopiraj v odložišče"},
    {&MsgActionCopyCaption, "&Kopiraj"},
    {&MsgActionPrintHint, "Predogled tiskanja grafikona"},
    {&MsgActionPrintCaption, "&Natisni..."},
    {&MsgActionAxesHint, "Prikaži / skrij osi"},
    {&MsgActionAxesCaption, "&Osi"},
    {&MsgActionGridsHint, "Prikaži / skrij mreže"},
    {&MsgActionGridsCaption, "&Mreže"},
    {&MsgActionLegendHint, "Prikaži / skrij legendo"},
    {&MsgActionLegendCaption, "&Legenda"},
    {&MsgActionEditSeriesHint, "Uredi serije"},
    {&MsgActionMarksHint, "Prikaži / skrij oznake serij"},
    {&MsgActionMarksCaption, "O&znake"},
    {&MsgActionSaveHint, "Shrani grafikon"},
    {&MsgActionSaveCaption, "&Shrani..."},
    {&MsgSubGalleryBar, "Stolpec"},
    {&MsgSubGalleryNoOpen, "Brez odprtja"},
    {&MsgSubGalleryNoClose, "Brez zaprtja"},
    {&MsgSubGalleryNoHigh, "Brez najvišje"},
    {&MsgSubGalleryNoLow, "Brez najnižje"},
    {&MsgSubGalleryColorRange, "Barvni obseg"},
    {&MsgSubGalleryWireframe, "Žičnati model"},
    {&MsgSubGalleryDotFrame, "Pikčasti okvir"},
    {&MsgSubGalleryPositions, "Položaji"},
    {&MsgSubGalleryNoGrid, "Brez mreže"},
    {&MsgSubGalleryNoPoint, "Brez točke"},
    {&MsgSubGalleryNoLine, "Brez črte"},
    {&MsgSubGalleryLabels, "Napisi"},
    {&MsgSubGalleryNoCircle, "Brez kroga"},
    {&MsgSubGalleryLines, "Črte"},
    {&MsgSubGalleryBorder, "Obroba"},
    {&MsgValueListResistance, "Upornost"},
    {&MsgValueListReactance, "Reaktanca"},
    {&MsgColumn, "Stolpec"},
    {&MsgSeparator, "Ločilo"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Lijak"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Presega kvoto"},
    {&MsgFunnelWithinQuota, " znotraj kvote"},
    {&MsgFunnelBelowQuota, " ali več pod kvoto"},
    {&MsgGalleryCalendar, "Koledar"},
    {&MsgGalleryDeltaPoint, "Točka delta"},
    {&MsgGalleryImagePoint, "Slikovna točka"},
    {&MsgGalleryImageBar, "Slikovni stolpec"},
    {&MsgTextFieldIndexInvalid, "SeriesText: indeks polja mora biti večji od nič."},
    {&MsgSubGalleryOrigin, "Izhodišče"},
    {&MsgSubGalleryTransparency, "Prosojnost"},
    {&MsgBox, "Škatla"},
    {&MsgExtremeOutliers, "Skrajni"},
    {&MsgMildOutliers, "Blagi"},
    {&MsgToolPageNumber, "Številka strani"},
    {&MsgTextFileSource, "Besedilna datoteka"},
    {&MsgToolDragPoint, "Vlečenje točke"},
    {&MsgValueListOpportunity, "Priložnosti"},
    {&MsgValueListQuote, "Kvota"},
    {&MsgFunctionSmoothing, "Glajenje"},
    {&MsgFunctionCrossPoints, "Presečišča"},
    {&MsgToolGridTranspose, "Transponiranje 3D mreže"},
    {&MsgFunctionCompression, "Stiskanje"},
    {&MsgToolExtraLegend, "Dodatna legenda"},
    {&MsgFunctionCLV, "Položaj\rzaprtja (CLV)"},
    {&MsgFunctionOBV, "Volumen\rravnovesja (OBV)"},
    {&MsgFunctionCCI, "Indeks kanala\rblaga (CCI)"},
    {&MsgFunctionPVO, "Oscilator\rvolumna"},
    {&MsgToolSeriesAnimation, "Animacija serij"},
    {&MsgGalleryPointFigure, "Točka in lik"},
    {&MsgUp, "Navzgor"},
    {&MsgDown, "Navzdol"},
    {&MsgToolGanttDrag, "Vlečenje Gantt"},
    {&MsgXmlFileSource, "Datoteka XML"},
    {&MsgToolGridBand, "Pasovi mreže"},
    {&MsgFunctionPerformance, "Donosnost"},
    {&MsgGalleryGauge, "Merilnik"},
    {&MsgGalleryPageGauges, "Merilniki"},
    {&MsgValueListEndZ, "Konec Z"},
    {&MsgGalleryVector3D, "Vektor 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Stolp"},
    {&MsgSubGallerySingleColor, "Ena barva"},
    {&MsgSubGalleryCover, "Pokrov"},
    {&MsgSubGalleryCone, "Stožec"},
    {&MsgConnection, "&Povezava:"},
    {&MsgToolPieSlices, "Rezine torte"},
};

}  // namespace

// Has to stay below both tables and in this source file: they sit in an unnamed namespace, so no
// other translation unit can name them, and a name must be declared before it is used. The first
// argument is the bare word that also starts `SloveneTableText` and `SloveneMessages`, so change
// the three together. The accented letters are in ordinary narrow literals, which means the bytes
// delivered at run time depend on the source and execution character sets the compiler is set to;
// saving the file in another encoding can garble letters such as `č`, `š` and `ž` without a build
// error.
PLOTVANE_DEFINE_LANGUAGE(Slovene, false, true)
