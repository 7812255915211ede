/*
 * Supplies the German wording of the charting program's user interface as two constant tables,
 * with no logic of its own. The first is one raw string holding a KEY=Translation pair per line,
 * with the upper-case English text as the key. The second pairs the address of a message variable
 * with its German text, so those messages are reached by symbol and not by their English wording.
 * Both tables sit in an unnamed namespace, and the macro line at the end, outside that namespace,
 * defines the German language for the rest of the program.
 */
#include "JovGerman.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char GermanTableText[] = R"TABLE((NONE)=(keine)
2D=2D
3 DIMENSIONS=3 Dimensionen
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Zurück
ABOVE=Oberhalb
ACTIVE=Aktiv
ACUMULATE=Kumulieren
ADD=Hinzufügen
ADJUST FRAME=Rahmen anpassen
ALIAS=Alias
ALIGNMENT=Ausrichtung
ALL=Alle
ALL POINTS=Alle Punkte
ALL SERIES VISIBLE=Alle Reihen sichtbar
ALLOW=Erlauben
ALLOW DRAG=Ziehen erlauben
ALLOW MOVE=Verschieben erlauben
ALLOW RESIZE=Größenänderung erlauben
ALLOW SCROLL=Bildlauf erlauben
AMBIENT LIGHT=Umgebungslicht
ANGLE=Winkel
ANGLE INCREMENT=Winkelschritt
ANIMATED=Animiert
APPLY=Übernehmen
ARABIC=Arabisch
AREA=Fläche
AREA LINES=Flächenlinien
ARROW=Pfeil
ARROW HEAD=Pfeilspitze
ARROW HEIGHT=Pfeilhöhe
ARROW WIDTH=Pfeilbreite
ARROWS=Pfeile
AS BITMAP=Als Bitmap
ASCENDING=Aufsteigend
AT LABELS ONLY=Nur an Beschriftungen
AUTO=Auto
AUTO MARK POSITION=Automatische Markierungsposition
AUTOMATIC=Automatisch
AVAILABLE=Verfügbar
AVAILABLE LANGUAGES=Verfügbare Sprachen
AVERAGE=Mittelwert
AVG=Mittelwert
AXES=Achsen
AXIS=Achse
AXIS CENTER=Achsenmitte
AXIS INCREMENT=Achsenschritt
AXIS MAXIMUM=Achsenmaximum
AXIS MAXIMUM AND MINIMUM=Achsenmaximum und -minimum
AXIS MINIMUM=Achsenminimum
AXIS ORIGIN=Achsenursprung
BACK=Hinten
BACK DIAG. SMALL=Rückw. Diag. klein
BACK DIAGONAL=Rückwärtsdiagonale
BACK IMAGE=Hintergrundbild
BACKGROUND=Hintergrund
BALANCE=Balance
BAND 1=Band 1
BAND 2=Band 2
BAR=Balken
BAR SIDE MARGINS=Seitenränder der Balken
BEHIND=Dahinter
BELOW=Unterhalb
BELOW %=Unter %
BELOW VALUE=Unter dem Wert
BEVEL=Abschrägung
BEVEL INNER=Innere Abschrägung
BEVEL OUTER=Äußere Abschrägung
BI-MONTHLY=Zweimonatlich
BINARY=Binär
BORDER=Umrandung
BORDER EDITOR=Umrandung bearbeiten
BORDERS=Umrandungen
BOTH=Beide
BOTTOM=Unten
BOTTOM TOP=Von unten nach oben
BOX PLOT=Boxplot
BOX SIZE=Boxgröße
BRAZILIAN=Brasilianisch
BROWSE=Durchsuchen
BRUSH=Pinsel
BUBBLE=Blase
BUTTON=Schaltfläche
C=C
C LABELS=C-Beschriftungen
C PEN=C-Stift
CALC=Berechnen
CALCULATE USING=Berechnen mit
CALCULATION=Berechnung
CALLOUT=Hinweislinie
CANCEL=Abbrechen
CANDLE=Kerze
CANDLE WIDTH=Kerzenbreite
CASE SENSITIVE=Groß-/Kleinschreibung beachten
CATALAN=Katalanisch
CENTER=Mitte
CENTERED=Zentriert
CHANGE=Ändern
CHART=Diagramm
CHART FROM TEMPLATE (*.JOV FILE)=Diagramm aus Vorlage (*.jov-Datei)
CHART PREVIEW=Diagrammvorschau
CHART TOOLS GALLERY=Galerie der Diagrammwerkzeuge
CHECK BOXES=Kontrollkästchen
CHINESE SIMP.=Chinesisch (vereinf.)
CHINESE TRAD.=Chinesisch (trad.)
CHOOSE A LANGUAGE=Wählen Sie eine Sprache
CHOOSE THE DESIRED CHART TYPE=Wählen Sie den Diagrammtyp
CIRCLE=Kreis
CIRCLED=Kreisförmig
CLICK=Klicken
CLICKABLE=Anklickbar
CLIP POINTS=Punkte abschneiden
CLIPPED=Abgeschnitten
CLOCK=Uhr
CLOCKWISE=Im Uhrzeigersinn
CLONE=Duplizieren
CLOSE=Schließen
CLOSE CIRCLE=Kreis schließen
COLON=Doppelpunkt
COLOR=Farbe
COLOR EACH=Einzeln färben
COLOR EACH LINE=Linien einzeln färben
COLORS=Farben
COMMA=Komma
COMMANDER TEXT HINTS=Texthinweise
COMPLETE R.M.S.=Vollständiges R.M.S.
CONE=Kegel
CONFIGURE PLOTVANE COMMANDER=Plotvane-Befehlsleiste einrichten
CONNECTING LINES=Verbindungslinien
CONSTANT=Konstant
CONTINUOUS=Durchgehend
COPY=Kopieren
COUNT=Anzahl
COVER=Abdeckung
CROSS=Kreuz
CROSS SMALL=Kreuz klein
CUBE=Würfel
CURRENT PAGE LEGEND=Legende der aktuellen Seite
CURSOR=Cursor
CUSTOM=Benutzerdefiniert
CYLINDER=Zylinder
DAILY (NONE)=Täglich (keine)
DANISH=Dänisch
DARK 3D=Dunkles 3D
DARK BAR 3D SIDES=Dunkle 3D-Seiten der Balken
DARK BORDER=Dunkle Umrandung
DASH=Strich
DASH DOT=Strich Punkt
DASH DOT DOT=Strich Punkt Punkt
DATA=Daten
DATA SOURCE=Datenquelle
DATABASE CHART=Datenbankdiagramm
DATASET=Datenmenge
DATE=Datum
DATETIME=Datum/Uhrzeit
DATETIME PERIOD=Zeitraum
DAY=Tag
DAYS=Tage
DEFAULT=Standard
DEFAULT ALIGNMENT=Standardausrichtung
DEFAULT BORDER=Standardumrandung
DEFAULT COLOR=Standardfarbe
DELAY=Verzögerung
DELETE=Löschen
DELETE ROW=Zeile löschen
DELIMITER=Textbegrenzer
DEPTH=Tiefe
DESCENDING=Absteigend
DESIRED INCREMENT=Gewünschter Schritt
DETAIL=Detail
DEVIATION=Abweichung
DIAG. CROSS SMALL=Diag. Kreuz klein
DIAG. SMALL=Diag. klein
DIAGONAL=Diagonal
DIAGONAL CROSS=Diagonales Kreuz
DIAMOND=Raute
DIF. LIMIT=Differenzgrenze
DIRECTION=Richtung
DISTANCE=Abstand
DIVIDING LINES=Trennlinien
DOT=Punkt
DOTFRAME=Punktrahmen
DOWN=Abwärts
DOWN CLOSE=Schluss abwärts
DOWN TRIANGLE=Dreieck abwärts
DRAG IMAGE=Bild ziehen
DRAG REPAINT=Beim Ziehen neu zeichnen
DRAG STYLE=Ziehstil
DRAW 3D=3D zeichnen
DRAW ALL=Alle zeichnen
DRAW BEHIND=Dahinter zeichnen
DRAW EVERY=Zeichenintervall
DRAW LINE=Linie zeichnen
DRAW STYLE=Zeichenstil
DRAWING MODE=Zeichenmodus
DUTCH=Niederländisch
E=E
EDIT=Bearbeiten
EDIT LEGEND=Legende bearbeiten
ELEVATION=Neigung
ELLIPSE=Ellipse
ENABLE DRAWING=Zeichnen erlauben
ENABLE PIE EXPLODING=Herausziehen von Segmenten erlauben
ENABLE SELECT=Auswahl erlauben
END=Ende
END %=Ende %
END POINT=Endpunkt
END VALUE=Endwert
ENGLISH=Englisch
ENTER DATE=Datum eingeben
ENTER TIME=Uhrzeit eingeben
ERROR=Fehler
ERROR WIDTH=Fehlerbreite
EVERY NUMBER OF POINTS=Alle n Punkte
EVERY RANGE=Jeder Bereich
EXACT DATE TIME=Genaues Datum/Uhrzeit
EXCEL=Excel
EXECUTE !=Ausführen!
EXP. LINE=Exp. Linie
EXPLODE=Herausziehen
EXPLODE BIGGEST=Größtes herausziehen
EXPONENTIAL=Exponentiell
EXPORT=Exportieren
EXPORT DIALOG=Exportieren
EXTENDED=Erweitert
FACTOR=Faktor
FAST LINE=Schnelle Linie
FIELDS=Felder
FIFTEEN MINUTES=Fünfzehn Minuten
FIFTEEN SECONDS=Fünfzehn Sekunden
FILE=Datei
FILE SIZE=Dateigröße
FILL 10%=Füllung 10%
FILL 20%=Füllung 20%
FILL 40%=Füllung 40%
FILL 60%=Füllung 60%
FILL 80%=Füllung 80%
FINANCIAL=Finanzen
FINNISH=Finnisch
FIRST=Erster
FIVE MINUTES=Fünf Minuten
FIVE SECONDS=Fünf Sekunden
FLAT=Flach
FOCUS=Fokus
FOLLOW MOUSE=Maus folgen
FONT=Schriftart
FONT 3D DEPTH=3D-Tiefe der Schrift
FONT OUTLINES=Schriftkonturen
FONT SERIES COLOR=Schrift in Reihenfarbe
FOOT=Fußzeile
FORMAT=Format
FORMATS=Formate
FOUR MONTHS=Vier Monate
FRAME=Rahmen
FRENCH=Französisch
FROM BOTTOM LEFT=Von unten links
FROM CENTER=Von der Mitte
FROM TOP LEFT=Von oben links
FULL REPAINT=Vollständig neu zeichnen
FUNCTION=Funktion
FUNCTIONS=Funktionen
GALICIAN=Galicisch
GALLERY=Galerie
GANTT=Gantt
GENERAL=Allgemein
GERMAN=Deutsch
GLOBAL=Global
GRADIENT=Farbverlauf
GRADIENT EDITOR=Farbverlauf bearbeiten
GRAY SCALE=Graustufen
GRID=Gitter
GRID 3D=3D-Gitter
GRID 3D SERIES=3D-Gitterreihen
GRID SIZE=Gittergröße
GROUP=Gruppe
GROUP BY=Gruppieren nach
GROUP SLICES=Segmente gruppieren
HALF MONTH=Halber Monat
HEAD=Kopf
HEADER=Kopfzeile
HEBREW=Hebräisch
HEIGHT=Höhe
HEIGHT 3D=3D-Höhe
HELP=Hilfe
HIGH=Hoch
HIGH-LOW=Hoch-Tief
HISTOGRAM=Histogramm
HOLE %=Loch %
HORIZ=Horiz.
HORIZ. LINE=Horiz. Linie
HORIZ. OFFSET=Horiz. Versatz
HORIZ. SIZE=Horiz. Größe
HORIZ. SMALL=Horiz. klein
HORIZONTAL=Horizontal
HORIZONTAL AREA=Horizontale Fläche
HORIZONTAL AXIS=Horizontale Achse
HORIZONTAL BAR=Horizontaler Balken
HORIZONTAL LINE=Horizontale Linie
HOUR=Stunde
HOURS=Stunden
HTML TABLE=HTML-Tabelle
HUNGARIAN=Ungarisch
IGNORE NULLS=Nullwerte ignorieren
IMAG. SYMBOL=Imag. Symbol
IMAGE=Bild
INCLUDE=Einschließen
INCLUDE NULL VALUES=Nullwerte einschließen
INCLUDE SERIES DATA=Reihendaten einschließen
INCREMENT=Schritt
INDONESIAN=Indonesisch
INFLATE MARGINS=Ränder vergrößern
INNER=Innen
INSERT=Einfügen
INSIDE=Innerhalb
INTENSITY=Intensität
INTER-CHAR SPACING=Zeichenabstand
INTERPOLATE=Interpolieren
INVERT. PYRAMID=Umgek. Pyramide
INVERT. TRIANGLE=Umgek. Dreieck
INVERTED=Umgekehrt
INVERTED SCROLL=Umgekehrter Bildlauf
IRREGULAR=Unregelmäßig
ITALIAN=Italienisch
JAPANESE=Japanisch
JOIN=Verbinden
JOVFONT EDITOR=Schrift bearbeiten
JOVOPENGL EDITOR=OpenGL bearbeiten
JOVPREVIEW EDITOR=Vorschau bearbeiten
KEEP ASPECT RATIO=Seitenverhältnis beibehalten
KOREAN=Koreanisch
LABEL=Beschriftung
LABEL AND PERCENT=Beschriftung und Prozent
LABEL AND PERCENT TOTAL=Beschriftung und Prozent gesamt
LABEL AND VALUE=Beschriftung und Wert
LABEL ON AXIS=Beschriftung an der Achse
LABELS=Beschriftungen
LANDSCAPE=Querformat
LAST=Letzter
LAST VALUES=Letzte Werte
LEFT=Links
LEFT AND RIGHT=Links und rechts
LEFT BOTTOM=Links unten
LEFT PERCENT=Prozent links
LEFT RIGHT=Von links nach rechts
LEFT TOP=Links oben
LEFT TRIANGLE=Dreieck links
LEFT VALUE=Wert links
LEGEND=Legende
LEGEND EVERY=Legendenintervall
LEGEND STYLE=Legendenstil
LEN=Länge
LENGTH=Länge
LEVEL=Stufe
LEVELS=Stufen
LEVELS POSITION=Position der Stufen
LIGHT 0=Licht 0
LIGHT 1=Licht 1
LIGHT 2=Licht 2
LINE=Linie
LINE MODE=Linienmodus
LINES=Linien
LOAD=Laden
LOG BASE=Log.-Basis
LOGARITHMIC=Logarithmisch
LOW=Tief
LOWER=Unteres
LOWERED=Vertieft
MACD=MACD
MANUAL=Manuell
MARGIN=Rand
MARGINS=Ränder
MARGINS (%)=Ränder (%)
MARK=Markierung
MARKS=Markierungen
MAXIMUM=Maximum
MEDIAN=Median
MIDDLE=Mitte
MIN. SEPARATION %=Min. Abstand %
MINIMUM=Minimum
MINIMUM PIXELS=Mindestpixel
MINOR=Zwischenstriche
MINUTES=Minuten
MONTH=Monat
MONTHLY=Monatlich
MONTHS=Monate
MORE=Mehr
MOUSE ACTION=Mausaktion
MOUSE BUTTON=Maustaste
MOVE=Verschieben
MSEC.=ms
MULTI LINE=Mehrzeilig
MULTI-LINE=Mehrzeilig
MULTIPLE AREAS=Mehrere Flächen
MULTIPLE BAR=Mehrere Balken
NATIVE=Eigenes Format
NEW=Neu
NEXT=Nächster
NEXT >=Weiter >
NO LIMIT DRAG=Ziehen ohne Grenzen
NO MIDDLE=Ohne Mitte
NON DATABASE CHART=Diagramm ohne Datenbank
NONE=Keine
NORMAL=Normal
NORWEGIAN=Norwegisch
NOTHING=Nichts
NUM. POINTS=Anz. Punkte
NUMBER=Zahl
NUMBER OF HEADER LINES=Anzahl der Kopfzeilen
NUMBER OF POINTS=Anzahl der Punkte
NUMBER OF SAMPLE VALUES=Anzahl der Beispielwerte
OF=von
OFFSET=Versatz
OFFSET %=Versatz %
OK=OK
ONE DAY=Ein Tag
ONE HOUR=Eine Stunde
ONE MILLISECOND=Eine Millisekunde
ONE MINUTE=Eine Minute
ONE MONTH=Ein Monat
ONE SECOND=Eine Sekunde
ONE WEEK=Eine Woche
ONE YEAR=Ein Jahr
OPEN CLOSE=Eröffnung Schluss
OPEN PLOTVANE TEMPLATE FILE FROM=Plotvane-Vorlage öffnen aus
OPTIONS=Optionen
ORIENTATION=Ausrichtung
ORIGIN=Ursprung
ORTHOGONAL=Orthogonal
OTHER=Andere
OTHER SIDE=Andere Seite
OUTLINE=Kontur
OUTLINE GRADIENT=Konturverlauf
OVERLAP=Überlappen
PAGING=Seiten
PALE=Blass
PALETTE=Palette
PANEL=Panel
PANEL EDITOR=Panel bearbeiten
PATTERN=Muster
PATTERN COLOR EDITOR=Musterfarbe bearbeiten
PATTERNS=Muster
PEN=Stift
PERCENT=Prozent
PERCENT TOTAL=Prozent gesamt
PERCENTAGE=Prozentsatz
PERCENTS=Prozente
PERIOD=Periode
PERIOD 1=Periode 1
PERIOD 2=Periode 2
PERIOD 3=Periode 3
PERSISTENT=Dauerhaft
PERSPECTIVE=Perspektive
PICTURE=Bild
PIE=Kreis
PIE SERIES=Kreisreihen
PIXELS=Pixel
PLAIN=Einfach
PLOTVANE GALLERY=Plotvane-Galerie
PLOTVANE PRINT PREVIEW=Plotvane-Druckvorschau
PLOTVANE QEN GALLERY=Plotvane-Qen-Galerie
PLOTVANE WIZARD=Plotvane-Assistent
POINT=Punkt
POINT  FIGURE=Point-and-Figure
POINT COLORS=Punktfarben
POINT INDEX=Punktindex
POINT LABELS=Punktbeschriftungen
POINTER=Zeiger
POINTS=Punkte
POINTS PER PAGE=Punkte pro Seite
POLAR=Polar
POLISH=Polnisch
PORTRAIT=Hochformat
PORTUGUESE=Portugiesisch
POSITION=Position
POSITION %=Position %
POSITION OFFSET %=Positionsversatz %
POST=Speichern
PREVIEW=Vorschau
PRINT=Drucken
PRINT PREVIEW=Druckvorschau
PRINTER=Drucker
PRIOR=Vorheriger
PROPORTIONAL=Proportional
PYRAMID=Pyramide
QUARTER=Quartal
QUARTERLY=Vierteljährlich
R LABELS=R-Beschriftungen
R PEN=R-Stift
RADIAL=Radial
RADIAL OFFSET=Radialer Versatz
RADIUS=Radius
RADIUS INCREMENT=Radiusschritt
RAISED=Erhöht
RANDOM=Zufällig
RANGE=Bereich
RECT. GRADIENT=Rechteckverlauf
RECTANGLE=Rechteck
REMOVE CUSTOM COLORS=Benutzerfarben entfernen
RESET MARGINS=Ränder zurücksetzen
RESET POSITIONS=Positionen zurücksetzen
RESIZE CHART=Diagrammgröße ändern
RESIZE PIXELS TOLERANCE=Pixeltoleranz für Größenänderung
REVERSAL AMOUNT=Umkehrbetrag
RIGHT=Rechts
RIGHT BOTTOM=Rechts unten
RIGHT LEFT=Von rechts nach links
RIGHT PERCENT=Prozent rechts
RIGHT TOP=Rechts oben
RIGHT TRIANGLE=Dreieck rechts
RIGHT VALUE=Wert rechts
ROMAN=Römisch
ROTATED=Gedreht
ROTATION=Drehung
ROUND=Rund
ROUND BORDER=Runde Umrandung
ROUND FIRST=Zuerst runden
ROUND FRAME=Abgerundeter Rahmen
ROUND RECTANGLE=Abgerundetes Rechteck
RUSSIAN=Russisch
SAVE=Speichern
SCALE LAST PAGE=Letzte Seite skalieren
SCALES=Skalen
SCROLL=Bildlauf
SECONDS=Sekunden
SELECT A CHART STYLE=Wählen Sie einen Diagrammstil
SELECT A DATABASE TABLE=Wählen Sie eine Datenbanktabelle
SELECT A TEXT LABELS FIELD=Wählen Sie ein Feld für die Beschriftungen
SELECT THE DESIRED FIELDS TO CHART=Wählen Sie die darzustellenden Felder
SELECTED=Ausgewählt
SELF STACK=Selbst gestapelt
SEND=Senden
SEPARATION=Abstand
SEPARATOR=Trennzeichen
SERIES=Reihen
SERIES DATASOURCE TEXT EDITOR=Textdatenquelle der Reihe bearbeiten
SERIES NAMES=Reihennamen
SERIES VALUES=Reihenwerte
SETUP=Einrichten
SHADOW=Schatten
SHADOW EDITOR=Schatten bearbeiten
SHAPE=Form
SHAPES=Formen
SHININESS=Glanz
SHOW CLOSE=Schluss anzeigen
SHOW COLORS=Farben anzeigen
SHOW IMAGE=Bild anzeigen
SHOW IN LEGEND=In Legende anzeigen
SHOW LABELS=Beschriftungen anzeigen
SHOW LEGEND=Legende anzeigen
SHOW MARKS=Markierungen anzeigen
SHOW MONTHS=Monate anzeigen
SHOW NEXT BUTTON=Schaltfläche Weiter anzeigen
SHOW OPEN=Eröffnung anzeigen
SHOW PAGE NUMBER=Seitenzahl anzeigen
SHOW PREVIOUS BUTTON=Schaltfläche Zurück anzeigen
SHOW TODAY=Heute anzeigen
SHOW WEEKDAYS=Wochentage anzeigen
SHOW X VALUES=X-Werte anzeigen
SIDE=Nebeneinander
SIDE ALL=Alle nebeneinander
SIDE BRUSH=Seitenpinsel
SIDE LINES=Seitenlinien
SINGLE=Einzeln
SIX HOURS=Sechs Stunden
SIX MONTHS=Sechs Monate
SIZE=Größe
SIZE %=Größe %
SLOVENE=Slowenisch
SMALL DOT=Kleiner Punkt
SMITH=Smith
SMOOTH=Glatt
SMOOTH PALETTE=Weiche Palette
SMOOTH SHADING=Weiche Schattierung
SNAP=Einrasten
SOLID=Durchgehend
SORT=Sortieren
SORT BY=Sortieren nach
SOURCE=Quelle
SOURCE SERIES=Quellreihen
SPACE=Leerzeichen
SPANISH=Spanisch
SQLITE=SQLite
SQUARE=Quadrat
SQUARED=Kariert
STACK=Stapeln
STACK 100%=Stapeln 100%
STACK GROUP=Stapelgruppe
STACKED=Gestapelt
STACKED 100%=Gestapelt 100%
STAIRS=Treppen
STANDARD=Standard
STAR=Stern
START=Anfang
START %=Anfang %
START AT MIN. VALUE=Beim Min.-Wert beginnen
START VALUE=Anfangswert
START X=Anfangs-X
STATS=Statistik
STEP=Schritt
STEPS=Schritte
STICK=Stab
STRETCH=Strecken
STRONG=Stark
STYLE=Stil
SUBFOOT=Unterfußzeile
SUBTITLE=Untertitel
SUM=Summe
SUNDAY=Sonntag
SWAP=Tauschen
SWEDISH=Schwedisch
SYMBOLS=Symbole
T=T
TAB=Tabulator
TABLE=Tabelle
TEN MINUTES=Zehn Minuten
TEN SECONDS=Zehn Sekunden
TEXT=Text
TEXT ALIGNMENT=Textausrichtung
TEXT SIZE=Textgröße
TEXT STYLE=Textstil
THIRTY MINUTES=Dreißig Minuten
THIRTY SECONDS=Dreißig Sekunden
THREE DAYS=Drei Tage
THREE MONTHS=Drei Monate
TICKS=Teilstriche
TILE=Kacheln
TILED=Gekachelt
TIME=Uhrzeit
TITLE=Titel
TITLES=Titel
TODAY=Heute
TOOLS=Werkzeuge
TOP=Oben
TOP AND BOTTOM=Oben und unten
TOP BOTTOM=Von oben nach unten
TOTAL ANGLE=Gesamtwinkel
TRAILING=Folgend
TRAILING DAYS=Folgetage
TRANSPARENCY=Transparenz
TRANSPARENT=Transparent
TRANSPOSE NOW=Jetzt transponieren
TRIANGLE=Dreieck
TURKISH=Türkisch
TWELVE HOURS=Zwölf Stunden
TWO DAYS=Zwei Tage
TWO HOURS=Zwei Stunden
TWO MONTHS=Zwei Monate
UKRAINIAN=Ukrainisch
UNITS=Einheiten
UP=Aufwärts
UP CLOSE=Schluss aufwärts
UPPER=Oberes
UPPERCASE=Großbuchstaben
USE ORIGIN=Ursprung verwenden
USE PALETTE MINIMUM=Palettenminimum verwenden
VALUE=Wert
VALUE SOURCE=Wertquelle
VALUES=Werte
VALUES FORMAT=Werteformat
VERT=Vert.
VERT. OFFSET=Vert. Versatz
VERT. SIZE=Vert. Größe
VERT. SPACING=Vert. Abstand
VERTICAL=Vertikal
VERTICAL AXIS=Vertikale Achse
VERTICAL LINE=Vertikale Linie
VERTICAL POSITION=Vertikale Position
VERTICAL SMALL=Vertikal klein
VIEW MARGINS=Ränder anzeigen
VISIBLE=Sichtbar
VISIBLE WALLS=Sichtbare Wände
VOLUME=Volumen
VOLUME SERIES=Volumenreihen
WALLS=Wände
WEB URL=Webadresse
WEEK=Woche
WEEKDAY=Wochentag
WEEKDAYS=Wochentage
WEEKLY=Wöchentlich
WEIGHT=Gewicht
WEIGHTED=Gewichtet
WEIGHTED BY INDEX=Nach Index gewichtet
WHISKER=Whisker
WIDTH=Breite
WIDTH %=Breite %
WIDTH UNITS=Breiteneinheiten
WIND ROSE=Windrose
WIREFRAME=Drahtgitter
WITHIN=Innerhalb
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X und Prozent
X AND VALUE=X und Wert
X AND Y VALUES=X- und Y-Werte
X VALUE=X-Wert
XML=XML
XYZ SERIES=XYZ-Reihen
Y=Y
YEAR=Jahr
YEARLY=Jährlich
Z=Z
Z %=Z %
ZIG ZAG=Zickzack
ZOOM=Zoom
ZOOM TEXT=Zoomtext
ENHANCED=Erweitert)TABLE";

