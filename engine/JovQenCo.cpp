// Message and caption texts of the extended library: gallery names of the extended
// series, functions and tools, their captions and messages, the chart actions and
// the commander. Also the switch back to English, which needs both text units.
#include "JovQenCo.h"

// Holds the extended texts as global strings, reached directly by variable or by name through the
// table of JovQenCoTexts. The strings start empty, so InitializeJovQenCo must run before a text is
// shown: it fills them in English through LoadExtendedDefaultMessages. FinalizeJovQenCo walks the
// table to empty them again. SetEnglishLanguage reloads them together with the base texts and
// resets the shared language flags. The variables hold one language at a time: what was written
// last, by the loader or through a table pointer, is what readers get.
QString MsgGalleryPolar;
QString MsgGalleryCandle;
QString MsgGalleryVolume;
QString MsgGallerySurface;
QString MsgGalleryContour;
QString MsgGalleryBezier;
QString MsgGalleryPoint3D;
QString MsgGalleryRadar;
QString MsgGalleryDonut;
// MsgCursor and MsgToolCursor both read Cursor in English. They are separate variables, so a
// translation can word the two uses differently.
QString MsgCursor;
QString MsgGalleryBar3D;
QString MsgGalleryBigCandle;
QString MsgGalleryLinePoint;
QString MsgGalleryHistogram;
QString MsgGalleryWaterFall;
QString MsgGalleryWindRose;
QString MsgGalleryClock;
QString MsgGalleryColorGrid;
QString MsgGalleryBoxPlot;
QString MsgGalleryHorizBoxPlot;
QString MsgGalleryBarJoin;
QString MsgGallerySmith;
QString MsgGalleryPyramid;
QString MsgGalleryMap;
// From here to MsgExpAverageWeightRange the texts are error messages, not captions. Only
// MsgAnswerVectorIndexRange takes an argument; the other four have no placeholder.
QString MsgPolynomialDegreeRange;
QString MsgAnswerVectorIndexRange;
QString MsgCannotProcessFitting;
QString MsgPeriodNegative;
QString MsgExpAverageWeightRange;
QString MsgGalleryErrorBar;
// Error and Error Bar are two different gallery entries. Mixing up the two variables compiles
// without a complaint and shows the wrong name.
QString MsgGalleryError;
QString MsgGalleryHighLow;
QString MsgFunctionMomentum;
QString MsgFunctionMomentumDivision;
QString MsgFunctionExpAverage;
QString MsgFunctionMovingAverage;
QString MsgFunctionExpMovingAverage;
QString MsgFunctionRSI;
QString MsgFunctionCurveFitting;
QString MsgFunctionTrend;
QString MsgFunctionExpTrend;
QString MsgFunctionLogTrend;
QString MsgFunctionCumulative;
QString MsgFunctionStdDeviation;
QString MsgFunctionBollinger;
QString MsgFunctionRMS;
QString MsgFunctionMACD;
QString MsgFunctionStochastic;
QString MsgFunctionADX;
QString MsgFunctionCount;
QString MsgOpenChartFile;
QString MsgSaveChartFile;
QString MsgChartFilesDescription;
QString MsgGalleryPageOther;
QString MsgGalleryPageStats;
QString MsgSeriesEditorFormNotFound;
QString MsgValueListDate;
QString MsgValueListOpen;
QString MsgValueListHigh;
QString MsgValueListLow;
QString MsgValueListClose;
QString MsgValueListOffset;
QString MsgValueListStdError;
QString MsgGalleryGrid3D;
QString MsgBezierPointsInvalid;
// The commander texts are of three kinds: short names, status lines that take numbers (their
// variables end in Status), and drag hints. Four of the hints, for rotate, move, zoom and depth,
// take a word as argument.
QString MsgCommanderNormal;
QString MsgCommanderEdit;
QString MsgCommanderPrint;
QString MsgCommanderCopy;
QString MsgCommanderSave;
QString MsgCommander3D;
QString MsgCommanderRotationStatus;
QString MsgCommanderRotate;
QString MsgCommanderOffsetStatus;
QString MsgCommanderMove;
QString MsgCommanderZoomStatus;
QString MsgCommanderZoom;
QString MsgCommanderDepthStatus;
QString MsgCommanderDepth;
QString MsgCommanderChart;
QString MsgCommanderPanel;
QString MsgCommanderDragRotate;
QString MsgCommanderDragMove;
QString MsgCommanderDragZoom;
QString MsgCommanderDragDepth;
QString MsgCommanderDragZoomScroll;
QString MsgCommanderDragPieSlice;
QString MsgCommanderSliceStatus;
// This message and the next two report points that cannot be turned into a surface. The series'
// own name is in MsgGalleryTriSurface.
QString MsgTriSurfacePointsMinimum;
QString MsgTriSurfaceColinear;
QString MsgTriSurfaceSimilarPoints;
QString MsgGalleryTriSurface;
QString MsgAllSeries;
// The same English word as MsgCommanderEdit, while MsgActionEditCaption adds an accelerator and
// dots. Changing one of the three leaves the others as they are.
QString MsgEditMenu;
QString MsgGalleryPageFinancial;
QString MsgToolCursor;
QString MsgToolDragMarks;
QString MsgToolAxisArrows;
QString MsgToolDrawLine;
QString MsgToolNearestPoint;
QString MsgToolColorBand;
QString MsgToolColorLine;
QString MsgToolRotate;
QString MsgToolImage;
QString MsgToolMarkTips;
QString MsgToolAnnotation;
QString MsgCannotDeleteAncestor;
QString MsgLoadMenu;
QString MsgChartCaption;
QString MsgChartSeriesCaption;
// The action texts come as Caption and Hint pairs, but MsgActionEditSeriesHint has no caption
// beside it. The first two pairs put the caption first and the later ones the hint, so go by the
// name and not by the position.
QString MsgAction3DCaption;
QString MsgAction3DHint;
QString MsgActionActiveCaption;
QString MsgActionActiveHint;
QString MsgActionEditHint;
QString MsgActionEditCaption;
QString MsgActionCopyHint;
QString MsgActionCopyCaption;
QString MsgActionPrintHint;
QString MsgActionPrintCaption;
QString MsgActionAxesHint;
QString MsgActionAxesCaption;
QString MsgActionGridsHint;
QString MsgActionGridsCaption;
QString MsgActionLegendHint;
QString MsgActionLegendCaption;
QString MsgActionEditSeriesHint;
QString MsgActionMarksHint;
QString MsgActionMarksCaption;
QString MsgActionSaveHint;
QString MsgActionSaveCaption;
// The sub-gallery texts are not all in this block: Origin, Transparency, Single Color, Cover and
// Cone come further down. Nothing here relies on the order of the declarations.
QString MsgSubGalleryBar;
QString MsgSubGalleryNoOpen;
QString MsgSubGalleryNoClose;
QString MsgSubGalleryNoHigh;
QString MsgSubGalleryNoLow;
QString MsgSubGalleryColorRange;
QString MsgSubGalleryWireframe;
QString MsgSubGalleryDotFrame;
QString MsgSubGalleryPositions;
QString MsgSubGalleryNoGrid;
QString MsgSubGalleryNoPoint;
QString MsgSubGalleryNoLine;
QString MsgSubGalleryLabels;
QString MsgSubGalleryNoCircle;
QString MsgSubGalleryLines;
QString MsgSubGalleryBorder;
QString MsgValueListResistance;
QString MsgValueListReactance;
QString MsgColumn;
QString MsgSeparator;
QString MsgFunnelSegment;
QString MsgGalleryFunnel;
QString MsgFunnelPercentFormat;
QString MsgFunnelExceedsQuota;
QString MsgFunnelWithinQuota;
QString MsgFunnelBelowQuota;
QString MsgGalleryCalendar;
QString MsgGalleryDeltaPoint;
QString MsgGalleryImagePoint;
QString MsgGalleryImageBar;
QString MsgTextFieldIndexInvalid;
QString MsgTextLineTooLong;
QString MsgSubGalleryOrigin;
QString MsgSubGalleryTransparency;
QString MsgBox;
QString MsgExtremeOutliers;
QString MsgMildOutliers;
QString MsgToolPageNumber;
QString MsgTextFileSource;
QString MsgToolDragPoint;
QString MsgValueListOpportunity;
QString MsgValueListQuote;
QString MsgFunctionSmoothing;
QString MsgFunctionCrossPoints;
QString MsgToolGridTranspose;
QString MsgFunctionCompression;
QString MsgToolExtraLegend;
QString MsgFunctionCLV;
QString MsgFunctionOBV;
QString MsgFunctionCCI;
QString MsgFunctionPVO;
QString MsgToolSeriesAnimation;
QString MsgGalleryPointFigure;
QString MsgUp;
QString MsgDown;
QString MsgToolGanttDrag;
QString MsgXmlFileSource;
QString MsgToolGridBand;
QString MsgFunctionPerformance;
QString MsgGalleryGauge;
QString MsgGalleryPageGauges;
QString MsgValueListEndZ;
QString MsgGalleryVector3D;
QString MsgGalleryPage3D;
QString MsgGalleryTower;
QString MsgSubGallerySingleColor;
QString MsgSubGalleryCover;
QString MsgSubGalleryCone;
QString MsgToolPieSlices;

