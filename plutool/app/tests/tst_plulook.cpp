#include <QFontDatabase>
#include <QHeaderView>
#include <QRawFont>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTranslator>
#include <QtTest>

#include "FakeClock.h"
#include "GridSheet.h"
#include "PromptAnswers.h"
#include "PluEngine.h"
#include "PluSheetTemplate.h"
#include "PluStatusPanel.h"
#include "PluTranslation.h"
#include "SheetBorders.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TfrmCommPort.h"
#include "TfrmDateTime.h"
#include "TfrmMain.h"
#include "WindowLook.h"
#include "WindowTitleRoom.h"

class TestPluLook : public QObject
{
    Q_OBJECT
private:
    // What the window's backing store holds for the widget: the pixels on
    // screen, stale ones included (grab() would paint afresh).
    static QImage onScreen(QWidget *w)
    {
        const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The inside of a cell (a merged one whole) as the view shows it. Its
    // first pixel row and column are left out: the table draws grid dots
    // there in merged areas of the first row.
    static QImage cellPixels(SheetView *view, int col, int row)
    {
        const QRect r = view->visualRect(view->model()->index(row - 1, col - 1)).adjusted(1, 1, 0, 0);
        return view->grab(r.translated(view->viewport()->mapTo(view, QPoint(0, 0))))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Types into the cell editor that the first key opens, then commits.
    static void typeInto(SheetView *view, const QString &text)
    {
        QTest::keyClick(view, text.at(0).toLatin1());
        for (const QChar c : text.mid(1))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    static void press(SheetView *view, Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(view, key);
            QApplication::processEvents();
        }
    }

private slots:
    void noBlankButtons()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        const QStringList faults = WindowLook::blankButtons(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        for (const char *name : {"menuNew", "menuOpen", "menuSave", "menuCut", "menuCopy", "menuPaste"})
            QVERIFY2(!w.action(QLatin1String(name))->icon().isNull(), name);
    }

    // Not maximised, the window fits a 1366 x 768 screen with its frame and a
    // panel, and shows the sheet's three header rows and several PLU rows.
    void firstSizeShowsHeaderAndPluRows()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        QVERIFY(w.width() <= 1366);
        QVERIFY(w.height() <= 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SheetView *view = w.sheetControl()->activeView();
        int shown = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const int y = view->rowViewportPosition(row);
            if (!view->isRowHidden(row) && y >= 0 && y + view->rowHeight(row) <= view->viewport()->height())
                ++shown;
        }
        QVERIFY2(shown >= 3 + 8, qPrintable(QString::number(shown)));
    }

    // The merged business name title is laid out over its whole area: it
    // looks as the same text in one unmerged cell of the same size.
    void mergedTitleShowsWholeText()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SheetView *view = w.sheetControl()->activeView();
        const GridSheet *sheet = view->sheet();

        GridSheet single;
        single.setSize(2, 2);
        single.setFont(sheet->font());
        single.setColWidth(1, sheet->colWidth(1) + sheet->colWidth(2));
        single.setRowHeight(1, sheet->rowHeight(1) + sheet->rowHeight(2));
        single.setCell(1, 1, sheet->cell(1, 1));
        SheetView plain(&single);
        plain.resize(400, 200);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(cellPixels(view, 1, 1), cellPixels(&plain, 1, 1));
    }

    // After scrolling in steps and editing cells of every kind, the screen
    // shows what a fresh view of the same sheet at the same place shows.
    void scrollingAndEditingLeaveNoStalePixels()
    {
        GridSheet sheet;
        PluSheetTemplate::apply(sheet, PluSheetTemplate::Params());
        SheetBorders::apply(sheet, QRect(QPoint(2, 4), QPoint(8, 20)), SheetBorders::All, 5, Qt::black);
        SheetView view(&sheet);
        view.resize(700, 420);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.selectCell(2, 4);
        press(&view, Qt::Key_PageDown, 2);
        press(&view, Qt::Key_Right, 2);
        typeInto(&view, QStringLiteral("12"));      // spin cell
        press(&view, Qt::Key_Right, 1);
        typeInto(&view, QStringLiteral("kg"));      // combo cell
        press(&view, Qt::Key_Up, 1);
        press(&view, Qt::Key_Right, 1);
        typeInto(&view, QStringLiteral("3.5"));     // unit price
        press(&view, Qt::Key_Right, 2);
        typeInto(&view, QStringLiteral("7"));       // item code
        press(&view, Qt::Key_PageUp, 1);
        press(&view, Qt::Key_Left, 6);
        // The first scrolling column comes out from under the frozen one.
        const int frozenWidth = view.frozenLeft()->width() - view.verticalHeader()->width();
        QCOMPARE(view.visualRect(view.currentIndex()).left(), frozenWidth);
        typeInto(&view, QStringLiteral("Ham"));     // product name
        press(&view, Qt::Key_Up, 2);
        press(&view, Qt::Key_Right, 2);
        // The wheel over the frozen column scrolls the rows beside it too.
        const int rowsAt = view.verticalScrollBar()->value();
        QWidget *frozen = view.frozenLeft()->viewport();
        QWheelEvent wheel(QPointF(10, 200), frozen->mapToGlobal(QPoint(10, 200)), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(frozen, &wheel);
        QApplication::processEvents();
        QVERIFY(view.verticalScrollBar()->value() > rowsAt);
        const QImage shown = onScreen(&view);

        SheetView fresh(&sheet);
        fresh.resize(view.size());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowActive(&fresh));
        fresh.setFocus();
        fresh.selectCell(view.currentCol(), view.currentRow());
        fresh.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
        fresh.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
        QCOMPARE(shown, fresh.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // A PLU name wider than its column wraps inside the word onto a second
    // line rather than ending in "...".
    void longWordsWrapInTheirCell()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SheetView *view = w.sheetControl()->activeView();
        w.pluSheet()->setText(2, 5, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QApplication::processEvents();
        const QImage cell = cellPixels(view, 2, 5);
        QVERIFY(QFontMetrics(w.pluSheet()->font(), view->viewport()).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRST"))
            > cell.width());
        // Bands of pixel rows with ink: one per line of text.
        int lines = 0;
        bool inLine = false;
        for (int y = 0; y < cell.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < cell.width() && !ink; ++x)
                ink = qGray(cell.pixel(x, y)) < 128;
            lines += ink && !inLine;
            inLine = ink;
        }
        QCOMPARE(lines, 2);
    }

    // No menu entry is offered that does nothing.
    void noIdleMenuEntries()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        const QStringList idle = WindowLook::idleMenuEntries(&w);
        QVERIFY2(idle.isEmpty(), qPrintable(idle.join(QStringLiteral(", "))));
    }

