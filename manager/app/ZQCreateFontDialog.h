#pragma once
#include <QDialog>

// Progress of making the scale font files (job 34).
class ZQCreateFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZQCreateFontDialog(QWidget *parent = nullptr);
    ~ZQCreateFontDialog() override;

public slots:
    void onCreateFontProcess(const QString &fileName, int curPackage, int totalPackage);
};