// Overwrites every variable declared above, so no text of an earlier language is left after the
// call. A variable forgotten here would stay empty after start-up and keep its former language
// after a switch to English. The literals are static data: assigning them copies no characters,
// and the call can be repeated at will.
void LoadExtendedDefaultMessages() {
  MsgGalleryPolar = QStringLiteral("Polar");
  MsgGalleryCandle = QStringLiteral("Candle");
  MsgGalleryVolume = QStringLiteral("Volume");
  MsgGallerySurface = QStringLiteral("Surface");
  MsgGalleryContour = QStringLiteral("Contour");
  MsgGalleryBezier = QStringLiteral("Bezier");
  MsgGalleryPoint3D = QStringLiteral("Point 3D");
  MsgGalleryRadar = QStringLiteral("Radar");
  MsgGalleryDonut = QStringLiteral("Donut");
  MsgCursor = QStringLiteral("Cursor");
  MsgGalleryBar3D = QStringLiteral("Bar 3D");
  MsgGalleryBigCandle = QStringLiteral("Big Candle");
  MsgGalleryLinePoint = QStringLiteral("Line Point");
  MsgGalleryHistogram = QStringLiteral("Histogram");
  MsgGalleryWaterFall = QStringLiteral("Water Fall");
  MsgGalleryWindRose = QStringLiteral("Wind Rose");
  MsgGalleryClock = QStringLiteral("Clock");
  MsgGalleryColorGrid = QStringLiteral("Color Grid");
  MsgGalleryBoxPlot = QStringLiteral("BoxPlot");
  // The carriage return breaks the name into two lines, Horizontal above BoxPlot. It is a lone \r,
  // here and in the function names below, so code that splits or measures such a text must look
  // for that character and not for \n.
  MsgGalleryHorizBoxPlot = QStringLiteral("Horizontal\rBoxPlot");
  MsgGalleryBarJoin = QStringLiteral("Bar Join");
  MsgGallerySmith = QStringLiteral("Smith");
  MsgGalleryPyramid = QStringLiteral("Pyramid");
  MsgGalleryMap = QStringLiteral("Map");
  // The limits 1 and 20 are part of the text and not arguments. If the accepted range changes,
  // this sentence and its translations must be changed by hand.
  MsgPolynomialDegreeRange = QStringLiteral("Polynomial degree must be between 1 and 20");
  // Here the upper limit is an argument: with 5 the text ends in "between 1 and 5". A translation
  // has to keep the %d.
  MsgAnswerVectorIndexRange = QStringLiteral("Answer Vector index must be between 1 and %d");
  MsgCannotProcessFitting = QStringLiteral("Cannot process fitting");
  // By this wording zero is a valid period and only values below it are refused.
  MsgPeriodNegative = QStringLiteral("Period must be >= 0");
  // As with the polynomial degree, both limits are fixed words of the sentence.
  MsgExpAverageWeightRange = QStringLiteral("ExpAverage Weight must be between 0 and 1");
  MsgGalleryErrorBar = QStringLiteral("Error Bar");
  MsgGalleryError = QStringLiteral("Error");
  MsgGalleryHighLow = QStringLiteral("High-Low");
  MsgFunctionMomentum = QStringLiteral("Momentum");
  // The break stands in place of a space. Where the name is needed on one line, the \r has to be
  // replaced by a space, not just removed, or the words run together.
  MsgFunctionMomentumDivision = QStringLiteral("Momentum\rDivision");
  MsgFunctionExpAverage = QStringLiteral("Exponential\rAverage");
  MsgFunctionMovingAverage = QStringLiteral("Moving\rAverage");
  MsgFunctionExpMovingAverage = QStringLiteral("Exp.Moving\rAverage");
  MsgFunctionRSI = QStringLiteral("R.S.I.");
  MsgFunctionCurveFitting = QStringLiteral("Curve Fitting");
  MsgFunctionTrend = QStringLiteral("Trend");
  MsgFunctionExpTrend = QStringLiteral("Exponential\rTrend");
  MsgFunctionLogTrend = QStringLiteral("Logarithmic\rTrend");
  MsgFunctionCumulative = QStringLiteral("Cumulative");
  MsgFunctionStdDeviation = QStringLiteral("Standard\rDeviation");
  MsgFunctionBollinger = QStringLiteral("Bollinger\rbands");
  MsgFunctionRMS = QStringLiteral("Root Mean\rSquare");
  MsgFunctionMACD = QStringLiteral("MACD");
  MsgFunctionStochastic = QStringLiteral("Stochastic");
  MsgFunctionADX = QStringLiteral("ADX");
  MsgFunctionCount = QStringLiteral("Count");
  MsgOpenChartFile = QStringLiteral("Open Plotvane...");
  MsgSaveChartFile = QStringLiteral("Save Plotvane...");
  MsgChartFilesDescription = QStringLiteral("Plotvane Qen files");
  MsgGalleryPageOther = QStringLiteral("Other");
  MsgGalleryPageStats = QStringLiteral("Stats");
  // The placeholder is %s, so the argument is a string. The compiler does not compare the text
  // with the arguments, so a translation with %d here would only show up at run time.
  MsgSeriesEditorFormNotFound = QStringLiteral("Cannot find Series editor Form: %s");
  MsgValueListDate = QStringLiteral("Date");
  MsgValueListOpen = QStringLiteral("Open");
  MsgValueListHigh = QStringLiteral("High");
  MsgValueListLow = QStringLiteral("Low");
  MsgValueListClose = QStringLiteral("Close");
  MsgValueListOffset = QStringLiteral("Offset");
  // Written as one word, like OpportunityValues, QuoteValues and EndZ further down, unlike the
  // gallery names, which mostly use spaces.
  MsgValueListStdError = QStringLiteral("StdError");
  MsgGalleryGrid3D = QStringLiteral("Grid 3D");
  // The limit is strict: two points are the smallest number this text allows.
  MsgBezierPointsInvalid = QStringLiteral("Number of Bezier points should be > 1");
  MsgCommanderNormal = QStringLiteral("Normal");
  MsgCommanderEdit = QStringLiteral("Edit");
  MsgCommanderPrint = QStringLiteral("Print");
  MsgCommanderCopy = QStringLiteral("Copy");
  MsgCommanderSave = QStringLiteral("Save");
  MsgCommander3D = QStringLiteral("3D");
  // Takes two numbers, rotation first: 345 and 15 give "Rotation: 345° Elevation: 15°". A
  // translation that swaps the two words would show each number under the wrong name. The degree
  // sign is not ASCII, so the file must be saved in the encoding the compiler reads.
  MsgCommanderRotationStatus = QStringLiteral("Rotation: %d° Elevation: %d°");
  MsgCommanderRotate = QStringLiteral("Rotate");
  // The horizontal offset is the first argument and the vertical one the second. Both are whole
  // numbers, so a swapped pair raises no error.
  MsgCommanderOffsetStatus = QStringLiteral("Horiz.Offset: %d Vert.Offset: %d");
  MsgCommanderMove = QStringLiteral("Move");
  // The doubled sign stands for one percent sign once the text is formatted: 120 gives "Zoom: 120
  // %". Shown without formatting, the text would keep both signs and the %d.
  MsgCommanderZoomStatus = QStringLiteral("Zoom: %d %%");
  MsgCommanderZoom = QStringLiteral("Zoom");
  // Only the %d is replaced; the leading 3D is plain text. A value of 15 gives "3D: 15 %".
  MsgCommanderDepthStatus = QStringLiteral("3D: %d %%");
  MsgCommanderDepth = QStringLiteral("Depth");
  MsgCommanderChart = QStringLiteral("Chart");
  MsgCommanderPanel = QStringLiteral("Panel");
  // The %s is filled with a word when the hint is shown, so this text and the three after it are
  // sentences with a gap. A translation may move the gap but must keep it.
  MsgCommanderDragRotate = QStringLiteral("Drag %s to Rotate");
  MsgCommanderDragMove = QStringLiteral("Drag %s to Move");
  MsgCommanderDragZoom = QStringLiteral("Drag %s to Zoom");
  MsgCommanderDragDepth = QStringLiteral("Drag %s to resize 3D");
  // No placeholder here, unlike the four hints before it, because the buttons are named in the
  // text itself.
  MsgCommanderDragZoomScroll = QStringLiteral("Drag Left button to Zoom, Right button to Scroll");
  MsgCommanderDragPieSlice = QStringLiteral("Drag a Pie Slice to Explode it");
  // The slice comes first and the percentage second: 2 and 30 give "Slice: 2 Exploded: 30 %".
  MsgCommanderSliceStatus = QStringLiteral("Slice: %d Exploded: %d %%");
  // Four points are enough by this wording, and three are not.
  MsgTriSurfacePointsMinimum = QStringLiteral("Number of points must be >= 4");
  MsgTriSurfaceColinear = QStringLiteral("All colinear data points");
  MsgTriSurfaceSimilarPoints = QStringLiteral("Similar points - cannot execute");
  // A shortened name, where the gallery names around it are written in full.
  MsgGalleryTriSurface = QStringLiteral("Triangle Surf.");
  MsgAllSeries = QStringLiteral("All Series");
  MsgEditMenu = QStringLiteral("Edit");
  MsgGalleryPageFinancial = QStringLiteral("Financial");
  MsgToolCursor = QStringLiteral("Cursor");
  MsgToolDragMarks = QStringLiteral("Drag Marks");
  MsgToolAxisArrows = QStringLiteral("Axis Arrows");
  MsgToolDrawLine = QStringLiteral("Draw Line");
  MsgToolNearestPoint = QStringLiteral("Nearest Point");
  MsgToolColorBand = QStringLiteral("Color Band");
  MsgToolColorLine = QStringLiteral("Color Line");
  MsgToolRotate = QStringLiteral("Rotate");
  MsgToolImage = QStringLiteral("Image");
  MsgToolMarkTips = QStringLiteral("Mark Tips");
  MsgToolAnnotation = QStringLiteral("Annotation");
  MsgCannotDeleteAncestor = QStringLiteral("Can not delete ancestor");
  MsgLoadMenu = QStringLiteral("Load...");
  MsgChartCaption = QStringLiteral("Chart");
  MsgChartSeriesCaption = QStringLiteral("Chart Series");
  // The ampersand marks the next character as the accelerator key, here the 3. It is not shown
  // itself, so the caption reads 3D with the 3 underlined.
  MsgAction3DCaption = QStringLiteral("&3D");
  // Hints carry no ampersand. One placed here would be an ordinary character and not an
  // accelerator.
  MsgAction3DHint = QStringLiteral("Switch 2D / 3D");
  MsgActionActiveCaption = QStringLiteral("&Active");
  MsgActionActiveHint = QStringLiteral("Show / Hide Series");
  MsgActionEditHint = QStringLiteral("Edit Chart");
  // The three dots follow the usual menu custom: the command opens a dialog before anything
  // happens. Copy below has none, as it acts at once.
  MsgActionEditCaption = QStringLiteral("&Edit...");
  MsgActionCopyHint = QStringLiteral("Copy to Clipboard");
  MsgActionCopyCaption = QStringLiteral("&Copy");
  MsgActionPrintHint = QStringLiteral("Print preview Chart");
  MsgActionPrintCaption = QStringLiteral("&Print...");
  MsgActionAxesHint = QStringLiteral("Show / Hide Axes");
  MsgActionAxesCaption = QStringLiteral("&Axes");
  MsgActionGridsHint = QStringLiteral("Show / Hide Grids");
  MsgActionGridsCaption = QStringLiteral("&Grids");
  MsgActionLegendHint = QStringLiteral("Show / Hide Legend");
  MsgActionLegendCaption = QStringLiteral("&Legend");
  MsgActionEditSeriesHint = QStringLiteral("Edit Series");
  MsgActionMarksHint = QStringLiteral("Show / Hide Series Marks");
  MsgActionMarksCaption = QStringLiteral("&Marks");
  MsgActionSaveHint = QStringLiteral("Save Chart");
  MsgActionSaveCaption = QStringLiteral("&Save...");
  // From here on most texts are short names of variants. Those starting with No describe a part
  // left out of the drawing, so they are complete phrases and not a prefix joined to another text.
  MsgSubGalleryBar = QStringLiteral("Bar");
  MsgSubGalleryNoOpen = QStringLiteral("No Open");
  MsgSubGalleryNoClose = QStringLiteral("No Close");
  MsgSubGalleryNoHigh = QStringLiteral("No High");
  MsgSubGalleryNoLow = QStringLiteral("No Low");
  MsgSubGalleryColorRange = QStringLiteral("Color Range");
  MsgSubGalleryWireframe = QStringLiteral("Wireframe");
  MsgSubGalleryDotFrame = QStringLiteral("Dot Frame");
  MsgSubGalleryPositions = QStringLiteral("Positions");
  MsgSubGalleryNoGrid = QStringLiteral("No Grid");
  MsgSubGalleryNoPoint = QStringLiteral("No Point");
  MsgSubGalleryNoLine = QStringLiteral("No Line");
  MsgSubGalleryLabels = QStringLiteral("Labels");
  MsgSubGalleryNoCircle = QStringLiteral("No Circle");
  MsgSubGalleryLines = QStringLiteral("Lines");
  MsgSubGalleryBorder = QStringLiteral("Border");
  MsgValueListResistance = QStringLiteral("Resistance");
  MsgValueListReactance = QStringLiteral("Reactance");
  MsgColumn = QStringLiteral("Column");
  MsgSeparator = QStringLiteral("Separator");
  // The trailing space is part of the text: it parts the word from what is appended to it. A
  // translation that is trimmed would run the two together.
  MsgFunnelSegment = QStringLiteral("Segment ");
  MsgGalleryFunnel = QStringLiteral("Funnel");
  // A number pattern rather than words: two decimals and a percent sign. It is meant for
  // formatting a value, so a translation may adapt its look but must leave it a valid pattern.
  MsgFunnelPercentFormat = QStringLiteral("0.00 %");
  // A complete phrase, with no space in front, unlike the two quota texts that follow.
  MsgFunnelExceedsQuota = QStringLiteral("Exceeds quota");
  // Starts with a space because it continues a text placed before it. Without the space, that text
  // and "within" would touch.
  MsgFunnelWithinQuota = QStringLiteral(" within quota");
  // Also a continuation, with the leading space needed for the same reason. Read alone, "or more
  // below quota" makes no sense, so a translator needs to know that something stands before it.
  MsgFunnelBelowQuota = QStringLiteral(" or more below quota");
  MsgGalleryCalendar = QStringLiteral("Calendar");
  MsgGalleryDeltaPoint = QStringLiteral("DeltaPoint");
  MsgGalleryImagePoint = QStringLiteral("ImagePoint");
  MsgGalleryImageBar = QStringLiteral("ImageBar");
  // Fields are counted from 1 by this wording, so index 0 is refused. The prefix SeriesText tells
  // the reader which part is complaining.
  MsgTextFieldIndexInvalid = QStringLiteral("SeriesText: Field index should be greater than zero.");
  MsgTextLineTooLong = QStringLiteral("SeriesText: Line %d is longer than %d bytes.");
  MsgSubGalleryOrigin = QStringLiteral("Origin");
  MsgSubGalleryTransparency = QStringLiteral("Transparency");
  MsgBox = QStringLiteral("Box");
  // Shortened to one word, as is the next one: ExtrOut and MildOut stand for the extreme and the
  // mild outliers of the variable names.
  MsgExtremeOutliers = QStringLiteral("ExtrOut");
  MsgMildOutliers = QStringLiteral("MildOut");
  MsgToolPageNumber = QStringLiteral("Page Number");
  MsgTextFileSource = QStringLiteral("Text File");
  MsgToolDragPoint = QStringLiteral("Drag Point");
  MsgValueListOpportunity = QStringLiteral("OpportunityValues");
  MsgValueListQuote = QStringLiteral("QuoteValues");
  MsgFunctionSmoothing = QStringLiteral("Smoothing");
  MsgFunctionCrossPoints = QStringLiteral("Cross Points");
  MsgToolGridTranspose = QStringLiteral("3D Grid Transpose");
  MsgFunctionCompression = QStringLiteral("Compression");
  MsgToolExtraLegend = QStringLiteral("Extra Legend");
  // The break comes after the second word, so the lines are "Close Location" and "Value". In the
  // two names after it, it also falls where the lines stay of similar length.
  MsgFunctionCLV = QStringLiteral("Close Location\rValue");
  MsgFunctionOBV = QStringLiteral("On Balance\rVolume");
  MsgFunctionCCI = QStringLiteral("Commodity\rChannel Index");
  MsgFunctionPVO = QStringLiteral("Volume\rOscillator");
  MsgToolSeriesAnimation = QStringLiteral("Series Animation");
  // Here the ampersand is an ordinary "and" and not an accelerator mark. Put into a menu or on a
  // button, where a single ampersand is taken as a mark, it would have to be doubled.
  MsgGalleryPointFigure = QStringLiteral("Point & Figure");
  MsgUp = QStringLiteral("Up");
  MsgDown = QStringLiteral("Down");
  MsgToolGanttDrag = QStringLiteral("Gantt Drag");
  MsgXmlFileSource = QStringLiteral("XML file");
  MsgToolGridBand = QStringLiteral("Grid band tool");
  MsgFunctionPerformance = QStringLiteral("Performance");
  MsgGalleryGauge = QStringLiteral("Gauge");
  MsgGalleryPageGauges = QStringLiteral("Gauges");
  MsgValueListEndZ = QStringLiteral("EndZ");
  MsgGalleryVector3D = QStringLiteral("Vector 3D");
  // Reads the same as MsgCommander3D, but names a page of the gallery. The two are set and
  // translated apart.
  MsgGalleryPage3D = QStringLiteral("3D");
  MsgGalleryTower = QStringLiteral("Tower");
  MsgSubGallerySingleColor = QStringLiteral("Single Color");
  MsgSubGalleryCover = QStringLiteral("Cover");
  MsgSubGalleryCone = QStringLiteral("Cone");
  MsgToolPieSlices = QStringLiteral("Pie Slices");
}