    // Every label and button of the tool's windows shows its whole text, in
    // English and in Chinese.
    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Chinese") << "zh_CN";
    }
    void textsFit()
    {
        QFETCH(QString, language);
        PromptAnswers answers;
        QTranslator translation;
        translation.load(PluTranslation::fileName(QCoreApplication::applicationDirPath(), language));
        QCoreApplication::installTranslator(&translation);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
        FakeClock clock;
        TfrmMain w;
        TfrmCommPort port(&w.engine(), &w);
        TfrmDateTime dateTime(&w.engine(), &clock, &w);
        w.engine().stopLinkTimer();
        QStringList faults;
        for (QWidget *window : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&port),
                 static_cast<QWidget *>(&dateTime)})
            faults << WindowLook::clippedTextsOnEveryPage(window);
        // The dialogs are wide enough for their title bars to show the title.
        for (QDialog *dialog : {static_cast<QDialog *>(&port), static_cast<QDialog *>(&dateTime)}) {
            if (dialog->width() < WindowTitleRoom::width(dialog))
                faults << QStringLiteral("title \"%1\": %2 wide, needs %3")
                              .arg(dialog->windowTitle())
                              .arg(dialog->width())
                              .arg(WindowTitleRoom::width(dialog));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // Status texts longer than their panels stay inside the status bar: a
    // panel takes the room the window has and cuts the rest with "...",
    // the whole text in its tool tip.
    void longStatusTextsStayInTheirPanels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide window") << 2400;
        QTest::newRow("first size") << 1280;
        QTest::newRow("narrow window") << 700;
    }
    void longStatusTextsStayInTheirPanels()
    {
        QFETCH(int, width);
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        w.resize(width, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString texts[] = {
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0,19200,8N1"),
            QStringLiteral("Not looking for the scale: the port cannot be opened. Choose one in Serial Set."),
            QStringLiteral("Downloading No.265"),
        };
        for (int i = 0; i < 3; ++i)
            w.setStatusText(i, texts[i]);
        QCoreApplication::processEvents();
        QTRY_VERIFY(w.statusPanel(2)->geometry().right() < w.statusBar()->width());
        for (int i = 0; i < 3; ++i) {
            PluStatusPanel *panel = w.statusPanel(i);
            QCOMPARE(panel->text(), texts[i]);
            QVERIFY2(panel->geometry().right() < w.statusBar()->width(), qPrintable(texts[i]));
            const QString shown = panel->shownText();
            QVERIFY(QFontMetrics(panel->font()).horizontalAdvance(shown) <= panel->contentsRect().width());
            if (shown == texts[i])
                QVERIFY(panel->toolTip().isEmpty());
            else
                QCOMPARE(panel->toolTip(), texts[i]);
        }
        // The least widths hold: port 200, link 300, progress 50.
        QVERIFY(w.statusPanel(0)->width() >= 200 && w.statusPanel(1)->width() >= 300 && w.statusPanel(2)->width() >= 50);
        // With room enough every text shows whole.
        if (width >= 2400) {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(w.statusPanel(i)->shownText(), texts[i]);
        }
    }

    // In a Chinese interface the captions and hints are drawn with real
    // glyphs, not boxes.
    void chineseCaptionsHaveGlyphs()
    {
        PromptAnswers answers;
        QTranslator chinese;
        QVERIFY(chinese.load(PluTranslation::fileName(QCoreApplication::applicationDirPath(), "zh_CN")));
        QCoreApplication::installTranslator(&chinese);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&chinese); });
        TfrmMain w;
        w.engine().stopLinkTimer();
        QStringList captions;
        for (QWidget *widget : w.findChildren<QWidget *>())
            captions << widget->toolTip();
        for (QAction *a : w.findChildren<QAction *>())
            captions << a->toolTip();
        const QString text = captions.join(QString());
        const QRawFont font = QRawFont::fromFont(w.font(), QFontDatabase::SimplifiedChinese);
        QVERIFY(font.isValid());
        int han = 0;
        for (const QChar c : text) {
            if (c.script() != QChar::Script_Han)
                continue;
            ++han;
            QVERIFY2(font.supportsCharacter(c), qPrintable(QString(c)));
        }
        QVERIFY(han >= 10);
    }
};

QTEST_MAIN(TestPluLook)
#include "tst_plulook.moc"
