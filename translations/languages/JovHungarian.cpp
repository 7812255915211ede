/*
 * Supplies the Hungarian user interface text of the charting library as two constant tables and
 * registers them through one macro call at the end. The first table is a block of KEY=Translation
 * lines looked up by English text; the second pairs the address of a message object with its
 * Hungarian wording. Both have internal linkage, so the macro line has to stay in this source
 * file, below them. Nothing here runs logic of its own. The literals hold accented letters,
 * including ő and ű, which Latin-1 lacks, so saving the source in another encoding changes the
 * bytes the program displays.
 */
#include "JovHungarian.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char HungarianTableText[] = R"TABLE((NONE)=(nincs)
2D=2D
3 DIMENSIONS=3 dimenzió
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Vissza
ABOVE=Felette
ACTIVE=Aktív
ACUMULATE=Összegzés
ADD=Hozzáadás
ADJUST FRAME=Keret igazítása
ALIAS=Álnév
ALIGNMENT=Igazítás
ALL=Mind
ALL POINTS=Minden pont
ALL SERIES VISIBLE=Minden adatsor látható
ALLOW=Engedélyezés
ALLOW DRAG=Húzás engedélyezése
ALLOW MOVE=Mozgatás engedélyezése
ALLOW RESIZE=Átméretezés engedélyezése
ALLOW SCROLL=Görgetés engedélyezése
AMBIENT LIGHT=Környezeti fény
ANGLE=Szög
ANGLE INCREMENT=Szöglépték
ANIMATED=Animált
APPLY=Alkalmaz
ARABIC=Arab
AREA=Terület
AREA LINES=Területvonalak
ARROW=Nyíl
ARROW HEAD=Nyílhegy
ARROW HEIGHT=Nyíl magassága
ARROW WIDTH=Nyíl szélessége
ARROWS=Nyilak
AS BITMAP=Bitképként
ASCENDING=Növekvő
AT LABELS ONLY=Csak a feliratoknál
AUTO=Auto
AUTO MARK POSITION=Automatikus jelölőpozíció
AUTOMATIC=Automatikus
AVAILABLE=Elérhető
AVAILABLE LANGUAGES=Elérhető nyelvek
AVERAGE=Átlag
AVG=Átl.
AXES=Tengelyek
AXIS=Tengely
AXIS CENTER=Tengely közepe
AXIS INCREMENT=Tengelylépték
AXIS MAXIMUM=Tengely maximuma
AXIS MAXIMUM AND MINIMUM=Tengely maximuma és minimuma
AXIS MINIMUM=Tengely minimuma
AXIS ORIGIN=Tengely origója
BACK=Hátsó
BACK DIAG. SMALL=Fordított átló, kicsi
BACK DIAGONAL=Fordított átló
BACK IMAGE=Háttérkép
BACKGROUND=Háttér
BALANCE=Egyensúly
BAND 1=1. sáv
BAND 2=2. sáv
BAR=Oszlop
BAR SIDE MARGINS=Oszlopok oldalmargói
BEHIND=Mögötte
BELOW=Alatta
BELOW %=Alatta %
BELOW VALUE=Érték alatt
BEVEL=Domborítás
BEVEL INNER=Belső domborítás
BEVEL OUTER=Külső domborítás
BI-MONTHLY=Kéthavonta
BINARY=Bináris
BORDER=Szegély
BORDER EDITOR=Szegély szerkesztése
BORDERS=Szegélyek
BOTH=Mindkettő
BOTTOM=Alul
BOTTOM TOP=Lentről felfelé
BOX PLOT=Dobozdiagram
BOX SIZE=Dobozméret
BRAZILIAN=Brazíliai portugál
BROWSE=Tallózás
BRUSH=Ecset
BUBBLE=Buborék
BUTTON=Gomb
C=C
C LABELS=C-feliratok
C PEN=C-toll
CALC=Kiszámítás
CALCULATE USING=Számítás ezzel
CALCULATION=Számítás
CALLOUT=Mutatóvonal
CANCEL=Mégse
CANDLE=Gyertya
CANDLE WIDTH=Gyertyaszélesség
CASE SENSITIVE=Kis- és nagybetű megkülönböztetése
CATALAN=Katalán
CENTER=Közép
CENTERED=Középre igazított
CHANGE=Módosítás
CHART=Diagram
CHART FROM TEMPLATE (*.JOV FILE)=Diagram sablonból (*.jov fájl)
CHART PREVIEW=Diagram előnézete
CHART TOOLS GALLERY=Diagrameszközök galériája
CHECK BOXES=Jelölőnégyzetek
CHINESE SIMP.=Kínai (egysz.)
CHINESE TRAD.=Kínai (hagy.)
CHOOSE A LANGUAGE=Válasszon nyelvet
CHOOSE THE DESIRED CHART TYPE=Válassza ki a diagram típusát
CIRCLE=Kör
CIRCLED=Kör alakú
CLICK=Kattintás
CLICKABLE=Kattintható
CLIP POINTS=Pontok levágása
CLIPPED=Levágva
CLOCK=Óra
CLOCKWISE=Óramutató járása szerint
CLONE=Klónozás
CLOSE=Bezárás
CLOSE CIRCLE=Kör bezárása
COLON=Kettőspont
COLOR=Szín
COLOR EACH=Egyenkénti színezés
COLOR EACH LINE=Vonalak egyenkénti színezése
COLORS=Színek
COMMA=Vessző
COMMANDER TEXT HINTS=Szöveges tippek
COMPLETE R.M.S.=Teljes R.M.S.
CONE=Kúp
CONFIGURE PLOTVANE COMMANDER=Plotvane eszköztár beállítása
CONNECTING LINES=Összekötő vonalak
CONSTANT=Állandó
CONTINUOUS=Folyamatos
COPY=Másolás
COUNT=Darabszám
COVER=Fedés
CROSS=Kereszt
CROSS SMALL=Kereszt, kicsi
CUBE=Kocka
CURRENT PAGE LEGEND=Aktuális oldal jelmagyarázata
CURSOR=Kurzor
CUSTOM=Egyéni
CYLINDER=Henger
DAILY (NONE)=Naponta (nincs)
DANISH=Dán
DARK 3D=Sötét 3D
DARK BAR 3D SIDES=Sötét 3D oszlopoldalak
DARK BORDER=Sötét szegély
DASH=Szaggatott
DASH DOT=Pont-vonal
DASH DOT DOT=Pont-pont-vonal
DATA=Adatok
DATA SOURCE=Adatforrás
DATABASE CHART=Adatbázis-diagram
DATASET=Adathalmaz
DATE=Dátum
DATETIME=Dátum/idő
DATETIME PERIOD=Időszak
DAY=Nap
DAYS=Napok
DEFAULT=Alapértelmezett
DEFAULT ALIGNMENT=Alapértelmezett igazítás
DEFAULT BORDER=Alapértelmezett szegély
DEFAULT COLOR=Alapértelmezett szín
DELAY=Késleltetés
DELETE=Törlés
DELETE ROW=Sor törlése
DELIMITER=Szöveghatároló
DEPTH=Mélység
DESCENDING=Csökkenő
DESIRED INCREMENT=Kívánt lépték
DETAIL=Részlet
DEVIATION=Eltérés
DIAG. CROSS SMALL=Átl. kereszt, kicsi
DIAG. SMALL=Átló, kicsi
DIAGONAL=Átló
DIAGONAL CROSS=Átlós kereszt
DIAMOND=Rombusz
DIF. LIMIT=Eltéréshatár
DIRECTION=Irány
DISTANCE=Távolság
DIVIDING LINES=Elválasztó vonalak
DOT=Pont
DOTFRAME=Pontkeret
DOWN=Le
DOWN CLOSE=Záró ár lefelé
DOWN TRIANGLE=Lefelé mutató háromszög
DRAG IMAGE=Kép húzása
DRAG REPAINT=Újrarajzolás húzáskor
DRAG STYLE=Húzás stílusa
DRAW 3D=3D rajzolás
DRAW ALL=Összes rajzolása
DRAW BEHIND=Rajzolás mögé
DRAW EVERY=Rajzolási köz
DRAW LINE=Vonal rajzolása
DRAW STYLE=Rajzstílus
DRAWING MODE=Rajzolási mód
DUTCH=Holland
E=E
EDIT=Szerkesztés
EDIT LEGEND=Jelmagyarázat szerkesztése
ELEVATION=Dőlés
ELLIPSE=Ellipszis
ENABLE DRAWING=Rajzolás engedélyezése
ENABLE PIE EXPLODING=Tortaszeletek kiemelésének engedélyezése
ENABLE SELECT=Kijelölés engedélyezése
END=Vége
END %=Vége %
END POINT=Végpont
END VALUE=Végérték
ENGLISH=Angol
ENTER DATE=Dátum megadása
ENTER TIME=Idő megadása
ERROR=Hiba
ERROR WIDTH=Hibasáv szélessége
EVERY NUMBER OF POINTS=Minden n. pont
EVERY RANGE=Minden tartomány
EXACT DATE TIME=Pontos dátum/idő
EXCEL=Excel
EXECUTE !=Végrehajtás!
EXP. LINE=Exp. vonal
EXPLODE=Kiemelés
EXPLODE BIGGEST=Legnagyobb kiemelése
EXPONENTIAL=Exponenciális
EXPORT=Exportálás
EXPORT DIALOG=Exportálás
EXTENDED=Bővített
FACTOR=Tényező
FAST LINE=Gyors vonal
FIELDS=Mezők
FIFTEEN MINUTES=Tizenöt perc
FIFTEEN SECONDS=Tizenöt másodperc
FILE=Fájl
FILE SIZE=Fájlméret
FILL 10%=Kitöltés 10%
FILL 20%=Kitöltés 20%
FILL 40%=Kitöltés 40%
FILL 60%=Kitöltés 60%
FILL 80%=Kitöltés 80%
FINANCIAL=Pénzügyi
FINNISH=Finn
FIRST=Első
FIVE MINUTES=Öt perc
FIVE SECONDS=Öt másodperc
FLAT=Lapos
FOCUS=Fókusz
FOLLOW MOUSE=Egér követése
FONT=Betűtípus
FONT 3D DEPTH=Betű 3D mélysége
FONT OUTLINES=Betűk körvonala
FONT SERIES COLOR=Betű adatsorszínnel
FOOT=Lábléc
FORMAT=Formátum
FORMATS=Formátumok
FOUR MONTHS=Négy hónap
FRAME=Keret
FRENCH=Francia
FROM BOTTOM LEFT=Bal alsó saroktól
FROM CENTER=Középről
FROM TOP LEFT=Bal felső saroktól
FULL REPAINT=Teljes újrarajzolás
FUNCTION=Függvény
FUNCTIONS=Függvények
GALICIAN=Galiciai
GALLERY=Galéria
GANTT=Gantt
GENERAL=Általános
GERMAN=Német
GLOBAL=Globális
GRADIENT=Színátmenet
GRADIENT EDITOR=Színátmenet szerkesztése
GRAY SCALE=Szürkeárnyalatos
GRID=Rács
GRID 3D=3D rács
GRID 3D SERIES=3D rácsos adatsorok
GRID SIZE=Rácsméret
GROUP=Csoport
GROUP BY=Csoportosítás
GROUP SLICES=Szeletek csoportosítása
HALF MONTH=Fél hónap
HEAD=Hegy
HEADER=Fejléc
HEBREW=Héber
HEIGHT=Magasság
HEIGHT 3D=3D magasság
HELP=Súgó
HIGH=Csúcs
HIGH-LOW=Csúcs-mélypont
HISTOGRAM=Hisztogram
HOLE %=Lyuk %
HORIZ=Vízsz.
HORIZ. LINE=Vízsz. vonal
HORIZ. OFFSET=Vízsz. eltolás
HORIZ. SIZE=Vízsz. méret
HORIZ. SMALL=Vízsz., kicsi
HORIZONTAL=Vízszintes
HORIZONTAL AREA=Vízszintes terület
HORIZONTAL AXIS=Vízszintes tengely
HORIZONTAL BAR=Vízszintes oszlop
HORIZONTAL LINE=Vízszintes vonal
HOUR=Óra
HOURS=Órák
HTML TABLE=HTML-táblázat
HUNGARIAN=Magyar
IGNORE NULLS=Nullértékek kihagyása
IMAG. SYMBOL=Képzetes szimbólum
IMAGE=Kép
INCLUDE=Belefoglalás
INCLUDE NULL VALUES=Nullértékekkel együtt
INCLUDE SERIES DATA=Adatsorok adataival együtt
INCREMENT=Lépték
INDONESIAN=Indonéz
INFLATE MARGINS=Margók növelése
INNER=Belső
INSERT=Beszúrás
INSIDE=Belül
INTENSITY=Erősség
INTER-CHAR SPACING=Betűköz
INTERPOLATE=Interpolálás
INVERT. PYRAMID=Fordított piramis
INVERT. TRIANGLE=Fordított háromszög
INVERTED=Fordított
INVERTED SCROLL=Fordított görgetés
IRREGULAR=Szabálytalan
ITALIAN=Olasz
JAPANESE=Japán
JOIN=Összekötés
JOVFONT EDITOR=Betűtípus szerkesztése
JOVOPENGL EDITOR=OpenGL szerkesztése
JOVPREVIEW EDITOR=Előnézet szerkesztése
KEEP ASPECT RATIO=Méretarány megtartása
KOREAN=Koreai
LABEL=Felirat
LABEL AND PERCENT=Felirat és százalék
LABEL AND PERCENT TOTAL=Felirat és összes százalék
LABEL AND VALUE=Felirat és érték
LABEL ON AXIS=Felirat a tengelyen
LABELS=Feliratok
LANDSCAPE=Fekvő
LAST=Utolsó
LAST VALUES=Utolsó értékek
LEFT=Bal
LEFT AND RIGHT=Bal és jobb
LEFT BOTTOM=Bal alsó
LEFT PERCENT=Bal százalék
LEFT RIGHT=Balról jobbra
LEFT TOP=Bal felső
LEFT TRIANGLE=Balra mutató háromszög
LEFT VALUE=Bal érték
LEGEND=Jelmagyarázat
LEGEND EVERY=Jelmagyarázat-köz
LEGEND STYLE=Jelmagyarázat stílusa
LEN=Hossz
LENGTH=Hosszúság
LEVEL=Szint
LEVELS=Szintek
LEVELS POSITION=Szintek helyzete
LIGHT 0=0. fény
LIGHT 1=1. fény
LIGHT 2=2. fény
LINE=Vonal
LINE MODE=Vonalmód
LINES=Vonalak
LOAD=Betöltés
LOG BASE=Log. alap
LOGARITHMIC=Logaritmikus
LOW=Mélypont
LOWER=Alsó
LOWERED=Homorú
MACD=MACD
MANUAL=Kézi
MARGIN=Margó
MARGINS=Margók
MARGINS (%)=Margók (%)
MARK=Jelölő
MARKS=Jelölők
MAXIMUM=Maximum
MEDIAN=Medián
MIDDLE=Középső
MIN. SEPARATION %=Min. távolság %
MINIMUM=Minimum
MINIMUM PIXELS=Minimális képpont
MINOR=Segédbeosztás
MINUTES=Percek
MONTH=Hónap
MONTHLY=Havonta
MONTHS=Hónapok
MORE=Továbbiak
MOUSE ACTION=Egérművelet
MOUSE BUTTON=Egérgomb
MOVE=Mozgatás
MSEC.=ms
MULTI LINE=Többsoros
MULTI-LINE=Többsoros
MULTIPLE AREAS=Több terület
MULTIPLE BAR=Több oszlop
NATIVE=Saját formátum
NEW=Új
NEXT=Következő
NEXT >=Tovább >
NO LIMIT DRAG=Korlátlan húzás
NO MIDDLE=Közép nélkül
NON DATABASE CHART=Nem adatbázis-diagram
NONE=Nincs
NORMAL=Normál
NORWEGIAN=Norvég
NOTHING=Semmi
NUM. POINTS=Pontok sz.
NUMBER=Szám
NUMBER OF HEADER LINES=Fejlécsorok száma
NUMBER OF POINTS=Pontok száma
NUMBER OF SAMPLE VALUES=Mintaértékek száma
OF=/
OFFSET=Eltolás
OFFSET %=Eltolás %
OK=OK
ONE DAY=Egy nap
ONE HOUR=Egy óra
ONE MILLISECOND=Egy ezredmásodperc
ONE MINUTE=Egy perc
ONE MONTH=Egy hónap
ONE SECOND=Egy másodperc
ONE WEEK=Egy hét
ONE YEAR=Egy év
OPEN CLOSE=Nyitó-záró
OPEN PLOTVANE TEMPLATE FILE FROM=Plotvane sablonfájl megnyitása innen
OPTIONS=Beállítások
ORIENTATION=Tájolás
ORIGIN=Origó
ORTHOGONAL=Merőleges
OTHER=Egyéb
OTHER SIDE=Másik oldal
OUTLINE=Körvonal
OUTLINE GRADIENT=Körvonal színátmenete
OVERLAP=Átfedés
PAGING=Lapozás
PALE=Halvány
PALETTE=Paletta
PANEL=Panel
PANEL EDITOR=Panel szerkesztése
PATTERN=Minta
PATTERN COLOR EDITOR=Mintaszín szerkesztése
PATTERNS=Minták
PEN=Toll
PERCENT=Százalék
PERCENT TOTAL=Összes százalék
PERCENTAGE=Százalékarány
PERCENTS=Százalékok
PERIOD=Periódus
PERIOD 1=1. periódus
PERIOD 2=2. periódus
PERIOD 3=3. periódus
PERSISTENT=Állandó megjelenítés
PERSPECTIVE=Perspektíva
PICTURE=Kép
PIE=Torta
PIE SERIES=Tortaadatsorok
PIXELS=Képpontok
PLAIN=Egyszerű
PLOTVANE GALLERY=Plotvane galéria
PLOTVANE PRINT PREVIEW=Plotvane nyomtatási kép
PLOTVANE QEN GALLERY=Plotvane Qen galéria
PLOTVANE WIZARD=Plotvane varázsló
POINT=Pont
POINT  FIGURE=Point-and-Figure
POINT COLORS=Pontszínek
POINT INDEX=Pontindex
POINT LABELS=Pontfeliratok
POINTER=Mutató
POINTS=Pontok
POINTS PER PAGE=Pontok oldalanként
POLAR=Poláris
POLISH=Lengyel
PORTRAIT=Álló
PORTUGUESE=Portugál
POSITION=Pozíció
POSITION %=Pozíció %
POSITION OFFSET %=Pozíció eltolása %
POST=Rögzítés
PREVIEW=Előnézet
PRINT=Nyomtatás
PRINT PREVIEW=Nyomtatási kép
PRINTER=Nyomtató
PRIOR=Előző
PROPORTIONAL=Arányos
PYRAMID=Piramis
QUARTER=Negyedév
QUARTERLY=Negyedévente
R LABELS=R-feliratok
R PEN=R-toll
RADIAL=Sugaras
RADIAL OFFSET=Sugárirányú eltolás
RADIUS=Sugár
RADIUS INCREMENT=Sugárlépték
RAISED=Domború
RANDOM=Véletlen
RANGE=Tartomány
RECT. GRADIENT=Téglalap színátmenet
RECTANGLE=Téglalap
REMOVE CUSTOM COLORS=Egyéni színek eltávolítása
RESET MARGINS=Margók visszaállítása
RESET POSITIONS=Pozíciók visszaállítása
RESIZE CHART=Diagram átméretezése
RESIZE PIXELS TOLERANCE=Átméretezési tűrés (képpont)
REVERSAL AMOUNT=Fordulási mérték
RIGHT=Jobb
RIGHT BOTTOM=Jobb alsó
RIGHT LEFT=Jobbról balra
RIGHT PERCENT=Jobb százalék
RIGHT TOP=Jobb felső
RIGHT TRIANGLE=Jobbra mutató háromszög
RIGHT VALUE=Jobb érték
ROMAN=Római
ROTATED=Elforgatott
ROTATION=Forgatás
ROUND=Kerek
ROUND BORDER=Lekerekített szegély
ROUND FIRST=Először kerekítés
ROUND FRAME=Lekerekített keret
ROUND RECTANGLE=Lekerekített téglalap
RUSSIAN=Orosz
SAVE=Mentés
SCALE LAST PAGE=Utolsó oldal méretezése
SCALES=Skálák
SCROLL=Görgetés
SECONDS=Másodpercek
SELECT A CHART STYLE=Válasszon diagramstílust
SELECT A DATABASE TABLE=Válasszon adatbázistáblát
SELECT A TEXT LABELS FIELD=Válassza ki a feliratok mezőjét
SELECT THE DESIRED FIELDS TO CHART=Válassza ki az ábrázolandó mezőket
SELECTED=Kijelölt
SELF STACK=Önhalmozás
SEND=Küldés
SEPARATION=Távolság
SEPARATOR=Elválasztó
SERIES=Adatsorok
SERIES DATASOURCE TEXT EDITOR=Adatsor szöveges adatforrásának szerkesztése
SERIES NAMES=Adatsorok neve
SERIES VALUES=Adatsorok értékei
SETUP=Beállítás
SHADOW=Árnyék
SHADOW EDITOR=Árnyék szerkesztése
SHAPE=Alakzat
SHAPES=Alakzatok
SHININESS=Fényesség
SHOW CLOSE=Záró ár megjelenítése
SHOW COLORS=Színek megjelenítése
SHOW IMAGE=Kép megjelenítése
SHOW IN LEGEND=Megjelenítés a jelmagyarázatban
SHOW LABELS=Feliratok megjelenítése
SHOW LEGEND=Jelmagyarázat megjelenítése
SHOW MARKS=Jelölők megjelenítése
SHOW MONTHS=Hónapok megjelenítése
SHOW NEXT BUTTON=Tovább gomb megjelenítése
SHOW OPEN=Nyitó ár megjelenítése
SHOW PAGE NUMBER=Oldalszám megjelenítése
SHOW PREVIOUS BUTTON=Vissza gomb megjelenítése
SHOW TODAY=Mai nap megjelenítése
SHOW WEEKDAYS=Hét napjainak megjelenítése
SHOW X VALUES=X értékek megjelenítése
SIDE=Egymás mellett
SIDE ALL=Mind egymás mellett
SIDE BRUSH=Oldalecset
SIDE LINES=Oldalvonalak
SINGLE=Egyedi
SIX HOURS=Hat óra
SIX MONTHS=Hat hónap
SIZE=Méret
SIZE %=Méret %
SLOVENE=Szlovén
SMALL DOT=Kis pont
SMITH=Smith
SMOOTH=Simított
SMOOTH PALETTE=Simított paletta
SMOOTH SHADING=Lágy árnyalás
SNAP=Illesztés
SOLID=Folytonos
SORT=Rendezés
SORT BY=Rendezés szempontja
SOURCE=Forrás
SOURCE SERIES=Forrásadatsorok
SPACE=Szóköz
SPANISH=Spanyol
SQLITE=SQLite
SQUARE=Négyzet
SQUARED=Négyzetes
STACK=Halmozás
STACK 100%=Halmozás 100%
STACK GROUP=Halmozási csoport
STACKED=Halmozott
STACKED 100%=Halmozott 100%
STAIRS=Lépcsők
STANDARD=Alap
STAR=Csillag
START=Kezdet
START %=Kezdet %
START AT MIN. VALUE=Kezdés a min. értéknél
START VALUE=Kezdőérték
START X=Kezdő X
STATS=Statisztika
STEP=Lépés
STEPS=Lépések
STICK=Pálca
STRETCH=Nyújtás
STRONG=Erős
STYLE=Stílus
SUBFOOT=Allábléc
SUBTITLE=Alcím
SUM=Összeg
SUNDAY=Vasárnap
SWAP=Csere
SWEDISH=Svéd
SYMBOLS=Szimbólumok
T=T
TAB=Tabulátor
TABLE=Tábla
TEN MINUTES=Tíz perc
TEN SECONDS=Tíz másodperc
TEXT=Szöveg
TEXT ALIGNMENT=Szöveg igazítása
TEXT SIZE=Szövegméret
TEXT STYLE=Szövegstílus
THIRTY MINUTES=Harminc perc
THIRTY SECONDS=Harminc másodperc
THREE DAYS=Három nap
THREE MONTHS=Három hónap
TICKS=Beosztások
TILE=Mozaik
TILED=Mozaikszerű
TIME=Idő
TITLE=Cím
TITLES=Címek
TODAY=Ma
TOOLS=Eszközök
TOP=Felül
TOP AND BOTTOM=Felül és alul
TOP BOTTOM=Fentről lefelé
TOTAL ANGLE=Teljes szög
TRAILING=Visszatekintő
TRAILING DAYS=Visszatekintő napok
TRANSPARENCY=Átlátszóság
TRANSPARENT=Átlátszó
TRANSPOSE NOW=Transzponálás most
TRIANGLE=Háromszög
TURKISH=Török
TWELVE HOURS=Tizenkét óra
TWO DAYS=Két nap
TWO HOURS=Két óra
TWO MONTHS=Két hónap
UKRAINIAN=Ukrán
UNITS=Egységek
UP=Fel
UP CLOSE=Záró ár felfelé
UPPER=Felső
UPPERCASE=Nagybetűs
USE ORIGIN=Origó használata
USE PALETTE MINIMUM=Paletta minimumának használata
VALUE=Érték
VALUE SOURCE=Értékforrás
VALUES=Értékek
VALUES FORMAT=Értékformátum
VERT=Függ.
VERT. OFFSET=Függ. eltolás
VERT. SIZE=Függ. méret
VERT. SPACING=Függ. térköz
VERTICAL=Függőleges
VERTICAL AXIS=Függőleges tengely
VERTICAL LINE=Függőleges vonal
VERTICAL POSITION=Függőleges pozíció
VERTICAL SMALL=Függőleges, kicsi
VIEW MARGINS=Margók megjelenítése
VISIBLE=Látható
VISIBLE WALLS=Látható falak
VOLUME=Forgalom
VOLUME SERIES=Forgalmi adatsorok
WALLS=Falak
WEB URL=Webcím
WEEK=Hét
WEEKDAY=Hétköznap
WEEKDAYS=Hétköznapok
WEEKLY=Hetente
WEIGHT=Súly
WEIGHTED=Súlyozott
WEIGHTED BY INDEX=Index szerint súlyozott
WHISKER=Bajusz
WIDTH=Szélesség
WIDTH %=Szélesség %
WIDTH UNITS=Szélesség egysége
WIND ROSE=Szélrózsa
WIREFRAME=Drótváz
WITHIN=Határon belül
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X és százalék
X AND VALUE=X és érték
X AND Y VALUES=X és Y értékek
X VALUE=X érték
XML=XML
XYZ SERIES=XYZ adatsorok
Y=Y
YEAR=Év
YEARLY=Évente
Z=Z
Z %=Z %
ZIG ZAG=Cikcakk
ZOOM=Nagyítás
ZOOM TEXT=Szöveg nagyítása
ENHANCED=Továbbfejlesztett)TABLE";

