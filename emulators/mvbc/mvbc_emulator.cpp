/*
 * Answers the interface unit's frames on the master side of a pseudo-terminal from an in-memory
 * model of the controller's registers and traffic memory. The thread that start() launches polls
 * the master and an eventfd; handleInput cuts the bytes into frames and groups consecutive reads
 * into one burst, and answerExchange applies each group to the model under m_mutex, logs it,
 * applies any queued fault and passes the answer to sendAnswer, which paces and writes it. Test
 * threads change the same model through the public setters, also under m_mutex, and every change
 * or exchange bumps a generation counter that waitFor sleeps on. stop() wakes the thread through
 * the eventfd, joins it and only then closes the descriptors.
 */
#include "mvbc_emulator.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr uint8_t kAck = 0x06;
constexpr uint8_t kNak = 0x15;
constexpr uint8_t kNoOperation = 0x80;
// The top three bits of a first byte select the command, and its low five bits carry address bits,
// so any byte from 0xA0 to 0xBF starts a read and any from 0xC0 to 0xDF starts a write.
constexpr uint8_t kCommandMask = 0xE0;
constexpr uint8_t kReadCommand = 0xA0;
constexpr uint8_t kWriteCommand = 0xC0;

// Register offsets from the start of the register block (0x3F80 after reset,
// 0xFF80 in the 64 KB memory mode).
constexpr int kScr = 0x00;
constexpr int kMcr = 0x04;
// kScrAfterReset is loaded only by the constructor; a later reset through the SCR keeps the value
// that was written there.
constexpr int kScrAfterReset = 0x0700;
constexpr int kMcrAfterReset = 0x9080;
constexpr quint16 kScrModeBits = 0x0003;
constexpr quint16 kScrFullOperation = 0x0003;
// MCR bits 0-2 select the memory mode; only the value 2 turns on 64 KB addressing, and any other
// value turns it off (see writeRegisterLocked).
constexpr quint16 kMcrMemoryBits = 0x0007;
constexpr quint16 kMcr64Kb = 0x0002;

