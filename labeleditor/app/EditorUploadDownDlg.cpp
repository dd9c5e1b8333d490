#include "EditorUploadDownDlg.h"

#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "EditorLinkWorker.h"
#include "LabelRecords.h"
#include "MainWindow.h"
#include "MonoBitmap.h"

namespace editor {

namespace {
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox *row(QWidget *parent, const char *name, QLabel *caption, QLabel *value)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(caption);
    layout->addWidget(value, 1);
    return box;
}
}

UploadDownDlg::UploadDownDlg(const QString &address, const QString &portOrBaud, int commType, int mode,
                             const QString &fontFamily, bool regenerate, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    buildForm();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    comProgressBar->setMinimum(0);
    comProgressBar->setValue(0);
    curPackInfo->setText(QStringLiteral("0"));
    totalPackInfo->setText(QStringLiteral("0"));
    setWindowTitle(mode != 0 ? tr("Download Label") : QStringLiteral("Upload Label"));

    if (theMainWindow)
        connect(theMainWindow, &MainWindow::CreateFontProcess, this, &UploadDownDlg::onCreateFontProcess);

    m_worker = new ZQCommucationProcess;
    m_worker->setParam(address, portOrBaud, commType, mode);
    m_worker->setFontInfo(fontFamily, regenerate);
    // Without a main window the worker reports font progress itself.
    connect(m_worker, &ZQCommucationProcess::fontProgress, this, &UploadDownDlg::onCreateFontProcess);
    connect(m_worker, &ZQCommucationProcess::updateTotalPackage, this, &UploadDownDlg::ProcessMaxValue);
    connect(m_worker, &ZQCommucationProcess::updateCurPackage, this, &UploadDownDlg::ProcessSetCurStep);
    connect(m_worker, &ZQCommucationProcess::updateStatus, this, &UploadDownDlg::SetStatus);
    connect(m_worker, &ZQCommucationProcess::updateFinish, this, &UploadDownDlg::updateFinish);
    if (mode == ZQCommucationProcess::UploadLabel || mode == ZQCommucationProcess::DownloadLabel) {
        // The worker gets copies; the label data stay on this thread.
        QByteArray baseMap;
        if (mode == ZQCommucationProcess::DownloadLabel && theMainWindow)
            baseMap = MonoBitmap::toMonoBitmap(theMainWindow->renderBaseMap());
        m_worker->setLabel(theLabelBlock, theQrBlock, baseMap);
    }
    m_worker->start();
}

UploadDownDlg::~UploadDownDlg()
{
    m_worker->quit();
    m_worker->wait();
    delete m_worker;
}

void UploadDownDlg::buildForm()
{
    resize(419, 272);
    QFont f = font();
    f.setPointSize(13);
    setFont(f);
    setWindowTitle(QStringLiteral("Dialog"));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("groupBox"));
    auto *rows = new QVBoxLayout(frame);
    QLabel *statusLabel = namedLabel(frame, "statusLabel", tr("Status:"));
    QFont bold = statusLabel->font();
    bold.setBold(true);
    statusLabel->setFont(bold);
    statusInfo = namedLabel(frame, "statusInfo", QStringLiteral("TextLabel"));
    rows->addWidget(row(frame, "groupBox_2", statusLabel, statusInfo));
    QLabel *curPackLabel = namedLabel(frame, "curPackLabel", tr("Current package:"));
    curPackInfo = namedLabel(frame, "curPackInfo", QStringLiteral("TextLabel"));
    rows->addWidget(row(frame, "groupBox_3", curPackLabel, curPackInfo));
    totalPackInfo = namedLabel(frame, "totalPackInfo", tr("Total package:"));
    QLabel *totalPackLabel = namedLabel(frame, "totalPackLabel", tr("Total package:"));
    rows->addWidget(row(frame, "groupBox_4", totalPackLabel, totalPackInfo));
    comProgressBar = new QProgressBar(frame);
    comProgressBar->setObjectName(QStringLiteral("comProgressBar"));
    comProgressBar->setValue(24);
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
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    outer->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
}

void UploadDownDlg::onCreateFontProcess(const QString &fileName, int curPackage, int totalPackage)
{
    if (curPackage == 0) {
        SetStatus(false, fileName);
        ProcessMaxValue(totalPackage);
    }
    ProcessSetCurStep(curPackage);
}

void UploadDownDlg::ProcessMaxValue(int maxVal)
{
    comProgressBar->setMaximum(maxVal);
    m_maximum = maxVal;
    totalPackInfo->setText(QString::number(maxVal));
}

void UploadDownDlg::ProcessSetCurStep(int val)
{
    if (val > m_maximum)
        return;
    comProgressBar->setValue(val);
    curPackInfo->setText(QString::number(val));
}

void UploadDownDlg::SetStatus(bool isError, const QString &tmpStr)
{
    statusInfo->setStyleSheet(isError ? QStringLiteral("color:red") : QString());
    okBtn->setEnabled(isError);
    cancelBtn->setEnabled(!isError);
    statusInfo->setText(tmpStr);
}

void UploadDownDlg::updateFinish()
{
    if (m_mode == ZQCommucationProcess::UploadLabel && m_worker->takeOverUpload()) {
        if (theMainWindow)
            theMainWindow->rebuildFromUpload();
        else
            qDebug() << "Get MW NULL";
    }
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

}
