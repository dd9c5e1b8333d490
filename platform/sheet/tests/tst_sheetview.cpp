/*
 * Drives SheetView over a GridSheet through its widgets, keys, clipboard and signals. Spans, sizes
 * and frozen panes follow the sheet in both directions, and a 65,536-row sheet must be laid out
 * within a time budget. Editors come from each cell's kind, and typed or pasted text either
 * reaches the cell whole or is refused with a signal. Further tests cover the Home keys, border
 * presets, formatting and the clipboard on a selection, protected cells under paste and cut, and
 * SheetControl's named sheets. Sheet calls take column then row from 1; view and model indexes
 * take row then column from 0.
 */
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSpinBox>

#include "GridSheet.h"
#include "SheetBorders.h"
#include "SheetControl.h"
#include "SheetDelegate.h"
#include "SheetView.h"

class TestSheetView : public QObject
{
    Q_OBJECT
private:
    // Sheet column 3 and row 4 appear as view column 2 and row 3. setLockedView(2, 4) freezes the
    // column before 2 and the rows before 4, which are the panes the layout test checks.
    static void fill(GridSheet &sheet)
    {
        sheet.setSize(6, 8);
        sheet.merge(1, 1, 2, 2);
        sheet.setColWidth(3, 150);
        sheet.setRowHeight(4, 44);
        sheet.setLockedView(2, 4);
    }

    // A spin cell (0 to 999) holding the value at A1, a combo cell (kg, lb,
    // oz) holding "lb" at B1.
    static void addEditorCells(GridSheet &sheet, const QVariant &spinValue)
    {
        GridCell spin;
        spin.kind = GridCell::Spin;
        spin.spinMin = 0;
        spin.spinMax = 999;
        spin.value = spinValue;
        sheet.setCell(1, 1, spin);
        GridCell combo;
        combo.kind = GridCell::Combo;
        combo.comboItems = QStringList{"kg", "lb", "oz"};
        combo.value = QStringLiteral("lb");
        sheet.setCell(2, 1, combo);
    }

private slots:
    void layoutFollowsTheSheet()
    {
        GridSheet sheet;
        fill(sheet);
        SheetView view(&sheet);
        view.resize(600, 400);
        view.show();
        // The merge (1, 1)-(2, 2) becomes a 2 by 2 span at view cell (0, 0).
        QCOMPARE(view.rowSpan(0, 0), 2);
        QCOMPARE(view.columnSpan(0, 0), 2);
        QCOMPARE(view.columnWidth(2), 150);
        QCOMPARE(view.rowHeight(3), 44);
        // Rows 1 to 3 and column 1 are frozen over the scrolling part.
        QVERIFY(view.frozenTop()->isVisible());
        QVERIFY(view.frozenLeft()->isVisible());
        // Each frozen pane spans its header plus the frozen rows or column, so its size tracks the
        // header as well as the cells.
        const int frozenHeight = view.rowHeight(0) + view.rowHeight(1) + view.rowHeight(2);
        QCOMPARE(view.frozenTop()->height(), view.horizontalHeader()->height() + frozenHeight);
        QCOMPARE(view.frozenLeft()->width(), view.verticalHeader()->width() + view.columnWidth(0));

        // Sizes changed later reach the view; a header drag reaches the sheet.
        sheet.setRowHeight(5, 60);
        QCOMPARE(view.rowHeight(4), 60);
        view.horizontalHeader()->resizeSection(3, 77);
        QCOMPARE(sheet.colWidth(4), 77);

        // Locking at (1, 1) freezes nothing, so both panes hide.
        sheet.setLockedView(1, 1);
        QVERIFY(!view.frozenTop()->isVisible());
        QVERIFY(!view.frozenLeft()->isVisible());
    }

