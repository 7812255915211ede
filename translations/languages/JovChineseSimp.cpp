/*
 * Supplies the Simplified Chinese wording for the charting library's interface, as two constant
 * tables and one macro line that defines the language from them. The first table is a single raw
 * string with one KEY=Translation pair per line, found by the upper-case English text. The second
 * pairs the address of a message variable with its Chinese text, so it doesn't depend on the
 * English wording. Both tables are private to this source file, so the closing macro has to follow
 * them here. Some words stand in both tables, such as COPY and MsgCopy, and rewording one leaves
 * the other unchanged.
 */
#include "JovChineseSimp.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char ChineseSimpTableText[] = R"TABLE((NONE)=（无）
2D=2D
3 DIMENSIONS=三维
3D=3D
3D %=3D %
< BACK=< 上一步
ABOVE=上方
ACTIVE=启用
ACUMULATE=累积
ADD=添加
ADJUST FRAME=调整框线
ALIAS=别名
ALIGNMENT=对齐
ALL=全部
ALL POINTS=所有点
ALL SERIES VISIBLE=所有系列可见
ALLOW=允许
ALLOW DRAG=允许拖动
ALLOW MOVE=允许移动
ALLOW RESIZE=允许调整大小
ALLOW SCROLL=允许滚动
AMBIENT LIGHT=环境光
ANGLE=角度
ANGLE INCREMENT=角度增量
ANIMATED=动画
APPLY=应用
ARABIC=阿拉伯语
AREA=面积
AREA LINES=面积线
ARROW=箭头
ARROW HEAD=箭头头部
ARROW HEIGHT=箭头高度
ARROW WIDTH=箭头宽度
ARROWS=箭头
AS BITMAP=作为位图
ASCENDING=升序
AT LABELS ONLY=仅在标签处
AUTO=自动
AUTO MARK POSITION=自动调整标记位置
AUTOMATIC=自动
AVAILABLE=可用
AVAILABLE LANGUAGES=可用语言
AVERAGE=平均值
AVG=平均
AXES=坐标轴
AXIS=坐标轴
AXIS CENTER=坐标轴中心
AXIS INCREMENT=坐标轴增量
AXIS MAXIMUM=坐标轴最大值
AXIS MAXIMUM AND MINIMUM=坐标轴最大值和最小值
AXIS MINIMUM=坐标轴最小值
AXIS ORIGIN=坐标轴原点
BACK=背景墙
BACK DIAG. SMALL=小反斜线
BACK DIAGONAL=反斜线
BACK IMAGE=背景图像
BACKGROUND=背景
BALANCE=平衡
BAND 1=条带 1
BAND 2=条带 2
BAR=柱形
BAR SIDE MARGINS=柱形两侧边距
BEHIND=后面
BELOW=下方
BELOW %=低于 %
BELOW VALUE=低于值
BEVEL=斜面
BEVEL INNER=内斜面
BEVEL OUTER=外斜面
BI-MONTHLY=每两月
BINARY=二进制
BORDER=边框
BORDER EDITOR=边框编辑器
BORDERS=边框
BOTH=两者
BOTTOM=底部
BOTTOM TOP=从下到上
BOX PLOT=箱线图
BOX SIZE=方格大小
BRAZILIAN=巴西葡萄牙语
BROWSE=浏览
BRUSH=画刷
BUBBLE=气泡
BUTTON=按钮
C=C
C LABELS=C 标签
C PEN=C 画笔
CALC=计算
CALCULATE USING=计算依据
CALCULATION=计算结果
CALLOUT=引出线
CANCEL=取消
CANDLE=K 线
CANDLE WIDTH=K 线宽度
CASE SENSITIVE=区分大小写
CATALAN=加泰罗尼亚语
CENTER=居中
CENTERED=居中
CHANGE=更改
CHART=图表
CHART FROM TEMPLATE (*.JOV FILE)=基于模板的图表（*.jov 文件）
CHART PREVIEW=图表预览
CHART TOOLS GALLERY=图表工具库
CHECK BOXES=复选框
CHINESE SIMP.=简体中文
CHINESE TRAD.=繁体中文
CHOOSE A LANGUAGE=选择语言
CHOOSE THE DESIRED CHART TYPE=选择所需的图表类型
CIRCLE=圆
CIRCLED=正圆
CLICK=单击
CLICKABLE=可单击
CLIP POINTS=裁剪点
CLIPPED=裁剪
CLOCK=时钟
CLOCKWISE=顺时针
CLONE=克隆
CLOSE=关闭
CLOSE CIRCLE=闭合圆
COLON=冒号
COLOR=颜色
COLOR EACH=每点着色
COLOR EACH LINE=每条线着色
COLORS=颜色
COMMA=逗号
COMMANDER TEXT HINTS=命令栏文字提示
COMPLETE R.M.S.=完整均方根
CONE=圆锥
CONFIGURE PLOTVANE COMMANDER=配置 Plotvane 命令栏
CONNECTING LINES=连接线
CONSTANT=常数
CONTINUOUS=连续
COPY=复制
COUNT=计数
COVER=盖顶
CROSS=十字
CROSS SMALL=小十字
CUBE=立方体
CURRENT PAGE LEGEND=当前页图例
CURSOR=光标
CUSTOM=自定义
CYLINDER=圆柱
DAILY (NONE)=每日（无）
DANISH=丹麦语
DARK 3D=深色 3D
DARK BAR 3D SIDES=柱形 3D 侧面变暗
DARK BORDER=深色边框
DASH=划线
DASH DOT=点划线
DASH DOT DOT=双点划线
DATA=数据
DATA SOURCE=数据源
DATABASE CHART=数据库图表
DATASET=数据集
DATE=日期
DATETIME=日期时间
DATETIME PERIOD=日期时间周期
DAY=日
DAYS=天
DEFAULT=默认
DEFAULT ALIGNMENT=默认对齐
DEFAULT BORDER=默认边框
DEFAULT COLOR=默认颜色
DELAY=延迟
DELETE=删除
DELETE ROW=删除行
DELIMITER=分隔符
DEPTH=深度
DESCENDING=降序
DESIRED INCREMENT=所需增量
DETAIL=细节
DEVIATION=偏差
DIAG. CROSS SMALL=小斜十字
DIAG. SMALL=小斜线
DIAGONAL=斜线
DIAGONAL CROSS=斜十字
DIAMOND=菱形
DIF. LIMIT=差值限度
DIRECTION=方向
DISTANCE=距离
DIVIDING LINES=分隔线
DOT=点线
DOTFRAME=点线框
DOWN=下
DOWN CLOSE=下跌收盘
DOWN TRIANGLE=倒三角形
DRAG IMAGE=拖动图像
DRAG REPAINT=拖动时重绘
DRAG STYLE=拖动样式
DRAW 3D=绘制 3D
DRAW ALL=全部绘制
DRAW BEHIND=在后面绘制
DRAW EVERY=绘制间隔
DRAW LINE=画线
DRAW STYLE=绘制样式
DRAWING MODE=绘图模式
DUTCH=荷兰语
E=E
EDIT=编辑
EDIT LEGEND=编辑图例
ELEVATION=仰角
ELLIPSE=椭圆
ENABLE DRAWING=启用绘制
ENABLE PIE EXPLODING=启用饼图分离
ENABLE SELECT=启用选择
END=结束
END %=结束 %
END POINT=终点
END VALUE=结束值
ENGLISH=英语
ENTER DATE=输入日期
ENTER TIME=输入时间
ERROR=误差
ERROR WIDTH=误差宽度
EVERY NUMBER OF POINTS=按点数
EVERY RANGE=按范围
EXACT DATE TIME=精确日期时间
EXCEL=Excel
EXECUTE !=执行！
EXP. LINE=指数线
EXPLODE=分离
EXPLODE BIGGEST=分离最大扇区
EXPONENTIAL=指数
EXPORT=导出
EXPORT DIALOG=导出
EXTENDED=扩展
FACTOR=系数
FAST LINE=快速折线
FIELDS=字段
FIFTEEN MINUTES=十五分钟
FIFTEEN SECONDS=十五秒
FILE=文件
FILE SIZE=文件大小
FILL 10%=填充 10%
FILL 20%=填充 20%
FILL 40%=填充 40%
FILL 60%=填充 60%
FILL 80%=填充 80%
FINANCIAL=金融
FINNISH=芬兰语
FIRST=第一个
FIVE MINUTES=五分钟
FIVE SECONDS=五秒
FLAT=平面
FOCUS=突出
FOLLOW MOUSE=跟随鼠标
FONT=字体
FONT 3D DEPTH=字体 3D 深度
FONT OUTLINES=字体轮廓
FONT SERIES COLOR=字体使用系列颜色
FOOT=脚注
FORMAT=格式
FORMATS=格式
FOUR MONTHS=四个月
FRAME=框线
FRENCH=法语
FROM BOTTOM LEFT=从左下
FROM CENTER=从中心
FROM TOP LEFT=从左上
FULL REPAINT=完全重绘
FUNCTION=函数
FUNCTIONS=函数
GALICIAN=加利西亚语
GALLERY=图库
GANTT=甘特图
GENERAL=常规
GERMAN=德语
GLOBAL=全局
GRADIENT=渐变
GRADIENT EDITOR=渐变编辑器
GRAY SCALE=灰度
GRID=网格线
GRID 3D=3D 网格
GRID 3D SERIES=3D 网格系列
GRID SIZE=网格大小
GROUP=分组
GROUP BY=分组依据
GROUP SLICES=合并扇区
HALF MONTH=半月
HEAD=头部
HEADER=标题行
HEBREW=希伯来语
HEIGHT=高度
HEIGHT 3D=3D 高度
HELP=帮助
HIGH=最高
HIGH-LOW=高低
HISTOGRAM=直方图
HOLE %=内径 %
HORIZ=水平
HORIZ. LINE=水平线
HORIZ. OFFSET=水平偏移
HORIZ. SIZE=水平大小
HORIZ. SMALL=小水平线
HORIZONTAL=水平
HORIZONTAL AREA=水平面积
HORIZONTAL AXIS=水平坐标轴
HORIZONTAL BAR=水平条形
HORIZONTAL LINE=水平折线
HOUR=小时
HOURS=小时
HTML TABLE=HTML 表格
HUNGARIAN=匈牙利语
IGNORE NULLS=忽略空值
IMAG. SYMBOL=虚部符号
IMAGE=图像
INCLUDE=包括
INCLUDE NULL VALUES=包括空值
INCLUDE SERIES DATA=包括系列数据
INCREMENT=增量
INDONESIAN=印度尼西亚语
INFLATE MARGINS=扩大边距
INNER=内部
INSERT=插入
INSIDE=内侧
INTENSITY=强度
INTER-CHAR SPACING=字符间距
INTERPOLATE=插值
INVERT. PYRAMID=倒金字塔
INVERT. TRIANGLE=反向三角形
INVERTED=反转
INVERTED SCROLL=反向滚动
IRREGULAR=不规则
ITALIAN=意大利语
JAPANESE=日语
JOIN=连接
JOVFONT EDITOR=字体编辑器
JOVOPENGL EDITOR=OpenGL 编辑器
JOVPREVIEW EDITOR=预览编辑器
KEEP ASPECT RATIO=保持纵横比
KOREAN=韩语
LABEL=标签
LABEL AND PERCENT=标签和百分比
LABEL AND PERCENT TOTAL=标签和总百分比
LABEL AND VALUE=标签和值
LABEL ON AXIS=坐标轴上的标签
LABELS=标签
LANDSCAPE=横向
LAST=最后一个
LAST VALUES=最后的值
LEFT=左
LEFT AND RIGHT=左和右
LEFT BOTTOM=左下
LEFT PERCENT=左侧百分比
LEFT RIGHT=从左到右
LEFT TOP=左上
LEFT TRIANGLE=左三角形
LEFT VALUE=左侧值
LEGEND=图例
LEGEND EVERY=图例间隔
LEGEND STYLE=图例样式
LEN=长度
LENGTH=长度
LEVEL=级别
LEVELS=级别
LEVELS POSITION=级别位置
LIGHT 0=光源 0
LIGHT 1=光源 1
LIGHT 2=光源 2
LINE=线条
LINE MODE=线条模式
LINES=线条
LOAD=加载
LOG BASE=对数底
LOGARITHMIC=对数
LOW=最低
LOWER=下轨
LOWERED=凹下
MACD=MACD
MANUAL=手动
MARGIN=边距
MARGINS=边距
MARGINS (%)=边距（%）
MARK=标记
MARKS=标记
MAXIMUM=最大值
MEDIAN=中位数
MIDDLE=中间
MIN. SEPARATION %=最小间隔 %
MINIMUM=最小值
MINIMUM PIXELS=最少像素
MINOR=次刻度线
MINUTES=分钟
MONTH=月
MONTHLY=每月
MONTHS=月份
MORE=更多
MOUSE ACTION=鼠标操作
MOUSE BUTTON=鼠标按键
MOVE=移动
MSEC.=毫秒
MULTI LINE=多行
MULTI-LINE=多行
MULTIPLE AREAS=多面积
MULTIPLE BAR=多柱形
NATIVE=原生格式
NEW=新建
NEXT=下一个
NEXT >=下一步 >
NO LIMIT DRAG=无限制拖动
NO MIDDLE=无中间色
NON DATABASE CHART=非数据库图表
NONE=无
NORMAL=普通
NORWEGIAN=挪威语
NOTHING=不显示
NUM. POINTS=点数
NUMBER=数字
NUMBER OF HEADER LINES=标题行数
NUMBER OF POINTS=点数
NUMBER OF SAMPLE VALUES=示例值个数
OF=的
OFFSET=偏移
OFFSET %=偏移 %
OK=确定
ONE DAY=一天
ONE HOUR=一小时
ONE MILLISECOND=一毫秒
ONE MINUTE=一分钟
ONE MONTH=一个月
ONE SECOND=一秒
ONE WEEK=一周
ONE YEAR=一年
OPEN CLOSE=开盘收盘
OPEN PLOTVANE TEMPLATE FILE FROM=从以下位置打开 Plotvane 模板文件
OPTIONS=选项
ORIENTATION=纸张方向
ORIGIN=原点
ORTHOGONAL=正交
OTHER=其他
OTHER SIDE=另一侧
OUTLINE=轮廓
OUTLINE GRADIENT=轮廓渐变
OVERLAP=重叠
PAGING=分页
PALE=淡色
PALETTE=调色板
PANEL=面板
PANEL EDITOR=面板编辑器
PATTERN=图案
PATTERN COLOR EDITOR=图案颜色编辑器
PATTERNS=图案
PEN=画笔
PERCENT=百分比
PERCENT TOTAL=总百分比
PERCENTAGE=百分比
PERCENTS=百分比
PERIOD=周期
PERIOD 1=周期 1
PERIOD 2=周期 2
PERIOD 3=周期 3
PERSISTENT=保持显示
PERSPECTIVE=透视
PICTURE=图片
PIE=饼图
PIE SERIES=饼图系列
PIXELS=像素
PLAIN=纯文本
PLOTVANE GALLERY=Plotvane 图库
PLOTVANE PRINT PREVIEW=Plotvane 打印预览
PLOTVANE QEN GALLERY=Plotvane Qen 图库
PLOTVANE WIZARD=Plotvane 向导
POINT=点
POINT  FIGURE=点数图
POINT COLORS=点颜色
POINT INDEX=点索引
POINT LABELS=点标签
POINTER=指针
POINTS=点
POINTS PER PAGE=每页点数
POLAR=极坐标
POLISH=波兰语
PORTRAIT=纵向
PORTUGUESE=葡萄牙语
POSITION=位置
POSITION %=位置 %
POSITION OFFSET %=位置偏移 %
POST=提交
PREVIEW=预览
PRINT=打印
PRINT PREVIEW=打印预览
PRINTER=打印机
PRIOR=上一个
PROPORTIONAL=按比例
PYRAMID=金字塔
QUARTER=季度
QUARTERLY=每季度
R LABELS=R 标签
R PEN=R 画笔
RADIAL=径向
RADIAL OFFSET=径向偏移
RADIUS=半径
RADIUS INCREMENT=半径增量
RAISED=凸起
RANDOM=随机
RANGE=范围
RECT. GRADIENT=矩形渐变
RECTANGLE=矩形
REMOVE CUSTOM COLORS=移除自定义颜色
RESET MARGINS=重置边距
RESET POSITIONS=重置位置
RESIZE CHART=调整图表大小
RESIZE PIXELS TOLERANCE=调整大小像素容差
REVERSAL AMOUNT=反转格数
RIGHT=右
RIGHT BOTTOM=右下
RIGHT LEFT=从右到左
RIGHT PERCENT=右侧百分比
RIGHT TOP=右上
RIGHT TRIANGLE=右三角形
RIGHT VALUE=右侧值
ROMAN=罗马数字
ROTATED=旋转
ROTATION=旋转角
ROUND=圆形
ROUND BORDER=圆角边框
ROUND FIRST=先取整
ROUND FRAME=圆角框线
ROUND RECTANGLE=圆角矩形
RUSSIAN=俄语
SAVE=保存
SCALE LAST PAGE=缩放最后一页
SCALES=刻度
SCROLL=滚动
SECONDS=秒
SELECT A CHART STYLE=选择图表样式
SELECT A DATABASE TABLE=选择数据库表
SELECT A TEXT LABELS FIELD=选择文本标签字段
SELECT THE DESIRED FIELDS TO CHART=选择要绘制的字段
SELECTED=已选
SELF STACK=自堆积
SEND=发送
SEPARATION=间隔
SEPARATOR=分隔符
SERIES=系列
SERIES DATASOURCE TEXT EDITOR=系列文本数据源编辑器
SERIES NAMES=系列名称
SERIES VALUES=系列值
SETUP=设置
SHADOW=阴影
SHADOW EDITOR=阴影编辑器
SHAPE=形状
SHAPES=形状
SHININESS=光泽度
SHOW CLOSE=显示收盘
SHOW COLORS=显示颜色
SHOW IMAGE=显示图像
SHOW IN LEGEND=在图例中显示
SHOW LABELS=显示标签
SHOW LEGEND=显示图例
SHOW MARKS=显示标记
SHOW MONTHS=显示月份
SHOW NEXT BUTTON=显示下一个按钮
SHOW OPEN=显示开盘
SHOW PAGE NUMBER=显示页码
SHOW PREVIOUS BUTTON=显示上一个按钮
SHOW TODAY=显示今天
SHOW WEEKDAYS=显示星期
SHOW X VALUES=显示 X 值
SIDE=并列
SIDE ALL=全部并列
SIDE BRUSH=侧面画刷
SIDE LINES=侧线
SINGLE=单色
SIX HOURS=六小时
SIX MONTHS=六个月
SIZE=大小
SIZE %=大小 %
SLOVENE=斯洛文尼亚语
SMALL DOT=小圆点
SMITH=史密斯图
SMOOTH=平滑
SMOOTH PALETTE=平滑调色板
SMOOTH SHADING=平滑着色
SNAP=吸附
SOLID=实线
SORT=排序
SORT BY=排序依据
SOURCE=源
SOURCE SERIES=源系列
SPACE=空格
SPANISH=西班牙语
SQLITE=SQLite
SQUARE=正方形
SQUARED=方形
STACK=堆积
STACK 100%=100% 堆积
STACK GROUP=堆积组
STACKED=堆积式
STACKED 100%=100% 堆积式
STAIRS=阶梯
STANDARD=标准
STAR=星形
START=开始
START %=开始 %
START AT MIN. VALUE=从最小值开始
START VALUE=开始值
START X=开始 X
STATS=统计
STEP=步长
STEPS=步数
STICK=蜡烛
STRETCH=拉伸
STRONG=浓色
STYLE=样式
SUBFOOT=副脚注
SUBTITLE=副标题
SUM=求和
SUNDAY=星期日
SWAP=交换
SWEDISH=瑞典语
SYMBOLS=符号
T=T
TAB=制表符
TABLE=表格
TEN MINUTES=十分钟
TEN SECONDS=十秒
TEXT=文本
TEXT ALIGNMENT=文本对齐
TEXT SIZE=文本大小
TEXT STYLE=文本样式
THIRTY MINUTES=三十分钟
THIRTY SECONDS=三十秒
THREE DAYS=三天
THREE MONTHS=三个月
TICKS=刻度线
TILE=平铺
TILED=平铺
TIME=时间
TITLE=标题
TITLES=标题
TODAY=今天
TOOLS=工具
TOP=顶部
TOP AND BOTTOM=顶部和底部
TOP BOTTOM=从上到下
TOTAL ANGLE=总角度
TRAILING=最近
TRAILING DAYS=最近天数
TRANSPARENCY=透明度
TRANSPARENT=透明
TRANSPOSE NOW=立即转置
TRIANGLE=三角形
TURKISH=土耳其语
TWELVE HOURS=十二小时
TWO DAYS=两天
TWO HOURS=两小时
TWO MONTHS=两个月
UKRAINIAN=乌克兰语
UNITS=单位
UP=上
UP CLOSE=上涨收盘
UPPER=上轨
UPPERCASE=大写
USE ORIGIN=使用原点
USE PALETTE MINIMUM=使用调色板最小值
VALUE=值
VALUE SOURCE=值来源
VALUES=值
VALUES FORMAT=值格式
VERT=垂直
VERT. OFFSET=垂直偏移
VERT. SIZE=垂直大小
VERT. SPACING=垂直间距
VERTICAL=垂直
VERTICAL AXIS=垂直坐标轴
VERTICAL LINE=垂直线
VERTICAL POSITION=垂直位置
VERTICAL SMALL=小垂直线
VIEW MARGINS=显示边距
VISIBLE=可见
VISIBLE WALLS=显示墙面
VOLUME=成交量
VOLUME SERIES=成交量系列
WALLS=墙面
WEB URL=网址
WEEK=周
WEEKDAY=星期几
WEEKDAYS=星期
WEEKLY=每周
WEIGHT=权重
WEIGHTED=加权
WEIGHTED BY INDEX=按索引加权
WHISKER=须线
WIDTH=宽度
WIDTH %=宽度 %
WIDTH UNITS=宽度单位
WIND ROSE=风玫瑰图
WIREFRAME=线框
WITHIN=区间内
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
ZIG ZAG=锯齿
ZOOM=缩放
ZOOM TEXT=缩放文本
ENHANCED=增强型)TABLE";

