/*
 * Supplies the Italian texts of the charting library as static data, with no runtime logic of its
 * own. One raw string holds KEY=Translation lines for texts looked up by their English wording,
 * while an array pairs the addresses of individual message objects with their Italian text. The
 * two sets overlap in wording but are separate, so a term such as "Annulla" or "Legenda" has to be
 * changed in both to stay consistent. The macro at the end is the one place that can hand both to
 * the rest of the program, because they sit in an unnamed namespace.
 */
#include "JovItalian.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char ItalianTableText[] = R"TABLE(LABELS=Etichette
DATASET=Set di dati
APPLY=Applica
CLOSE=Chiudi
OK=OK
(NONE)=(nessuno)
2D=2D
3 DIMENSIONS=3 dimensioni
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Indietro
ABOVE=Sopra
ACTIVE=Attivo
ACUMULATE=Accumula
ADD=Aggiungi
ADJUST FRAME=Adatta cornice
ALIAS=Alias
ALIGNMENT=Allineamento
ALL=Tutti
ALL POINTS=Tutti i punti
ALL SERIES VISIBLE=Tutte le serie visibili
ALLOW=Consenti
ALLOW DRAG=Consenti trascinamento
ALLOW MOVE=Consenti spostamento
ALLOW RESIZE=Consenti ridimensionamento
ALLOW SCROLL=Consenti scorrimento
AMBIENT LIGHT=Luce ambiente
ANGLE=Angolo
ANGLE INCREMENT=Incremento angolo
ANIMATED=Animato
ARABIC=Arabo
AREA=Area
AREA LINES=Linee dell'area
ARROW=Freccia
ARROW HEAD=Punta della freccia
ARROW HEIGHT=Altezza freccia
ARROW WIDTH=Larghezza freccia
ARROWS=Frecce
AS BITMAP=Come bitmap
ASCENDING=Crescente
AT LABELS ONLY=Solo sulle etichette
AUTO=Auto
AUTO MARK POSITION=Posizione autom. marcatori
AUTOMATIC=Automatico
AVAILABLE=Disponibili
AVAILABLE LANGUAGES=Lingue disponibili
AVERAGE=Media
AVG=Media
AXES=Assi
AXIS=Asse
AXIS CENTER=Centro dell'asse
AXIS INCREMENT=Incremento dell'asse
AXIS MAXIMUM=Massimo dell'asse
AXIS MAXIMUM AND MINIMUM=Massimo e minimo dell'asse
AXIS MINIMUM=Minimo dell'asse
AXIS ORIGIN=Origine dell'asse
BACK=Posteriore
BACK DIAG. SMALL=Diag. inversa sottile
BACK DIAGONAL=Diagonale inversa
BACK IMAGE=Immagine di sfondo
BACKGROUND=Sfondo
BALANCE=Bilanciamento
BAND 1=Banda 1
BAND 2=Banda 2
BAR=Barra
BAR SIDE MARGINS=Margini laterali delle barre
BEHIND=Dietro
BELOW=Sotto
BELOW %=Sotto %
BELOW VALUE=Sotto il valore
BEVEL=Smussatura
BEVEL INNER=Smussatura interna
BEVEL OUTER=Smussatura esterna
BI-MONTHLY=Bimestrale
BINARY=Binario
BORDER=Bordo
BORDER EDITOR=Editor del bordo
BORDERS=Bordi
BOTH=Entrambi
BOTTOM=In basso
BOTTOM TOP=Dal basso in alto
BOX PLOT=Box plot
BOX SIZE=Dimensione box
BRAZILIAN=Brasiliano
BROWSE=Sfoglia
BRUSH=Pennello
BUBBLE=Bolle
BUTTON=Pulsante
C=C
C LABELS=Etichette C
C PEN=Penna C
CALC=Calcola
CALCULATE USING=Calcola con
CALCULATION=Calcolo
CALLOUT=Richiamo
CANCEL=Annulla
CANDLE=Candela
CANDLE WIDTH=Larghezza candela
CASE SENSITIVE=Maiuscole/minuscole
CATALAN=Catalano
CENTER=Centro
CENTERED=Centrato
CHANGE=Cambia
CHART=Grafico
CHART FROM TEMPLATE (*.JOV FILE)=Da modello (file *.jov)
CHART PREVIEW=Anteprima del grafico
CHART TOOLS GALLERY=Galleria degli strumenti
CHECK BOXES=Caselle di controllo
CHINESE SIMP.=Cinese semplif.
CHINESE TRAD.=Cinese trad.
CHOOSE A LANGUAGE=Scegliere una lingua
CHOOSE THE DESIRED CHART TYPE=Scegliere il tipo di grafico
CIRCLE=Cerchio
CIRCLED=Circolare
CLICK=Clic
CLICKABLE=Cliccabile
CLIP POINTS=Ritaglia punti
CLIPPED=Ritagliato
CLOCK=Orologio
CLOCKWISE=Senso orario
CLONE=Duplica
CLOSE CIRCLE=Chiudi cerchio
COLON=Due punti
COLOR=Colore
COLOR EACH=Colori diversi
COLOR EACH LINE=Un colore per linea
COLORS=Colori
COMMA=Virgola
COMMANDER TEXT HINTS=Suggerimenti di testo
COMPLETE R.M.S.=R.M.S. completo
CONE=Cono
CONFIGURE PLOTVANE COMMANDER=Configura la barra comandi di Plotvane
CONNECTING LINES=Linee di collegamento
CONSTANT=Costante
CONTINUOUS=Continuo
COPY=Copia
COUNT=Conteggio
COVER=Copertura
CROSS=Croce
CROSS SMALL=Croce sottile
CUBE=Cubo
CURRENT PAGE LEGEND=Legenda della pagina corrente
CURSOR=Cursore
CUSTOM=Personalizzato
CYLINDER=Cilindro
DAILY (NONE)=Giornaliero (nessuno)
DANISH=Danese
DARK 3D=3D scuro
DARK BAR 3D SIDES=Scurisci lati 3D
DARK BORDER=Bordo scuro
DASH=Tratto
DASH DOT=Tratto punto
DASH DOT DOT=Tratto punto punto
DATA=Dati
DATA SOURCE=Origine dati
DATABASE CHART=Con database
DATE=Data
DATETIME=Data e ora
DATETIME PERIOD=Periodo data e ora
DAY=Giorno
DAYS=Giorni
DEFAULT=Predefinito
DEFAULT ALIGNMENT=Allineamento predefinito
DEFAULT BORDER=Bordo predefinito
DEFAULT COLOR=Colore predefinito
DELAY=Ritardo
DELETE=Elimina
DELETE ROW=Elimina riga
DELIMITER=Delimitatore
DEPTH=Profondità
DESCENDING=Decrescente
DESIRED INCREMENT=Incremento desiderato
DETAIL=Dettaglio
DEVIATION=Deviazione
DIAG. CROSS SMALL=Croce diag. sottile
DIAG. SMALL=Diag. sottile
DIAGONAL=Diagonale
DIAGONAL CROSS=Croce diagonale
DIAMOND=Rombo
DIF. LIMIT=Limite diff.
DIRECTION=Direzione
DISTANCE=Distanza
DIVIDING LINES=Linee divisorie
DOT=Punto
DOTFRAME=Cornice punteggiata
DOWN=Giù
DOWN CLOSE=Chiusura in ribasso
DOWN TRIANGLE=Triangolo in giù
DRAG IMAGE=Trascina immagine
DRAG REPAINT=Ridisegna trascinando
DRAG STYLE=Stile di trascinamento
DRAW 3D=Disegna in 3D
DRAW ALL=Disegna tutto
DRAW BEHIND=Disegna dietro
DRAW EVERY=Disegna ogni
DRAW LINE=Disegna linea
DRAW STYLE=Stile di disegno
DRAWING MODE=Modalità di disegno
DUTCH=Olandese
E=E
EDIT=Modifica
EDIT LEGEND=Modifica legenda
ELEVATION=Elevazione
ELLIPSE=Ellisse
ENABLE DRAWING=Abilita disegno
ENABLE PIE EXPLODING=Esplosione spicchi
ENABLE SELECT=Abilita selezione
END=Fine
END %=Fine %
END POINT=Punto finale
END VALUE=Valore finale
ENGLISH=Inglese
ENTER DATE=Immettere la data
ENTER TIME=Immettere l'ora
ERROR=Errore
ERROR WIDTH=Larghezza errore
EVERY NUMBER OF POINTS=Per numero di punti
EVERY RANGE=Per intervallo
EXACT DATE TIME=Data e ora esatte
EXCEL=Excel
EXECUTE !=Esegui!
EXP. LINE=Linea esp.
EXPLODE=Esplodi
EXPLODE BIGGEST=Esplodi il più grande
EXPONENTIAL=Esponenziale
EXPORT=Esporta
EXPORT DIALOG=Esporta
EXTENDED=Esteso
FACTOR=Fattore
FAST LINE=Linea veloce
FIELDS=Campi
FIFTEEN MINUTES=Quindici minuti
FIFTEEN SECONDS=Quindici secondi
FILE=File
FILE SIZE=Dimensione file
FILL 10%=Riempimento 10%
FILL 20%=Riempimento 20%
FILL 40%=Riempimento 40%
FILL 60%=Riempimento 60%
FILL 80%=Riempimento 80%
FINANCIAL=Finanziari
FINNISH=Finlandese
FIRST=Primo
FIVE MINUTES=Cinque minuti
FIVE SECONDS=Cinque secondi
FLAT=Piatto
FOCUS=Evidenzia
FOLLOW MOUSE=Segui il mouse
FONT=Carattere
FONT 3D DEPTH=Profondità 3D del carattere
FONT OUTLINES=Contorni del carattere
FONT SERIES COLOR=Carattere col colore della serie
FOOT=Piè di pagina
FORMAT=Formato
FORMATS=Formati
FOUR MONTHS=Quattro mesi
FRAME=Cornice
FRENCH=Francese
FROM BOTTOM LEFT=Dal basso a sinistra
FROM CENTER=Dal centro
FROM TOP LEFT=Dall'alto a sinistra
FULL REPAINT=Ridisegno completo
FUNCTION=Funzione
FUNCTIONS=Funzioni
GALICIAN=Galiziano
GALLERY=Galleria
GANTT=Gantt
GENERAL=Generale
GERMAN=Tedesco
GLOBAL=Globale
GRADIENT=Sfumatura
GRADIENT EDITOR=Editor della sfumatura
GRAY SCALE=Scala di grigi
GRID=Griglia
GRID 3D=Griglia 3D
GRID 3D SERIES=Serie griglia 3D
GRID SIZE=Dimensione griglia
GROUP=Gruppo
GROUP BY=Raggruppa per
GROUP SLICES=Raggruppa spicchi
HALF MONTH=Mezzo mese
HEAD=Testa
HEADER=Intestazione
HEBREW=Ebraico
HEIGHT=Altezza
HEIGHT 3D=Altezza 3D
HELP=Aiuto
HIGH=Massimo
HIGH-LOW=Massimo-minimo
HISTOGRAM=Istogramma
HOLE %=Foro %
HORIZ=Orizz.
HORIZ. LINE=Linea orizz.
HORIZ. OFFSET=Scostam. orizz.
HORIZ. SIZE=Dimensione orizz.
HORIZ. SMALL=Orizz. sottile
HORIZONTAL=Orizzontale
HORIZONTAL AREA=Area orizzontale
HORIZONTAL AXIS=Asse orizzontale
HORIZONTAL BAR=Barra orizzontale
HORIZONTAL LINE=Linea orizzontale
HOUR=Ora
HOURS=Ore
HTML TABLE=Tabella HTML
HUNGARIAN=Ungherese
IGNORE NULLS=Ignora valori nulli
IMAG. SYMBOL=Simbolo immag.
IMAGE=Immagine
INCLUDE=Includi
INCLUDE NULL VALUES=Includi valori nulli
INCLUDE SERIES DATA=Includi dati delle serie
INCREMENT=Incremento
INDONESIAN=Indonesiano
INFLATE MARGINS=Allarga margini
INNER=Interno
INSERT=Inserisci
INSIDE=Dentro
INTENSITY=Intensità
INTER-CHAR SPACING=Spaziatura caratteri
INTERPOLATE=Interpola
INVERT. PYRAMID=Piramide inv.
INVERT. TRIANGLE=Triangolo inv.
INVERTED=Invertito
INVERTED SCROLL=Scorrimento invertito
IRREGULAR=Irregolare
ITALIAN=Italiano
JAPANESE=Giapponese
JOIN=Unisci
JOVFONT EDITOR=Editor del carattere
JOVOPENGL EDITOR=Editor OpenGL
JOVPREVIEW EDITOR=Editor dell'anteprima
KEEP ASPECT RATIO=Mantieni proporzioni
KOREAN=Coreano
LABEL=Etichetta
LABEL AND PERCENT=Etichetta e percentuale
LABEL AND PERCENT TOTAL=Etichetta e percentuale totale
LABEL AND VALUE=Etichetta e valore
LABEL ON AXIS=Etichetta sull'asse
LANDSCAPE=Orizzontale
LAST=Ultimo
LAST VALUES=Ultimi valori
LEFT=Sinistra
LEFT AND RIGHT=Sinistra e destra
LEFT BOTTOM=Sinistra in basso
LEFT PERCENT=Percentuale a sinistra
LEFT RIGHT=Da sinistra a destra
LEFT TOP=Sinistra in alto
LEFT TRIANGLE=Triangolo a sinistra
LEFT VALUE=Valore a sinistra
LEGEND=Legenda
LEGEND EVERY=Legenda ogni
LEGEND STYLE=Stile della legenda
LEN=Lungh.
LENGTH=Lunghezza
LEVEL=Livello
LEVELS=Livelli
LEVELS POSITION=Posizione dei livelli
LIGHT 0=Luce 0
LIGHT 1=Luce 1
LIGHT 2=Luce 2
LINE=Linea
LINE MODE=Modalità linea
LINES=Linee
LOAD=Carica
LOG BASE=Base log.
LOGARITHMIC=Logaritmico
LOW=Minimo
LOWER=Inferiore
LOWERED=Incassato
MACD=MACD
MANUAL=Manuale
MARGIN=Margine
MARGINS=Margini
MARGINS (%)=Margini (%)
MARK=Marcatore
MARKS=Marcatori
MAXIMUM=Massimo
MEDIAN=Mediana
MIDDLE=Centro
MIN. SEPARATION %=Separazione min. %
MINIMUM=Minimo
MINIMUM PIXELS=Pixel minimi
MINOR=Secondarie
MINUTES=Minuti
MONTH=Mese
MONTHLY=Mensile
MONTHS=Mesi
MORE=Più
MOUSE ACTION=Azione del mouse
MOUSE BUTTON=Pulsante del mouse
MOVE=Sposta
MSEC.=ms
MULTI LINE=Multiriga
MULTI-LINE=Multiriga
MULTIPLE AREAS=Aree multiple
MULTIPLE BAR=Barre multiple
NATIVE=Nativo
NEW=Nuovo
NEXT=Successivo
NEXT >=Avanti >
NO LIMIT DRAG=Trascinamento senza limiti
NO MIDDLE=Senza centro
NON DATABASE CHART=Senza database
NONE=Nessuno
NORMAL=Normale
NORWEGIAN=Norvegese
NOTHING=Niente
NUM. POINTS=N. punti
NUMBER=Numero
NUMBER OF HEADER LINES=Numero di righe di intestazione
NUMBER OF POINTS=Numero di punti
NUMBER OF SAMPLE VALUES=Numero di valori di esempio
OF=di
OFFSET=Scostamento
OFFSET %=Scostamento %
ONE DAY=Un giorno
ONE HOUR=Un'ora
ONE MILLISECOND=Un millisecondo
ONE MINUTE=Un minuto
ONE MONTH=Un mese
ONE SECOND=Un secondo
ONE WEEK=Una settimana
ONE YEAR=Un anno
OPEN CLOSE=Apertura-chiusura
OPEN PLOTVANE TEMPLATE FILE FROM=Apri modello di Plotvane da
OPTIONS=Opzioni
ORIENTATION=Orientamento
ORIGIN=Origine
ORTHOGONAL=Ortogonale
OTHER=Altro
OTHER SIDE=Altro lato
OUTLINE=Contorno
OUTLINE GRADIENT=Sfumatura del contorno
OVERLAP=Sovrapposizione
PAGING=Paginazione
PALE=Pallido
PALETTE=Tavolozza
PANEL=Pannello
PANEL EDITOR=Editor del pannello
PATTERN=Motivo
PATTERN COLOR EDITOR=Editor colore del motivo
PATTERNS=Motivi
PEN=Penna
PERCENT=Percentuale
PERCENT TOTAL=Percentuale totale
PERCENTAGE=Percentuale
PERCENTS=Percentuali
PERIOD=Periodo
PERIOD 1=Periodo 1
PERIOD 2=Periodo 2
PERIOD 3=Periodo 3
PERSISTENT=Persistente
PERSPECTIVE=Prospettiva
PICTURE=Immagine
PIE=Torta
PIE SERIES=Serie a torta
PIXELS=Pixel
PLAIN=Semplice
PLOTVANE GALLERY=Galleria di Plotvane
PLOTVANE PRINT PREVIEW=Anteprima di stampa di Plotvane
PLOTVANE QEN GALLERY=Galleria di Plotvane Qen
PLOTVANE WIZARD=Procedura guidata di Plotvane
POINT=Punto
POINT  FIGURE=Punto e figura
POINT COLORS=Colori dei punti
POINT INDEX=Indice del punto
POINT LABELS=Etichette dei punti
POINTER=Puntatore
POINTS=Punti
POINTS PER PAGE=Punti per pagina
POLAR=Polare
POLISH=Polacco
PORTRAIT=Verticale
PORTUGUESE=Portoghese
POSITION=Posizione
POSITION %=Posizione %
POSITION OFFSET %=Scostamento posizione %
POST=Registra
PREVIEW=Anteprima
PRINT=Stampa
PRINT PREVIEW=Anteprima di stampa
PRINTER=Stampante
PRIOR=Precedente
PROPORTIONAL=Proporzionale
PYRAMID=Piramide
QUARTER=Trimestre
QUARTERLY=Trimestrale
R LABELS=Etichette R
R PEN=Penna R
RADIAL=Radiale
RADIAL OFFSET=Scostamento radiale
RADIUS=Raggio
RADIUS INCREMENT=Incremento del raggio
RAISED=In rilievo
RANDOM=Casuale
RANGE=Intervallo
RECT. GRADIENT=Sfumatura rett.
RECTANGLE=Rettangolo
REMOVE CUSTOM COLORS=Rimuovi colori personalizzati
RESET MARGINS=Reimposta margini
RESET POSITIONS=Reimposta posizioni
RESIZE CHART=Ridimensiona grafico
RESIZE PIXELS TOLERANCE=Tolleranza in pixel
REVERSAL AMOUNT=Soglia di inversione
RIGHT=Destra
RIGHT BOTTOM=Destra in basso
RIGHT LEFT=Da destra a sinistra
RIGHT PERCENT=Percentuale a destra
RIGHT TOP=Destra in alto
RIGHT TRIANGLE=Triangolo a destra
RIGHT VALUE=Valore a destra
ROMAN=Numeri romani
ROTATED=Ruotato
ROTATION=Rotazione
ROUND=Arrotondato
ROUND BORDER=Bordo arrotondato
ROUND FIRST=Arrotonda il primo
ROUND FRAME=Cornice arrotondata
ROUND RECTANGLE=Rettangolo arrotondato
RUSSIAN=Russo
SAVE=Salva
SCALE LAST PAGE=Adatta ultima pagina
SCALES=Scale
SCROLL=Scorrimento
SECONDS=Secondi
SELECT A CHART STYLE=Selezionare uno stile di grafico
SELECT A DATABASE TABLE=Selezionare una tabella del database
SELECT A TEXT LABELS FIELD=Selezionare un campo per le etichette
SELECT THE DESIRED FIELDS TO CHART=Selezionare i campi da rappresentare
SELECTED=Selezionati
SELF STACK=Autoimpilato
SEND=Invia
SEPARATION=Separazione
SEPARATOR=Separatore
SERIES=Serie
SERIES DATASOURCE TEXT EDITOR=Editor dell'origine dati di testo
SERIES NAMES=Nomi delle serie
SERIES VALUES=Valori delle serie
SETUP=Imposta
SHADOW=Ombra
SHADOW EDITOR=Editor dell'ombra
SHAPE=Forma
SHAPES=Forme
SHININESS=Lucentezza
SHOW CLOSE=Mostra chiusura
SHOW COLORS=Mostra colori
SHOW IMAGE=Mostra immagine
SHOW IN LEGEND=Mostra nella legenda
SHOW LABELS=Mostra etichette
SHOW LEGEND=Mostra legenda
SHOW MARKS=Mostra marcatori
SHOW MONTHS=Mostra mesi
SHOW NEXT BUTTON=Mostra pulsante Successivo
SHOW OPEN=Mostra apertura
SHOW PAGE NUMBER=Mostra numero di pagina
SHOW PREVIOUS BUTTON=Mostra pulsante Precedente
SHOW TODAY=Mostra oggi
SHOW WEEKDAYS=Mostra giorni
SHOW X VALUES=Mostra valori X
SIDE=Affiancato
SIDE ALL=Tutti affiancati
SIDE BRUSH=Pennello laterale
SIDE LINES=Linee laterali
SINGLE=Singolo
SIX HOURS=Sei ore
SIX MONTHS=Sei mesi
SIZE=Dimensione
SIZE %=Dimensione %
SLOVENE=Sloveno
SMALL DOT=Punto piccolo
SMITH=Smith
SMOOTH=Smussato
SMOOTH PALETTE=Tavolozza sfumata
SMOOTH SHADING=Ombreggiatura uniforme
SNAP=Aggancia
SOLID=Pieno
SORT=Ordina
SORT BY=Ordina per
SOURCE=Origine
SOURCE SERIES=Serie di origine
SPACE=Spazio
SPANISH=Spagnolo
SQLITE=SQLite
SQUARE=Quadrato
SQUARED=Quadrato
STACK=Impilamento
STACK 100%=Impilamento 100%
STACK GROUP=Gruppo di impilamento
STACKED=Impilato
STACKED 100%=Impilato 100%
STAIRS=Gradini
STANDARD=Standard
STAR=Stella
START=Inizio
START %=Inizio %
START AT MIN. VALUE=Inizia dal valore min.
START VALUE=Valore iniziale
START X=X iniziale
STATS=Statistiche
STEP=Passo
STEPS=Passi
STICK=Candela
STRETCH=Estendi
STRONG=Forte
STYLE=Stile
SUBFOOT=Sottopiè di pagina
SUBTITLE=Sottotitolo
SUM=Somma
SUNDAY=Domenica
SWAP=Scambia
SWEDISH=Svedese
SYMBOLS=Simboli
T=T
TAB=Tabulazione
TABLE=Tabella
TEN MINUTES=Dieci minuti
TEN SECONDS=Dieci secondi
TEXT=Testo
TEXT ALIGNMENT=Allineamento del testo
TEXT SIZE=Dimensione del testo
TEXT STYLE=Stile del testo
THIRTY MINUTES=Trenta minuti
THIRTY SECONDS=Trenta secondi
THREE DAYS=Tre giorni
THREE MONTHS=Tre mesi
TICKS=Tacche
TILE=Affianca
TILED=Affiancato
TIME=Ora
TITLE=Titolo
TITLES=Titoli
TODAY=Oggi
TOOLS=Strumenti
TOP=In alto
TOP AND BOTTOM=In alto e in basso
TOP BOTTOM=Dall'alto in basso
TOTAL ANGLE=Angolo totale
TRAILING=Ultimi
TRAILING DAYS=Ultimi giorni
TRANSPARENCY=Trasparenza
TRANSPARENT=Trasparente
TRANSPOSE NOW=Trasponi ora
TRIANGLE=Triangolo
TURKISH=Turco
TWELVE HOURS=Dodici ore
TWO DAYS=Due giorni
TWO HOURS=Due ore
TWO MONTHS=Due mesi
UKRAINIAN=Ucraino
UNITS=Unità
UP=Su
UP CLOSE=Chiusura in rialzo
UPPER=Superiore
UPPERCASE=Maiuscole
USE ORIGIN=Usa origine
USE PALETTE MINIMUM=Usa minimo della tavolozza
VALUE=Valore
VALUE SOURCE=Origine del valore
VALUES=Valori
VALUES FORMAT=Formato dei valori
VERT=Vert.
VERT. OFFSET=Scostam. vert.
VERT. SIZE=Dimensione vert.
VERT. SPACING=Spaziatura vert.
VERTICAL=Verticale
VERTICAL AXIS=Asse verticale
VERTICAL LINE=Linea verticale
VERTICAL POSITION=Posizione verticale
VERTICAL SMALL=Verticale sottile
VIEW MARGINS=Visualizza margini
VISIBLE=Visibile
VISIBLE WALLS=Pareti visibili
VOLUME=Volume
VOLUME SERIES=Serie del volume
WALLS=Pareti
WEB URL=Indirizzo web
WEEK=Settimana
WEEKDAY=Giorno della settimana
WEEKDAYS=Giorni della settimana
WEEKLY=Settimanale
WEIGHT=Peso
WEIGHTED=Ponderato
WEIGHTED BY INDEX=Ponderato per indice
WHISKER=Baffo
WIDTH=Larghezza
WIDTH %=Larghezza %
WIDTH UNITS=Unità di larghezza
WIND ROSE=Rosa dei venti
WIREFRAME=Reticolo
WITHIN=Entro
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X e percentuale
X AND VALUE=X e valore
X AND Y VALUES=Valori X e Y
X VALUE=Valore X
XML=XML
XYZ SERIES=Serie XYZ
Y=Y
YEAR=Anno
YEARLY=Annuale
Z=Z
Z %=Z %
ZIG ZAG=Zigzag
ZOOM=Zoom
ZOOM TEXT=Zoom del testo
ENHANCED=Avanzato)TABLE";

