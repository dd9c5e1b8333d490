#include "UploadDownDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppGlobals.h"
#include "MainWindow.h"
#include "ScaleLibrary.h"
#include "StepType.h"
#include "ZQCommucationProcess.h"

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

QString UploadDownDlg::titleForJob(int jobType)
{
    switch (jobType) {
    case StepPluUpload: return QStringLiteral("Upload PLU");
    case StepPluUpdate: return tr("Update PLU");
    case StepPluDownload: return tr("Download PLU");
    case StepDepartmentDownload: return tr("Download Department info");
    case StepDepartmentUpload: return tr("Upload Department info");
    case StepNutritionElementsDownload: return tr("Download Nutrition Element");
    case StepPluModelUpload: return QStringLiteral("Upload PLU Model Info");
    case StepAdvertising: return tr("Download Ad Infomation");
    case StepParamsUp: return tr("Upload Scale Config Infomation");
    case StepParamsDown: return tr("Download Scale Config Infomation");
    case StepVendorPasswords: return tr("Download  Vender Password");
    default: return tr("Download Data");
    }
}

UploadDownDlg::UploadDownDlg(const QString &address, const QString &portOrBaud, int commType, int jobType,
    QWidget *parent, const Prepare &prepare)
    : QDialog(parent)
    , m_jobType(jobType)
{
    buildForm();
    setWindowFlags(Qt::WindowCloseButtonHint);

    comProgressBar->setMinimum(0);
    comProgressBar->setValue(0);
    statusInfo->setText(tr("Connect"));
    curPackInfo->setText(QStringLiteral("0"));
    totalPackInfo->setText(QStringLiteral("0"));
    m_hasError = false;
    setWindowTitle(titleForJob(jobType));

    m_worker = new ZQCommucationProcess;
    m_worker->setParam(address, portOrBaud, commType, jobType);
    m_worker->resetFlags();
    if (prepare)
        prepare(*m_worker);

    if (appMainWindow) {
        connect(appMainWindow, &MainWindow::updateTotalPackage, this, &UploadDownDlg::ProcessMaxValue);
        connect(appMainWindow, &MainWindow::updateCurPackage, this, &UploadDownDlg::ProcessSetCurStep);
    }
    connect(m_worker, &ZQCommucationProcess::updateTotalPackage, this, &UploadDownDlg::ProcessMaxValue);
    connect(m_worker, &ZQCommucationProcess::updateCurPackage, this, &UploadDownDlg::ProcessSetCurStep);
    connect(m_worker, &ZQCommucationProcess::updateStatus, this, &UploadDownDlg::SetStatus);
    connect(m_worker, &ZQCommucationProcess::updateFinish, this, &UploadDownDlg::updateFinish);
    m_worker->start(QThread::InheritPriority);
}

UploadDownDlg::~UploadDownDlg()
{
    if (m_worker) {
        m_worker->quit();
        m_worker->wait();
        m_worker->terminate();
        delete m_worker;
        m_worker = nullptr;
    }
}

void UploadDownDlg::buildForm()
{
    setObjectName(QStringLiteral("UploadDownDlg"));
    resize(419, 272);
    setWindowTitle(QStringLiteral("Dialog"));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("groupBox"));
    auto *rows = new QVBoxLayout(frame);
    statusInfo = makeLabel(frame, "statusInfo", QString());
    rows->addWidget(makeRow(frame, "groupBox_2", makeLabel(frame, "statusLabel", tr("Status:")), statusInfo));
    curPackInfo = makeLabel(frame, "curPackInfo", QString());
    rows->addWidget(
        makeRow(frame, "groupBox_3", makeLabel(frame, "curPackLabel", tr("Current package:")), curPackInfo));
    totalPackInfo = makeLabel(frame, "totalPackInfo", QString());
    rows->addWidget(
        makeRow(frame, "groupBox_4", makeLabel(frame, "totalPackLabel", tr("Total package:")), totalPackInfo));
    comProgressBar = new QProgressBar(frame);
    comProgressBar->setObjectName(QStringLiteral("comProgressBar"));
    comProgressBar->setValue(0);
    comProgressBar->setTextVisible(false);
    rows->addWidget(comProgressBar);

    okBtn = new QPushButton(tr("OK"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancel"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    buttons->addStretch();

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    outer->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
}

void UploadDownDlg::ProcessMaxValue(int maxVal)
{
    comProgressBar->setMaximum(maxVal);
    totalPackInfo->setText(QString::number(maxVal));
}

void UploadDownDlg::ProcessSetCurStep(int val)
{
    comProgressBar->setValue(val);
    curPackInfo->setText(QString::number(val));
}

void UploadDownDlg::SetStatus(bool isError, const QString &tmpStr)
{
    if (isError) {
        m_hasError = true;
        statusInfo->setStyleSheet(QStringLiteral("color:red"));
        okBtn->setEnabled(true);
        cancelBtn->setEnabled(false);
    } else {
        statusInfo->setStyleSheet(QString());
        okBtn->setEnabled(false);
        cancelBtn->setEnabled(true);
    }
    statusInfo->setText(tmpStr);
}

void UploadDownDlg::updateFinish()
{
    if (!m_hasError)
        accept();
}

void UploadDownDlg::on_okBtn_clicked()
{
    close();
}

void UploadDownDlg::on_cancelBtn_clicked()
{
    if (m_worker && m_worker->isRunning())
        ScaleLibrary::breakTransfer();
    reject();
}
