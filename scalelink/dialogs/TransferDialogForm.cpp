#include "TransferDialogForm.h"
#include "LabelRoom.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox *makeRow(QWidget *parent, const char *name, QLabel *caption, QLabel *value)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *row = new QHBoxLayout(box);
    row->addWidget(caption);
    row->addWidget(value, 1);
    return box;
}
}

void TransferDialogForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("UploadDownDlg"));
    dialog->resize(419, 272);
    dialog->setWindowTitle(tr("Dialog"));

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *rows = new QVBoxLayout(groupBox);
    statusLabel = makeLabel(groupBox, "statusLabel", tr("Status:"));
    statusInfo = makeLabel(groupBox, "statusInfo", QString());
    rows->addWidget(makeRow(groupBox, "groupBox_2", statusLabel, statusInfo));
    // A failure says why and what the scale was left with: the line wraps,
    // and the dialog grows until the whole reason shows.
    LabelRoom::keepWhole(statusInfo);
    curPackLabel = makeLabel(groupBox, "curPackLabel", tr("Current package:"));
    curPackInfo = makeLabel(groupBox, "curPackInfo", QString());
    rows->addWidget(makeRow(groupBox, "groupBox_3", curPackLabel, curPackInfo));
    totalPackLabel = makeLabel(groupBox, "totalPackLabel", tr("Total package:"));
    totalPackInfo = makeLabel(groupBox, "totalPackInfo", QString());
    rows->addWidget(makeRow(groupBox, "groupBox_4", totalPackLabel, totalPackInfo));
    comProgressBar = new QProgressBar(groupBox);
    comProgressBar->setObjectName(QStringLiteral("comProgressBar"));
    comProgressBar->setValue(0);
    comProgressBar->setTextVisible(false);
    rows->addWidget(comProgressBar);

    okBtn = new QPushButton(tr("OK"), dialog);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    // Return closes the dialog once its job has ended and OK is enabled;
    // until then the job runs, and only Cancel may end it (an OK pressed
    // before the job's first report closed the dialog as if cancelled).
    okBtn->setDefault(true);
    okBtn->setEnabled(false);
    cancelBtn = new QPushButton(tr("Cancel"), dialog);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    buttons->addStretch();

    auto *outer = new QVBoxLayout(dialog);
    outer->addWidget(groupBox);
    outer->addLayout(buttons);
    QMetaObject::connectSlotsByName(dialog);
}
