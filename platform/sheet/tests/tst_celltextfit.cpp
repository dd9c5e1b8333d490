// Long cell texts are cut before they are laid out; the cell must show
// exactly what it showed with the whole text.
#include <QtTest>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextOption>

#include "CellTextFit.h"

namespace {
// Builds a text of exactly length UTF-16 units by appending whole pieces and cutting the last one,
// e.g. "Pear\n" to 12 gives "Pear\nPear\nPe".
QString repeated(const QString &piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    // Never half a surrogate pair at the end.
    if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
        text.chop(1);
    // The result can be one unit short: "🍎 " is three units, so 32767 leaves 10922 pieces plus a
    // lone high surrogate, which is chopped to give 32766.
    return text;
}

// A view's cell as the style draws it: not wrapping, elided at the right.
QImage plainCell(const QString &text, const QFont &font, const QSize &size, Qt::Alignment alignment)
{
    // Both texts are drawn on the same white ARGB image, so QImage equality compares pixels alone.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(), size);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.displayAlignment = alignment;
    // Eliding at the right makes a cut text pass only if it elides at the very place the whole
    // text does.
    option.textElideMode = Qt::ElideRight;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.palette = QApplication::palette();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, nullptr);
    return image;
}

// A wrapping cell as the sheet draws its text.
QImage wrappedCell(const QString &text, const QFont &font, const QSize &size, Qt::Alignment alignment)
{
    // Draws with QPainter::drawText wrapping at word boundaries or anywhere, without the style's
    // item frame.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(QPoint(), size), text, option);
    return image;
}
}

class TestCellTextFit : public QObject
{
    Q_OBJECT
private slots:
    // Every text is crossed with every size: 15 texts by 5 sizes give 75 rows, each named like
    // "words 220x50".
    void cellShowsTheSame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        const int most = 32767;
        const struct
        {
            const char *name;
            QString text;
        } texts[] = {
            {"words", repeated(QStringLiteral("Apple pie "), most)},
            {"one word", repeated(QStringLiteral("x"), most)},
            {"narrow letters", repeated(QStringLiteral("il.|"), most)},
            {"wide letters", repeated(QStringLiteral("WM@"), most)},
            {"Chinese", repeated(QString::fromUtf8("苹果香蕉 "), most)},
            {"line feeds", repeated(QStringLiteral("Pear\n"), most)},
            {"long lines", repeated(QString(200, QLatin1Char('k')) + QLatin1Char('\n'), most)},
            {"line feeds only", QString(most, QLatin1Char('\n'))},
            {"zero-width spaces", repeated(QString::fromUtf8("a\u200b\u200b\u200b"), most)},
            {"combining marks", repeated(QString::fromUtf8("e\u0301\u0301"), most)},
            {"emoji", repeated(QString::fromUtf8("\U0001F34E "), most)},
            {"tabs", repeated(QStringLiteral("a\tb\t"), most)},
            {"Hebrew", repeated(QString::fromUtf8("שלום עולם "), most)},
            {"short", QStringLiteral("Apple")},
            {"fits two lines", repeated(QStringLiteral("Kiwi "), 40)},
        };
        // Sizes range from a 3x8 cell narrower than most glyphs to a tall 100x200 one, so elision
        // and line cuts fall in many places.
        const QSize sizes[] = {QSize(220, 50), QSize(60, 50), QSize(600, 50), QSize(100, 200), QSize(3, 8)};
        for (const auto &t : texts) {
            for (const QSize &size : sizes)
                QTest::addRow("%s %dx%d", t.name, size.width(), size.height()) << t.text << size;
        }
    }

    // Cut or not, the pixels are those of the whole text, in every alignment.
    void cellShowsTheSame()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        const QFont font = QApplication::font();
        const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
            Qt::AlignRight | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop};
        // As the delegate gives it to the style.
        QString shown = text;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        for (Qt::Alignment alignment : alignments) {
            // The unwrapped cut may only shorten the text and must draw the same pixels in each of
            // the four alignments; a failure names the alignment in hex.
            const QString plain = CellTextFit::unwrapped(shown, font, size, alignment);
            QVERIFY(plain.size() <= shown.size());
            QVERIFY2(plainCell(plain, font, size, alignment) == plainCell(shown, font, size, alignment),
                qPrintable(QString::number(int(alignment), 16)));
        }

        bool overflows = false;
        // The wrapped result must be a prefix of the text; with no overflow it must be the whole
        // text.
        const QString wrapped = CellTextFit::wrapped(text, font, size, &overflows);
        QVERIFY(text.startsWith(wrapped));
        if (!overflows) {
            QCOMPARE(wrapped, text);
            return;
        }
        // Wrapped cells are compared top-aligned only, under each horizontal alignment.
        for (Qt::Alignment horizontal : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
            QVERIFY(wrappedCell(wrapped, font, size, horizontal | Qt::AlignTop)
                == wrappedCell(text, font, size, horizontal | Qt::AlignTop));
        }
    }

    // What is measured grows with the cell, not with the text.
    void longTextsAreCut()
    {
        const QFont font = QApplication::font();
        const QString text = repeated(QStringLiteral("Apple pie "), 32767);
        const QSize cell(220, 50);
        // The bounds show the cut depends on the cell: a text of 32767 units drops below 1000 for
        // a 220x50 cell.
        QVERIFY(CellTextFit::unwrapped(text, font, cell, Qt::AlignVCenter).size() < 1000);
        bool overflows = false;
        QVERIFY(CellTextFit::wrapped(text, font, cell, &overflows).size() < 2000);
        QVERIFY(overflows);
        const QString lines = repeated(QStringLiteral("Pear\n"), 32767);
        QString separated = lines;
        separated.replace(QLatin1Char('\n'), QChar::LineSeparator);
        // A 50-pixel-high cell fits only a few "Pear" lines, so fewer than 100 of the 32767 units
        // remain.
        QVERIFY(CellTextFit::unwrapped(separated, font, cell, Qt::AlignBottom).size() < 100);
        QVERIFY(CellTextFit::wrapped(lines, font, cell, &overflows).size() < 1000);
    }
};

// Creates the QApplication that QApplication::font(), palette() and style() above depend on.
QTEST_MAIN(TestCellTextFit)
#include "tst_celltextfit.moc"
