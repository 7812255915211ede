/*
 * Holds the Dutch wording of a charting user interface as constant data, split by how a text is
 * looked up. One raw string pairs English phrases with Dutch ones, a line per entry; the array
 * pairs addresses of message variables with Dutch texts. Both have internal linkage, so the
 * closing macro line is the one place that can pass them on. Some wording occurs in both, such as
 * "Record opslaan" for POST and MsgNavigatorHintPost, so a change of term has to be made twice.
 * Accented letters sit in narrow literals, so their bytes depend on the encoding the source is
 * saved and compiled in.
 */
#include "JovDutch.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char DutchTableText[] = R"TABLE((NONE)=(geen)
2D=2D
3 DIMENSIONS=3 dimensies
3D=3D
3D %=3D %
< BACK=< Vorige
ABOVE=Boven
ACTIVE=Actief
ACUMULATE=Cumuleren
ADD=Toevoegen
ADJUST FRAME=Kader aanpassen
ALIAS=Alias
ALIGNMENT=Uitlijning
ALL=Alle
ALL POINTS=Alle punten
ALL SERIES VISIBLE=Alle reeksen zichtbaar
ALLOW=Toestaan
ALLOW DRAG=Slepen toestaan
ALLOW MOVE=Verplaatsen toestaan
ALLOW RESIZE=Formaat wijzigen toestaan
ALLOW SCROLL=Schuiven toestaan
AMBIENT LIGHT=Omgevingslicht
ANGLE=Hoek
ANGLE INCREMENT=Hoekstap
ANIMATED=Geanimeerd
APPLY=Toepassen
ARABIC=Arabisch
AREA=Vlak
AREA LINES=Vlaklijnen
ARROW=Pijl
ARROW HEAD=Pijlpunt
ARROW HEIGHT=Pijlhoogte
ARROW WIDTH=Pijlbreedte
ARROWS=Pijlen
AS BITMAP=Als bitmap
ASCENDING=Oplopend
AT LABELS ONLY=Alleen bij labels
AUTO=Auto
AUTO MARK POSITION=Automatische markeringspositie
AUTOMATIC=Automatisch
AVAILABLE=Beschikbaar
AVAILABLE LANGUAGES=Beschikbare talen
AVERAGE=Gemiddelde
AVG=Gem.
AXES=Assen
AXIS=As
AXIS CENTER=Midden van as
AXIS INCREMENT=Asstap
AXIS MAXIMUM=Asmaximum
AXIS MAXIMUM AND MINIMUM=Asmaximum en -minimum
AXIS MINIMUM=Asminimum
AXIS ORIGIN=Asoorsprong
BACK=Achterwand
BACK DIAG. SMALL=Kleine diag. links
BACK DIAGONAL=Diagonaal links
BACK IMAGE=Achtergrondafbeelding
BACKGROUND=Achtergrond
BALANCE=Balans
BAND 1=Band 1
BAND 2=Band 2
BAR=Staaf
BAR SIDE MARGINS=Zijmarges van staven
BEHIND=Achter
BELOW=Onder
BELOW %=Onder %
BELOW VALUE=Onder waarde
BEVEL=Schuine rand
BEVEL INNER=Binnenrand
BEVEL OUTER=Buitenrand
BI-MONTHLY=Tweemaandelijks
BINARY=Binair
BORDER=Rand
BORDER EDITOR=Randeditor
BORDERS=Randen
BOTH=Beide
BOTTOM=Onderaan
BOTTOM TOP=Van onder naar boven
BOX PLOT=Boxplot
BOX SIZE=Boxgrootte
BRAZILIAN=Braziliaans
BROWSE=Bladeren
BRUSH=Penseel
BUBBLE=Bel
BUTTON=Knop
C=C
C LABELS=C-labels
C PEN=C-pen
CALC=Berekenen
CALCULATE USING=Berekenen met
CALCULATION=Berekening
CALLOUT=Aanwijslijn
CANCEL=Annuleren
CANDLE=Kaars
CANDLE WIDTH=Kaarsbreedte
CASE SENSITIVE=Hoofdlettergevoelig
CATALAN=Catalaans
CENTER=Centrum
CENTERED=Gecentreerd
CHANGE=Wijzigen
CHART=Grafiek
CHART FROM TEMPLATE (*.JOV FILE)=Grafiek uit sjabloon (*.jov-bestand)
CHART PREVIEW=Grafiekvoorbeeld
CHART TOOLS GALLERY=Galerie met grafiekhulpmiddelen
CHECK BOXES=Selectievakjes
CHINESE SIMP.=Chinees (vereenv.)
CHINESE TRAD.=Chinees (trad.)
CHOOSE A LANGUAGE=Kies een taal
CHOOSE THE DESIRED CHART TYPE=Kies het gewenste grafiektype
CIRCLE=Cirkel
CIRCLED=Cirkelvormig
CLICK=Klikken
CLICKABLE=Klikbaar
CLIP POINTS=Punten afknippen
CLIPPED=Afgeknipt
CLOCK=Klok
CLOCKWISE=Met de klok mee
CLONE=Klonen
CLOSE=Sluiten
CLOSE CIRCLE=Cirkel sluiten
COLON=Dubbele punt
COLOR=Kleur
COLOR EACH=Elk kleuren
COLOR EACH LINE=Elke lijn kleuren
COLORS=Kleuren
COMMA=Komma
COMMANDER TEXT HINTS=Tiptekst van de opdrachtbalk
COMPLETE R.M.S.=Volledige RMS
CONE=Kegel
CONFIGURE PLOTVANE COMMANDER=Plotvane Commander configureren
CONNECTING LINES=Verbindingslijnen
CONSTANT=Constant
CONTINUOUS=Doorlopend
COPY=Kopiëren
COUNT=Aantal
COVER=Bedekking
CROSS=Kruis
CROSS SMALL=Klein kruis
CUBE=Kubus
CURRENT PAGE LEGEND=Legenda van huidige pagina
CURSOR=Cursor
CUSTOM=Aangepast
CYLINDER=Cilinder
DAILY (NONE)=Dagelijks (geen)
DANISH=Deens
DARK 3D=Donker 3D
DARK BAR 3D SIDES=Donkere 3D-zijden van staven
DARK BORDER=Donkere rand
DASH=Streep
DASH DOT=Streep punt
DASH DOT DOT=Streep punt punt
DATA=Gegevens
DATA SOURCE=Gegevensbron
DATABASE CHART=Databasegrafiek
DATE=Datum
DATETIME=Datum/tijd
DATETIME PERIOD=Datum/tijd-periode
DAY=Dag
DAYS=Dagen
DEFAULT=Standaard
DEFAULT ALIGNMENT=Standaarduitlijning
DEFAULT BORDER=Standaardrand
DEFAULT COLOR=Standaardkleur
DELAY=Vertraging
DELETE=Verwijderen
DELETE ROW=Rij verwijderen
DELIMITER=Begrenzingsteken
DEPTH=Diepte
DESCENDING=Aflopend
DESIRED INCREMENT=Gewenste stap
DETAIL=Detail
DEVIATION=Afwijking
DIAG. CROSS SMALL=Klein diag. kruis
DIAG. SMALL=Kleine diagonaal
DIAGONAL=Diagonaal
DIAGONAL CROSS=Diagonaal kruis
DIAMOND=Ruit
DIF. LIMIT=Verschilgrens
DIRECTION=Richting
DISTANCE=Afstand
DIVIDING LINES=Scheidingslijnen
DOT=Punt
DOTFRAME=Puntkader
DOWN=Omlaag
DOWN CLOSE=Slot omlaag
DOWN TRIANGLE=Driehoek omlaag
DRAG IMAGE=Afbeelding slepen
DRAG REPAINT=Hertekenen bij slepen
DRAG STYLE=Sleepstijl
DRAW 3D=3D tekenen
DRAW ALL=Alles tekenen
DRAW BEHIND=Erachter tekenen
DRAW EVERY=Tekeninterval
DRAW LINE=Lijn tekenen
DRAW STYLE=Tekenstijl
DRAWING MODE=Tekenmodus
DUTCH=Nederlands
E=E
EDIT=Bewerken
EDIT LEGEND=Legenda bewerken
ELEVATION=Elevatie
ELLIPSE=Ellips
ENABLE DRAWING=Tekenen inschakelen
ENABLE PIE EXPLODING=Uitgetrokken sectoren toestaan
ENABLE SELECT=Selecteren inschakelen
END=Einde
END %=Einde %
END POINT=Eindpunt
END VALUE=Eindwaarde
ENGLISH=Engels
ENTER DATE=Datum invoeren
ENTER TIME=Tijd invoeren
ERROR=Fout
ERROR WIDTH=Foutbreedte
EVERY NUMBER OF POINTS=Elk aantal punten
EVERY RANGE=Elk bereik
EXACT DATE TIME=Exacte datum/tijd
EXCEL=Excel
EXECUTE !=Uitvoeren!
EXP. LINE=Exp. lijn
EXPLODE=Uittrekken
EXPLODE BIGGEST=Grootste uittrekken
EXPONENTIAL=Exponentieel
EXPORT=Exporteren
EXPORT DIALOG=Exportvenster
EXTENDED=Uitgebreid
FACTOR=Factor
FAST LINE=Snelle lijn
FIELDS=Velden
FIFTEEN MINUTES=Vijftien minuten
FIFTEEN SECONDS=Vijftien seconden
FILE=Bestand
FILE SIZE=Bestandsgrootte
FILL 10%=Vulling 10%
FILL 20%=Vulling 20%
FILL 40%=Vulling 40%
FILL 60%=Vulling 60%
FILL 80%=Vulling 80%
FINANCIAL=Financieel
FINNISH=Fins
FIRST=Eerste
FIVE MINUTES=Vijf minuten
FIVE SECONDS=Vijf seconden
FLAT=Plat
FOCUS=Focus
FOLLOW MOUSE=Muis volgen
FONT=Lettertype
FONT 3D DEPTH=3D-diepte van lettertype
FONT OUTLINES=Tekencontouren
FONT SERIES COLOR=Tekst in reekskleur
FOOT=Voettekst
FORMAT=Indeling
FORMATS=Indelingen
FOUR MONTHS=Vier maanden
FRAME=Kader
FRENCH=Frans
FROM BOTTOM LEFT=Vanaf linksonder
FROM CENTER=Vanuit het midden
FROM TOP LEFT=Vanaf linksboven
FULL REPAINT=Volledig hertekenen
FUNCTION=Functie
FUNCTIONS=Functies
GALICIAN=Galicisch
GALLERY=Galerie
GANTT=Gantt
GENERAL=Algemeen
GERMAN=Duits
GLOBAL=Globaal
GRADIENT=Kleurverloop
GRADIENT EDITOR=Kleurverloopeditor
GRAY SCALE=Grijstinten
GRID=Raster
GRID 3D=3D-raster
GRID 3D SERIES=3D-rasterreeks
GRID SIZE=Rastergrootte
GROUP=Groep
GROUP BY=Groeperen op
GROUP SLICES=Sectoren groeperen
HALF MONTH=Halve maand
HEAD=Kop
HEADER=Koptekst
HEBREW=Hebreeuws
HEIGHT=Hoogte
HEIGHT 3D=3D-hoogte
HELP=Help
HIGH=Hoog
HIGH-LOW=Hoog-laag
HISTOGRAM=Histogram
HOLE %=Gat %
HORIZ=Horiz.
HORIZ. LINE=Horiz. lijn
HORIZ. OFFSET=Horiz. verschuiving
HORIZ. SIZE=Horiz. grootte
HORIZ. SMALL=Klein horizontaal
HORIZONTAL=Horizontaal
HORIZONTAL AREA=Horizontaal vlak
HORIZONTAL AXIS=Horizontale as
HORIZONTAL BAR=Horizontale staaf
HORIZONTAL LINE=Horizontale lijn
HOUR=Uur
HOURS=Uren
HTML TABLE=HTML-tabel
HUNGARIAN=Hongaars
IGNORE NULLS=Nulwaarden negeren
IMAG. SYMBOL=Afbeeldingssymbool
IMAGE=Afbeelding
INCLUDE=Opnemen
INCLUDE NULL VALUES=Nulwaarden opnemen
INCLUDE SERIES DATA=Reeksgegevens opnemen
INCREMENT=Stap
INDONESIAN=Indonesisch
INFLATE MARGINS=Marges vergroten
INNER=Binnenste
INSERT=Invoegen
INSIDE=Binnenin
INTENSITY=Intensiteit
INTER-CHAR SPACING=Tekenafstand
INTERPOLATE=Interpoleren
INVERT. PYRAMID=Omgek. piramide
INVERT. TRIANGLE=Omgek. driehoek
INVERTED=Omgekeerd
INVERTED SCROLL=Omgekeerd schuiven
IRREGULAR=Onregelmatig
ITALIAN=Italiaans
JAPANESE=Japans
JOIN=Verbinden
JOVFONT EDITOR=JovFont-editor
JOVOPENGL EDITOR=JovOpenGL-editor
JOVPREVIEW EDITOR=JovPreview-editor
KEEP ASPECT RATIO=Hoogte-breedteverhouding behouden
KOREAN=Koreaans
LABEL=Label
LABEL AND PERCENT=Label en procent
LABEL AND PERCENT TOTAL=Label en procent van totaal
LABEL AND VALUE=Label en waarde
LABEL ON AXIS=Label op as
LABELS=Labels
LANDSCAPE=Liggend
LAST=Laatste
LAST VALUES=Laatste waarden
LEFT=Links
LEFT AND RIGHT=Links en rechts
LEFT BOTTOM=Linksonder
LEFT PERCENT=Linkerpercentage
LEFT RIGHT=Links rechts
LEFT TOP=Linksboven
LEFT TRIANGLE=Driehoek links
LEFT VALUE=Linkerwaarde
LEGEND=Legenda
LEGEND EVERY=Legenda-interval
LEGEND STYLE=Legendastijl
LEN=Lengte
LENGTH=Lengte
LEVEL=Niveau
LEVELS=Niveaus
LEVELS POSITION=Positie van niveaus
LIGHT 0=Licht 0
LIGHT 1=Licht 1
LIGHT 2=Licht 2
LINE=Lijn
LINE MODE=Lijnmodus
LINES=Lijnen
LOAD=Laden
LOG BASE=Logaritmebasis
LOGARITHMIC=Logaritmisch
LOW=Laag
LOWER=Onderste
LOWERED=Verzonken
MACD=MACD
MANUAL=Handmatig
MARGIN=Marge
MARGINS=Marges
MARGINS (%)=Marges (%)
MARK=Markering
MARKS=Markeringen
MAXIMUM=Maximum
MEDIAN=Mediaan
MIDDLE=Midden
MIN. SEPARATION %=Min. tussenruimte %
MINIMUM=Minimum
MINIMUM PIXELS=Minimum aantal pixels
MINOR=Tussenstreepjes
MINUTES=Minuten
MONTH=Maand
MONTHLY=Maandelijks
MONTHS=Maanden
MORE=Meer
MOUSE ACTION=Muisactie
MOUSE BUTTON=Muisknop
MOVE=Verplaatsen
MSEC.=ms
MULTI LINE=Meerdere regels
MULTI-LINE=Meerregelig
MULTIPLE AREAS=Meerdere vlakken
MULTIPLE BAR=Meerdere staven
NATIVE=Eigen indeling
NEW=Nieuw
NEXT=Volgende
NEXT >=Volgende >
NO LIMIT DRAG=Onbeperkt slepen
NO MIDDLE=Geen midden
NON DATABASE CHART=Grafiek zonder database
NONE=Geen
NORMAL=Normaal
NORWEGIAN=Noors
NOTHING=Niets
NUM. POINTS=Aantal punten
NUMBER=Getal
NUMBER OF HEADER LINES=Aantal kopregels
NUMBER OF POINTS=Aantal punten
NUMBER OF SAMPLE VALUES=Aantal voorbeeldwaarden
OF=van
OFFSET=Verschuiving
OFFSET %=Verschuiving %
OK=OK
ONE DAY=Eén dag
ONE HOUR=Eén uur
ONE MILLISECOND=Eén milliseconde
ONE MINUTE=Eén minuut
ONE MONTH=Eén maand
ONE SECOND=Eén seconde
ONE WEEK=Eén week
ONE YEAR=Eén jaar
OPEN CLOSE=Opening/slot
OPEN PLOTVANE TEMPLATE FILE FROM=Plotvane-sjabloonbestand openen van
OPTIONS=Opties
ORIENTATION=Oriëntatie
ORIGIN=Oorsprong
ORTHOGONAL=Orthogonaal
OTHER=Overige
OTHER SIDE=Andere kant
OUTLINE=Omtrek
OUTLINE GRADIENT=Kleurverloop van omtrek
OVERLAP=Overlapping
PAGING=Paginering
PALE=Bleek
PALETTE=Palet
PANEL=Paneel
PANEL EDITOR=Paneeleditor
PATTERN=Patroon
PATTERN COLOR EDITOR=Editor voor patroonkleur
PATTERNS=Patronen
PEN=Pen
PERCENT=Procent
PERCENT TOTAL=Procent van totaal
PERCENTAGE=Percentage
PERCENTS=Procenten
PERIOD=Periode
PERIOD 1=Periode 1
PERIOD 2=Periode 2
PERIOD 3=Periode 3
PERSISTENT=Blijvend
PERSPECTIVE=Perspectief
PICTURE=Afbeelding
PIE=Taart
PIE SERIES=Taartreeks
PIXELS=Pixels
PLAIN=Eenvoudig
PLOTVANE GALLERY=Plotvane-galerie
PLOTVANE PRINT PREVIEW=Plotvane-afdrukvoorbeeld
PLOTVANE QEN GALLERY=Plotvane Qen-galerie
PLOTVANE WIZARD=Plotvane-wizard
POINT=Punt
POINT  FIGURE=Punt en figuur
POINT COLORS=Puntkleuren
POINT INDEX=Puntindex
POINT LABELS=Puntlabels
POINTER=Puntsymbool
POINTS=Punten
POINTS PER PAGE=Punten per pagina
POLAR=Polair
POLISH=Pools
PORTRAIT=Staand
PORTUGUESE=Portugees
POSITION=Positie
POSITION %=Positie %
POSITION OFFSET %=Positieverschuiving %
POST=Record opslaan
PREVIEW=Voorbeeld
PRINT=Afdrukken
PRINT PREVIEW=Afdrukvoorbeeld
PRINTER=Printer
PRIOR=Vorige
PROPORTIONAL=Proportioneel
PYRAMID=Piramide
QUARTER=Kwartaal
QUARTERLY=Per kwartaal
R LABELS=R-labels
R PEN=R-pen
RADIAL=Radiaal
RADIAL OFFSET=Radiale verschuiving
RADIUS=Straal
RADIUS INCREMENT=Straalstap
RAISED=Verhoogd
RANDOM=Willekeurig
RANGE=Bereik
RECT. GRADIENT=Recht. kleurverloop
RECTANGLE=Rechthoek
REMOVE CUSTOM COLORS=Aangepaste kleuren verwijderen
RESET MARGINS=Marges herstellen
RESET POSITIONS=Posities herstellen
RESIZE CHART=Grafiekformaat wijzigen
RESIZE PIXELS TOLERANCE=Tolerantie formaatwijziging (pixels)
REVERSAL AMOUNT=Omkeerbedrag
RIGHT=Rechts
RIGHT BOTTOM=Rechtsonder
RIGHT LEFT=Rechts links
RIGHT PERCENT=Rechterpercentage
RIGHT TOP=Rechtsboven
RIGHT TRIANGLE=Driehoek rechts
RIGHT VALUE=Rechterwaarde
ROMAN=Romeins
ROTATED=Gedraaid
ROTATION=Rotatie
ROUND=Rond
ROUND BORDER=Afgeronde rand
ROUND FIRST=Eerste afronden
ROUND FRAME=Afgerond kader
ROUND RECTANGLE=Afgeronde rechthoek
RUSSIAN=Russisch
SAVE=Opslaan
SCALE LAST PAGE=Laatste pagina schalen
SCALES=Schalen
SCROLL=Schuiven
SECONDS=Seconden
SELECT A CHART STYLE=Selecteer een grafiekstijl
SELECT A DATABASE TABLE=Selecteer een databasetabel
SELECT A TEXT LABELS FIELD=Selecteer een veld voor tekstlabels
SELECT THE DESIRED FIELDS TO CHART=Selecteer de velden voor de grafiek
SELECTED=Geselecteerd
SELF STACK=Op zichzelf gestapeld
SEND=Verzenden
SEPARATION=Tussenruimte
SEPARATOR=Scheidingsteken
SERIES=Reeks
SERIES DATASOURCE TEXT EDITOR=Teksteditor voor gegevensbron van reeks
SERIES NAMES=Reeksnamen
SERIES VALUES=Reekswaarden
SETUP=Instellingen
SHADOW=Schaduw
SHADOW EDITOR=Schaduweditor
SHAPE=Vorm
SHAPES=Vormen
SHININESS=Glans
SHOW CLOSE=Slot tonen
SHOW COLORS=Kleuren tonen
SHOW IMAGE=Afbeelding tonen
SHOW IN LEGEND=In legenda tonen
SHOW LABELS=Labels tonen
SHOW LEGEND=Legenda tonen
SHOW MARKS=Markeringen tonen
SHOW MONTHS=Maanden tonen
SHOW NEXT BUTTON=Knop Volgende tonen
SHOW OPEN=Opening tonen
SHOW PAGE NUMBER=Paginanummer tonen
SHOW PREVIOUS BUTTON=Knop Vorige tonen
SHOW TODAY=Vandaag tonen
SHOW WEEKDAYS=Weekdagen tonen
SHOW X VALUES=X-waarden tonen
SIDE=Naast elkaar
SIDE ALL=Alle naast elkaar
SIDE BRUSH=Zijpenseel
SIDE LINES=Zijlijnen
SINGLE=Enkel
SIX HOURS=Zes uur
SIX MONTHS=Zes maanden
SIZE=Grootte
SIZE %=Grootte %
SLOVENE=Sloveens
SMALL DOT=Kleine punt
SMITH=Smith
SMOOTH=Vloeiend
SMOOTH PALETTE=Vloeiend palet
SMOOTH SHADING=Vloeiende schaduw
SNAP=Vastklikken
SOLID=Doorgetrokken
SORT=Sorteren
SORT BY=Sorteren op
SOURCE=Bron
SOURCE SERIES=Bronreeks
SPACE=Spatie
SPANISH=Spaans
SQLITE=SQLite
SQUARE=Vierkant
SQUARED=Vierkant maken
STACK=Stapeling
STACK 100%=Stapeling 100%
STACK GROUP=Stapelgroep
STACKED=Gestapeld
STACKED 100%=Gestapeld 100%
STAIRS=Trap
STANDARD=Standaard
STAR=Ster
START=Begin
START %=Begin %
START AT MIN. VALUE=Beginnen bij min. waarde
START VALUE=Beginwaarde
START X=Begin X
STATS=Statistiek
STEP=Stap
STEPS=Stappen
STICK=Streepje
STRETCH=Uitrekken
STRONG=Sterk
STYLE=Stijl
SUBFOOT=Subvoettekst
SUBTITLE=Subtitel
SUM=Som
SUNDAY=Zondag
SWAP=Omwisselen
SWEDISH=Zweeds
SYMBOLS=Symbolen
T=T
TAB=Tab
TABLE=Tabel
TEN MINUTES=Tien minuten
TEN SECONDS=Tien seconden
TEXT=Tekst
TEXT ALIGNMENT=Tekstuitlijning
TEXT SIZE=Tekstgrootte
TEXT STYLE=Tekststijl
THIRTY MINUTES=Dertig minuten
THIRTY SECONDS=Dertig seconden
THREE DAYS=Drie dagen
THREE MONTHS=Drie maanden
TICKS=Maatstreepjes
TILE=Tegels
TILED=Getegeld
TIME=Tijd
TITLE=Titel
TITLES=Titels
TODAY=Vandaag
TOOLS=Hulpmiddelen
TOP=Bovenaan
TOP AND BOTTOM=Boven en onder
TOP BOTTOM=Van boven naar beneden
TOTAL ANGLE=Totale hoek
TRAILING=Voorgaande
TRAILING DAYS=Voorgaande dagen
TRANSPARENCY=Transparantie
TRANSPARENT=Transparant
TRANSPOSE NOW=Nu transponeren
TRIANGLE=Driehoek
TURKISH=Turks
TWELVE HOURS=Twaalf uur
TWO DAYS=Twee dagen
TWO HOURS=Twee uur
TWO MONTHS=Twee maanden
UKRAINIAN=Oekraïens
UNITS=Eenheden
UP=Omhoog
UP CLOSE=Slot omhoog
UPPER=Bovenste
UPPERCASE=Hoofdletters
USE ORIGIN=Oorsprong gebruiken
USE PALETTE MINIMUM=Paletminimum gebruiken
VALUE=Waarde
VALUE SOURCE=Waardebron
VALUES=Waarden
VALUES FORMAT=Waardenotatie
VERT=Vert.
VERT. OFFSET=Vert. verschuiving
VERT. SIZE=Vert. grootte
VERT. SPACING=Vert. afstand
VERTICAL=Verticaal
VERTICAL AXIS=Verticale as
VERTICAL LINE=Verticale lijn
VERTICAL POSITION=Verticale positie
VERTICAL SMALL=Klein verticaal
VIEW MARGINS=Marges weergeven
VISIBLE=Zichtbaar
VISIBLE WALLS=Zichtbare wanden
VOLUME=Volume
VOLUME SERIES=Volumereeks
WALLS=Wanden
WEB URL=Webadres
WEEK=Week
WEEKDAY=Weekdag
WEEKDAYS=Weekdagen
WEEKLY=Wekelijks
WEIGHT=Gewicht
WEIGHTED=Gewogen
WEIGHTED BY INDEX=Gewogen naar index
WHISKER=Snorhaar
WIDTH=Breedte
WIDTH %=Breedte %
WIDTH UNITS=Breedte-eenheden
WIND ROSE=Windroos
WIREFRAME=Draadmodel
WITHIN=Binnen
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X en procent
X AND VALUE=X en waarde
X AND Y VALUES=X- en Y-waarden
X VALUE=X-waarde
XML=XML
XYZ SERIES=XYZ-reeks
Y=Y
YEAR=Jaar
YEARLY=Jaarlijks
Z=Z
Z %=Z %
ZIG ZAG=Zigzag
ZOOM=Zoom
ZOOM TEXT=Tekst zoomen
ENHANCED=Verbeterd)TABLE";

