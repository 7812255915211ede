/*
 * Supplies the Hebrew wording for the charting interface in two forms, both private to this
 * translation unit through the unnamed namespace. One raw string holds KEY=Translation lines,
 * where the first equals sign ends the key, so "NEXT >=הבא >" has the key "NEXT >". Keys are
 * matched text, so even the double space in "POINT  FIGURE" belongs to the key, and ENHANCED
 * stands last, out of alphabetical order, so a search may not assume sorted lines. The other form
 * is an array tying message variables to Hebrew literals. The macro call at the end comes after
 * both because it needs them declared.
 */
#include "JovHebrew.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char HebrewTableText[] = R"TABLE((NONE)=(ללא)
2D=דו-ממד
3 DIMENSIONS=שלושה ממדים
3D=תלת-ממד
3D %=תלת-ממד %
50 %=50 %
< BACK=< הקודם
ABOVE=מעל
ACTIVE=פעיל
ACUMULATE=צבירה
ADD=הוסף
ADJUST FRAME=התאם מסגרת
ALIAS=כינוי
ALIGNMENT=יישור
ALL=הכול
ALL POINTS=כל הנקודות
ALL SERIES VISIBLE=כל הסדרות גלויות
ALLOW=אפשר
ALLOW DRAG=אפשר גרירה
ALLOW MOVE=אפשר הזזה
ALLOW RESIZE=אפשר שינוי גודל
ALLOW SCROLL=אפשר גלילה
AMBIENT LIGHT=תאורת סביבה
ANGLE=זווית
ANGLE INCREMENT=תוספת זווית
ANIMATED=מונפש
APPLY=החל
ARABIC=ערבית
AREA=שטח
AREA LINES=קווי שטח
ARROW=חץ
ARROW HEAD=ראש חץ
ARROW HEIGHT=גובה החץ
ARROW WIDTH=רוחב החץ
ARROWS=חצים
AS BITMAP=כמפת סיביות
ASCENDING=סדר עולה
AT LABELS ONLY=בתוויות בלבד
AUTO=אוטומטי
AUTO MARK POSITION=מיקום סימונים אוטומטי
AUTOMATIC=אוטומטי
AVAILABLE=זמינים
AVAILABLE LANGUAGES=שפות זמינות
AVERAGE=ממוצע
AVG=ממוצע
AXES=צירים
AXIS=ציר
AXIS CENTER=מרכז הציר
AXIS INCREMENT=תוספת הציר
AXIS MAXIMUM=מקסימום הציר
AXIS MAXIMUM AND MINIMUM=מקסימום ומינימום הציר
AXIS MINIMUM=מינימום הציר
AXIS ORIGIN=ראשית הציר
BACK=אחורי
BACK DIAG. SMALL=אלכסוני הפוך קטן
BACK DIAGONAL=אלכסוני הפוך
BACK IMAGE=תמונת רקע
BACKGROUND=רקע
BALANCE=איזון
BAND 1=רצועה 1
BAND 2=רצועה 2
BAR=פס
BAR SIDE MARGINS=שולי צד של הפסים
BEHIND=מאחור
BELOW=מתחת
BELOW %=מתחת ל-%
BELOW VALUE=מתחת לערך
BEVEL=שיפוע
BEVEL INNER=שיפוע פנימי
BEVEL OUTER=שיפוע חיצוני
BI-MONTHLY=דו-חודשי
BINARY=בינארי
BORDER=גבול
BORDER EDITOR=עריכת גבול
BORDERS=גבולות
BOTH=שניהם
BOTTOM=למטה
BOTTOM TOP=מלמטה למעלה
BOX PLOT=תרשים קופסה
BOX SIZE=גודל קופסה
BRAZILIAN=פורטוגזית (ברזיל)
BROWSE=עיון
BRUSH=מברשת
BUBBLE=בועה
BUTTON=לחצן
C=C
C LABELS=תוויות C
C PEN=עט C
CALC=חישוב
CALCULATE USING=חישוב באמצעות
CALCULATION=חישוב
CALLOUT=קו הצבעה
CANCEL=ביטול
CANDLE=נר
CANDLE WIDTH=רוחב נר
CASE SENSITIVE=תלוי רישיות
CATALAN=קטלאנית
CENTER=מרכז
CENTERED=ממורכז
CHANGE=שנה
CHART=תרשים
CHART FROM TEMPLATE (*.JOV FILE)=תרשים מתבנית (קובץ *.jov)
CHART PREVIEW=תצוגה מקדימה של התרשים
CHART TOOLS GALLERY=גלריית כלי תרשים
CHECK BOXES=תיבות סימון
CHINESE SIMP.=סינית מפושטת
CHINESE TRAD.=סינית מסורתית
CHOOSE A LANGUAGE=בחר שפה
CHOOSE THE DESIRED CHART TYPE=בחר את סוג התרשים הרצוי
CIRCLE=עיגול
CIRCLED=בצורת עיגול
CLICK=לחיצה
CLICKABLE=ניתן ללחיצה
CLIP POINTS=חתוך נקודות
CLIPPED=חתוך
CLOCK=שעון
CLOCKWISE=עם כיוון השעון
CLONE=שכפל
CLOSE=סגור
CLOSE CIRCLE=סגור עיגול
COLON=נקודתיים
COLOR=צבע
COLOR EACH=צבע שונה לכל פריט
COLOR EACH LINE=צבע שונה לכל קו
COLORS=צבעים
COMMA=פסיק
COMMANDER TEXT HINTS=רמזי טקסט
COMPLETE R.M.S.=R.M.S. מלא
CONE=חרוט
CONFIGURE PLOTVANE COMMANDER=הגדרת סרגל הפקודות של Plotvane
CONNECTING LINES=קווי חיבור
CONSTANT=קבוע
CONTINUOUS=רציף
COPY=העתק
COUNT=ספירה
COVER=כיסוי
CROSS=צלב
CROSS SMALL=צלב קטן
CUBE=קובייה
CURRENT PAGE LEGEND=מקרא של הדף הנוכחי
CURSOR=סמן
CUSTOM=מותאם אישית
CYLINDER=גליל
DAILY (NONE)=יומי (ללא)
DANISH=דנית
DARK 3D=תלת-ממד כהה
DARK BAR 3D SIDES=צדדים כהים לפסים תלת-ממדיים
DARK BORDER=גבול כהה
DASH=מקווקו
DASH DOT=קו-נקודה
DASH DOT DOT=קו-נקודה-נקודה
DATA=נתונים
DATA SOURCE=מקור נתונים
DATABASE CHART=תרשים ממסד נתונים
DATASET=ערכת נתונים
DATE=תאריך
DATETIME=תאריך ושעה
DATETIME PERIOD=תקופת זמן
DAY=יום
DAYS=ימים
DEFAULT=ברירת מחדל
DEFAULT ALIGNMENT=יישור ברירת מחדל
DEFAULT BORDER=גבול ברירת מחדל
DEFAULT COLOR=צבע ברירת מחדל
DELAY=השהיה
DELETE=מחק
DELETE ROW=מחק שורה
DELIMITER=תו מפריד
DEPTH=עומק
DESCENDING=סדר יורד
DESIRED INCREMENT=תוספת רצויה
DETAIL=פירוט
DEVIATION=סטייה
DIAG. CROSS SMALL=צלב אלכסוני קטן
DIAG. SMALL=אלכסוני קטן
DIAGONAL=אלכסוני
DIAGONAL CROSS=צלב אלכסוני
DIAMOND=מעוין
DIF. LIMIT=גבול הפרש
DIRECTION=כיוון
DISTANCE=מרחק
DIVIDING LINES=קווי הפרדה
DOT=מנוקד
DOTFRAME=מסגרת מנוקדת
DOWN=יורד
DOWN CLOSE=סגירה יורדת
DOWN TRIANGLE=משולש כלפי מטה
DRAG IMAGE=גרור תמונה
DRAG REPAINT=ציור מחדש בעת גרירה
DRAG STYLE=סגנון גרירה
DRAW 3D=צייר בתלת-ממד
DRAW ALL=צייר הכול
DRAW BEHIND=צייר מאחור
DRAW EVERY=צייר כל
DRAW LINE=צייר קו
DRAW STYLE=סגנון ציור
DRAWING MODE=מצב ציור
DUTCH=הולנדית
E=E
EDIT=ערוך
EDIT LEGEND=ערוך מקרא
ELEVATION=הטיה
ELLIPSE=אליפסה
ENABLE DRAWING=אפשר ציור
ENABLE PIE EXPLODING=אפשר הפרדת פרוסות
ENABLE SELECT=אפשר בחירה
END=סוף
END %=סוף %
END POINT=נקודת סיום
END VALUE=ערך סיום
ENGLISH=אנגלית
ENTER DATE=הזן תאריך
ENTER TIME=הזן שעה
ERROR=שגיאה
ERROR WIDTH=רוחב שגיאה
EVERY NUMBER OF POINTS=לפי מספר נקודות
EVERY RANGE=לפי טווח
EXACT DATE TIME=תאריך ושעה מדויקים
EXCEL=Excel
EXECUTE !=בצע!
EXP. LINE=קו מעריכי
EXPLODE=הפרדה
EXPLODE BIGGEST=הפרדת הגדולה ביותר
EXPONENTIAL=מעריכי
EXPORT=ייצוא
EXPORT DIALOG=ייצוא
EXTENDED=מורחב
FACTOR=מקדם
FAST LINE=קו מהיר
FIELDS=שדות
FIFTEEN MINUTES=חמש עשרה דקות
FIFTEEN SECONDS=חמש עשרה שניות
FILE=קובץ
FILE SIZE=גודל קובץ
FILL 10%=מילוי 10%
FILL 20%=מילוי 20%
FILL 40%=מילוי 40%
FILL 60%=מילוי 60%
FILL 80%=מילוי 80%
FINANCIAL=פיננסי
FINNISH=פינית
FIRST=ראשון
FIVE MINUTES=חמש דקות
FIVE SECONDS=חמש שניות
FLAT=שטוח
FOCUS=מיקוד
FOLLOW MOUSE=עקוב אחר העכבר
FONT=גופן
FONT 3D DEPTH=עומק תלת-ממד של הגופן
FONT OUTLINES=קווי מתאר של הגופן
FONT SERIES COLOR=גופן בצבע הסדרה
FOOT=כותרת תחתונה
FORMAT=עיצוב
FORMATS=פורמטים
FOUR MONTHS=ארבעה חודשים
FRAME=מסגרת
FRENCH=צרפתית
FROM BOTTOM LEFT=משמאל למטה
FROM CENTER=מהמרכז
FROM TOP LEFT=משמאל למעלה
FULL REPAINT=ציור מחדש מלא
FUNCTION=פונקציה
FUNCTIONS=פונקציות
GALICIAN=גליסית
GALLERY=גלריה
GANTT=גאנט
GENERAL=כללי
GERMAN=גרמנית
GLOBAL=גלובלי
GRADIENT=מדרג
GRADIENT EDITOR=עריכת מדרג
GRAY SCALE=גווני אפור
GRID=רשת
GRID 3D=רשת תלת-ממדית
GRID 3D SERIES=סדרות רשת תלת-ממדית
GRID SIZE=גודל רשת
GROUP=קבוצה
GROUP BY=קבץ לפי
GROUP SLICES=קבץ פרוסות
HALF MONTH=חצי חודש
HEAD=ראש
HEADER=שורת כותרות
HEBREW=עברית
HEIGHT=גובה
HEIGHT 3D=גובה תלת-ממד
HELP=עזרה
HIGH=גבוה
HIGH-LOW=גבוה-נמוך
HISTOGRAM=היסטוגרמה
HOLE %=חור %
HORIZ=אופקי
HORIZ. LINE=קו אופקי
HORIZ. OFFSET=היסט אופקי
HORIZ. SIZE=גודל אופקי
HORIZ. SMALL=אופקי קטן
HORIZONTAL=אופקי
HORIZONTAL AREA=שטח אופקי
HORIZONTAL AXIS=ציר אופקי
HORIZONTAL BAR=פס אופקי
HORIZONTAL LINE=קו אופקי
HOUR=שעה
HOURS=שעות
HTML TABLE=טבלת HTML
HUNGARIAN=הונגרית
IGNORE NULLS=התעלם מערכים ריקים
IMAG. SYMBOL=סמל החלק המדומה
IMAGE=תמונה
INCLUDE=כלול
INCLUDE NULL VALUES=כלול ערכים ריקים
INCLUDE SERIES DATA=כלול נתוני סדרות
INCREMENT=תוספת
INDONESIAN=אינדונזית
INFLATE MARGINS=הרחב שוליים
INNER=פנימי
INSERT=הכנס
INSIDE=בפנים
INTENSITY=עוצמה
INTER-CHAR SPACING=ריווח בין תווים
INTERPOLATE=אינטרפולציה
INVERT. PYRAMID=פירמידה הפוכה
INVERT. TRIANGLE=משולש הפוך
INVERTED=הפוך
INVERTED SCROLL=גלילה הפוכה
IRREGULAR=לא סדיר
ITALIAN=איטלקית
JAPANESE=יפנית
JOIN=חיבור
JOVFONT EDITOR=עריכת גופן
JOVOPENGL EDITOR=עריכת OpenGL
JOVPREVIEW EDITOR=עריכת תצוגה מקדימה
KEEP ASPECT RATIO=שמור על יחס גובה-רוחב
KOREAN=קוריאנית
LABEL=תווית
LABEL AND PERCENT=תווית ואחוז
LABEL AND PERCENT TOTAL=תווית ואחוז מהסך הכול
LABEL AND VALUE=תווית וערך
LABEL ON AXIS=תווית על הציר
LABELS=תוויות
LANDSCAPE=לרוחב
LAST=אחרון
LAST VALUES=ערכים אחרונים
LEFT=שמאל
LEFT AND RIGHT=שמאל וימין
LEFT BOTTOM=שמאל למטה
LEFT PERCENT=אחוז משמאל
LEFT RIGHT=משמאל לימין
LEFT TOP=שמאל למעלה
LEFT TRIANGLE=משולש שמאלה
LEFT VALUE=ערך משמאל
LEGEND=מקרא
LEGEND EVERY=מרווח מקרא
LEGEND STYLE=סגנון מקרא
LEN=אורך
LENGTH=אורך
LEVEL=רמה
LEVELS=רמות
LEVELS POSITION=מיקום הרמות
LIGHT 0=תאורה 0
LIGHT 1=תאורה 1
LIGHT 2=תאורה 2
LINE=קו
LINE MODE=מצב קו
LINES=קווים
LOAD=טען
LOG BASE=בסיס לוגריתם
LOGARITHMIC=לוגריתמי
LOW=נמוך
LOWER=תחתון
LOWERED=שקוע
MACD=MACD
MANUAL=ידני
MARGIN=שוליים
MARGINS=שוליים
MARGINS (%)=שוליים (%)
MARK=סימון
MARKS=סימונים
MAXIMUM=מקסימום
MEDIAN=חציון
MIDDLE=אמצע
MIN. SEPARATION %=מרווח מזערי %
MINIMUM=מינימום
MINIMUM PIXELS=מינימום פיקסלים
MINOR=משני
MINUTES=דקות
MONTH=חודש
MONTHLY=חודשי
MONTHS=חודשים
MORE=עוד
MOUSE ACTION=פעולת עכבר
MOUSE BUTTON=לחצן עכבר
MOVE=הזזה
MSEC.=אלפיות שנייה
MULTI LINE=רב-שורתי
MULTI-LINE=רב-שורתי
MULTIPLE AREAS=שטחים מרובים
MULTIPLE BAR=פסים מרובים
NATIVE=פורמט מקורי
NEW=חדש
NEXT=הבא
NEXT >=הבא >
NO LIMIT DRAG=גרירה ללא הגבלה
NO MIDDLE=ללא אמצע
NON DATABASE CHART=תרשים ללא מסד נתונים
NONE=ללא
NORMAL=רגיל
NORWEGIAN=נורווגית
NOTHING=כלום
NUM. POINTS=מס׳ נקודות
NUMBER=מספר
NUMBER OF HEADER LINES=מספר שורות כותרת
NUMBER OF POINTS=מספר נקודות
NUMBER OF SAMPLE VALUES=מספר ערכים לדוגמה
OF=מתוך
OFFSET=היסט
OFFSET %=היסט %
OK=אישור
ONE DAY=יום אחד
ONE HOUR=שעה אחת
ONE MILLISECOND=אלפית שנייה אחת
ONE MINUTE=דקה אחת
ONE MONTH=חודש אחד
ONE SECOND=שנייה אחת
ONE WEEK=שבוע אחד
ONE YEAR=שנה אחת
OPEN CLOSE=פתיחה וסגירה
OPEN PLOTVANE TEMPLATE FILE FROM=פתח קובץ תבנית של Plotvane מתוך
OPTIONS=אפשרויות
ORIENTATION=כיוון הדף
ORIGIN=ראשית
ORTHOGONAL=אורתוגונלי
OTHER=אחר
OTHER SIDE=הצד השני
OUTLINE=קו מתאר
OUTLINE GRADIENT=מדרג קו מתאר
OVERLAP=חפיפה
PAGING=חלוקה לדפים
PALE=חיוור
PALETTE=לוח צבעים
PANEL=לוח
PANEL EDITOR=עריכת לוח
PATTERN=דוגמה
PATTERN COLOR EDITOR=עריכת צבע דוגמה
PATTERNS=דוגמאות
PEN=עט
PERCENT=אחוז
PERCENT TOTAL=אחוז מהסך הכול
PERCENTAGE=שיעור באחוזים
PERCENTS=אחוזים
PERIOD=תקופה
PERIOD 1=תקופה 1
PERIOD 2=תקופה 2
PERIOD 3=תקופה 3
PERSISTENT=מתמיד
PERSPECTIVE=פרספקטיבה
PICTURE=תמונה
PIE=עוגה
PIE SERIES=סדרות עוגה
PIXELS=פיקסלים
PLAIN=פשוט
PLOTVANE GALLERY=גלריית Plotvane
PLOTVANE PRINT PREVIEW=תצוגה מקדימה לפני הדפסה - Plotvane
PLOTVANE QEN GALLERY=גלריית Plotvane Qen
PLOTVANE WIZARD=אשף Plotvane
POINT=נקודה
POINT  FIGURE=נקודה וצורה
POINT COLORS=צבעי נקודות
POINT INDEX=אינדקס נקודה
POINT LABELS=תוויות נקודות
POINTER=מצביע
POINTS=נקודות
POINTS PER PAGE=נקודות לדף
POLAR=קוטבי
POLISH=פולנית
PORTRAIT=לאורך
PORTUGUESE=פורטוגזית
POSITION=מיקום
POSITION %=מיקום %
POSITION OFFSET %=היסט מיקום %
POST=אשר
PREVIEW=תצוגה מקדימה
PRINT=הדפס
PRINT PREVIEW=תצוגה מקדימה לפני הדפסה
PRINTER=מדפסת
PRIOR=הקודם
PROPORTIONAL=יחסי
PYRAMID=פירמידה
QUARTER=רבעון
QUARTERLY=רבעוני
R LABELS=תוויות R
R PEN=עט R
RADIAL=רדיאלי
RADIAL OFFSET=היסט רדיאלי
RADIUS=רדיוס
RADIUS INCREMENT=תוספת רדיוס
RAISED=מוגבה
RANDOM=אקראי
RANGE=טווח
RECT. GRADIENT=מדרג מלבני
RECTANGLE=מלבן
REMOVE CUSTOM COLORS=הסר צבעים מותאמים אישית
RESET MARGINS=אפס שוליים
RESET POSITIONS=אפס מיקומים
RESIZE CHART=שנה את גודל התרשים
RESIZE PIXELS TOLERANCE=סף פיקסלים לשינוי גודל
REVERSAL AMOUNT=גודל היפוך
RIGHT=ימין
RIGHT BOTTOM=ימין למטה
RIGHT LEFT=מימין לשמאל
RIGHT PERCENT=אחוז מימין
RIGHT TOP=ימין למעלה
RIGHT TRIANGLE=משולש ימינה
RIGHT VALUE=ערך מימין
ROMAN=ספרות רומיות
ROTATED=מסובב
ROTATION=סיבוב
ROUND=עגול
ROUND BORDER=גבול מעוגל
ROUND FIRST=עגל תחילה
ROUND FRAME=מסגרת מעוגלת
ROUND RECTANGLE=מלבן מעוגל
RUSSIAN=רוסית
SAVE=שמור
SCALE LAST PAGE=התאם קנה מידה לדף האחרון
SCALES=קני מידה
SCROLL=גלילה
SECONDS=שניות
SELECT A CHART STYLE=בחר סגנון תרשים
SELECT A DATABASE TABLE=בחר טבלה ממסד הנתונים
SELECT A TEXT LABELS FIELD=בחר שדה לתוויות הטקסט
SELECT THE DESIRED FIELDS TO CHART=בחר את השדות להצגה בתרשים
SELECTED=נבחר
SELF STACK=ערימה עצמית
SEND=שלח
SEPARATION=מרווח
SEPARATOR=מפריד
SERIES=סדרות
SERIES DATASOURCE TEXT EDITOR=עריכת מקור נתוני טקסט של הסדרה
SERIES NAMES=שמות סדרות
SERIES VALUES=ערכי סדרות
SETUP=הגדרות
SHADOW=צל
SHADOW EDITOR=עריכת צל
SHAPE=צורה
SHAPES=צורות
SHININESS=ברק
SHOW CLOSE=הצג סגירה
SHOW COLORS=הצג צבעים
SHOW IMAGE=הצג תמונה
SHOW IN LEGEND=הצג במקרא
SHOW LABELS=הצג תוויות
SHOW LEGEND=הצג מקרא
SHOW MARKS=הצג סימונים
SHOW MONTHS=הצג חודשים
SHOW NEXT BUTTON=הצג לחצן הבא
SHOW OPEN=הצג פתיחה
SHOW PAGE NUMBER=הצג מספר דף
SHOW PREVIOUS BUTTON=הצג לחצן הקודם
SHOW TODAY=הצג היום
SHOW WEEKDAYS=הצג ימי השבוע
SHOW X VALUES=הצג ערכי X
SIDE=זה לצד זה
SIDE ALL=הכול זה לצד זה
SIDE BRUSH=מברשת צד
SIDE LINES=קווי צד
SINGLE=יחיד
SIX HOURS=שש שעות
SIX MONTHS=שישה חודשים
SIZE=גודל
SIZE %=גודל %
SLOVENE=סלובנית
SMALL DOT=נקודה קטנה
SMITH=סמית׳
SMOOTH=מוחלק
SMOOTH PALETTE=לוח צבעים מדורג
SMOOTH SHADING=הצללה חלקה
SNAP=הצמדה
SOLID=רציף
SORT=מיין
SORT BY=מיין לפי
SOURCE=מקור
SOURCE SERIES=סדרות מקור
SPACE=רווח
SPANISH=ספרדית
SQLITE=SQLite
SQUARE=ריבוע
SQUARED=ריבועי
STACK=ערימה
STACK 100%=ערימה 100%
STACK GROUP=קבוצת ערימה
STACKED=מוערם
STACKED 100%=מוערם 100%
STAIRS=מדרגות
STANDARD=סטנדרטי
STAR=כוכב
START=התחלה
START %=התחלה %
START AT MIN. VALUE=התחל בערך המזערי
START VALUE=ערך התחלה
START X=התחלת X
STATS=סטטיסטיקה
STEP=צעד
STEPS=צעדים
STICK=מקל
STRETCH=מתיחה
STRONG=חזק
STYLE=סגנון
SUBFOOT=כותרת תחתונה משנית
SUBTITLE=כותרת משנה
SUM=סכום
SUNDAY=יום ראשון
SWAP=החלף
SWEDISH=שוודית
SYMBOLS=סמלים
T=T
TAB=טאב
TABLE=טבלה
TEN MINUTES=עשר דקות
TEN SECONDS=עשר שניות
TEXT=טקסט
TEXT ALIGNMENT=יישור טקסט
TEXT SIZE=גודל טקסט
TEXT STYLE=סגנון טקסט
THIRTY MINUTES=שלושים דקות
THIRTY SECONDS=שלושים שניות
THREE DAYS=שלושה ימים
THREE MONTHS=שלושה חודשים
TICKS=שנתות
TILE=אריחים
TILED=באריחים
TIME=שעה
TITLE=כותרת
TITLES=כותרות
TODAY=היום
TOOLS=כלים
TOP=למעלה
TOP AND BOTTOM=למעלה ולמטה
TOP BOTTOM=מלמעלה למטה
TOTAL ANGLE=זווית כוללת
TRAILING=אחרונים
TRAILING DAYS=ימים אחרונים
TRANSPARENCY=שקיפות
TRANSPARENT=שקוף
TRANSPOSE NOW=שחלף כעת
TRIANGLE=משולש
TURKISH=טורקית
TWELVE HOURS=שתים עשרה שעות
TWO DAYS=יומיים
TWO HOURS=שעתיים
TWO MONTHS=חודשיים
UKRAINIAN=אוקראינית
UNITS=יחידות
UP=עולה
UP CLOSE=סגירה עולה
UPPER=עליון
UPPERCASE=אותיות רישיות
USE ORIGIN=השתמש בראשית
USE PALETTE MINIMUM=השתמש במינימום של לוח הצבעים
VALUE=ערך
VALUE SOURCE=מקור ערכים
VALUES=ערכים
VALUES FORMAT=תבנית ערכים
VERT=אנכי
VERT. OFFSET=היסט אנכי
VERT. SIZE=גודל אנכי
VERT. SPACING=ריווח אנכי
VERTICAL=אנכי
VERTICAL AXIS=ציר אנכי
VERTICAL LINE=קו אנכי
VERTICAL POSITION=מיקום אנכי
VERTICAL SMALL=אנכי קטן
VIEW MARGINS=הצג שוליים
VISIBLE=גלוי
VISIBLE WALLS=קירות גלויים
VOLUME=מחזור
VOLUME SERIES=סדרות מחזור
WALLS=קירות
WEB URL=כתובת אינטרנט
WEEK=שבוע
WEEKDAY=יום בשבוע
WEEKDAYS=ימי השבוע
WEEKLY=שבועי
WEIGHT=משקל
WEIGHTED=משוקלל
WEIGHTED BY INDEX=משוקלל לפי אינדקס
WHISKER=שפם
WIDTH=רוחב
WIDTH %=רוחב %
WIDTH UNITS=יחידות רוחב
WIND ROSE=שושנת רוחות
WIREFRAME=מסגרת תיל
WITHIN=בתוך
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X ואחוז
X AND VALUE=X וערך
X AND Y VALUES=ערכי X ו-Y
X VALUE=ערך X
XML=XML
XYZ SERIES=סדרות XYZ
Y=Y
YEAR=שנה
YEARLY=שנתי
Z=Z
Z %=Z %
ZIG ZAG=זיגזג
ZOOM=זום
ZOOM TEXT=זום לטקסט
ENHANCED=משופר)TABLE";

