#include "TestPluHost.h"
#include "PluEngine.h"

TestPluHost::TestPluHost()
{
    PluSheetTemplate::apply(sheet, PluSheetTemplate::Params());
}

void TestPluHost::applySheetTemplate(bool freshFormats)
{
    ++templateCalls;
    PluSheetTemplate::Params p;
    p.freshFormats = freshFormats;
    if (engine) {
        p.prsMode = engine->prsMode();
        p.capacity = engine->capacity();
    }
    PluSheetTemplate::apply(sheet, p);
}

bool TestPluHost::newSheet()
{
    ++newSheetCalls;
    sheet.clearCells();
    applySheetTemplate(true);
    return true;
}

void TestPluHost::setRow(int plu, const QStringList &cells)
{
    // PLU 1 lands on row 4; cells past the seventh are ignored.
    for (int i = 0; i < cells.size() && i < 7; ++i)
        sheet.setText(2 + i, plu + 3, cells.at(i));
}
