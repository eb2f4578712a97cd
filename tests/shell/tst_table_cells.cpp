/*
 * Tests writeTableCell, which sends a text to one of the CellTables' tables by kind number and
 * gives the item a look chosen by kind and column. Before each test, init builds fresh tables with
 * every row hidden and no items; cleanup deletes them, so each test sees only its own writes.
 * Data-driven cases check which table, row and column got the single item and its font, colours
 * and alignment. They also check inputs that write nothing and which kinds and columns unhide a
 * row. A last case checks that a second write to a cell replaces the first item.
 */
#include "table_cells.h"

#include "ddu_test_main.h"

#include <QPointer>
#include <QTableWidget>

namespace {

// Plain means the item carries no font, background or alignment data; the other looks all use
// Tahoma 18, grey on black, and differ only in alignment.
enum Look { Plain, Centred, Left, VerticalCentre };

} // namespace

class TableCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesWithTheLookOfItsKind_data();
    void writesWithTheLookOfItsKind();
    void writesNothing_data();
    void writesNothing();
    void firstColumnShowsTheRow_data();
    void firstColumnShowsTheRow();
    void secondWriteReplacesTheItem();

private:
    QTableWidget *table(const QString &name) const;
    QList<QTableWidget *> m_tables;
    CellTables m_cells;
};

// Linear search by object name; returns nullptr for a name init did not make.
QTableWidget *TableCellsTest::table(const QString &name) const
{
    for (QTableWidget *t : m_tables)
        if (t->objectName() == name)
            return t;
    return nullptr;
}

void TableCellsTest::init()
{
    // The tables have no parent, so m_tables alone owns them until cleanup deletes them.
    auto make = [this](const char *name, int rows, int columns) {
        auto *t = new QTableWidget(rows, columns);
        t->setObjectName(QLatin1String(name));
        // Rows start hidden so that the tests can tell whether a write unhid one.
        for (int r = 0; r < rows; ++r)
            t->setRowHidden(r, true);
        m_tables.append(t);
        return t;
    };
    // As the data rows show, kinds 1 to 6 reach freshness, browser, telegram, variables, the two
    // ten-row signal tables and diagnosis.
    m_cells = {make("freshness", 4, 3), make("browser", 4, 4), make("telegram", 4, 3),
               make("variables", 4, 8), make("signalSet1", 10, 2), make("signalSet2", 10, 2),
               make("diagnosis", 4, 9)};
}

void TableCellsTest::cleanup()
{
    qDeleteAll(m_tables);
    m_tables.clear();
}

// For kind 5, rows 0 to 9 land in signalSet1 and higher rows in signalSet2 at row minus 10: row 12
// lands at signalSet2 row 2.
void TableCellsTest::writesWithTheLookOfItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<int>("look");
    QTest::newRow("freshness 2") << 1 << 3 << 2 << "freshness" << 3 << int(Centred);
    QTest::newRow("browser time") << 2 << 0 << 0 << "browser" << 0 << int(Centred);
    QTest::newRow("browser message") << 2 << 1 << 3 << "browser" << 1 << int(Left);
    QTest::newRow("telegram port") << 3 << 2 << 0 << "telegram" << 2 << int(Centred);
    QTest::newRow("telegram 1") << 3 << 2 << 1 << "telegram" << 2 << int(Plain);
    QTest::newRow("variable name") << 4 << 1 << 2 << "variables" << 1 << int(Centred);
    QTest::newRow("variable 7") << 4 << 1 << 7 << "variables" << 1 << int(Plain);
    QTest::newRow("signal name") << 5 << 3 << 0 << "signalSet1" << 3 << int(VerticalCentre);
    QTest::newRow("signal row 9") << 5 << 9 << 1 << "signalSet1" << 9 << int(Centred);
    QTest::newRow("signal row 10") << 5 << 10 << 1 << "signalSet2" << 0 << int(Centred);
    QTest::newRow("signal row 12") << 5 << 12 << 1 << "signalSet2" << 2 << int(Centred);
    QTest::newRow("diagnosis text") << 6 << 0 << 3 << "diagnosis" << 0 << int(Left);
    QTest::newRow("diagnosis 8") << 6 << 3 << 8 << "diagnosis" << 3 << int(Plain);
}