// Bytes below kPitEnd are the port index table, one word per logical address. PCS blocks sit at
// kPcsBase plus 8 times the port index, and a valid index is a multiple of 4, so ports lie 32
// bytes apart: index 4 gives 0xC020.
constexpr quint16 kPitEnd = 0x2000;
constexpr quint16 kPcsBase = 0xC000;
constexpr quint16 kPcsEnd = 0xE000;
// Each port has two 32-byte pages from kDataArea on: index 4, page 1 gives 0x4000 + 64 + 32 =
// 0x4060.
constexpr quint16 kDataArea = 0x4000;
// Bits of PCS word 0 (sink, source) and of PCS word 1 (valid page, error bits 0-4).
constexpr quint16 kPcsSink = 0x0400;
constexpr quint16 kPcsSource = 0x0800;
constexpr quint16 kPcsValidPage = 0x0040;
constexpr quint16 kPcsErrorBits = 0x001F;
constexpr quint16 kMaxPortIndex = 1020;
constexpr int kMaxPortWords = 16;
// Once the log reaches this size, logLocked drops its older half.
constexpr int kLogLimit = 1 << 20;

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sleeps most of the way and spins the rest: a paced answer must not be late by a
// scheduler tick, or the line would look slower than it is.
void waitUntilNs(std::int64_t deadline)
{
    // Only the last 100 µs before the deadline are spun.
    constexpr std::int64_t kSpinNs = 100000;
    const std::int64_t sleepUntil = deadline - kSpinNs;
    if (nowNs() < sleepUntil) {
        // The absolute deadline in nanoseconds is split into seconds and the remainder.
        // clock_nanosleep returns its error number instead of setting errno, so the loop compares
        // the result itself.
        timespec ts{static_cast<time_t>(sleepUntil / 1000000000), static_cast<long>(sleepUntil % 1000000000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (nowNs() < deadline) {
    }
}

std::int64_t wireNs(int bytes)
{
    // At 11 bits a byte each byte takes about 23.87 µs: a 5-byte write frame gives 5 × 23.8715 ×
    // 1000 = 119357 ns after truncation.
    return static_cast<std::int64_t>(bytes * MvbcEmulator::kByteTimeUs * 1000.0);
}

bool validPortIndex(quint16 index)
{
    // Index 0 marks an unconfigured port, so it is never valid.
    return index != 0 && index % 4 == 0 && index <= kMaxPortIndex;
}

quint16 pcsAddress(quint16 index)
{
    return static_cast<quint16>(kPcsBase + 8 * index);
}

quint16 pageAddress(quint16 index, int page)
{
    return static_cast<quint16>(kDataArea + 64 * (index >> 2) + 32 * page);
}

// Length of the frame that starts with `first`; 1 for a byte that starts none.
int frameLength(uint8_t first)
{
    if (first == kNoOperation)
        return 1;
    if ((first & kCommandMask) == kReadCommand)
        return 3;
    if ((first & kCommandMask) == kWriteCommand)
        return 5;
    return 1;
}

MvbcEmulator::CommandKind frameKind(uint8_t first)
{
    if (first == kNoOperation)
        return MvbcEmulator::CommandKind::NoOperation;
    if ((first & kCommandMask) == kReadCommand)
        return MvbcEmulator::CommandKind::Read;
    if ((first & kCommandMask) == kWriteCommand)
        return MvbcEmulator::CommandKind::Write;
    return MvbcEmulator::CommandKind::Unknown;
}

quint16 frameAddress(const uint8_t *frame)
{
    // The 15-bit word address takes 5 bits from the first byte, 7 from the second and 3 from the
    // third, and is then doubled into a byte address. For C3 01 00 the word is 3 + (1 << 5) = 35,
    // so the byte address is 70 (0x46).
    const unsigned word = (frame[0] & 0x1Fu) | ((frame[1] & 0x7Fu) << 5) | ((frame[2] & 0x07u) << 12);
    return static_cast<quint16>(word << 1);
}

} // namespace

// 0x8000 words cover the whole 64 KB; in the 16 KB mode masking keeps every access within the
// first 0x2000 words.
MvbcEmulator::MvbcEmulator()
    : m_memory(0x8000, 0)
{
    m_registers[kScr] = kScrAfterReset;
    m_registers[kMcr] = kMcrAfterReset;
}

MvbcEmulator::~MvbcEmulator()
{
    stop();
}

bool MvbcEmulator::start()
{
    // A second start() while serving keeps the current terminal and thread.
    if (isRunning())
        return true;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        qWarning("mvbc_emulator: no pseudo-terminal: %s", std::strerror(errno));
        if (master >= 0)
            ::close(master);
        return false;
    }
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return false;
    }
    // Raw mode passes every byte through untouched; the settings made here are kept as
    // m_lineAtRest so that restAfterHangUp can restore them.
    termios raw{};
    tcgetattr(master, &raw);
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);
    // Non-blocking, so a full master makes writeAll wait in poll rather than hang inside write.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        ::close(master);
        return false;
    }

    // All state is set under the lock before the thread starts, so the thread and any caller see a
    // complete set.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_master = master;
    m_wakeFd = wake;
    m_lineAtRest = raw;
    m_peerSeen = false;
    m_slavePath = QString::fromLocal8Bit(name);
    m_running = true;
    m_input.clear();
    m_lineFreeNs = 0;
    m_thread = std::thread(&MvbcEmulator::serve, this);
    return true;
}

void MvbcEmulator::stop()
{
    {
        // The links are removed while the terminal is still open, so none of them can point at a
        // number that another program takes next.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
            return;
        m_running = false;
        removeLinksLocked();
    }
    // The eventfd makes the serving thread's poll return, and serve() ends as soon as it sees the
    // event.
    const uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof one) < 0)
        qWarning("mvbc_emulator: cannot wake the serving thread");
    m_thread.join();
    // The descriptors are closed only after the join, so the thread never works on a closed or
    // reused descriptor.
    for (int *fd : {&m_master, &m_wakeFd}) {
        ::close(*fd);
        *fd = -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Wakes waitFor callers, so they check their conditions against the stopped emulator.
    notifyLocked();
}

// A link that another emulator has taken over since is left to it.
void MvbcEmulator::removeLinksLocked()
{
    // Only links that still resolve to this emulator's terminal are removed.
    for (const QString &link : std::as_const(m_links)) {
        if (QFileInfo(link).symLinkTarget() == m_slavePath)
            ::unlink(QFile::encodeName(link).constData());
    }
    m_links.clear();
}