// Pairs the name of each variable with its address, so a text can be found and replaced by name at
// run time. The names are typed by hand beside the addresses: a new text needs a declaration, a
// default and a row here. Without the row, FinalizeJovQenCo does not clear it and a search by name
// does not find it.
const std::vector<std::pair<const char*, QString*>>& JovQenCoTexts() {
  // Built on the first call and kept until the program ends, so later calls cost nothing and the
  // returned reference stays valid. The rows hold addresses and not copies, so the table shows the
  // current texts even when they change after it was built. The table itself is const, but the
  // strings it points to can be written through it.
  static const std::vector<std::pair<const char*, QString*>> Texts = {
      {"MsgGalleryPolar", &MsgGalleryPolar},
      {"MsgGalleryCandle", &MsgGalleryCandle},
      {"MsgGalleryVolume", &MsgGalleryVolume},
      {"MsgGallerySurface", &MsgGallerySurface},
      {"MsgGalleryContour", &MsgGalleryContour},
      {"MsgGalleryBezier", &MsgGalleryBezier},
      {"MsgGalleryPoint3D", &MsgGalleryPoint3D},
      {"MsgGalleryRadar", &MsgGalleryRadar},
      {"MsgGalleryDonut", &MsgGalleryDonut},
      {"MsgCursor", &MsgCursor},
      {"MsgGalleryBar3D", &MsgGalleryBar3D},
      {"MsgGalleryBigCandle", &MsgGalleryBigCandle},
      {"MsgGalleryLinePoint", &MsgGalleryLinePoint},
      {"MsgGalleryHistogram", &MsgGalleryHistogram},
      {"MsgGalleryWaterFall", &MsgGalleryWaterFall},
      {"MsgGalleryWindRose", &MsgGalleryWindRose},
      {"MsgGalleryClock", &MsgGalleryClock},
      {"MsgGalleryColorGrid", &MsgGalleryColorGrid},
      {"MsgGalleryBoxPlot", &MsgGalleryBoxPlot},
      {"MsgGalleryHorizBoxPlot", &MsgGalleryHorizBoxPlot},
      {"MsgGalleryBarJoin", &MsgGalleryBarJoin},
      {"MsgGallerySmith", &MsgGallerySmith},
      {"MsgGalleryPyramid", &MsgGalleryPyramid},
      {"MsgGalleryMap", &MsgGalleryMap},
      {"MsgPolynomialDegreeRange", &MsgPolynomialDegreeRange},
      {"MsgAnswerVectorIndexRange", &MsgAnswerVectorIndexRange},
      {"MsgCannotProcessFitting", &MsgCannotProcessFitting},
      {"MsgPeriodNegative", &MsgPeriodNegative},
      {"MsgExpAverageWeightRange", &MsgExpAverageWeightRange},
      {"MsgGalleryErrorBar", &MsgGalleryErrorBar},
      {"MsgGalleryError", &MsgGalleryError},
      {"MsgGalleryHighLow", &MsgGalleryHighLow},
      {"MsgFunctionMomentum", &MsgFunctionMomentum},
      {"MsgFunctionMomentumDivision", &MsgFunctionMomentumDivision},
      {"MsgFunctionExpAverage", &MsgFunctionExpAverage},
      {"MsgFunctionMovingAverage", &MsgFunctionMovingAverage},
      {"MsgFunctionExpMovingAverage", &MsgFunctionExpMovingAverage},
      {"MsgFunctionRSI", &MsgFunctionRSI},
      {"MsgFunctionCurveFitting", &MsgFunctionCurveFitting},
      {"MsgFunctionTrend", &MsgFunctionTrend},
      {"MsgFunctionExpTrend", &MsgFunctionExpTrend},
      {"MsgFunctionLogTrend", &MsgFunctionLogTrend},
      {"MsgFunctionCumulative", &MsgFunctionCumulative},
      {"MsgFunctionStdDeviation", &MsgFunctionStdDeviation},
      {"MsgFunctionBollinger", &MsgFunctionBollinger},
      {"MsgFunctionRMS", &MsgFunctionRMS},
      {"MsgFunctionMACD", &MsgFunctionMACD},
      {"MsgFunctionStochastic", &MsgFunctionStochastic},
      {"MsgFunctionADX", &MsgFunctionADX},
      {"MsgFunctionCount", &MsgFunctionCount},
      {"MsgOpenChartFile", &MsgOpenChartFile},
      {"MsgSaveChartFile", &MsgSaveChartFile},
      {"MsgChartFilesDescription", &MsgChartFilesDescription},
      {"MsgGalleryPageOther", &MsgGalleryPageOther},
      {"MsgGalleryPageStats", &MsgGalleryPageStats},
      {"MsgSeriesEditorFormNotFound", &MsgSeriesEditorFormNotFound},
      {"MsgValueListDate", &MsgValueListDate},
      {"MsgValueListOpen", &MsgValueListOpen},
      {"MsgValueListHigh", &MsgValueListHigh},
      {"MsgValueListLow", &MsgValueListLow},
      {"MsgValueListClose", &MsgValueListClose},
      {"MsgValueListOffset", &MsgValueListOffset},
      {"MsgValueListStdError", &MsgValueListStdError},
      {"MsgGalleryGrid3D", &MsgGalleryGrid3D},
      {"MsgBezierPointsInvalid", &MsgBezierPointsInvalid},
      {"MsgCommanderNormal", &MsgCommanderNormal},
      {"MsgCommanderEdit", &MsgCommanderEdit},
      {"MsgCommanderPrint", &MsgCommanderPrint},
      {"MsgCommanderCopy", &MsgCommanderCopy},
      {"MsgCommanderSave", &MsgCommanderSave},
      {"MsgCommander3D", &MsgCommander3D},
      {"MsgCommanderRotationStatus", &MsgCommanderRotationStatus},
      {"MsgCommanderRotate", &MsgCommanderRotate},
      {"MsgCommanderOffsetStatus", &MsgCommanderOffsetStatus},
      {"MsgCommanderMove", &MsgCommanderMove},
      {"MsgCommanderZoomStatus", &MsgCommanderZoomStatus},
      {"MsgCommanderZoom", &MsgCommanderZoom},
      {"MsgCommanderDepthStatus", &MsgCommanderDepthStatus},
      {"MsgCommanderDepth", &MsgCommanderDepth},
      {"MsgCommanderChart", &MsgCommanderChart},
      {"MsgCommanderPanel", &MsgCommanderPanel},
      {"MsgCommanderDragRotate", &MsgCommanderDragRotate},
      {"MsgCommanderDragMove", &MsgCommanderDragMove},
      {"MsgCommanderDragZoom", &MsgCommanderDragZoom},
      {"MsgCommanderDragDepth", &MsgCommanderDragDepth},
      {"MsgCommanderDragZoomScroll", &MsgCommanderDragZoomScroll},
      {"MsgCommanderDragPieSlice", &MsgCommanderDragPieSlice},
      {"MsgCommanderSliceStatus", &MsgCommanderSliceStatus},
      {"MsgTriSurfacePointsMinimum", &MsgTriSurfacePointsMinimum},
      {"MsgTriSurfaceColinear", &MsgTriSurfaceColinear},
      {"MsgTriSurfaceSimilarPoints", &MsgTriSurfaceSimilarPoints},
      {"MsgGalleryTriSurface", &MsgGalleryTriSurface},
      {"MsgAllSeries", &MsgAllSeries},
      {"MsgEditMenu", &MsgEditMenu},
      {"MsgGalleryPageFinancial", &MsgGalleryPageFinancial},
      {"MsgToolCursor", &MsgToolCursor},
      {"MsgToolDragMarks", &MsgToolDragMarks},
      {"MsgToolAxisArrows", &MsgToolAxisArrows},
      {"MsgToolDrawLine", &MsgToolDrawLine},
      {"MsgToolNearestPoint", &MsgToolNearestPoint},
      {"MsgToolColorBand", &MsgToolColorBand},
      {"MsgToolColorLine", &MsgToolColorLine},
      {"MsgToolRotate", &MsgToolRotate},
      {"MsgToolImage", &MsgToolImage},
      {"MsgToolMarkTips", &MsgToolMarkTips},
      {"MsgToolAnnotation", &MsgToolAnnotation},
      {"MsgCannotDeleteAncestor", &MsgCannotDeleteAncestor},
      {"MsgLoadMenu", &MsgLoadMenu},
      {"MsgChartCaption", &MsgChartCaption},
      {"MsgChartSeriesCaption", &MsgChartSeriesCaption},
      {"MsgAction3DCaption", &MsgAction3DCaption},
      {"MsgAction3DHint", &MsgAction3DHint},
      {"MsgActionActiveCaption", &MsgActionActiveCaption},
      {"MsgActionActiveHint", &MsgActionActiveHint},
      {"MsgActionEditHint", &MsgActionEditHint},
      {"MsgActionEditCaption", &MsgActionEditCaption},
      {"MsgActionCopyHint", &MsgActionCopyHint},
      {"MsgActionCopyCaption", &MsgActionCopyCaption},
      {"MsgActionPrintHint", &MsgActionPrintHint},
      {"MsgActionPrintCaption", &MsgActionPrintCaption},
      {"MsgActionAxesHint", &MsgActionAxesHint},
      {"MsgActionAxesCaption", &MsgActionAxesCaption},
      {"MsgActionGridsHint", &MsgActionGridsHint},
      {"MsgActionGridsCaption", &MsgActionGridsCaption},
      {"MsgActionLegendHint", &MsgActionLegendHint},
      {"MsgActionLegendCaption", &MsgActionLegendCaption},
      {"MsgActionEditSeriesHint", &MsgActionEditSeriesHint},
      {"MsgActionMarksHint", &MsgActionMarksHint},
      {"MsgActionMarksCaption", &MsgActionMarksCaption},
      {"MsgActionSaveHint", &MsgActionSaveHint},
      {"MsgActionSaveCaption", &MsgActionSaveCaption},
      {"MsgSubGalleryBar", &MsgSubGalleryBar},
      {"MsgSubGalleryNoOpen", &MsgSubGalleryNoOpen},
      {"MsgSubGalleryNoClose", &MsgSubGalleryNoClose},
      {"MsgSubGalleryNoHigh", &MsgSubGalleryNoHigh},
      {"MsgSubGalleryNoLow", &MsgSubGalleryNoLow},
      {"MsgSubGalleryColorRange", &MsgSubGalleryColorRange},
      {"MsgSubGalleryWireframe", &MsgSubGalleryWireframe},
      {"MsgSubGalleryDotFrame", &MsgSubGalleryDotFrame},
      {"MsgSubGalleryPositions", &MsgSubGalleryPositions},
      {"MsgSubGalleryNoGrid", &MsgSubGalleryNoGrid},
      {"MsgSubGalleryNoPoint", &MsgSubGalleryNoPoint},
      {"MsgSubGalleryNoLine", &MsgSubGalleryNoLine},
      {"MsgSubGalleryLabels", &MsgSubGalleryLabels},
      {"MsgSubGalleryNoCircle", &MsgSubGalleryNoCircle},
      {"MsgSubGalleryLines", &MsgSubGalleryLines},
      {"MsgSubGalleryBorder", &MsgSubGalleryBorder},
      {"MsgValueListResistance", &MsgValueListResistance},
      {"MsgValueListReactance", &MsgValueListReactance},
      {"MsgColumn", &MsgColumn},
      {"MsgSeparator", &MsgSeparator},
      {"MsgFunnelSegment", &MsgFunnelSegment},
      {"MsgGalleryFunnel", &MsgGalleryFunnel},
      {"MsgFunnelPercentFormat", &MsgFunnelPercentFormat},
      {"MsgFunnelExceedsQuota", &MsgFunnelExceedsQuota},
      {"MsgFunnelWithinQuota", &MsgFunnelWithinQuota},
      {"MsgFunnelBelowQuota", &MsgFunnelBelowQuota},
      {"MsgGalleryCalendar", &MsgGalleryCalendar},
      {"MsgGalleryDeltaPoint", &MsgGalleryDeltaPoint},
      {"MsgGalleryImagePoint", &MsgGalleryImagePoint},
      {"MsgGalleryImageBar", &MsgGalleryImageBar},
      {"MsgTextFieldIndexInvalid", &MsgTextFieldIndexInvalid},
      {"MsgTextLineTooLong", &MsgTextLineTooLong},
      {"MsgSubGalleryOrigin", &MsgSubGalleryOrigin},
      {"MsgSubGalleryTransparency", &MsgSubGalleryTransparency},
      {"MsgBox", &MsgBox},
      {"MsgExtremeOutliers", &MsgExtremeOutliers},
      {"MsgMildOutliers", &MsgMildOutliers},
      {"MsgToolPageNumber", &MsgToolPageNumber},
      {"MsgTextFileSource", &MsgTextFileSource},
      {"MsgToolDragPoint", &MsgToolDragPoint},
      {"MsgValueListOpportunity", &MsgValueListOpportunity},
      {"MsgValueListQuote", &MsgValueListQuote},
      {"MsgFunctionSmoothing", &MsgFunctionSmoothing},
      {"MsgFunctionCrossPoints", &MsgFunctionCrossPoints},
      {"MsgToolGridTranspose", &MsgToolGridTranspose},
      {"MsgFunctionCompression", &MsgFunctionCompression},
      {"MsgToolExtraLegend", &MsgToolExtraLegend},
      {"MsgFunctionCLV", &MsgFunctionCLV},
      {"MsgFunctionOBV", &MsgFunctionOBV},
      {"MsgFunctionCCI", &MsgFunctionCCI},
      {"MsgFunctionPVO", &MsgFunctionPVO},
      {"MsgToolSeriesAnimation", &MsgToolSeriesAnimation},
      {"MsgGalleryPointFigure", &MsgGalleryPointFigure},
      {"MsgUp", &MsgUp},
      {"MsgDown", &MsgDown},
      {"MsgToolGanttDrag", &MsgToolGanttDrag},
      {"MsgXmlFileSource", &MsgXmlFileSource},
      {"MsgToolGridBand", &MsgToolGridBand},
      {"MsgFunctionPerformance", &MsgFunctionPerformance},
      {"MsgGalleryGauge", &MsgGalleryGauge},
      {"MsgGalleryPageGauges", &MsgGalleryPageGauges},
      {"MsgValueListEndZ", &MsgValueListEndZ},
      {"MsgGalleryVector3D", &MsgGalleryVector3D},
      {"MsgGalleryPage3D", &MsgGalleryPage3D},
      {"MsgGalleryTower", &MsgGalleryTower},
      {"MsgSubGallerySingleColor", &MsgSubGallerySingleColor},
      {"MsgSubGalleryCover", &MsgSubGalleryCover},
      {"MsgSubGalleryCone", &MsgSubGalleryCone},
      {"MsgToolPieSlices", &MsgToolPieSlices},
  };
  return Texts;
}

// Loads the English texts, so a program that chooses no language has something to show. Calling it
// later replaces a translation loaded in between, but unlike SetEnglishLanguage it leaves
// LanguageTable and the language flags alone.
void InitializeJovQenCo() { LoadExtendedDefaultMessages(); }

void FinalizeJovQenCo() {
  // Clears through the stored addresses, so just the variables listed in the table are emptied.
  // The variables and the table remain: InitializeJovQenCo can fill the texts again afterwards.
  for (const auto& Text : JovQenCoTexts()) Text.second->clear();
}

// Brings all parts of the language state back to English together: the table, both sets of texts
// and the two flags. Changing only some of them would mix languages, for example English captions
// with the flags of another language.
void SetEnglishLanguage() {
  LanguageTable = EnglishLanguageTable;
  // The base texts and the extended ones are loaded by separate functions, and both calls are
  // needed. Strings already copied from these variables, such as a caption in an open window, keep
  // their old text.
  LoadDefaultMessages();
  LoadExtendedDefaultMessages();
  // The flags are set outright and not restored from saved values, so the result is the same
  // whichever language was active before.
  LanguageHotKeyAtEnd = false;
  LanguageCanUpperCase = true;
}
