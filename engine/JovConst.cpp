// Message and caption texts of the core library. Every user-visible text lives
// in a named global string so that a language unit can replace them all at once;
// the unit also sets their English defaults and holds the language state that the
// language units write and the translation engine reads.
#include "JovConst.h"

// Stores the library's user-visible texts as separate global strings and gives code two ways to
// reach them: directly through the variable, or by name through the table that JovConstTexts
// returns. InitializeJovConst fills the strings with English through LoadDefaultMessages, and it
// has to run before anything displays a text or a language unit overwrites one. A language unit
// then writes into the same variables, so later readers see the translation without a lookup.
// FinalizeJovConst walks the name table and empties what it points to, which returns the strings
// to their state before start-up.
TStringList* LanguageTable = nullptr;
// Both table pointers start null, and loading or clearing the messages touches neither of them. A
// reader therefore needs a null check until a language unit has installed a table. Emptying the
// texts in FinalizeJovConst does not release a table either.
TStringList* EnglishLanguageTable = nullptr;
// This flag and the next keep these starting values until a language unit writes others.
// LoadDefaultMessages does not reset them, so going back to English by calling it again restores
// the wording but leaves both flags as the last language set them. Code that switches back has to
// set them itself.
bool LanguageHotKeyAtEnd = false;
bool LanguageCanUpperCase = true;

// From here on the strings are default-constructed, so they are null, not English, until
// LoadDefaultMessages has run. A text read too early shows up as an empty caption or message and
// raises no error.
QString MsgLegalNotice;
QString MsgTest;
QString MsgFirstLegendValueInvalid;
QString MsgLegendColorWidthInvalid;
QString MsgNoParentChartForDataSource;
QString MsgNoValidDataSource;
QString MsgFillSampleValuesCount;
QString MsgDateTimeAxisLogarithmic;
QString MsgLogarithmicAxisNegative;
QString MsgLabelsSeparationInvalid;
QString MsgAxisIncrementNegative;
QString MsgAxisMinimumAboveMaximum;
QString MsgAxisMaximumBelowMinimum;
QString MsgAxisLogarithmicBaseTooSmall;
QString MsgMaxPointsPerPageNegative;
QString Msg3DPercentRange;
QString MsgCircularSeriesDependences;
QString Msg16kColorsRequired;
QString MsgPercentOfTotal;
// Takes the same two values in the same order as MsgPercentOfTotal and differs only in where the
// line breaks. When the wording of one changes, the other normally has to follow, or the one-line
// and two-line forms of a label will disagree.
QString MsgPercentOfTotalTwoLines;
QString MsgDefaultPercentFormat;
// This string and its two neighbours are number pictures, not sentences. They sit among the
// messages so that a language can supply its own, but a replacement must still be a valid picture
// for the number formatter. Ordinary words put here would end up inside formatted values.
QString MsgDefaultValueFormat;
QString MsgDefaultExpFormat;
QString MsgAxisTitle;
QString MsgAxisLabels;
QString MsgRefreshIntervalRange;
QString MsgSeriesParentChartNotSelf;
QString MsgGalleryLine;
QString MsgGalleryPoint;
QString MsgGalleryArea;
QString MsgGalleryBar;
QString MsgGalleryHorizontalBar;
QString MsgSubGalleryStack;
QString MsgGalleryPie;
QString MsgCircled;
QString MsgGalleryFastLine;
QString MsgGalleryHorizontalLine;
QString MsgSampleCars;
QString MsgSamplePhones;
QString MsgSampleTables;
QString MsgSampleMonitors;
QString MsgSampleLamps;
QString MsgSampleKeyboards;
QString MsgSampleBikes;
QString MsgSampleChairs;
// Holds a font family name, as MsgDefaultFontName does. A replacement should name an installed
// font and not be a translation of the words: Qt quietly substitutes another family when it can't
// find the one asked for, so a mistake shows only as a changed look.
QString MsgCourierNew;
QString MsgEditing;
QString MsgGalleryPageStandard;
QString MsgGalleryPageExtended;
QString MsgFunctions;
QString MsgEditChart;
QString MsgPrintPreviewMenu;
QString MsgExportChart;
QString MsgCustomAxes;
QString MsgInvalidEditorClass;
QString MsgHasNoEditorDialog;
QString MsgGalleryArrow;
QString MsgFinish;
QString MsgNextButton;
QString MsgGalleryGantt;
QString MsgSampleTaskDesign;
QString MsgSampleTaskPrototyping;
QString MsgSampleTaskDevelopment;
QString MsgSampleTaskSales;
QString MsgSampleTaskMarketing;
QString MsgSampleTaskTesting;
QString MsgSampleTaskManufac;
QString MsgSampleTaskDebugging;
QString MsgSampleTaskNewVersion;
QString MsgSampleTaskBanking;
QString MsgChangeSeriesTitle;
QString MsgNewSeriesTitle;
QString MsgDateTime;
QString MsgTopAxis;
QString MsgBottomAxis;
QString MsgLeftAxis;
QString MsgRightAxis;
QString MsgDeleteQuery;
QString MsgDateTimeFormat;
QString MsgDefault;
QString MsgValuesFormat;
QString MsgMaximum;
QString MsgMinimum;
QString MsgDesiredIncrement;
QString MsgIncorrectValueReason;
QString MsgEnterDaysTimeHint;
QString MsgApplyChanges;
QString MsgSelectedSeries;
QString MsgRefreshData;
// This and the two dialog measures below hold numbers as text, so that they can be replaced along
// with the messages. Whoever uses them must convert them first, and a replacement must stay a
// plain integer: QString::toInt gives 0 for something like "8 pt".
QString MsgDefaultFontSize;
QString MsgEditorDialogWidth;
QString MsgEditorDialogHeight;
QString MsgFunctionAdd;
QString MsgFunctionSubtract;
QString MsgFunctionMultiply;
QString MsgFunctionDivide;
QString MsgFunctionHigh;
QString MsgFunctionLow;
QString MsgFunctionAverage;
QString MsgGalleryShape;
QString MsgGalleryBubble;
QString MsgCopy;
QString MsgNone;
QString MsgPrivateDeclarations;
QString MsgPublicDeclarations;
QString MsgDefaultFontName;
QString MsgPointerSizeInvalid;
// There are two About captions, this one and MsgAboutCommand, and they are not interchangeable:
// the default here puts the access key on U, while the other puts it on A. Swapping them in a menu
// can make its access key clash with a neighbouring entry.
QString MsgAboutMenu;
QString MsgAdditional;
QString MsgDataControls;
QString MsgQReport;
QString MsgDataset;
QString MsgDatasetLabel;
QString MsgSingleRecord;
QString MsgDataSource;
QString MsgSummary;
QString MsgFunctionPeriodNegative;
QString MsgBusiness;
QString MsgWizardTitle;
QString MsgClear;
QString MsgBrowse;
QString MsgConfirmCloseWizard;
QString MsgFieldNotFound;
QString MsgDepthAxis;
QString MsgOther;
QString MsgSampleTextAbc;
QString MsgSampleText123;
QString MsgValueListX;
QString MsgValueListY;
QString MsgValueListPie;
QString MsgValueListBar;
QString MsgValueListAngle;
QString MsgValueListStart;
QString MsgValueListEnd;
QString MsgValueListNextTask;
QString MsgValueListRadius;
QString MsgValueListEndX;
QString MsgValueListEndY;
QString MsgLegend;
QString MsgTitle;
QString MsgFooter;
QString MsgPeriod;
QString MsgPeriodRange;
QString MsgCalculateEvery;
QString MsgSmallDots;
QString MsgInvalidChartFile;
QString MsgWrongChartFileFormat;
QString MsgEmptyChartFile;
QString MsgChartAxes;
QString MsgChartAxesPropertiesEvents;
QString MsgChartWalls;
QString MsgChartWallsPropertiesEvents;
QString MsgChartTitles;
QString MsgChartTitlesPropertiesEvents;
QString MsgChart3D;
QString MsgChart3DPropertiesEvents;
QString MsgCustom;
QString MsgSeries;
QString MsgSeriesMenu;
QString MsgPage;
QString MsgBytes;
QString MsgNavigatorHintFirst;
QString MsgNavigatorHintPrior;
QString MsgNavigatorHintNext;
QString MsgNavigatorHintLast;
QString MsgNavigatorHintInsert;
QString MsgNavigatorHintDelete;
QString MsgNavigatorHintEdit;
QString MsgNavigatorHintPost;
QString MsgNavigatorHintCancel;
QString MsgAll;
QString MsgIndex;
QString MsgText;
// Export texts come in pairs, a caption named MsgExportAs... and a file filter named Msg...Filter.
// A new export format needs both strings, with a default and a table row for each.
QString MsgExportAsBitmap;
QString MsgBitmapFilter;
QString MsgExportAsMetafile;
QString MsgMetafileFilter;
QString MsgExportPanelNotSet;
QString MsgSubGalleryNormal;
QString MsgSubGalleryNoBorder;
QString MsgSubGalleryDotted;
QString MsgSubGalleryColors;
QString MsgSubGalleryFilled;
QString MsgSubGalleryMarks;
QString MsgSubGalleryStairs;
QString MsgSubGalleryPoints;
QString MsgSubGalleryHeight;
QString MsgSubGalleryHollow;
QString MsgSubGalleryPoint2D;
QString MsgSubGalleryTriangle;
QString MsgSubGalleryStar;
QString MsgSubGalleryCircle;
QString MsgSubGalleryDownTri;
QString MsgSubGalleryCross;
QString MsgSubGalleryDiamond;
QString MsgSubGalleryNoLines;
QString MsgSubGalleryStack100Percent;
QString MsgSubGalleryPyramid;
QString MsgSubGalleryEllipse;
QString MsgSubGalleryInvPyramid;
QString MsgSubGallerySides;
QString MsgSubGallerySideAll;
QString MsgSubGalleryPatterns;
QString MsgSubGalleryExploded;
QString MsgSubGalleryShadow;
QString MsgSubGallerySemiPie;
QString MsgSubGalleryRectangle;
QString MsgSubGalleryVertLine;
QString MsgSubGalleryHorizLine;
QString MsgSubGalleryLine;
QString MsgSubGalleryCube;
QString MsgSubGalleryDiagCross;
QString MsgTempFolderNotFound;
QString MsgTempFileNotCreated;
QString MsgMailMapiError;
QString MsgSeriesDeleteOutOfBounds;
QString MsgDemoChartUrl;
QString MsgNoSeriesSelected;
QString MsgDownloadChartError;
QString MsgDownloadSeriesDataError;
QString MsgExportAsJpeg;
QString MsgJpegFilter;
QString MsgExportAsGif;
QString MsgGifFilter;
QString MsgExportAsPng;
QString MsgPngFilter;
QString MsgExportAsPcx;
QString MsgPcxFilter;
QString MsgExportAsVml;
QString MsgVmlFilter;
QString MsgLanguage;
QString MsgSubGalleryGradient;
QString MsgConfirmSave;
QString MsgChartFilesFilter;
QString MsgProperty;
QString MsgValue;
QString MsgYes;
QString MsgNo;
QString MsgImage;
QString MsgOtherEditionRelease;
QString MsgCannotImportChart;
// Has the same English default as MsgPrintPreviewMenu but is a separate variable. A translation
// that sets only one of them leaves the other in English, so both need an entry in a language
// unit.
QString MsgPrintPreviewCommand;
QString MsgExport;
QString MsgImport;
QString MsgHelp;
QString MsgAboutCommand;
QString MsgDownloadError;
QString MsgDataSourceNotSeriesOrRecordSet;
QString MsgInvalidSeriesType;
QString MsgInvalidAxisType;
QString MsgConfirmDelete;
QString MsgNoDefaultPrinter;
QString MsgPictureNotValid;
QString MsgFunctionCustom;
QString MsgExportAsPdf;
QString MsgPdfFilter;
QString MsgExportAsPostScript;
QString MsgPostScriptFilter;
QString MsgGalleryHorizontalArea;
QString MsgSubGallerySelfStacked;
QString MsgSubGalleryDarkBorder;
QString MsgSelectDatabaseFolder;
QString MsgAlias;
// A new text takes three steps in this source: a definition in this list, a default in
// LoadDefaultMessages and a row in JovConstTexts. Without the default it stays null after
// start-up. Without the row it can't be reached by name, and FinalizeJovConst leaves it filled.
QString MsgConnection;

