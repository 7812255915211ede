/*
 * Supplies the Traditional Chinese wording as two constant tables, which the macro at the end ties
 * to the language name Chinese. The first is one raw string holding a KEY=Translation pair per
 * line; the second pairs the address of a message with its text. Inside the raw string every
 * character and line break is data, so a comment or blank line there would become table content. A
 * line divides at its first equals sign: "NEXT >=下一步 >" gives the key "NEXT >" and the text "下一步
 * >". Keys are not fully sorted, since ENHANCED comes last, so a lookup cannot rely on order.
 */
#include "JovChinese.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char ChineseTableText[] = R"TABLE((NONE)=（無）
2D=2D
3 DIMENSIONS=立體
3D=3D
3D %=3D %
< BACK=< 上一步
ABOVE=上方
ACTIVE=啟用
ACUMULATE=累積
ADD=新增
ADJUST FRAME=調整外框
ALIAS=別名
ALIGNMENT=對齊
ALL=全部
ALL POINTS=所有點
ALL SERIES VISIBLE=所有系列皆顯示
ALLOW=允許
ALLOW DRAG=允許拖曳
ALLOW MOVE=允許移動
ALLOW RESIZE=允許調整大小
ALLOW SCROLL=允許捲動
AMBIENT LIGHT=環境光
ANGLE=角度
ANGLE INCREMENT=角度增量
ANIMATED=動畫
APPLY=套用
ARABIC=阿拉伯文
AREA=區域
AREA LINES=區域線
ARROW=箭頭
ARROW HEAD=箭頭端
ARROW HEIGHT=箭頭高度
ARROW WIDTH=箭頭寬度
ARROWS=箭頭
AS BITMAP=以點陣圖
ASCENDING=遞增
AT LABELS ONLY=僅在標籤處
AUTO=自動
AUTO MARK POSITION=自動調整標記位置
AUTOMATIC=自動
AVAILABLE=可用
AVAILABLE LANGUAGES=可用語言
AVERAGE=平均值
AVG=平均
AXES=座標軸
AXIS=座標軸
AXIS CENTER=座標軸中心
AXIS INCREMENT=座標軸增量
AXIS MAXIMUM=座標軸最大值
AXIS MAXIMUM AND MINIMUM=座標軸最大值和最小值
AXIS MINIMUM=座標軸最小值
AXIS ORIGIN=座標軸原點
BACK=背景牆
BACK DIAG. SMALL=細反斜線
BACK DIAGONAL=反斜線
BACK IMAGE=背景影像
BACKGROUND=背景
BALANCE=平衡
BAND 1=條帶 1
BAND 2=條帶 2
BAR=長條
BAR SIDE MARGINS=長條兩側邊界
BEHIND=後方
BELOW=下方
BELOW %=低於 %
BELOW VALUE=低於值
BEVEL=斜角
BEVEL INNER=內斜角
BEVEL OUTER=外斜角
BI-MONTHLY=每兩個月
BINARY=二進位
BORDER=框線
BORDER EDITOR=框線編輯器
BORDERS=框線
BOTH=兩者
BOTTOM=底部
BOTTOM TOP=由下而上
BOX PLOT=盒鬚圖
BOX SIZE=方格大小
BRAZILIAN=巴西葡萄牙文
BROWSE=瀏覽
BRUSH=筆刷
BUBBLE=泡泡
BUTTON=按鈕
C=C
C LABELS=C 標籤
C PEN=C 畫筆
CALC=計算
CALCULATE USING=計算依據
CALCULATION=計算結果
CALLOUT=指引線
CANCEL=取消
CANDLE=K 線
CANDLE WIDTH=K 線寬度
CASE SENSITIVE=大小寫須相符
CATALAN=加泰隆尼亞文
CENTER=置中
CENTERED=置中
CHANGE=變更
CHART=圖表
CHART FROM TEMPLATE (*.JOV FILE)=以範本建立圖表（*.jov 檔案）
CHART PREVIEW=圖表預覽
CHART TOOLS GALLERY=圖表工具庫
CHECK BOXES=核取方塊
CHINESE SIMP.=簡體中文
CHINESE TRAD.=繁體中文
CHOOSE A LANGUAGE=選擇語言
CHOOSE THE DESIRED CHART TYPE=選擇所需的圖表類型
CIRCLE=圓
CIRCLED=正圓
CLICK=按一下
CLICKABLE=可按一下
CLIP POINTS=裁剪點
CLIPPED=裁剪
CLOCK=時鐘
CLOCKWISE=順時針
CLONE=複製物件
CLOSE=關閉
CLOSE CIRCLE=封閉圓
COLON=冒號
COLOR=色彩
COLOR EACH=逐點著色
COLOR EACH LINE=逐線著色
COLORS=色彩
COMMA=逗號
COMMANDER TEXT HINTS=命令列文字提示
COMPLETE R.M.S.=完整均方根
CONE=圓錐
CONFIGURE PLOTVANE COMMANDER=設定 Plotvane 命令列
CONNECTING LINES=連接線
CONSTANT=常數
CONTINUOUS=連續
COPY=複製
COUNT=計數
COVER=頂蓋
CROSS=十字
CROSS SMALL=細十字
CUBE=立方體
CURRENT PAGE LEGEND=目前頁面圖例
CURSOR=游標
CUSTOM=自訂
CYLINDER=圓柱
DAILY (NONE)=每日（無）
DANISH=丹麥文
DARK 3D=深色 3D
DARK BAR 3D SIDES=長條 3D 側面變暗
DARK BORDER=深色框線
DASH=虛線
DASH DOT=點虛線
DASH DOT DOT=點點虛線
DATA=資料
DATA SOURCE=資料來源
DATABASE CHART=資料庫圖表
DATASET=資料集
DATE=日期
DATETIME=日期時間
DATETIME PERIOD=日期時間週期
DAY=日
DAYS=天
DEFAULT=預設
DEFAULT ALIGNMENT=預設對齊
DEFAULT BORDER=預設框線
DEFAULT COLOR=預設色彩
DELAY=延遲
DELETE=刪除
DELETE ROW=刪除列
DELIMITER=分隔符號
DEPTH=深度
DESCENDING=遞減
DESIRED INCREMENT=所需增量
DETAIL=細節
DEVIATION=偏差
DIAG. CROSS SMALL=細斜十字
DIAG. SMALL=細斜線
DIAGONAL=斜線
DIAGONAL CROSS=斜十字
DIAMOND=菱形
DIF. LIMIT=差值限度
DIRECTION=方向
DISTANCE=距離
DIVIDING LINES=分隔線
DOT=點線
DOTFRAME=點線框
DOWN=下
DOWN CLOSE=下跌收盤
DOWN TRIANGLE=倒三角形
DRAG IMAGE=拖曳影像
DRAG REPAINT=拖曳時重繪
DRAG STYLE=拖曳樣式
DRAW 3D=繪製 3D
DRAW ALL=全部繪製
DRAW BEHIND=在後方繪製
DRAW EVERY=繪製間隔
DRAW LINE=畫線
DRAW STYLE=繪製樣式
DRAWING MODE=繪圖模式
DUTCH=荷蘭文
E=E
EDIT=編輯
EDIT LEGEND=編輯圖例
ELEVATION=仰角
ELLIPSE=橢圓
ENABLE DRAWING=啟用繪製
ENABLE PIE EXPLODING=啟用圓餅圖分離
ENABLE SELECT=啟用選取
END=結束
END %=結束 %
END POINT=終點
END VALUE=結束值
ENGLISH=英文
ENTER DATE=輸入日期
ENTER TIME=輸入時間
ERROR=誤差
ERROR WIDTH=誤差寬度
EVERY NUMBER OF POINTS=依點數
EVERY RANGE=依範圍
EXACT DATE TIME=精確日期時間
EXCEL=Excel
EXECUTE !=執行！
EXP. LINE=指數線
EXPLODE=分離
EXPLODE BIGGEST=分離最大扇區
EXPONENTIAL=指數
EXPORT=匯出
EXPORT DIALOG=匯出
EXTENDED=延伸
FACTOR=係數
FAST LINE=快速折線
FIELDS=欄位
FIFTEEN MINUTES=十五分鐘
FIFTEEN SECONDS=十五秒
FILE=檔案
FILE SIZE=檔案大小
FILL 10%=填滿 10%
FILL 20%=填滿 20%
FILL 40%=填滿 40%
FILL 60%=填滿 60%
FILL 80%=填滿 80%
FINANCIAL=財務
FINNISH=芬蘭文
FIRST=第一個
FIVE MINUTES=五分鐘
FIVE SECONDS=五秒
FLAT=平面
FOCUS=突顯
FOLLOW MOUSE=跟隨滑鼠
FONT=字型
FONT 3D DEPTH=字型 3D 深度
FONT OUTLINES=字型輪廓
FONT SERIES COLOR=字型使用系列色彩
FOOT=註腳
FORMAT=格式
FORMATS=格式
FOUR MONTHS=四個月
FRAME=外框
FRENCH=法文
FROM BOTTOM LEFT=從左下
FROM CENTER=從中心
FROM TOP LEFT=從左上
FULL REPAINT=完整重繪
FUNCTION=函數
FUNCTIONS=函數
GALICIAN=加利西亞文
GALLERY=圖庫
GANTT=甘特圖
GENERAL=一般
GERMAN=德文
GLOBAL=全域
GRADIENT=漸層
GRADIENT EDITOR=漸層編輯器
GRAY SCALE=灰階
GRID=格線
GRID 3D=3D 網格
GRID 3D SERIES=3D 網格系列
GRID SIZE=網格大小
GROUP=群組
GROUP BY=分組依據
GROUP SLICES=合併扇區
HALF MONTH=半個月
HEAD=前端
HEADER=標題列
HEBREW=希伯來文
HEIGHT=高度
HEIGHT 3D=3D 高度
HELP=說明
HIGH=最高
HIGH-LOW=高低
HISTOGRAM=直方圖
HOLE %=內徑 %
HORIZ=水平
HORIZ. LINE=水平線
HORIZ. OFFSET=水平位移
HORIZ. SIZE=水平大小
HORIZ. SMALL=細水平線
HORIZONTAL=水平
HORIZONTAL AREA=水平區域
HORIZONTAL AXIS=水平座標軸
HORIZONTAL BAR=水平長條
HORIZONTAL LINE=水平折線
HOUR=小時
HOURS=小時
HTML TABLE=HTML 表格
HUNGARIAN=匈牙利文
IGNORE NULLS=忽略空值
IMAG. SYMBOL=虛部符號
IMAGE=影像
INCLUDE=包含
INCLUDE NULL VALUES=包含空值
INCLUDE SERIES DATA=包含系列資料
INCREMENT=增量
INDONESIAN=印尼文
INFLATE MARGINS=擴大邊界
INNER=內部
INSERT=插入
INSIDE=內側
INTENSITY=強度
INTER-CHAR SPACING=字元間距
INTERPOLATE=內插
INVERT. PYRAMID=倒金字塔
INVERT. TRIANGLE=反向三角形
INVERTED=反轉
INVERTED SCROLL=反向捲動
IRREGULAR=不規則
ITALIAN=義大利文
JAPANESE=日文
JOIN=連接
JOVFONT EDITOR=字型編輯器
JOVOPENGL EDITOR=OpenGL 編輯器
JOVPREVIEW EDITOR=預覽編輯器
KEEP ASPECT RATIO=維持長寬比
KOREAN=韓文
LABEL=標籤
LABEL AND PERCENT=標籤和百分比
LABEL AND PERCENT TOTAL=標籤和總百分比
LABEL AND VALUE=標籤和值
LABEL ON AXIS=座標軸上的標籤
LABELS=標籤
LANDSCAPE=橫向
LAST=最後一個
LAST VALUES=最後的值
LEFT=左
LEFT AND RIGHT=左和右
LEFT BOTTOM=左下
LEFT PERCENT=左側百分比
LEFT RIGHT=由左至右
LEFT TOP=左上
LEFT TRIANGLE=左三角形
LEFT VALUE=左側值
LEGEND=圖例
LEGEND EVERY=圖例間隔
LEGEND STYLE=圖例樣式
LEN=長度
LENGTH=長度
LEVEL=層級
LEVELS=層級
LEVELS POSITION=層級位置
LIGHT 0=光源 0
LIGHT 1=光源 1
LIGHT 2=光源 2
LINE=線條
LINE MODE=線條模式
LINES=線條
LOAD=載入
LOG BASE=對數底數
LOGARITHMIC=對數
LOW=最低
LOWER=下軌
LOWERED=凹陷
MACD=MACD
MANUAL=手動
MARGIN=邊界
MARGINS=邊界
MARGINS (%)=邊界（%）
MARK=標記
MARKS=標記
MAXIMUM=最大值
MEDIAN=中位數
MIDDLE=中間
MIN. SEPARATION %=最小間隔 %
MINIMUM=最小值
MINIMUM PIXELS=最少像素
MINOR=次刻度線
MINUTES=分鐘
MONTH=月
MONTHLY=每月
MONTHS=月份
MORE=更多
MOUSE ACTION=滑鼠動作
MOUSE BUTTON=滑鼠按鈕
MOVE=移動
MSEC.=毫秒
MULTI LINE=多行
MULTI-LINE=多行
MULTIPLE AREAS=多區域
MULTIPLE BAR=多長條
NATIVE=原生格式
NEW=建立
NEXT=下一個
NEXT >=下一步 >
NO LIMIT DRAG=無限制拖曳
NO MIDDLE=無中間色
NON DATABASE CHART=非資料庫圖表
NONE=無
NORMAL=正常
NORWEGIAN=挪威文
NOTHING=不顯示
NUM. POINTS=點數
NUMBER=數字
NUMBER OF HEADER LINES=標題列數
NUMBER OF POINTS=點數
NUMBER OF SAMPLE VALUES=範例值個數
OF=的
OFFSET=位移
OFFSET %=位移 %
OK=確定
ONE DAY=一天
ONE HOUR=一小時
ONE MILLISECOND=一毫秒
ONE MINUTE=一分鐘
ONE MONTH=一個月
ONE SECOND=一秒
ONE WEEK=一週
ONE YEAR=一年
OPEN CLOSE=開盤收盤
OPEN PLOTVANE TEMPLATE FILE FROM=從下列位置開啟 Plotvane 範本檔案
OPTIONS=選項
ORIENTATION=列印方向
ORIGIN=原點
ORTHOGONAL=正交
OTHER=其他
OTHER SIDE=另一側
OUTLINE=輪廓
OUTLINE GRADIENT=輪廓漸層
OVERLAP=重疊
PAGING=分頁
PALE=淡色
PALETTE=調色盤
PANEL=面板
PANEL EDITOR=面板編輯器
PATTERN=圖樣
PATTERN COLOR EDITOR=圖樣色彩編輯器
PATTERNS=圖樣
PEN=畫筆
PERCENT=百分比
PERCENT TOTAL=總百分比
PERCENTAGE=百分比
PERCENTS=百分比
PERIOD=週期
PERIOD 1=週期 1
PERIOD 2=週期 2
PERIOD 3=週期 3
PERSISTENT=持續顯示
PERSPECTIVE=透視
PICTURE=圖片
PIE=圓餅圖
PIE SERIES=圓餅圖系列
PIXELS=像素
PLAIN=純文字
PLOTVANE GALLERY=Plotvane 圖庫
PLOTVANE PRINT PREVIEW=Plotvane 預覽列印
PLOTVANE QEN GALLERY=Plotvane Qen 圖庫
PLOTVANE WIZARD=Plotvane 精靈
POINT=點
POINT  FIGURE=點數圖
POINT COLORS=點色彩
POINT INDEX=點索引
POINT LABELS=點標籤
POINTER=指標
POINTS=點
POINTS PER PAGE=每頁點數
POLAR=極座標
POLISH=波蘭文
PORTRAIT=直向
PORTUGUESE=葡萄牙文
POSITION=位置
POSITION %=位置 %
POSITION OFFSET %=位置位移 %
POST=提交
PREVIEW=預覽
PRINT=列印
PRINT PREVIEW=預覽列印
PRINTER=印表機
PRIOR=上一個
PROPORTIONAL=按比例
PYRAMID=金字塔
QUARTER=季
QUARTERLY=每季
R LABELS=R 標籤
R PEN=R 畫筆
RADIAL=放射狀
RADIAL OFFSET=放射位移
RADIUS=半徑
RADIUS INCREMENT=半徑增量
RAISED=凸起
RANDOM=隨機
RANGE=範圍
RECT. GRADIENT=矩形漸層
RECTANGLE=矩形
REMOVE CUSTOM COLORS=移除自訂色彩
RESET MARGINS=重設邊界
RESET POSITIONS=重設位置
RESIZE CHART=調整圖表大小
RESIZE PIXELS TOLERANCE=調整大小像素容許值
REVERSAL AMOUNT=反轉格數
RIGHT=右
RIGHT BOTTOM=右下
RIGHT LEFT=由右至左
RIGHT PERCENT=右側百分比
RIGHT TOP=右上
RIGHT TRIANGLE=右三角形
RIGHT VALUE=右側值
ROMAN=羅馬數字
ROTATED=旋轉
ROTATION=旋轉角
ROUND=圓形
ROUND BORDER=圓角框線
ROUND FIRST=先四捨五入
ROUND FRAME=圓角外框
ROUND RECTANGLE=圓角矩形
RUSSIAN=俄文
SAVE=儲存
SCALE LAST PAGE=縮放最後一頁
SCALES=刻度
SCROLL=捲動
SECONDS=秒
SELECT A CHART STYLE=選取圖表樣式
SELECT A DATABASE TABLE=選取資料庫資料表
SELECT A TEXT LABELS FIELD=選取文字標籤欄位
SELECT THE DESIRED FIELDS TO CHART=選取要繪製的欄位
SELECTED=已選取
SELF STACK=自堆疊
SEND=傳送
SEPARATION=間隔
SEPARATOR=分隔符號
SERIES=系列
SERIES DATASOURCE TEXT EDITOR=系列文字資料來源編輯器
SERIES NAMES=系列名稱
SERIES VALUES=系列值
SETUP=設定
SHADOW=陰影
SHADOW EDITOR=陰影編輯器
SHAPE=形狀
SHAPES=形狀
SHININESS=光澤度
SHOW CLOSE=顯示收盤
SHOW COLORS=顯示色彩
SHOW IMAGE=顯示影像
SHOW IN LEGEND=在圖例中顯示
SHOW LABELS=顯示標籤
SHOW LEGEND=顯示圖例
SHOW MARKS=顯示標記
SHOW MONTHS=顯示月份
SHOW NEXT BUTTON=顯示下一個按鈕
SHOW OPEN=顯示開盤
SHOW PAGE NUMBER=顯示頁碼
SHOW PREVIOUS BUTTON=顯示上一個按鈕
SHOW TODAY=顯示今天
SHOW WEEKDAYS=顯示星期
SHOW X VALUES=顯示 X 值
SIDE=並列
SIDE ALL=全部並列
SIDE BRUSH=側面筆刷
SIDE LINES=側線
SINGLE=單色
SIX HOURS=六小時
SIX MONTHS=六個月
SIZE=大小
SIZE %=大小 %
SLOVENE=斯洛維尼亞文
SMALL DOT=小圓點
SMITH=史密斯圖
SMOOTH=平滑
SMOOTH PALETTE=平滑調色盤
SMOOTH SHADING=平滑著色
SNAP=貼齊
SOLID=實線
SORT=排序
SORT BY=排序依據
SOURCE=來源
SOURCE SERIES=來源系列
SPACE=空格
SPANISH=西班牙文
SQLITE=SQLite
SQUARE=正方形
SQUARED=方形
STACK=堆疊
STACK 100%=100% 堆疊
STACK GROUP=堆疊群組
STACKED=堆疊式
STACKED 100%=100% 堆疊式
STAIRS=階梯
STANDARD=標準
STAR=星形
START=開始
START %=開始 %
START AT MIN. VALUE=從最小值開始
START VALUE=開始值
START X=開始 X
STATS=統計
STEP=步進
STEPS=步數
STICK=蠟燭
STRETCH=延展
STRONG=濃色
STYLE=樣式
SUBFOOT=副註腳
SUBTITLE=副標題
SUM=加總
SUNDAY=星期日
SWAP=交換
SWEDISH=瑞典文
SYMBOLS=符號
T=T
TAB=定位字元
TABLE=表格
TEN MINUTES=十分鐘
TEN SECONDS=十秒
TEXT=文字
TEXT ALIGNMENT=文字對齊
TEXT SIZE=文字大小
TEXT STYLE=文字樣式
THIRTY MINUTES=三十分鐘
THIRTY SECONDS=三十秒
THREE DAYS=三天
THREE MONTHS=三個月
TICKS=刻度線
TILE=並排
TILED=並排顯示
TIME=時間
TITLE=標題
TITLES=標題
TODAY=今天
TOOLS=工具
TOP=頂端
TOP AND BOTTOM=頂端和底部
TOP BOTTOM=由上而下
TOTAL ANGLE=總角度
TRAILING=最近
TRAILING DAYS=最近天數
TRANSPARENCY=透明度
TRANSPARENT=透明
TRANSPOSE NOW=立即轉置
TRIANGLE=三角形
TURKISH=土耳其文
TWELVE HOURS=十二小時
TWO DAYS=兩天
TWO HOURS=兩小時
TWO MONTHS=兩個月
UKRAINIAN=烏克蘭文
UNITS=單位
UP=上
UP CLOSE=上漲收盤
UPPER=上軌
UPPERCASE=大寫
USE ORIGIN=使用原點
USE PALETTE MINIMUM=使用調色盤最小值
VALUE=值
VALUE SOURCE=值來源
VALUES=值
VALUES FORMAT=值格式
VERT=垂直
VERT. OFFSET=垂直位移
VERT. SIZE=垂直大小
VERT. SPACING=垂直間距
VERTICAL=垂直
VERTICAL AXIS=垂直座標軸
VERTICAL LINE=垂直線
VERTICAL POSITION=垂直位置
VERTICAL SMALL=細垂直線
VIEW MARGINS=顯示邊界
VISIBLE=顯示
VISIBLE WALLS=顯示牆面
VOLUME=成交量
VOLUME SERIES=成交量系列
WALLS=牆面
WEB URL=網址
WEEK=週
WEEKDAY=星期幾
WEEKDAYS=星期
WEEKLY=每週
WEIGHT=權重
WEIGHTED=加權
WEIGHTED BY INDEX=依索引加權
WHISKER=鬚線
WIDTH=寬度
WIDTH %=寬度 %
WIDTH UNITS=寬度單位
WIND ROSE=風玫瑰圖
WIREFRAME=線框
WITHIN=區間內
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X 和百分比
X AND VALUE=X 和值
X AND Y VALUES=X 和 Y 值
X VALUE=X 值
XML=XML
XYZ SERIES=XYZ 系列
Y=Y
YEAR=年
YEARLY=每年
Z=Z
Z %=Z %
ZIG ZAG=鋸齒
ZOOM=縮放
ZOOM TEXT=縮放文字
ENHANCED=增強型)TABLE";

