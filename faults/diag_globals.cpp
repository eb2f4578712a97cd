#include "diag_globals.h"

#include <QHeaderView>
#include <QTableWidget>

int diag_flag = 0;
int diag_radio_checked = 0;

const char *const kDdsDetailsFile = "file/master/zel_DDSMessages_details.xml";

void applyDiagnosisListLook(QTableWidget *table)
{
    table->setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(table->sizePolicy().hasHeightForWidth());
    table->setSizePolicy(policy);
    table->setLayoutDirection(Qt::LeftToRight);
    table->setAutoFillBackground(false);
    table->setMidLineWidth(0);
    table->setWordWrap(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->setVisible(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
