#ifndef DDU_ADDRESS_H
#define DDU_ADDRESS_H

#include <QHostAddress>
#include <QList>
#include <QString>

// One address entry of a network interface: its IP address and its netmask's text.
struct InterfaceAddress {
    QHostAddress ip;
    QString netmask;
};
// The interfaces in the system's order, each with its address entries in order.
using InterfaceList = QList<QList<InterfaceAddress>>;

// The display's interfaces as the network layer lists them (QNetworkInterface).
InterfaceList systemInterfaces();

// Where the DDU Configure page takes the interface list from; a test hands in its own.
// Null restores the system's list. GUI thread.
void setInterfaceSource(InterfaceList (*source)());
InterfaceList shownInterfaces();

// The display's address as the DDU Configure page shows it: the first IPv4 entry, in
// interface order and then entry order, that is not 127.0.0.1 and has a netmask; empty
// when there is none.
QString displayAddress(const InterfaceList &interfaces);

#endif // DDU_ADDRESS_H