// Assigns the defaults without checking what the strings hold, so a call made after a language
// unit has run wipes out its translation; that also makes it the way back to English.
// QStringLiteral lays the characters out at compile time, so these assignments share read-only
// data and don't copy text to the heap. If this code sits in a library that can be unloaded,
// copies of the strings that still share that data must not outlive it.
void LoadDefaultMessages() {
  MsgLegalNotice = QStringLiteral("Copyright (c) 1995-2024 by the Plotvane authors.");
  MsgTest = QStringLiteral("Test...");
  MsgFirstLegendValueInvalid = QStringLiteral("First Legend Value must be > 0");
  MsgLegendColorWidthInvalid = QStringLiteral("Legend Color Width must be > 0%");
  MsgNoParentChartForDataSource = QStringLiteral("No ParentChart to validate DataSource");
  // The %s and %d marks here and below follow printf. QString::arg replaces only marks such as %1
  // and would leave these in the output. With QString::asprintf, %s expects a const char* to UTF-8
  // text, so a QString has to be converted first, for instance with toUtf8().constData(), and not
  // passed as it is.
  MsgNoValidDataSource = QStringLiteral("No valid DataSource: %s");
  MsgFillSampleValuesCount = QStringLiteral("FillSampleValues NumValues must be > 0");
  MsgDateTimeAxisLogarithmic = QStringLiteral("DateTime Axis cannot be Logarithmic");
  MsgLogarithmicAxisNegative = QStringLiteral("Logarithmic Axis Min and Max values should be >= 0");
  // The percent sign here is part of the wording, so the text must be shown as it stands. Run
  // through a printf-style formatter, "% m" would be read as the start of a conversion. The same
  // holds for MsgLegendColorWidthInvalid and MsgSubGalleryStack100Percent, which end in a bare
  // percent sign. A text that needs formatting would have to write %% instead.
  MsgLabelsSeparationInvalid = QStringLiteral("Labels Separation % must be greater than 0");
  MsgAxisIncrementNegative = QStringLiteral("Axis increment must be >= 0");
  MsgAxisMinimumAboveMaximum = QStringLiteral("Axis Minimum Value must be <= Maximum");
  MsgAxisMaximumBelowMinimum = QStringLiteral("Axis Maximum Value must be >= Minimum");
  // The limit 2 is written into the sentence, not filled in. If the check that reports this
  // message changes its limit, this default and its translations have to change by hand. Several
  // messages in this group, such as the one for the refresh interval, fix their limits in the same
  // way.
  MsgAxisLogarithmicBaseTooSmall = QStringLiteral("Axis Logarithmic Base should be >= 2");
  MsgMaxPointsPerPageNegative = QStringLiteral("MaxPointsPerPage must be >= 0");
  // Unlike its neighbours, this message receives its limits when it is shown, the lower one first.
  // With 1 and 100 it reads "3D effect percent must be between 1 and 100". The marks carry no
  // position numbers, so a translation has to keep the lower limit ahead of the upper one.
  Msg3DPercentRange = QStringLiteral("3D effect percent must be between %d and %d");
  MsgCircularSeriesDependences = QStringLiteral("Circular Series dependences are not allowed");
  Msg16kColorsRequired = QStringLiteral("16k Color or greater required to get better look");
  // The part comes first and the whole second: "25" and "200" give "25 of 200". A language that
  // names the whole first can't simply swap the marks, because the values are filled in from left
  // to right and the result would read the wrong way round.
  MsgPercentOfTotal = QStringLiteral("%s of %s");
  // The line break is a carriage return, not "\n". Code that splits or measures the label must
  // look for '\r', since splitting on '\n' alone would treat both lines as one. A translation
  // needs the same character to keep its two lines.
  MsgPercentOfTotalTwoLines = QStringLiteral("%s\rof %s");
  MsgDefaultPercentFormat = QStringLiteral("##0.## %");
  // In the usual picture notation 0 is a digit that is always written and # one that appears only
  // when needed, so the 0 before the point keeps a leading zero on values below one.
  MsgDefaultValueFormat = QStringLiteral("#,##0.###");
  // The inner quotes belong to the picture and mark x10 as literal text; the backslashes exist
  // only for the C++ literal. The string really holds #.0 "x10" E+0, and a replacement that drops
  // the quotes would leave the x and the digits of 10 to be read as picture characters.
  MsgDefaultExpFormat = QStringLiteral("#.0 \"x10\" E+0");
  MsgAxisTitle = QStringLiteral("Axis Title");
  MsgAxisLabels = QStringLiteral("Axis Labels");
  MsgRefreshIntervalRange = QStringLiteral("Refresh Interval must be between 0 and 60");
  MsgSeriesParentChartNotSelf = QStringLiteral("Series.ParentChart is not myself!");
  MsgGalleryLine = QStringLiteral("Line");
  MsgGalleryPoint = QStringLiteral("Point");
  MsgGalleryArea = QStringLiteral("Area");
  MsgGalleryBar = QStringLiteral("Bar");
  // This caption uses '\r' as its line break, as do MsgGalleryHorizontalLine and
  // MsgGalleryHorizontalArea. A place that needs the name on one line, such as a list or a
  // tooltip, should replace the '\r' with a space first.
  MsgGalleryHorizontalBar = QStringLiteral("Horizontal\rBar");
  MsgSubGalleryStack = QStringLiteral("Stack");
  MsgGalleryPie = QStringLiteral("Pie");
  MsgCircled = QStringLiteral("Circled");
  MsgGalleryFastLine = QStringLiteral("Fast Line");
  MsgGalleryHorizontalLine = QStringLiteral("Horizontal\rLine");
  MsgSampleCars = QStringLiteral("Cars");
  MsgSamplePhones = QStringLiteral("Phones");
  MsgSampleTables = QStringLiteral("Tables");
  MsgSampleMonitors = QStringLiteral("Monitors");
  MsgSampleLamps = QStringLiteral("Lamps");
  MsgSampleKeyboards = QStringLiteral("Keyboards");
  MsgSampleBikes = QStringLiteral("Bikes");
  MsgSampleChairs = QStringLiteral("Chairs");
  MsgCourierNew = QStringLiteral("Courier New");
  MsgEditing = QStringLiteral("Editing %s");
  MsgGalleryPageStandard = QStringLiteral("Standard");
  MsgGalleryPageExtended = QStringLiteral("Extended");
  MsgFunctions = QStringLiteral("Functions");
  // An ampersand marks the next letter as the access key in menus and buttons, here D. A
  // translation should place its own ampersand on a letter that is free in the same menu. Text
  // that needs a visible ampersand has to write it twice. When a caption is used somewhere that
  // doesn't interpret the mark, it must be stripped beforehand.
  MsgEditChart = QStringLiteral("E&dit Chart...");
  MsgPrintPreviewMenu = QStringLiteral("&Print Preview...");
  MsgExportChart = QStringLiteral("E&xport Chart...");
  MsgCustomAxes = QStringLiteral("Custom Axes...");
  // Both marks take strings, so the compiler can't detect swapped arguments. The subject of the
  // complaint goes before the first colon and the class name at the end.
  MsgInvalidEditorClass = QStringLiteral("%s: Invalid Editor Class: %s");
  MsgHasNoEditorDialog = QStringLiteral("%s: has no Editor Dialog");
  MsgGalleryArrow = QStringLiteral("Arrow");
  MsgFinish = QStringLiteral("&Finish");
  MsgNextButton = QStringLiteral("&Next >");
  MsgGalleryGantt = QStringLiteral("Gantt");
  MsgSampleTaskDesign = QStringLiteral("Design");
  MsgSampleTaskPrototyping = QStringLiteral("Prototyping");
  MsgSampleTaskDevelopment = QStringLiteral("Development");
  MsgSampleTaskSales = QStringLiteral("Sales");
  MsgSampleTaskMarketing = QStringLiteral("Marketing");
  MsgSampleTaskTesting = QStringLiteral("Testing");
  MsgSampleTaskManufac = QStringLiteral("Manufac.");
  MsgSampleTaskDebugging = QStringLiteral("Debugging");
  MsgSampleTaskNewVersion = QStringLiteral("New Version");
  MsgSampleTaskBanking = QStringLiteral("Banking");
  MsgChangeSeriesTitle = QStringLiteral("Change Series Title");
  MsgNewSeriesTitle = QStringLiteral("New Series Title:");
  MsgDateTime = QStringLiteral("DateTime");
  MsgTopAxis = QStringLiteral("Top Axis");
  MsgBottomAxis = QStringLiteral("Bottom Axis");
  MsgLeftAxis = QStringLiteral("Left Axis");
  MsgRightAxis = QStringLiteral("Right Axis");
  MsgDeleteQuery = QStringLiteral("Delete %s ?");
  MsgDateTimeFormat = QStringLiteral("DateTime For&mat:");
  // The trailing space is part of the text and lets a value follow directly, so a translation
  // should keep it. Trimming the string would make "Default: 10" come out as "Default:10".
  MsgDefault = QStringLiteral("Default: ");
  MsgValuesFormat = QStringLiteral("Values For&mat:");
  MsgMaximum = QStringLiteral("Maximum");
  MsgMinimum = QStringLiteral("Minimum");
  // With a single mark, a translation is free to move it to wherever the grammar needs it. That
  // freedom ends with messages that hold two marks, where the order of the arguments is fixed by
  // the caller.
  MsgDesiredIncrement = QStringLiteral("Desired %s Increment");
  MsgIncorrectValueReason = QStringLiteral("Incorrect value. Reason: %s");
  MsgEnterDaysTimeHint = QStringLiteral("Enter [Number of Days] [hh:mm:ss]");
  MsgApplyChanges = QStringLiteral("Apply Changes ?");
  MsgSelectedSeries = QStringLiteral("(Selected Series)");
  MsgRefreshData = QStringLiteral("&Refresh Data");
  MsgDefaultFontSize = QStringLiteral("8");
  MsgEditorDialogWidth = QStringLiteral("414");
  MsgEditorDialogHeight = QStringLiteral("347");
  MsgFunctionAdd = QStringLiteral("Add");
  MsgFunctionSubtract = QStringLiteral("Subtract");
  MsgFunctionMultiply = QStringLiteral("Multiply");
  MsgFunctionDivide = QStringLiteral("Divide");
  MsgFunctionHigh = QStringLiteral("High");
  MsgFunctionLow = QStringLiteral("Low");
  MsgFunctionAverage = QStringLiteral("Average");
  MsgGalleryShape = QStringLiteral("Shape");
  MsgGalleryBubble = QStringLiteral("Bubble");
  MsgCopy = QStringLiteral("Copy");
  MsgNone = QStringLiteral("(none)");
  // The braces are comment delimiters in Pascal. When this text or the next is written into Pascal
  // source, both braces must survive translation, or the words between them would be read as code.
  MsgPrivateDeclarations = QStringLiteral("{ Private declarations }");
  MsgPublicDeclarations = QStringLiteral("{ Public declarations }");
  MsgDefaultFontName = QStringLiteral("Arial");
  MsgPointerSizeInvalid = QStringLiteral("Pointer size must be greater than zero");
  MsgAboutMenu = QStringLiteral("Abo&ut Plotvane...");
  MsgAdditional = QStringLiteral("Additional");
  MsgDataControls = QStringLiteral("Data Controls");
  MsgQReport = QStringLiteral("QReport");
  MsgDataset = QStringLiteral("Dataset");
  // In Qt a QLabel treats the ampersand as an access key only when it has a buddy widget; without
  // one it shows the character. A label given this text therefore needs setBuddy on its input
  // field. The same goes for other field captions that end in a colon and hold an ampersand.
  MsgDatasetLabel = QStringLiteral("&Dataset:");
  MsgSingleRecord = QStringLiteral("Single Record");
  MsgDataSource = QStringLiteral("&DataSource:");
  MsgSummary = QStringLiteral("Summary");
  MsgFunctionPeriodNegative = QStringLiteral("Function Period should be >= 0");
  MsgBusiness = QStringLiteral("Business");
  MsgWizardTitle = QStringLiteral("Plotvane Wizard");
  MsgClear = QStringLiteral("Clea&r");
  MsgBrowse = QStringLiteral("B&rowse...");
  MsgConfirmCloseWizard = QStringLiteral("Are you sure that you want to close the Plotvane Wizard ?");
  MsgFieldNotFound = QStringLiteral("Field %s does not exist");
  MsgDepthAxis = QStringLiteral("Depth Axis");
  MsgOther = QStringLiteral("Other");
  MsgSampleTextAbc = QStringLiteral("abc");
  MsgSampleText123 = QStringLiteral("123");
  MsgValueListX = QStringLiteral("X");
  MsgValueListY = QStringLiteral("Y");
  // The word repeats the default of MsgGalleryPie, and the one below repeats MsgGalleryBar, yet
  // these are independent strings and may be translated differently. Because English values
  // repeat, a text can't be identified by its content; use the variable or its name in
  // JovConstTexts.
  MsgValueListPie = QStringLiteral("Pie");
  MsgValueListBar = QStringLiteral("Bar");
  MsgValueListAngle = QStringLiteral("Angle");
  MsgValueListStart = QStringLiteral("Start");
  MsgValueListEnd = QStringLiteral("End");
  MsgValueListNextTask = QStringLiteral("NextTask");
  MsgValueListRadius = QStringLiteral("Radius");
  MsgValueListEndX = QStringLiteral("EndX");
  MsgValueListEndY = QStringLiteral("EndY");
  MsgLegend = QStringLiteral("Legend");
  MsgTitle = QStringLiteral("Title");
  MsgFooter = QStringLiteral("Footer");
  MsgPeriod = QStringLiteral("Period");
  MsgPeriodRange = QStringLiteral("Period range");
  MsgCalculateEvery = QStringLiteral("Calculate %s every:");
  MsgSmallDots = QStringLiteral("Small Dots");
  // The chart file extension is spelled out in this message, in the two after it and in
  // MsgChartFilesFilter, and the address in MsgDemoChartUrl ends in it too. Changing the extension
  // means changing all of these together, as none is built from a shared constant.
  MsgInvalidChartFile = QStringLiteral("Invalid Chart in *.jov file");
  MsgWrongChartFileFormat = QStringLiteral("Wrong *.jov file format");
  MsgEmptyChartFile = QStringLiteral("Empty *.jov file");
  MsgChartAxes = QStringLiteral("Chart Axes");
  MsgChartAxesPropertiesEvents = QStringLiteral("Chart Axes properties and events");
  MsgChartWalls = QStringLiteral("Chart Walls");
  MsgChartWallsPropertiesEvents = QStringLiteral("Chart Walls properties and events");
  MsgChartTitles = QStringLiteral("Chart Titles");
  MsgChartTitlesPropertiesEvents = QStringLiteral("Chart Titles properties and events");
  MsgChart3D = QStringLiteral("Chart 3D");
  MsgChart3DPropertiesEvents = QStringLiteral("Chart 3D properties and events");
  // Ends in a space for the same reason as MsgDefault: something can be appended directly, so that
  // "Custom " and "2" give "Custom 2".
  MsgCustom = QStringLiteral("Custom ");
  MsgSeries = QStringLiteral("Series");
  MsgSeriesMenu = QStringLiteral("Series...");
  // The current page comes first and the page count second, so 2 and 5 give "Page 2 of 5". Both
  // are integers, and swapped arguments would still format without an error.
  MsgPage = QStringLiteral("Page %d of %d");
  MsgBytes = QStringLiteral("%d bytes");
  MsgNavigatorHintFirst = QStringLiteral("First");
  MsgNavigatorHintPrior = QStringLiteral("Prior");
  MsgNavigatorHintNext = QStringLiteral("Next");
  MsgNavigatorHintLast = QStringLiteral("Last");
  MsgNavigatorHintInsert = QStringLiteral("Insert");
  MsgNavigatorHintDelete = QStringLiteral("Delete");
  MsgNavigatorHintEdit = QStringLiteral("Edit");
  MsgNavigatorHintPost = QStringLiteral("Post");
  MsgNavigatorHintCancel = QStringLiteral("Cancel");
  MsgAll = QStringLiteral("(all)");
  MsgIndex = QStringLiteral("Index");
  MsgText = QStringLiteral("Text");
  MsgExportAsBitmap = QStringLiteral("as &Bitmap");
  // Filters list a description and a pattern separated by '|'. Qt's file dialogs expect another
  // form, with the pattern in parentheses and ";;" between entries, so this text has to be
  // converted before it goes to QFileDialog. The parenthesised pattern in the description is only
  // for the reader; the part after the bar is the one to match files with.
  MsgBitmapFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp");
  MsgExportAsMetafile = QStringLiteral("as &Metafile");
  // Holds two filters in one string. Splitting at '|' gives four pieces, which must be taken in
  // pairs: pieces 0 and 1 are the enhanced format, 2 and 3 the older one. A translation may change
  // pieces 0 and 2 but must leave the patterns and the number of bars alone.
  MsgMetafileFilter = QStringLiteral("Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
  MsgExportPanelNotSet = QStringLiteral("Panel property is not set in Export format");
  MsgSubGalleryNormal = QStringLiteral("Normal");
  MsgSubGalleryNoBorder = QStringLiteral("No Border");
  MsgSubGalleryDotted = QStringLiteral("Dotted");
  MsgSubGalleryColors = QStringLiteral("Colors");
  MsgSubGalleryFilled = QStringLiteral("Filled");
  MsgSubGalleryMarks = QStringLiteral("Marks");
  MsgSubGalleryStairs = QStringLiteral("Stairs");
  MsgSubGalleryPoints = QStringLiteral("Points");
  MsgSubGalleryHeight = QStringLiteral("Height");
  MsgSubGalleryHollow = QStringLiteral("Hollow");
  MsgSubGalleryPoint2D = QStringLiteral("Point 2D");
  MsgSubGalleryTriangle = QStringLiteral("Triangle");
  MsgSubGalleryStar = QStringLiteral("Star");
  MsgSubGalleryCircle = QStringLiteral("Circle");
  MsgSubGalleryDownTri = QStringLiteral("Down Tri.");
  MsgSubGalleryCross = QStringLiteral("Cross");
  MsgSubGalleryDiamond = QStringLiteral("Diamond");
  MsgSubGalleryNoLines = QStringLiteral("No Lines");
  MsgSubGalleryStack100Percent = QStringLiteral("Stack 100%");
  MsgSubGalleryPyramid = QStringLiteral("Pyramid");
  MsgSubGalleryEllipse = QStringLiteral("Ellipse");
  MsgSubGalleryInvPyramid = QStringLiteral("Inv. Pyramid");
  MsgSubGallerySides = QStringLiteral("Sides");
  MsgSubGallerySideAll = QStringLiteral("Side All");
  MsgSubGalleryPatterns = QStringLiteral("Patterns");
  MsgSubGalleryExploded = QStringLiteral("Exploded");
  MsgSubGalleryShadow = QStringLiteral("Shadow");
  MsgSubGallerySemiPie = QStringLiteral("Semi Pie");
  MsgSubGalleryRectangle = QStringLiteral("Rectangle");
  MsgSubGalleryVertLine = QStringLiteral("Vert.Line");
  MsgSubGalleryHorizLine = QStringLiteral("Horiz.Line");
  MsgSubGalleryLine = QStringLiteral("Line");
  MsgSubGalleryCube = QStringLiteral("Cube");
  MsgSubGalleryDiagCross = QStringLiteral("Diag.Cross");
  MsgTempFolderNotFound = QStringLiteral("Can not find Temp folder");
  MsgTempFileNotCreated = QStringLiteral("Can not create Temp file");
  MsgMailMapiError = QStringLiteral("Can not email Plotvane. Mapi Error: %d");
  // Takes the rejected index first and the highest valid index second, not the number of values.
  // For a series with 10 values and index 12 the arguments are 12 and 9, giving "ValueIndex 12 out
  // of bounds (0 to 9)."
  MsgSeriesDeleteOutOfBounds = QStringLiteral("Series Delete: ValueIndex %d out of bounds (0 to %d).");
  // This is an address to load from, not wording to translate. It is replaceable like the other
  // texts, so a language unit can point to a chart of its own, but the result still has to be a
  // complete address.
  MsgDemoChartUrl = QStringLiteral("https://www.example.com/plotvane/charts/demo.jov");
  MsgNoSeriesSelected = QStringLiteral("No Series selected");
  // The two marks have different types, the integer code first and the address second. In a
  // printf-style call the order matters more than for wording: with the marks swapped, the integer
  // would be taken for a pointer to text. Translations of this message, the next one and
  // MsgDownloadError must therefore keep %d ahead of %s.
  MsgDownloadChartError = QStringLiteral("Error code: %d downloading Chart from URL: %s");
  MsgDownloadSeriesDataError = QStringLiteral("Error code: %d downloading Series data from URL: %s");
  MsgExportAsJpeg = QStringLiteral("as &JPEG");
  MsgJpegFilter = QStringLiteral("JPEG files (*.jpg)|*.jpg");
  MsgExportAsGif = QStringLiteral("as &GIF");
  MsgGifFilter = QStringLiteral("GIF files (*.gif)|*.gif");
  MsgExportAsPng = QStringLiteral("as &PNG");
  MsgPngFilter = QStringLiteral("PNG files (*.png)|*.png");
  MsgExportAsPcx = QStringLiteral("as PC&X");
  MsgPcxFilter = QStringLiteral("PCX files (*.pcx)|*.pcx");
  MsgExportAsVml = QStringLiteral("as &VML (HTM)");
  // The pattern looks for .htm, not .vml, which agrees with the hint in the menu caption above. If
  // the exporter writes another extension, caption and filter both need the change.
  MsgVmlFilter = QStringLiteral("VML files (*.htm)|*.htm");
  MsgLanguage = QStringLiteral("&Language...");
  MsgSubGalleryGradient = QStringLiteral("Gradient");
  MsgConfirmSave = QStringLiteral("Do you want to save %s?");
  MsgChartFilesFilter = QStringLiteral("Plotvane files (*.jov)|*.jov");
  MsgProperty = QStringLiteral("Property");
  MsgValue = QStringLiteral("Value");
  MsgYes = QStringLiteral("Yes");
  MsgNo = QStringLiteral("No");
  MsgImage = QStringLiteral("(image)");
  MsgOtherEditionRelease = QStringLiteral("Plotvane Standard 6.01");
  MsgCannotImportChart = QStringLiteral("Cannot import Plotvane from %s");
  MsgPrintPreviewCommand = QStringLiteral("&Print Preview...");
  MsgExport = QStringLiteral("E&xport...");
  MsgImport = QStringLiteral("&Import...");
  MsgHelp = QStringLiteral("&Help...");
  MsgAboutCommand = QStringLiteral("&About Plotvane...");
  MsgDownloadError = QStringLiteral("Plotvane: Error code: %d downloading: %s");
  MsgDataSourceNotSeriesOrRecordSet = QStringLiteral("Plotvane DataSource is not a Series or RecordSet");
  MsgInvalidSeriesType = QStringLiteral("Invalid Series type");
  MsgInvalidAxisType = QStringLiteral("Invalid Axis type");
  MsgConfirmDelete = QStringLiteral("Are you sure you want to delete %s ?");
  MsgNoDefaultPrinter = QStringLiteral("No default printer installed.");
  MsgPictureNotValid = QStringLiteral("Picture not valid");
  MsgFunctionCustom = QStringLiteral("y = f(x)");
  MsgExportAsPdf = QStringLiteral("as &PDF");
  MsgPdfFilter = QStringLiteral("PDF files (*.pdf)|*.pdf");
  MsgExportAsPostScript = QStringLiteral("as PostScript");
  // Only the .eps extension is matched, although the description speaks of PostScript in general;
  // a file ending in .ps does not pass this filter.
  MsgPostScriptFilter = QStringLiteral("PostScript files (*.eps)|*.eps");
  MsgGalleryHorizontalArea = QStringLiteral("Horizontal\rArea");
  MsgSubGallerySelfStacked = QStringLiteral("Self Stacked");
  MsgSubGalleryDarkBorder = QStringLiteral("Dark Border");
  MsgSelectDatabaseFolder = QStringLiteral("Select database folder");
  MsgAlias = QStringLiteral("&Alias:");
  MsgConnection = QStringLiteral("&Connection:");
}

// Pairs the name of each listed text with the address of its variable, so a text can be found or
// replaced by name. The reference is const, which protects the list itself but not the strings:
// writing through the pointer changes the global, and code that uses the variable directly sees
// the new value. For example, assigning through the row "MsgYes" changes MsgYes. Copies taken
// earlier, such as a caption already set on a widget, keep the old text and must be set again
// after a language change.
const std::vector<std::pair<const char*, QString*>>& JovConstTexts() {
  // Built on the first call and kept for later ones; C++ guards that construction when several
  // threads arrive together. Rows hold addresses, so the table may be built before or after the
  // messages are loaded. They follow the order of the definitions, not the alphabet, so a binary
  // search by name would fail. Keys are plain char pointers: compare their characters, with strcmp
  // or QLatin1String, because == compares only addresses. Nothing checks that a key matches its
  // variable, so a mistyped row would quietly redirect a translation.
  static const std::vector<std::pair<const char*, QString*>> Texts = {
      {"MsgLegalNotice", &MsgLegalNotice},
      {"MsgTest", &MsgTest},
      {"MsgFirstLegendValueInvalid", &MsgFirstLegendValueInvalid},
      {"MsgLegendColorWidthInvalid", &MsgLegendColorWidthInvalid},
      {"MsgNoParentChartForDataSource", &MsgNoParentChartForDataSource},
      {"MsgNoValidDataSource", &MsgNoValidDataSource},
      {"MsgFillSampleValuesCount", &MsgFillSampleValuesCount},
      {"MsgDateTimeAxisLogarithmic", &MsgDateTimeAxisLogarithmic},
      {"MsgLogarithmicAxisNegative", &MsgLogarithmicAxisNegative},
      {"MsgLabelsSeparationInvalid", &MsgLabelsSeparationInvalid},
      {"MsgAxisIncrementNegative", &MsgAxisIncrementNegative},
      {"MsgAxisMinimumAboveMaximum", &MsgAxisMinimumAboveMaximum},
      {"MsgAxisMaximumBelowMinimum", &MsgAxisMaximumBelowMinimum},
      {"MsgAxisLogarithmicBaseTooSmall", &MsgAxisLogarithmicBaseTooSmall},
      {"MsgMaxPointsPerPageNegative", &MsgMaxPointsPerPageNegative},
      {"Msg3DPercentRange", &Msg3DPercentRange},
      {"MsgCircularSeriesDependences", &MsgCircularSeriesDependences},
      {"Msg16kColorsRequired", &Msg16kColorsRequired},
      {"MsgPercentOfTotal", &MsgPercentOfTotal},
      {"MsgPercentOfTotalTwoLines", &MsgPercentOfTotalTwoLines},
      {"MsgDefaultPercentFormat", &MsgDefaultPercentFormat},
      {"MsgDefaultValueFormat", &MsgDefaultValueFormat},
      {"MsgDefaultExpFormat", &MsgDefaultExpFormat},
      {"MsgAxisTitle", &MsgAxisTitle},
      {"MsgAxisLabels", &MsgAxisLabels},
      {"MsgRefreshIntervalRange", &MsgRefreshIntervalRange},
      {"MsgSeriesParentChartNotSelf", &MsgSeriesParentChartNotSelf},
      {"MsgGalleryLine", &MsgGalleryLine},
      {"MsgGalleryPoint", &MsgGalleryPoint},
      {"MsgGalleryArea", &MsgGalleryArea},
      {"MsgGalleryBar", &MsgGalleryBar},
      {"MsgGalleryHorizontalBar", &MsgGalleryHorizontalBar},
      {"MsgSubGalleryStack", &MsgSubGalleryStack},
      {"MsgGalleryPie", &MsgGalleryPie},
      {"MsgCircled", &MsgCircled},
      {"MsgGalleryFastLine", &MsgGalleryFastLine},
      {"MsgGalleryHorizontalLine", &MsgGalleryHorizontalLine},
      {"MsgSampleCars", &MsgSampleCars},
      {"MsgSamplePhones", &MsgSamplePhones},
      {"MsgSampleTables", &MsgSampleTables},
      {"MsgSampleMonitors", &MsgSampleMonitors},
      {"MsgSampleLamps", &MsgSampleLamps},
      {"MsgSampleKeyboards", &MsgSampleKeyboards},
      {"MsgSampleBikes", &MsgSampleBikes},
      {"MsgSampleChairs", &MsgSampleChairs},
      {"MsgCourierNew", &MsgCourierNew},
      {"MsgEditing", &MsgEditing},
      {"MsgGalleryPageStandard", &MsgGalleryPageStandard},
      {"MsgGalleryPageExtended", &MsgGalleryPageExtended},
      {"MsgFunctions", &MsgFunctions},
      {"MsgEditChart", &MsgEditChart},
      {"MsgPrintPreviewMenu", &MsgPrintPreviewMenu},
      {"MsgExportChart", &MsgExportChart},
      {"MsgCustomAxes", &MsgCustomAxes},
      {"MsgInvalidEditorClass", &MsgInvalidEditorClass},
      {"MsgHasNoEditorDialog", &MsgHasNoEditorDialog},
      {"MsgGalleryArrow", &MsgGalleryArrow},
      {"MsgFinish", &MsgFinish},
      {"MsgNextButton", &MsgNextButton},
      {"MsgGalleryGantt", &MsgGalleryGantt},
      {"MsgSampleTaskDesign", &MsgSampleTaskDesign},
      {"MsgSampleTaskPrototyping", &MsgSampleTaskPrototyping},
      {"MsgSampleTaskDevelopment", &MsgSampleTaskDevelopment},
      {"MsgSampleTaskSales", &MsgSampleTaskSales},
      {"MsgSampleTaskMarketing", &MsgSampleTaskMarketing},
      {"MsgSampleTaskTesting", &MsgSampleTaskTesting},
      {"MsgSampleTaskManufac", &MsgSampleTaskManufac},
      {"MsgSampleTaskDebugging", &MsgSampleTaskDebugging},
      {"MsgSampleTaskNewVersion", &MsgSampleTaskNewVersion},
      {"MsgSampleTaskBanking", &MsgSampleTaskBanking},
      {"MsgChangeSeriesTitle", &MsgChangeSeriesTitle},
      {"MsgNewSeriesTitle", &MsgNewSeriesTitle},
      {"MsgDateTime", &MsgDateTime},
      {"MsgTopAxis", &MsgTopAxis},
      {"MsgBottomAxis", &MsgBottomAxis},
      {"MsgLeftAxis", &MsgLeftAxis},
      {"MsgRightAxis", &MsgRightAxis},
      {"MsgDeleteQuery", &MsgDeleteQuery},
      {"MsgDateTimeFormat", &MsgDateTimeFormat},
      {"MsgDefault", &MsgDefault},
      {"MsgValuesFormat", &MsgValuesFormat},
      {"MsgMaximum", &MsgMaximum},
      {"MsgMinimum", &MsgMinimum},
      {"MsgDesiredIncrement", &MsgDesiredIncrement},
      {"MsgIncorrectValueReason", &MsgIncorrectValueReason},
      {"MsgEnterDaysTimeHint", &MsgEnterDaysTimeHint},
      {"MsgApplyChanges", &MsgApplyChanges},
      {"MsgSelectedSeries", &MsgSelectedSeries},
      {"MsgRefreshData", &MsgRefreshData},
      {"MsgDefaultFontSize", &MsgDefaultFontSize},
      {"MsgEditorDialogWidth", &MsgEditorDialogWidth},
      {"MsgEditorDialogHeight", &MsgEditorDialogHeight},
      {"MsgFunctionAdd", &MsgFunctionAdd},
      {"MsgFunctionSubtract", &MsgFunctionSubtract},
      {"MsgFunctionMultiply", &MsgFunctionMultiply},
      {"MsgFunctionDivide", &MsgFunctionDivide},
      {"MsgFunctionHigh", &MsgFunctionHigh},
      {"MsgFunctionLow", &MsgFunctionLow},
      {"MsgFunctionAverage", &MsgFunctionAverage},
      {"MsgGalleryShape", &MsgGalleryShape},
      {"MsgGalleryBubble", &MsgGalleryBubble},
      {"MsgCopy", &MsgCopy},
      {"MsgNone", &MsgNone},
      {"MsgPrivateDeclarations", &MsgPrivateDeclarations},
      {"MsgPublicDeclarations", &MsgPublicDeclarations},
      {"MsgDefaultFontName", &MsgDefaultFontName},
      {"MsgPointerSizeInvalid", &MsgPointerSizeInvalid},
      {"MsgAboutMenu", &MsgAboutMenu},
      {"MsgAdditional", &MsgAdditional},
      {"MsgDataControls", &MsgDataControls},
      {"MsgQReport", &MsgQReport},
      {"MsgDataset", &MsgDataset},
      {"MsgDatasetLabel", &MsgDatasetLabel},
      {"MsgSingleRecord", &MsgSingleRecord},
      {"MsgDataSource", &MsgDataSource},
      {"MsgSummary", &MsgSummary},
      {"MsgFunctionPeriodNegative", &MsgFunctionPeriodNegative},
      {"MsgBusiness", &MsgBusiness},
      {"MsgWizardTitle", &MsgWizardTitle},
      {"MsgClear", &MsgClear},
      {"MsgBrowse", &MsgBrowse},
      {"MsgConfirmCloseWizard", &MsgConfirmCloseWizard},
      {"MsgFieldNotFound", &MsgFieldNotFound},
      {"MsgDepthAxis", &MsgDepthAxis},
      {"MsgOther", &MsgOther},
      {"MsgSampleTextAbc", &MsgSampleTextAbc},
      {"MsgSampleText123", &MsgSampleText123},
      {"MsgValueListX", &MsgValueListX},
      {"MsgValueListY", &MsgValueListY},
      {"MsgValueListPie", &MsgValueListPie},
      {"MsgValueListBar", &MsgValueListBar},
      {"MsgValueListAngle", &MsgValueListAngle},
      {"MsgValueListStart", &MsgValueListStart},
      {"MsgValueListEnd", &MsgValueListEnd},
      {"MsgValueListNextTask", &MsgValueListNextTask},
      {"MsgValueListRadius", &MsgValueListRadius},
      {"MsgValueListEndX", &MsgValueListEndX},
      {"MsgValueListEndY", &MsgValueListEndY},
      {"MsgLegend", &MsgLegend},
      {"MsgTitle", &MsgTitle},
      {"MsgFooter", &MsgFooter},
      {"MsgPeriod", &MsgPeriod},
      {"MsgPeriodRange", &MsgPeriodRange},
      {"MsgCalculateEvery", &MsgCalculateEvery},
      {"MsgSmallDots", &MsgSmallDots},
      {"MsgInvalidChartFile", &MsgInvalidChartFile},
      {"MsgWrongChartFileFormat", &MsgWrongChartFileFormat},
      {"MsgEmptyChartFile", &MsgEmptyChartFile},
      {"MsgChartAxes", &MsgChartAxes},
      {"MsgChartAxesPropertiesEvents", &MsgChartAxesPropertiesEvents},
      {"MsgChartWalls", &MsgChartWalls},
      {"MsgChartWallsPropertiesEvents", &MsgChartWallsPropertiesEvents},
      {"MsgChartTitles", &MsgChartTitles},
      {"MsgChartTitlesPropertiesEvents", &MsgChartTitlesPropertiesEvents},
      {"MsgChart3D", &MsgChart3D},
      {"MsgChart3DPropertiesEvents", &MsgChart3DPropertiesEvents},
      {"MsgCustom", &MsgCustom},
      {"MsgSeries", &MsgSeries},
      {"MsgSeriesMenu", &MsgSeriesMenu},
      {"MsgPage", &MsgPage},
      {"MsgBytes", &MsgBytes},
      {"MsgNavigatorHintFirst", &MsgNavigatorHintFirst},
      {"MsgNavigatorHintPrior", &MsgNavigatorHintPrior},
      {"MsgNavigatorHintNext", &MsgNavigatorHintNext},
      {"MsgNavigatorHintLast", &MsgNavigatorHintLast},
      {"MsgNavigatorHintInsert", &MsgNavigatorHintInsert},
      {"MsgNavigatorHintDelete", &MsgNavigatorHintDelete},
      {"MsgNavigatorHintEdit", &MsgNavigatorHintEdit},
      {"MsgNavigatorHintPost", &MsgNavigatorHintPost},
      {"MsgNavigatorHintCancel", &MsgNavigatorHintCancel},
      {"MsgAll", &MsgAll},
      {"MsgIndex", &MsgIndex},
      {"MsgText", &MsgText},
      {"MsgExportAsBitmap", &MsgExportAsBitmap},
      {"MsgBitmapFilter", &MsgBitmapFilter},
      {"MsgExportAsMetafile", &MsgExportAsMetafile},
      {"MsgMetafileFilter", &MsgMetafileFilter},
      {"MsgExportPanelNotSet", &MsgExportPanelNotSet},
      {"MsgSubGalleryNormal", &MsgSubGalleryNormal},
      {"MsgSubGalleryNoBorder", &MsgSubGalleryNoBorder},
      {"MsgSubGalleryDotted", &MsgSubGalleryDotted},
      {"MsgSubGalleryColors", &MsgSubGalleryColors},
      {"MsgSubGalleryFilled", &MsgSubGalleryFilled},
      {"MsgSubGalleryMarks", &MsgSubGalleryMarks},
      {"MsgSubGalleryStairs", &MsgSubGalleryStairs},
      {"MsgSubGalleryPoints", &MsgSubGalleryPoints},
      {"MsgSubGalleryHeight", &MsgSubGalleryHeight},
      {"MsgSubGalleryHollow", &MsgSubGalleryHollow},
      {"MsgSubGalleryPoint2D", &MsgSubGalleryPoint2D},
      {"MsgSubGalleryTriangle", &MsgSubGalleryTriangle},
      {"MsgSubGalleryStar", &MsgSubGalleryStar},
      {"MsgSubGalleryCircle", &MsgSubGalleryCircle},
      {"MsgSubGalleryDownTri", &MsgSubGalleryDownTri},
      {"MsgSubGalleryCross", &MsgSubGalleryCross},
      {"MsgSubGalleryDiamond", &MsgSubGalleryDiamond},
      {"MsgSubGalleryNoLines", &MsgSubGalleryNoLines},
      {"MsgSubGalleryStack100Percent", &MsgSubGalleryStack100Percent},
      {"MsgSubGalleryPyramid", &MsgSubGalleryPyramid},
      {"MsgSubGalleryEllipse", &MsgSubGalleryEllipse},
      {"MsgSubGalleryInvPyramid", &MsgSubGalleryInvPyramid},
      {"MsgSubGallerySides", &MsgSubGallerySides},
      {"MsgSubGallerySideAll", &MsgSubGallerySideAll},
      {"MsgSubGalleryPatterns", &MsgSubGalleryPatterns},
      {"MsgSubGalleryExploded", &MsgSubGalleryExploded},
      {"MsgSubGalleryShadow", &MsgSubGalleryShadow},
      {"MsgSubGallerySemiPie", &MsgSubGallerySemiPie},
      {"MsgSubGalleryRectangle", &MsgSubGalleryRectangle},
      {"MsgSubGalleryVertLine", &MsgSubGalleryVertLine},
      {"MsgSubGalleryHorizLine", &MsgSubGalleryHorizLine},
      {"MsgSubGalleryLine", &MsgSubGalleryLine},
      {"MsgSubGalleryCube", &MsgSubGalleryCube},
      {"MsgSubGalleryDiagCross", &MsgSubGalleryDiagCross},
      {"MsgTempFolderNotFound", &MsgTempFolderNotFound},
      {"MsgTempFileNotCreated", &MsgTempFileNotCreated},
      {"MsgMailMapiError", &MsgMailMapiError},
      {"MsgSeriesDeleteOutOfBounds", &MsgSeriesDeleteOutOfBounds},
      {"MsgDemoChartUrl", &MsgDemoChartUrl},
      {"MsgNoSeriesSelected", &MsgNoSeriesSelected},
      {"MsgDownloadChartError", &MsgDownloadChartError},
      {"MsgDownloadSeriesDataError", &MsgDownloadSeriesDataError},
      {"MsgExportAsJpeg", &MsgExportAsJpeg},
      {"MsgJpegFilter", &MsgJpegFilter},
      {"MsgExportAsGif", &MsgExportAsGif},
      {"MsgGifFilter", &MsgGifFilter},
      {"MsgExportAsPng", &MsgExportAsPng},
      {"MsgPngFilter", &MsgPngFilter},
      {"MsgExportAsPcx", &MsgExportAsPcx},
      {"MsgPcxFilter", &MsgPcxFilter},
      {"MsgExportAsVml", &MsgExportAsVml},
      {"MsgVmlFilter", &MsgVmlFilter},
      {"MsgLanguage", &MsgLanguage},
      {"MsgSubGalleryGradient", &MsgSubGalleryGradient},
      {"MsgConfirmSave", &MsgConfirmSave},
      {"MsgChartFilesFilter", &MsgChartFilesFilter},
      {"MsgProperty", &MsgProperty},
      {"MsgValue", &MsgValue},
      {"MsgYes", &MsgYes},
      {"MsgNo", &MsgNo},
      {"MsgImage", &MsgImage},
      {"MsgOtherEditionRelease", &MsgOtherEditionRelease},
      {"MsgCannotImportChart", &MsgCannotImportChart},
      {"MsgPrintPreviewCommand", &MsgPrintPreviewCommand},
      {"MsgExport", &MsgExport},
      {"MsgImport", &MsgImport},
      {"MsgHelp", &MsgHelp},
      {"MsgAboutCommand", &MsgAboutCommand},
      {"MsgDownloadError", &MsgDownloadError},
      {"MsgDataSourceNotSeriesOrRecordSet", &MsgDataSourceNotSeriesOrRecordSet},
      {"MsgInvalidSeriesType", &MsgInvalidSeriesType},
      {"MsgInvalidAxisType", &MsgInvalidAxisType},
      {"MsgConfirmDelete", &MsgConfirmDelete},
      {"MsgNoDefaultPrinter", &MsgNoDefaultPrinter},
      {"MsgPictureNotValid", &MsgPictureNotValid},
      {"MsgFunctionCustom", &MsgFunctionCustom},
      {"MsgExportAsPdf", &MsgExportAsPdf},
      {"MsgPdfFilter", &MsgPdfFilter},
      {"MsgExportAsPostScript", &MsgExportAsPostScript},
      {"MsgPostScriptFilter", &MsgPostScriptFilter},
      {"MsgGalleryHorizontalArea", &MsgGalleryHorizontalArea},
      {"MsgSubGallerySelfStacked", &MsgSubGallerySelfStacked},
      {"MsgSubGalleryDarkBorder", &MsgSubGalleryDarkBorder},
      {"MsgSelectDatabaseFolder", &MsgSelectDatabaseFolder},
      {"MsgAlias", &MsgAlias},
      {"MsgConnection", &MsgConnection},
  };
  // Hands out the shared table and not a copy, so references and iterators into it stay valid
  // until static objects are destroyed at program exit.
  return Texts;
}

// Call it once before the first text is used and before a language unit is applied, since it
// overwrites what the strings hold. It belongs in main or later, not in the constructor of another
// global object: C++ leaves the order of construction across source files open, so these strings
// might not exist yet.
void InitializeJovConst() { LoadDefaultMessages(); }

// Call this after the last use of the texts and before static objects are destroyed, because it
// depends on the function-local table in JovConstTexts, which goes away at exit. If nobody has
// asked for the table before, it is built here. The texts can be filled again with
// InitializeJovConst. The language tables and flags stay as they are.
void FinalizeJovConst() {
  // The loop variable is a const reference, but that makes only the pointer constant, not the
  // string behind it, so clear() is allowed. It leaves a null string and drops just this
  // variable's share of the characters; copies held by widgets or other strings keep their text.
  // Clearing a string that is already null does nothing, so a second call is harmless.
  for (const auto& Text : JovConstTexts()) Text.second->clear();
}
