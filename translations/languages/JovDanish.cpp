/*
 * Supplies the Danish wording in two separate forms, both held in arrays private to this
 * translation unit. The first is one raw string with a KEY=Translation entry on each line, where
 * the key is English text in upper case and the first equals sign ends it, so "NEXT >=Næste >"
 * splits into "NEXT >" and "Næste >". The second pairs the addresses of message variables with
 * Danish text, for messages picked by variable and not by English wording. The two are worded
 * independently: ADD gives "Tilføj" in the first, while MsgFunctionAdd gives "Læg til" in the
 * second. The closing macro line comes after both arrays, where their names are in scope.
 */
#include "JovDanish.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char DanishTableText[] = R"TABLE((NONE)=(ingen)
2D=2D
3 DIMENSIONS=3 dimensioner
3D=3D
3D %=3D %
< BACK=< Tilbage
ABOVE=Over
ACTIVE=Aktiv
ACUMULATE=Akkumuler
ADD=Tilføj
ADJUST FRAME=Tilpas ramme
ALIAS=Alias
ALIGNMENT=Justering
ALL=Alle
ALL POINTS=Alle punkter
ALL SERIES VISIBLE=Alle serier synlige
ALLOW=Tillad
ALLOW DRAG=Tillad træk
ALLOW MOVE=Tillad flytning
ALLOW RESIZE=Tillad størrelsesændring
ALLOW SCROLL=Tillad rulning
AMBIENT LIGHT=Omgivende lys
ANGLE=Vinkel
ANGLE INCREMENT=Vinkeltrin
ANIMATED=Animeret
APPLY=Anvend
ARABIC=Arabisk
AREA=Område
AREA LINES=Områdelinjer
ARROW=Pil
ARROW HEAD=Pilespids
ARROW HEIGHT=Pilehøjde
ARROW WIDTH=Pilebredde
ARROWS=Pile
AS BITMAP=Som bitmap
ASCENDING=Stigende
AT LABELS ONLY=Kun ved etiketter
AUTO=Auto
AUTO MARK POSITION=Automatisk mærkeposition
AUTOMATIC=Automatisk
AVAILABLE=Tilgængelige
AVAILABLE LANGUAGES=Tilgængelige sprog
AVERAGE=Gennemsnit
AVG=Gnsn.
AXES=Akser
AXIS=Akse
AXIS CENTER=Aksecentrum
AXIS INCREMENT=Aksetrin
AXIS MAXIMUM=Aksemaksimum
AXIS MAXIMUM AND MINIMUM=Aksemaksimum og -minimum
AXIS MINIMUM=Akseminimum
AXIS ORIGIN=Akseorigo
BACK=Bagvæg
BACK DIAG. SMALL=Omv. diag. lille
BACK DIAGONAL=Omvendt diagonal
BACK IMAGE=Baggrundsbillede
BACKGROUND=Baggrund
BALANCE=Balance
BAND 1=Bånd 1
BAND 2=Bånd 2
BAR=Søjle
BAR SIDE MARGINS=Søjlesidemargener
BEHIND=Bagved
BELOW=Under
BELOW %=Under %
BELOW VALUE=Under værdi
BEVEL=Facet
BEVEL INNER=Indre facet
BEVEL OUTER=Ydre facet
BI-MONTHLY=Hver anden måned
BINARY=Binær
BORDER=Kant
BORDER EDITOR=Kanteditor
BORDERS=Kanter
BOTH=Begge
BOTTOM=Bund
BOTTOM TOP=Bund top
BOX PLOT=Boksplot
BOX SIZE=Boksstørrelse
BRAZILIAN=Brasiliansk
BROWSE=Gennemse
BRUSH=Pensel
BUBBLE=Boble
BUTTON=Knap
C=C
C LABELS=C-etiketter
C PEN=C-pen
CALC=Beregn
CALCULATE USING=Beregn med
CALCULATION=Beregning
CALLOUT=Henvisningslinje
CANCEL=Annuller
CANDLE=Lys
CANDLE WIDTH=Lysbredde
CASE SENSITIVE=Forskel på store og små bogstaver
CATALAN=Catalansk
CENTER=Centrer
CENTERED=Centreret
CHANGE=Skift
CHART=Diagram
CHART FROM TEMPLATE (*.JOV FILE)=Diagram fra skabelon (*.jov-fil)
CHART PREVIEW=Diagrameksempel
CHART TOOLS GALLERY=Galleri med diagramværktøjer
CHECK BOXES=Afkrydsningsfelter
CHINESE SIMP.=Kinesisk (forenklet)
CHINESE TRAD.=Kinesisk (traditionelt)
CHOOSE A LANGUAGE=Vælg et sprog
CHOOSE THE DESIRED CHART TYPE=Vælg den ønskede diagramtype
CIRCLE=Cirkel
CIRCLED=Cirkulær
CLICK=Klik
CLICKABLE=Klikbar
CLIP POINTS=Beskær punkter
CLIPPED=Beskåret
CLOCK=Ur
CLOCKWISE=Med uret
CLONE=Klon
CLOSE=Luk
CLOSE CIRCLE=Luk cirkel
COLON=Kolon
COLOR=Farve
COLOR EACH=Farve for hver
COLOR EACH LINE=Farve for hver linje
COLORS=Farver
COMMA=Komma
COMMANDER TEXT HINTS=Tekstvink i værktøjslinjen
COMPLETE R.M.S.=Komplet RMS
CONE=Kegle
CONFIGURE PLOTVANE COMMANDER=Konfigurer Plotvane-værktøjslinje
CONNECTING LINES=Forbindelseslinjer
CONSTANT=Konstant
CONTINUOUS=Kontinuerlig
COPY=Kopier
COUNT=Antal
COVER=Dækning
CROSS=Kryds
CROSS SMALL=Kryds lille
CUBE=Terning
CURRENT PAGE LEGEND=Forklaring for aktuel side
CURSOR=Markør
CUSTOM=Brugerdefineret
CYLINDER=Cylinder
DAILY (NONE)=Dagligt (ingen)
DANISH=Dansk
DARK 3D=Mørk 3D
DARK BAR 3D SIDES=Mørke 3D-søjlesider
DARK BORDER=Mørk kant
DASH=Streg
DASH DOT=Streg prik
DASH DOT DOT=Streg prik prik
DATA=Data
DATA SOURCE=Datakilde
DATABASE CHART=Databasediagram
DATASET=Datasæt
DATE=Dato
DATETIME=Dato/tid
DATETIME PERIOD=Dato/tid-periode
DAY=Dag
DAYS=Dage
DEFAULT=Standard
DEFAULT ALIGNMENT=Standardjustering
DEFAULT BORDER=Standardkant
DEFAULT COLOR=Standardfarve
DELAY=Forsinkelse
DELETE=Slet
DELETE ROW=Slet række
DELIMITER=Afgrænser
DEPTH=Dybde
DESCENDING=Faldende
DESIRED INCREMENT=Ønsket trin
DETAIL=Detalje
DEVIATION=Afvigelse
DIAG. CROSS SMALL=Diag. kryds lille
DIAG. SMALL=Diag. lille
DIAGONAL=Diagonal
DIAGONAL CROSS=Diagonalt kryds
DIAMOND=Rude
DIF. LIMIT=Diff.-grænse
DIRECTION=Retning
DISTANCE=Afstand
DIVIDING LINES=Skillelinjer
DOT=Prik
DOTFRAME=Prikramme
DOWN=Ned
DOWN CLOSE=Lukning ned
DOWN TRIANGLE=Trekant ned
DRAG IMAGE=Træk billede
DRAG REPAINT=Gentegn ved træk
DRAG STYLE=Trækstil
DRAW 3D=Tegn 3D
DRAW ALL=Tegn alle
DRAW BEHIND=Tegn bagved
DRAW EVERY=Tegn hver
DRAW LINE=Tegn linje
DRAW STYLE=Tegnestil
DRAWING MODE=Tegnetilstand
DUTCH=Nederlandsk
E=E
EDIT=Rediger
EDIT LEGEND=Rediger forklaring
ELEVATION=Elevation
ELLIPSE=Ellipse
ENABLE DRAWING=Aktiver tegning
ENABLE PIE EXPLODING=Tillad udtrukne lagkagestykker
ENABLE SELECT=Aktiver markering
END=Slut
END %=Slut %
END POINT=Slutpunkt
END VALUE=Slutværdi
ENGLISH=Engelsk
ENTER DATE=Indtast dato
ENTER TIME=Indtast tid
ERROR=Fejl
ERROR WIDTH=Fejlbredde
EVERY NUMBER OF POINTS=For hvert antal punkter
EVERY RANGE=For hvert interval
EXACT DATE TIME=Præcis dato/tid
EXCEL=Excel
EXECUTE !=Udfør!
EXP. LINE=Eksp. linje
EXPLODE=Træk ud
EXPLODE BIGGEST=Træk største ud
EXPONENTIAL=Eksponentiel
EXPORT=Eksporter
EXPORT DIALOG=Eksportdialog
EXTENDED=Udvidet
FACTOR=Faktor
FAST LINE=Hurtig linje
FIELDS=Felter
FIFTEEN MINUTES=Femten minutter
FIFTEEN SECONDS=Femten sekunder
FILE=Fil
FILE SIZE=Filstørrelse
FILL 10%=Fyld 10%
FILL 20%=Fyld 20%
FILL 40%=Fyld 40%
FILL 60%=Fyld 60%
FILL 80%=Fyld 80%
FINANCIAL=Finansiel
FINNISH=Finsk
FIRST=Første
FIVE MINUTES=Fem minutter
FIVE SECONDS=Fem sekunder
FLAT=Flad
FOCUS=Fokus
FOLLOW MOUSE=Følg musen
FONT=Skrifttype
FONT 3D DEPTH=3D-dybde for skrift
FONT OUTLINES=Skriftkonturer
FONT SERIES COLOR=Skrift i seriens farve
FOOT=Fodtekst
FORMAT=Format
FORMATS=Formater
FOUR MONTHS=Fire måneder
FRAME=Ramme
FRENCH=Fransk
FROM BOTTOM LEFT=Fra nederst til venstre
FROM CENTER=Fra midten
FROM TOP LEFT=Fra øverst til venstre
FULL REPAINT=Fuld gentegning
FUNCTION=Funktion
FUNCTIONS=Funktioner
GALICIAN=Galicisk
GALLERY=Galleri
GANTT=Gantt
GENERAL=Generelt
GERMAN=Tysk
GLOBAL=Global
GRADIENT=Farveovergang
GRADIENT EDITOR=Farveovergangseditor
GRAY SCALE=Gråtoner
GRID=Gitter
GRID 3D=3D-gitter
GRID 3D SERIES=3D-gitterserie
GRID SIZE=Gitterstørrelse
GROUP=Gruppe
GROUP BY=Grupper efter
GROUP SLICES=Grupper stykker
HALF MONTH=Halv måned
HEAD=Hoved
HEADER=Overskrift
HEBREW=Hebraisk
HEIGHT=Højde
HEIGHT 3D=3D-højde
HELP=Hjælp
HIGH=Høj
HIGH-LOW=Høj-lav
HISTOGRAM=Histogram
HOLE %=Hul %
HORIZ=Vandr.
HORIZ. LINE=Vandr. linje
HORIZ. OFFSET=Vandr. forskydning
HORIZ. SIZE=Vandr. størrelse
HORIZ. SMALL=Vandr. lille
HORIZONTAL=Vandret
HORIZONTAL AREA=Vandret område
HORIZONTAL AXIS=Vandret akse
HORIZONTAL BAR=Vandret søjle
HORIZONTAL LINE=Vandret linje
HOUR=Time
HOURS=Timer
HTML TABLE=HTML-tabel
HUNGARIAN=Ungarsk
IGNORE NULLS=Ignorer nulværdier
IMAG. SYMBOL=Imag. symbol
IMAGE=Billede
INCLUDE=Medtag
INCLUDE NULL VALUES=Medtag nulværdier
INCLUDE SERIES DATA=Medtag seriedata
INCREMENT=Trin
INDONESIAN=Indonesisk
INFLATE MARGINS=Udvid margener
INNER=Indre
INSERT=Indsæt
INSIDE=Indvendig
INTENSITY=Intensitet
INTER-CHAR SPACING=Tegnafstand
INTERPOLATE=Interpoler
INVERT. PYRAMID=Omv. pyramide
INVERT. TRIANGLE=Omv. trekant
INVERTED=Omvendt
INVERTED SCROLL=Omvendt rulning
IRREGULAR=Uregelmæssig
ITALIAN=Italiensk
JAPANESE=Japansk
JOIN=Samling
JOVFONT EDITOR=Skrifttypeeditor
JOVOPENGL EDITOR=OpenGL-editor
JOVPREVIEW EDITOR=Eksempeleditor
KEEP ASPECT RATIO=Bevar højde-bredde-forhold
KOREAN=Koreansk
LABEL=Etiket
LABEL AND PERCENT=Etiket og procent
LABEL AND PERCENT TOTAL=Etiket og procent af total
LABEL AND VALUE=Etiket og værdi
LABEL ON AXIS=Etiket på akse
LABELS=Etiketter
LANDSCAPE=Liggende
LAST=Sidste
LAST VALUES=Sidste værdier
LEFT=Venstre
LEFT AND RIGHT=Venstre og højre
LEFT BOTTOM=Venstre bund
LEFT PERCENT=Venstre procent
LEFT RIGHT=Venstre højre
LEFT TOP=Venstre top
LEFT TRIANGLE=Trekant venstre
LEFT VALUE=Venstre værdi
LEGEND=Forklaring
LEGEND EVERY=Forklaring for hver
LEGEND STYLE=Forklaringsstil
LEN=Lgd.
LENGTH=Længde
LEVEL=Niveau
LEVELS=Niveauer
LEVELS POSITION=Niveauernes position
LIGHT 0=Lys 0
LIGHT 1=Lys 1
LIGHT 2=Lys 2
LINE=Linje
LINE MODE=Linjetilstand
LINES=Linjer
LOAD=Indlæs
LOG BASE=Log-grundtal
LOGARITHMIC=Logaritmisk
LOW=Lav
LOWER=Nedre
LOWERED=Sænket
MACD=MACD
MANUAL=Manuel
MARGIN=Margen
MARGINS=Margener
MARGINS (%)=Margener (%)
MARK=Mærke
MARKS=Mærker
MAXIMUM=Maksimum
MEDIAN=Median
MIDDLE=Midte
MIN. SEPARATION %=Min. adskillelse %
MINIMUM=Minimum
MINIMUM PIXELS=Minimum pixel
MINOR=Mellemstreger
MINUTES=Minutter
MONTH=Måned
MONTHLY=Månedligt
MONTHS=Måneder
MORE=Mere
MOUSE ACTION=Musehandling
MOUSE BUTTON=Museknap
MOVE=Flyt
MSEC.=Msek.
MULTI LINE=Flere linjer
MULTI-LINE=Flerlinjet
MULTIPLE AREAS=Flere områder
MULTIPLE BAR=Flere søjler
NATIVE=Indbygget
NEW=Ny
NEXT=Næste
NEXT >=Næste >
NO LIMIT DRAG=Træk uden grænse
NO MIDDLE=Ingen midte
NON DATABASE CHART=Diagram uden database
NONE=Ingen
NORMAL=Normal
NORWEGIAN=Norsk
NOTHING=Intet
NUM. POINTS=Antal punkter
NUMBER=Tal
NUMBER OF HEADER LINES=Antal overskriftslinjer
NUMBER OF POINTS=Antal punkter
NUMBER OF SAMPLE VALUES=Antal eksempelværdier
OF=af
OFFSET=Forskydning
OFFSET %=Forskydning %
OK=OK
ONE DAY=En dag
ONE HOUR=En time
ONE MILLISECOND=Et millisekund
ONE MINUTE=Et minut
ONE MONTH=En måned
ONE SECOND=Et sekund
ONE WEEK=En uge
ONE YEAR=Et år
OPEN CLOSE=Åbning lukning
OPEN PLOTVANE TEMPLATE FILE FROM=Åbn Plotvane-skabelonfil fra
OPTIONS=Indstillinger
ORIENTATION=Orientering
ORIGIN=Origo
ORTHOGONAL=Ortogonal
OTHER=Andet
OTHER SIDE=Modsat side
OUTLINE=Kontur
OUTLINE GRADIENT=Konturfarveovergang
OVERLAP=Overlapning
PAGING=Sideinddeling
PALE=Bleg
PALETTE=Palet
PANEL=Panel
PANEL EDITOR=Paneleditor
PATTERN=Mønster
PATTERN COLOR EDITOR=Mønsterfarveeditor
PATTERNS=Mønstre
PEN=Pen
PERCENT=Procent
PERCENT TOTAL=Procent af total
PERCENTAGE=Procentdel
PERCENTS=Procenter
PERIOD=Periode
PERIOD 1=Periode 1
PERIOD 2=Periode 2
PERIOD 3=Periode 3
PERSISTENT=Vedvarende
PERSPECTIVE=Perspektiv
PICTURE=Billede
PIE=Lagkage
PIE SERIES=Lagkageserie
PIXELS=Pixel
PLAIN=Almindelig
PLOTVANE GALLERY=Plotvane-galleri
PLOTVANE PRINT PREVIEW=Plotvane-udskriftseksempel
PLOTVANE QEN GALLERY=Plotvane Qen-galleri
PLOTVANE WIZARD=Plotvane-guide
POINT=Punkt
POINT  FIGURE=Punkt og figur
POINT COLORS=Punktfarver
POINT INDEX=Punktindeks
POINT LABELS=Punktetiketter
POINTER=Punktsymbol
POINTS=Punkter
POINTS PER PAGE=Punkter pr. side
POLAR=Polær
POLISH=Polsk
PORTRAIT=Stående
PORTUGUESE=Portugisisk
POSITION=Position
POSITION %=Position %
POSITION OFFSET %=Positionsforskydning %
POST=Bekræft
PREVIEW=Eksempel
PRINT=Udskriv
PRINT PREVIEW=Udskriftseksempel
PRINTER=Printer
PRIOR=Forrige
PROPORTIONAL=Proportional
PYRAMID=Pyramide
QUARTER=Kvartal
QUARTERLY=Kvartalsvis
R LABELS=R-etiketter
R PEN=R-pen
RADIAL=Radial
RADIAL OFFSET=Radial forskydning
RADIUS=Radius
RADIUS INCREMENT=Radiustrin
RAISED=Hævet
RANDOM=Tilfældig
RANGE=Interval
RECT. GRADIENT=Rekt. farveovergang
RECTANGLE=Rektangel
REMOVE CUSTOM COLORS=Fjern brugerdefinerede farver
RESET MARGINS=Nulstil margener
RESET POSITIONS=Nulstil positioner
RESIZE CHART=Ændr diagramstørrelse
RESIZE PIXELS TOLERANCE=Tolerance i pixel for størrelse
REVERSAL AMOUNT=Vendebeløb
RIGHT=Højre
RIGHT BOTTOM=Højre bund
RIGHT LEFT=Højre venstre
RIGHT PERCENT=Højre procent
RIGHT TOP=Højre top
RIGHT TRIANGLE=Trekant højre
RIGHT VALUE=Højre værdi
ROMAN=Romertal
ROTATED=Roteret
ROTATION=Rotation
ROUND=Rund
ROUND BORDER=Afrundet kant
ROUND FIRST=Afrund første
ROUND FRAME=Afrundet ramme
ROUND RECTANGLE=Afrundet rektangel
RUSSIAN=Russisk
SAVE=Gem
SCALE LAST PAGE=Skaler sidste side
SCALES=Skalaer
SCROLL=Rulning
SECONDS=Sekunder
SELECT A CHART STYLE=Vælg en diagramstil
SELECT A DATABASE TABLE=Vælg en databasetabel
SELECT A TEXT LABELS FIELD=Vælg et felt til tekstetiketter
SELECT THE DESIRED FIELDS TO CHART=Vælg de felter, der skal vises
SELECTED=Markeret
SELF STACK=Egen stabel
SEND=Send
SEPARATION=Adskillelse
SEPARATOR=Skilletegn
SERIES=Serier
SERIES DATASOURCE TEXT EDITOR=Teksteditor for seriens datakilde
SERIES NAMES=Serienavne
SERIES VALUES=Serieværdier
SETUP=Opsætning
SHADOW=Skygge
SHADOW EDITOR=Skyggeeditor
SHAPE=Figur
SHAPES=Figurer
SHININESS=Glans
SHOW CLOSE=Vis lukning
SHOW COLORS=Vis farver
SHOW IMAGE=Vis billede
SHOW IN LEGEND=Vis i forklaring
SHOW LABELS=Vis etiketter
SHOW LEGEND=Vis forklaring
SHOW MARKS=Vis mærker
SHOW MONTHS=Vis måneder
SHOW NEXT BUTTON=Vis knappen Næste
SHOW OPEN=Vis åbning
SHOW PAGE NUMBER=Vis sidenummer
SHOW PREVIOUS BUTTON=Vis knappen Forrige
SHOW TODAY=Vis i dag
SHOW WEEKDAYS=Vis ugedage
SHOW X VALUES=Vis X-værdier
SIDE=Side
SIDE ALL=Alle side om side
SIDE BRUSH=Sidepensel
SIDE LINES=Sidelinjer
SINGLE=Enkelt
SIX HOURS=Seks timer
SIX MONTHS=Seks måneder
SIZE=Størrelse
SIZE %=Størrelse %
SLOVENE=Slovensk
SMALL DOT=Lille prik
SMITH=Smith
SMOOTH=Glat
SMOOTH PALETTE=Glat palet
SMOOTH SHADING=Glat skygning
SNAP=Fastgør
SOLID=Heltrukken
SORT=Sorter
SORT BY=Sorter efter
SOURCE=Kilde
SOURCE SERIES=Kildeserie
SPACE=Mellemrum
SPANISH=Spansk
SQLITE=SQLite
SQUARE=Kvadrat
SQUARED=Kvadratisk
STACK=Stabel
STACK 100%=Stabel 100%
STACK GROUP=Stabelgruppe
STACKED=Stablet
STACKED 100%=Stablet 100%
STAIRS=Trapper
STANDARD=Standard
STAR=Stjerne
START=Start
START %=Start %
START AT MIN. VALUE=Start ved min. værdi
START VALUE=Startværdi
START X=Start X
STATS=Statistik
STEP=Skridt
STEPS=Skridt
STICK=Pind
STRETCH=Stræk
STRONG=Kraftig
STYLE=Stil
SUBFOOT=Underfodtekst
SUBTITLE=Undertitel
SUM=Sum
SUNDAY=Søndag
SWAP=Byt om
SWEDISH=Svensk
SYMBOLS=Symboler
T=T
TAB=Tabulator
TABLE=Tabel
TEN MINUTES=Ti minutter
TEN SECONDS=Ti sekunder
TEXT=Tekst
TEXT ALIGNMENT=Tekstjustering
TEXT SIZE=Tekststørrelse
TEXT STYLE=Tekststil
THIRTY MINUTES=Tredive minutter
THIRTY SECONDS=Tredive sekunder
THREE DAYS=Tre dage
THREE MONTHS=Tre måneder
TICKS=Skalastreger
TILE=Fliselæg
TILED=Fliselagt
TIME=Tid
TITLE=Titel
TITLES=Titler
TODAY=I dag
TOOLS=Værktøjer
TOP=Top
TOP AND BOTTOM=Top og bund
TOP BOTTOM=Top bund
TOTAL ANGLE=Samlet vinkel
TRAILING=Seneste
TRAILING DAYS=Seneste dage
TRANSPARENCY=Gennemsigtighed
TRANSPARENT=Gennemsigtig
TRANSPOSE NOW=Transponer nu
TRIANGLE=Trekant
TURKISH=Tyrkisk
TWELVE HOURS=Tolv timer
TWO DAYS=To dage
TWO HOURS=To timer
TWO MONTHS=To måneder
UKRAINIAN=Ukrainsk
UNITS=Enheder
UP=Op
UP CLOSE=Lukning op
UPPER=Øvre
UPPERCASE=Store bogstaver
USE ORIGIN=Brug origo
USE PALETTE MINIMUM=Brug paletminimum
VALUE=Værdi
VALUE SOURCE=Værdikilde
VALUES=Værdier
VALUES FORMAT=Værdiformat
VERT=Lodr.
VERT. OFFSET=Lodr. forskydning
VERT. SIZE=Lodr. størrelse
VERT. SPACING=Lodr. afstand
VERTICAL=Lodret
VERTICAL AXIS=Lodret akse
VERTICAL LINE=Lodret linje
VERTICAL POSITION=Lodret position
VERTICAL SMALL=Lodret lille
VIEW MARGINS=Vis margener
VISIBLE=Synlig
VISIBLE WALLS=Synlige vægge
VOLUME=Volumen
VOLUME SERIES=Volumenserie
WALLS=Vægge
WEB URL=Webadresse
WEEK=Uge
WEEKDAY=Ugedag
WEEKDAYS=Ugedage
WEEKLY=Ugentligt
WEIGHT=Vægt
WEIGHTED=Vægtet
WEIGHTED BY INDEX=Vægtet efter indeks
WHISKER=Knurhår
WIDTH=Bredde
WIDTH %=Bredde %
WIDTH UNITS=Breddeenheder
WIND ROSE=Vindrose
WIREFRAME=Trådramme
WITHIN=Inden for
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X og procent
X AND VALUE=X og værdi
X AND Y VALUES=X- og Y-værdier
X VALUE=X-værdi
XML=XML
XYZ SERIES=XYZ-serie
Y=Y
YEAR=År
YEARLY=Årligt
Z=Z
Z %=Z %
ZIG ZAG=Zigzag
ZOOM=Zoom
ZOOM TEXT=Zoom tekst
ENHANCED=Forbedret)TABLE";