    // A sheet as long as a workbook's (65,536 rows, each of its own height)
    // is shown in one go: the view lays out every row, and once took many
    // seconds doing it. The view then scrolls to the last row.
    void longSheetIsLaidOutAtOnce()
    {
        GridSheet sheet;
        // Between beginUpdate and endUpdate the 65,536 height changes are batched before any view
        // exists. setSize(9, 65537) gives 65,536 rows, each 30 to 36 pixels high by row % 7.
        sheet.beginUpdate();
        sheet.setSize(9, 65537);
        for (int row = 1; row < sheet.rowCount(); ++row)
            sheet.setRowHeight(row, 30 + row % 7);
        sheet.setLockedView(2, 4);
        sheet.endUpdate();
        QElapsedTimer clock;
        clock.start();
        SheetView view(&sheet);
        view.resize(600, 400);
        view.show();
        // The two-second bound covers constructing and showing the view; the failure message
        // carries the measured time.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
        // View row 0 is sheet row 1, so 30 + 1 % 7 = 31. View row 65535 is sheet row 65536, and
        // 65536 % 7 = 2 gives 32. The frozen pane keeps its own heights too: its row 40000 is
        // sheet row 40001, which is 33.
        QCOMPARE(view.rowHeight(0), 31);
        QCOMPARE(view.rowHeight(65535), 30 + 65536 % 7);
        QCOMPARE(view.frozenLeft()->rowHeight(40000), 30 + 40001 % 7);
        // Selecting the last row must scroll to the end, which the scroll bar shows by sitting at
        // its maximum.
        view.selectCell(1, 65536);
        QVERIFY(view.verticalScrollBar()->value() > 0);
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    }

    void editorsFollowTheCellKind()
    {
        GridSheet sheet;
        sheet.setSize(4, 4);
        addEditorCells(sheet, 5.0);

        SheetDelegate delegate;
        QWidget parent;
        QStyleOptionViewItem option;
        // Index (0, 0) is the spin cell at A1, and its editor's maximum comes from spinMax.
        QWidget *e1 = delegate.createEditor(&parent, option, sheet.index(0, 0));
        auto *sb = qobject_cast<QSpinBox *>(e1);
        QVERIFY(sb);
        QCOMPARE(sb->maximum(), 999);
        delegate.setEditorData(sb, sheet.index(0, 0));
        QCOMPARE(sb->value(), 5);
        sb->setValue(12);
        // The value written back has no format, so 12 shows as plain 12.
        delegate.setModelData(sb, &sheet, sheet.index(0, 0));
        QCOMPARE(sheet.displayText(1, 1), QStringLiteral("12"));

        auto *cb = qobject_cast<QComboBox *>(delegate.createEditor(&parent, option, sheet.index(0, 1)));
        QVERIFY(cb);
        QCOMPARE(cb->count(), 3);
        delegate.setEditorData(cb, sheet.index(0, 1));
        QCOMPARE(cb->currentText(), QStringLiteral("lb"));
        // Index 2 is oz, the third item.
        cb->setCurrentIndex(2);
        delegate.setModelData(cb, &sheet, sheet.index(0, 1));
        QCOMPARE(sheet.displayText(2, 1), QStringLiteral("oz"));
    }