// Each entry holds a variable's address, so it names the message itself whatever text that
// variable holds. Placeholders must keep the kind and order of the arguments: MsgPage given 2 and
// 5 reads "第 2 页，共 5 页", and %% prints one percent sign. An ampersand marks the shortcut letter,
// put in brackets after the Chinese as in "(&P)", and \r breaks a caption into two lines. In file
// filters the bars separate each description from its pattern, so their number matters. Entries
// such as "414" and "#,##0.###" are settings, not prose. No end marker closes the list, so its
// length must come from the array type.
const TLanguageMessage ChineseSimpMessages[] = {
    {&MsgLegalNotice, "版权所有 (c) 1995-2024 Plotvane 作者。"},
    {&MsgTest, "测试..."},
    {&MsgFirstLegendValueInvalid, "图例第一个值必须 > 0"},
    {&MsgLegendColorWidthInvalid, "图例颜色宽度必须 > 0%"},
    {&MsgNoParentChartForDataSource, "没有用于验证 DataSource 的 ParentChart"},
    {&MsgNoValidDataSource, "无效的 DataSource：%s"},
    {&MsgFillSampleValuesCount, "FillSampleValues 的 NumValues 必须 > 0"},
    {&MsgDateTimeAxisLogarithmic, "日期时间坐标轴不能为对数坐标轴"},
    {&MsgLogarithmicAxisNegative, "对数坐标轴的最小值和最大值应 >= 0"},
    {&MsgLabelsSeparationInvalid, "标签间隔 % 必须大于 0"},
    {&MsgAxisIncrementNegative, "坐标轴增量必须 >= 0"},
    {&MsgAxisMinimumAboveMaximum, "坐标轴最小值必须 <= 最大值"},
    {&MsgAxisMaximumBelowMinimum, "坐标轴最大值必须 >= 最小值"},
    {&MsgAxisLogarithmicBaseTooSmall, "坐标轴对数底应 >= 2"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage 必须 >= 0"},
    {&Msg3DPercentRange, "3D 效果百分比必须介于 %d 和 %d 之间"},
    {&MsgCircularSeriesDependences, "不允许系列之间循环依赖"},
    {&Msg16kColorsRequired, "需要 16k 或更多颜色才能获得更好的显示效果"},
    {&MsgPercentOfTotal, "%s（共 %s）"},
    {&MsgPercentOfTotalTwoLines, "%s\r（共 %s）"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "坐标轴标题"},
    {&MsgAxisLabels, "坐标轴标签"},
    {&MsgRefreshIntervalRange, "刷新间隔必须介于 0 和 60 之间"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart 不是本图表！"},
    {&MsgGalleryLine, "折线"},
    {&MsgGalleryPoint, "散点"},
    {&MsgGalleryArea, "面积"},
    {&MsgGalleryBar, "柱形"},
    {&MsgGalleryHorizontalBar, "水平\r条形"},
    {&MsgSubGalleryStack, "堆积"},
    {&MsgGalleryPie, "饼图"},
    {&MsgCircled, "正圆"},
    {&MsgGalleryFastLine, "快速折线"},
    {&MsgGalleryHorizontalLine, "水平\r折线"},
    {&MsgSampleCars, "汽车"},
    {&MsgSamplePhones, "电话"},
    {&MsgSampleTables, "桌子"},
    {&MsgSampleMonitors, "显示器"},
    {&MsgSampleLamps, "台灯"},
    {&MsgSampleKeyboards, "键盘"},
    {&MsgSampleBikes, "自行车"},
    {&MsgSampleChairs, "椅子"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "正在编辑 %s"},
    {&MsgGalleryPageStandard, "标准"},
    {&MsgGalleryPageExtended, "扩展"},
    {&MsgFunctions, "函数"},
    {&MsgEditChart, "编辑图表(&D)..."},
    {&MsgPrintPreviewMenu, "打印预览(&P)..."},
    {&MsgExportChart, "导出图表(&X)..."},
    {&MsgCustomAxes, "自定义坐标轴..."},
    {&MsgInvalidEditorClass, "%s：无效的编辑器类：%s"},
    {&MsgHasNoEditorDialog, "%s：没有编辑器对话框"},
    {&MsgGalleryArrow, "箭头"},
    {&MsgFinish, "完成(&F)"},
    {&MsgNextButton, "下一步(&N) >"},
    {&MsgGalleryGantt, "甘特图"},
    {&MsgSampleTaskDesign, "设计"},
    {&MsgSampleTaskPrototyping, "原型制作"},
    {&MsgSampleTaskDevelopment, "开发"},
    {&MsgSampleTaskSales, "销售"},
    {&MsgSampleTaskMarketing, "市场营销"},
    {&MsgSampleTaskTesting, "测试"},
    {&MsgSampleTaskManufac, "生产"},
    {&MsgSampleTaskDebugging, "调试"},
    {&MsgSampleTaskNewVersion, "新版本"},
    {&MsgSampleTaskBanking, "银行业务"},
    {&MsgChangeSeriesTitle, "更改系列标题"},
    {&MsgNewSeriesTitle, "新系列标题："},
    {&MsgDateTime, "日期时间"},
    {&MsgTopAxis, "顶部坐标轴"},
    {&MsgBottomAxis, "底部坐标轴"},
    {&MsgLeftAxis, "左坐标轴"},
    {&MsgRightAxis, "右坐标轴"},
    {&MsgDeleteQuery, "删除 %s？"},
    {&MsgDateTimeFormat, "日期时间格式(&M)："},
    {&MsgDefault, "默认："},
    {&MsgValuesFormat, "值格式(&M)："},
    {&MsgMaximum, "最大值"},
    {&MsgMinimum, "最小值"},
    {&MsgDesiredIncrement, "所需的 %s 增量"},
    {&MsgIncorrectValueReason, "值不正确。原因：%s"},
    {&MsgEnterDaysTimeHint, "输入 [天数] [hh:mm:ss]"},
    {&MsgApplyChanges, "应用更改？"},
    {&MsgSelectedSeries, "（所选系列）"},
    {&MsgRefreshData, "刷新数据(&R)"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "相加"},
    {&MsgFunctionSubtract, "相减"},
    {&MsgFunctionMultiply, "相乘"},
    {&MsgFunctionDivide, "相除"},
    {&MsgFunctionHigh, "最高"},
    {&MsgFunctionLow, "最低"},
    {&MsgFunctionAverage, "平均值"},
    {&MsgGalleryShape, "形状"},
    {&MsgGalleryBubble, "气泡"},
    {&MsgCopy, "复制"},
    {&MsgNone, "（无）"},
    {&MsgPrivateDeclarations, "{ 私有声明 }"},
    {&MsgPublicDeclarations, "{ 公共声明 }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "指针大小必须大于零"},
    {&MsgAboutMenu, "关于 Plotvane(&U)..."},
    {&MsgAdditional, "附加"},
    {&MsgDataControls, "数据控件"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "数据集"},
    {&MsgDatasetLabel, "数据集(&D)："},
    {&MsgSingleRecord, "单条记录"},
    {&MsgDataSource, "数据源(&D)："},
    {&MsgSummary, "汇总"},
    {&MsgFunctionPeriodNegative, "函数周期应 >= 0"},
    {&MsgBusiness, "商务"},
    {&MsgWizardTitle, "Plotvane 向导"},
    {&MsgClear, "清除(&R)"},
    {&MsgBrowse, "浏览(&R)..."},
    {&MsgConfirmCloseWizard, "确实要关闭 Plotvane 向导吗？"},
    {&MsgFieldNotFound, "字段 %s 不存在"},
    {&MsgDepthAxis, "深度坐标轴"},
    {&MsgOther, "其他"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "饼图"},
    {&MsgValueListBar, "柱形"},
    {&MsgValueListAngle, "角度"},
    {&MsgValueListStart, "开始"},
    {&MsgValueListEnd, "结束"},
    {&MsgValueListNextTask, "下一任务"},
    {&MsgValueListRadius, "半径"},
    {&MsgValueListEndX, "结束 X"},
    {&MsgValueListEndY, "结束 Y"},
    {&MsgLegend, "图例"},
    {&MsgTitle, "标题"},
    {&MsgFooter, "脚注"},
    {&MsgPeriod, "周期"},
    {&MsgPeriodRange, "周期范围"},
    {&MsgCalculateEvery, "%s 计算间隔："},
    {&MsgSmallDots, "小点线"},
    {&MsgInvalidChartFile, "*.jov 文件中的图表无效"},
    {&MsgWrongChartFileFormat, "*.jov 文件格式错误"},
    {&MsgEmptyChartFile, "*.jov 文件为空"},
    {&MsgChartAxes, "图表坐标轴"},
    {&MsgChartAxesPropertiesEvents, "图表坐标轴属性和事件"},
    {&MsgChartWalls, "图表墙面"},
    {&MsgChartWallsPropertiesEvents, "图表墙面属性和事件"},
    {&MsgChartTitles, "图表标题"},
    {&MsgChartTitlesPropertiesEvents, "图表标题属性和事件"},
    {&MsgChart3D, "图表 3D"},
    {&MsgChart3DPropertiesEvents, "图表 3D 属性和事件"},
    {&MsgCustom, "自定义"},
    {&MsgSeries, "系列"},
    {&MsgSeriesMenu, "系列..."},
    {&MsgPage, "第 %d 页，共 %d 页"},
    {&MsgBytes, "%d 字节"},
    {&MsgNavigatorHintFirst, "第一条"},
    {&MsgNavigatorHintPrior, "上一条"},
    {&MsgNavigatorHintNext, "下一条"},
    {&MsgNavigatorHintLast, "最后一条"},
    {&MsgNavigatorHintInsert, "插入"},
    {&MsgNavigatorHintDelete, "删除"},
    {&MsgNavigatorHintEdit, "编辑"},
    {&MsgNavigatorHintPost, "提交"},
    {&MsgNavigatorHintCancel, "取消"},
    {&MsgAll, "（全部）"},
    {&MsgIndex, "索引"},
    {&MsgText, "文本"},
    {&MsgExportAsBitmap, "位图(&B)"},
    {&MsgBitmapFilter, "位图 (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "图元文件(&M)"},
    {&MsgMetafileFilter, "增强型图元文件 (*.emf)|*.emf|图元文件 (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "导出格式中未设置 Panel 属性"},
    {&MsgSubGalleryNormal, "普通"},
    {&MsgSubGalleryNoBorder, "无边框"},
    {&MsgSubGalleryDotted, "点线"},
    {&MsgSubGalleryColors, "彩色"},
    {&MsgSubGalleryFilled, "填充"},
    {&MsgSubGalleryMarks, "标记"},
    {&MsgSubGalleryStairs, "阶梯"},
    {&MsgSubGalleryPoints, "点"},
    {&MsgSubGalleryHeight, "高度"},
    {&MsgSubGalleryHollow, "空心"},
    {&MsgSubGalleryPoint2D, "2D 点"},
    {&MsgSubGalleryTriangle, "三角形"},
    {&MsgSubGalleryStar, "星形"},
    {&MsgSubGalleryCircle, "圆"},
    {&MsgSubGalleryDownTri, "倒三角形"},
    {&MsgSubGalleryCross, "十字"},
    {&MsgSubGalleryDiamond, "菱形"},
    {&MsgSubGalleryNoLines, "无线条"},
    {&MsgSubGalleryStack100Percent, "100% 堆积"},
    {&MsgSubGalleryPyramid, "金字塔"},
    {&MsgSubGalleryEllipse, "椭圆"},
    {&MsgSubGalleryInvPyramid, "倒金字塔"},
    {&MsgSubGallerySides, "并列"},
    {&MsgSubGallerySideAll, "全部并列"},
    {&MsgSubGalleryPatterns, "图案"},
    {&MsgSubGalleryExploded, "分离"},
    {&MsgSubGalleryShadow, "阴影"},
    {&MsgSubGallerySemiPie, "半饼图"},
    {&MsgSubGalleryRectangle, "矩形"},
    {&MsgSubGalleryVertLine, "垂直线"},
    {&MsgSubGalleryHorizLine, "水平线"},
    {&MsgSubGalleryLine, "线条"},
    {&MsgSubGalleryCube, "立方体"},
    {&MsgSubGalleryDiagCross, "斜十字"},
    {&MsgTempFolderNotFound, "找不到临时文件夹"},
    {&MsgTempFileNotCreated, "无法创建临时文件"},
    {&MsgMailMapiError, "无法通过电子邮件发送 Plotvane。MAPI 错误：%d"},
    {&MsgSeriesDeleteOutOfBounds, "删除系列数据：ValueIndex %d 超出范围（0 到 %d）。"},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "未选择系列"},
    {&MsgDownloadChartError, "错误代码：%d，从 URL 下载图表时出错：%s"},
    {&MsgDownloadSeriesDataError, "错误代码：%d，从 URL 下载系列数据时出错：%s"},
    {&MsgExportAsJpeg, "JPEG(&J)"},
    {&MsgJpegFilter, "JPEG 文件 (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "GIF(&G)"},
    {&MsgGifFilter, "GIF 文件 (*.gif)|*.gif"},
    {&MsgExportAsPng, "PNG(&P)"},
    {&MsgPngFilter, "PNG 文件 (*.png)|*.png"},
    {&MsgExportAsPcx, "PCX(&X)"},
    {&MsgPcxFilter, "PCX 文件 (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "VML (HTM)(&V)"},
    {&MsgVmlFilter, "VML 文件 (*.htm)|*.htm"},
    {&MsgLanguage, "语言(&L)..."},
    {&MsgSubGalleryGradient, "渐变"},
    {&MsgConfirmSave, "是否保存 %s？"},
    {&MsgProperty, "属性"},
    {&MsgValue, "值"},
    {&MsgYes, "是"},
    {&MsgNo, "否"},
    {&MsgImage, "（图像）"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "无法从 %s 导入 Plotvane"},
    {&MsgPrintPreviewCommand, "打印预览(&P)..."},
    {&MsgExport, "导出(&X)..."},
    {&MsgImport, "导入(&I)..."},
    {&MsgHelp, "帮助(&H)..."},
    {&MsgAboutCommand, "关于 Plotvane(&A)..."},
    {&MsgDownloadError, "Plotvane：错误代码：%d，下载时出错：%s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane DataSource 不是 Series 或 RecordSet"},
    {&MsgInvalidSeriesType, "系列类型无效"},
    {&MsgInvalidAxisType, "坐标轴类型无效"},
    {&MsgConfirmDelete, "确实要删除 %s 吗？"},
    {&MsgNoDefaultPrinter, "未安装默认打印机。"},
    {&MsgPictureNotValid, "图片无效"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "PDF(&D)"},
    {&MsgPdfFilter, "PDF 文件 (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "PostScript"},
    {&MsgPostScriptFilter, "PostScript 文件 (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "水平\r面积"},
    {&MsgSubGallerySelfStacked, "自堆积"},
    {&MsgSubGalleryDarkBorder, "深色边框"},
    {&MsgSelectDatabaseFolder, "选择数据库文件夹"},
    {&MsgAlias, "别名(&A)："},
    {&MsgGalleryPolar, "极坐标"},
    {&MsgGalleryCandle, "K 线"},
    {&MsgGalleryVolume, "成交量"},
    {&MsgGallerySurface, "曲面"},
    {&MsgGalleryContour, "等值线"},
    {&MsgGalleryBezier, "贝塞尔"},
    {&MsgGalleryPoint3D, "3D 散点"},
    {&MsgGalleryRadar, "雷达"},
    {&MsgGalleryDonut, "圆环"},
    {&MsgCursor, "光标"},
    {&MsgGalleryBar3D, "3D 柱形"},
    {&MsgGalleryBigCandle, "大 K 线"},
    {&MsgGalleryLinePoint, "折线点"},
    {&MsgGalleryHistogram, "直方图"},
    {&MsgGalleryWaterFall, "瀑布"},
    {&MsgGalleryWindRose, "风玫瑰图"},
    {&MsgGalleryClock, "时钟"},
    {&MsgGalleryColorGrid, "颜色网格"},
    {&MsgGalleryBoxPlot, "箱线图"},
    {&MsgGalleryHorizBoxPlot, "水平\r箱线图"},
    {&MsgGalleryBarJoin, "连接柱形"},
    {&MsgGallerySmith, "史密斯图"},
    {&MsgGalleryPyramid, "金字塔"},
    {&MsgGalleryMap, "地图"},
    {&MsgPolynomialDegreeRange, "多项式次数必须介于 1 和 20 之间"},
    {&MsgAnswerVectorIndexRange, "解向量索引必须介于 1 和 %d 之间"},
    {&MsgCannotProcessFitting, "无法进行拟合"},
    {&MsgPeriodNegative, "周期必须 >= 0"},
    {&MsgExpAverageWeightRange, "ExpAverage 权重必须介于 0 和 1 之间"},
    {&MsgGalleryErrorBar, "误差条"},
    {&MsgGalleryError, "误差"},
    {&MsgGalleryHighLow, "高低"},
    {&MsgFunctionMomentum, "动量"},
    {&MsgFunctionMomentumDivision, "动量\r比率"},
    {&MsgFunctionExpAverage, "指数\r平均"},
    {&MsgFunctionMovingAverage, "移动\r平均"},
    {&MsgFunctionExpMovingAverage, "指数移动\r平均"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "曲线拟合"},
    {&MsgFunctionTrend, "趋势"},
    {&MsgFunctionExpTrend, "指数\r趋势"},
    {&MsgFunctionLogTrend, "对数\r趋势"},
    {&MsgFunctionCumulative, "累计"},
    {&MsgFunctionStdDeviation, "标准\r差"},
    {&MsgFunctionBollinger, "布林\r带"},
    {&MsgFunctionRMS, "均方\r根"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "随机指标"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "计数"},
    {&MsgOpenChartFile, "打开 Plotvane..."},
    {&MsgSaveChartFile, "保存 Plotvane..."},
    {&MsgChartFilesDescription, "Plotvane Qen 文件"},
    {&MsgGalleryPageOther, "其他"},
    {&MsgGalleryPageStats, "统计"},
    {&MsgSeriesEditorFormNotFound, "找不到系列编辑器窗体：%s"},
    {&MsgValueListDate, "日期"},
    {&MsgValueListOpen, "开盘"},
    {&MsgValueListHigh, "最高"},
    {&MsgValueListLow, "最低"},
    {&MsgValueListClose, "收盘"},
    {&MsgValueListOffset, "偏移"},
    {&MsgValueListStdError, "标准误差"},
    {&MsgGalleryGrid3D, "3D 网格"},
    {&MsgBezierPointsInvalid, "贝塞尔点数应 > 1"},
    {&MsgCommanderNormal, "普通"},
    {&MsgCommanderEdit, "编辑"},
    {&MsgCommanderPrint, "打印"},
    {&MsgCommanderCopy, "复制"},
    {&MsgCommanderSave, "保存"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "旋转：%d° 仰角：%d°"},
    {&MsgCommanderRotate, "旋转"},
    {&MsgCommanderOffsetStatus, "水平偏移：%d 垂直偏移：%d"},
    {&MsgCommanderMove, "移动"},
    {&MsgCommanderZoomStatus, "缩放：%d %%"},
    {&MsgCommanderZoom, "缩放"},
    {&MsgCommanderDepthStatus, "3D：%d %%"},
    {&MsgCommanderDepth, "深度"},
    {&MsgCommanderChart, "图表"},
    {&MsgCommanderPanel, "面板"},
    {&MsgCommanderDragRotate, "拖动 %s 进行旋转"},
    {&MsgCommanderDragMove, "拖动 %s 进行移动"},
    {&MsgCommanderDragZoom, "拖动 %s 进行缩放"},
    {&MsgCommanderDragDepth, "拖动 %s 调整 3D 深度"},
    {&MsgCommanderDragZoomScroll, "按住左键拖动进行缩放，按住右键拖动进行滚动"},
    {&MsgCommanderDragPieSlice, "拖动饼图扇区可将其分离"},
    {&MsgCommanderSliceStatus, "扇区：%d 分离：%d %%"},
    {&MsgTriSurfacePointsMinimum, "点数必须 >= 4"},
    {&MsgTriSurfaceColinear, "所有数据点共线"},
    {&MsgTriSurfaceSimilarPoints, "存在相近的点，无法执行"},
    {&MsgGalleryTriSurface, "三角曲面"},
    {&MsgAllSeries, "所有系列"},
    {&MsgEditMenu, "编辑"},
    {&MsgGalleryPageFinancial, "金融"},
    {&MsgToolCursor, "光标"},
    {&MsgToolDragMarks, "拖动标记"},
    {&MsgToolAxisArrows, "坐标轴箭头"},
    {&MsgToolDrawLine, "画线"},
    {&MsgToolNearestPoint, "最近点"},
    {&MsgToolColorBand, "颜色带"},
    {&MsgToolColorLine, "颜色线"},
    {&MsgToolRotate, "旋转"},
    {&MsgToolImage, "图像"},
    {&MsgToolMarkTips, "标记提示"},
    {&MsgToolAnnotation, "注释"},
    {&MsgCannotDeleteAncestor, "无法删除祖先对象"},
    {&MsgLoadMenu, "加载..."},
    {&MsgChartCaption, "图表"},
    {&MsgChartSeriesCaption, "图表系列"},
    {&MsgAction3DCaption, "3D(&3)"},
    {&MsgAction3DHint, "切换 2D / 3D"},
    {&MsgActionActiveCaption, "启用(&A)"},
    {&MsgActionActiveHint, "显示/隐藏系列"},
    {&MsgActionEditHint, "编辑图表"},
    {&MsgActionEditCaption, "编辑(&E)..."},
    {&MsgActionCopyHint, "复制到剪贴板"},
    {&MsgActionCopyCaption, "复制(&C)"},
    {&MsgActionPrintHint, "打印预览图表"},
    {&MsgActionPrintCaption, "打印(&P)..."},
    {&MsgActionAxesHint, "显示/隐藏坐标轴"},
    {&MsgActionAxesCaption, "坐标轴(&X)"},
    {&MsgActionGridsHint, "显示/隐藏网格线"},
    {&MsgActionGridsCaption, "网格线(&G)"},
    {&MsgActionLegendHint, "显示/隐藏图例"},
    {&MsgActionLegendCaption, "图例(&L)"},
    {&MsgActionEditSeriesHint, "编辑系列"},
    {&MsgActionMarksHint, "显示/隐藏系列标记"},
    {&MsgActionMarksCaption, "标记(&M)"},
    {&MsgActionSaveHint, "保存图表"},
    {&MsgActionSaveCaption, "保存(&S)..."},
    {&MsgSubGalleryBar, "柱形"},
    {&MsgSubGalleryNoOpen, "无开盘价"},
    {&MsgSubGalleryNoClose, "无收盘价"},
    {&MsgSubGalleryNoHigh, "无最高价"},
    {&MsgSubGalleryNoLow, "无最低价"},
    {&MsgSubGalleryColorRange, "颜色范围"},
    {&MsgSubGalleryWireframe, "线框"},
    {&MsgSubGalleryDotFrame, "点线框"},
    {&MsgSubGalleryPositions, "位置"},
    {&MsgSubGalleryNoGrid, "无网格线"},
    {&MsgSubGalleryNoPoint, "无点"},
    {&MsgSubGalleryNoLine, "无线条"},
    {&MsgSubGalleryLabels, "标签"},
    {&MsgSubGalleryNoCircle, "无圆"},
    {&MsgSubGalleryLines, "线条"},
    {&MsgSubGalleryBorder, "边框"},
    {&MsgValueListResistance, "电阻"},
    {&MsgValueListReactance, "电抗"},
    {&MsgColumn, "列"},
    {&MsgSeparator, "分隔符"},
    {&MsgFunnelSegment, "分段 "},
    {&MsgGalleryFunnel, "漏斗"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "超出定额"},
    {&MsgFunnelWithinQuota, " 以内低于定额"},
    {&MsgFunnelBelowQuota, " 及以上低于定额"},
    {&MsgGalleryCalendar, "日历"},
    {&MsgGalleryDeltaPoint, "增量点"},
    {&MsgGalleryImagePoint, "图像点"},
    {&MsgGalleryImageBar, "图像柱形"},
    {&MsgTextFieldIndexInvalid, "SeriesText：字段索引应大于零。"},
    {&MsgSubGalleryOrigin, "原点"},
    {&MsgSubGalleryTransparency, "透明度"},
    {&MsgBox, "箱体"},
    {&MsgExtremeOutliers, "极端异常值"},
    {&MsgMildOutliers, "轻度异常值"},
    {&MsgToolPageNumber, "页码"},
    {&MsgTextFileSource, "文本文件"},
    {&MsgToolDragPoint, "拖动点"},
    {&MsgValueListOpportunity, "机会值"},
    {&MsgValueListQuote, "报价值"},
    {&MsgFunctionSmoothing, "平滑"},
    {&MsgFunctionCrossPoints, "交叉点"},
    {&MsgToolGridTranspose, "3D 网格转置"},
    {&MsgFunctionCompression, "压缩"},
    {&MsgToolExtraLegend, "附加图例"},
    {&MsgFunctionCLV, "收盘位置\r值"},
    {&MsgFunctionOBV, "能量\r潮"},
    {&MsgFunctionCCI, "商品通道\r指数"},
    {&MsgFunctionPVO, "成交量\r振荡指标"},
    {&MsgToolSeriesAnimation, "系列动画"},
    {&MsgGalleryPointFigure, "点数图"},
    {&MsgUp, "上"},
    {&MsgDown, "下"},
    {&MsgToolGanttDrag, "甘特图拖动"},
    {&MsgXmlFileSource, "XML 文件"},
    {&MsgToolGridBand, "网格条带工具"},
    {&MsgFunctionPerformance, "绩效"},
    {&MsgGalleryGauge, "仪表"},
    {&MsgGalleryPageGauges, "仪表"},
    {&MsgValueListEndZ, "结束 Z"},
    {&MsgGalleryVector3D, "3D 向量"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "塔形"},
    {&MsgSubGallerySingleColor, "单色"},
    {&MsgSubGalleryCover, "盖顶"},
    {&MsgSubGalleryCone, "圆锥"},
    {&MsgConnection, "连接(&C)："},
    {&MsgToolPieSlices, "饼图扇区"},
};

}  // namespace

// The first argument is the prefix shared by ChineseSimpTableText and ChineseSimpMessages, so
// renaming either table means keeping that prefix in step with this line. It stands outside the
// unnamed namespace, which lets what it defines be visible to other source files while the tables
// stay local; code later in the same source file can still use names from that namespace. It must
// stay below both arrays, since C++ needs a name declared before use. No semicolon follows, so the
// macro has to expand to complete definitions by itself.
PLOTVANE_DEFINE_LANGUAGE(ChineseSimp, true, false)
