#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

#include "SaleLineModel.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QScrollBar;
class QTableView;
class SaleQuery;

// Lists the stored sales lines of a time range, narrowed by scale, article
// name and LF code range, with their count and total, and exports them as
// tab-separated text. The query and the export run beside the window (see
// SaleQuery): the first lines show at once, the rest as the table scrolls.
// The table holds the lines on screen: its scroll bar runs over the whole
// list and moves the model's window, whatever the number of lines.
class SaleDetailQueryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SaleDetailQueryDialog(QWidget *parent = nullptr);
    ~SaleDetailQueryDialog() override;

    void initView();
    // Display texts of the 15 columns of a listed line (0 is the first).
    QStringList rowTexts(int row) const;

    SaleLineModel *model() const { return m_model; }
    QList<int> visibleColumns() const { return m_visibleColumns; }
    // A query or an export still runs.
    bool isBusy() const;

private slots:
    void on_btn_query_clicked();
    void on_btn_close_clicked();
    void on_btn_export_clicked();

private:
    void buildForm();
    // Hides User and, by IsShowTickNo, Daily settlement or TickNo; again
    // after every statement, whatever it left in the model.
    void showColumns();
    // An empty table without count and total, its columns shown as always.
    void showNoLines();
    // The LF code range as typed, an end left empty open; false, said, when
    // an end is no whole number.
    bool lfCodeRange(QString *lowest, QString *highest);
    void queryFinished(bool ok, const QString &message);
    void exportFinished(int outcome, const QString &message);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Lines that fit the table whole, and the window and scroll bar made to match.
    int fullRows() const;
    void fitWindow();
    // Shows line `line` and makes it the current one.
    void goToLine(int line);
    void showWindowAt(int top);

    QLabel *label_SaleTime;
    QDateTimeEdit *DT_saleTimeBegin;
    QLabel *label_To;
    QDateTimeEdit *DT_saleTimeEnd;
    QLabel *label_LPCode;
    QLineEdit *LE_LECodeBegin;
    QLabel *label_Symbol;
    QLineEdit *LE_LFCodeEnd;
    QLabel *label_ScaleIP;
    QLineEdit *LE_ScaleIP;
    QLabel *label_PluName;
    QLineEdit *LE_PluName;
    QPushButton *btn_query;
    QTableView *tableView;
    QScrollBar *scrollBar_lines;
    QLabel *label_Count;
    QLineEdit *LE_Count;
    QLabel *label_Total;
    QLineEdit *LE_Total;
    QPushButton *btn_export;
    QPushButton *btn_close;

    SaleLineModel *m_model = nullptr;
    SaleQuery *m_query = nullptr;
    QProgressDialog *m_progress = nullptr;
    QString m_exportFile;
    QList<int> m_visibleColumns;
    // The current line of the list, kept while the window moves over it.
    int m_currentLine = -1;
    bool m_movingWindow = false;
};