// Rows bind by address, so their order carries no meaning, but the text must keep its control
// characters. Placeholders stay in the same type and order: "Pagina %d di %d" with 2 and 5 gives
// "Pagina 2 di 5", and swapping %d and %s in a download error would mismatch the arguments. "%%"
// yields one percent sign, so "Zoom: %d %%" with 50 gives "Zoom: 50 %". "\r" splits a caption in
// two lines, "&" marks the menu shortcut letter, and "|" separates description from pattern in
// file filters. Leading or trailing spaces, as in "Segmento ", leave room for joined text.
const TLanguageMessage ItalianMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 degli autori di Plotvane."},
    {&MsgTest, "Prova..."},
    {&MsgFirstLegendValueInvalid, "Il primo valore della legenda deve essere > 0"},
    {&MsgLegendColorWidthInvalid, "La larghezza del colore della legenda deve essere > 0%"},
    {&MsgNoParentChartForDataSource, "Nessun ParentChart per convalidare il DataSource"},
    {&MsgNoValidDataSource, "DataSource non valido: %s"},
    {&MsgFillSampleValuesCount, "Il numero di valori di FillSampleValues deve essere > 0"},
    {&MsgDateTimeAxisLogarithmic, "Un asse data e ora non può essere logaritmico"},
    {&MsgLogarithmicAxisNegative, "Il minimo e il massimo di un asse logaritmico devono essere >= 0"},
    {&MsgLabelsSeparationInvalid, "La separazione delle etichette in % deve essere maggiore di 0"},
    {&MsgAxisIncrementNegative, "L'incremento dell'asse deve essere >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Il valore minimo dell'asse deve essere <= massimo"},
    {&MsgAxisMaximumBelowMinimum, "Il valore massimo dell'asse deve essere >= minimo"},
    {&MsgAxisLogarithmicBaseTooSmall, "La base logaritmica dell'asse deve essere >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage deve essere >= 0"},
    {&Msg3DPercentRange, "La percentuale dell'effetto 3D deve essere compresa tra %d e %d"},
    {&MsgCircularSeriesDependences, "Le dipendenze circolari tra serie non sono consentite"},
    {&Msg16kColorsRequired, "Sono necessari 16k colori o più per un aspetto migliore"},
    {&MsgPercentOfTotal, "%s di %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rdi %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Titolo dell'asse"},
    {&MsgAxisLabels, "Etichette dell'asse"},
    {&MsgRefreshIntervalRange, "L'intervallo di aggiornamento deve essere compreso tra 0 e 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart non è questo grafico!"},
    {&MsgGalleryLine, "Linea"},
    {&MsgGalleryPoint, "Punto"},
    {&MsgGalleryArea, "Area"},
    {&MsgGalleryBar, "Barra"},
    {&MsgGalleryHorizontalBar, "Barra\rorizzontale"},
    {&MsgSubGalleryStack, "Impilato"},
    {&MsgGalleryPie, "Torta"},
    {&MsgCircled, "Circolare"},
    {&MsgGalleryFastLine, "Linea veloce"},
    {&MsgGalleryHorizontalLine, "Linea\rorizzontale"},
    {&MsgSampleCars, "Auto"},
    {&MsgSamplePhones, "Telefoni"},
    {&MsgSampleTables, "Tavoli"},
    {&MsgSampleMonitors, "Monitor"},
    {&MsgSampleLamps, "Lampade"},
    {&MsgSampleKeyboards, "Tastiere"},
    {&MsgSampleBikes, "Biciclette"},
    {&MsgSampleChairs, "Sedie"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Modifica di %s"},
    {&MsgGalleryPageStandard, "Standard"},
    {&MsgGalleryPageExtended, "Esteso"},
    {&MsgFunctions, "Funzioni"},
    {&MsgEditChart, "&Modifica grafico..."},
    {&MsgPrintPreviewMenu, "A&nteprima di stampa..."},
    {&MsgExportChart, "E&sporta grafico..."},
    {&MsgCustomAxes, "Assi personalizzati..."},
    {&MsgInvalidEditorClass, "%s: classe di editor non valida: %s"},
    {&MsgHasNoEditorDialog, "%s: nessuna finestra di modifica"},
    {&MsgGalleryArrow, "Freccia"},
    {&MsgFinish, "&Fine"},
    {&MsgNextButton, "&Avanti >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Progettazione"},
    {&MsgSampleTaskPrototyping, "Prototipazione"},
    {&MsgSampleTaskDevelopment, "Sviluppo"},
    {&MsgSampleTaskSales, "Vendite"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Collaudo"},
    {&MsgSampleTaskManufac, "Produzione"},
    {&MsgSampleTaskDebugging, "Debug"},
    {&MsgSampleTaskNewVersion, "Nuova versione"},
    {&MsgSampleTaskBanking, "Banca"},
    {&MsgChangeSeriesTitle, "Cambia titolo della serie"},
    {&MsgNewSeriesTitle, "Nuovo titolo della serie:"},
    {&MsgDateTime, "Data e ora"},
    {&MsgTopAxis, "Asse superiore"},
    {&MsgBottomAxis, "Asse inferiore"},
    {&MsgLeftAxis, "Asse sinistro"},
    {&MsgRightAxis, "Asse destro"},
    {&MsgDeleteQuery, "Eliminare %s?"},
    {&MsgDateTimeFormat, "For&mato data e ora:"},
    {&MsgDefault, "Predefinito: "},
    {&MsgValuesFormat, "For&mato dei valori:"},
    {&MsgMaximum, "Massimo"},
    {&MsgMinimum, "Minimo"},
    {&MsgDesiredIncrement, "Incremento %s desiderato"},
    {&MsgIncorrectValueReason, "Valore non corretto. Motivo: %s"},
    {&MsgEnterDaysTimeHint, "Immettere [numero di giorni] [hh:mm:ss]"},
    {&MsgApplyChanges, "Applicare le modifiche?"},
    {&MsgSelectedSeries, "(Serie selezionate)"},
    {&MsgRefreshData, "A&ggiorna dati"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Addizione"},
    {&MsgFunctionSubtract, "Sottrazione"},
    {&MsgFunctionMultiply, "Moltiplicazione"},
    {&MsgFunctionDivide, "Divisione"},
    {&MsgFunctionHigh, "Massimo"},
    {&MsgFunctionLow, "Minimo"},
    {&MsgFunctionAverage, "Media"},
    {&MsgGalleryShape, "Forma"},
    {&MsgGalleryBubble, "Bolle"},
    {&MsgCopy, "Copia"},
    {&MsgNone, "(nessuno)"},
    {&MsgPrivateDeclarations, "{ Dichiarazioni private }"},
    {&MsgPublicDeclarations, "{ Dichiarazioni pubbliche }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "La dimensione del puntatore deve essere maggiore di zero"},
    {&MsgAboutMenu, "Informazioni s&u Plotvane..."},
    {&MsgAdditional, "Aggiuntivi"},
    {&MsgDataControls, "Controlli dati"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Set di dati"},
    {&MsgDatasetLabel, "&Set di dati:"},
    {&MsgSingleRecord, "Record singolo"},
    {&MsgDataSource, "&Origine dati:"},
    {&MsgSummary, "Riepilogo"},
    {&MsgFunctionPeriodNegative, "Il periodo della funzione deve essere >= 0"},
    {&MsgBusiness, "Aziendale"},
    {&MsgWizardTitle, "Procedura guidata di Plotvane"},
    {&MsgClear, "&Cancella"},
    {&MsgBrowse, "Sfo&glia..."},
    {&MsgConfirmCloseWizard, "Chiudere la procedura guidata di Plotvane?"},
    {&MsgFieldNotFound, "Il campo %s non esiste"},
    {&MsgDepthAxis, "Asse di profondità"},
    {&MsgOther, "Altro"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Torta"},
    {&MsgValueListBar, "Barra"},
    {&MsgValueListAngle, "Angolo"},
    {&MsgValueListStart, "Inizio"},
    {&MsgValueListEnd, "Fine"},
    {&MsgValueListNextTask, "Attività successiva"},
    {&MsgValueListRadius, "Raggio"},
    {&MsgValueListEndX, "X finale"},
    {&MsgValueListEndY, "Y finale"},
    {&MsgLegend, "Legenda"},
    {&MsgTitle, "Titolo"},
    {&MsgFooter, "Piè di pagina"},
    {&MsgPeriod, "Periodo"},
    {&MsgPeriodRange, "Intervallo del periodo"},
    {&MsgCalculateEvery, "Calcola %s ogni:"},
    {&MsgSmallDots, "Puntini"},
    {&MsgInvalidChartFile, "Grafico non valido nel file *.jov"},
    {&MsgWrongChartFileFormat, "Formato del file *.jov errato"},
    {&MsgEmptyChartFile, "File *.jov vuoto"},
    {&MsgChartAxes, "Assi del grafico"},
    {&MsgChartAxesPropertiesEvents, "Proprietà ed eventi degli assi del grafico"},
    {&MsgChartWalls, "Pareti del grafico"},
    {&MsgChartWallsPropertiesEvents, "Proprietà ed eventi delle pareti del grafico"},
    {&MsgChartTitles, "Titoli del grafico"},
    {&MsgChartTitlesPropertiesEvents, "Proprietà ed eventi dei titoli del grafico"},
    {&MsgChart3D, "Grafico 3D"},
    {&MsgChart3DPropertiesEvents, "Proprietà ed eventi 3D del grafico"},
    {&MsgCustom, "Personalizzato "},
    {&MsgSeries, "Serie"},
    {&MsgSeriesMenu, "Serie..."},
    {&MsgPage, "Pagina %d di %d"},
    {&MsgBytes, "%d byte"},
    {&MsgNavigatorHintFirst, "Primo"},
    {&MsgNavigatorHintPrior, "Precedente"},
    {&MsgNavigatorHintNext, "Successivo"},
    {&MsgNavigatorHintLast, "Ultimo"},
    {&MsgNavigatorHintInsert, "Inserisci"},
    {&MsgNavigatorHintDelete, "Elimina"},
    {&MsgNavigatorHintEdit, "Modifica"},
    {&MsgNavigatorHintPost, "Registra"},
    {&MsgNavigatorHintCancel, "Annulla"},
    {&MsgAll, "(tutti)"},
    {&MsgIndex, "Indice"},
    {&MsgText, "Testo"},
    {&MsgExportAsBitmap, "come &bitmap"},
    {&MsgBitmapFilter, "Bitmap (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "come &metafile"},
    {&MsgMetafileFilter, "Metafile avanzati (*.emf)|*.emf|Metafile (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "La proprietà Panel non è impostata nel formato di esportazione"},
    {&MsgSubGalleryNormal, "Normale"},
    {&MsgSubGalleryNoBorder, "Senza bordo"},
    {&MsgSubGalleryDotted, "Punteggiato"},
    {&MsgSubGalleryColors, "Colori"},
    {&MsgSubGalleryFilled, "Pieno"},
    {&MsgSubGalleryMarks, "Marcatori"},
    {&MsgSubGalleryStairs, "Gradini"},
    {&MsgSubGalleryPoints, "Punti"},
    {&MsgSubGalleryHeight, "Altezza"},
    {&MsgSubGalleryHollow, "Vuoto"},
    {&MsgSubGalleryPoint2D, "Punto 2D"},
    {&MsgSubGalleryTriangle, "Triangolo"},
    {&MsgSubGalleryStar, "Stella"},
    {&MsgSubGalleryCircle, "Cerchio"},
    {&MsgSubGalleryDownTri, "Triang. giù"},
    {&MsgSubGalleryCross, "Croce"},
    {&MsgSubGalleryDiamond, "Rombo"},
    {&MsgSubGalleryNoLines, "Senza linee"},
    {&MsgSubGalleryStack100Percent, "Impilato 100%"},
    {&MsgSubGalleryPyramid, "Piramide"},
    {&MsgSubGalleryEllipse, "Ellisse"},
    {&MsgSubGalleryInvPyramid, "Piramide inv."},
    {&MsgSubGallerySides, "Lati"},
    {&MsgSubGallerySideAll, "Tutti affiancati"},
    {&MsgSubGalleryPatterns, "Motivi"},
    {&MsgSubGalleryExploded, "Esploso"},
    {&MsgSubGalleryShadow, "Ombra"},
    {&MsgSubGallerySemiPie, "Mezza torta"},
    {&MsgSubGalleryRectangle, "Rettangolo"},
    {&MsgSubGalleryVertLine, "Linea vert."},
    {&MsgSubGalleryHorizLine, "Linea orizz."},
    {&MsgSubGalleryLine, "Linea"},
    {&MsgSubGalleryCube, "Cubo"},
    {&MsgSubGalleryDiagCross, "Croce diag."},
    {&MsgTempFolderNotFound, "Impossibile trovare la cartella temporanea"},
    {&MsgTempFileNotCreated, "Impossibile creare il file temporaneo"},
    {&MsgMailMapiError, "Impossibile inviare Plotvane per e-mail. Errore MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Eliminazione dalla serie: ValueIndex %d fuori dai limiti (da 0 a %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Nessuna serie selezionata"},
    {&MsgDownloadChartError, "Codice di errore %d durante il download del grafico dall'URL: %s"},
    {&MsgDownloadSeriesDataError, "Codice di errore %d durante il download dei dati della serie dall'URL: %s"},
    {&MsgExportAsJpeg, "come &JPEG"},
    {&MsgJpegFilter, "File JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "come &GIF"},
    {&MsgGifFilter, "File GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "come &PNG"},
    {&MsgPngFilter, "File PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "come PC&X"},
    {&MsgPcxFilter, "File PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "come &VML (HTM)"},
    {&MsgVmlFilter, "File VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Lingua..."},
    {&MsgSubGalleryGradient, "Sfumatura"},
    {&MsgConfirmSave, "Salvare %s?"},
    {&MsgProperty, "Proprietà"},
    {&MsgValue, "Valore"},
    {&MsgYes, "Sì"},
    {&MsgNo, "No"},
    {&MsgImage, "(immagine)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Impossibile importare Plotvane da %s"},
    {&MsgPrintPreviewCommand, "A&nteprima di stampa..."},
    {&MsgExport, "E&sporta..."},
    {&MsgImport, "&Importa..."},
    {&MsgHelp, "&Aiuto..."},
    {&MsgAboutCommand, "&Informazioni su Plotvane..."},
    {&MsgDownloadError, "Plotvane: codice di errore %d durante il download: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Il DataSource di Plotvane non è né una serie né un RecordSet"},
    {&MsgInvalidSeriesType, "Tipo di serie non valido"},
    {&MsgInvalidAxisType, "Tipo di asse non valido"},
    {&MsgConfirmDelete, "Eliminare %s?"},
    {&MsgNoDefaultPrinter, "Nessuna stampante predefinita installata."},
    {&MsgPictureNotValid, "Immagine non valida"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "come &PDF"},
    {&MsgPdfFilter, "File PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "come PostScript"},
    {&MsgPostScriptFilter, "File PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Area\rorizzontale"},
    {&MsgSubGallerySelfStacked, "Autoimpilato"},
    {&MsgSubGalleryDarkBorder, "Bordo scuro"},
    {&MsgSelectDatabaseFolder, "Selezionare la cartella del database"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polare"},
    {&MsgGalleryCandle, "Candele"},
    {&MsgGalleryVolume, "Volume"},
    {&MsgGallerySurface, "Superficie"},
    {&MsgGalleryContour, "Contorno"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Punto 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Anello"},
    {&MsgCursor, "Cursore"},
    {&MsgGalleryBar3D, "Barra 3D"},
    {&MsgGalleryBigCandle, "Candela grande"},
    {&MsgGalleryLinePoint, "Linea e punti"},
    {&MsgGalleryHistogram, "Istogramma"},
    {&MsgGalleryWaterFall, "Cascata"},
    {&MsgGalleryWindRose, "Rosa dei venti"},
    {&MsgGalleryClock, "Orologio"},
    {&MsgGalleryColorGrid, "Griglia di colori"},
    {&MsgGalleryBoxPlot, "Box plot"},
    {&MsgGalleryHorizBoxPlot, "Box plot\rorizzontale"},
    {&MsgGalleryBarJoin, "Barre unite"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Piramide"},
    {&MsgGalleryMap, "Mappa"},
    {&MsgPolynomialDegreeRange, "Il grado del polinomio deve essere compreso tra 1 e 20"},
    {&MsgAnswerVectorIndexRange, "L'indice del vettore risposta deve essere compreso tra 1 e %d"},
    {&MsgCannotProcessFitting, "Impossibile calcolare l'interpolazione"},
    {&MsgPeriodNegative, "Il periodo deve essere >= 0"},
    {&MsgExpAverageWeightRange, "Il peso della media esponenziale deve essere compreso tra 0 e 1"},
    {&MsgGalleryErrorBar, "Barra di errore"},
    {&MsgGalleryError, "Errore"},
    {&MsgGalleryHighLow, "Massimo-minimo"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum\rdiviso"},
    {&MsgFunctionExpAverage, "Media\responenziale"},
    {&MsgFunctionMovingAverage, "Media\rmobile"},
    {&MsgFunctionExpMovingAverage, "Media mobile\resp."},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Interpolazione"},
    {&MsgFunctionTrend, "Tendenza"},
    {&MsgFunctionExpTrend, "Tendenza\responenziale"},
    {&MsgFunctionLogTrend, "Tendenza\rlogaritmica"},
    {&MsgFunctionCumulative, "Cumulativo"},
    {&MsgFunctionStdDeviation, "Deviazione\rstandard"},
    {&MsgFunctionBollinger, "Bande di\rBollinger"},
    {&MsgFunctionRMS, "Media\rquadratica"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stocastico"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Conteggio"},
    {&MsgOpenChartFile, "Apri Plotvane..."},
    {&MsgSaveChartFile, "Salva Plotvane..."},
    {&MsgChartFilesDescription, "File di Plotvane Qen"},
    {&MsgGalleryPageOther, "Altro"},
    {&MsgGalleryPageStats, "Statistiche"},
    {&MsgSeriesEditorFormNotFound, "Impossibile trovare il form dell'editor di serie: %s"},
    {&MsgValueListDate, "Data"},
    {&MsgValueListOpen, "Apertura"},
    {&MsgValueListHigh, "Massimo"},
    {&MsgValueListLow, "Minimo"},
    {&MsgValueListClose, "Chiusura"},
    {&MsgValueListOffset, "Scostamento"},
    {&MsgValueListStdError, "Errore standard"},
    {&MsgGalleryGrid3D, "Griglia 3D"},
    {&MsgBezierPointsInvalid, "Il numero di punti di Bézier deve essere > 1"},
    {&MsgCommanderNormal, "Normale"},
    {&MsgCommanderEdit, "Modifica"},
    {&MsgCommanderPrint, "Stampa"},
    {&MsgCommanderCopy, "Copia"},
    {&MsgCommanderSave, "Salva"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotazione: %d° Elevazione: %d°"},
    {&MsgCommanderRotate, "Ruota"},
    {&MsgCommanderOffsetStatus, "Scostam. orizz.: %d Scostam. vert.: %d"},
    {&MsgCommanderMove, "Sposta"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Profondità"},
    {&MsgCommanderChart, "Grafico"},
    {&MsgCommanderPanel, "Pannello"},
    {&MsgCommanderDragRotate, "Trascinare %s per ruotare"},
    {&MsgCommanderDragMove, "Trascinare %s per spostare"},
    {&MsgCommanderDragZoom, "Trascinare %s per lo zoom"},
    {&MsgCommanderDragDepth, "Trascinare %s per cambiare il 3D"},
    {&MsgCommanderDragZoomScroll, "Trascinare col pulsante sinistro per lo zoom, col destro per scorrere"},
    {&MsgCommanderDragPieSlice, "Trascinare uno spicchio della torta per esploderlo"},
    {&MsgCommanderSliceStatus, "Spicchio: %d Esploso: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Il numero di punti deve essere >= 4"},
    {&MsgTriSurfaceColinear, "Tutti i punti sono allineati"},
    {&MsgTriSurfaceSimilarPoints, "Punti simili: impossibile calcolare"},
    {&MsgGalleryTriSurface, "Superf. triang."},
    {&MsgAllSeries, "Tutte le serie"},
    {&MsgEditMenu, "Modifica"},
    {&MsgGalleryPageFinancial, "Finanziari"},
    {&MsgToolCursor, "Cursore"},
    {&MsgToolDragMarks, "Trascina marcatori"},
    {&MsgToolAxisArrows, "Frecce dell'asse"},
    {&MsgToolDrawLine, "Disegna linea"},
    {&MsgToolNearestPoint, "Punto più vicino"},
    {&MsgToolColorBand, "Banda di colore"},
    {&MsgToolColorLine, "Linea di colore"},
    {&MsgToolRotate, "Ruota"},
    {&MsgToolImage, "Immagine"},
    {&MsgToolMarkTips, "Suggerimenti marcatori"},
    {&MsgToolAnnotation, "Annotazione"},
    {&MsgCannotDeleteAncestor, "Impossibile eliminare un antenato"},
    {&MsgLoadMenu, "Carica..."},
    {&MsgChartCaption, "Grafico"},
    {&MsgChartSeriesCaption, "Serie del grafico"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Passa da 2D a 3D"},
    {&MsgActionActiveCaption, "&Attiva"},
    {&MsgActionActiveHint, "Mostra / nascondi la serie"},
    {&MsgActionEditHint, "Modifica il grafico"},
    {&MsgActionEditCaption, "&Modifica..."},
    {&MsgActionCopyHint, "Copia negli Appunti"},
    {&MsgActionCopyCaption, "&Copia"},
    {&MsgActionPrintHint, "Anteprima di stampa del grafico"},
    {&MsgActionPrintCaption, "&Stampa..."},
    {&MsgActionAxesHint, "Mostra / nascondi gli assi"},
    {&MsgActionAxesCaption, "A&ssi"},
    {&MsgActionGridsHint, "Mostra / nascondi le griglie"},
    {&MsgActionGridsCaption, "&Griglie"},
    {&MsgActionLegendHint, "Mostra / nascondi la legenda"},
    {&MsgActionLegendCaption, "&Legenda"},
    {&MsgActionEditSeriesHint, "Modifica la serie"},
    {&MsgActionMarksHint, "Mostra / nascondi i marcatori della serie"},
    {&MsgActionMarksCaption, "Ma&rcatori"},
    {&MsgActionSaveHint, "Salva il grafico"},
    {&MsgActionSaveCaption, "Sal&va..."},
    {&MsgSubGalleryBar, "Barra"},
    {&MsgSubGalleryNoOpen, "Senza apertura"},
    {&MsgSubGalleryNoClose, "Senza chiusura"},
    {&MsgSubGalleryNoHigh, "Senza massimo"},
    {&MsgSubGalleryNoLow, "Senza minimo"},
    {&MsgSubGalleryColorRange, "Intervallo di colori"},
    {&MsgSubGalleryWireframe, "Reticolo"},
    {&MsgSubGalleryDotFrame, "Cornice punteggiata"},
    {&MsgSubGalleryPositions, "Posizioni"},
    {&MsgSubGalleryNoGrid, "Senza griglia"},
    {&MsgSubGalleryNoPoint, "Senza punto"},
    {&MsgSubGalleryNoLine, "Senza linea"},
    {&MsgSubGalleryLabels, "Etichette"},
    {&MsgSubGalleryNoCircle, "Senza cerchio"},
    {&MsgSubGalleryLines, "Linee"},
    {&MsgSubGalleryBorder, "Bordo"},
    {&MsgValueListResistance, "Resistenza"},
    {&MsgValueListReactance, "Reattanza"},
    {&MsgColumn, "Colonna"},
    {&MsgSeparator, "Separatore"},
    {&MsgFunnelSegment, "Segmento "},
    {&MsgGalleryFunnel, "Imbuto"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Supera la quota"},
    {&MsgFunnelWithinQuota, " entro la quota"},
    {&MsgFunnelBelowQuota, " o più sotto la quota"},
    {&MsgGalleryCalendar, "Calendario"},
    {&MsgGalleryDeltaPoint, "Punto delta"},
    {&MsgGalleryImagePoint, "Punto immagine"},
    {&MsgGalleryImageBar, "Barra immagine"},
    {&MsgTextFieldIndexInvalid, "SeriesText: l'indice del campo deve essere maggiore di zero."},
    {&MsgSubGalleryOrigin, "Origine"},
    {&MsgSubGalleryTransparency, "Trasparenza"},
    {&MsgBox, "Box"},
    {&MsgExtremeOutliers, "AnomEst"},
    {&MsgMildOutliers, "AnomLiev"},
    {&MsgToolPageNumber, "Numero di pagina"},
    {&MsgTextFileSource, "File di testo"},
    {&MsgToolDragPoint, "Trascina punto"},
    {&MsgValueListOpportunity, "Opportunità"},
    {&MsgValueListQuote, "Quote"},
    {&MsgFunctionSmoothing, "Livellamento"},
    {&MsgFunctionCrossPoints, "Punti di incrocio"},
    {&MsgToolGridTranspose, "Trasponi griglia 3D"},
    {&MsgFunctionCompression, "Compressione"},
    {&MsgToolExtraLegend, "Legenda aggiuntiva"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Oscillatore\rdi volume"},
    {&MsgToolSeriesAnimation, "Animazione delle serie"},
    {&MsgGalleryPointFigure, "Punto e figura"},
    {&MsgUp, "Rialzo"},
    {&MsgDown, "Ribasso"},
    {&MsgToolGanttDrag, "Trascina Gantt"},
    {&MsgXmlFileSource, "File XML"},
    {&MsgToolGridBand, "Bande della griglia"},
    {&MsgFunctionPerformance, "Rendimento"},
    {&MsgGalleryGauge, "Indicatore"},
    {&MsgGalleryPageGauges, "Indicatori"},
    {&MsgValueListEndZ, "Z finale"},
    {&MsgGalleryVector3D, "Vettore 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torre"},
    {&MsgSubGallerySingleColor, "Colore singolo"},
    {&MsgSubGalleryCover, "Copertura"},
    {&MsgSubGalleryCone, "Cono"},
    {&MsgConnection, "&Connessione:"},
    {&MsgToolPieSlices, "Spicchi della torta"},
};

}  // namespace

// Must stay in this source file and below the unnamed namespace: the table and the message array
// have internal linkage, and nothing else here refers to them. The macro receives just the word
// Italian, which is also the prefix of ItalianTableText and ItalianMessages, so renaming either
// array without the other and this argument breaks the link between them. Both arrays have static
// storage duration, so pointers into them stay valid until the program ends.
PLOTVANE_DEFINE_LANGUAGE(Italian, false, true)