// Each row holds the address of a message variable, so it identifies the message whatever text
// that variable currently holds. Placeholders must keep their number, type and order: "Side %d af
// %d" with 2 and 5 reads "Side 2 af 5", and "Zoom: %d %%" with 150 reads "Zoom: 150 %", the
// doubled sign giving one literal percent. An ampersand marks the access key, \r breaks a caption
// into two lines, and the bar in a filter separates its description from the file pattern, which
// is not translated. Leading and trailing spaces, as in " inden for kvote" and "Segment ", are
// part of the text.
const TLanguageMessage DanishMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 Plotvane-forfatterne."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "Første forklaringsværdi skal være > 0"},
    {&MsgLegendColorWidthInvalid, "Forklaringens farvebredde skal være > 0%"},
    {&MsgNoParentChartForDataSource, "Intet ParentChart til at validere DataSource"},
    {&MsgNoValidDataSource, "Ingen gyldig DataSource: %s"},
    {&MsgFillSampleValuesCount, "FillSampleValues NumValues skal være > 0"},
    {&MsgDateTimeAxisLogarithmic, "En dato/tid-akse kan ikke være logaritmisk"},
    {&MsgLogarithmicAxisNegative, "En logaritmisk akses minimum og maksimum skal være >= 0"},
    {&MsgLabelsSeparationInvalid, "Etiketternes adskillelse i % skal være større end 0"},
    {&MsgAxisIncrementNegative, "Aksetrinnet skal være >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Aksens minimum skal være <= maksimum"},
    {&MsgAxisMaximumBelowMinimum, "Aksens maksimum skal være >= minimum"},
    {&MsgAxisLogarithmicBaseTooSmall, "Aksens logaritmiske grundtal skal være >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage skal være >= 0"},
    {&Msg3DPercentRange, "3D-effekten i procent skal være mellem %d og %d"},
    {&MsgCircularSeriesDependences, "Cirkulære afhængigheder mellem serier er ikke tilladt"},
    {&Msg16kColorsRequired, "16k farver eller flere kræves for et bedre udseende"},
    {&MsgPercentOfTotal, "%s af %s"},
    {&MsgPercentOfTotalTwoLines, "%s\raf %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Aksetitel"},
    {&MsgAxisLabels, "Akseetiketter"},
    {&MsgRefreshIntervalRange, "Opdateringsintervallet skal være mellem 0 og 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart er ikke mig selv!"},
    {&MsgGalleryLine, "Linje"},
    {&MsgGalleryPoint, "Punkt"},
    {&MsgGalleryArea, "Område"},
    {&MsgGalleryBar, "Søjle"},
    {&MsgGalleryHorizontalBar, "Vandret\rsøjle"},
    {&MsgSubGalleryStack, "Stabel"},
    {&MsgGalleryPie, "Lagkage"},
    {&MsgCircled, "Cirkulær"},
    {&MsgGalleryFastLine, "Hurtig linje"},
    {&MsgGalleryHorizontalLine, "Vandret\rlinje"},
    {&MsgSampleCars, "Biler"},
    {&MsgSamplePhones, "Telefoner"},
    {&MsgSampleTables, "Borde"},
    {&MsgSampleMonitors, "Skærme"},
    {&MsgSampleLamps, "Lamper"},
    {&MsgSampleKeyboards, "Tastaturer"},
    {&MsgSampleBikes, "Cykler"},
    {&MsgSampleChairs, "Stole"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Redigerer %s"},
    {&MsgGalleryPageStandard, "Standard"},
    {&MsgGalleryPageExtended, "Udvidet"},
    {&MsgFunctions, "Funktioner"},
    {&MsgEditChart, "&Rediger diagram..."},
    {&MsgPrintPreviewMenu, "&Udskriftseksempel..."},
    {&MsgExportChart, "&Eksporter diagram..."},
    {&MsgCustomAxes, "Brugerdefinerede akser..."},
    {&MsgInvalidEditorClass, "%s: Ugyldig editorklasse: %s"},
    {&MsgHasNoEditorDialog, "%s: har ingen editordialog"},
    {&MsgGalleryArrow, "Pil"},
    {&MsgFinish, "&Udfør"},
    {&MsgNextButton, "&Næste >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Design"},
    {&MsgSampleTaskPrototyping, "Prototyper"},
    {&MsgSampleTaskDevelopment, "Udvikling"},
    {&MsgSampleTaskSales, "Salg"},
    {&MsgSampleTaskMarketing, "Markedsføring"},
    {&MsgSampleTaskTesting, "Test"},
    {&MsgSampleTaskManufac, "Produktion"},
    {&MsgSampleTaskDebugging, "Fejlretning"},
    {&MsgSampleTaskNewVersion, "Ny version"},
    {&MsgSampleTaskBanking, "Bank"},
    {&MsgChangeSeriesTitle, "Skift seriens titel"},
    {&MsgNewSeriesTitle, "Ny serietitel:"},
    {&MsgDateTime, "Dato/tid"},
    {&MsgTopAxis, "Øverste akse"},
    {&MsgBottomAxis, "Nederste akse"},
    {&MsgLeftAxis, "Venstre akse"},
    {&MsgRightAxis, "Højre akse"},
    {&MsgDeleteQuery, "Slet %s?"},
    {&MsgDateTimeFormat, "Dato/tid-for&mat:"},
    {&MsgDefault, "Standard: "},
    {&MsgValuesFormat, "Værdifor&mat:"},
    {&MsgMaximum, "Maksimum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Ønsket trin for %s"},
    {&MsgIncorrectValueReason, "Forkert værdi. Årsag: %s"},
    {&MsgEnterDaysTimeHint, "Indtast [antal dage] [tt:mm:ss]"},
    {&MsgApplyChanges, "Anvend ændringer?"},
    {&MsgSelectedSeries, "(Markerede serier)"},
    {&MsgRefreshData, "&Opdater data"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Læg til"},
    {&MsgFunctionSubtract, "Træk fra"},
    {&MsgFunctionMultiply, "Multiplicer"},
    {&MsgFunctionDivide, "Divider"},
    {&MsgFunctionHigh, "Høj"},
    {&MsgFunctionLow, "Lav"},
    {&MsgFunctionAverage, "Gennemsnit"},
    {&MsgGalleryShape, "Figur"},
    {&MsgGalleryBubble, "Boble"},
    {&MsgCopy, "Kopier"},
    {&MsgNone, "(ingen)"},
    {&MsgPrivateDeclarations, "{ Private erklæringer }"},
    {&MsgPublicDeclarations, "{ Offentlige erklæringer }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Punktsymbolets størrelse skal være større end nul"},
    {&MsgAboutMenu, "&Om Plotvane..."},
    {&MsgAdditional, "Yderligere"},
    {&MsgDataControls, "Datakontroller"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Datasæt"},
    {&MsgDatasetLabel, "&Datasæt:"},
    {&MsgSingleRecord, "Enkelt post"},
    {&MsgDataSource, "Data&kilde:"},
    {&MsgSummary, "Oversigt"},
    {&MsgFunctionPeriodNegative, "Funktionens periode skal være >= 0"},
    {&MsgBusiness, "Erhverv"},
    {&MsgWizardTitle, "Plotvane-guide"},
    {&MsgClear, "&Ryd"},
    {&MsgBrowse, "&Gennemse..."},
    {&MsgConfirmCloseWizard, "Er du sikker på, at du vil lukke Plotvane-guiden?"},
    {&MsgFieldNotFound, "Feltet %s findes ikke"},
    {&MsgDepthAxis, "Dybdeakse"},
    {&MsgOther, "Andet"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Lagkage"},
    {&MsgValueListBar, "Søjle"},
    {&MsgValueListAngle, "Vinkel"},
    {&MsgValueListStart, "Start"},
    {&MsgValueListEnd, "Slut"},
    {&MsgValueListNextTask, "Næste opgave"},
    {&MsgValueListRadius, "Radius"},
    {&MsgValueListEndX, "Slut-X"},
    {&MsgValueListEndY, "Slut-Y"},
    {&MsgLegend, "Forklaring"},
    {&MsgTitle, "Titel"},
    {&MsgFooter, "Fodtekst"},
    {&MsgPeriod, "Periode"},
    {&MsgPeriodRange, "Periodeinterval"},
    {&MsgCalculateEvery, "Beregn %s for hver:"},
    {&MsgSmallDots, "Små prikker"},
    {&MsgInvalidChartFile, "Ugyldigt diagram i *.jov-fil"},
    {&MsgWrongChartFileFormat, "Forkert *.jov-filformat"},
    {&MsgEmptyChartFile, "Tom *.jov-fil"},
    {&MsgChartAxes, "Diagramakser"},
    {&MsgChartAxesPropertiesEvents, "Diagramaksernes egenskaber og hændelser"},
    {&MsgChartWalls, "Diagramvægge"},
    {&MsgChartWallsPropertiesEvents, "Diagramvæggenes egenskaber og hændelser"},
    {&MsgChartTitles, "Diagramtitler"},
    {&MsgChartTitlesPropertiesEvents, "Diagramtitlernes egenskaber og hændelser"},
    {&MsgChart3D, "Diagram 3D"},
    {&MsgChart3DPropertiesEvents, "Diagrammets 3D-egenskaber og hændelser"},
    {&MsgCustom, "Brugerdefineret "},
    {&MsgSeries, "Serier"},
    {&MsgSeriesMenu, "Serier..."},
    {&MsgPage, "Side %d af %d"},
    {&MsgBytes, "%d byte"},
    {&MsgNavigatorHintFirst, "Første"},
    {&MsgNavigatorHintPrior, "Forrige"},
    {&MsgNavigatorHintNext, "Næste"},
    {&MsgNavigatorHintLast, "Sidste"},
    {&MsgNavigatorHintInsert, "Indsæt"},
    {&MsgNavigatorHintDelete, "Slet"},
    {&MsgNavigatorHintEdit, "Rediger"},
    {&MsgNavigatorHintPost, "Bekræft"},
    {&MsgNavigatorHintCancel, "Annuller"},
    {&MsgAll, "(alle)"},
    {&MsgIndex, "Indeks"},
    {&MsgText, "Tekst"},
    {&MsgExportAsBitmap, "som &bitmap"},
    {&MsgBitmapFilter, "Bitmaps (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "som &metafil"},
    {&MsgMetafileFilter, "Forbedrede metafiler (*.emf)|*.emf|Metafiler (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Egenskaben Panel er ikke angivet i eksportformatet"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Ingen kant"},
    {&MsgSubGalleryDotted, "Prikket"},
    {&MsgSubGalleryColors, "Farver"},
    {&MsgSubGalleryFilled, "Udfyldt"},
    {&MsgSubGalleryMarks, "Mærker"},
    {&MsgSubGalleryStairs, "Trapper"},
    {&MsgSubGalleryPoints, "Punkter"},
    {&MsgSubGalleryHeight, "Højde"},
    {&MsgSubGalleryHollow, "Hul"},
    {&MsgSubGalleryPoint2D, "Punkt 2D"},
    {&MsgSubGalleryTriangle, "Trekant"},
    {&MsgSubGalleryStar, "Stjerne"},
    {&MsgSubGalleryCircle, "Cirkel"},
    {&MsgSubGalleryDownTri, "Trekant ned"},
    {&MsgSubGalleryCross, "Kryds"},
    {&MsgSubGalleryDiamond, "Rude"},
    {&MsgSubGalleryNoLines, "Ingen linjer"},
    {&MsgSubGalleryStack100Percent, "Stabel 100%"},
    {&MsgSubGalleryPyramid, "Pyramide"},
    {&MsgSubGalleryEllipse, "Ellipse"},
    {&MsgSubGalleryInvPyramid, "Omv. pyramide"},
    {&MsgSubGallerySides, "Sider"},
    {&MsgSubGallerySideAll, "Alle side om side"},
    {&MsgSubGalleryPatterns, "Mønstre"},
    {&MsgSubGalleryExploded, "Udtrukket"},
    {&MsgSubGalleryShadow, "Skygge"},
    {&MsgSubGallerySemiPie, "Halv lagkage"},
    {&MsgSubGalleryRectangle, "Rektangel"},
    {&MsgSubGalleryVertLine, "Lodr. linje"},
    {&MsgSubGalleryHorizLine, "Vandr. linje"},
    {&MsgSubGalleryLine, "Linje"},
    {&MsgSubGalleryCube, "Terning"},
    {&MsgSubGalleryDiagCross, "Diag. kryds"},
    {&MsgTempFolderNotFound, "Kan ikke finde Temp-mappen"},
    {&MsgTempFileNotCreated, "Kan ikke oprette en Temp-fil"},
    {&MsgMailMapiError, "Kan ikke e-maile Plotvane. MAPI-fejl: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Slet fra serie: ValueIndex %d er uden for intervallet (0 til %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Ingen serie markeret"},
    {&MsgDownloadChartError, "Fejlkode: %d ved download af diagram fra URL: %s"},
    {&MsgDownloadSeriesDataError, "Fejlkode: %d ved download af seriedata fra URL: %s"},
    {&MsgExportAsJpeg, "som &JPEG"},
    {&MsgJpegFilter, "JPEG-filer (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "som &GIF"},
    {&MsgGifFilter, "GIF-filer (*.gif)|*.gif"},
    {&MsgExportAsPng, "som P&NG"},
    {&MsgPngFilter, "PNG-filer (*.png)|*.png"},
    {&MsgExportAsPcx, "som PC&X"},
    {&MsgPcxFilter, "PCX-filer (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "som &VML (HTM)"},
    {&MsgVmlFilter, "VML-filer (*.htm)|*.htm"},
    {&MsgLanguage, "&Sprog..."},
    {&MsgSubGalleryGradient, "Farveovergang"},
    {&MsgConfirmSave, "Vil du gemme %s?"},
    {&MsgProperty, "Egenskab"},
    {&MsgValue, "Værdi"},
    {&MsgYes, "Ja"},
    {&MsgNo, "Nej"},
    {&MsgImage, "(billede)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Kan ikke importere Plotvane fra %s"},
    {&MsgPrintPreviewCommand, "&Udskriftseksempel..."},
    {&MsgExport, "&Eksporter..."},
    {&MsgImport, "&Importer..."},
    {&MsgHelp, "&Hjælp..."},
    {&MsgAboutCommand, "&Om Plotvane..."},
    {&MsgDownloadError, "Plotvane: Fejlkode: %d ved download af: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane-DataSource er hverken en serie eller et RecordSet"},
    {&MsgInvalidSeriesType, "Ugyldig serietype"},
    {&MsgInvalidAxisType, "Ugyldig aksetype"},
    {&MsgConfirmDelete, "Er du sikker på, at du vil slette %s?"},
    {&MsgNoDefaultPrinter, "Der er ikke installeret nogen standardprinter."},
    {&MsgPictureNotValid, "Billedet er ikke gyldigt"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "som P&DF"},
    {&MsgPdfFilter, "PDF-filer (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "som PostScript"},
    {&MsgPostScriptFilter, "PostScript-filer (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Vandret\rområde"},
    {&MsgSubGallerySelfStacked, "Egen stabel"},
    {&MsgSubGalleryDarkBorder, "Mørk kant"},
    {&MsgSelectDatabaseFolder, "Vælg databasemappe"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polær"},
    {&MsgGalleryCandle, "Lys"},
    {&MsgGalleryVolume, "Volumen"},
    {&MsgGallerySurface, "Overflade"},
    {&MsgGalleryContour, "Kontur"},
    {&MsgGalleryBezier, "Bezier"},
    {&MsgGalleryPoint3D, "Punkt 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Krans"},
    {&MsgCursor, "Markør"},
    {&MsgGalleryBar3D, "Søjle 3D"},
    {&MsgGalleryBigCandle, "Stort lys"},
    {&MsgGalleryLinePoint, "Linjepunkt"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Vandfald"},
    {&MsgGalleryWindRose, "Vindrose"},
    {&MsgGalleryClock, "Ur"},
    {&MsgGalleryColorGrid, "Farvegitter"},
    {&MsgGalleryBoxPlot, "Boksplot"},
    {&MsgGalleryHorizBoxPlot, "Vandret\rboksplot"},
    {&MsgGalleryBarJoin, "Søjleforbindelse"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pyramide"},
    {&MsgGalleryMap, "Kort"},
    {&MsgPolynomialDegreeRange, "Polynomiets grad skal være mellem 1 og 20"},
    {&MsgAnswerVectorIndexRange, "Løsningsvektorens indeks skal være mellem 1 og %d"},
    {&MsgCannotProcessFitting, "Kan ikke udføre kurvetilpasningen"},
    {&MsgPeriodNegative, "Perioden skal være >= 0"},
    {&MsgExpAverageWeightRange, "ExpAverage-vægten skal være mellem 0 og 1"},
    {&MsgGalleryErrorBar, "Fejlsøjle"},
    {&MsgGalleryError, "Fejl"},
    {&MsgGalleryHighLow, "Høj-lav"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum-\rdivision"},
    {&MsgFunctionExpAverage, "Eksponentielt\rgennemsnit"},
    {&MsgFunctionMovingAverage, "Glidende\rgennemsnit"},
    {&MsgFunctionExpMovingAverage, "Eksp. glidende\rgennemsnit"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Kurvetilpasning"},
    {&MsgFunctionTrend, "Tendens"},
    {&MsgFunctionExpTrend, "Eksponentiel\rtendens"},
    {&MsgFunctionLogTrend, "Logaritmisk\rtendens"},
    {&MsgFunctionCumulative, "Kumulativ"},
    {&MsgFunctionStdDeviation, "Standard-\rafvigelse"},
    {&MsgFunctionBollinger, "Bollinger-\rbånd"},
    {&MsgFunctionRMS, "Kvadratisk\rmiddelværdi"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stokastisk"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Antal"},
    {&MsgOpenChartFile, "Åbn Plotvane..."},
    {&MsgSaveChartFile, "Gem Plotvane..."},
    {&MsgChartFilesDescription, "Plotvane Qen-filer"},
    {&MsgGalleryPageOther, "Andet"},
    {&MsgGalleryPageStats, "Statistik"},
    {&MsgSeriesEditorFormNotFound, "Kan ikke finde serieeditorens formular: %s"},
    {&MsgValueListDate, "Dato"},
    {&MsgValueListOpen, "Åbning"},
    {&MsgValueListHigh, "Høj"},
    {&MsgValueListLow, "Lav"},
    {&MsgValueListClose, "Lukning"},
    {&MsgValueListOffset, "Forskydning"},
    {&MsgValueListStdError, "Standardfejl"},
    {&MsgGalleryGrid3D, "Gitter 3D"},
    {&MsgBezierPointsInvalid, "Antallet af Bezier-punkter skal være > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Rediger"},
    {&MsgCommanderPrint, "Udskriv"},
    {&MsgCommanderCopy, "Kopier"},
    {&MsgCommanderSave, "Gem"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotation: %d° Elevation: %d°"},
    {&MsgCommanderRotate, "Roter"},
    {&MsgCommanderOffsetStatus, "Vandr. forskydning: %d Lodr. forskydning: %d"},
    {&MsgCommanderMove, "Flyt"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Dybde"},
    {&MsgCommanderChart, "Diagram"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Træk %s for at rotere"},
    {&MsgCommanderDragMove, "Træk %s for at flytte"},
    {&MsgCommanderDragZoom, "Træk %s for at zoome"},
    {&MsgCommanderDragDepth, "Træk %s for at ændre 3D"},
    {&MsgCommanderDragZoomScroll, "Træk med venstre knap for at zoome, med højre knap for at rulle"},
    {&MsgCommanderDragPieSlice, "Træk et lagkagestykke for at trække det ud"},
    {&MsgCommanderSliceStatus, "Stykke: %d Trukket ud: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Antallet af punkter skal være >= 4"},
    {&MsgTriSurfaceColinear, "Alle datapunkter ligger på en linje"},
    {&MsgTriSurfaceSimilarPoints, "Ens punkter - kan ikke udføres"},
    {&MsgGalleryTriSurface, "Trekantsoverfl."},
    {&MsgAllSeries, "Alle serier"},
    {&MsgEditMenu, "Rediger"},
    {&MsgGalleryPageFinancial, "Finansiel"},
    {&MsgToolCursor, "Markør"},
    {&MsgToolDragMarks, "Træk mærker"},
    {&MsgToolAxisArrows, "Aksepile"},
    {&MsgToolDrawLine, "Tegn linje"},
    {&MsgToolNearestPoint, "Nærmeste punkt"},
    {&MsgToolColorBand, "Farvebånd"},
    {&MsgToolColorLine, "Farvelinje"},
    {&MsgToolRotate, "Roter"},
    {&MsgToolImage, "Billede"},
    {&MsgToolMarkTips, "Mærketips"},
    {&MsgToolAnnotation, "Anmærkning"},
    {&MsgCannotDeleteAncestor, "Kan ikke slette forfader"},
    {&MsgLoadMenu, "Indlæs..."},
    {&MsgChartCaption, "Diagram"},
    {&MsgChartSeriesCaption, "Diagramserier"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Skift mellem 2D og 3D"},
    {&MsgActionActiveCaption, "&Aktiv"},
    {&MsgActionActiveHint, "Vis/skjul serier"},
    {&MsgActionEditHint, "Rediger diagram"},
    {&MsgActionEditCaption, "&Rediger..."},
    {&MsgActionCopyHint, "Kopier til Udklipsholder"},
    {&MsgActionCopyCaption, "&Kopier"},
    {&MsgActionPrintHint, "Vis udskriftseksempel af diagram"},
    {&MsgActionPrintCaption, "&Udskriv..."},
    {&MsgActionAxesHint, "Vis/skjul akser"},
    {&MsgActionAxesCaption, "Ak&ser"},
    {&MsgActionGridsHint, "Vis/skjul gitre"},
    {&MsgActionGridsCaption, "G&itre"},
    {&MsgActionLegendHint, "Vis/skjul forklaring"},
    {&MsgActionLegendCaption, "&Forklaring"},
    {&MsgActionEditSeriesHint, "Rediger serier"},
    {&MsgActionMarksHint, "Vis/skjul seriemærker"},
    {&MsgActionMarksCaption, "&Mærker"},
    {&MsgActionSaveHint, "Gem diagram"},
    {&MsgActionSaveCaption, "&Gem..."},
    {&MsgSubGalleryBar, "Søjle"},
    {&MsgSubGalleryNoOpen, "Ingen åbning"},
    {&MsgSubGalleryNoClose, "Ingen lukning"},
    {&MsgSubGalleryNoHigh, "Ingen høj"},
    {&MsgSubGalleryNoLow, "Ingen lav"},
    {&MsgSubGalleryColorRange, "Farveinterval"},
    {&MsgSubGalleryWireframe, "Trådramme"},
    {&MsgSubGalleryDotFrame, "Prikramme"},
    {&MsgSubGalleryPositions, "Positioner"},
    {&MsgSubGalleryNoGrid, "Intet gitter"},
    {&MsgSubGalleryNoPoint, "Intet punkt"},
    {&MsgSubGalleryNoLine, "Ingen linje"},
    {&MsgSubGalleryLabels, "Etiketter"},
    {&MsgSubGalleryNoCircle, "Ingen cirkel"},
    {&MsgSubGalleryLines, "Linjer"},
    {&MsgSubGalleryBorder, "Kant"},
    {&MsgValueListResistance, "Resistans"},
    {&MsgValueListReactance, "Reaktans"},
    {&MsgColumn, "Kolonne"},
    {&MsgSeparator, "Skilletegn"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Tragt"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Over kvote"},
    {&MsgFunnelWithinQuota, " inden for kvote"},
    {&MsgFunnelBelowQuota, " eller mere under kvote"},
    {&MsgGalleryCalendar, "Kalender"},
    {&MsgGalleryDeltaPoint, "Deltapunkt"},
    {&MsgGalleryImagePoint, "Billedpunkt"},
    {&MsgGalleryImageBar, "Billedsøjle"},
    {&MsgTextFieldIndexInvalid, "SeriesText: Feltindekset skal være større end nul."},
    {&MsgSubGalleryOrigin, "Origo"},
    {&MsgSubGalleryTransparency, "Gennemsigtighed"},
    {&MsgBox, "Boks"},
    {&MsgExtremeOutliers, "EkstrUdl"},
    {&MsgMildOutliers, "MildUdl"},
    {&MsgToolPageNumber, "Sidenummer"},
    {&MsgTextFileSource, "Tekstfil"},
    {&MsgToolDragPoint, "Træk punkt"},
    {&MsgValueListOpportunity, "Mulighedsværdier"},
    {&MsgValueListQuote, "Kvoteværdier"},
    {&MsgFunctionSmoothing, "Udjævning"},
    {&MsgFunctionCrossPoints, "Krydsningspunkter"},
    {&MsgToolGridTranspose, "Transponer 3D-gitter"},
    {&MsgFunctionCompression, "Komprimering"},
    {&MsgToolExtraLegend, "Ekstra forklaring"},
    {&MsgFunctionCLV, "Lukkekurs-\rplacering"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Volumen-\roscillator"},
    {&MsgToolSeriesAnimation, "Serieanimation"},
    {&MsgGalleryPointFigure, "Punkt og figur"},
    {&MsgUp, "Op"},
    {&MsgDown, "Ned"},
    {&MsgToolGanttDrag, "Gantt-træk"},
    {&MsgXmlFileSource, "XML-fil"},
    {&MsgToolGridBand, "Gitterbåndværktøj"},
    {&MsgFunctionPerformance, "Afkast"},
    {&MsgGalleryGauge, "Måler"},
    {&MsgGalleryPageGauges, "Målere"},
    {&MsgValueListEndZ, "Slut-Z"},
    {&MsgGalleryVector3D, "Vektor 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Tårn"},
    {&MsgSubGallerySingleColor, "Én farve"},
    {&MsgSubGalleryCover, "Dækning"},
    {&MsgSubGalleryCone, "Kegle"},
    {&MsgConnection, "&Forbindelse:"},
    {&MsgToolPieSlices, "Lagkagestykker"},
};

}  // namespace

// Sits outside the unnamed namespace but in the same translation unit, because the two arrays
// above have internal linkage and no other source file can refer to them by name. The argument
// Danish is also the prefix shared by DanishTableText and DanishMessages, so keep the three in
// step when renaming or when copying this layout for another language. The two bare booleans are
// told apart by position alone.
PLOTVANE_DEFINE_LANGUAGE(Danish, false, true)