// Each row ties a message by address, so row order carries no meaning, and the array has no end
// marker: its length comes from its type and is lost if only a pointer is passed on. Keep the
// printf-style placeholders in number, type and order, since they are not positional: "%d. oldal
// (összesen %d)" with 2 and 5 gives "2. oldal (összesen 5)". A doubled %% prints one percent sign.
// Also keep & before a menu shortcut letter, \r as a line break in captions, | between filter
// description and pattern, and leading or trailing blanks, as in "Egyéni ", where text is joined
// on.
const TLanguageMessage HungarianMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 a Plotvane szerzői."},
    {&MsgTest, "Teszt..."},
    {&MsgFirstLegendValueInvalid, "A jelmagyarázat első értékének > 0 kell lennie"},
    {&MsgLegendColorWidthInvalid, "A jelmagyarázat színszélességének > 0% kell lennie"},
    {&MsgNoParentChartForDataSource, "Nincs ParentChart a DataSource ellenőrzéséhez"},
    {&MsgNoValidDataSource, "Nincs érvényes DataSource: %s"},
    {&MsgFillSampleValuesCount, "A FillSampleValues értékszámának > 0 kell lennie"},
    {&MsgDateTimeAxisLogarithmic, "Dátum/idő tengely nem lehet logaritmikus"},
    {&MsgLogarithmicAxisNegative, "A logaritmikus tengely minimumának és maximumának >= 0 kell lennie"},
    {&MsgLabelsSeparationInvalid, "A feliratok %-os távolságának 0-nál nagyobbnak kell lennie"},
    {&MsgAxisIncrementNegative, "A tengelylépték értékének >= 0 kell lennie"},
    {&MsgAxisMinimumAboveMaximum, "A tengely minimumának <= maximum kell lennie"},
    {&MsgAxisMaximumBelowMinimum, "A tengely maximumának >= minimum kell lennie"},
    {&MsgAxisLogarithmicBaseTooSmall, "A tengely logaritmusalapjának >= 2 kell lennie"},
    {&MsgMaxPointsPerPageNegative, "A MaxPointsPerPage értékének >= 0 kell lennie"},
    {&Msg3DPercentRange, "A 3D hatás százalékának %d és %d között kell lennie"},
    {&MsgCircularSeriesDependences, "Az adatsorok körkörös függősége nem megengedett"},
    {&Msg16kColorsRequired, "A jobb megjelenéshez legalább 16k szín szükséges"},
    {&MsgPercentOfTotal, "%s / %s"},
    {&MsgPercentOfTotalTwoLines, "%s\r/ %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Tengelycím"},
    {&MsgAxisLabels, "Tengelyfeliratok"},
    {&MsgRefreshIntervalRange, "A frissítési időköznek 0 és 60 között kell lennie"},
    {&MsgSeriesParentChartNotSelf, "A Series.ParentChart nem én vagyok!"},
    {&MsgGalleryLine, "Vonal"},
    {&MsgGalleryPoint, "Pont"},
    {&MsgGalleryArea, "Terület"},
    {&MsgGalleryBar, "Oszlop"},
    {&MsgGalleryHorizontalBar, "Vízszintes\roszlop"},
    {&MsgSubGalleryStack, "Halmozás"},
    {&MsgGalleryPie, "Torta"},
    {&MsgCircled, "Kör alakú"},
    {&MsgGalleryFastLine, "Gyors vonal"},
    {&MsgGalleryHorizontalLine, "Vízszintes\rvonal"},
    {&MsgSampleCars, "Autók"},
    {&MsgSamplePhones, "Telefonok"},
    {&MsgSampleTables, "Asztalok"},
    {&MsgSampleMonitors, "Monitorok"},
    {&MsgSampleLamps, "Lámpák"},
    {&MsgSampleKeyboards, "Billentyűzetek"},
    {&MsgSampleBikes, "Kerékpárok"},
    {&MsgSampleChairs, "Székek"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "%s szerkesztése"},
    {&MsgGalleryPageStandard, "Alap"},
    {&MsgGalleryPageExtended, "Bővített"},
    {&MsgFunctions, "Függvények"},
    {&MsgEditChart, "Diagram &szerkesztése..."},
    {&MsgPrintPreviewMenu, "Nyomtatási &kép..."},
    {&MsgExportChart, "Diagram e&xportálása..."},
    {&MsgCustomAxes, "Egyéni tengelyek..."},
    {&MsgInvalidEditorClass, "%s: érvénytelen szerkesztőosztály: %s"},
    {&MsgHasNoEditorDialog, "%s: nincs szerkesztő párbeszédablaka"},
    {&MsgGalleryArrow, "Nyíl"},
    {&MsgFinish, "&Befejezés"},
    {&MsgNextButton, "&Tovább >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Tervezés"},
    {&MsgSampleTaskPrototyping, "Prototípus"},
    {&MsgSampleTaskDevelopment, "Fejlesztés"},
    {&MsgSampleTaskSales, "Értékesítés"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Tesztelés"},
    {&MsgSampleTaskManufac, "Gyártás"},
    {&MsgSampleTaskDebugging, "Hibakeresés"},
    {&MsgSampleTaskNewVersion, "Új verzió"},
    {&MsgSampleTaskBanking, "Banki ügyek"},
    {&MsgChangeSeriesTitle, "Adatsor címének módosítása"},
    {&MsgNewSeriesTitle, "Az adatsor új címe:"},
    {&MsgDateTime, "Dátum/idő"},
    {&MsgTopAxis, "Felső tengely"},
    {&MsgBottomAxis, "Alsó tengely"},
    {&MsgLeftAxis, "Bal tengely"},
    {&MsgRightAxis, "Jobb tengely"},
    {&MsgDeleteQuery, "Törli: %s?"},
    {&MsgDateTimeFormat, "Dátum/idő for&mátuma:"},
    {&MsgDefault, "Alapértelmezett: "},
    {&MsgValuesFormat, "Értékek for&mátuma:"},
    {&MsgMaximum, "Maximum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "%s kívánt léptéke"},
    {&MsgIncorrectValueReason, "Hibás érték. Ok: %s"},
    {&MsgEnterDaysTimeHint, "Adja meg: [napok száma] [óó:pp:mm]"},
    {&MsgApplyChanges, "Alkalmazza a módosításokat?"},
    {&MsgSelectedSeries, "(Kijelölt adatsorok)"},
    {&MsgRefreshData, "Adatok &frissítése"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Összeadás"},
    {&MsgFunctionSubtract, "Kivonás"},
    {&MsgFunctionMultiply, "Szorzás"},
    {&MsgFunctionDivide, "Osztás"},
    {&MsgFunctionHigh, "Csúcs"},
    {&MsgFunctionLow, "Mélypont"},
    {&MsgFunctionAverage, "Átlag"},
    {&MsgGalleryShape, "Alakzat"},
    {&MsgGalleryBubble, "Buborék"},
    {&MsgCopy, "Másolás"},
    {&MsgNone, "(nincs)"},
    {&MsgPrivateDeclarations, "{ Privát deklarációk }"},
    {&MsgPublicDeclarations, "{ Nyilvános deklarációk }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "A mutató méretének nullánál nagyobbnak kell lennie"},
    {&MsgAboutMenu, "A Plotvane né&vjegye..."},
    {&MsgAdditional, "További"},
    {&MsgDataControls, "Adatvezérlők"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Adathalmaz"},
    {&MsgDatasetLabel, "&Adathalmaz:"},
    {&MsgSingleRecord, "Egyetlen rekord"},
    {&MsgDataSource, "A&datforrás:"},
    {&MsgSummary, "Összesítés"},
    {&MsgFunctionPeriodNegative, "A függvény periódusának >= 0 kell lennie"},
    {&MsgBusiness, "Üzleti"},
    {&MsgWizardTitle, "Plotvane varázsló"},
    {&MsgClear, "Ki&ürítés"},
    {&MsgBrowse, "&Tallózás..."},
    {&MsgConfirmCloseWizard, "Biztosan bezárja a Plotvane varázslót?"},
    {&MsgFieldNotFound, "A(z) %s mező nem létezik"},
    {&MsgDepthAxis, "Mélységi tengely"},
    {&MsgOther, "Egyéb"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Torta"},
    {&MsgValueListBar, "Oszlop"},
    {&MsgValueListAngle, "Szög"},
    {&MsgValueListStart, "Kezdet"},
    {&MsgValueListEnd, "Vége"},
    {&MsgValueListNextTask, "Következő feladat"},
    {&MsgValueListRadius, "Sugár"},
    {&MsgValueListEndX, "Vég-X"},
    {&MsgValueListEndY, "Vég-Y"},
    {&MsgLegend, "Jelmagyarázat"},
    {&MsgTitle, "Cím"},
    {&MsgFooter, "Lábléc"},
    {&MsgPeriod, "Periódus"},
    {&MsgPeriodRange, "Periódustartomány"},
    {&MsgCalculateEvery, "%s számításának gyakorisága:"},
    {&MsgSmallDots, "Kis pontok"},
    {&MsgInvalidChartFile, "Érvénytelen diagram a *.jov fájlban"},
    {&MsgWrongChartFileFormat, "Hibás *.jov fájlformátum"},
    {&MsgEmptyChartFile, "Üres *.jov fájl"},
    {&MsgChartAxes, "Diagram tengelyei"},
    {&MsgChartAxesPropertiesEvents, "A diagram tengelyeinek tulajdonságai és eseményei"},
    {&MsgChartWalls, "Diagram falai"},
    {&MsgChartWallsPropertiesEvents, "A diagram falainak tulajdonságai és eseményei"},
    {&MsgChartTitles, "Diagram címei"},
    {&MsgChartTitlesPropertiesEvents, "A diagram címeinek tulajdonságai és eseményei"},
    {&MsgChart3D, "3D diagram"},
    {&MsgChart3DPropertiesEvents, "A diagram 3D tulajdonságai és eseményei"},
    {&MsgCustom, "Egyéni "},
    {&MsgSeries, "Adatsorok"},
    {&MsgSeriesMenu, "Adatsorok..."},
    {&MsgPage, "%d. oldal (összesen %d)"},
    {&MsgBytes, "%d bájt"},
    {&MsgNavigatorHintFirst, "Első"},
    {&MsgNavigatorHintPrior, "Előző"},
    {&MsgNavigatorHintNext, "Következő"},
    {&MsgNavigatorHintLast, "Utolsó"},
    {&MsgNavigatorHintInsert, "Beszúrás"},
    {&MsgNavigatorHintDelete, "Törlés"},
    {&MsgNavigatorHintEdit, "Szerkesztés"},
    {&MsgNavigatorHintPost, "Rögzítés"},
    {&MsgNavigatorHintCancel, "Mégse"},
    {&MsgAll, "(mind)"},
    {&MsgIndex, "Index"},
    {&MsgText, "Szöveg"},
    {&MsgExportAsBitmap, "&Bitképként"},
    {&MsgBitmapFilter, "Bitképek (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "&Metafájlként"},
    {&MsgMetafileFilter, "Továbbfejlesztett metafájlok (*.emf)|*.emf|Metafájlok (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Az exportformátumban nincs beállítva a Panel tulajdonság"},
    {&MsgSubGalleryNormal, "Normál"},
    {&MsgSubGalleryNoBorder, "Szegély nélkül"},
    {&MsgSubGalleryDotted, "Pontozott"},
    {&MsgSubGalleryColors, "Színek"},
    {&MsgSubGalleryFilled, "Kitöltött"},
    {&MsgSubGalleryMarks, "Jelölők"},
    {&MsgSubGalleryStairs, "Lépcsők"},
    {&MsgSubGalleryPoints, "Pontok"},
    {&MsgSubGalleryHeight, "Magasság"},
    {&MsgSubGalleryHollow, "Üreges"},
    {&MsgSubGalleryPoint2D, "2D pont"},
    {&MsgSubGalleryTriangle, "Háromszög"},
    {&MsgSubGalleryStar, "Csillag"},
    {&MsgSubGalleryCircle, "Kör"},
    {&MsgSubGalleryDownTri, "Lefelé háromszög"},
    {&MsgSubGalleryCross, "Kereszt"},
    {&MsgSubGalleryDiamond, "Rombusz"},
    {&MsgSubGalleryNoLines, "Vonalak nélkül"},
    {&MsgSubGalleryStack100Percent, "Halmozás 100%"},
    {&MsgSubGalleryPyramid, "Piramis"},
    {&MsgSubGalleryEllipse, "Ellipszis"},
    {&MsgSubGalleryInvPyramid, "Ford. piramis"},
    {&MsgSubGallerySides, "Oldalak"},
    {&MsgSubGallerySideAll, "Mind egymás mellett"},
    {&MsgSubGalleryPatterns, "Minták"},
    {&MsgSubGalleryExploded, "Kiemelt szeletek"},
    {&MsgSubGalleryShadow, "Árnyék"},
    {&MsgSubGallerySemiPie, "Féltorta"},
    {&MsgSubGalleryRectangle, "Téglalap"},
    {&MsgSubGalleryVertLine, "Függ. vonal"},
    {&MsgSubGalleryHorizLine, "Vízsz. vonal"},
    {&MsgSubGalleryLine, "Vonal"},
    {&MsgSubGalleryCube, "Kocka"},
    {&MsgSubGalleryDiagCross, "Átl. kereszt"},
    {&MsgTempFolderNotFound, "Az ideiglenes mappa nem található"},
    {&MsgTempFileNotCreated, "Az ideiglenes fájl nem hozható létre"},
    {&MsgMailMapiError, "A Plotvane nem küldhető el e-mailben. MAPI-hiba: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Adatsor törlése: a(z) %d ValueIndex a tartományon kívül esik (0–%d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Nincs kijelölt adatsor"},
    {&MsgDownloadChartError, "%d hibakód a diagram letöltésekor erről a címről: %s"},
    {&MsgDownloadSeriesDataError, "%d hibakód az adatsor adatainak letöltésekor erről a címről: %s"},
    {&MsgExportAsJpeg, "&JPEG-ként"},
    {&MsgJpegFilter, "JPEG-fájlok (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "&GIF-ként"},
    {&MsgGifFilter, "GIF-fájlok (*.gif)|*.gif"},
    {&MsgExportAsPng, "&PNG-ként"},
    {&MsgPngFilter, "PNG-fájlok (*.png)|*.png"},
    {&MsgExportAsPcx, "PC&X-ként"},
    {&MsgPcxFilter, "PCX-fájlok (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "&VML-ként (HTM)"},
    {&MsgVmlFilter, "VML-fájlok (*.htm)|*.htm"},
    {&MsgLanguage, "&Nyelv..."},
    {&MsgSubGalleryGradient, "Színátmenet"},
    {&MsgConfirmSave, "Menti a következőt: %s?"},
    {&MsgProperty, "Tulajdonság"},
    {&MsgValue, "Érték"},
    {&MsgYes, "Igen"},
    {&MsgNo, "Nem"},
    {&MsgImage, "(kép)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "A Plotvane nem importálható innen: %s"},
    {&MsgPrintPreviewCommand, "Nyomtatási &kép..."},
    {&MsgExport, "E&xportálás..."},
    {&MsgImport, "&Importálás..."},
    {&MsgHelp, "&Súgó..."},
    {&MsgAboutCommand, "A Plotvane né&vjegye..."},
    {&MsgDownloadError, "Plotvane: %d hibakód a letöltéskor: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "A Plotvane DataSource nem adatsor és nem rekordhalmaz"},
    {&MsgInvalidSeriesType, "Érvénytelen adatsortípus"},
    {&MsgInvalidAxisType, "Érvénytelen tengelytípus"},
    {&MsgConfirmDelete, "Biztosan törli: %s?"},
    {&MsgNoDefaultPrinter, "Nincs telepítve alapértelmezett nyomtató."},
    {&MsgPictureNotValid, "A kép érvénytelen"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "&PDF-ként"},
    {&MsgPdfFilter, "PDF-fájlok (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "PostScriptként"},
    {&MsgPostScriptFilter, "PostScript-fájlok (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Vízszintes\rterület"},
    {&MsgSubGallerySelfStacked, "Önhalmozott"},
    {&MsgSubGalleryDarkBorder, "Sötét szegély"},
    {&MsgSelectDatabaseFolder, "Adatbázismappa kiválasztása"},
    {&MsgAlias, "Á&lnév:"},
    {&MsgConnection, "&Kapcsolat:"},
    {&MsgGalleryPolar, "Poláris"},
    {&MsgGalleryCandle, "Gyertya"},
    {&MsgGalleryVolume, "Forgalom"},
    {&MsgGallerySurface, "Felület"},
    {&MsgGalleryContour, "Szintvonal"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "3D pont"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Fánk"},
    {&MsgCursor, "Kurzor"},
    {&MsgGalleryBar3D, "3D oszlop"},
    {&MsgGalleryBigCandle, "Nagy gyertya"},
    {&MsgGalleryLinePoint, "Vonal pontokkal"},
    {&MsgGalleryHistogram, "Hisztogram"},
    {&MsgGalleryWaterFall, "Vízesés"},
    {&MsgGalleryWindRose, "Szélrózsa"},
    {&MsgGalleryClock, "Óra"},
    {&MsgGalleryColorGrid, "Színrács"},
    {&MsgGalleryBoxPlot, "Dobozdiagram"},
    {&MsgGalleryHorizBoxPlot, "Vízszintes\rdobozdiagram"},
    {&MsgGalleryBarJoin, "Összekötött oszlopok"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Piramis"},
    {&MsgGalleryMap, "Térkép"},
    {&MsgPolynomialDegreeRange, "A polinom fokszámának 1 és 20 között kell lennie"},
    {&MsgAnswerVectorIndexRange, "A megoldásvektor indexének 1 és %d között kell lennie"},
    {&MsgCannotProcessFitting, "Az illesztés nem számítható ki"},
    {&MsgPeriodNegative, "A periódusnak >= 0 kell lennie"},
    {&MsgExpAverageWeightRange, "Az exponenciális átlag súlyának 0 és 1 között kell lennie"},
    {&MsgGalleryErrorBar, "Hibasáv"},
    {&MsgGalleryError, "Hiba"},
    {&MsgGalleryHighLow, "Csúcs-mélypont"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum-\rhányados"},
    {&MsgFunctionExpAverage, "Exponenciális\rátlag"},
    {&MsgFunctionMovingAverage, "Mozgó\rátlag"},
    {&MsgFunctionExpMovingAverage, "Exp. mozgó\rátlag"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Görbeillesztés"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Exponenciális\rtrend"},
    {&MsgFunctionLogTrend, "Logaritmikus\rtrend"},
    {&MsgFunctionCumulative, "Kumulált"},
    {&MsgFunctionStdDeviation, "Standard\rszórás"},
    {&MsgFunctionBollinger, "Bollinger-\rszalagok"},
    {&MsgFunctionRMS, "Négyzetes\rközép"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Sztochasztikus"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Darabszám"},
    {&MsgOpenChartFile, "Plotvane megnyitása..."},
    {&MsgSaveChartFile, "Plotvane mentése..."},
    {&MsgChartFilesDescription, "Plotvane Qen fájlok"},
    {&MsgGalleryPageOther, "Egyéb"},
    {&MsgGalleryPageStats, "Statisztika"},
    {&MsgSeriesEditorFormNotFound, "Az adatsor-szerkesztő űrlap nem található: %s"},
    {&MsgValueListDate, "Dátum"},
    {&MsgValueListOpen, "Nyitó"},
    {&MsgValueListHigh, "Csúcs"},
    {&MsgValueListLow, "Mélypont"},
    {&MsgValueListClose, "Záró"},
    {&MsgValueListOffset, "Eltolás"},
    {&MsgValueListStdError, "Standard hiba"},
    {&MsgGalleryGrid3D, "3D rács"},
    {&MsgBezierPointsInvalid, "A Bézier-pontok számának > 1 kell lennie"},
    {&MsgCommanderNormal, "Normál"},
    {&MsgCommanderEdit, "Szerkesztés"},
    {&MsgCommanderPrint, "Nyomtatás"},
    {&MsgCommanderCopy, "Másolás"},
    {&MsgCommanderSave, "Mentés"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Forgatás: %d° Dőlés: %d°"},
    {&MsgCommanderRotate, "Forgatás"},
    {&MsgCommanderOffsetStatus, "Vízsz. eltolás: %d Függ. eltolás: %d"},
    {&MsgCommanderMove, "Mozgatás"},
    {&MsgCommanderZoomStatus, "Nagyítás: %d %%"},
    {&MsgCommanderZoom, "Nagyítás"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Mélység"},
    {&MsgCommanderChart, "Diagram"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Forgatáshoz húzza: %s"},
    {&MsgCommanderDragMove, "Mozgatáshoz húzza: %s"},
    {&MsgCommanderDragZoom, "Nagyításhoz húzza: %s"},
    {&MsgCommanderDragDepth, "A 3D mélység módosításához húzza: %s"},
    {&MsgCommanderDragZoomScroll, "Húzás bal gombbal: nagyítás, jobb gombbal: görgetés"},
    {&MsgCommanderDragPieSlice, "Húzzon el egy tortaszeletet a kiemeléséhez"},
    {&MsgCommanderSliceStatus, "Szelet: %d Kiemelés: %d %%"},
    {&MsgTriSurfacePointsMinimum, "A pontok számának >= 4 kell lennie"},
    {&MsgTriSurfaceColinear, "Minden adatpont egy egyenesre esik"},
    {&MsgTriSurfaceSimilarPoints, "Hasonló pontok – a számítás nem hajtható végre"},
    {&MsgGalleryTriSurface, "Háromszögfelület"},
    {&MsgAllSeries, "Minden adatsor"},
    {&MsgEditMenu, "Szerkesztés"},
    {&MsgGalleryPageFinancial, "Pénzügyi"},
    {&MsgToolCursor, "Kurzor"},
    {&MsgToolDragMarks, "Jelölők húzása"},
    {&MsgToolAxisArrows, "Tengelynyilak"},
    {&MsgToolDrawLine, "Vonal rajzolása"},
    {&MsgToolNearestPoint, "Legközelebbi pont"},
    {&MsgToolColorBand, "Színsáv"},
    {&MsgToolColorLine, "Színes vonal"},
    {&MsgToolRotate, "Forgatás"},
    {&MsgToolImage, "Kép"},
    {&MsgToolMarkTips, "Jelölőtippek"},
    {&MsgToolAnnotation, "Megjegyzés"},
    {&MsgCannotDeleteAncestor, "Az ős nem törölhető"},
    {&MsgLoadMenu, "Betöltés..."},
    {&MsgChartCaption, "Diagram"},
    {&MsgChartSeriesCaption, "Diagram adatsorai"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Váltás 2D és 3D között"},
    {&MsgActionActiveCaption, "&Aktív"},
    {&MsgActionActiveHint, "Adatsor megjelenítése/elrejtése"},
    {&MsgActionEditHint, "Diagram szerkesztése"},
    {&MsgActionEditCaption, "&Szerkesztés..."},
    {&MsgActionCopyHint, "Másolás a vágólapra"},
    {&MsgActionCopyCaption, "&Másolás"},
    {&MsgActionPrintHint, "A diagram nyomtatási képe"},
    {&MsgActionPrintCaption, "&Nyomtatás..."},
    {&MsgActionAxesHint, "Tengelyek megjelenítése/elrejtése"},
    {&MsgActionAxesCaption, "&Tengelyek"},
    {&MsgActionGridsHint, "Rácsok megjelenítése/elrejtése"},
    {&MsgActionGridsCaption, "&Rácsok"},
    {&MsgActionLegendHint, "Jelmagyarázat megjelenítése/elrejtése"},
    {&MsgActionLegendCaption, "&Jelmagyarázat"},
    {&MsgActionEditSeriesHint, "Adatsor szerkesztése"},
    {&MsgActionMarksHint, "Az adatsor jelölőinek megjelenítése/elrejtése"},
    {&MsgActionMarksCaption, "Jelö&lők"},
    {&MsgActionSaveHint, "Diagram mentése"},
    {&MsgActionSaveCaption, "M&entés..."},
    {&MsgSubGalleryBar, "Oszlop"},
    {&MsgSubGalleryNoOpen, "Nyitó nélkül"},
    {&MsgSubGalleryNoClose, "Záró nélkül"},
    {&MsgSubGalleryNoHigh, "Csúcs nélkül"},
    {&MsgSubGalleryNoLow, "Mélypont nélkül"},
    {&MsgSubGalleryColorRange, "Színtartomány"},
    {&MsgSubGalleryWireframe, "Drótváz"},
    {&MsgSubGalleryDotFrame, "Pontkeret"},
    {&MsgSubGalleryPositions, "Pozíciók"},
    {&MsgSubGalleryNoGrid, "Rács nélkül"},
    {&MsgSubGalleryNoPoint, "Pont nélkül"},
    {&MsgSubGalleryNoLine, "Vonal nélkül"},
    {&MsgSubGalleryLabels, "Feliratok"},
    {&MsgSubGalleryNoCircle, "Kör nélkül"},
    {&MsgSubGalleryLines, "Vonalak"},
    {&MsgSubGalleryBorder, "Szegély"},
    {&MsgValueListResistance, "Ellenállás"},
    {&MsgValueListReactance, "Reaktancia"},
    {&MsgColumn, "Oszlop"},
    {&MsgSeparator, "Elválasztó"},
    {&MsgFunnelSegment, "Szakasz "},
    {&MsgGalleryFunnel, "Tölcsér"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Kvóta felett"},
    {&MsgFunnelWithinQuota, " kvótán belül"},
    {&MsgFunnelBelowQuota, " vagy több a kvóta alatt"},
    {&MsgGalleryCalendar, "Naptár"},
    {&MsgGalleryDeltaPoint, "Deltapont"},
    {&MsgGalleryImagePoint, "Képes pont"},
    {&MsgGalleryImageBar, "Képes oszlop"},
    {&MsgTextFieldIndexInvalid, "SeriesText: a mezőindexnek nullánál nagyobbnak kell lennie."},
    {&MsgSubGalleryOrigin, "Origó"},
    {&MsgSubGalleryTransparency, "Átlátszóság"},
    {&MsgBox, "Doboz"},
    {&MsgExtremeOutliers, "Extr. kiugró"},
    {&MsgMildOutliers, "Enyhe kiugró"},
    {&MsgToolPageNumber, "Oldalszám"},
    {&MsgTextFileSource, "Szövegfájl"},
    {&MsgToolDragPoint, "Pont húzása"},
    {&MsgValueListOpportunity, "Lehetőségek"},
    {&MsgValueListQuote, "Kvóta"},
    {&MsgFunctionSmoothing, "Simítás"},
    {&MsgFunctionCrossPoints, "Metszéspontok"},
    {&MsgToolGridTranspose, "3D rács transzponálása"},
    {&MsgFunctionCompression, "Tömörítés"},
    {&MsgToolExtraLegend, "További jelmagyarázat"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Forgalmi\roszcillátor"},
    {&MsgToolSeriesAnimation, "Adatsor-animáció"},
    {&MsgGalleryPointFigure, "Point & Figure"},
    {&MsgUp, "Fel"},
    {&MsgDown, "Le"},
    {&MsgToolGanttDrag, "Gantt húzása"},
    {&MsgXmlFileSource, "XML-fájl"},
    {&MsgToolGridBand, "Rácssávok"},
    {&MsgFunctionPerformance, "Teljesítmény"},
    {&MsgGalleryGauge, "Mérőműszer"},
    {&MsgGalleryPageGauges, "Mérőműszerek"},
    {&MsgValueListEndZ, "Vég-Z"},
    {&MsgGalleryVector3D, "3D vektor"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torony"},
    {&MsgSubGallerySingleColor, "Egyszínű"},
    {&MsgSubGalleryCover, "Fedés"},
    {&MsgSubGalleryCone, "Kúp"},
    {&MsgToolPieSlices, "Tortaszeletek"},
};

}  // namespace

// The first argument is the prefix shared by HungarianTableText and HungarianMessages, which have
// no other use in this source file, so the tables and this argument must be renamed together. The
// call sits after both tables because C++ needs names declared before use, and outside the unnamed
// namespace so that what it defines is not confined to this translation unit.
PLOTVANE_DEFINE_LANGUAGE(Hungarian, false, true)
