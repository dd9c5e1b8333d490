#pragma once
// A workbook read that goes on until it is told to stop, for the tests of
// the window's read progress and its ways out.
#include "ExcelWorkbookFiles.h"
#include "GridSheet.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

class EndlessWorkbooks : public ExcelWorkbookFiles
{
public:
    int loadTable(const QString &, const std::function<GridSheet *()> &addSheet, TableOpen &open) override
    {
        addSheet()->setSize(9, 269);
        QElapsedTimer limit;
        limit.start();
        for (int i = 0; open.progress(i % 1000); ++i)
            if (limit.elapsed() > 60000)
                return 1;
        throw std::runtime_error("stopped");
    }

    // Leaves the window's read progress box once it shows, the way named
    // ("Cancel", "Escape" or "close box"); false while there is none.
    static bool leaveProgressBox(QWidget *window, const QString &way)
    {
        auto *box = window->findChild<QProgressDialog *>(QStringLiteral("openProgress"));
        if (!box || !box->isVisible())
            return false;
        if (way == QLatin1String("Cancel"))
            box->findChild<QPushButton *>()->click();
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        return true;
    }
};