bool MvbcEmulator::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

QString MvbcEmulator::slavePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slavePath;
}

bool MvbcEmulator::linkTerminal(const QString &link)
{
    // Whatever the path holds is unlinked first, whatever kind of file it is; a failed unlink, for
    // example when nothing is there, is ignored and symlink then decides the result.
    const QByteArray linkPath = QFile::encodeName(link);
    ::unlink(linkPath.constData());
    // slavePath() takes m_mutex itself, so it is called before the lock below; the mutex is not
    // recursive.
    if (::symlink(QFile::encodeName(slavePath()).constData(), linkPath.constData()) != 0)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links.append(link);
    return true;
}

void MvbcEmulator::setPaced(bool paced)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paced = paced;
}

bool MvbcEmulator::isPaced() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paced;
}

void MvbcEmulator::serve()
{
    for (;;) {
        // The poll waits without a time-out: only input, a hang-up or the wake event end it.
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            qWarning("mvbc_emulator: poll failed: %s", std::strerror(errno));
            return;
        }
        // The wake event is checked before any read, so stop() ends the thread even while input is
        // waiting.
        if (fds[1].revents)
            return;
        uint8_t buffer[4096];
        const ssize_t got = (fds[0].revents & POLLIN) ? ::read(m_master, buffer, sizeof buffer) : -1;
        if (got > 0) {
            // A first received byte marks a display as present, so the line settings are restored
            // only after a display has actually used the line.
            m_peerSeen = true;
            handleInput(buffer, static_cast<int>(got), nowNs());
        } else if ((fds[0].revents & (POLLHUP | POLLERR)) || (got < 0 && errno == EIO)) {
            // While no display holds the slave open, the master keeps reporting a hang-up; the 10
            // ms wait in restAfterHangUp keeps this loop from spinning.
            restAfterHangUp();
        }
    }
}

// No display has the terminal open. Once one has closed it, its line settings are
// undone: a display that starts again must find the line as a fresh device, since a
// pseudo-terminal drops the parity bit and the C library then reports a second
// configuration in 8O1 as failed.
void MvbcEmulator::restAfterHangUp()
{
    // The reset runs once per hang-up and also drops any partial frame that the display left
    // behind.
    if (m_peerSeen) {
        tcsetattr(m_master, TCSANOW, &m_lineAtRest);
        m_input.clear();
        m_peerSeen = false;
    }
    // Waits on the eventfd, so stop() is not held up by the pause.
    pollfd wake{m_wakeFd, POLLIN, 0};
    ::poll(&wake, 1, 10);
}

// Splits the input into frames and answers them. Read commands that arrive together
// form one burst; a write or no-op is an exchange of its own.
void MvbcEmulator::handleInput(const uint8_t *data, int length, std::int64_t arrivalNs)
{
    // The byte counter and the pacing flag are handled once for the whole read, before any frame
    // is parsed.
    bool paced = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_counters.bytesReceived += static_cast<quint64>(length);
        paced = m_paced;
    }
    // Unpaced traffic runs faster than the line; it must leave no debt behind for
    // paced answers that follow.
    m_lineFreeNs = paced ? std::max(m_lineFreeNs, arrivalNs) + wireNs(length) : arrivalNs;
    // Bytes left from an earlier read come first, so a frame split across two reads is joined
    // here.
    m_input.append(reinterpret_cast<const char *>(data), length);

    QVector<Command> reads;
    int pos = 0;
    while (pos < m_input.size()) {
        const auto *frame = reinterpret_cast<const uint8_t *>(m_input.constData() + pos);
        // An unknown byte has length 1, so it is consumed on its own and parsing goes on with the
        // next byte.
        const int size = frameLength(frame[0]);
        // An incomplete frame stays in m_input until more bytes arrive.
        if (pos + size > m_input.size())
            break;
        pos += size;
        Command command;
        command.kind = frameKind(frame[0]);
        // An unknown byte is logged with exchange 0 and the byte as its value, and it gets no
        // answer.
        if (command.kind == CommandKind::Unknown) {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_counters.unknownBytes;
            command.value = frame[0];
            logLocked(command);
            notifyLocked();
            continue;
        }
        // A no-op keeps address 0 in the log.
        if (command.kind != CommandKind::NoOperation)
            command.address = frameAddress(frame);
        if (command.kind == CommandKind::Write)
            command.value = static_cast<quint16>(frame[3] | (frame[4] << 8));
        if (command.kind == CommandKind::Read) {
            reads.append(command);
            continue;
        }
        // A write or no-op closes the read burst before it, which is answered first, so answers
        // leave in the order the commands came in.
        if (!reads.isEmpty())
            answerExchange(reads);
        reads.clear();
        answerExchange({command});
    }
    // Only complete frames are removed; an incomplete tail stays.
    m_input.remove(0, pos);
    // A burst whose last command is still incomplete is answered when it completes.
    if (!reads.isEmpty() && !m_input.isEmpty()) {
        QByteArray rest;
        for (const Command &read : reads) {
            const quint16 word = read.address >> 1;
            rest.append(char(kReadCommand | (word & 0x1F)));
            rest.append(char((word >> 5) & 0x7F));
            rest.append(char((word >> 12) & 0x07));
        }
        m_input.prepend(rest);
        return;
    }
    if (!reads.isEmpty())
        answerExchange(reads);
}

