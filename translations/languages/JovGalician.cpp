/*
 * Holds the Galician texts of the charting library's user interface in two forms and hands the
 * language to the library through the macro at the end. The first form is one raw string of
 * KEY=Translation lines, where an upper-case English caption leads to its Galician wording: the
 * line NEXT >=Seguinte > splits at its = into the key NEXT > and the value Seguinte >. The second
 * pairs the address of a message variable with its text, so a message is identified by variable
 * and not by English wording. Both tables are constant and have internal linkage, so other
 * translation units cannot name them.
 */
#include "JovGalician.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char GalicianTableText[] = R"TABLE(LABELS=Etiquetas
DATASET=Conxunto de datos
APPLY=Aplicar
CLOSE=Pechar
OK=Aceptar
(NONE)=(ningún)
2D=2D
3 DIMENSIONS=3 dimensións
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Atrás
ABOVE=Enriba
ACTIVE=Activo
ACUMULATE=Acumular
ADD=Engadir
ADJUST FRAME=Axustar o marco
ALIAS=Alias
ALIGNMENT=Aliñamento
ALL=Todos
ALL POINTS=Todos os puntos
ALL SERIES VISIBLE=Todas as series visibles
ALLOW=Permitir
ALLOW DRAG=Permitir arrastrar
ALLOW MOVE=Permitir mover
ALLOW RESIZE=Permitir redimensionar
ALLOW SCROLL=Permitir desprazar
AMBIENT LIGHT=Luz ambiente
ANGLE=Ángulo
ANGLE INCREMENT=Incremento do ángulo
ANIMATED=Animado
ARABIC=Árabe
AREA=Área
AREA LINES=Liñas de área
ARROW=Frecha
ARROW HEAD=Punta de frecha
ARROW HEIGHT=Altura da frecha
ARROW WIDTH=Largura da frecha
ARROWS=Frechas
AS BITMAP=Como mapa de bits
ASCENDING=Ascendente
AT LABELS ONLY=Só nas etiquetas
AUTO=Auto
AUTO MARK POSITION=Posición automática das marcas
AUTOMATIC=Automático
AVAILABLE=Dispoñibles
AVAILABLE LANGUAGES=Idiomas dispoñibles
AVERAGE=Media
AVG=Media
AXES=Eixos
AXIS=Eixo
AXIS CENTER=Centro do eixo
AXIS INCREMENT=Incremento do eixo
AXIS MAXIMUM=Máximo do eixo
AXIS MAXIMUM AND MINIMUM=Máximo e mínimo do eixo
AXIS MINIMUM=Mínimo do eixo
AXIS ORIGIN=Orixe do eixo
BACK=Posterior
BACK DIAG. SMALL=Diag. inversa pequena
BACK DIAGONAL=Diagonal inversa
BACK IMAGE=Imaxe de fondo
BACKGROUND=Fondo
BALANCE=Balance
BAND 1=Banda 1
BAND 2=Banda 2
BAR=Barra
BAR SIDE MARGINS=Marxes laterais da barra
BEHIND=Detrás
BELOW=Debaixo
BELOW %=Por debaixo do %
BELOW VALUE=Por debaixo do valor
BEVEL=Bisel
BEVEL INNER=Bisel interior
BEVEL OUTER=Bisel exterior
BI-MONTHLY=Bimestral
BINARY=Binario
BORDER=Bordo
BORDER EDITOR=Editor do bordo
BORDERS=Bordos
BOTH=Ambos
BOTTOM=Abaixo
BOTTOM TOP=De abaixo arriba
BOX PLOT=Diagrama de caixa
BOX SIZE=Tamaño da caixa
BRAZILIAN=Brasileiro
BROWSE=Examinar
BRUSH=Pincel
BUBBLE=Burbulla
BUTTON=Botón
C=C
C LABELS=Etiquetas C
C PEN=Lapis C
CALC=Calcular
CALCULATE USING=Calcular con
CALCULATION=Cálculo
CALLOUT=Chamada
CANCEL=Cancelar
CANDLE=Candea
CANDLE WIDTH=Largura da candea
CASE SENSITIVE=Distinguir maiúsculas
CATALAN=Catalán
CENTER=Centro
CENTERED=Centrado
CHANGE=Cambiar
CHART=Gráfico
CHART FROM TEMPLATE (*.JOV FILE)=Gráfico desde modelo (ficheiro *.jov)
CHART PREVIEW=Vista previa do gráfico
CHART TOOLS GALLERY=Galería de ferramentas
CHECK BOXES=Caixas de verificación
CHINESE SIMP.=Chinés simpl.
CHINESE TRAD.=Chinés trad.
CHOOSE A LANGUAGE=Escolla un idioma
CHOOSE THE DESIRED CHART TYPE=Escolla o tipo de gráfico
CIRCLE=Círculo
CIRCLED=En círculo
CLICK=Clic
CLICKABLE=Pódese premer
CLIP POINTS=Recortar os puntos
CLIPPED=Recortado
CLOCK=Reloxo
CLOCKWISE=Sentido horario
CLONE=Duplicar
CLOSE CIRCLE=Pechar o círculo
COLON=Dous puntos
COLOR=Cor
COLOR EACH=Unha cor para cada un
COLOR EACH LINE=Unha cor para cada liña
COLORS=Cores
COMMA=Coma
COMMANDER TEXT HINTS=Suxestións de texto
COMPLETE R.M.S.=R.M.S. completo
CONE=Cono
CONFIGURE PLOTVANE COMMANDER=Configurar a barra de ordes de Plotvane
CONNECTING LINES=Liñas de unión
CONSTANT=Constante
CONTINUOUS=Continuo
COPY=Copiar
COUNT=Reconto
COVER=Cuberta
CROSS=Cruz
CROSS SMALL=Cruz pequena
CUBE=Cubo
CURRENT PAGE LEGEND=Lenda da páxina actual
CURSOR=Cursor
CUSTOM=Personalizado
CYLINDER=Cilindro
DAILY (NONE)=Diario (ningún)
DANISH=Danés
DARK 3D=3D escuro
DARK BAR 3D SIDES=Lados 3D da barra escuros
DARK BORDER=Bordo escuro
DASH=Trazo
DASH DOT=Trazo punto
DASH DOT DOT=Trazo punto punto
DATA=Datos
DATA SOURCE=Orixe de datos
DATABASE CHART=Gráfico de base de datos
DATE=Data
DATETIME=Data e hora
DATETIME PERIOD=Período de data e hora
DAY=Día
DAYS=Días
DEFAULT=Predeterminado
DEFAULT ALIGNMENT=Aliñamento predeterminado
DEFAULT BORDER=Bordo predeterminado
DEFAULT COLOR=Cor predeterminada
DELAY=Atraso
DELETE=Eliminar
DELETE ROW=Eliminar a fila
DELIMITER=Delimitador
DEPTH=Profundidade
DESCENDING=Descendente
DESIRED INCREMENT=Incremento desexado
DETAIL=Detalle
DEVIATION=Desviación
DIAG. CROSS SMALL=Cruz diag. pequena
DIAG. SMALL=Diag. pequena
DIAGONAL=Diagonal
DIAGONAL CROSS=Cruz diagonal
DIAMOND=Rombo
DIF. LIMIT=Límite dif.
DIRECTION=Dirección
DISTANCE=Distancia
DIVIDING LINES=Liñas divisorias
DOT=Punto
DOTFRAME=Marco punteado
DOWN=Abaixo
DOWN CLOSE=Peche á baixa
DOWN TRIANGLE=Triángulo abaixo
DRAG IMAGE=Arrastrar a imaxe
DRAG REPAINT=Redebuxar ao arrastrar
DRAG STYLE=Estilo de arrastre
DRAW 3D=Debuxar en 3D
DRAW ALL=Debuxar todo
DRAW BEHIND=Debuxar detrás
DRAW EVERY=Debuxar cada
DRAW LINE=Debuxar liña
DRAW STYLE=Estilo de debuxo
DRAWING MODE=Modo de debuxo
DUTCH=Neerlandés
E=E
EDIT=Editar
EDIT LEGEND=Editar a lenda
ELEVATION=Elevación
ELLIPSE=Elipse
ENABLE DRAWING=Permitir debuxar
ENABLE PIE EXPLODING=Permitir separar sectores
ENABLE SELECT=Permitir seleccionar
END=Fin
END %=Fin %
END POINT=Punto final
END VALUE=Valor final
ENGLISH=Inglés
ENTER DATE=Introduza a data
ENTER TIME=Introduza a hora
ERROR=Erro
ERROR WIDTH=Largura do erro
EVERY NUMBER OF POINTS=Cada número de puntos
EVERY RANGE=Cada intervalo
EXACT DATE TIME=Data e hora exactas
EXCEL=Excel
EXECUTE !=Executar!
EXP. LINE=Liña exp.
EXPLODE=Separar
EXPLODE BIGGEST=Separar o maior
EXPONENTIAL=Exponencial
EXPORT=Exportar
EXPORT DIALOG=Exportación
EXTENDED=Ampliado
FACTOR=Factor
FAST LINE=Liña rápida
FIELDS=Campos
FIFTEEN MINUTES=Quince minutos
FIFTEEN SECONDS=Quince segundos
FILE=Ficheiro
FILE SIZE=Tamaño do ficheiro
FILL 10%=Recheo 10%
FILL 20%=Recheo 20%
FILL 40%=Recheo 40%
FILL 60%=Recheo 60%
FILL 80%=Recheo 80%
FINANCIAL=Financeiro
FINNISH=Finés
FIRST=Primeiro
FIVE MINUTES=Cinco minutos
FIVE SECONDS=Cinco segundos
FLAT=Plano
FOCUS=Foco
FOLLOW MOUSE=Seguir o rato
FONT=Fonte
FONT 3D DEPTH=Profundidade 3D da fonte
FONT OUTLINES=Contornos da fonte
FONT SERIES COLOR=Fonte coa cor da serie
FOOT=Pé
FORMAT=Formato
FORMATS=Formatos
FOUR MONTHS=Catro meses
FRAME=Marco
FRENCH=Francés
FROM BOTTOM LEFT=Desde abaixo á esquerda
FROM CENTER=Desde o centro
FROM TOP LEFT=Desde arriba á esquerda
FULL REPAINT=Redebuxado completo
FUNCTION=Función
FUNCTIONS=Funcións
GALICIAN=Galego
GALLERY=Galería
GANTT=Gantt
GENERAL=Xeral
GERMAN=Alemán
GLOBAL=Global
GRADIENT=Degradado
GRADIENT EDITOR=Editor de degradado
GRAY SCALE=Escala de grises
GRID=Grade
GRID 3D=Grade 3D
GRID 3D SERIES=Series de grade 3D
GRID SIZE=Tamaño da grade
GROUP=Grupo
GROUP BY=Agrupar por
GROUP SLICES=Agrupar os sectores
HALF MONTH=Medio mes
HEAD=Cabeza
HEADER=Cabeceira
HEBREW=Hebreo
HEIGHT=Altura
HEIGHT 3D=Altura 3D
HELP=Axuda
HIGH=Máximo
HIGH-LOW=Máximo-mínimo
HISTOGRAM=Histograma
HOLE %=Oco %
HORIZ=Horiz.
HORIZ. LINE=Liña horiz.
HORIZ. OFFSET=Despraz. horiz.
HORIZ. SIZE=Tamaño horiz.
HORIZ. SMALL=Horiz. pequena
HORIZONTAL=Horizontal
HORIZONTAL AREA=Área horizontal
HORIZONTAL AXIS=Eixo horizontal
HORIZONTAL BAR=Barra horizontal
HORIZONTAL LINE=Liña horizontal
HOUR=Hora
HOURS=Horas
HTML TABLE=Táboa HTML
HUNGARIAN=Húngaro
IGNORE NULLS=Ignorar os nulos
IMAG. SYMBOL=Símbolo de imaxe
IMAGE=Imaxe
INCLUDE=Incluír
INCLUDE NULL VALUES=Incluír os valores nulos
INCLUDE SERIES DATA=Incluír os datos das series
INCREMENT=Incremento
INDONESIAN=Indonesio
INFLATE MARGINS=Ampliar as marxes
INNER=Interior
INSERT=Inserir
INSIDE=Dentro
INTENSITY=Intensidade
INTER-CHAR SPACING=Espazo entre caracteres
INTERPOLATE=Interpolar
INVERT. PYRAMID=Pirámide inv.
INVERT. TRIANGLE=Triángulo inv.
INVERTED=Invertido
INVERTED SCROLL=Desprazamento invertido
IRREGULAR=Irregular
ITALIAN=Italiano
JAPANESE=Xaponés
JOIN=Unir
JOVFONT EDITOR=Editor de fonte
JOVOPENGL EDITOR=Editor de OpenGL
JOVPREVIEW EDITOR=Editor da vista previa
KEEP ASPECT RATIO=Manter as proporcións
KOREAN=Coreano
LABEL=Etiqueta
LABEL AND PERCENT=Etiqueta e porcentaxe
LABEL AND PERCENT TOTAL=Etiqueta e porcentaxe total
LABEL AND VALUE=Etiqueta e valor
LABEL ON AXIS=Etiqueta no eixo
LANDSCAPE=Horizontal
LAST=Último
LAST VALUES=Últimos valores
LEFT=Esquerda
LEFT AND RIGHT=Esquerda e dereita
LEFT BOTTOM=Esquerda abaixo
LEFT PERCENT=Porcentaxe á esquerda
LEFT RIGHT=De esquerda a dereita
LEFT TOP=Esquerda arriba
LEFT TRIANGLE=Triángulo á esquerda
LEFT VALUE=Valor á esquerda
LEGEND=Lenda
LEGEND EVERY=Lenda cada
LEGEND STYLE=Estilo da lenda
LEN=Lonx.
LENGTH=Lonxitude
LEVEL=Nivel
LEVELS=Niveis
LEVELS POSITION=Posición dos niveis
LIGHT 0=Luz 0
LIGHT 1=Luz 1
LIGHT 2=Luz 2
LINE=Liña
LINE MODE=Modo de liña
LINES=Liñas
LOAD=Cargar
LOG BASE=Base log.
LOGARITHMIC=Logarítmico
LOW=Mínimo
LOWER=Inferior
LOWERED=Afundido
MACD=MACD
MANUAL=Manual
MARGIN=Marxe
MARGINS=Marxes
MARGINS (%)=Marxes (%)
MARK=Marca
MARKS=Marcas
MAXIMUM=Máximo
MEDIAN=Mediana
MIDDLE=Medio
MIN. SEPARATION %=Separación mín. %
MINIMUM=Mínimo
MINIMUM PIXELS=Píxeles mínimos
MINOR=Secundarias
MINUTES=Minutos
MONTH=Mes
MONTHLY=Mensual
MONTHS=Meses
MORE=Máis
MOUSE ACTION=Acción do rato
MOUSE BUTTON=Botón do rato
MOVE=Mover
MSEC.=ms
MULTI LINE=Multiliña
MULTI-LINE=Multiliña
MULTIPLE AREAS=Áreas múltiples
MULTIPLE BAR=Barras múltiples
NATIVE=Nativo
NEW=Novo
NEXT=Seguinte
NEXT >=Seguinte >
NO LIMIT DRAG=Arrastrar sen límite
NO MIDDLE=Sen medio
NON DATABASE CHART=Gráfico sen base de datos
NONE=Ningún
NORMAL=Normal
NORWEGIAN=Noruegués
NOTHING=Nada
NUM. POINTS=Núm. puntos
NUMBER=Número
NUMBER OF HEADER LINES=Número de liñas de cabeceira
NUMBER OF POINTS=Número de puntos
NUMBER OF SAMPLE VALUES=Número de valores de mostra
OF=de
OFFSET=Desprazamento
OFFSET %=Desprazamento %
ONE DAY=Un día
ONE HOUR=Unha hora
ONE MILLISECOND=Un milisegundo
ONE MINUTE=Un minuto
ONE MONTH=Un mes
ONE SECOND=Un segundo
ONE WEEK=Unha semana
ONE YEAR=Un ano
OPEN CLOSE=Apertura-peche
OPEN PLOTVANE TEMPLATE FILE FROM=Abrir un modelo de Plotvane desde
OPTIONS=Opcións
ORIENTATION=Orientación
ORIGIN=Orixe
ORTHOGONAL=Ortogonal
OTHER=Outros
OTHER SIDE=O outro lado
OUTLINE=Contorno
OUTLINE GRADIENT=Degradado do contorno
OVERLAP=Superposición
PAGING=Paxinación
PALE=Pálido
PALETTE=Paleta
PANEL=Panel
PANEL EDITOR=Editor do panel
PATTERN=Trama
PATTERN COLOR EDITOR=Editor da cor da trama
PATTERNS=Tramas
PEN=Lapis
PERCENT=Porcentaxe
PERCENT TOTAL=Porcentaxe total
PERCENTAGE=Porcentaxe
PERCENTS=Porcentaxes
PERIOD=Período
PERIOD 1=Período 1
PERIOD 2=Período 2
PERIOD 3=Período 3
PERSISTENT=Persistente
PERSPECTIVE=Perspectiva
PICTURE=Imaxe
PIE=Circular
PIE SERIES=Series circulares
PIXELS=Píxeles
PLAIN=Simple
PLOTVANE GALLERY=Galería de Plotvane
PLOTVANE PRINT PREVIEW=Vista previa da impresión de Plotvane
PLOTVANE QEN GALLERY=Galería de Plotvane Qen
PLOTVANE WIZARD=Asistente de Plotvane
POINT=Punto
POINT  FIGURE=Punto e figura
POINT COLORS=Cores dos puntos
POINT INDEX=Índice do punto
POINT LABELS=Etiquetas dos puntos
POINTER=Punteiro
POINTS=Puntos
POINTS PER PAGE=Puntos por páxina
POLAR=Polar
POLISH=Polaco
PORTRAIT=Vertical
PORTUGUESE=Portugués
POSITION=Posición
POSITION %=Posición %
POSITION OFFSET %=Desprazamento da posición %
POST=Confirmar
PREVIEW=Vista previa
PRINT=Imprimir
PRINT PREVIEW=Vista previa da impresión
PRINTER=Impresora
PRIOR=Anterior
PROPORTIONAL=Proporcional
PYRAMID=Pirámide
QUARTER=Trimestre
QUARTERLY=Trimestral
R LABELS=Etiquetas R
R PEN=Lapis R
RADIAL=Radial
RADIAL OFFSET=Desprazamento radial
RADIUS=Raio
RADIUS INCREMENT=Incremento do raio
RAISED=Realzado
RANDOM=Aleatorio
RANGE=Intervalo
RECT. GRADIENT=Degradado rect.
RECTANGLE=Rectángulo
REMOVE CUSTOM COLORS=Quitar as cores personalizadas
RESET MARGINS=Restabelecer as marxes
RESET POSITIONS=Restabelecer as posicións
RESIZE CHART=Redimensionar o gráfico
RESIZE PIXELS TOLERANCE=Tolerancia en píxeles ao redimensionar
REVERSAL AMOUNT=Cantidade de inversión
RIGHT=Dereita
RIGHT BOTTOM=Dereita abaixo
RIGHT LEFT=De dereita a esquerda
RIGHT PERCENT=Porcentaxe á dereita
RIGHT TOP=Dereita arriba
RIGHT TRIANGLE=Triángulo á dereita
RIGHT VALUE=Valor á dereita
ROMAN=Romanos
ROTATED=Xirado
ROTATION=Rotación
ROUND=Redondo
ROUND BORDER=Bordo redondeado
ROUND FIRST=Redondear o primeiro
ROUND FRAME=Marco redondeado
ROUND RECTANGLE=Rectángulo redondeado
RUSSIAN=Ruso
SAVE=Gardar
SCALE LAST PAGE=Escalar a última páxina
SCALES=Escalas
SCROLL=Desprazar
SECONDS=Segundos
SELECT A CHART STYLE=Seleccione un estilo de gráfico
SELECT A DATABASE TABLE=Seleccione unha táboa da base de datos
SELECT A TEXT LABELS FIELD=Seleccione un campo para as etiquetas
SELECT THE DESIRED FIELDS TO CHART=Seleccione os campos que quere representar
SELECTED=Seleccionados
SELF STACK=Autoapilado
SEND=Enviar
SEPARATION=Separación
SEPARATOR=Separador
SERIES=Series
SERIES DATASOURCE TEXT EDITOR=Editor de orixe de datos de texto
SERIES NAMES=Nomes das series
SERIES VALUES=Valores das series
SETUP=Configurar
SHADOW=Sombra
SHADOW EDITOR=Editor de sombra
SHAPE=Forma
SHAPES=Formas
SHININESS=Brillo
SHOW CLOSE=Mostrar o peche
SHOW COLORS=Mostrar as cores
SHOW IMAGE=Mostrar a imaxe
SHOW IN LEGEND=Mostrar na lenda
SHOW LABELS=Mostrar as etiquetas
SHOW LEGEND=Mostrar a lenda
SHOW MARKS=Mostrar as marcas
SHOW MONTHS=Mostrar os meses
SHOW NEXT BUTTON=Mostrar o botón Seguinte
SHOW OPEN=Mostrar a apertura
SHOW PAGE NUMBER=Mostrar o número de páxina
SHOW PREVIOUS BUTTON=Mostrar o botón Anterior
SHOW TODAY=Mostrar hoxe
SHOW WEEKDAYS=Mostrar os días da semana
SHOW X VALUES=Mostrar os valores X
SIDE=Ao lado
SIDE ALL=Todos ao lado
SIDE BRUSH=Pincel lateral
SIDE LINES=Liñas laterais
SINGLE=Simple
SIX HOURS=Seis horas
SIX MONTHS=Seis meses
SIZE=Tamaño
SIZE %=Tamaño %
SLOVENE=Esloveno
SMALL DOT=Punto pequeno
SMITH=Smith
SMOOTH=Suave
SMOOTH PALETTE=Paleta suave
SMOOTH SHADING=Sombreado suave
SNAP=Axustar
SOLID=Sólido
SORT=Ordenar
SORT BY=Ordenar por
SOURCE=Orixe
SOURCE SERIES=Series de orixe
SPACE=Espazo
SPANISH=Español
SQLITE=SQLite
SQUARE=Cadrado
SQUARED=Cadrado
STACK=Apilamento
STACK 100%=Apilamento 100%
STACK GROUP=Grupo de apilamento
STACKED=Apilado
STACKED 100%=Apilado 100%
STAIRS=Escaleiras
STANDARD=Estándar
STAR=Estrela
START=Inicio
START %=Inicio %
START AT MIN. VALUE=Comezar no valor mín.
START VALUE=Valor inicial
START X=X inicial
STATS=Estatísticas
STEP=Paso
STEPS=Pasos
STICK=Pau
STRETCH=Estirar
STRONG=Forte
STYLE=Estilo
SUBFOOT=Subpé
SUBTITLE=Subtítulo
SUM=Suma
SUNDAY=Domingo
SWAP=Intercambiar
SWEDISH=Sueco
SYMBOLS=Símbolos
T=T
TAB=Tabulador
TABLE=Táboa
TEN MINUTES=Dez minutos
TEN SECONDS=Dez segundos
TEXT=Texto
TEXT ALIGNMENT=Aliñamento do texto
TEXT SIZE=Tamaño do texto
TEXT STYLE=Estilo do texto
THIRTY MINUTES=Trinta minutos
THIRTY SECONDS=Trinta segundos
THREE DAYS=Tres días
THREE MONTHS=Tres meses
TICKS=Divisións
TILE=Mosaico
TILED=En mosaico
TIME=Hora
TITLE=Título
TITLES=Títulos
TODAY=Hoxe
TOOLS=Ferramentas
TOP=Arriba
TOP AND BOTTOM=Arriba e abaixo
TOP BOTTOM=De arriba abaixo
TOTAL ANGLE=Ángulo total
TRAILING=Últimos
TRAILING DAYS=Últimos días
TRANSPARENCY=Transparencia
TRANSPARENT=Transparente
TRANSPOSE NOW=Transpor agora
TRIANGLE=Triángulo
TURKISH=Turco
TWELVE HOURS=Doce horas
TWO DAYS=Dous días
TWO HOURS=Dúas horas
TWO MONTHS=Dous meses
UKRAINIAN=Ucraíno
UNITS=Unidades
UP=Arriba
UP CLOSE=Peche á alza
UPPER=Superior
UPPERCASE=Maiúsculas
USE ORIGIN=Usar a orixe
USE PALETTE MINIMUM=Usar o mínimo da paleta
VALUE=Valor
VALUE SOURCE=Orixe do valor
VALUES=Valores
VALUES FORMAT=Formato dos valores
VERT=Vert.
VERT. OFFSET=Despraz. vert.
VERT. SIZE=Tamaño vert.
VERT. SPACING=Espazado vert.
VERTICAL=Vertical
VERTICAL AXIS=Eixo vertical
VERTICAL LINE=Liña vertical
VERTICAL POSITION=Posición vertical
VERTICAL SMALL=Vertical pequena
VIEW MARGINS=Ver as marxes
VISIBLE=Visible
VISIBLE WALLS=Paredes visibles
VOLUME=Volume
VOLUME SERIES=Series de volume
WALLS=Paredes
WEB URL=Enderezo web
WEEK=Semana
WEEKDAY=Día da semana
WEEKDAYS=Días da semana
WEEKLY=Semanal
WEIGHT=Peso
WEIGHTED=Ponderado
WEIGHTED BY INDEX=Ponderado por índice
WHISKER=Bigote
WIDTH=Largura
WIDTH %=Largura %
WIDTH UNITS=Unidades da largura
WIND ROSE=Rosa dos ventos
WIREFRAME=Malla
WITHIN=Dentro de
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X e porcentaxe
X AND VALUE=X e valor
X AND Y VALUES=Valores X e Y
X VALUE=Valor X
XML=XML
XYZ SERIES=Series XYZ
Y=Y
YEAR=Ano
YEARLY=Anual
Z=Z
Z %=Z %
ZIG ZAG=Zigzag
ZOOM=Zoom
ZOOM TEXT=Ampliar o texto
ENHANCED=Mellorado)TABLE";

