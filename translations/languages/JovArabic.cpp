/*
 * Holds the Arabic texts in two sets: a table for the captions, items and hints of forms, found by
 * their English key, and an array for messages, found by identifier. A table key ends at the first
 * "=", so "NEXT >=" has the key "NEXT >", and must equal the output of TranslationKey byte for
 * byte: "Point & Figure" loses its "&" but keeps both spaces, hence the double space in "POINT
 * FIGURE". The first of two equal keys wins; otherwise line order does not matter. Table
 * translations carry no "&", since the translator supplies the hot key.
 */
#include "JovArabic.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char ArabicTableText[] = R"TABLE((NONE)=(بلا)
2D=ثنائي الأبعاد
3 DIMENSIONS=ثلاثة أبعاد
3D=ثلاثي الأبعاد
3D %=ثلاثي الأبعاد %
50 %=50 %
< BACK=< السابق
ABOVE=فوق
ACTIVE=نشط
ACUMULATE=تراكمي
ADD=إضافة
ADJUST FRAME=ضبط الإطار
ALIAS=الاسم المستعار
ALIGNMENT=المحاذاة
ALL=الكل
ALL POINTS=كل النقاط
ALL SERIES VISIBLE=كل السلاسل مرئية
ALLOW=السماح
ALLOW DRAG=السماح بالسحب
ALLOW MOVE=السماح بالنقل
ALLOW RESIZE=السماح بتغيير الحجم
ALLOW SCROLL=السماح بالتمرير
AMBIENT LIGHT=الإضاءة المحيطة
ANGLE=الزاوية
ANGLE INCREMENT=زيادة الزاوية
ANIMATED=متحرك
APPLY=تطبيق
ARABIC=العربية
AREA=مساحة
AREA LINES=خطوط المساحة
ARROW=سهم
ARROW HEAD=رأس السهم
ARROW HEIGHT=ارتفاع السهم
ARROW WIDTH=عرض السهم
ARROWS=الأسهم
AS BITMAP=كصورة نقطية
ASCENDING=تصاعدي
AT LABELS ONLY=عند التسميات فقط
AUTO=تلقائي
AUTO MARK POSITION=موضع تلقائي للعلامات
AUTOMATIC=تلقائي
AVAILABLE=المتاحة
AVAILABLE LANGUAGES=اللغات المتاحة
AVERAGE=المتوسط
AVG=المتوسط
AXES=المحاور
AXIS=المحور
AXIS CENTER=مركز المحور
AXIS INCREMENT=زيادة المحور
AXIS MAXIMUM=الحد الأقصى للمحور
AXIS MAXIMUM AND MINIMUM=الحدان الأقصى والأدنى للمحور
AXIS MINIMUM=الحد الأدنى للمحور
AXIS ORIGIN=أصل المحور
BACK=خلفي
BACK DIAG. SMALL=قطري عكسي صغير
BACK DIAGONAL=قطري عكسي
BACK IMAGE=صورة الخلفية
BACKGROUND=الخلفية
BALANCE=التوازن
BAND 1=النطاق 1
BAND 2=النطاق 2
BAR=شريط
BAR SIDE MARGINS=الهوامش الجانبية للأشرطة
BEHIND=خلف
BELOW=تحت
BELOW %=أقل من %
BELOW VALUE=أقل من القيمة
BEVEL=الشطف
BEVEL INNER=شطف داخلي
BEVEL OUTER=شطف خارجي
BI-MONTHLY=كل شهرين
BINARY=ثنائي
BORDER=الحد
BORDER EDITOR=تحرير الحد
BORDERS=الحدود
BOTH=كلاهما
BOTTOM=أسفل
BOTTOM TOP=من الأسفل إلى الأعلى
BOX PLOT=مخطط صندوقي
BOX SIZE=حجم الصندوق
BRAZILIAN=البرتغالية (البرازيل)
BROWSE=استعراض
BRUSH=الفرشاة
BUBBLE=فقاعة
BUTTON=الزر
C=C
C LABELS=تسميات C
C PEN=قلم C
CALC=حساب
CALCULATE USING=الحساب باستخدام
CALCULATION=الحساب
CALLOUT=خط الإشارة
CANCEL=إلغاء
CANDLE=شمعة
CANDLE WIDTH=عرض الشمعة
CASE SENSITIVE=مطابقة حالة الأحرف
CATALAN=الكتالونية
CENTER=الوسط
CENTERED=موسّط
CHANGE=تغيير
CHART=المخطط
CHART FROM TEMPLATE (*.JOV FILE)=مخطط من قالب (ملف *.jov)
CHART PREVIEW=معاينة المخطط
CHART TOOLS GALLERY=معرض أدوات المخطط
CHECK BOXES=خانات الاختيار
CHINESE SIMP.=الصينية المبسطة
CHINESE TRAD.=الصينية التقليدية
CHOOSE A LANGUAGE=اختر لغة
CHOOSE THE DESIRED CHART TYPE=اختر نوع المخطط المطلوب
CIRCLE=دائرة
CIRCLED=بشكل دائرة
CLICK=نقر
CLICKABLE=قابل للنقر
CLIP POINTS=قص النقاط
CLIPPED=مقصوص
CLOCK=ساعة
CLOCKWISE=باتجاه عقارب الساعة
CLONE=استنساخ
CLOSE=إغلاق
CLOSE CIRCLE=إغلاق الدائرة
COLON=نقطتان
COLOR=اللون
COLOR EACH=تلوين كل عنصر
COLOR EACH LINE=تلوين كل خط
COLORS=الألوان
COMMA=فاصلة
COMMANDER TEXT HINTS=تلميحات نصية
COMPLETE R.M.S.=R.M.S. كامل
CONE=مخروط
CONFIGURE PLOTVANE COMMANDER=تهيئة شريط أوامر Plotvane
CONNECTING LINES=خطوط التوصيل
CONSTANT=ثابت
CONTINUOUS=مستمر
COPY=نسخ
COUNT=العدد
COVER=غطاء
CROSS=تقاطع
CROSS SMALL=تقاطع صغير
CUBE=مكعب
CURRENT PAGE LEGEND=وسيلة إيضاح الصفحة الحالية
CURSOR=المؤشر
CUSTOM=مخصص
CYLINDER=أسطوانة
DAILY (NONE)=يومي (بلا)
DANISH=الدنماركية
DARK 3D=ثلاثي الأبعاد داكن
DARK BAR 3D SIDES=جوانب داكنة للأشرطة ثلاثية الأبعاد
DARK BORDER=حد داكن
DASH=متقطع
DASH DOT=شرطة ونقطة
DASH DOT DOT=شرطة ونقطتان
DATA=البيانات
DATA SOURCE=مصدر البيانات
DATABASE CHART=مخطط من قاعدة بيانات
DATASET=مجموعة البيانات
DATE=التاريخ
DATETIME=التاريخ والوقت
DATETIME PERIOD=الفترة الزمنية
DAY=يوم
DAYS=أيام
DEFAULT=افتراضي
DEFAULT ALIGNMENT=المحاذاة الافتراضية
DEFAULT BORDER=الحد الافتراضي
DEFAULT COLOR=اللون الافتراضي
DELAY=التأخير
DELETE=حذف
DELETE ROW=حذف الصف
DELIMITER=المحدِّد
DEPTH=العمق
DESCENDING=تنازلي
DESIRED INCREMENT=الزيادة المطلوبة
DETAIL=التفاصيل
DEVIATION=الانحراف
DIAG. CROSS SMALL=تقاطع قطري صغير
DIAG. SMALL=قطري صغير
DIAGONAL=قطري
DIAGONAL CROSS=تقاطع قطري
DIAMOND=معيّن
DIF. LIMIT=حد الفرق
DIRECTION=الاتجاه
DISTANCE=المسافة
DIVIDING LINES=خطوط فاصلة
DOT=منقّط
DOTFRAME=إطار نقطي
DOWN=هابط
DOWN CLOSE=إغلاق هابط
DOWN TRIANGLE=مثلث لأسفل
DRAG IMAGE=سحب الصورة
DRAG REPAINT=إعادة الرسم أثناء السحب
DRAG STYLE=نمط السحب
DRAW 3D=رسم ثلاثي الأبعاد
DRAW ALL=رسم الكل
DRAW BEHIND=الرسم في الخلف
DRAW EVERY=الرسم كل
DRAW LINE=رسم خط
DRAW STYLE=نمط الرسم
DRAWING MODE=وضع الرسم
DUTCH=الهولندية
E=E
EDIT=تحرير
EDIT LEGEND=تحرير وسيلة الإيضاح
ELEVATION=زاوية الميل
ELLIPSE=شكل بيضاوي
ENABLE DRAWING=تمكين الرسم
ENABLE PIE EXPLODING=تمكين فصل القطاعات
ENABLE SELECT=تمكين التحديد
END=النهاية
END %=النهاية %
END POINT=نقطة النهاية
END VALUE=قيمة النهاية
ENGLISH=الإنجليزية
ENTER DATE=أدخل التاريخ
ENTER TIME=أدخل الوقت
ERROR=الخطأ
ERROR WIDTH=عرض الخطأ
EVERY NUMBER OF POINTS=حسب عدد النقاط
EVERY RANGE=حسب النطاق
EXACT DATE TIME=التاريخ والوقت بدقة
EXCEL=Excel
EXECUTE !=تنفيذ!
EXP. LINE=خط أسي
EXPLODE=فصل
EXPLODE BIGGEST=فصل الأكبر
EXPONENTIAL=أسي
EXPORT=تصدير
EXPORT DIALOG=تصدير
EXTENDED=موسّع
FACTOR=المعامل
FAST LINE=خط سريع
FIELDS=الحقول
FIFTEEN MINUTES=خمس عشرة دقيقة
FIFTEEN SECONDS=خمس عشرة ثانية
FILE=ملف
FILE SIZE=حجم الملف
FILL 10%=تعبئة 10%
FILL 20%=تعبئة 20%
FILL 40%=تعبئة 40%
FILL 60%=تعبئة 60%
FILL 80%=تعبئة 80%
FINANCIAL=مالي
FINNISH=الفنلندية
FIRST=الأول
FIVE MINUTES=خمس دقائق
FIVE SECONDS=خمس ثوانٍ
FLAT=مسطح
FOCUS=تركيز
FOLLOW MOUSE=تتبع الماوس
FONT=نوع الخط
FONT 3D DEPTH=عمق الأحرف ثلاثي الأبعاد
FONT OUTLINES=حواف الأحرف
FONT SERIES COLOR=الأحرف بلون السلسلة
FOOT=التذييل
FORMAT=التنسيق
FORMATS=التنسيقات
FOUR MONTHS=أربعة أشهر
FRAME=الإطار
FRENCH=الفرنسية
FROM BOTTOM LEFT=من أسفل اليسار
FROM CENTER=من المركز
FROM TOP LEFT=من أعلى اليسار
FULL REPAINT=إعادة رسم كاملة
FUNCTION=الدالة
FUNCTIONS=الدوال
GALICIAN=الجاليكية
GALLERY=المعرض
GANTT=جانت
GENERAL=عام
GERMAN=الألمانية
GLOBAL=شامل
GRADIENT=التدرج
GRADIENT EDITOR=تحرير التدرج
GRAY SCALE=تدرج الرمادي
GRID=الشبكة
GRID 3D=شبكة ثلاثية الأبعاد
GRID 3D SERIES=سلاسل الشبكة ثلاثية الأبعاد
GRID SIZE=حجم الشبكة
GROUP=المجموعة
GROUP BY=تجميع حسب
GROUP SLICES=تجميع القطاعات
HALF MONTH=نصف شهر
HEAD=الرأس
HEADER=الترويسة
HEBREW=العبرية
HEIGHT=الارتفاع
HEIGHT 3D=الارتفاع ثلاثي الأبعاد
HELP=مساعدة
HIGH=الأعلى
HIGH-LOW=الأعلى-الأدنى
HISTOGRAM=مدرج تكراري
HOLE %=الفتحة %
HORIZ=أفقي
HORIZ. LINE=خط أفقي
HORIZ. OFFSET=إزاحة أفقية
HORIZ. SIZE=الحجم الأفقي
HORIZ. SMALL=أفقي صغير
HORIZONTAL=أفقي
HORIZONTAL AREA=مساحة أفقية
HORIZONTAL AXIS=المحور الأفقي
HORIZONTAL BAR=شريط أفقي
HORIZONTAL LINE=خط أفقي
HOUR=ساعة
HOURS=ساعات
HTML TABLE=جدول HTML
HUNGARIAN=المجرية
IGNORE NULLS=تجاهل القيم الفارغة
IMAG. SYMBOL=رمز الجزء التخيلي
IMAGE=الصورة
INCLUDE=تضمين
INCLUDE NULL VALUES=تضمين القيم الفارغة
INCLUDE SERIES DATA=تضمين بيانات السلاسل
INCREMENT=الزيادة
INDONESIAN=الإندونيسية
INFLATE MARGINS=توسيع الهوامش
INNER=داخلي
INSERT=إدراج
INSIDE=في الداخل
INTENSITY=الشدة
INTER-CHAR SPACING=التباعد بين الأحرف
INTERPOLATE=استيفاء
INVERT. PYRAMID=هرم مقلوب
INVERT. TRIANGLE=مثلث مقلوب
INVERTED=معكوس
INVERTED SCROLL=تمرير معكوس
IRREGULAR=غير منتظم
ITALIAN=الإيطالية
JAPANESE=اليابانية
JOIN=الوصل
JOVFONT EDITOR=تحرير نوع الخط
JOVOPENGL EDITOR=تحرير OpenGL
JOVPREVIEW EDITOR=تحرير المعاينة
KEEP ASPECT RATIO=الحفاظ على التناسب
KOREAN=الكورية
LABEL=التسمية
LABEL AND PERCENT=التسمية والنسبة المئوية
LABEL AND PERCENT TOTAL=التسمية والنسبة من الإجمالي
LABEL AND VALUE=التسمية والقيمة
LABEL ON AXIS=التسمية على المحور
LABELS=التسميات
LANDSCAPE=أفقي
LAST=الأخير
LAST VALUES=القيم الأخيرة
LEFT=يسار
LEFT AND RIGHT=اليسار واليمين
LEFT BOTTOM=أسفل اليسار
LEFT PERCENT=النسبة يسارًا
LEFT RIGHT=من اليسار إلى اليمين
LEFT TOP=أعلى اليسار
LEFT TRIANGLE=مثلث لليسار
LEFT VALUE=القيمة يسارًا
LEGEND=وسيلة الإيضاح
LEGEND EVERY=تكرار وسيلة الإيضاح
LEGEND STYLE=نمط وسيلة الإيضاح
LEN=الطول
LENGTH=الطول
LEVEL=المستوى
LEVELS=المستويات
LEVELS POSITION=موضع المستويات
LIGHT 0=الإضاءة 0
LIGHT 1=الإضاءة 1
LIGHT 2=الإضاءة 2
LINE=خط
LINE MODE=وضع الخط
LINES=الخطوط
LOAD=تحميل
LOG BASE=أساس اللوغاريتم
LOGARITHMIC=لوغاريتمي
LOW=الأدنى
LOWER=السفلي
LOWERED=غائر
MACD=MACD
MANUAL=يدوي
MARGIN=الهامش
MARGINS=الهوامش
MARGINS (%)=الهوامش (%)
MARK=علامة
MARKS=العلامات
MAXIMUM=الحد الأقصى
MEDIAN=الوسيط
MIDDLE=المنتصف
MIN. SEPARATION %=أدنى تباعد %
MINIMUM=الحد الأدنى
MINIMUM PIXELS=أدنى عدد بكسلات
MINOR=الثانوية
MINUTES=دقائق
MONTH=شهر
MONTHLY=شهري
MONTHS=أشهر
MORE=المزيد
MOUSE ACTION=إجراء الماوس
MOUSE BUTTON=زر الماوس
MOVE=تحريك
MSEC.=مللي ثانية
MULTI LINE=متعدد الأسطر
MULTI-LINE=متعدد الأسطر
MULTIPLE AREAS=مساحات متعددة
MULTIPLE BAR=أشرطة متعددة
NATIVE=التنسيق الأصلي
NEW=جديد
NEXT=التالي
NEXT >=التالي >
NO LIMIT DRAG=سحب بلا حدود
NO MIDDLE=بلا منتصف
NON DATABASE CHART=مخطط بلا قاعدة بيانات
NONE=بلا
NORMAL=عادي
NORWEGIAN=النرويجية
NOTHING=لا شيء
NUM. POINTS=عدد النقاط
NUMBER=الرقم
NUMBER OF HEADER LINES=عدد أسطر الترويسة
NUMBER OF POINTS=عدد النقاط
NUMBER OF SAMPLE VALUES=عدد القيم النموذجية
OF=من
OFFSET=الإزاحة
OFFSET %=الإزاحة %
OK=موافق
ONE DAY=يوم واحد
ONE HOUR=ساعة واحدة
ONE MILLISECOND=مللي ثانية واحدة
ONE MINUTE=دقيقة واحدة
ONE MONTH=شهر واحد
ONE SECOND=ثانية واحدة
ONE WEEK=أسبوع واحد
ONE YEAR=سنة واحدة
OPEN CLOSE=الافتتاح والإغلاق
OPEN PLOTVANE TEMPLATE FILE FROM=فتح ملف قالب Plotvane من
OPTIONS=خيارات
ORIENTATION=الاتجاه
ORIGIN=الأصل
ORTHOGONAL=متعامد
OTHER=أخرى
OTHER SIDE=الجانب الآخر
OUTLINE=الحد الخارجي
OUTLINE GRADIENT=تدرج الحد الخارجي
OVERLAP=تداخل
PAGING=تقسيم الصفحات
PALE=باهت
PALETTE=لوحة الألوان
PANEL=اللوحة
PANEL EDITOR=تحرير اللوحة
PATTERN=النقش
PATTERN COLOR EDITOR=تحرير لون النقش
PATTERNS=النقوش
PEN=القلم
PERCENT=النسبة المئوية
PERCENT TOTAL=النسبة من الإجمالي
PERCENTAGE=نسبة مئوية
PERCENTS=النسب المئوية
PERIOD=الفترة
PERIOD 1=الفترة 1
PERIOD 2=الفترة 2
PERIOD 3=الفترة 3
PERSISTENT=دائم
PERSPECTIVE=المنظور
PICTURE=الصورة
PIE=دائري
PIE SERIES=سلاسل دائرية
PIXELS=بكسل
PLAIN=بسيط
PLOTVANE GALLERY=معرض Plotvane
PLOTVANE PRINT PREVIEW=معاينة الطباعة في Plotvane
PLOTVANE QEN GALLERY=معرض Plotvane Qen
PLOTVANE WIZARD=معالج Plotvane
POINT=نقطة
POINT  FIGURE=النقطة والشكل
POINT COLORS=ألوان النقاط
POINT INDEX=فهرس النقطة
POINT LABELS=تسميات النقاط
POINTER=رمز النقطة
POINTS=النقاط
POINTS PER PAGE=النقاط في كل صفحة
POLAR=قطبي
POLISH=البولندية
PORTRAIT=عمودي
PORTUGUESE=البرتغالية
POSITION=الموضع
POSITION %=الموضع %
POSITION OFFSET %=إزاحة الموضع %
POST=اعتماد
PREVIEW=معاينة
PRINT=طباعة
PRINT PREVIEW=معاينة الطباعة
PRINTER=الطابعة
PRIOR=السابق
PROPORTIONAL=تناسبي
PYRAMID=هرم
QUARTER=ربع سنة
QUARTERLY=ربع سنوي
R LABELS=تسميات R
R PEN=قلم R
RADIAL=شعاعي
RADIAL OFFSET=إزاحة شعاعية
RADIUS=نصف القطر
RADIUS INCREMENT=زيادة نصف القطر
RAISED=بارز
RANDOM=عشوائي
RANGE=النطاق
RECT. GRADIENT=تدرج مستطيل
RECTANGLE=مستطيل
REMOVE CUSTOM COLORS=إزالة الألوان المخصصة
RESET MARGINS=إعادة تعيين الهوامش
RESET POSITIONS=إعادة تعيين المواضع
RESIZE CHART=تغيير حجم المخطط
RESIZE PIXELS TOLERANCE=هامش البكسلات لتغيير الحجم
REVERSAL AMOUNT=مقدار الانعكاس
RIGHT=يمين
RIGHT BOTTOM=أسفل اليمين
RIGHT LEFT=من اليمين إلى اليسار
RIGHT PERCENT=النسبة يمينًا
RIGHT TOP=أعلى اليمين
RIGHT TRIANGLE=مثلث لليمين
RIGHT VALUE=القيمة يمينًا
ROMAN=أرقام رومانية
ROTATED=مُدار
ROTATION=الدوران
ROUND=مستدير
ROUND BORDER=حد مستدير
ROUND FIRST=التقريب أولًا
ROUND FRAME=إطار مستدير الزوايا
ROUND RECTANGLE=مستطيل مستدير الزوايا
RUSSIAN=الروسية
SAVE=حفظ
SCALE LAST PAGE=تحجيم الصفحة الأخيرة
SCALES=المقاييس
SCROLL=التمرير
SECONDS=ثوانٍ
SELECT A CHART STYLE=اختر نمط المخطط
SELECT A DATABASE TABLE=اختر جدولًا من قاعدة البيانات
SELECT A TEXT LABELS FIELD=اختر حقل التسميات النصية
SELECT THE DESIRED FIELDS TO CHART=اختر الحقول المراد تمثيلها
SELECTED=المحدد
SELF STACK=تكديس ذاتي
SEND=إرسال
SEPARATION=التباعد
SEPARATOR=الفاصل
SERIES=السلاسل
SERIES DATASOURCE TEXT EDITOR=تحرير مصدر البيانات النصي للسلسلة
SERIES NAMES=أسماء السلاسل
SERIES VALUES=قيم السلاسل
SETUP=إعداد
SHADOW=الظل
SHADOW EDITOR=تحرير الظل
SHAPE=الشكل
SHAPES=الأشكال
SHININESS=اللمعان
SHOW CLOSE=إظهار الإغلاق
SHOW COLORS=إظهار الألوان
SHOW IMAGE=إظهار الصورة
SHOW IN LEGEND=إظهار في وسيلة الإيضاح
SHOW LABELS=إظهار التسميات
SHOW LEGEND=إظهار وسيلة الإيضاح
SHOW MARKS=إظهار العلامات
SHOW MONTHS=إظهار الأشهر
SHOW NEXT BUTTON=إظهار زر التالي
SHOW OPEN=إظهار الافتتاح
SHOW PAGE NUMBER=إظهار رقم الصفحة
SHOW PREVIOUS BUTTON=إظهار زر السابق
SHOW TODAY=إظهار اليوم
SHOW WEEKDAYS=إظهار أيام الأسبوع
SHOW X VALUES=إظهار قيم X
SIDE=جنبًا إلى جنب
SIDE ALL=الكل جنبًا إلى جنب
SIDE BRUSH=فرشاة الجانب
SIDE LINES=الخطوط الجانبية
SINGLE=مفرد
SIX HOURS=ست ساعات
SIX MONTHS=ستة أشهر
SIZE=الحجم
SIZE %=الحجم %
SLOVENE=السلوفينية
SMALL DOT=نقطة صغيرة
SMITH=سميث
SMOOTH=تنعيم
SMOOTH PALETTE=لوحة ألوان متدرجة
SMOOTH SHADING=تظليل ناعم
SNAP=الالتقاط
SOLID=متصل
SORT=فرز
SORT BY=فرز حسب
SOURCE=المصدر
SOURCE SERIES=سلاسل المصدر
SPACE=مسافة
SPANISH=الإسبانية
SQLITE=SQLite
SQUARE=مربع
SQUARED=بشكل مربع
STACK=تكديس
STACK 100%=تكديس 100%
STACK GROUP=مجموعة التكديس
STACKED=مكدّس
STACKED 100%=مكدّس 100%
STAIRS=درجات
STANDARD=قياسي
STAR=نجمة
START=البداية
START %=البداية %
START AT MIN. VALUE=البدء عند أدنى قيمة
START VALUE=قيمة البداية
START X=بداية X
STATS=إحصاءات
STEP=الخطوة
STEPS=الخطوات
STICK=عصا
STRETCH=تمديد
STRONG=قوي
STYLE=النمط
SUBFOOT=التذييل الفرعي
SUBTITLE=العنوان الفرعي
SUM=المجموع
SUNDAY=الأحد
SWAP=مبادلة
SWEDISH=السويدية
SYMBOLS=الرموز
T=T
TAB=علامة جدولة
TABLE=الجدول
TEN MINUTES=عشر دقائق
TEN SECONDS=عشر ثوانٍ
TEXT=النص
TEXT ALIGNMENT=محاذاة النص
TEXT SIZE=حجم النص
TEXT STYLE=نمط النص
THIRTY MINUTES=ثلاثون دقيقة
THIRTY SECONDS=ثلاثون ثانية
THREE DAYS=ثلاثة أيام
THREE MONTHS=ثلاثة أشهر
TICKS=علامات التجزئة
TILE=تجانب
TILED=متجانب
TIME=الوقت
TITLE=العنوان
TITLES=العناوين
TODAY=اليوم
TOOLS=الأدوات
TOP=أعلى
TOP AND BOTTOM=الأعلى والأسفل
TOP BOTTOM=من الأعلى إلى الأسفل
TOTAL ANGLE=الزاوية الكلية
TRAILING=الأخيرة
TRAILING DAYS=الأيام الأخيرة
TRANSPARENCY=الشفافية
TRANSPARENT=شفاف
TRANSPOSE NOW=تبديل الموضع الآن
TRIANGLE=مثلث
TURKISH=التركية
TWELVE HOURS=اثنتا عشرة ساعة
TWO DAYS=يومان
TWO HOURS=ساعتان
TWO MONTHS=شهران
UKRAINIAN=الأوكرانية
UNITS=الوحدات
UP=صاعد
UP CLOSE=إغلاق صاعد
UPPER=العلوي
UPPERCASE=أحرف كبيرة
USE ORIGIN=استخدام الأصل
USE PALETTE MINIMUM=استخدام الحد الأدنى للوحة الألوان
VALUE=القيمة
VALUE SOURCE=مصدر القيمة
VALUES=القيم
VALUES FORMAT=تنسيق القيم
VERT=عمودي
VERT. OFFSET=إزاحة عمودية
VERT. SIZE=الحجم العمودي
VERT. SPACING=التباعد العمودي
VERTICAL=عمودي
VERTICAL AXIS=المحور العمودي
VERTICAL LINE=خط عمودي
VERTICAL POSITION=الموضع العمودي
VERTICAL SMALL=عمودي صغير
VIEW MARGINS=إظهار الهوامش
VISIBLE=مرئي
VISIBLE WALLS=الجدران المرئية
VOLUME=حجم التداول
VOLUME SERIES=سلاسل حجم التداول
WALLS=الجدران
WEB URL=عنوان الويب
WEEK=أسبوع
WEEKDAY=يوم الأسبوع
WEEKDAYS=أيام الأسبوع
WEEKLY=أسبوعي
WEIGHT=الوزن
WEIGHTED=مرجّح
WEIGHTED BY INDEX=مرجّح حسب الفهرس
WHISKER=الشارب
WIDTH=العرض
WIDTH %=العرض %
WIDTH UNITS=وحدات العرض
WIND ROSE=وردة الرياح
WIREFRAME=إطار سلكي
WITHIN=ضمن
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X والنسبة المئوية
X AND VALUE=X والقيمة
X AND Y VALUES=قيم X وY
X VALUE=قيمة X
XML=XML
XYZ SERIES=سلاسل XYZ
Y=Y
YEAR=سنة
YEARLY=سنوي
Z=Z
Z %=Z %
ZIG ZAG=متعرج
ZOOM=التكبير
ZOOM TEXT=تكبير النص
ENHANCED=محسّن)TABLE";

