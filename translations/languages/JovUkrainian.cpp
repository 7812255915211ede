/*
 * Supplies the Ukrainian texts of the charting library in two forms, then hands over to a
 * language-defining macro. Interface captions sit in one raw string, one KEY=Translation pair per
 * line, looked up by upper-case English text; program messages sit in an array that pairs the
 * address of a message object with its text. In the raw string everything is data: a comment,
 * indent or backslash escape added there would become part of an entry, and the two spaces in
 * "POINT  FIGURE" belong to the key. Its lines are not strictly sorted, as ENHANCED follows ZOOM
 * TEXT, so no search may assume order.
 */
#include "JovUkrainian.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char UkrainianTableText[] = R"TABLE((NONE)=(немає)
2D=2D
3 DIMENSIONS=3 виміри
3D=3D
3D %=3D %
50 %=50 %
< BACK=< Назад
ABOVE=Вище
ACTIVE=Активний
ACUMULATE=Накопичувати
ADD=Додати
ADJUST FRAME=Підігнати рамку
ALIAS=Псевдонім
ALIGNMENT=Вирівнювання
ALL=Усі
ALL POINTS=Усі точки
ALL SERIES VISIBLE=Усі ряди видимі
ALLOW=Дозволити
ALLOW DRAG=Дозволити перетягування
ALLOW MOVE=Дозволити переміщення
ALLOW RESIZE=Дозволити зміну розміру
ALLOW SCROLL=Дозволити прокручування
AMBIENT LIGHT=Розсіяне світло
ANGLE=Кут
ANGLE INCREMENT=Крок кута
ANIMATED=Анімація
APPLY=Застосувати
ARABIC=Арабські
AREA=Область
AREA LINES=Лінії областей
ARROW=Стрілка
ARROW HEAD=Вістря стрілки
ARROW HEIGHT=Висота стрілки
ARROW WIDTH=Ширина стрілки
ARROWS=Стрілки
AS BITMAP=Як растр
ASCENDING=За зростанням
AT LABELS ONLY=Лише біля підписів
AUTO=Авто
AUTO MARK POSITION=Автоположення міток
AUTOMATIC=Автоматично
AVAILABLE=Доступні
AVAILABLE LANGUAGES=Доступні мови
AVERAGE=Середнє
AVG=Середнє
AXES=Осі
AXIS=Вісь
AXIS CENTER=Центр осі
AXIS INCREMENT=Крок осі
AXIS MAXIMUM=Максимум осі
AXIS MAXIMUM AND MINIMUM=Максимум і мінімум осі
AXIS MINIMUM=Мінімум осі
AXIS ORIGIN=Початок осі
BACK=Задня
BACK DIAG. SMALL=Зворотна діаг. дрібна
BACK DIAGONAL=Зворотна діагональ
BACK IMAGE=Фонове зображення
BACKGROUND=Тло
BALANCE=Баланс
BAND 1=Смуга 1
BAND 2=Смуга 2
BAR=Стовпець
BAR SIDE MARGINS=Бічні поля стовпців
BEHIND=Позаду
BELOW=Нижче
BELOW %=Нижче %
BELOW VALUE=Нижче значення
BEVEL=Скіс
BEVEL INNER=Внутрішній скіс
BEVEL OUTER=Зовнішній скіс
BI-MONTHLY=Раз на два місяці
BINARY=Двійковий
BORDER=Межа
BORDER EDITOR=Редактор межі
BORDERS=Межі
BOTH=Обидва
BOTTOM=Знизу
BOTTOM TOP=Знизу вгору
BOX PLOT=Скринька з вусами
BOX SIZE=Розмір скриньки
BRAZILIAN=Бразильська
BROWSE=Огляд
BRUSH=Пензель
BUBBLE=Бульбашка
BUTTON=Кнопка
C=C
C LABELS=Підписи C
C PEN=Перо C
CALC=Обчислити
CALCULATE USING=Обчислювати за
CALCULATION=Обчислення
CALLOUT=Виноска
CANCEL=Скасувати
CANDLE=Свічка
CANDLE WIDTH=Ширина свічки
CASE SENSITIVE=З урахуванням регістру
CATALAN=Каталонська
CENTER=Центр
CENTERED=По центру
CHANGE=Змінити
CHART=Діаграма
CHART FROM TEMPLATE (*.JOV FILE)=Діаграма із шаблону (файл *.jov)
CHART PREVIEW=Перегляд діаграми
CHART TOOLS GALLERY=Галерея інструментів діаграми
CHECK BOXES=Прапорці
CHINESE SIMP.=Китайська (спрощ.)
CHINESE TRAD.=Китайська (трад.)
CHOOSE A LANGUAGE=Виберіть мову
CHOOSE THE DESIRED CHART TYPE=Виберіть тип діаграми
CIRCLE=Коло
CIRCLED=Кругла
CLICK=Клацання
CLICKABLE=Реагує на клацання
CLIP POINTS=Обтинати точки
CLIPPED=Обтято
CLOCK=Годинник
CLOCKWISE=За годинниковою стрілкою
CLONE=Дублювати
CLOSE=Закрити
CLOSE CIRCLE=Замкнути коло
COLON=Двокрапка
COLOR=Колір
COLOR EACH=Різні кольори
COLOR EACH LINE=Різні кольори ліній
COLORS=Кольори
COMMA=Кома
COMMANDER TEXT HINTS=Текстові підказки
COMPLETE R.M.S.=Повне СКЗ
CONE=Конус
CONFIGURE PLOTVANE COMMANDER=Налаштування панелі команд Plotvane
CONNECTING LINES=Сполучні лінії
CONSTANT=Стала
CONTINUOUS=Неперервна
COPY=Копіювати
COUNT=Кількість
COVER=Покриття
CROSS=Хрест
CROSS SMALL=Хрест дрібний
CUBE=Куб
CURRENT PAGE LEGEND=Легенда поточної сторінки
CURSOR=Курсор
CUSTOM=Користувацький
CYLINDER=Циліндр
DAILY (NONE)=Щодня (немає)
DANISH=Данська
DARK 3D=Темний 3D
DARK BAR 3D SIDES=Темні 3D-сторони стовпців
DARK BORDER=Темна межа
DASH=Штрих
DASH DOT=Штрих-крапка
DASH DOT DOT=Штрих-крапка-крапка
DATA=Дані
DATA SOURCE=Джерело даних
DATABASE CHART=Діаграма з бази даних
DATASET=Набір даних
DATE=Дата
DATETIME=Дата/час
DATETIME PERIOD=Період дати/часу
DAY=День
DAYS=Дні
DEFAULT=Типово
DEFAULT ALIGNMENT=Типове вирівнювання
DEFAULT BORDER=Типова межа
DEFAULT COLOR=Типовий колір
DELAY=Затримка
DELETE=Видалити
DELETE ROW=Видалити рядок
DELIMITER=Обмежувач тексту
DEPTH=Глибина
DESCENDING=За спаданням
DESIRED INCREMENT=Бажаний крок
DETAIL=Деталізація
DEVIATION=Відхилення
DIAG. CROSS SMALL=Діаг. хрест дрібний
DIAG. SMALL=Діаг. дрібна
DIAGONAL=Діагональ
DIAGONAL CROSS=Діагональний хрест
DIAMOND=Ромб
DIF. LIMIT=Гранична різниця
DIRECTION=Напрямок
DISTANCE=Відстань
DIVIDING LINES=Роздільні лінії
DOT=Крапка
DOTFRAME=Точковий каркас
DOWN=Униз
DOWN CLOSE=Закриття нижче
DOWN TRIANGLE=Трикутник униз
DRAG IMAGE=Перетягувати зображення
DRAG REPAINT=Перемальовувати при перетягуванні
DRAG STYLE=Стиль перетягування
DRAW 3D=Малювати в 3D
DRAW ALL=Малювати все
DRAW BEHIND=Малювати позаду
DRAW EVERY=Малювати кожні
DRAW LINE=Малювати лінію
DRAW STYLE=Стиль малювання
DRAWING MODE=Режим малювання
DUTCH=Нідерландська
E=E
EDIT=Редагувати
EDIT LEGEND=Редагувати легенду
ELEVATION=Нахил
ELLIPSE=Еліпс
ENABLE DRAWING=Дозволити малювання
ENABLE PIE EXPLODING=Дозволити висування секторів
ENABLE SELECT=Дозволити вибір
END=Кінець
END %=Кінець %
END POINT=Кінцева точка
END VALUE=Кінцеве значення
ENGLISH=Англійська
ENTER DATE=Введіть дату
ENTER TIME=Введіть час
ERROR=Похибка
ERROR WIDTH=Ширина похибки
EVERY NUMBER OF POINTS=Кожні N точок
EVERY RANGE=Кожен діапазон
EXACT DATE TIME=Точні дата й час
EXCEL=Excel
EXECUTE !=Виконати!
EXP. LINE=Експ. лінія
EXPLODE=Висунути
EXPLODE BIGGEST=Висунути найбільший
EXPONENTIAL=Експоненційна
EXPORT=Експорт
EXPORT DIALOG=Експорт
EXTENDED=Розширені
FACTOR=Коефіцієнт
FAST LINE=Швидка лінія
FIELDS=Поля
FIFTEEN MINUTES=П’ятнадцять хвилин
FIFTEEN SECONDS=П’ятнадцять секунд
FILE=Файл
FILE SIZE=Розмір файлу
FILL 10%=Заливка 10%
FILL 20%=Заливка 20%
FILL 40%=Заливка 40%
FILL 60%=Заливка 60%
FILL 80%=Заливка 80%
FINANCIAL=Фінансові
FINNISH=Фінська
FIRST=Перша
FIVE MINUTES=П’ять хвилин
FIVE SECONDS=П’ять секунд
FLAT=Плаский
FOCUS=Фокус
FOLLOW MOUSE=Стежити за мишею
FONT=Шрифт
FONT 3D DEPTH=3D-глибина шрифту
FONT OUTLINES=Контури шрифту
FONT SERIES COLOR=Шрифт кольором ряду
FOOT=Підвал
FORMAT=Формат
FORMATS=Формати
FOUR MONTHS=Чотири місяці
FRAME=Рамка
FRENCH=Французька
FROM BOTTOM LEFT=Знизу ліворуч
FROM CENTER=Від центру
FROM TOP LEFT=Згори ліворуч
FULL REPAINT=Повне перемальовування
FUNCTION=Функція
FUNCTIONS=Функції
GALICIAN=Галісійська
GALLERY=Галерея
GANTT=Ганта
GENERAL=Загальні
GERMAN=Німецька
GLOBAL=Глобально
GRADIENT=Градієнт
GRADIENT EDITOR=Редактор градієнта
GRAY SCALE=Відтінки сірого
GRID=Сітка
GRID 3D=3D-сітка
GRID 3D SERIES=Ряди 3D-сітки
GRID SIZE=Розмір сітки
GROUP=Група
GROUP BY=Групувати за
GROUP SLICES=Групувати сектори
HALF MONTH=Півмісяця
HEAD=Вістря
HEADER=Шапка
HEBREW=Іврит
HEIGHT=Висота
HEIGHT 3D=Висота 3D
HELP=Довідка
HIGH=Максимум
HIGH-LOW=Макс.-мін.
HISTOGRAM=Гістограма
HOLE %=Отвір %
HORIZ=Гориз.
HORIZ. LINE=Гориз. лінія
HORIZ. OFFSET=Гориз. зміщення
HORIZ. SIZE=Гориз. розмір
HORIZ. SMALL=Гориз. дрібна
HORIZONTAL=Горизонтально
HORIZONTAL AREA=Горизонтальна область
HORIZONTAL AXIS=Горизонтальна вісь
HORIZONTAL BAR=Горизонтальний стовпець
HORIZONTAL LINE=Горизонтальна лінія
HOUR=Година
HOURS=Години
HTML TABLE=Таблиця HTML
HUNGARIAN=Угорська
IGNORE NULLS=Пропускати порожні
IMAG. SYMBOL=Уявн. символ
IMAGE=Зображення
INCLUDE=Включити
INCLUDE NULL VALUES=Включати порожні значення
INCLUDE SERIES DATA=Включати дані рядів
INCREMENT=Крок
INDONESIAN=Індонезійська
INFLATE MARGINS=Розширювати поля
INNER=Внутрішній
INSERT=Вставити
INSIDE=Усередині
INTENSITY=Інтенсивність
INTER-CHAR SPACING=Міжсимвольний інтервал
INTERPOLATE=Інтерполювати
INVERT. PYRAMID=Оберн. піраміда
INVERT. TRIANGLE=Оберн. трикутник
INVERTED=Обернений
INVERTED SCROLL=Обернене прокручування
IRREGULAR=Нерегулярна
ITALIAN=Італійська
JAPANESE=Японська
JOIN=З’єднання
JOVFONT EDITOR=Редактор шрифту
JOVOPENGL EDITOR=Редактор OpenGL
JOVPREVIEW EDITOR=Редактор перегляду
KEEP ASPECT RATIO=Зберігати пропорції
KOREAN=Корейська
LABEL=Підпис
LABEL AND PERCENT=Підпис і відсоток
LABEL AND PERCENT TOTAL=Підпис і відсоток від суми
LABEL AND VALUE=Підпис і значення
LABEL ON AXIS=Підпис на осі
LABELS=Підписи
LANDSCAPE=Альбомна
LAST=Остання
LAST VALUES=Останні значення
LEFT=Ліворуч
LEFT AND RIGHT=Ліворуч і праворуч
LEFT BOTTOM=Ліворуч знизу
LEFT PERCENT=Відсоток ліворуч
LEFT RIGHT=Зліва направо
LEFT TOP=Ліворуч згори
LEFT TRIANGLE=Трикутник ліворуч
LEFT VALUE=Значення ліворуч
LEGEND=Легенда
LEGEND EVERY=Крок легенди
LEGEND STYLE=Стиль легенди
LEN=Довжина
LENGTH=Довжина
LEVEL=Рівень
LEVELS=Рівні
LEVELS POSITION=Положення рівнів
LIGHT 0=Світло 0
LIGHT 1=Світло 1
LIGHT 2=Світло 2
LINE=Лінія
LINE MODE=Режим ліній
LINES=Лінії
LOAD=Завантажити
LOG BASE=Основа лог.
LOGARITHMIC=Логарифмічна
LOW=Мінімум
LOWER=Нижня
LOWERED=Утоплена
MACD=MACD
MANUAL=Вручну
MARGIN=Поле
MARGINS=Поля
MARGINS (%)=Поля (%)
MARK=Мітка
MARKS=Мітки
MAXIMUM=Максимум
MEDIAN=Медіана
MIDDLE=Середина
MIN. SEPARATION %=Мін. інтервал %
MINIMUM=Мінімум
MINIMUM PIXELS=Мінімум пікселів
MINOR=Проміжні
MINUTES=Хвилини
MONTH=Місяць
MONTHLY=Щомісяця
MONTHS=Місяці
MORE=Ще
MOUSE ACTION=Дія миші
MOUSE BUTTON=Кнопка миші
MOVE=Перемістити
MSEC.=мс
MULTI LINE=Багаторядковий
MULTI-LINE=Багаторядковий
MULTIPLE AREAS=Кілька областей
MULTIPLE BAR=Кілька стовпців
NATIVE=Власний формат
NEW=Створити
NEXT=Наступна
NEXT >=Далі >
NO LIMIT DRAG=Перетягування без обмежень
NO MIDDLE=Без середини
NON DATABASE CHART=Діаграма без бази даних
NONE=Немає
NORMAL=Звичайний
NORWEGIAN=Норвезька
NOTHING=Нічого
NUM. POINTS=К-сть точок
NUMBER=Число
NUMBER OF HEADER LINES=Кількість рядків шапки
NUMBER OF POINTS=Кількість точок
NUMBER OF SAMPLE VALUES=Кількість зразкових значень
OF=з
OFFSET=Зміщення
OFFSET %=Зміщення %
OK=OK
ONE DAY=Один день
ONE HOUR=Одна година
ONE MILLISECOND=Одна мілісекунда
ONE MINUTE=Одна хвилина
ONE MONTH=Один місяць
ONE SECOND=Одна секунда
ONE WEEK=Один тиждень
ONE YEAR=Один рік
OPEN CLOSE=Відкриття-закриття
OPEN PLOTVANE TEMPLATE FILE FROM=Відкрити шаблон Plotvane з
OPTIONS=Параметри
ORIENTATION=Орієнтація
ORIGIN=Початок відліку
ORTHOGONAL=Ортогональна
OTHER=Інші
OTHER SIDE=Інша сторона
OUTLINE=Контур
OUTLINE GRADIENT=Градієнт контуру
OVERLAP=Перекриття
PAGING=Сторінки
PALE=Блідий
PALETTE=Палітра
PANEL=Панель
PANEL EDITOR=Редактор панелі
PATTERN=Візерунок
PATTERN COLOR EDITOR=Редактор кольору візерунка
PATTERNS=Візерунки
PEN=Перо
PERCENT=Відсоток
PERCENT TOTAL=Відсоток від суми
PERCENTAGE=Відсоткова частка
PERCENTS=Відсотки
PERIOD=Період
PERIOD 1=Період 1
PERIOD 2=Період 2
PERIOD 3=Період 3
PERSISTENT=Постійний
PERSPECTIVE=Перспектива
PICTURE=Малюнок
PIE=Кругова
PIE SERIES=Кругові ряди
PIXELS=Пікселі
PLAIN=Простий
PLOTVANE GALLERY=Галерея Plotvane
PLOTVANE PRINT PREVIEW=Попередній перегляд Plotvane
PLOTVANE QEN GALLERY=Галерея Plotvane Qen
PLOTVANE WIZARD=Майстер Plotvane
POINT=Точка
POINT  FIGURE=Хрестики-нулики
POINT COLORS=Кольори точок
POINT INDEX=Індекс точки
POINT LABELS=Підписи точок
POINTER=Покажчик
POINTS=Точки
POINTS PER PAGE=Точок на сторінці
POLAR=Полярна
POLISH=Польська
PORTRAIT=Книжкова
PORTUGUESE=Португальська
POSITION=Положення
POSITION %=Положення %
POSITION OFFSET %=Зміщення положення %
POST=Записати
PREVIEW=Перегляд
PRINT=Друк
PRINT PREVIEW=Попередній перегляд
PRINTER=Принтер
PRIOR=Попередня
PROPORTIONAL=Пропорційно
PYRAMID=Піраміда
QUARTER=Квартал
QUARTERLY=Щокварталу
R LABELS=Підписи R
R PEN=Перо R
RADIAL=Радіальний
RADIAL OFFSET=Радіальне зміщення
RADIUS=Радіус
RADIUS INCREMENT=Крок радіуса
RAISED=Опукла
RANDOM=Випадкові
RANGE=Діапазон
RECT. GRADIENT=Прямок. градієнт
RECTANGLE=Прямокутник
REMOVE CUSTOM COLORS=Видалити власні кольори
RESET MARGINS=Скинути поля
RESET POSITIONS=Скинути положення
RESIZE CHART=Змінювати розмір діаграми
RESIZE PIXELS TOLERANCE=Допуск зміни розміру, пікс.
REVERSAL AMOUNT=Величина розвороту
RIGHT=Праворуч
RIGHT BOTTOM=Праворуч знизу
RIGHT LEFT=Справа наліво
RIGHT PERCENT=Відсоток праворуч
RIGHT TOP=Праворуч згори
RIGHT TRIANGLE=Трикутник праворуч
RIGHT VALUE=Значення праворуч
ROMAN=Римські
ROTATED=Повернутий
ROTATION=Поворот
ROUND=Круглий
ROUND BORDER=Заокруглена межа
ROUND FIRST=Спершу округлювати
ROUND FRAME=Заокруглена рамка
ROUND RECTANGLE=Заокруглений прямокутник
RUSSIAN=Російська
SAVE=Зберегти
SCALE LAST PAGE=Масштабувати останню сторінку
SCALES=Шкали
SCROLL=Прокручування
SECONDS=Секунди
SELECT A CHART STYLE=Виберіть стиль діаграми
SELECT A DATABASE TABLE=Виберіть таблицю бази даних
SELECT A TEXT LABELS FIELD=Виберіть поле підписів
SELECT THE DESIRED FIELDS TO CHART=Виберіть поля для діаграми
SELECTED=Вибраний
SELF STACK=Власне накопичення
SEND=Надіслати
SEPARATION=Інтервал
SEPARATOR=Роздільник
SERIES=Ряди
SERIES DATASOURCE TEXT EDITOR=Редактор текстового джерела даних ряду
SERIES NAMES=Назви рядів
SERIES VALUES=Значення рядів
SETUP=Налаштування
SHADOW=Тінь
SHADOW EDITOR=Редактор тіні
SHAPE=Фігура
SHAPES=Фігури
SHININESS=Блиск
SHOW CLOSE=Показувати закриття
SHOW COLORS=Показувати кольори
SHOW IMAGE=Показувати зображення
SHOW IN LEGEND=Показувати в легенді
SHOW LABELS=Показувати підписи
SHOW LEGEND=Показувати легенду
SHOW MARKS=Показувати мітки
SHOW MONTHS=Показувати місяці
SHOW NEXT BUTTON=Показувати кнопку «Далі»
SHOW OPEN=Показувати відкриття
SHOW PAGE NUMBER=Показувати номер сторінки
SHOW PREVIOUS BUTTON=Показувати кнопку «Назад»
SHOW TODAY=Показувати сьогодні
SHOW WEEKDAYS=Показувати дні тижня
SHOW X VALUES=Показувати значення X
SIDE=Поруч
SIDE ALL=Усі поруч
SIDE BRUSH=Бічний пензель
SIDE LINES=Бічні лінії
SINGLE=Одиночний
SIX HOURS=Шість годин
SIX MONTHS=Шість місяців
SIZE=Розмір
SIZE %=Розмір %
SLOVENE=Словенська
SMALL DOT=Дрібна крапка
SMITH=Сміта
SMOOTH=Згладжена
SMOOTH PALETTE=Плавна палітра
SMOOTH SHADING=Плавне затінення
SNAP=Прив’язка
SOLID=Суцільна
SORT=Сортування
SORT BY=Сортувати за
SOURCE=Джерело
SOURCE SERIES=Вихідні ряди
SPACE=Пробіл
SPANISH=Іспанська
SQLITE=SQLite
SQUARE=Квадрат
SQUARED=Квадратний
STACK=Накопичення
STACK 100%=Накопичення 100%
STACK GROUP=Група накопичення
STACKED=З накопиченням
STACKED 100%=З накопиченням 100%
STAIRS=Сходинки
STANDARD=Стандартні
STAR=Зірка
START=Початок
START %=Початок %
START AT MIN. VALUE=Починати з мін. значення
START VALUE=Початкове значення
START X=Початковий X
STATS=Статистика
STEP=Крок
STEPS=Кроки
STICK=Бар
STRETCH=Розтягнути
STRONG=Сильний
STYLE=Стиль
SUBFOOT=Дод. підвал
SUBTITLE=Підзаголовок
SUM=Сума
SUNDAY=Неділя
SWAP=Поміняти
SWEDISH=Шведська
SYMBOLS=Символи
T=T
TAB=Табуляція
TABLE=Таблиця
TEN MINUTES=Десять хвилин
TEN SECONDS=Десять секунд
TEXT=Текст
TEXT ALIGNMENT=Вирівнювання тексту
TEXT SIZE=Розмір тексту
TEXT STYLE=Стиль тексту
THIRTY MINUTES=Тридцять хвилин
THIRTY SECONDS=Тридцять секунд
THREE DAYS=Три дні
THREE MONTHS=Три місяці
TICKS=Поділки
TILE=Мозаїка
TILED=Мозаїкою
TIME=Час
TITLE=Заголовок
TITLES=Заголовки
TODAY=Сьогодні
TOOLS=Інструменти
TOP=Згори
TOP AND BOTTOM=Згори і знизу
TOP BOTTOM=Згори вниз
TOTAL ANGLE=Повний кут
TRAILING=Останні
TRAILING DAYS=Останні дні
TRANSPARENCY=Прозорість
TRANSPARENT=Прозорий
TRANSPOSE NOW=Транспонувати
TRIANGLE=Трикутник
TURKISH=Турецька
TWELVE HOURS=Дванадцять годин
TWO DAYS=Два дні
TWO HOURS=Дві години
TWO MONTHS=Два місяці
UKRAINIAN=Українська
UNITS=Одиниці
UP=Угору
UP CLOSE=Закриття вище
UPPER=Верхня
UPPERCASE=Великі літери
USE ORIGIN=Використовувати початок відліку
USE PALETTE MINIMUM=Використовувати мінімум палітри
VALUE=Значення
VALUE SOURCE=Джерело значень
VALUES=Значення
VALUES FORMAT=Формат значень
VERT=Верт.
VERT. OFFSET=Верт. зміщення
VERT. SIZE=Верт. розмір
VERT. SPACING=Верт. інтервал
VERTICAL=Вертикально
VERTICAL AXIS=Вертикальна вісь
VERTICAL LINE=Вертикальна лінія
VERTICAL POSITION=Вертикальне положення
VERTICAL SMALL=Вертикальна дрібна
VIEW MARGINS=Показувати поля
VISIBLE=Видимий
VISIBLE WALLS=Видимі стінки
VOLUME=Обсяг
VOLUME SERIES=Ряди обсягу
WALLS=Стінки
WEB URL=Вебадреса
WEEK=Тиждень
WEEKDAY=День тижня
WEEKDAYS=Дні тижня
WEEKLY=Щотижня
WEIGHT=Вага
WEIGHTED=Зважена
WEIGHTED BY INDEX=Зважена за індексом
WHISKER=Вус
WIDTH=Ширина
WIDTH %=Ширина %
WIDTH UNITS=Одиниці ширини
WIND ROSE=Роза вітрів
WIREFRAME=Каркас
WITHIN=У межах
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X і відсоток
X AND VALUE=X і значення
X AND Y VALUES=Значення X і Y
X VALUE=Значення X
XML=XML
XYZ SERIES=Ряди XYZ
Y=Y
YEAR=Рік
YEARLY=Щороку
Z=Z
Z %=Z %
ZIG ZAG=Зигзаг
ZOOM=Масштаб
ZOOM TEXT=Масштабувати текст
ENHANCED=Розширений)TABLE";

