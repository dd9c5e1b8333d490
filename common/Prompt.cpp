#include "Prompt.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
Prompt::MessageHandler &messageHandler()
{
    static Prompt::MessageHandler handler;
    return handler;
}
Prompt::FileHandler &fileHandler()
{
    static Prompt::FileHandler handler;
    return handler;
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

QMessageBox::StandardButton Prompt::show(Kind kind, QWidget *parent, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons)
{
    if (messageHandler())
        return messageHandler()(kind, title, text, buttons);
    switch (kind) {
    case Information: return QMessageBox::information(parent, title, text, buttons);
    case Warning: return QMessageBox::warning(parent, title, text, buttons);
    case Critical: return QMessageBox::critical(parent, title, text, buttons);
    case Question: return QMessageBox::question(parent, title, text, buttons);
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
    QMessageBox::StandardButtons buttons)
{
    return show(Question, parent, title, text, buttons);
}

QString Prompt::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (fileHandler())
        return fileHandler()(OpenFile, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompt::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
    const QString &defaultSuffix)
{
    QString name;
    if (fileHandler()) {
        name = fileHandler()(SaveFile, caption, dir, filter);
    } else {
        QFileDialog dialog(parent, caption, dir, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() == QDialog::Accepted)
            name = dialog.selectedFiles().value(0);
    }
    if (!name.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + defaultSuffix;
    return name;
}

QString Prompt::directory(QWidget *parent, const QString &caption, const QString &dir)
{
    if (fileHandler())
        return fileHandler()(Directory, caption, dir, QString());
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}