// Each entry pairs a message's address with its Arabic text, so a mistyped identifier fails to
// compile. Placeholders must keep the kind and order of the arguments: MsgDownloadChartError takes
// %d, then %s. In such formats "%%" stands for one percent sign, so 50 in "%d %%" shows as "50 %".
// "\r" splits a name over two lines, and "&" marks the hot key. In file filters "|" separates
// description from pattern, and the patterns stay as they are. Spaces at either end, as in
// MsgFunnelSegment, belong to the text, and entries such as MsgEditorDialogWidth hold plain
// numbers, not words.
const TLanguageMessage ArabicMessages[] = {
    {&MsgLegalNotice, "حقوق النشر (c) 1995-2024 لمؤلفي Plotvane."},
    {&MsgTest, "اختبار..."},
    {&MsgFirstLegendValueInvalid, "يجب أن تكون القيمة الأولى لوسيلة الإيضاح > 0"},
    {&MsgLegendColorWidthInvalid, "يجب أن يكون عرض لون وسيلة الإيضاح > 0%"},
    {&MsgNoParentChartForDataSource, "لا يوجد ParentChart للتحقق من DataSource"},
    {&MsgNoValidDataSource, "لا يوجد DataSource صالح: %s"},
    {&MsgFillSampleValuesCount, "يجب أن يكون عدد قيم FillSampleValues > 0"},
    {&MsgDateTimeAxisLogarithmic, "لا يمكن أن يكون محور التاريخ والوقت لوغاريتميًا"},
    {&MsgLogarithmicAxisNegative, "يجب أن تكون القيمتان الدنيا والقصوى للمحور اللوغاريتمي >= 0"},
    {&MsgLabelsSeparationInvalid, "يجب أن يكون تباعد التسميات % أكبر من 0"},
    {&MsgAxisIncrementNegative, "يجب أن تكون زيادة المحور >= 0"},
    {&MsgAxisMinimumAboveMaximum, "يجب أن يكون الحد الأدنى للمحور <= الحد الأقصى"},
    {&MsgAxisMaximumBelowMinimum, "يجب أن يكون الحد الأقصى للمحور >= الحد الأدنى"},
    {&MsgAxisLogarithmicBaseTooSmall, "يجب أن يكون أساس لوغاريتم المحور >= 2"},
    {&MsgMaxPointsPerPageNegative, "يجب أن تكون قيمة MaxPointsPerPage >= 0"},
    {&Msg3DPercentRange, "يجب أن تكون نسبة التأثير ثلاثي الأبعاد بين %d و%d"},
    {&MsgCircularSeriesDependences, "لا يُسمح بالتبعيات الدائرية بين السلاسل"},
    {&Msg16kColorsRequired, "يلزم 16k لون أو أكثر للحصول على مظهر أفضل"},
    {&MsgPercentOfTotal, "%s من %s"},
    {&MsgPercentOfTotalTwoLines, "%s\rمن %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "عنوان المحور"},
    {&MsgAxisLabels, "تسميات المحور"},
    {&MsgRefreshIntervalRange, "يجب أن تكون فترة التحديث بين 0 و60"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart ليس هذا المخطط!"},
    {&MsgGalleryLine, "خط"},
    {&MsgGalleryPoint, "نقطة"},
    {&MsgGalleryArea, "مساحة"},
    {&MsgGalleryBar, "شريط"},
    {&MsgGalleryHorizontalBar, "شريط\rأفقي"},
    {&MsgSubGalleryStack, "تكديس"},
    {&MsgGalleryPie, "دائري"},
    {&MsgCircled, "بشكل دائرة"},
    {&MsgGalleryFastLine, "خط سريع"},
    {&MsgGalleryHorizontalLine, "خط\rأفقي"},
    {&MsgSampleCars, "سيارات"},
    {&MsgSamplePhones, "هواتف"},
    {&MsgSampleTables, "طاولات"},
    {&MsgSampleMonitors, "شاشات"},
    {&MsgSampleLamps, "مصابيح"},
    {&MsgSampleKeyboards, "لوحات مفاتيح"},
    {&MsgSampleBikes, "دراجات"},
    {&MsgSampleChairs, "كراسٍ"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "تحرير %s"},
    {&MsgGalleryPageStandard, "قياسي"},
    {&MsgGalleryPageExtended, "موسّع"},
    {&MsgFunctions, "الدوال"},
    {&MsgEditChart, "&تحرير المخطط..."},
    {&MsgPrintPreviewMenu, "&معاينة الطباعة..."},
    {&MsgExportChart, "تص&دير المخطط..."},
    {&MsgCustomAxes, "محاور مخصصة..."},
    {&MsgInvalidEditorClass, "%s: فئة محرر غير صالحة: %s"},
    {&MsgHasNoEditorDialog, "%s: ليس له مربع حوار تحرير"},
    {&MsgGalleryArrow, "سهم"},
    {&MsgFinish, "إ&نهاء"},
    {&MsgNextButton, "ال&تالي >"},
    {&MsgGalleryGantt, "جانت"},
    {&MsgSampleTaskDesign, "التصميم"},
    {&MsgSampleTaskPrototyping, "النماذج الأولية"},
    {&MsgSampleTaskDevelopment, "التطوير"},
    {&MsgSampleTaskSales, "المبيعات"},
    {&MsgSampleTaskMarketing, "التسويق"},
    {&MsgSampleTaskTesting, "الاختبار"},
    {&MsgSampleTaskManufac, "التصنيع"},
    {&MsgSampleTaskDebugging, "تصحيح الأخطاء"},
    {&MsgSampleTaskNewVersion, "إصدار جديد"},
    {&MsgSampleTaskBanking, "الخدمات المصرفية"},
    {&MsgChangeSeriesTitle, "تغيير عنوان السلسلة"},
    {&MsgNewSeriesTitle, "عنوان السلسلة الجديد:"},
    {&MsgDateTime, "التاريخ والوقت"},
    {&MsgTopAxis, "المحور العلوي"},
    {&MsgBottomAxis, "المحور السفلي"},
    {&MsgLeftAxis, "المحور الأيسر"},
    {&MsgRightAxis, "المحور الأيمن"},
    {&MsgDeleteQuery, "حذف %s؟"},
    {&MsgDateTimeFormat, "تنسيق التاريخ وال&وقت:"},
    {&MsgDefault, "افتراضي: "},
    {&MsgValuesFormat, "تنسيق ال&قيم:"},
    {&MsgMaximum, "الحد الأقصى"},
    {&MsgMinimum, "الحد الأدنى"},
    {&MsgDesiredIncrement, "الزيادة المطلوبة في %s"},
    {&MsgIncorrectValueReason, "قيمة غير صحيحة. السبب: %s"},
    {&MsgEnterDaysTimeHint, "أدخل [عدد الأيام] [hh:mm:ss]"},
    {&MsgApplyChanges, "تطبيق التغييرات؟"},
    {&MsgSelectedSeries, "(السلسلة المحددة)"},
    {&MsgRefreshData, "تح&ديث البيانات"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "جمع"},
    {&MsgFunctionSubtract, "طرح"},
    {&MsgFunctionMultiply, "ضرب"},
    {&MsgFunctionDivide, "قسمة"},
    {&MsgFunctionHigh, "الأعلى"},
    {&MsgFunctionLow, "الأدنى"},
    {&MsgFunctionAverage, "المتوسط"},
    {&MsgGalleryShape, "شكل"},
    {&MsgGalleryBubble, "فقاعة"},
    {&MsgCopy, "نسخ"},
    {&MsgNone, "(بلا)"},
    {&MsgPrivateDeclarations, "{ تصريحات خاصة }"},
    {&MsgPublicDeclarations, "{ تصريحات عامة }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "يجب أن يكون حجم رمز النقطة أكبر من صفر"},
    {&MsgAboutMenu, "&حول Plotvane..."},
    {&MsgAdditional, "إضافي"},
    {&MsgDataControls, "عناصر تحكم البيانات"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "مجموعة البيانات"},
    {&MsgDatasetLabel, "&مجموعة البيانات:"},
    {&MsgSingleRecord, "سجل واحد"},
    {&MsgDataSource, "م&صدر البيانات:"},
    {&MsgSummary, "الملخص"},
    {&MsgFunctionPeriodNegative, "يجب أن تكون فترة الدالة >= 0"},
    {&MsgBusiness, "الأعمال"},
    {&MsgWizardTitle, "معالج Plotvane"},
    {&MsgClear, "م&سح"},
    {&MsgBrowse, "است&عراض..."},
    {&MsgConfirmCloseWizard, "هل تريد بالتأكيد إغلاق معالج Plotvane؟"},
    {&MsgFieldNotFound, "الحقل %s غير موجود"},
    {&MsgDepthAxis, "محور العمق"},
    {&MsgOther, "أخرى"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "دائري"},
    {&MsgValueListBar, "شريط"},
    {&MsgValueListAngle, "الزاوية"},
    {&MsgValueListStart, "البداية"},
    {&MsgValueListEnd, "النهاية"},
    {&MsgValueListNextTask, "المهمة التالية"},
    {&MsgValueListRadius, "نصف القطر"},
    {&MsgValueListEndX, "نهاية X"},
    {&MsgValueListEndY, "نهاية Y"},
    {&MsgLegend, "وسيلة الإيضاح"},
    {&MsgTitle, "العنوان"},
    {&MsgFooter, "التذييل"},
    {&MsgPeriod, "الفترة"},
    {&MsgPeriodRange, "نطاق الفترة"},
    {&MsgCalculateEvery, "حساب %s كل:"},
    {&MsgSmallDots, "نقاط صغيرة"},
    {&MsgInvalidChartFile, "مخطط غير صالح في ملف *.jov"},
    {&MsgWrongChartFileFormat, "تنسيق ملف *.jov غير صحيح"},
    {&MsgEmptyChartFile, "ملف *.jov فارغ"},
    {&MsgChartAxes, "محاور المخطط"},
    {&MsgChartAxesPropertiesEvents, "خصائص محاور المخطط وأحداثها"},
    {&MsgChartWalls, "جدران المخطط"},
    {&MsgChartWallsPropertiesEvents, "خصائص جدران المخطط وأحداثها"},
    {&MsgChartTitles, "عناوين المخطط"},
    {&MsgChartTitlesPropertiesEvents, "خصائص عناوين المخطط وأحداثها"},
    {&MsgChart3D, "المخطط ثلاثي الأبعاد"},
    {&MsgChart3DPropertiesEvents, "الخصائص والأحداث ثلاثية الأبعاد للمخطط"},
    {&MsgCustom, "مخصص "},
    {&MsgSeries, "السلاسل"},
    {&MsgSeriesMenu, "السلاسل..."},
    {&MsgPage, "صفحة %d من %d"},
    {&MsgBytes, "%d بايت"},
    {&MsgNavigatorHintFirst, "الأول"},
    {&MsgNavigatorHintPrior, "السابق"},
    {&MsgNavigatorHintNext, "التالي"},
    {&MsgNavigatorHintLast, "الأخير"},
    {&MsgNavigatorHintInsert, "إدراج"},
    {&MsgNavigatorHintDelete, "حذف"},
    {&MsgNavigatorHintEdit, "تحرير"},
    {&MsgNavigatorHintPost, "اعتماد"},
    {&MsgNavigatorHintCancel, "إلغاء"},
    {&MsgAll, "(الكل)"},
    {&MsgIndex, "الفهرس"},
    {&MsgText, "النص"},
    {&MsgExportAsBitmap, "كصورة &نقطية"},
    {&MsgBitmapFilter, "صور نقطية (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "كملف &تعريف"},
    {&MsgMetafileFilter, "ملفات تعريف محسّنة (*.emf)|*.emf|ملفات تعريف (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "لم يتم تعيين الخاصية Panel في تنسيق التصدير"},
    {&MsgSubGalleryNormal, "عادي"},
    {&MsgSubGalleryNoBorder, "بلا حد"},
    {&MsgSubGalleryDotted, "منقّط"},
    {&MsgSubGalleryColors, "ألوان"},
    {&MsgSubGalleryFilled, "معبّأ"},
    {&MsgSubGalleryMarks, "علامات"},
    {&MsgSubGalleryStairs, "درجات"},
    {&MsgSubGalleryPoints, "نقاط"},
    {&MsgSubGalleryHeight, "ارتفاع"},
    {&MsgSubGalleryHollow, "مجوّف"},
    {&MsgSubGalleryPoint2D, "نقطة ثنائية الأبعاد"},
    {&MsgSubGalleryTriangle, "مثلث"},
    {&MsgSubGalleryStar, "نجمة"},
    {&MsgSubGalleryCircle, "دائرة"},
    {&MsgSubGalleryDownTri, "مثلث لأسفل"},
    {&MsgSubGalleryCross, "تقاطع"},
    {&MsgSubGalleryDiamond, "معيّن"},
    {&MsgSubGalleryNoLines, "بلا خطوط"},
    {&MsgSubGalleryStack100Percent, "تكديس 100%"},
    {&MsgSubGalleryPyramid, "هرم"},
    {&MsgSubGalleryEllipse, "شكل بيضاوي"},
    {&MsgSubGalleryInvPyramid, "هرم مقلوب"},
    {&MsgSubGallerySides, "جوانب"},
    {&MsgSubGallerySideAll, "الكل جنبًا إلى جنب"},
    {&MsgSubGalleryPatterns, "نقوش"},
    {&MsgSubGalleryExploded, "مفصول"},
    {&MsgSubGalleryShadow, "ظل"},
    {&MsgSubGallerySemiPie, "نصف دائري"},
    {&MsgSubGalleryRectangle, "مستطيل"},
    {&MsgSubGalleryVertLine, "خط عمودي"},
    {&MsgSubGalleryHorizLine, "خط أفقي"},
    {&MsgSubGalleryLine, "خط"},
    {&MsgSubGalleryCube, "مكعب"},
    {&MsgSubGalleryDiagCross, "تقاطع قطري"},
    {&MsgTempFolderNotFound, "تعذر العثور على المجلد المؤقت"},
    {&MsgTempFileNotCreated, "تعذر إنشاء الملف المؤقت"},
    {&MsgMailMapiError, "تعذر إرسال Plotvane بالبريد الإلكتروني. خطأ في البريد: %d"},
    {&MsgSeriesDeleteOutOfBounds, "حذف من السلسلة: ValueIndex %d خارج النطاق (من 0 إلى %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "لم يتم تحديد أي سلسلة"},
    {&MsgDownloadChartError, "رمز الخطأ: %d أثناء تنزيل المخطط من العنوان: %s"},
    {&MsgDownloadSeriesDataError, "رمز الخطأ: %d أثناء تنزيل بيانات السلسلة من العنوان: %s"},
    {&MsgExportAsJpeg, "بتنسيق &JPEG"},
    {&MsgJpegFilter, "ملفات JPEG (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "بتنسيق &GIF"},
    {&MsgGifFilter, "ملفات GIF (*.gif)|*.gif"},
    {&MsgExportAsPng, "بتنسيق &PNG"},
    {&MsgPngFilter, "ملفات PNG (*.png)|*.png"},
    {&MsgExportAsPcx, "بتنسيق PC&X"},
    {&MsgPcxFilter, "ملفات PCX (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "بتنسيق &VML (HTM)"},
    {&MsgVmlFilter, "ملفات VML (*.htm)|*.htm"},
    {&MsgLanguage, "الل&غة..."},
    {&MsgSubGalleryGradient, "تدرج"},
    {&MsgConfirmSave, "هل تريد حفظ %s؟"},
    {&MsgProperty, "الخاصية"},
    {&MsgValue, "القيمة"},
    {&MsgYes, "نعم"},
    {&MsgNo, "لا"},
    {&MsgImage, "(صورة)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "تعذر استيراد Plotvane من %s"},
    {&MsgPrintPreviewCommand, "&معاينة الطباعة..."},
    {&MsgExport, "تص&دير..."},
    {&MsgImport, "ا&ستيراد..."},
    {&MsgHelp, "مسا&عدة..."},
    {&MsgAboutCommand, "&حول Plotvane..."},
    {&MsgDownloadError, "Plotvane: رمز الخطأ: %d أثناء التنزيل: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "DataSource في Plotvane ليس سلسلة ولا مجموعة سجلات"},
    {&MsgInvalidSeriesType, "نوع سلسلة غير صالح"},
    {&MsgInvalidAxisType, "نوع محور غير صالح"},
    {&MsgConfirmDelete, "هل تريد بالتأكيد حذف %s؟"},
    {&MsgNoDefaultPrinter, "لا توجد طابعة افتراضية مثبتة."},
    {&MsgPictureNotValid, "الصورة غير صالحة"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "بتنسيق &PDF"},
    {&MsgPdfFilter, "ملفات PDF (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "بتنسيق PostScript"},
    {&MsgPostScriptFilter, "ملفات PostScript (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "مساحة\rأفقية"},
    {&MsgSubGallerySelfStacked, "مكدّس ذاتيًا"},
    {&MsgSubGalleryDarkBorder, "حد داكن"},
    {&MsgSelectDatabaseFolder, "اختر مجلد قاعدة البيانات"},
    {&MsgAlias, "&الاسم المستعار:"},
    {&MsgGalleryPolar, "قطبي"},
    {&MsgGalleryCandle, "شمعة"},
    {&MsgGalleryVolume, "حجم التداول"},
    {&MsgGallerySurface, "سطح"},
    {&MsgGalleryContour, "خطوط كنتورية"},
    {&MsgGalleryBezier, "بيزيه"},
    {&MsgGalleryPoint3D, "نقطة ثلاثية الأبعاد"},
    {&MsgGalleryRadar, "راداري"},
    {&MsgGalleryDonut, "دائري مجوّف"},
    {&MsgCursor, "المؤشر"},
    {&MsgGalleryBar3D, "شريط ثلاثي الأبعاد"},
    {&MsgGalleryBigCandle, "شمعة كبيرة"},
    {&MsgGalleryLinePoint, "خط ونقاط"},
    {&MsgGalleryHistogram, "مدرج تكراري"},
    {&MsgGalleryWaterFall, "شلال"},
    {&MsgGalleryWindRose, "وردة الرياح"},
    {&MsgGalleryClock, "ساعة"},
    {&MsgGalleryColorGrid, "شبكة ألوان"},
    {&MsgGalleryBoxPlot, "مخطط صندوقي"},
    {&MsgGalleryHorizBoxPlot, "مخطط صندوقي\rأفقي"},
    {&MsgGalleryBarJoin, "أشرطة موصولة"},
    {&MsgGallerySmith, "سميث"},
    {&MsgGalleryPyramid, "هرم"},
    {&MsgGalleryMap, "خريطة"},
    {&MsgPolynomialDegreeRange, "يجب أن تكون درجة كثيرة الحدود بين 1 و20"},
    {&MsgAnswerVectorIndexRange, "يجب أن يكون فهرس متجه الحل بين 1 و%d"},
    {&MsgCannotProcessFitting, "تعذر إجراء الملاءمة"},
    {&MsgPeriodNegative, "يجب أن تكون الفترة >= 0"},
    {&MsgExpAverageWeightRange, "يجب أن يكون وزن المتوسط الأسي بين 0 و1"},
    {&MsgGalleryErrorBar, "شريط الخطأ"},
    {&MsgGalleryError, "الخطأ"},
    {&MsgGalleryHighLow, "الأعلى-الأدنى"},
    {&MsgFunctionMomentum, "الزخم"},
    {&MsgFunctionMomentumDivision, "قسمة\rالزخم"},
    {&MsgFunctionExpAverage, "المتوسط\rالأسي"},
    {&MsgFunctionMovingAverage, "المتوسط\rالمتحرك"},
    {&MsgFunctionExpMovingAverage, "المتوسط المتحرك\rالأسي"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "ملاءمة المنحنى"},
    {&MsgFunctionTrend, "الاتجاه العام"},
    {&MsgFunctionExpTrend, "الاتجاه العام\rالأسي"},
    {&MsgFunctionLogTrend, "الاتجاه العام\rاللوغاريتمي"},
    {&MsgFunctionCumulative, "تراكمي"},
    {&MsgFunctionStdDeviation, "الانحراف\rالمعياري"},
    {&MsgFunctionBollinger, "نطاقات\rبولينجر"},
    {&MsgFunctionRMS, "جذر متوسط\rالمربعات"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "ستوكاستيك"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "العدد"},
    {&MsgOpenChartFile, "فتح Plotvane..."},
    {&MsgSaveChartFile, "حفظ Plotvane..."},
    {&MsgChartFilesDescription, "ملفات Plotvane Qen"},
    {&MsgGalleryPageOther, "أخرى"},
    {&MsgGalleryPageStats, "إحصاءات"},
    {&MsgSeriesEditorFormNotFound, "تعذر العثور على نموذج محرر السلسلة: %s"},
    {&MsgValueListDate, "التاريخ"},
    {&MsgValueListOpen, "الافتتاح"},
    {&MsgValueListHigh, "الأعلى"},
    {&MsgValueListLow, "الأدنى"},
    {&MsgValueListClose, "الإغلاق"},
    {&MsgValueListOffset, "الإزاحة"},
    {&MsgValueListStdError, "الخطأ المعياري"},
    {&MsgGalleryGrid3D, "شبكة ثلاثية الأبعاد"},
    {&MsgBezierPointsInvalid, "يجب أن يكون عدد نقاط بيزيه > 1"},
    {&MsgCommanderNormal, "عادي"},
    {&MsgCommanderEdit, "تحرير"},
    {&MsgCommanderPrint, "طباعة"},
    {&MsgCommanderCopy, "نسخ"},
    {&MsgCommanderSave, "حفظ"},
    {&MsgCommander3D, "ثلاثي الأبعاد"},
    {&MsgCommanderRotationStatus, "الدوران: %d° زاوية الميل: %d°"},
    {&MsgCommanderRotate, "تدوير"},
    {&MsgCommanderOffsetStatus, "الإزاحة الأفقية: %d الإزاحة العمودية: %d"},
    {&MsgCommanderMove, "نقل"},
    {&MsgCommanderZoomStatus, "التكبير: %d %%"},
    {&MsgCommanderZoom, "تكبير"},
    {&MsgCommanderDepthStatus, "ثلاثي الأبعاد: %d %%"},
    {&MsgCommanderDepth, "العمق"},
    {&MsgCommanderChart, "المخطط"},
    {&MsgCommanderPanel, "اللوحة"},
    {&MsgCommanderDragRotate, "اسحب %s للتدوير"},
    {&MsgCommanderDragMove, "اسحب %s للنقل"},
    {&MsgCommanderDragZoom, "اسحب %s للتكبير"},
    {&MsgCommanderDragDepth, "اسحب %s لتغيير العمق ثلاثي الأبعاد"},
    {&MsgCommanderDragZoomScroll, "اسحب بالزر الأيسر للتكبير وبالزر الأيمن للتمرير"},
    {&MsgCommanderDragPieSlice, "اسحب قطاعًا دائريًا لفصله"},
    {&MsgCommanderSliceStatus, "القطاع: %d مفصول: %d %%"},
    {&MsgTriSurfacePointsMinimum, "يجب أن يكون عدد النقاط >= 4"},
    {&MsgTriSurfaceColinear, "كل نقاط البيانات على استقامة واحدة"},
    {&MsgTriSurfaceSimilarPoints, "نقاط متشابهة - تعذر التنفيذ"},
    {&MsgGalleryTriSurface, "سطح مثلثي"},
    {&MsgAllSeries, "كل السلاسل"},
    {&MsgEditMenu, "تحرير"},
    {&MsgGalleryPageFinancial, "مالي"},
    {&MsgToolCursor, "المؤشر"},
    {&MsgToolDragMarks, "سحب العلامات"},
    {&MsgToolAxisArrows, "أسهم المحاور"},
    {&MsgToolDrawLine, "رسم خط"},
    {&MsgToolNearestPoint, "أقرب نقطة"},
    {&MsgToolColorBand, "نطاق لوني"},
    {&MsgToolColorLine, "خط لوني"},
    {&MsgToolRotate, "تدوير"},
    {&MsgToolImage, "صورة"},
    {&MsgToolMarkTips, "تلميحات العلامات"},
    {&MsgToolAnnotation, "تعليق توضيحي"},
    {&MsgCannotDeleteAncestor, "تعذر حذف عنصر أصل"},
    {&MsgLoadMenu, "تحميل..."},
    {&MsgChartCaption, "المخطط"},
    {&MsgChartSeriesCaption, "سلاسل المخطط"},
    {&MsgAction3DCaption, "&ثلاثي الأبعاد"},
    {&MsgAction3DHint, "التبديل بين ثنائي الأبعاد وثلاثي الأبعاد"},
    {&MsgActionActiveCaption, "&نشط"},
    {&MsgActionActiveHint, "إظهار السلسلة / إخفاؤها"},
    {&MsgActionEditHint, "تحرير المخطط"},
    {&MsgActionEditCaption, "&تحرير..."},
    {&MsgActionCopyHint, "نسخ إلى الحافظة"},
    {&MsgActionCopyCaption, "ن&سخ"},
    {&MsgActionPrintHint, "معاينة طباعة المخطط"},
    {&MsgActionPrintCaption, "&طباعة..."},
    {&MsgActionAxesHint, "إظهار المحاور / إخفاؤها"},
    {&MsgActionAxesCaption, "ال&محاور"},
    {&MsgActionGridsHint, "إظهار الشبكات / إخفاؤها"},
    {&MsgActionGridsCaption, "ال&شبكات"},
    {&MsgActionLegendHint, "إظهار وسيلة الإيضاح / إخفاؤها"},
    {&MsgActionLegendCaption, "&وسيلة الإيضاح"},
    {&MsgActionEditSeriesHint, "تحرير السلسلة"},
    {&MsgActionMarksHint, "إظهار علامات السلسلة / إخفاؤها"},
    {&MsgActionMarksCaption, "ال&علامات"},
    {&MsgActionSaveHint, "حفظ المخطط"},
    {&MsgActionSaveCaption, "&حفظ..."},
    {&MsgSubGalleryBar, "شريط"},
    {&MsgSubGalleryNoOpen, "بلا افتتاح"},
    {&MsgSubGalleryNoClose, "بلا إغلاق"},
    {&MsgSubGalleryNoHigh, "بلا أعلى"},
    {&MsgSubGalleryNoLow, "بلا أدنى"},
    {&MsgSubGalleryColorRange, "نطاق ألوان"},
    {&MsgSubGalleryWireframe, "إطار سلكي"},
    {&MsgSubGalleryDotFrame, "إطار نقطي"},
    {&MsgSubGalleryPositions, "المواضع"},
    {&MsgSubGalleryNoGrid, "بلا شبكة"},
    {&MsgSubGalleryNoPoint, "بلا نقطة"},
    {&MsgSubGalleryNoLine, "بلا خط"},
    {&MsgSubGalleryLabels, "تسميات"},
    {&MsgSubGalleryNoCircle, "بلا دائرة"},
    {&MsgSubGalleryLines, "خطوط"},
    {&MsgSubGalleryBorder, "حد"},
    {&MsgValueListResistance, "المقاومة"},
    {&MsgValueListReactance, "المفاعلة"},
    {&MsgColumn, "العمود"},
    {&MsgSeparator, "الفاصل"},
    {&MsgFunnelSegment, "المقطع "},
    {&MsgGalleryFunnel, "قمعي"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "يتجاوز الحصة"},
    {&MsgFunnelWithinQuota, " ضمن الحصة"},
    {&MsgFunnelBelowQuota, " أو أكثر دون الحصة"},
    {&MsgGalleryCalendar, "تقويم"},
    {&MsgGalleryDeltaPoint, "نقطة دلتا"},
    {&MsgGalleryImagePoint, "نقطة صورة"},
    {&MsgGalleryImageBar, "شريط صورة"},
    {&MsgTextFieldIndexInvalid, "SeriesText: يجب أن يكون فهرس الحقل أكبر من صفر."},
    {&MsgSubGalleryOrigin, "الأصل"},
    {&MsgSubGalleryTransparency, "شفافية"},
    {&MsgBox, "الصندوق"},
    {&MsgExtremeOutliers, "شاذ متطرف"},
    {&MsgMildOutliers, "شاذ معتدل"},
    {&MsgToolPageNumber, "رقم الصفحة"},
    {&MsgTextFileSource, "ملف نصي"},
    {&MsgToolDragPoint, "سحب النقطة"},
    {&MsgValueListOpportunity, "قيم الفرص"},
    {&MsgValueListQuote, "قيم الحصة"},
    {&MsgFunctionSmoothing, "التنعيم"},
    {&MsgFunctionCrossPoints, "نقاط التقاطع"},
    {&MsgToolGridTranspose, "تبديل موضع الشبكة ثلاثية الأبعاد"},
    {&MsgFunctionCompression, "الضغط"},
    {&MsgToolExtraLegend, "وسيلة إيضاح إضافية"},
    {&MsgFunctionCLV, "قيمة موقع\rالإغلاق"},
    {&MsgFunctionOBV, "حجم\rالتوازن"},
    {&MsgFunctionCCI, "مؤشر قناة\rالسلع"},
    {&MsgFunctionPVO, "مذبذب\rحجم التداول"},
    {&MsgToolSeriesAnimation, "تحريك السلسلة"},
    {&MsgGalleryPointFigure, "النقطة والشكل"},
    {&MsgUp, "صاعد"},
    {&MsgDown, "هابط"},
    {&MsgToolGanttDrag, "سحب جانت"},
    {&MsgXmlFileSource, "ملف XML"},
    {&MsgToolGridBand, "نطاقات الشبكة"},
    {&MsgFunctionPerformance, "الأداء"},
    {&MsgGalleryGauge, "عدّاد"},
    {&MsgGalleryPageGauges, "العدادات"},
    {&MsgValueListEndZ, "نهاية Z"},
    {&MsgGalleryVector3D, "متجه ثلاثي الأبعاد"},
    {&MsgGalleryPage3D, "ثلاثي الأبعاد"},
    {&MsgGalleryTower, "برج"},
    {&MsgSubGallerySingleColor, "لون واحد"},
    {&MsgSubGalleryCover, "غطاء"},
    {&MsgSubGalleryCone, "مخروط"},
    {&MsgConnection, "الا&تصال:"},
    {&MsgToolPieSlices, "القطاعات الدائرية"},
};

}  // namespace

// Stands outside the unnamed namespace because the language list in another source file has to
// reach ArabicLanguageUnit, while the table and the array above stay private to this one. The name
// Arabic has to agree with the prefix of ArabicTableText and ArabicMessages and with the X(Arabic)
// entry of PLOTVANE_LANGUAGES, from which the function name is pasted together; a rename must
// change them all at once. It comes last so that both sets of texts are already declared at this
// point.
PLOTVANE_DEFINE_LANGUAGE(Arabic, false, true)
