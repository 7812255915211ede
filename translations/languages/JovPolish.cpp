/*
 * Supplies the Polish texts of the charting library in two forms: one raw string of
 * KEY=Translation rows for English captions, and one array that pairs the addresses of message
 * variables with their Polish text. Both sit in an unnamed namespace, so no other translation unit
 * can name them, and the macro at the end is the only code after them through which they can
 * leave. A row divides at its first equals sign: "NEXT >=Dalej >" gives the key "NEXT >" and the
 * text "Dalej >". Rows are not sorted throughout, since DATASET comes first and ENHANCED last, so
 * a binary search over them would miss keys.
 */
#include "JovPolish.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char PolishTableText[] = R"TABLE(DATASET=Zbiór danych
(NONE)=(brak)
2D=2D
3 DIMENSIONS=3 wymiary
3D=3D
3D %=3D %
< BACK=< Wstecz
ABOVE=Powyżej
ACTIVE=Aktywny
ACUMULATE=Kumuluj
ADD=Dodaj
ADJUST FRAME=Dopasuj ramkę
ALIAS=Alias
ALIGNMENT=Wyrównanie
ALL=Wszystkie
ALL POINTS=Wszystkie punkty
ALL SERIES VISIBLE=Wszystkie serie widoczne
ALLOW=Zezwalaj
ALLOW DRAG=Zezwalaj na przeciąganie
ALLOW MOVE=Zezwalaj na przesuwanie
ALLOW RESIZE=Zezwalaj na zmianę rozmiaru
ALLOW SCROLL=Zezwalaj na przewijanie
AMBIENT LIGHT=Światło otoczenia
ANGLE=Kąt
ANGLE INCREMENT=Przyrost kąta
ANIMATED=Animowany
APPLY=Zastosuj
ARABIC=Arabski
AREA=Obszar
AREA LINES=Linie obszaru
ARROW=Strzałka
ARROW HEAD=Grot strzałki
ARROW HEIGHT=Wysokość strzałki
ARROW WIDTH=Szerokość strzałki
ARROWS=Strzałki
AS BITMAP=Jako bitmapa
ASCENDING=Rosnąco
AT LABELS ONLY=Tylko przy etykietach
AUTO=Auto
AUTO MARK POSITION=Automatyczna pozycja znaczników
AUTOMATIC=Automatycznie
AVAILABLE=Dostępne
AVAILABLE LANGUAGES=Dostępne języki
AVERAGE=Średnia
AVG=Średnia
AXES=Osie
AXIS=Oś
AXIS CENTER=Środek osi
AXIS INCREMENT=Przyrost osi
AXIS MAXIMUM=Maksimum osi
AXIS MAXIMUM AND MINIMUM=Maksimum i minimum osi
AXIS MINIMUM=Minimum osi
AXIS ORIGIN=Początek osi
BACK=Tył
BACK DIAG. SMALL=Ukośne odwr. drobne
BACK DIAGONAL=Ukośne odwrotne
BACK IMAGE=Obraz tła
BACKGROUND=Tło
BALANCE=Balans
BAND 1=Pasmo 1
BAND 2=Pasmo 2
BAR=Słupek
BAR SIDE MARGINS=Boczne marginesy słupków
BEHIND=Z tyłu
BELOW=Poniżej
BELOW %=Poniżej %
BELOW VALUE=Poniżej wartości
BEVEL=Skos
BEVEL INNER=Skos wewnętrzny
BEVEL OUTER=Skos zewnętrzny
BI-MONTHLY=Dwumiesięcznie
BINARY=Binarny
BORDER=Obramowanie
BORDER EDITOR=Edycja obramowania
BORDERS=Obramowania
BOTH=Oba
BOTTOM=Dół
BOTTOM TOP=Od dołu do góry
BOX PLOT=Wykres pudełkowy
BOX SIZE=Rozmiar pudełka
BRAZILIAN=Portugalski (Brazylia)
BROWSE=Przeglądaj
BRUSH=Pędzel
BUBBLE=Bąbelkowy
BUTTON=Przycisk
C=C
C LABELS=Etykiety C
C PEN=Pióro C
CALC=Oblicz
CALCULATE USING=Oblicz na podstawie
CALCULATION=Obliczenie
CALLOUT=Odnośnik
CANCEL=Anuluj
CANDLE=Świeca
CANDLE WIDTH=Szerokość świecy
CASE SENSITIVE=Uwzględniaj wielkość liter
CATALAN=Kataloński
CENTER=Środek
CENTERED=Wyśrodkowany
CHANGE=Zmień
CHART=Wykres
CHART FROM TEMPLATE (*.JOV FILE)=Wykres z szablonu (plik *.jov)
CHART PREVIEW=Podgląd wykresu
CHART TOOLS GALLERY=Galeria narzędzi wykresu
CHECK BOXES=Pola wyboru
CHINESE SIMP.=Chiński uproszcz.
CHINESE TRAD.=Chiński trad.
CHOOSE A LANGUAGE=Wybierz język
CHOOSE THE DESIRED CHART TYPE=Wybierz typ wykresu
CIRCLE=Okrąg
CIRCLED=Kolisty
CLICK=Kliknięcie
CLICKABLE=Klikalny
CLIP POINTS=Przycinaj punkty
CLIPPED=Przycięty
CLOCK=Zegar
CLOCKWISE=Zgodnie z ruchem wskazówek
CLONE=Duplikuj
CLOSE=Zamknij
CLOSE CIRCLE=Zamknij okrąg
COLON=Dwukropek
COLOR=Kolor
COLOR EACH=Każdy w innym kolorze
COLOR EACH LINE=Każda linia w innym kolorze
COLORS=Kolory
COMMA=Przecinek
COMMANDER TEXT HINTS=Podpowiedzi tekstowe
COMPLETE R.M.S.=Pełne R.M.S.
CONE=Stożek
CONFIGURE PLOTVANE COMMANDER=Konfiguruj pasek poleceń Plotvane
CONNECTING LINES=Linie łączące
CONSTANT=Stała
CONTINUOUS=Ciągły
COPY=Kopiuj
COUNT=Zliczanie
COVER=Pokrycie
CROSS=Krzyżyk
CROSS SMALL=Krzyżyk drobny
CUBE=Sześcian
CURRENT PAGE LEGEND=Legenda bieżącej strony
CURSOR=Kursor
CUSTOM=Niestandardowy
CYLINDER=Walec
DAILY (NONE)=Dziennie (brak)
DANISH=Duński
DARK 3D=Ciemne 3D
DARK BAR 3D SIDES=Ciemne boki słupków 3D
DARK BORDER=Ciemne obramowanie
DASH=Kreska
DASH DOT=Kreska kropka
DASH DOT DOT=Kreska kropka kropka
DATA=Dane
DATA SOURCE=Źródło danych
DATABASE CHART=Wykres z bazy danych
DATE=Data
DATETIME=Data i godzina
DATETIME PERIOD=Okres daty i godziny
DAY=Dzień
DAYS=Dni
DEFAULT=Domyślny
DEFAULT ALIGNMENT=Domyślne wyrównanie
DEFAULT BORDER=Domyślne obramowanie
DEFAULT COLOR=Domyślny kolor
DELAY=Opóźnienie
DELETE=Usuń
DELETE ROW=Usuń wiersz
DELIMITER=Ogranicznik tekstu
DEPTH=Głębokość
DESCENDING=Malejąco
DESIRED INCREMENT=Żądany przyrost
DETAIL=Szczegóły
DEVIATION=Odchylenie
DIAG. CROSS SMALL=Krzyżyk ukośny drobny
DIAG. SMALL=Ukośne drobne
DIAGONAL=Ukośne
DIAGONAL CROSS=Krzyżyk ukośny
DIAMOND=Romb
DIF. LIMIT=Limit różnicy
DIRECTION=Kierunek
DISTANCE=Odległość
DIVIDING LINES=Linie podziału
DOT=Kropka
DOTFRAME=Ramka kropkowana
DOWN=W dół
DOWN CLOSE=Zamknięcie spadkowe
DOWN TRIANGLE=Trójkąt w dół
DRAG IMAGE=Przeciągaj obraz
DRAG REPAINT=Odświeżaj przy przeciąganiu
DRAG STYLE=Styl przeciągania
DRAW 3D=Rysuj w 3D
DRAW ALL=Rysuj wszystko
DRAW BEHIND=Rysuj z tyłu
DRAW EVERY=Rysuj co
DRAW LINE=Rysuj linię
DRAW STYLE=Styl rysowania
DRAWING MODE=Tryb rysowania
DUTCH=Niderlandzki
E=E
EDIT=Edytuj
EDIT LEGEND=Edytuj legendę
ELEVATION=Elewacja
ELLIPSE=Elipsa
ENABLE DRAWING=Włącz rysowanie
ENABLE PIE EXPLODING=Włącz wysuwanie wycinków
ENABLE SELECT=Włącz zaznaczanie
END=Koniec
END %=Koniec %
END POINT=Punkt końcowy
END VALUE=Wartość końcowa
ENGLISH=Angielski
ENTER DATE=Wprowadź datę
ENTER TIME=Wprowadź godzinę
ERROR=Błąd
ERROR WIDTH=Szerokość błędu
EVERY NUMBER OF POINTS=Według liczby punktów
EVERY RANGE=Według zakresu
EXACT DATE TIME=Dokładna data i godzina
EXCEL=Excel
EXECUTE !=Wykonaj!
EXP. LINE=Linia wykł.
EXPLODE=Wysuń
EXPLODE BIGGEST=Wysuń największy
EXPONENTIAL=Wykładniczy
EXPORT=Eksportuj
EXPORT DIALOG=Eksport
EXTENDED=Rozszerzone
FACTOR=Współczynnik
FAST LINE=Szybka linia
FIELDS=Pola
FIFTEEN MINUTES=Piętnaście minut
FIFTEEN SECONDS=Piętnaście sekund
FILE=Plik
FILE SIZE=Rozmiar pliku
FILL 10%=Wypełnienie 10%
FILL 20%=Wypełnienie 20%
FILL 40%=Wypełnienie 40%
FILL 60%=Wypełnienie 60%
FILL 80%=Wypełnienie 80%
FINANCIAL=Finansowe
FINNISH=Fiński
FIRST=Pierwszy
FIVE MINUTES=Pięć minut
FIVE SECONDS=Pięć sekund
FLAT=Płaski
FOCUS=Fokus
FOLLOW MOUSE=Podążaj za myszą
FONT=Czcionka
FONT 3D DEPTH=Głębokość 3D czcionki
FONT OUTLINES=Kontury czcionki
FONT SERIES COLOR=Czcionka w kolorze serii
FOOT=Stopka
FORMAT=Format
FORMATS=Formaty
FOUR MONTHS=Cztery miesiące
FRAME=Ramka
FRENCH=Francuski
FROM BOTTOM LEFT=Od lewego dolnego rogu
FROM CENTER=Od środka
FROM TOP LEFT=Od lewego górnego rogu
FULL REPAINT=Pełne odświeżanie
FUNCTION=Funkcja
FUNCTIONS=Funkcje
GALICIAN=Galicyjski
GALLERY=Galeria
GANTT=Gantt
GENERAL=Ogólne
GERMAN=Niemiecki
GLOBAL=Globalne
GRADIENT=Gradient
GRADIENT EDITOR=Edycja gradientu
GRAY SCALE=Skala szarości
GRID=Siatka
GRID 3D=Siatka 3D
GRID 3D SERIES=Serie siatki 3D
GRID SIZE=Rozmiar siatki
GROUP=Grupa
GROUP BY=Grupuj według
GROUP SLICES=Grupuj wycinki
HALF MONTH=Pół miesiąca
HEAD=Grot
HEADER=Nagłówek
HEBREW=Hebrajski
HEIGHT=Wysokość
HEIGHT 3D=Wysokość 3D
HELP=Pomoc
HIGH=Maks.
HIGH-LOW=Maks.-min.
HISTOGRAM=Histogram
HOLE %=Otwór %
HORIZ=Poz.
HORIZ. LINE=Linia poz.
HORIZ. OFFSET=Przesunięcie poz.
HORIZ. SIZE=Rozmiar poz.
HORIZ. SMALL=Poziome drobne
HORIZONTAL=Poziomo
HORIZONTAL AREA=Obszar poziomy
HORIZONTAL AXIS=Oś pozioma
HORIZONTAL BAR=Słupek poziomy
HORIZONTAL LINE=Linia pozioma
HOUR=Godzina
HOURS=Godziny
HTML TABLE=Tabela HTML
HUNGARIAN=Węgierski
IGNORE NULLS=Ignoruj puste
IMAG. SYMBOL=Symbol urojony
IMAGE=Obraz
INCLUDE=Dołącz
INCLUDE NULL VALUES=Dołącz wartości puste
INCLUDE SERIES DATA=Dołącz dane serii
INCREMENT=Przyrost
INDONESIAN=Indonezyjski
INFLATE MARGINS=Powiększ marginesy
INNER=Wewnętrzny
INSERT=Wstaw
INSIDE=Wewnątrz
INTENSITY=Intensywność
INTER-CHAR SPACING=Odstęp między znakami
INTERPOLATE=Interpoluj
INVERT. PYRAMID=Odwr. piramida
INVERT. TRIANGLE=Odwr. trójkąt
INVERTED=Odwrócony
INVERTED SCROLL=Odwrócone przewijanie
IRREGULAR=Nieregularny
ITALIAN=Włoski
JAPANESE=Japoński
JOIN=Połączenie
JOVFONT EDITOR=Edycja czcionki
JOVOPENGL EDITOR=Edycja OpenGL
JOVPREVIEW EDITOR=Edycja podglądu
KEEP ASPECT RATIO=Zachowaj proporcje
KOREAN=Koreański
LABEL=Etykieta
LABEL AND PERCENT=Etykieta i procent
LABEL AND PERCENT TOTAL=Etykieta i procent całości
LABEL AND VALUE=Etykieta i wartość
LABEL ON AXIS=Etykieta na osi
LABELS=Etykiety
LANDSCAPE=Pozioma
LAST=Ostatni
LAST VALUES=Ostatnie wartości
LEFT=Lewo
LEFT AND RIGHT=Lewo i prawo
LEFT BOTTOM=Lewy dolny
LEFT PERCENT=Procent po lewej
LEFT RIGHT=Od lewej do prawej
LEFT TOP=Lewy górny
LEFT TRIANGLE=Trójkąt w lewo
LEFT VALUE=Wartość po lewej
LEGEND=Legenda
LEGEND EVERY=Legenda co
LEGEND STYLE=Styl legendy
LEN=Dł.
LENGTH=Długość
LEVEL=Poziom
LEVELS=Poziomy
LEVELS POSITION=Położenie poziomów
LIGHT 0=Światło 0
LIGHT 1=Światło 1
LIGHT 2=Światło 2
LINE=Linia
LINE MODE=Tryb linii
LINES=Linie
LOAD=Wczytaj
LOG BASE=Podstawa log.
LOGARITHMIC=Logarytmiczna
LOW=Min.
LOWER=Dolna
LOWERED=Wklęsły
MACD=MACD
MANUAL=Ręcznie
MARGIN=Margines
MARGINS=Marginesy
MARGINS (%)=Marginesy (%)
MARK=Znacznik
MARKS=Znaczniki
MAXIMUM=Maksimum
MEDIAN=Mediana
MIDDLE=Środkowy
MIN. SEPARATION %=Min. odstęp %
MINIMUM=Minimum
MINIMUM PIXELS=Minimum pikseli
MINOR=Pomocnicze
MINUTES=Minuty
MONTH=Miesiąc
MONTHLY=Miesięcznie
MONTHS=Miesiące
MORE=Więcej
MOUSE ACTION=Akcja myszy
MOUSE BUTTON=Przycisk myszy
MOVE=Przesuń
MSEC.=ms
MULTI LINE=Wiele wierszy
MULTI-LINE=Wielowierszowy
MULTIPLE AREAS=Wiele obszarów
MULTIPLE BAR=Wiele słupków
NATIVE=Natywny
NEW=Nowy
NEXT=Następny
NEXT >=Dalej >
NO LIMIT DRAG=Przeciąganie bez ograniczeń
NO MIDDLE=Bez środka
NON DATABASE CHART=Wykres bez bazy danych
NONE=Brak
NORMAL=Normalny
NORWEGIAN=Norweski
NOTHING=Nic
NUM. POINTS=Liczba pkt.
NUMBER=Liczba
NUMBER OF HEADER LINES=Liczba wierszy nagłówka
NUMBER OF POINTS=Liczba punktów
NUMBER OF SAMPLE VALUES=Liczba wartości przykładowych
OF=z
OFFSET=Przesunięcie
OFFSET %=Przesunięcie %
OK=OK
ONE DAY=Jeden dzień
ONE HOUR=Jedna godzina
ONE MILLISECOND=Jedna milisekunda
ONE MINUTE=Jedna minuta
ONE MONTH=Jeden miesiąc
ONE SECOND=Jedna sekunda
ONE WEEK=Jeden tydzień
ONE YEAR=Jeden rok
OPEN CLOSE=Otwarcie i zamknięcie
OPEN PLOTVANE TEMPLATE FILE FROM=Otwórz plik szablonu Plotvane z
OPTIONS=Opcje
ORIENTATION=Orientacja
ORIGIN=Odniesienie
ORTHOGONAL=Ortogonalny
OTHER=Inne
OTHER SIDE=Druga strona
OUTLINE=Kontur
OUTLINE GRADIENT=Gradient konturu
OVERLAP=Nakładanie
PAGING=Stronicowanie
PALE=Blady
PALETTE=Paleta
PANEL=Panel
PANEL EDITOR=Edycja panelu
PATTERN=Deseń
PATTERN COLOR EDITOR=Edycja koloru desenia
PATTERNS=Desenie
PEN=Pióro
PERCENT=Procent
PERCENT TOTAL=Procent całości
PERCENTAGE=Udział procentowy
PERCENTS=Procenty
PERIOD=Okres
PERIOD 1=Okres 1
PERIOD 2=Okres 2
PERIOD 3=Okres 3
PERSISTENT=Trwały
PERSPECTIVE=Perspektywa
PICTURE=Obraz
PIE=Kołowy
PIE SERIES=Serie kołowe
PIXELS=Piksele
PLAIN=Zwykły
PLOTVANE GALLERY=Galeria Plotvane
PLOTVANE PRINT PREVIEW=Podgląd wydruku Plotvane
PLOTVANE QEN GALLERY=Galeria Plotvane Qen
PLOTVANE WIZARD=Kreator Plotvane
POINT=Punkt
POINT  FIGURE=Punkt i figura
POINT COLORS=Kolory punktów
POINT INDEX=Indeks punktu
POINT LABELS=Etykiety punktów
POINTER=Wskaźnik
POINTS=Punkty
POINTS PER PAGE=Punktów na stronę
POLAR=Biegunowy
POLISH=Polski
PORTRAIT=Pionowa
PORTUGUESE=Portugalski
POSITION=Pozycja
POSITION %=Pozycja %
POSITION OFFSET %=Przesunięcie pozycji %
POST=Zatwierdź
PREVIEW=Podgląd
PRINT=Drukuj
PRINT PREVIEW=Podgląd wydruku
PRINTER=Drukarka
PRIOR=Poprzedni
PROPORTIONAL=Proporcjonalny
PYRAMID=Piramida
QUARTER=Kwartał
QUARTERLY=Kwartalnie
R LABELS=Etykiety R
R PEN=Pióro R
RADIAL=Promieniowy
RADIAL OFFSET=Przesunięcie promieniowe
RADIUS=Promień
RADIUS INCREMENT=Przyrost promienia
RAISED=Wypukły
RANDOM=Losowy
RANGE=Zakres
RECT. GRADIENT=Gradient prostok.
RECTANGLE=Prostokąt
REMOVE CUSTOM COLORS=Usuń kolory niestandardowe
RESET MARGINS=Resetuj marginesy
RESET POSITIONS=Resetuj pozycje
RESIZE CHART=Zmień rozmiar wykresu
RESIZE PIXELS TOLERANCE=Tolerancja zmiany rozmiaru (piksele)
REVERSAL AMOUNT=Próg odwrócenia
RIGHT=Prawo
RIGHT BOTTOM=Prawy dolny
RIGHT LEFT=Od prawej do lewej
RIGHT PERCENT=Procent po prawej
RIGHT TOP=Prawy górny
RIGHT TRIANGLE=Trójkąt w prawo
RIGHT VALUE=Wartość po prawej
ROMAN=Rzymskie
ROTATED=Obrócony
ROTATION=Obrót
ROUND=Okrągły
ROUND BORDER=Zaokrąglone obramowanie
ROUND FIRST=Najpierw zaokrąglij
ROUND FRAME=Zaokrąglona ramka
ROUND RECTANGLE=Zaokrąglony prostokąt
RUSSIAN=Rosyjski
SAVE=Zapisz
SCALE LAST PAGE=Skaluj ostatnią stronę
SCALES=Skale
SCROLL=Przewijanie
SECONDS=Sekundy
SELECT A CHART STYLE=Wybierz styl wykresu
SELECT A DATABASE TABLE=Wybierz tabelę bazy danych
SELECT A TEXT LABELS FIELD=Wybierz pole etykiet tekstowych
SELECT THE DESIRED FIELDS TO CHART=Wybierz pola do przedstawienia na wykresie
SELECTED=Wybrane
SELF STACK=Stos własny
SEND=Wyślij
SEPARATION=Odstęp
SEPARATOR=Separator
SERIES=Serie
SERIES DATASOURCE TEXT EDITOR=Edycja tekstowego źródła danych serii
SERIES NAMES=Nazwy serii
SERIES VALUES=Wartości serii
SETUP=Ustawienia
SHADOW=Cień
SHADOW EDITOR=Edycja cienia
SHAPE=Kształt
SHAPES=Kształty
SHININESS=Połysk
SHOW CLOSE=Pokaż zamknięcie
SHOW COLORS=Pokaż kolory
SHOW IMAGE=Pokaż obraz
SHOW IN LEGEND=Pokaż w legendzie
SHOW LABELS=Pokaż etykiety
SHOW LEGEND=Pokaż legendę
SHOW MARKS=Pokaż znaczniki
SHOW MONTHS=Pokaż miesiące
SHOW NEXT BUTTON=Pokaż przycisk Następny
SHOW OPEN=Pokaż otwarcie
SHOW PAGE NUMBER=Pokaż numer strony
SHOW PREVIOUS BUTTON=Pokaż przycisk Poprzedni
SHOW TODAY=Pokaż dzisiaj
SHOW WEEKDAYS=Pokaż dni tygodnia
SHOW X VALUES=Pokaż wartości X
SIDE=Obok siebie
SIDE ALL=Wszystkie obok siebie
SIDE BRUSH=Pędzel boku
SIDE LINES=Linie boczne
SINGLE=Pojedynczy
SIX HOURS=Sześć godzin
SIX MONTHS=Sześć miesięcy
SIZE=Rozmiar
SIZE %=Rozmiar %
SLOVENE=Słoweński
SMALL DOT=Mała kropka
SMITH=Smitha
SMOOTH=Wygładzony
SMOOTH PALETTE=Płynna paleta
SMOOTH SHADING=Płynne cieniowanie
SNAP=Przyciągaj
SOLID=Pełny
SORT=Sortuj
SORT BY=Sortuj według
SOURCE=Źródło
SOURCE SERIES=Serie źródłowe
SPACE=Spacja
SPANISH=Hiszpański
SQLITE=SQLite
SQUARE=Kwadrat
SQUARED=Kwadratowy
STACK=Stos
STACK 100%=Stos 100%
STACK GROUP=Grupa stosu
STACKED=Skumulowany
STACKED 100%=Skumulowany 100%
STAIRS=Schodki
STANDARD=Standardowy
STAR=Gwiazda
START=Początek
START %=Początek %
START AT MIN. VALUE=Zacznij od wartości min.
START VALUE=Wartość początkowa
START X=Początkowe X
STATS=Statystyka
STEP=Krok
STEPS=Kroki
STICK=Słupek OHLC
STRETCH=Rozciągnij
STRONG=Silny
STYLE=Styl
SUBFOOT=Podstopka
SUBTITLE=Podtytuł
SUM=Suma
SUNDAY=Niedziela
SWAP=Zamień
SWEDISH=Szwedzki
SYMBOLS=Symbole
T=T
TAB=Tabulator
TABLE=Tabela
TEN MINUTES=Dziesięć minut
TEN SECONDS=Dziesięć sekund
TEXT=Tekst
TEXT ALIGNMENT=Wyrównanie tekstu
TEXT SIZE=Rozmiar tekstu
TEXT STYLE=Styl tekstu
THIRTY MINUTES=Trzydzieści minut
THIRTY SECONDS=Trzydzieści sekund
THREE DAYS=Trzy dni
THREE MONTHS=Trzy miesiące
TICKS=Podziałka
TILE=Sąsiadująco
TILED=Kafelkowy
TIME=Czas
TITLE=Tytuł
TITLES=Tytuły
TODAY=Dzisiaj
TOOLS=Narzędzia
TOP=Góra
TOP AND BOTTOM=Góra i dół
TOP BOTTOM=Od góry do dołu
TOTAL ANGLE=Kąt całkowity
TRAILING=Ostatnie
TRAILING DAYS=Ostatnie dni
TRANSPARENCY=Przezroczystość
TRANSPARENT=Przezroczysty
TRANSPOSE NOW=Transponuj teraz
TRIANGLE=Trójkąt
TURKISH=Turecki
TWELVE HOURS=Dwanaście godzin
TWO DAYS=Dwa dni
TWO HOURS=Dwie godziny
TWO MONTHS=Dwa miesiące
UKRAINIAN=Ukraiński
UNITS=Jednostki
UP=W górę
UP CLOSE=Zamknięcie wzrostowe
UPPER=Górna
UPPERCASE=Wielkie litery
USE ORIGIN=Użyj odniesienia
USE PALETTE MINIMUM=Użyj minimum palety
VALUE=Wartość
VALUE SOURCE=Źródło wartości
VALUES=Wartości
VALUES FORMAT=Format wartości
VERT=Pion.
VERT. OFFSET=Przesunięcie pion.
VERT. SIZE=Rozmiar pion.
VERT. SPACING=Odstęp pion.
VERTICAL=Pionowo
VERTICAL AXIS=Oś pionowa
VERTICAL LINE=Linia pionowa
VERTICAL POSITION=Pozycja pionowa
VERTICAL SMALL=Pionowe drobne
VIEW MARGINS=Pokaż marginesy
VISIBLE=Widoczny
VISIBLE WALLS=Widoczne ściany
VOLUME=Wolumen
VOLUME SERIES=Serie wolumenu
WALLS=Ściany
WEB URL=Adres WWW
WEEK=Tydzień
WEEKDAY=Dzień tygodnia
WEEKDAYS=Dni tygodnia
WEEKLY=Tygodniowo
WEIGHT=Waga
WEIGHTED=Ważona
WEIGHTED BY INDEX=Ważona indeksem
WHISKER=Wąs
WIDTH=Szerokość
WIDTH %=Szerokość %
WIDTH UNITS=Jednostki szerokości
WIND ROSE=Róża wiatrów
WIREFRAME=Model szkieletowy
WITHIN=W obrębie
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X i procent
X AND VALUE=X i wartość
X AND Y VALUES=Wartości X i Y
X VALUE=Wartość X
XML=XML
XYZ SERIES=Serie XYZ
Y=Y
YEAR=Rok
YEARLY=Rocznie
Z=Z
Z %=Z %
ZIG ZAG=Zygzak
ZOOM=Powiększenie
ZOOM TEXT=Powiększaj tekst
ENHANCED=Rozszerzony)TABLE";