    // What is typed into a cell's editor reaches the cell as typed, or the
    // cell refuses it whole and says so: no key is dropped and no number
    // clamped. Each text is committed with Return and by leaving the cell.
    void editorsKeepWhatWasTyped_data()
    {
        QTest::addColumn<int>("col");           // 1 spin 0..999 holding 5, 2 combo holding "lb", 3 plain
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");    // the cell's edit text afterwards
        QTest::addColumn<bool>("refused");
        QTest::newRow("spin 42") << 1 << "42" << "42" << false;
        QTest::newRow("spin 999") << 1 << "999" << "999" << false;
        QTest::newRow("spin 007") << 1 << "007" << "7" << false;
        QTest::newRow("spin emptied") << 1 << "" << "" << false;
        QTest::newRow("spin 12.5") << 1 << "12.5" << "5" << true;
        QTest::newRow("spin -7") << 1 << "-7" << "5" << true;
        QTest::newRow("spin 1500") << 1 << "1500" << "5" << true;
        QTest::newRow("spin 1000") << 1 << "1000" << "5" << true;
        QTest::newRow("spin 1e3") << 1 << "1e3" << "5" << true;
        QTest::newRow("spin text") << 1 << "abc" << "5" << true;
        QTest::newRow("combo oz") << 2 << "oz" << "oz" << false;
        QTest::newRow("combo KG stays KG") << 2 << "KG" << "KG" << false;
        QTest::newRow("combo typed text") << 2 << "kgs" << "kgs" << false;
        QTest::newRow("plain 12.5") << 3 << "12.5" << "12.5" << false;
        QTest::newRow("plain long text") << 3 << QString(40000, 'x') << QString(40000, 'x') << false;
    }
    void editorsKeepWhatWasTyped()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        // Each row runs twice on a fresh sheet: once committed with Return, and once by moving to
        // another cell, which closes the editor.
        for (const bool byReturn : {true, false}) {
            GridSheet sheet;
            sheet.setSize(5, 4);
            addEditorCells(sheet, 5.0);
            SheetView view(&sheet);
            QSignalSpy refusals(&view, &SheetView::entryRefused);
            view.show();
            view.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&view));
            const QModelIndex index = sheet.index(0, col - 1);
            view.setCurrentIndex(index);
            view.edit(index);
            QLineEdit *line = nullptr;
            // The focused editor is either a line edit itself or, for spin and combo editors,
            // holds one. Waiting lets the editor take focus after edit.
            QVERIFY(QTest::qWaitFor([&] {
                line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                if (!line && QApplication::focusWidget())
                    line = QApplication::focusWidget()->findChild<QLineEdit *>();
                return line != nullptr;
            }, 1000));
            // A guarded pointer, so its becoming null shows that the editor was destroyed on
            // commit.
            const QPointer<QWidget> editor = QApplication::focusWidget();
            line->selectAll();
            // An empty entry is made by pressing Delete over the selected text.
            if (typed.isEmpty())
                QTest::keyClick(line, Qt::Key_Delete);
            else if (typed.size() > 100)
                line->insert(typed);  // as pasted into the editor
            else
                QTest::keyClicks(line, typed);
            if (byReturn)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                view.setCurrentIndex(sheet.index(2, 3));  // another cell: the editor is left
            QTRY_VERIFY(editor.isNull());  // closed
            QCoreApplication::processEvents();
            // Accepted text is stored as typed apart from number reading, so 007 becomes 7.
            // Refused text leaves 5 and raises exactly one entryRefused.
            QCOMPARE(sheet.data(index, Qt::EditRole).toString(), stored);
            QCOMPARE(refusals.size(), refused ? 1 : 0);
            if (refused) {
                // The signal carries the column first, the typed text at 2, and the spin's range 0
                // to 999 at 3 and 4. Argument 1 is not checked.
                const QList<QVariant> args = refusals.first();
                QCOMPARE(args.at(0).toInt(), col);
                QCOMPARE(args.at(2).toString(), typed);
                QCOMPARE(args.at(3).toInt(), 0);
                QCOMPARE(args.at(4).toInt(), 999);
            }
        }
    }

    // A text cell's editor under a bound takes a paste only when the text
    // it makes fits; a longer one is not inserted and said once, with the
    // cell, the length pasted and the bound. Ctrl+V, the context menu and a
    // drop alike, in a plain and a combo cell; the text typed before stays.
    void pasteIntoEditorKeepsWithinTheBound_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("col");          // 2 combo, 3 plain
        QTest::addColumn<bool>("replaceAll");  // the paste goes over "abc" selected
        QTest::addColumn<int>("pasted");       // characters pasted; the bound is 10
        QTest::addColumn<bool>("refused");
        QTest::newRow("keys, up to the bound") << "keys" << 3 << false << 7 << false;
        QTest::newRow("keys, one past") << "keys" << 3 << false << 8 << true;
        QTest::newRow("keys, over the selection") << "keys" << 3 << true << 10 << false;
        QTest::newRow("keys, over the selection, one past") << "keys" << 3 << true << 11 << true;
        QTest::newRow("keys, a million rows") << "keys" << 3 << true << 7000000 << true;
        QTest::newRow("menu, up to the bound") << "menu" << 3 << false << 7 << false;
        QTest::newRow("menu, one past") << "menu" << 3 << false << 8 << true;
        QTest::newRow("drop, up to the bound") << "drop" << 3 << false << 7 << false;
        QTest::newRow("drop, one past") << "drop" << 3 << false << 8 << true;
        QTest::newRow("combo keys, up to the bound") << "keys" << 2 << false << 7 << false;
        QTest::newRow("combo keys, one past") << "keys" << 2 << false << 8 << true;
    }
    void pasteIntoEditorKeepsWithinTheBound()
    {
        QFETCH(QString, route);
        QFETCH(int, col);
        QFETCH(bool, replaceAll);
        QFETCH(int, pasted);
        QFETCH(bool, refused);
        // The bound is 10 with abc typed first. Appended, 7 pasted characters reach 10 and fit,
        // while 8 make 11 and are refused. Over the selection the paste stands alone, so 10 fit
        // and 11 are refused.
        const int bound = 10;
        GridSheet sheet;
        sheet.setSize(5, 4);
        addEditorCells(sheet, 5.0);
        SheetView view(&sheet);
        view.setMaxTextLength(bound);
        QSignalSpy refusals(&view, &SheetView::pasteRefused);
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Row index 1 is sheet row 2, the row the refusal reports.
        const QModelIndex index = sheet.index(1, col - 1);
        view.setCurrentIndex(index);
        view.edit(index);
        QWidget *editor = view.indexWidget(index);
        QVERIFY(editor);
        QLineEdit *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            line = editor->findChild<QLineEdit *>();
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("abc"));
        if (replaceAll)
            line->selectAll();
        QString text;
        text.reserve(pasted);
        // Letters a to z repeat, so the text has a known length and known content.
        for (int i = 0; i < pasted; ++i)
            text += QChar('a' + i % 26);
        if (pasted > 100)
            text.replace(7, 1, QStringLiteral("\n"));  // rows of a column, as copied
        QApplication::clipboard()->setText(text);
        if (route == QLatin1String("keys")) {
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        } else if (route == QLatin1String("menu")) {
            // The paste action is found by the line edit's own translated text, so the test uses
            // the built-in context menu.
            const QPoint at = line->rect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
            QApplication::sendEvent(line, &menuEvent);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            QAction *pasteAction = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    pasteAction = action;
            }
            QVERIFY(pasteAction && pasteAction->isEnabled());
            pasteAction->trigger();
            menu->close();
        } else {
            QMimeData mime;
            mime.setText(text);
            // Dropping near the right end puts the text after abc, just as the other routes append
            // it.
            const QPoint at(line->width() - 2, line->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &drop);
            // A refused drop is also left unaccepted.
            QCOMPARE(drop.isAccepted(), !refused);
        }
        // A refusal leaves abc. An accepted paste gives the pasted text alone over the selection,
        // or abc followed by it.
        const QString expected = refused ? QStringLiteral("abc") : replaceAll ? text : QStringLiteral("abc") + text;
        QCOMPARE(line->text(), expected);
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_VERIFY(!view.indexWidget(index));
        QCOMPARE(sheet.data(index, Qt::EditRole).toString(), expected);
        // Waiting for the signal, then checking again after events have run, confirms it came once
        // and that no later duplicate follows.
        QTRY_COMPARE(refusals.size(), refused ? 1 : 0);
        QCoreApplication::processEvents();
        QCOMPARE(refusals.size(), refused ? 1 : 0);
        if (refused)
            // The length the text would have had: the paste with what it did not replace.
            QCOMPARE(refusals.first(), (QList<QVariant>{col, 2, replaceAll ? pasted : 3 + pasted, bound}));
        // Clearing the clipboard keeps this paste from reaching later tests.
        QApplication::clipboard()->clear();
    }

    // A spin cell that holds what its range cannot (pasted, read from a
    // file) keeps it when its editor is opened and left: not clamped, not 0.
    void spinEditorLeftAloneKeepsTheCell_data()
    {
        QTest::addColumn<QVariant>("value");
        // Each value lies outside what the spin editor takes: above 999, a fraction, text, and 0.1
        // + 0.2, whose shortest exact form needs 17 digits (0.30000000000000004).
        QTest::newRow("1500") << QVariant(1500.0);
        QTest::newRow("12.5") << QVariant(12.5);
        QTest::newRow("text") << QVariant(QStringLiteral("n/a"));
        QTest::newRow("17 digits") << QVariant(0.1 + 0.2);
    }
    void spinEditorLeftAloneKeepsTheCell()
    {
        QFETCH(QVariant, value);
        GridSheet sheet;
        sheet.setSize(3, 3);
        addEditorCells(sheet, value);
        SheetView view(&sheet);
        QSignalSpy refusals(&view, &SheetView::entryRefused);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentIndex(sheet.index(0, 0));
        view.edit(sheet.index(0, 0));
        QLineEdit *line = view.viewport()->findChild<QLineEdit *>();
        QVERIFY(line);
        QCoreApplication::processEvents();
        // The editor must show the cell's full edit text, not a clamped or rounded number.
        QCOMPARE(line->text(), sheet.data(sheet.index(0, 0), Qt::EditRole).toString());
        // Moving to another cell leaves the editor. The cell must still equal the original
        // QVariant, and no refusal may be raised.
        view.setCurrentIndex(sheet.index(1, 1));
        QCoreApplication::processEvents();
        QCOMPARE(sheet.value(1, 1), value);
        QCOMPARE(refusals.size(), 0);
    }

    // Ctrl+Home shows A1 and the start of the scrolling part; Home column A.
    void homeKeysScrollBack()
    {
        GridSheet sheet;
        sheet.setSize(30, 300);
        sheet.setLockedView(2, 4);
        SheetView view(&sheet);
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
        // Sheet cell (25, 290) is model index (289, 24). It is scrolled into view so both scroll
        // bars start away from 0.
        view.selectCell(25, 290);
        view.scrollTo(sheet.index(289, 24));
        QVERIFY(view.verticalScrollBar()->value() > 0 && view.horizontalScrollBar()->value() > 0);
        // Home moves to column 1 and scrolls back horizontally only, leaving the vertical position
        // as it was.
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.currentCol(), 1);
        QCOMPARE(view.horizontalScrollBar()->value(), 0);
        QVERIFY(view.verticalScrollBar()->value() > 0);
        // Ctrl+Home moves to A1 and scrolls both ways back to the start of the scrolling part.
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view.currentCol(), 1);
        QCOMPARE(view.currentRow(), 1);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QCOMPARE(view.horizontalScrollBar()->value(), 0);
    }

    void borderPresets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("expected");  // per cell of a 2x2 area: L T R B flags
        // Cells run row by row: (2, 2), (3, 2), (2, 3), (3, 3). The outline gives the top-left
        // cell its left and top edges, the top-right its top and right, the bottom-left its left
        // and bottom, and the bottom-right its right and bottom.
        QTest::newRow("outline") << 0 << "1100 0110 1001 0011";
        QTest::newRow("inner") << 1 << "0011 1001 0110 1100";
        QTest::newRow("inner horizontal") << 2 << "0001 0001 0100 0100";
        QTest::newRow("inner vertical") << 3 << "0010 1000 0010 1000";
        QTest::newRow("top") << 4 << "0100 0100 0000 0000";
        QTest::newRow("bottom") << 5 << "0000 0000 0001 0001";
        QTest::newRow("left") << 6 << "1000 0000 1000 0000";
        QTest::newRow("right") << 7 << "0000 0010 0000 0010";
        QTest::newRow("all") << 15 << "1111 1111 1111 1111";
    }
    void borderPresets()
    {
        QFETCH(int, preset);
        QFETCH(QString, expected);
        GridSheet sheet;
        sheet.setSize(5, 5);
        const QRect area(QPoint(2, 2), QPoint(3, 3));
        // The preset is applied with style 2 in red over columns and rows 2 to 3.
        SheetBorders::apply(sheet, area, preset, 2, Qt::red);
        QStringList got;
        for (int row = 2; row <= 3; ++row) {
            for (int col = 2; col <= 3; ++col) {
                QString flags;
                // A flag is 1 only where the edge has both style 2 and red, so an edge of any
                // other style or colour counts as absent.
                for (const CellBorder &b : sheet.cell(col, row).borders)
                    flags += b.style == 2 && b.color == QColor(Qt::red) ? '1' : '0';
                got << flags;
            }
        }
        QCOMPARE(got.join(' '), expected);
        // NoBorders must clear what any preset set; only the top edges are checked.
        SheetBorders::apply(sheet, area, SheetBorders::NoBorders, 1, Qt::black);
        for (int row = 2; row <= 3; ++row)
            for (int col = 2; col <= 3; ++col)
                QVERIFY(sheet.cell(col, row).borders[GridCell::Top].style == 0);
    }

    void selectionFormattingAndClipboard()
    {
        GridSheet sheet;
        sheet.setSize(5, 5);
        // Column 2 of row 1 gets two decimals, so 2.5 shows as 2.50.
        sheet.setFormat(2, 1, ".00");
        sheet.setText(1, 1, "a");
        sheet.setText(2, 1, "2.5");
        sheet.setText(1, 2, "c");
        SheetView view(&sheet);
        view.show();
        view.selectionModel()->select(QItemSelection(sheet.index(0, 0), sheet.index(1, 1)),
            QItemSelectionModel::ClearAndSelect);
        // Model indexes (0, 0) to (1, 1) are sheet cells (1, 1) to (2, 2).
        QCOMPARE(view.selectionArea(), QRect(QPoint(1, 1), QPoint(2, 2)));
        // The first and third flags set bold and underline, checked at (2, 2); cell (3, 3) lies
        // outside the selection.
        view.setSelectionFontStyle(true, false, true);
        QVERIFY(sheet.cellFont(2, 2).bold());
        QVERIFY(sheet.cellFont(2, 2).underline());
        QVERIFY(!sheet.cellFont(3, 3).bold());
        view.setSelectionFontColor(Qt::blue);
        QCOMPARE(sheet.cell(1, 2).fontColor, QColor(Qt::blue));

        view.copySelection();
        // Copy writes the displayed text, with a tab between fields and CRLF after every row, the
        // last included. The empty B2 becomes an empty field.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\t2.50\r\nc\t\r\n"));
        view.selectCell(3, 3);
        // Pasting at (3, 3) reads 2.50 into an unformatted cell, which shows 2.5, and the
        // selection grows to cover the pasted area.
        view.paste();
        QCOMPARE(sheet.displayText(3, 3), QStringLiteral("a"));
        QCOMPARE(sheet.displayText(4, 3), QStringLiteral("2.5"));  // the text pasted, in an unformatted cell
        QCOMPARE(sheet.displayText(3, 4), QStringLiteral("c"));
        QCOMPARE(view.selectionArea(), QRect(QPoint(3, 3), QPoint(4, 4)));
        view.cutSelection();
        QVERIFY(sheet.displayText(3, 3).isEmpty());
        // Cut copies the pasted block, which now shows 2.5, and empties its cells.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\t2.5\r\nc\t\r\n"));
    }

    // Cut and paste leave a protected sheet's locked cells alone; cutting a
    // formula cell empties it.
    void clipboardKeepsLockedCells()
    {
        GridSheet sheet;
        sheet.setSize(4, 3);
        GridCell locked;
        locked.locked = true;
        locked.value = QStringLiteral("keep");
        sheet.setCell(1, 1, locked);
        GridCell formula;
        formula.value = 3.0;
        formula.formula = QStringLiteral("1+2");
        sheet.setCell(2, 1, formula);
        sheet.setProtected(true);
        SheetView view(&sheet);
        view.show();
        // One row of two fields is pasted at (1, 1): x meets the locked cell and y the formula
        // cell.
        QApplication::clipboard()->setText(QStringLiteral("x\ty\r\n"));
        view.selectCell(1, 1);
        const SheetView::PasteResult pasted = view.paste();
        QCOMPARE(pasted.lockedCells, 1);  // told, not dropped unsaid
        QCOMPARE(sheet.displayText(1, 1), QStringLiteral("keep"));
        QCOMPARE(sheet.displayText(2, 1), QStringLiteral("y"));
        // Pasting over a formula cell replaces the formula with the pasted value.
        QVERIFY(sheet.cell(2, 1).formula.isEmpty());
        // The formula cell is restored so cut can be checked on it.
        sheet.setCell(2, 1, formula);
        view.selectionModel()->select(QItemSelection(sheet.index(0, 0), sheet.index(0, 1)),
            QItemSelectionModel::ClearAndSelect);
        view.cutSelection();
        QCOMPARE(sheet.displayText(1, 1), QStringLiteral("keep"));
        // Cut skips the locked cell and leaves the formula cell with no value and no formula.
        QVERIFY(!sheet.value(2, 1).isValid());
        QVERIFY(sheet.cell(2, 1).formula.isEmpty());
    }

    void controlHoldsNamedSheets()
    {
        SheetControl control;
        QSignalSpy changed(&control, &SheetControl::activeSheetChanged);
        GridSheet *first = control.addSheet("Sheet1");
        control.addSheet("Two");
        QCOMPARE(control.count(), 2);
        // The first sheet added becomes the active one.
        QCOMPARE(control.activeSheet(), first);
        control.setActiveIndex(1);
        QCOMPARE(control.activeSheet()->name(), QStringLiteral("Two"));
        // At least two changes are expected: the first sheet becoming active, then the switch to
        // index 1.
        QVERIFY(changed.count() >= 2);
        control.removeAllSheets();
        QCOMPARE(control.count(), 0);
        // With no sheets left, the active sheet is null.
        QVERIFY(!control.activeSheet());
    }
};

QTEST_MAIN(TestSheetView)
#include "tst_sheetview.moc"
