/*
 * Supplies the Portuguese texts of a charting library as two constant data sets and hands them
 * over through one macro at the end. The first set is a single raw string with one KEY=Translation
 * pair per line, looked up by English wording; the second is an array that ties each text to the
 * address of one message object. Both sit in an unnamed namespace, so no other source file can
 * name them, and the macro line must stay below them. In the raw string a line break ends an entry
 * and backslashes stay literal, so an escape such as \r works only in the array.
 */
#include "JovPortuguese.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char PortugueseTableText[] = R"TABLE(LABELS=Etiquetas
DATASET=Conjunto de dados
APPLY=Aplicar
CLOSE=Fechar
OK=OK
(NONE)=(nenhum)
2D=2D
3 DIMENSIONS=3 dimensões
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Anterior
ABOVE=Acima
ACTIVE=Ativo
ACUMULATE=Acumular
ADD=Adicionar
ADJUST FRAME=Ajustar moldura
ALIAS=Alias
ALIGNMENT=Alinhamento
ALL=Todos
ALL POINTS=Todos os pontos
ALL SERIES VISIBLE=Todas as séries visíveis
ALLOW=Permitir
ALLOW DRAG=Permitir arrastar
ALLOW MOVE=Permitir mover
ALLOW RESIZE=Permitir redimensionar
ALLOW SCROLL=Permitir deslocar
AMBIENT LIGHT=Luz ambiente
ANGLE=Ângulo
ANGLE INCREMENT=Incremento do ângulo
ANIMATED=Animado
ARABIC=Árabe
AREA=Área
AREA LINES=Linhas de área
ARROW=Seta
ARROW HEAD=Ponta da seta
ARROW HEIGHT=Altura da seta
ARROW WIDTH=Largura da seta
ARROWS=Setas
AS BITMAP=Como mapa de bits
ASCENDING=Ascendente
AT LABELS ONLY=Só nas etiquetas
AUTO=Auto
AUTO MARK POSITION=Posição automática das marcas
AUTOMATIC=Automático
AVAILABLE=Disponíveis
AVAILABLE LANGUAGES=Idiomas disponíveis
AVERAGE=Média
AVG=Média
AXES=Eixos
AXIS=Eixo
AXIS CENTER=Centro do eixo
AXIS INCREMENT=Incremento do eixo
AXIS MAXIMUM=Máximo do eixo
AXIS MAXIMUM AND MINIMUM=Máximo e mínimo do eixo
AXIS MINIMUM=Mínimo do eixo
AXIS ORIGIN=Origem do eixo
BACK=Posterior
BACK DIAG. SMALL=Diag. inversa pequena
BACK DIAGONAL=Diagonal inversa
BACK IMAGE=Imagem de fundo
BACKGROUND=Fundo
BALANCE=Balanço
BAND 1=Banda 1
BAND 2=Banda 2
BAR=Barra
BAR SIDE MARGINS=Margens laterais da barra
BEHIND=Atrás
BELOW=Abaixo
BELOW %=Abaixo de %
BELOW VALUE=Abaixo do valor
BEVEL=Bisel
BEVEL INNER=Bisel interior
BEVEL OUTER=Bisel exterior
BI-MONTHLY=Bimestral
BINARY=Binário
BORDER=Limite
BORDER EDITOR=Editor de limites
BORDERS=Limites
BOTH=Ambos
BOTTOM=Em baixo
BOTTOM TOP=De baixo para cima
BOX PLOT=Diagrama de caixa
BOX SIZE=Tamanho da caixa
BRAZILIAN=Brasileiro
BROWSE=Procurar
BRUSH=Pincel
BUBBLE=Bolha
BUTTON=Botão
C=C
C LABELS=Etiquetas C
C PEN=Caneta C
CALC=Calcular
CALCULATE USING=Calcular com
CALCULATION=Cálculo
CALLOUT=Chamada
CANCEL=Cancelar
CANDLE=Vela
CANDLE WIDTH=Largura da vela
CASE SENSITIVE=Diferenciar maiúsculas
CATALAN=Catalão
CENTER=Centro
CENTERED=Centrado
CHANGE=Alterar
CHART=Gráfico
CHART FROM TEMPLATE (*.JOV FILE)=Gráfico a partir de modelo (ficheiro *.jov)
CHART PREVIEW=Pré-visualização do gráfico
CHART TOOLS GALLERY=Galeria de ferramentas
CHECK BOXES=Caixas de verificação
CHINESE SIMP.=Chinês simpl.
CHINESE TRAD.=Chinês trad.
CHOOSE A LANGUAGE=Escolha um idioma
CHOOSE THE DESIRED CHART TYPE=Escolha o tipo de gráfico
CIRCLE=Círculo
CIRCLED=Em círculo
CLICK=Clique
CLICKABLE=Clicável
CLIP POINTS=Recortar pontos
CLIPPED=Recortado
CLOCK=Relógio
CLOCKWISE=Sentido horário
CLONE=Clonar
CLOSE CIRCLE=Fechar círculo
COLON=Dois pontos
COLOR=Cor
COLOR EACH=Variar cores
COLOR EACH LINE=Cor para cada linha
COLORS=Cores
COMMA=Vírgula
COMMANDER TEXT HINTS=Sugestões de texto
COMPLETE R.M.S.=R.M.S. completo
CONE=Cone
CONFIGURE PLOTVANE COMMANDER=Configurar a barra de comandos do Plotvane
CONNECTING LINES=Linhas de ligação
CONSTANT=Constante
CONTINUOUS=Contínuo
COPY=Copiar
COUNT=Contagem
COVER=Cobertura
CROSS=Cruz
CROSS SMALL=Cruz pequena
CUBE=Cubo
CURRENT PAGE LEGEND=Legenda da página atual
CURSOR=Cursor
CUSTOM=Personalizado
CYLINDER=Cilindro
DAILY (NONE)=Diário (nenhum)
DANISH=Dinamarquês
DARK 3D=3D escuro
DARK BAR 3D SIDES=Lados 3D da barra escuros
DARK BORDER=Limite escuro
DASH=Traço
DASH DOT=Traço ponto
DASH DOT DOT=Traço ponto ponto
DATA=Dados
DATA SOURCE=Origem de dados
DATABASE CHART=Gráfico de base de dados
DATE=Data
DATETIME=Data e hora
DATETIME PERIOD=Período de data e hora
DAY=Dia
DAYS=Dias
DEFAULT=Predefinido
DEFAULT ALIGNMENT=Alinhamento predefinido
DEFAULT BORDER=Limite predefinido
DEFAULT COLOR=Cor predefinida
DELAY=Atraso
DELETE=Eliminar
DELETE ROW=Eliminar linha
DELIMITER=Delimitador
DEPTH=Profundidade
DESCENDING=Descendente
DESIRED INCREMENT=Incremento pretendido
DETAIL=Detalhe
DEVIATION=Desvio
DIAG. CROSS SMALL=Cruz diag. pequena
DIAG. SMALL=Diag. pequena
DIAGONAL=Diagonal
DIAGONAL CROSS=Cruz diagonal
DIAMOND=Losango
DIF. LIMIT=Limite dif.
DIRECTION=Direção
DISTANCE=Distância
DIVIDING LINES=Linhas divisórias
DOT=Ponto
DOTFRAME=Moldura pontilhada
DOWN=Para baixo
DOWN CLOSE=Fecho em baixa
DOWN TRIANGLE=Triângulo para baixo
DRAG IMAGE=Arrastar imagem
DRAG REPAINT=Redesenhar ao arrastar
DRAG STYLE=Estilo de arrasto
DRAW 3D=Desenhar em 3D
DRAW ALL=Desenhar tudo
DRAW BEHIND=Desenhar atrás
DRAW EVERY=Desenhar a cada
DRAW LINE=Desenhar linha
DRAW STYLE=Estilo de desenho
DRAWING MODE=Modo de desenho
DUTCH=Neerlandês
E=E
EDIT=Editar
EDIT LEGEND=Editar legenda
ELEVATION=Elevação
ELLIPSE=Elipse
ENABLE DRAWING=Permitir desenhar
ENABLE PIE EXPLODING=Permitir destacar fatias
ENABLE SELECT=Permitir selecionar
END=Fim
END %=Fim %
END POINT=Ponto final
END VALUE=Valor final
ENGLISH=Inglês
ENTER DATE=Introduza a data
ENTER TIME=Introduza a hora
ERROR=Erro
ERROR WIDTH=Largura do erro
EVERY NUMBER OF POINTS=Por número de pontos
EVERY RANGE=Por intervalo
EXACT DATE TIME=Data e hora exatas
EXCEL=Excel
EXECUTE !=Executar!
EXP. LINE=Linha exp.
EXPLODE=Destacar
EXPLODE BIGGEST=Destacar a maior
EXPONENTIAL=Exponencial
EXPORT=Exportar
EXPORT DIALOG=Exportar
EXTENDED=Alargado
FACTOR=Fator
FAST LINE=Linha rápida
FIELDS=Campos
FIFTEEN MINUTES=Quinze minutos
FIFTEEN SECONDS=Quinze segundos
FILE=Ficheiro
FILE SIZE=Tamanho do ficheiro
FILL 10%=Preenchimento 10%
FILL 20%=Preenchimento 20%
FILL 40%=Preenchimento 40%
FILL 60%=Preenchimento 60%
FILL 80%=Preenchimento 80%
FINANCIAL=Financeiro
FINNISH=Finlandês
FIRST=Primeiro
FIVE MINUTES=Cinco minutos
FIVE SECONDS=Cinco segundos
FLAT=Plano
FOCUS=Foco
FOLLOW MOUSE=Seguir o rato
FONT=Tipo de letra
FONT 3D DEPTH=Profundidade 3D da letra
FONT OUTLINES=Contornos da letra
FONT SERIES COLOR=Letra com a cor da série
FOOT=Rodapé
FORMAT=Formato
FORMATS=Formatos
FOUR MONTHS=Quatro meses
FRAME=Moldura
FRENCH=Francês
FROM BOTTOM LEFT=Do canto inferior esquerdo
FROM CENTER=Do centro
FROM TOP LEFT=Do canto superior esquerdo
FULL REPAINT=Redesenho completo
FUNCTION=Função
FUNCTIONS=Funções
GALICIAN=Galego
GALLERY=Galeria
GANTT=Gantt
GENERAL=Geral
GERMAN=Alemão
GLOBAL=Global
GRADIENT=Gradação
GRADIENT EDITOR=Editor de gradação
GRAY SCALE=Escala de cinzentos
GRID=Grelha
GRID 3D=Grelha 3D
GRID 3D SERIES=Séries de grelha 3D
GRID SIZE=Tamanho da grelha
GROUP=Grupo
GROUP BY=Agrupar por
GROUP SLICES=Agrupar fatias
HALF MONTH=Meio mês
HEAD=Cabeça
HEADER=Cabeçalho
HEBREW=Hebraico
HEIGHT=Altura
HEIGHT 3D=Altura 3D
HELP=Ajuda
HIGH=Máximo
HIGH-LOW=Máximo-mínimo
HISTOGRAM=Histograma
HOLE %=Orifício %
HORIZ=Horiz.
HORIZ. LINE=Linha horiz.
HORIZ. OFFSET=Desloc. horiz.
HORIZ. SIZE=Tamanho horiz.
HORIZ. SMALL=Horiz. pequena
HORIZONTAL=Horizontal
HORIZONTAL AREA=Área horizontal
HORIZONTAL AXIS=Eixo horizontal
HORIZONTAL BAR=Barra horizontal
HORIZONTAL LINE=Linha horizontal
HOUR=Hora
HOURS=Horas
HTML TABLE=Tabela HTML
HUNGARIAN=Húngaro
IGNORE NULLS=Ignorar nulos
IMAG. SYMBOL=Símbolo imag.
IMAGE=Imagem
INCLUDE=Incluir
INCLUDE NULL VALUES=Incluir valores nulos
INCLUDE SERIES DATA=Incluir dados das séries
INCREMENT=Incremento
INDONESIAN=Indonésio
INFLATE MARGINS=Alargar margens
INNER=Interior
INSERT=Inserir
INSIDE=Dentro
INTENSITY=Intensidade
INTER-CHAR SPACING=Espaço entre caracteres
INTERPOLATE=Interpolar
INVERT. PYRAMID=Pirâmide invert.
INVERT. TRIANGLE=Triângulo invert.
INVERTED=Invertido
INVERTED SCROLL=Deslocamento invertido
IRREGULAR=Irregular
ITALIAN=Italiano
JAPANESE=Japonês
JOIN=Unir
JOVFONT EDITOR=Editor de tipo de letra
JOVOPENGL EDITOR=Editor de OpenGL
JOVPREVIEW EDITOR=Editor de pré-visualização
KEEP ASPECT RATIO=Manter proporções
KOREAN=Coreano
LABEL=Etiqueta
LABEL AND PERCENT=Etiqueta e percentagem
LABEL AND PERCENT TOTAL=Etiqueta e percentagem do total
LABEL AND VALUE=Etiqueta e valor
LABEL ON AXIS=Etiqueta no eixo
LANDSCAPE=Horizontal
LAST=Último
LAST VALUES=Últimos valores
LEFT=Esquerda
LEFT AND RIGHT=Esquerda e direita
LEFT BOTTOM=Esquerda em baixo
LEFT PERCENT=Percentagem à esquerda
LEFT RIGHT=Esquerda-direita
LEFT TOP=Esquerda em cima
LEFT TRIANGLE=Triângulo esquerdo
LEFT VALUE=Valor à esquerda
LEGEND=Legenda
LEGEND EVERY=Legenda a cada
LEGEND STYLE=Estilo da legenda
LEN=Compr.
LENGTH=Comprimento
LEVEL=Nível
LEVELS=Níveis
LEVELS POSITION=Posição dos níveis
LIGHT 0=Luz 0
LIGHT 1=Luz 1
LIGHT 2=Luz 2
LINE=Linha
LINE MODE=Modo de linha
LINES=Linhas
LOAD=Carregar
LOG BASE=Base log.
LOGARITHMIC=Logarítmico
LOW=Mínimo
LOWER=Inferior
LOWERED=Rebaixado
MACD=MACD
MANUAL=Manual
MARGIN=Margem
MARGINS=Margens
MARGINS (%)=Margens (%)
MARK=Marca
MARKS=Marcas
MAXIMUM=Máximo
MEDIAN=Mediana
MIDDLE=Meio
MIN. SEPARATION %=Separação mín. %
MINIMUM=Mínimo
MINIMUM PIXELS=Píxeis mínimos
MINOR=Secundárias
MINUTES=Minutos
MONTH=Mês
MONTHLY=Mensal
MONTHS=Meses
MORE=Mais
MOUSE ACTION=Ação do rato
MOUSE BUTTON=Botão do rato
MOVE=Mover
MSEC.=ms
MULTI LINE=Várias linhas
MULTI-LINE=Várias linhas
MULTIPLE AREAS=Áreas múltiplas
MULTIPLE BAR=Barras múltiplas
NATIVE=Nativo
NEW=Novo
NEXT=Seguinte
NEXT >=Seguinte >
NO LIMIT DRAG=Arrastar sem limite
NO MIDDLE=Sem meio
NON DATABASE CHART=Gráfico sem base de dados
NONE=Nenhum
NORMAL=Normal
NORWEGIAN=Norueguês
NOTHING=Nada
NUM. POINTS=N.º de pontos
NUMBER=Número
NUMBER OF HEADER LINES=Número de linhas de cabeçalho
NUMBER OF POINTS=Número de pontos
NUMBER OF SAMPLE VALUES=Número de valores de exemplo
OF=de
OFFSET=Deslocamento
OFFSET %=Deslocamento %
ONE DAY=Um dia
ONE HOUR=Uma hora
ONE MILLISECOND=Um milissegundo
ONE MINUTE=Um minuto
ONE MONTH=Um mês
ONE SECOND=Um segundo
ONE WEEK=Uma semana
ONE YEAR=Um ano
OPEN CLOSE=Abertura e fecho
OPEN PLOTVANE TEMPLATE FILE FROM=Abrir modelo do Plotvane a partir de
OPTIONS=Opções
ORIENTATION=Orientação
ORIGIN=Origem
ORTHOGONAL=Ortogonal
OTHER=Outros
OTHER SIDE=Outro lado
OUTLINE=Contorno
OUTLINE GRADIENT=Gradação do contorno
OVERLAP=Sobreposição
PAGING=Paginação
PALE=Pálido
PALETTE=Paleta
PANEL=Painel
PANEL EDITOR=Editor do painel
PATTERN=Padrão
PATTERN COLOR EDITOR=Editor da cor do padrão
PATTERNS=Padrões
PEN=Caneta
PERCENT=Percentagem
PERCENT TOTAL=Percentagem do total
PERCENTAGE=Percentagem
PERCENTS=Percentagens
PERIOD=Período
PERIOD 1=Período 1
PERIOD 2=Período 2
PERIOD 3=Período 3
PERSISTENT=Persistente
PERSPECTIVE=Perspetiva
PICTURE=Imagem
PIE=Circular
PIE SERIES=Séries circulares
PIXELS=Píxeis
PLAIN=Simples
PLOTVANE GALLERY=Galeria do Plotvane
PLOTVANE PRINT PREVIEW=Pré-visualização do Plotvane
PLOTVANE QEN GALLERY=Galeria do Plotvane Qen
PLOTVANE WIZARD=Assistente do Plotvane
POINT=Ponto
POINT  FIGURE=Ponto e figura
POINT COLORS=Cores dos pontos
POINT INDEX=Índice do ponto
POINT LABELS=Etiquetas dos pontos
POINTER=Ponteiro
POINTS=Pontos
POINTS PER PAGE=Pontos por página
POLAR=Polar
POLISH=Polaco
PORTRAIT=Vertical
PORTUGUESE=Português
POSITION=Posição
POSITION %=Posição %
POSITION OFFSET %=Deslocamento da posição %
POST=Gravar
PREVIEW=Pré-visualização
PRINT=Imprimir
PRINT PREVIEW=Pré-visualizar impressão
PRINTER=Impressora
PRIOR=Anterior
PROPORTIONAL=Proporcional
PYRAMID=Pirâmide
QUARTER=Trimestre
QUARTERLY=Trimestral
R LABELS=Etiquetas R
R PEN=Caneta R
RADIAL=Radial
RADIAL OFFSET=Deslocamento radial
RADIUS=Raio
RADIUS INCREMENT=Incremento do raio
RAISED=Elevado
RANDOM=Aleatório
RANGE=Intervalo
RECT. GRADIENT=Gradação ret.
RECTANGLE=Retângulo
REMOVE CUSTOM COLORS=Remover cores personalizadas
RESET MARGINS=Repor margens
RESET POSITIONS=Repor posições
RESIZE CHART=Redimensionar gráfico
RESIZE PIXELS TOLERANCE=Tolerância em píxeis
REVERSAL AMOUNT=Valor de inversão
RIGHT=Direita
RIGHT BOTTOM=Direita em baixo
RIGHT LEFT=Direita-esquerda
RIGHT PERCENT=Percentagem à direita
RIGHT TOP=Direita em cima
RIGHT TRIANGLE=Triângulo direito
RIGHT VALUE=Valor à direita
ROMAN=Romano
ROTATED=Rodado
ROTATION=Rotação
ROUND=Redondo
ROUND BORDER=Limite arredondado
ROUND FIRST=Arredondar primeiro
ROUND FRAME=Moldura arredondada
ROUND RECTANGLE=Retângulo arredondado
RUSSIAN=Russo
SAVE=Guardar
SCALE LAST PAGE=Ajustar a última página
SCALES=Escalas
SCROLL=Deslocar
SECONDS=Segundos
SELECT A CHART STYLE=Selecione um estilo de gráfico
SELECT A DATABASE TABLE=Selecione uma tabela da base de dados
SELECT A TEXT LABELS FIELD=Selecione um campo para as etiquetas
SELECT THE DESIRED FIELDS TO CHART=Selecione os campos a representar
SELECTED=Selecionados
SELF STACK=Autoempilhado
SEND=Enviar
SEPARATION=Separação
SEPARATOR=Separador
SERIES=Séries
SERIES DATASOURCE TEXT EDITOR=Editor de origem de dados de texto
SERIES NAMES=Nomes das séries
SERIES VALUES=Valores das séries
SETUP=Configurar
SHADOW=Sombra
SHADOW EDITOR=Editor de sombra
SHAPE=Forma
SHAPES=Formas
SHININESS=Brilho
SHOW CLOSE=Mostrar fecho
SHOW COLORS=Mostrar cores
SHOW IMAGE=Mostrar imagem
SHOW IN LEGEND=Mostrar na legenda
SHOW LABELS=Mostrar etiquetas
SHOW LEGEND=Mostrar legenda
SHOW MARKS=Mostrar marcas
SHOW MONTHS=Mostrar meses
SHOW NEXT BUTTON=Mostrar botão Seguinte
SHOW OPEN=Mostrar abertura
SHOW PAGE NUMBER=Mostrar número da página
SHOW PREVIOUS BUTTON=Mostrar botão Anterior
SHOW TODAY=Mostrar hoje
SHOW WEEKDAYS=Mostrar dias da semana
SHOW X VALUES=Mostrar valores X
SIDE=Lado a lado
SIDE ALL=Todos lado a lado
SIDE BRUSH=Pincel lateral
SIDE LINES=Linhas laterais
SINGLE=Único
SIX HOURS=Seis horas
SIX MONTHS=Seis meses
SIZE=Tamanho
SIZE %=Tamanho %
SLOVENE=Esloveno
SMALL DOT=Ponto pequeno
SMITH=Smith
SMOOTH=Suave
SMOOTH PALETTE=Paleta suave
SMOOTH SHADING=Sombreado suave
SNAP=Encaixar
SOLID=Sólido
SORT=Ordenar
SORT BY=Ordenar por
SOURCE=Origem
SOURCE SERIES=Séries de origem
SPACE=Espaço
SPANISH=Espanhol
SQLITE=SQLite
SQUARE=Quadrado
SQUARED=Formato quadrado
STACK=Empilhamento
STACK 100%=Empilhamento 100%
STACK GROUP=Grupo de empilhamento
STACKED=Empilhado
STACKED 100%=Empilhado 100%
STAIRS=Escada
STANDARD=Padrão
STAR=Estrela
START=Início
START %=Início %
START AT MIN. VALUE=Começar no valor mín.
START VALUE=Valor inicial
START X=X inicial
STATS=Estatísticas
STEP=Passo
STEPS=Passos
STICK=Vela
STRETCH=Esticar
STRONG=Forte
STYLE=Estilo
SUBFOOT=Sub-rodapé
SUBTITLE=Subtítulo
SUM=Soma
SUNDAY=Domingo
SWAP=Trocar
SWEDISH=Sueco
SYMBOLS=Símbolos
T=T
TAB=Tabulação
TABLE=Tabela
TEN MINUTES=Dez minutos
TEN SECONDS=Dez segundos
TEXT=Texto
TEXT ALIGNMENT=Alinhamento do texto
TEXT SIZE=Tamanho do texto
TEXT STYLE=Estilo do texto
THIRTY MINUTES=Trinta minutos
THIRTY SECONDS=Trinta segundos
THREE DAYS=Três dias
THREE MONTHS=Três meses
TICKS=Divisões
TILE=Mosaico
TILED=Em mosaico
TIME=Hora
TITLE=Título
TITLES=Títulos
TODAY=Hoje
TOOLS=Ferramentas
TOP=Em cima
TOP AND BOTTOM=Em cima e em baixo
TOP BOTTOM=De cima para baixo
TOTAL ANGLE=Ângulo total
TRAILING=Últimos
TRAILING DAYS=Últimos dias
TRANSPARENCY=Transparência
TRANSPARENT=Transparente
TRANSPOSE NOW=Transpor agora
TRIANGLE=Triângulo
TURKISH=Turco
TWELVE HOURS=Doze horas
TWO DAYS=Dois dias
TWO HOURS=Duas horas
TWO MONTHS=Dois meses
UKRAINIAN=Ucraniano
UNITS=Unidades
UP=Para cima
UP CLOSE=Fecho em alta
UPPER=Superior
UPPERCASE=Maiúsculas
USE ORIGIN=Usar origem
USE PALETTE MINIMUM=Usar mínimo da paleta
VALUE=Valor
VALUE SOURCE=Origem do valor
VALUES=Valores
VALUES FORMAT=Formato dos valores
VERT=Vert.
VERT. OFFSET=Desloc. vert.
VERT. SIZE=Tamanho vert.
VERT. SPACING=Espaçamento vert.
VERTICAL=Vertical
VERTICAL AXIS=Eixo vertical
VERTICAL LINE=Linha vertical
VERTICAL POSITION=Posição vertical
VERTICAL SMALL=Vertical pequena
VIEW MARGINS=Ver margens
VISIBLE=Visível
VISIBLE WALLS=Paredes visíveis
VOLUME=Volume
VOLUME SERIES=Séries de volume
WALLS=Paredes
WEB URL=Endereço web
WEEK=Semana
WEEKDAY=Dia da semana
WEEKDAYS=Dias da semana
WEEKLY=Semanal
WEIGHT=Peso
WEIGHTED=Ponderado
WEIGHTED BY INDEX=Ponderado por índice
WHISKER=Bigode
WIDTH=Largura
WIDTH %=Largura %
WIDTH UNITS=Unidades da largura
WIND ROSE=Rosa dos ventos
WIREFRAME=Aramado
WITHIN=Dentro de
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X e percentagem
X AND VALUE=X e valor
X AND Y VALUES=Valores X e Y
X VALUE=Valor X
XML=XML
XYZ SERIES=Séries XYZ
Y=Y
YEAR=Ano
YEARLY=Anual
Z=Z
Z %=Z %
ZIG ZAG=Ziguezague
ZOOM=Zoom
ZOOM TEXT=Ampliar texto
ENHANCED=Melhorado)TABLE";

