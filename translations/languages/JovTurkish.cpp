/*
 * Holds the Turkish wording of the charting user interface in two forms and hands it over through
 * one macro at the end. The first form is a single raw string with one KEY=Translation pair per
 * line, so an English caption such as AXES leads to Eksenler. The second is an array pairing the
 * address of a message variable with its Turkish text, so those entries are tied to a variable and
 * not to English wording. Both arrays have internal linkage, so only this translation unit can
 * name them. Inside the raw string, backslashes, quotes and comment signs would be plain data, and
 * the first and last pairs touch the delimiters to avoid blank lines.
 */
#include "JovTurkish.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char TurkishTableText[] = R"TABLE((NONE)=(yok)
2D=2B
3 DIMENSIONS=3 boyut
3D=3B
3D %=3B %
50 %=%50
< BACK=< Geri
ABOVE=Üstünde
ACTIVE=Etkin
ACUMULATE=Biriktir
ADD=Ekle
ADJUST FRAME=Çerçeveyi ayarla
ALIAS=Takma ad
ALIGNMENT=Hizalama
ALL=Tümü
ALL POINTS=Tüm noktalar
ALL SERIES VISIBLE=Tüm seriler görünür
ALLOW=İzin ver
ALLOW DRAG=Sürüklemeye izin ver
ALLOW MOVE=Taşımaya izin ver
ALLOW RESIZE=Boyutlandırmaya izin ver
ALLOW SCROLL=Kaydırmaya izin ver
AMBIENT LIGHT=Ortam ışığı
ANGLE=Açı
ANGLE INCREMENT=Açı artışı
ANIMATED=Animasyonlu
APPLY=Uygula
ARABIC=Arapça
AREA=Alan
AREA LINES=Alan çizgileri
ARROW=Ok
ARROW HEAD=Ok ucu
ARROW HEIGHT=Ok yüksekliği
ARROW WIDTH=Ok genişliği
ARROWS=Oklar
AS BITMAP=Bit eşlem olarak
ASCENDING=Artan
AT LABELS ONLY=Yalnızca etiketlerde
AUTO=Otomatik
AUTO MARK POSITION=Otomatik işaret konumu
AUTOMATIC=Otomatik
AVAILABLE=Kullanılabilir
AVAILABLE LANGUAGES=Kullanılabilir diller
AVERAGE=Ortalama
AVG=Ort.
AXES=Eksenler
AXIS=Eksen
AXIS CENTER=Eksen merkezi
AXIS INCREMENT=Eksen artışı
AXIS MAXIMUM=Eksen en büyük değeri
AXIS MAXIMUM AND MINIMUM=Eksen en büyük ve en küçük değeri
AXIS MINIMUM=Eksen en küçük değeri
AXIS ORIGIN=Eksen başlangıcı
BACK=Arka
BACK DIAG. SMALL=Ters çapraz küçük
BACK DIAGONAL=Ters çapraz
BACK IMAGE=Arka plan resmi
BACKGROUND=Arka plan
BALANCE=Denge
BAND 1=Bant 1
BAND 2=Bant 2
BAR=Çubuk
BAR SIDE MARGINS=Çubuk yan boşlukları
BEHIND=Arkasında
BELOW=Altında
BELOW %=Altında %
BELOW VALUE=Değerin altında
BEVEL=Kabartma
BEVEL INNER=İç kabartma
BEVEL OUTER=Dış kabartma
BI-MONTHLY=İki ayda bir
BINARY=İkili
BORDER=Kenarlık
BORDER EDITOR=Kenarlık düzenleyici
BORDERS=Kenarlıklar
BOTH=Her ikisi
BOTTOM=Alt
BOTTOM TOP=Aşağıdan yukarıya
BOX PLOT=Kutu grafiği
BOX SIZE=Kutu boyutu
BRAZILIAN=Brezilya Portekizcesi
BROWSE=Gözat
BRUSH=Fırça
BUBBLE=Kabarcık
BUTTON=Düğme
C=C
C LABELS=C etiketleri
C PEN=C kalemi
CALC=Hesapla
CALCULATE USING=Hesaplamada kullan
CALCULATION=Hesaplama
CALLOUT=Belirtme çizgisi
CANCEL=İptal
CANDLE=Mum
CANDLE WIDTH=Mum genişliği
CASE SENSITIVE=Büyük/küçük harf duyarlı
CATALAN=Katalanca
CENTER=Orta
CENTERED=Ortalanmış
CHANGE=Değiştir
CHART=Grafik
CHART FROM TEMPLATE (*.JOV FILE)=Şablondan grafik (*.jov dosyası)
CHART PREVIEW=Grafik önizlemesi
CHART TOOLS GALLERY=Grafik araçları galerisi
CHECK BOXES=Onay kutuları
CHINESE SIMP.=Çince (Basit.)
CHINESE TRAD.=Çince (Gelen.)
CHOOSE A LANGUAGE=Bir dil seçin
CHOOSE THE DESIRED CHART TYPE=İstediğiniz grafik türünü seçin
CIRCLE=Daire
CIRCLED=Dairesel
CLICK=Tıklama
CLICKABLE=Tıklanabilir
CLIP POINTS=Noktaları kırp
CLIPPED=Kırpılmış
CLOCK=Saat
CLOCKWISE=Saat yönünde
CLONE=Çoğalt
CLOSE=Kapat
CLOSE CIRCLE=Daireyi kapat
COLON=İki nokta
COLOR=Renk
COLOR EACH=Her birini renklendir
COLOR EACH LINE=Her çizgiyi renklendir
COLORS=Renkler
COMMA=Virgül
COMMANDER TEXT HINTS=Metin ipuçları
COMPLETE R.M.S.=Tam R.M.S.
CONE=Koni
CONFIGURE PLOTVANE COMMANDER=Plotvane araç çubuğunu yapılandır
CONNECTING LINES=Bağlantı çizgileri
CONSTANT=Sabit
CONTINUOUS=Kesintisiz
COPY=Kopyala
COUNT=Adet
COVER=Kapak
CROSS=Artı
CROSS SMALL=Artı küçük
CUBE=Küp
CURRENT PAGE LEGEND=Geçerli sayfa göstergesi
CURSOR=İmleç
CUSTOM=Özel
CYLINDER=Silindir
DAILY (NONE)=Günlük (yok)
DANISH=Danca
DARK 3D=Koyu 3B
DARK BAR 3D SIDES=Koyu 3B çubuk yanları
DARK BORDER=Koyu kenarlık
DASH=Kesik
DASH DOT=Kesik nokta
DASH DOT DOT=Kesik nokta nokta
DATA=Veri
DATA SOURCE=Veri kaynağı
DATABASE CHART=Veritabanı grafiği
DATASET=Veri kümesi
DATE=Tarih
DATETIME=Tarih/saat
DATETIME PERIOD=Zaman aralığı
DAY=Gün
DAYS=Günler
DEFAULT=Varsayılan
DEFAULT ALIGNMENT=Varsayılan hizalama
DEFAULT BORDER=Varsayılan kenarlık
DEFAULT COLOR=Varsayılan renk
DELAY=Gecikme
DELETE=Sil
DELETE ROW=Satırı sil
DELIMITER=Metin sınırlayıcı
DEPTH=Derinlik
DESCENDING=Azalan
DESIRED INCREMENT=İstenen artış
DETAIL=Ayrıntı
DEVIATION=Sapma
DIAG. CROSS SMALL=Çarpı küçük
DIAG. SMALL=Çapraz küçük
DIAGONAL=Çapraz
DIAGONAL CROSS=Çarpı
DIAMOND=Elmas
DIF. LIMIT=Fark sınırı
DIRECTION=Yön
DISTANCE=Uzaklık
DIVIDING LINES=Ayırma çizgileri
DOT=Nokta
DOTFRAME=Noktalı çerçeve
DOWN=Aşağı
DOWN CLOSE=Düşüşle kapanış
DOWN TRIANGLE=Aşağı üçgen
DRAG IMAGE=Resmi sürükle
DRAG REPAINT=Sürüklerken yeniden çiz
DRAG STYLE=Sürükleme stili
DRAW 3D=3B çiz
DRAW ALL=Tümünü çiz
DRAW BEHIND=Arkaya çiz
DRAW EVERY=Çizim aralığı
DRAW LINE=Çizgi çiz
DRAW STYLE=Çizim stili
DRAWING MODE=Çizim modu
DUTCH=Felemenkçe
E=E
EDIT=Düzenle
EDIT LEGEND=Göstergeyi düzenle
ELEVATION=Yükselti açısı
ELLIPSE=Elips
ENABLE DRAWING=Çizimi etkinleştir
ENABLE PIE EXPLODING=Pasta dilimi ayırmayı etkinleştir
ENABLE SELECT=Seçimi etkinleştir
END=Son
END %=Son %
END POINT=Bitiş noktası
END VALUE=Bitiş değeri
ENGLISH=İngilizce
ENTER DATE=Tarih girin
ENTER TIME=Saat girin
ERROR=Hata
ERROR WIDTH=Hata genişliği
EVERY NUMBER OF POINTS=Her n noktada
EVERY RANGE=Her aralıkta
EXACT DATE TIME=Tam tarih/saat
EXCEL=Excel
EXECUTE !=Çalıştır!
EXP. LINE=Üs. çizgi
EXPLODE=Ayır
EXPLODE BIGGEST=En büyüğü ayır
EXPONENTIAL=Üstel
EXPORT=Dışa aktar
EXPORT DIALOG=Dışa aktar
EXTENDED=Genişletilmiş
FACTOR=Çarpan
FAST LINE=Hızlı çizgi
FIELDS=Alanlar
FIFTEEN MINUTES=On beş dakika
FIFTEEN SECONDS=On beş saniye
FILE=Dosya
FILE SIZE=Dosya boyutu
FILL 10%=Dolgu %10
FILL 20%=Dolgu %20
FILL 40%=Dolgu %40
FILL 60%=Dolgu %60
FILL 80%=Dolgu %80
FINANCIAL=Finansal
FINNISH=Fince
FIRST=İlk
FIVE MINUTES=Beş dakika
FIVE SECONDS=Beş saniye
FLAT=Yassı
FOCUS=Odak
FOLLOW MOUSE=Fareyi izle
FONT=Yazı tipi
FONT 3D DEPTH=Yazı tipi 3B derinliği
FONT OUTLINES=Yazı tipi dış hatları
FONT SERIES COLOR=Seri renginde yazı
FOOT=Alt bilgi
FORMAT=Biçim
FORMATS=Biçimler
FOUR MONTHS=Dört ay
FRAME=Çerçeve
FRENCH=Fransızca
FROM BOTTOM LEFT=Sol alttan
FROM CENTER=Merkezden
FROM TOP LEFT=Sol üstten
FULL REPAINT=Tamamen yeniden çiz
FUNCTION=İşlev
FUNCTIONS=İşlevler
GALICIAN=Galiçyaca
GALLERY=Galeri
GANTT=Gantt
GENERAL=Genel
GERMAN=Almanca
GLOBAL=Küresel
GRADIENT=Renk geçişi
GRADIENT EDITOR=Renk geçişi düzenleyici
GRAY SCALE=Gri tonlamalı
GRID=Izgara
GRID 3D=3B ızgara
GRID 3D SERIES=3B ızgara serileri
GRID SIZE=Izgara boyutu
GROUP=Grup
GROUP BY=Gruplandırma ölçütü
GROUP SLICES=Dilimleri grupla
HALF MONTH=Yarım ay
HEAD=Uç
HEADER=Üst bilgi
HEBREW=İbranice
HEIGHT=Yükseklik
HEIGHT 3D=3B yükseklik
HELP=Yardım
HIGH=Yüksek
HIGH-LOW=Yüksek-düşük
HISTOGRAM=Histogram
HOLE %=Delik %
HORIZ=Yatay
HORIZ. LINE=Yatay çizgi
HORIZ. OFFSET=Yatay öteleme
HORIZ. SIZE=Yatay boyut
HORIZ. SMALL=Yatay küçük
HORIZONTAL=Yatay
HORIZONTAL AREA=Yatay alan
HORIZONTAL AXIS=Yatay eksen
HORIZONTAL BAR=Yatay çubuk
HORIZONTAL LINE=Yatay çizgi
HOUR=Saat
HOURS=Saatler
HTML TABLE=HTML tablosu
HUNGARIAN=Macarca
IGNORE NULLS=Boş değerleri yoksay
IMAG. SYMBOL=Sanal sembol
IMAGE=Resim
INCLUDE=Dahil et
INCLUDE NULL VALUES=Boş değerleri dahil et
INCLUDE SERIES DATA=Seri verilerini dahil et
INCREMENT=Artış
INDONESIAN=Endonezce
INFLATE MARGINS=Kenar boşluklarını genişlet
INNER=İç
INSERT=Araya ekle
INSIDE=İçeride
INTENSITY=Yoğunluk
INTER-CHAR SPACING=Karakter aralığı
INTERPOLATE=Enterpolasyon yap
INVERT. PYRAMID=Ters piramit
INVERT. TRIANGLE=Ters üçgen
INVERTED=Ters
INVERTED SCROLL=Ters kaydırma
IRREGULAR=Düzensiz
ITALIAN=İtalyanca
JAPANESE=Japonca
JOIN=Birleştir
JOVFONT EDITOR=Yazı tipi düzenleyici
JOVOPENGL EDITOR=OpenGL düzenleyici
JOVPREVIEW EDITOR=Önizleme düzenleyici
KEEP ASPECT RATIO=En boy oranını koru
KOREAN=Korece
LABEL=Etiket
LABEL AND PERCENT=Etiket ve yüzde
LABEL AND PERCENT TOTAL=Etiket ve toplam yüzde
LABEL AND VALUE=Etiket ve değer
LABEL ON AXIS=Eksende etiket
LABELS=Etiketler
LANDSCAPE=Yatay sayfa
LAST=Sonuncu
LAST VALUES=Son değerler
LEFT=Sol
LEFT AND RIGHT=Sol ve sağ
LEFT BOTTOM=Sol alt
LEFT PERCENT=Sol yüzde
LEFT RIGHT=Soldan sağa
LEFT TOP=Sol üst
LEFT TRIANGLE=Sol üçgen
LEFT VALUE=Sol değer
LEGEND=Gösterge
LEGEND EVERY=Gösterge aralığı
LEGEND STYLE=Gösterge stili
LEN=Uz.
LENGTH=Uzunluk
LEVEL=Düzey
LEVELS=Düzeyler
LEVELS POSITION=Düzeylerin konumu
LIGHT 0=Işık 0
LIGHT 1=Işık 1
LIGHT 2=Işık 2
LINE=Çizgi
LINE MODE=Çizgi modu
LINES=Çizgiler
LOAD=Yükle
LOG BASE=Log. tabanı
LOGARITHMIC=Logaritmik
LOW=Düşük
LOWER=Alt sınır
LOWERED=Gömük
MACD=MACD
MANUAL=Elle
MARGIN=Kenar boşluğu
MARGINS=Kenar boşlukları
MARGINS (%)=Kenar boşlukları (%)
MARK=İşaret
MARKS=İşaretler
MAXIMUM=En büyük
MEDIAN=Ortanca
MIDDLE=Ortadaki
MIN. SEPARATION %=En az ayrım %
MINIMUM=En küçük
MINIMUM PIXELS=En az piksel
MINOR=Ara çentikler
MINUTES=Dakikalar
MONTH=Ay
MONTHLY=Aylık
MONTHS=Aylar
MORE=Daha fazla
MOUSE ACTION=Fare eylemi
MOUSE BUTTON=Fare düğmesi
MOVE=Taşı
MSEC.=ms
MULTI LINE=Çok satırlı
MULTI-LINE=Çok satırlı
MULTIPLE AREAS=Çoklu alan
MULTIPLE BAR=Çoklu çubuk
NATIVE=Yerel biçim
NEW=Yeni
NEXT=Sonraki
NEXT >=İleri >
NO LIMIT DRAG=Sınırsız sürükleme
NO MIDDLE=Ortası yok
NON DATABASE CHART=Veritabanısız grafik
NONE=Yok
NORMAL=Normal
NORWEGIAN=Norveççe
NOTHING=Hiçbiri
NUM. POINTS=Nokta sayısı
NUMBER=Sayı
NUMBER OF HEADER LINES=Üst bilgi satırı sayısı
NUMBER OF POINTS=Nokta sayısı
NUMBER OF SAMPLE VALUES=Örnek değer sayısı
OF=/
OFFSET=Öteleme
OFFSET %=Öteleme %
OK=Tamam
ONE DAY=Bir gün
ONE HOUR=Bir saat
ONE MILLISECOND=Bir milisaniye
ONE MINUTE=Bir dakika
ONE MONTH=Bir ay
ONE SECOND=Bir saniye
ONE WEEK=Bir hafta
ONE YEAR=Bir yıl
OPEN CLOSE=Açılış-kapanış
OPEN PLOTVANE TEMPLATE FILE FROM=Plotvane şablon dosyasını şuradan aç
OPTIONS=Seçenekler
ORIENTATION=Yönlendirme
ORIGIN=Başlangıç noktası
ORTHOGONAL=Dik
OTHER=Diğer
OTHER SIDE=Diğer taraf
OUTLINE=Dış hat
OUTLINE GRADIENT=Dış hat renk geçişi
OVERLAP=Çakışma
PAGING=Sayfalama
PALE=Soluk
PALETTE=Palet
PANEL=Panel
PANEL EDITOR=Panel düzenleyici
PATTERN=Desen
PATTERN COLOR EDITOR=Desen rengi düzenleyici
PATTERNS=Desenler
PEN=Kalem
PERCENT=Yüzde
PERCENT TOTAL=Toplam yüzde
PERCENTAGE=Yüzdelik
PERCENTS=Yüzdeler
PERIOD=Dönem
PERIOD 1=Dönem 1
PERIOD 2=Dönem 2
PERIOD 3=Dönem 3
PERSISTENT=Kalıcı
PERSPECTIVE=Perspektif
PICTURE=Resim
PIE=Pasta
PIE SERIES=Pasta serileri
PIXELS=Piksel
PLAIN=Sade
PLOTVANE GALLERY=Plotvane galerisi
PLOTVANE PRINT PREVIEW=Plotvane baskı önizleme
PLOTVANE QEN GALLERY=Plotvane Qen galerisi
PLOTVANE WIZARD=Plotvane sihirbazı
POINT=Nokta
POINT  FIGURE=Point-and-Figure
POINT COLORS=Nokta renkleri
POINT INDEX=Nokta dizini
POINT LABELS=Nokta etiketleri
POINTER=İşaretçi
POINTS=Noktalar
POINTS PER PAGE=Sayfa başına nokta
POLAR=Kutupsal
POLISH=Lehçe
PORTRAIT=Dikey sayfa
PORTUGUESE=Portekizce
POSITION=Konum
POSITION %=Konum %
POSITION OFFSET %=Konum ötelemesi %
POST=Onayla
PREVIEW=Önizleme
PRINT=Yazdır
PRINT PREVIEW=Baskı önizleme
PRINTER=Yazıcı
PRIOR=Önceki
PROPORTIONAL=Orantılı
PYRAMID=Piramit
QUARTER=Çeyrek
QUARTERLY=Üç aylık
R LABELS=R etiketleri
R PEN=R kalemi
RADIAL=Işınsal
RADIAL OFFSET=Işınsal öteleme
RADIUS=Yarıçap
RADIUS INCREMENT=Yarıçap artışı
RAISED=Kabarık
RANDOM=Rastgele
RANGE=Aralık
RECT. GRADIENT=Dikdörtgen renk geçişi
RECTANGLE=Dikdörtgen
REMOVE CUSTOM COLORS=Özel renkleri kaldır
RESET MARGINS=Kenar boşluklarını sıfırla
RESET POSITIONS=Konumları sıfırla
RESIZE CHART=Grafiği boyutlandır
RESIZE PIXELS TOLERANCE=Boyutlandırma toleransı (piksel)
REVERSAL AMOUNT=Dönüş miktarı
RIGHT=Sağ
RIGHT BOTTOM=Sağ alt
RIGHT LEFT=Sağdan sola
RIGHT PERCENT=Sağ yüzde
RIGHT TOP=Sağ üst
RIGHT TRIANGLE=Sağ üçgen
RIGHT VALUE=Sağ değer
ROMAN=Romen
ROTATED=Döndürülmüş
ROTATION=Döndürme
ROUND=Yuvarlak
ROUND BORDER=Yuvarlak kenarlık
ROUND FIRST=Önce yuvarla
ROUND FRAME=Yuvarlak çerçeve
ROUND RECTANGLE=Yuvarlak dikdörtgen
RUSSIAN=Rusça
SAVE=Kaydet
SCALE LAST PAGE=Son sayfayı ölçekle
SCALES=Ölçekler
SCROLL=Kaydırma
SECONDS=Saniyeler
SELECT A CHART STYLE=Bir grafik stili seçin
SELECT A DATABASE TABLE=Bir veritabanı tablosu seçin
SELECT A TEXT LABELS FIELD=Metin etiketleri için bir alan seçin
SELECT THE DESIRED FIELDS TO CHART=Grafiğe dökülecek alanları seçin
SELECTED=Seçili
SELF STACK=Kendi içinde yığın
SEND=Gönder
SEPARATION=Ayrım
SEPARATOR=Ayırıcı
SERIES=Seriler
SERIES DATASOURCE TEXT EDITOR=Seri metin veri kaynağı düzenleyici
SERIES NAMES=Seri adları
SERIES VALUES=Seri değerleri
SETUP=Ayarla
SHADOW=Gölge
SHADOW EDITOR=Gölge düzenleyici
SHAPE=Şekil
SHAPES=Şekiller
SHININESS=Parlaklık
SHOW CLOSE=Kapanışı göster
SHOW COLORS=Renkleri göster
SHOW IMAGE=Resmi göster
SHOW IN LEGEND=Göstergede göster
SHOW LABELS=Etiketleri göster
SHOW LEGEND=Göstergeyi göster
SHOW MARKS=İşaretleri göster
SHOW MONTHS=Ayları göster
SHOW NEXT BUTTON=İleri düğmesini göster
SHOW OPEN=Açılışı göster
SHOW PAGE NUMBER=Sayfa numarasını göster
SHOW PREVIOUS BUTTON=Geri düğmesini göster
SHOW TODAY=Bugünü göster
SHOW WEEKDAYS=Hafta günlerini göster
SHOW X VALUES=X değerlerini göster
SIDE=Yan yana
SIDE ALL=Tümü yan yana
SIDE BRUSH=Yan fırça
SIDE LINES=Yan çizgiler
SINGLE=Tekli
SIX HOURS=Altı saat
SIX MONTHS=Altı ay
SIZE=Boyut
SIZE %=Boyut %
SLOVENE=Slovence
SMALL DOT=Küçük nokta
SMITH=Smith
SMOOTH=Yumuşatılmış
SMOOTH PALETTE=Yumuşatılmış palet
SMOOTH SHADING=Yumuşak gölgelendirme
SNAP=Yasla
SOLID=Düz
SORT=Sırala
SORT BY=Sıralama ölçütü
SOURCE=Kaynak
SOURCE SERIES=Kaynak seriler
SPACE=Boşluk
SPANISH=İspanyolca
SQLITE=SQLite
SQUARE=Kare
SQUARED=Kare biçimli
STACK=Yığın
STACK 100%=Yığın %100
STACK GROUP=Yığın grubu
STACKED=Yığılmış
STACKED 100%=Yığılmış %100
STAIRS=Basamaklar
STANDARD=Standart
STAR=Yıldız
START=Başlangıç
START %=Başlangıç %
START AT MIN. VALUE=En küçük değerden başla
START VALUE=Başlangıç değeri
START X=Başlangıç X
STATS=İstatistik
STEP=Adım
STEPS=Adımlar
STICK=Fitil
STRETCH=Uzat
STRONG=Güçlü
STYLE=Stil
SUBFOOT=İkincil alt bilgi
SUBTITLE=Alt başlık
SUM=Toplam
SUNDAY=Pazar
SWAP=Yer değiştir
SWEDISH=İsveççe
SYMBOLS=Semboller
T=T
TAB=Sekme
TABLE=Tablo
TEN MINUTES=On dakika
TEN SECONDS=On saniye
TEXT=Metin
TEXT ALIGNMENT=Metin hizalaması
TEXT SIZE=Metin boyutu
TEXT STYLE=Metin stili
THIRTY MINUTES=Otuz dakika
THIRTY SECONDS=Otuz saniye
THREE DAYS=Üç gün
THREE MONTHS=Üç ay
TICKS=Çentikler
TILE=Döşe
TILED=Döşenmiş
TIME=Zaman
TITLE=Başlık
TITLES=Başlıklar
TODAY=Bugün
TOOLS=Araçlar
TOP=Üst
TOP AND BOTTOM=Üst ve alt
TOP BOTTOM=Yukarıdan aşağıya
TOTAL ANGLE=Toplam açı
TRAILING=Geriye dönük
TRAILING DAYS=Geriye dönük günler
TRANSPARENCY=Saydamlık
TRANSPARENT=Saydam
TRANSPOSE NOW=Şimdi devriğini al
TRIANGLE=Üçgen
TURKISH=Türkçe
TWELVE HOURS=On iki saat
TWO DAYS=İki gün
TWO HOURS=İki saat
TWO MONTHS=İki ay
UKRAINIAN=Ukraynaca
UNITS=Birimler
UP=Yukarı
UP CLOSE=Yükselişle kapanış
UPPER=Üst sınır
UPPERCASE=Büyük harf
USE ORIGIN=Başlangıç noktasını kullan
USE PALETTE MINIMUM=Palet en küçük değerini kullan
VALUE=Değer
VALUE SOURCE=Değer kaynağı
VALUES=Değerler
VALUES FORMAT=Değer biçimi
VERT=Dikey
VERT. OFFSET=Dikey öteleme
VERT. SIZE=Dikey boyut
VERT. SPACING=Dikey aralık
VERTICAL=Dikey
VERTICAL AXIS=Dikey eksen
VERTICAL LINE=Dikey çizgi
VERTICAL POSITION=Dikey konum
VERTICAL SMALL=Dikey küçük
VIEW MARGINS=Kenar boşluklarını göster
VISIBLE=Görünür
VISIBLE WALLS=Görünür duvarlar
VOLUME=Hacim
VOLUME SERIES=Hacim serileri
WALLS=Duvarlar
WEB URL=Web adresi
WEEK=Hafta
WEEKDAY=Hafta günü
WEEKDAYS=Hafta günleri
WEEKLY=Haftalık
WEIGHT=Ağırlık
WEIGHTED=Ağırlıklı
WEIGHTED BY INDEX=Dizine göre ağırlıklı
WHISKER=Bıyık
WIDTH=Genişlik
WIDTH %=Genişlik %
WIDTH UNITS=Genişlik birimi
WIND ROSE=Rüzgâr gülü
WIREFRAME=Tel kafes
WITHIN=Sınır içinde
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X ve yüzde
X AND VALUE=X ve değer
X AND Y VALUES=X ve Y değerleri
X VALUE=X değeri
XML=XML
XYZ SERIES=XYZ serileri
Y=Y
YEAR=Yıl
YEARLY=Yıllık
Z=Z
Z %=Z %
ZIG ZAG=Zikzak
ZOOM=Yakınlaştırma
ZOOM TEXT=Metni yakınlaştır
ENHANCED=Gelişmiş)TABLE";

