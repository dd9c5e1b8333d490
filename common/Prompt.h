#pragma once
#include "SaveFileName.h"

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message box and file dialog of the programs goes through here, so a
// test can answer them without a modal loop. Without a handler the real
// dialogs are shown.
class Prompt
{
public:
    enum Kind { Information, Warning, Critical, Question };
    enum FileKind { OpenFile, SaveFile, Directory };

    using MessageHandler = std::function<QMessageBox::StandardButton(
        Kind kind, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons)>;
    using FileHandler = std::function<QString(
        FileKind kind, const QString &caption, const QString &dir, const QString &filter)>;

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    // defaultButton: the one Return presses; NoButton leaves the choice
    // to the box.
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // For a test's handler: the default button of the message it answers.
    static QMessageBox::StandardButton defaultButton();

    static QString openFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
        const QString &filter = QString());
    // The name is completed by SaveFileName (the chosen type's suffix, or
    // defaultSuffix when given); a completed name that names an existing file
    // the dialog did not ask about is replaced only after the question. A
    // test's file handler answers for the dialog with its first type chosen.
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
        const QString &filter = QString(), const QString &defaultSuffix = QString(),
        SaveFileName::SuffixRule rule = SaveFileName::AddWhenMissing);
    static QString directory(QWidget *parent, const QString &caption, const QString &dir = QString());

    // A value quoted in a message (a text the user typed or pasted, a name
    // from a file): its first line's beginning, at most QuoteLength
    // characters, with "…" where the rest was left out.
    static constexpr int QuoteLength = 60;
    static QString quote(const QString &value);
    // The text a box shows: at most MaxRows rows of RowLength characters
    // (a longer line counts for the rows it wraps to), the rest cut with
    // "…", so no box is taller than the screen. Every message goes through it.
    static constexpr int MaxRows = 40;
    static constexpr int RowLength = 100;
    static QString fitted(const QString &text);

    // Tests install handlers; passing an empty function restores the real dialogs.
    static void setMessageHandler(MessageHandler handler);
    static void setFileHandler(FileHandler handler);

private:
    static QMessageBox::StandardButton show(Kind kind, QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};
