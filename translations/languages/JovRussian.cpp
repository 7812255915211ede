/*
 * Supplies the Russian user-interface text for the charting library as two constant tables and
 * hands them over through one macro line at the end. The first table is a single raw string, one
 * KEY=Translation pair per line, so line breaks are data and a new entry belongs between the
 * opening TABLE( and the closing )TABLE without blank lines or indentation. The text before the
 * equals sign is the key, as in "< BACK" giving "< Назад"; different keys may share a translation,
 * as AVERAGE and AVG do. The second table ties message variables to their Russian wording. Both
 * hold narrow char text, so the Cyrillic bytes depend on the encoding the compiler assumes.
 */
#include "JovRussian.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char RussianTableText[] = R"TABLE((NONE)=(нет)
2D=2D
3 DIMENSIONS=3 измерения
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Назад
ABOVE=Выше
ACTIVE=Активный
ACUMULATE=Накапливать
ADD=Добавить
ADJUST FRAME=Подогнать рамку
ALIAS=Псевдоним
ALIGNMENT=Выравнивание
ALL=Все
ALL POINTS=Все точки
ALL SERIES VISIBLE=Все ряды видимы
ALLOW=Разрешить
ALLOW DRAG=Разрешить перетаскивание
ALLOW MOVE=Разрешить перемещение
ALLOW RESIZE=Разрешить изменение размера
ALLOW SCROLL=Разрешить прокрутку
AMBIENT LIGHT=Рассеянный свет
ANGLE=Угол
ANGLE INCREMENT=Шаг угла
ANIMATED=Анимация
APPLY=Применить
ARABIC=Арабские
AREA=Область
AREA LINES=Линии областей
ARROW=Стрелка
ARROW HEAD=Наконечник стрелки
ARROW HEIGHT=Высота стрелки
ARROW WIDTH=Ширина стрелки
ARROWS=Стрелки
AS BITMAP=Как растр
ASCENDING=По возрастанию
AT LABELS ONLY=Только у подписей
AUTO=Авто
AUTO MARK POSITION=Автоположение меток
AUTOMATIC=Автоматически
AVAILABLE=Доступные
AVAILABLE LANGUAGES=Доступные языки
AVERAGE=Среднее
AVG=Среднее
AXES=Оси
AXIS=Ось
AXIS CENTER=Центр оси
AXIS INCREMENT=Шаг оси
AXIS MAXIMUM=Максимум оси
AXIS MAXIMUM AND MINIMUM=Максимум и минимум оси
AXIS MINIMUM=Минимум оси
AXIS ORIGIN=Начало оси
BACK=Задняя
BACK DIAG. SMALL=Обр. диаг. мелкая
BACK DIAGONAL=Обратная диагональ
BACK IMAGE=Фоновое изображение
BACKGROUND=Фон
BALANCE=Баланс
BAND 1=Полоса 1
BAND 2=Полоса 2
BAR=Столбец
BAR SIDE MARGINS=Боковые поля столбцов
BEHIND=Позади
BELOW=Ниже
BELOW %=Ниже %
BELOW VALUE=Ниже значения
BEVEL=Скос
BEVEL INNER=Внутренний скос
BEVEL OUTER=Внешний скос
BI-MONTHLY=Раз в два месяца
BINARY=Двоичный
BORDER=Граница
BORDER EDITOR=Редактор границы
BORDERS=Границы
BOTH=Оба
BOTTOM=Снизу
BOTTOM TOP=Снизу вверх
BOX PLOT=Ящик с усами
BOX SIZE=Размер ящика
BRAZILIAN=Бразильский
BROWSE=Обзор
BRUSH=Кисть
BUBBLE=Пузырь
BUTTON=Кнопка
C=C
C LABELS=Подписи C
C PEN=Перо C
CALC=Вычислить
CALCULATE USING=Вычислять по
CALCULATION=Вычисление
CALLOUT=Выноска
CANCEL=Отмена
CANDLE=Свеча
CANDLE WIDTH=Ширина свечи
CASE SENSITIVE=С учётом регистра
CATALAN=Каталанский
CENTER=Центр
CENTERED=По центру
CHANGE=Сменить
CHART=Диаграмма
CHART FROM TEMPLATE (*.JOV FILE)=Диаграмма из шаблона (файл *.jov)
CHART PREVIEW=Просмотр диаграммы
CHART TOOLS GALLERY=Галерея инструментов диаграммы
CHECK BOXES=Флажки
CHINESE SIMP.=Китайский (упр.)
CHINESE TRAD.=Китайский (трад.)
CHOOSE A LANGUAGE=Выберите язык
CHOOSE THE DESIRED CHART TYPE=Выберите тип диаграммы
CIRCLE=Круг
CIRCLED=Круглая
CLICK=Щелчок
CLICKABLE=Реагирует на щелчок
CLIP POINTS=Обрезать точки
CLIPPED=Обрезано
CLOCK=Часы
CLOCKWISE=По часовой стрелке
CLONE=Дублировать
CLOSE=Закрыть
CLOSE CIRCLE=Замкнуть круг
COLON=Двоеточие
COLOR=Цвет
COLOR EACH=Разные цвета
COLOR EACH LINE=Разные цвета линий
COLORS=Цвета
COMMA=Запятая
COMMANDER TEXT HINTS=Текстовые подсказки
COMPLETE R.M.S.=Полное СКЗ
CONE=Конус
CONFIGURE PLOTVANE COMMANDER=Настройка панели команд Plotvane
CONNECTING LINES=Соединительные линии
CONSTANT=Постоянная
CONTINUOUS=Непрерывная
COPY=Копировать
COUNT=Количество
COVER=Покрытие
CROSS=Крест
CROSS SMALL=Крест мелкий
CUBE=Куб
CURRENT PAGE LEGEND=Легенда текущей страницы
CURSOR=Курсор
CUSTOM=Пользовательский
CYLINDER=Цилиндр
DAILY (NONE)=Ежедневно (нет)
DANISH=Датский
DARK 3D=Тёмный 3D
DARK BAR 3D SIDES=Тёмные 3D-стороны столбцов
DARK BORDER=Тёмная граница
DASH=Штрих
DASH DOT=Штрих-точка
DASH DOT DOT=Штрих-точка-точка
DATA=Данные
DATA SOURCE=Источник данных
DATABASE CHART=Диаграмма из базы данных
DATASET=Набор данных
DATE=Дата
DATETIME=Дата/время
DATETIME PERIOD=Период даты/времени
DAY=День
DAYS=Дни
DEFAULT=По умолчанию
DEFAULT ALIGNMENT=Выравнивание по умолчанию
DEFAULT BORDER=Граница по умолчанию
DEFAULT COLOR=Цвет по умолчанию
DELAY=Задержка
DELETE=Удалить
DELETE ROW=Удалить строку
DELIMITER=Ограничитель текста
DEPTH=Глубина
DESCENDING=По убыванию
DESIRED INCREMENT=Желаемый шаг
DETAIL=Детализация
DEVIATION=Отклонение
DIAG. CROSS SMALL=Диаг. крест мелкий
DIAG. SMALL=Диаг. мелкая
DIAGONAL=Диагональ
DIAGONAL CROSS=Диагональный крест
DIAMOND=Ромб
DIF. LIMIT=Предел разности
DIRECTION=Направление
DISTANCE=Расстояние
DIVIDING LINES=Разделительные линии
DOT=Точка
DOTFRAME=Точечный каркас
DOWN=Вниз
DOWN CLOSE=Закрытие ниже
DOWN TRIANGLE=Треугольник вниз
DRAG IMAGE=Перетаскивать изображение
DRAG REPAINT=Перерисовывать при перетаскивании
DRAG STYLE=Стиль перетаскивания
DRAW 3D=Рисовать в 3D
DRAW ALL=Рисовать все
DRAW BEHIND=Рисовать позади
DRAW EVERY=Рисовать каждые
DRAW LINE=Рисовать линию
DRAW STYLE=Стиль рисования
DRAWING MODE=Режим рисования
DUTCH=Нидерландский
E=E
EDIT=Изменить
EDIT LEGEND=Изменить легенду
ELEVATION=Наклон
ELLIPSE=Эллипс
ENABLE DRAWING=Разрешить рисование
ENABLE PIE EXPLODING=Разрешить выдвижение секторов
ENABLE SELECT=Разрешить выбор
END=Конец
END %=Конец %
END POINT=Конечная точка
END VALUE=Конечное значение
ENGLISH=Английский
ENTER DATE=Введите дату
ENTER TIME=Введите время
ERROR=Погрешность
ERROR WIDTH=Ширина погрешности
EVERY NUMBER OF POINTS=Каждые N точек
EVERY RANGE=Каждый диапазон
EXACT DATE TIME=Точные дата и время
EXCEL=Excel
EXECUTE !=Выполнить!
EXP. LINE=Эксп. линия
EXPLODE=Выдвинуть
EXPLODE BIGGEST=Выдвинуть наибольший
EXPONENTIAL=Экспоненциальная
EXPORT=Экспорт
EXPORT DIALOG=Экспорт
EXTENDED=Расширенные
FACTOR=Коэффициент
FAST LINE=Быстрая линия
FIELDS=Поля
FIFTEEN MINUTES=Пятнадцать минут
FIFTEEN SECONDS=Пятнадцать секунд
FILE=Файл
FILE SIZE=Размер файла
FILL 10%=Заливка 10%
FILL 20%=Заливка 20%
FILL 40%=Заливка 40%
FILL 60%=Заливка 60%
FILL 80%=Заливка 80%
FINANCIAL=Финансовые
FINNISH=Финский
FIRST=Первая
FIVE MINUTES=Пять минут
FIVE SECONDS=Пять секунд
FLAT=Плоский
FOCUS=Фокус
FOLLOW MOUSE=Следовать за мышью
FONT=Шрифт
FONT 3D DEPTH=3D-глубина шрифта
FONT OUTLINES=Контуры шрифта
FONT SERIES COLOR=Шрифт цветом ряда
FOOT=Подвал
FORMAT=Формат
FORMATS=Форматы
FOUR MONTHS=Четыре месяца
FRAME=Рамка
FRENCH=Французский
FROM BOTTOM LEFT=Снизу слева
FROM CENTER=От центра
FROM TOP LEFT=Сверху слева
FULL REPAINT=Полная перерисовка
FUNCTION=Функция
FUNCTIONS=Функции
GALICIAN=Галисийский
GALLERY=Галерея
GANTT=Ганта
GENERAL=Общие
GERMAN=Немецкий
GLOBAL=Глобально
GRADIENT=Градиент
GRADIENT EDITOR=Редактор градиента
GRAY SCALE=Оттенки серого
GRID=Сетка
GRID 3D=3D-сетка
GRID 3D SERIES=Ряды 3D-сетки
GRID SIZE=Размер сетки
GROUP=Группа
GROUP BY=Группировать по
GROUP SLICES=Группировать секторы
HALF MONTH=Полмесяца
HEAD=Наконечник
HEADER=Шапка
HEBREW=Иврит
HEIGHT=Высота
HEIGHT 3D=Высота 3D
HELP=Справка
HIGH=Максимум
HIGH-LOW=Макс.-мин.
HISTOGRAM=Гистограмма
HOLE %=Отверстие %
HORIZ=Гориз.
HORIZ. LINE=Гориз. линия
HORIZ. OFFSET=Гориз. смещение
HORIZ. SIZE=Гориз. размер
HORIZ. SMALL=Гориз. мелкая
HORIZONTAL=Горизонтально
HORIZONTAL AREA=Горизонтальная область
HORIZONTAL AXIS=Горизонтальная ось
HORIZONTAL BAR=Горизонтальный столбец
HORIZONTAL LINE=Горизонтальная линия
HOUR=Час
HOURS=Часы
HTML TABLE=Таблица HTML
HUNGARIAN=Венгерский
IGNORE NULLS=Пропускать пустые
IMAG. SYMBOL=Мним. символ
IMAGE=Изображение
INCLUDE=Включить
INCLUDE NULL VALUES=Включать пустые значения
INCLUDE SERIES DATA=Включать данные рядов
INCREMENT=Шаг
INDONESIAN=Индонезийский
INFLATE MARGINS=Расширять поля
INNER=Внутренний
INSERT=Вставить
INSIDE=Внутри
INTENSITY=Интенсивность
INTER-CHAR SPACING=Межсимвольный интервал
INTERPOLATE=Интерполировать
INVERT. PYRAMID=Обр. пирамида
INVERT. TRIANGLE=Обр. треугольник
INVERTED=Обратный
INVERTED SCROLL=Обратная прокрутка
IRREGULAR=Нерегулярная
ITALIAN=Итальянский
JAPANESE=Японский
JOIN=Соединение
JOVFONT EDITOR=Редактор шрифта
JOVOPENGL EDITOR=Редактор OpenGL
JOVPREVIEW EDITOR=Редактор просмотра
KEEP ASPECT RATIO=Сохранять пропорции
KOREAN=Корейский
LABEL=Подпись
LABEL AND PERCENT=Подпись и процент
LABEL AND PERCENT TOTAL=Подпись и процент от суммы
LABEL AND VALUE=Подпись и значение
LABEL ON AXIS=Подпись на оси
LABELS=Подписи
LANDSCAPE=Альбомная
LAST=Последняя
LAST VALUES=Последние значения
LEFT=Слева
LEFT AND RIGHT=Слева и справа
LEFT BOTTOM=Слева снизу
LEFT PERCENT=Процент слева
LEFT RIGHT=Слева направо
LEFT TOP=Слева сверху
LEFT TRIANGLE=Треугольник влево
LEFT VALUE=Значение слева
LEGEND=Легенда
LEGEND EVERY=Шаг легенды
LEGEND STYLE=Стиль легенды
LEN=Длина
LENGTH=Длина
LEVEL=Уровень
LEVELS=Уровни
LEVELS POSITION=Положение уровней
LIGHT 0=Свет 0
LIGHT 1=Свет 1
LIGHT 2=Свет 2
LINE=Линия
LINE MODE=Режим линий
LINES=Линии
LOAD=Загрузить
LOG BASE=Основание лог.
LOGARITHMIC=Логарифмическая
LOW=Минимум
LOWER=Нижняя
LOWERED=Утопленная
MACD=MACD
MANUAL=Вручную
MARGIN=Поле
MARGINS=Поля
MARGINS (%)=Поля (%)
MARK=Метка
MARKS=Метки
MAXIMUM=Максимум
MEDIAN=Медиана
MIDDLE=Середина
MIN. SEPARATION %=Мин. интервал %
MINIMUM=Минимум
MINIMUM PIXELS=Минимум пикселей
MINOR=Промежуточные
MINUTES=Минуты
MONTH=Месяц
MONTHLY=Ежемесячно
MONTHS=Месяцы
MORE=Ещё
MOUSE ACTION=Действие мыши
MOUSE BUTTON=Кнопка мыши
MOVE=Переместить
MSEC.=мс
MULTI LINE=Многострочный
MULTI-LINE=Многострочный
MULTIPLE AREAS=Несколько областей
MULTIPLE BAR=Несколько столбцов
NATIVE=Собственный формат
NEW=Создать
NEXT=Следующая
NEXT >=Далее >
NO LIMIT DRAG=Перетаскивание без ограничений
NO MIDDLE=Без середины
NON DATABASE CHART=Диаграмма без базы данных
NONE=Нет
NORMAL=Обычный
NORWEGIAN=Норвежский
NOTHING=Ничего
NUM. POINTS=Кол-во точек
NUMBER=Число
NUMBER OF HEADER LINES=Число строк шапки
NUMBER OF POINTS=Число точек
NUMBER OF SAMPLE VALUES=Число примерных значений
OF=из
OFFSET=Смещение
OFFSET %=Смещение %
OK=OK
ONE DAY=Один день
ONE HOUR=Один час
ONE MILLISECOND=Одна миллисекунда
ONE MINUTE=Одна минута
ONE MONTH=Один месяц
ONE SECOND=Одна секунда
ONE WEEK=Одна неделя
ONE YEAR=Один год
OPEN CLOSE=Открытие-закрытие
OPEN PLOTVANE TEMPLATE FILE FROM=Открыть шаблон Plotvane из
OPTIONS=Параметры
ORIENTATION=Ориентация
ORIGIN=Начало отсчёта
ORTHOGONAL=Ортогональная
OTHER=Другие
OTHER SIDE=Другая сторона
OUTLINE=Контур
OUTLINE GRADIENT=Градиент контура
OVERLAP=Перекрытие
PAGING=Страницы
PALE=Бледный
PALETTE=Палитра
PANEL=Панель
PANEL EDITOR=Редактор панели
PATTERN=Узор
PATTERN COLOR EDITOR=Редактор цвета узора
PATTERNS=Узоры
PEN=Перо
PERCENT=Процент
PERCENT TOTAL=Процент от суммы
PERCENTAGE=Процентная доля
PERCENTS=Проценты
PERIOD=Период
PERIOD 1=Период 1
PERIOD 2=Период 2
PERIOD 3=Период 3
PERSISTENT=Постоянный
PERSPECTIVE=Перспектива
PICTURE=Рисунок
PIE=Круговая
PIE SERIES=Круговые ряды
PIXELS=Пиксели
PLAIN=Простой
PLOTVANE GALLERY=Галерея Plotvane
PLOTVANE PRINT PREVIEW=Предварительный просмотр Plotvane
PLOTVANE QEN GALLERY=Галерея Plotvane Qen
PLOTVANE WIZARD=Мастер Plotvane
POINT=Точка
POINT  FIGURE=Крестики-нолики
POINT COLORS=Цвета точек
POINT INDEX=Индекс точки
POINT LABELS=Подписи точек
POINTER=Указатель
POINTS=Точки
POINTS PER PAGE=Точек на странице
POLAR=Полярная
POLISH=Польский
PORTRAIT=Книжная
PORTUGUESE=Португальский
POSITION=Положение
POSITION %=Положение %
POSITION OFFSET %=Смещение положения %
POST=Записать
PREVIEW=Просмотр
PRINT=Печать
PRINT PREVIEW=Предварительный просмотр
PRINTER=Принтер
PRIOR=Предыдущая
PROPORTIONAL=Пропорционально
PYRAMID=Пирамида
QUARTER=Квартал
QUARTERLY=Ежеквартально
R LABELS=Подписи R
R PEN=Перо R
RADIAL=Радиальный
RADIAL OFFSET=Радиальное смещение
RADIUS=Радиус
RADIUS INCREMENT=Шаг радиуса
RAISED=Выпуклая
RANDOM=Случайные
RANGE=Диапазон
RECT. GRADIENT=Прямоуг. градиент
RECTANGLE=Прямоугольник
REMOVE CUSTOM COLORS=Удалить свои цвета
RESET MARGINS=Сбросить поля
RESET POSITIONS=Сбросить положения
RESIZE CHART=Изменять размер диаграммы
RESIZE PIXELS TOLERANCE=Допуск изменения размера, пикс.
REVERSAL AMOUNT=Величина разворота
RIGHT=Справа
RIGHT BOTTOM=Справа снизу
RIGHT LEFT=Справа налево
RIGHT PERCENT=Процент справа
RIGHT TOP=Справа сверху
RIGHT TRIANGLE=Треугольник вправо
RIGHT VALUE=Значение справа
ROMAN=Римские
ROTATED=Повёрнутый
ROTATION=Поворот
ROUND=Круглый
ROUND BORDER=Скруглённая граница
ROUND FIRST=Сначала округлять
ROUND FRAME=Скруглённая рамка
ROUND RECTANGLE=Скруглённый прямоугольник
RUSSIAN=Русский
SAVE=Сохранить
SCALE LAST PAGE=Масштабировать последнюю страницу
SCALES=Шкалы
SCROLL=Прокрутка
SECONDS=Секунды
SELECT A CHART STYLE=Выберите стиль диаграммы
SELECT A DATABASE TABLE=Выберите таблицу базы данных
SELECT A TEXT LABELS FIELD=Выберите поле подписей
SELECT THE DESIRED FIELDS TO CHART=Выберите поля для диаграммы
SELECTED=Выбранный
SELF STACK=Собственное накопление
SEND=Отправить
SEPARATION=Интервал
SEPARATOR=Разделитель
SERIES=Ряды
SERIES DATASOURCE TEXT EDITOR=Редактор текстового источника данных ряда
SERIES NAMES=Имена рядов
SERIES VALUES=Значения рядов
SETUP=Настройка
SHADOW=Тень
SHADOW EDITOR=Редактор тени
SHAPE=Фигура
SHAPES=Фигуры
SHININESS=Блеск
SHOW CLOSE=Показывать закрытие
SHOW COLORS=Показывать цвета
SHOW IMAGE=Показывать изображение
SHOW IN LEGEND=Показывать в легенде
SHOW LABELS=Показывать подписи
SHOW LEGEND=Показывать легенду
SHOW MARKS=Показывать метки
SHOW MONTHS=Показывать месяцы
SHOW NEXT BUTTON=Показывать кнопку «Далее»
SHOW OPEN=Показывать открытие
SHOW PAGE NUMBER=Показывать номер страницы
SHOW PREVIOUS BUTTON=Показывать кнопку «Назад»
SHOW TODAY=Показывать сегодня
SHOW WEEKDAYS=Показывать дни недели
SHOW X VALUES=Показывать значения X
SIDE=Рядом
SIDE ALL=Все рядом
SIDE BRUSH=Боковая кисть
SIDE LINES=Боковые линии
SINGLE=Одиночный
SIX HOURS=Шесть часов
SIX MONTHS=Шесть месяцев
SIZE=Размер
SIZE %=Размер %
SLOVENE=Словенский
SMALL DOT=Мелкая точка
SMITH=Смита
SMOOTH=Сглаженная
SMOOTH PALETTE=Плавная палитра
SMOOTH SHADING=Плавное затенение
SNAP=Привязка
SOLID=Сплошная
SORT=Сортировка
SORT BY=Сортировать по
SOURCE=Источник
SOURCE SERIES=Исходные ряды
SPACE=Пробел
SPANISH=Испанский
SQLITE=SQLite
SQUARE=Квадрат
SQUARED=Квадратный
STACK=Накопление
STACK 100%=Накопление 100%
STACK GROUP=Группа накопления
STACKED=С накоплением
STACKED 100%=С накоплением 100%
STAIRS=Ступени
STANDARD=Стандартные
STAR=Звезда
START=Начало
START %=Начало %
START AT MIN. VALUE=Начинать с мин. значения
START VALUE=Начальное значение
START X=Начальный X
STATS=Статистика
STEP=Шаг
STEPS=Шаги
STICK=Бар
STRETCH=Растянуть
STRONG=Сильный
STYLE=Стиль
SUBFOOT=Доп. подвал
SUBTITLE=Подзаголовок
SUM=Сумма
SUNDAY=Воскресенье
SWAP=Поменять
SWEDISH=Шведский
SYMBOLS=Символы
T=T
TAB=Табуляция
TABLE=Таблица
TEN MINUTES=Десять минут
TEN SECONDS=Десять секунд
TEXT=Текст
TEXT ALIGNMENT=Выравнивание текста
TEXT SIZE=Размер текста
TEXT STYLE=Стиль текста
THIRTY MINUTES=Тридцать минут
THIRTY SECONDS=Тридцать секунд
THREE DAYS=Три дня
THREE MONTHS=Три месяца
TICKS=Деления
TILE=Мозаика
TILED=Мозаикой
TIME=Время
TITLE=Заголовок
TITLES=Заголовки
TODAY=Сегодня
TOOLS=Инструменты
TOP=Сверху
TOP AND BOTTOM=Сверху и снизу
TOP BOTTOM=Сверху вниз
TOTAL ANGLE=Полный угол
TRAILING=Последние
TRAILING DAYS=Последние дни
TRANSPARENCY=Прозрачность
TRANSPARENT=Прозрачный
TRANSPOSE NOW=Транспонировать
TRIANGLE=Треугольник
TURKISH=Турецкий
TWELVE HOURS=Двенадцать часов
TWO DAYS=Два дня
TWO HOURS=Два часа
TWO MONTHS=Два месяца
UKRAINIAN=Украинский
UNITS=Единицы
UP=Вверх
UP CLOSE=Закрытие выше
UPPER=Верхняя
UPPERCASE=Прописные
USE ORIGIN=Использовать начало отсчёта
USE PALETTE MINIMUM=Использовать минимум палитры
VALUE=Значение
VALUE SOURCE=Источник значений
VALUES=Значения
VALUES FORMAT=Формат значений
VERT=Верт.
VERT. OFFSET=Верт. смещение
VERT. SIZE=Верт. размер
VERT. SPACING=Верт. интервал
VERTICAL=Вертикально
VERTICAL AXIS=Вертикальная ось
VERTICAL LINE=Вертикальная линия
VERTICAL POSITION=Вертикальное положение
VERTICAL SMALL=Вертикальная мелкая
VIEW MARGINS=Показывать поля
VISIBLE=Видимый
VISIBLE WALLS=Видимые стенки
VOLUME=Объём
VOLUME SERIES=Ряды объёма
WALLS=Стенки
WEB URL=Веб-адрес
WEEK=Неделя
WEEKDAY=День недели
WEEKDAYS=Дни недели
WEEKLY=Еженедельно
WEIGHT=Вес
WEIGHTED=Взвешенная
WEIGHTED BY INDEX=Взвешенная по индексу
WHISKER=Ус
WIDTH=Ширина
WIDTH %=Ширина %
WIDTH UNITS=Единицы ширины
WIND ROSE=Роза ветров
WIREFRAME=Каркас
WITHIN=В пределах
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X и процент
X AND VALUE=X и значение
X AND Y VALUES=Значения X и Y
X VALUE=Значение X
XML=XML
XYZ SERIES=Ряды XYZ
Y=Y
YEAR=Год
YEARLY=Ежегодно
Z=Z
Z %=Z %
ZIG ZAG=Зигзаг
ZOOM=Масштаб
ZOOM TEXT=Масштабировать текст
ENHANCED=Расширенный)TABLE";

