/*
 * Collects the system's interface addresses and picks the one the DDU Configure page shows.
 * shownInterfaces calls through a replaceable function pointer that starts at systemInterfaces and
 * goes back to it when handed null, so displayAddress can run on a supplied list.
 */
#include "ddu_address.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>

namespace {

InterfaceList (*interfaceSource)() = &systemInterfaces;

} // namespace

InterfaceList systemInterfaces()
{
    InterfaceList interfaces;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        QList<InterfaceAddress> entries;
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            entries.append({entry.ip(), entry.netmask().toString()});
        // An interface with no address entries still adds an empty list, so the outer list keeps
        // the system's order.
        interfaces.append(entries);
    }
    return interfaces;
}

void setInterfaceSource(InterfaceList (*source)())
{
    interfaceSource = source ? source : &systemInterfaces;
}

InterfaceList shownInterfaces()
{
    return interfaceSource();
}

QString displayAddress(const InterfaceList &interfaces)
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    for (const QList<InterfaceAddress> &entries : interfaces) {
        for (const InterfaceAddress &entry : entries) {
            if (entry.ip.protocol() == QAbstractSocket::IPv4Protocol && entry.ip != loopback
                && !entry.netmask.isEmpty())
                return entry.ip.toString();
        }
    }
    return QString();
}
