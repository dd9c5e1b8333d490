/*
 * Records, part by part, what a job sent to the scale, and words it for the user. begin opens an
 * entry; sent, failed, progress and complete each update the last entry opened. text and sentence
 * then join one clause for each touched entry.
 */
#include "ScaleChanges.h"

#include <QLocale>
#include <QStringList>

#include "LinkError.h"

void ScaleChanges::begin(Part part, int total, const QString &name)
{
    Entry e;
    e.part = part;
    e.name = name;
    // A negative total is stored as 0, so clause never prints a negative count.
    e.total = qMax(total, 0);
    m_entries.append(e);
}

void ScaleChanges::sent(int count)
{
    // Counts always go to the last entry opened; those reported before any begin are dropped.
    if (!m_entries.isEmpty())
        m_entries.last().sent += count;
}

void ScaleChanges::failed(int count, int result)
{
    // Failures that certainly changed nothing are not counted; a timeout on 3 PLUs adds 3 to
    // unanswered.
    if (!m_entries.isEmpty() && !LinkError::changedNothing(result))
        m_entries.last().unanswered += count;
}

void ScaleChanges::progress(int done, int total)
{
    if (m_entries.isEmpty())
        return;
    // Unlike sent, this replaces the counts instead of adding to them.
    m_entries.last().sent = qMax(done, 0);
    m_entries.last().total = qMax(total, 0);
}

void ScaleChanges::complete()
{
    if (!m_entries.isEmpty())
        m_entries.last().completed = true;
}

bool ScaleChanges::isEmpty() const
{
    for (const Entry &e : m_entries) {
        if (touched(e))
            return false;
    }
    return true;
}

QString ScaleChanges::count(int n)
{
    // Counts follow the user's locale, so 1234 reads "1,234" in an English locale.
    return QLocale().toString(n);
}

QString ScaleChanges::text() const
{
    QStringList clauses;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (!touched(e))
            continue;
        QString c = clause(e);
        // What was sent after the clear is what the table now holds.
        if (e.part == PluTable && i + 1 < m_entries.size() && m_entries.at(i + 1).part == Plus)
            c = tr("%1 and %2").arg(c, clause(m_entries.at(++i)));
        clauses << c;
    }
    return clauses.join(QStringLiteral("; "));
}

QString ScaleChanges::sentence() const
{
    return isEmpty() ? QString() : tr("The scale was changed: %1").arg(text());
}

QString ScaleChanges::clause(const Entry &e) const
{
    // Firmware is whole only through complete(), because parts sent equal to the total do not show
    // that the upgrade ended. For other parts, total 2 with sent 2 counts as whole, but total 0
    // with sent 0 does not.
    const bool whole = e.completed || (e.part != Firmware && e.total > 0 && e.sent >= e.total);
    const QString more = e.unanswered > 0 ? tr(", %1 more may have arrived unanswered").arg(count(e.unanswered))
                                          : QString();
    const QString counted = tr("%1 of %2").arg(count(e.sent), count(e.total));
    // Picks the certain wording when the part is whole, else the hedged one.
    const auto single = [whole](const QString &done, const QString &maybe) { return whole ? done : maybe; };
    switch (e.part) {
    case FactoryBlock:
        return single(tr("the factory settings were replaced"), tr("the factory settings may have been replaced"));
    case Firmware:
        if (whole)
            return tr("the firmware was upgraded");
        // With parts sent, the count is given; with none sent, the start of the upgrade may still
        // have reached the scale.
        return e.sent > 0 ? tr("the firmware upgrade did not end: %1 parts were sent").arg(counted) + more
                          : tr("the firmware upgrade may have begun");
    case PluTable:
        return single(tr("the PLU table was cleared"), tr("the PLU table may have been cleared"));
    case Plus:
        return tr("%1 PLUs were sent").arg(counted) + more;
    case Prices:
        return tr("the prices of %1 PLUs were updated").arg(counted) + more;
    case Messages:
        return tr("%1 messages were sent").arg(counted) + more;
    case Advertising:
        return whole ? tr("the advertising texts were replaced")
                     : tr("%1 advertising texts (head, tail) were sent").arg(counted) + more;
    case Hotkeys:
        return whole ? tr("the hotkeys were replaced") : tr("%1 hotkey packets were sent").arg(counted) + more;
    case Label:
        if (whole)
            return tr("label %1 was replaced").arg(e.name);
        return e.sent > 0 ? tr("label %1 was partly replaced: %2 frames were sent").arg(e.name, counted) + more
                          : tr("label %1 may have been changed").arg(e.name);
    case Parameters:
        return single(tr("the function settings were replaced"), tr("the function settings may have been replaced"));
    case CustomBarcodes:
        return single(tr("the custom barcodes were replaced"), tr("the custom barcodes may have been replaced"));
    case Font:
        if (whole)
            return tr("the font file %1 was replaced").arg(e.name);
        return e.sent > 0 ? tr("the font file %1 was partly replaced: %2 packets were sent").arg(e.name, counted) + more
                          : tr("the font file %1 may have been changed").arg(e.name);
    case WeightUnits:
        return single(tr("the weight-unit names were replaced"), tr("the weight-unit names may have been replaced"));
    case ExchangeRate:
        return single(tr("the exchange rate was replaced"), tr("the exchange rate may have been replaced"));
    case CashierPasswords:
        return single(tr("the cashier passwords were replaced"), tr("the cashier passwords may have been replaced"));
    }
    // Reached only by a Part value that no case covers, which then adds an empty clause.
    return QString();
}
