/*
 * Supplies the Swedish wording for the charting program's user interface as constant data, with no
 * logic written out here. The wording comes in two forms: a block of text whose entries are keyed
 * by the English phrase, and an array that ties individual message objects to their Swedish text.
 * Both sit in an unnamed namespace, so they are reachable only from this translation unit, and the
 * macro call at the end is the one place that can pass them on. Many terms occur in both forms,
 * such as "Förklaring" for the legend and "Stapel" for a bar, so a changed term has to be changed
 * in each to keep the interface consistent.
 */
#include "JovSwedish.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char SwedishTableText[] = R"TABLE((NONE)=(ingen)
2D=2D
3 DIMENSIONS=3 dimensioner
3D=3D
3D %=3D %
< BACK=< Tillbaka
ABOVE=Ovanför
ACTIVE=Aktiv
ACUMULATE=Ackumulera
ADD=Lägg till
ADJUST FRAME=Anpassa ram
ALIAS=Alias
ALIGNMENT=Justering
ALL=Alla
ALL POINTS=Alla punkter
ALL SERIES VISIBLE=Alla serier synliga
ALLOW=Tillåt
ALLOW DRAG=Tillåt dragning
ALLOW MOVE=Tillåt flyttning
ALLOW RESIZE=Tillåt storleksändring
ALLOW SCROLL=Tillåt rullning
AMBIENT LIGHT=Omgivningsljus
ANGLE=Vinkel
ANGLE INCREMENT=Vinkelsteg
ANIMATED=Animerad
APPLY=Verkställ
ARABIC=Arabiska
AREA=Yta
AREA LINES=Ytlinjer
ARROW=Pil
ARROW HEAD=Pilspets
ARROW HEIGHT=Pilhöjd
ARROW WIDTH=Pilbredd
ARROWS=Pilar
AS BITMAP=Som bitmapp
ASCENDING=Stigande
AT LABELS ONLY=Endast vid etiketter
AUTO=Auto
AUTO MARK POSITION=Automatisk markeringsposition
AUTOMATIC=Automatisk
AVAILABLE=Tillgängliga
AVAILABLE LANGUAGES=Tillgängliga språk
AVERAGE=Medelvärde
AVG=Medel
AXES=Axlar
AXIS=Axel
AXIS CENTER=Axelns mitt
AXIS INCREMENT=Axelsteg
AXIS MAXIMUM=Axelns maximum
AXIS MAXIMUM AND MINIMUM=Axelns maximum och minimum
AXIS MINIMUM=Axelns minimum
AXIS ORIGIN=Axelns origo
BACK=Bakvägg
BACK DIAG. SMALL=Liten bakåtdiagonal
BACK DIAGONAL=Bakåtdiagonal
BACK IMAGE=Bakgrundsbild
BACKGROUND=Bakgrund
BALANCE=Balans
BAND 1=Band 1
BAND 2=Band 2
BAR=Stapel
BAR SIDE MARGINS=Stapelns sidmarginaler
BEHIND=Bakom
BELOW=Nedanför
BELOW %=Under %
BELOW VALUE=Under värde
BEVEL=Fasning
BEVEL INNER=Inre fasning
BEVEL OUTER=Yttre fasning
BI-MONTHLY=Varannan månad
BINARY=Binär
BORDER=Kantlinje
BORDER EDITOR=Kantlinjeredigerare
BORDERS=Kantlinjer
BOTH=Båda
BOTTOM=Nederkant
BOTTOM TOP=Nedifrån upp
BOX PLOT=Lådagram
BOX SIZE=Lådstorlek
BRAZILIAN=Brasiliansk portugisiska
BROWSE=Bläddra
BRUSH=Pensel
BUBBLE=Bubbla
BUTTON=Knapp
C=C
C LABELS=C-etiketter
C PEN=C-penna
CALC=Beräkna
CALCULATE USING=Beräkna med
CALCULATION=Beräkning
CALLOUT=Pekarlinje
CANCEL=Avbryt
CANDLE=Ljusstake
CANDLE WIDTH=Ljusstakens bredd
CASE SENSITIVE=Skiftlägeskänslig
CATALAN=Katalanska
CENTER=Mitten
CENTERED=Centrerad
CHANGE=Ändra
CHART=Diagram
CHART FROM TEMPLATE (*.JOV FILE)=Diagram från mall (*.jov-fil)
CHART PREVIEW=Förhandsgranskning av diagram
CHART TOOLS GALLERY=Galleri med diagramverktyg
CHECK BOXES=Kryssrutor
CHINESE SIMP.=Kinesiska (förenkl.)
CHINESE TRAD.=Kinesiska (trad.)
CHOOSE A LANGUAGE=Välj ett språk
CHOOSE THE DESIRED CHART TYPE=Välj önskad diagramtyp
CIRCLE=Cirkel
CIRCLED=Cirkelformad
CLICK=Klicka
CLICKABLE=Klickbar
CLIP POINTS=Beskär punkter
CLIPPED=Beskuren
CLOCK=Klocka
CLOCKWISE=Medurs
CLONE=Klona
CLOSE=Stäng
CLOSE CIRCLE=Stäng cirkeln
COLON=Kolon
COLOR=Färg
COLOR EACH=Färga varje
COLOR EACH LINE=Färga varje linje
COLORS=Färger
COMMA=Komma
COMMANDER TEXT HINTS=Tipstexter för kommandofält
COMPLETE R.M.S.=Fullständigt RMS
CONE=Kon
CONFIGURE PLOTVANE COMMANDER=Konfigurera Plotvane Commander
CONNECTING LINES=Förbindelselinjer
CONSTANT=Konstant
CONTINUOUS=Kontinuerlig
COPY=Kopiera
COUNT=Antal
COVER=Täckning
CROSS=Kors
CROSS SMALL=Litet kors
CUBE=Kub
CURRENT PAGE LEGEND=Förklaring för aktuell sida
CURSOR=Markör
CUSTOM=Anpassad
CYLINDER=Cylinder
DAILY (NONE)=Dagligen (ingen)
DANISH=Danska
DARK 3D=Mörk 3D
DARK BAR 3D SIDES=Mörka 3D-sidor på staplar
DARK BORDER=Mörk kantlinje
DASH=Streck
DASH DOT=Streck punkt
DASH DOT DOT=Streck punkt punkt
DATA=Data
DATA SOURCE=Datakälla
DATABASE CHART=Databasdiagram
DATE=Datum
DATETIME=Datum/tid
DATETIME PERIOD=Datum/tid-period
DAY=Dag
DAYS=Dagar
DEFAULT=Standard
DEFAULT ALIGNMENT=Standardjustering
DEFAULT BORDER=Standardkantlinje
DEFAULT COLOR=Standardfärg
DELAY=Fördröjning
DELETE=Ta bort
DELETE ROW=Ta bort rad
DELIMITER=Avgränsare
DEPTH=Djup
DESCENDING=Fallande
DESIRED INCREMENT=Önskat steg
DETAIL=Detalj
DEVIATION=Avvikelse
DIAG. CROSS SMALL=Litet diag. kors
DIAG. SMALL=Liten diagonal
DIAGONAL=Diagonal
DIAGONAL CROSS=Diagonalt kors
DIAMOND=Romb
DIF. LIMIT=Differensgräns
DIRECTION=Riktning
DISTANCE=Avstånd
DIVIDING LINES=Skiljelinjer
DOT=Punkt
DOTFRAME=Punktram
DOWN=Ned
DOWN CLOSE=Stängning ned
DOWN TRIANGLE=Nedåttriangel
DRAG IMAGE=Dra bild
DRAG REPAINT=Rita om vid dragning
DRAG STYLE=Dragstil
DRAW 3D=Rita 3D
DRAW ALL=Rita alla
DRAW BEHIND=Rita bakom
DRAW EVERY=Ritintervall
DRAW LINE=Rita linje
DRAW STYLE=Ritstil
DRAWING MODE=Ritläge
DUTCH=Nederländska
E=E
EDIT=Redigera
EDIT LEGEND=Redigera förklaring
ELEVATION=Höjdvinkel
ELLIPSE=Ellips
ENABLE DRAWING=Aktivera ritning
ENABLE PIE EXPLODING=Tillåt utbrutna sektorer
ENABLE SELECT=Tillåt val
END=Slut
END %=Slut %
END POINT=Slutpunkt
END VALUE=Slutvärde
ENGLISH=Engelska
ENTER DATE=Ange datum
ENTER TIME=Ange tid
ERROR=Fel
ERROR WIDTH=Felbredd
EVERY NUMBER OF POINTS=Varje antal punkter
EVERY RANGE=Varje intervall
EXACT DATE TIME=Exakt datum/tid
EXCEL=Excel
EXECUTE !=Kör!
EXP. LINE=Exp. linje
EXPLODE=Bryt ut
EXPLODE BIGGEST=Bryt ut största
EXPONENTIAL=Exponentiell
EXPORT=Exportera
EXPORT DIALOG=Exportdialog
EXTENDED=Utökad
FACTOR=Faktor
FAST LINE=Snabb linje
FIELDS=Fält
FIFTEEN MINUTES=Femton minuter
FIFTEEN SECONDS=Femton sekunder
FILE=Fil
FILE SIZE=Filstorlek
FILL 10%=Fyllning 10%
FILL 20%=Fyllning 20%
FILL 40%=Fyllning 40%
FILL 60%=Fyllning 60%
FILL 80%=Fyllning 80%
FINANCIAL=Finansiell
FINNISH=Finska
FIRST=Första
FIVE MINUTES=Fem minuter
FIVE SECONDS=Fem sekunder
FLAT=Platt
FOCUS=Fokus
FOLLOW MOUSE=Följ musen
FONT=Teckensnitt
FONT 3D DEPTH=3D-djup för teckensnitt
FONT OUTLINES=Teckenkonturer
FONT SERIES COLOR=Text i seriefärg
FOOT=Sidfot
FORMAT=Format
FORMATS=Format
FOUR MONTHS=Fyra månader
FRAME=Ram
FRENCH=Franska
FROM BOTTOM LEFT=Från nedre vänster
FROM CENTER=Från mitten
FROM TOP LEFT=Från övre vänster
FULL REPAINT=Fullständig omritning
FUNCTION=Funktion
FUNCTIONS=Funktioner
GALICIAN=Galiciska
GALLERY=Galleri
GANTT=Gantt
GENERAL=Allmänt
GERMAN=Tyska
GLOBAL=Global
GRADIENT=Toning
GRADIENT EDITOR=Toningsredigerare
GRAY SCALE=Gråskala
GRID=Rutnät
GRID 3D=3D-rutnät
GRID 3D SERIES=3D-rutnätsserie
GRID SIZE=Rutnätsstorlek
GROUP=Grupp
GROUP BY=Gruppera efter
GROUP SLICES=Gruppera sektorer
HALF MONTH=Halv månad
HEAD=Huvud
HEADER=Rubrik
HEBREW=Hebreiska
HEIGHT=Höjd
HEIGHT 3D=3D-höjd
HELP=Hjälp
HIGH=Högsta
HIGH-LOW=Högsta-lägsta
HISTOGRAM=Histogram
HOLE %=Hål %
HORIZ=Vågr.
HORIZ. LINE=Vågr. linje
HORIZ. OFFSET=Vågr. förskjutning
HORIZ. SIZE=Vågr. storlek
HORIZ. SMALL=Liten vågrät
HORIZONTAL=Vågrät
HORIZONTAL AREA=Vågrät yta
HORIZONTAL AXIS=Vågrät axel
HORIZONTAL BAR=Vågrät stapel
HORIZONTAL LINE=Vågrät linje
HOUR=Timme
HOURS=Timmar
HTML TABLE=HTML-tabell
HUNGARIAN=Ungerska
IGNORE NULLS=Ignorera nollvärden
IMAG. SYMBOL=Bildsymbol
IMAGE=Bild
INCLUDE=Inkludera
INCLUDE NULL VALUES=Inkludera nollvärden
INCLUDE SERIES DATA=Inkludera seriedata
INCREMENT=Steg
INDONESIAN=Indonesiska
INFLATE MARGINS=Utöka marginaler
INNER=Inre
INSERT=Infoga
INSIDE=Inuti
INTENSITY=Intensitet
INTER-CHAR SPACING=Teckenavstånd
INTERPOLATE=Interpolera
INVERT. PYRAMID=Omv. pyramid
INVERT. TRIANGLE=Omv. triangel
INVERTED=Omvänd
INVERTED SCROLL=Omvänd rullning
IRREGULAR=Oregelbunden
ITALIAN=Italienska
JAPANESE=Japanska
JOIN=Sammanfoga
JOVFONT EDITOR=JovFont-redigerare
JOVOPENGL EDITOR=JovOpenGL-redigerare
JOVPREVIEW EDITOR=JovPreview-redigerare
KEEP ASPECT RATIO=Behåll proportioner
KOREAN=Koreanska
LABEL=Etikett
LABEL AND PERCENT=Etikett och procent
LABEL AND PERCENT TOTAL=Etikett och procent av totalt
LABEL AND VALUE=Etikett och värde
LABEL ON AXIS=Etikett på axel
LABELS=Etiketter
LANDSCAPE=Liggande
LAST=Sista
LAST VALUES=Sista värden
LEFT=Vänster
LEFT AND RIGHT=Vänster och höger
LEFT BOTTOM=Vänster nederkant
LEFT PERCENT=Vänster procent
LEFT RIGHT=Vänster höger
LEFT TOP=Vänster överkant
LEFT TRIANGLE=Vänstertriangel
LEFT VALUE=Vänster värde
LEGEND=Förklaring
LEGEND EVERY=Förklaringsintervall
LEGEND STYLE=Förklaringsstil
LEN=Längd
LENGTH=Längd
LEVEL=Nivå
LEVELS=Nivåer
LEVELS POSITION=Nivåernas position
LIGHT 0=Ljus 0
LIGHT 1=Ljus 1
LIGHT 2=Ljus 2
LINE=Linje
LINE MODE=Linjeläge
LINES=Linjer
LOAD=Läs in
LOG BASE=Logaritmbas
LOGARITHMIC=Logaritmisk
LOW=Lägsta
LOWER=Nedre
LOWERED=Nedsänkt
MACD=MACD
MANUAL=Manuell
MARGIN=Marginal
MARGINS=Marginaler
MARGINS (%)=Marginaler (%)
MARK=Markering
MARKS=Markeringar
MAXIMUM=Maximum
MEDIAN=Median
MIDDLE=Mitt
MIN. SEPARATION %=Min. avstånd %
MINIMUM=Minimum
MINIMUM PIXELS=Minsta antal bildpunkter
MINOR=Delstreck
MINUTES=Minuter
MONTH=Månad
MONTHLY=Månatlig
MONTHS=Månader
MORE=Mer
MOUSE ACTION=Musåtgärd
MOUSE BUTTON=Musknapp
MOVE=Flytta
MSEC.=ms
MULTI LINE=Flera rader
MULTI-LINE=Flerradig
MULTIPLE AREAS=Flera ytor
MULTIPLE BAR=Flera staplar
NATIVE=Eget format
NEW=Ny
NEXT=Nästa
NEXT >=Nästa >
NO LIMIT DRAG=Obegränsad dragning
NO MIDDLE=Ingen mitt
NON DATABASE CHART=Diagram utan databas
NONE=Ingen
NORMAL=Normal
NORWEGIAN=Norska
NOTHING=Ingenting
NUM. POINTS=Antal punkter
NUMBER=Tal
NUMBER OF HEADER LINES=Antal rubrikrader
NUMBER OF POINTS=Antal punkter
NUMBER OF SAMPLE VALUES=Antal exempelvärden
OF=av
OFFSET=Förskjutning
OFFSET %=Förskjutning %
OK=OK
ONE DAY=En dag
ONE HOUR=En timme
ONE MILLISECOND=En millisekund
ONE MINUTE=En minut
ONE MONTH=En månad
ONE SECOND=En sekund
ONE WEEK=En vecka
ONE YEAR=Ett år
OPEN CLOSE=Öppning/stängning
OPEN PLOTVANE TEMPLATE FILE FROM=Öppna Plotvane-mallfil från
OPTIONS=Alternativ
ORIENTATION=Orientering
ORIGIN=Origo
ORTHOGONAL=Ortogonal
OTHER=Övrigt
OTHER SIDE=Andra sidan
OUTLINE=Kontur
OUTLINE GRADIENT=Konturtoning
OVERLAP=Överlappning
PAGING=Sidindelning
PALE=Blek
PALETTE=Palett
PANEL=Panel
PANEL EDITOR=Panelredigerare
PATTERN=Mönster
PATTERN COLOR EDITOR=Redigerare för mönsterfärg
PATTERNS=Mönster
PEN=Penna
PERCENT=Procent
PERCENT TOTAL=Procent av totalt
PERCENTAGE=Procentandel
PERCENTS=Procent
PERIOD=Period
PERIOD 1=Period 1
PERIOD 2=Period 2
PERIOD 3=Period 3
PERSISTENT=Beständig
PERSPECTIVE=Perspektiv
PICTURE=Bild
PIE=Tårta
PIE SERIES=Tårtserie
PIXELS=Bildpunkter
PLAIN=Enkel
PLOTVANE GALLERY=Plotvane-galleri
PLOTVANE PRINT PREVIEW=Plotvane-förhandsgranskning
PLOTVANE QEN GALLERY=Plotvane Qen-galleri
PLOTVANE WIZARD=Plotvane-guide
POINT=Punkt
POINT  FIGURE=Punkt och figur
POINT COLORS=Punktfärger
POINT INDEX=Punktindex
POINT LABELS=Punktetiketter
POINTER=Punktsymbol
POINTS=Punkter
POINTS PER PAGE=Punkter per sida
POLAR=Polär
POLISH=Polska
PORTRAIT=Stående
PORTUGUESE=Portugisiska
POSITION=Position
POSITION %=Position %
POSITION OFFSET %=Positionsförskjutning %
POST=Spara post
PREVIEW=Förhandsgranskning
PRINT=Skriv ut
PRINT PREVIEW=Förhandsgranska
PRINTER=Skrivare
PRIOR=Föregående
PROPORTIONAL=Proportionell
PYRAMID=Pyramid
QUARTER=Kvartal
QUARTERLY=Kvartalsvis
R LABELS=R-etiketter
R PEN=R-penna
RADIAL=Radiell
RADIAL OFFSET=Radiell förskjutning
RADIUS=Radie
RADIUS INCREMENT=Radiesteg
RAISED=Upphöjd
RANDOM=Slumpmässig
RANGE=Intervall
RECT. GRADIENT=Rekt. toning
RECTANGLE=Rektangel
REMOVE CUSTOM COLORS=Ta bort anpassade färger
RESET MARGINS=Återställ marginaler
RESET POSITIONS=Återställ positioner
RESIZE CHART=Ändra diagrammets storlek
RESIZE PIXELS TOLERANCE=Tolerans för storleksändring (bildpunkter)
REVERSAL AMOUNT=Vändningsbelopp
RIGHT=Höger
RIGHT BOTTOM=Höger nederkant
RIGHT LEFT=Höger vänster
RIGHT PERCENT=Höger procent
RIGHT TOP=Höger överkant
RIGHT TRIANGLE=Högertriangel
RIGHT VALUE=Höger värde
ROMAN=Romerska
ROTATED=Roterad
ROTATION=Rotation
ROUND=Rund
ROUND BORDER=Rundad kantlinje
ROUND FIRST=Avrunda första
ROUND FRAME=Rundad ram
ROUND RECTANGLE=Rundad rektangel
RUSSIAN=Ryska
SAVE=Spara
SCALE LAST PAGE=Skala sista sidan
SCALES=Skalor
SCROLL=Rullning
SECONDS=Sekunder
SELECT A CHART STYLE=Välj en diagramstil
SELECT A DATABASE TABLE=Välj en databastabell
SELECT A TEXT LABELS FIELD=Välj ett fält för textetiketter
SELECT THE DESIRED FIELDS TO CHART=Välj fälten som ska visas i diagrammet
SELECTED=Vald
SELF STACK=Självstaplad
SEND=Skicka
SEPARATION=Separation
SEPARATOR=Skiljetecken
SERIES=Serie
SERIES DATASOURCE TEXT EDITOR=Textredigerare för seriens datakälla
SERIES NAMES=Serienamn
SERIES VALUES=Serievärden
SETUP=Inställningar
SHADOW=Skugga
SHADOW EDITOR=Skuggredigerare
SHAPE=Form
SHAPES=Former
SHININESS=Glans
SHOW CLOSE=Visa stängning
SHOW COLORS=Visa färger
SHOW IMAGE=Visa bild
SHOW IN LEGEND=Visa i förklaring
SHOW LABELS=Visa etiketter
SHOW LEGEND=Visa förklaring
SHOW MARKS=Visa markeringar
SHOW MONTHS=Visa månader
SHOW NEXT BUTTON=Visa knappen Nästa
SHOW OPEN=Visa öppning
SHOW PAGE NUMBER=Visa sidnummer
SHOW PREVIOUS BUTTON=Visa knappen Föregående
SHOW TODAY=Visa idag
SHOW WEEKDAYS=Visa veckodagar
SHOW X VALUES=Visa X-värden
SIDE=Bredvid
SIDE ALL=Alla bredvid
SIDE BRUSH=Sidpensel
SIDE LINES=Sidlinjer
SINGLE=Enskild
SIX HOURS=Sex timmar
SIX MONTHS=Sex månader
SIZE=Storlek
SIZE %=Storlek %
SLOVENE=Slovenska
SMALL DOT=Liten punkt
SMITH=Smith
SMOOTH=Utjämna
SMOOTH PALETTE=Mjuk palett
SMOOTH SHADING=Mjuk skuggning
SNAP=Fäst
SOLID=Heldragen
SORT=Sortera
SORT BY=Sortera efter
SOURCE=Källa
SOURCE SERIES=Källserie
SPACE=Blanksteg
SPANISH=Spanska
SQLITE=SQLite
SQUARE=Kvadrat
SQUARED=Kvadratisk
STACK=Stapling
STACK 100%=Stapling 100%
STACK GROUP=Staplingsgrupp
STACKED=Staplad
STACKED 100%=Staplad 100%
STAIRS=Trappsteg
STANDARD=Standard
STAR=Stjärna
START=Start
START %=Start %
START AT MIN. VALUE=Börja vid minvärde
START VALUE=Startvärde
START X=Start X
STATS=Statistik
STEP=Steg
STEPS=Steg
STICK=Pinne
STRETCH=Sträck ut
STRONG=Stark
STYLE=Stil
SUBFOOT=Undersidfot
SUBTITLE=Undertitel
SUM=Summa
SUNDAY=Söndag
SWAP=Byt plats
SWEDISH=Svenska
SYMBOLS=Symboler
T=T
TAB=Tabb
TABLE=Tabell
TEN MINUTES=Tio minuter
TEN SECONDS=Tio sekunder
TEXT=Text
TEXT ALIGNMENT=Textjustering
TEXT SIZE=Textstorlek
TEXT STYLE=Textstil
THIRTY MINUTES=Trettio minuter
THIRTY SECONDS=Trettio sekunder
THREE DAYS=Tre dagar
THREE MONTHS=Tre månader
TICKS=Skalstreck
TILE=Sida vid sida
TILED=Upprepad
TIME=Tid
TITLE=Titel
TITLES=Titlar
TODAY=Idag
TOOLS=Verktyg
TOP=Överkant
TOP AND BOTTOM=Över- och nederkant
TOP BOTTOM=Uppifrån ned
TOTAL ANGLE=Total vinkel
TRAILING=Senaste
TRAILING DAYS=Senaste dagarna
TRANSPARENCY=Genomskinlighet
TRANSPARENT=Genomskinlig
TRANSPOSE NOW=Transponera nu
TRIANGLE=Triangel
TURKISH=Turkiska
TWELVE HOURS=Tolv timmar
TWO DAYS=Två dagar
TWO HOURS=Två timmar
TWO MONTHS=Två månader
UKRAINIAN=Ukrainska
UNITS=Enheter
UP=Upp
UP CLOSE=Stängning upp
UPPER=Övre
UPPERCASE=Versaler
USE ORIGIN=Använd origo
USE PALETTE MINIMUM=Använd palettens minimum
VALUE=Värde
VALUE SOURCE=Värdekälla
VALUES=Värden
VALUES FORMAT=Värdeformat
VERT=Lodr.
VERT. OFFSET=Lodr. förskjutning
VERT. SIZE=Lodr. storlek
VERT. SPACING=Lodr. avstånd
VERTICAL=Lodrät
VERTICAL AXIS=Lodrät axel
VERTICAL LINE=Lodrät linje
VERTICAL POSITION=Lodrät position
VERTICAL SMALL=Liten lodrät
VIEW MARGINS=Visa marginaler
VISIBLE=Synlig
VISIBLE WALLS=Synliga väggar
VOLUME=Volym
VOLUME SERIES=Volymserie
WALLS=Väggar
WEB URL=Webbadress
WEEK=Vecka
WEEKDAY=Veckodag
WEEKDAYS=Veckodagar
WEEKLY=Veckovis
WEIGHT=Vikt
WEIGHTED=Viktad
WEIGHTED BY INDEX=Viktad efter index
WHISKER=Morrhår
WIDTH=Bredd
WIDTH %=Bredd %
WIDTH UNITS=Breddenheter
WIND ROSE=Vindros
WIREFRAME=Trådram
WITHIN=Inom
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X och procent
X AND VALUE=X och värde
X AND Y VALUES=X- och Y-värden
X VALUE=X-värde
XML=XML
XYZ SERIES=XYZ-serie
Y=Y
YEAR=År
YEARLY=Årlig
Z=Z
Z %=Z %
ZIG ZAG=Sicksack
ZOOM=Zoom
ZOOM TEXT=Zooma text
ENHANCED=Förbättrad)TABLE";

