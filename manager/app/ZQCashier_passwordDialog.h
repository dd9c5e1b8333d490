#pragma once
#include <QDialog>
#include <functional>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QSqlRelationalTableModel;
class QTableView;

// Edits the cashier names and passwords of table venderInfo and sends them
// to one scale.
//
// The dialog works on a connection of its own to the sales database, so a
// sales upload that closes the shared connection while the dialog is open
// cannot take pending edits with it.
class ZQCashier_passwordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZQCashier_passwordDialog(QWidget *parent = nullptr);
    ~ZQCashier_passwordDialog() override;

    QSqlRelationalTableModel *model() const { return m_model; }

    // Runs a job on one scale chosen by the user; without one the main
    // window's single-scale starter runs it.
    using JobRunner = std::function<void(int job)>;
    static void setJobRunner(JobRunner runner);

    static constexpr int VendorPasswordJob = 39;

    // One line per value of the table the scale cannot take; empty when
    // every row can be sent.
    static QString unsendable(const QAbstractItemModel &model);

private slots:
    void on_pushButton_clicked();
    void on_btnDownload_clicked();
    void on_pushButton_3_clicked();

private:
    bool submit();
    // Enters a cell still being typed into; false when its editor refused
    // what was typed.
    bool enterTyping();
    void sayRefused(const QString &message);

    QPushButton *pushButton;
    QPushButton *btnDownload;
    QPushButton *pushButton_3;
    QLabel *label;
    QTableView *tableView;
    QSqlRelationalTableModel *m_model = nullptr;
    QString m_connectionName;
    int m_refusals = 0;
};
