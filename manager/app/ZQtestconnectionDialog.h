#pragma once
#include <QDialog>

// The batch runner "Transfer Status": runs one job on every checked scale.
class ZQtestconnectionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZQtestconnectionDialog(QWidget *parent = nullptr);
    ~ZQtestconnectionDialog() override;

    void setJobType(int job) { m_jobType = job; }
    int jobType() const { return m_jobType; }
    void setCommType(int type) { m_commType = type; }
    void setFirmwareFile(const QString &path) { m_firmwareFile = path; }
    void start();
    bool isBatchActive() const;

signals:
    void showMainWindow();
    void hideMainWindow();

public slots:
    void onUpdateTotalPackage(int totalPack);
    void onUpdateCurPackage(int curPack);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_jobType = 0;
    int m_commType = 1;
    QString m_firmwareFile;
};