// Placeholders must keep the number, type and order their callers supply, because %d and %s are
// filled by position; Turkish word order therefore bends around them, as in "Hata kodu: %d, ...
// %s". A literal percent sign in a formatted text is doubled: with 50, "3B: %d %%" reads "3B: 50
// %". The \r splits a caption into two lines, and & precedes the mnemonic letter, as in "dı&şa".
// File filters alternate description and pattern around |, so the patterns stay untranslated. Edge
// spaces, as in "Bölüm " or " kota içinde", separate the fragment from adjoining text. Letters
// such as ş and ğ make the file's encoding matter.
const TLanguageMessage TurkishMessages[] = {
    {&MsgLegalNotice, "Telif hakkı (c) 1995-2024 Plotvane yazarları."},
    {&MsgTest, "Test..."},
    {&MsgFirstLegendValueInvalid, "İlk gösterge değeri > 0 olmalıdır"},
    {&MsgLegendColorWidthInvalid, "Gösterge renk genişliği > 0% olmalıdır"},
    {&MsgNoParentChartForDataSource, "DataSource doğrulamak için ParentChart yok"},
    {&MsgNoValidDataSource, "Geçerli DataSource yok: %s"},
    {&MsgFillSampleValuesCount, "FillSampleValues değer sayısı > 0 olmalıdır"},
    {&MsgDateTimeAxisLogarithmic, "Tarih/saat ekseni logaritmik olamaz"},
    {&MsgLogarithmicAxisNegative, "Logaritmik eksenin en küçük ve en büyük değerleri >= 0 olmalıdır"},
    {&MsgLabelsSeparationInvalid, "Etiket ayrımı yüzdesi (%) 0'dan büyük olmalıdır"},
    {&MsgAxisIncrementNegative, "Eksen artışı >= 0 olmalıdır"},
    {&MsgAxisMinimumAboveMaximum, "Eksenin en küçük değeri <= en büyük değer olmalıdır"},
    {&MsgAxisMaximumBelowMinimum, "Eksenin en büyük değeri >= en küçük değer olmalıdır"},
    {&MsgAxisLogarithmicBaseTooSmall, "Eksenin logaritma tabanı >= 2 olmalıdır"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage >= 0 olmalıdır"},
    {&Msg3DPercentRange, "3B etki yüzdesi %d ile %d arasında olmalıdır"},
    {&MsgCircularSeriesDependences, "Seriler arasında döngüsel bağımlılığa izin verilmez"},
    {&Msg16kColorsRequired, "Daha iyi görünüm için 16k veya daha fazla renk gerekir"},
    {&MsgPercentOfTotal, "%s / %s"},
    {&MsgPercentOfTotalTwoLines, "%s\r/ %s"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "Eksen başlığı"},
    {&MsgAxisLabels, "Eksen etiketleri"},
    {&MsgRefreshIntervalRange, "Yenileme aralığı 0 ile 60 arasında olmalıdır"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart ben değilim!"},
    {&MsgGalleryLine, "Çizgi"},
    {&MsgGalleryPoint, "Nokta"},
    {&MsgGalleryArea, "Alan"},
    {&MsgGalleryBar, "Çubuk"},
    {&MsgGalleryHorizontalBar, "Yatay\rçubuk"},
    {&MsgSubGalleryStack, "Yığın"},
    {&MsgGalleryPie, "Pasta"},
    {&MsgCircled, "Dairesel"},
    {&MsgGalleryFastLine, "Hızlı çizgi"},
    {&MsgGalleryHorizontalLine, "Yatay\rçizgi"},
    {&MsgSampleCars, "Arabalar"},
    {&MsgSamplePhones, "Telefonlar"},
    {&MsgSampleTables, "Masalar"},
    {&MsgSampleMonitors, "Monitörler"},
    {&MsgSampleLamps, "Lambalar"},
    {&MsgSampleKeyboards, "Klavyeler"},
    {&MsgSampleBikes, "Bisikletler"},
    {&MsgSampleChairs, "Sandalyeler"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "%s düzenleniyor"},
    {&MsgGalleryPageStandard, "Standart"},
    {&MsgGalleryPageExtended, "Genişletilmiş"},
    {&MsgFunctions, "İşlevler"},
    {&MsgEditChart, "Grafiği &düzenle..."},
    {&MsgPrintPreviewMenu, "&Baskı önizleme..."},
    {&MsgExportChart, "Grafiği dı&şa aktar..."},
    {&MsgCustomAxes, "Özel eksenler..."},
    {&MsgInvalidEditorClass, "%s: Geçersiz düzenleyici sınıfı: %s"},
    {&MsgHasNoEditorDialog, "%s: düzenleyici iletişim kutusu yok"},
    {&MsgGalleryArrow, "Ok"},
    {&MsgFinish, "&Bitir"},
    {&MsgNextButton, "&İleri >"},
    {&MsgGalleryGantt, "Gantt"},
    {&MsgSampleTaskDesign, "Tasarım"},
    {&MsgSampleTaskPrototyping, "Prototip"},
    {&MsgSampleTaskDevelopment, "Geliştirme"},
    {&MsgSampleTaskSales, "Satış"},
    {&MsgSampleTaskMarketing, "Pazarlama"},
    {&MsgSampleTaskTesting, "Test"},
    {&MsgSampleTaskManufac, "Üretim"},
    {&MsgSampleTaskDebugging, "Hata ayıklama"},
    {&MsgSampleTaskNewVersion, "Yeni sürüm"},
    {&MsgSampleTaskBanking, "Bankacılık"},
    {&MsgChangeSeriesTitle, "Seri başlığını değiştir"},
    {&MsgNewSeriesTitle, "Yeni seri başlığı:"},
    {&MsgDateTime, "Tarih/saat"},
    {&MsgTopAxis, "Üst eksen"},
    {&MsgBottomAxis, "Alt eksen"},
    {&MsgLeftAxis, "Sol eksen"},
    {&MsgRightAxis, "Sağ eksen"},
    {&MsgDeleteQuery, "%s silinsin mi?"},
    {&MsgDateTimeFormat, "Tarih/saat &biçimi:"},
    {&MsgDefault, "Varsayılan: "},
    {&MsgValuesFormat, "Değer &biçimi:"},
    {&MsgMaximum, "En büyük"},
    {&MsgMinimum, "En küçük"},
    {&MsgDesiredIncrement, "İstenen %s artışı"},
    {&MsgIncorrectValueReason, "Yanlış değer. Nedeni: %s"},
    {&MsgEnterDaysTimeHint, "[Gün sayısı] [ss:dd:sn] girin"},
    {&MsgApplyChanges, "Değişiklikler uygulansın mı?"},
    {&MsgSelectedSeries, "(Seçili seriler)"},
    {&MsgRefreshData, "Verileri &yenile"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "Topla"},
    {&MsgFunctionSubtract, "Çıkar"},
    {&MsgFunctionMultiply, "Çarp"},
    {&MsgFunctionDivide, "Böl"},
    {&MsgFunctionHigh, "Yüksek"},
    {&MsgFunctionLow, "Düşük"},
    {&MsgFunctionAverage, "Ortalama"},
    {&MsgGalleryShape, "Şekil"},
    {&MsgGalleryBubble, "Kabarcık"},
    {&MsgCopy, "Kopyala"},
    {&MsgNone, "(yok)"},
    {&MsgPrivateDeclarations, "{ Özel bildirimler }"},
    {&MsgPublicDeclarations, "{ Genel bildirimler }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "İşaretçi boyutu sıfırdan büyük olmalıdır"},
    {&MsgAboutMenu, "Plotvane &hakkında..."},
    {&MsgAdditional, "Ek"},
    {&MsgDataControls, "Veri denetimleri"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "Veri kümesi"},
    {&MsgDatasetLabel, "&Veri kümesi:"},
    {&MsgSingleRecord, "Tek kayıt"},
    {&MsgDataSource, "Veri &kaynağı:"},
    {&MsgSummary, "Özet"},
    {&MsgFunctionPeriodNegative, "İşlev dönemi >= 0 olmalıdır"},
    {&MsgBusiness, "İş"},
    {&MsgWizardTitle, "Plotvane sihirbazı"},
    {&MsgClear, "&Temizle"},
    {&MsgBrowse, "&Gözat..."},
    {&MsgConfirmCloseWizard, "Plotvane sihirbazını kapatmak istediğinizden emin misiniz?"},
    {&MsgFieldNotFound, "%s alanı yok"},
    {&MsgDepthAxis, "Derinlik ekseni"},
    {&MsgOther, "Diğer"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "Pasta"},
    {&MsgValueListBar, "Çubuk"},
    {&MsgValueListAngle, "Açı"},
    {&MsgValueListStart, "Başlangıç"},
    {&MsgValueListEnd, "Son"},
    {&MsgValueListNextTask, "Sonraki görev"},
    {&MsgValueListRadius, "Yarıçap"},
    {&MsgValueListEndX, "Bitiş X"},
    {&MsgValueListEndY, "Bitiş Y"},
    {&MsgLegend, "Gösterge"},
    {&MsgTitle, "Başlık"},
    {&MsgFooter, "Alt bilgi"},
    {&MsgPeriod, "Dönem"},
    {&MsgPeriodRange, "Dönem aralığı"},
    {&MsgCalculateEvery, "%s hesaplama aralığı:"},
    {&MsgSmallDots, "Küçük noktalar"},
    {&MsgInvalidChartFile, "*.jov dosyasında geçersiz grafik"},
    {&MsgWrongChartFileFormat, "Yanlış *.jov dosya biçimi"},
    {&MsgEmptyChartFile, "Boş *.jov dosyası"},
    {&MsgChartAxes, "Grafik eksenleri"},
    {&MsgChartAxesPropertiesEvents, "Grafik eksenlerinin özellikleri ve olayları"},
    {&MsgChartWalls, "Grafik duvarları"},
    {&MsgChartWallsPropertiesEvents, "Grafik duvarlarının özellikleri ve olayları"},
    {&MsgChartTitles, "Grafik başlıkları"},
    {&MsgChartTitlesPropertiesEvents, "Grafik başlıklarının özellikleri ve olayları"},
    {&MsgChart3D, "3B grafik"},
    {&MsgChart3DPropertiesEvents, "Grafiğin 3B özellikleri ve olayları"},
    {&MsgCustom, "Özel "},
    {&MsgSeries, "Seriler"},
    {&MsgSeriesMenu, "Seriler..."},
    {&MsgPage, "Sayfa %d / %d"},
    {&MsgBytes, "%d bayt"},
    {&MsgNavigatorHintFirst, "İlk"},
    {&MsgNavigatorHintPrior, "Önceki"},
    {&MsgNavigatorHintNext, "Sonraki"},
    {&MsgNavigatorHintLast, "Sonuncu"},
    {&MsgNavigatorHintInsert, "Araya ekle"},
    {&MsgNavigatorHintDelete, "Sil"},
    {&MsgNavigatorHintEdit, "Düzenle"},
    {&MsgNavigatorHintPost, "Onayla"},
    {&MsgNavigatorHintCancel, "İptal"},
    {&MsgAll, "(tümü)"},
    {&MsgIndex, "Dizin"},
    {&MsgText, "Metin"},
    {&MsgExportAsBitmap, "&Bit eşlem olarak"},
    {&MsgBitmapFilter, "Bit eşlemler (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "&Meta dosya olarak"},
    {&MsgMetafileFilter, "Gelişmiş meta dosyaları (*.emf)|*.emf|Meta dosyaları (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "Dışa aktarma biçiminde Panel özelliği ayarlanmamış"},
    {&MsgSubGalleryNormal, "Normal"},
    {&MsgSubGalleryNoBorder, "Kenarlıksız"},
    {&MsgSubGalleryDotted, "Noktalı"},
    {&MsgSubGalleryColors, "Renkler"},
    {&MsgSubGalleryFilled, "Dolgulu"},
    {&MsgSubGalleryMarks, "İşaretler"},
    {&MsgSubGalleryStairs, "Basamaklar"},
    {&MsgSubGalleryPoints, "Noktalar"},
    {&MsgSubGalleryHeight, "Yükseklik"},
    {&MsgSubGalleryHollow, "İçi boş"},
    {&MsgSubGalleryPoint2D, "2B nokta"},
    {&MsgSubGalleryTriangle, "Üçgen"},
    {&MsgSubGalleryStar, "Yıldız"},
    {&MsgSubGalleryCircle, "Daire"},
    {&MsgSubGalleryDownTri, "Aşağı üçgen"},
    {&MsgSubGalleryCross, "Artı"},
    {&MsgSubGalleryDiamond, "Elmas"},
    {&MsgSubGalleryNoLines, "Çizgisiz"},
    {&MsgSubGalleryStack100Percent, "Yığın %100"},
    {&MsgSubGalleryPyramid, "Piramit"},
    {&MsgSubGalleryEllipse, "Elips"},
    {&MsgSubGalleryInvPyramid, "Ters piramit"},
    {&MsgSubGallerySides, "Yanlar"},
    {&MsgSubGallerySideAll, "Tümü yan yana"},
    {&MsgSubGalleryPatterns, "Desenler"},
    {&MsgSubGalleryExploded, "Ayrılmış"},
    {&MsgSubGalleryShadow, "Gölge"},
    {&MsgSubGallerySemiPie, "Yarım pasta"},
    {&MsgSubGalleryRectangle, "Dikdörtgen"},
    {&MsgSubGalleryVertLine, "Dikey çizgi"},
    {&MsgSubGalleryHorizLine, "Yatay çizgi"},
    {&MsgSubGalleryLine, "Çizgi"},
    {&MsgSubGalleryCube, "Küp"},
    {&MsgSubGalleryDiagCross, "Çarpı"},
    {&MsgTempFolderNotFound, "Geçici klasör bulunamıyor"},
    {&MsgTempFileNotCreated, "Geçici dosya oluşturulamıyor"},
    {&MsgMailMapiError, "Plotvane e-postayla gönderilemiyor. MAPI hatası: %d"},
    {&MsgSeriesDeleteOutOfBounds, "Seri silme: ValueIndex %d sınırların dışında (0 ile %d)."},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "Seçili seri yok"},
    {&MsgDownloadChartError, "Hata kodu: %d, grafik şu adresten indirilirken: %s"},
    {&MsgDownloadSeriesDataError, "Hata kodu: %d, seri verileri şu adresten indirilirken: %s"},
    {&MsgExportAsJpeg, "&JPEG olarak"},
    {&MsgJpegFilter, "JPEG dosyaları (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "&GIF olarak"},
    {&MsgGifFilter, "GIF dosyaları (*.gif)|*.gif"},
    {&MsgExportAsPng, "&PNG olarak"},
    {&MsgPngFilter, "PNG dosyaları (*.png)|*.png"},
    {&MsgExportAsPcx, "PC&X olarak"},
    {&MsgPcxFilter, "PCX dosyaları (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "&VML (HTM) olarak"},
    {&MsgVmlFilter, "VML dosyaları (*.htm)|*.htm"},
    {&MsgLanguage, "D&il..."},
    {&MsgSubGalleryGradient, "Renk geçişi"},
    {&MsgConfirmSave, "%s kaydedilsin mi?"},
    {&MsgProperty, "Özellik"},
    {&MsgValue, "Değer"},
    {&MsgYes, "Evet"},
    {&MsgNo, "Hayır"},
    {&MsgImage, "(resim)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "Plotvane şuradan içe aktarılamıyor: %s"},
    {&MsgPrintPreviewCommand, "&Baskı önizleme..."},
    {&MsgExport, "Dı&şa aktar..."},
    {&MsgImport, "&İçe aktar..."},
    {&MsgHelp, "&Yardım..."},
    {&MsgAboutCommand, "Plotvane &hakkında..."},
    {&MsgDownloadError, "Plotvane: Hata kodu: %d, indirilirken: %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane DataSource bir seri veya kayıt kümesi değil"},
    {&MsgInvalidSeriesType, "Geçersiz seri türü"},
    {&MsgInvalidAxisType, "Geçersiz eksen türü"},
    {&MsgConfirmDelete, "Silmek istediğinizden emin misiniz: %s?"},
    {&MsgNoDefaultPrinter, "Varsayılan yazıcı yüklü değil."},
    {&MsgPictureNotValid, "Resim geçerli değil"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "&PDF olarak"},
    {&MsgPdfFilter, "PDF dosyaları (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "PostScript olarak"},
    {&MsgPostScriptFilter, "PostScript dosyaları (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "Yatay\ralan"},
    {&MsgSubGallerySelfStacked, "Kendi içinde yığılmış"},
    {&MsgSubGalleryDarkBorder, "Koyu kenarlık"},
    {&MsgSelectDatabaseFolder, "Veritabanı klasörünü seçin"},
    {&MsgAlias, "&Takma ad:"},
    {&MsgConnection, "&Bağlantı:"},
    {&MsgGalleryPolar, "Kutupsal"},
    {&MsgGalleryCandle, "Mum"},
    {&MsgGalleryVolume, "Hacim"},
    {&MsgGallerySurface, "Yüzey"},
    {&MsgGalleryContour, "Kontur"},
    {&MsgGalleryBezier, "Bezier"},
    {&MsgGalleryPoint3D, "3B nokta"},
    {&MsgGalleryRadar, "Radar"},
    {&MsgGalleryDonut, "Halka"},
    {&MsgCursor, "İmleç"},
    {&MsgGalleryBar3D, "3B çubuk"},
    {&MsgGalleryBigCandle, "Büyük mum"},
    {&MsgGalleryLinePoint, "Çizgi ve nokta"},
    {&MsgGalleryHistogram, "Histogram"},
    {&MsgGalleryWaterFall, "Şelale"},
    {&MsgGalleryWindRose, "Rüzgâr gülü"},
    {&MsgGalleryClock, "Saat"},
    {&MsgGalleryColorGrid, "Renk ızgarası"},
    {&MsgGalleryBoxPlot, "Kutu grafiği"},
    {&MsgGalleryHorizBoxPlot, "Yatay\rkutu grafiği"},
    {&MsgGalleryBarJoin, "Birleşik çubuk"},
    {&MsgGallerySmith, "Smith"},
    {&MsgGalleryPyramid, "Piramit"},
    {&MsgGalleryMap, "Harita"},
    {&MsgPolynomialDegreeRange, "Polinom derecesi 1 ile 20 arasında olmalıdır"},
    {&MsgAnswerVectorIndexRange, "Çözüm vektörü dizini 1 ile %d arasında olmalıdır"},
    {&MsgCannotProcessFitting, "Uydurma hesaplanamıyor"},
    {&MsgPeriodNegative, "Dönem >= 0 olmalıdır"},
    {&MsgExpAverageWeightRange, "Üstel ortalama ağırlığı 0 ile 1 arasında olmalıdır"},
    {&MsgGalleryErrorBar, "Hata çubuğu"},
    {&MsgGalleryError, "Hata"},
    {&MsgGalleryHighLow, "Yüksek-düşük"},
    {&MsgFunctionMomentum, "Momentum"},
    {&MsgFunctionMomentumDivision, "Momentum\rbölümü"},
    {&MsgFunctionExpAverage, "Üstel\rortalama"},
    {&MsgFunctionMovingAverage, "Hareketli\rortalama"},
    {&MsgFunctionExpMovingAverage, "Üstel hareketli\rortalama"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "Eğri uydurma"},
    {&MsgFunctionTrend, "Eğilim"},
    {&MsgFunctionExpTrend, "Üstel\reğilim"},
    {&MsgFunctionLogTrend, "Logaritmik\reğilim"},
    {&MsgFunctionCumulative, "Kümülatif"},
    {&MsgFunctionStdDeviation, "Standart\rsapma"},
    {&MsgFunctionBollinger, "Bollinger\rbantları"},
    {&MsgFunctionRMS, "Karesel\rortalama"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "Stokastik"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "Adet"},
    {&MsgOpenChartFile, "Plotvane aç..."},
    {&MsgSaveChartFile, "Plotvane kaydet..."},
    {&MsgChartFilesDescription, "Plotvane Qen dosyaları"},
    {&MsgGalleryPageOther, "Diğer"},
    {&MsgGalleryPageStats, "İstatistik"},
    {&MsgSeriesEditorFormNotFound, "Seri düzenleyici formu bulunamıyor: %s"},
    {&MsgValueListDate, "Tarih"},
    {&MsgValueListOpen, "Açılış"},
    {&MsgValueListHigh, "Yüksek"},
    {&MsgValueListLow, "Düşük"},
    {&MsgValueListClose, "Kapanış"},
    {&MsgValueListOffset, "Öteleme"},
    {&MsgValueListStdError, "Standart hata"},
    {&MsgGalleryGrid3D, "3B ızgara"},
    {&MsgBezierPointsInvalid, "Bezier noktalarının sayısı > 1 olmalıdır"},
    {&MsgCommanderNormal, "Normal"},
    {&MsgCommanderEdit, "Düzenle"},
    {&MsgCommanderPrint, "Yazdır"},
    {&MsgCommanderCopy, "Kopyala"},
    {&MsgCommanderSave, "Kaydet"},
    {&MsgCommander3D, "3B"},
    {&MsgCommanderRotationStatus, "Döndürme: %d° Yükselti: %d°"},
    {&MsgCommanderRotate, "Döndür"},
    {&MsgCommanderOffsetStatus, "Yatay öteleme: %d Dikey öteleme: %d"},
    {&MsgCommanderMove, "Taşı"},
    {&MsgCommanderZoomStatus, "Yakınlaştırma: %d %%"},
    {&MsgCommanderZoom, "Yakınlaştır"},
    {&MsgCommanderDepthStatus, "3B: %d %%"},
    {&MsgCommanderDepth, "Derinlik"},
    {&MsgCommanderChart, "Grafik"},
    {&MsgCommanderPanel, "Panel"},
    {&MsgCommanderDragRotate, "Döndürmek için sürükleyin: %s"},
    {&MsgCommanderDragMove, "Taşımak için sürükleyin: %s"},
    {&MsgCommanderDragZoom, "Yakınlaştırmak için sürükleyin: %s"},
    {&MsgCommanderDragDepth, "3B derinliği değiştirmek için sürükleyin: %s"},
    {&MsgCommanderDragZoomScroll, "Yakınlaştırmak için sol, kaydırmak için sağ düğmeyle sürükleyin"},
    {&MsgCommanderDragPieSlice, "Ayırmak için bir pasta dilimini sürükleyin"},
    {&MsgCommanderSliceStatus, "Dilim: %d Ayrılma: %d %%"},
    {&MsgTriSurfacePointsMinimum, "Nokta sayısı >= 4 olmalıdır"},
    {&MsgTriSurfaceColinear, "Tüm veri noktaları aynı doğru üzerinde"},
    {&MsgTriSurfaceSimilarPoints, "Benzer noktalar - hesaplanamıyor"},
    {&MsgGalleryTriSurface, "Üçgen yüzey"},
    {&MsgAllSeries, "Tüm seriler"},
    {&MsgEditMenu, "Düzenle"},
    {&MsgGalleryPageFinancial, "Finansal"},
    {&MsgToolCursor, "İmleç"},
    {&MsgToolDragMarks, "İşaretleri sürükle"},
    {&MsgToolAxisArrows, "Eksen okları"},
    {&MsgToolDrawLine, "Çizgi çiz"},
    {&MsgToolNearestPoint, "En yakın nokta"},
    {&MsgToolColorBand, "Renk bandı"},
    {&MsgToolColorLine, "Renk çizgisi"},
    {&MsgToolRotate, "Döndür"},
    {&MsgToolImage, "Resim"},
    {&MsgToolMarkTips, "İşaret ipuçları"},
    {&MsgToolAnnotation, "Not"},
    {&MsgCannotDeleteAncestor, "Üst öğe silinemez"},
    {&MsgLoadMenu, "Yükle..."},
    {&MsgChartCaption, "Grafik"},
    {&MsgChartSeriesCaption, "Grafik serileri"},
    {&MsgAction3DCaption, "&3B"},
    {&MsgAction3DHint, "2B / 3B arasında geç"},
    {&MsgActionActiveCaption, "&Etkin"},
    {&MsgActionActiveHint, "Seriyi göster / gizle"},
    {&MsgActionEditHint, "Grafiği düzenle"},
    {&MsgActionEditCaption, "&Düzenle..."},
    {&MsgActionCopyHint, "Panoya kopyala"},
    {&MsgActionCopyCaption, "&Kopyala"},
    {&MsgActionPrintHint, "Grafiğin baskı önizlemesi"},
    {&MsgActionPrintCaption, "&Yazdır..."},
    {&MsgActionAxesHint, "Eksenleri göster / gizle"},
    {&MsgActionAxesCaption, "Eksen&ler"},
    {&MsgActionGridsHint, "Izgaraları göster / gizle"},
    {&MsgActionGridsCaption, "&Izgaralar"},
    {&MsgActionLegendHint, "Göstergeyi göster / gizle"},
    {&MsgActionLegendCaption, "&Gösterge"},
    {&MsgActionEditSeriesHint, "Seriyi düzenle"},
    {&MsgActionMarksHint, "Seri işaretlerini göster / gizle"},
    {&MsgActionMarksCaption, "İ&şaretler"},
    {&MsgActionSaveHint, "Grafiği kaydet"},
    {&MsgActionSaveCaption, "K&aydet..."},
    {&MsgSubGalleryBar, "Çubuk"},
    {&MsgSubGalleryNoOpen, "Açılışsız"},
    {&MsgSubGalleryNoClose, "Kapanışsız"},
    {&MsgSubGalleryNoHigh, "Yükseksiz"},
    {&MsgSubGalleryNoLow, "Düşüksüz"},
    {&MsgSubGalleryColorRange, "Renk aralığı"},
    {&MsgSubGalleryWireframe, "Tel kafes"},
    {&MsgSubGalleryDotFrame, "Noktalı çerçeve"},
    {&MsgSubGalleryPositions, "Konumlar"},
    {&MsgSubGalleryNoGrid, "Izgarasız"},
    {&MsgSubGalleryNoPoint, "Noktasız"},
    {&MsgSubGalleryNoLine, "Çizgisiz"},
    {&MsgSubGalleryLabels, "Etiketler"},
    {&MsgSubGalleryNoCircle, "Dairesiz"},
    {&MsgSubGalleryLines, "Çizgiler"},
    {&MsgSubGalleryBorder, "Kenarlık"},
    {&MsgValueListResistance, "Direnç"},
    {&MsgValueListReactance, "Reaktans"},
    {&MsgColumn, "Sütun"},
    {&MsgSeparator, "Ayırıcı"},
    {&MsgFunnelSegment, "Bölüm "},
    {&MsgGalleryFunnel, "Huni"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "Kotayı aşıyor"},
    {&MsgFunnelWithinQuota, " kota içinde"},
    {&MsgFunnelBelowQuota, " veya daha fazla kota altında"},
    {&MsgGalleryCalendar, "Takvim"},
    {&MsgGalleryDeltaPoint, "Delta noktası"},
    {&MsgGalleryImagePoint, "Resimli nokta"},
    {&MsgGalleryImageBar, "Resimli çubuk"},
    {&MsgTextFieldIndexInvalid, "SeriesText: Alan dizini sıfırdan büyük olmalıdır."},
    {&MsgSubGalleryOrigin, "Başlangıç noktası"},
    {&MsgSubGalleryTransparency, "Saydamlık"},
    {&MsgBox, "Kutu"},
    {&MsgExtremeOutliers, "AşırıAykırı"},
    {&MsgMildOutliers, "HafifAykırı"},
    {&MsgToolPageNumber, "Sayfa numarası"},
    {&MsgTextFileSource, "Metin dosyası"},
    {&MsgToolDragPoint, "Noktayı sürükle"},
    {&MsgValueListOpportunity, "Fırsatlar"},
    {&MsgValueListQuote, "Kota"},
    {&MsgFunctionSmoothing, "Yumuşatma"},
    {&MsgFunctionCrossPoints, "Kesişim noktaları"},
    {&MsgToolGridTranspose, "3B ızgara devriği"},
    {&MsgFunctionCompression, "Sıkıştırma"},
    {&MsgToolExtraLegend, "Ek gösterge"},
    {&MsgFunctionCLV, "Close Location\rValue"},
    {&MsgFunctionOBV, "On Balance\rVolume"},
    {&MsgFunctionCCI, "Commodity\rChannel Index"},
    {&MsgFunctionPVO, "Hacim\rosilatörü"},
    {&MsgToolSeriesAnimation, "Seri animasyonu"},
    {&MsgGalleryPointFigure, "Point & Figure"},
    {&MsgUp, "Yukarı"},
    {&MsgDown, "Aşağı"},
    {&MsgToolGanttDrag, "Gantt sürükleme"},
    {&MsgXmlFileSource, "XML dosyası"},
    {&MsgToolGridBand, "Izgara bantları"},
    {&MsgFunctionPerformance, "Performans"},
    {&MsgGalleryGauge, "Kadran"},
    {&MsgGalleryPageGauges, "Kadranlar"},
    {&MsgValueListEndZ, "Bitiş Z"},
    {&MsgGalleryVector3D, "3B vektör"},
    {&MsgGalleryPage3D, "3B"},
    {&MsgGalleryTower, "Kule"},
    {&MsgSubGallerySingleColor, "Tek renk"},
    {&MsgSubGalleryCover, "Kapak"},
    {&MsgSubGalleryCone, "Koni"},
    {&MsgToolPieSlices, "Pasta dilimleri"},
};

}  // namespace

// Stands after both arrays because a name must be declared before the expansion can use it, and in
// the same file because their internal linkage hides them elsewhere. Neither array is passed: the
// arguments are just the token Turkish and two flags. That token is also the prefix of
// TurkishTableText and TurkishMessages, so check the macro's definition before renaming either of
// them. The call sits outside the unnamed namespace, so what it defines does not get internal
// linkage from that namespace. No semicolon follows, as the expansion has to be complete by
// itself.
PLOTVANE_DEFINE_LANGUAGE(Turkish, false, true)
