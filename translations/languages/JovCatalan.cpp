/*
 * Supplies the Catalan texts of the library as two constant tables and then registers them through
 * a macro at the end. The first table is one raw string of KEY=Translation lines, looked up by the
 * English wording itself; the second pairs the address of a message object with its Catalan text,
 * so those entries do not depend on English wording at all. Both tables sit in an unnamed
 * namespace, so no other source file can name them, and the closing macro has to stay in this
 * file, below them. There is no other logic here: changing a translation means editing data, while
 * keys and message addresses must stay as they are.
 */
#include "JovCatalan.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char CatalanTableText[] = R"TABLE(LABELS=Etiquetes
DATASET=Conjunt de dades
APPLY=Aplica
CLOSE=Tanca
OK=D'acord
(NONE)=(cap)
2D=2D
3 DIMENSIONS=3 dimensions
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Enrere
ABOVE=Damunt
ACTIVE=Actiu
ACUMULATE=Acumula
ADD=Afegeix
ADJUST FRAME=Ajusta el marc
ALIAS=Àlies
ALIGNMENT=Alineació
ALL=Tots
ALL POINTS=Tots els punts
ALL SERIES VISIBLE=Totes les sèries visibles
ALLOW=Permet
ALLOW DRAG=Permet arrossegar
ALLOW MOVE=Permet moure
ALLOW RESIZE=Permet redimensionar
ALLOW SCROLL=Permet desplaçar
AMBIENT LIGHT=Llum ambiental
ANGLE=Angle
ANGLE INCREMENT=Increment de l'angle
ANIMATED=Animat
ARABIC=Àrab
AREA=Àrea
AREA LINES=Línies d'àrea
ARROW=Fletxa
ARROW HEAD=Punta de fletxa
ARROW HEIGHT=Alçada de la fletxa
ARROW WIDTH=Amplada de la fletxa
ARROWS=Fletxes
AS BITMAP=Com a mapa de bits
ASCENDING=Ascendent
AT LABELS ONLY=Només a les etiquetes
AUTO=Auto
AUTO MARK POSITION=Posició automàtica de les marques
AUTOMATIC=Automàtic
AVAILABLE=Disponibles
AVAILABLE LANGUAGES=Idiomes disponibles
AVERAGE=Mitjana
AVG=Mitjana
AXES=Eixos
AXIS=Eix
AXIS CENTER=Centre de l'eix
AXIS INCREMENT=Increment de l'eix
AXIS MAXIMUM=Màxim de l'eix
AXIS MAXIMUM AND MINIMUM=Màxim i mínim de l'eix
AXIS MINIMUM=Mínim de l'eix
AXIS ORIGIN=Origen de l'eix
BACK=Posterior
BACK DIAG. SMALL=Diag. inversa petita
BACK DIAGONAL=Diagonal inversa
BACK IMAGE=Imatge de fons
BACKGROUND=Fons
BALANCE=Balanç
BAND 1=Banda 1
BAND 2=Banda 2
BAR=Barra
BAR SIDE MARGINS=Marges laterals de barra
BEHIND=Darrere
BELOW=Sota
BELOW %=Per sota del %
BELOW VALUE=Per sota del valor
BEVEL=Bisell
BEVEL INNER=Bisell interior
BEVEL OUTER=Bisell exterior
BI-MONTHLY=Bimestral
BINARY=Binari
BORDER=Vora
BORDER EDITOR=Editor de vora
BORDERS=Vores
BOTH=Ambdós
BOTTOM=A baix
BOTTOM TOP=De baix a dalt
BOX PLOT=Diagrama de caixa
BOX SIZE=Mida de la caixa
BRAZILIAN=Brasiler
BROWSE=Navega
BRUSH=Pinzell
BUBBLE=Bombolla
BUTTON=Botó
C=C
C LABELS=Etiquetes C
C PEN=Llapis C
CALC=Calcula
CALCULATE USING=Calcula amb
CALCULATION=Càlcul
CALLOUT=Crida
CANCEL=Cancel·la
CANDLE=Espelma
CANDLE WIDTH=Amplada de l'espelma
CASE SENSITIVE=Distingeix majúscules
CATALAN=Català
CENTER=Centre
CENTERED=Centrat
CHANGE=Canvia
CHART=Gràfic
CHART FROM TEMPLATE (*.JOV FILE)=Gràfic a partir de plantilla (fitxer *.jov)
CHART PREVIEW=Previsualització del gràfic
CHART TOOLS GALLERY=Galeria d'eines
CHECK BOXES=Caselles
CHINESE SIMP.=Xinès simpl.
CHINESE TRAD.=Xinès trad.
CHOOSE A LANGUAGE=Trieu un idioma
CHOOSE THE DESIRED CHART TYPE=Trieu el tipus de gràfic
CIRCLE=Cercle
CIRCLED=Circular
CLICK=Clic
CLICKABLE=Es pot clicar
CLIP POINTS=Retalla els punts
CLIPPED=Retallat
CLOCK=Rellotge
CLOCKWISE=Sentit horari
CLONE=Duplica
CLOSE CIRCLE=Tanca el cercle
COLON=Dos punts
COLOR=Color
COLOR EACH=Un color per a cadascun
COLOR EACH LINE=Un color per a cada línia
COLORS=Colors
COMMA=Coma
COMMANDER TEXT HINTS=Consells de text
COMPLETE R.M.S.=R.M.S. complet
CONE=Con
CONFIGURE PLOTVANE COMMANDER=Configura la barra d'ordres de Plotvane
CONNECTING LINES=Línies d'unió
CONSTANT=Constant
CONTINUOUS=Continu
COPY=Copia
COUNT=Recompte
COVER=Coberta
CROSS=Creu
CROSS SMALL=Creu petita
CUBE=Cub
CURRENT PAGE LEGEND=Llegenda de la pàgina actual
CURSOR=Cursor
CUSTOM=Personalitzat
CYLINDER=Cilindre
DAILY (NONE)=Diari (cap)
DANISH=Danès
DARK 3D=3D fosc
DARK BAR 3D SIDES=Costats 3D de barra foscos
DARK BORDER=Vora fosca
DASH=Guió
DASH DOT=Guió punt
DASH DOT DOT=Guió punt punt
DATA=Dades
DATA SOURCE=Origen de dades
DATABASE CHART=Gràfic de base de dades
DATE=Data
DATETIME=Data i hora
DATETIME PERIOD=Període de data i hora
DAY=Dia
DAYS=Dies
DEFAULT=Per defecte
DEFAULT ALIGNMENT=Alineació per defecte
DEFAULT BORDER=Vora per defecte
DEFAULT COLOR=Color per defecte
DELAY=Retard
DELETE=Suprimeix
DELETE ROW=Suprimeix la fila
DELIMITER=Delimitador
DEPTH=Profunditat
DESCENDING=Descendent
DESIRED INCREMENT=Increment desitjat
DETAIL=Detall
DEVIATION=Desviació
DIAG. CROSS SMALL=Creu diag. petita
DIAG. SMALL=Diag. petita
DIAGONAL=Diagonal
DIAGONAL CROSS=Creu diagonal
DIAMOND=Rombe
DIF. LIMIT=Límit dif.
DIRECTION=Direcció
DISTANCE=Distància
DIVIDING LINES=Línies divisòries
DOT=Punt
DOTFRAME=Marc puntejat
DOWN=Avall
DOWN CLOSE=Tancament a la baixa
DOWN TRIANGLE=Triangle avall
DRAG IMAGE=Arrossega la imatge
DRAG REPAINT=Redibuixa en arrossegar
DRAG STYLE=Estil d'arrossegament
DRAW 3D=Dibuixa en 3D
DRAW ALL=Dibuixa-ho tot
DRAW BEHIND=Dibuixa al darrere
DRAW EVERY=Dibuixa cada
DRAW LINE=Dibuixa una línia
DRAW STYLE=Estil de dibuix
DRAWING MODE=Mode de dibuix
DUTCH=Neerlandès
E=E
EDIT=Edita
EDIT LEGEND=Edita la llegenda
ELEVATION=Elevació
ELLIPSE=El·lipse
ENABLE DRAWING=Permet dibuixar
ENABLE PIE EXPLODING=Permet separar porcions
ENABLE SELECT=Permet seleccionar
END=Final
END %=Final %
END POINT=Punt final
END VALUE=Valor final
ENGLISH=Anglès
ENTER DATE=Introduïu la data
ENTER TIME=Introduïu l'hora
ERROR=Error
ERROR WIDTH=Amplada de l'error
EVERY NUMBER OF POINTS=Cada nombre de punts
EVERY RANGE=Cada interval
EXACT DATE TIME=Data i hora exactes
EXCEL=Excel
EXECUTE !=Executa!
EXP. LINE=Línia exp.
EXPLODE=Separa
EXPLODE BIGGEST=Separa la més gran
EXPONENTIAL=Exponencial
EXPORT=Exporta
EXPORT DIALOG=Exportació
EXTENDED=Ampliat
FACTOR=Factor
FAST LINE=Línia ràpida
FIELDS=Camps
FIFTEEN MINUTES=Quinze minuts
FIFTEEN SECONDS=Quinze segons
FILE=Fitxer
FILE SIZE=Mida del fitxer
FILL 10%=Emplenat 10%
FILL 20%=Emplenat 20%
FILL 40%=Emplenat 40%
FILL 60%=Emplenat 60%
FILL 80%=Emplenat 80%
FINANCIAL=Financer
FINNISH=Finès
FIRST=Primer
FIVE MINUTES=Cinc minuts
FIVE SECONDS=Cinc segons
FLAT=Pla
FOCUS=Focus
FOLLOW MOUSE=Segueix el ratolí
FONT=Tipus de lletra
FONT 3D DEPTH=Profunditat 3D de la lletra
FONT OUTLINES=Contorns de la lletra
FONT SERIES COLOR=Lletra amb el color de la sèrie
FOOT=Peu
FORMAT=Format
FORMATS=Formats
FOUR MONTHS=Quatre mesos
FRAME=Marc
FRENCH=Francès
FROM BOTTOM LEFT=Des de baix a l'esquerra
FROM CENTER=Des del centre
FROM TOP LEFT=Des de dalt a l'esquerra
FULL REPAINT=Redibuixat complet
FUNCTION=Funció
FUNCTIONS=Funcions
GALICIAN=Gallec
GALLERY=Galeria
GANTT=Gantt
GENERAL=General
GERMAN=Alemany
GLOBAL=Global
GRADIENT=Degradat
GRADIENT EDITOR=Editor de degradat
GRAY SCALE=Escala de grisos
GRID=Quadrícula
GRID 3D=Quadrícula 3D
GRID 3D SERIES=Sèries de quadrícula 3D
GRID SIZE=Mida de la quadrícula
GROUP=Grup
GROUP BY=Agrupa per
GROUP SLICES=Agrupa les porcions
HALF MONTH=Mig mes
HEAD=Cap
HEADER=Capçalera
HEBREW=Hebreu
HEIGHT=Alçada
HEIGHT 3D=Alçada 3D
HELP=Ajuda
HIGH=Màxim
HIGH-LOW=Màxim-mínim
HISTOGRAM=Histograma
HOLE %=Forat %
HORIZ=Horitz.
HORIZ. LINE=Línia horitz.
HORIZ. OFFSET=Despl. horitz.
HORIZ. SIZE=Mida horitz.
HORIZ. SMALL=Horitz. petita
HORIZONTAL=Horitzontal
HORIZONTAL AREA=Àrea horitzontal
HORIZONTAL AXIS=Eix horitzontal
HORIZONTAL BAR=Barra horitzontal
HORIZONTAL LINE=Línia horitzontal
HOUR=Hora
HOURS=Hores
HTML TABLE=Taula HTML
HUNGARIAN=Hongarès
IGNORE NULLS=Ignora els nuls
IMAG. SYMBOL=Símbol d'imatge
IMAGE=Imatge
INCLUDE=Inclou
INCLUDE NULL VALUES=Inclou els valors nuls
INCLUDE SERIES DATA=Inclou les dades de les sèries
INCREMENT=Increment
INDONESIAN=Indonesi
INFLATE MARGINS=Amplia els marges
INNER=Interior
INSERT=Insereix
INSIDE=A dins
INTENSITY=Intensitat
INTER-CHAR SPACING=Espai entre caràcters
INTERPOLATE=Interpola
INVERT. PYRAMID=Piràmide inv.
INVERT. TRIANGLE=Triangle inv.
INVERTED=Invertit
INVERTED SCROLL=Desplaçament invertit
IRREGULAR=Irregular
ITALIAN=Italià
JAPANESE=Japonès
JOIN=Uneix
JOVFONT EDITOR=Editor del tipus de lletra
JOVOPENGL EDITOR=Editor d'OpenGL
JOVPREVIEW EDITOR=Editor de previsualització
KEEP ASPECT RATIO=Mantén les proporcions
KOREAN=Coreà
LABEL=Etiqueta
LABEL AND PERCENT=Etiqueta i percentatge
LABEL AND PERCENT TOTAL=Etiqueta i percentatge total
LABEL AND VALUE=Etiqueta i valor
LABEL ON AXIS=Etiqueta a l'eix
LANDSCAPE=Horitzontal
LAST=Últim
LAST VALUES=Últims valors
LEFT=Esquerra
LEFT AND RIGHT=Esquerra i dreta
LEFT BOTTOM=Esquerra a baix
LEFT PERCENT=Percentatge a l'esquerra
LEFT RIGHT=D'esquerra a dreta
LEFT TOP=Esquerra a dalt
LEFT TRIANGLE=Triangle a l'esquerra
LEFT VALUE=Valor a l'esquerra
LEGEND=Llegenda
LEGEND EVERY=Llegenda cada
LEGEND STYLE=Estil de la llegenda
LEN=Long.
LENGTH=Longitud
LEVEL=Nivell
LEVELS=Nivells
LEVELS POSITION=Posició dels nivells
LIGHT 0=Llum 0
LIGHT 1=Llum 1
LIGHT 2=Llum 2
LINE=Línia
LINE MODE=Mode de línia
LINES=Línies
LOAD=Carrega
LOG BASE=Base log.
LOGARITHMIC=Logarítmic
LOW=Mínim
LOWER=Inferior
LOWERED=Enfonsat
MACD=MACD
MANUAL=Manual
MARGIN=Marge
MARGINS=Marges
MARGINS (%)=Marges (%)
MARK=Marca
MARKS=Marques
MAXIMUM=Màxim
MEDIAN=Mediana
MIDDLE=Mig
MIN. SEPARATION %=Separació mín. %
MINIMUM=Mínim
MINIMUM PIXELS=Píxels mínims
MINOR=Secundàries
MINUTES=Minuts
MONTH=Mes
MONTHLY=Mensual
MONTHS=Mesos
MORE=Més
MOUSE ACTION=Acció del ratolí
MOUSE BUTTON=Botó del ratolí
MOVE=Mou
MSEC.=ms
MULTI LINE=Multilínia
MULTI-LINE=Multilínia
MULTIPLE AREAS=Àrees múltiples
MULTIPLE BAR=Barres múltiples
NATIVE=Natiu
NEW=Nou
NEXT=Següent
NEXT >=Següent >
NO LIMIT DRAG=Arrossega sense límit
NO MIDDLE=Sense mig
NON DATABASE CHART=Gràfic sense base de dades
NONE=Cap
NORMAL=Normal
NORWEGIAN=Noruec
NOTHING=Res
NUM. POINTS=Núm. punts
NUMBER=Nombre
NUMBER OF HEADER LINES=Nombre de línies de capçalera
NUMBER OF POINTS=Nombre de punts
NUMBER OF SAMPLE VALUES=Nombre de valors de mostra
OF=de
OFFSET=Desplaçament
OFFSET %=Desplaçament %
ONE DAY=Un dia
ONE HOUR=Una hora
ONE MILLISECOND=Un mil·lisegon
ONE MINUTE=Un minut
ONE MONTH=Un mes
ONE SECOND=Un segon
ONE WEEK=Una setmana
ONE YEAR=Un any
OPEN CLOSE=Obertura-tancament
OPEN PLOTVANE TEMPLATE FILE FROM=Obre una plantilla de Plotvane des de
OPTIONS=Opcions
ORIENTATION=Orientació
ORIGIN=Origen
ORTHOGONAL=Ortogonal
OTHER=Altres
OTHER SIDE=L'altre costat
OUTLINE=Contorn
OUTLINE GRADIENT=Degradat del contorn
OVERLAP=Superposició
PAGING=Paginació
PALE=Pàl·lid
PALETTE=Paleta
PANEL=Plafó
PANEL EDITOR=Editor del plafó
PATTERN=Trama
PATTERN COLOR EDITOR=Editor del color de trama
PATTERNS=Trames
PEN=Llapis
PERCENT=Percentatge
PERCENT TOTAL=Percentatge total
PERCENTAGE=Percentatge
PERCENTS=Percentatges
PERIOD=Període
PERIOD 1=Període 1
PERIOD 2=Període 2
PERIOD 3=Període 3
PERSISTENT=Persistent
PERSPECTIVE=Perspectiva
PICTURE=Imatge
PIE=Pastís
PIE SERIES=Sèries de pastís
PIXELS=Píxels
PLAIN=Simple
PLOTVANE GALLERY=Galeria de Plotvane
PLOTVANE PRINT PREVIEW=Previsualització d'impressió de Plotvane
PLOTVANE QEN GALLERY=Galeria de Plotvane Qen
PLOTVANE WIZARD=Assistent de Plotvane
POINT=Punt
POINT  FIGURE=Punt i figura
POINT COLORS=Colors dels punts
POINT INDEX=Índex del punt
POINT LABELS=Etiquetes dels punts
POINTER=Punter
POINTS=Punts
POINTS PER PAGE=Punts per pàgina
POLAR=Polar
POLISH=Polonès
PORTRAIT=Vertical
PORTUGUESE=Portuguès
POSITION=Posició
POSITION %=Posició %
POSITION OFFSET %=Desplaçament de la posició %
POST=Confirma
PREVIEW=Previsualització
PRINT=Imprimeix
PRINT PREVIEW=Previsualització d'impressió
PRINTER=Impressora
PRIOR=Anterior
PROPORTIONAL=Proporcional
PYRAMID=Piràmide
QUARTER=Trimestre
QUARTERLY=Trimestral
R LABELS=Etiquetes R
R PEN=Llapis R
RADIAL=Radial
RADIAL OFFSET=Desplaçament radial
RADIUS=Radi
RADIUS INCREMENT=Increment del radi
RAISED=Realçat
RANDOM=Aleatori
RANGE=Interval
RECT. GRADIENT=Degradat rect.
RECTANGLE=Rectangle
REMOVE CUSTOM COLORS=Elimina els colors personalitzats
RESET MARGINS=Restableix els marges
RESET POSITIONS=Restableix les posicions
RESIZE CHART=Redimensiona el gràfic
RESIZE PIXELS TOLERANCE=Tolerància en píxels per redimensionar
REVERSAL AMOUNT=Quantitat d'inversió
RIGHT=Dreta
RIGHT BOTTOM=Dreta a baix
RIGHT LEFT=De dreta a esquerra
RIGHT PERCENT=Percentatge a la dreta
RIGHT TOP=Dreta a dalt
RIGHT TRIANGLE=Triangle a la dreta
RIGHT VALUE=Valor a la dreta
ROMAN=Romans
ROTATED=Girat
ROTATION=Rotació
ROUND=Rodó
ROUND BORDER=Vora arrodonida
ROUND FIRST=Arrodoneix el primer
ROUND FRAME=Marc arrodonit
ROUND RECTANGLE=Rectangle arrodonit
RUSSIAN=Rus
SAVE=Desa
SCALE LAST PAGE=Escala l'última pàgina
SCALES=Escales
SCROLL=Desplaça
SECONDS=Segons
SELECT A CHART STYLE=Seleccioneu un estil de gràfic
SELECT A DATABASE TABLE=Seleccioneu una taula de la base de dades
SELECT A TEXT LABELS FIELD=Seleccioneu un camp per a les etiquetes
SELECT THE DESIRED FIELDS TO CHART=Seleccioneu els camps que voleu representar
SELECTED=Seleccionats
SELF STACK=Autoapilat
SEND=Envia
SEPARATION=Separació
SEPARATOR=Separador
SERIES=Sèries
SERIES DATASOURCE TEXT EDITOR=Editor d'origen de dades de text
SERIES NAMES=Noms de les sèries
SERIES VALUES=Valors de les sèries
SETUP=Configura
SHADOW=Ombra
SHADOW EDITOR=Editor d'ombra
SHAPE=Forma
SHAPES=Formes
SHININESS=Brillantor
SHOW CLOSE=Mostra el tancament
SHOW COLORS=Mostra els colors
SHOW IMAGE=Mostra la imatge
SHOW IN LEGEND=Mostra a la llegenda
SHOW LABELS=Mostra les etiquetes
SHOW LEGEND=Mostra la llegenda
SHOW MARKS=Mostra les marques
SHOW MONTHS=Mostra els mesos
SHOW NEXT BUTTON=Mostra el botó Següent
SHOW OPEN=Mostra l'obertura
SHOW PAGE NUMBER=Mostra el número de pàgina
SHOW PREVIOUS BUTTON=Mostra el botó Anterior
SHOW TODAY=Mostra avui
SHOW WEEKDAYS=Mostra els dies de la setmana
SHOW X VALUES=Mostra els valors X
SIDE=Al costat
SIDE ALL=Tots al costat
SIDE BRUSH=Pinzell lateral
SIDE LINES=Línies laterals
SINGLE=Simple
SIX HOURS=Sis hores
SIX MONTHS=Sis mesos
SIZE=Mida
SIZE %=Mida %
SLOVENE=Eslovè
SMALL DOT=Punt petit
SMITH=Smith
SMOOTH=Suau
SMOOTH PALETTE=Paleta suau
SMOOTH SHADING=Ombrejat suau
SNAP=Ajusta
SOLID=Sòlid
SORT=Ordena
SORT BY=Ordena per
SOURCE=Origen
SOURCE SERIES=Sèries d'origen
SPACE=Espai
SPANISH=Espanyol
SQLITE=SQLite
SQUARE=Quadrat
SQUARED=Quadrat
STACK=Apilament
STACK 100%=Apilament 100%
STACK GROUP=Grup d'apilament
STACKED=Apilat
STACKED 100%=Apilat 100%
STAIRS=Esglaons
STANDARD=Estàndard
STAR=Estrella
START=Inici
START %=Inici %
START AT MIN. VALUE=Comença al valor mín.
START VALUE=Valor inicial
START X=X inicial
STATS=Estadístiques
STEP=Pas
STEPS=Passos
STICK=Pal
STRETCH=Estira
STRONG=Fort
STYLE=Estil
SUBFOOT=Subpeu
SUBTITLE=Subtítol
SUM=Suma
SUNDAY=Diumenge
SWAP=Intercanvia
SWEDISH=Suec
SYMBOLS=Símbols
T=T
TAB=Tabulador
TABLE=Taula
TEN MINUTES=Deu minuts
TEN SECONDS=Deu segons
TEXT=Text
TEXT ALIGNMENT=Alineació del text
TEXT SIZE=Mida del text
TEXT STYLE=Estil del text
THIRTY MINUTES=Trenta minuts
THIRTY SECONDS=Trenta segons
THREE DAYS=Tres dies
THREE MONTHS=Tres mesos
TICKS=Divisions
TILE=Mosaic
TILED=En mosaic
TIME=Hora
TITLE=Títol
TITLES=Títols
TODAY=Avui
TOOLS=Eines
TOP=A dalt
TOP AND BOTTOM=A dalt i a baix
TOP BOTTOM=De dalt a baix
TOTAL ANGLE=Angle total
TRAILING=Últims
TRAILING DAYS=Últims dies
TRANSPARENCY=Transparència
TRANSPARENT=Transparent
TRANSPOSE NOW=Transposa ara
TRIANGLE=Triangle
TURKISH=Turc
TWELVE HOURS=Dotze hores
TWO DAYS=Dos dies
TWO HOURS=Dues hores
TWO MONTHS=Dos mesos
UKRAINIAN=Ucraïnès
UNITS=Unitats
UP=Amunt
UP CLOSE=Tancament a l'alça
UPPER=Superior
UPPERCASE=Majúscules
USE ORIGIN=Utilitza l'origen
USE PALETTE MINIMUM=Utilitza el mínim de la paleta
VALUE=Valor
VALUE SOURCE=Origen del valor
VALUES=Valors
VALUES FORMAT=Format dels valors
VERT=Vert.
VERT. OFFSET=Despl. vert.
VERT. SIZE=Mida vert.
VERT. SPACING=Espaiat vert.
VERTICAL=Vertical
VERTICAL AXIS=Eix vertical
VERTICAL LINE=Línia vertical
VERTICAL POSITION=Posició vertical
VERTICAL SMALL=Vertical petita
VIEW MARGINS=Mostra els marges
VISIBLE=Visible
VISIBLE WALLS=Parets visibles
VOLUME=Volum
VOLUME SERIES=Sèries de volum
WALLS=Parets
WEB URL=Adreça web
WEEK=Setmana
WEEKDAY=Dia de la setmana
WEEKDAYS=Dies de la setmana
WEEKLY=Setmanal
WEIGHT=Pes
WEIGHTED=Ponderat
WEIGHTED BY INDEX=Ponderat per índex
WHISKER=Bigoti
WIDTH=Amplada
WIDTH %=Amplada %
WIDTH UNITS=Unitats de l'amplada
WIND ROSE=Rosa dels vents
WIREFRAME=Filferro
WITHIN=Dins de
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X i percentatge
X AND VALUE=X i valor
X AND Y VALUES=Valors X i Y
X VALUE=Valor X
XML=XML
XYZ SERIES=Sèries XYZ
Y=Y
YEAR=Any
YEARLY=Anual
Z=Z
Z %=Z %
ZIG ZAG=Ziga-zaga
ZOOM=Zoom
ZOOM TEXT=Amplia el text
ENHANCED=Millorat)TABLE";