// Each entry names its message by address, so position carries no meaning and the array size
// follows from the initializers. Format placeholders must keep their number, type and order:
// MsgSeriesDeleteOutOfBounds takes the index first, then the upper bound. Where a text is a
// format, %% yields one percent sign, so 150 in MsgCommanderZoomStatus reads "Масштаб: 150 %".
// Other characters also carry structure: \r splits a caption into two lines, & precedes the
// shortcut letter, and | separates description from pattern in file filters. Keep the outer spaces
// of fragments such as "Сегмент " and the bare digits of sizes such as "414".
const TLanguageMessage UkrainianMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 автори Plotvane."},
    {&MsgTest, "Тест..."},
    {&MsgFirstLegendValueInvalid, "Перше значення легенди має бути > 0"},
    {&MsgLegendColorWidthInvalid, "Ширина кольору легенди має бути > 0%"},
    {&MsgNoParentChartForDataSource, "Немає ParentChart для перевірки DataSource"},
    {&MsgNoValidDataSource, "Недійсне DataSource: %s"},
    {&MsgFillSampleValuesCount, "NumValues у FillSampleValues має бути > 0"},
    {&MsgDateTimeAxisLogarithmic, "Вісь дати/часу не може бути логарифмічною"},
    {&MsgLogarithmicAxisNegative, "Мінімум і максимум логарифмічної осі мають бути >= 0"},
    {&MsgLabelsSeparationInvalid, "Інтервал між підписами в % має бути більшим за 0"},
    {&MsgAxisIncrementNegative, "Крок осі має бути >= 0"},
    {&MsgAxisMinimumAboveMaximum, "Мінімум осі має бути <= максимуму"},
    {&MsgAxisMaximumBelowMinimum, "Максимум осі має бути >= мінімуму"},
    {&MsgAxisLogarithmicBaseTooSmall, "Основа логарифма осі має бути >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage має бути >= 0"},
    {&Msg3DPercentRange, "Відсоток 3D-ефекту має бути від %d до %d"},
    {&MsgCircularSeriesDependences, "Циклічні залежності рядів не допускаються"},
    {&Msg16kColorsRequired, "Для кращого вигляду потрібно 16 тис. кольорів або більше"},
    {&MsgPercentOfTotal, "%s з %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rз %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Назва осі"},
    {&MsgAxisLabels, "Підписи осі"},
    {&MsgRefreshIntervalRange, "Інтервал оновлення має бути від 0 до 60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart — не цей ряд!"},
    {&MsgGalleryLine, "Лінія"},
    {&MsgGalleryPoint, "Точка"},
    {&MsgGalleryArea, "Область"},
    {&MsgGalleryBar, "Стовпець"},
    {&MsgGalleryHorizontalBar, "Горизонт.\rстовпець"},
    {&MsgSubGalleryStack, "Накопичення"},
    {&MsgGalleryPie, "Кругова"},
    {&MsgCircled, "Кругла"},
    {&MsgGalleryFastLine, "Швидка лінія"},
    {&MsgGalleryHorizontalLine, "Горизонт.\rлінія"},
    {&MsgSampleCars, "Автомобілі"},
    {&MsgSamplePhones, "Телефони"},
    {&MsgSampleTables, "Столи"},
    {&MsgSampleMonitors, "Монітори"},
    {&MsgSampleLamps, "Лампи"},
    {&MsgSampleKeyboards, "Клавіатури"},
    {&MsgSampleBikes, "Велосипеди"},
    {&MsgSampleChairs, "Стільці"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "Редагування %s"},
    {&MsgGalleryPageStandard, "Стандартні"},
    {&MsgGalleryPageExtended, "Розширені"},
    {&MsgFunctions, "Функції"},
    {&MsgEditChart, "&Редагувати діаграму..."},
    {&MsgPrintPreviewMenu, "&Попередній перегляд..."},
    {&MsgExportChart, "&Експорт діаграми..."},
    {&MsgCustomAxes, "Користувацькі осі..."},
    {&MsgInvalidEditorClass, "%s: недійсний клас редактора: %s"},
    {&MsgHasNoEditorDialog, "%s: немає діалогу редактора"},
    {&MsgGalleryArrow, "Стрілка"},
    {&MsgFinish, "&Готово"},
    {&MsgNextButton, "&Далі >"},
    {&MsgGalleryGantt, "Ганта"},
    {&MsgSampleTaskDesign, "Проєктування"},
    {&MsgSampleTaskPrototyping, "Прототипування"},
    {&MsgSampleTaskDevelopment, "Розробка"},
    {&MsgSampleTaskSales, "Продажі"},
    {&MsgSampleTaskMarketing, "Маркетинг"},
    {&MsgSampleTaskTesting, "Тестування"},
    {&MsgSampleTaskManufac, "Виробництво"},
    {&MsgSampleTaskDebugging, "Налагодження"},
    {&MsgSampleTaskNewVersion, "Нова версія"},
    {&MsgSampleTaskBanking, "Банківські операції"},
    {&MsgChangeSeriesTitle, "Змінити назву ряду"},
    {&MsgNewSeriesTitle, "Нова назва ряду:"},
    {&MsgDateTime, "Дата/час"},
    {&MsgTopAxis, "Верхня вісь"},
    {&MsgBottomAxis, "Нижня вісь"},
    {&MsgLeftAxis, "Ліва вісь"},
    {&MsgRightAxis, "Права вісь"},
    {&MsgDeleteQuery, "Видалити %s?"},
    {&MsgDateTimeFormat, "Формат &дати/часу:"},
    {&MsgDefault, "Типово: "},
    {&MsgValuesFormat, "Формат &значень:"},
    {&MsgMaximum, "Максимум"},
    {&MsgMinimum, "Мінімум"},
    {&MsgDesiredIncrement, "Бажаний крок %s"},
    {&MsgIncorrectValueReason, "Неправильне значення. Причина: %s"},
    {&MsgEnterDaysTimeHint, "Введіть [кількість днів] [гг:хх:сс]"},
    {&MsgApplyChanges, "Застосувати зміни?"},
    {&MsgSelectedSeries, "(вибрані ряди)"},
    {&MsgRefreshData, "&Оновити дані"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Додавання"},
    {&MsgFunctionSubtract, "Віднімання"},
    {&MsgFunctionMultiply, "Множення"},
    {&MsgFunctionDivide, "Ділення"},
    {&MsgFunctionHigh, "Максимум"},
    {&MsgFunctionLow, "Мінімум"},
    {&MsgFunctionAverage, "Середнє"},
    {&MsgGalleryShape, "Фігура"},
    {&MsgGalleryBubble, "Бульбашка"},
    {&MsgCopy, "Копіювати"},
    {&MsgNone, "(немає)"},
    {&MsgPrivateDeclarations, "{ Закриті оголошення }"},
    {&MsgPublicDeclarations, "{ Відкриті оголошення }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "Розмір покажчика має бути більшим за нуль"},
    {&MsgAboutMenu, "Пр&о Plotvane..."},
    {&MsgAdditional, "Додатково"},
    {&MsgDataControls, "Елементи даних"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Набір даних"},
    {&MsgDatasetLabel, "&Набір даних:"},
    {&MsgSingleRecord, "Один запис"},
    {&MsgDataSource, "&Джерело даних:"},
    {&MsgSummary, "Зведення"},
    {&MsgFunctionPeriodNegative, "Період функції має бути >= 0"},
    {&MsgBusiness, "Бізнес"},
    {&MsgWizardTitle, "Майстер Plotvane"},
    {&MsgClear, "&Очистити"},
    {&MsgBrowse, "О&гляд..."},
    {&MsgConfirmCloseWizard, "Ви справді хочете закрити майстер Plotvane?"},
    {&MsgFieldNotFound, "Поле %s не існує"},
    {&MsgDepthAxis, "Вісь глибини"},
    {&MsgOther, "Інші"},
    {&MsgSampleTextAbc, "абв"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Сектор"},
    {&MsgValueListBar, "Стовпець"},
    {&MsgValueListAngle, "Кут"},
    {&MsgValueListStart, "Початок"},
    {&MsgValueListEnd, "Кінець"},
    {&MsgValueListNextTask, "Наст. завдання"},
    {&MsgValueListRadius, "Радіус"},
    {&MsgValueListEndX, "Кінець X"},
    {&MsgValueListEndY, "Кінець Y"},
    {&MsgLegend, "Легенда"},
    {&MsgTitle, "Заголовок"},
    {&MsgFooter, "Підвал"},
    {&MsgPeriod, "Період"},
    {&MsgPeriodRange, "Діапазон періоду"},
    {&MsgCalculateEvery, "Обчислювати %s кожні:"},
    {&MsgSmallDots, "Дрібні крапки"},
    {&MsgInvalidChartFile, "Недійсна діаграма у файлі *.jov"},
    {&MsgWrongChartFileFormat, "Неправильний формат файлу *.jov"},
    {&MsgEmptyChartFile, "Порожній файл *.jov"},
    {&MsgChartAxes, "Осі діаграми"},
    {&MsgChartAxesPropertiesEvents, "Властивості й події осей діаграми"},
    {&MsgChartWalls, "Стінки діаграми"},
    {&MsgChartWallsPropertiesEvents, "Властивості й події стінок діаграми"},
    {&MsgChartTitles, "Заголовки діаграми"},
    {&MsgChartTitlesPropertiesEvents, "Властивості й події заголовків діаграми"},
    {&MsgChart3D, "3D діаграми"},
    {&MsgChart3DPropertiesEvents, "Властивості й події 3D діаграми"},
    {&MsgCustom, "Користувацький "},
    {&MsgSeries, "Ряди"},
    {&MsgSeriesMenu, "Ряди..."},
    {&MsgPage, "Сторінка %d з %d"},
    {&MsgBytes, "%d байтів"},
    {&MsgNavigatorHintFirst, "Перша"},
    {&MsgNavigatorHintPrior, "Попередня"},
    {&MsgNavigatorHintNext, "Наступна"},
    {&MsgNavigatorHintLast, "Остання"},
    {&MsgNavigatorHintInsert, "Вставити"},
    {&MsgNavigatorHintDelete, "Видалити"},
    {&MsgNavigatorHintEdit, "Редагувати"},
    {&MsgNavigatorHintPost, "Записати"},
    {&MsgNavigatorHintCancel, "Скасувати"},
    {&MsgAll, "(усі)"},
    {&MsgIndex, "Індекс"},
    {&MsgText, "Текст"},
    {&MsgExportAsBitmap, "як &растр"},
    {&MsgBitmapFilter, "Растрові зображення (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "як &метафайл"},
    {&MsgMetafileFilter, "Розширені метафайли (*.emf)|*.emf|Метафайли (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "У форматі експорту не задано властивість Panel"},
    {&MsgSubGalleryNormal, "Звичайний"},
    {&MsgSubGalleryNoBorder, "Без межі"},
    {&MsgSubGalleryDotted, "Пунктир"},
    {&MsgSubGalleryColors, "Кольори"},
    {&MsgSubGalleryFilled, "Заливка"},
    {&MsgSubGalleryMarks, "Мітки"},
    {&MsgSubGalleryStairs, "Сходинки"},
    {&MsgSubGalleryPoints, "Точки"},
    {&MsgSubGalleryHeight, "Висота"},
    {&MsgSubGalleryHollow, "Порожнистий"},
    {&MsgSubGalleryPoint2D, "Точка 2D"},
    {&MsgSubGalleryTriangle, "Трикутник"},
    {&MsgSubGalleryStar, "Зірка"},
    {&MsgSubGalleryCircle, "Коло"},
    {&MsgSubGalleryDownTri, "Трик. униз"},
    {&MsgSubGalleryCross, "Хрест"},
    {&MsgSubGalleryDiamond, "Ромб"},
    {&MsgSubGalleryNoLines, "Без ліній"},
    {&MsgSubGalleryStack100Percent, "Накопичення 100%"},
    {&MsgSubGalleryPyramid, "Піраміда"},
    {&MsgSubGalleryEllipse, "Еліпс"},
    {&MsgSubGalleryInvPyramid, "Оберн. піраміда"},
    {&MsgSubGallerySides, "Сторони"},
    {&MsgSubGallerySideAll, "Усі поруч"},
    {&MsgSubGalleryPatterns, "Візерунки"},
    {&MsgSubGalleryExploded, "Висунутий"},
    {&MsgSubGalleryShadow, "Тінь"},
    {&MsgSubGallerySemiPie, "Півколо"},
    {&MsgSubGalleryRectangle, "Прямокутник"},
    {&MsgSubGalleryVertLine, "Верт. лінія"},
    {&MsgSubGalleryHorizLine, "Гориз. лінія"},
    {&MsgSubGalleryLine, "Лінія"},
    {&MsgSubGalleryCube, "Куб"},
    {&MsgSubGalleryDiagCross, "Діаг. хрест"},
    {&MsgTempFolderNotFound, "Не вдається знайти тимчасову теку"},
    {&MsgTempFileNotCreated, "Не вдається створити тимчасовий файл"},
    {&MsgMailMapiError, "Не вдається надіслати Plotvane поштою. Помилка MAPI: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Видалення з ряду: ValueIndex %d поза межами (від 0 до %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Ряди не вибрано"},
    {&MsgDownloadChartError, "Код помилки %d під час завантаження діаграми за адресою: %s"},
    {&MsgDownloadSeriesDataError, "Код помилки %d під час завантаження даних ряду за адресою: %s"},
    {&MsgExportAsJpeg, "як &JPEG"},
    {&MsgJpegFilter, "Файли JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "як &GIF"},
    {&MsgGifFilter, "Файли GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "як &PNG"},
    {&MsgPngFilter, "Файли PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "як PC&X"},
    {&MsgPcxFilter, "Файли PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "як &VML (HTM)"},
    {&MsgVmlFilter, "Файли VML (*.htm)|*.htm"},
    {&MsgLanguage, "&Мова..."},
    {&MsgSubGalleryGradient, "Градієнт"},
    {&MsgConfirmSave, "Зберегти %s?"},
    {&MsgProperty, "Властивість"},
    {&MsgValue, "Значення"},
    {&MsgYes, "Так"},
    {&MsgNo, "Ні"},
    {&MsgImage, "(зображення)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Не вдається імпортувати Plotvane з %s"},
    {&MsgPrintPreviewCommand, "&Попередній перегляд..."},
    {&MsgExport, "&Експорт..."},
    {&MsgImport, "&Імпорт..."},
    {&MsgHelp, "&Довідка..."},
    {&MsgAboutCommand, "Пр&о Plotvane..."},
    {&MsgDownloadError, "Plotvane: код помилки %d під час завантаження: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "DataSource Plotvane не є рядом або RecordSet"},
    {&MsgInvalidSeriesType, "Недійсний тип ряду"},
    {&MsgInvalidAxisType, "Недійсний тип осі"},
    {&MsgConfirmDelete, "Ви справді хочете видалити %s?"},
    {&MsgNoDefaultPrinter, "Типовий принтер не встановлено."},
    {&MsgPictureNotValid, "Недійсний малюнок"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "як P&DF"},
    {&MsgPdfFilter, "Файли PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "як PostScript"},
    {&MsgPostScriptFilter, "Файли PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Горизонт.\rобласть"},
    {&MsgSubGallerySelfStacked, "Власне накопичення"},
    {&MsgSubGalleryDarkBorder, "Темна межа"},
    {&MsgSelectDatabaseFolder, "Виберіть теку бази даних"},
    {&MsgAlias, "&Псевдонім:"},
    {&MsgGalleryPolar, "Полярна"},
    {&MsgGalleryCandle, "Свічка"},
    {&MsgGalleryVolume, "Обсяг"},
    {&MsgGallerySurface, "Поверхня"},
    {&MsgGalleryContour, "Контурна"},
    {&MsgGalleryBezier, "Безьє"},
    {&MsgGalleryPoint3D, "Точка 3D"},
    {&MsgGalleryRadar, "Пелюсткова"},
    {&MsgGalleryDonut, "Кільцева"},
    {&MsgCursor, "Курсор"},
    {&MsgGalleryBar3D, "Стовпець 3D"},
    {&MsgGalleryBigCandle, "Велика свічка"},
    {&MsgGalleryLinePoint, "Лінія з точками"},
    {&MsgGalleryHistogram, "Гістограма"},
    {&MsgGalleryWaterFall, "Водоспад"},
    {&MsgGalleryWindRose, "Роза вітрів"},
    {&MsgGalleryClock, "Годинник"},
    {&MsgGalleryColorGrid, "Кольорова сітка"},
    {&MsgGalleryBoxPlot, "Скринька з вусами"},
    {&MsgGalleryHorizBoxPlot, "Горизонт. скринька\rз вусами"},
    {&MsgGalleryBarJoin, "Зв’язані стовпці"},
    {&MsgGallerySmith, "Сміта"},
    {&MsgGalleryPyramid, "Піраміда"},
    {&MsgGalleryMap, "Мапа"},
    {&MsgPolynomialDegreeRange, "Степінь многочлена має бути від 1 до 20"},
    {&MsgAnswerVectorIndexRange, "Індекс вектора відповіді має бути від 1 до %d"},
    {&MsgCannotProcessFitting, "Не вдається виконати апроксимацію"},
    {&MsgPeriodNegative, "Період має бути >= 0"},
    {&MsgExpAverageWeightRange, "Вага ExpAverage має бути від 0 до 1"},
    {&MsgGalleryErrorBar, "Стовпець похибки"},
    {&MsgGalleryError, "Похибка"},
    {&MsgGalleryHighLow, "Макс.-мін."},
    {&MsgFunctionMomentum, "Моментум"},
    {&MsgFunctionMomentumDivision, "Моментум\rділення"},
    {&MsgFunctionExpAverage, "Експоненц.\rсереднє"},
    {&MsgFunctionMovingAverage, "Ковзне\rсереднє"},
    {&MsgFunctionExpMovingAverage, "Експ. ковзне\rсереднє"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Апроксимація"},
    {&MsgFunctionTrend, "Тренд"},
    {&MsgFunctionExpTrend, "Експоненц.\rтренд"},
    {&MsgFunctionLogTrend, "Логарифм.\rтренд"},
    {&MsgFunctionCumulative, "Накопичувальна"},
    {&MsgFunctionStdDeviation, "Стандартне\rвідхилення"},
    {&MsgFunctionBollinger, "Смуги\rБоллінджера"},
    {&MsgFunctionRMS, "Середнє\rквадратичне"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Стохастик"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Кількість"},
    {&MsgOpenChartFile, "Відкрити Plotvane..."},
    {&MsgSaveChartFile, "Зберегти Plotvane..."},
    {&MsgChartFilesDescription, "Файли Plotvane Qen"},
    {&MsgGalleryPageOther, "Інші"},
    {&MsgGalleryPageStats, "Статистика"},
    {&MsgSeriesEditorFormNotFound, "Не вдається знайти форму редактора ряду: %s"},
    {&MsgValueListDate, "Дата"},
    {&MsgValueListOpen, "Відкриття"},
    {&MsgValueListHigh, "Максимум"},
    {&MsgValueListLow, "Мінімум"},
    {&MsgValueListClose, "Закриття"},
    {&MsgValueListOffset, "Зміщення"},
    {&MsgValueListStdError, "Станд. похибка"},
    {&MsgGalleryGrid3D, "3D-сітка"},
    {&MsgBezierPointsInvalid, "Кількість точок Безьє має бути > 1"},
    {&MsgCommanderNormal, "Звичайний"},
    {&MsgCommanderEdit, "Редагувати"},
    {&MsgCommanderPrint, "Друк"},
    {&MsgCommanderCopy, "Копіювати"},
    {&MsgCommanderSave, "Зберегти"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "Поворот: %d° Нахил: %d°"},
    {&MsgCommanderRotate, "Повернути"},
    {&MsgCommanderOffsetStatus, "Гориз. зміщення: %d Верт. зміщення: %d"},
    {&MsgCommanderMove, "Перемістити"},
    {&MsgCommanderZoomStatus, "Масштаб: %d %%"},
    {&MsgCommanderZoom, "Масштаб"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "Глибина"},
    {&MsgCommanderChart, "Діаграма"},
    {&MsgCommanderPanel, "Панель"},
    {&MsgCommanderDragRotate, "Перетягніть %s, щоб повернути"},
    {&MsgCommanderDragMove, "Перетягніть %s, щоб перемістити"},
    {&MsgCommanderDragZoom, "Перетягніть %s, щоб змінити масштаб"},
    {&MsgCommanderDragDepth, "Перетягніть %s, щоб змінити 3D"},
    {&MsgCommanderDragZoomScroll, "Ліва кнопка — масштаб, права кнопка — прокручування"},
    {&MsgCommanderDragPieSlice, "Перетягніть сектор, щоб висунути його"},
    {&MsgCommanderSliceStatus, "Сектор: %d Висунуто: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Кількість точок має бути >= 4"},
    {&MsgTriSurfaceColinear, "Усі точки даних лежать на одній прямій"},
    {&MsgTriSurfaceSimilarPoints, "Збіжні точки — виконання неможливе"},
    {&MsgGalleryTriSurface, "Трик. поверхня"},
    {&MsgAllSeries, "Усі ряди"},
    {&MsgEditMenu, "Редагування"},
    {&MsgGalleryPageFinancial, "Фінансові"},
    {&MsgToolCursor, "Курсор"},
    {&MsgToolDragMarks, "Перетягування міток"},
    {&MsgToolAxisArrows, "Стрілки осей"},
    {&MsgToolDrawLine, "Малювання ліній"},
    {&MsgToolNearestPoint, "Найближча точка"},
    {&MsgToolColorBand, "Кольорова смуга"},
    {&MsgToolColorLine, "Кольорова лінія"},
    {&MsgToolRotate, "Поворот"},
    {&MsgToolImage, "Зображення"},
    {&MsgToolMarkTips, "Підказки міток"},
    {&MsgToolAnnotation, "Примітка"},
    {&MsgCannotDeleteAncestor, "Не можна видалити предка"},
    {&MsgLoadMenu, "Завантажити..."},
    {&MsgChartCaption, "Діаграма"},
    {&MsgChartSeriesCaption, "Ряди діаграми"},
    {&MsgAction3DCaption, "&3D"},
    {&MsgAction3DHint, "Перемкнути 2D / 3D"},
    {&MsgActionActiveCaption, "&Активний"},
    {&MsgActionActiveHint, "Показати / сховати ряд"},
    {&MsgActionEditHint, "Редагувати діаграму"},
    {&MsgActionEditCaption, "&Редагувати..."},
    {&MsgActionCopyHint, "Копіювати в буфер обміну"},
    {&MsgActionCopyCaption, "&Копіювати"},
    {&MsgActionPrintHint, "Попередній перегляд діаграми"},
    {&MsgActionPrintCaption, "&Друк..."},
    {&MsgActionAxesHint, "Показати / сховати осі"},
    {&MsgActionAxesCaption, "&Осі"},
    {&MsgActionGridsHint, "Показати / сховати сітку"},
    {&MsgActionGridsCaption, "&Сітка"},
    {&MsgActionLegendHint, "Показати / сховати легенду"},
    {&MsgActionLegendCaption, "&Легенда"},
    {&MsgActionEditSeriesHint, "Редагувати ряд"},
    {&MsgActionMarksHint, "Показати / сховати мітки ряду"},
    {&MsgActionMarksCaption, "&Мітки"},
    {&MsgActionSaveHint, "Зберегти діаграму"},
    {&MsgActionSaveCaption, "&Зберегти..."},
    {&MsgSubGalleryBar, "Стовпець"},
    {&MsgSubGalleryNoOpen, "Без відкриття"},
    {&MsgSubGalleryNoClose, "Без закриття"},
    {&MsgSubGalleryNoHigh, "Без максимуму"},
    {&MsgSubGalleryNoLow, "Без мінімуму"},
    {&MsgSubGalleryColorRange, "Діапазон кольорів"},
    {&MsgSubGalleryWireframe, "Каркас"},
    {&MsgSubGalleryDotFrame, "Точковий каркас"},
    {&MsgSubGalleryPositions, "Положення"},
    {&MsgSubGalleryNoGrid, "Без сітки"},
    {&MsgSubGalleryNoPoint, "Без точки"},
    {&MsgSubGalleryNoLine, "Без лінії"},
    {&MsgSubGalleryLabels, "Підписи"},
    {&MsgSubGalleryNoCircle, "Без кола"},
    {&MsgSubGalleryLines, "Лінії"},
    {&MsgSubGalleryBorder, "Межа"},
    {&MsgValueListResistance, "Опір"},
    {&MsgValueListReactance, "Реактивний опір"},
    {&MsgColumn, "Стовпець"},
    {&MsgSeparator, "Роздільник"},
    {&MsgFunnelSegment, "Сегмент "},
    {&MsgGalleryFunnel, "Лійка"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Вище плану"},
    {&MsgFunnelWithinQuota, " у межах плану"},
    {&MsgFunnelBelowQuota, " або більше нижче плану"},
    {&MsgGalleryCalendar, "Календар"},
    {&MsgGalleryDeltaPoint, "Дельта-точка"},
    {&MsgGalleryImagePoint, "Точка-малюнок"},
    {&MsgGalleryImageBar, "Стовпець-малюнок"},
    {&MsgTextFieldIndexInvalid, "SeriesText: індекс поля має бути більшим за нуль."},
    {&MsgSubGalleryOrigin, "Початок відліку"},
    {&MsgSubGalleryTransparency, "Прозорість"},
    {&MsgBox, "Скринька"},
    {&MsgExtremeOutliers, "ЕкстрВикид"},
    {&MsgMildOutliers, "ПомірВикид"},
    {&MsgToolPageNumber, "Номер сторінки"},
    {&MsgTextFileSource, "Текстовий файл"},
    {&MsgToolDragPoint, "Перетягування точки"},
    {&MsgValueListOpportunity, "Можливості"},
    {&MsgValueListQuote, "План"},
    {&MsgFunctionSmoothing, "Згладжування"},
    {&MsgFunctionCrossPoints, "Точки перетину"},
    {&MsgToolGridTranspose, "Транспонування 3D-сітки"},
    {&MsgFunctionCompression, "Стиснення"},
    {&MsgToolExtraLegend, "Дод. легенда"},
    {&MsgFunctionCLV, "Положення\rзакриття (CLV)"},
    {&MsgFunctionOBV, "Балансовий\rобсяг (OBV)"},
    {&MsgFunctionCCI, "Індекс товарного\rканалу (CCI)"},
    {&MsgFunctionPVO, "Осцилятор\rобсягу"},
    {&MsgToolSeriesAnimation, "Анімація ряду"},
    {&MsgGalleryPointFigure, "Хрестики-нулики"},
    {&MsgUp, "Угору"},
    {&MsgDown, "Униз"},
    {&MsgToolGanttDrag, "Перетягування Ганта"},
    {&MsgXmlFileSource, "Файл XML"},
    {&MsgToolGridBand, "Смуги сітки"},
    {&MsgFunctionPerformance, "Дохідність"},
    {&MsgGalleryGauge, "Індикатор"},
    {&MsgGalleryPageGauges, "Індикатори"},
    {&MsgValueListEndZ, "Кінець Z"},
    {&MsgGalleryVector3D, "Вектор 3D"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "Вежа"},
    {&MsgSubGallerySingleColor, "Один колір"},
    {&MsgSubGalleryCover, "Покриття"},
    {&MsgSubGalleryCone, "Конус"},
    {&MsgConnection, "&З’єднання:"},
    {&MsgToolPieSlices, "Сектори"},
};

}  // namespace

// Stands after both tables because their unnamed namespace confines them to this source file, and
// a name must be declared before it is used. The first argument equals the prefix shared by
// UkrainianTableText and UkrainianMessages, so keep the three spellings in step when renaming. The
// line sits outside the unnamed namespace, so whatever the macro declares is not forced into
// internal linkage by it.
PLOTVANE_DEFINE_LANGUAGE(Ukrainian, false, true)