// Each row binds a string to a message by address, so moving a row keeps its pairing, and the
// length follows from the initializer. Placeholders are filled by position: the download errors
// need the %d code before the %s address, and "%s מתוך %s" with 5 and 20 gives "5 מתוך 20". Rows
// with arguments write a literal percent as %%, so "%d %%" with 150 shows "150 %"; rows without
// arguments use a single %. Keep \r, which splits a caption into two lines, & before a menu access
// key, | between filter parts, and leading or trailing spaces.
const TLanguageMessage HebrewMessages[] = {
    {&MsgLegalNotice, "זכויות יוצרים (c) 1995-2024 מחברי Plotvane."},
    {&MsgTest, "בדיקה..."},
    {&MsgFirstLegendValueInvalid, "ערך המקרא הראשון חייב להיות > 0"},
    {&MsgLegendColorWidthInvalid, "רוחב צבע המקרא חייב להיות > 0%"},
    {&MsgNoParentChartForDataSource, "אין ParentChart לאימות DataSource"},
    {&MsgNoValidDataSource, "אין DataSource תקין: %s"},
    {&MsgFillSampleValuesCount, "מספר הערכים של FillSampleValues חייב להיות > 0"},
    {&MsgDateTimeAxisLogarithmic, "ציר תאריך ושעה אינו יכול להיות לוגריתמי"},
    {&MsgLogarithmicAxisNegative, "ערכי המינימום והמקסימום של ציר לוגריתמי חייבים להיות >= 0"},
    {&MsgLabelsSeparationInvalid, "מרווח התוויות ב-% חייב להיות גדול מ-0"},
    {&MsgAxisIncrementNegative, "תוספת הציר חייבת להיות >= 0"},
    {&MsgAxisMinimumAboveMaximum, "מינימום הציר חייב להיות <= המקסימום"},
    {&MsgAxisMaximumBelowMinimum, "מקסימום הציר חייב להיות >= המינימום"},
    {&MsgAxisLogarithmicBaseTooSmall, "בסיס הלוגריתם של הציר חייב להיות >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage חייב להיות >= 0"},
    {&Msg3DPercentRange, "אחוז אפקט התלת-ממד חייב להיות בין %d ל-%d"},
    {&MsgCircularSeriesDependences, "אסורות תלויות מעגליות בין סדרות"},
    {&Msg16kColorsRequired, "נדרשים 16k צבעים או יותר לתצוגה טובה יותר"},
    {&MsgPercentOfTotal, "%s מתוך %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rמתוך %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "כותרת ציר"},
    {&MsgAxisLabels, "תוויות ציר"},
    {&MsgRefreshIntervalRange, "מרווח הרענון חייב להיות בין 0 ל-60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart אינו התרשים הזה!"},
    {&MsgGalleryLine, "קו"},
    {&MsgGalleryPoint, "נקודה"},
    {&MsgGalleryArea, "שטח"},
    {&MsgGalleryBar, "פס"},
    {&MsgGalleryHorizontalBar, "פס\rאופקי"},
    {&MsgSubGalleryStack, "ערימה"},
    {&MsgGalleryPie, "עוגה"},
    {&MsgCircled, "בצורת עיגול"},
    {&MsgGalleryFastLine, "קו מהיר"},
    {&MsgGalleryHorizontalLine, "קו\rאופקי"},
    {&MsgSampleCars, "מכוניות"},
    {&MsgSamplePhones, "טלפונים"},
    {&MsgSampleTables, "שולחנות"},
    {&MsgSampleMonitors, "צגים"},
    {&MsgSampleLamps, "מנורות"},
    {&MsgSampleKeyboards, "מקלדות"},
    {&MsgSampleBikes, "אופניים"},
    {&MsgSampleChairs, "כיסאות"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "עריכת %s"},
    {&MsgGalleryPageStandard, "סטנדרטי"},
    {&MsgGalleryPageExtended, "מורחב"},
    {&MsgFunctions, "פונקציות"},
    {&MsgEditChart, "&עריכת תרשים..."},
    {&MsgPrintPreviewMenu, "&תצוגה מקדימה לפני הדפסה..."},
    {&MsgExportChart, "י&צוא תרשים..."},
    {&MsgCustomAxes, "צירים מותאמים אישית..."},
    {&MsgInvalidEditorClass, "%s: מחלקת עורך לא תקינה: %s"},
    {&MsgHasNoEditorDialog, "%s: אין לו תיבת דו-שיח לעריכה"},
    {&MsgGalleryArrow, "חץ"},
    {&MsgFinish, "&סיים"},
    {&MsgNextButton, "&הבא >"},
    {&MsgGalleryGantt, "גאנט"},
    {&MsgSampleTaskDesign, "תכנון"},
    {&MsgSampleTaskPrototyping, "אב-טיפוס"},
    {&MsgSampleTaskDevelopment, "פיתוח"},
    {&MsgSampleTaskSales, "מכירות"},
    {&MsgSampleTaskMarketing, "שיווק"},
    {&MsgSampleTaskTesting, "בדיקות"},
    {&MsgSampleTaskManufac, "ייצור"},
    {&MsgSampleTaskDebugging, "ניפוי באגים"},
    {&MsgSampleTaskNewVersion, "גרסה חדשה"},
    {&MsgSampleTaskBanking, "בנקאות"},
    {&MsgChangeSeriesTitle, "שינוי כותרת הסדרה"},
    {&MsgNewSeriesTitle, "כותרת סדרה חדשה:"},
    {&MsgDateTime, "תאריך ושעה"},
    {&MsgTopAxis, "ציר עליון"},
    {&MsgBottomAxis, "ציר תחתון"},
    {&MsgLeftAxis, "ציר שמאלי"},
    {&MsgRightAxis, "ציר ימני"},
    {&MsgDeleteQuery, "למחוק את %s?"},
    {&MsgDateTimeFormat, "תבנית &תאריך ושעה:"},
    {&MsgDefault, "ברירת מחדל: "},
    {&MsgValuesFormat, "תבנית &ערכים:"},
    {&MsgMaximum, "מקסימום"},
    {&MsgMinimum, "מינימום"},
    {&MsgDesiredIncrement, "תוספת רצויה עבור %s"},
    {&MsgIncorrectValueReason, "ערך שגוי. הסיבה: %s"},
    {&MsgEnterDaysTimeHint, "הזן [מספר ימים] [hh:mm:ss]"},
    {&MsgApplyChanges, "להחיל את השינויים?"},
    {&MsgSelectedSeries, "(הסדרה שנבחרה)"},
    {&MsgRefreshData, "&רענן נתונים"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "חיבור"},
    {&MsgFunctionSubtract, "חיסור"},
    {&MsgFunctionMultiply, "כפל"},
    {&MsgFunctionDivide, "חילוק"},
    {&MsgFunctionHigh, "גבוה"},
    {&MsgFunctionLow, "נמוך"},
    {&MsgFunctionAverage, "ממוצע"},
    {&MsgGalleryShape, "צורה"},
    {&MsgGalleryBubble, "בועה"},
    {&MsgCopy, "העתק"},
    {&MsgNone, "(ללא)"},
    {&MsgPrivateDeclarations, "{ הצהרות פרטיות }"},
    {&MsgPublicDeclarations, "{ הצהרות ציבוריות }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "גודל המצביע חייב להיות גדול מאפס"},
    {&MsgAboutMenu, "&אודות Plotvane..."},
    {&MsgAdditional, "נוספים"},
    {&MsgDataControls, "פקדי נתונים"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "ערכת נתונים"},
    {&MsgDatasetLabel, "&ערכת נתונים:"},
    {&MsgSingleRecord, "רשומה יחידה"},
    {&MsgDataSource, "&מקור נתונים:"},
    {&MsgSummary, "סיכום"},
    {&MsgFunctionPeriodNegative, "תקופת הפונקציה חייבת להיות >= 0"},
    {&MsgBusiness, "עסקים"},
    {&MsgWizardTitle, "אשף Plotvane"},
    {&MsgClear, "נ&קה"},
    {&MsgBrowse, "עי&ון..."},
    {&MsgConfirmCloseWizard, "האם אתה בטוח שברצונך לסגור את אשף Plotvane?"},
    {&MsgFieldNotFound, "השדה %s אינו קיים"},
    {&MsgDepthAxis, "ציר עומק"},
    {&MsgOther, "אחר"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "עוגה"},
    {&MsgValueListBar, "פס"},
    {&MsgValueListAngle, "זווית"},
    {&MsgValueListStart, "התחלה"},
    {&MsgValueListEnd, "סוף"},
    {&MsgValueListNextTask, "המשימה הבאה"},
    {&MsgValueListRadius, "רדיוס"},
    {&MsgValueListEndX, "סוף X"},
    {&MsgValueListEndY, "סוף Y"},
    {&MsgLegend, "מקרא"},
    {&MsgTitle, "כותרת"},
    {&MsgFooter, "כותרת תחתונה"},
    {&MsgPeriod, "תקופה"},
    {&MsgPeriodRange, "טווח תקופה"},
    {&MsgCalculateEvery, "חשב %s כל:"},
    {&MsgSmallDots, "נקודות קטנות"},
    {&MsgInvalidChartFile, "תרשים לא תקין בקובץ *.jov"},
    {&MsgWrongChartFileFormat, "פורמט קובץ *.jov שגוי"},
    {&MsgEmptyChartFile, "קובץ *.jov ריק"},
    {&MsgChartAxes, "צירי התרשים"},
    {&MsgChartAxesPropertiesEvents, "מאפיינים ואירועים של צירי התרשים"},
    {&MsgChartWalls, "קירות התרשים"},
    {&MsgChartWallsPropertiesEvents, "מאפיינים ואירועים של קירות התרשים"},
    {&MsgChartTitles, "כותרות התרשים"},
    {&MsgChartTitlesPropertiesEvents, "מאפיינים ואירועים של כותרות התרשים"},
    {&MsgChart3D, "תלת-ממד של התרשים"},
    {&MsgChart3DPropertiesEvents, "מאפייני ואירועי התלת-ממד של התרשים"},
    {&MsgCustom, "מותאם אישית "},
    {&MsgSeries, "סדרות"},
    {&MsgSeriesMenu, "סדרות..."},
    {&MsgPage, "דף %d מתוך %d"},
    {&MsgBytes, "%d בתים"},
    {&MsgNavigatorHintFirst, "ראשון"},
    {&MsgNavigatorHintPrior, "הקודם"},
    {&MsgNavigatorHintNext, "הבא"},
    {&MsgNavigatorHintLast, "אחרון"},
    {&MsgNavigatorHintInsert, "הכנס"},
    {&MsgNavigatorHintDelete, "מחק"},
    {&MsgNavigatorHintEdit, "ערוך"},
    {&MsgNavigatorHintPost, "אשר"},
    {&MsgNavigatorHintCancel, "ביטול"},
    {&MsgAll, "(הכול)"},
    {&MsgIndex, "אינדקס"},
    {&MsgText, "טקסט"},
    {&MsgExportAsBitmap, "כמפת &סיביות"},
    {&MsgBitmapFilter, "מפות סיביות (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "כ&מטא-קובץ"},
    {&MsgMetafileFilter, "מטא-קבצים משופרים (*.emf)|*.emf|מטא-קבצים (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "המאפיין Panel אינו מוגדר בפורמט הייצוא"},
    {&MsgSubGalleryNormal, "רגיל"},
    {&MsgSubGalleryNoBorder, "ללא גבול"},
    {&MsgSubGalleryDotted, "מנוקד"},
    {&MsgSubGalleryColors, "צבעים"},
    {&MsgSubGalleryFilled, "ממולא"},
    {&MsgSubGalleryMarks, "סימונים"},
    {&MsgSubGalleryStairs, "מדרגות"},
    {&MsgSubGalleryPoints, "נקודות"},
    {&MsgSubGalleryHeight, "גובה"},
    {&MsgSubGalleryHollow, "חלול"},
    {&MsgSubGalleryPoint2D, "נקודה דו-ממדית"},
    {&MsgSubGalleryTriangle, "משולש"},
    {&MsgSubGalleryStar, "כוכב"},
    {&MsgSubGalleryCircle, "עיגול"},
    {&MsgSubGalleryDownTri, "משולש כלפי מטה"},
    {&MsgSubGalleryCross, "צלב"},
    {&MsgSubGalleryDiamond, "מעוין"},
    {&MsgSubGalleryNoLines, "ללא קווים"},
    {&MsgSubGalleryStack100Percent, "ערימה 100%"},
    {&MsgSubGalleryPyramid, "פירמידה"},
    {&MsgSubGalleryEllipse, "אליפסה"},
    {&MsgSubGalleryInvPyramid, "פירמידה הפוכה"},
    {&MsgSubGallerySides, "צדדים"},
    {&MsgSubGallerySideAll, "הכול זה לצד זה"},
    {&MsgSubGalleryPatterns, "דוגמאות"},
    {&MsgSubGalleryExploded, "מופרד"},
    {&MsgSubGalleryShadow, "צל"},
    {&MsgSubGallerySemiPie, "חצי עוגה"},
    {&MsgSubGalleryRectangle, "מלבן"},
    {&MsgSubGalleryVertLine, "קו אנכי"},
    {&MsgSubGalleryHorizLine, "קו אופקי"},
    {&MsgSubGalleryLine, "קו"},
    {&MsgSubGalleryCube, "קובייה"},
    {&MsgSubGalleryDiagCross, "צלב אלכסוני"},
    {&MsgTempFolderNotFound, "לא ניתן למצוא את התיקייה הזמנית"},
    {&MsgTempFileNotCreated, "לא ניתן ליצור קובץ זמני"},
    {&MsgMailMapiError, "לא ניתן לשלוח את Plotvane בדואר אלקטרוני. שגיאת דואר: %d"},
    {&MsgSeriesDeleteOutOfBounds, "מחיקה מסדרה: ValueIndex %d מחוץ לטווח (0 עד %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "לא נבחרה סדרה"},
    {&MsgDownloadChartError, "קוד שגיאה: %d בהורדת התרשים מהכתובת: %s"},
    {&MsgDownloadSeriesDataError, "קוד שגיאה: %d בהורדת נתוני הסדרה מהכתובת: %s"},
    {&MsgExportAsJpeg, "כ-&JPEG"},
    {&MsgJpegFilter, "קובצי JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "כ-&GIF"},
    {&MsgGifFilter, "קובצי GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "כ-&PNG"},
    {&MsgPngFilter, "קובצי PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "כ-PC&X"},
    {&MsgPcxFilter, "קובצי PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "כ-&VML (HTM)"},
    {&MsgVmlFilter, "קובצי VML (*.htm)|*.htm"},
    {&MsgLanguage, "&שפה..."},
    {&MsgSubGalleryGradient, "מדרג"},
    {&MsgConfirmSave, "האם לשמור את %s?"},
    {&MsgProperty, "מאפיין"},
    {&MsgValue, "ערך"},
    {&MsgYes, "כן"},
    {&MsgNo, "לא"},
    {&MsgImage, "(תמונה)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "לא ניתן לייבא את Plotvane מתוך %s"},
    {&MsgPrintPreviewCommand, "&תצוגה מקדימה לפני הדפסה..."},
    {&MsgExport, "י&צוא..."},
    {&MsgImport, "י&בוא..."},
    {&MsgHelp, "&עזרה..."},
    {&MsgAboutCommand, "&אודות Plotvane..."},
    {&MsgDownloadError, "Plotvane: קוד שגיאה: %d בהורדה: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "DataSource של Plotvane אינו סדרה ואינו ערכת רשומות"},
    {&MsgInvalidSeriesType, "סוג סדרה לא תקין"},
    {&MsgInvalidAxisType, "סוג ציר לא תקין"},
    {&MsgConfirmDelete, "האם אתה בטוח שברצונך למחוק את %s?"},
    {&MsgNoDefaultPrinter, "לא מותקנת מדפסת ברירת מחדל."},
    {&MsgPictureNotValid, "התמונה אינה תקינה"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "כ-&PDF"},
    {&MsgPdfFilter, "קובצי PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "כ-PostScript"},
    {&MsgPostScriptFilter, "קובצי PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "שטח\rאופקי"},
    {&MsgSubGallerySelfStacked, "מוערם עצמית"},
    {&MsgSubGalleryDarkBorder, "גבול כהה"},
    {&MsgSelectDatabaseFolder, "בחר תיקיית מסד נתונים"},
    {&MsgAlias, "&כינוי:"},
    {&MsgGalleryPolar, "קוטבי"},
    {&MsgGalleryCandle, "נר"},
    {&MsgGalleryVolume, "מחזור"},
    {&MsgGallerySurface, "משטח"},
    {&MsgGalleryContour, "קווי גובה"},
    {&MsgGalleryBezier, "בזייה"},
    {&MsgGalleryPoint3D, "נקודה תלת-ממדית"},
    {&MsgGalleryRadar, "מכ״ם"},
    {&MsgGalleryDonut, "טבעת"},
    {&MsgCursor, "סמן"},
    {&MsgGalleryBar3D, "פס תלת-ממדי"},
    {&MsgGalleryBigCandle, "נר גדול"},
    {&MsgGalleryLinePoint, "קו ונקודות"},
    {&MsgGalleryHistogram, "היסטוגרמה"},
    {&MsgGalleryWaterFall, "מפל"},
    {&MsgGalleryWindRose, "שושנת רוחות"},
    {&MsgGalleryClock, "שעון"},
    {&MsgGalleryColorGrid, "רשת צבעים"},
    {&MsgGalleryBoxPlot, "תרשים קופסה"},
    {&MsgGalleryHorizBoxPlot, "תרשים קופסה\rאופקי"},
    {&MsgGalleryBarJoin, "פסים מחוברים"},
    {&MsgGallerySmith, "סמית׳"},
    {&MsgGalleryPyramid, "פירמידה"},
    {&MsgGalleryMap, "מפה"},
    {&MsgPolynomialDegreeRange, "מעלת הפולינום חייבת להיות בין 1 ל-20"},
    {&MsgAnswerVectorIndexRange, "אינדקס וקטור הפתרון חייב להיות בין 1 ל-%d"},
    {&MsgCannotProcessFitting, "לא ניתן לבצע את ההתאמה"},
    {&MsgPeriodNegative, "התקופה חייבת להיות >= 0"},
    {&MsgExpAverageWeightRange, "משקל הממוצע המעריכי חייב להיות בין 0 ל-1"},
    {&MsgGalleryErrorBar, "פס שגיאה"},
    {&MsgGalleryError, "שגיאה"},
    {&MsgGalleryHighLow, "גבוה-נמוך"},
    {&MsgFunctionMomentum, "מומנטום"},
    {&MsgFunctionMomentumDivision, "חלוקת\rמומנטום"},
    {&MsgFunctionExpAverage, "ממוצע\rמעריכי"},
    {&MsgFunctionMovingAverage, "ממוצע\rנע"},
    {&MsgFunctionExpMovingAverage, "ממוצע נע\rמעריכי"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "התאמת עקומה"},
    {&MsgFunctionTrend, "מגמה"},
    {&MsgFunctionExpTrend, "מגמה\rמעריכית"},
    {&MsgFunctionLogTrend, "מגמה\rלוגריתמית"},
    {&MsgFunctionCumulative, "מצטבר"},
    {&MsgFunctionStdDeviation, "סטיית\rתקן"},
    {&MsgFunctionBollinger, "רצועות\rבולינגר"},
    {&MsgFunctionRMS, "שורש ממוצע\rהריבועים"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "סטוכסטי"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "ספירה"},
    {&MsgOpenChartFile, "פתח Plotvane..."},
    {&MsgSaveChartFile, "שמור Plotvane..."},
    {&MsgChartFilesDescription, "קובצי Plotvane Qen"},
    {&MsgGalleryPageOther, "אחר"},
    {&MsgGalleryPageStats, "סטטיסטיקה"},
    {&MsgSeriesEditorFormNotFound, "לא ניתן למצוא את טופס עורך הסדרה: %s"},
    {&MsgValueListDate, "תאריך"},
    {&MsgValueListOpen, "פתיחה"},
    {&MsgValueListHigh, "גבוה"},
    {&MsgValueListLow, "נמוך"},
    {&MsgValueListClose, "סגירה"},
    {&MsgValueListOffset, "היסט"},
    {&MsgValueListStdError, "שגיאת תקן"},
    {&MsgGalleryGrid3D, "רשת תלת-ממדית"},
    {&MsgBezierPointsInvalid, "מספר נקודות בזייה חייב להיות > 1"},
    {&MsgCommanderNormal, "רגיל"},
    {&MsgCommanderEdit, "ערוך"},
    {&MsgCommanderPrint, "הדפס"},
    {&MsgCommanderCopy, "העתק"},
    {&MsgCommanderSave, "שמור"},
    {&MsgCommander3D, "תלת-ממד"},
    {&MsgCommanderRotationStatus, "סיבוב: %d° הטיה: %d°"},
    {&MsgCommanderRotate, "סובב"},
    {&MsgCommanderOffsetStatus, "היסט אופקי: %d היסט אנכי: %d"},
    {&MsgCommanderMove, "הזז"},
    {&MsgCommanderZoomStatus, "זום: %d %%"},
    {&MsgCommanderZoom, "זום"},
    {&MsgCommanderDepthStatus, "תלת-ממד: %d %%"},
    {&MsgCommanderDepth, "עומק"},
    {&MsgCommanderChart, "תרשים"},
    {&MsgCommanderPanel, "לוח"},
    {&MsgCommanderDragRotate, "גרור %s כדי לסובב"},
    {&MsgCommanderDragMove, "גרור %s כדי להזיז"},
    {&MsgCommanderDragZoom, "גרור %s כדי לבצע זום"},
    {&MsgCommanderDragDepth, "גרור %s כדי לשנות את עומק התלת-ממד"},
    {&MsgCommanderDragZoomScroll, "גרור בלחצן השמאלי לזום, בלחצן הימני לגלילה"},
    {&MsgCommanderDragPieSlice, "גרור פרוסת עוגה כדי להפריד אותה"},
    {&MsgCommanderSliceStatus, "פרוסה: %d מופרדת: %d %%"},
    {&MsgTriSurfacePointsMinimum, "מספר הנקודות חייב להיות >= 4"},
    {&MsgTriSurfaceColinear, "כל נקודות הנתונים על קו ישר אחד"},
    {&MsgTriSurfaceSimilarPoints, "נקודות דומות - לא ניתן לבצע"},
    {&MsgGalleryTriSurface, "משטח משולשים"},
    {&MsgAllSeries, "כל הסדרות"},
    {&MsgEditMenu, "עריכה"},
    {&MsgGalleryPageFinancial, "פיננסי"},
    {&MsgToolCursor, "סמן"},
    {&MsgToolDragMarks, "גרירת סימונים"},
    {&MsgToolAxisArrows, "חצי צירים"},
    {&MsgToolDrawLine, "ציור קו"},
    {&MsgToolNearestPoint, "הנקודה הקרובה ביותר"},
    {&MsgToolColorBand, "רצועת צבע"},
    {&MsgToolColorLine, "קו צבע"},
    {&MsgToolRotate, "סיבוב"},
    {&MsgToolImage, "תמונה"},
    {&MsgToolMarkTips, "תיאורי סימונים"},
    {&MsgToolAnnotation, "הערה"},
    {&MsgCannotDeleteAncestor, "לא ניתן למחוק רכיב אב"},
    {&MsgLoadMenu, "טען..."},
    {&MsgChartCaption, "תרשים"},
    {&MsgChartSeriesCaption, "סדרות התרשים"},
    {&MsgAction3DCaption, "&תלת-ממד"},
    {&MsgAction3DHint, "החלף בין דו-ממד לתלת-ממד"},
    {&MsgActionActiveCaption, "&פעיל"},
    {&MsgActionActiveHint, "הצג / הסתר סדרה"},
    {&MsgActionEditHint, "ערוך תרשים"},
    {&MsgActionEditCaption, "&עריכה..."},
    {&MsgActionCopyHint, "העתק ללוח"},
    {&MsgActionCopyCaption, "העת&קה"},
    {&MsgActionPrintHint, "תצוגה מקדימה לפני הדפסת התרשים"},
    {&MsgActionPrintCaption, "&הדפסה..."},
    {&MsgActionAxesHint, "הצג / הסתר צירים"},
    {&MsgActionAxesCaption, "&צירים"},
    {&MsgActionGridsHint, "הצג / הסתר רשתות"},
    {&MsgActionGridsCaption, "&רשתות"},
    {&MsgActionLegendHint, "הצג / הסתר מקרא"},
    {&MsgActionLegendCaption, "&מקרא"},
    {&MsgActionEditSeriesHint, "ערוך סדרה"},
    {&MsgActionMarksHint, "הצג / הסתר סימוני סדרה"},
    {&MsgActionMarksCaption, "&סימונים"},
    {&MsgActionSaveHint, "שמור תרשים"},
    {&MsgActionSaveCaption, "&שמירה..."},
    {&MsgSubGalleryBar, "פס"},
    {&MsgSubGalleryNoOpen, "ללא פתיחה"},
    {&MsgSubGalleryNoClose, "ללא סגירה"},
    {&MsgSubGalleryNoHigh, "ללא גבוה"},
    {&MsgSubGalleryNoLow, "ללא נמוך"},
    {&MsgSubGalleryColorRange, "טווח צבעים"},
    {&MsgSubGalleryWireframe, "מסגרת תיל"},
    {&MsgSubGalleryDotFrame, "מסגרת מנוקדת"},
    {&MsgSubGalleryPositions, "מיקומים"},
    {&MsgSubGalleryNoGrid, "ללא רשת"},
    {&MsgSubGalleryNoPoint, "ללא נקודה"},
    {&MsgSubGalleryNoLine, "ללא קו"},
    {&MsgSubGalleryLabels, "תוויות"},
    {&MsgSubGalleryNoCircle, "ללא עיגול"},
    {&MsgSubGalleryLines, "קווים"},
    {&MsgSubGalleryBorder, "גבול"},
    {&MsgValueListResistance, "התנגדות"},
    {&MsgValueListReactance, "היגב"},
    {&MsgColumn, "עמודה"},
    {&MsgSeparator, "מפריד"},
    {&MsgFunnelSegment, "מקטע "},
    {&MsgGalleryFunnel, "משפך"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "חורג מהיעד"},
    {&MsgFunnelWithinQuota, " בתוך היעד"},
    {&MsgFunnelBelowQuota, " או יותר מתחת ליעד"},
    {&MsgGalleryCalendar, "לוח שנה"},
    {&MsgGalleryDeltaPoint, "נקודת דלתא"},
    {&MsgGalleryImagePoint, "נקודת תמונה"},
    {&MsgGalleryImageBar, "פס תמונה"},
    {&MsgTextFieldIndexInvalid, "SeriesText: אינדקס השדה חייב להיות גדול מאפס."},
    {&MsgSubGalleryOrigin, "ראשית"},
    {&MsgSubGalleryTransparency, "שקיפות"},
    {&MsgBox, "קופסה"},
    {&MsgExtremeOutliers, "חריג קיצוני"},
    {&MsgMildOutliers, "חריג מתון"},
    {&MsgToolPageNumber, "מספר דף"},
    {&MsgTextFileSource, "קובץ טקסט"},
    {&MsgToolDragPoint, "גרירת נקודה"},
    {&MsgValueListOpportunity, "ערכי הזדמנות"},
    {&MsgValueListQuote, "ערכי יעד"},
    {&MsgFunctionSmoothing, "החלקה"},
    {&MsgFunctionCrossPoints, "נקודות חיתוך"},
    {&MsgToolGridTranspose, "שחלוף רשת תלת-ממד"},
    {&MsgFunctionCompression, "דחיסה"},
    {&MsgToolExtraLegend, "מקרא נוסף"},
    {&MsgFunctionCLV, "ערך מיקום\rהסגירה"},
    {&MsgFunctionOBV, "מחזור\rמאוזן"},
    {&MsgFunctionCCI, "מדד ערוץ\rסחורות"},
    {&MsgFunctionPVO, "מתנד\rמחזור"},
    {&MsgToolSeriesAnimation, "הנפשת סדרה"},
    {&MsgGalleryPointFigure, "נקודה וצורה"},
    {&MsgUp, "עולה"},
    {&MsgDown, "יורד"},
    {&MsgToolGanttDrag, "גרירת גאנט"},
    {&MsgXmlFileSource, "קובץ XML"},
    {&MsgToolGridBand, "רצועות רשת"},
    {&MsgFunctionPerformance, "ביצועים"},
    {&MsgGalleryGauge, "מד"},
    {&MsgGalleryPageGauges, "מדים"},
    {&MsgValueListEndZ, "סוף Z"},
    {&MsgGalleryVector3D, "וקטור תלת-ממדי"},
    {&MsgGalleryPage3D, "תלת-ממד"},
    {&MsgGalleryTower, "מגדל"},
    {&MsgSubGallerySingleColor, "צבע יחיד"},
    {&MsgSubGalleryCover, "כיסוי"},
    {&MsgSubGalleryCone, "חרוט"},
    {&MsgConnection, "&חיבור:"},
    {&MsgToolPieSlices, "פרוסות עוגה"},
};

}  // namespace

// The call stands outside the unnamed namespace because a definition made inside it would have
// internal linkage and could not be reached by name from other translation units. It must also
// stay below the two arrays, since C++ needs a name declared before it is used. The token Hebrew
// is also the prefix of HebrewTableText and HebrewMessages, which no other line here refers to, so
// a rename has to change all three together.
PLOTVANE_DEFINE_LANGUAGE(Hebrew, false, true)
