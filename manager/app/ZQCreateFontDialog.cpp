#include "ZQCreateFontDialog.h"

ZQCreateFontDialog::ZQCreateFontDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Create Font"));
    setWindowFlags(Qt::WindowCloseButtonHint);
}

ZQCreateFontDialog::~ZQCreateFontDialog() = default;

void ZQCreateFontDialog::onCreateFontProcess(const QString &, int, int) {}
