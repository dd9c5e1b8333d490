#include "NumberText.h"

#include <cmath>

bool NumberText::toWhole(const QString &text, qint32 *value)
{
    bool ok = false;
    const qint32 v = text.trimmed().toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

bool NumberText::toDecimal(const QString &text, double *value)
{
    bool ok = false;
    // Qt reads it as in the C locale without group separators; "inf" and
    // "nan" are no amounts a scale can hold.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
