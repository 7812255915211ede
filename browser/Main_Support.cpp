// The main window's Support tab: a question about the page shown, followed by the
// system's details, handed to the user's mail program.
#include "Main.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

#include "Chart.h"
#include "JovExport.h"

// Gathers a user's question and a description of the computer into one plain text and hands it to
// the mail program. BuildSupportTab makes the controls and connects them; typing switches the
// button, and a click runs BSupportClick, which appends the details to the memo and passes the
// memo's whole text with the topic to SendSupportMail. The memo is thus both the input and the
// finished letter. Failure leaves as an exception, success as a message.
const QString SupportAddress = QStringLiteral("support@example.com");
const QString MsgErrorSendingEmail = QStringLiteral("Error sending email");
const QString MsgEmailInOutbox = QStringLiteral("Email to Quorin Support is now at your Outbox.");

namespace {

const QString ProgramVersion = QStringLiteral("6.0");

// The width of -16 pads Name with blanks on its right, so the colons line up: "Language" has 8
// letters and gets 8 blanks, "Plotvane Version" has 16 and gets none. Value goes in last, so a
// percent sign inside it is not taken for a place marker.
QString DetailLine(const QString& Name, const QString& Value) {
  return QStringLiteral("%1 : '%2'").arg(Name, -16).arg(Value);
}

}  // namespace

QString GetVersionInfoText() {
  return DetailLine(QStringLiteral("Language"), QLocale::system().name()) + QLatin1Char('\n') +
         DetailLine(QStringLiteral("Charset"), QStringLiteral("UTF-8")) + QLatin1Char('\n') +
         DetailLine(QStringLiteral("Plotvane Version"), ProgramVersion);
}

// Describes whichever system the program runs on, with the kernel in brackets after the product
// name. Without a product name the kernel stands alone, and trimming drops the blank left over
// when its version is empty.
QString GetWindowsVersionText() {
  const QString product = QSysInfo::prettyProductName();
  const QString kernel = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
  if (product.isEmpty()) return kernel.trimmed();
  return product + QStringLiteral(" (") + kernel.trimmed() + QLatin1Char(')');
}

// Gives an empty text when the file cannot be opened or no key has a value; the CPU line of the
// letter then ends after its label. The keys form the outer loop, so a "model name" far down wins
// over a "Processor" above it.
QString GetCPUIdentifier() {
  QFile info(QStringLiteral("/proc/cpuinfo"));
  if (!info.open(QIODevice::ReadOnly)) return QString();
  // The file tells a size of 0: it is read to its end, never asked whether it is at it.
  const QStringList lines = QString::fromUtf8(info.readAll()).split(QLatin1Char('\n'));
  // "model name" on x86; other processors name themselves under another key.
  for (const char* key : {"model name", "Processor", "cpu model", "Hardware"}) {
    for (const QString& line : lines) {
      // Only the first colon divides key from value, so the value may hold more of them. The key
      // is trimmed because blanks or tabs can stand before the colon.
      const int colon = int(line.indexOf(QLatin1Char(':')));
      if (colon < 0 || line.left(colon).trimmed() != QLatin1String(key)) continue;
      const QString value = line.mid(colon + 1).trimmed();
      if (!value.isEmpty()) return value;
    }
  }
  return QString();
}

// ---- The tab ----------------------------------------------------------------------