// Translate only the words here, since other parts of a text work as code. Placeholders must keep
// their kind and order: the download errors take %d, then %s, and swapping them would mismatch the
// arguments. Texts with placeholders write a literal percent as %%, so "Zoom: %d %%" formatted
// printf-style with 50 gives "Zoom: 50 %"; texts without placeholders use a bare %. An & precedes
// a menu caption's shortcut letter, \r splits a caption into two lines, and | separates a file
// filter's description from its pattern. Leading or trailing spaces, as in "Segmento ", are part
// of the text.
const TLanguageMessage GalicianMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 dos autores de Plotvane."},
    {&MsgTest, "Proba..."},
    {&MsgFirstLegendValueInvalid, "O primeiro valor da lenda debe ser > 0"},
    {&MsgLegendColorWidthInvalid, "A largura da cor da lenda debe ser > 0%"},
    {&MsgNoParentChartForDataSource, "Non hai ningún ParentChart para validar o DataSource"},
    {&MsgNoValidDataSource, "DataSource non válido: %s"},
    {&MsgFillSampleValuesCount, "O número de valores de FillSampleValues debe ser > 0"},
    {&MsgDateTimeAxisLogarithmic, "Un eixo de data e hora non pode ser logarítmico"},
    {&MsgLogarithmicAxisNegative, "Os valores mínimo e máximo dun eixo logarítmico deben ser >= 0"},
    {&MsgLabelsSeparationInvalid, "A separación das etiquetas en % ten que ser maior que 0"},
    {&MsgAxisIncrementNegative, "O incremento do eixo debe ser >= 0"},
    {&MsgAxisMinimumAboveMaximum, "O valor mínimo do eixo debe ser <= máximo"},
    {&MsgAxisMaximumBelowMinimum, "O valor máximo do eixo debe ser >= mínimo"},
    {&MsgAxisLogarithmicBaseTooSmall, "A base logarítmica do eixo debe ser >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage debe ser >= 0"},
    {&Msg3DPercentRange, "A porcentaxe do efecto 3D debe estar entre %d e %d"},
    {&MsgCircularSeriesDependences, "Non se permiten dependencias circulares entre series"},
    {&Msg16kColorsRequired, "Precísanse 16k cores ou máis para unha mellor aparencia"},
    {&MsgPercentOfTotal, "%s de %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rde %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Título do eixo"},
    {&MsgAxisLabels, "Etiquetas do eixo"},
    {&MsgRefreshIntervalRange, "O intervalo de actualización debe estar entre 0 e 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart non son eu!"},
    {&MsgGalleryLine, "Liña"},
    {&MsgGalleryPoint, "Punto"},
    {&MsgGalleryArea, "Área"},
    {&MsgGalleryBar, "Barra"},
    {&MsgGalleryHorizontalBar, "Barra\rhorizontal"},
    {&MsgSubGalleryStack, "Apilamento"},
    {&MsgGalleryPie, "Circular"},
    {&MsgCircled, "En círculo"},
    {&MsgGalleryFastLine, "Liña rápida"},
    {&MsgGalleryHorizontalLine, "Liña\rhorizontal"},
    {&MsgSampleCars, "Coches"},
    {&MsgSamplePhones, "Teléfonos"},
    {&MsgSampleTables, "Mesas"},
    {&MsgSampleMonitors, "Monitores"},
    {&MsgSampleLamps, "Lámpadas"},
    {&MsgSampleKeyboards, "Teclados"},
    {&MsgSampleBikes, "Bicicletas"},
    {&MsgSampleChairs, "Cadeiras"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Editando %s"},
    {&MsgGalleryPageStandard, "Estándar"},
    {&MsgGalleryPageExtended, "Ampliado"},
    {&MsgFunctions, "Funcións"},
    {&MsgEditChart, "E&ditar o gráfico..."},
    {&MsgPrintPreviewMenu, "&Vista previa da impresión..."},
    {&MsgExportChart, "E&xportar o gráfico..."},
    {&MsgCustomAxes, "Eixos personalizados..."},
    {&MsgInvalidEditorClass, "%s: clase de editor non válida: %s"},
    {&MsgHasNoEditorDialog, "%s: non ten diálogo de edición"},
    {&MsgGalleryArrow, "Frecha"},
    {&MsgFinish, "&Finalizar"},
    {&MsgNextButton, "&Seguinte >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Deseño"},
    {&MsgSampleTaskPrototyping, "Prototipos"},
    {&MsgSampleTaskDevelopment, "Desenvolvemento"},
    {&MsgSampleTaskSales, "Vendas"},
    {&MsgSampleTaskMarketing, "Márketing"},
    {&MsgSampleTaskTesting, "Probas"},
    {&MsgSampleTaskManufac, "Fabricación"},
    {&MsgSampleTaskDebugging, "Depuración"},
    {&MsgSampleTaskNewVersion, "Nova versión"},
    {&MsgSampleTaskBanking, "Banca"},
    {&MsgChangeSeriesTitle, "Cambiar o título da serie"},
    {&MsgNewSeriesTitle, "Novo título da serie:"},
    {&MsgDateTime, "Data e hora"},
    {&MsgTopAxis, "Eixo superior"},
    {&MsgBottomAxis, "Eixo inferior"},
    {&MsgLeftAxis, "Eixo esquerdo"},
    {&MsgRightAxis, "Eixo dereito"},
    {&MsgDeleteQuery, "Eliminar %s?"},
    {&MsgDateTimeFormat, "For&mato de data e hora:"},
    {&MsgDefault, "Predeterminado: "},
    {&MsgValuesFormat, "For&mato dos valores:"},
    {&MsgMaximum, "Máximo"},
    {&MsgMinimum, "Mínimo"},
    {&MsgDesiredIncrement, "Incremento %s desexado"},
    {&MsgIncorrectValueReason, "Valor incorrecto. Motivo: %s"},
    {&MsgEnterDaysTimeHint, "Introduza [número de días] [hh:mm:ss]"},
    {&MsgApplyChanges, "Aplicar os cambios?"},
    {&MsgSelectedSeries, "(Series seleccionadas)"},
    {&MsgRefreshData, "&Actualizar os datos"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Sumar"},
    {&MsgFunctionSubtract, "Restar"},
    {&MsgFunctionMultiply, "Multiplicar"},
    {&MsgFunctionDivide, "Dividir"},
    {&MsgFunctionHigh, "Máximo"},
    {&MsgFunctionLow, "Mínimo"},
    {&MsgFunctionAverage, "Media"},
    {&MsgGalleryShape, "Forma"},
    {&MsgGalleryBubble, "Burbulla"},
    {&MsgCopy, "Copiar"},
    {&MsgNone, "(ningún)"},
    {&MsgPrivateDeclarations, "{ Declaracións privadas }"},
    {&MsgPublicDeclarations, "{ Declaracións públicas }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "O tamaño do punteiro debe ser maior que cero"},
    {&MsgAboutMenu, "A&cerca de Plotvane..."},
    {&MsgAdditional, "Adicional"},
    {&MsgDataControls, "Controis de datos"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Conxunto de datos"},
    {&MsgDatasetLabel, "&Conxunto de datos:"},
    {&MsgSingleRecord, "Rexistro único"},
    {&MsgDataSource, "&Orixe de datos:"},
    {&MsgSummary, "Resumo"},
    {&MsgFunctionPeriodNegative, "O período da función debe ser >= 0"},
    {&MsgBusiness, "Negocios"},
    {&MsgWizardTitle, "Asistente de Plotvane"},
    {&MsgClear, "&Limpar"},
    {&MsgBrowse, "E&xaminar..."},
    {&MsgConfirmCloseWizard, "Seguro que quere pechar o asistente de Plotvane?"},
    {&MsgFieldNotFound, "O campo %s non existe"},
    {&MsgDepthAxis, "Eixo de profundidade"},
    {&MsgOther, "Outros"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Circular"},
    {&MsgValueListBar, "Barra"},
    {&MsgValueListAngle, "Ángulo"},
    {&MsgValueListStart, "Inicio"},
    {&MsgValueListEnd, "Fin"},
    {&MsgValueListNextTask, "Seguinte tarefa"},
    {&MsgValueListRadius, "Raio"},
    {&MsgValueListEndX, "X final"},
    {&MsgValueListEndY, "Y final"},
    {&MsgLegend, "Lenda"},
    {&MsgTitle, "Título"},
    {&MsgFooter, "Pé"},
    {&MsgPeriod, "Período"},
    {&MsgPeriodRange, "Intervalo do período"},
    {&MsgCalculateEvery, "Calcular %s cada:"},
    {&MsgSmallDots, "Puntos pequenos"},
    {&MsgInvalidChartFile, "Gráfico non válido no ficheiro *.jov"},
    {&MsgWrongChartFileFormat, "Formato de ficheiro *.jov incorrecto"},
    {&MsgEmptyChartFile, "Ficheiro *.jov baleiro"},
    {&MsgChartAxes, "Eixos do gráfico"},
    {&MsgChartAxesPropertiesEvents, "Propiedades e eventos dos eixos do gráfico"},
    {&MsgChartWalls, "Paredes do gráfico"},
    {&MsgChartWallsPropertiesEvents, "Propiedades e eventos das paredes do gráfico"},
    {&MsgChartTitles, "Títulos do gráfico"},
    {&MsgChartTitlesPropertiesEvents, "Propiedades e eventos dos títulos do gráfico"},
    {&MsgChart3D, "Gráfico 3D"},
    {&MsgChart3DPropertiesEvents, "Propiedades e eventos 3D do gráfico"},
    {&MsgCustom, "Personalizado "},
    {&MsgSeries, "Series"},
    {&MsgSeriesMenu, "Series..."},
    {&MsgPage, "Páxina %d de %d"},
    {&MsgBytes, "%d bytes"},
    {&MsgNavigatorHintFirst, "Primeiro"},
    {&MsgNavigatorHintPrior, "Anterior"},
    {&MsgNavigatorHintNext, "Seguinte"},
    {&MsgNavigatorHintLast, "Último"},
    {&MsgNavigatorHintInsert, "Inserir"},
    {&MsgNavigatorHintDelete, "Eliminar"},
    {&MsgNavigatorHintEdit, "Editar"},
    {&MsgNavigatorHintPost, "Confirmar"},
    {&MsgNavigatorHintCancel, "Cancelar"},
    {&MsgAll, "(todos)"},
    {&MsgIndex, "Índice"},
    {&MsgText, "Texto"},
    {&MsgExportAsBitmap, "como &mapa de bits"},
    {&MsgBitmapFilter, "Mapas de bits (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "como me&taficheiro"},
    {&MsgMetafileFilter, "Metaficheiros mellorados (*.emf)|*.emf|Metaficheiros (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "A propiedade Panel non está asignada no formato de exportación"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Sen bordo"},
    {&MsgSubGalleryDotted, "Punteado"},
    {&MsgSubGalleryColors, "Cores"},
    {&MsgSubGalleryFilled, "Recheo"},
    {&MsgSubGalleryMarks, "Marcas"},
    {&MsgSubGalleryStairs, "Escaleiras"},
    {&MsgSubGalleryPoints, "Puntos"},
    {&MsgSubGalleryHeight, "Altura"},
    {&MsgSubGalleryHollow, "Oco"},
    {&MsgSubGalleryPoint2D, "Punto 2D"},
    {&MsgSubGalleryTriangle, "Triángulo"},
    {&MsgSubGalleryStar, "Estrela"},
    {&MsgSubGalleryCircle, "Círculo"},
    {&MsgSubGalleryDownTri, "Triáng. abaixo"},
    {&MsgSubGalleryCross, "Cruz"},
    {&MsgSubGalleryDiamond, "Rombo"},
    {&MsgSubGalleryNoLines, "Sen liñas"},
    {&MsgSubGalleryStack100Percent, "Apilamento 100%"},
    {&MsgSubGalleryPyramid, "Pirámide"},
    {&MsgSubGalleryEllipse, "Elipse"},
    {&MsgSubGalleryInvPyramid, "Pirámide inv."},
    {&MsgSubGallerySides, "Lados"},
    {&MsgSubGallerySideAll, "Todos ao lado"},
    {&MsgSubGalleryPatterns, "Tramas"},
    {&MsgSubGalleryExploded, "Separado"},
    {&MsgSubGalleryShadow, "Sombra"},
    {&MsgSubGallerySemiPie, "Semicircular"},
    {&MsgSubGalleryRectangle, "Rectángulo"},
    {&MsgSubGalleryVertLine, "Liña vert."},
    {&MsgSubGalleryHorizLine, "Liña horiz."},
    {&MsgSubGalleryLine, "Liña"},
    {&MsgSubGalleryCube, "Cubo"},
    {&MsgSubGalleryDiagCross, "Cruz diag."},
    {&MsgTempFolderNotFound, "Non se atopa o cartafol temporal"},
    {&MsgTempFileNotCreated, "Non se pode crear o ficheiro temporal"},
    {&MsgMailMapiError, "Non se pode enviar Plotvane por correo. Erro de correo: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Eliminación na serie: ValueIndex %d fóra dos límites (0 a %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Non hai ningunha serie seleccionada"},
    {&MsgDownloadChartError, "Código de erro %d ao descargar o gráfico do enderezo: %s"},
    {&MsgDownloadSeriesDataError, "Código de erro %d ao descargar os datos da serie do enderezo: %s"},
    {&MsgExportAsJpeg, "como &JPEG"},
    {&MsgJpegFilter, "Ficheiros JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "como &GIF"},
    {&MsgGifFilter, "Ficheiros GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "como &PNG"},
    {&MsgPngFilter, "Ficheiros PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "como PC&X"},
    {&MsgPcxFilter, "Ficheiros PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "como &VML (HTM)"},
    {&MsgVmlFilter, "Ficheiros VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Idioma..."},
    {&MsgSubGalleryGradient, "Degradado"},
    {&MsgConfirmSave, "Quere gardar %s?"},
    {&MsgProperty, "Propiedade"},
    {&MsgValue, "Valor"},
    {&MsgYes, "Si"},
    {&MsgNo, "Non"},
    {&MsgImage, "(imaxe)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Non se pode importar Plotvane desde %s"},
    {&MsgPrintPreviewCommand, "&Vista previa da impresión..."},
    {&MsgExport, "E&xportar..."},
    {&MsgImport, "&Importar..."},
    {&MsgHelp, "A&xuda..."},
    {&MsgAboutCommand, "&Acerca de Plotvane..."},
    {&MsgDownloadError, "Plotvane: código de erro %d ao descargar: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "O DataSource de Plotvane non é unha serie nin unha táboa"},
    {&MsgInvalidSeriesType, "Tipo de serie non válido"},
    {&MsgInvalidAxisType, "Tipo de eixo non válido"},
    {&MsgConfirmDelete, "Seguro que quere eliminar %s?"},
    {&MsgNoDefaultPrinter, "Non hai ningunha impresora predeterminada instalada."},
    {&MsgPictureNotValid, "Imaxe non válida"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "como &PDF"},
    {&MsgPdfFilter, "Ficheiros PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "como PostScript"},
    {&MsgPostScriptFilter, "Ficheiros PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Área\rhorizontal"},
    {&MsgSubGallerySelfStacked, "Autoapilado"},
    {&MsgSubGalleryDarkBorder, "Bordo escuro"},
    {&MsgSelectDatabaseFolder, "Seleccione o cartafol da base de datos"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polar"},
    {&MsgGalleryCandle, "Candea"},
    {&MsgGalleryVolume, "Volume"},
    {&MsgGallerySurface, "Superficie"},
    {&MsgGalleryContour, "Contorno"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Punto 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Rosca"},
    {&MsgCursor, "Cursor"},
    {&MsgGalleryBar3D, "Barra 3D"},
    {&MsgGalleryBigCandle, "Candea grande"},
    {&MsgGalleryLinePoint, "Liña e punto"},
    {&MsgGalleryHistogram, "Histograma"},
    {&MsgGalleryWaterFall, "Fervenza"},
    {&MsgGalleryWindRose, "Rosa dos ventos"},
    {&MsgGalleryClock, "Reloxo"},
    {&MsgGalleryColorGrid, "Grade de cor"},
    {&MsgGalleryBoxPlot, "Caixa"},
    {&MsgGalleryHorizBoxPlot, "Caixa\rhorizontal"},
    {&MsgGalleryBarJoin, "Barras unidas"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pirámide"},
    {&MsgGalleryMap, "Mapa"},
    {&MsgPolynomialDegreeRange, "O grao do polinomio debe estar entre 1 e 20"},
    {&MsgAnswerVectorIndexRange, "O índice do vector de resposta debe estar entre 1 e %d"},
    {&MsgCannotProcessFitting, "Non se pode calcular o axuste"},
    {&MsgPeriodNegative, "O período debe ser >= 0"},
    {&MsgExpAverageWeightRange, "O peso da media exponencial debe estar entre 0 e 1"},
    {&MsgGalleryErrorBar, "Barra de erro"},
    {&MsgGalleryError, "Erro"},
    {&MsgGalleryHighLow, "Máximo-mínimo"},
    {&MsgFunctionMomentum, "Momento"},
    {&MsgFunctionMomentumDivision, "División\rdo momento"},
    {&MsgFunctionExpAverage, "Media\rexponencial"},
    {&MsgFunctionMovingAverage, "Media\rmóbil"},
    {&MsgFunctionExpMovingAverage, "Media móbil\rexp."},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Axuste de curva"},
    {&MsgFunctionTrend, "Tendencia"},
    {&MsgFunctionExpTrend, "Tendencia\rexponencial"},
    {&MsgFunctionLogTrend, "Tendencia\rlogarítmica"},
    {&MsgFunctionCumulative, "Acumulado"},
    {&MsgFunctionStdDeviation, "Desviación\restándar"},
    {&MsgFunctionBollinger, "Bandas de\rBollinger"},
    {&MsgFunctionRMS, "Media\rcadrática"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Estocástico"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Reconto"},
    {&MsgOpenChartFile, "Abrir Plotvane..."},
    {&MsgSaveChartFile, "Gardar Plotvane..."},
    {&MsgChartFilesDescription, "Ficheiros de Plotvane Qen"},
    {&MsgGalleryPageOther, "Outros"},
    {&MsgGalleryPageStats, "Estatísticas"},
    {&MsgSeriesEditorFormNotFound, "Non se atopa o formulario do editor de series: %s"},
    {&MsgValueListDate, "Data"},
    {&MsgValueListOpen, "Apertura"},
    {&MsgValueListHigh, "Máximo"},
    {&MsgValueListLow, "Mínimo"},
    {&MsgValueListClose, "Peche"},
    {&MsgValueListOffset, "Desprazamento"},
    {&MsgValueListStdError, "Erro estándar"},
    {&MsgGalleryGrid3D, "Grade 3D"},
    {&MsgBezierPointsInvalid, "O número de puntos Bézier debe ser > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Editar"},
    {&MsgCommanderPrint, "Imprimir"},
    {&MsgCommanderCopy, "Copiar"},
    {&MsgCommanderSave, "Gardar"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotación: %d° Elevación: %d°"},
    {&MsgCommanderRotate, "Xirar"},
    {&MsgCommanderOffsetStatus, "Despraz. horiz.: %d Despraz. vert.: %d"},
    {&MsgCommanderMove, "Mover"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Profundidade"},
    {&MsgCommanderChart, "Gráfico"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Arrastre %s para xirar"},
    {&MsgCommanderDragMove, "Arrastre %s para mover"},
    {&MsgCommanderDragZoom, "Arrastre %s para ampliar"},
    {&MsgCommanderDragDepth, "Arrastre %s para cambiar o 3D"},
    {&MsgCommanderDragZoomScroll, "Arrastre co botón esquerdo para ampliar e co dereito para desprazar"},
    {&MsgCommanderDragPieSlice, "Arrastre un sector para separalo"},
    {&MsgCommanderSliceStatus, "Sector: %d Separado: %d %%"},
    {&MsgTriSurfacePointsMinimum, "O número de puntos debe ser >= 4"},
    {&MsgTriSurfaceColinear, "Todos os puntos son colineais"},
    {&MsgTriSurfaceSimilarPoints, "Puntos semellantes: non se pode calcular"},
    {&MsgGalleryTriSurface, "Superf. triang."},
    {&MsgAllSeries, "Todas as series"},
    {&MsgEditMenu, "Editar"},
    {&MsgGalleryPageFinancial, "Financeiro"},
    {&MsgToolCursor, "Cursor"},
    {&MsgToolDragMarks, "Arrastrar marcas"},
    {&MsgToolAxisArrows, "Frechas do eixo"},
    {&MsgToolDrawLine, "Debuxar liña"},
    {&MsgToolNearestPoint, "Punto máis próximo"},
    {&MsgToolColorBand, "Banda de cor"},
    {&MsgToolColorLine, "Liña de cor"},
    {&MsgToolRotate, "Xirar"},
    {&MsgToolImage, "Imaxe"},
    {&MsgToolMarkTips, "Suxestións das marcas"},
    {&MsgToolAnnotation, "Anotación"},
    {&MsgCannotDeleteAncestor, "Non se pode eliminar un antecesor"},
    {&MsgLoadMenu, "Cargar..."},
    {&MsgChartCaption, "Gráfico"},
    {&MsgChartSeriesCaption, "Series do gráfico"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Alternar entre 2D e 3D"},
    {&MsgActionActiveCaption, "&Activa"},
    {&MsgActionActiveHint, "Mostrar ou agochar a serie"},
    {&MsgActionEditHint, "Editar o gráfico"},
    {&MsgActionEditCaption, "&Editar..."},
    {&MsgActionCopyHint, "Copiar no portapapeis"},
    {&MsgActionCopyCaption, "&Copiar"},
    {&MsgActionPrintHint, "Vista previa da impresión do gráfico"},
    {&MsgActionPrintCaption, "Im&primir..."},
    {&MsgActionAxesHint, "Mostrar ou agochar os eixos"},
    {&MsgActionAxesCaption, "E&ixos"},
    {&MsgActionGridsHint, "Mostrar ou agochar as grades"},
    {&MsgActionGridsCaption, "G&rades"},
    {&MsgActionLegendHint, "Mostrar ou agochar a lenda"},
    {&MsgActionLegendCaption, "&Lenda"},
    {&MsgActionEditSeriesHint, "Editar a serie"},
    {&MsgActionMarksHint, "Mostrar ou agochar as marcas da serie"},
    {&MsgActionMarksCaption, "&Marcas"},
    {&MsgActionSaveHint, "Gardar o gráfico"},
    {&MsgActionSaveCaption, "&Gardar..."},
    {&MsgSubGalleryBar, "Barra"},
    {&MsgSubGalleryNoOpen, "Sen apertura"},
    {&MsgSubGalleryNoClose, "Sen peche"},
    {&MsgSubGalleryNoHigh, "Sen máximo"},
    {&MsgSubGalleryNoLow, "Sen mínimo"},
    {&MsgSubGalleryColorRange, "Intervalo de cor"},
    {&MsgSubGalleryWireframe, "Malla"},
    {&MsgSubGalleryDotFrame, "Marco punteado"},
    {&MsgSubGalleryPositions, "Posicións"},
    {&MsgSubGalleryNoGrid, "Sen grade"},
    {&MsgSubGalleryNoPoint, "Sen punto"},
    {&MsgSubGalleryNoLine, "Sen liña"},
    {&MsgSubGalleryLabels, "Etiquetas"},
    {&MsgSubGalleryNoCircle, "Sen círculo"},
    {&MsgSubGalleryLines, "Liñas"},
    {&MsgSubGalleryBorder, "Bordo"},
    {&MsgValueListResistance, "Resistencia"},
    {&MsgValueListReactance, "Reactancia"},
    {&MsgColumn, "Columna"},
    {&MsgSeparator, "Separador"},
    {&MsgFunnelSegment, "Segmento "},
    {&MsgGalleryFunnel, "Funil"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Supera a cota"},
    {&MsgFunnelWithinQuota, " dentro da cota"},
    {&MsgFunnelBelowQuota, " ou máis por debaixo da cota"},
    {&MsgGalleryCalendar, "Calendario"},
    {&MsgGalleryDeltaPoint, "Punto delta"},
    {&MsgGalleryImagePoint, "Punto de imaxe"},
    {&MsgGalleryImageBar, "Barra de imaxe"},
    {&MsgTextFieldIndexInvalid, "SeriesText: o índice do campo debe ser maior que cero."},
    {&MsgSubGalleryOrigin, "Orixe"},
    {&MsgSubGalleryTransparency, "Transparencia"},
    {&MsgBox, "Caixa"},
    {&MsgExtremeOutliers, "AtípExt"},
    {&MsgMildOutliers, "AtípLev"},
    {&MsgToolPageNumber, "Número de páxina"},
    {&MsgTextFileSource, "Ficheiro de texto"},
    {&MsgToolDragPoint, "Arrastrar o punto"},
    {&MsgValueListOpportunity, "Oportunidades"},
    {&MsgValueListQuote, "Cotas"},
    {&MsgFunctionSmoothing, "Suavizado"},
    {&MsgFunctionCrossPoints, "Puntos de corte"},
    {&MsgToolGridTranspose, "Transpor a grade 3D"},
    {&MsgFunctionCompression, "Compresión"},
    {&MsgToolExtraLegend, "Lenda adicional"},
    {&MsgFunctionCLV, "Valor de posición\rdo peche"},
    {&MsgFunctionOBV, "Volume\racumulado"},
    {&MsgFunctionCCI, "Índice da canle\rde materias primas"},
    {&MsgFunctionPVO, "Oscilador\rde volume"},
    {&MsgToolSeriesAnimation, "Animación de series"},
    {&MsgGalleryPointFigure, "Punto e figura"},
    {&MsgUp, "Arriba"},
    {&MsgDown, "Abaixo"},
    {&MsgToolGanttDrag, "Arrastrar o Gantt"},
    {&MsgXmlFileSource, "Ficheiro XML"},
    {&MsgToolGridBand, "Bandas da grade"},
    {&MsgFunctionPerformance, "Rendemento"},
    {&MsgGalleryGauge, "Indicador"},
    {&MsgGalleryPageGauges, "Indicadores"},
    {&MsgValueListEndZ, "Z final"},
    {&MsgGalleryVector3D, "Vector 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torre"},
    {&MsgSubGallerySingleColor, "Cor única"},
    {&MsgSubGalleryCover, "Cuberta"},
    {&MsgSubGalleryCone, "Cono"},
    {&MsgConnection, "&Conexión:"},
    {&MsgToolPieSlices, "Sectores"},
};

}  // namespace

// Stays after the anonymous namespace because C++ needs both tables declared before any code that
// uses them. The tables are static data with the prefix Galician, the same word as the first
// argument, and nothing else here mentions them; renaming one means checking what this macro
// expects. The two flags are positional, so swapping them still compiles while changing what is
// passed.
PLOTVANE_DEFINE_LANGUAGE(Galician, false, true)
