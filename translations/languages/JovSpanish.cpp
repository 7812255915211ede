/*
 * Supplies the Spanish wording for the charting library as two constant data sets and hands them
 * to the language machinery through the macro at the end. One set is a single block of text, one
 * entry per line, looked up by English wording; the other pairs the address of a message variable
 * with its Spanish text, so it depends on identity rather than wording. Text in the first set must
 * keep its key exactly, including punctuation and inner spacing, as in the double space of "POINT
 * FIGURE". Both sets hold accented characters in narrow literals, so the encoding the file is
 * saved in must match the one the compiler assumes.
 */
#include "JovSpanish.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char SpanishTableText[] = R"TABLE(LABELS=Etiquetas
DATASET=Conjunto de datos
APPLY=Aplicar
CLOSE=Cerrar
OK=Aceptar
(NONE)=(ninguno)
2D=2D
3 DIMENSIONS=3 dimensiones
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Atrás
ABOVE=Encima
ACTIVE=Activo
ACUMULATE=Acumular
ADD=Añadir
ADJUST FRAME=Ajustar marco
ALIAS=Alias
ALIGNMENT=Alineación
ALL=Todos
ALL POINTS=Todos los puntos
ALL SERIES VISIBLE=Todas las series visibles
ALLOW=Permitir
ALLOW DRAG=Permitir arrastrar
ALLOW MOVE=Permitir mover
ALLOW RESIZE=Permitir redimensionar
ALLOW SCROLL=Permitir desplazar
AMBIENT LIGHT=Luz ambiente
ANGLE=Ángulo
ANGLE INCREMENT=Incremento de ángulo
ANIMATED=Animado
ARABIC=Árabe
AREA=Área
AREA LINES=Líneas de área
ARROW=Flecha
ARROW HEAD=Punta de flecha
ARROW HEIGHT=Alto de flecha
ARROW WIDTH=Ancho de flecha
ARROWS=Flechas
AS BITMAP=Como mapa de bits
ASCENDING=Ascendente
AT LABELS ONLY=Solo en las etiquetas
AUTO=Auto
AUTO MARK POSITION=Posición automática de marcas
AUTOMATIC=Automático
AVAILABLE=Disponibles
AVAILABLE LANGUAGES=Idiomas disponibles
AVERAGE=Media
AVG=Media
AXES=Ejes
AXIS=Eje
AXIS CENTER=Centro del eje
AXIS INCREMENT=Incremento del eje
AXIS MAXIMUM=Máximo del eje
AXIS MAXIMUM AND MINIMUM=Máximo y mínimo del eje
AXIS MINIMUM=Mínimo del eje
AXIS ORIGIN=Origen del eje
BACK=Posterior
BACK DIAG. SMALL=Diag. inversa pequeña
BACK DIAGONAL=Diagonal inversa
BACK IMAGE=Imagen de fondo
BACKGROUND=Fondo
BALANCE=Balance
BAND 1=Banda 1
BAND 2=Banda 2
BAR=Barra
BAR SIDE MARGINS=Márgenes laterales de barra
BEHIND=Detrás
BELOW=Debajo
BELOW %=Por debajo de %
BELOW VALUE=Por debajo del valor
BEVEL=Bisel
BEVEL INNER=Bisel interior
BEVEL OUTER=Bisel exterior
BI-MONTHLY=Bimestral
BINARY=Binario
BORDER=Borde
BORDER EDITOR=Editor de borde
BORDERS=Bordes
BOTH=Ambos
BOTTOM=Abajo
BOTTOM TOP=De abajo arriba
BOX PLOT=Diagrama de caja
BOX SIZE=Tamaño de caja
BRAZILIAN=Brasileño
BROWSE=Examinar
BRUSH=Pincel
BUBBLE=Burbuja
BUTTON=Botón
C=C
C LABELS=Etiquetas C
C PEN=Lápiz C
CALC=Calcular
CALCULATE USING=Calcular usando
CALCULATION=Cálculo
CALLOUT=Llamada
CANCEL=Cancelar
CANDLE=Vela
CANDLE WIDTH=Ancho de vela
CASE SENSITIVE=Distinguir mayúsculas
CATALAN=Catalán
CENTER=Centro
CENTERED=Centrado
CHANGE=Cambiar
CHART=Gráfico
CHART FROM TEMPLATE (*.JOV FILE)=Desde plantilla (archivo *.jov)
CHART PREVIEW=Vista previa del gráfico
CHART TOOLS GALLERY=Galería de herramientas
CHECK BOXES=Casillas
CHINESE SIMP.=Chino simp.
CHINESE TRAD.=Chino trad.
CHOOSE A LANGUAGE=Escoja un idioma
CHOOSE THE DESIRED CHART TYPE=Escoja el tipo de gráfico
CIRCLE=Círculo
CIRCLED=Circular
CLICK=Clic
CLICKABLE=Pulsable
CLIP POINTS=Recortar puntos
CLIPPED=Recortado
CLOCK=Reloj
CLOCKWISE=Sentido horario
CLONE=Duplicar
CLOSE CIRCLE=Cerrar círculo
COLON=Dos puntos
COLOR=Color
COLOR EACH=Variar colores
COLOR EACH LINE=Color para cada línea
COLORS=Colores
COMMA=Coma
COMMANDER TEXT HINTS=Sugerencias de texto
COMPLETE R.M.S.=R.M.S. completo
CONE=Cono
CONFIGURE PLOTVANE COMMANDER=Configurar la barra de mandos de Plotvane
CONNECTING LINES=Líneas de unión
CONSTANT=Constante
CONTINUOUS=Continuo
COPY=Copiar
COUNT=Recuento
COVER=Cubierta
CROSS=Cruz
CROSS SMALL=Cruz pequeña
CUBE=Cubo
CURRENT PAGE LEGEND=Leyenda de la página actual
CURSOR=Cursor
CUSTOM=Personalizado
CYLINDER=Cilindro
DAILY (NONE)=Diario (ninguno)
DANISH=Danés
DARK 3D=3D oscuro
DARK BAR 3D SIDES=Oscurecer lados 3D
DARK BORDER=Borde oscuro
DASH=Guion
DASH DOT=Guion punto
DASH DOT DOT=Guion punto punto
DATA=Datos
DATA SOURCE=Origen de datos
DATABASE CHART=Con base de datos
DATE=Fecha
DATETIME=Fecha y hora
DATETIME PERIOD=Periodo de fecha y hora
DAY=Día
DAYS=Días
DEFAULT=Predeterminado
DEFAULT ALIGNMENT=Alineación predeterminada
DEFAULT BORDER=Borde predeterminado
DEFAULT COLOR=Color predeterminado
DELAY=Retardo
DELETE=Eliminar
DELETE ROW=Eliminar fila
DELIMITER=Delimitador
DEPTH=Profundidad
DESCENDING=Descendente
DESIRED INCREMENT=Incremento deseado
DETAIL=Detalle
DEVIATION=Desviación
DIAG. CROSS SMALL=Cruz diag. pequeña
DIAG. SMALL=Diag. pequeña
DIAGONAL=Diagonal
DIAGONAL CROSS=Cruz diagonal
DIAMOND=Rombo
DIF. LIMIT=Límite dif.
DIRECTION=Dirección
DISTANCE=Distancia
DIVIDING LINES=Líneas divisorias
DOT=Punto
DOTFRAME=Marco punteado
DOWN=Abajo
DOWN CLOSE=Cierre a la baja
DOWN TRIANGLE=Triángulo abajo
DRAG IMAGE=Arrastrar imagen
DRAG REPAINT=Repintar al arrastrar
DRAG STYLE=Estilo de arrastre
DRAW 3D=Dibujar en 3D
DRAW ALL=Dibujar todo
DRAW BEHIND=Dibujar detrás
DRAW EVERY=Dibujar cada
DRAW LINE=Dibujar línea
DRAW STYLE=Estilo de dibujo
DRAWING MODE=Modo de dibujo
DUTCH=Neerlandés
E=E
EDIT=Editar
EDIT LEGEND=Editar leyenda
ELEVATION=Elevación
ELLIPSE=Elipse
ENABLE DRAWING=Permitir dibujar
ENABLE PIE EXPLODING=Permitir separar porciones
ENABLE SELECT=Permitir seleccionar
END=Fin
END %=Fin %
END POINT=Punto final
END VALUE=Valor final
ENGLISH=Inglés
ENTER DATE=Introduzca la fecha
ENTER TIME=Introduzca la hora
ERROR=Error
ERROR WIDTH=Ancho de error
EVERY NUMBER OF POINTS=Por número de puntos
EVERY RANGE=Por intervalo
EXACT DATE TIME=Fecha y hora exactas
EXCEL=Excel
EXECUTE !=¡Ejecutar!
EXP. LINE=Línea exp.
EXPLODE=Separar
EXPLODE BIGGEST=Separar la mayor
EXPONENTIAL=Exponencial
EXPORT=Exportar
EXPORT DIALOG=Exportar
EXTENDED=Ampliado
FACTOR=Factor
FAST LINE=Línea rápida
FIELDS=Campos
FIFTEEN MINUTES=Quince minutos
FIFTEEN SECONDS=Quince segundos
FILE=Archivo
FILE SIZE=Tamaño del archivo
FILL 10%=Relleno 10%
FILL 20%=Relleno 20%
FILL 40%=Relleno 40%
FILL 60%=Relleno 60%
FILL 80%=Relleno 80%
FINANCIAL=Financiero
FINNISH=Finés
FIRST=Primero
FIVE MINUTES=Cinco minutos
FIVE SECONDS=Cinco segundos
FLAT=Plano
FOCUS=Foco
FOLLOW MOUSE=Seguir al ratón
FONT=Fuente
FONT 3D DEPTH=Profundidad 3D de la fuente
FONT OUTLINES=Contornos de la fuente
FONT SERIES COLOR=Fuente con el color de la serie
FOOT=Pie
FORMAT=Formato
FORMATS=Formatos
FOUR MONTHS=Cuatro meses
FRAME=Marco
FRENCH=Francés
FROM BOTTOM LEFT=Desde abajo a la izquierda
FROM CENTER=Desde el centro
FROM TOP LEFT=Desde arriba a la izquierda
FULL REPAINT=Repintado completo
FUNCTION=Función
FUNCTIONS=Funciones
GALICIAN=Gallego
GALLERY=Galería
GANTT=Gantt
GENERAL=General
GERMAN=Alemán
GLOBAL=Global
GRADIENT=Degradado
GRADIENT EDITOR=Editor de degradado
GRAY SCALE=Escala de grises
GRID=Rejilla
GRID 3D=Rejilla 3D
GRID 3D SERIES=Serie de rejilla 3D
GRID SIZE=Tamaño de rejilla
GROUP=Grupo
GROUP BY=Agrupar por
GROUP SLICES=Agrupar porciones
HALF MONTH=Medio mes
HEAD=Cabeza
HEADER=Encabezado
HEBREW=Hebreo
HEIGHT=Alto
HEIGHT 3D=Alto 3D
HELP=Ayuda
HIGH=Máximo
HIGH-LOW=Máximo-mínimo
HISTOGRAM=Histograma
HOLE %=Hueco %
HORIZ=Horiz.
HORIZ. LINE=Línea horiz.
HORIZ. OFFSET=Desplaz. horiz.
HORIZ. SIZE=Tamaño horiz.
HORIZ. SMALL=Horiz. pequeña
HORIZONTAL=Horizontal
HORIZONTAL AREA=Área horizontal
HORIZONTAL AXIS=Eje horizontal
HORIZONTAL BAR=Barra horizontal
HORIZONTAL LINE=Línea horizontal
HOUR=Hora
HOURS=Horas
HTML TABLE=Tabla HTML
HUNGARIAN=Húngaro
IGNORE NULLS=Ignorar nulos
IMAG. SYMBOL=Símbolo imag.
IMAGE=Imagen
INCLUDE=Incluir
INCLUDE NULL VALUES=Incluir valores nulos
INCLUDE SERIES DATA=Incluir datos de las series
INCREMENT=Incremento
INDONESIAN=Indonesio
INFLATE MARGINS=Ampliar márgenes
INNER=Interior
INSERT=Insertar
INSIDE=Dentro
INTENSITY=Intensidad
INTER-CHAR SPACING=Espacio entre caracteres
INTERPOLATE=Interpolar
INVERT. PYRAMID=Pirámide invert.
INVERT. TRIANGLE=Triángulo invert.
INVERTED=Invertido
INVERTED SCROLL=Desplazamiento invertido
IRREGULAR=Irregular
ITALIAN=Italiano
JAPANESE=Japonés
JOIN=Unir
JOVFONT EDITOR=Editor de fuente
JOVOPENGL EDITOR=Editor de OpenGL
JOVPREVIEW EDITOR=Editor de vista previa
KEEP ASPECT RATIO=Mantener proporciones
KOREAN=Coreano
LABEL=Etiqueta
LABEL AND PERCENT=Etiqueta y porcentaje
LABEL AND PERCENT TOTAL=Etiqueta y porcentaje total
LABEL AND VALUE=Etiqueta y valor
LABEL ON AXIS=Etiqueta en el eje
LANDSCAPE=Horizontal
LAST=Último
LAST VALUES=Últimos valores
LEFT=Izquierda
LEFT AND RIGHT=Izquierda y derecha
LEFT BOTTOM=Izquierda abajo
LEFT PERCENT=Porcentaje a la izquierda
LEFT RIGHT=De izquierda a derecha
LEFT TOP=Izquierda arriba
LEFT TRIANGLE=Triángulo izquierda
LEFT VALUE=Valor a la izquierda
LEGEND=Leyenda
LEGEND EVERY=Leyenda cada
LEGEND STYLE=Estilo de leyenda
LEN=Long.
LENGTH=Longitud
LEVEL=Nivel
LEVELS=Niveles
LEVELS POSITION=Posición de los niveles
LIGHT 0=Luz 0
LIGHT 1=Luz 1
LIGHT 2=Luz 2
LINE=Línea
LINE MODE=Modo de línea
LINES=Líneas
LOAD=Cargar
LOG BASE=Base log.
LOGARITHMIC=Logarítmico
LOW=Mínimo
LOWER=Inferior
LOWERED=Hundido
MACD=MACD
MANUAL=Manual
MARGIN=Margen
MARGINS=Márgenes
MARGINS (%)=Márgenes (%)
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
MORE=Más
MOUSE ACTION=Acción del ratón
MOUSE BUTTON=Botón del ratón
MOVE=Mover
MSEC.=ms
MULTI LINE=Varias líneas
MULTI-LINE=Varias líneas
MULTIPLE AREAS=Áreas múltiples
MULTIPLE BAR=Barras múltiples
NATIVE=Nativo
NEW=Nuevo
NEXT=Siguiente
NEXT >=Siguiente >
NO LIMIT DRAG=Arrastrar sin límite
NO MIDDLE=Sin medio
NON DATABASE CHART=Sin base de datos
NONE=Ninguno
NORMAL=Normal
NORWEGIAN=Noruego
NOTHING=Nada
NUM. POINTS=Núm. puntos
NUMBER=Número
NUMBER OF HEADER LINES=Número de líneas de encabezado
NUMBER OF POINTS=Número de puntos
NUMBER OF SAMPLE VALUES=Número de valores de muestra
OF=de
OFFSET=Desplazamiento
OFFSET %=Desplazamiento %
ONE DAY=Un día
ONE HOUR=Una hora
ONE MILLISECOND=Un milisegundo
ONE MINUTE=Un minuto
ONE MONTH=Un mes
ONE SECOND=Un segundo
ONE WEEK=Una semana
ONE YEAR=Un año
OPEN CLOSE=Apertura y cierre
OPEN PLOTVANE TEMPLATE FILE FROM=Abrir plantilla de Plotvane desde
OPTIONS=Opciones
ORIENTATION=Orientación
ORIGIN=Origen
ORTHOGONAL=Ortogonal
OTHER=Otros
OTHER SIDE=Otro lado
OUTLINE=Contorno
OUTLINE GRADIENT=Degradado del contorno
OVERLAP=Superponer
PAGING=Paginación
PALE=Pálido
PALETTE=Paleta
PANEL=Panel
PANEL EDITOR=Editor del panel
PATTERN=Trama
PATTERN COLOR EDITOR=Editor de color de trama
PATTERNS=Tramas
PEN=Lápiz
PERCENT=Porcentaje
PERCENT TOTAL=Porcentaje total
PERCENTAGE=Porcentaje
PERCENTS=Porcentajes
PERIOD=Periodo
PERIOD 1=Periodo 1
PERIOD 2=Periodo 2
PERIOD 3=Periodo 3
PERSISTENT=Persistente
PERSPECTIVE=Perspectiva
PICTURE=Imagen
PIE=Tarta
PIE SERIES=Serie de tarta
PIXELS=Píxeles
PLAIN=Simple
PLOTVANE GALLERY=Galería de Plotvane
PLOTVANE PRINT PREVIEW=Vista preliminar de Plotvane
PLOTVANE QEN GALLERY=Galería de Plotvane Qen
PLOTVANE WIZARD=Asistente de Plotvane
POINT=Punto
POINT  FIGURE=Punto y figura
POINT COLORS=Colores de los puntos
POINT INDEX=Índice del punto
POINT LABELS=Etiquetas de los puntos
POINTER=Puntero
POINTS=Puntos
POINTS PER PAGE=Puntos por página
POLAR=Polar
POLISH=Polaco
PORTRAIT=Vertical
PORTUGUESE=Portugués
POSITION=Posición
POSITION %=Posición %
POSITION OFFSET %=Desplazamiento de posición %
POST=Grabar
PREVIEW=Vista previa
PRINT=Imprimir
PRINT PREVIEW=Vista preliminar
PRINTER=Impresora
PRIOR=Anterior
PROPORTIONAL=Proporcional
PYRAMID=Pirámide
QUARTER=Trimestre
QUARTERLY=Trimestral
R LABELS=Etiquetas R
R PEN=Lápiz R
RADIAL=Radial
RADIAL OFFSET=Desplazamiento radial
RADIUS=Radio
RADIUS INCREMENT=Incremento del radio
RAISED=Realzado
RANDOM=Aleatorio
RANGE=Intervalo
RECT. GRADIENT=Degradado rect.
RECTANGLE=Rectángulo
REMOVE CUSTOM COLORS=Quitar colores personalizados
RESET MARGINS=Restablecer márgenes
RESET POSITIONS=Restablecer posiciones
RESIZE CHART=Redimensionar gráfico
RESIZE PIXELS TOLERANCE=Tolerancia en píxeles al redimensionar
REVERSAL AMOUNT=Umbral de reversión
RIGHT=Derecha
RIGHT BOTTOM=Derecha abajo
RIGHT LEFT=De derecha a izquierda
RIGHT PERCENT=Porcentaje a la derecha
RIGHT TOP=Derecha arriba
RIGHT TRIANGLE=Triángulo derecha
RIGHT VALUE=Valor a la derecha
ROMAN=Romano
ROTATED=Girado
ROTATION=Rotación
ROUND=Redondo
ROUND BORDER=Borde redondeado
ROUND FIRST=Redondear primero
ROUND FRAME=Marco redondeado
ROUND RECTANGLE=Rectángulo redondeado
RUSSIAN=Ruso
SAVE=Guardar
SCALE LAST PAGE=Escalar última página
SCALES=Escalas
SCROLL=Desplazamiento
SECONDS=Segundos
SELECT A CHART STYLE=Seleccione un estilo de gráfico
SELECT A DATABASE TABLE=Seleccione una tabla de la base de datos
SELECT A TEXT LABELS FIELD=Seleccione un campo para las etiquetas
SELECT THE DESIRED FIELDS TO CHART=Seleccione los campos que desea representar
SELECTED=Seleccionados
SELF STACK=Autoapilado
SEND=Enviar
SEPARATION=Separación
SEPARATOR=Separador
SERIES=Series
SERIES DATASOURCE TEXT EDITOR=Editor de origen de datos de texto
SERIES NAMES=Nombres de las series
SERIES VALUES=Valores de las series
SETUP=Configurar
SHADOW=Sombra
SHADOW EDITOR=Editor de sombra
SHAPE=Forma
SHAPES=Formas
SHININESS=Brillo
SHOW CLOSE=Mostrar cierre
SHOW COLORS=Mostrar colores
SHOW IMAGE=Mostrar imagen
SHOW IN LEGEND=Mostrar en la leyenda
SHOW LABELS=Mostrar etiquetas
SHOW LEGEND=Mostrar leyenda
SHOW MARKS=Mostrar marcas
SHOW MONTHS=Mostrar meses
SHOW NEXT BUTTON=Mostrar botón siguiente
SHOW OPEN=Mostrar apertura
SHOW PAGE NUMBER=Mostrar número de página
SHOW PREVIOUS BUTTON=Mostrar botón anterior
SHOW TODAY=Mostrar hoy
SHOW WEEKDAYS=Mostrar días de la semana
SHOW X VALUES=Mostrar valores X
SIDE=Lado a lado
SIDE ALL=Todos lado a lado
SIDE BRUSH=Pincel lateral
SIDE LINES=Líneas laterales
SINGLE=Simple
SIX HOURS=Seis horas
SIX MONTHS=Seis meses
SIZE=Tamaño
SIZE %=Tamaño %
SLOVENE=Esloveno
SMALL DOT=Punto pequeño
SMITH=Smith
SMOOTH=Suave
SMOOTH PALETTE=Paleta suave
SMOOTH SHADING=Sombreado suave
SNAP=Imantar
SOLID=Sólido
SORT=Ordenar
SORT BY=Ordenar por
SOURCE=Origen
SOURCE SERIES=Serie de origen
SPACE=Espacio
SPANISH=Español
SQLITE=SQLite
SQUARE=Cuadrado
SQUARED=Cuadriculado
STACK=Apilar
STACK 100%=Apilar 100%
STACK GROUP=Grupo de apilado
STACKED=Apilado
STACKED 100%=Apilado 100%
STAIRS=Escalones
STANDARD=Estándar
STAR=Estrella
START=Inicio
START %=Inicio %
START AT MIN. VALUE=Empezar en el valor mín.
START VALUE=Valor inicial
START X=X inicial
STATS=Estadísticas
STEP=Paso
STEPS=Pasos
STICK=Vela
STRETCH=Estirar
STRONG=Fuerte
STYLE=Estilo
SUBFOOT=Subpie
SUBTITLE=Subtítulo
SUM=Suma
SUNDAY=Domingo
SWAP=Intercambiar
SWEDISH=Sueco
SYMBOLS=Símbolos
T=T
TAB=Tabulador
TABLE=Tabla
TEN MINUTES=Diez minutos
TEN SECONDS=Diez segundos
TEXT=Texto
TEXT ALIGNMENT=Alineación del texto
TEXT SIZE=Tamaño del texto
TEXT STYLE=Estilo del texto
THIRTY MINUTES=Treinta minutos
THIRTY SECONDS=Treinta segundos
THREE DAYS=Tres días
THREE MONTHS=Tres meses
TICKS=Divisiones
TILE=Mosaico
TILED=En mosaico
TIME=Hora
TITLE=Título
TITLES=Títulos
TODAY=Hoy
TOOLS=Herramientas
TOP=Arriba
TOP AND BOTTOM=Arriba y abajo
TOP BOTTOM=De arriba abajo
TOTAL ANGLE=Ángulo total
TRAILING=Últimos
TRAILING DAYS=Últimos días
TRANSPARENCY=Transparencia
TRANSPARENT=Transparente
TRANSPOSE NOW=Transponer ahora
TRIANGLE=Triángulo
TURKISH=Turco
TWELVE HOURS=Doce horas
TWO DAYS=Dos días
TWO HOURS=Dos horas
TWO MONTHS=Dos meses
UKRAINIAN=Ucraniano
UNITS=Unidades
UP=Arriba
UP CLOSE=Cierre al alza
UPPER=Superior
UPPERCASE=Mayúsculas
USE ORIGIN=Usar origen
USE PALETTE MINIMUM=Usar mínimo de la paleta
VALUE=Valor
VALUE SOURCE=Origen del valor
VALUES=Valores
VALUES FORMAT=Formato de los valores
VERT=Vert.
VERT. OFFSET=Desplaz. vert.
VERT. SIZE=Tamaño vert.
VERT. SPACING=Espaciado vert.
VERTICAL=Vertical
VERTICAL AXIS=Eje vertical
VERTICAL LINE=Línea vertical
VERTICAL POSITION=Posición vertical
VERTICAL SMALL=Vertical pequeña
VIEW MARGINS=Ver márgenes
VISIBLE=Visible
VISIBLE WALLS=Paredes visibles
VOLUME=Volumen
VOLUME SERIES=Serie de volumen
WALLS=Paredes
WEB URL=Dirección web
WEEK=Semana
WEEKDAY=Día de la semana
WEEKDAYS=Días de la semana
WEEKLY=Semanal
WEIGHT=Peso
WEIGHTED=Ponderado
WEIGHTED BY INDEX=Ponderado por índice
WHISKER=Bigote
WIDTH=Ancho
WIDTH %=Ancho %
WIDTH UNITS=Unidades del ancho
WIND ROSE=Rosa de los vientos
WIREFRAME=Malla
WITHIN=Dentro de
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X y porcentaje
X AND VALUE=X y valor
X AND Y VALUES=Valores X e Y
X VALUE=Valor X
XML=XML
XYZ SERIES=Serie XYZ
Y=Y
YEAR=Año
YEARLY=Anual
Z=Z
Z %=Z %
ZIG ZAG=Zigzag
ZOOM=Zoom
ZOOM TEXT=Ampliar el texto
ENHANCED=Mejorado)TABLE";

