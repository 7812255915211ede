/*
 * Supplies the Japanese texts of the charting library as two constant tables, then passes the word
 * Japanese to a macro that defines the language. The first table is one long string that pairs
 * upper-case English text with its translation, one pair to a line. The second ties the address of
 * a message variable to its Japanese text. Both sit in an unnamed namespace, so their names stay
 * private to this translation unit. Apart from their own definitions, nothing here refers to them
 * by name; they share the prefix Japanese with the macro argument, so keep the three in step when
 * renaming.
 */
#include "JovJapanese.h"

#include "JovConst.h"
#include "JovQenCo.h"

namespace {

// KEY=Translation, the key being the English text in normal form.
const char JapaneseTableText[] = R"TABLE(LABELS=ラベル
DATASET=データセット
APPLY=適用
CLOSE=閉じる
OK=OK
(NONE)=(なし)
2D=2D
3 DIMENSIONS=3次元
3D=3D
3D %=3D %
50 %=50 %
< BACK=< 戻る
ABOVE=目標超過
ACTIVE=有効
ACUMULATE=累積
ADD=追加
ADJUST FRAME=枠を調整
ALIAS=エイリアス
ALIGNMENT=配置
ALL=すべて
ALL POINTS=すべての点
ALL SERIES VISIBLE=すべての系列を表示
ALLOW=許可
ALLOW DRAG=ドラッグを許可
ALLOW MOVE=移動を許可
ALLOW RESIZE=サイズ変更を許可
ALLOW SCROLL=スクロールを許可
AMBIENT LIGHT=環境光
ANGLE=角度
ANGLE INCREMENT=角度の増分
ANIMATED=アニメーション
ARABIC=アラビア語
AREA=面
AREA LINES=面の区切り線
ARROW=矢印
ARROW HEAD=矢じり
ARROW HEIGHT=矢印の高さ
ARROW WIDTH=矢印の幅
ARROWS=矢印
AS BITMAP=ビットマップとして
ASCENDING=昇順
AT LABELS ONLY=ラベル位置のみ
AUTO=自動
AUTO MARK POSITION=マーク位置を自動調整
AUTOMATIC=自動
AVAILABLE=使用可能
AVAILABLE LANGUAGES=使用可能な言語
AVERAGE=平均
AVG=平均
AXES=軸
AXIS=軸
AXIS CENTER=軸の中央
AXIS INCREMENT=軸の増分
AXIS MAXIMUM=軸の最大値
AXIS MAXIMUM AND MINIMUM=軸の最大値と最小値
AXIS MINIMUM=軸の最小値
AXIS ORIGIN=軸の原点
BACK=背面
BACK DIAG. SMALL=細かい逆斜線
BACK DIAGONAL=逆斜線
BACK IMAGE=背景画像
BACKGROUND=背景
BALANCE=バランス
BAND 1=バンド 1
BAND 2=バンド 2
BAR=棒
BAR SIDE MARGINS=棒の左右の余白
BEHIND=背後
BELOW=目標未達
BELOW %=% 未満
BELOW VALUE=値未満
BEVEL=ベベル
BEVEL INNER=内側のベベル
BEVEL OUTER=外側のベベル
BI-MONTHLY=2か月単位
BINARY=バイナリ
BORDER=枠線
BORDER EDITOR=枠線の編集
BORDERS=枠線
BOTH=両方
BOTTOM=下
BOTTOM TOP=下から上
BOX PLOT=箱ひげ図
BOX SIZE=ボックスのサイズ
BRAZILIAN=ポルトガル語 (ブラジル)
BROWSE=参照
BRUSH=ブラシ
BUBBLE=バブル
BUTTON=ボタン
C=C
C LABELS=C ラベル
C PEN=C ペン
CALC=計算
CALCULATE USING=計算方法
CALCULATION=計算値
CALLOUT=引き出し線
CANCEL=キャンセル
CANDLE=ローソク足
CANDLE WIDTH=ローソク足の幅
CASE SENSITIVE=大文字と小文字を区別
CATALAN=カタルーニャ語
CENTER=中央
CENTERED=中央に配置
CHANGE=変更
CHART=グラフ
CHART FROM TEMPLATE (*.JOV FILE)=テンプレートから作成 (*.jov ファイル)
CHART PREVIEW=グラフのプレビュー
CHART TOOLS GALLERY=グラフ ツール ギャラリー
CHECK BOXES=チェックボックス
CHINESE SIMP.=中国語 (簡体字)
CHINESE TRAD.=中国語 (繁体字)
CHOOSE A LANGUAGE=言語を選択してください
CHOOSE THE DESIRED CHART TYPE=グラフの種類を選択してください
CIRCLE=円
CIRCLED=円形
CLICK=クリック
CLICKABLE=クリック可能
CLIP POINTS=点をクリップ
CLIPPED=クリップ
CLOCK=時計
CLOCKWISE=時計回り
CLONE=複製
CLOSE CIRCLE=円を閉じる
COLON=コロン
COLOR=色
COLOR EACH=個別に色分け
COLOR EACH LINE=線ごとに色分け
COLORS=色
COMMA=カンマ
COMMANDER TEXT HINTS=テキストのヒント
COMPLETE R.M.S.=完全な R.M.S.
CONE=円錐
CONFIGURE PLOTVANE COMMANDER=Plotvane コマンドバーの設定
CONNECTING LINES=接続線
CONSTANT=定数
CONTINUOUS=連続
COPY=コピー
COUNT=個数
COVER=カバー
CROSS=十字
CROSS SMALL=細かい十字
CUBE=立方体
CURRENT PAGE LEGEND=現在のページの凡例
CURSOR=カーソル
CUSTOM=カスタム
CYLINDER=円柱
DAILY (NONE)=日単位 (なし)
DANISH=デンマーク語
DARK 3D=3D を暗く
DARK BAR 3D SIDES=棒の 3D 側面を暗く
DARK BORDER=暗い枠線
DASH=破線
DASH DOT=一点鎖線
DASH DOT DOT=二点鎖線
DATA=データ
DATA SOURCE=データソース
DATABASE CHART=データベースのグラフ
DATE=日付
DATETIME=日付時刻
DATETIME PERIOD=日付時刻の期間
DAY=日
DAYS=日付
DEFAULT=既定
DEFAULT ALIGNMENT=既定の配置
DEFAULT BORDER=既定の枠線
DEFAULT COLOR=既定の色
DELAY=遅延
DELETE=削除
DELETE ROW=行の削除
DELIMITER=区切り文字
DEPTH=奥行き
DESCENDING=降順
DESIRED INCREMENT=希望の増分
DETAIL=詳細度
DEVIATION=偏差
DIAG. CROSS SMALL=細かい斜め十字
DIAG. SMALL=細かい斜線
DIAGONAL=斜線
DIAGONAL CROSS=斜め十字
DIAMOND=ひし形
DIF. LIMIT=許容差
DIRECTION=方向
DISTANCE=距離
DIVIDING LINES=区切り線
DOT=点線
DOTFRAME=点線枠
DOWN=下向き
DOWN CLOSE=陰線
DOWN TRIANGLE=下向き三角形
DRAG IMAGE=画像のドラッグ
DRAG REPAINT=ドラッグ中に再描画
DRAG STYLE=ドラッグのスタイル
DRAW 3D=3D で描画
DRAW ALL=すべて描画
DRAW BEHIND=背後に描画
DRAW EVERY=描画の間隔
DRAW LINE=線を描画
DRAW STYLE=描画スタイル
DRAWING MODE=描画モード
DUTCH=オランダ語
E=E
EDIT=編集
EDIT LEGEND=凡例の編集
ELEVATION=仰角
ELLIPSE=楕円
ENABLE DRAWING=描画を有効にする
ENABLE PIE EXPLODING=扇形の切り出しを有効にする
ENABLE SELECT=選択を有効にする
END=終了
END %=終了 %
END POINT=終点
END VALUE=終了値
ENGLISH=英語
ENTER DATE=日付を入力
ENTER TIME=時刻を入力
ERROR=誤差
ERROR WIDTH=誤差の幅
EVERY NUMBER OF POINTS=点数ごと
EVERY RANGE=範囲ごと
EXACT DATE TIME=正確な日付時刻
EXCEL=Excel
EXECUTE !=実行!
EXP. LINE=指数線
EXPLODE=切り出し
EXPLODE BIGGEST=最大の扇形を切り出す
EXPONENTIAL=指数
EXPORT=エクスポート
EXPORT DIALOG=エクスポート
EXTENDED=拡張
FACTOR=係数
FAST LINE=高速折れ線
FIELDS=フィールド
FIFTEEN MINUTES=15分
FIFTEEN SECONDS=15秒
FILE=ファイル
FILE SIZE=ファイル サイズ
FILL 10%=塗りつぶし 10%
FILL 20%=塗りつぶし 20%
FILL 40%=塗りつぶし 40%
FILL 60%=塗りつぶし 60%
FILL 80%=塗りつぶし 80%
FINANCIAL=金融
FINNISH=フィンランド語
FIRST=先頭
FIVE MINUTES=5分
FIVE SECONDS=5秒
FLAT=フラット
FOCUS=フォーカス
FOLLOW MOUSE=マウスに追従
FONT=フォント
FONT 3D DEPTH=フォントの 3D 奥行き
FONT OUTLINES=フォントの輪郭
FONT SERIES COLOR=フォントに系列の色を使用
FOOT=フッター
FORMAT=書式
FORMATS=書式
FOUR MONTHS=4か月
FRAME=枠
FRENCH=フランス語
FROM BOTTOM LEFT=左下から
FROM CENTER=中央から
FROM TOP LEFT=左上から
FULL REPAINT=全体を再描画
FUNCTION=関数
FUNCTIONS=関数
GALICIAN=ガリシア語
GALLERY=ギャラリー
GANTT=ガント
GENERAL=全般
GERMAN=ドイツ語
GLOBAL=全体
GRADIENT=グラデーション
GRADIENT EDITOR=グラデーションの編集
GRAY SCALE=グレースケール
GRID=目盛線
GRID 3D=3D グリッド
GRID 3D SERIES=3D グリッド系列
GRID SIZE=グリッドのサイズ
GROUP=グループ
GROUP BY=グループ化
GROUP SLICES=扇形をまとめる
HALF MONTH=半月
HEAD=先端
HEADER=ヘッダー
HEBREW=ヘブライ語
HEIGHT=高さ
HEIGHT 3D=3D の高さ
HELP=ヘルプ
HIGH=最高値
HIGH-LOW=高値-安値
HISTOGRAM=ヒストグラム
HOLE %=穴 %
HORIZ=横
HORIZ. LINE=水平線
HORIZ. OFFSET=水平オフセット
HORIZ. SIZE=水平サイズ
HORIZ. SMALL=細かい横線
HORIZONTAL=水平
HORIZONTAL AREA=横面
HORIZONTAL AXIS=横軸
HORIZONTAL BAR=横棒
HORIZONTAL LINE=横折れ線
HOUR=時間
HOURS=時針
HTML TABLE=HTML 表
HUNGARIAN=ハンガリー語
IGNORE NULLS=Null 値を無視
IMAG. SYMBOL=虚数記号
IMAGE=画像
INCLUDE=含める
INCLUDE NULL VALUES=Null 値を含める
INCLUDE SERIES DATA=系列のデータを含める
INCREMENT=増分
INDONESIAN=インドネシア語
INFLATE MARGINS=余白を広げる
INNER=内側
INSERT=挿入
INSIDE=内側に表示
INTENSITY=強度
INTER-CHAR SPACING=文字間隔
INTERPOLATE=補間
INVERT. PYRAMID=逆ピラミッド
INVERT. TRIANGLE=逆三角形
INVERTED=反転
INVERTED SCROLL=スクロールを反転
IRREGULAR=不規則
ITALIAN=イタリア語
JAPANESE=日本語
JOIN=結合線
JOVFONT EDITOR=フォントの編集
JOVOPENGL EDITOR=OpenGL の編集
JOVPREVIEW EDITOR=プレビューの編集
KEEP ASPECT RATIO=縦横比を保持
KOREAN=韓国語
LABEL=ラベル
LABEL AND PERCENT=ラベルとパーセント
LABEL AND PERCENT TOTAL=ラベルと合計に対するパーセント
LABEL AND VALUE=ラベルと値
LABEL ON AXIS=軸上のラベル
LANDSCAPE=横
LAST=最後
LAST VALUES=最新の値
LEFT=左
LEFT AND RIGHT=左と右
LEFT BOTTOM=左下
LEFT PERCENT=左にパーセント
LEFT RIGHT=左から右
LEFT TOP=左上
LEFT TRIANGLE=左向き三角形
LEFT VALUE=左に値
LEGEND=凡例
LEGEND EVERY=凡例の間隔
LEGEND STYLE=凡例のスタイル
LEN=長さ
LENGTH=長さ
LEVEL=レベル
LEVELS=レベル
LEVELS POSITION=レベルの位置
LIGHT 0=光源 0
LIGHT 1=光源 1
LIGHT 2=光源 2
LINE=線
LINE MODE=線のモード
LINES=線
LOAD=読み込み
LOG BASE=対数の底
LOGARITHMIC=対数
LOW=最低値
LOWER=下側
LOWERED=くぼみ
MACD=MACD
MANUAL=手動
MARGIN=余白
MARGINS=余白
MARGINS (%)=余白 (%)
MARK=マーク
MARKS=マーク
MAXIMUM=最大値
MEDIAN=中央値
MIDDLE=中間
MIN. SEPARATION %=最小間隔 %
MINIMUM=最小値
MINIMUM PIXELS=最小ピクセル数
MINOR=補助目盛り
MINUTES=分針
MONTH=月
MONTHLY=月単位
MONTHS=月名
MORE=多い
MOUSE ACTION=マウスの動作
MOUSE BUTTON=マウス ボタン
MOVE=移動
MSEC.=ミリ秒
MULTI LINE=複数行
MULTI-LINE=複数行
MULTIPLE AREAS=複数の面
MULTIPLE BAR=複数の棒
NATIVE=ネイティブ
NEW=新規
NEXT=次へ
NEXT >=次へ >
NO LIMIT DRAG=制限なしでドラッグ
NO MIDDLE=中間なし
NON DATABASE CHART=データベースを使わないグラフ
NONE=なし
NORMAL=通常
NORWEGIAN=ノルウェー語
NOTHING=なし
NUM. POINTS=点数
NUMBER=数
NUMBER OF HEADER LINES=ヘッダーの行数
NUMBER OF POINTS=点の数
NUMBER OF SAMPLE VALUES=サンプル値の数
OF=対象
OFFSET=オフセット
OFFSET %=オフセット %
ONE DAY=1日
ONE HOUR=1時間
ONE MILLISECOND=1ミリ秒
ONE MINUTE=1分
ONE MONTH=1か月
ONE SECOND=1秒
ONE WEEK=1週間
ONE YEAR=1年
OPEN CLOSE=始値-終値
OPEN PLOTVANE TEMPLATE FILE FROM=Plotvane テンプレート ファイルを開く場所
OPTIONS=オプション
ORIENTATION=向き
ORIGIN=原点
ORTHOGONAL=直交
OTHER=その他
OTHER SIDE=反対側
OUTLINE=輪郭
OUTLINE GRADIENT=輪郭のグラデーション
OVERLAP=重ね合わせ
PAGING=ページ分割
PALE=淡い
PALETTE=パレット
PANEL=パネル
PANEL EDITOR=パネルの編集
PATTERN=パターン
PATTERN COLOR EDITOR=パターンの色の編集
PATTERNS=パターン
PEN=ペン
PERCENT=パーセント
PERCENT TOTAL=合計に対するパーセント
PERCENTAGE=パーセント表示
PERCENTS=パーセント
PERIOD=期間
PERIOD 1=期間 1
PERIOD 2=期間 2
PERIOD 3=期間 3
PERSISTENT=常に保持
PERSPECTIVE=遠近感
PICTURE=画像
PIE=円
PIE SERIES=円系列
PIXELS=ピクセル
PLAIN=ラベルのみ
PLOTVANE GALLERY=Plotvane ギャラリー
PLOTVANE PRINT PREVIEW=Plotvane 印刷プレビュー
PLOTVANE QEN GALLERY=Plotvane Qen ギャラリー
PLOTVANE WIZARD=Plotvane ウィザード
POINT=点
POINT  FIGURE=ポイント・アンド・フィギュア
POINT COLORS=点の色
POINT INDEX=点のインデックス
POINT LABELS=点のラベル
POINTER=ポインター
POINTS=点
POINTS PER PAGE=ページあたりの点数
POLAR=極座標
POLISH=ポーランド語
PORTRAIT=縦
PORTUGUESE=ポルトガル語
POSITION=位置
POSITION %=位置 %
POSITION OFFSET %=位置のオフセット %
POST=確定
PREVIEW=プレビュー
PRINT=印刷
PRINT PREVIEW=印刷プレビュー
PRINTER=プリンター
PRIOR=前へ
PROPORTIONAL=比例
PYRAMID=ピラミッド
QUARTER=四半期
QUARTERLY=四半期単位
R LABELS=R ラベル
R PEN=R ペン
RADIAL=放射状
RADIAL OFFSET=放射方向のオフセット
RADIUS=半径
RADIUS INCREMENT=半径の増分
RAISED=浮き出し
RANDOM=ランダム
RANGE=範囲
RECT. GRADIENT=四角形グラデーション
RECTANGLE=四角形
REMOVE CUSTOM COLORS=カスタム色を削除
RESET MARGINS=余白をリセット
RESET POSITIONS=位置をリセット
RESIZE CHART=グラフのサイズを変更
RESIZE PIXELS TOLERANCE=サイズ変更の許容ピクセル数
REVERSAL AMOUNT=反転幅
RIGHT=右
RIGHT BOTTOM=右下
RIGHT LEFT=右から左
RIGHT PERCENT=右にパーセント
RIGHT TOP=右上
RIGHT TRIANGLE=右向き三角形
RIGHT VALUE=右に値
ROMAN=ローマ数字
ROTATED=回転
ROTATION=回転角
ROUND=丸
ROUND BORDER=角丸の枠線
ROUND FIRST=最初のラベルを丸める
ROUND FRAME=角丸の枠
ROUND RECTANGLE=角丸四角形
RUSSIAN=ロシア語
SAVE=保存
SCALE LAST PAGE=最後のページを拡大縮小
SCALES=スケール
SCROLL=スクロール
SECONDS=秒針
SELECT A CHART STYLE=グラフのスタイルを選択してください
SELECT A DATABASE TABLE=データベースのテーブルを選択してください
SELECT A TEXT LABELS FIELD=ラベルにするフィールドを選択してください
SELECT THE DESIRED FIELDS TO CHART=グラフにするフィールドを選択してください
SELECTED=選択済み
SELF STACK=自己積み上げ
SEND=送信
SEPARATION=間隔
SEPARATOR=区切り記号
SERIES=系列
SERIES DATASOURCE TEXT EDITOR=系列のテキスト データソースの編集
SERIES NAMES=系列名
SERIES VALUES=系列の値
SETUP=設定
SHADOW=影
SHADOW EDITOR=影の編集
SHAPE=図形
SHAPES=図形
SHININESS=光沢
SHOW CLOSE=終値を表示
SHOW COLORS=色を表示
SHOW IMAGE=画像を表示
SHOW IN LEGEND=凡例に表示
SHOW LABELS=ラベルを表示
SHOW LEGEND=凡例を表示
SHOW MARKS=マークを表示
SHOW MONTHS=月を表示
SHOW NEXT BUTTON=[次へ] ボタンを表示
SHOW OPEN=始値を表示
SHOW PAGE NUMBER=ページ番号を表示
SHOW PREVIOUS BUTTON=[前へ] ボタンを表示
SHOW TODAY=今日を表示
SHOW WEEKDAYS=曜日を表示
SHOW X VALUES=X 値を表示
SIDE=横並び
SIDE ALL=すべて横並び
SIDE BRUSH=側面のブラシ
SIDE LINES=側面の線
SINGLE=単一
SIX HOURS=6時間
SIX MONTHS=6か月
SIZE=サイズ
SIZE %=サイズ %
SLOVENE=スロベニア語
SMALL DOT=小さい点
SMITH=スミス
SMOOTH=滑らかにする
SMOOTH PALETTE=滑らかなパレット
SMOOTH SHADING=スムーズ シェーディング
SNAP=スナップ
SOLID=ソリッド
SORT=並べ替え
SORT BY=並べ替えの基準
SOURCE=ソース
SOURCE SERIES=ソース系列
SPACE=スペース
SPANISH=スペイン語
SQLITE=SQLite
SQUARE=正方形
SQUARED=正方形にする
STACK=積み上げ
STACK 100%=100% 積み上げ
STACK GROUP=積み上げグループ
STACKED=積み上げ
STACKED 100%=100% 積み上げ
STAIRS=階段
STANDARD=標準
STAR=星
START=開始
START %=開始 %
START AT MIN. VALUE=最小値から開始
START VALUE=開始値
START X=開始 X
STATS=統計
STEP=ステップ
STEPS=段階数
STICK=ローソク型
STRETCH=拡大して表示
STRONG=濃い
STYLE=スタイル
SUBFOOT=サブフッター
SUBTITLE=サブタイトル
SUM=合計
SUNDAY=日曜日
SWAP=入れ替え
SWEDISH=スウェーデン語
SYMBOLS=記号
T=T
TAB=タブ
TABLE=テーブル
TEN MINUTES=10分
TEN SECONDS=10秒
TEXT=テキスト
TEXT ALIGNMENT=テキストの配置
TEXT SIZE=テキストのサイズ
TEXT STYLE=テキストのスタイル
THIRTY MINUTES=30分
THIRTY SECONDS=30秒
THREE DAYS=3日
THREE MONTHS=3か月
TICKS=目盛り
TILE=並べて表示
TILED=並べて表示
TIME=時刻
TITLE=タイトル
TITLES=タイトル
TODAY=今日
TOOLS=ツール
TOP=上
TOP AND BOTTOM=上と下
TOP BOTTOM=上から下
TOTAL ANGLE=合計角度
TRAILING=前後の月
TRAILING DAYS=前後の月の日付
TRANSPARENCY=透明度
TRANSPARENT=透明
TRANSPOSE NOW=今すぐ転置
TRIANGLE=三角形
TURKISH=トルコ語
TWELVE HOURS=12時間
TWO DAYS=2日
TWO HOURS=2時間
TWO MONTHS=2か月
UKRAINIAN=ウクライナ語
UNITS=単位
UP=上向き
UP CLOSE=陽線
UPPER=上側
UPPERCASE=大文字
USE ORIGIN=原点を使用
USE PALETTE MINIMUM=パレットの最小値を使用
VALUE=値
VALUE SOURCE=値のソース
VALUES=値
VALUES FORMAT=値の書式
VERT=縦
VERT. OFFSET=垂直オフセット
VERT. SIZE=垂直サイズ
VERT. SPACING=垂直間隔
VERTICAL=垂直
VERTICAL AXIS=縦軸
VERTICAL LINE=垂直線
VERTICAL POSITION=垂直位置
VERTICAL SMALL=細かい縦線
VIEW MARGINS=余白を表示
VISIBLE=表示
VISIBLE WALLS=壁面を表示
VOLUME=出来高
VOLUME SERIES=出来高系列
WALLS=壁面
WEB URL=Web アドレス
WEEK=週
WEEKDAY=曜日
WEEKDAYS=曜日
WEEKLY=週単位
WEIGHT=重み
WEIGHTED=加重
WEIGHTED BY INDEX=インデックスで加重
WHISKER=ひげ
WIDTH=幅
WIDTH %=幅 %
WIDTH UNITS=幅の単位
WIND ROSE=風配図
WIREFRAME=ワイヤーフレーム
WITHIN=目標以内
WWW.EXAMPLE.COM/PLOTVANE=www.example.com/plotvane
X=X
X AND PERCENT=X とパーセント
X AND VALUE=X と値
X AND Y VALUES=X と Y の値
X VALUE=X 値
XML=XML
XYZ SERIES=XYZ 系列
Y=Y
YEAR=年
YEARLY=年単位
Z=Z
Z %=Z %
ZIG ZAG=ジグザグ
ZOOM=ズーム
ZOOM TEXT=テキストもズーム
ENHANCED=拡張形式)TABLE";