// Each row names its target by address, so one Portuguese word can serve several messages:
// "Máximo" appears for MsgMaximum, MsgFunctionHigh and MsgValueListHigh. Placeholders must keep
// the number, type and order the formatting code expects: in "(0 a %d)" the limit comes second,
// after the ValueIndex %d. With printf-style formatting, "Zoom: %d %%" and 50 give "Zoom: 50 %",
// whereas "##0.## %" is a number pattern with a plain percent sign. Keep \r as the line break in
// captions, & before the shortcut letter, the description|pattern pairs in file filters, and
// leading or trailing spaces as in "Segmento " and " dentro da quota".
const TLanguageMessage PortugueseMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 dos autores do Plotvane."},
    {&MsgTest, "Teste..."},
    {&MsgFirstLegendValueInvalid, "O primeiro valor da legenda tem de ser > 0"},
    {&MsgLegendColorWidthInvalid, "A largura da cor da legenda tem de ser > 0%"},
    {&MsgNoParentChartForDataSource, "Não há ParentChart para validar a DataSource"},
    {&MsgNoValidDataSource, "DataSource inválida: %s"},
    {&MsgFillSampleValuesCount, "O número de valores de FillSampleValues tem de ser > 0"},
    {&MsgDateTimeAxisLogarithmic, "Um eixo de data e hora não pode ser logarítmico"},
    {&MsgLogarithmicAxisNegative, "Os valores mínimo e máximo de um eixo logarítmico devem ser >= 0"},
    {&MsgLabelsSeparationInvalid, "A separação das etiquetas (%) tem de ser maior que 0"},
    {&MsgAxisIncrementNegative, "O incremento do eixo tem de ser >= 0"},
    {&MsgAxisMinimumAboveMaximum, "O valor mínimo do eixo tem de ser <= máximo"},
    {&MsgAxisMaximumBelowMinimum, "O valor máximo do eixo tem de ser >= mínimo"},
    {&MsgAxisLogarithmicBaseTooSmall, "A base logarítmica do eixo deve ser >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage tem de ser >= 0"},
    {&Msg3DPercentRange, "A percentagem do efeito 3D tem de estar entre %d e %d"},
    {&MsgCircularSeriesDependences, "Não são permitidas dependências circulares entre séries"},
    {&Msg16kColorsRequired, "São necessárias 16k cores ou mais para um melhor aspeto"},
    {&MsgPercentOfTotal, "%s de %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rde %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Título do eixo"},
    {&MsgAxisLabels, "Etiquetas do eixo"},
    {&MsgRefreshIntervalRange, "O intervalo de atualização tem de estar entre 0 e 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart não sou eu!"},
    {&MsgGalleryLine, "Linha"},
    {&MsgGalleryPoint, "Ponto"},
    {&MsgGalleryArea, "Área"},
    {&MsgGalleryBar, "Barra"},
    {&MsgGalleryHorizontalBar, "Barra\rhorizontal"},
    {&MsgSubGalleryStack, "Empilhamento"},
    {&MsgGalleryPie, "Circular"},
    {&MsgCircled, "Em círculo"},
    {&MsgGalleryFastLine, "Linha rápida"},
    {&MsgGalleryHorizontalLine, "Linha\rhorizontal"},
    {&MsgSampleCars, "Carros"},
    {&MsgSamplePhones, "Telefones"},
    {&MsgSampleTables, "Mesas"},
    {&MsgSampleMonitors, "Monitores"},
    {&MsgSampleLamps, "Candeeiros"},
    {&MsgSampleKeyboards, "Teclados"},
    {&MsgSampleBikes, "Bicicletas"},
    {&MsgSampleChairs, "Cadeiras"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "A editar %s"},
    {&MsgGalleryPageStandard, "Padrão"},
    {&MsgGalleryPageExtended, "Alargado"},
    {&MsgFunctions, "Funções"},
    {&MsgEditChart, "E&ditar gráfico..."},
    {&MsgPrintPreviewMenu, "&Pré-visualizar impressão..."},
    {&MsgExportChart, "E&xportar gráfico..."},
    {&MsgCustomAxes, "Eixos personalizados..."},
    {&MsgInvalidEditorClass, "%s: Classe de editor inválida: %s"},
    {&MsgHasNoEditorDialog, "%s: não tem caixa de diálogo de edição"},
    {&MsgGalleryArrow, "Seta"},
    {&MsgFinish, "&Concluir"},
    {&MsgNextButton, "&Seguinte >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Conceção"},
    {&MsgSampleTaskPrototyping, "Prototipagem"},
    {&MsgSampleTaskDevelopment, "Desenvolvimento"},
    {&MsgSampleTaskSales, "Vendas"},
    {&MsgSampleTaskMarketing, "Marketing"},
    {&MsgSampleTaskTesting, "Testes"},
    {&MsgSampleTaskManufac, "Fabrico"},
    {&MsgSampleTaskDebugging, "Depuração"},
    {&MsgSampleTaskNewVersion, "Nova versão"},
    {&MsgSampleTaskBanking, "Banca"},
    {&MsgChangeSeriesTitle, "Alterar título da série"},
    {&MsgNewSeriesTitle, "Novo título da série:"},
    {&MsgDateTime, "Data e hora"},
    {&MsgTopAxis, "Eixo superior"},
    {&MsgBottomAxis, "Eixo inferior"},
    {&MsgLeftAxis, "Eixo esquerdo"},
    {&MsgRightAxis, "Eixo direito"},
    {&MsgDeleteQuery, "Eliminar %s?"},
    {&MsgDateTimeFormat, "For&mato de data e hora:"},
    {&MsgDefault, "Predefinido: "},
    {&MsgValuesFormat, "For&mato dos valores:"},
    {&MsgMaximum, "Máximo"},
    {&MsgMinimum, "Mínimo"},
    {&MsgDesiredIncrement, "Incremento de %s pretendido"},
    {&MsgIncorrectValueReason, "Valor incorreto. Motivo: %s"},
    {&MsgEnterDaysTimeHint, "Introduza [número de dias] [hh:mm:ss]"},
    {&MsgApplyChanges, "Aplicar as alterações?"},
    {&MsgSelectedSeries, "(Séries selecionadas)"},
    {&MsgRefreshData, "&Atualizar dados"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Somar"},
    {&MsgFunctionSubtract, "Subtrair"},
    {&MsgFunctionMultiply, "Multiplicar"},
    {&MsgFunctionDivide, "Dividir"},
    {&MsgFunctionHigh, "Máximo"},
    {&MsgFunctionLow, "Mínimo"},
    {&MsgFunctionAverage, "Média"},
    {&MsgGalleryShape, "Forma"},
    {&MsgGalleryBubble, "Bolha"},
    {&MsgCopy, "Copiar"},
    {&MsgNone, "(nenhum)"},
    {&MsgPrivateDeclarations, "{ Declarações privadas }"},
    {&MsgPublicDeclarations, "{ Declarações públicas }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "O tamanho do ponteiro tem de ser maior que zero"},
    {&MsgAboutMenu, "A&cerca do Plotvane..."},
    {&MsgAdditional, "Adicional"},
    {&MsgDataControls, "Controlos de dados"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Conjunto de dados"},
    {&MsgDatasetLabel, "&Conjunto de dados:"},
    {&MsgSingleRecord, "Registo único"},
    {&MsgDataSource, "&Origem de dados:"},
    {&MsgSummary, "Resumo"},
    {&MsgFunctionPeriodNegative, "O período da função deve ser >= 0"},
    {&MsgBusiness, "Negócios"},
    {&MsgWizardTitle, "Assistente do Plotvane"},
    {&MsgClear, "&Limpar"},
    {&MsgBrowse, "P&rocurar..."},
    {&MsgConfirmCloseWizard, "Tem a certeza de que pretende fechar o Assistente do Plotvane?"},
    {&MsgFieldNotFound, "O campo %s não existe"},
    {&MsgDepthAxis, "Eixo de profundidade"},
    {&MsgOther, "Outros"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Circular"},
    {&MsgValueListBar, "Barra"},
    {&MsgValueListAngle, "Ângulo"},
    {&MsgValueListStart, "Início"},
    {&MsgValueListEnd, "Fim"},
    {&MsgValueListNextTask, "Tarefa seguinte"},
    {&MsgValueListRadius, "Raio"},
    {&MsgValueListEndX, "X final"},
    {&MsgValueListEndY, "Y final"},
    {&MsgLegend, "Legenda"},
    {&MsgTitle, "Título"},
    {&MsgFooter, "Rodapé"},
    {&MsgPeriod, "Período"},
    {&MsgPeriodRange, "Intervalo do período"},
    {&MsgCalculateEvery, "Calcular %s a cada:"},
    {&MsgSmallDots, "Pontos pequenos"},
    {&MsgInvalidChartFile, "Gráfico inválido no ficheiro *.jov"},
    {&MsgWrongChartFileFormat, "Formato de ficheiro *.jov incorreto"},
    {&MsgEmptyChartFile, "Ficheiro *.jov vazio"},
    {&MsgChartAxes, "Eixos do gráfico"},
    {&MsgChartAxesPropertiesEvents, "Propriedades e eventos dos eixos do gráfico"},
    {&MsgChartWalls, "Paredes do gráfico"},
    {&MsgChartWallsPropertiesEvents, "Propriedades e eventos das paredes do gráfico"},
    {&MsgChartTitles, "Títulos do gráfico"},
    {&MsgChartTitlesPropertiesEvents, "Propriedades e eventos dos títulos do gráfico"},
    {&MsgChart3D, "Gráfico 3D"},
    {&MsgChart3DPropertiesEvents, "Propriedades e eventos do gráfico 3D"},
    {&MsgCustom, "Personalizado "},
    {&MsgSeries, "Séries"},
    {&MsgSeriesMenu, "Séries..."},
    {&MsgPage, "Página %d de %d"},
    {&MsgBytes, "%d bytes"},
    {&MsgNavigatorHintFirst, "Primeiro"},
    {&MsgNavigatorHintPrior, "Anterior"},
    {&MsgNavigatorHintNext, "Seguinte"},
    {&MsgNavigatorHintLast, "Último"},
    {&MsgNavigatorHintInsert, "Inserir"},
    {&MsgNavigatorHintDelete, "Eliminar"},
    {&MsgNavigatorHintEdit, "Editar"},
    {&MsgNavigatorHintPost, "Gravar"},
    {&MsgNavigatorHintCancel, "Cancelar"},
    {&MsgAll, "(todos)"},
    {&MsgIndex, "Índice"},
    {&MsgText, "Texto"},
    {&MsgExportAsBitmap, "como &mapa de bits"},
    {&MsgBitmapFilter, "Mapas de bits (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "como meta&ficheiro"},
    {&MsgMetafileFilter, "Metaficheiros avançados (*.emf)|*.emf|Metaficheiros (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "A propriedade Panel não está definida no formato de exportação"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Sem limite"},
    {&MsgSubGalleryDotted, "Pontilhado"},
    {&MsgSubGalleryColors, "Cores"},
    {&MsgSubGalleryFilled, "Preenchido"},
    {&MsgSubGalleryMarks, "Marcas"},
    {&MsgSubGalleryStairs, "Escada"},
    {&MsgSubGalleryPoints, "Pontos"},
    {&MsgSubGalleryHeight, "Altura"},
    {&MsgSubGalleryHollow, "Oco"},
    {&MsgSubGalleryPoint2D, "Ponto 2D"},
    {&MsgSubGalleryTriangle, "Triângulo"},
    {&MsgSubGalleryStar, "Estrela"},
    {&MsgSubGalleryCircle, "Círculo"},
    {&MsgSubGalleryDownTri, "Triâng. abaixo"},
    {&MsgSubGalleryCross, "Cruz"},
    {&MsgSubGalleryDiamond, "Losango"},
    {&MsgSubGalleryNoLines, "Sem linhas"},
    {&MsgSubGalleryStack100Percent, "Empilhamento 100%"},
    {&MsgSubGalleryPyramid, "Pirâmide"},
    {&MsgSubGalleryEllipse, "Elipse"},
    {&MsgSubGalleryInvPyramid, "Pirâmide inv."},
    {&MsgSubGallerySides, "Lados"},
    {&MsgSubGallerySideAll, "Todos lado a lado"},
    {&MsgSubGalleryPatterns, "Padrões"},
    {&MsgSubGalleryExploded, "Destacado"},
    {&MsgSubGalleryShadow, "Sombra"},
    {&MsgSubGallerySemiPie, "Semicircular"},
    {&MsgSubGalleryRectangle, "Retângulo"},
    {&MsgSubGalleryVertLine, "Linha vert."},
    {&MsgSubGalleryHorizLine, "Linha horiz."},
    {&MsgSubGalleryLine, "Linha"},
    {&MsgSubGalleryCube, "Cubo"},
    {&MsgSubGalleryDiagCross, "Cruz diag."},
    {&MsgTempFolderNotFound, "Não foi possível encontrar a pasta temporária"},
    {&MsgTempFileNotCreated, "Não foi possível criar o ficheiro temporário"},
    {&MsgMailMapiError, "Não foi possível enviar o Plotvane por correio eletrónico. Erro MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Eliminar série: ValueIndex %d fora dos limites (0 a %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Nenhuma série selecionada"},
    {&MsgDownloadChartError, "Código de erro %d ao transferir o gráfico do URL: %s"},
    {&MsgDownloadSeriesDataError, "Código de erro %d ao transferir os dados da série do URL: %s"},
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
    {&MsgLanguage, "Idi&oma..."},
    {&MsgSubGalleryGradient, "Gradação"},
    {&MsgConfirmSave, "Pretende guardar %s?"},
    {&MsgProperty, "Propriedade"},
    {&MsgValue, "Valor"},
    {&MsgYes, "Sim"},
    {&MsgNo, "Não"},
    {&MsgImage, "(imagem)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Não é possível importar o Plotvane de %s"},
    {&MsgPrintPreviewCommand, "&Pré-visualizar impressão..."},
    {&MsgExport, "E&xportar..."},
    {&MsgImport, "&Importar..."},
    {&MsgHelp, "Aj&uda..."},
    {&MsgAboutCommand, "&Acerca do Plotvane..."},
    {&MsgDownloadError, "Plotvane: código de erro %d ao transferir: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "A DataSource do Plotvane não é uma Series nem um RecordSet"},
    {&MsgInvalidSeriesType, "Tipo de série inválido"},
    {&MsgInvalidAxisType, "Tipo de eixo inválido"},
    {&MsgConfirmDelete, "Tem a certeza de que pretende eliminar %s?"},
    {&MsgNoDefaultPrinter, "Não está instalada nenhuma impressora predefinida."},
    {&MsgPictureNotValid, "Imagem inválida"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "como &PDF"},
    {&MsgPdfFilter, "Ficheiros PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "como PostScript"},
    {&MsgPostScriptFilter, "Ficheiros PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Área\rhorizontal"},
    {&MsgSubGallerySelfStacked, "Autoempilhado"},
    {&MsgSubGalleryDarkBorder, "Limite escuro"},
    {&MsgSelectDatabaseFolder, "Selecione a pasta da base de dados"},
    {&MsgAlias, "&Alias:"},
    {&MsgGalleryPolar, "Polar"},
    {&MsgGalleryCandle, "Vela"},
    {&MsgGalleryVolume, "Volume"},
    {&MsgGallerySurface, "Superfície"},
    {&MsgGalleryContour, "Contorno"},
    {&MsgGalleryBezier, "Bézier"},
    {&MsgGalleryPoint3D, "Ponto 3D"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Anel"},
    {&MsgCursor, "Cursor"},
    {&MsgGalleryBar3D, "Barra 3D"},
    {&MsgGalleryBigCandle, "Vela grande"},
    {&MsgGalleryLinePoint, "Linha e ponto"},
    {&MsgGalleryHistogram, "Histograma"},
    {&MsgGalleryWaterFall, "Cascata"},
    {&MsgGalleryWindRose, "Rosa dos ventos"},
    {&MsgGalleryClock, "Relógio"},
    {&MsgGalleryColorGrid, "Grelha de cores"},
    {&MsgGalleryBoxPlot, "Caixa"},
    {&MsgGalleryHorizBoxPlot, "Caixa\rhorizontal"},
    {&MsgGalleryBarJoin, "Barras unidas"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Pirâmide"},
    {&MsgGalleryMap, "Mapa"},
    {&MsgPolynomialDegreeRange, "O grau do polinómio tem de estar entre 1 e 20"},
    {&MsgAnswerVectorIndexRange, "O índice do vetor de resposta tem de estar entre 1 e %d"},
    {&MsgCannotProcessFitting, "Não é possível calcular o ajuste"},
    {&MsgPeriodNegative, "O período tem de ser >= 0"},
    {&MsgExpAverageWeightRange, "O peso de ExpAverage tem de estar entre 0 e 1"},
    {&MsgGalleryErrorBar, "Barra de erro"},
    {&MsgGalleryError, "Erro"},
    {&MsgGalleryHighLow, "Máximo-mínimo"},
    {&MsgFunctionMomentum, "Momento"},
    {&MsgFunctionMomentumDivision, "Divisão do\rmomento"},
    {&MsgFunctionExpAverage, "Média\rexponencial"},
    {&MsgFunctionMovingAverage, "Média\rmóvel"},
    {&MsgFunctionExpMovingAverage, "Média móvel\rexp."},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Ajuste de curva"},
    {&MsgFunctionTrend, "Tendência"},
    {&MsgFunctionExpTrend, "Tendência\rexponencial"},
    {&MsgFunctionLogTrend, "Tendência\rlogarítmica"},
    {&MsgFunctionCumulative, "Acumulado"},
    {&MsgFunctionStdDeviation, "Desvio\rpadrão"},
    {&MsgFunctionBollinger, "Bandas de\rBollinger"},
    {&MsgFunctionRMS, "Valor quadrático\rmédio"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Estocástico"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Contagem"},
    {&MsgOpenChartFile, "Abrir Plotvane..."},
    {&MsgSaveChartFile, "Guardar Plotvane..."},
    {&MsgChartFilesDescription, "Ficheiros do Plotvane Qen"},
    {&MsgGalleryPageOther, "Outros"},
    {&MsgGalleryPageStats, "Estatísticas"},
    {&MsgSeriesEditorFormNotFound, "Não foi possível encontrar o formulário do editor de séries: %s"},
    {&MsgValueListDate, "Data"},
    {&MsgValueListOpen, "Abertura"},
    {&MsgValueListHigh, "Máximo"},
    {&MsgValueListLow, "Mínimo"},
    {&MsgValueListClose, "Fecho"},
    {&MsgValueListOffset, "Deslocamento"},
    {&MsgValueListStdError, "Erro padrão"},
    {&MsgGalleryGrid3D, "Grelha 3D"},
    {&MsgBezierPointsInvalid, "O número de pontos de Bézier deve ser > 1"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Editar"},
    {&MsgCommanderPrint, "Imprimir"},
    {&MsgCommanderCopy, "Copiar"},
    {&MsgCommanderSave, "Guardar"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Rotação: %d° Elevação: %d°"},
    {&MsgCommanderRotate, "Rodar"},
    {&MsgCommanderOffsetStatus, "Desloc. horiz.: %d Desloc. vert.: %d"},
    {&MsgCommanderMove, "Mover"},
    {&MsgCommanderZoomStatus, "Zoom: %d %%"},
    {&MsgCommanderZoom, "Zoom"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Profundidade"},
    {&MsgCommanderChart, "Gráfico"},
    {&MsgCommanderPanel, "Painel"},
    {&MsgCommanderDragRotate, "Arraste %s para rodar"},
    {&MsgCommanderDragMove, "Arraste %s para mover"},
    {&MsgCommanderDragZoom, "Arraste %s para ampliar"},
    {&MsgCommanderDragDepth, "Arraste %s para redimensionar o 3D"},
    {&MsgCommanderDragZoomScroll, "Arraste com o botão esquerdo para ampliar e com o direito para deslocar"},
    {&MsgCommanderDragPieSlice, "Arraste uma fatia para a destacar"},
    {&MsgCommanderSliceStatus, "Fatia: %d Destacada: %d %%"},
    {&MsgTriSurfacePointsMinimum, "O número de pontos tem de ser >= 4"},
    {&MsgTriSurfaceColinear, "Todos os pontos de dados são colineares"},
    {&MsgTriSurfaceSimilarPoints, "Pontos semelhantes - não é possível executar"},
    {&MsgGalleryTriSurface, "Superf. triang."},
    {&MsgAllSeries, "Todas as séries"},
    {&MsgEditMenu, "Editar"},
    {&MsgGalleryPageFinancial, "Financeiro"},
    {&MsgToolCursor, "Cursor"},
    {&MsgToolDragMarks, "Arrastar marcas"},
    {&MsgToolAxisArrows, "Setas do eixo"},
    {&MsgToolDrawLine, "Desenhar linha"},
    {&MsgToolNearestPoint, "Ponto mais próximo"},
    {&MsgToolColorBand, "Banda de cor"},
    {&MsgToolColorLine, "Linha de cor"},
    {&MsgToolRotate, "Rodar"},
    {&MsgToolImage, "Imagem"},
    {&MsgToolMarkTips, "Dicas das marcas"},
    {&MsgToolAnnotation, "Anotação"},
    {&MsgCannotDeleteAncestor, "Não é possível eliminar o antecessor"},
    {&MsgLoadMenu, "Carregar..."},
    {&MsgChartCaption, "Gráfico"},
    {&MsgChartSeriesCaption, "Séries do gráfico"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Alternar 2D / 3D"},
    {&MsgActionActiveCaption, "&Ativo"},
    {&MsgActionActiveHint, "Mostrar / ocultar séries"},
    {&MsgActionEditHint, "Editar gráfico"},
    {&MsgActionEditCaption, "&Editar..."},
    {&MsgActionCopyHint, "Copiar para a área de transferência"},
    {&MsgActionCopyCaption, "&Copiar"},
    {&MsgActionPrintHint, "Pré-visualizar a impressão do gráfico"},
    {&MsgActionPrintCaption, "&Imprimir..."},
    {&MsgActionAxesHint, "Mostrar / ocultar eixos"},
    {&MsgActionAxesCaption, "Ei&xos"},
    {&MsgActionGridsHint, "Mostrar / ocultar grelhas"},
    {&MsgActionGridsCaption, "G&relhas"},
    {&MsgActionLegendHint, "Mostrar / ocultar legenda"},
    {&MsgActionLegendCaption, "&Legenda"},
    {&MsgActionEditSeriesHint, "Editar séries"},
    {&MsgActionMarksHint, "Mostrar / ocultar marcas das séries"},
    {&MsgActionMarksCaption, "&Marcas"},
    {&MsgActionSaveHint, "Guardar gráfico"},
    {&MsgActionSaveCaption, "&Guardar..."},
    {&MsgSubGalleryBar, "Barra"},
    {&MsgSubGalleryNoOpen, "Sem abertura"},
    {&MsgSubGalleryNoClose, "Sem fecho"},
    {&MsgSubGalleryNoHigh, "Sem máximo"},
    {&MsgSubGalleryNoLow, "Sem mínimo"},
    {&MsgSubGalleryColorRange, "Intervalo de cores"},
    {&MsgSubGalleryWireframe, "Aramado"},
    {&MsgSubGalleryDotFrame, "Moldura pontilhada"},
    {&MsgSubGalleryPositions, "Posições"},
    {&MsgSubGalleryNoGrid, "Sem grelha"},
    {&MsgSubGalleryNoPoint, "Sem ponto"},
    {&MsgSubGalleryNoLine, "Sem linha"},
    {&MsgSubGalleryLabels, "Etiquetas"},
    {&MsgSubGalleryNoCircle, "Sem círculo"},
    {&MsgSubGalleryLines, "Linhas"},
    {&MsgSubGalleryBorder, "Limite"},
    {&MsgValueListResistance, "Resistência"},
    {&MsgValueListReactance, "Reatância"},
    {&MsgColumn, "Coluna"},
    {&MsgSeparator, "Separador"},
    {&MsgFunnelSegment, "Segmento "},
    {&MsgGalleryFunnel, "Funil"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Excede a quota"},
    {&MsgFunnelWithinQuota, " dentro da quota"},
    {&MsgFunnelBelowQuota, " ou mais abaixo da quota"},
    {&MsgGalleryCalendar, "Calendário"},
    {&MsgGalleryDeltaPoint, "Ponto delta"},
    {&MsgGalleryImagePoint, "Ponto de imagem"},
    {&MsgGalleryImageBar, "Barra de imagem"},
    {&MsgTextFieldIndexInvalid, "SeriesText: o índice do campo deve ser maior que zero."},
    {&MsgSubGalleryOrigin, "Origem"},
    {&MsgSubGalleryTransparency, "Transparência"},
    {&MsgBox, "Caixa"},
    {&MsgExtremeOutliers, "AtípExt"},
    {&MsgMildOutliers, "AtípMod"},
    {&MsgToolPageNumber, "Número da página"},
    {&MsgTextFileSource, "Ficheiro de texto"},
    {&MsgToolDragPoint, "Arrastar ponto"},
    {&MsgValueListOpportunity, "Valores de oportunidade"},
    {&MsgValueListQuote, "Valores de quota"},
    {&MsgFunctionSmoothing, "Suavização"},
    {&MsgFunctionCrossPoints, "Pontos de cruzamento"},
    {&MsgToolGridTranspose, "Transpor grelha 3D"},
    {&MsgFunctionCompression, "Compressão"},
    {&MsgToolExtraLegend, "Legenda extra"},
    {&MsgFunctionCLV, "Valor de posição\rdo fecho"},
    {&MsgFunctionOBV, "Volume em\requilíbrio"},
    {&MsgFunctionCCI, "Índice de canal\rde mercadorias"},
    {&MsgFunctionPVO, "Oscilador\rde volume"},
    {&MsgToolSeriesAnimation, "Animação de séries"},
    {&MsgGalleryPointFigure, "Ponto e figura"},
    {&MsgUp, "Para cima"},
    {&MsgDown, "Para baixo"},
    {&MsgToolGanttDrag, "Arrastar Gantt"},
    {&MsgXmlFileSource, "Ficheiro XML"},
    {&MsgToolGridBand, "Ferramenta de bandas da grelha"},
    {&MsgFunctionPerformance, "Desempenho"},
    {&MsgGalleryGauge, "Mostrador"},
    {&MsgGalleryPageGauges, "Mostradores"},
    {&MsgValueListEndZ, "Z final"},
    {&MsgGalleryVector3D, "Vetor 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Torre"},
    {&MsgSubGallerySingleColor, "Cor única"},
    {&MsgSubGalleryCover, "Cobertura"},
    {&MsgSubGalleryCone, "Cone"},
    {&MsgConnection, "&Ligação:"},
    {&MsgToolPieSlices, "Fatias"},
};

}  // namespace

// The macro stands outside the unnamed namespace, so what it expands to lands at global scope,
// while the two constants above can still be named from here without a qualifier. Nothing else in
// this source file uses them. The argument Portuguese matches the prefix of PortugueseTableText
// and PortugueseMessages, so keep the three spellings in step when renaming any of them.
PLOTVANE_DEFINE_LANGUAGE(Portuguese, false, true)