void TJov6Form::BuildSupportTab() {
  // The cast is unchecked: TabSupport must already have a QVBoxLayout when this runs.
  auto* layout = static_cast<QVBoxLayout*>(TabSupport->layout());
  layout->setContentsMargins(8, 4, 8, 8);
  layout->setSpacing(4);

  // The chart serves as a banner: axes, walls and legend are hidden and only its styled title is
  // left to see.
  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(TabSupport);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  Chart1->Widget()->setFixedHeight(64);
  Chart1->SetAxisVisible(false);
  Chart1->SetView3DWalls(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetBevelOuter(bvNone);
  Chart1->Title()->Text()->SetText(QStringLiteral("Ask Quorin Support:"));
  TJovFont* font = Chart1->Title()->Font();
  font->SetHeight(-32);
  font->SetStyle(TFontStyles(fsBold));
  TJovFontGradient* gradient = font->Gradient();
  gradient->SetStartColor(clBlue);
  gradient->SetEndColor(clRed);
  gradient->SetBalance(75);
  gradient->SetDirection(gdLeftRight);
  gradient->SetVisible(true);
  TChartHiddenPen* outline = font->OutLine();
  outline->SetColor(clWhite);
  outline->SetStyle(psDot);
  outline->SetVisible(true);
  font->Shadow()->SetColor(clGray);
  font->Shadow()->SetHorizSize(2);
  font->Shadow()->SetVertSize(2);
  layout->addWidget(Chart1->Widget());

  auto* topic = new QHBoxLayout;
  auto* topicLabel = new QLabel(QStringLiteral("Topic:"), TabSupport);
  topicLabel->setObjectName(QStringLiteral("Label4"));
  LabelTopic = new QLabel(TabSupport);
  LabelTopic->setObjectName(QStringLiteral("LabelTopic"));
  QFont bold = LabelTopic->font();
  bold.setBold(true);
  LabelTopic->setFont(bold);
  topic->addWidget(topicLabel);
  topic->addWidget(LabelTopic, 1);
  layout->addLayout(topic);

  auto* question = new QLabel(QStringLiteral("&Type your question here:"), TabSupport);
  question->setObjectName(QStringLiteral("Label5"));
  MemoSupport = new QPlainTextEdit(TabSupport);
  MemoSupport->setObjectName(QStringLiteral("MemoSupport"));
  MemoSupport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A label takes no typing itself, so its "&T" shortcut needs the buddy to move the focus to the
  // memo.
  question->setBuddy(MemoSupport);
  layout->addWidget(question);
  layout->addWidget(MemoSupport, 1);

  auto* buttons = new QHBoxLayout;
  BSupport = new QPushButton(QStringLiteral("&Send !"), TabSupport);
  BSupport->setObjectName(QStringLiteral("BSupport"));
  // The memo starts empty and has sent no textChanged yet, so the button's first state is set by
  // hand.
  BSupport->setEnabled(false);
  buttons->addStretch(1);
  buttons->addWidget(BSupport);
  layout->addLayout(buttons);

  connect(MemoSupport, &QPlainTextEdit::textChanged, this, GuardedSlot(this, [this] { MemoSupportChange(); }));
  connect(BSupport, &QPushButton::clicked, this, GuardedSlot(this, [this] { BSupportClick(); }));
}

void TJov6Form::MemoSupportChange() { BSupport->setEnabled(!MemoSupport->toPlainText().isEmpty()); }

// The details are written into the memo, below the question, so the user can see what was sent.
void TJov6Form::BSupportClick() {
  MemoSupport->appendPlainText(QStringLiteral("------------------"));
  MemoSupport->appendPlainText(GetVersionInfoText());
  MemoSupport->appendPlainText(QStringLiteral("System: ") + GetWindowsVersionText());
  MemoSupport->appendPlainText(QStringLiteral("CPU: ") + GetCPUIdentifier());
  // The window's own screen counts before the primary one. With neither, the default QSize gives
  // "-1 x -1" and the depth is 0.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QSize size = screen ? screen->geometry().size() : QSize();
  MemoSupport->appendPlainText(QStringLiteral("Screen: %1 x %2").arg(size.width()).arg(size.height()));
  MemoSupport->appendPlainText(QStringLiteral("Bits per Color: %1").arg(screen ? screen->depth() : 0));
  SendSupportMail(MemoSupport->toPlainText(), LabelTopic->text());
}

void TJov6Form::SendSupportMail(const QString& Body, const QString& Topic) {
  {
    THourGlass busy;
    // Each text is one argument of the mail program: nothing in them reaches a shell.
    const int code = RunMailProgram({QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                     QStringLiteral("[Jov6New: ") + Topic + QLatin1Char(']'),
                                     QStringLiteral("--body"), Body, SupportAddress});
    // The throw also skips the message below, so the user is told of the outbox only after exit
    // code 0.
    if (code != 0) throw Exception(MsgErrorSendingEmail);
  }
  ShowMessage(MsgEmailInOutbox);
}
