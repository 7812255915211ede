// The base form of the example pages: its memo, splitter, control strip and chart, and
// the splitter resizing the memo while it is dragged.
#include "Base.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QPointer>
#include <QSplitter>
#include <QTest>

#include "JovEditCha.h"
#include "TestUtil.h"

namespace {

class BaseForm : public ::testing::Test {
 protected:
  void SetUp() override { Form = CreateForm<TBaseForm>(nullptr); }
  void TearDown() override {
    if (Form) Form->Free();
  }
  void Show() {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
  }
  QPointer<TBaseForm> Form;
};

TEST_F(BaseForm, ComponentsAndTheirSettings) {
  EXPECT_EQ(Form->size(), QSize(487, 364));
  EXPECT_EQ(Form->palette().color(QPalette::Window), ColorToQColor(clBtnFace));
  EXPECT_TRUE(Form->Memo1->isReadOnly());
  EXPECT_EQ(Form->Memo1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xD2));
  EXPECT_EQ(Form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Form->Chart1->Title()->Text()->Text().trimmed(), "TChart");
  EXPECT_EQ(Form->Chart1->Chart3DPercent(), 50);
  EXPECT_EQ(Form->FindComponent(QStringLiteral("Chart1")), Form->Chart1);
  for (const char* name : {"Memo1", "BaseSplitter1", "Panel1", "Chart1"})
    EXPECT_NE(Form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  // The pages register themselves; the base is no page.
  EXPECT_EQ(GetClass(QStringLiteral("TBaseForm")), nullptr);
}

TEST_F(BaseForm, MemoOnTopThenTheStripThenTheChartFillingTheRest) {
  Form->SetExplanation({QStringLiteral("First line."), QStringLiteral("Example: none")});
  Show();
  EXPECT_EQ(Form->Memo1->toPlainText(), "First line.\nExample: none");
  EXPECT_EQ(Form->Memo1->height(), 73);
  EXPECT_EQ(Form->BaseSplitter1->handleWidth(), 2);
  EXPECT_TRUE(Form->BaseSplitter1->opaqueResize());
  EXPECT_EQ(Form->Panel1->height(), 41);
  QWidget* chart = Form->Chart1->Widget();
  const QPoint panelTop = Form->Panel1->mapTo(Form, QPoint(0, 0));
  const QPoint chartTop = chart->mapTo(Form, QPoint(0, 0));
  EXPECT_EQ(panelTop.y(), 73 + 2);
  EXPECT_EQ(chartTop.y(), panelTop.y() + 41);
  EXPECT_EQ(chartTop.y() + chart->height(), Form->height());
  EXPECT_EQ(chart->width(), Form->width());
}

TEST_F(BaseForm, DraggingTheSplitterResizesTheMemoLive) {
  Show();
  QWidget* handle = Form->BaseSplitter1->handle(1);
  const QPoint mid = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, mid);
  QTest::mouseMove(handle, mid + QPoint(0, 30));
  EXPECT_NEAR(Form->Memo1->height(), 73 + 30, 1);  // before the button is released
  QTest::mouseRelease(handle, Qt::LeftButton, {}, mid + QPoint(0, 30));
  EXPECT_EQ(Form->Panel1->height(), 41);
}

TEST_F(BaseForm, ControlsLineUpOnTheStripFromLeftToRight) {
  auto* a = new QCheckBox(QStringLiteral("A"));
  auto* b = new QCheckBox(QStringLiteral("B"));
  Form->AddControl(a);
  Form->AddControl(b);
  Show();
  EXPECT_EQ(a->parentWidget(), Form->Panel1);
  EXPECT_LT(a->x() + a->width(), b->x() + 1);
  EXPECT_LT(b->x(), Form->Panel1->width() / 2);  // the strip fills from the left
}

// A double click on the explanation opens the chart editor on Chart1, modally, and
// frees it when it closes.
TEST_F(BaseForm, DoubleClickOnTheMemoOpensTheChartEditorOnTheChart) {
  Show();
  QPointer<TChartEditForm> editor;
  TCustomChart* edited = nullptr;
  int shown = 0;
  ModalDialogHook = [&](QDialog* Dialog) {
    ++shown;
    editor = Dialog->findChild<TChartEditForm*>();
    if (editor) {
      edited = editor->Chart();
      QTest::mouseClick(editor->BClose, Qt::LeftButton);
    }
    return Dialog->result();
  };
  QTest::mouseDClick(Form->Memo1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  ModalDialogHook = nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(edited, Form->Chart1);
  EXPECT_TRUE(editor.isNull());
}

}  // namespace

// The explanation is paragraphs that the memo wraps at its own width: the lines it is
// given break only where a paragraph or the example starts.
TEST_F(BaseForm, ExplanationReadsAsParagraphs) {
  const struct {
    QStringList Lines;
    const char* Text;
  } cases[] = {
      {{"Line series can be stacked", "one on top of the other.", "Example:  Series1->SetStacked(cssStack);"},
       "Line series can be stacked one on top of the other.\nExample:  Series1->SetStacked(cssStack);"},
      {{"First paragraph", "goes on.", "", "Second one.", "", ""}, "First paragraph goes on.\n\nSecond one."},
      {{"", "  Leading and trailing blanks  ", "go."}, "Leading and trailing blanks go."},
  };
  for (const auto& c : cases) {
    Form->SetExplanation(c.Lines);
    EXPECT_EQ(Form->Memo1->toPlainText(), QString::fromLatin1(c.Text));
  }
}

// However narrow the memo, its scroll bar reaches the last line, shown whole.
TEST_F(BaseForm, MemoScrollsToItsLastLine) {
  QStringList lines;
  for (int i = 0; i < 6; ++i) lines << QStringLiteral("A sentence of some length that the memo wraps, number %1.").arg(i);
  lines << QStringLiteral("Example:  the last line");
  Form->SetExplanation(lines);
  for (int width : {487, 300, 200}) {
    Form->resize(width, 364);
    Show();
    QTest::qWait(20);
    QPlainTextEdit* memo = Form->Memo1;
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    const QRect last = memo->cursorRect(end);
    EXPECT_GE(last.top(), 0) << width;
    EXPECT_LE(last.bottom(), memo->viewport()->height()) << width;
  }
}