// Each entry ties a message variable, by address, to its German text, so entry order carries no
// meaning to a reader. Keep the %s and %d markers of a text in number, type and order, because the
// arguments come from the formatting code. A literal percent sign in a formatted text is doubled:
// "Zoom: %d %%" with 150 gives "Zoom: 150 %". An & marks the access key in a caption, \r breaks a
// label over two lines, and the | in file filters separates description from pattern. Leading and
// trailing blanks, as in "Standard: ", belong to the text.
const TLanguageMessage GermanMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 die Autoren von Plotvane."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "Der erste Legendenwert muss > 0 sein"},
    {&MsgLegendColorWidthInvalid, "Die Breite der Legendenfarbe muss > 0% sein"},
    {&MsgNoParentChartForDataSource, "Kein ParentChart zum Prüfen der DataSource"},
    {&MsgNoValidDataSource, "Keine gültige DataSource: %s"},
    {&MsgFillSampleValuesCount, "Die Anzahl für FillSampleValues muss > 0 sein"},
    {&MsgDateTimeAxisLogarithmic, "Eine Datums-/Zeitachse kann nicht logarithmisch sein"},
    {&MsgLogarithmicAxisNegative, "Minimum und Maximum einer logarithmischen Achse müssen >= 0 sein"},
    {&MsgLabelsSeparationInvalid, "Der Abstand der Beschriftungen in % muss größer als 0 sein"},
    {&MsgAxisIncrementNegative, "Der Achsenschritt muss >= 0 sein"},
    {&MsgAxisMinimumAboveMaximum, "Das Achsenminimum muss <= Maximum sein"},
    {&MsgAxisMaximumBelowMinimum, "Das Achsenmaximum muss >= Minimum sein"},
    {&MsgAxisLogarithmicBaseTooSmall, "Die logarithmische Basis der Achse muss >= 2 sein"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage muss >= 0 sein"},
    {&Msg3DPercentRange, "Der 3D-Effekt in Prozent muss zwischen %d und %d liegen"},
    {&MsgCircularSeriesDependences, "Zirkuläre Abhängigkeiten zwischen Reihen sind nicht erlaubt"},
    {&Msg16kColorsRequired, "Für eine bessere Darstellung werden 16k Farben oder mehr benötigt"},
    {&MsgPercentOfTotal, "%s von %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rvon %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Achsentitel"},
    {&MsgAxisLabels, "Achsenbeschriftungen"},
    {&MsgRefreshIntervalRange, "Das Aktualisierungsintervall muss zwischen 0 und 60 liegen"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart bin nicht ich!"},
    {&MsgGalleryLine, "Linie"},
    {&MsgGalleryPoint, "Punkt"},
    {&MsgGalleryArea, "Fläche"},
    {&MsgGalleryBar, "Balken"},
    {&MsgGalleryHorizontalBar, "Horizontaler\rBalken"},
    {&MsgSubGalleryStack, "Stapeln"},
    {&MsgGalleryPie, "Kreis"},
    {&MsgCircled, "Kreisförmig"},
    {&MsgGalleryFastLine, "Schnelle Linie"},
    {&MsgGalleryHorizontalLine, "Horizontale\rLinie"},
    {&MsgSampleCars, "Autos"},
    {&MsgSamplePhones, "Telefone"},
    {&MsgSampleTables, "Tische"},
    {&MsgSampleMonitors, "Bildschirme"},
    {&MsgSampleLamps, "Lampen"},
    {&MsgSampleKeyboards, "Tastaturen"},
    {&MsgSampleBikes, "Fahrräder"},
    {&MsgSampleChairs, "Stühle"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "%s bearbeiten"},
    {&MsgGalleryPageStandard, "Standard"},
    {&MsgGalleryPageExtended, "Erweitert"},
    {&MsgFunctions, "Funktionen"},
    {&MsgEditChart, "&Diagramm bearbeiten..."},
    {&MsgPrintPreviewMenu, "Druck&vorschau..."},
    {&MsgExportChart, "Diagramm e&xportieren..."},
    {&MsgCustomAxes, "Benutzerdefinierte Achsen..."},
    {&MsgInvalidEditorClass, "%s: ungültige Editorklasse: %s"},
    {&MsgHasNoEditorDialog, "%s: hat keinen Bearbeitungsdialog"},
    {&MsgGalleryArrow, "Pfeil"},
    {&MsgFinish, "&Fertigstellen"},
    {&MsgNextButton, "&Weiter >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Entwurf"},
    {&MsgSampleTaskPrototyping, "Prototypen"},
    {&MsgSampleTaskDevelopment, "Entwicklung"},
    {&MsgSampleTaskSales, "Vertrieb"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Tests"},
    {&MsgSampleTaskManufac, "Fertigung"},
    {&MsgSampleTaskDebugging, "Fehlersuche"},
    {&MsgSampleTaskNewVersion, "Neue Version"},
    {&MsgSampleTaskBanking, "Bankwesen"},
    {&MsgChangeSeriesTitle, "Reihentitel ändern"},
    {&MsgNewSeriesTitle, "Neuer Reihentitel:"},
    {&MsgDateTime, "Datum/Uhrzeit"},
    {&MsgTopAxis, "Obere Achse"},
    {&MsgBottomAxis, "Untere Achse"},
    {&MsgLeftAxis, "Linke Achse"},
    {&MsgRightAxis, "Rechte Achse"},
    {&MsgDeleteQuery, "%s löschen?"},
    {&MsgDateTimeFormat, "Datums-/Zeit&format:"},
    {&MsgDefault, "Standard: "},
    {&MsgValuesFormat, "Werte&format:"},
    {&MsgMaximum, "Maximum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Gewünschter Schritt für %s"},
    {&MsgIncorrectValueReason, "Falscher Wert. Grund: %s"},
    {&MsgEnterDaysTimeHint, "[Anzahl Tage] [hh:mm:ss] eingeben"},
    {&MsgApplyChanges, "Änderungen übernehmen?"},
    {&MsgSelectedSeries, "(Ausgewählte Reihen)"},
    {&MsgRefreshData, "Daten &aktualisieren"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Addieren"},
    {&MsgFunctionSubtract, "Subtrahieren"},
    {&MsgFunctionMultiply, "Multiplizieren"},
    {&MsgFunctionDivide, "Dividieren"},
    {&MsgFunctionHigh, "Hoch"},
    {&MsgFunctionLow, "Tief"},
    {&MsgFunctionAverage, "Mittelwert"},
    {&MsgGalleryShape, "Form"},
    {&MsgGalleryBubble, "Blase"},
    {&MsgCopy, "Kopieren"},
    {&MsgNone, "(keine)"},
    {&MsgPrivateDeclarations, "{ Private Deklarationen }"},
    {&MsgPublicDeclarations, "{ Öffentliche Deklarationen }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Die Zeigergröße muss größer als null sein"},
    {&MsgAboutMenu, "&Über Plotvane..."},
    {&MsgAdditional, "Zusätzlich"},
    {&MsgDataControls, "Datensteuerelemente"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Datenmenge"},
    {&MsgDatasetLabel, "&Datenmenge:"},
    {&MsgSingleRecord, "Einzelner Datensatz"},
    {&MsgDataSource, "D&atenquelle:"},
    {&MsgSummary, "Zusammenfassung"},
    {&MsgFunctionPeriodNegative, "Die Periode der Funktion muss >= 0 sein"},
    {&MsgBusiness, "Geschäftlich"},
    {&MsgWizardTitle, "Plotvane-Assistent"},
    {&MsgClear, "&Leeren"},
    {&MsgBrowse, "Du&rchsuchen..."},
    {&MsgConfirmCloseWizard, "Möchten Sie den Plotvane-Assistenten wirklich schließen?"},
    {&MsgFieldNotFound, "Das Feld %s existiert nicht"},
    {&MsgDepthAxis, "Tiefenachse"},
    {&MsgOther, "Andere"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Kreis"},
    {&MsgValueListBar, "Balken"},
    {&MsgValueListAngle, "Winkel"},
    {&MsgValueListStart, "Anfang"},
    {&MsgValueListEnd, "Ende"},
    {&MsgValueListNextTask, "Nächste Aufgabe"},
    {&MsgValueListRadius, "Radius"},
    {&MsgValueListEndX, "End-X"},
    {&MsgValueListEndY, "End-Y"},
    {&MsgLegend, "Legende"},
    {&MsgTitle, "Titel"},
    {&MsgFooter, "Fußzeile"},
    {&MsgPeriod, "Periode"},
    {&MsgPeriodRange, "Periodenbereich"},
    {&MsgCalculateEvery, "Berechnungsintervall für %s:"},
    {&MsgSmallDots, "Kleine Punkte"},
    {&MsgInvalidChartFile, "Ungültiges Diagramm in der *.jov-Datei"},
    {&MsgWrongChartFileFormat, "Falsches *.jov-Dateiformat"},
    {&MsgEmptyChartFile, "Leere *.jov-Datei"},
    {&MsgChartAxes, "Diagrammachsen"},
    {&MsgChartAxesPropertiesEvents, "Eigenschaften und Ereignisse der Diagrammachsen"},
    {&MsgChartWalls, "Diagrammwände"},
    {&MsgChartWallsPropertiesEvents, "Eigenschaften und Ereignisse der Diagrammwände"},
    {&MsgChartTitles, "Diagrammtitel"},
    {&MsgChartTitlesPropertiesEvents, "Eigenschaften und Ereignisse der Diagrammtitel"},
    {&MsgChart3D, "3D-Diagramm"},
    {&MsgChart3DPropertiesEvents, "3D-Eigenschaften und -Ereignisse des Diagramms"},
    {&MsgCustom, "Benutzerdefiniert "},
    {&MsgSeries, "Reihen"},
    {&MsgSeriesMenu, "Reihen..."},
    {&MsgPage, "Seite %d von %d"},
    {&MsgBytes, "%d Bytes"},
    {&MsgNavigatorHintFirst, "Erster"},
    {&MsgNavigatorHintPrior, "Vorheriger"},
    {&MsgNavigatorHintNext, "Nächster"},
    {&MsgNavigatorHintLast, "Letzter"},
    {&MsgNavigatorHintInsert, "Einfügen"},
    {&MsgNavigatorHintDelete, "Löschen"},
    {&MsgNavigatorHintEdit, "Bearbeiten"},
    {&MsgNavigatorHintPost, "Speichern"},
    {&MsgNavigatorHintCancel, "Abbrechen"},
    {&MsgAll, "(alle)"},
    {&MsgIndex, "Index"},
    {&MsgText, "Text"},
    {&MsgExportAsBitmap, "als &Bitmap"},
    {&MsgBitmapFilter, "Bitmaps (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "als &Metadatei"},
    {&MsgMetafileFilter, "Erweiterte Metadateien (*.emf)|*.emf|Metadateien (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Die Eigenschaft Panel ist im Exportformat nicht gesetzt"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Ohne Umrandung"},
    {&MsgSubGalleryDotted, "Gepunktet"},
    {&MsgSubGalleryColors, "Farben"},
    {&MsgSubGalleryFilled, "Gefüllt"},
    {&MsgSubGalleryMarks, "Markierungen"},
    {&MsgSubGalleryStairs, "Treppen"},
    {&MsgSubGalleryPoints, "Punkte"},
    {&MsgSubGalleryHeight, "Höhe"},
    {&MsgSubGalleryHollow, "Hohl"},
    {&MsgSubGalleryPoint2D, "2D-Punkt"},
    {&MsgSubGalleryTriangle, "Dreieck"},
    {&MsgSubGalleryStar, "Stern"},
    {&MsgSubGalleryCircle, "Kreis"},
    {&MsgSubGalleryDownTri, "Dreieck abwärts"},
    {&MsgSubGalleryCross, "Kreuz"},
    {&MsgSubGalleryDiamond, "Raute"},
    {&MsgSubGalleryNoLines, "Ohne Linien"},
    {&MsgSubGalleryStack100Percent, "Stapeln 100%"},
    {&MsgSubGalleryPyramid, "Pyramide"},
    {&MsgSubGalleryEllipse, "Ellipse"},
    {&MsgSubGalleryInvPyramid, "Umgek. Pyramide"},
    {&MsgSubGallerySides, "Seiten"},
    {&MsgSubGallerySideAll, "Alle nebeneinander"},
    {&MsgSubGalleryPatterns, "Muster"},
    {&MsgSubGalleryExploded, "Herausgezogen"},
    {&MsgSubGalleryShadow, "Schatten"},
    {&MsgSubGallerySemiPie, "Halbkreis"},
    {&MsgSubGalleryRectangle, "Rechteck"},
    {&MsgSubGalleryVertLine, "Vert. Linie"},
    {&MsgSubGalleryHorizLine, "Horiz. Linie"},
    {&MsgSubGalleryLine, "Linie"},
    {&MsgSubGalleryCube, "Würfel"},
    {&MsgSubGalleryDiagCross, "Diag. Kreuz"},
    {&MsgTempFolderNotFound, "Der temporäre Ordner wurde nicht gefunden"},
    {&MsgTempFileNotCreated, "Die temporäre Datei kann nicht erstellt werden"},
    {&MsgMailMapiError, "Plotvane kann nicht per E-Mail gesendet werden. Mail-Fehler: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Reihe löschen: ValueIndex %d außerhalb der Grenzen (0 bis %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Keine Reihe ausgewählt"},
    {&MsgDownloadChartError, "Fehlercode %d beim Herunterladen des Diagramms von der Adresse: %s"},
    {&MsgDownloadSeriesDataError, "Fehlercode %d beim Herunterladen der Reihendaten von der Adresse: %s"},
    {&MsgExportAsJpeg, "als &JPEG"},
    {&MsgJpegFilter, "JPEG-Dateien (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "als &GIF"},
    {&MsgGifFilter, "GIF-Dateien (*.gif)|*.gif"},
    {&MsgExportAsPng, "als &PNG"},
    {&MsgPngFilter, "PNG-Dateien (*.png)|*.png"},
    {&MsgExportAsPcx, "als PC&X"},
    {&MsgPcxFilter, "PCX-Dateien (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "als &VML (HTM)"},
    {&MsgVmlFilter, "VML-Dateien (*.htm)|*.htm"},
    {&MsgLanguage, "&Sprache..."},
    {&MsgSubGalleryGradient, "Farbverlauf"},
    {&MsgConfirmSave, "Möchten Sie %s speichern?"},
    {&MsgProperty, "Eigenschaft"},
    {&MsgValue, "Wert"},
    {&MsgYes, "Ja"},
    {&MsgNo, "Nein"},
    {&MsgImage, "(Bild)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Plotvane kann nicht aus %s importiert werden"},
    {&MsgPrintPreviewCommand, "Druck&vorschau..."},
    {&MsgExport, "E&xportieren..."},
    {&MsgImport, "&Importieren..."},
    {&MsgHelp, "&Hilfe..."},
    {&MsgAboutCommand, "Ü&ber Plotvane..."},
    {&MsgDownloadError, "Plotvane: Fehlercode %d beim Herunterladen: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Die Plotvane-DataSource ist weder eine Reihe noch eine Datenmenge"},
    {&MsgInvalidSeriesType, "Ungültiger Reihentyp"},
    {&MsgInvalidAxisType, "Ungültiger Achsentyp"},
    {&MsgConfirmDelete, "Möchten Sie %s wirklich löschen?"},
    {&MsgNoDefaultPrinter, "Kein Standarddrucker installiert."},
    {&MsgPictureNotValid, "Ungültiges Bild"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "als &PDF"},
    {&MsgPdfFilter, "PDF-Dateien (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "als PostScript"},
    {&MsgPostScriptFilter, "PostScript-Dateien (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Horizontale\rFläche"},
    {&MsgSubGallerySelfStacked, "Selbst gestapelt"},
    {&MsgSubGalleryDarkBorder, "Dunkle Umrandung"},
    {&MsgSelectDatabaseFolder, "Datenbankordner auswählen"},
    {&MsgAlias, "&Alias:"},
    {&MsgConnection, "&Verbindung:"},
    {&MsgGalleryPolar, "Polar"},
    {&MsgGalleryCandle, "Kerzen"},
    {&MsgGalleryVolume, "Volumen"},
    {&MsgGallerySurface, "Oberfläche"},
    {&MsgGalleryContour, "Höhenlinien"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "3D-Punkt"},
    {&MsgGalleryRadar, "Netz"},
    {&MsgGalleryDonut, "Ring"},
    {&MsgCursor, "Cursor"},
    {&MsgGalleryBar3D, "3D-Balken"},
    {&MsgGalleryBigCandle, "Große Kerze"},
    {&MsgGalleryLinePoint, "Linie mit Punkten"},
    {&MsgGalleryHistogram, "Histogramm"},
    {&MsgGalleryWaterFall, "Wasserfall"},
    {&MsgGalleryWindRose, "Windrose"},
    {&MsgGalleryClock, "Uhr"},
    {&MsgGalleryColorGrid, "Farbgitter"},
    {&MsgGalleryBoxPlot, "Boxplot"},
    {&MsgGalleryHorizBoxPlot, "Horizontaler\rBoxplot"},
    {&MsgGalleryBarJoin, "Verbundene Balken"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pyramide"},
    {&MsgGalleryMap, "Karte"},
    {&MsgPolynomialDegreeRange, "Der Grad des Polynoms muss zwischen 1 und 20 liegen"},
    {&MsgAnswerVectorIndexRange, "Der Index des Lösungsvektors muss zwischen 1 und %d liegen"},
    {&MsgCannotProcessFitting, "Die Anpassung kann nicht berechnet werden"},
    {&MsgPeriodNegative, "Die Periode muss >= 0 sein"},
    {&MsgExpAverageWeightRange, "Das Gewicht des exponentiellen Mittels muss zwischen 0 und 1 liegen"},
    {&MsgGalleryErrorBar, "Fehlerbalken"},
    {&MsgGalleryError, "Fehler"},
    {&MsgGalleryHighLow, "Hoch-Tief"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum-\rDivision"},
    {&MsgFunctionExpAverage, "Exponentielles\rMittel"},
    {&MsgFunctionMovingAverage, "Gleitender\rMittelwert"},
    {&MsgFunctionExpMovingAverage, "Exp. gleitender\rMittelwert"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Kurvenanpassung"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Exponentieller\rTrend"},
    {&MsgFunctionLogTrend, "Logarithmischer\rTrend"},
    {&MsgFunctionCumulative, "Kumuliert"},
    {&MsgFunctionStdDeviation, "Standard-\rabweichung"},
    {&MsgFunctionBollinger, "Bollinger-\rBänder"},
    {&MsgFunctionRMS, "Quadratisches\rMittel"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stochastik"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Anzahl"},
    {&MsgOpenChartFile, "Plotvane öffnen..."},
    {&MsgSaveChartFile, "Plotvane speichern..."},
    {&MsgChartFilesDescription, "Plotvane-Qen-Dateien"},
    {&MsgGalleryPageOther, "Andere"},
    {&MsgGalleryPageStats, "Statistik"},
    {&MsgSeriesEditorFormNotFound, "Das Formular des Reiheneditors wurde nicht gefunden: %s"},
    {&MsgValueListDate, "Datum"},
    {&MsgValueListOpen, "Eröffnung"},
    {&MsgValueListHigh, "Hoch"},
    {&MsgValueListLow, "Tief"},
    {&MsgValueListClose, "Schluss"},
    {&MsgValueListOffset, "Versatz"},
    {&MsgValueListStdError, "Standardfehler"},
    {&MsgGalleryGrid3D, "3D-Gitter"},
    {&MsgBezierPointsInvalid, "Die Anzahl der Bézier-Punkte muss > 1 sein"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Bearbeiten"},
    {&MsgCommanderPrint, "Drucken"},
    {&MsgCommanderCopy, "Kopieren"},
    {&MsgCommanderSave, "Speichern"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Drehung: %d° Neigung: %d°"},
    {&MsgCommanderRotate, "Drehen"},
    {&MsgCommanderOffsetStatus, "Horiz. Versatz: %d Vert. Versatz: %d"},
    {&MsgCommanderMove, "Verschieben"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Tiefe"},
    {&MsgCommanderChart, "Diagramm"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Zum Drehen %s ziehen"},
    {&MsgCommanderDragMove, "Zum Verschieben %s ziehen"},
    {&MsgCommanderDragZoom, "Zum Zoomen %s ziehen"},
    {&MsgCommanderDragDepth, "Zum Ändern der 3D-Tiefe %s ziehen"},
    {&MsgCommanderDragZoomScroll, "Mit der linken Taste ziehen zum Zoomen, mit der rechten für den Bildlauf"},
    {&MsgCommanderDragPieSlice, "Ein Segment ziehen, um es herauszulösen"},
    {&MsgCommanderSliceStatus, "Segment: %d Herausgezogen: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Die Anzahl der Punkte muss >= 4 sein"},
    {&MsgTriSurfaceColinear, "Alle Datenpunkte liegen auf einer Geraden"},
    {&MsgTriSurfaceSimilarPoints, "Ähnliche Punkte: Berechnung nicht möglich"},
    {&MsgGalleryTriSurface, "Dreiecksfläche"},
    {&MsgAllSeries, "Alle Reihen"},
    {&MsgEditMenu, "Bearbeiten"},
    {&MsgGalleryPageFinancial, "Finanzen"},
    {&MsgToolCursor, "Cursor"},
    {&MsgToolDragMarks, "Markierungen ziehen"},
    {&MsgToolAxisArrows, "Achsenpfeile"},
    {&MsgToolDrawLine, "Linie zeichnen"},
    {&MsgToolNearestPoint, "Nächster Punkt"},
    {&MsgToolColorBand, "Farbband"},
    {&MsgToolColorLine, "Farblinie"},
    {&MsgToolRotate, "Drehen"},
    {&MsgToolImage, "Bild"},
    {&MsgToolMarkTips, "Markierungs-Tipps"},
    {&MsgToolAnnotation, "Anmerkung"},
    {&MsgCannotDeleteAncestor, "Ein Vorfahr kann nicht gelöscht werden"},
    {&MsgLoadMenu, "Laden..."},
    {&MsgChartCaption, "Diagramm"},
    {&MsgChartSeriesCaption, "Diagrammreihen"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Zwischen 2D und 3D wechseln"},
    {&MsgActionActiveCaption, "&Aktiv"},
    {&MsgActionActiveHint, "Reihe ein- oder ausblenden"},
    {&MsgActionEditHint, "Diagramm bearbeiten"},
    {&MsgActionEditCaption, "&Bearbeiten..."},
    {&MsgActionCopyHint, "In die Zwischenablage kopieren"},
    {&MsgActionCopyCaption, "&Kopieren"},
    {&MsgActionPrintHint, "Druckvorschau des Diagramms"},
    {&MsgActionPrintCaption, "&Drucken..."},
    {&MsgActionAxesHint, "Achsen ein- oder ausblenden"},
    {&MsgActionAxesCaption, "A&chsen"},
    {&MsgActionGridsHint, "Gitter ein- oder ausblenden"},
    {&MsgActionGridsCaption, "&Gitter"},
    {&MsgActionLegendHint, "Legende ein- oder ausblenden"},
    {&MsgActionLegendCaption, "&Legende"},
    {&MsgActionEditSeriesHint, "Reihe bearbeiten"},
    {&MsgActionMarksHint, "Markierungen der Reihe ein- oder ausblenden"},
    {&MsgActionMarksCaption, "&Markierungen"},
    {&MsgActionSaveHint, "Diagramm speichern"},
    {&MsgActionSaveCaption, "&Speichern..."},
    {&MsgSubGalleryBar, "Balken"},
    {&MsgSubGalleryNoOpen, "Ohne Eröffnung"},
    {&MsgSubGalleryNoClose, "Ohne Schluss"},
    {&MsgSubGalleryNoHigh, "Ohne Hoch"},
    {&MsgSubGalleryNoLow, "Ohne Tief"},
    {&MsgSubGalleryColorRange, "Farbbereich"},
    {&MsgSubGalleryWireframe, "Drahtgitter"},
    {&MsgSubGalleryDotFrame, "Punktrahmen"},
    {&MsgSubGalleryPositions, "Positionen"},
    {&MsgSubGalleryNoGrid, "Ohne Gitter"},
    {&MsgSubGalleryNoPoint, "Ohne Punkt"},
    {&MsgSubGalleryNoLine, "Ohne Linie"},
    {&MsgSubGalleryLabels, "Beschriftungen"},
    {&MsgSubGalleryNoCircle, "Ohne Kreis"},
    {&MsgSubGalleryLines, "Linien"},
    {&MsgSubGalleryBorder, "Umrandung"},
    {&MsgValueListResistance, "Widerstand"},
    {&MsgValueListReactance, "Blindwiderstand"},
    {&MsgColumn, "Spalte"},
    {&MsgSeparator, "Trennzeichen"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Trichter"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Über dem Soll"},
    {&MsgFunnelWithinQuota, " im Soll"},
    {&MsgFunnelBelowQuota, " oder mehr unter dem Soll"},
    {&MsgGalleryCalendar, "Kalender"},
    {&MsgGalleryDeltaPoint, "Deltapunkt"},
    {&MsgGalleryImagePoint, "Bildpunkt"},
    {&MsgGalleryImageBar, "Bildbalken"},
    {&MsgTextFieldIndexInvalid, "SeriesText: Der Feldindex muss größer als null sein."},
    {&MsgSubGalleryOrigin, "Ursprung"},
    {&MsgSubGalleryTransparency, "Transparenz"},
    {&MsgBox, "Box"},
    {&MsgExtremeOutliers, "ExtrAusr"},
    {&MsgMildOutliers, "LeichtAusr"},
    {&MsgToolPageNumber, "Seitenzahl"},
    {&MsgTextFileSource, "Textdatei"},
    {&MsgToolDragPoint, "Punkt ziehen"},
    {&MsgValueListOpportunity, "Chancen"},
    {&MsgValueListQuote, "Soll"},
    {&MsgFunctionSmoothing, "Glättung"},
    {&MsgFunctionCrossPoints, "Schnittpunkte"},
    {&MsgToolGridTranspose, "3D-Gitter transponieren"},
    {&MsgFunctionCompression, "Verdichtung"},
    {&MsgToolExtraLegend, "Zusätzliche Legende"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Volumen-\rOszillator"},
    {&MsgToolSeriesAnimation, "Reihenanimation"},
    {&MsgGalleryPointFigure, "Point & Figure"},
    {&MsgUp, "Aufwärts"},
    {&MsgDown, "Abwärts"},
    {&MsgToolGanttDrag, "Gantt ziehen"},
    {&MsgXmlFileSource, "XML-Datei"},
    {&MsgToolGridBand, "Gitterbänder"},
    {&MsgFunctionPerformance, "Wertentwicklung"},
    {&MsgGalleryGauge, "Messinstrument"},
    {&MsgGalleryPageGauges, "Messinstrumente"},
    {&MsgValueListEndZ, "End-Z"},
    {&MsgGalleryVector3D, "3D-Vektor"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Turm"},
    {&MsgSubGallerySingleColor, "Einfarbig"},
    {&MsgSubGalleryCover, "Abdeckung"},
    {&MsgSubGalleryCone, "Kegel"},
    {&MsgToolPieSlices, "Kreissegmente"},
};

}  // namespace

// Both tables above have internal linkage, so no other source file can name them; a definition
// that uses them has to be expanded here, below their declarations. The line stands outside the
// unnamed namespace, so what it defines is not forced into internal linkage as the tables are. The
// first argument, German, is also the prefix of GermanTableText and GermanMessages, so check the
// macro's definition before renaming either table or the argument.
PLOTVANE_DEFINE_LANGUAGE(German, false, true)