// Placeholders must keep the type, number and order of the arguments supplied for the message: in
// "Rotación: %d° Elevación: %d°" both are integers, so swapping the two phrases would show each
// angle under the wrong name with no type mismatch to reveal it. In formatted texts a literal
// percent sign is doubled, so "Zoom: %d %%" with 120 gives "Zoom: 120 %". A \r breaks a caption
// into two lines, & marks the menu access key, and | separates description from pattern in file
// filters, so the pairs must stay complete. Leading and trailing spaces, as in "Segmento ", are
// part of the text, and entries such as "414" must remain plain digits.
const TLanguageMessage SpanishMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 de los autores de Plotvane."},
    {&MsgTest, "Prueba..."},
    {&MsgFirstLegendValueInvalid, "El primer valor de la leyenda debe ser > 0"},
    {&MsgLegendColorWidthInvalid, "El ancho del color de la leyenda debe ser > 0%"},
    {&MsgNoParentChartForDataSource, "No hay ParentChart para validar el DataSource"},
    {&MsgNoValidDataSource, "DataSource no válido: %s"},
    {&MsgFillSampleValuesCount, "El número de valores de FillSampleValues debe ser > 0"},
    {&MsgDateTimeAxisLogarithmic, "Un eje de fecha y hora no puede ser logarítmico"},
    {&MsgLogarithmicAxisNegative, "Los valores mínimo y máximo de un eje logarítmico deben ser >= 0"},
    {&MsgLabelsSeparationInvalid, "La separación de las etiquetas en % debe ser mayor que 0"},
    {&MsgAxisIncrementNegative, "El incremento del eje debe ser >= 0"},
    {&MsgAxisMinimumAboveMaximum, "El valor mínimo del eje debe ser <= máximo"},
    {&MsgAxisMaximumBelowMinimum, "El valor máximo del eje debe ser >= mínimo"},
    {&MsgAxisLogarithmicBaseTooSmall, "La base logarítmica del eje debe ser >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage debe ser >= 0"},
    {&Msg3DPercentRange, "El porcentaje del efecto 3D debe estar entre %d y %d"},
    {&MsgCircularSeriesDependences, "No se permiten dependencias circulares entre series"},
    {&Msg16kColorsRequired, "Se necesitan 16k colores o más para una mejor apariencia"},
    {&MsgPercentOfTotal, "%s de %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rde %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Título del eje"},
    {&MsgAxisLabels, "Etiquetas del eje"},
    {&MsgRefreshIntervalRange, "El intervalo de actualización debe estar entre 0 y 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart no es este gráfico"},
    {&MsgGalleryLine, "Línea"},
    {&MsgGalleryPoint, "Punto"},
    {&MsgGalleryArea, "Área"},
    {&MsgGalleryBar, "Barra"},
    {&MsgGalleryHorizontalBar, "Barra\rhorizontal"},
    {&MsgSubGalleryStack, "Apilado"},
    {&MsgGalleryPie, "Tarta"},
    {&MsgCircled, "Circular"},
    {&MsgGalleryFastLine, "Línea rápida"},
    {&MsgGalleryHorizontalLine, "Línea\rhorizontal"},
    {&MsgSampleCars, "Coches"},
    {&MsgSamplePhones, "Teléfonos"},
    {&MsgSampleTables, "Mesas"},
    {&MsgSampleMonitors, "Monitores"},
    {&MsgSampleLamps, "Lámparas"},
    {&MsgSampleKeyboards, "Teclados"},
    {&MsgSampleBikes, "Bicicletas"},
    {&MsgSampleChairs, "Sillas"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Edición de %s"},
    {&MsgGalleryPageStandard, "Estándar"},
    {&MsgGalleryPageExtended, "Ampliado"},
    {&MsgFunctions, "Funciones"},
    {&MsgEditChart, "E&ditar gráfico..."},
    {&MsgPrintPreviewMenu, "&Vista preliminar..."},
    {&MsgExportChart, "E&xportar gráfico..."},
    {&MsgCustomAxes, "Ejes personalizados..."},
    {&MsgInvalidEditorClass, "%s: clase de editor no válida: %s"},
    {&MsgHasNoEditorDialog, "%s: no tiene diálogo de edición"},
    {&MsgGalleryArrow, "Flecha"},
    {&MsgFinish, "&Finalizar"},
    {&MsgNextButton, "&Siguiente >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Diseño"},
    {&MsgSampleTaskPrototyping, "Prototipado"},
    {&MsgSampleTaskDevelopment, "Desarrollo"},
    {&MsgSampleTaskSales, "Ventas"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Pruebas"},
    {&MsgSampleTaskManufac, "Fabricación"},
    {&MsgSampleTaskDebugging, "Depuración"},
    {&MsgSampleTaskNewVersion, "Nueva versión"},
    {&MsgSampleTaskBanking, "Banca"},
    {&MsgChangeSeriesTitle, "Cambiar título de la serie"},
    {&MsgNewSeriesTitle, "Nuevo título de la serie:"},
    {&MsgDateTime, "Fecha y hora"},
    {&MsgTopAxis, "Eje superior"},
    {&MsgBottomAxis, "Eje inferior"},
    {&MsgLeftAxis, "Eje izquierdo"},
    {&MsgRightAxis, "Eje derecho"},
    {&MsgDeleteQuery, "¿Eliminar %s?"},
    {&MsgDateTimeFormat, "For&mato de fecha y hora:"},
    {&MsgDefault, "Predeterminado: "},
    {&MsgValuesFormat, "For&mato de los valores:"},
    {&MsgMaximum, "Máximo"},
    {&MsgMinimum, "Mínimo"},
    {&MsgDesiredIncrement, "Incremento de %s deseado"},
    {&MsgIncorrectValueReason, "Valor incorrecto. Motivo: %s"},
    {&MsgEnterDaysTimeHint, "Introduzca [número de días] [hh:mm:ss]"},
    {&MsgApplyChanges, "¿Aplicar los cambios?"},
    {&MsgSelectedSeries, "(Series seleccionadas)"},
    {&MsgRefreshData, "&Actualizar datos"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Suma"},
    {&MsgFunctionSubtract, "Resta"},
    {&MsgFunctionMultiply, "Multiplicación"},
    {&MsgFunctionDivide, "División"},
    {&MsgFunctionHigh, "Máximo"},
    {&MsgFunctionLow, "Mínimo"},
    {&MsgFunctionAverage, "Media"},
    {&MsgGalleryShape, "Forma"},
    {&MsgGalleryBubble, "Burbuja"},
    {&MsgCopy, "Copiar"},
    {&MsgNone, "(ninguno)"},
    {&MsgPrivateDeclarations, "{ Declaraciones privadas }"},
    {&MsgPublicDeclarations, "{ Declaraciones públicas }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "El tamaño del puntero debe ser mayor que cero"},
    {&MsgAboutMenu, "A&cerca de Plotvane..."},
    {&MsgAdditional, "Adicional"},
    {&MsgDataControls, "Controles de datos"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Conjunto de datos"},
    {&MsgDatasetLabel, "&Conjunto de datos:"},
    {&MsgSingleRecord, "Registro único"},
    {&MsgDataSource, "&Origen de datos:"},
    {&MsgSummary, "Resumen"},
    {&MsgFunctionPeriodNegative, "El periodo de la función debe ser >= 0"},
    {&MsgBusiness, "Negocios"},
    {&MsgWizardTitle, "Asistente de Plotvane"},
    {&MsgClear, "&Limpiar"},
    {&MsgBrowse, "E&xaminar..."},
    {&MsgConfirmCloseWizard, "¿Seguro que desea cerrar el asistente de Plotvane?"},
    {&MsgFieldNotFound, "El campo %s no existe"},
    {&MsgDepthAxis, "Eje de profundidad"},
    {&MsgOther, "Otros"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Tarta"},
    {&MsgValueListBar, "Barra"},
    {&MsgValueListAngle, "Ángulo"},
    {&MsgValueListStart, "Inicio"},
    {&MsgValueListEnd, "Fin"},
    {&MsgValueListNextTask, "Siguiente tarea"},
    {&MsgValueListRadius, "Radio"},
    {&MsgValueListEndX, "X final"},
    {&MsgValueListEndY, "Y final"},
    {&MsgLegend, "Leyenda"},
    {&MsgTitle, "Título"},
    {&MsgFooter, "Pie"},
    {&MsgPeriod, "Periodo"},
    {&MsgPeriodRange, "Intervalo del periodo"},
    {&MsgCalculateEvery, "Calcular %s cada:"},
    {&MsgSmallDots, "Puntos pequeños"},
    {&MsgInvalidChartFile, "Gráfico no válido en el archivo *.jov"},
    {&MsgWrongChartFileFormat, "Formato de archivo *.jov incorrecto"},
    {&MsgEmptyChartFile, "Archivo *.jov vacío"},
    {&MsgChartAxes, "Ejes del gráfico"},
    {&MsgChartAxesPropertiesEvents, "Propiedades y eventos de los ejes del gráfico"},
    {&MsgChartWalls, "Paredes del gráfico"},
    {&MsgChartWallsPropertiesEvents, "Propiedades y eventos de las paredes del gráfico"},
    {&MsgChartTitles, "Títulos del gráfico"},
    {&MsgChartTitlesPropertiesEvents, "Propiedades y eventos de los títulos del gráfico"},
    {&MsgChart3D, "Gráfico 3D"},
    {&MsgChart3DPropertiesEvents, "Propiedades y eventos 3D del gráfico"},
    {&MsgCustom, "Personalizado "},
    {&MsgSeries, "Series"},
    {&MsgSeriesMenu, "Series..."},
    {&MsgPage, "Página %d de %d"},
    {&MsgBytes, "%d bytes"},
    {&MsgNavigatorHintFirst, "Primero"},
    {&MsgNavigatorHintPrior, "Anterior"},
    {&MsgNavigatorHintNext, "Siguiente"},
    {&MsgNavigatorHintLast, "Último"},
    {&MsgNavigatorHintInsert, "Insertar"},
    {&MsgNavigatorHintDelete, "Eliminar"},
    {&MsgNavigatorHintEdit, "Editar"},
    {&MsgNavigatorHintPost, "Grabar"},
    {&MsgNavigatorHintCancel, "Cancelar"},
    {&MsgAll, "(todos)"},
    {&MsgIndex, "Índice"},
    {&MsgText, "Texto"},
    {&MsgExportAsBitmap, "como &mapa de bits"},
    {&MsgBitmapFilter, "Mapas de bits (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "como me&tarchivo"},
    {&MsgMetafileFilter, "Metarchivos mejorados (*.emf)|*.emf|Metarchivos (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "La propiedad Panel no está asignada en el formato de exportación"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Sin borde"},
    {&MsgSubGalleryDotted, "Punteado"},
    {&MsgSubGalleryColors, "Colores"},
    {&MsgSubGalleryFilled, "Relleno"},
    {&MsgSubGalleryMarks, "Marcas"},
    {&MsgSubGalleryStairs, "Escalones"},
    {&MsgSubGalleryPoints, "Puntos"},
    {&MsgSubGalleryHeight, "Alto"},
    {&MsgSubGalleryHollow, "Hueco"},
    {&MsgSubGalleryPoint2D, "Punto 2D"},
    {&MsgSubGalleryTriangle, "Triángulo"},
    {&MsgSubGalleryStar, "Estrella"},
    {&MsgSubGalleryCircle, "Círculo"},
    {&MsgSubGalleryDownTri, "Triáng. abajo"},
    {&MsgSubGalleryCross, "Cruz"},
    {&MsgSubGalleryDiamond, "Rombo"},
    {&MsgSubGalleryNoLines, "Sin líneas"},
    {&MsgSubGalleryStack100Percent, "Apilado 100%"},
    {&MsgSubGalleryPyramid, "Pirámide"},
    {&MsgSubGalleryEllipse, "Elipse"},
    {&MsgSubGalleryInvPyramid, "Pirámide inv."},
    {&MsgSubGallerySides, "Lados"},
    {&MsgSubGallerySideAll, "Todos lado a lado"},
    {&MsgSubGalleryPatterns, "Tramas"},
    {&MsgSubGalleryExploded, "Separado"},
    {&MsgSubGalleryShadow, "Sombra"},
    {&MsgSubGallerySemiPie, "Media tarta"},
    {&MsgSubGalleryRectangle, "Rectángulo"},
    {&MsgSubGalleryVertLine, "Línea vert."},
    {&MsgSubGalleryHorizLine, "Línea horiz."},
    {&MsgSubGalleryLine, "Línea"},
    {&MsgSubGalleryCube, "Cubo"},
    {&MsgSubGalleryDiagCross, "Cruz diag."},
    {&MsgTempFolderNotFound, "No se encuentra la carpeta temporal"},
    {&MsgTempFileNotCreated, "No se puede crear el archivo temporal"},
    {&MsgMailMapiError, "No se puede enviar Plotvane por correo. Error MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Eliminar de la serie: ValueIndex %d fuera de límites (0 a %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "No hay ninguna serie seleccionada"},
    {&MsgDownloadChartError, "Código de error %d al descargar el gráfico de la dirección: %s"},
    {&MsgDownloadSeriesDataError, "Código de error %d al descargar los datos de la serie de la dirección: %s"},
    {&MsgExportAsJpeg, "como &JPEG"},
    {&MsgJpegFilter, "Archivos JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "como &GIF"},
    {&MsgGifFilter, "Archivos GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "como &PNG"},
    {&MsgPngFilter, "Archivos PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "como PC&X"},
    {&MsgPcxFilter, "Archivos PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "como &VML (HTM)"},
    {&MsgVmlFilter, "Archivos VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Idioma..."},
    {&MsgSubGalleryGradient, "Degradado"},
    {&MsgConfirmSave, "¿Desea guardar %s?"},
    {&MsgProperty, "Propiedad"},
    {&MsgValue, "Valor"},
    {&MsgYes, "Sí"},
    {&MsgNo, "No"},
    {&MsgImage, "(imagen)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "No se puede importar Plotvane desde %s"},
    {&MsgPrintPreviewCommand, "&Vista preliminar..."},
    {&MsgExport, "E&xportar..."},
    {&MsgImport, "&Importar..."},
    {&MsgHelp, "Ay&uda..."},
    {&MsgAboutCommand, "&Acerca de Plotvane..."},
    {&MsgDownloadError, "Plotvane: código de error %d al descargar: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "El DataSource de Plotvane no es una serie ni un RecordSet"},
    {&MsgInvalidSeriesType, "Tipo de serie no válido"},
    {&MsgInvalidAxisType, "Tipo de eje no válido"},
    {&MsgConfirmDelete, "¿Seguro que desea eliminar %s?"},
    {&MsgNoDefaultPrinter, "No hay ninguna impresora predeterminada instalada."},
    {&MsgPictureNotValid, "Imagen no válida"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "como &PDF"},
    {&MsgPdfFilter, "Archivos PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "como PostScript"},
    {&MsgPostScriptFilter, "Archivos PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Área\rhorizontal"},
    {&MsgSubGallerySelfStacked, "Autoapilado"},
    {&MsgSubGalleryDarkBorder, "Borde oscuro"},
    {&MsgSelectDatabaseFolder, "Seleccione la carpeta de la base de datos"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polar"},
    {&MsgGalleryCandle, "Vela"},
    {&MsgGalleryVolume, "Volumen"},
    {&MsgGallerySurface, "Superficie"},
    {&MsgGalleryContour, "Contorno"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Punto 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Anillo"},
    {&MsgCursor, "Cursor"},
    {&MsgGalleryBar3D, "Barra 3D"},
    {&MsgGalleryBigCandle, "Vela grande"},
    {&MsgGalleryLinePoint, "Línea y punto"},
    {&MsgGalleryHistogram, "Histograma"},
    {&MsgGalleryWaterFall, "Cascada"},
    {&MsgGalleryWindRose, "Rosa de los vientos"},
    {&MsgGalleryClock, "Reloj"},
    {&MsgGalleryColorGrid, "Rejilla de color"},
    {&MsgGalleryBoxPlot, "Diagrama de caja"},
    {&MsgGalleryHorizBoxPlot, "Diagrama de caja\rhorizontal"},
    {&MsgGalleryBarJoin, "Barras unidas"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pirámide"},
    {&MsgGalleryMap, "Mapa"},
    {&MsgPolynomialDegreeRange, "El grado del polinomio debe estar entre 1 y 20"},
    {&MsgAnswerVectorIndexRange, "El índice del vector de respuesta debe estar entre 1 y %d"},
    {&MsgCannotProcessFitting, "No se puede calcular el ajuste"},
    {&MsgPeriodNegative, "El periodo debe ser >= 0"},
    {&MsgExpAverageWeightRange, "El peso de la media exponencial debe estar entre 0 y 1"},
    {&MsgGalleryErrorBar, "Barra de error"},
    {&MsgGalleryError, "Error"},
    {&MsgGalleryHighLow, "Máximo-mínimo"},
    {&MsgFunctionMomentum, "Momento"},
    {&MsgFunctionMomentumDivision, "División\rdel momento"},
    {&MsgFunctionExpAverage, "Media\rexponencial"},
    {&MsgFunctionMovingAverage, "Media\rmóvil"},
    {&MsgFunctionExpMovingAverage, "Media móvil\rexp."},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Ajuste de curva"},
    {&MsgFunctionTrend, "Tendencia"},
    {&MsgFunctionExpTrend, "Tendencia\rexponencial"},
    {&MsgFunctionLogTrend, "Tendencia\rlogarítmica"},
    {&MsgFunctionCumulative, "Acumulado"},
    {&MsgFunctionStdDeviation, "Desviación\rtípica"},
    {&MsgFunctionBollinger, "Bandas de\rBollinger"},
    {&MsgFunctionRMS, "Media\rcuadrática"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Estocástico"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Recuento"},
    {&MsgOpenChartFile, "Abrir Plotvane..."},
    {&MsgSaveChartFile, "Guardar Plotvane..."},
    {&MsgChartFilesDescription, "Archivos de Plotvane Qen"},
    {&MsgGalleryPageOther, "Otros"},
    {&MsgGalleryPageStats, "Estadísticas"},
    {&MsgSeriesEditorFormNotFound, "No se encuentra el formulario del editor de series: %s"},
    {&MsgValueListDate, "Fecha"},
    {&MsgValueListOpen, "Apertura"},
    {&MsgValueListHigh, "Máximo"},
    {&MsgValueListLow, "Mínimo"},
    {&MsgValueListClose, "Cierre"},
    {&MsgValueListOffset, "Desplazamiento"},
    {&MsgValueListStdError, "Error estándar"},
    {&MsgGalleryGrid3D, "Rejilla 3D"},
    {&MsgBezierPointsInvalid, "El número de puntos Bézier debe ser > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Editar"},
    {&MsgCommanderPrint, "Imprimir"},
    {&MsgCommanderCopy, "Copiar"},
    {&MsgCommanderSave, "Guardar"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotación: %d° Elevación: %d°"},
    {&MsgCommanderRotate, "Girar"},
    {&MsgCommanderOffsetStatus, "Desplaz. horiz.: %d Desplaz. vert.: %d"},
    {&MsgCommanderMove, "Mover"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Profundidad"},
    {&MsgCommanderChart, "Gráfico"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Arrastre %s para girar"},
    {&MsgCommanderDragMove, "Arrastre %s para mover"},
    {&MsgCommanderDragZoom, "Arrastre %s para hacer zoom"},
    {&MsgCommanderDragDepth, "Arrastre %s para cambiar el 3D"},
    {&MsgCommanderDragZoomScroll, "Arrastre con el botón izquierdo para ampliar y con el derecho para desplazar"},
    {&MsgCommanderDragPieSlice, "Arrastre una porción de la tarta para separarla"},
    {&MsgCommanderSliceStatus, "Porción: %d Separada: %d %%"},
    {&MsgTriSurfacePointsMinimum, "El número de puntos debe ser >= 4"},
    {&MsgTriSurfaceColinear, "Todos los puntos son colineales"},
    {&MsgTriSurfaceSimilarPoints, "Puntos similares: no se puede calcular"},
    {&MsgGalleryTriSurface, "Superf. triang."},
    {&MsgAllSeries, "Todas las series"},
    {&MsgEditMenu, "Editar"},
    {&MsgGalleryPageFinancial, "Financiero"},
    {&MsgToolCursor, "Cursor"},
    {&MsgToolDragMarks, "Arrastrar marcas"},
    {&MsgToolAxisArrows, "Flechas de eje"},
    {&MsgToolDrawLine, "Dibujar línea"},
    {&MsgToolNearestPoint, "Punto más cercano"},
    {&MsgToolColorBand, "Banda de color"},
    {&MsgToolColorLine, "Línea de color"},
    {&MsgToolRotate, "Girar"},
    {&MsgToolImage, "Imagen"},
    {&MsgToolMarkTips, "Sugerencias de marcas"},
    {&MsgToolAnnotation, "Anotación"},
    {&MsgCannotDeleteAncestor, "No se puede eliminar un antecesor"},
    {&MsgLoadMenu, "Cargar..."},
    {&MsgChartCaption, "Gráfico"},
    {&MsgChartSeriesCaption, "Series del gráfico"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Cambiar entre 2D y 3D"},
    {&MsgActionActiveCaption, "&Activa"},
    {&MsgActionActiveHint, "Mostrar u ocultar la serie"},
    {&MsgActionEditHint, "Editar el gráfico"},
    {&MsgActionEditCaption, "&Editar..."},
    {&MsgActionCopyHint, "Copiar al portapapeles"},
    {&MsgActionCopyCaption, "&Copiar"},
    {&MsgActionPrintHint, "Vista preliminar del gráfico"},
    {&MsgActionPrintCaption, "Im&primir..."},
    {&MsgActionAxesHint, "Mostrar u ocultar los ejes"},
    {&MsgActionAxesCaption, "E&jes"},
    {&MsgActionGridsHint, "Mostrar u ocultar las rejillas"},
    {&MsgActionGridsCaption, "&Rejillas"},
    {&MsgActionLegendHint, "Mostrar u ocultar la leyenda"},
    {&MsgActionLegendCaption, "&Leyenda"},
    {&MsgActionEditSeriesHint, "Editar la serie"},
    {&MsgActionMarksHint, "Mostrar u ocultar las marcas de la serie"},
    {&MsgActionMarksCaption, "&Marcas"},
    {&MsgActionSaveHint, "Guardar el gráfico"},
    {&MsgActionSaveCaption, "&Guardar..."},
    {&MsgSubGalleryBar, "Barra"},
    {&MsgSubGalleryNoOpen, "Sin apertura"},
    {&MsgSubGalleryNoClose, "Sin cierre"},
    {&MsgSubGalleryNoHigh, "Sin máximo"},
    {&MsgSubGalleryNoLow, "Sin mínimo"},
    {&MsgSubGalleryColorRange, "Intervalo de color"},
    {&MsgSubGalleryWireframe, "Malla"},
    {&MsgSubGalleryDotFrame, "Marco punteado"},
    {&MsgSubGalleryPositions, "Posiciones"},
    {&MsgSubGalleryNoGrid, "Sin rejilla"},
    {&MsgSubGalleryNoPoint, "Sin punto"},
    {&MsgSubGalleryNoLine, "Sin línea"},
    {&MsgSubGalleryLabels, "Etiquetas"},
    {&MsgSubGalleryNoCircle, "Sin círculo"},
    {&MsgSubGalleryLines, "Líneas"},
    {&MsgSubGalleryBorder, "Borde"},
    {&MsgValueListResistance, "Resistencia"},
    {&MsgValueListReactance, "Reactancia"},
    {&MsgColumn, "Columna"},
    {&MsgSeparator, "Separador"},
    {&MsgFunnelSegment, "Segmento "},
    {&MsgGalleryFunnel, "Embudo"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Supera la cuota"},
    {&MsgFunnelWithinQuota, " dentro de la cuota"},
    {&MsgFunnelBelowQuota, " o más por debajo de la cuota"},
    {&MsgGalleryCalendar, "Calendario"},
    {&MsgGalleryDeltaPoint, "Punto delta"},
    {&MsgGalleryImagePoint, "Punto imagen"},
    {&MsgGalleryImageBar, "Barra imagen"},
    {&MsgTextFieldIndexInvalid, "SeriesText: el índice del campo debe ser mayor que cero."},
    {&MsgSubGalleryOrigin, "Origen"},
    {&MsgSubGalleryTransparency, "Transparencia"},
    {&MsgBox, "Caja"},
    {&MsgExtremeOutliers, "AtípExt"},
    {&MsgMildOutliers, "AtípLev"},
    {&MsgToolPageNumber, "Número de página"},
    {&MsgTextFileSource, "Archivo de texto"},
    {&MsgToolDragPoint, "Arrastrar punto"},
    {&MsgValueListOpportunity, "Oportunidades"},
    {&MsgValueListQuote, "Cuotas"},
    {&MsgFunctionSmoothing, "Suavizado"},
    {&MsgFunctionCrossPoints, "Puntos de cruce"},
    {&MsgToolGridTranspose, "Transponer rejilla 3D"},
    {&MsgFunctionCompression, "Compresión"},
    {&MsgToolExtraLegend, "Leyenda adicional"},
    {&MsgFunctionCLV, "Valor de posición\rdel cierre"},
    {&MsgFunctionOBV, "Volumen\racumulado"},
    {&MsgFunctionCCI, "Índice\rCCI"},
    {&MsgFunctionPVO, "Oscilador\rde volumen"},
    {&MsgToolSeriesAnimation, "Animación de series"},
    {&MsgGalleryPointFigure, "Punto y figura"},
    {&MsgUp, "Arriba"},
    {&MsgDown, "Abajo"},
    {&MsgToolGanttDrag, "Arrastrar Gantt"},
    {&MsgXmlFileSource, "Archivo XML"},
    {&MsgToolGridBand, "Bandas de rejilla"},
    {&MsgFunctionPerformance, "Rendimiento"},
    {&MsgGalleryGauge, "Indicador"},
    {&MsgGalleryPageGauges, "Indicadores"},
    {&MsgValueListEndZ, "Z final"},
    {&MsgGalleryVector3D, "Vector 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torre"},
    {&MsgSubGallerySingleColor, "Color único"},
    {&MsgSubGalleryCover, "Cubierta"},
    {&MsgSubGalleryCone, "Cono"},
    {&MsgConnection, "&Conexión:"},
    {&MsgToolPieSlices, "Porciones de tarta"},
};

}  // namespace

// This has to follow both arrays, because a name must be declared before expanded code can use it.
// The arrays sit in an unnamed namespace and so have internal linkage: code in another source file
// cannot name them, and this line is the only place here that can connect them to the rest of the
// program. It stands outside that namespace so that what it defines is not confined to this source
// file in the same way. Spanish is the stem shared by SpanishTableText and SpanishMessages, so
// keep the argument and both array names in step when renaming.
PLOTVANE_DEFINE_LANGUAGE(Spanish, false, true)
