#pragma once
// Checks that a dialog answers the keyboard as its buttons do: Return in a
// field presses the dialog's one default button, and Escape leaves the dialog
// rejected, as its Cancel or Close does. The answers are the faults found,
// empty when all is well.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace DialogKeys {

inline QString nameOf(const QObject *o)
{
    return o ? (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName())
             : QStringLiteral("(none)");
}

// The push buttons of the dialog that Return would press: one, and it is the
// one meant.
inline QStringList defaultFaults(QDialog *dialog, QAbstractButton *meant)
{
    QStringList faults;
    QList<QPushButton *> defaults;
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisibleTo(dialog))
            defaults << b;
    if (qobject_cast<QPushButton *>(meant)) {
        if (defaults.size() != 1 || defaults.first() != meant)
            faults << QStringLiteral("%1: the default button is %2, not %3")
                          .arg(nameOf(dialog), defaults.isEmpty() ? QStringLiteral("(none)") : nameOf(defaults.first()),
                              nameOf(meant));
    }
    return faults;
}

// Return typed into `field` (the dialog itself when null) clicks `meant` once
// and no other button.
inline QStringList enterFaults(QDialog *dialog, QWidget *field, QAbstractButton *meant)
{
    QStringList faults = defaultFaults(dialog, meant);
    QWidget *target = field ? field : dialog;
    target->setFocus();
    QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
    QList<QSignalSpy *> spies;
    for (QAbstractButton *b : buttons)
        spies << new QSignalSpy(b, &QAbstractButton::clicked);
    QTest::keyClick(target, Qt::Key_Return);
    for (int i = 0; i < buttons.size(); ++i) {
        const int clicks = spies.at(i)->count();
        if (buttons.at(i) == meant && clicks != 1)
            faults << QStringLiteral("%1: Return in %2 did not press %3").arg(nameOf(dialog), nameOf(target), nameOf(meant));
        else if (buttons.at(i) != meant && clicks != 0)
            faults << QStringLiteral("%1: Return in %2 pressed %3").arg(nameOf(dialog), nameOf(target), nameOf(buttons.at(i)));
    }
    qDeleteAll(spies);
    return faults;
}

// Escape typed into `field` (the dialog itself when null) closes the dialog
// rejected.
inline QStringList escapeFaults(QDialog *dialog, QWidget *field = nullptr)
{
    QStringList faults;
    QWidget *target = field ? field : dialog;
    target->setFocus();
    dialog->setResult(-1);
    QTest::keyClick(target, Qt::Key_Escape);
    QApplication::processEvents();
    if (dialog->isVisible())
        faults << QStringLiteral("%1: Escape left it open").arg(nameOf(dialog));
    else if (dialog->result() != QDialog::Rejected)
        faults << QStringLiteral("%1: Escape closed it with result %2").arg(nameOf(dialog)).arg(dialog->result());
    return faults;
}

} // namespace DialogKeys