// Rows bind by address, so a text belongs to the message named beside it, whatever the row order.
// Placeholders must keep the number, type and order of the arguments: with 2 and 5, "第 %d 頁，共 %d
// 頁" reads "第 2 頁，共 5 頁", and swapping the halves would swap the numbers. A doubled percent sign
// yields one, so 150 in "縮放：%d %%" gives "縮放：150 %". An ampersand marks the access key, bracketed
// after the Chinese words; \r splits a caption; filters alternate description and pattern around
// "|". Some rows hold digits or number formats, not prose, and edge spaces are part of the text.
const TLanguageMessage ChineseMessages[] = {
    {&MsgLegalNotice, "版權所有 (c) 1995-2024 Plotvane 作者群。"},
    {&MsgTest, "測試..."},
    {&MsgFirstLegendValueInvalid, "圖例第一個值必須 > 0"},
    {&MsgLegendColorWidthInvalid, "圖例色彩寬度必須 > 0%"},
    {&MsgNoParentChartForDataSource, "沒有可驗證 DataSource 的 ParentChart"},
    {&MsgNoValidDataSource, "無效的 DataSource：%s"},
    {&MsgFillSampleValuesCount, "FillSampleValues 的 NumValues 必須 > 0"},
    {&MsgDateTimeAxisLogarithmic, "日期時間座標軸不能是對數座標軸"},
    {&MsgLogarithmicAxisNegative, "對數座標軸的最小值和最大值應 >= 0"},
    {&MsgLabelsSeparationInvalid, "標籤間隔 % 必須大於 0"},
    {&MsgAxisIncrementNegative, "座標軸增量必須 >= 0"},
    {&MsgAxisMinimumAboveMaximum, "座標軸最小值必須 <= 最大值"},
    {&MsgAxisMaximumBelowMinimum, "座標軸最大值必須 >= 最小值"},
    {&MsgAxisLogarithmicBaseTooSmall, "座標軸對數底數應 >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage 必須 >= 0"},
    {&Msg3DPercentRange, "3D 效果百分比必須介於 %d 和 %d 之間"},
    {&MsgCircularSeriesDependences, "不允許系列之間循環相依"},
    {&Msg16kColorsRequired, "需要 16k 色以上才能有較佳的顯示效果"},
    {&MsgPercentOfTotal, "%s（共 %s）"},
    {&MsgPercentOfTotalTwoLines, "%s\r（共 %s）"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "座標軸標題"},
    {&MsgAxisLabels, "座標軸標籤"},
    {&MsgRefreshIntervalRange, "重新整理間隔必須介於 0 和 60 之間"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart 不是本圖表！"},
    {&MsgGalleryLine, "折線"},
    {&MsgGalleryPoint, "散佈點"},
    {&MsgGalleryArea, "區域"},
    {&MsgGalleryBar, "長條"},
    {&MsgGalleryHorizontalBar, "水平\r長條"},
    {&MsgSubGalleryStack, "堆疊"},
    {&MsgGalleryPie, "圓餅圖"},
    {&MsgCircled, "正圓"},
    {&MsgGalleryFastLine, "快速折線"},
    {&MsgGalleryHorizontalLine, "水平\r折線"},
    {&MsgSampleCars, "汽車"},
    {&MsgSamplePhones, "電話"},
    {&MsgSampleTables, "桌子"},
    {&MsgSampleMonitors, "顯示器"},
    {&MsgSampleLamps, "檯燈"},
    {&MsgSampleKeyboards, "鍵盤"},
    {&MsgSampleBikes, "腳踏車"},
    {&MsgSampleChairs, "椅子"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "正在編輯 %s"},
    {&MsgGalleryPageStandard, "標準"},
    {&MsgGalleryPageExtended, "延伸"},
    {&MsgFunctions, "函數"},
    {&MsgEditChart, "編輯圖表(&D)..."},
    {&MsgPrintPreviewMenu, "預覽列印(&P)..."},
    {&MsgExportChart, "匯出圖表(&X)..."},
    {&MsgCustomAxes, "自訂座標軸..."},
    {&MsgInvalidEditorClass, "%s：無效的編輯器類別：%s"},
    {&MsgHasNoEditorDialog, "%s：沒有編輯器對話方塊"},
    {&MsgGalleryArrow, "箭頭"},
    {&MsgFinish, "完成(&F)"},
    {&MsgNextButton, "下一步(&N) >"},
    {&MsgGalleryGantt, "甘特圖"},
    {&MsgSampleTaskDesign, "設計"},
    {&MsgSampleTaskPrototyping, "原型製作"},
    {&MsgSampleTaskDevelopment, "開發"},
    {&MsgSampleTaskSales, "銷售"},
    {&MsgSampleTaskMarketing, "行銷"},
    {&MsgSampleTaskTesting, "測試"},
    {&MsgSampleTaskManufac, "生產"},
    {&MsgSampleTaskDebugging, "除錯"},
    {&MsgSampleTaskNewVersion, "新版本"},
    {&MsgSampleTaskBanking, "銀行業務"},
    {&MsgChangeSeriesTitle, "變更系列標題"},
    {&MsgNewSeriesTitle, "新系列標題："},
    {&MsgDateTime, "日期時間"},
    {&MsgTopAxis, "頂端座標軸"},
    {&MsgBottomAxis, "底部座標軸"},
    {&MsgLeftAxis, "左座標軸"},
    {&MsgRightAxis, "右座標軸"},
    {&MsgDeleteQuery, "刪除 %s？"},
    {&MsgDateTimeFormat, "日期時間格式(&M)："},
    {&MsgDefault, "預設："},
    {&MsgValuesFormat, "值格式(&M)："},
    {&MsgMaximum, "最大值"},
    {&MsgMinimum, "最小值"},
    {&MsgDesiredIncrement, "所需的 %s 增量"},
    {&MsgIncorrectValueReason, "值不正確。原因：%s"},
    {&MsgEnterDaysTimeHint, "輸入 [天數] [hh:mm:ss]"},
    {&MsgApplyChanges, "套用變更？"},
    {&MsgSelectedSeries, "（選取的系列）"},
    {&MsgRefreshData, "重新整理資料(&R)"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "相加"},
    {&MsgFunctionSubtract, "相減"},
    {&MsgFunctionMultiply, "相乘"},
    {&MsgFunctionDivide, "相除"},
    {&MsgFunctionHigh, "最高"},
    {&MsgFunctionLow, "最低"},
    {&MsgFunctionAverage, "平均值"},
    {&MsgGalleryShape, "形狀"},
    {&MsgGalleryBubble, "泡泡"},
    {&MsgCopy, "複製"},
    {&MsgNone, "（無）"},
    {&MsgPrivateDeclarations, "{ 私用宣告 }"},
    {&MsgPublicDeclarations, "{ 公用宣告 }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "指標大小必須大於零"},
    {&MsgAboutMenu, "關於 Plotvane(&U)..."},
    {&MsgAdditional, "其他元件"},
    {&MsgDataControls, "資料控制項"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "資料集"},
    {&MsgDatasetLabel, "資料集(&D)："},
    {&MsgSingleRecord, "單筆記錄"},
    {&MsgDataSource, "資料來源(&D)："},
    {&MsgSummary, "摘要"},
    {&MsgFunctionPeriodNegative, "函數週期應 >= 0"},
    {&MsgBusiness, "商業"},
    {&MsgWizardTitle, "Plotvane 精靈"},
    {&MsgClear, "清除(&R)"},
    {&MsgBrowse, "瀏覽(&R)..."},
    {&MsgConfirmCloseWizard, "確定要關閉 Plotvane 精靈嗎？"},
    {&MsgFieldNotFound, "欄位 %s 不存在"},
    {&MsgDepthAxis, "深度座標軸"},
    {&MsgOther, "其他"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "圓餅圖"},
    {&MsgValueListBar, "長條"},
    {&MsgValueListAngle, "角度"},
    {&MsgValueListStart, "開始"},
    {&MsgValueListEnd, "結束"},
    {&MsgValueListNextTask, "下一個工作"},
    {&MsgValueListRadius, "半徑"},
    {&MsgValueListEndX, "結束 X"},
    {&MsgValueListEndY, "結束 Y"},
    {&MsgLegend, "圖例"},
    {&MsgTitle, "標題"},
    {&MsgFooter, "註腳"},
    {&MsgPeriod, "週期"},
    {&MsgPeriodRange, "週期範圍"},
    {&MsgCalculateEvery, "%s 計算間隔："},
    {&MsgSmallDots, "細點線"},
    {&MsgInvalidChartFile, "*.jov 檔案中的圖表無效"},
    {&MsgWrongChartFileFormat, "*.jov 檔案格式錯誤"},
    {&MsgEmptyChartFile, "*.jov 檔案是空的"},
    {&MsgChartAxes, "圖表座標軸"},
    {&MsgChartAxesPropertiesEvents, "圖表座標軸屬性和事件"},
    {&MsgChartWalls, "圖表牆面"},
    {&MsgChartWallsPropertiesEvents, "圖表牆面屬性和事件"},
    {&MsgChartTitles, "圖表標題"},
    {&MsgChartTitlesPropertiesEvents, "圖表標題屬性和事件"},
    {&MsgChart3D, "圖表 3D"},
    {&MsgChart3DPropertiesEvents, "圖表 3D 屬性和事件"},
    {&MsgCustom, "自訂"},
    {&MsgSeries, "系列"},
    {&MsgSeriesMenu, "系列..."},
    {&MsgPage, "第 %d 頁，共 %d 頁"},
    {&MsgBytes, "%d 位元組"},
    {&MsgNavigatorHintFirst, "第一筆"},
    {&MsgNavigatorHintPrior, "上一筆"},
    {&MsgNavigatorHintNext, "下一筆"},
    {&MsgNavigatorHintLast, "最後一筆"},
    {&MsgNavigatorHintInsert, "插入"},
    {&MsgNavigatorHintDelete, "刪除"},
    {&MsgNavigatorHintEdit, "編輯"},
    {&MsgNavigatorHintPost, "提交"},
    {&MsgNavigatorHintCancel, "取消"},
    {&MsgAll, "（全部）"},
    {&MsgIndex, "索引"},
    {&MsgText, "文字"},
    {&MsgExportAsBitmap, "點陣圖(&B)"},
    {&MsgBitmapFilter, "點陣圖 (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "中繼檔(&M)"},
    {&MsgMetafileFilter, "增強型中繼檔 (*.emf)|*.emf|中繼檔 (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "匯出格式中未設定 Panel 屬性"},
    {&MsgSubGalleryNormal, "正常"},
    {&MsgSubGalleryNoBorder, "無框線"},
    {&MsgSubGalleryDotted, "點線"},
    {&MsgSubGalleryColors, "多色"},
    {&MsgSubGalleryFilled, "填滿"},
    {&MsgSubGalleryMarks, "標記"},
    {&MsgSubGalleryStairs, "階梯"},
    {&MsgSubGalleryPoints, "點"},
    {&MsgSubGalleryHeight, "高度"},
    {&MsgSubGalleryHollow, "空心"},
    {&MsgSubGalleryPoint2D, "2D 點"},
    {&MsgSubGalleryTriangle, "三角形"},
    {&MsgSubGalleryStar, "星形"},
    {&MsgSubGalleryCircle, "圓"},
    {&MsgSubGalleryDownTri, "倒三角形"},
    {&MsgSubGalleryCross, "十字"},
    {&MsgSubGalleryDiamond, "菱形"},
    {&MsgSubGalleryNoLines, "無線條"},
    {&MsgSubGalleryStack100Percent, "100% 堆疊"},
    {&MsgSubGalleryPyramid, "金字塔"},
    {&MsgSubGalleryEllipse, "橢圓"},
    {&MsgSubGalleryInvPyramid, "倒金字塔"},
    {&MsgSubGallerySides, "並列"},
    {&MsgSubGallerySideAll, "全部並列"},
    {&MsgSubGalleryPatterns, "圖樣"},
    {&MsgSubGalleryExploded, "分離"},
    {&MsgSubGalleryShadow, "陰影"},
    {&MsgSubGallerySemiPie, "半圓餅圖"},
    {&MsgSubGalleryRectangle, "矩形"},
    {&MsgSubGalleryVertLine, "垂直線"},
    {&MsgSubGalleryHorizLine, "水平線"},
    {&MsgSubGalleryLine, "線條"},
    {&MsgSubGalleryCube, "立方體"},
    {&MsgSubGalleryDiagCross, "斜十字"},
    {&MsgTempFolderNotFound, "找不到暫存資料夾"},
    {&MsgTempFileNotCreated, "無法建立暫存檔案"},
    {&MsgMailMapiError, "無法以電子郵件傳送 Plotvane。MAPI 錯誤：%d"},
    {&MsgSeriesDeleteOutOfBounds, "刪除系列資料：ValueIndex %d 超出範圍（0 到 %d）。"},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "未選取任何系列"},
    {&MsgDownloadChartError, "錯誤碼：%d，從 URL 下載圖表時發生錯誤：%s"},
    {&MsgDownloadSeriesDataError, "錯誤碼：%d，從 URL 下載系列資料時發生錯誤：%s"},
    {&MsgExportAsJpeg, "JPEG(&J)"},
    {&MsgJpegFilter, "JPEG 檔案 (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "GIF(&G)"},
    {&MsgGifFilter, "GIF 檔案 (*.gif)|*.gif"},
    {&MsgExportAsPng, "PNG(&P)"},
    {&MsgPngFilter, "PNG 檔案 (*.png)|*.png"},
    {&MsgExportAsPcx, "PCX(&X)"},
    {&MsgPcxFilter, "PCX 檔案 (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "VML (HTM)(&V)"},
    {&MsgVmlFilter, "VML 檔案 (*.htm)|*.htm"},
    {&MsgLanguage, "語言(&L)..."},
    {&MsgSubGalleryGradient, "漸層"},
    {&MsgConfirmSave, "要儲存 %s 嗎？"},
    {&MsgProperty, "屬性"},
    {&MsgValue, "值"},
    {&MsgYes, "是"},
    {&MsgNo, "否"},
    {&MsgImage, "（影像）"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "無法從 %s 匯入 Plotvane"},
    {&MsgPrintPreviewCommand, "預覽列印(&P)..."},
    {&MsgExport, "匯出(&X)..."},
    {&MsgImport, "匯入(&I)..."},
    {&MsgHelp, "說明(&H)..."},
    {&MsgAboutCommand, "關於 Plotvane(&A)..."},
    {&MsgDownloadError, "Plotvane：錯誤碼：%d，下載時發生錯誤：%s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane DataSource 不是 Series 或 RecordSet"},
    {&MsgInvalidSeriesType, "系列類型無效"},
    {&MsgInvalidAxisType, "座標軸類型無效"},
    {&MsgConfirmDelete, "確定要刪除 %s 嗎？"},
    {&MsgNoDefaultPrinter, "未安裝預設印表機。"},
    {&MsgPictureNotValid, "圖片無效"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "PDF(&D)"},
    {&MsgPdfFilter, "PDF 檔案 (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "PostScript"},
    {&MsgPostScriptFilter, "PostScript 檔案 (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "水平\r區域"},
    {&MsgSubGallerySelfStacked, "自堆疊"},
    {&MsgSubGalleryDarkBorder, "深色框線"},
    {&MsgSelectDatabaseFolder, "選取資料庫資料夾"},
    {&MsgAlias, "別名(&A)："},
    {&MsgGalleryPolar, "極座標"},
    {&MsgGalleryCandle, "K 線"},
    {&MsgGalleryVolume, "成交量"},
    {&MsgGallerySurface, "曲面"},
    {&MsgGalleryContour, "等高線"},
    {&MsgGalleryBezier, "貝茲"},
    {&MsgGalleryPoint3D, "3D 散佈點"},
    {&MsgGalleryRadar, "雷達"},
    {&MsgGalleryDonut, "環圈"},
    {&MsgCursor, "游標"},
    {&MsgGalleryBar3D, "3D 長條"},
    {&MsgGalleryBigCandle, "大 K 線"},
    {&MsgGalleryLinePoint, "折線點"},
    {&MsgGalleryHistogram, "直方圖"},
    {&MsgGalleryWaterFall, "瀑布"},
    {&MsgGalleryWindRose, "風玫瑰圖"},
    {&MsgGalleryClock, "時鐘"},
    {&MsgGalleryColorGrid, "色彩網格"},
    {&MsgGalleryBoxPlot, "盒鬚圖"},
    {&MsgGalleryHorizBoxPlot, "水平\r盒鬚圖"},
    {&MsgGalleryBarJoin, "連接長條"},
    {&MsgGallerySmith, "史密斯圖"},
    {&MsgGalleryPyramid, "金字塔"},
    {&MsgGalleryMap, "地圖"},
    {&MsgPolynomialDegreeRange, "多項式次數必須介於 1 和 20 之間"},
    {&MsgAnswerVectorIndexRange, "解向量索引必須介於 1 和 %d 之間"},
    {&MsgCannotProcessFitting, "無法進行擬合"},
    {&MsgPeriodNegative, "週期必須 >= 0"},
    {&MsgExpAverageWeightRange, "ExpAverage 權重必須介於 0 和 1 之間"},
    {&MsgGalleryErrorBar, "誤差線"},
    {&MsgGalleryError, "誤差"},
    {&MsgGalleryHighLow, "高低"},
    {&MsgFunctionMomentum, "動量"},
    {&MsgFunctionMomentumDivision, "動量\r比率"},
    {&MsgFunctionExpAverage, "指數\r平均"},
    {&MsgFunctionMovingAverage, "移動\r平均"},
    {&MsgFunctionExpMovingAverage, "指數移動\r平均"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "曲線擬合"},
    {&MsgFunctionTrend, "趨勢"},
    {&MsgFunctionExpTrend, "指數\r趨勢"},
    {&MsgFunctionLogTrend, "對數\r趨勢"},
    {&MsgFunctionCumulative, "累計"},
    {&MsgFunctionStdDeviation, "標準\r差"},
    {&MsgFunctionBollinger, "布林\r通道"},
    {&MsgFunctionRMS, "均方\r根"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "隨機指標"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "計數"},
    {&MsgOpenChartFile, "開啟 Plotvane..."},
    {&MsgSaveChartFile, "儲存 Plotvane..."},
    {&MsgChartFilesDescription, "Plotvane Qen 檔案"},
    {&MsgGalleryPageOther, "其他"},
    {&MsgGalleryPageStats, "統計"},
    {&MsgSeriesEditorFormNotFound, "找不到系列編輯器表單：%s"},
    {&MsgValueListDate, "日期"},
    {&MsgValueListOpen, "開盤"},
    {&MsgValueListHigh, "最高"},
    {&MsgValueListLow, "最低"},
    {&MsgValueListClose, "收盤"},
    {&MsgValueListOffset, "位移"},
    {&MsgValueListStdError, "標準誤差"},
    {&MsgGalleryGrid3D, "3D 網格"},
    {&MsgBezierPointsInvalid, "貝茲點數應 > 1"},
    {&MsgCommanderNormal, "正常"},
    {&MsgCommanderEdit, "編輯"},
    {&MsgCommanderPrint, "列印"},
    {&MsgCommanderCopy, "複製"},
    {&MsgCommanderSave, "儲存"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "旋轉：%d° 仰角：%d°"},
    {&MsgCommanderRotate, "旋轉"},
    {&MsgCommanderOffsetStatus, "水平位移：%d 垂直位移：%d"},
    {&MsgCommanderMove, "移動"},
    {&MsgCommanderZoomStatus, "縮放：%d %%"},
    {&MsgCommanderZoom, "縮放"},
    {&MsgCommanderDepthStatus, "3D：%d %%"},
    {&MsgCommanderDepth, "深度"},
    {&MsgCommanderChart, "圖表"},
    {&MsgCommanderPanel, "面板"},
    {&MsgCommanderDragRotate, "拖曳 %s 以旋轉"},
    {&MsgCommanderDragMove, "拖曳 %s 以移動"},
    {&MsgCommanderDragZoom, "拖曳 %s 以縮放"},
    {&MsgCommanderDragDepth, "拖曳 %s 以調整 3D 深度"},
    {&MsgCommanderDragZoomScroll, "按住左鍵拖曳以縮放，按住右鍵拖曳以捲動"},
    {&MsgCommanderDragPieSlice, "拖曳圓餅圖扇區即可將其分離"},
    {&MsgCommanderSliceStatus, "扇區：%d 分離：%d %%"},
    {&MsgTriSurfacePointsMinimum, "點數必須 >= 4"},
    {&MsgTriSurfaceColinear, "所有資料點共線"},
    {&MsgTriSurfaceSimilarPoints, "有相近的點，無法執行"},
    {&MsgGalleryTriSurface, "三角曲面"},
    {&MsgAllSeries, "所有系列"},
    {&MsgEditMenu, "編輯"},
    {&MsgGalleryPageFinancial, "財務"},
    {&MsgToolCursor, "游標"},
    {&MsgToolDragMarks, "拖曳標記"},
    {&MsgToolAxisArrows, "座標軸箭頭"},
    {&MsgToolDrawLine, "畫線"},
    {&MsgToolNearestPoint, "最近點"},
    {&MsgToolColorBand, "色帶"},
    {&MsgToolColorLine, "色線"},
    {&MsgToolRotate, "旋轉"},
    {&MsgToolImage, "影像"},
    {&MsgToolMarkTips, "標記提示"},
    {&MsgToolAnnotation, "註解"},
    {&MsgCannotDeleteAncestor, "無法刪除上層物件"},
    {&MsgLoadMenu, "載入..."},
    {&MsgChartCaption, "圖表"},
    {&MsgChartSeriesCaption, "圖表系列"},
    {&MsgAction3DCaption, "3D(&3)"},
    {&MsgAction3DHint, "切換 2D / 3D"},
    {&MsgActionActiveCaption, "啟用(&A)"},
    {&MsgActionActiveHint, "顯示/隱藏系列"},
    {&MsgActionEditHint, "編輯圖表"},
    {&MsgActionEditCaption, "編輯(&E)..."},
    {&MsgActionCopyHint, "複製到剪貼簿"},
    {&MsgActionCopyCaption, "複製(&C)"},
    {&MsgActionPrintHint, "預覽列印圖表"},
    {&MsgActionPrintCaption, "列印(&P)..."},
    {&MsgActionAxesHint, "顯示/隱藏座標軸"},
    {&MsgActionAxesCaption, "座標軸(&X)"},
    {&MsgActionGridsHint, "顯示/隱藏格線"},
    {&MsgActionGridsCaption, "格線(&G)"},
    {&MsgActionLegendHint, "顯示/隱藏圖例"},
    {&MsgActionLegendCaption, "圖例(&L)"},
    {&MsgActionEditSeriesHint, "編輯系列"},
    {&MsgActionMarksHint, "顯示/隱藏系列標記"},
    {&MsgActionMarksCaption, "標記(&M)"},
    {&MsgActionSaveHint, "儲存圖表"},
    {&MsgActionSaveCaption, "儲存(&S)..."},
    {&MsgSubGalleryBar, "長條"},
    {&MsgSubGalleryNoOpen, "無開盤價"},
    {&MsgSubGalleryNoClose, "無收盤價"},
    {&MsgSubGalleryNoHigh, "無最高價"},
    {&MsgSubGalleryNoLow, "無最低價"},
    {&MsgSubGalleryColorRange, "色彩範圍"},
    {&MsgSubGalleryWireframe, "線框"},
    {&MsgSubGalleryDotFrame, "點線框"},
    {&MsgSubGalleryPositions, "位置"},
    {&MsgSubGalleryNoGrid, "無格線"},
    {&MsgSubGalleryNoPoint, "無點"},
    {&MsgSubGalleryNoLine, "無線條"},
    {&MsgSubGalleryLabels, "標籤"},
    {&MsgSubGalleryNoCircle, "無圓"},
    {&MsgSubGalleryLines, "線條"},
    {&MsgSubGalleryBorder, "框線"},
    {&MsgValueListResistance, "電阻"},
    {&MsgValueListReactance, "電抗"},
    {&MsgColumn, "欄"},
    {&MsgSeparator, "分隔符號"},
    {&MsgFunnelSegment, "區段 "},
    {&MsgGalleryFunnel, "漏斗"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "超出配額"},
    {&MsgFunnelWithinQuota, " 以內低於配額"},
    {&MsgFunnelBelowQuota, " 以上低於配額"},
    {&MsgGalleryCalendar, "日曆"},
    {&MsgGalleryDeltaPoint, "增量點"},
    {&MsgGalleryImagePoint, "影像點"},
    {&MsgGalleryImageBar, "影像長條"},
    {&MsgTextFieldIndexInvalid, "SeriesText：欄位索引應大於零。"},
    {&MsgSubGalleryOrigin, "原點"},
    {&MsgSubGalleryTransparency, "透明度"},
    {&MsgBox, "盒"},
    {&MsgExtremeOutliers, "極端離群值"},
    {&MsgMildOutliers, "輕度離群值"},
    {&MsgToolPageNumber, "頁碼"},
    {&MsgTextFileSource, "文字檔案"},
    {&MsgToolDragPoint, "拖曳點"},
    {&MsgValueListOpportunity, "商機值"},
    {&MsgValueListQuote, "報價值"},
    {&MsgFunctionSmoothing, "平滑"},
    {&MsgFunctionCrossPoints, "交叉點"},
    {&MsgToolGridTranspose, "3D 網格轉置"},
    {&MsgFunctionCompression, "壓縮"},
    {&MsgToolExtraLegend, "額外圖例"},
    {&MsgFunctionCLV, "收盤位置\r值"},
    {&MsgFunctionOBV, "能量\r潮"},
    {&MsgFunctionCCI, "商品通道\r指數"},
    {&MsgFunctionPVO, "成交量\r擺盪指標"},
    {&MsgToolSeriesAnimation, "系列動畫"},
    {&MsgGalleryPointFigure, "點數圖"},
    {&MsgUp, "上"},
    {&MsgDown, "下"},
    {&MsgToolGanttDrag, "甘特圖拖曳"},
    {&MsgXmlFileSource, "XML 檔案"},
    {&MsgToolGridBand, "格線條帶工具"},
    {&MsgFunctionPerformance, "績效"},
    {&MsgGalleryGauge, "儀表"},
    {&MsgGalleryPageGauges, "儀表"},
    {&MsgValueListEndZ, "結束 Z"},
    {&MsgGalleryVector3D, "3D 向量"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "塔狀"},
    {&MsgSubGallerySingleColor, "單色"},
    {&MsgSubGalleryCover, "頂蓋"},
    {&MsgSubGalleryCone, "圓錐"},
    {&MsgConnection, "連線(&C)："},
    {&MsgToolPieSlices, "圓餅圖扇區"},
};

}  // namespace

// Both tables sit in an unnamed namespace, so no other translation unit can name them, and this
// expansion, placed after them in the same one, is the only thing here that can hand them on. The
// argument Chinese is also the prefix of ChineseTableText and ChineseMessages; keep the three
// names in step when renaming or when copying this layout for another language. The tables are
// plain narrow literals with non-ASCII text, so the bytes they hold depend on the source and
// execution character sets the compiler is told to use; saving the file in a different encoding
// can change the displayed text without any compile error.
PLOTVANE_DEFINE_LANGUAGE(Chinese, true, false)