// Each entry binds a message by its address, so a misspelled name fails to compile, whereas a
// misspelled key in the text table would not. Placeholders must keep the number, type and order
// the English text has: MsgPage with 2 and 5 gives "Pagina 2 van 5". In texts with placeholders a
// literal percent sign is doubled, so "Zoom: %d %%" with 150 gives "Zoom: 150 %". Keep \r line
// breaks, the & before a shortcut letter, the | between filter description and pattern, and edge
// spaces as in "Segment ", which leave room for joined text. Number patterns and sizes such as
// "414" are not wording.
const TLanguageMessage DutchMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 de auteurs van Plotvane."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "De eerste legendawaarde moet > 0 zijn"},
    {&MsgLegendColorWidthInvalid, "De kleurbreedte van de legenda moet > 0% zijn"},
    {&MsgNoParentChartForDataSource, "Geen ParentChart om DataSource te valideren"},
    {&MsgNoValidDataSource, "Geen geldige DataSource: %s"},
    {&MsgFillSampleValuesCount, "FillSampleValues NumValues moet > 0 zijn"},
    {&MsgDateTimeAxisLogarithmic, "Een datum/tijd-as kan niet logaritmisch zijn"},
    {&MsgLogarithmicAxisNegative, "Minimum- en maximumwaarden van een logaritmische as moeten >= 0 zijn"},
    {&MsgLabelsSeparationInvalid, "De tussenruimte van labels in % moet groter zijn dan 0"},
    {&MsgAxisIncrementNegative, "De asstap moet >= 0 zijn"},
    {&MsgAxisMinimumAboveMaximum, "De minimumwaarde van de as moet <= maximum zijn"},
    {&MsgAxisMaximumBelowMinimum, "De maximumwaarde van de as moet >= minimum zijn"},
    {&MsgAxisLogarithmicBaseTooSmall, "De logaritmebasis van de as moet >= 2 zijn"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage moet >= 0 zijn"},
    {&Msg3DPercentRange, "Het 3D-effectpercentage moet tussen %d en %d liggen"},
    {&MsgCircularSeriesDependences, "Kringverwijzingen tussen reeksen zijn niet toegestaan"},
    {&Msg16kColorsRequired, "16k kleuren of meer vereist voor een betere weergave"},
    {&MsgPercentOfTotal, "%s van %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rvan %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Astitel"},
    {&MsgAxisLabels, "Aslabels"},
    {&MsgRefreshIntervalRange, "Het vernieuwingsinterval moet tussen 0 en 60 liggen"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart is niet mijzelf!"},
    {&MsgGalleryLine, "Lijn"},
    {&MsgGalleryPoint, "Punt"},
    {&MsgGalleryArea, "Vlak"},
    {&MsgGalleryBar, "Staaf"},
    {&MsgGalleryHorizontalBar, "Horizontale\rstaaf"},
    {&MsgSubGalleryStack, "Stapeling"},
    {&MsgGalleryPie, "Taart"},
    {&MsgCircled, "Cirkelvormig"},
    {&MsgGalleryFastLine, "Snelle lijn"},
    {&MsgGalleryHorizontalLine, "Horizontale\rlijn"},
    {&MsgSampleCars, "Auto's"},
    {&MsgSamplePhones, "Telefoons"},
    {&MsgSampleTables, "Tafels"},
    {&MsgSampleMonitors, "Beeldschermen"},
    {&MsgSampleLamps, "Lampen"},
    {&MsgSampleKeyboards, "Toetsenborden"},
    {&MsgSampleBikes, "Fietsen"},
    {&MsgSampleChairs, "Stoelen"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "%s bewerken"},
    {&MsgGalleryPageStandard, "Standaard"},
    {&MsgGalleryPageExtended, "Uitgebreid"},
    {&MsgFunctions, "Functies"},
    {&MsgEditChart, "Grafiek &bewerken..."},
    {&MsgPrintPreviewMenu, "&Afdrukvoorbeeld..."},
    {&MsgExportChart, "Grafiek e&xporteren..."},
    {&MsgCustomAxes, "Aangepaste assen..."},
    {&MsgInvalidEditorClass, "%s: Ongeldige editorklasse: %s"},
    {&MsgHasNoEditorDialog, "%s: heeft geen editorvenster"},
    {&MsgGalleryArrow, "Pijl"},
    {&MsgFinish, "Vol&tooien"},
    {&MsgNextButton, "&Volgende >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Ontwerp"},
    {&MsgSampleTaskPrototyping, "Prototypen"},
    {&MsgSampleTaskDevelopment, "Ontwikkeling"},
    {&MsgSampleTaskSales, "Verkoop"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Testen"},
    {&MsgSampleTaskManufac, "Productie"},
    {&MsgSampleTaskDebugging, "Foutopsporing"},
    {&MsgSampleTaskNewVersion, "Nieuwe versie"},
    {&MsgSampleTaskBanking, "Bankzaken"},
    {&MsgChangeSeriesTitle, "Reekstitel wijzigen"},
    {&MsgNewSeriesTitle, "Nieuwe reekstitel:"},
    {&MsgDateTime, "Datum/tijd"},
    {&MsgTopAxis, "Bovenste as"},
    {&MsgBottomAxis, "Onderste as"},
    {&MsgLeftAxis, "Linkeras"},
    {&MsgRightAxis, "Rechteras"},
    {&MsgDeleteQuery, "%s verwijderen?"},
    {&MsgDateTimeFormat, "Datum/tijd-&notatie:"},
    {&MsgDefault, "Standaard: "},
    {&MsgValuesFormat, "Waardeno&tatie:"},
    {&MsgMaximum, "Maximum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Gewenste stap voor %s"},
    {&MsgIncorrectValueReason, "Onjuiste waarde. Reden: %s"},
    {&MsgEnterDaysTimeHint, "Voer [aantal dagen] [uu:mm:ss] in"},
    {&MsgApplyChanges, "Wijzigingen toepassen?"},
    {&MsgSelectedSeries, "(Geselecteerde reeks)"},
    {&MsgRefreshData, "Gegevens &vernieuwen"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Optellen"},
    {&MsgFunctionSubtract, "Aftrekken"},
    {&MsgFunctionMultiply, "Vermenigvuldigen"},
    {&MsgFunctionDivide, "Delen"},
    {&MsgFunctionHigh, "Hoog"},
    {&MsgFunctionLow, "Laag"},
    {&MsgFunctionAverage, "Gemiddelde"},
    {&MsgGalleryShape, "Vorm"},
    {&MsgGalleryBubble, "Bel"},
    {&MsgCopy, "Kopiëren"},
    {&MsgNone, "(geen)"},
    {&MsgPrivateDeclarations, "{ Private declaraties }"},
    {&MsgPublicDeclarations, "{ Publieke declaraties }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "De grootte van het puntsymbool moet groter zijn dan nul"},
    {&MsgAboutMenu, "&Over Plotvane..."},
    {&MsgAdditional, "Aanvullend"},
    {&MsgDataControls, "Gegevensbesturingselementen"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Gegevensset"},
    {&MsgDatasetLabel, "&Gegevensset:"},
    {&MsgSingleRecord, "Eén record"},
    {&MsgDataSource, "Gegevens&bron:"},
    {&MsgSummary, "Samenvatting"},
    {&MsgFunctionPeriodNegative, "De functieperiode moet >= 0 zijn"},
    {&MsgBusiness, "Zakelijk"},
    {&MsgWizardTitle, "Plotvane-wizard"},
    {&MsgClear, "&Wissen"},
    {&MsgBrowse, "B&laderen..."},
    {&MsgConfirmCloseWizard, "Weet u zeker dat u de Plotvane-wizard wilt sluiten?"},
    {&MsgFieldNotFound, "Veld %s bestaat niet"},
    {&MsgDepthAxis, "Diepte-as"},
    {&MsgOther, "Overige"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Taart"},
    {&MsgValueListBar, "Staaf"},
    {&MsgValueListAngle, "Hoek"},
    {&MsgValueListStart, "Begin"},
    {&MsgValueListEnd, "Einde"},
    {&MsgValueListNextTask, "Volgende taak"},
    {&MsgValueListRadius, "Straal"},
    {&MsgValueListEndX, "Eind-X"},
    {&MsgValueListEndY, "Eind-Y"},
    {&MsgLegend, "Legenda"},
    {&MsgTitle, "Titel"},
    {&MsgFooter, "Voettekst"},
    {&MsgPeriod, "Periode"},
    {&MsgPeriodRange, "Periodebereik"},
    {&MsgCalculateEvery, "%s berekenen elke:"},
    {&MsgSmallDots, "Kleine punten"},
    {&MsgInvalidChartFile, "Ongeldige grafiek in *.jov-bestand"},
    {&MsgWrongChartFileFormat, "Onjuiste indeling van *.jov-bestand"},
    {&MsgEmptyChartFile, "Leeg *.jov-bestand"},
    {&MsgChartAxes, "Grafiekassen"},
    {&MsgChartAxesPropertiesEvents, "Eigenschappen en gebeurtenissen van grafiekassen"},
    {&MsgChartWalls, "Grafiekwanden"},
    {&MsgChartWallsPropertiesEvents, "Eigenschappen en gebeurtenissen van grafiekwanden"},
    {&MsgChartTitles, "Grafiektitels"},
    {&MsgChartTitlesPropertiesEvents, "Eigenschappen en gebeurtenissen van grafiektitels"},
    {&MsgChart3D, "Grafiek 3D"},
    {&MsgChart3DPropertiesEvents, "Eigenschappen en gebeurtenissen van grafiek 3D"},
    {&MsgCustom, "Aangepast "},
    {&MsgSeries, "Reeks"},
    {&MsgSeriesMenu, "Reeks..."},
    {&MsgPage, "Pagina %d van %d"},
    {&MsgBytes, "%d bytes"},
    {&MsgNavigatorHintFirst, "Eerste"},
    {&MsgNavigatorHintPrior, "Vorige"},
    {&MsgNavigatorHintNext, "Volgende"},
    {&MsgNavigatorHintLast, "Laatste"},
    {&MsgNavigatorHintInsert, "Invoegen"},
    {&MsgNavigatorHintDelete, "Verwijderen"},
    {&MsgNavigatorHintEdit, "Bewerken"},
    {&MsgNavigatorHintPost, "Record opslaan"},
    {&MsgNavigatorHintCancel, "Annuleren"},
    {&MsgAll, "(alle)"},
    {&MsgIndex, "Index"},
    {&MsgText, "Tekst"},
    {&MsgExportAsBitmap, "als &bitmap"},
    {&MsgBitmapFilter, "Bitmaps (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "als &metabestand"},
    {&MsgMetafileFilter, "Verbeterde metabestanden (*.emf)|*.emf|Metabestanden (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "De eigenschap Panel is niet ingesteld in de exportindeling"},
    {&MsgSubGalleryNormal, "Normaal"},
    {&MsgSubGalleryNoBorder, "Geen rand"},
    {&MsgSubGalleryDotted, "Gestippeld"},
    {&MsgSubGalleryColors, "Kleuren"},
    {&MsgSubGalleryFilled, "Gevuld"},
    {&MsgSubGalleryMarks, "Markeringen"},
    {&MsgSubGalleryStairs, "Trap"},
    {&MsgSubGalleryPoints, "Punten"},
    {&MsgSubGalleryHeight, "Hoogte"},
    {&MsgSubGalleryHollow, "Hol"},
    {&MsgSubGalleryPoint2D, "Punt 2D"},
    {&MsgSubGalleryTriangle, "Driehoek"},
    {&MsgSubGalleryStar, "Ster"},
    {&MsgSubGalleryCircle, "Cirkel"},
    {&MsgSubGalleryDownTri, "Driehk. omlaag"},
    {&MsgSubGalleryCross, "Kruis"},
    {&MsgSubGalleryDiamond, "Ruit"},
    {&MsgSubGalleryNoLines, "Geen lijnen"},
    {&MsgSubGalleryStack100Percent, "Stapeling 100%"},
    {&MsgSubGalleryPyramid, "Piramide"},
    {&MsgSubGalleryEllipse, "Ellips"},
    {&MsgSubGalleryInvPyramid, "Omgek. piramide"},
    {&MsgSubGallerySides, "Zijden"},
    {&MsgSubGallerySideAll, "Alle naast elkaar"},
    {&MsgSubGalleryPatterns, "Patronen"},
    {&MsgSubGalleryExploded, "Uitgetrokken"},
    {&MsgSubGalleryShadow, "Schaduw"},
    {&MsgSubGallerySemiPie, "Halve taart"},
    {&MsgSubGalleryRectangle, "Rechthoek"},
    {&MsgSubGalleryVertLine, "Vert. lijn"},
    {&MsgSubGalleryHorizLine, "Horiz. lijn"},
    {&MsgSubGalleryLine, "Lijn"},
    {&MsgSubGalleryCube, "Kubus"},
    {&MsgSubGalleryDiagCross, "Diag. kruis"},
    {&MsgTempFolderNotFound, "Kan de map voor tijdelijke bestanden niet vinden"},
    {&MsgTempFileNotCreated, "Kan geen tijdelijk bestand maken"},
    {&MsgMailMapiError, "Kan Plotvane niet e-mailen. MAPI-fout: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Reeks verwijderen: ValueIndex %d buiten bereik (0 tot %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Geen reeks geselecteerd"},
    {&MsgDownloadChartError, "Foutcode %d bij downloaden van grafiek van URL: %s"},
    {&MsgDownloadSeriesDataError, "Foutcode %d bij downloaden van reeksgegevens van URL: %s"},
    {&MsgExportAsJpeg, "als &JPEG"},
    {&MsgJpegFilter, "JPEG-bestanden (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "als &GIF"},
    {&MsgGifFilter, "GIF-bestanden (*.gif)|*.gif"},
    {&MsgExportAsPng, "als &PNG"},
    {&MsgPngFilter, "PNG-bestanden (*.png)|*.png"},
    {&MsgExportAsPcx, "als PC&X"},
    {&MsgPcxFilter, "PCX-bestanden (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "als &VML (HTM)"},
    {&MsgVmlFilter, "VML-bestanden (*.htm)|*.htm"},
    {&MsgLanguage, "&Taal..."},
    {&MsgSubGalleryGradient, "Kleurverloop"},
    {&MsgConfirmSave, "Wilt u %s opslaan?"},
    {&MsgProperty, "Eigenschap"},
    {&MsgValue, "Waarde"},
    {&MsgYes, "Ja"},
    {&MsgNo, "Nee"},
    {&MsgImage, "(afbeelding)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Kan Plotvane niet importeren uit %s"},
    {&MsgPrintPreviewCommand, "&Afdrukvoorbeeld..."},
    {&MsgExport, "E&xporteren..."},
    {&MsgImport, "&Importeren..."},
    {&MsgHelp, "&Help..."},
    {&MsgAboutCommand, "&Over Plotvane..."},
    {&MsgDownloadError, "Plotvane: foutcode %d bij downloaden: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane-DataSource is geen reeks of RecordSet"},
    {&MsgInvalidSeriesType, "Ongeldig reekstype"},
    {&MsgInvalidAxisType, "Ongeldig astype"},
    {&MsgConfirmDelete, "Weet u zeker dat u %s wilt verwijderen?"},
    {&MsgNoDefaultPrinter, "Geen standaardprinter geïnstalleerd."},
    {&MsgPictureNotValid, "Afbeelding is ongeldig"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "als P&DF"},
    {&MsgPdfFilter, "PDF-bestanden (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "als PostScript"},
    {&MsgPostScriptFilter, "PostScript-bestanden (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Horizontaal\rvlak"},
    {&MsgSubGallerySelfStacked, "Op zichzelf gestapeld"},
    {&MsgSubGalleryDarkBorder, "Donkere rand"},
    {&MsgSelectDatabaseFolder, "Databasemap selecteren"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polair"},
    {&MsgGalleryCandle, "Kaars"},
    {&MsgGalleryVolume, "Volume"},
    {&MsgGallerySurface, "Oppervlak"},
    {&MsgGalleryContour, "Contour"},
    {&MsgGalleryBezier, "Bezier"},
    {&MsgGalleryPoint3D, "Punt 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Ring"},
    {&MsgCursor, "Cursor"},
    {&MsgGalleryBar3D, "Staaf 3D"},
    {&MsgGalleryBigCandle, "Grote kaars"},
    {&MsgGalleryLinePoint, "Lijn en punt"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Waterval"},
    {&MsgGalleryWindRose, "Windroos"},
    {&MsgGalleryClock, "Klok"},
    {&MsgGalleryColorGrid, "Kleurraster"},
    {&MsgGalleryBoxPlot, "Boxplot"},
    {&MsgGalleryHorizBoxPlot, "Horizontale\rboxplot"},
    {&MsgGalleryBarJoin, "Verbonden staven"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Piramide"},
    {&MsgGalleryMap, "Kaart"},
    {&MsgPolynomialDegreeRange, "De graad van de veelterm moet tussen 1 en 20 liggen"},
    {&MsgAnswerVectorIndexRange, "De index van de oplossingsvector moet tussen 1 en %d liggen"},
    {&MsgCannotProcessFitting, "Kan de curve-aanpassing niet uitvoeren"},
    {&MsgPeriodNegative, "De periode moet >= 0 zijn"},
    {&MsgExpAverageWeightRange, "Het gewicht van ExpAverage moet tussen 0 en 1 liggen"},
    {&MsgGalleryErrorBar, "Foutbalk"},
    {&MsgGalleryError, "Fout"},
    {&MsgGalleryHighLow, "Hoog-laag"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum-\rdeling"},
    {&MsgFunctionExpAverage, "Exponentieel\rgemiddelde"},
    {&MsgFunctionMovingAverage, "Voortschrijdend\rgemiddelde"},
    {&MsgFunctionExpMovingAverage, "Exp. voortschr.\rgemiddelde"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Curve-aanpassing"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Exponentiële\rtrend"},
    {&MsgFunctionLogTrend, "Logaritmische\rtrend"},
    {&MsgFunctionCumulative, "Cumulatief"},
    {&MsgFunctionStdDeviation, "Standaard-\rafwijking"},
    {&MsgFunctionBollinger, "Bollinger-\rbanden"},
    {&MsgFunctionRMS, "Kwadratisch\rgemiddelde"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stochastisch"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Aantal"},
    {&MsgOpenChartFile, "Plotvane openen..."},
    {&MsgSaveChartFile, "Plotvane opslaan..."},
    {&MsgChartFilesDescription, "Plotvane Qen-bestanden"},
    {&MsgGalleryPageOther, "Overige"},
    {&MsgGalleryPageStats, "Statistiek"},
    {&MsgSeriesEditorFormNotFound, "Kan het editorformulier van de reeks niet vinden: %s"},
    {&MsgValueListDate, "Datum"},
    {&MsgValueListOpen, "Opening"},
    {&MsgValueListHigh, "Hoog"},
    {&MsgValueListLow, "Laag"},
    {&MsgValueListClose, "Slot"},
    {&MsgValueListOffset, "Verschuiving"},
    {&MsgValueListStdError, "Standaardfout"},
    {&MsgGalleryGrid3D, "Raster 3D"},
    {&MsgBezierPointsInvalid, "Het aantal Bezier-punten moet > 1 zijn"},
    {&MsgCommanderNormal, "Normaal"},
    {&MsgCommanderEdit, "Bewerken"},
    {&MsgCommanderPrint, "Afdrukken"},
    {&MsgCommanderCopy, "Kopiëren"},
    {&MsgCommanderSave, "Opslaan"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotatie: %d° Elevatie: %d°"},
    {&MsgCommanderRotate, "Draaien"},
    {&MsgCommanderOffsetStatus, "Horiz. verschuiving: %d Vert. verschuiving: %d"},
    {&MsgCommanderMove, "Verplaatsen"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoomen"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Diepte"},
    {&MsgCommanderChart, "Grafiek"},
    {&MsgCommanderPanel, "Paneel"},
    {&MsgCommanderDragRotate, "Sleep %s om te draaien"},
    {&MsgCommanderDragMove, "Sleep %s om te verplaatsen"},
    {&MsgCommanderDragZoom, "Sleep %s om te zoomen"},
    {&MsgCommanderDragDepth, "Sleep %s om de 3D-diepte te wijzigen"},
    {&MsgCommanderDragZoomScroll, "Sleep met de linkerknop om te zoomen, met de rechterknop om te schuiven"},
    {&MsgCommanderDragPieSlice, "Sleep een sector om deze uit te trekken"},
    {&MsgCommanderSliceStatus, "Sector: %d Uitgetrokken: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Het aantal punten moet >= 4 zijn"},
    {&MsgTriSurfaceColinear, "Alle gegevenspunten liggen op één lijn"},
    {&MsgTriSurfaceSimilarPoints, "Gelijksoortige punten - kan niet uitvoeren"},
    {&MsgGalleryTriSurface, "Driehoeksoppervl."},
    {&MsgAllSeries, "Alle reeksen"},
    {&MsgEditMenu, "Bewerken"},
    {&MsgGalleryPageFinancial, "Financieel"},
    {&MsgToolCursor, "Cursor"},
    {&MsgToolDragMarks, "Markeringen slepen"},
    {&MsgToolAxisArrows, "Aspijlen"},
    {&MsgToolDrawLine, "Lijn tekenen"},
    {&MsgToolNearestPoint, "Dichtstbijzijnde punt"},
    {&MsgToolColorBand, "Kleurband"},
    {&MsgToolColorLine, "Kleurlijn"},
    {&MsgToolRotate, "Draaien"},
    {&MsgToolImage, "Afbeelding"},
    {&MsgToolMarkTips, "Markeringstips"},
    {&MsgToolAnnotation, "Aantekening"},
    {&MsgCannotDeleteAncestor, "Kan bovenliggend element niet verwijderen"},
    {&MsgLoadMenu, "Laden..."},
    {&MsgChartCaption, "Grafiek"},
    {&MsgChartSeriesCaption, "Grafiekreeks"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Schakelen tussen 2D en 3D"},
    {&MsgActionActiveCaption, "&Actief"},
    {&MsgActionActiveHint, "Reeks tonen/verbergen"},
    {&MsgActionEditHint, "Grafiek bewerken"},
    {&MsgActionEditCaption, "&Bewerken..."},
    {&MsgActionCopyHint, "Naar klembord kopiëren"},
    {&MsgActionCopyCaption, "&Kopiëren"},
    {&MsgActionPrintHint, "Afdrukvoorbeeld van grafiek"},
    {&MsgActionPrintCaption, "Af&drukken..."},
    {&MsgActionAxesHint, "Assen tonen/verbergen"},
    {&MsgActionAxesCaption, "A&ssen"},
    {&MsgActionGridsHint, "Rasters tonen/verbergen"},
    {&MsgActionGridsCaption, "&Rasters"},
    {&MsgActionLegendHint, "Legenda tonen/verbergen"},
    {&MsgActionLegendCaption, "&Legenda"},
    {&MsgActionEditSeriesHint, "Reeks bewerken"},
    {&MsgActionMarksHint, "Reeksmarkeringen tonen/verbergen"},
    {&MsgActionMarksCaption, "&Markeringen"},
    {&MsgActionSaveHint, "Grafiek opslaan"},
    {&MsgActionSaveCaption, "&Opslaan..."},
    {&MsgSubGalleryBar, "Staaf"},
    {&MsgSubGalleryNoOpen, "Geen opening"},
    {&MsgSubGalleryNoClose, "Geen slot"},
    {&MsgSubGalleryNoHigh, "Geen hoog"},
    {&MsgSubGalleryNoLow, "Geen laag"},
    {&MsgSubGalleryColorRange, "Kleurbereik"},
    {&MsgSubGalleryWireframe, "Draadmodel"},
    {&MsgSubGalleryDotFrame, "Puntkader"},
    {&MsgSubGalleryPositions, "Posities"},
    {&MsgSubGalleryNoGrid, "Geen raster"},
    {&MsgSubGalleryNoPoint, "Geen punt"},
    {&MsgSubGalleryNoLine, "Geen lijn"},
    {&MsgSubGalleryLabels, "Labels"},
    {&MsgSubGalleryNoCircle, "Geen cirkel"},
    {&MsgSubGalleryLines, "Lijnen"},
    {&MsgSubGalleryBorder, "Rand"},
    {&MsgValueListResistance, "Weerstand"},
    {&MsgValueListReactance, "Reactantie"},
    {&MsgColumn, "Kolom"},
    {&MsgSeparator, "Scheidingsteken"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Trechter"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Boven doel"},
    {&MsgFunnelWithinQuota, " binnen doel"},
    {&MsgFunnelBelowQuota, " of meer onder doel"},
    {&MsgGalleryCalendar, "Kalender"},
    {&MsgGalleryDeltaPoint, "Deltapunt"},
    {&MsgGalleryImagePoint, "Afbeeldingspunt"},
    {&MsgGalleryImageBar, "Afbeeldingsstaaf"},
    {&MsgTextFieldIndexInvalid, "SeriesText: de veldindex moet groter zijn dan nul."},
    {&MsgSubGalleryOrigin, "Oorsprong"},
    {&MsgSubGalleryTransparency, "Transparantie"},
    {&MsgBox, "Box"},
    {&MsgExtremeOutliers, "ExtrUitb"},
    {&MsgMildOutliers, "MildUitb"},
    {&MsgToolPageNumber, "Paginanummer"},
    {&MsgTextFileSource, "Tekstbestand"},
    {&MsgToolDragPoint, "Punt slepen"},
    {&MsgValueListOpportunity, "Kansen"},
    {&MsgValueListQuote, "Doel"},
    {&MsgFunctionSmoothing, "Afvlakking"},
    {&MsgFunctionCrossPoints, "Snijpunten"},
    {&MsgToolGridTranspose, "3D-raster transponeren"},
    {&MsgFunctionCompression, "Compressie"},
    {&MsgToolExtraLegend, "Extra legenda"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Volume-\roscillator"},
    {&MsgToolSeriesAnimation, "Reeksanimatie"},
    {&MsgGalleryPointFigure, "Punt en figuur"},
    {&MsgUp, "Omhoog"},
    {&MsgDown, "Omlaag"},
    {&MsgToolGanttDrag, "Gantt slepen"},
    {&MsgXmlFileSource, "XML-bestand"},
    {&MsgToolGridBand, "Rasterband"},
    {&MsgFunctionPerformance, "Rendement"},
    {&MsgGalleryGauge, "Meter"},
    {&MsgGalleryPageGauges, "Meters"},
    {&MsgValueListEndZ, "Eind-Z"},
    {&MsgGalleryVector3D, "Vector 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Toren"},
    {&MsgSubGallerySingleColor, "Eén kleur"},
    {&MsgSubGalleryCover, "Bedekking"},
    {&MsgSubGalleryCone, "Kegel"},
    {&MsgConnection, "&Verbinding:"},
    {&MsgToolPieSlices, "Taartsectoren"},
};

}  // namespace

// Has to stay below both tables and in this source file, because names in the unnamed namespace
// can't be reached from another one. The first argument is the same word that begins
// DutchTableText and DutchMessages, so renaming a table or the argument alone would break that
// match. The line stands outside the unnamed namespace, so what it defines at this point is not
// confined to the file by that namespace.
PLOTVANE_DEFINE_LANGUAGE(Dutch, false, true)