// Rows pair by address, not by position, so moving a row keeps its text with its variable, and a
// misspelt name fails to compile. Placeholders such as %s and %d must keep the number, type and
// order the formatting code expects: MsgPage with 2 and 5 gives "2 / 5 ページ". In a formatted text a
// literal percent sign is doubled, so MsgCommanderZoomStatus with 80 ends in "80 %". Keep the \r
// breaks, the & before a shortcut letter, the | between filter descriptions and patterns, and edge
// spaces as in "既定: ", which leave a gap when text is joined on.
const TLanguageMessage JapaneseMessages[] = {
    {&MsgLegalNotice, "Copyright (c) 1995-2024 Plotvane 開発者一同"},
    {&MsgTest, "テスト..."},
    {&MsgFirstLegendValueInvalid, "凡例の最初の値は 0 より大きくする必要があります"},
    {&MsgLegendColorWidthInvalid, "凡例の色の幅は 0% より大きくする必要があります"},
    {&MsgNoParentChartForDataSource, "DataSource を検証する ParentChart がありません"},
    {&MsgNoValidDataSource, "有効な DataSource がありません: %s"},
    {&MsgFillSampleValuesCount, "FillSampleValues の値の数は 0 より大きくする必要があります"},
    {&MsgDateTimeAxisLogarithmic, "日付時刻の軸を対数にすることはできません"},
    {&MsgLogarithmicAxisNegative, "対数軸の最小値と最大値は 0 以上にする必要があります"},
    {&MsgLabelsSeparationInvalid, "ラベルの間隔 (%) は 0 より大きくする必要があります"},
    {&MsgAxisIncrementNegative, "軸の増分は 0 以上にする必要があります"},
    {&MsgAxisMinimumAboveMaximum, "軸の最小値は最大値以下にする必要があります"},
    {&MsgAxisMaximumBelowMinimum, "軸の最大値は最小値以上にする必要があります"},
    {&MsgAxisLogarithmicBaseTooSmall, "軸の対数の底は 2 以上にする必要があります"},
    {&MsgMaxPointsPerPageNegative, "MaxPointsPerPage は 0 以上にする必要があります"},
    {&Msg3DPercentRange, "3D 効果のパーセントは %d から %d の範囲で指定してください"},
    {&MsgCircularSeriesDependences, "系列の循環参照は許可されていません"},
    {&Msg16kColorsRequired, "表示品質を高めるには 16k 色以上が必要です"},
    {&MsgPercentOfTotal, "%s (合計 %s)"},
    {&MsgPercentOfTotalTwoLines, "%s\r(合計 %s)"},
    {&MsgDefaultPercentFormat, "##0.## %"},
    {&MsgDefaultValueFormat, "#,##0.###"},
    {&MsgDefaultExpFormat, "#.0 \"x10\" E+0"},
    {&MsgAxisTitle, "軸のタイトル"},
    {&MsgAxisLabels, "軸のラベル"},
    {&MsgRefreshIntervalRange, "更新間隔は 0 から 60 の範囲で指定してください"},
    {&MsgSeriesParentChartNotSelf, "Series.ParentChart が自分自身ではありません!"},
    {&MsgGalleryLine, "折れ線"},
    {&MsgGalleryPoint, "散布図"},
    {&MsgGalleryArea, "面"},
    {&MsgGalleryBar, "棒"},
    {&MsgGalleryHorizontalBar, "横\r棒"},
    {&MsgSubGalleryStack, "積み上げ"},
    {&MsgGalleryPie, "円"},
    {&MsgCircled, "円形"},
    {&MsgGalleryFastLine, "高速折れ線"},
    {&MsgGalleryHorizontalLine, "横\r折れ線"},
    {&MsgSampleCars, "自動車"},
    {&MsgSamplePhones, "電話"},
    {&MsgSampleTables, "テーブル"},
    {&MsgSampleMonitors, "モニター"},
    {&MsgSampleLamps, "ランプ"},
    {&MsgSampleKeyboards, "キーボード"},
    {&MsgSampleBikes, "自転車"},
    {&MsgSampleChairs, "椅子"},
    {&MsgCourierNew, "Courier New"},
    {&MsgEditing, "%s の編集"},
    {&MsgGalleryPageStandard, "標準"},
    {&MsgGalleryPageExtended, "拡張"},
    {&MsgFunctions, "関数"},
    {&MsgEditChart, "グラフの編集(&D)..."},
    {&MsgPrintPreviewMenu, "印刷プレビュー(&P)..."},
    {&MsgExportChart, "グラフのエクスポート(&X)..."},
    {&MsgCustomAxes, "カスタム軸..."},
    {&MsgInvalidEditorClass, "%s: 無効なエディター クラス: %s"},
    {&MsgHasNoEditorDialog, "%s: 編集ダイアログがありません"},
    {&MsgGalleryArrow, "矢印"},
    {&MsgFinish, "完了(&F)"},
    {&MsgNextButton, "次へ(&N) >"},
    {&MsgGalleryGantt, "ガント"},
    {&MsgSampleTaskDesign, "設計"},
    {&MsgSampleTaskPrototyping, "試作"},
    {&MsgSampleTaskDevelopment, "開発"},
    {&MsgSampleTaskSales, "営業"},
    {&MsgSampleTaskMarketing, "マーケティング"},
    {&MsgSampleTaskTesting, "テスト"},
    {&MsgSampleTaskManufac, "製造"},
    {&MsgSampleTaskDebugging, "デバッグ"},
    {&MsgSampleTaskNewVersion, "新バージョン"},
    {&MsgSampleTaskBanking, "銀行業務"},
    {&MsgChangeSeriesTitle, "系列のタイトルの変更"},
    {&MsgNewSeriesTitle, "新しい系列のタイトル:"},
    {&MsgDateTime, "日付時刻"},
    {&MsgTopAxis, "上軸"},
    {&MsgBottomAxis, "下軸"},
    {&MsgLeftAxis, "左軸"},
    {&MsgRightAxis, "右軸"},
    {&MsgDeleteQuery, "%s を削除しますか?"},
    {&MsgDateTimeFormat, "日付時刻の書式(&M):"},
    {&MsgDefault, "既定: "},
    {&MsgValuesFormat, "値の書式(&M):"},
    {&MsgMaximum, "最大値"},
    {&MsgMinimum, "最小値"},
    {&MsgDesiredIncrement, "%s の希望の増分"},
    {&MsgIncorrectValueReason, "値が正しくありません。理由: %s"},
    {&MsgEnterDaysTimeHint, "[日数] [hh:mm:ss] を入力してください"},
    {&MsgApplyChanges, "変更を適用しますか?"},
    {&MsgSelectedSeries, "(選択した系列)"},
    {&MsgRefreshData, "データの更新(&R)"},
    {&MsgDefaultFontSize, "8"},
    {&MsgEditorDialogWidth, "414"},
    {&MsgEditorDialogHeight, "347"},
    {&MsgFunctionAdd, "加算"},
    {&MsgFunctionSubtract, "減算"},
    {&MsgFunctionMultiply, "乗算"},
    {&MsgFunctionDivide, "除算"},
    {&MsgFunctionHigh, "最高値"},
    {&MsgFunctionLow, "最低値"},
    {&MsgFunctionAverage, "平均"},
    {&MsgGalleryShape, "図形"},
    {&MsgGalleryBubble, "バブル"},
    {&MsgCopy, "コピー"},
    {&MsgNone, "(なし)"},
    {&MsgPrivateDeclarations, "{ プライベート宣言 }"},
    {&MsgPublicDeclarations, "{ パブリック宣言 }"},
    {&MsgDefaultFontName, "Arial"},
    {&MsgPointerSizeInvalid, "ポインターのサイズは 0 より大きくする必要があります"},
    {&MsgAboutMenu, "Plotvane について(&U)..."},
    {&MsgAdditional, "追加"},
    {&MsgDataControls, "データ コントロール"},
    {&MsgQReport, "QReport"},
    {&MsgDataset, "データセット"},
    {&MsgDatasetLabel, "データセット(&D):"},
    {&MsgSingleRecord, "単一レコード"},
    {&MsgDataSource, "データソース(&D):"},
    {&MsgSummary, "集計"},
    {&MsgFunctionPeriodNegative, "関数の期間は 0 以上にする必要があります"},
    {&MsgBusiness, "ビジネス"},
    {&MsgWizardTitle, "Plotvane ウィザード"},
    {&MsgClear, "クリア(&R)"},
    {&MsgBrowse, "参照(&R)..."},
    {&MsgConfirmCloseWizard, "Plotvane ウィザードを閉じてもよろしいですか?"},
    {&MsgFieldNotFound, "フィールド %s は存在しません"},
    {&MsgDepthAxis, "奥行き軸"},
    {&MsgOther, "その他"},
    {&MsgSampleTextAbc, "abc"},
    {&MsgSampleText123, "123"},
    {&MsgValueListX, "X"},
    {&MsgValueListY, "Y"},
    {&MsgValueListPie, "円"},
    {&MsgValueListBar, "棒"},
    {&MsgValueListAngle, "角度"},
    {&MsgValueListStart, "開始"},
    {&MsgValueListEnd, "終了"},
    {&MsgValueListNextTask, "次のタスク"},
    {&MsgValueListRadius, "半径"},
    {&MsgValueListEndX, "終了 X"},
    {&MsgValueListEndY, "終了 Y"},
    {&MsgLegend, "凡例"},
    {&MsgTitle, "タイトル"},
    {&MsgFooter, "フッター"},
    {&MsgPeriod, "期間"},
    {&MsgPeriodRange, "期間の範囲"},
    {&MsgCalculateEvery, "%s の計算間隔:"},
    {&MsgSmallDots, "細かい点線"},
    {&MsgInvalidChartFile, "*.jov ファイル内のグラフが無効です"},
    {&MsgWrongChartFileFormat, "*.jov ファイルの形式が正しくありません"},
    {&MsgEmptyChartFile, "*.jov ファイルが空です"},
    {&MsgChartAxes, "グラフの軸"},
    {&MsgChartAxesPropertiesEvents, "グラフの軸のプロパティとイベント"},
    {&MsgChartWalls, "グラフの壁面"},
    {&MsgChartWallsPropertiesEvents, "グラフの壁面のプロパティとイベント"},
    {&MsgChartTitles, "グラフのタイトル"},
    {&MsgChartTitlesPropertiesEvents, "グラフのタイトルのプロパティとイベント"},
    {&MsgChart3D, "グラフの 3D"},
    {&MsgChart3DPropertiesEvents, "グラフの 3D のプロパティとイベント"},
    {&MsgCustom, "カスタム "},
    {&MsgSeries, "系列"},
    {&MsgSeriesMenu, "系列..."},
    {&MsgPage, "%d / %d ページ"},
    {&MsgBytes, "%d バイト"},
    {&MsgNavigatorHintFirst, "先頭"},
    {&MsgNavigatorHintPrior, "前へ"},
    {&MsgNavigatorHintNext, "次へ"},
    {&MsgNavigatorHintLast, "最後"},
    {&MsgNavigatorHintInsert, "挿入"},
    {&MsgNavigatorHintDelete, "削除"},
    {&MsgNavigatorHintEdit, "編集"},
    {&MsgNavigatorHintPost, "確定"},
    {&MsgNavigatorHintCancel, "キャンセル"},
    {&MsgAll, "(すべて)"},
    {&MsgIndex, "インデックス"},
    {&MsgText, "テキスト"},
    {&MsgExportAsBitmap, "ビットマップ形式(&B)"},
    {&MsgBitmapFilter, "ビットマップ (*.bmp)|*.bmp"},
    {&MsgExportAsMetafile, "メタファイル形式(&M)"},
    {&MsgMetafileFilter, "拡張メタファイル (*.emf)|*.emf|メタファイル (*.wmf)|*.wmf"},
    {&MsgExportPanelNotSet, "エクスポート形式に Panel プロパティが設定されていません"},
    {&MsgSubGalleryNormal, "通常"},
    {&MsgSubGalleryNoBorder, "枠線なし"},
    {&MsgSubGalleryDotted, "点線"},
    {&MsgSubGalleryColors, "色分け"},
    {&MsgSubGalleryFilled, "塗りつぶし"},
    {&MsgSubGalleryMarks, "マーク"},
    {&MsgSubGalleryStairs, "階段"},
    {&MsgSubGalleryPoints, "点"},
    {&MsgSubGalleryHeight, "高さ"},
    {&MsgSubGalleryHollow, "中空"},
    {&MsgSubGalleryPoint2D, "2D 点"},
    {&MsgSubGalleryTriangle, "三角形"},
    {&MsgSubGalleryStar, "星"},
    {&MsgSubGalleryCircle, "円"},
    {&MsgSubGalleryDownTri, "下向き三角"},
    {&MsgSubGalleryCross, "十字"},
    {&MsgSubGalleryDiamond, "ひし形"},
    {&MsgSubGalleryNoLines, "線なし"},
    {&MsgSubGalleryStack100Percent, "100% 積み上げ"},
    {&MsgSubGalleryPyramid, "ピラミッド"},
    {&MsgSubGalleryEllipse, "楕円"},
    {&MsgSubGalleryInvPyramid, "逆ピラミッド"},
    {&MsgSubGallerySides, "横並び"},
    {&MsgSubGallerySideAll, "すべて横並び"},
    {&MsgSubGalleryPatterns, "パターン"},
    {&MsgSubGalleryExploded, "切り出し"},
    {&MsgSubGalleryShadow, "影"},
    {&MsgSubGallerySemiPie, "半円"},
    {&MsgSubGalleryRectangle, "四角形"},
    {&MsgSubGalleryVertLine, "垂直線"},
    {&MsgSubGalleryHorizLine, "水平線"},
    {&MsgSubGalleryLine, "線"},
    {&MsgSubGalleryCube, "立方体"},
    {&MsgSubGalleryDiagCross, "斜め十字"},
    {&MsgTempFolderNotFound, "一時フォルダーが見つかりません"},
    {&MsgTempFileNotCreated, "一時ファイルを作成できません"},
    {&MsgMailMapiError, "Plotvane をメールで送信できません。MAPI エラー: %d"},
    {&MsgSeriesDeleteOutOfBounds, "系列の削除: ValueIndex %d が範囲外です (0 から %d)。"},
    {&MsgDemoChartUrl, "https://www.example.com/plotvane/charts/demo.jov"},
    {&MsgNoSeriesSelected, "系列が選択されていません"},
    {&MsgDownloadChartError, "URL からのグラフのダウンロード中にエラーが発生しました (コード %d): %s"},
    {&MsgDownloadSeriesDataError, "URL からの系列データのダウンロード中にエラーが発生しました (コード %d): %s"},
    {&MsgExportAsJpeg, "JPEG 形式(&J)"},
    {&MsgJpegFilter, "JPEG ファイル (*.jpg)|*.jpg"},
    {&MsgExportAsGif, "GIF 形式(&G)"},
    {&MsgGifFilter, "GIF ファイル (*.gif)|*.gif"},
    {&MsgExportAsPng, "PNG 形式(&P)"},
    {&MsgPngFilter, "PNG ファイル (*.png)|*.png"},
    {&MsgExportAsPcx, "PCX 形式(&X)"},
    {&MsgPcxFilter, "PCX ファイル (*.pcx)|*.pcx"},
    {&MsgExportAsVml, "VML (HTM) 形式(&V)"},
    {&MsgVmlFilter, "VML ファイル (*.htm)|*.htm"},
    {&MsgLanguage, "言語(&L)..."},
    {&MsgSubGalleryGradient, "グラデーション"},
    {&MsgConfirmSave, "%s を保存しますか?"},
    {&MsgProperty, "プロパティ"},
    {&MsgValue, "値"},
    {&MsgYes, "はい"},
    {&MsgNo, "いいえ"},
    {&MsgImage, "(画像)"},
    {&MsgOtherEditionRelease, "Plotvane Standard 6.01"},
    {&MsgCannotImportChart, "%s から Plotvane をインポートできません"},
    {&MsgPrintPreviewCommand, "印刷プレビュー(&P)..."},
    {&MsgExport, "エクスポート(&X)..."},
    {&MsgImport, "インポート(&I)..."},
    {&MsgHelp, "ヘルプ(&H)..."},
    {&MsgAboutCommand, "Plotvane について(&A)..."},
    {&MsgDownloadError, "Plotvane: ダウンロード中にエラーが発生しました (コード %d): %s"},
    {&MsgDataSourceNotSeriesOrRecordSet, "Plotvane の DataSource が Series でも RecordSet でもありません"},
    {&MsgInvalidSeriesType, "無効な系列の種類です"},
    {&MsgInvalidAxisType, "無効な軸の種類です"},
    {&MsgConfirmDelete, "%s を削除してもよろしいですか?"},
    {&MsgNoDefaultPrinter, "既定のプリンターがインストールされていません。"},
    {&MsgPictureNotValid, "画像が無効です"},
    {&MsgFunctionCustom, "y = f(x)"},
    {&MsgExportAsPdf, "PDF 形式(&P)"},
    {&MsgPdfFilter, "PDF ファイル (*.pdf)|*.pdf"},
    {&MsgExportAsPostScript, "PostScript 形式"},
    {&MsgPostScriptFilter, "PostScript ファイル (*.eps)|*.eps"},
    {&MsgGalleryHorizontalArea, "横\r面"},
    {&MsgSubGallerySelfStacked, "自己積み上げ"},
    {&MsgSubGalleryDarkBorder, "暗い枠線"},
    {&MsgSelectDatabaseFolder, "データベースのフォルダーを選択"},
    {&MsgAlias, "エイリアス(&A):"},
    {&MsgGalleryPolar, "極座標"},
    {&MsgGalleryCandle, "ローソク足"},
    {&MsgGalleryVolume, "出来高"},
    {&MsgGallerySurface, "曲面"},
    {&MsgGalleryContour, "等高線"},
    {&MsgGalleryBezier, "ベジェ"},
    {&MsgGalleryPoint3D, "3D 散布図"},
    {&MsgGalleryRadar, "レーダー"},
    {&MsgGalleryDonut, "ドーナツ"},
    {&MsgCursor, "カーソル"},
    {&MsgGalleryBar3D, "3D 棒"},
    {&MsgGalleryBigCandle, "大きいローソク足"},
    {&MsgGalleryLinePoint, "マーカー付き折れ線"},
    {&MsgGalleryHistogram, "ヒストグラム"},
    {&MsgGalleryWaterFall, "ウォーターフォール"},
    {&MsgGalleryWindRose, "風配図"},
    {&MsgGalleryClock, "時計"},
    {&MsgGalleryColorGrid, "カラー グリッド"},
    {&MsgGalleryBoxPlot, "箱ひげ図"},
    {&MsgGalleryHorizBoxPlot, "横\r箱ひげ図"},
    {&MsgGalleryBarJoin, "結合棒"},
    {&MsgGallerySmith, "スミス"},
    {&MsgGalleryPyramid, "ピラミッド"},
    {&MsgGalleryMap, "地図"},
    {&MsgPolynomialDegreeRange, "多項式の次数は 1 から 20 の範囲で指定してください"},
    {&MsgAnswerVectorIndexRange, "解ベクトルのインデックスは 1 から %d の範囲で指定してください"},
    {&MsgCannotProcessFitting, "近似を計算できません"},
    {&MsgPeriodNegative, "期間は 0 以上にする必要があります"},
    {&MsgExpAverageWeightRange, "ExpAverage の重みは 0 から 1 の範囲で指定してください"},
    {&MsgGalleryErrorBar, "誤差棒"},
    {&MsgGalleryError, "誤差"},
    {&MsgGalleryHighLow, "高値-安値"},
    {&MsgFunctionMomentum, "モメンタム"},
    {&MsgFunctionMomentumDivision, "モメンタム\r(比率)"},
    {&MsgFunctionExpAverage, "指数\r平均"},
    {&MsgFunctionMovingAverage, "移動\r平均"},
    {&MsgFunctionExpMovingAverage, "指数移動\r平均"},
    {&MsgFunctionRSI, "R.S.I."},
    {&MsgFunctionCurveFitting, "曲線近似"},
    {&MsgFunctionTrend, "トレンド"},
    {&MsgFunctionExpTrend, "指数\rトレンド"},
    {&MsgFunctionLogTrend, "対数\rトレンド"},
    {&MsgFunctionCumulative, "累積"},
    {&MsgFunctionStdDeviation, "標準\r偏差"},
    {&MsgFunctionBollinger, "ボリンジャー\rバンド"},
    {&MsgFunctionRMS, "二乗平均\r平方根"},
    {&MsgFunctionMACD, "MACD"},
    {&MsgFunctionStochastic, "ストキャスティクス"},
    {&MsgFunctionADX, "ADX"},
    {&MsgFunctionCount, "個数"},
    {&MsgOpenChartFile, "Plotvane を開く..."},
    {&MsgSaveChartFile, "Plotvane を保存..."},
    {&MsgChartFilesDescription, "Plotvane Qen ファイル"},
    {&MsgGalleryPageOther, "その他"},
    {&MsgGalleryPageStats, "統計"},
    {&MsgSeriesEditorFormNotFound, "系列の編集フォームが見つかりません: %s"},
    {&MsgValueListDate, "日付"},
    {&MsgValueListOpen, "始値"},
    {&MsgValueListHigh, "高値"},
    {&MsgValueListLow, "安値"},
    {&MsgValueListClose, "終値"},
    {&MsgValueListOffset, "オフセット"},
    {&MsgValueListStdError, "標準誤差"},
    {&MsgGalleryGrid3D, "3D グリッド"},
    {&MsgBezierPointsInvalid, "ベジェの点の数は 1 より大きくする必要があります"},
    {&MsgCommanderNormal, "通常"},
    {&MsgCommanderEdit, "編集"},
    {&MsgCommanderPrint, "印刷"},
    {&MsgCommanderCopy, "コピー"},
    {&MsgCommanderSave, "保存"},
    {&MsgCommander3D, "3D"},
    {&MsgCommanderRotationStatus, "回転: %d° 仰角: %d°"},
    {&MsgCommanderRotate, "回転"},
    {&MsgCommanderOffsetStatus, "水平オフセット: %d 垂直オフセット: %d"},
    {&MsgCommanderMove, "移動"},
    {&MsgCommanderZoomStatus, "ズーム: %d %%"},
    {&MsgCommanderZoom, "ズーム"},
    {&MsgCommanderDepthStatus, "3D: %d %%"},
    {&MsgCommanderDepth, "奥行き"},
    {&MsgCommanderChart, "グラフ"},
    {&MsgCommanderPanel, "パネル"},
    {&MsgCommanderDragRotate, "%s をドラッグして回転"},
    {&MsgCommanderDragMove, "%s をドラッグして移動"},
    {&MsgCommanderDragZoom, "%s をドラッグしてズーム"},
    {&MsgCommanderDragDepth, "%s をドラッグして 3D の奥行きを変更"},
    {&MsgCommanderDragZoomScroll, "左ボタンのドラッグでズーム、右ボタンのドラッグでスクロール"},
    {&MsgCommanderDragPieSlice, "扇形をドラッグして切り出し"},
    {&MsgCommanderSliceStatus, "扇形: %d 切り出し: %d %%"},
    {&MsgTriSurfacePointsMinimum, "点の数は 4 以上にする必要があります"},
    {&MsgTriSurfaceColinear, "すべてのデータ点が同一直線上にあります"},
    {&MsgTriSurfaceSimilarPoints, "近接した点があるため実行できません"},
    {&MsgGalleryTriSurface, "三角形曲面"},
    {&MsgAllSeries, "すべての系列"},
    {&MsgEditMenu, "編集"},
    {&MsgGalleryPageFinancial, "金融"},
    {&MsgToolCursor, "カーソル"},
    {&MsgToolDragMarks, "マークのドラッグ"},
    {&MsgToolAxisArrows, "軸の矢印"},
    {&MsgToolDrawLine, "線の描画"},
    {&MsgToolNearestPoint, "最近接点"},
    {&MsgToolColorBand, "カラー バンド"},
    {&MsgToolColorLine, "カラー ライン"},
    {&MsgToolRotate, "回転"},
    {&MsgToolImage, "画像"},
    {&MsgToolMarkTips, "マークのヒント"},
    {&MsgToolAnnotation, "注釈"},
    {&MsgCannotDeleteAncestor, "継承元は削除できません"},
    {&MsgLoadMenu, "読み込み..."},
    {&MsgChartCaption, "グラフ"},
    {&MsgChartSeriesCaption, "グラフの系列"},
    {&MsgAction3DCaption, "3D(&3)"},
    {&MsgAction3DHint, "2D / 3D の切り替え"},
    {&MsgActionActiveCaption, "有効(&A)"},
    {&MsgActionActiveHint, "系列の表示 / 非表示"},
    {&MsgActionEditHint, "グラフの編集"},
    {&MsgActionEditCaption, "編集(&E)..."},
    {&MsgActionCopyHint, "クリップボードにコピー"},
    {&MsgActionCopyCaption, "コピー(&C)"},
    {&MsgActionPrintHint, "グラフの印刷プレビュー"},
    {&MsgActionPrintCaption, "印刷(&P)..."},
    {&MsgActionAxesHint, "軸の表示 / 非表示"},
    {&MsgActionAxesCaption, "軸(&A)"},
    {&MsgActionGridsHint, "目盛線の表示 / 非表示"},
    {&MsgActionGridsCaption, "目盛線(&G)"},
    {&MsgActionLegendHint, "凡例の表示 / 非表示"},
    {&MsgActionLegendCaption, "凡例(&L)"},
    {&MsgActionEditSeriesHint, "系列の編集"},
    {&MsgActionMarksHint, "系列のマークの表示 / 非表示"},
    {&MsgActionMarksCaption, "マーク(&M)"},
    {&MsgActionSaveHint, "グラフの保存"},
    {&MsgActionSaveCaption, "保存(&S)..."},
    {&MsgSubGalleryBar, "棒"},
    {&MsgSubGalleryNoOpen, "始値なし"},
    {&MsgSubGalleryNoClose, "終値なし"},
    {&MsgSubGalleryNoHigh, "高値なし"},
    {&MsgSubGalleryNoLow, "安値なし"},
    {&MsgSubGalleryColorRange, "色の範囲"},
    {&MsgSubGalleryWireframe, "ワイヤーフレーム"},
    {&MsgSubGalleryDotFrame, "点線枠"},
    {&MsgSubGalleryPositions, "位置"},
    {&MsgSubGalleryNoGrid, "グリッドなし"},
    {&MsgSubGalleryNoPoint, "点なし"},
    {&MsgSubGalleryNoLine, "線なし"},
    {&MsgSubGalleryLabels, "ラベル"},
    {&MsgSubGalleryNoCircle, "円なし"},
    {&MsgSubGalleryLines, "線"},
    {&MsgSubGalleryBorder, "枠線"},
    {&MsgValueListResistance, "抵抗"},
    {&MsgValueListReactance, "リアクタンス"},
    {&MsgColumn, "列"},
    {&MsgSeparator, "区切り"},
    {&MsgFunnelSegment, "セグメント "},
    {&MsgGalleryFunnel, "じょうご"},
    {&MsgFunnelPercentFormat, "0.00 %"},
    {&MsgFunnelExceedsQuota, "目標超過"},
    {&MsgFunnelWithinQuota, " 目標以内"},
    {&MsgFunnelBelowQuota, " 以上目標未達"},
    {&MsgGalleryCalendar, "カレンダー"},
    {&MsgGalleryDeltaPoint, "デルタ点"},
    {&MsgGalleryImagePoint, "画像点"},
    {&MsgGalleryImageBar, "画像棒"},
    {&MsgTextFieldIndexInvalid, "SeriesText: フィールドのインデックスは 0 より大きくする必要があります。"},
    {&MsgSubGalleryOrigin, "原点"},
    {&MsgSubGalleryTransparency, "透明度"},
    {&MsgBox, "箱"},
    {&MsgExtremeOutliers, "極端な外れ値"},
    {&MsgMildOutliers, "軽度の外れ値"},
    {&MsgToolPageNumber, "ページ番号"},
    {&MsgTextFileSource, "テキスト ファイル"},
    {&MsgToolDragPoint, "点のドラッグ"},
    {&MsgValueListOpportunity, "商談額"},
    {&MsgValueListQuote, "目標額"},
    {&MsgFunctionSmoothing, "平滑化"},
    {&MsgFunctionCrossPoints, "交点"},
    {&MsgToolGridTranspose, "3D グリッドの転置"},
    {&MsgFunctionCompression, "圧縮"},
    {&MsgToolExtraLegend, "追加の凡例"},
    {&MsgFunctionCLV, "終値位置\r値 (CLV)"},
    {&MsgFunctionOBV, "オン バランス\rボリューム"},
    {&MsgFunctionCCI, "商品チャネル\r指数"},
    {&MsgFunctionPVO, "出来高\rオシレーター"},
    {&MsgToolSeriesAnimation, "系列のアニメーション"},
    {&MsgGalleryPointFigure, "ポイント・アンド・フィギュア"},
    {&MsgUp, "上昇"},
    {&MsgDown, "下降"},
    {&MsgToolGanttDrag, "ガントのドラッグ"},
    {&MsgXmlFileSource, "XML ファイル"},
    {&MsgToolGridBand, "目盛線バンド ツール"},
    {&MsgFunctionPerformance, "パフォーマンス"},
    {&MsgGalleryGauge, "ゲージ"},
    {&MsgGalleryPageGauges, "ゲージ"},
    {&MsgValueListEndZ, "終了 Z"},
    {&MsgGalleryVector3D, "3D ベクトル"},
    {&MsgGalleryPage3D, "3D"},
    {&MsgGalleryTower, "タワー"},
    {&MsgSubGallerySingleColor, "単色"},
    {&MsgSubGalleryCover, "カバー"},
    {&MsgSubGalleryCone, "円錐"},
    {&MsgConnection, "接続(&C):"},
    {&MsgToolPieSlices, "円の扇形"},
};

}  // namespace

// Stands after both tables because C++ needs a name declared before it is used, and outside the
// unnamed namespace so that what it defines is not forced into internal linkage. The first
// argument is a bare word, not a string, so the macro can build identifiers from it; it has to
// match the spelling that the rest of the program uses for this language. The line carries no
// semicolon of its own, since the expansion has to form complete definitions.
PLOTVANE_DEFINE_LANGUAGE(Japanese, true, false)
