/*
 * Keeps a line edit or a model column to one line. A line edit gets a validator that blanks tabs,
 * line breaks and zero characters as the text arrives. A column is watched through dataChanged,
 * and its offending cells are written back blanked. Both paths call sayLater, which puts the
 * notice off to the event loop.
 */
#include "OneLineGuard.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include "OneLineText.h"
#include "Prompt.h"

void OneLineGuard::sayLater(QWidget *parent, const QString &box)
{
    static const char pending[] = "oneLineNoticePending";
    // While a notice is pending, further calls add nothing, and the box named is the one from the
    // first call.
    if (parent->property(pending).toBool())
        return;
    parent->setProperty(pending, true);
    const QPointer<QWidget> guarded(parent);
    QTimer::singleShot(0, parent, [guarded, box] {
        if (!guarded)
            return;
        // Cleared before the prompt, which may run an event loop of its own, so a change made
        // while it shows arranges a notice of its own.
        guarded->setProperty(pending, false);
        Prompt::information(guarded, tr("Info"), OneLineText::becameBlanks(box));
    });
}

namespace {
// Fixes the text before the box takes it, so whoever listens to the box
// sees the blanks only.
class OneLineValidator : public QValidator
{
public:
    OneLineValidator(QLineEdit *edit, const QString &box, void (*say)(QWidget *, const QString &))
        : QValidator(edit)
        , m_edit(edit)
        , m_box(box)
        , m_say(say)
    {
    }
    State validate(QString &input, int &) const override
    {
        if (!OneLineText::fits(input)) {
            input = OneLineText::blanked(input);
            m_say(m_edit, m_box);
        }
        // Returning Acceptable with input rewritten makes the edit take the blanked text, so its
        // listeners never see the breaks.
        return Acceptable;
    }

private:
    QLineEdit *m_edit;
    QString m_box;
    void (*m_say)(QWidget *, const QString &);
};
}

void OneLineGuard::guard(QLineEdit *edit, const QString &box)
{
    Q_ASSERT(!edit->validator());
    edit->setValidator(new OneLineValidator(edit, box, &OneLineGuard::sayLater));
}

void OneLineGuard::guard(QAbstractItemModel *model, int column, QWidget *parent,
    const std::function<QString(int row)> &box)
{
    QObject::connect(model, &QAbstractItemModel::dataChanged, parent,
        [model, column, parent, box](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            // Only ranges that cover the watched column matter. The setData below emits
            // dataChanged again for the cell, which then fits and is passed over, so it does not
            // loop.
            if (column < topLeft.column() || column > bottomRight.column())
                return;
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                const QModelIndex cell = model->index(row, column, topLeft.parent());
                const QString text = cell.data(Qt::EditRole).toString();
                if (OneLineText::fits(text))
                    continue;
                model->setData(cell, OneLineText::blanked(text), Qt::EditRole);
                sayLater(parent, box(row));
            }
        });
}
