// Helpers of the editor tests: answering modal runs with real events, snapshots of the
// published properties of an edited object, answers to message boxes, and the check
// that no control of a form is clipped by its parent or overlaps a sibling.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "Forms.h"
#include "TestUtil.h"

// The published properties of Object and of the objects it holds, as "path=value" lines.
inline QStringList PublishedSnapshot(const QObject* Object, const QString& Path = QString(), int Depth = 0) {
  QStringList lines;
  if (!Object || Depth > 4) return lines;
  const QMetaObject* m = Object->metaObject();
  for (int i = 1; i < m->propertyCount(); ++i) {  // 0 is objectName
    const QMetaProperty p = m->property(i);
    const QString name = Path + QString::fromLatin1(p.name());
    const QVariant v = p.read(Object);
    if (auto* child = v.value<QObject*>()) {
      lines << PublishedSnapshot(child, name + QLatin1Char('.'), Depth + 1);
    } else if (v.metaType().flags() & QMetaType::PointerToQObject) {
      lines << name + QStringLiteral("=nil");
    } else {
      lines << name + QLatin1Char('=') + v.toString() + QLatin1Char(':') + QString::number(v.toInt());
    }
  }
  return lines;
}

// Sets the modal-dialog hook for the scope: Answer gets each dialog shown on screen,
// drives it with events and answers the dialog's result.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QDialog*)> Answer) {
    ModalDialogHook = [this, Answer](QDialog* Dialog) {
      ++Count;
      Shown << QString::fromLatin1(Dialog->metaObject()->className());
      // A file dialog reads its folder in the background: it is answered unshown.
      const bool show = !Dialog->inherits("QFileDialog");
      if (show) {
        Dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog));
      }
      Answer(Dialog);
      const int result = Dialog->result();
      Dialog->hide();
      return result;
    };
  }
  ~ModalAnswer() { ModalDialogHook = nullptr; }
  int Count = 0;
  QStringList Shown;
};

// Answers a file dialog with the file Path, as the user's choice; false for a dialog of
// another kind.
inline bool ChooseFileIn(QDialog* Dialog, const QString& Path) {
  auto* f = qobject_cast<QFileDialog*>(Dialog);
  if (!f) return false;
  f->selectFile(Path);
  f->setResult(QDialog::Accepted);
  return true;
}

// Message boxes of the scope are recorded and answered with Answer.
class MessageAnswer {
 public:
  explicit MessageAnswer(int Answer = mrOk) {
    MessageBoxHook = [this, Answer](const TMessageBoxRequest& R) {
      Texts << R.Text;
      return Answer;
    };
  }
  ~MessageAnswer() { MessageBoxHook = nullptr; }
  QStringList Texts;
};

template <class T>
T* Find(QWidget* Parent, const char* Name) {
  T* w = Parent->findChild<T*>(QString::fromLatin1(Name));
  EXPECT_NE(w, nullptr) << Name;
  return w;
}

// A click at the centre, or on the box of a check box or radio button (which answer
// clicks on their box and text only).
inline void ClickOn(QWidget* W) {
  if (W->inherits("QCheckBox") || W->inherits("QRadioButton"))
    QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(std::min(8, W->width() / 2), W->height() / 2));
  else
    QTest::mouseClick(W, Qt::LeftButton);
}

// Types Text into the edit as a user does (all selected first), then leaves it with Tab.
inline void TypeInto(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
}

// Picks a combo item with the keyboard, as a user's choice does.
inline void ChooseItem(QComboBox* Combo, int Index) {
  Combo->setFocus();
  while (Combo->currentIndex() > Index) QTest::keyClick(Combo, Qt::Key_Up);
  while (Combo->currentIndex() < Index) QTest::keyClick(Combo, Qt::Key_Down);
}

// Controls are checked but not their inner parts (spin box edits, list viewports).
inline bool IsCompoundInside(const QWidget* W, const QWidget* Root) {
  for (const QWidget* p = W->parentWidget(); p && p != Root; p = p->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractScrollArea*>(p) || p->inherits("QTabBar"))
      return true;
  return false;
}