// Each row names its message by address, so a misspelt name fails to compile and a row's meaning
// does not depend on its position. Placeholders must keep the type and order of the arguments:
// "Felkod %d vid hämtning: %s" needs the number before the text. A doubled percent sign prints
// one, so "Zoom: %d %%" with 50 gives "Zoom: 50 %". The \r splits a caption over two lines, &
// marks the shortcut letter, and | separates a file filter's description from its pattern. Leading
// or trailing blanks, as in "Segment ", are part of the text. Number patterns such as "#,##0.###"
// and numeric texts such as "414" are not wording to translate.
const TLanguageMessage SwedishMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 Plotvanes upphovspersoner."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "Första förklaringsvärdet måste vara > 0"},
    {&MsgLegendColorWidthInvalid, "Förklaringens färgbredd måste vara > 0%"},
    {&MsgNoParentChartForDataSource, "Inget ParentChart att validera DataSource mot"},
    {&MsgNoValidDataSource, "Ingen giltig DataSource: %s"},
    {&MsgFillSampleValuesCount, "FillSampleValues NumValues måste vara > 0"},
    {&MsgDateTimeAxisLogarithmic, "En datum/tid-axel kan inte vara logaritmisk"},
    {&MsgLogarithmicAxisNegative, "Min- och maxvärden för en logaritmisk axel bör vara >= 0"},
    {&MsgLabelsSeparationInvalid, "Etiketternas avstånd i % måste vara större än 0"},
    {&MsgAxisIncrementNegative, "Axelns steg måste vara >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Axelns minimivärde måste vara <= maximum"},
    {&MsgAxisMaximumBelowMinimum, "Axelns maximivärde måste vara >= minimum"},
    {&MsgAxisLogarithmicBaseTooSmall, "Axelns logaritmbas bör vara >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage måste vara >= 0"},
    {&Msg3DPercentRange, "3D-effektens procent måste vara mellan %d och %d"},
    {&MsgCircularSeriesDependences, "Cirkulära beroenden mellan serier är inte tillåtna"},
    {&Msg16kColorsRequired, "16k färger eller fler krävs för bättre utseende"},
    {&MsgPercentOfTotal, "%s av %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rav %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Axeltitel"},
    {&MsgAxisLabels, "Axeletiketter"},
    {&MsgRefreshIntervalRange, "Uppdateringsintervallet måste vara mellan 0 och 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart är inte jag själv!"},
    {&MsgGalleryLine, "Linje"},
    {&MsgGalleryPoint, "Punkt"},
    {&MsgGalleryArea, "Yta"},
    {&MsgGalleryBar, "Stapel"},
    {&MsgGalleryHorizontalBar, "Vågrät\rstapel"},
    {&MsgSubGalleryStack, "Stapling"},
    {&MsgGalleryPie, "Tårta"},
    {&MsgCircled, "Cirkelformad"},
    {&MsgGalleryFastLine, "Snabb linje"},
    {&MsgGalleryHorizontalLine, "Vågrät\rlinje"},
    {&MsgSampleCars, "Bilar"},
    {&MsgSamplePhones, "Telefoner"},
    {&MsgSampleTables, "Bord"},
    {&MsgSampleMonitors, "Bildskärmar"},
    {&MsgSampleLamps, "Lampor"},
    {&MsgSampleKeyboards, "Tangentbord"},
    {&MsgSampleBikes, "Cyklar"},
    {&MsgSampleChairs, "Stolar"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Redigerar %s"},
    {&MsgGalleryPageStandard, "Standard"},
    {&MsgGalleryPageExtended, "Utökad"},
    {&MsgFunctions, "Funktioner"},
    {&MsgEditChart, "&Redigera diagram..."},
    {&MsgPrintPreviewMenu, "&Förhandsgranska..."},
    {&MsgExportChart, "E&xportera diagram..."},
    {&MsgCustomAxes, "Anpassade axlar..."},
    {&MsgInvalidEditorClass, "%s: Ogiltig redigerarklass: %s"},
    {&MsgHasNoEditorDialog, "%s: har ingen redigeringsdialog"},
    {&MsgGalleryArrow, "Pil"},
    {&MsgFinish, "&Slutför"},
    {&MsgNextButton, "&Nästa >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Design"},
    {&MsgSampleTaskPrototyping, "Prototyper"},
    {&MsgSampleTaskDevelopment, "Utveckling"},
    {&MsgSampleTaskSales, "Försäljning"},
    {&MsgSampleTaskMarketing, "Marknadsföring"},
    {&MsgSampleTaskTesting, "Testning"},
    {&MsgSampleTaskManufac, "Tillverkn."},
    {&MsgSampleTaskDebugging, "Felsökning"},
    {&MsgSampleTaskNewVersion, "Ny version"},
    {&MsgSampleTaskBanking, "Bankärenden"},
    {&MsgChangeSeriesTitle, "Ändra seriens titel"},
    {&MsgNewSeriesTitle, "Ny titel för serien:"},
    {&MsgDateTime, "Datum/tid"},
    {&MsgTopAxis, "Övre axel"},
    {&MsgBottomAxis, "Nedre axel"},
    {&MsgLeftAxis, "Vänster axel"},
    {&MsgRightAxis, "Höger axel"},
    {&MsgDeleteQuery, "Ta bort %s?"},
    {&MsgDateTimeFormat, "Datum/tid-for&mat:"},
    {&MsgDefault, "Standard: "},
    {&MsgValuesFormat, "Värdefor&mat:"},
    {&MsgMaximum, "Maximum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Önskat steg för %s"},
    {&MsgIncorrectValueReason, "Felaktigt värde. Orsak: %s"},
    {&MsgEnterDaysTimeHint, "Ange [antal dagar] [hh:mm:ss]"},
    {&MsgApplyChanges, "Verkställ ändringar?"},
    {&MsgSelectedSeries, "(Vald serie)"},
    {&MsgRefreshData, "&Uppdatera data"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Addera"},
    {&MsgFunctionSubtract, "Subtrahera"},
    {&MsgFunctionMultiply, "Multiplicera"},
    {&MsgFunctionDivide, "Dividera"},
    {&MsgFunctionHigh, "Högsta"},
    {&MsgFunctionLow, "Lägsta"},
    {&MsgFunctionAverage, "Medelvärde"},
    {&MsgGalleryShape, "Form"},
    {&MsgGalleryBubble, "Bubbla"},
    {&MsgCopy, "Kopiera"},
    {&MsgNone, "(ingen)"},
    {&MsgPrivateDeclarations, "{ Privata deklarationer }"},
    {&MsgPublicDeclarations, "{ Publika deklarationer }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Symbolens storlek måste vara större än noll"},
    {&MsgAboutMenu, "&Om Plotvane..."},
    {&MsgAdditional, "Ytterligare"},
    {&MsgDataControls, "Datakontroller"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Datamängd"},
    {&MsgDatasetLabel, "&Datamängd:"},
    {&MsgSingleRecord, "Enskild post"},
    {&MsgDataSource, "Data&källa:"},
    {&MsgSummary, "Sammanfattning"},
    {&MsgFunctionPeriodNegative, "Funktionens period bör vara >= 0"},
    {&MsgBusiness, "Affärer"},
    {&MsgWizardTitle, "Plotvane-guide"},
    {&MsgClear, "&Rensa"},
    {&MsgBrowse, "&Bläddra..."},
    {&MsgConfirmCloseWizard, "Vill du verkligen stänga Plotvane-guiden?"},
    {&MsgFieldNotFound, "Fältet %s finns inte"},
    {&MsgDepthAxis, "Djupaxel"},
    {&MsgOther, "Övrigt"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Tårta"},
    {&MsgValueListBar, "Stapel"},
    {&MsgValueListAngle, "Vinkel"},
    {&MsgValueListStart, "Start"},
    {&MsgValueListEnd, "Slut"},
    {&MsgValueListNextTask, "Nästa uppgift"},
    {&MsgValueListRadius, "Radie"},
    {&MsgValueListEndX, "Slut-X"},
    {&MsgValueListEndY, "Slut-Y"},
    {&MsgLegend, "Förklaring"},
    {&MsgTitle, "Titel"},
    {&MsgFooter, "Sidfot"},
    {&MsgPeriod, "Period"},
    {&MsgPeriodRange, "Periodintervall"},
    {&MsgCalculateEvery, "Beräkna %s var:"},
    {&MsgSmallDots, "Små punkter"},
    {&MsgInvalidChartFile, "Ogiltigt diagram i *.jov-filen"},
    {&MsgWrongChartFileFormat, "Fel format på *.jov-filen"},
    {&MsgEmptyChartFile, "Tom *.jov-fil"},
    {&MsgChartAxes, "Diagrammets axlar"},
    {&MsgChartAxesPropertiesEvents, "Egenskaper och händelser för diagrammets axlar"},
    {&MsgChartWalls, "Diagrammets väggar"},
    {&MsgChartWallsPropertiesEvents, "Egenskaper och händelser för diagrammets väggar"},
    {&MsgChartTitles, "Diagrammets titlar"},
    {&MsgChartTitlesPropertiesEvents, "Egenskaper och händelser för diagrammets titlar"},
    {&MsgChart3D, "Diagram 3D"},
    {&MsgChart3DPropertiesEvents, "Egenskaper och händelser för diagrammets 3D"},
    {&MsgCustom, "Anpassad "},
    {&MsgSeries, "Serie"},
    {&MsgSeriesMenu, "Serie..."},
    {&MsgPage, "Sida %d av %d"},
    {&MsgBytes, "%d byte"},
    {&MsgNavigatorHintFirst, "Första"},
    {&MsgNavigatorHintPrior, "Föregående"},
    {&MsgNavigatorHintNext, "Nästa"},
    {&MsgNavigatorHintLast, "Sista"},
    {&MsgNavigatorHintInsert, "Infoga"},
    {&MsgNavigatorHintDelete, "Ta bort"},
    {&MsgNavigatorHintEdit, "Redigera"},
    {&MsgNavigatorHintPost, "Spara post"},
    {&MsgNavigatorHintCancel, "Avbryt"},
    {&MsgAll, "(alla)"},
    {&MsgIndex, "Index"},
    {&MsgText, "Text"},
    {&MsgExportAsBitmap, "som &bitmapp"},
    {&MsgBitmapFilter, "Bitmappar (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "som &metafil"},
    {&MsgMetafileFilter, "Förbättrade metafiler (*.emf)|*.emf|Metafiler (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Egenskapen Panel är inte angiven i exportformatet"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Ingen kantlinje"},
    {&MsgSubGalleryDotted, "Prickad"},
    {&MsgSubGalleryColors, "Färger"},
    {&MsgSubGalleryFilled, "Fylld"},
    {&MsgSubGalleryMarks, "Markeringar"},
    {&MsgSubGalleryStairs, "Trappsteg"},
    {&MsgSubGalleryPoints, "Punkter"},
    {&MsgSubGalleryHeight, "Höjd"},
    {&MsgSubGalleryHollow, "Ihålig"},
    {&MsgSubGalleryPoint2D, "Punkt 2D"},
    {&MsgSubGalleryTriangle, "Triangel"},
    {&MsgSubGalleryStar, "Stjärna"},
    {&MsgSubGalleryCircle, "Cirkel"},
    {&MsgSubGalleryDownTri, "Nedåttri."},
    {&MsgSubGalleryCross, "Kors"},
    {&MsgSubGalleryDiamond, "Romb"},
    {&MsgSubGalleryNoLines, "Inga linjer"},
    {&MsgSubGalleryStack100Percent, "Stapling 100%"},
    {&MsgSubGalleryPyramid, "Pyramid"},
    {&MsgSubGalleryEllipse, "Ellips"},
    {&MsgSubGalleryInvPyramid, "Omv. pyramid"},
    {&MsgSubGallerySides, "Sidor"},
    {&MsgSubGallerySideAll, "Alla bredvid"},
    {&MsgSubGalleryPatterns, "Mönster"},
    {&MsgSubGalleryExploded, "Utbruten"},
    {&MsgSubGalleryShadow, "Skugga"},
    {&MsgSubGallerySemiPie, "Halvtårta"},
    {&MsgSubGalleryRectangle, "Rektangel"},
    {&MsgSubGalleryVertLine, "Lodr. linje"},
    {&MsgSubGalleryHorizLine, "Vågr. linje"},
    {&MsgSubGalleryLine, "Linje"},
    {&MsgSubGalleryCube, "Kub"},
    {&MsgSubGalleryDiagCross, "Diag. kors"},
    {&MsgTempFolderNotFound, "Det går inte att hitta mappen för temporära filer"},
    {&MsgTempFileNotCreated, "Det går inte att skapa en temporär fil"},
    {&MsgMailMapiError, "Det går inte att e-posta Plotvane. MAPI-fel: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Ta bort i serie: ValueIndex %d utanför gränserna (0 till %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Ingen serie vald"},
    {&MsgDownloadChartError, "Felkod %d vid hämtning av diagram från URL: %s"},
    {&MsgDownloadSeriesDataError, "Felkod %d vid hämtning av seriedata från URL: %s"},
    {&MsgExportAsJpeg, "som &JPEG"},
    {&MsgJpegFilter, "JPEG-filer (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "som &GIF"},
    {&MsgGifFilter, "GIF-filer (*.gif)|*.gif"},
    {&MsgExportAsPng, "som &PNG"},
    {&MsgPngFilter, "PNG-filer (*.png)|*.png"},
    {&MsgExportAsPcx, "som PC&X"},
    {&MsgPcxFilter, "PCX-filer (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "som &VML (HTM)"},
    {&MsgVmlFilter, "VML-filer (*.htm)|*.htm"},
    {&MsgLanguage, "&Språk..."},
    {&MsgSubGalleryGradient, "Toning"},
    {&MsgConfirmSave, "Vill du spara %s?"},
    {&MsgProperty, "Egenskap"},
    {&MsgValue, "Värde"},
    {&MsgYes, "Ja"},
    {&MsgNo, "Nej"},
    {&MsgImage, "(bild)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Det går inte att importera Plotvane från %s"},
    {&MsgPrintPreviewCommand, "&Förhandsgranska..."},
    {&MsgExport, "E&xportera..."},
    {&MsgImport, "&Importera..."},
    {&MsgHelp, "&Hjälp..."},
    {&MsgAboutCommand, "&Om Plotvane..."},
    {&MsgDownloadError, "Plotvane: Felkod %d vid hämtning: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvanes DataSource är varken en serie eller ett RecordSet"},
    {&MsgInvalidSeriesType, "Ogiltig serietyp"},
    {&MsgInvalidAxisType, "Ogiltig axeltyp"},
    {&MsgConfirmDelete, "Vill du verkligen ta bort %s?"},
    {&MsgNoDefaultPrinter, "Ingen standardskrivare är installerad."},
    {&MsgPictureNotValid, "Bilden är ogiltig"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "som P&DF"},
    {&MsgPdfFilter, "PDF-filer (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "som PostScript"},
    {&MsgPostScriptFilter, "PostScript-filer (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Vågrät\ryta"},
    {&MsgSubGallerySelfStacked, "Självstaplad"},
    {&MsgSubGalleryDarkBorder, "Mörk kantlinje"},
    {&MsgSelectDatabaseFolder, "Välj databasmapp"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polär"},
    {&MsgGalleryCandle, "Ljusstake"},
    {&MsgGalleryVolume, "Volym"},
    {&MsgGallerySurface, "Yta 3D"},
    {&MsgGalleryContour, "Konturer"},
    {&MsgGalleryBezier, "Bezier"},
    {&MsgGalleryPoint3D, "Punkt 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Ring"},
    {&MsgCursor, "Markör"},
    {&MsgGalleryBar3D, "Stapel 3D"},
    {&MsgGalleryBigCandle, "Stor ljusstake"},
    {&MsgGalleryLinePoint, "Linje och punkt"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Vattenfall"},
    {&MsgGalleryWindRose, "Vindros"},
    {&MsgGalleryClock, "Klocka"},
    {&MsgGalleryColorGrid, "Färgrutnät"},
    {&MsgGalleryBoxPlot, "Lådagram"},
    {&MsgGalleryHorizBoxPlot, "Vågrätt\rlådagram"},
    {&MsgGalleryBarJoin, "Sammanfogade staplar"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pyramid"},
    {&MsgGalleryMap, "Karta"},
    {&MsgPolynomialDegreeRange, "Polynomets gradtal måste vara mellan 1 och 20"},
    {&MsgAnswerVectorIndexRange, "Svarsvektorns index måste vara mellan 1 och %d"},
    {&MsgCannotProcessFitting, "Det går inte att utföra kurvanpassningen"},
    {&MsgPeriodNegative, "Perioden måste vara >= 0"},
    {&MsgExpAverageWeightRange, "ExpAverage-vikten måste vara mellan 0 och 1"},
    {&MsgGalleryErrorBar, "Felstapel"},
    {&MsgGalleryError, "Fel"},
    {&MsgGalleryHighLow, "Högsta-lägsta"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum-\rkvot"},
    {&MsgFunctionExpAverage, "Exponentiellt\rmedelvärde"},
    {&MsgFunctionMovingAverage, "Glidande\rmedelvärde"},
    {&MsgFunctionExpMovingAverage, "Exp. glidande\rmedelvärde"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Kurvanpassning"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Exponentiell\rtrend"},
    {&MsgFunctionLogTrend, "Logaritmisk\rtrend"},
    {&MsgFunctionCumulative, "Kumulativ"},
    {&MsgFunctionStdDeviation, "Standard-\ravvikelse"},
    {&MsgFunctionBollinger, "Bollinger-\rband"},
    {&MsgFunctionRMS, "Kvadratiskt\rmedelvärde"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stokastisk"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Antal"},
    {&MsgOpenChartFile, "Öppna Plotvane..."},
    {&MsgSaveChartFile, "Spara Plotvane..."},
    {&MsgChartFilesDescription, "Plotvane Qen-filer"},
    {&MsgGalleryPageOther, "Övrigt"},
    {&MsgGalleryPageStats, "Statistik"},
    {&MsgSeriesEditorFormNotFound, "Det går inte att hitta serieredigerarens formulär: %s"},
    {&MsgValueListDate, "Datum"},
    {&MsgValueListOpen, "Öppning"},
    {&MsgValueListHigh, "Högsta"},
    {&MsgValueListLow, "Lägsta"},
    {&MsgValueListClose, "Stängning"},
    {&MsgValueListOffset, "Förskjutning"},
    {&MsgValueListStdError, "Standardfel"},
    {&MsgGalleryGrid3D, "Rutnät 3D"},
    {&MsgBezierPointsInvalid, "Antalet Bezierpunkter bör vara > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Redigera"},
    {&MsgCommanderPrint, "Skriv ut"},
    {&MsgCommanderCopy, "Kopiera"},
    {&MsgCommanderSave, "Spara"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotation: %d° Höjdvinkel: %d°"},
    {&MsgCommanderRotate, "Rotera"},
    {&MsgCommanderOffsetStatus, "Vågr. förskjutning: %d Lodr. förskjutning: %d"},
    {&MsgCommanderMove, "Flytta"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zooma"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Djup"},
    {&MsgCommanderChart, "Diagram"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Dra %s för att rotera"},
    {&MsgCommanderDragMove, "Dra %s för att flytta"},
    {&MsgCommanderDragZoom, "Dra %s för att zooma"},
    {&MsgCommanderDragDepth, "Dra %s för att ändra 3D-djupet"},
    {&MsgCommanderDragZoomScroll, "Dra med vänster knapp för att zooma, höger knapp för att rulla"},
    {&MsgCommanderDragPieSlice, "Dra en sektor för att bryta ut den"},
    {&MsgCommanderSliceStatus, "Sektor: %d Utbruten: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Antalet punkter måste vara >= 4"},
    {&MsgTriSurfaceColinear, "Alla datapunkter ligger på en linje"},
    {&MsgTriSurfaceSimilarPoints, "Liknande punkter - kan inte utföras"},
    {&MsgGalleryTriSurface, "Triangelyta"},
    {&MsgAllSeries, "Alla serier"},
    {&MsgEditMenu, "Redigera"},
    {&MsgGalleryPageFinancial, "Finansiell"},
    {&MsgToolCursor, "Markör"},
    {&MsgToolDragMarks, "Dra markeringar"},
    {&MsgToolAxisArrows, "Axelpilar"},
    {&MsgToolDrawLine, "Rita linje"},
    {&MsgToolNearestPoint, "Närmaste punkt"},
    {&MsgToolColorBand, "Färgband"},
    {&MsgToolColorLine, "Färglinje"},
    {&MsgToolRotate, "Rotera"},
    {&MsgToolImage, "Bild"},
    {&MsgToolMarkTips, "Markeringstips"},
    {&MsgToolAnnotation, "Anteckning"},
    {&MsgCannotDeleteAncestor, "Det går inte att ta bort överordnad"},
    {&MsgLoadMenu, "Läs in..."},
    {&MsgChartCaption, "Diagram"},
    {&MsgChartSeriesCaption, "Diagramserie"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Växla mellan 2D och 3D"},
    {&MsgActionActiveCaption, "&Aktiv"},
    {&MsgActionActiveHint, "Visa/dölj serie"},
    {&MsgActionEditHint, "Redigera diagram"},
    {&MsgActionEditCaption, "&Redigera..."},
    {&MsgActionCopyHint, "Kopiera till Urklipp"},
    {&MsgActionCopyCaption, "&Kopiera"},
    {&MsgActionPrintHint, "Förhandsgranska diagram"},
    {&MsgActionPrintCaption, "&Skriv ut..."},
    {&MsgActionAxesHint, "Visa/dölj axlar"},
    {&MsgActionAxesCaption, "A&xlar"},
    {&MsgActionGridsHint, "Visa/dölj rutnät"},
    {&MsgActionGridsCaption, "R&utnät"},
    {&MsgActionLegendHint, "Visa/dölj förklaring"},
    {&MsgActionLegendCaption, "&Förklaring"},
    {&MsgActionEditSeriesHint, "Redigera serie"},
    {&MsgActionMarksHint, "Visa/dölj seriens markeringar"},
    {&MsgActionMarksCaption, "&Markeringar"},
    {&MsgActionSaveHint, "Spara diagram"},
    {&MsgActionSaveCaption, "S&para..."},
    {&MsgSubGalleryBar, "Stapel"},
    {&MsgSubGalleryNoOpen, "Ingen öppning"},
    {&MsgSubGalleryNoClose, "Ingen stängning"},
    {&MsgSubGalleryNoHigh, "Ingen högsta"},
    {&MsgSubGalleryNoLow, "Ingen lägsta"},
    {&MsgSubGalleryColorRange, "Färgintervall"},
    {&MsgSubGalleryWireframe, "Trådram"},
    {&MsgSubGalleryDotFrame, "Punktram"},
    {&MsgSubGalleryPositions, "Positioner"},
    {&MsgSubGalleryNoGrid, "Inget rutnät"},
    {&MsgSubGalleryNoPoint, "Ingen punkt"},
    {&MsgSubGalleryNoLine, "Ingen linje"},
    {&MsgSubGalleryLabels, "Etiketter"},
    {&MsgSubGalleryNoCircle, "Ingen cirkel"},
    {&MsgSubGalleryLines, "Linjer"},
    {&MsgSubGalleryBorder, "Kantlinje"},
    {&MsgValueListResistance, "Resistans"},
    {&MsgValueListReactance, "Reaktans"},
    {&MsgColumn, "Kolumn"},
    {&MsgSeparator, "Skiljetecken"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Tratt"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Över målet"},
    {&MsgFunnelWithinQuota, " inom målet"},
    {&MsgFunnelBelowQuota, " eller mer under målet"},
    {&MsgGalleryCalendar, "Kalender"},
    {&MsgGalleryDeltaPoint, "Deltapunkt"},
    {&MsgGalleryImagePoint, "Punkt med bild"},
    {&MsgGalleryImageBar, "Stapel med bild"},
    {&MsgTextFieldIndexInvalid, "SeriesText: Fältindex bör vara större än noll."},
    {&MsgSubGalleryOrigin, "Origo"},
    {&MsgSubGalleryTransparency, "Genomskinlighet"},
    {&MsgBox, "Låda"},
    {&MsgExtremeOutliers, "ExtrAvv"},
    {&MsgMildOutliers, "MildAvv"},
    {&MsgToolPageNumber, "Sidnummer"},
    {&MsgTextFileSource, "Textfil"},
    {&MsgToolDragPoint, "Dra punkt"},
    {&MsgValueListOpportunity, "Möjligheter"},
    {&MsgValueListQuote, "Mål"},
    {&MsgFunctionSmoothing, "Utjämning"},
    {&MsgFunctionCrossPoints, "Skärningspunkter"},
    {&MsgToolGridTranspose, "Transponera 3D-rutnät"},
    {&MsgFunctionCompression, "Komprimering"},
    {&MsgToolExtraLegend, "Extra förklaring"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Volym-\roscillator"},
    {&MsgToolSeriesAnimation, "Serieanimering"},
    {&MsgGalleryPointFigure, "Punkt och figur"},
    {&MsgUp, "Upp"},
    {&MsgDown, "Ned"},
    {&MsgToolGanttDrag, "Gantt-dragning"},
    {&MsgXmlFileSource, "XML-fil"},
    {&MsgToolGridBand, "Rutnätsband"},
    {&MsgFunctionPerformance, "Avkastning"},
    {&MsgGalleryGauge, "Mätare"},
    {&MsgGalleryPageGauges, "Mätare"},
    {&MsgValueListEndZ, "Slut-Z"},
    {&MsgGalleryVector3D, "Vektor 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torn"},
    {&MsgSubGallerySingleColor, "En färg"},
    {&MsgSubGalleryCover, "Täckning"},
    {&MsgSubGalleryCone, "Kon"},
    {&MsgConnection, "A&nslutning:"},
    {&MsgToolPieSlices, "Tårtsektorer"},
};

}  // namespace

// The call must follow both tables, because names have to be declared before use, and it stands
// outside the unnamed namespace so that this namespace does not give internal linkage to what the
// macro defines. Nothing else here refers to SwedishTableText or SwedishMessages, and both begin
// with the name passed as the first argument, so check the macro's definition before renaming
// either of them. The two flags are told apart by position alone; swapping them would still
// compile.
PLOTVANE_DEFINE_LANGUAGE(Swedish, false, true)
