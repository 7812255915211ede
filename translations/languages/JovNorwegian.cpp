/*
 * Supplies the Norwegian interface texts in two constant tables that differ in how a text is
 * found. The first is one raw string with a line per entry, looked up by English wording; the line
 * NEXT >=Neste > is the key "NEXT >" with the text "Neste >", not a comparison. Its last key,
 * ENHANCED, follows ZOOM TEXT, so the lines must not be taken as sorted. The second table ties
 * each text to the address of a message object, so the English wording plays no part there. Both
 * are private to this file, and the macro at its end works outside their namespace.
 */
#include "JovNorwegian.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char NorwegianTableText[] = R"TABLE((NONE)=(ingen)
2D=2D
3 DIMENSIONS=3 dimensjoner
3D=3D
3D %=3D %
< BACK=< Tilbake
ABOVE=Over
ACTIVE=Aktiv
ACUMULATE=Akkumuler
ADD=Legg til
ADJUST FRAME=Tilpass ramme
ALIAS=Alias
ALIGNMENT=Justering
ALL=Alle
ALL POINTS=Alle punkter
ALL SERIES VISIBLE=Alle serier synlige
ALLOW=Tillat
ALLOW DRAG=Tillat dra
ALLOW MOVE=Tillat flytting
ALLOW RESIZE=Tillat endring av størrelse
ALLOW SCROLL=Tillat rulling
AMBIENT LIGHT=Omgivelseslys
ANGLE=Vinkel
ANGLE INCREMENT=Vinkeltrinn
ANIMATED=Animert
APPLY=Bruk
ARABIC=Arabisk
AREA=Område
AREA LINES=Områdelinjer
ARROW=Pil
ARROW HEAD=Pilspiss
ARROW HEIGHT=Pilhøyde
ARROW WIDTH=Pilbredde
ARROWS=Piler
AS BITMAP=Som punktgrafikk
ASCENDING=Stigende
AT LABELS ONLY=Bare ved etiketter
AUTO=Auto
AUTO MARK POSITION=Automatisk merkeposisjon
AUTOMATIC=Automatisk
AVAILABLE=Tilgjengelige
AVAILABLE LANGUAGES=Tilgjengelige språk
AVERAGE=Gjennomsnitt
AVG=Gj.sn.
AXES=Akser
AXIS=Akse
AXIS CENTER=Aksesentrum
AXIS INCREMENT=Aksetrinn
AXIS MAXIMUM=Aksemaksimum
AXIS MAXIMUM AND MINIMUM=Aksemaksimum og -minimum
AXIS MINIMUM=Akseminimum
AXIS ORIGIN=Akseorigo
BACK=Bakvegg
BACK DIAG. SMALL=Omv. diag. liten
BACK DIAGONAL=Omvendt diagonal
BACK IMAGE=Bakgrunnsbilde
BACKGROUND=Bakgrunn
BALANCE=Balanse
BAND 1=Bånd 1
BAND 2=Bånd 2
BAR=Søyle
BAR SIDE MARGINS=Sidemarger for søyler
BEHIND=Bak
BELOW=Under
BELOW %=Under %
BELOW VALUE=Under verdi
BEVEL=Fasett
BEVEL INNER=Indre fasett
BEVEL OUTER=Ytre fasett
BI-MONTHLY=Annenhver måned
BINARY=Binær
BORDER=Kantlinje
BORDER EDITOR=Kantlinjeredigering
BORDERS=Kantlinjer
BOTH=Begge
BOTTOM=Bunn
BOTTOM TOP=Bunn topp
BOX PLOT=Boksplott
BOX SIZE=Boksstørrelse
BRAZILIAN=Brasiliansk
BROWSE=Bla gjennom
BRUSH=Pensel
BUBBLE=Boble
BUTTON=Knapp
C=C
C LABELS=C-etiketter
C PEN=C-penn
CALC=Beregn
CALCULATE USING=Beregn med
CALCULATION=Beregning
CALLOUT=Henvisningslinje
CANCEL=Avbryt
CANDLE=Lys
CANDLE WIDTH=Lysbredde
CASE SENSITIVE=Skill mellom store og små bokstaver
CATALAN=Katalansk
CENTER=Midtstill
CENTERED=Midtstilt
CHANGE=Endre
CHART=Diagram
CHART FROM TEMPLATE (*.JOV FILE)=Diagram fra mal (*.jov-fil)
CHART PREVIEW=Forhåndsvisning av diagram
CHART TOOLS GALLERY=Galleri med diagramverktøy
CHECK BOXES=Avmerkingsbokser
CHINESE SIMP.=Kinesisk (forenklet)
CHINESE TRAD.=Kinesisk (tradisjonell)
CHOOSE A LANGUAGE=Velg et språk
CHOOSE THE DESIRED CHART TYPE=Velg ønsket diagramtype
CIRCLE=Sirkel
CIRCLED=Sirkulær
CLICK=Klikk
CLICKABLE=Klikkbar
CLIP POINTS=Klipp punkter
CLIPPED=Klippet
CLOCK=Klokke
CLOCKWISE=Med klokken
CLONE=Klon
CLOSE=Lukk
CLOSE CIRCLE=Lukk sirkel
COLON=Kolon
COLOR=Farge
COLOR EACH=Farge for hver
COLOR EACH LINE=Farge for hver linje
COLORS=Farger
COMMA=Komma
COMMANDER TEXT HINTS=Teksttips i verktøylinjen
COMPLETE R.M.S.=Fullstendig RMS
CONE=Kjegle
CONFIGURE PLOTVANE COMMANDER=Konfigurer Plotvane-verktøylinje
CONNECTING LINES=Forbindelseslinjer
CONSTANT=Konstant
CONTINUOUS=Kontinuerlig
COPY=Kopier
COUNT=Antall
COVER=Dekke
CROSS=Kryss
CROSS SMALL=Kryss liten
CUBE=Kube
CURRENT PAGE LEGEND=Forklaring for gjeldende side
CURSOR=Markør
CUSTOM=Egendefinert
CYLINDER=Sylinder
DAILY (NONE)=Daglig (ingen)
DANISH=Dansk
DARK 3D=Mørk 3D
DARK BAR 3D SIDES=Mørke 3D-søylesider
DARK BORDER=Mørk kantlinje
DASH=Strek
DASH DOT=Strek prikk
DASH DOT DOT=Strek prikk prikk
DATA=Data
DATA SOURCE=Datakilde
DATABASE CHART=Databasediagram
DATASET=Datasett
DATE=Dato
DATETIME=Dato/tid
DATETIME PERIOD=Dato/tid-periode
DAY=Dag
DAYS=Dager
DEFAULT=Standard
DEFAULT ALIGNMENT=Standardjustering
DEFAULT BORDER=Standard kantlinje
DEFAULT COLOR=Standardfarge
DELAY=Forsinkelse
DELETE=Slett
DELETE ROW=Slett rad
DELIMITER=Avgrenser
DEPTH=Dybde
DESCENDING=Synkende
DESIRED INCREMENT=Ønsket trinn
DETAIL=Detalj
DEVIATION=Avvik
DIAG. CROSS SMALL=Diag. kryss liten
DIAG. SMALL=Diag. liten
DIAGONAL=Diagonal
DIAGONAL CROSS=Diagonalt kryss
DIAMOND=Rute
DIF. LIMIT=Diff.-grense
DIRECTION=Retning
DISTANCE=Avstand
DIVIDING LINES=Skillelinjer
DOT=Prikk
DOTFRAME=Prikkramme
DOWN=Ned
DOWN CLOSE=Sluttkurs ned
DOWN TRIANGLE=Trekant ned
DRAG IMAGE=Dra bilde
DRAG REPAINT=Tegn på nytt ved dra
DRAG STYLE=Drastil
DRAW 3D=Tegn 3D
DRAW ALL=Tegn alle
DRAW BEHIND=Tegn bak
DRAW EVERY=Tegn hver
DRAW LINE=Tegn linje
DRAW STYLE=Tegnestil
DRAWING MODE=Tegnemodus
DUTCH=Nederlandsk
E=E
EDIT=Rediger
EDIT LEGEND=Rediger forklaring
ELEVATION=Elevasjon
ELLIPSE=Ellipse
ENABLE DRAWING=Aktiver tegning
ENABLE PIE EXPLODING=Tillat uttrukne kakestykker
ENABLE SELECT=Aktiver merking
END=Slutt
END %=Slutt %
END POINT=Sluttpunkt
END VALUE=Sluttverdi
ENGLISH=Engelsk
ENTER DATE=Skriv inn dato
ENTER TIME=Skriv inn tid
ERROR=Feil
ERROR WIDTH=Feilbredde
EVERY NUMBER OF POINTS=For hvert antall punkter
EVERY RANGE=For hvert intervall
EXACT DATE TIME=Nøyaktig dato/tid
EXCEL=Excel
EXECUTE !=Utfør!
EXP. LINE=Eksp. linje
EXPLODE=Trekk ut
EXPLODE BIGGEST=Trekk ut største
EXPONENTIAL=Eksponentiell
EXPORT=Eksporter
EXPORT DIALOG=Eksportdialog
EXTENDED=Utvidet
FACTOR=Faktor
FAST LINE=Rask linje
FIELDS=Felt
FIFTEEN MINUTES=Femten minutter
FIFTEEN SECONDS=Femten sekunder
FILE=Fil
FILE SIZE=Filstørrelse
FILL 10%=Fyll 10%
FILL 20%=Fyll 20%
FILL 40%=Fyll 40%
FILL 60%=Fyll 60%
FILL 80%=Fyll 80%
FINANCIAL=Finansiell
FINNISH=Finsk
FIRST=Første
FIVE MINUTES=Fem minutter
FIVE SECONDS=Fem sekunder
FLAT=Flat
FOCUS=Fokus
FOLLOW MOUSE=Følg musen
FONT=Skrift
FONT 3D DEPTH=3D-dybde for skrift
FONT OUTLINES=Skriftkonturer
FONT SERIES COLOR=Skrift i seriens farge
FOOT=Bunntekst
FORMAT=Format
FORMATS=Formater
FOUR MONTHS=Fire måneder
FRAME=Ramme
FRENCH=Fransk
FROM BOTTOM LEFT=Fra nederst til venstre
FROM CENTER=Fra midten
FROM TOP LEFT=Fra øverst til venstre
FULL REPAINT=Full omtegning
FUNCTION=Funksjon
FUNCTIONS=Funksjoner
GALICIAN=Galisisk
GALLERY=Galleri
GANTT=Gantt
GENERAL=Generelt
GERMAN=Tysk
GLOBAL=Global
GRADIENT=Fargeovergang
GRADIENT EDITOR=Fargeovergangsredigering
GRAY SCALE=Gråtoner
GRID=Rutenett
GRID 3D=3D-rutenett
GRID 3D SERIES=3D-rutenettserie
GRID SIZE=Rutenettstørrelse
GROUP=Gruppe
GROUP BY=Grupper etter
GROUP SLICES=Grupper stykker
HALF MONTH=Halv måned
HEAD=Hode
HEADER=Topptekst
HEBREW=Hebraisk
HEIGHT=Høyde
HEIGHT 3D=3D-høyde
HELP=Hjelp
HIGH=Høy
HIGH-LOW=Høy-lav
HISTOGRAM=Histogram
HOLE %=Hull %
HORIZ=Vannr.
HORIZ. LINE=Vannr. linje
HORIZ. OFFSET=Vannr. forskyvning
HORIZ. SIZE=Vannr. størrelse
HORIZ. SMALL=Vannr. liten
HORIZONTAL=Vannrett
HORIZONTAL AREA=Vannrett område
HORIZONTAL AXIS=Vannrett akse
HORIZONTAL BAR=Vannrett søyle
HORIZONTAL LINE=Vannrett linje
HOUR=Time
HOURS=Timer
HTML TABLE=HTML-tabell
HUNGARIAN=Ungarsk
IGNORE NULLS=Ignorer nullverdier
IMAG. SYMBOL=Imag. symbol
IMAGE=Bilde
INCLUDE=Ta med
INCLUDE NULL VALUES=Ta med nullverdier
INCLUDE SERIES DATA=Ta med seriedata
INCREMENT=Trinn
INDONESIAN=Indonesisk
INFLATE MARGINS=Utvid marger
INNER=Indre
INSERT=Sett inn
INSIDE=Innvendig
INTENSITY=Intensitet
INTER-CHAR SPACING=Tegnavstand
INTERPOLATE=Interpoler
INVERT. PYRAMID=Omv. pyramide
INVERT. TRIANGLE=Omv. trekant
INVERTED=Invertert
INVERTED SCROLL=Invertert rulling
IRREGULAR=Uregelmessig
ITALIAN=Italiensk
JAPANESE=Japansk
JOIN=Sammenføyning
JOVFONT EDITOR=Skriftredigering
JOVOPENGL EDITOR=OpenGL-redigering
JOVPREVIEW EDITOR=Forhåndsvisningsredigering
KEEP ASPECT RATIO=Behold sideforhold
KOREAN=Koreansk
LABEL=Etikett
LABEL AND PERCENT=Etikett og prosent
LABEL AND PERCENT TOTAL=Etikett og prosent av total
LABEL AND VALUE=Etikett og verdi
LABEL ON AXIS=Etikett på akse
LABELS=Etiketter
LANDSCAPE=Liggende
LAST=Siste
LAST VALUES=Siste verdier
LEFT=Venstre
LEFT AND RIGHT=Venstre og høyre
LEFT BOTTOM=Venstre bunn
LEFT PERCENT=Venstre prosent
LEFT RIGHT=Venstre høyre
LEFT TOP=Venstre topp
LEFT TRIANGLE=Trekant venstre
LEFT VALUE=Venstre verdi
LEGEND=Forklaring
LEGEND EVERY=Forklaring for hver
LEGEND STYLE=Forklaringsstil
LEN=Lgd.
LENGTH=Lengde
LEVEL=Nivå
LEVELS=Nivåer
LEVELS POSITION=Nivåenes posisjon
LIGHT 0=Lys 0
LIGHT 1=Lys 1
LIGHT 2=Lys 2
LINE=Linje
LINE MODE=Linjemodus
LINES=Linjer
LOAD=Last inn
LOG BASE=Log-grunntall
LOGARITHMIC=Logaritmisk
LOW=Lav
LOWER=Nedre
LOWERED=Senket
MACD=MACD
MANUAL=Manuell
MARGIN=Marg
MARGINS=Marger
MARGINS (%)=Marger (%)
MARK=Merke
MARKS=Merker
MAXIMUM=Maksimum
MEDIAN=Median
MIDDLE=Midten
MIN. SEPARATION %=Min. adskillelse %
MINIMUM=Minimum
MINIMUM PIXELS=Minimum piksler
MINOR=Mellomstreker
MINUTES=Minutter
MONTH=Måned
MONTHLY=Månedlig
MONTHS=Måneder
MORE=Mer
MOUSE ACTION=Musehandling
MOUSE BUTTON=Museknapp
MOVE=Flytt
MSEC.=Msek.
MULTI LINE=Flere linjer
MULTI-LINE=Flerlinjet
MULTIPLE AREAS=Flere områder
MULTIPLE BAR=Flere søyler
NATIVE=Innebygd
NEW=Ny
NEXT=Neste
NEXT >=Neste >
NO LIMIT DRAG=Dra uten grense
NO MIDDLE=Ingen midte
NON DATABASE CHART=Diagram uten database
NONE=Ingen
NORMAL=Normal
NORWEGIAN=Norsk
NOTHING=Ingenting
NUM. POINTS=Antall punkter
NUMBER=Tall
NUMBER OF HEADER LINES=Antall overskriftslinjer
NUMBER OF POINTS=Antall punkter
NUMBER OF SAMPLE VALUES=Antall eksempelverdier
OF=av
OFFSET=Forskyvning
OFFSET %=Forskyvning %
OK=OK
ONE DAY=Én dag
ONE HOUR=Én time
ONE MILLISECOND=Ett millisekund
ONE MINUTE=Ett minutt
ONE MONTH=Én måned
ONE SECOND=Ett sekund
ONE WEEK=Én uke
ONE YEAR=Ett år
OPEN CLOSE=Åpning/slutt
OPEN PLOTVANE TEMPLATE FILE FROM=Åpne Plotvane-malfil fra
OPTIONS=Alternativer
ORIENTATION=Orientering
ORIGIN=Origo
ORTHOGONAL=Ortogonal
OTHER=Annet
OTHER SIDE=Motsatt side
OUTLINE=Kontur
OUTLINE GRADIENT=Konturfargeovergang
OVERLAP=Overlapping
PAGING=Sideinndeling
PALE=Blek
PALETTE=Palett
PANEL=Panel
PANEL EDITOR=Panelredigering
PATTERN=Mønster
PATTERN COLOR EDITOR=Mønsterfargeredigering
PATTERNS=Mønstre
PEN=Penn
PERCENT=Prosent
PERCENT TOTAL=Prosent av total
PERCENTAGE=Prosentandel
PERCENTS=Prosenter
PERIOD=Periode
PERIOD 1=Periode 1
PERIOD 2=Periode 2
PERIOD 3=Periode 3
PERSISTENT=Vedvarende
PERSPECTIVE=Perspektiv
PICTURE=Bilde
PIE=Kake
PIE SERIES=Kakeserie
PIXELS=Piksler
PLAIN=Vanlig
PLOTVANE GALLERY=Plotvane-galleri
PLOTVANE PRINT PREVIEW=Plotvane-utskriftsforhåndsvisning
PLOTVANE QEN GALLERY=Plotvane Qen-galleri
PLOTVANE WIZARD=Plotvane-veiviser
POINT=Punkt
POINT  FIGURE=Punkt og figur
POINT COLORS=Punktfarger
POINT INDEX=Punktindeks
POINT LABELS=Punktetiketter
POINTER=Punktsymbol
POINTS=Punkter
POINTS PER PAGE=Punkter per side
POLAR=Polar
POLISH=Polsk
PORTRAIT=Stående
PORTUGUESE=Portugisisk
POSITION=Posisjon
POSITION %=Posisjon %
POSITION OFFSET %=Posisjonsforskyvning %
POST=Bekreft
PREVIEW=Forhåndsvisning
PRINT=Skriv ut
PRINT PREVIEW=Utskriftsforhåndsvisning
PRINTER=Skriver
PRIOR=Forrige
PROPORTIONAL=Proporsjonal
PYRAMID=Pyramide
QUARTER=Kvartal
QUARTERLY=Kvartalsvis
R LABELS=R-etiketter
R PEN=R-penn
RADIAL=Radial
RADIAL OFFSET=Radial forskyvning
RADIUS=Radius
RADIUS INCREMENT=Radiustrinn
RAISED=Hevet
RANDOM=Tilfeldig
RANGE=Intervall
RECT. GRADIENT=Rekt. fargeovergang
RECTANGLE=Rektangel
REMOVE CUSTOM COLORS=Fjern egendefinerte farger
RESET MARGINS=Tilbakestill marger
RESET POSITIONS=Tilbakestill posisjoner
RESIZE CHART=Endre diagramstørrelse
RESIZE PIXELS TOLERANCE=Toleranse i piksler for størrelse
REVERSAL AMOUNT=Vendebeløp
RIGHT=Høyre
RIGHT BOTTOM=Høyre bunn
RIGHT LEFT=Høyre venstre
RIGHT PERCENT=Høyre prosent
RIGHT TOP=Høyre topp
RIGHT TRIANGLE=Trekant høyre
RIGHT VALUE=Høyre verdi
ROMAN=Romertall
ROTATED=Rotert
ROTATION=Rotasjon
ROUND=Rund
ROUND BORDER=Avrundet kantlinje
ROUND FIRST=Avrund første
ROUND FRAME=Avrundet ramme
ROUND RECTANGLE=Avrundet rektangel
RUSSIAN=Russisk
SAVE=Lagre
SCALE LAST PAGE=Skaler siste side
SCALES=Skalaer
SCROLL=Rulling
SECONDS=Sekunder
SELECT A CHART STYLE=Velg en diagramstil
SELECT A DATABASE TABLE=Velg en databasetabell
SELECT A TEXT LABELS FIELD=Velg et felt for tekstetiketter
SELECT THE DESIRED FIELDS TO CHART=Velg feltene som skal vises
SELECTED=Merket
SELF STACK=Egen stabel
SEND=Send
SEPARATION=Adskillelse
SEPARATOR=Skilletegn
SERIES=Serier
SERIES DATASOURCE TEXT EDITOR=Tekstredigering for seriens datakilde
SERIES NAMES=Serienavn
SERIES VALUES=Serieverdier
SETUP=Oppsett
SHADOW=Skygge
SHADOW EDITOR=Skyggeredigering
SHAPE=Figur
SHAPES=Figurer
SHININESS=Glans
SHOW CLOSE=Vis sluttkurs
SHOW COLORS=Vis farger
SHOW IMAGE=Vis bilde
SHOW IN LEGEND=Vis i forklaring
SHOW LABELS=Vis etiketter
SHOW LEGEND=Vis forklaring
SHOW MARKS=Vis merker
SHOW MONTHS=Vis måneder
SHOW NEXT BUTTON=Vis Neste-knappen
SHOW OPEN=Vis åpningskurs
SHOW PAGE NUMBER=Vis sidenummer
SHOW PREVIOUS BUTTON=Vis Forrige-knappen
SHOW TODAY=Vis i dag
SHOW WEEKDAYS=Vis ukedager
SHOW X VALUES=Vis X-verdier
SIDE=Side
SIDE ALL=Alle side om side
SIDE BRUSH=Sidepensel
SIDE LINES=Sidelinjer
SINGLE=Enkel
SIX HOURS=Seks timer
SIX MONTHS=Seks måneder
SIZE=Størrelse
SIZE %=Størrelse %
SLOVENE=Slovensk
SMALL DOT=Liten prikk
SMITH=Smith
SMOOTH=Jevn
SMOOTH PALETTE=Jevn palett
SMOOTH SHADING=Jevn skyggelegging
SNAP=Fest
SOLID=Heltrukket
SORT=Sorter
SORT BY=Sorter etter
SOURCE=Kilde
SOURCE SERIES=Kildeserie
SPACE=Mellomrom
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
START AT MIN. VALUE=Start ved min. verdi
START VALUE=Startverdi
START X=Start X
STATS=Statistikk
STEP=Steg
STEPS=Steg
STICK=Pinne
STRETCH=Strekk
STRONG=Kraftig
STYLE=Stil
SUBFOOT=Underbunntekst
SUBTITLE=Undertittel
SUM=Sum
SUNDAY=Søndag
SWAP=Bytt om
SWEDISH=Svensk
SYMBOLS=Symboler
T=T
TAB=Tabulator
TABLE=Tabell
TEN MINUTES=Ti minutter
TEN SECONDS=Ti sekunder
TEXT=Tekst
TEXT ALIGNMENT=Tekstjustering
TEXT SIZE=Tekststørrelse
TEXT STYLE=Tekststil
THIRTY MINUTES=Tretti minutter
THIRTY SECONDS=Tretti sekunder
THREE DAYS=Tre dager
THREE MONTHS=Tre måneder
TICKS=Skalastreker
TILE=Flislegg
TILED=Flislagt
TIME=Tid
TITLE=Tittel
TITLES=Titler
TODAY=I dag
TOOLS=Verktøy
TOP=Topp
TOP AND BOTTOM=Topp og bunn
TOP BOTTOM=Topp bunn
TOTAL ANGLE=Samlet vinkel
TRAILING=Seneste
TRAILING DAYS=Seneste dager
TRANSPARENCY=Gjennomsiktighet
TRANSPARENT=Gjennomsiktig
TRANSPOSE NOW=Transponer nå
TRIANGLE=Trekant
TURKISH=Tyrkisk
TWELVE HOURS=Tolv timer
TWO DAYS=To dager
TWO HOURS=To timer
TWO MONTHS=To måneder
UKRAINIAN=Ukrainsk
UNITS=Enheter
UP=Opp
UP CLOSE=Sluttkurs opp
UPPER=Øvre
UPPERCASE=Store bokstaver
USE ORIGIN=Bruk origo
USE PALETTE MINIMUM=Bruk palettminimum
VALUE=Verdi
VALUE SOURCE=Verdikilde
VALUES=Verdier
VALUES FORMAT=Verdiformat
VERT=Loddr.
VERT. OFFSET=Loddr. forskyvning
VERT. SIZE=Loddr. størrelse
VERT. SPACING=Loddr. avstand
VERTICAL=Loddrett
VERTICAL AXIS=Loddrett akse
VERTICAL LINE=Loddrett linje
VERTICAL POSITION=Loddrett posisjon
VERTICAL SMALL=Loddrett liten
VIEW MARGINS=Vis marger
VISIBLE=Synlig
VISIBLE WALLS=Synlige vegger
VOLUME=Volum
VOLUME SERIES=Volumserie
WALLS=Vegger
WEB URL=Nettadresse
WEEK=Uke
WEEKDAY=Ukedag
WEEKDAYS=Ukedager
WEEKLY=Ukentlig
WEIGHT=Vekt
WEIGHTED=Vektet
WEIGHTED BY INDEX=Vektet etter indeks
WHISKER=Værhår
WIDTH=Bredde
WIDTH %=Bredde %
WIDTH UNITS=Breddeenheter
WIND ROSE=Vindrose
WIREFRAME=Trådramme
WITHIN=Innenfor
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X og prosent
X AND VALUE=X og verdi
X AND Y VALUES=X- og Y-verdier
X VALUE=X-verdi
XML=XML
XYZ SERIES=XYZ-serie
Y=Y
YEAR=År
YEARLY=Årlig
Z=Z
Z %=Z %
ZIG ZAG=Sikksakk
ZOOM=Zoom
ZOOM TEXT=Zoom tekst
ENHANCED=Forbedret)TABLE";

