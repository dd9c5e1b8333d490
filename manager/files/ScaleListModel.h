#pragma once
#include <QDateTime>
#include <QStandardItemModel>
#include <QStringList>

// The scale table: exactly 98 rows of 11 columns, all made at start.
// Column 0 is the check box of a scale taking part in batch jobs, column 2
// is hidden but kept in the file, columns 6 to 10 hold file names relative
// to the work directory.
class ScaleListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column {
        ColSelected = 0,
        ColDepartment = 1,
        ColHidden = 2,
        ColScaleName = 3,
        ColRemarks = 4,
        ColAddress = 5,
        ColLabelD0 = 6,
        ColLabelD1 = 7,
        ColPluFile = 8,
        ColPluUpdateFile = 9,
        ColHotkeyFile = 10,
    };
    static constexpr int RowCount = 98;
    static constexpr int ColumnCount = 11;
    // Fields of one scale-list file line: Y/N, columns 1..10 and the save time.
    static constexpr int FieldCount = 12;

    explicit ScaleListModel(QObject *parent = nullptr);

    // The 11 new items of one row: item 0 checkable, unchecked, not editable.
    static QList<QStandardItem *> makeRow();
    void clearRow(int row);
    void clearAll();
    void fillRow(int row, const QStringList &fields);
    // The 12 fields of the file line for one row, field 11 being savedAt.
    QStringList rowTexts(int row, const QDateTime &savedAt = QDateTime::currentDateTime()) const;
    bool isChecked(int row) const;
    QString cellText(int row, int column) const;

    // A cell holds what the file will: a text given with a TAB, a line break
    // or a zero character (pasted into a cell's editor, say) has them turned
    // into blanks, as the file writes them, in a text cell, and is refused
    // in a file name cell, which would name another file. unfitText says
    // which happened. A text that would make the row's line longer than the
    // scale list's bound is refused, and lineTooLong gives the bytes the
    // line would take.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    static bool isFileColumn(int column) { return column >= ColLabelD0 && column <= ColHotkeyFile; }

signals:
    void unfitText(const QModelIndex &index, const QString &given, bool taken);
    void lineTooLong(const QModelIndex &index, qint64 bytes);
};