// Every visible control lies inside its parent, is at least as large as it needs to be
// to show its text, and overlaps no visible sibling.
inline void ExpectNothingClippedOrOverlapping(QWidget* Root) {
  QList<QWidget*> widgets = Root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisible() || w->isWindow() || IsCompoundInside(w, Root)) continue;
    if (w->inherits("QTabBar") || w->inherits("QStackedWidget") || w->objectName().startsWith("qt_")) continue;
    QWidget* parent = w->parentWidget();
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    EXPECT_TRUE(parent->rect().contains(w->geometry())) << name << " clipped by its parent";
    const QSize need = w->minimumSizeHint();
    if (qobject_cast<QAbstractButton*>(w) || w->inherits("QLabel") || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w)) {
      EXPECT_TRUE(w->width() >= need.width() && w->height() >= need.height())
          << name << " " << w->width() << "x" << w->height() << " smaller than " << need.width() << "x"
          << need.height();
    }
    for (QWidget* s : widgets) {
      if (s == w || s->parentWidget() != parent || !s->isVisible() || s->isWindow()) continue;
      if (s->inherits("QStackedWidget") || s->objectName().startsWith("qt_") || IsCompoundInside(s, Root)) continue;
      if (w < s) {
        EXPECT_FALSE(w->geometry().intersects(s->geometry())) << name << " overlaps " << s->objectName();
      }
    }
  }
}

// The window shows its whole caption in a title bar: as wide as the text in a bold
// 10-point font and at least 100 pixels for the icon and the three buttons beside it.
inline void ExpectCaptionFits(QWidget* Window) {
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSize(std::max(10, font.pointSize()));
  const int need = QFontMetrics(font).horizontalAdvance(Window->windowTitle()) + 100;
  EXPECT_GE(Window->width(), need) << "caption \"" << Window->windowTitle().toStdString() << "\" cut";
}

// Shows the page in its own window at least Size large; whether it came on screen.
inline bool ShowAtLeast(QWidget* Page, QSize Size) {
  Page->resize(Page->minimumSizeHint().expandedTo(Size));
  Page->show();
  return QTest::qWaitForWindowExposed(Page);
}

// Shows the form in its own window, checks each page of its tab widgets and saves a
// grab when PLOTVANE_SHOT_DIR names a folder.
inline void CheckFormLayout(QWidget* Form, const QString& ShotName) {
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form->window()));
  QList<QTabWidget*> tabs = Form->findChildren<QTabWidget*>();
  if (tabs.isEmpty()) {
    ExpectNothingClippedOrOverlapping(Form);
  }
  for (int k = 0; k < tabs.size(); ++k)
    for (int i = 0; i < tabs[k]->count(); ++i) {
      QTabWidget* t = tabs[k];
      t->setCurrentIndex(i);
      QCoreApplication::processEvents();
      SCOPED_TRACE(t->tabText(i).toStdString());
      ExpectNothingClippedOrOverlapping(Form);
      const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
      if (!dir.isEmpty())
        Form->window()->grab().save(
            QDir(dir).filePath(QStringLiteral("%1-%2%3.png").arg(ShotName, k ? QString::number(k) + "-" : "").arg(i)));
    }
  const QString dir = qEnvironmentVariable("PLOTVANE_SHOT_DIR");
  if (!dir.isEmpty() && tabs.isEmpty())
    Form->window()->grab().save(QDir(dir).filePath(ShotName + QStringLiteral(".png")));
}

#include "Chart.h"

// A chart on screen, painted once, so that a change shows as a dirty buffer.
class PaintedChart {
 public:
  PaintedChart() {
    Chart = new TChart(nullptr);
    Chart->Widget()->resize(320, 240);
  }
  ~PaintedChart() { delete Chart; }
  void Paint() { Chart->Widget()->grab(); }
  // Whether the chart was asked to paint again since the last Paint.
  bool Repaints() const {
    auto* c = dynamic_cast<TJovCanvas3D*>(Chart->Canvas());
    return c && c->BufferDirty();
  }
  TChart* Chart;
};

#include "PrinterToPdf.h"
