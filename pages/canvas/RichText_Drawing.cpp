// The rich text page: two rich-text documents drawn straight on the chart canvas after
// each drawing, through the rich-text control's format-range drawing.
#include "Base.h"
#include "RichEdit.h"

namespace Pages {

// Draws two rich-text documents onto the chart at fixed places each time the chart has been drawn.
// Chart1AfterDraw passes each document and its pixel rectangle to DrawRichText, which loads the
// text into a temporary TRichEdit and has it draw onto the canvas's device. Nothing is kept
// between drawings, so both documents are loaded again on each repaint.
class TRichTextDrawing : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TRichTextDrawing(TComponent* AOwner);

  void Chart1AfterDraw(TObject* Sender);

  static const char* const FirstDocument;
  static const char* const SecondDocument;

 private:
  // Draws Rtf into R (pixels of the chart canvas) as a rich-text control does.
  void DrawRichText(const QString& Rtf, const TRect& R);
};

// The backslashes are doubled for C++, and the adjacent strings join into one document. Braces
// limit \super and \sub to the digit beside them, so the text after it returns to the normal line.
const char* const TRichTextDrawing::FirstDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f2\\fnil\\fcharset2 Symbol;}}"
    "{SuperScript}{\\super 2} {+ SubScript}{\\sub 2}  =  a^2 + a2}";
// Each style is switched off when the next begins, so bold ends where underline starts. \fs20
// counts half points, giving 10-point text, and \par after "Normal" puts the styled words on a
// second line.
const char* const TRichTextDrawing::SecondDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}{\\f2\\fnil\\fcharset2 Symbol;}}"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 Normal\\par\\b Bold  \\ul\\b0 Underline\\ulnone   \\i Itallic\\par}";

TRichTextDrawing::TRichTextDrawing(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("Rich-text controls can draw their styled text on any canvas, the chart's included:"),
      QStringLiteral("superscripts, subscripts, bold, underlined and italic text, in the rectangle given."),
      QStringLiteral("Example:  RichEdit.FormatRange(Chart1->Canvas()->GetDeviceHandle(), R);"),
  });
  Chart1->Title()->Text()->SetText(QStringLiteral("RichText Drawing Example"));
  // The page has no controls, so the empty panel is hidden.
  Panel1->hide();
  Chart1->OnAfterDraw = [this](TObject* Sender) { Chart1AfterDraw(Sender); };
}

void TRichTextDrawing::DrawRichText(const QString& Rtf, const TRect& R) {
  TCanvas* device = Chart1->Canvas()->GetDeviceHandle();
  // Without a device there is nothing to draw on, and the document is skipped for this drawing.
  if (!device) return;
  TRichEdit edit;
  edit.SetText(Rtf);
  // Uses the chart's own colour as the control's background, so the text area matches the panel
  // colour.
  edit.SetColor(ColorToQColor(Chart1->Color()));
  // FormatRange takes twips while the caller gives pixels, so all four sides are scaled. At 15
  // twips per pixel, for example, a left side of 60 becomes 900.
  const TRect twips(R.Left * TwipsPerPixel, R.Top * TwipsPerPixel, R.Right * TwipsPerPixel,
                    R.Bottom * TwipsPerPixel);
  edit.FormatRange(device, twips);
}

void TRichTextDrawing::Chart1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  DrawRichText(QString::fromLatin1(FirstDocument), TRect(60, 60, 360, 90));
  // Starts 10 pixels below the first rectangle, which ends at 90, and is 40 high instead of 30 to
  // hold two lines.
  DrawRichText(QString::fromLatin1(SecondDocument), TRect(60, 100, 360, 140));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(RichText_Drawing, Pages::TRichTextDrawing)

#include "RichText_Drawing.moc"