// Each row pairs by address, so rows can move freely, but a text must keep its message's
// placeholders in type and order: "Side %d av %d" takes the page before the total. Texts with
// placeholders double a literal percent sign, so "Zoom: %d %%" with 50 formats as "Zoom: 50 %";
// texts without any, such as "Stabel 100%", keep it single. \r breaks a caption into two lines, &
// marks the shortcut letter, and | separates a filter's description from its pattern. Keep edge
// spaces, as in " innenfor kvoten", and leave numeric texts such as "414" as plain digits.
const TLanguageMessage NorwegianMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 Plotvane-forfatterne."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "Første forklaringsverdi må være > 0"},
    {&MsgLegendColorWidthInvalid, "Forklaringens fargebredde må være > 0%"},
    {&MsgNoParentChartForDataSource, "Ingen ParentChart til å validere DataSource"},
    {&MsgNoValidDataSource, "Ingen gyldig DataSource: %s"},
    {&MsgFillSampleValuesCount, "FillSampleValues NumValues må være > 0"},
    {&MsgDateTimeAxisLogarithmic, "En dato/tid-akse kan ikke være logaritmisk"},
    {&MsgLogarithmicAxisNegative, "Minimum og maksimum for en logaritmisk akse må være >= 0"},
    {&MsgLabelsSeparationInvalid, "Etikettenes adskillelse i % må være større enn 0"},
    {&MsgAxisIncrementNegative, "Aksetrinnet må være >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Aksens minimum må være <= maksimum"},
    {&MsgAxisMaximumBelowMinimum, "Aksens maksimum må være >= minimum"},
    {&MsgAxisLogarithmicBaseTooSmall, "Aksens logaritmiske grunntall må være >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage må være >= 0"},
    {&Msg3DPercentRange, "3D-effekten i prosent må være mellom %d og %d"},
    {&MsgCircularSeriesDependences, "Sirkulære avhengigheter mellom serier er ikke tillatt"},
    {&Msg16kColorsRequired, "16k farger eller mer kreves for et bedre utseende"},
    {&MsgPercentOfTotal, "%s av %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rav %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Aksetittel"},
    {&MsgAxisLabels, "Akseetiketter"},
    {&MsgRefreshIntervalRange, "Oppdateringsintervallet må være mellom 0 og 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart er ikke meg selv!"},
    {&MsgGalleryLine, "Linje"},
    {&MsgGalleryPoint, "Punkt"},
    {&MsgGalleryArea, "Område"},
    {&MsgGalleryBar, "Søyle"},
    {&MsgGalleryHorizontalBar, "Vannrett\rsøyle"},
    {&MsgSubGalleryStack, "Stabel"},
    {&MsgGalleryPie, "Kake"},
    {&MsgCircled, "Sirkulær"},
    {&MsgGalleryFastLine, "Rask linje"},
    {&MsgGalleryHorizontalLine, "Vannrett\rlinje"},
    {&MsgSampleCars, "Biler"},
    {&MsgSamplePhones, "Telefoner"},
    {&MsgSampleTables, "Bord"},
    {&MsgSampleMonitors, "Skjermer"},
    {&MsgSampleLamps, "Lamper"},
    {&MsgSampleKeyboards, "Tastaturer"},
    {&MsgSampleBikes, "Sykler"},
    {&MsgSampleChairs, "Stoler"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Redigerer %s"},
    {&MsgGalleryPageStandard, "Standard"},
    {&MsgGalleryPageExtended, "Utvidet"},
    {&MsgFunctions, "Funksjoner"},
    {&MsgEditChart, "&Rediger diagram..."},
    {&MsgPrintPreviewMenu, "&Utskriftsforhåndsvisning..."},
    {&MsgExportChart, "&Eksporter diagram..."},
    {&MsgCustomAxes, "Egendefinerte akser..."},
    {&MsgInvalidEditorClass, "%s: Ugyldig redigeringsklasse: %s"},
    {&MsgHasNoEditorDialog, "%s: har ingen redigeringsdialog"},
    {&MsgGalleryArrow, "Pil"},
    {&MsgFinish, "&Fullfør"},
    {&MsgNextButton, "&Neste >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Design"},
    {&MsgSampleTaskPrototyping, "Prototyper"},
    {&MsgSampleTaskDevelopment, "Utvikling"},
    {&MsgSampleTaskSales, "Salg"},
    {&MsgSampleTaskMarketing, "Markedsføring"},
    {&MsgSampleTaskTesting, "Testing"},
    {&MsgSampleTaskManufac, "Produksjon"},
    {&MsgSampleTaskDebugging, "Feilsøking"},
    {&MsgSampleTaskNewVersion, "Ny versjon"},
    {&MsgSampleTaskBanking, "Bank"},
    {&MsgChangeSeriesTitle, "Endre seriens tittel"},
    {&MsgNewSeriesTitle, "Ny serietittel:"},
    {&MsgDateTime, "Dato/tid"},
    {&MsgTopAxis, "Øverste akse"},
    {&MsgBottomAxis, "Nederste akse"},
    {&MsgLeftAxis, "Venstre akse"},
    {&MsgRightAxis, "Høyre akse"},
    {&MsgDeleteQuery, "Slette %s?"},
    {&MsgDateTimeFormat, "Dato/tid-for&mat:"},
    {&MsgDefault, "Standard: "},
    {&MsgValuesFormat, "Verdifor&mat:"},
    {&MsgMaximum, "Maksimum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Ønsket trinn for %s"},
    {&MsgIncorrectValueReason, "Feil verdi. Årsak: %s"},
    {&MsgEnterDaysTimeHint, "Skriv inn [antall dager] [tt:mm:ss]"},
    {&MsgApplyChanges, "Bruke endringene?"},
    {&MsgSelectedSeries, "(Merkede serier)"},
    {&MsgRefreshData, "&Oppdater data"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Legg til"},
    {&MsgFunctionSubtract, "Trekk fra"},
    {&MsgFunctionMultiply, "Multipliser"},
    {&MsgFunctionDivide, "Divider"},
    {&MsgFunctionHigh, "Høy"},
    {&MsgFunctionLow, "Lav"},
    {&MsgFunctionAverage, "Gjennomsnitt"},
    {&MsgGalleryShape, "Figur"},
    {&MsgGalleryBubble, "Boble"},
    {&MsgCopy, "Kopier"},
    {&MsgNone, "(ingen)"},
    {&MsgPrivateDeclarations, "{ Private deklarasjoner }"},
    {&MsgPublicDeclarations, "{ Offentlige deklarasjoner }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Punktsymbolets størrelse må være større enn null"},
    {&MsgAboutMenu, "&Om Plotvane..."},
    {&MsgAdditional, "Tillegg"},
    {&MsgDataControls, "Datakontroller"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Datasett"},
    {&MsgDatasetLabel, "&Datasett:"},
    {&MsgSingleRecord, "Enkeltpost"},
    {&MsgDataSource, "Data&kilde:"},
    {&MsgSummary, "Sammendrag"},
    {&MsgFunctionPeriodNegative, "Funksjonens periode må være >= 0"},
    {&MsgBusiness, "Forretning"},
    {&MsgWizardTitle, "Plotvane-veiviser"},
    {&MsgClear, "&Tøm"},
    {&MsgBrowse, "&Bla gjennom..."},
    {&MsgConfirmCloseWizard, "Er du sikker på at du vil lukke Plotvane-veiviseren?"},
    {&MsgFieldNotFound, "Feltet %s finnes ikke"},
    {&MsgDepthAxis, "Dybdeakse"},
    {&MsgOther, "Annet"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Kake"},
    {&MsgValueListBar, "Søyle"},
    {&MsgValueListAngle, "Vinkel"},
    {&MsgValueListStart, "Start"},
    {&MsgValueListEnd, "Slutt"},
    {&MsgValueListNextTask, "Neste oppgave"},
    {&MsgValueListRadius, "Radius"},
    {&MsgValueListEndX, "Slutt-X"},
    {&MsgValueListEndY, "Slutt-Y"},
    {&MsgLegend, "Forklaring"},
    {&MsgTitle, "Tittel"},
    {&MsgFooter, "Bunntekst"},
    {&MsgPeriod, "Periode"},
    {&MsgPeriodRange, "Periodeintervall"},
    {&MsgCalculateEvery, "Beregn %s for hver:"},
    {&MsgSmallDots, "Små prikker"},
    {&MsgInvalidChartFile, "Ugyldig diagram i *.jov-fil"},
    {&MsgWrongChartFileFormat, "Feil *.jov-filformat"},
    {&MsgEmptyChartFile, "Tom *.jov-fil"},
    {&MsgChartAxes, "Diagramakser"},
    {&MsgChartAxesPropertiesEvents, "Egenskaper og hendelser for diagramakser"},
    {&MsgChartWalls, "Diagramvegger"},
    {&MsgChartWallsPropertiesEvents, "Egenskaper og hendelser for diagramvegger"},
    {&MsgChartTitles, "Diagramtitler"},
    {&MsgChartTitlesPropertiesEvents, "Egenskaper og hendelser for diagramtitler"},
    {&MsgChart3D, "Diagram 3D"},
    {&MsgChart3DPropertiesEvents, "Diagrammets 3D-egenskaper og hendelser"},
    {&MsgCustom, "Egendefinert "},
    {&MsgSeries, "Serier"},
    {&MsgSeriesMenu, "Serier..."},
    {&MsgPage, "Side %d av %d"},
    {&MsgBytes, "%d byte"},
    {&MsgNavigatorHintFirst, "Første"},
    {&MsgNavigatorHintPrior, "Forrige"},
    {&MsgNavigatorHintNext, "Neste"},
    {&MsgNavigatorHintLast, "Siste"},
    {&MsgNavigatorHintInsert, "Sett inn"},
    {&MsgNavigatorHintDelete, "Slett"},
    {&MsgNavigatorHintEdit, "Rediger"},
    {&MsgNavigatorHintPost, "Bekreft"},
    {&MsgNavigatorHintCancel, "Avbryt"},
    {&MsgAll, "(alle)"},
    {&MsgIndex, "Indeks"},
    {&MsgText, "Tekst"},
    {&MsgExportAsBitmap, "som &punktgrafikk"},
    {&MsgBitmapFilter, "Punktgrafikk (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "som &metafil"},
    {&MsgMetafileFilter, "Forbedrede metafiler (*.emf)|*.emf|Metafiler (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Egenskapen Panel er ikke angitt i eksportformatet"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Ingen kantlinje"},
    {&MsgSubGalleryDotted, "Prikket"},
    {&MsgSubGalleryColors, "Farger"},
    {&MsgSubGalleryFilled, "Fylt"},
    {&MsgSubGalleryMarks, "Merker"},
    {&MsgSubGalleryStairs, "Trapper"},
    {&MsgSubGalleryPoints, "Punkter"},
    {&MsgSubGalleryHeight, "Høyde"},
    {&MsgSubGalleryHollow, "Hul"},
    {&MsgSubGalleryPoint2D, "Punkt 2D"},
    {&MsgSubGalleryTriangle, "Trekant"},
    {&MsgSubGalleryStar, "Stjerne"},
    {&MsgSubGalleryCircle, "Sirkel"},
    {&MsgSubGalleryDownTri, "Trekant ned"},
    {&MsgSubGalleryCross, "Kryss"},
    {&MsgSubGalleryDiamond, "Rute"},
    {&MsgSubGalleryNoLines, "Ingen linjer"},
    {&MsgSubGalleryStack100Percent, "Stabel 100%"},
    {&MsgSubGalleryPyramid, "Pyramide"},
    {&MsgSubGalleryEllipse, "Ellipse"},
    {&MsgSubGalleryInvPyramid, "Omv. pyramide"},
    {&MsgSubGallerySides, "Sider"},
    {&MsgSubGallerySideAll, "Alle side om side"},
    {&MsgSubGalleryPatterns, "Mønstre"},
    {&MsgSubGalleryExploded, "Uttrukket"},
    {&MsgSubGalleryShadow, "Skygge"},
    {&MsgSubGallerySemiPie, "Halv kake"},
    {&MsgSubGalleryRectangle, "Rektangel"},
    {&MsgSubGalleryVertLine, "Loddr. linje"},
    {&MsgSubGalleryHorizLine, "Vannr. linje"},
    {&MsgSubGalleryLine, "Linje"},
    {&MsgSubGalleryCube, "Kube"},
    {&MsgSubGalleryDiagCross, "Diag. kryss"},
    {&MsgTempFolderNotFound, "Finner ikke Temp-mappen"},
    {&MsgTempFileNotCreated, "Kan ikke opprette en Temp-fil"},
    {&MsgMailMapiError, "Kan ikke sende Plotvane med e-post. MAPI-feil: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Slett fra serie: ValueIndex %d er utenfor intervallet (0 til %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Ingen serie er merket"},
    {&MsgDownloadChartError, "Feilkode: %d ved nedlasting av diagram fra URL: %s"},
    {&MsgDownloadSeriesDataError, "Feilkode: %d ved nedlasting av seriedata fra URL: %s"},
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
    {&MsgLanguage, "&Språk..."},
    {&MsgSubGalleryGradient, "Fargeovergang"},
    {&MsgConfirmSave, "Vil du lagre %s?"},
    {&MsgProperty, "Egenskap"},
    {&MsgValue, "Verdi"},
    {&MsgYes, "Ja"},
    {&MsgNo, "Nei"},
    {&MsgImage, "(bilde)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Kan ikke importere Plotvane fra %s"},
    {&MsgPrintPreviewCommand, "&Utskriftsforhåndsvisning..."},
    {&MsgExport, "&Eksporter..."},
    {&MsgImport, "&Importer..."},
    {&MsgHelp, "&Hjelp..."},
    {&MsgAboutCommand, "&Om Plotvane..."},
    {&MsgDownloadError, "Plotvane: Feilkode: %d ved nedlasting av: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane-DataSource er verken en serie eller et RecordSet"},
    {&MsgInvalidSeriesType, "Ugyldig serietype"},
    {&MsgInvalidAxisType, "Ugyldig aksetype"},
    {&MsgConfirmDelete, "Er du sikker på at du vil slette %s?"},
    {&MsgNoDefaultPrinter, "Ingen standardskriver er installert."},
    {&MsgPictureNotValid, "Bildet er ikke gyldig"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "som P&DF"},
    {&MsgPdfFilter, "PDF-filer (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "som PostScript"},
    {&MsgPostScriptFilter, "PostScript-filer (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Vannrett\rområde"},
    {&MsgSubGallerySelfStacked, "Egen stabel"},
    {&MsgSubGalleryDarkBorder, "Mørk kantlinje"},
    {&MsgSelectDatabaseFolder, "Velg databasemappe"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polar"},
    {&MsgGalleryCandle, "Lys"},
    {&MsgGalleryVolume, "Volum"},
    {&MsgGallerySurface, "Overflate"},
    {&MsgGalleryContour, "Kontur"},
    {&MsgGalleryBezier, "Bezier"},
    {&MsgGalleryPoint3D, "Punkt 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Smultring"},
    {&MsgCursor, "Markør"},
    {&MsgGalleryBar3D, "Søyle 3D"},
    {&MsgGalleryBigCandle, "Stort lys"},
    {&MsgGalleryLinePoint, "Linjepunkt"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Fossefall"},
    {&MsgGalleryWindRose, "Vindrose"},
    {&MsgGalleryClock, "Klokke"},
    {&MsgGalleryColorGrid, "Fargerutenett"},
    {&MsgGalleryBoxPlot, "Boksplott"},
    {&MsgGalleryHorizBoxPlot, "Vannrett\rboksplott"},
    {&MsgGalleryBarJoin, "Søyleforbindelse"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pyramide"},
    {&MsgGalleryMap, "Kart"},
    {&MsgPolynomialDegreeRange, "Polynomets grad må være mellom 1 og 20"},
    {&MsgAnswerVectorIndexRange, "Løsningsvektorens indeks må være mellom 1 og %d"},
    {&MsgCannotProcessFitting, "Kan ikke utføre kurvetilpasningen"},
    {&MsgPeriodNegative, "Perioden må være >= 0"},
    {&MsgExpAverageWeightRange, "ExpAverage-vekten må være mellom 0 og 1"},
    {&MsgGalleryErrorBar, "Feilsøyle"},
    {&MsgGalleryError, "Feil"},
    {&MsgGalleryHighLow, "Høy-lav"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum-\rdivisjon"},
    {&MsgFunctionExpAverage, "Eksponentielt\rgjennomsnitt"},
    {&MsgFunctionMovingAverage, "Glidende\rgjennomsnitt"},
    {&MsgFunctionExpMovingAverage, "Eksp. glidende\rgjennomsnitt"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Kurvetilpasning"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Eksponentiell\rtrend"},
    {&MsgFunctionLogTrend, "Logaritmisk\rtrend"},
    {&MsgFunctionCumulative, "Kumulativ"},
    {&MsgFunctionStdDeviation, "Standard-\ravvik"},
    {&MsgFunctionBollinger, "Bollinger-\rbånd"},
    {&MsgFunctionRMS, "Kvadratisk\rmiddelverdi"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stokastisk"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Antall"},
    {&MsgOpenChartFile, "Åpne Plotvane..."},
    {&MsgSaveChartFile, "Lagre Plotvane..."},
    {&MsgChartFilesDescription, "Plotvane Qen-filer"},
    {&MsgGalleryPageOther, "Annet"},
    {&MsgGalleryPageStats, "Statistikk"},
    {&MsgSeriesEditorFormNotFound, "Finner ikke skjemaet for serieredigering: %s"},
    {&MsgValueListDate, "Dato"},
    {&MsgValueListOpen, "Åpningskurs"},
    {&MsgValueListHigh, "Høy"},
    {&MsgValueListLow, "Lav"},
    {&MsgValueListClose, "Sluttkurs"},
    {&MsgValueListOffset, "Forskyvning"},
    {&MsgValueListStdError, "Standardfeil"},
    {&MsgGalleryGrid3D, "Rutenett 3D"},
    {&MsgBezierPointsInvalid, "Antall Bezier-punkter må være > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Rediger"},
    {&MsgCommanderPrint, "Skriv ut"},
    {&MsgCommanderCopy, "Kopier"},
    {&MsgCommanderSave, "Lagre"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotasjon: %d° Elevasjon: %d°"},
    {&MsgCommanderRotate, "Roter"},
    {&MsgCommanderOffsetStatus, "Vannr. forskyvning: %d Loddr. forskyvning: %d"},
    {&MsgCommanderMove, "Flytt"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Dybde"},
    {&MsgCommanderChart, "Diagram"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Dra %s for å rotere"},
    {&MsgCommanderDragMove, "Dra %s for å flytte"},
    {&MsgCommanderDragZoom, "Dra %s for å zoome"},
    {&MsgCommanderDragDepth, "Dra %s for å endre 3D"},
    {&MsgCommanderDragZoomScroll, "Dra med venstre knapp for å zoome, med høyre knapp for å rulle"},
    {&MsgCommanderDragPieSlice, "Dra et kakestykke for å trekke det ut"},
    {&MsgCommanderSliceStatus, "Stykke: %d Trukket ut: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Antall punkter må være >= 4"},
    {&MsgTriSurfaceColinear, "Alle datapunktene ligger på en linje"},
    {&MsgTriSurfaceSimilarPoints, "Like punkter - kan ikke utføres"},
    {&MsgGalleryTriSurface, "Trekantoverfl."},
    {&MsgAllSeries, "Alle serier"},
    {&MsgEditMenu, "Rediger"},
    {&MsgGalleryPageFinancial, "Finansiell"},
    {&MsgToolCursor, "Markør"},
    {&MsgToolDragMarks, "Dra merker"},
    {&MsgToolAxisArrows, "Aksepiler"},
    {&MsgToolDrawLine, "Tegn linje"},
    {&MsgToolNearestPoint, "Nærmeste punkt"},
    {&MsgToolColorBand, "Fargebånd"},
    {&MsgToolColorLine, "Fargelinje"},
    {&MsgToolRotate, "Roter"},
    {&MsgToolImage, "Bilde"},
    {&MsgToolMarkTips, "Merketips"},
    {&MsgToolAnnotation, "Merknad"},
    {&MsgCannotDeleteAncestor, "Kan ikke slette forfar"},
    {&MsgLoadMenu, "Last inn..."},
    {&MsgChartCaption, "Diagram"},
    {&MsgChartSeriesCaption, "Diagramserier"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Bytt mellom 2D og 3D"},
    {&MsgActionActiveCaption, "&Aktiv"},
    {&MsgActionActiveHint, "Vis/skjul serier"},
    {&MsgActionEditHint, "Rediger diagram"},
    {&MsgActionEditCaption, "&Rediger..."},
    {&MsgActionCopyHint, "Kopier til utklippstavlen"},
    {&MsgActionCopyCaption, "&Kopier"},
    {&MsgActionPrintHint, "Forhåndsvis utskrift av diagram"},
    {&MsgActionPrintCaption, "&Skriv ut..."},
    {&MsgActionAxesHint, "Vis/skjul akser"},
    {&MsgActionAxesCaption, "Aks&er"},
    {&MsgActionGridsHint, "Vis/skjul rutenett"},
    {&MsgActionGridsCaption, "R&utenett"},
    {&MsgActionLegendHint, "Vis/skjul forklaring"},
    {&MsgActionLegendCaption, "&Forklaring"},
    {&MsgActionEditSeriesHint, "Rediger serier"},
    {&MsgActionMarksHint, "Vis/skjul seriemerker"},
    {&MsgActionMarksCaption, "&Merker"},
    {&MsgActionSaveHint, "Lagre diagram"},
    {&MsgActionSaveCaption, "&Lagre..."},
    {&MsgSubGalleryBar, "Søyle"},
    {&MsgSubGalleryNoOpen, "Ingen åpningskurs"},
    {&MsgSubGalleryNoClose, "Ingen sluttkurs"},
    {&MsgSubGalleryNoHigh, "Ingen høy"},
    {&MsgSubGalleryNoLow, "Ingen lav"},
    {&MsgSubGalleryColorRange, "Fargeintervall"},
    {&MsgSubGalleryWireframe, "Trådramme"},
    {&MsgSubGalleryDotFrame, "Prikkramme"},
    {&MsgSubGalleryPositions, "Posisjoner"},
    {&MsgSubGalleryNoGrid, "Ingen rutenett"},
    {&MsgSubGalleryNoPoint, "Ingen punkt"},
    {&MsgSubGalleryNoLine, "Ingen linje"},
    {&MsgSubGalleryLabels, "Etiketter"},
    {&MsgSubGalleryNoCircle, "Ingen sirkel"},
    {&MsgSubGalleryLines, "Linjer"},
    {&MsgSubGalleryBorder, "Kantlinje"},
    {&MsgValueListResistance, "Resistans"},
    {&MsgValueListReactance, "Reaktans"},
    {&MsgColumn, "Kolonne"},
    {&MsgSeparator, "Skilletegn"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Trakt"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Over kvoten"},
    {&MsgFunnelWithinQuota, " innenfor kvoten"},
    {&MsgFunnelBelowQuota, " eller mer under kvoten"},
    {&MsgGalleryCalendar, "Kalender"},
    {&MsgGalleryDeltaPoint, "Deltapunkt"},
    {&MsgGalleryImagePoint, "Bildepunkt"},
    {&MsgGalleryImageBar, "Bildesøyle"},
    {&MsgTextFieldIndexInvalid, "SeriesText: Feltindeksen må være større enn null."},
    {&MsgSubGalleryOrigin, "Origo"},
    {&MsgSubGalleryTransparency, "Gjennomsiktighet"},
    {&MsgBox, "Boks"},
    {&MsgExtremeOutliers, "EkstrUtl"},
    {&MsgMildOutliers, "MildUtl"},
    {&MsgToolPageNumber, "Sidenummer"},
    {&MsgTextFileSource, "Tekstfil"},
    {&MsgToolDragPoint, "Dra punkt"},
    {&MsgValueListOpportunity, "Mulighetsverdier"},
    {&MsgValueListQuote, "Kvoteverdier"},
    {&MsgFunctionSmoothing, "Utjevning"},
    {&MsgFunctionCrossPoints, "Krysningspunkter"},
    {&MsgToolGridTranspose, "Transponer 3D-rutenett"},
    {&MsgFunctionCompression, "Komprimering"},
    {&MsgToolExtraLegend, "Ekstra forklaring"},
    {&MsgFunctionCLV, "Sluttkursens\rplassering"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Volum-\roscillator"},
    {&MsgToolSeriesAnimation, "Serieanimasjon"},
    {&MsgGalleryPointFigure, "Punkt og figur"},
    {&MsgUp, "Opp"},
    {&MsgDown, "Ned"},
    {&MsgToolGanttDrag, "Gantt-dra"},
    {&MsgXmlFileSource, "XML-fil"},
    {&MsgToolGridBand, "Rutenettbåndverktøy"},
    {&MsgFunctionPerformance, "Avkastning"},
    {&MsgGalleryGauge, "Måler"},
    {&MsgGalleryPageGauges, "Målere"},
    {&MsgValueListEndZ, "Slutt-Z"},
    {&MsgGalleryVector3D, "Vektor 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Tårn"},
    {&MsgSubGallerySingleColor, "Én farge"},
    {&MsgSubGalleryCover, "Dekke"},
    {&MsgSubGalleryCone, "Kjegle"},
    {&MsgConnection, "&Tilkobling:"},
    {&MsgToolPieSlices, "Kakestykker"},
};

}  // namespace

// Both tables sit in an unnamed namespace and can't be reached from another source file, so this
// line has to stay in this one, below them. It stands after the namespace's closing brace so that
// what it defines isn't given internal linkage by that namespace. The first argument, Norwegian,
// is also the prefix of NorwegianTableText and NorwegianMessages; keep the three in step when
// renaming or when copying this file as the start of another language.
PLOTVANE_DEFINE_LANGUAGE(Norwegian, false, true)
