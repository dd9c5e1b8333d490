/*
 * Builds a small file-name prompt in code and binds its button slots by object name. It either
 * runs modally or hands itself to one process-wide run handler that answers it in place of the
 * loop. OK sends the typed name through sendData and closes; an empty name leaves the dialog open
 * with nothing sent.
 */
#include "InputFileNameDlg.h"
#include "TextLengthGuard.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A function-local static, so the handler exists on first use whatever the static initialisation
// order, and every dialog shares it.
InputFileNameDlg::RunHandler &runHandler()
{
    static InputFileNameDlg::RunHandler handler;
    return handler;
}
}

void InputFileNameDlg::setRunHandler(RunHandler handler)
{
    runHandler() = std::move(handler);
}

int InputFileNameDlg::exec()
{
    // With a handler set the modal loop never runs, and the handler's return value becomes exec's
    // result.
    return runHandler() ? runHandler()(*this) : QDialog::exec();
}

InputFileNameDlg::InputFileNameDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("InputFileNameDlg"));
    resize(254, 130);
    // Laid out, so the prompt shows whole in the font in use.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 20, 10, 17);
    Move_To_Label = new QLabel(tr("Please input file name\uFF1A"), this);
    Move_To_Label->setObjectName(QStringLiteral("Move_To_Label"));
    LE_FileName = new QLineEdit(this);
    LE_FileName->setObjectName(QStringLiteral("LE_FileName"));
    // Limits the line edit to its own maximum length, passing the prompt text as the box's name.
    TextLengthGuard::guard(LE_FileName, LE_FileName->maxLength(), TextLengthGuard::boxNamed(Move_To_Label->text()));
    Btn_OK = new QPushButton(tr("OK"), this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setDefault(true);
    Btn_Cancel = new QPushButton(tr("Cancel"), this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    column->addWidget(Move_To_Label);
    column->addWidget(LE_FileName);
    column->addStretch();
    column->addLayout(buttons);
    setTabOrder(LE_FileName, Btn_OK);
    setTabOrder(Btn_OK, Btn_Cancel);
    setWindowTitle(tr("Input file name"));
    setWindowFlags(Qt::WindowCloseButtonHint);
    // Must come after every setObjectName above, because the on_Btn_OK_clicked and
    // on_Btn_Cancel_clicked slots find their buttons by these names.
    QMetaObject::connectSlotsByName(this);
}

void InputFileNameDlg::on_Btn_OK_clicked()
{
    const QString name = LE_FileName->text();
    // An empty field is ignored, so the dialog stays open until a name is typed or Cancel is
    // pressed.
    if (name.isEmpty())
        return;
    emit sendData(name);
    close();
}

void InputFileNameDlg::on_Btn_Cancel_clicked()
{
    close();
}