// Taken by value, because the read values and exchange numbers are filled into the copies before
// they are logged.
void MvbcEmulator::answerExchange(QVector<Command> commands)
{
    QByteArray answer;
    Fault fault = Fault::Silence;
    bool faulty = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An exchange is counted and numbered even when a fault then changes or drops its answer.
        ++m_counters.exchanges;
        ++m_exchangeNumber;
        faulty = takeFaultLocked(commands, &fault);
        // Under Silence or Nak, writes are not carried out, while reads still fetch and log their
        // values.
        const bool refused = faulty && (fault == Fault::Silence || fault == Fault::Nak);
        for (Command &command : commands) {
            switch (command.kind) {
            case CommandKind::Read:
                ++m_counters.reads;
                command.value = readWordLocked(command.address);
                answer.append(char(command.value & 0xFF));
                answer.append(char(command.value >> 8));
                break;
            case CommandKind::Write:
                ++m_counters.writes;
                if (!refused)
                    writeWordLocked(command.address, command.value);
                break;
            default:
                ++m_counters.noOperations;
                break;
            }
            // All commands of one group share the exchange number.
            command.exchange = m_exchangeNumber;
            logLocked(command);
        }
        // One acknowledgement closes the whole group: n reads give 2n + 1 bytes.
        answer.append(char(kAck));
        // Nak replaces every byte, so a burst of 2 reads answers 5 NAK bytes and a write answers
        // one.
        if (faulty && fault == Fault::Nak)
            answer.fill(char(kNak));
        if (faulty && fault == Fault::Silence)
            answer.clear();
        // ShortAnswer drops the last byte, which is the acknowledgement.
        if (faulty && fault == Fault::ShortAnswer)
            answer.chop(1);
    }
    // Sent outside the lock, so a paced wait does not block test threads.
    sendAnswer(answer, faulty && fault == Fault::SplitAnswer);
    // The notification comes after the bytes are written, so a waiter that sees the new generation
    // also sees the answer on the line.
    std::lock_guard<std::mutex> lock(m_mutex);
    notifyLocked();
}