// Entries are tied to messages by address, not position, so rows can move freely, but each text
// must suit its own variable. Placeholders are positional: keep their type and order, as in "%d
// ... %s" for download errors. In format texts a literal percent is doubled, so "3D: %d %%" with
// 40 gives "3D: 40 %", while plain captions such as "Stos 100%" keep one. \r splits a caption in
// two, & precedes a menu letter, and | separates description from pattern in file filters. Outer
// spaces, as in "Segment ", belong to the text, and "8", "414" and "347" must stay numerals.
const TLanguageMessage PolishMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 autorzy Plotvane."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "Pierwsza wartość legendy musi być > 0"},
    {&MsgLegendColorWidthInvalid, "Szerokość koloru legendy musi być > 0%"},
    {&MsgNoParentChartForDataSource, "Brak ParentChart do sprawdzenia DataSource"},
    {&MsgNoValidDataSource, "Brak prawidłowego DataSource: %s"},
    {&MsgFillSampleValuesCount, "Wartość NumValues dla FillSampleValues musi być > 0"},
    {&MsgDateTimeAxisLogarithmic, "Oś daty i godziny nie może być logarytmiczna"},
    {&MsgLogarithmicAxisNegative, "Wartości min. i maks. osi logarytmicznej muszą być >= 0"},
    {&MsgLabelsSeparationInvalid, "Odstęp etykiet % musi być większy od 0"},
    {&MsgAxisIncrementNegative, "Przyrost osi musi być >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Minimalna wartość osi musi być <= maksimum"},
    {&MsgAxisMaximumBelowMinimum, "Maksymalna wartość osi musi być >= minimum"},
    {&MsgAxisLogarithmicBaseTooSmall, "Podstawa logarytmu osi musi być >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage musi być >= 0"},
    {&Msg3DPercentRange, "Procent efektu 3D musi mieścić się w zakresie od %d do %d"},
    {&MsgCircularSeriesDependences, "Cykliczne zależności serii są niedozwolone"},
    {&Msg16kColorsRequired, "Dla lepszego wyglądu wymagane jest 16k kolorów lub więcej"},
    {&MsgPercentOfTotal, "%s z %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rz %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Tytuł osi"},
    {&MsgAxisLabels, "Etykiety osi"},
    {&MsgRefreshIntervalRange, "Interwał odświeżania musi mieścić się w zakresie od 0 do 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart to nie ja!"},
    {&MsgGalleryLine, "Linia"},
    {&MsgGalleryPoint, "Punkt"},
    {&MsgGalleryArea, "Obszar"},
    {&MsgGalleryBar, "Słupek"},
    {&MsgGalleryHorizontalBar, "Słupek\rpoziomy"},
    {&MsgSubGalleryStack, "Stos"},
    {&MsgGalleryPie, "Kołowy"},
    {&MsgCircled, "Kolisty"},
    {&MsgGalleryFastLine, "Szybka linia"},
    {&MsgGalleryHorizontalLine, "Linia\rpozioma"},
    {&MsgSampleCars, "Samochody"},
    {&MsgSamplePhones, "Telefony"},
    {&MsgSampleTables, "Stoły"},
    {&MsgSampleMonitors, "Monitory"},
    {&MsgSampleLamps, "Lampy"},
    {&MsgSampleKeyboards, "Klawiatury"},
    {&MsgSampleBikes, "Rowery"},
    {&MsgSampleChairs, "Krzesła"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Edycja %s"},
    {&MsgGalleryPageStandard, "Standardowe"},
    {&MsgGalleryPageExtended, "Rozszerzone"},
    {&MsgFunctions, "Funkcje"},
    {&MsgEditChart, "&Edytuj wykres..."},
    {&MsgPrintPreviewMenu, "&Podgląd wydruku..."},
    {&MsgExportChart, "E&ksportuj wykres..."},
    {&MsgCustomAxes, "Osie niestandardowe..."},
    {&MsgInvalidEditorClass, "%s: nieprawidłowa klasa edytora: %s"},
    {&MsgHasNoEditorDialog, "%s: brak okna edytora"},
    {&MsgGalleryArrow, "Strzałka"},
    {&MsgFinish, "&Zakończ"},
    {&MsgNextButton, "&Dalej >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Projekt"},
    {&MsgSampleTaskPrototyping, "Prototypowanie"},
    {&MsgSampleTaskDevelopment, "Rozwój"},
    {&MsgSampleTaskSales, "Sprzedaż"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Testy"},
    {&MsgSampleTaskManufac, "Produkcja"},
    {&MsgSampleTaskDebugging, "Debugowanie"},
    {&MsgSampleTaskNewVersion, "Nowa wersja"},
    {&MsgSampleTaskBanking, "Bankowość"},
    {&MsgChangeSeriesTitle, "Zmień tytuł serii"},
    {&MsgNewSeriesTitle, "Nowy tytuł serii:"},
    {&MsgDateTime, "Data i godzina"},
    {&MsgTopAxis, "Oś górna"},
    {&MsgBottomAxis, "Oś dolna"},
    {&MsgLeftAxis, "Oś lewa"},
    {&MsgRightAxis, "Oś prawa"},
    {&MsgDeleteQuery, "Usunąć %s?"},
    {&MsgDateTimeFormat, "For&mat daty i godziny:"},
    {&MsgDefault, "Domyślnie: "},
    {&MsgValuesFormat, "For&mat wartości:"},
    {&MsgMaximum, "Maksimum"},
    {&MsgMinimum, "Minimum"},
    {&MsgDesiredIncrement, "Żądany przyrost %s"},
    {&MsgIncorrectValueReason, "Nieprawidłowa wartość. Przyczyna: %s"},
    {&MsgEnterDaysTimeHint, "Wprowadź [liczba dni] [hh:mm:ss]"},
    {&MsgApplyChanges, "Zastosować zmiany?"},
    {&MsgSelectedSeries, "(Wybrane serie)"},
    {&MsgRefreshData, "&Odśwież dane"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Dodawanie"},
    {&MsgFunctionSubtract, "Odejmowanie"},
    {&MsgFunctionMultiply, "Mnożenie"},
    {&MsgFunctionDivide, "Dzielenie"},
    {&MsgFunctionHigh, "Maks."},
    {&MsgFunctionLow, "Min."},
    {&MsgFunctionAverage, "Średnia"},
    {&MsgGalleryShape, "Kształt"},
    {&MsgGalleryBubble, "Bąbelkowy"},
    {&MsgCopy, "Kopiuj"},
    {&MsgNone, "(brak)"},
    {&MsgPrivateDeclarations, "{ Deklaracje prywatne }"},
    {&MsgPublicDeclarations, "{ Deklaracje publiczne }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Rozmiar wskaźnika musi być większy od zera"},
    {&MsgAboutMenu, "&O programie Plotvane..."},
    {&MsgAdditional, "Dodatkowe"},
    {&MsgDataControls, "Kontrolki danych"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Zbiór danych"},
    {&MsgDatasetLabel, "&Zbiór danych:"},
    {&MsgSingleRecord, "Pojedynczy rekord"},
    {&MsgDataSource, "Ź&ródło danych:"},
    {&MsgSummary, "Podsumowanie"},
    {&MsgFunctionPeriodNegative, "Okres funkcji musi być >= 0"},
    {&MsgBusiness, "Biznes"},
    {&MsgWizardTitle, "Kreator Plotvane"},
    {&MsgClear, "&Wyczyść"},
    {&MsgBrowse, "Prze&glądaj..."},
    {&MsgConfirmCloseWizard, "Czy na pewno zamknąć kreator Plotvane?"},
    {&MsgFieldNotFound, "Pole %s nie istnieje"},
    {&MsgDepthAxis, "Oś głębokości"},
    {&MsgOther, "Inne"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Kołowy"},
    {&MsgValueListBar, "Słupek"},
    {&MsgValueListAngle, "Kąt"},
    {&MsgValueListStart, "Początek"},
    {&MsgValueListEnd, "Koniec"},
    {&MsgValueListNextTask, "Następne zadanie"},
    {&MsgValueListRadius, "Promień"},
    {&MsgValueListEndX, "Koniec X"},
    {&MsgValueListEndY, "Koniec Y"},
    {&MsgLegend, "Legenda"},
    {&MsgTitle, "Tytuł"},
    {&MsgFooter, "Stopka"},
    {&MsgPeriod, "Okres"},
    {&MsgPeriodRange, "Zakres okresu"},
    {&MsgCalculateEvery, "Oblicz %s co:"},
    {&MsgSmallDots, "Małe kropki"},
    {&MsgInvalidChartFile, "Nieprawidłowy wykres w pliku *.jov"},
    {&MsgWrongChartFileFormat, "Błędny format pliku *.jov"},
    {&MsgEmptyChartFile, "Pusty plik *.jov"},
    {&MsgChartAxes, "Osie wykresu"},
    {&MsgChartAxesPropertiesEvents, "Właściwości i zdarzenia osi wykresu"},
    {&MsgChartWalls, "Ściany wykresu"},
    {&MsgChartWallsPropertiesEvents, "Właściwości i zdarzenia ścian wykresu"},
    {&MsgChartTitles, "Tytuły wykresu"},
    {&MsgChartTitlesPropertiesEvents, "Właściwości i zdarzenia tytułów wykresu"},
    {&MsgChart3D, "3D wykresu"},
    {&MsgChart3DPropertiesEvents, "Właściwości i zdarzenia 3D wykresu"},
    {&MsgCustom, "Niestandardowe "},
    {&MsgSeries, "Serie"},
    {&MsgSeriesMenu, "Serie..."},
    {&MsgPage, "Strona %d z %d"},
    {&MsgBytes, "%d bajtów"},
    {&MsgNavigatorHintFirst, "Pierwszy"},
    {&MsgNavigatorHintPrior, "Poprzedni"},
    {&MsgNavigatorHintNext, "Następny"},
    {&MsgNavigatorHintLast, "Ostatni"},
    {&MsgNavigatorHintInsert, "Wstaw"},
    {&MsgNavigatorHintDelete, "Usuń"},
    {&MsgNavigatorHintEdit, "Edytuj"},
    {&MsgNavigatorHintPost, "Zatwierdź"},
    {&MsgNavigatorHintCancel, "Anuluj"},
    {&MsgAll, "(wszystkie)"},
    {&MsgIndex, "Indeks"},
    {&MsgText, "Tekst"},
    {&MsgExportAsBitmap, "jako &bitmapa"},
    {&MsgBitmapFilter, "Bitmapy (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "jako &metaplik"},
    {&MsgMetafileFilter, "Rozszerzone metapliki (*.emf)|*.emf|Metapliki (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Właściwość Panel nie jest ustawiona w formacie eksportu"},
    {&MsgSubGalleryNormal, "Normalny"},
    {&MsgSubGalleryNoBorder, "Bez obramowania"},
    {&MsgSubGalleryDotted, "Kropkowany"},
    {&MsgSubGalleryColors, "Kolory"},
    {&MsgSubGalleryFilled, "Wypełniony"},
    {&MsgSubGalleryMarks, "Znaczniki"},
    {&MsgSubGalleryStairs, "Schodki"},
    {&MsgSubGalleryPoints, "Punkty"},
    {&MsgSubGalleryHeight, "Wysokość"},
    {&MsgSubGalleryHollow, "Pusty"},
    {&MsgSubGalleryPoint2D, "Punkt 2D"},
    {&MsgSubGalleryTriangle, "Trójkąt"},
    {&MsgSubGalleryStar, "Gwiazda"},
    {&MsgSubGalleryCircle, "Okrąg"},
    {&MsgSubGalleryDownTri, "Trójkąt w dół"},
    {&MsgSubGalleryCross, "Krzyżyk"},
    {&MsgSubGalleryDiamond, "Romb"},
    {&MsgSubGalleryNoLines, "Bez linii"},
    {&MsgSubGalleryStack100Percent, "Stos 100%"},
    {&MsgSubGalleryPyramid, "Piramida"},
    {&MsgSubGalleryEllipse, "Elipsa"},
    {&MsgSubGalleryInvPyramid, "Odwr. piramida"},
    {&MsgSubGallerySides, "Obok siebie"},
    {&MsgSubGallerySideAll, "Wszystkie obok siebie"},
    {&MsgSubGalleryPatterns, "Desenie"},
    {&MsgSubGalleryExploded, "Wysunięty"},
    {&MsgSubGalleryShadow, "Cień"},
    {&MsgSubGallerySemiPie, "Półkole"},
    {&MsgSubGalleryRectangle, "Prostokąt"},
    {&MsgSubGalleryVertLine, "Linia pion."},
    {&MsgSubGalleryHorizLine, "Linia poz."},
    {&MsgSubGalleryLine, "Linia"},
    {&MsgSubGalleryCube, "Sześcian"},
    {&MsgSubGalleryDiagCross, "Krzyżyk ukośny"},
    {&MsgTempFolderNotFound, "Nie można znaleźć folderu tymczasowego"},
    {&MsgTempFileNotCreated, "Nie można utworzyć pliku tymczasowego"},
    {&MsgMailMapiError, "Nie można wysłać Plotvane pocztą e-mail. Błąd MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Usuwanie serii: ValueIndex %d poza zakresem (od 0 do %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Nie wybrano serii"},
    {&MsgDownloadChartError, "Kod błędu %d podczas pobierania wykresu z adresu URL: %s"},
    {&MsgDownloadSeriesDataError, "Kod błędu %d podczas pobierania danych serii z adresu URL: %s"},
    {&MsgExportAsJpeg, "jako &JPEG"},
    {&MsgJpegFilter, "Pliki JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "jako &GIF"},
    {&MsgGifFilter, "Pliki GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "jako P&NG"},
    {&MsgPngFilter, "Pliki PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "jako PC&X"},
    {&MsgPcxFilter, "Pliki PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "jako &VML (HTM)"},
    {&MsgVmlFilter, "Pliki VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Język..."},
    {&MsgSubGalleryGradient, "Gradient"},
    {&MsgConfirmSave, "Czy zapisać %s?"},
    {&MsgProperty, "Właściwość"},
    {&MsgValue, "Wartość"},
    {&MsgYes, "Tak"},
    {&MsgNo, "Nie"},
    {&MsgImage, "(obraz)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Nie można zaimportować Plotvane z %s"},
    {&MsgPrintPreviewCommand, "&Podgląd wydruku..."},
    {&MsgExport, "&Eksportuj..."},
    {&MsgImport, "&Importuj..."},
    {&MsgHelp, "Pomo&c..."},
    {&MsgAboutCommand, "&O programie Plotvane..."},
    {&MsgDownloadError, "Plotvane: kod błędu %d podczas pobierania: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "DataSource Plotvane nie jest serią ani zbiorem rekordów"},
    {&MsgInvalidSeriesType, "Nieprawidłowy typ serii"},
    {&MsgInvalidAxisType, "Nieprawidłowy typ osi"},
    {&MsgConfirmDelete, "Czy na pewno usunąć %s?"},
    {&MsgNoDefaultPrinter, "Nie zainstalowano drukarki domyślnej."},
    {&MsgPictureNotValid, "Nieprawidłowy obraz"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "jako &PDF"},
    {&MsgPdfFilter, "Pliki PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "jako PostScript"},
    {&MsgPostScriptFilter, "Pliki PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Obszar\rpoziomy"},
    {&MsgSubGallerySelfStacked, "Stos własny"},
    {&MsgSubGalleryDarkBorder, "Ciemne obramowanie"},
    {&MsgSelectDatabaseFolder, "Wybierz folder bazy danych"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Biegunowy"},
    {&MsgGalleryCandle, "Świeca"},
    {&MsgGalleryVolume, "Wolumen"},
    {&MsgGallerySurface, "Powierzchnia"},
    {&MsgGalleryContour, "Poziomice"},
    {&MsgGalleryBezier, "Béziera"},
    {&MsgGalleryPoint3D, "Punkt 3D"},
    {&MsgGalleryRadar, "Radarowy"},
    {&MsgGalleryDonut, "Pierścieniowy"},
    {&MsgCursor, "Kursor"},
    {&MsgGalleryBar3D, "Słupek 3D"},
    {&MsgGalleryBigCandle, "Duża świeca"},
    {&MsgGalleryLinePoint, "Linia z punktami"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Kaskada"},
    {&MsgGalleryWindRose, "Róża wiatrów"},
    {&MsgGalleryClock, "Zegar"},
    {&MsgGalleryColorGrid, "Siatka kolorów"},
    {&MsgGalleryBoxPlot, "Pudełkowy"},
    {&MsgGalleryHorizBoxPlot, "Pudełkowy\rpoziomy"},
    {&MsgGalleryBarJoin, "Słupki połączone"},
    {&MsgGallerySmith, "Smitha"},
    {&MsgGalleryPyramid, "Piramida"},
    {&MsgGalleryMap, "Mapa"},
    {&MsgPolynomialDegreeRange, "Stopień wielomianu musi mieścić się w zakresie od 1 do 20"},
    {&MsgAnswerVectorIndexRange, "Indeks wektora wyniku musi mieścić się w zakresie od 1 do %d"},
    {&MsgCannotProcessFitting, "Nie można wykonać dopasowania"},
    {&MsgPeriodNegative, "Okres musi być >= 0"},
    {&MsgExpAverageWeightRange, "Waga ExpAverage musi mieścić się w zakresie od 0 do 1"},
    {&MsgGalleryErrorBar, "Słupek błędu"},
    {&MsgGalleryError, "Błąd"},
    {&MsgGalleryHighLow, "Maks.-min."},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum\rilorazowe"},
    {&MsgFunctionExpAverage, "Średnia\rwykładnicza"},
    {&MsgFunctionMovingAverage, "Średnia\rruchoma"},
    {&MsgFunctionExpMovingAverage, "Wykł. średnia\rruchoma"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Dopasowanie krzywej"},
    {&MsgFunctionTrend, "Trend"},
    {&MsgFunctionExpTrend, "Trend\rwykładniczy"},
    {&MsgFunctionLogTrend, "Trend\rlogarytmiczny"},
    {&MsgFunctionCumulative, "Kumulacja"},
    {&MsgFunctionStdDeviation, "Odchylenie\rstandardowe"},
    {&MsgFunctionBollinger, "Wstęgi\rBollingera"},
    {&MsgFunctionRMS, "Średnia\rkwadratowa"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stochastyczny"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Zliczanie"},
    {&MsgOpenChartFile, "Otwórz Plotvane..."},
    {&MsgSaveChartFile, "Zapisz Plotvane..."},
    {&MsgChartFilesDescription, "Pliki Plotvane Qen"},
    {&MsgGalleryPageOther, "Inne"},
    {&MsgGalleryPageStats, "Statystyka"},
    {&MsgSeriesEditorFormNotFound, "Nie można znaleźć formularza edytora serii: %s"},
    {&MsgValueListDate, "Data"},
    {&MsgValueListOpen, "Otwarcie"},
    {&MsgValueListHigh, "Maks."},
    {&MsgValueListLow, "Min."},
    {&MsgValueListClose, "Zamknięcie"},
    {&MsgValueListOffset, "Przesunięcie"},
    {&MsgValueListStdError, "Błąd std."},
    {&MsgGalleryGrid3D, "Siatka 3D"},
    {&MsgBezierPointsInvalid, "Liczba punktów Béziera musi być > 1"},
    {&MsgCommanderNormal, "Normalny"},
    {&MsgCommanderEdit, "Edytuj"},
    {&MsgCommanderPrint, "Drukuj"},
    {&MsgCommanderCopy, "Kopiuj"},
    {&MsgCommanderSave, "Zapisz"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Obrót: %d° Elewacja: %d°"},
    {&MsgCommanderRotate, "Obróć"},
    {&MsgCommanderOffsetStatus, "Przesunięcie poz.: %d Przesunięcie pion.: %d"},
    {&MsgCommanderMove, "Przesuń"},
    {&MsgCommanderZoomStatus, "Powiększenie: %d %%"},
    {&MsgCommanderZoom, "Powiększ"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Głębokość"},
    {&MsgCommanderChart, "Wykres"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Przeciągnij (%s), aby obrócić"},
    {&MsgCommanderDragMove, "Przeciągnij (%s), aby przesunąć"},
    {&MsgCommanderDragZoom, "Przeciągnij (%s), aby powiększyć"},
    {&MsgCommanderDragDepth, "Przeciągnij (%s), aby zmienić głębokość 3D"},
    {&MsgCommanderDragZoomScroll, "Przeciągnij lewym przyciskiem, aby powiększyć, prawym, aby przewinąć"},
    {&MsgCommanderDragPieSlice, "Przeciągnij wycinek koła, aby go wysunąć"},
    {&MsgCommanderSliceStatus, "Wycinek: %d Wysunięcie: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Liczba punktów musi być >= 4"},
    {&MsgTriSurfaceColinear, "Wszystkie punkty danych są współliniowe"},
    {&MsgTriSurfaceSimilarPoints, "Podobne punkty – nie można wykonać"},
    {&MsgGalleryTriSurface, "Powierzchnia trójk."},
    {&MsgAllSeries, "Wszystkie serie"},
    {&MsgEditMenu, "Edytuj"},
    {&MsgGalleryPageFinancial, "Finansowe"},
    {&MsgToolCursor, "Kursor"},
    {&MsgToolDragMarks, "Przeciąganie znaczników"},
    {&MsgToolAxisArrows, "Strzałki osi"},
    {&MsgToolDrawLine, "Rysowanie linii"},
    {&MsgToolNearestPoint, "Najbliższy punkt"},
    {&MsgToolColorBand, "Pasmo kolorów"},
    {&MsgToolColorLine, "Linia kolorowa"},
    {&MsgToolRotate, "Obrót"},
    {&MsgToolImage, "Obraz"},
    {&MsgToolMarkTips, "Podpowiedzi znaczników"},
    {&MsgToolAnnotation, "Adnotacja"},
    {&MsgCannotDeleteAncestor, "Nie można usunąć elementu nadrzędnego"},
    {&MsgLoadMenu, "Wczytaj..."},
    {&MsgChartCaption, "Wykres"},
    {&MsgChartSeriesCaption, "Serie wykresu"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Przełącz 2D / 3D"},
    {&MsgActionActiveCaption, "&Aktywna"},
    {&MsgActionActiveHint, "Pokaż / ukryj serie"},
    {&MsgActionEditHint, "Edytuj wykres"},
    {&MsgActionEditCaption, "&Edytuj..."},
    {&MsgActionCopyHint, "Kopiuj do schowka"},
    {&MsgActionCopyCaption, "&Kopiuj"},
    {&MsgActionPrintHint, "Podgląd wydruku wykresu"},
    {&MsgActionPrintCaption, "&Drukuj..."},
    {&MsgActionAxesHint, "Pokaż / ukryj osie"},
    {&MsgActionAxesCaption, "&Osie"},
    {&MsgActionGridsHint, "Pokaż / ukryj siatki"},
    {&MsgActionGridsCaption, "&Siatki"},
    {&MsgActionLegendHint, "Pokaż / ukryj legendę"},
    {&MsgActionLegendCaption, "&Legenda"},
    {&MsgActionEditSeriesHint, "Edytuj serie"},
    {&MsgActionMarksHint, "Pokaż / ukryj znaczniki serii"},
    {&MsgActionMarksCaption, "&Znaczniki"},
    {&MsgActionSaveHint, "Zapisz wykres"},
    {&MsgActionSaveCaption, "Za&pisz..."},
    {&MsgSubGalleryBar, "Słupek"},
    {&MsgSubGalleryNoOpen, "Bez otwarcia"},
    {&MsgSubGalleryNoClose, "Bez zamknięcia"},
    {&MsgSubGalleryNoHigh, "Bez maks."},
    {&MsgSubGalleryNoLow, "Bez min."},
    {&MsgSubGalleryColorRange, "Zakres kolorów"},
    {&MsgSubGalleryWireframe, "Model szkieletowy"},
    {&MsgSubGalleryDotFrame, "Ramka kropkowana"},
    {&MsgSubGalleryPositions, "Pozycje"},
    {&MsgSubGalleryNoGrid, "Bez siatki"},
    {&MsgSubGalleryNoPoint, "Bez punktów"},
    {&MsgSubGalleryNoLine, "Bez linii"},
    {&MsgSubGalleryLabels, "Etykiety"},
    {&MsgSubGalleryNoCircle, "Bez okręgu"},
    {&MsgSubGalleryLines, "Linie"},
    {&MsgSubGalleryBorder, "Obramowanie"},
    {&MsgValueListResistance, "Rezystancja"},
    {&MsgValueListReactance, "Reaktancja"},
    {&MsgColumn, "Kolumna"},
    {&MsgSeparator, "Separator"},
    {&MsgFunnelSegment, "Segment "},
    {&MsgGalleryFunnel, "Lejek"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Powyżej planu"},
    {&MsgFunnelWithinQuota, " w granicach planu"},
    {&MsgFunnelBelowQuota, " lub więcej poniżej planu"},
    {&MsgGalleryCalendar, "Kalendarz"},
    {&MsgGalleryDeltaPoint, "Punkt delta"},
    {&MsgGalleryImagePoint, "Punkt obrazkowy"},
    {&MsgGalleryImageBar, "Słupek obrazkowy"},
    {&MsgTextFieldIndexInvalid, "SeriesText: indeks pola musi być większy od zera."},
    {&MsgSubGalleryOrigin, "Odniesienie"},
    {&MsgSubGalleryTransparency, "Przezroczystość"},
    {&MsgBox, "Pudełko"},
    {&MsgExtremeOutliers, "Skrajne"},
    {&MsgMildOutliers, "Łagodne"},
    {&MsgToolPageNumber, "Numer strony"},
    {&MsgTextFileSource, "Plik tekstowy"},
    {&MsgToolDragPoint, "Przeciąganie punktu"},
    {&MsgValueListOpportunity, "Szanse"},
    {&MsgValueListQuote, "Plan"},
    {&MsgFunctionSmoothing, "Wygładzanie"},
    {&MsgFunctionCrossPoints, "Punkty przecięcia"},
    {&MsgToolGridTranspose, "Transpozycja siatki 3D"},
    {&MsgFunctionCompression, "Kompresja"},
    {&MsgToolExtraLegend, "Dodatkowa legenda"},
    {&MsgFunctionCLV, "Położenie\rzamknięcia (CLV)"},
    {&MsgFunctionOBV, "Wolumen\rsaldowy (OBV)"},
    {&MsgFunctionCCI, "Indeks kanału\rtowarowego (CCI)"},
    {&MsgFunctionPVO, "Oscylator\rwolumenu"},
    {&MsgToolSeriesAnimation, "Animacja serii"},
    {&MsgGalleryPointFigure, "Punkt i figura"},
    {&MsgUp, "W górę"},
    {&MsgDown, "W dół"},
    {&MsgToolGanttDrag, "Przeciąganie Gantta"},
    {&MsgXmlFileSource, "Plik XML"},
    {&MsgToolGridBand, "Pasma siatki"},
    {&MsgFunctionPerformance, "Stopa zwrotu"},
    {&MsgGalleryGauge, "Miernik"},
    {&MsgGalleryPageGauges, "Mierniki"},
    {&MsgValueListEndZ, "Koniec Z"},
    {&MsgGalleryVector3D, "Wektor 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Wieża"},
    {&MsgSubGallerySingleColor, "Jeden kolor"},
    {&MsgSubGalleryCover, "Pokrycie"},
    {&MsgSubGalleryCone, "Stożek"},
    {&MsgConnection, "&Połączenie:"},
    {&MsgToolPieSlices, "Wycinki koła"},
};

}  // namespace

// Stands outside the unnamed namespace and below both tables, because C++ needs PolishTableText
// and PolishMessages declared before anything here can refer to them. The token Polish is also the
// prefix of both table names, so renaming a table or this argument on its own risks breaking that
// match. The two flags are plain bool literals, so swapping them would still compile and give no
// warning; check their order against the macro's definition before changing either.
PLOTVANE_DEFINE_LANGUAGE(Polish, false, true)