// Each entry carries the address of its message variable, so the pairing rests on that pointer and
// not on position. Format specifiers must keep the type and order the formatting caller supplies:
// with 2 and 5, "Страница %d из %d" gives "Страница 2 из 5", and swapping a %s with a %d would
// misread the arguments. A doubled percent prints one, so "Масштаб: %d %%" with 50 gives "Масштаб:
// 50 %". In captions & marks the access key, \r breaks the line, and file filters alternate
// description and mask around |. Leading or trailing spaces, as in "Сегмент ", are part of the
// text.
const TLanguageMessage RussianMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 авторы Plotvane."},
    {&MsgTest, "Тест..."},
    {&MsgFirstLegendValueInvalid, "Первое значение легенды должно быть > 0"},
    {&MsgLegendColorWidthInvalid, "Ширина цвета легенды должна быть > 0%"},
    {&MsgNoParentChartForDataSource, "Нет ParentChart для проверки DataSource"},
    {&MsgNoValidDataSource, "Недопустимый DataSource: %s"},
    {&MsgFillSampleValuesCount, "NumValues в FillSampleValues должно быть > 0"},
    {&MsgDateTimeAxisLogarithmic, "Ось даты/времени не может быть логарифмической"},
    {&MsgLogarithmicAxisNegative, "Минимум и максимум логарифмической оси должны быть >= 0"},
    {&MsgLabelsSeparationInvalid, "Интервал между подписями в % должен быть больше 0"},
    {&MsgAxisIncrementNegative, "Шаг оси должен быть >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Минимум оси должен быть <= максимума"},
    {&MsgAxisMaximumBelowMinimum, "Максимум оси должен быть >= минимума"},
    {&MsgAxisLogarithmicBaseTooSmall, "Основание логарифма оси должно быть >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage должно быть >= 0"},
    {&Msg3DPercentRange, "Процент 3D-эффекта должен быть от %d до %d"},
    {&MsgCircularSeriesDependences, "Циклические зависимости рядов не допускаются"},
    {&Msg16kColorsRequired, "Для лучшего вида нужно 16 тыс. цветов или больше"},
    {&MsgPercentOfTotal, "%s из %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rиз %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Название оси"},
    {&MsgAxisLabels, "Подписи оси"},
    {&MsgRefreshIntervalRange, "Интервал обновления должен быть от 0 до 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart — не этот ряд!"},
    {&MsgGalleryLine, "Линия"},
    {&MsgGalleryPoint, "Точка"},
    {&MsgGalleryArea, "Область"},
    {&MsgGalleryBar, "Столбец"},
    {&MsgGalleryHorizontalBar, "Горизонт.\rстолбец"},
    {&MsgSubGalleryStack, "Накопление"},
    {&MsgGalleryPie, "Круговая"},
    {&MsgCircled, "Круглая"},
    {&MsgGalleryFastLine, "Быстрая линия"},
    {&MsgGalleryHorizontalLine, "Горизонт.\rлиния"},
    {&MsgSampleCars, "Автомобили"},
    {&MsgSamplePhones, "Телефоны"},
    {&MsgSampleTables, "Столы"},
    {&MsgSampleMonitors, "Мониторы"},
    {&MsgSampleLamps, "Лампы"},
    {&MsgSampleKeyboards, "Клавиатуры"},
    {&MsgSampleBikes, "Велосипеды"},
    {&MsgSampleChairs, "Стулья"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Изменение %s"},
    {&MsgGalleryPageStandard, "Стандартные"},
    {&MsgGalleryPageExtended, "Расширенные"},
    {&MsgFunctions, "Функции"},
    {&MsgEditChart, "&Изменить диаграмму..."},
    {&MsgPrintPreviewMenu, "&Предварительный просмотр..."},
    {&MsgExportChart, "&Экспорт диаграммы..."},
    {&MsgCustomAxes, "Пользовательские оси..."},
    {&MsgInvalidEditorClass, "%s: недопустимый класс редактора: %s"},
    {&MsgHasNoEditorDialog, "%s: нет диалога редактора"},
    {&MsgGalleryArrow, "Стрелка"},
    {&MsgFinish, "&Готово"},
    {&MsgNextButton, "&Далее >"},
    {&MsgGalleryGantt, "Ганта"},
    {&MsgSampleTaskDesign, "Проектирование"},
    {&MsgSampleTaskPrototyping, "Прототипирование"},
    {&MsgSampleTaskDevelopment, "Разработка"},
    {&MsgSampleTaskSales, "Продажи"},
    {&MsgSampleTaskMarketing, "Маркетинг"},
    {&MsgSampleTaskTesting, "Тестирование"},
    {&MsgSampleTaskManufac, "Производство"},
    {&MsgSampleTaskDebugging, "Отладка"},
    {&MsgSampleTaskNewVersion, "Новая версия"},
    {&MsgSampleTaskBanking, "Банковские операции"},
    {&MsgChangeSeriesTitle, "Изменить название ряда"},
    {&MsgNewSeriesTitle, "Новое название ряда:"},
    {&MsgDateTime, "Дата/время"},
    {&MsgTopAxis, "Верхняя ось"},
    {&MsgBottomAxis, "Нижняя ось"},
    {&MsgLeftAxis, "Левая ось"},
    {&MsgRightAxis, "Правая ось"},
    {&MsgDeleteQuery, "Удалить %s?"},
    {&MsgDateTimeFormat, "Формат &даты/времени:"},
    {&MsgDefault, "По умолчанию: "},
    {&MsgValuesFormat, "Формат &значений:"},
    {&MsgMaximum, "Максимум"},
    {&MsgMinimum, "Минимум"},
    {&MsgDesiredIncrement, "Желаемый шаг %s"},
    {&MsgIncorrectValueReason, "Неверное значение. Причина: %s"},
    {&MsgEnterDaysTimeHint, "Введите [число дней] [чч:мм:сс]"},
    {&MsgApplyChanges, "Применить изменения?"},
    {&MsgSelectedSeries, "(выбранные ряды)"},
    {&MsgRefreshData, "&Обновить данные"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Сложение"},
    {&MsgFunctionSubtract, "Вычитание"},
    {&MsgFunctionMultiply, "Умножение"},
    {&MsgFunctionDivide, "Деление"},
    {&MsgFunctionHigh, "Максимум"},
    {&MsgFunctionLow, "Минимум"},
    {&MsgFunctionAverage, "Среднее"},
    {&MsgGalleryShape, "Фигура"},
    {&MsgGalleryBubble, "Пузырь"},
    {&MsgCopy, "Копировать"},
    {&MsgNone, "(нет)"},
    {&MsgPrivateDeclarations, "{ Закрытые объявления }"},
    {&MsgPublicDeclarations, "{ Открытые объявления }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Размер указателя должен быть больше нуля"},
    {&MsgAboutMenu, "&О программе Plotvane..."},
    {&MsgAdditional, "Дополнительно"},
    {&MsgDataControls, "Элементы данных"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Набор данных"},
    {&MsgDatasetLabel, "&Набор данных:"},
    {&MsgSingleRecord, "Одна запись"},
    {&MsgDataSource, "&Источник данных:"},
    {&MsgSummary, "Сводка"},
    {&MsgFunctionPeriodNegative, "Период функции должен быть >= 0"},
    {&MsgBusiness, "Бизнес"},
    {&MsgWizardTitle, "Мастер Plotvane"},
    {&MsgClear, "&Очистить"},
    {&MsgBrowse, "О&бзор..."},
    {&MsgConfirmCloseWizard, "Вы действительно хотите закрыть мастер Plotvane?"},
    {&MsgFieldNotFound, "Поле %s не существует"},
    {&MsgDepthAxis, "Ось глубины"},
    {&MsgOther, "Другие"},
    {&MsgSampleTextAbc, "абв"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Сектор"},
    {&MsgValueListBar, "Столбец"},
    {&MsgValueListAngle, "Угол"},
    {&MsgValueListStart, "Начало"},
    {&MsgValueListEnd, "Конец"},
    {&MsgValueListNextTask, "След. задача"},
    {&MsgValueListRadius, "Радиус"},
    {&MsgValueListEndX, "Конец X"},
    {&MsgValueListEndY, "Конец Y"},
    {&MsgLegend, "Легенда"},
    {&MsgTitle, "Заголовок"},
    {&MsgFooter, "Подвал"},
    {&MsgPeriod, "Период"},
    {&MsgPeriodRange, "Диапазон периода"},
    {&MsgCalculateEvery, "Вычислять %s каждые:"},
    {&MsgSmallDots, "Мелкие точки"},
    {&MsgInvalidChartFile, "Недопустимая диаграмма в файле *.jov"},
    {&MsgWrongChartFileFormat, "Неверный формат файла *.jov"},
    {&MsgEmptyChartFile, "Пустой файл *.jov"},
    {&MsgChartAxes, "Оси диаграммы"},
    {&MsgChartAxesPropertiesEvents, "Свойства и события осей диаграммы"},
    {&MsgChartWalls, "Стенки диаграммы"},
    {&MsgChartWallsPropertiesEvents, "Свойства и события стенок диаграммы"},
    {&MsgChartTitles, "Заголовки диаграммы"},
    {&MsgChartTitlesPropertiesEvents, "Свойства и события заголовков диаграммы"},
    {&MsgChart3D, "3D диаграммы"},
    {&MsgChart3DPropertiesEvents, "Свойства и события 3D диаграммы"},
    {&MsgCustom, "Пользовательский "},
    {&MsgSeries, "Ряды"},
    {&MsgSeriesMenu, "Ряды..."},
    {&MsgPage, "Страница %d из %d"},
    {&MsgBytes, "%d байт"},
    {&MsgNavigatorHintFirst, "Первая"},
    {&MsgNavigatorHintPrior, "Предыдущая"},
    {&MsgNavigatorHintNext, "Следующая"},
    {&MsgNavigatorHintLast, "Последняя"},
    {&MsgNavigatorHintInsert, "Вставить"},
    {&MsgNavigatorHintDelete, "Удалить"},
    {&MsgNavigatorHintEdit, "Изменить"},
    {&MsgNavigatorHintPost, "Записать"},
    {&MsgNavigatorHintCancel, "Отмена"},
    {&MsgAll, "(все)"},
    {&MsgIndex, "Индекс"},
    {&MsgText, "Текст"},
    {&MsgExportAsBitmap, "как &растр"},
    {&MsgBitmapFilter, "Точечные рисунки (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "как &метафайл"},
    {&MsgMetafileFilter, "Расширенные метафайлы (*.emf)|*.emf|Метафайлы (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "В формате экспорта не задано свойство Panel"},
    {&MsgSubGalleryNormal, "Обычный"},
    {&MsgSubGalleryNoBorder, "Без границы"},
    {&MsgSubGalleryDotted, "Пунктир"},
    {&MsgSubGalleryColors, "Цвета"},
    {&MsgSubGalleryFilled, "Заливка"},
    {&MsgSubGalleryMarks, "Метки"},
    {&MsgSubGalleryStairs, "Ступени"},
    {&MsgSubGalleryPoints, "Точки"},
    {&MsgSubGalleryHeight, "Высота"},
    {&MsgSubGalleryHollow, "Полый"},
    {&MsgSubGalleryPoint2D, "Точка 2D"},
    {&MsgSubGalleryTriangle, "Треугольник"},
    {&MsgSubGalleryStar, "Звезда"},
    {&MsgSubGalleryCircle, "Круг"},
    {&MsgSubGalleryDownTri, "Треуг. вниз"},
    {&MsgSubGalleryCross, "Крест"},
    {&MsgSubGalleryDiamond, "Ромб"},
    {&MsgSubGalleryNoLines, "Без линий"},
    {&MsgSubGalleryStack100Percent, "Накопление 100%"},
    {&MsgSubGalleryPyramid, "Пирамида"},
    {&MsgSubGalleryEllipse, "Эллипс"},
    {&MsgSubGalleryInvPyramid, "Обр. пирамида"},
    {&MsgSubGallerySides, "Стороны"},
    {&MsgSubGallerySideAll, "Все рядом"},
    {&MsgSubGalleryPatterns, "Узоры"},
    {&MsgSubGalleryExploded, "Выдвинутый"},
    {&MsgSubGalleryShadow, "Тень"},
    {&MsgSubGallerySemiPie, "Полукруг"},
    {&MsgSubGalleryRectangle, "Прямоугольник"},
    {&MsgSubGalleryVertLine, "Верт. линия"},
    {&MsgSubGalleryHorizLine, "Гориз. линия"},
    {&MsgSubGalleryLine, "Линия"},
    {&MsgSubGalleryCube, "Куб"},
    {&MsgSubGalleryDiagCross, "Диаг. крест"},
    {&MsgTempFolderNotFound, "Не удаётся найти временную папку"},
    {&MsgTempFileNotCreated, "Не удаётся создать временный файл"},
    {&MsgMailMapiError, "Не удаётся отправить Plotvane по почте. Ошибка MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Удаление из ряда: ValueIndex %d вне диапазона (от 0 до %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Ряды не выбраны"},
    {&MsgDownloadChartError, "Код ошибки %d при загрузке диаграммы по адресу: %s"},
    {&MsgDownloadSeriesDataError, "Код ошибки %d при загрузке данных ряда по адресу: %s"},
    {&MsgExportAsJpeg, "как &JPEG"},
    {&MsgJpegFilter, "Файлы JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "как &GIF"},
    {&MsgGifFilter, "Файлы GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "как &PNG"},
    {&MsgPngFilter, "Файлы PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "как PC&X"},
    {&MsgPcxFilter, "Файлы PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "как &VML (HTM)"},
    {&MsgVmlFilter, "Файлы VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Язык..."},
    {&MsgSubGalleryGradient, "Градиент"},
    {&MsgConfirmSave, "Сохранить %s?"},
    {&MsgProperty, "Свойство"},
    {&MsgValue, "Значение"},
    {&MsgYes, "Да"},
    {&MsgNo, "Нет"},
    {&MsgImage, "(изображение)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Не удаётся импортировать Plotvane из %s"},
    {&MsgPrintPreviewCommand, "&Предварительный просмотр..."},
    {&MsgExport, "&Экспорт..."},
    {&MsgImport, "И&мпорт..."},
    {&MsgHelp, "&Справка..."},
    {&MsgAboutCommand, "&О программе Plotvane..."},
    {&MsgDownloadError, "Plotvane: код ошибки %d при загрузке: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "DataSource Plotvane не является рядом или RecordSet"},
    {&MsgInvalidSeriesType, "Недопустимый тип ряда"},
    {&MsgInvalidAxisType, "Недопустимый тип оси"},
    {&MsgConfirmDelete, "Вы действительно хотите удалить %s?"},
    {&MsgNoDefaultPrinter, "Принтер по умолчанию не установлен."},
    {&MsgPictureNotValid, "Недопустимый рисунок"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "как P&DF"},
    {&MsgPdfFilter, "Файлы PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "как PostScript"},
    {&MsgPostScriptFilter, "Файлы PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Горизонт.\rобласть"},
    {&MsgSubGallerySelfStacked, "Собств. накопление"},
    {&MsgSubGalleryDarkBorder, "Тёмная граница"},
    {&MsgSelectDatabaseFolder, "Выберите папку базы данных"},
    {&MsgAlias, "&Псевдоним:"},
    {&MsgGalleryPolar, "Полярная"},
    {&MsgGalleryCandle, "Свеча"},
    {&MsgGalleryVolume, "Объём"},
    {&MsgGallerySurface, "Поверхность"},
    {&MsgGalleryContour, "Контурная"},
    {&MsgGalleryBezier, "Безье"},
    {&MsgGalleryPoint3D, "Точка 3D"},
    {&MsgGalleryRadar, "Лепестковая"},
    {&MsgGalleryDonut, "Кольцевая"},
    {&MsgCursor, "Курсор"},
    {&MsgGalleryBar3D, "Столбец 3D"},
    {&MsgGalleryBigCandle, "Большая свеча"},
    {&MsgGalleryLinePoint, "Линия с точками"},
    {&MsgGalleryHistogram, "Гистограмма"},
    {&MsgGalleryWaterFall, "Водопад"},
    {&MsgGalleryWindRose, "Роза ветров"},
    {&MsgGalleryClock, "Часы"},
    {&MsgGalleryColorGrid, "Цветовая сетка"},
    {&MsgGalleryBoxPlot, "Ящик с усами"},
    {&MsgGalleryHorizBoxPlot, "Горизонт. ящик\rс усами"},
    {&MsgGalleryBarJoin, "Связанные столбцы"},
    {&MsgGallerySmith, "Смита"},
    {&MsgGalleryPyramid, "Пирамида"},
    {&MsgGalleryMap, "Карта"},
    {&MsgPolynomialDegreeRange, "Степень многочлена должна быть от 1 до 20"},
    {&MsgAnswerVectorIndexRange, "Индекс вектора ответа должен быть от 1 до %d"},
    {&MsgCannotProcessFitting, "Не удаётся выполнить аппроксимацию"},
    {&MsgPeriodNegative, "Период должен быть >= 0"},
    {&MsgExpAverageWeightRange, "Вес ExpAverage должен быть от 0 до 1"},
    {&MsgGalleryErrorBar, "Столбец погрешности"},
    {&MsgGalleryError, "Погрешность"},
    {&MsgGalleryHighLow, "Макс.-мин."},
    {&MsgFunctionMomentum, "Моментум"},
    {&MsgFunctionMomentumDivision, "Моментум\rделение"},
    {&MsgFunctionExpAverage, "Экспоненц.\rсреднее"},
    {&MsgFunctionMovingAverage, "Скользящее\rсреднее"},
    {&MsgFunctionExpMovingAverage, "Эксп. скольз.\rсреднее"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Аппроксимация"},
    {&MsgFunctionTrend, "Тренд"},
    {&MsgFunctionExpTrend, "Экспоненц.\rтренд"},
    {&MsgFunctionLogTrend, "Логарифм.\rтренд"},
    {&MsgFunctionCumulative, "Накопительная"},
    {&MsgFunctionStdDeviation, "Стандартное\rотклонение"},
    {&MsgFunctionBollinger, "Полосы\rБоллинджера"},
    {&MsgFunctionRMS, "Средне-\rквадратичное"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Стохастик"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Количество"},
    {&MsgOpenChartFile, "Открыть Plotvane..."},
    {&MsgSaveChartFile, "Сохранить Plotvane..."},
    {&MsgChartFilesDescription, "Файлы Plotvane Qen"},
    {&MsgGalleryPageOther, "Другие"},
    {&MsgGalleryPageStats, "Статистика"},
    {&MsgSeriesEditorFormNotFound, "Не удаётся найти форму редактора ряда: %s"},
    {&MsgValueListDate, "Дата"},
    {&MsgValueListOpen, "Открытие"},
    {&MsgValueListHigh, "Максимум"},
    {&MsgValueListLow, "Минимум"},
    {&MsgValueListClose, "Закрытие"},
    {&MsgValueListOffset, "Смещение"},
    {&MsgValueListStdError, "Станд. ошибка"},
    {&MsgGalleryGrid3D, "3D-сетка"},
    {&MsgBezierPointsInvalid, "Число точек Безье должно быть > 1"},
    {&MsgCommanderNormal, "Обычный"},
    {&MsgCommanderEdit, "Изменить"},
    {&MsgCommanderPrint, "Печать"},
    {&MsgCommanderCopy, "Копировать"},
    {&MsgCommanderSave, "Сохранить"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Поворот: %d° Наклон: %d°"},
    {&MsgCommanderRotate, "Повернуть"},
    {&MsgCommanderOffsetStatus, "Гориз. смещение: %d Верт. смещение: %d"},
    {&MsgCommanderMove, "Переместить"},
    {&MsgCommanderZoomStatus, "Масштаб: %d %%"},
    {&MsgCommanderZoom, "Масштаб"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Глубина"},
    {&MsgCommanderChart, "Диаграмма"},
    {&MsgCommanderPanel, "Панель"},
    {&MsgCommanderDragRotate, "Перетащите %s для поворота"},
    {&MsgCommanderDragMove, "Перетащите %s для перемещения"},
    {&MsgCommanderDragZoom, "Перетащите %s для масштабирования"},
    {&MsgCommanderDragDepth, "Перетащите %s для изменения 3D"},
    {&MsgCommanderDragZoomScroll, "Левая кнопка — масштаб, правая кнопка — прокрутка"},
    {&MsgCommanderDragPieSlice, "Перетащите сектор, чтобы выдвинуть его"},
    {&MsgCommanderSliceStatus, "Сектор: %d Выдвинут: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Число точек должно быть >= 4"},
    {&MsgTriSurfaceColinear, "Все точки данных лежат на одной прямой"},
    {&MsgTriSurfaceSimilarPoints, "Совпадающие точки — выполнение невозможно"},
    {&MsgGalleryTriSurface, "Треуг. поверхность"},
    {&MsgAllSeries, "Все ряды"},
    {&MsgEditMenu, "Правка"},
    {&MsgGalleryPageFinancial, "Финансовые"},
    {&MsgToolCursor, "Курсор"},
    {&MsgToolDragMarks, "Перетаскивание меток"},
    {&MsgToolAxisArrows, "Стрелки осей"},
    {&MsgToolDrawLine, "Рисование линий"},
    {&MsgToolNearestPoint, "Ближайшая точка"},
    {&MsgToolColorBand, "Цветная полоса"},
    {&MsgToolColorLine, "Цветная линия"},
    {&MsgToolRotate, "Поворот"},
    {&MsgToolImage, "Изображение"},
    {&MsgToolMarkTips, "Подсказки меток"},
    {&MsgToolAnnotation, "Примечание"},
    {&MsgCannotDeleteAncestor, "Нельзя удалить предка"},
    {&MsgLoadMenu, "Загрузить..."},
    {&MsgChartCaption, "Диаграмма"},
    {&MsgChartSeriesCaption, "Ряды диаграммы"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Переключить 2D / 3D"},
    {&MsgActionActiveCaption, "&Активный"},
    {&MsgActionActiveHint, "Показать / скрыть ряд"},
    {&MsgActionEditHint, "Изменить диаграмму"},
    {&MsgActionEditCaption, "&Изменить..."},
    {&MsgActionCopyHint, "Копировать в буфер обмена"},
    {&MsgActionCopyCaption, "&Копировать"},
    {&MsgActionPrintHint, "Предварительный просмотр диаграммы"},
    {&MsgActionPrintCaption, "&Печать..."},
    {&MsgActionAxesHint, "Показать / скрыть оси"},
    {&MsgActionAxesCaption, "&Оси"},
    {&MsgActionGridsHint, "Показать / скрыть сетку"},
    {&MsgActionGridsCaption, "&Сетка"},
    {&MsgActionLegendHint, "Показать / скрыть легенду"},
    {&MsgActionLegendCaption, "&Легенда"},
    {&MsgActionEditSeriesHint, "Изменить ряд"},
    {&MsgActionMarksHint, "Показать / скрыть метки ряда"},
    {&MsgActionMarksCaption, "&Метки"},
    {&MsgActionSaveHint, "Сохранить диаграмму"},
    {&MsgActionSaveCaption, "Со&хранить..."},
    {&MsgSubGalleryBar, "Столбец"},
    {&MsgSubGalleryNoOpen, "Без открытия"},
    {&MsgSubGalleryNoClose, "Без закрытия"},
    {&MsgSubGalleryNoHigh, "Без максимума"},
    {&MsgSubGalleryNoLow, "Без минимума"},
    {&MsgSubGalleryColorRange, "Диапазон цветов"},
    {&MsgSubGalleryWireframe, "Каркас"},
    {&MsgSubGalleryDotFrame, "Точечный каркас"},
    {&MsgSubGalleryPositions, "Положения"},
    {&MsgSubGalleryNoGrid, "Без сетки"},
    {&MsgSubGalleryNoPoint, "Без точки"},
    {&MsgSubGalleryNoLine, "Без линии"},
    {&MsgSubGalleryLabels, "Подписи"},
    {&MsgSubGalleryNoCircle, "Без круга"},
    {&MsgSubGalleryLines, "Линии"},
    {&MsgSubGalleryBorder, "Граница"},
    {&MsgValueListResistance, "Сопротивление"},
    {&MsgValueListReactance, "Реактивное сопротивление"},
    {&MsgColumn, "Столбец"},
    {&MsgSeparator, "Разделитель"},
    {&MsgFunnelSegment, "Сегмент "},
    {&MsgGalleryFunnel, "Воронка"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Выше плана"},
    {&MsgFunnelWithinQuota, " в пределах плана"},
    {&MsgFunnelBelowQuota, " или более ниже плана"},
    {&MsgGalleryCalendar, "Календарь"},
    {&MsgGalleryDeltaPoint, "Дельта-точка"},
    {&MsgGalleryImagePoint, "Точка-рисунок"},
    {&MsgGalleryImageBar, "Столбец-рисунок"},
    {&MsgTextFieldIndexInvalid, "SeriesText: индекс поля должен быть больше нуля."},
    {&MsgSubGalleryOrigin, "Начало отсчёта"},
    {&MsgSubGalleryTransparency, "Прозрачность"},
    {&MsgBox, "Ящик"},
    {&MsgExtremeOutliers, "ЭкстрВыбр"},
    {&MsgMildOutliers, "УмерВыбр"},
    {&MsgToolPageNumber, "Номер страницы"},
    {&MsgTextFileSource, "Текстовый файл"},
    {&MsgToolDragPoint, "Перетаскивание точки"},
    {&MsgValueListOpportunity, "Возможности"},
    {&MsgValueListQuote, "План"},
    {&MsgFunctionSmoothing, "Сглаживание"},
    {&MsgFunctionCrossPoints, "Точки пересечения"},
    {&MsgToolGridTranspose, "Транспонирование 3D-сетки"},
    {&MsgFunctionCompression, "Сжатие"},
    {&MsgToolExtraLegend, "Доп. легенда"},
    {&MsgFunctionCLV, "Положение\rзакрытия (CLV)"},
    {&MsgFunctionOBV, "Балансовый\rобъём (OBV)"},
    {&MsgFunctionCCI, "Индекс товарного\rканала (CCI)"},
    {&MsgFunctionPVO, "Осциллятор\rобъёма"},
    {&MsgToolSeriesAnimation, "Анимация ряда"},
    {&MsgGalleryPointFigure, "Крестики-нолики"},
    {&MsgUp, "Вверх"},
    {&MsgDown, "Вниз"},
    {&MsgToolGanttDrag, "Перетаскивание Ганта"},
    {&MsgXmlFileSource, "Файл XML"},
    {&MsgToolGridBand, "Полосы сетки"},
    {&MsgFunctionPerformance, "Доходность"},
    {&MsgGalleryGauge, "Индикатор"},
    {&MsgGalleryPageGauges, "Индикаторы"},
    {&MsgValueListEndZ, "Конец Z"},
    {&MsgGalleryVector3D, "Вектор 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Башня"},
    {&MsgSubGallerySingleColor, "Один цвет"},
    {&MsgSubGalleryCover, "Покрытие"},
    {&MsgSubGalleryCone, "Конус"},
    {&MsgConnection, "&Соединение:"},
    {&MsgToolPieSlices, "Секторы"},
};

}  // namespace

// Stands outside the unnamed namespace yet can still name its contents, because they stay visible
// to the end of this translation unit. Both tables have internal linkage and nothing else here
// refers to them, so other source files cannot reach them by name and depend on what this
// expansion exposes. It has to follow the tables, since C++ needs a name declared before use. The
// first argument matches the prefix shared by RussianTableText and RussianMessages; check the
// macro's definition in the headers before renaming either table or changing the argument.
PLOTVANE_DEFINE_LANGUAGE(Russian, false, true)