bool MvbcEmulator::takeFaultLocked(const QVector<Command> &commands, Fault *fault)
{
    // Rules are tried in the order they were injected; the first one that matches any command of
    // the group is used, and only that one per exchange.
    for (int i = 0; i < m_faults.size(); ++i) {
        FaultRule &rule = m_faults[i];
        const bool matches = std::any_of(commands.begin(), commands.end(), [&rule](const Command &c) {
            return (rule.kind == CommandKind::Any || rule.kind == c.kind)
                && (rule.address < 0 || rule.address == c.address);
        });
        if (!matches)
            continue;
        *fault = rule.fault;
        // A rule is removed when its count runs out; returning at once keeps the index change from
        // skipping the next rule.
        if (--rule.count <= 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

void MvbcEmulator::sendAnswer(const QByteArray &answer, bool split)
{
    // A silenced exchange sends nothing and adds no wire time.
    if (answer.isEmpty())
        return;
    bool paced = false;
    int pauseMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        paced = m_paced;
        pauseMs = m_splitPauseMs;
    }
    // The first part gets the larger half: a 5-byte answer goes out as 3 then 2, and a 1-byte
    // acknowledgement is sent whole, since first then equals its size.
    const int first = split ? (answer.size() + 1) / 2 : answer.size();
    if (paced) {
        // The answer's wire time is added to when the command's bytes would have arrived, so the
        // answer goes out when both would have crossed the line.
        m_lineFreeNs += wireNs(first);
        waitUntilNs(m_lineFreeNs);
    }
    writeAll(answer.constData(), first);
    if (first == answer.size())
        return;
    // After the pause, the line counts as free from now, so the second part's pacing starts after
    // the pause rather than from the earlier deadline.
    usleep(static_cast<useconds_t>(pauseMs) * 1000);
    m_lineFreeNs = nowNs();
    if (paced) {
        m_lineFreeNs += wireNs(answer.size() - first);
        waitUntilNs(m_lineFreeNs);
    }
    writeAll(answer.constData() + first, answer.size() - first);
}

void MvbcEmulator::writeAll(const char *data, int length)
{
    {
        // Counted before the bytes go out: whoever sees the answer sees it counted.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_counters.bytesSent += static_cast<quint64>(length);
    }
    int done = 0;
    while (done < length) {
        const ssize_t written = ::write(m_master, data + done, static_cast<size_t>(length - done));
        if (written > 0) {
            done += static_cast<int>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        // The master is non-blocking: when it is full, the write waits up to 100 ms for room and
        // then tries again, with no limit on retries.
        if (written < 0 && errno == EAGAIN) {
            pollfd pfd{m_master, POLLOUT, 0};
            ::poll(&pfd, 1, 100);
            continue;
        }
        // Any other error drops the rest of this answer.
        qWarning("mvbc_emulator: answer lost: %s", std::strerror(errno));
        return;
    }
}

// --- Controller model ------------------------------------------------------------

int MvbcEmulator::registerOffset(quint16 address) const
{
    // After reset the memory is 16 KB: addresses wrap, and the register block sits at
    // its end (so the reset write to 0xFF80 reaches the SCR at 0x3F80).
    const quint16 effective = m_mode64Kb ? address : static_cast<quint16>(address & 0x3FFF);
    // In 16 KB mode 0xFF84 becomes 0x3F84, offset 4, the MCR. The mask 0x7E keeps offsets even and
    // inside the 128-byte block.
    const quint16 block = m_mode64Kb ? 0xFF80 : 0x3F80;
    return effective >= block ? (effective - block) & 0x7E : -1;
}

quint16 &MvbcEmulator::memoryWord(quint16 address)
{
    const quint16 effective = m_mode64Kb ? address : static_cast<quint16>(address & 0x3FFF);
    return m_memory[effective >> 1];
}

quint16 MvbcEmulator::memoryWord(quint16 address) const
{
    const quint16 effective = m_mode64Kb ? address : static_cast<quint16>(address & 0x3FFF);
    return m_memory[effective >> 1];
}

quint16 MvbcEmulator::readWordLocked(quint16 address) const
{
    // Overrides are keyed by the even address and take precedence over registers and memory.
    const auto override = m_readOverrides.constFind(address & 0xFFFE);
    if (override != m_readOverrides.constEnd())
        return override.value();
    const int offset = registerOffset(address);
    if (offset >= 0)
        return m_registers.value(offset, 0);
    return memoryWord(address);
}

void MvbcEmulator::writeWordLocked(quint16 address, quint16 value)
{
    const int offset = registerOffset(address);
    if (offset >= 0) {
        writeRegisterLocked(offset, value);
        return;
    }
    // In 16 KB mode writes go straight to memory; the port table and PCS bookkeeping apply only in
    // 64 KB mode.
    if (!m_mode64Kb) {
        memoryWord(address) = value;
        return;
    }
    address &= 0xFFFE;
    // Logical address L has its index word at byte 2L. m_portOfIndex maps each index to a logical
    // address; the old index's entry is dropped only if it still points here, because another
    // logical address may have taken that index since. Writing 0 unconfigures the port.
    if (address < kPitEnd) {
        const quint16 logicalAddress = address >> 1;
        const quint16 old = m_memory[logicalAddress];
        if (m_portOfIndex.value(old, 0xFFFF) == logicalAddress)
            m_portOfIndex.remove(old);
        m_memory[logicalAddress] = value;
        if (value != 0)
            m_portOfIndex[value] = logicalAddress;
        syncPortLocked(logicalAddress);
        return;
    }
    m_memory[address >> 1] = value;
    // A write into the PCS area may configure a port or acknowledge it.
    if (address >= kPcsBase && address < kPcsEnd)
        pcsWrittenLocked(address);
}

void MvbcEmulator::writeRegisterLocked(int offset, quint16 value)
{
    // A reset clears all registers and puts the MCR back to its reset value, and then the written
    // value itself is stored in the SCR below.
    if (offset == kScr && (value & kScrModeBits) == 0) {
        // Reset: back to the 16 KB memory mode with the registers' reset values.
        m_registers.clear();
        m_registers[kMcr] = kMcrAfterReset;
        m_mode64Kb = false;
    }
    if (offset == kMcr)
        m_mode64Kb = (value & kMcrMemoryBits) == kMcr64Kb;
    m_registers[offset] = value;
}

void MvbcEmulator::pcsWrittenLocked(quint16 address)
{
    // 0xC022 gives offset 0x22 = 34, so index 34 / 8 = 4 and word (34 % 8) / 2 = 1.
    const quint16 index = static_cast<quint16>((address - kPcsBase) / 8);
    const int word = ((address - kPcsBase) % 8) / 2;
    const auto port = m_portOfIndex.constFind(index);
    // Writes to unknown ports and to PCS word 3 change nothing beyond memory.
    if (port == m_portOfIndex.constEnd() || word == 3)
        return;
    const quint16 logicalAddress = port.value();
    if (word == 1) {
        // The display acknowledges a port in error by writing word 1; a source
        // completes a telegram the same way.
        auto published = m_published.find(logicalAddress);
        if (published != m_published.end())
            published->errorBits = 0;
        // Only a port whose PCS word 0 has the source bit counts its completed telegrams.
        if (memoryWord(pcsAddress(index)) & kPcsSource)
            ++m_sourceWrites[logicalAddress];
    }
    // Every write to PCS words 0-2 lays the published data out again, so a port that is configured
    // later still receives it.
    syncPortLocked(logicalAddress);
}

// Lays what the bus delivers to a sink port (data, age, error bits) into its PCS and
// valid page, as the controller would after a telegram.
void MvbcEmulator::syncPortLocked(quint16 logicalAddress)
{
    // Data reaches the memory only when something was published or an error set, the index is
    // valid and the port's PCS has the sink bit.
    const auto published = m_published.constFind(logicalAddress);
    if (published == m_published.constEnd())
        return;
    const quint16 index = m_memory[logicalAddress];
    if (!validPortIndex(index))
        return;
    const quint16 pcs = pcsAddress(index);
    if (!(m_memory[pcs >> 1] & kPcsSink))
        return;
    quint16 &word1 = m_memory[(pcs + 2) >> 1];
    // The error bits are laid even without data, so setPortError alone still shows up in the PCS.
    word1 = static_cast<quint16>((word1 & ~kPcsErrorBits) | (published->errorBits & kPcsErrorBits));
    if (!published->present)
        return;
    // The data goes into the page that the valid-page bit selects, the one the display reads.
    const quint16 page = pageAddress(index, (word1 & kPcsValidPage) ? 1 : 0);
    // At most 16 words, one 32-byte page.
    const int count = std::min<int>(published->words.size(), kMaxPortWords);
    for (int k = 0; k < count; ++k)
        m_memory[(page >> 1) + k] = published->words[k];
    // PCS word 2 holds the complement of the age: age 0 gives 0xFFFF.
    m_memory[(pcs + 4) >> 1] = static_cast<quint16>(~published->ageMs);
}

void MvbcEmulator::publish(quint16 logicalAddress, const QVector<quint16> &words, quint16 ageMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // operator[] creates the entry, so data published before the port is configured is kept and
    // laid out once it is.
    Published &published = m_published[logicalAddress];
    published.words = words;
    published.ageMs = ageMs;
    published.present = true;
    syncPortLocked(logicalAddress);
    notifyLocked();
}

void MvbcEmulator::setPortError(quint16 logicalAddress, quint16 errorBits)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // On an address with nothing published, this creates an entry without data, so only the error
    // bits are laid.
    m_published[logicalAddress].errorBits = errorBits & kPcsErrorBits;
    syncPortLocked(logicalAddress);
    notifyLocked();
}

QVector<quint16> MvbcEmulator::sourceWords(quint16 logicalAddress) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only logical addresses inside the port index table have a port.
    if (logicalAddress >= kPitEnd / 2)
        return {};
    const quint16 index = m_memory[logicalAddress];
    if (!validPortIndex(index))
        return {};
    const quint16 pcs = pcsAddress(index);
    // The F code is the top 4 bits of PCS word 0; a port has 2^F words, so F = 2 gives 4, and any
    // code above 4 gives an empty result.
    const int fCode = m_memory[pcs >> 1] >> 12;
    if (fCode > 4)
        return {};
    const quint16 page = pageAddress(index, (m_memory[(pcs + 2) >> 1] & kPcsValidPage) ? 1 : 0);
    return m_memory.mid(page >> 1, 1 << fCode);
}

int MvbcEmulator::sourceWriteCount(quint16 logicalAddress) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sourceWrites.value(logicalAddress, 0);
}