void TableCellsTest::writesWithTheLookOfItsKind()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, target);
    QFETCH(int, targetRow);
    QFETCH(int, look);
    // Column is passed for both column arguments, so the item is looked for at that same column of
    // the target table.
    writeTableCell(m_cells, row, column, column, kind, QStringLiteral("3100"));

    // Counts items across every table, so a write that also landed somewhere else fails the check.
    int written = 0;
    for (QTableWidget *t : m_tables)
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                written += t->item(r, c) != nullptr;
    QCOMPARE(written, 1);
    const QTableWidgetItem *item = table(target)->item(targetRow, column);
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("3100"));
    if (look == Plain) {
        QCOMPARE(item->data(Qt::FontRole), QVariant());
        QCOMPARE(item->data(Qt::BackgroundRole), QVariant());
        QCOMPARE(item->data(Qt::TextAlignmentRole), QVariant());
        return;
    }
    QCOMPARE(item->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(item->font().pointSize(), 18);
    QCOMPARE(item->foreground().color(), QColor("#666666"));
    QCOMPARE(item->background().color(), QColor("#000000"));
    // VerticalCentre expects only the vertical flag, with no horizontal alignment.
    const Qt::Alignment expected = look == Centred ? Qt::AlignHCenter | Qt::AlignVCenter
                                 : look == Left    ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::Alignment(Qt::AlignVCenter);
    QCOMPARE(Qt::Alignment(item->textAlignment()), expected);
}

void TableCellsTest::writesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Kinds 0 and 7 lie outside 1 to 6; variables column 0 is in range but is not written; the
    // browser, freshness and variables cases name their table's column count.
    QTest::newRow("kind 0") << 0 << 0 << 0;
    QTest::newRow("kind 7") << 7 << 0 << 0;
    QTest::newRow("variables 0") << 4 << 0 << 0;
    QTest::newRow("variables 8") << 4 << 0 << 8;
    QTest::newRow("browser 4") << 2 << 0 << 4;
    QTest::newRow("freshness 3") << 1 << 0 << 3;
    QTest::newRow("negative column") << 1 << 0 << -1;
    // Cells the caller did not size the table for.
    QTest::newRow("row past the end") << 1 << 4 << 0;
    QTest::newRow("negative row") << 6 << -1 << 0;
    QTest::newRow("column past the end") << 6 << 0 << 9;
    QTest::newRow("signal row 20") << 5 << 20 << 1;
    QTest::newRow("signal row -1") << 5 << -1 << 1;
}

void TableCellsTest::writesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    // Each table must still have every row hidden and no item at all.
    writeTableCell(m_cells, row, column, column, kind, QStringLiteral("x"));
    for (QTableWidget *t : m_tables) {
        for (int r = 0; r < t->rowCount(); ++r) {
            QVERIFY(t->isRowHidden(r));
            for (int c = 0; c < t->columnCount(); ++c)
                QVERIFY(!t->item(r, c));
        }
    }
}

// Only telegram column 0 and variables column 1 unhide the row; other columns and freshness leave
// it hidden.
void TableCellsTest::firstColumnShowsTheRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("shown");
    QTest::newRow("telegram 0") << 3 << 0 << "telegram" << true;
    QTest::newRow("telegram 1") << 3 << 1 << "telegram" << false;
    QTest::newRow("variables 1") << 4 << 1 << "variables" << true;
    QTest::newRow("variables 2") << 4 << 2 << "variables" << false;
    QTest::newRow("freshness 0") << 1 << 0 << "freshness" << false;
}

void TableCellsTest::firstColumnShowsTheRow()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, target);
    QFETCH(bool, shown);
    writeTableCell(m_cells, 2, column, column, kind, QStringLiteral("x"));
    QCOMPARE(!table(target)->isRowHidden(2), shown);
}

// The same freshness cell is written twice; the table must hold the new text and no item left with
// the old one.
void TableCellsTest::secondWriteReplacesTheItem()
{
    writeTableCell(m_cells, 1, 1, 1, 1, QStringLiteral("first"));
    QTableWidget *t = table("freshness");
    const QTableWidgetItem *first = t->item(1, 1);
    QVERIFY(first);
    writeTableCell(m_cells, 1, 1, 1, 1, QStringLiteral("second"));
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("second"));
    QCOMPARE(t->findItems(QStringLiteral("first"), Qt::MatchExactly).size(), 0);
}

DDU_TEST_MAIN(TableCellsTest)
#include "tst_table_cells.moc"
