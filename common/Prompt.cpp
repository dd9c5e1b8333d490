/*
 * Routes message boxes and file dialogs through one place. A handler set with setMessageHandler or
 * setFileHandler answers in place of the Qt dialog; otherwise QMessageBox or QFileDialog is shown.
 * Message texts are first cut by fitted to a bounded number of rows. saveFileName completes the
 * chosen name through SaveFileName and asks before replacing an existing file that the dialog did
 * not confirm.
 */
#include "Prompt.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {
Prompt::MessageHandler &messageHandler()
{
    // Empty until set, so each caller tests the handler before calling it; setting an empty one
    // brings back the real dialogs.
    static Prompt::MessageHandler handler;
    return handler;
}
QMessageBox::StandardButton &shownDefault()
{
    static QMessageBox::StandardButton button = QMessageBox::NoButton;
    return button;
}
Prompt::FileHandler &fileHandler()
{
    static Prompt::FileHandler handler;
    return handler;
}

// Whether the completed name may be written: the dialog asked about the name
// it checked; a different one that exists gets the dialog's own question.
bool mayReplace(QWidget *parent, const QString &caption, const QString &checked, const QString &name)
{
    // The name that was checked has already been confirmed, and a name that does not exist needs
    // no question.
    if (name == checked || !QFileInfo::exists(name))
        return true;
    // Looked up in QFileDialog's translation context, so the question reads like the dialog's own
    // in the loaded language.
    const QString text = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(name).fileName());
    return Prompt::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
}

void Prompt::setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

void Prompt::setFileHandler(FileHandler handler)
{
    fileHandler() = std::move(handler);
}

QString Prompt::quote(const QString &value)
{
    int end = value.size();
    // Looks for a line break no further than index QuoteLength; a longer text is cut at
    // QuoteLength anyway.
    for (int i = 0; i < value.size() && i <= QuoteLength; ++i) {
        if (value.at(i) == QLatin1Char('\n') || value.at(i) == QLatin1Char('\r')) {
            end = i;
            break;
        }
    }
    if (end == value.size() && value.size() <= QuoteLength)
        return value;
    // Were QuoteLength 10, "ab\ncd" would become "ab…", and a 12-letter word its first 10 letters
    // followed by "…".
    return value.left(qMin(end, QuoteLength)) + QChar(0x2026);
}

QString Prompt::fitted(const QString &text)
{
    QString shown;
    int rows = 0;
    int from = 0;
    while (from <= text.size()) {
        int to = text.indexOf(QLatin1Char('\n'), from);
        if (to < 0)
            to = text.size();
        const int length = to - from;
        // A line takes as many rows as RowLength characters fill, rounded up, and an empty line
        // still takes one: with a RowLength of 10, a line of 25 takes 3.
        const int need = qMax(1, (length + RowLength - 1) / RowLength);
        if (rows + need > MaxRows) {
            // What room is left takes the line's beginning; the rest goes.
            const int room = (MaxRows - rows) * RowLength - 1;
            if (room > 0)
                shown += text.midRef(from, room);
            shown += QChar(0x2026);
            return shown;
        }
        shown += text.midRef(from, length);
        rows += need;
        // The last line has no break after it; a text that ends in a break ends on an empty line,
        // which still takes a row.
        if (to == text.size())
            break;
        shown += QLatin1Char('\n');
        from = to + 1;
    }
    return shown;
}

// Tells a message handler the default of the box it is answering; outside a handler call it is
// NoButton.
QMessageBox::StandardButton Prompt::defaultButton()
{
    return shownDefault();
}

QMessageBox::StandardButton Prompt::show(Kind kind, QWidget *parent, const QString &title,
    const QString &shownText, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    const QString text = fitted(shownText);
    if (messageHandler()) {
        // The outer value is put back once the handler returns, so a handler that raises a prompt
        // inside another sees each box's own default.
        const QMessageBox::StandardButton outer = shownDefault();
        shownDefault() = defaultButton;
        const QMessageBox::StandardButton answer = messageHandler()(kind, title, text, buttons);
        shownDefault() = outer;
        return answer;
    }
    switch (kind) {
    case Information: return QMessageBox::information(parent, title, text, buttons, defaultButton);
    case Warning: return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Critical: return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Question: return QMessageBox::question(parent, title, text, buttons, defaultButton);
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton Prompt::information(QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons)
{
    return show(Information, parent, title, text, buttons);
}

QMessageBox::StandardButton Prompt::warning(QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons)
{
    return show(Warning, parent, title, text, buttons);
}

QMessageBox::StandardButton Prompt::critical(QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons)
{
    return show(Critical, parent, title, text, buttons);
}

QMessageBox::StandardButton Prompt::question(QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(Question, parent, title, text, buttons, defaultButton);
}

QString Prompt::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (fileHandler())
        return fileHandler()(OpenFile, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompt::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
    const QString &defaultSuffix, SaveFileName::SuffixRule rule)
{
    if (fileHandler()) {
        // The handler stands for the dialog: it confirmed the name it gives.
        const QString typed = fileHandler()(SaveFile, caption, dir, filter);
        const QString name =
            SaveFileName::complete(typed, filter, SaveFileName::firstFilter(filter), defaultSuffix, rule);
        // When the completed name is a different, existing file and the answer is No, the empty
        // name means cancelled; the dialog path asks again instead.
        return mayReplace(parent, caption, typed, name) ? name : QString();
    }
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds its default suffix before its own overwrite question;
    // it has one default suffix, so that follows the chosen type.
    const auto follow = [&dialog, defaultSuffix](const QString &selected) {
        dialog.setDefaultSuffix(SaveFileName::suffixFor(selected, defaultSuffix));
    };
    // Set for the filter selected at the start, then again each time the user picks another type.
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    while (dialog.exec() == QDialog::Accepted) {
        const QString checked = dialog.selectedFiles().value(0);
        // The suffix follows the filter chosen in the dialog, so mayReplace asks only when
        // completion changed the name the dialog confirmed.
        const QString name = SaveFileName::complete(checked, filter, dialog.selectedNameFilter(), defaultSuffix, rule);
        if (mayReplace(parent, caption, checked, name))
            return name;
        // "No" goes back to the dialog, as its own question does.
    }
    // Cancelling or closing the dialog ends the loop with an empty name.
    return QString();
}

QString Prompt::directory(QWidget *parent, const QString &caption, const QString &dir)
{
    if (fileHandler())
        return fileHandler()(Directory, caption, dir, QString());
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}
