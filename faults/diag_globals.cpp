/*
 * Holds the diagnosis pages' load and radio flags and the path of the details file, and applies
 * the look the scrolled lists share.
 */
#include "diag_globals.h"
#include "table_cells.h"

#include <QHeaderView>
#include <QTableWidget>

int diag_flag = 0;
int diag_radio_checked = 0;

const char *const kDdsDetailsFile = "file/master/zel_DDSMessages_details.xml";

void applyListLook(QTableWidget *table)
{
    applyPlainTableLook(table);
    table->verticalHeader()->setVisible(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
