#include "ZQtestconnectionDialog.h"

#include <QCloseEvent>
#include <QShowEvent>

ZQtestconnectionDialog::ZQtestconnectionDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Transfer Status"));
    setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
}

ZQtestconnectionDialog::~ZQtestconnectionDialog() = default;

void ZQtestconnectionDialog::start() {}

bool ZQtestconnectionDialog::isBatchActive() const
{
    return false;
}

void ZQtestconnectionDialog::onUpdateTotalPackage(int) {}

void ZQtestconnectionDialog::onUpdateCurPackage(int) {}

void ZQtestconnectionDialog::closeEvent(QCloseEvent *event)
{
    emit showMainWindow();
    QDialog::closeEvent(event);
}

void ZQtestconnectionDialog::showEvent(QShowEvent *event)
{
    emit hideMainWindow();
    QDialog::showEvent(event);
}