// Each entry ties a message to its text by address, so a misspelt message name fails to compile,
// whereas a misspelt key in the string table above still compiles. Placeholders must keep their
// type and order, since arguments are matched by position: "Pàgina %d de %d" with 2 and 5 reads
// "Pàgina 2 de 5". A literal percent sign in a formatted text is doubled, so "Zoom: %d %%" with 50
// gives "Zoom: 50 %". Leading and trailing spaces, as in "Segment " and " dins de la quota", leave
// room for text joined on. In file filters, the pattern after each | stays untranslated.
const TLanguageMessage CatalanMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 dels autors de Plotvane."},
    {&MsgTest, "Prova..."},
    {&MsgFirstLegendValueInvalid, "El primer valor de la llegenda ha de ser > 0"},
    {&MsgLegendColorWidthInvalid, "L'amplada del color de la llegenda ha de ser > 0%"},
    {&MsgNoParentChartForDataSource, "No hi ha cap ParentChart per validar el DataSource"},
    {&MsgNoValidDataSource, "DataSource no vàlid: %s"},
    {&MsgFillSampleValuesCount, "El nombre de valors de FillSampleValues ha de ser > 0"},
    {&MsgDateTimeAxisLogarithmic, "Un eix de data i hora no pot ser logarítmic"},
    {&MsgLogarithmicAxisNegative, "Els valors mínim i màxim d'un eix logarítmic han de ser >= 0"},
    {&MsgLabelsSeparationInvalid, "La separació de les etiquetes en % ha de ser més gran que 0"},
    {&MsgAxisIncrementNegative, "L'increment de l'eix ha de ser >= 0"},
    {&MsgAxisMinimumAboveMaximum, "El valor mínim de l'eix ha de ser <= màxim"},
    {&MsgAxisMaximumBelowMinimum, "El valor màxim de l'eix ha de ser >= mínim"},
    {&MsgAxisLogarithmicBaseTooSmall, "La base logarítmica de l'eix ha de ser >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage ha de ser >= 0"},
    {&Msg3DPercentRange, "El percentatge de l'efecte 3D ha d'estar entre %d i %d"},
    {&MsgCircularSeriesDependences, "No es permeten dependències circulars entre sèries"},
    {&Msg16kColorsRequired, "Calen 16k colors o més per a una aparença millor"},
    {&MsgPercentOfTotal, "%s de %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rde %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Títol de l'eix"},
    {&MsgAxisLabels, "Etiquetes de l'eix"},
    {&MsgRefreshIntervalRange, "L'interval d'actualització ha d'estar entre 0 i 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart no soc jo!"},
    {&MsgGalleryLine, "Línia"},
    {&MsgGalleryPoint, "Punt"},
    {&MsgGalleryArea, "Àrea"},
    {&MsgGalleryBar, "Barra"},
    {&MsgGalleryHorizontalBar, "Barra\rhoritzontal"},
    {&MsgSubGalleryStack, "Apilament"},
    {&MsgGalleryPie, "Pastís"},
    {&MsgCircled, "Circular"},
    {&MsgGalleryFastLine, "Línia ràpida"},
    {&MsgGalleryHorizontalLine, "Línia\rhoritzontal"},
    {&MsgSampleCars, "Cotxes"},
    {&MsgSamplePhones, "Telèfons"},
    {&MsgSampleTables, "Taules"},
    {&MsgSampleMonitors, "Monitors"},
    {&MsgSampleLamps, "Làmpades"},
    {&MsgSampleKeyboards, "Teclats"},
    {&MsgSampleBikes, "Bicicletes"},
    {&MsgSampleChairs, "Cadires"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "S'està editant %s"},
    {&MsgGalleryPageStandard, "Estàndard"},
    {&MsgGalleryPageExtended, "Ampliat"},
    {&MsgFunctions, "Funcions"},
    {&MsgEditChart, "E&dita el gràfic..."},
    {&MsgPrintPreviewMenu, "&Previsualització d'impressió..."},
    {&MsgExportChart, "E&xporta el gràfic..."},
    {&MsgCustomAxes, "Eixos personalitzats..."},
    {&MsgInvalidEditorClass, "%s: classe d'editor no vàlida: %s"},
    {&MsgHasNoEditorDialog, "%s: no té diàleg d'edició"},
    {&MsgGalleryArrow, "Fletxa"},
    {&MsgFinish, "&Acaba"},
    {&MsgNextButton, "&Següent >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Disseny"},
    {&MsgSampleTaskPrototyping, "Prototips"},
    {&MsgSampleTaskDevelopment, "Desenvolupament"},
    {&MsgSampleTaskSales, "Vendes"},
    {&MsgSampleTaskMarketing, "Màrqueting"},
    {&MsgSampleTaskTesting, "Proves"},
    {&MsgSampleTaskManufac, "Fabricació"},
    {&MsgSampleTaskDebugging, "Depuració"},
    {&MsgSampleTaskNewVersion, "Versió nova"},
    {&MsgSampleTaskBanking, "Banca"},
    {&MsgChangeSeriesTitle, "Canvia el títol de la sèrie"},
    {&MsgNewSeriesTitle, "Títol nou de la sèrie:"},
    {&MsgDateTime, "Data i hora"},
    {&MsgTopAxis, "Eix superior"},
    {&MsgBottomAxis, "Eix inferior"},
    {&MsgLeftAxis, "Eix esquerre"},
    {&MsgRightAxis, "Eix dret"},
    {&MsgDeleteQuery, "Voleu suprimir %s?"},
    {&MsgDateTimeFormat, "For&mat de data i hora:"},
    {&MsgDefault, "Per defecte: "},
    {&MsgValuesFormat, "For&mat dels valors:"},
    {&MsgMaximum, "Màxim"},
    {&MsgMinimum, "Mínim"},
    {&MsgDesiredIncrement, "Increment %s desitjat"},
    {&MsgIncorrectValueReason, "Valor incorrecte. Motiu: %s"},
    {&MsgEnterDaysTimeHint, "Introduïu [nombre de dies] [hh:mm:ss]"},
    {&MsgApplyChanges, "Voleu aplicar els canvis?"},
    {&MsgSelectedSeries, "(Sèries seleccionades)"},
    {&MsgRefreshData, "&Actualitza les dades"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Suma"},
    {&MsgFunctionSubtract, "Resta"},
    {&MsgFunctionMultiply, "Multiplica"},
    {&MsgFunctionDivide, "Divideix"},
    {&MsgFunctionHigh, "Màxim"},
    {&MsgFunctionLow, "Mínim"},
    {&MsgFunctionAverage, "Mitjana"},
    {&MsgGalleryShape, "Forma"},
    {&MsgGalleryBubble, "Bombolla"},
    {&MsgCopy, "Copia"},
    {&MsgNone, "(cap)"},
    {&MsgPrivateDeclarations, "{ Declaracions privades }"},
    {&MsgPublicDeclarations, "{ Declaracions públiques }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "La mida del punter ha de ser més gran que zero"},
    {&MsgAboutMenu, "Qu&ant a Plotvane..."},
    {&MsgAdditional, "Addicional"},
    {&MsgDataControls, "Controls de dades"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Conjunt de dades"},
    {&MsgDatasetLabel, "&Conjunt de dades:"},
    {&MsgSingleRecord, "Registre únic"},
    {&MsgDataSource, "&Origen de dades:"},
    {&MsgSummary, "Resum"},
    {&MsgFunctionPeriodNegative, "El període de la funció ha de ser >= 0"},
    {&MsgBusiness, "Negocis"},
    {&MsgWizardTitle, "Assistent de Plotvane"},
    {&MsgClear, "&Neteja"},
    {&MsgBrowse, "&Navega..."},
    {&MsgConfirmCloseWizard, "Segur que voleu tancar l'assistent de Plotvane?"},
    {&MsgFieldNotFound, "El camp %s no existeix"},
    {&MsgDepthAxis, "Eix de profunditat"},
    {&MsgOther, "Altres"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Pastís"},
    {&MsgValueListBar, "Barra"},
    {&MsgValueListAngle, "Angle"},
    {&MsgValueListStart, "Inici"},
    {&MsgValueListEnd, "Final"},
    {&MsgValueListNextTask, "Tasca següent"},
    {&MsgValueListRadius, "Radi"},
    {&MsgValueListEndX, "X final"},
    {&MsgValueListEndY, "Y final"},
    {&MsgLegend, "Llegenda"},
    {&MsgTitle, "Títol"},
    {&MsgFooter, "Peu"},
    {&MsgPeriod, "Període"},
    {&MsgPeriodRange, "Interval del període"},
    {&MsgCalculateEvery, "Calcula %s cada:"},
    {&MsgSmallDots, "Punts petits"},
    {&MsgInvalidChartFile, "Gràfic no vàlid al fitxer *.jov"},
    {&MsgWrongChartFileFormat, "Format de fitxer *.jov incorrecte"},
    {&MsgEmptyChartFile, "Fitxer *.jov buit"},
    {&MsgChartAxes, "Eixos del gràfic"},
    {&MsgChartAxesPropertiesEvents, "Propietats i esdeveniments dels eixos del gràfic"},
    {&MsgChartWalls, "Parets del gràfic"},
    {&MsgChartWallsPropertiesEvents, "Propietats i esdeveniments de les parets del gràfic"},
    {&MsgChartTitles, "Títols del gràfic"},
    {&MsgChartTitlesPropertiesEvents, "Propietats i esdeveniments dels títols del gràfic"},
    {&MsgChart3D, "Gràfic 3D"},
    {&MsgChart3DPropertiesEvents, "Propietats i esdeveniments 3D del gràfic"},
    {&MsgCustom, "Personalitzat "},
    {&MsgSeries, "Sèries"},
    {&MsgSeriesMenu, "Sèries..."},
    {&MsgPage, "Pàgina %d de %d"},
    {&MsgBytes, "%d bytes"},
    {&MsgNavigatorHintFirst, "Primer"},
    {&MsgNavigatorHintPrior, "Anterior"},
    {&MsgNavigatorHintNext, "Següent"},
    {&MsgNavigatorHintLast, "Últim"},
    {&MsgNavigatorHintInsert, "Insereix"},
    {&MsgNavigatorHintDelete, "Suprimeix"},
    {&MsgNavigatorHintEdit, "Edita"},
    {&MsgNavigatorHintPost, "Confirma"},
    {&MsgNavigatorHintCancel, "Cancel·la"},
    {&MsgAll, "(tots)"},
    {&MsgIndex, "Índex"},
    {&MsgText, "Text"},
    {&MsgExportAsBitmap, "com a &mapa de bits"},
    {&MsgBitmapFilter, "Mapes de bits (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "com a me&tafitxer"},
    {&MsgMetafileFilter, "Metafitxers millorats (*.emf)|*.emf|Metafitxers (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "La propietat Panel no està assignada al format d'exportació"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Sense vora"},
    {&MsgSubGalleryDotted, "Puntejat"},
    {&MsgSubGalleryColors, "Colors"},
    {&MsgSubGalleryFilled, "Emplenat"},
    {&MsgSubGalleryMarks, "Marques"},
    {&MsgSubGalleryStairs, "Esglaons"},
    {&MsgSubGalleryPoints, "Punts"},
    {&MsgSubGalleryHeight, "Alçada"},
    {&MsgSubGalleryHollow, "Buit"},
    {&MsgSubGalleryPoint2D, "Punt 2D"},
    {&MsgSubGalleryTriangle, "Triangle"},
    {&MsgSubGalleryStar, "Estrella"},
    {&MsgSubGalleryCircle, "Cercle"},
    {&MsgSubGalleryDownTri, "Triangle avall"},
    {&MsgSubGalleryCross, "Creu"},
    {&MsgSubGalleryDiamond, "Rombe"},
    {&MsgSubGalleryNoLines, "Sense línies"},
    {&MsgSubGalleryStack100Percent, "Apilament 100%"},
    {&MsgSubGalleryPyramid, "Piràmide"},
    {&MsgSubGalleryEllipse, "El·lipse"},
    {&MsgSubGalleryInvPyramid, "Piràmide inv."},
    {&MsgSubGallerySides, "Costats"},
    {&MsgSubGallerySideAll, "Tots al costat"},
    {&MsgSubGalleryPatterns, "Trames"},
    {&MsgSubGalleryExploded, "Separat"},
    {&MsgSubGalleryShadow, "Ombra"},
    {&MsgSubGallerySemiPie, "Mig pastís"},
    {&MsgSubGalleryRectangle, "Rectangle"},
    {&MsgSubGalleryVertLine, "Línia vert."},
    {&MsgSubGalleryHorizLine, "Línia horitz."},
    {&MsgSubGalleryLine, "Línia"},
    {&MsgSubGalleryCube, "Cub"},
    {&MsgSubGalleryDiagCross, "Creu diag."},
    {&MsgTempFolderNotFound, "No es troba la carpeta temporal"},
    {&MsgTempFileNotCreated, "No es pot crear el fitxer temporal"},
    {&MsgMailMapiError, "No es pot enviar Plotvane per correu. Error de correu: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Supressió de la sèrie: ValueIndex %d fora de límits (0 a %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "No hi ha cap sèrie seleccionada"},
    {&MsgDownloadChartError, "Codi d'error %d en baixar el gràfic de l'adreça: %s"},
    {&MsgDownloadSeriesDataError, "Codi d'error %d en baixar les dades de la sèrie de l'adreça: %s"},
    {&MsgExportAsJpeg, "com a &JPEG"},
    {&MsgJpegFilter, "Fitxers JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "com a &GIF"},
    {&MsgGifFilter, "Fitxers GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "com a &PNG"},
    {&MsgPngFilter, "Fitxers PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "com a PC&X"},
    {&MsgPcxFilter, "Fitxers PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "com a &VML (HTM)"},
    {&MsgVmlFilter, "Fitxers VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Idioma..."},
    {&MsgSubGalleryGradient, "Degradat"},
    {&MsgConfirmSave, "Voleu desar %s?"},
    {&MsgProperty, "Propietat"},
    {&MsgValue, "Valor"},
    {&MsgYes, "Sí"},
    {&MsgNo, "No"},
    {&MsgImage, "(imatge)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "No es pot importar Plotvane de %s"},
    {&MsgPrintPreviewCommand, "&Previsualització d'impressió..."},
    {&MsgExport, "E&xporta..."},
    {&MsgImport, "&Importa..."},
    {&MsgHelp, "A&juda..."},
    {&MsgAboutCommand, "&Quant a Plotvane..."},
    {&MsgDownloadError, "Plotvane: codi d'error %d en baixar: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "El DataSource de Plotvane no és ni una sèrie ni una taula"},
    {&MsgInvalidSeriesType, "Tipus de sèrie no vàlid"},
    {&MsgInvalidAxisType, "Tipus d'eix no vàlid"},
    {&MsgConfirmDelete, "Segur que voleu suprimir %s?"},
    {&MsgNoDefaultPrinter, "No hi ha cap impressora per defecte instal·lada."},
    {&MsgPictureNotValid, "Imatge no vàlida"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "com a &PDF"},
    {&MsgPdfFilter, "Fitxers PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "com a PostScript"},
    {&MsgPostScriptFilter, "Fitxers PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Àrea\rhoritzontal"},
    {&MsgSubGallerySelfStacked, "Autoapilat"},
    {&MsgSubGalleryDarkBorder, "Vora fosca"},
    {&MsgSelectDatabaseFolder, "Seleccioneu la carpeta de la base de dades"},
    {&MsgAlias, "À&lies:"},
    {&MsgGalleryPolar, "Polar"},
    {&MsgGalleryCandle, "Espelma"},
    {&MsgGalleryVolume, "Volum"},
    {&MsgGallerySurface, "Superfície"},
    {&MsgGalleryContour, "Contorn"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Punt 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Anell"},
    {&MsgCursor, "Cursor"},
    {&MsgGalleryBar3D, "Barra 3D"},
    {&MsgGalleryBigCandle, "Espelma gran"},
    {&MsgGalleryLinePoint, "Línia i punt"},
    {&MsgGalleryHistogram, "Histograma"},
    {&MsgGalleryWaterFall, "Cascada"},
    {&MsgGalleryWindRose, "Rosa dels vents"},
    {&MsgGalleryClock, "Rellotge"},
    {&MsgGalleryColorGrid, "Quadrícula de color"},
    {&MsgGalleryBoxPlot, "Caixa"},
    {&MsgGalleryHorizBoxPlot, "Caixa\rhoritzontal"},
    {&MsgGalleryBarJoin, "Barres unides"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Piràmide"},
    {&MsgGalleryMap, "Mapa"},
    {&MsgPolynomialDegreeRange, "El grau del polinomi ha d'estar entre 1 i 20"},
    {&MsgAnswerVectorIndexRange, "L'índex del vector de resposta ha d'estar entre 1 i %d"},
    {&MsgCannotProcessFitting, "No es pot calcular l'ajust"},
    {&MsgPeriodNegative, "El període ha de ser >= 0"},
    {&MsgExpAverageWeightRange, "El pes de la mitjana exponencial ha d'estar entre 0 i 1"},
    {&MsgGalleryErrorBar, "Barra d'error"},
    {&MsgGalleryError, "Error"},
    {&MsgGalleryHighLow, "Màxim-mínim"},
    {&MsgFunctionMomentum, "Moment"},
    {&MsgFunctionMomentumDivision, "Divisió\rdel moment"},
    {&MsgFunctionExpAverage, "Mitjana\rexponencial"},
    {&MsgFunctionMovingAverage, "Mitjana\rmòbil"},
    {&MsgFunctionExpMovingAverage, "Mitjana mòbil\rexp."},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Ajust de corba"},
    {&MsgFunctionTrend, "Tendència"},
    {&MsgFunctionExpTrend, "Tendència\rexponencial"},
    {&MsgFunctionLogTrend, "Tendència\rlogarítmica"},
    {&MsgFunctionCumulative, "Acumulat"},
    {&MsgFunctionStdDeviation, "Desviació\restàndard"},
    {&MsgFunctionBollinger, "Bandes de\rBollinger"},
    {&MsgFunctionRMS, "Mitjana\rquadràtica"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Estocàstic"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Recompte"},
    {&MsgOpenChartFile, "Obre Plotvane..."},
    {&MsgSaveChartFile, "Desa Plotvane..."},
    {&MsgChartFilesDescription, "Fitxers de Plotvane Qen"},
    {&MsgGalleryPageOther, "Altres"},
    {&MsgGalleryPageStats, "Estadístiques"},
    {&MsgSeriesEditorFormNotFound, "No es troba el formulari de l'editor de sèries: %s"},
    {&MsgValueListDate, "Data"},
    {&MsgValueListOpen, "Obertura"},
    {&MsgValueListHigh, "Màxim"},
    {&MsgValueListLow, "Mínim"},
    {&MsgValueListClose, "Tancament"},
    {&MsgValueListOffset, "Desplaçament"},
    {&MsgValueListStdError, "Error estàndard"},
    {&MsgGalleryGrid3D, "Quadrícula 3D"},
    {&MsgBezierPointsInvalid, "El nombre de punts Bézier ha de ser > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Edita"},
    {&MsgCommanderPrint, "Imprimeix"},
    {&MsgCommanderCopy, "Copia"},
    {&MsgCommanderSave, "Desa"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotació: %d° Elevació: %d°"},
    {&MsgCommanderRotate, "Gira"},
    {&MsgCommanderOffsetStatus, "Despl. horitz.: %d Despl. vert.: %d"},
    {&MsgCommanderMove, "Mou"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Profunditat"},
    {&MsgCommanderChart, "Gràfic"},
    {&MsgCommanderPanel, "Plafó"},
    {&MsgCommanderDragRotate, "Arrossegueu %s per girar"},
    {&MsgCommanderDragMove, "Arrossegueu %s per moure"},
    {&MsgCommanderDragZoom, "Arrossegueu %s per ampliar"},
    {&MsgCommanderDragDepth, "Arrossegueu %s per canviar el 3D"},
    {&MsgCommanderDragZoomScroll, "Arrossegueu amb el botó esquerre per ampliar i amb el dret per desplaçar"},
    {&MsgCommanderDragPieSlice, "Arrossegueu una porció del pastís per separar-la"},
    {&MsgCommanderSliceStatus, "Porció: %d Separada: %d %%"},
    {&MsgTriSurfacePointsMinimum, "El nombre de punts ha de ser >= 4"},
    {&MsgTriSurfaceColinear, "Tots els punts són col·lineals"},
    {&MsgTriSurfaceSimilarPoints, "Punts semblants: no es pot calcular"},
    {&MsgGalleryTriSurface, "Superf. triang."},
    {&MsgAllSeries, "Totes les sèries"},
    {&MsgEditMenu, "Edita"},
    {&MsgGalleryPageFinancial, "Financer"},
    {&MsgToolCursor, "Cursor"},
    {&MsgToolDragMarks, "Arrossega marques"},
    {&MsgToolAxisArrows, "Fletxes d'eix"},
    {&MsgToolDrawLine, "Dibuixa una línia"},
    {&MsgToolNearestPoint, "Punt més proper"},
    {&MsgToolColorBand, "Banda de color"},
    {&MsgToolColorLine, "Línia de color"},
    {&MsgToolRotate, "Gira"},
    {&MsgToolImage, "Imatge"},
    {&MsgToolMarkTips, "Consells de marques"},
    {&MsgToolAnnotation, "Anotació"},
    {&MsgCannotDeleteAncestor, "No es pot suprimir un avantpassat"},
    {&MsgLoadMenu, "Carrega..."},
    {&MsgChartCaption, "Gràfic"},
    {&MsgChartSeriesCaption, "Sèries del gràfic"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Alterna entre 2D i 3D"},
    {&MsgActionActiveCaption, "&Activa"},
    {&MsgActionActiveHint, "Mostra o amaga la sèrie"},
    {&MsgActionEditHint, "Edita el gràfic"},
    {&MsgActionEditCaption, "&Edita..."},
    {&MsgActionCopyHint, "Copia al porta-retalls"},
    {&MsgActionCopyCaption, "&Copia"},
    {&MsgActionPrintHint, "Previsualització d'impressió del gràfic"},
    {&MsgActionPrintCaption, "Im&primeix..."},
    {&MsgActionAxesHint, "Mostra o amaga els eixos"},
    {&MsgActionAxesCaption, "E&ixos"},
    {&MsgActionGridsHint, "Mostra o amaga les quadrícules"},
    {&MsgActionGridsCaption, "&Quadrícules"},
    {&MsgActionLegendHint, "Mostra o amaga la llegenda"},
    {&MsgActionLegendCaption, "&Llegenda"},
    {&MsgActionEditSeriesHint, "Edita la sèrie"},
    {&MsgActionMarksHint, "Mostra o amaga les marques de la sèrie"},
    {&MsgActionMarksCaption, "&Marques"},
    {&MsgActionSaveHint, "Desa el gràfic"},
    {&MsgActionSaveCaption, "&Desa..."},
    {&MsgSubGalleryBar, "Barra"},
    {&MsgSubGalleryNoOpen, "Sense obertura"},
    {&MsgSubGalleryNoClose, "Sense tancament"},
    {&MsgSubGalleryNoHigh, "Sense màxim"},
    {&MsgSubGalleryNoLow, "Sense mínim"},
    {&MsgSubGalleryColorRange, "Interval de color"},
    {&MsgSubGalleryWireframe, "Filferro"},
    {&MsgSubGalleryDotFrame, "Marc puntejat"},
    {&MsgSubGalleryPositions, "Posicions"},
    {&MsgSubGalleryNoGrid, "Sense quadrícula"},
    {&MsgSubGalleryNoPoint, "Sense punt"},
    {&MsgSubGalleryNoLine, "Sense línia"},
    {&MsgSubGalleryLabels, "Etiquetes"},
    {&MsgSubGalleryNoCircle, "Sense cercle"},
    {&MsgSubGalleryLines, "Línies"},
    {&MsgSubGalleryBorder, "Vora"},
    {&MsgValueListResistance, "Resistència"},
    {&MsgValueListReactance, "Reactància"},
    {&MsgColumn, "Columna"},
    {&MsgSeparator, "Separador"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Embut"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Supera la quota"},
    {&MsgFunnelWithinQuota, " dins de la quota"},
    {&MsgFunnelBelowQuota, " o més per sota de la quota"},
    {&MsgGalleryCalendar, "Calendari"},
    {&MsgGalleryDeltaPoint, "Punt delta"},
    {&MsgGalleryImagePoint, "Punt d'imatge"},
    {&MsgGalleryImageBar, "Barra d'imatge"},
    {&MsgTextFieldIndexInvalid, "SeriesText: l'índex del camp ha de ser més gran que zero."},
    {&MsgSubGalleryOrigin, "Origen"},
    {&MsgSubGalleryTransparency, "Transparència"},
    {&MsgBox, "Caixa"},
    {&MsgExtremeOutliers, "AtípExt"},
    {&MsgMildOutliers, "AtípLleu"},
    {&MsgToolPageNumber, "Número de pàgina"},
    {&MsgTextFileSource, "Fitxer de text"},
    {&MsgToolDragPoint, "Arrossega el punt"},
    {&MsgValueListOpportunity, "Oportunitats"},
    {&MsgValueListQuote, "Quotes"},
    {&MsgFunctionSmoothing, "Suavitzat"},
    {&MsgFunctionCrossPoints, "Punts de tall"},
    {&MsgToolGridTranspose, "Transposa la quadrícula 3D"},
    {&MsgFunctionCompression, "Compressió"},
    {&MsgToolExtraLegend, "Llegenda addicional"},
    {&MsgFunctionCLV, "Valor de posició\rdel tancament"},
    {&MsgFunctionOBV, "Volum\racumulat"},
    {&MsgFunctionCCI, "Índex del canal\rde matèries primeres"},
    {&MsgFunctionPVO, "Oscil·lador\rde volum"},
    {&MsgToolSeriesAnimation, "Animació de sèries"},
    {&MsgGalleryPointFigure, "Punt i figura"},
    {&MsgUp, "Amunt"},
    {&MsgDown, "Avall"},
    {&MsgToolGanttDrag, "Arrossega el Gantt"},
    {&MsgXmlFileSource, "Fitxer XML"},
    {&MsgToolGridBand, "Bandes de quadrícula"},
    {&MsgFunctionPerformance, "Rendiment"},
    {&MsgGalleryGauge, "Indicador"},
    {&MsgGalleryPageGauges, "Indicadors"},
    {&MsgValueListEndZ, "Z final"},
    {&MsgGalleryVector3D, "Vector 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torre"},
    {&MsgSubGallerySingleColor, "Color únic"},
    {&MsgSubGalleryCover, "Coberta"},
    {&MsgSubGalleryCone, "Con"},
    {&MsgConnection, "&Connexió:"},
    {&MsgToolPieSlices, "Porcions del pastís"},
};

}  // namespace

// The macro stands outside the unnamed namespace and after both tables, because names with
// internal linkage can be used only in this file and only once they have been declared. Its first
// argument, Catalan, is also the prefix of CatalanTableText and CatalanMessages, so keep the three
// in step when renaming or when copying this file as the start of another language.
PLOTVANE_DEFINE_LANGUAGE(Catalan, false, true)