quint16 MvbcEmulator::portIndex(quint16 logicalAddress) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Addresses outside the table report 0, as if unconfigured.
    return logicalAddress < kPitEnd / 2 ? m_memory[logicalAddress] : 0;
}

quint16 MvbcEmulator::word(quint16 address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return readWordLocked(address);
}

void MvbcEmulator::setWord(quint16 address, quint16 value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    writeWordLocked(address, value);
    notifyLocked();
}

void MvbcEmulator::setReadOverride(quint16 address, quint16 value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readOverrides[address & 0xFFFE] = value;
}

void MvbcEmulator::clearReadOverrides()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readOverrides.clear();
}

bool MvbcEmulator::isFullOperation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return (m_registers.value(kScr, 0) & kScrModeBits) == kScrFullOperation;
}

bool MvbcEmulator::is64KbMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode64Kb;
}

void MvbcEmulator::injectFault(Fault fault, int count, CommandKind kind, int address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts of zero or less add no rule; the address is made even to match what frameAddress
    // produces.
    if (count > 0)
        m_faults.append({fault, count, kind, address < 0 ? -1 : (address & 0xFFFE)});
}

void MvbcEmulator::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

void MvbcEmulator::setSplitPauseMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative pause is treated as no pause.
    m_splitPauseMs = std::max(0, ms);
}

