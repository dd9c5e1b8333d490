/*
 * Qt Test checks on the main window's look: no blank buttons, icons on the file and clipboard
 * actions, a first size that fits a small screen yet shows header and PLU rows, and glyphs for
 * every Han character in the tooltips. Each test makes its own TfrmMain with a PromptAnswers alive
 * and stops the link timer first.
 */
#include <QFontDatabase>
#include <QRawFont>
#include <QtTest>

#include "PromptAnswers.h"
#include "PluEngine.h"
#include "SheetControl.h"
#include "SheetView.h"
#include "TfrmMain.h"
#include "WindowLook.h"

class TestPluLook : public QObject
{
    Q_OBJECT
private slots:
    void noBlankButtons()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        // blankButtons gives one text per fault, and joining them with "; " puts every fault in
        // the failure message.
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
            // A row counts only when it is shown and lies wholly inside the viewport, so a row cut
            // off at the bottom edge does not count.
            if (!view->isRowHidden(row) && y >= 0 && y + view->rowHeight(row) <= view->viewport()->height())
                ++shown;
        }
        // Three header rows plus at least eight PLU rows.
        QVERIFY2(shown >= 3 + 8, qPrintable(QString::number(shown)));
    }

    // The Chinese captions and hints are drawn with real glyphs, not boxes.
    void chineseCaptionsHaveGlyphs()
    {
        PromptAnswers answers;
        TfrmMain w;
        w.engine().stopLinkTimer();
        QStringList captions;
        for (QWidget *widget : w.findChildren<QWidget *>())
            captions << widget->toolTip();
        for (QAction *a : w.findChildren<QAction *>())
            captions << a->toolTip();
        const QString text = captions.join(QString());
        // Asks for the face the window's font resolves to for Simplified Chinese, and
        // supportsCharacter then tells a real glyph from a missing one.
        const QRawFont font = QRawFont::fromFont(w.font(), QFontDatabase::SimplifiedChinese);
        QVERIFY(font.isValid());
        int chinese = 0;
        for (const QChar c : text) {
            if (c.script() != QChar::Script_Han)
                continue;
            ++chinese;
            QVERIFY2(font.supportsCharacter(c), qPrintable(QString(c)));
        }
        // This floor keeps the test from passing on tooltips that hold no Chinese at all.
        QVERIFY(chinese >= 10);
    }
};

QTEST_MAIN(TestPluLook)
#include "tst_plulook.moc"
