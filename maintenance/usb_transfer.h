#ifndef USB_TRANSFER_H
#define USB_TRANSFER_H

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

// Installing a new display program and new data files from a mounted USB stick. The
// stick is outside input: nothing from it runs except the trial run of a new program's
// verified copy (installProgram), links and special files on it
// are never followed or opened, and every file reaches its place through a temporary
// file and a rename, so a failed or interrupted copy leaves the old file in place.
// GUI thread.
namespace UsbTransfer {

// The display program's file name, on the stick as below the data root.
inline const QString kProgramName = QStringLiteral("ZEL_DDU_LU");

// Writes one chunk of a copy; returns the bytes written or -1, as QIODevice::write. The
// copy routine writes through this hook so that a failing device can be stood in for.
using ChunkWriter = std::function<qint64(QIODevice &out, const char *data, qint64 size)>;
// Replaces the chunk writer; an empty function restores the plain QIODevice::write.
void setChunkWriter(ChunkWriter writer);

// Installs the program file `source` as `target`. Only an ELF executable of the running
// program's class, byte order and machine is copied; the copy is written beside `target`
// under one name (".ZEL_DDU_LU.new" for ZEL_DDU_LU), flushed to the device, compared
// with `source`, given mode 0755, run once with the option --check (empty input, plain
// environment, killed with the display, DduSettings::trialLimitMs() at most; it must end
// with status 0 after printing exactly one line "ZEL_DDU_LU <version>") and renamed over
// `target`. On any failure `target` is left as it was, the copy is removed and `error`
// says why.
bool installProgram(const QString &source, const QString &target, QString *error);

// Removes what an update cut short (by a power cut, or the display killed) left beside
// `target`: the copy of installProgram, and the copies of earlier releases, which carry
// a random ending after that name. Called at start, before anything else uses the data
// root.
void removeUnfinishedCopies(const QString &target);

// Merges the folder `source` into `target` file by file, sub-folders included (a missing
// `source` merges nothing): a file of
// the same name is replaced, other files stay. Only regular files are installed; links,
// FIFOs, device files and sockets are skipped, and so is a file ending in .xml that does
// not parse. Each skipped file is named in `skipped` and on the debug output. Returns
// false, with `error`, when a file could not be written (the files before it stay
// installed, the failed one keeps its old contents).
bool mergeFolder(const QString &source, const QString &target, QStringList *skipped, QString *error);

// True when `relative` below `root` is a directory reached through directories only: no
// component from `root` down is a link. `root` itself may be reached through links.
bool isRealDirectoryBelow(const QString &root, const QString &relative);

} // namespace UsbTransfer

#endif // USB_TRANSFER_H