int MvbcEmulator::splitPauseMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_splitPauseMs;
}

// --- Observation -----------------------------------------------------------------

MvbcEmulator::Counters MvbcEmulator::counters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counters;
}

QVector<MvbcEmulator::Command> MvbcEmulator::commandLog() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

int MvbcEmulator::commandCount(CommandKind kind, quint16 address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count_if(m_log.begin(), m_log.end(), [&](const Command &c) {
        // No-ops and unknown bytes are logged with address 0, so counting Any at address 0
        // includes them along with reads and writes of address 0.
        return (kind == CommandKind::Any || c.kind == kind) && c.address == (address & 0xFFFE);
    }));
}

void MvbcEmulator::resetStatistics()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_counters = Counters();
    m_log.clear();
}

void MvbcEmulator::logLocked(const Command &command)
{
    // A long-running emulator keeps the recent history only.
    if (m_log.size() >= kLogLimit)
        m_log.remove(0, kLogLimit / 2);
    m_log.append(command);
}

void MvbcEmulator::notifyLocked()
{
    // The generation lets waitFor notice changes that happened while it was evaluating its
    // condition.
    ++m_generation;
    m_changed.notify_all();
}

bool MvbcEmulator::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // The generation is read under the lock before the condition runs unlocked, so a change
        // during the condition makes the wait return at once instead of being missed; running
        // unlocked lets the condition call this object's locking functions.
        const quint64 seen = m_generation;
        lock.unlock();
        if (condition())
            return true;
        lock.lock();
        const bool changed = m_changed.wait_until(lock, deadline, [&] { return m_generation != seen; });
        // On time-out the condition is checked one last time, so a change that landed right at the
        // deadline still counts.
        if (!changed) {
            lock.unlock();
            return condition();
        }
    }
}
