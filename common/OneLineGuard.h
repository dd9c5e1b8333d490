#pragma once
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QLineEdit;
class QWidget;

// Keeps the text of a box or of a table column on one line as it is given
// (typed, pasted or set), by OneLineText's rule, and tells the user once
// for each text that took blanks, naming the box.
class OneLineGuard
{
    Q_DECLARE_TR_FUNCTIONS(OneLineGuard)
public:
    // For a box without a validator of its own: the guard is its validator.
    static void guard(QLineEdit *edit, const QString &box);
    // Every cell of the column; box names the cell's row (from 0).
    static void guard(QAbstractItemModel *model, int column, QWidget *parent,
        const std::function<QString(int row)> &box);

private:
    // Said after the change that called for it has ended, so a paste is
    // done and shown first; changes before that are said with it once.
    static void sayLater(QWidget *parent, const QString &box);
};
