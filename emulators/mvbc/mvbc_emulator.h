#ifndef MVBC_EMULATOR_H
#define MVBC_EMULATOR_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include <termios.h>

// Stands in for the serial interface unit and the MVB controller behind it.
//
// It owns a pseudo-terminal: the display opens slavePath() as its serial device, and a
// thread of the emulator answers the unit's frames on the master side from a model of
// the controller (registers, 64 KB traffic memory, port ages). Frames:
//   write  C0|d0 d1 d2 lo hi  -> 06
//   read   A0|d0 d1 d2        -> lo hi 06
//   no-op  80                 -> 06
//   n reads back to back      -> n × (lo hi), then one 06 (2n + 1 bytes)
//
// Every public function is thread-safe: a test thread drives and inspects the emulator
// while its own thread serves the line.
class MvbcEmulator
{
public:
    enum class CommandKind { Read, Write, NoOperation, Unknown, Any };

    // One command frame as received; `address` is the traffic-memory byte address
    // (the word address times two), `value` the written value or the value answered,
    // `exchange` the number of the exchange it belonged to (1, 2, ...; commands of one
    // burst share it).
    struct Command {
        CommandKind kind = CommandKind::Unknown;
        quint16 address = 0;
        quint16 value = 0;
        quint64 exchange = 0;
    };

    // An exchange is one group of commands and its one answer: a write, a no-op, a
    // single read or a burst of reads.
    struct Counters {
        quint64 exchanges = 0;
        quint64 bytesReceived = 0;
        quint64 bytesSent = 0;
        quint64 reads = 0;
        quint64 writes = 0;
        quint64 noOperations = 0;
        quint64 unknownBytes = 0;
    };

    enum class Fault {
        Silence,      // no answer at all; a write is not carried out
        Nak,          // 15 for a write or no-op (not carried out), 15 bytes for a read
        ShortAnswer,  // the answer without its last byte
        SplitAnswer,  // the answer in two writes with splitPauseMs() between them
    };

    // Line rate of the unit: 460800 baud, 8 data bits, odd parity, one stop bit.
    static constexpr double kByteTimeUs = 11.0 * 1e6 / 460800.0;

    MvbcEmulator();
    ~MvbcEmulator();
    MvbcEmulator(const MvbcEmulator &) = delete;
    MvbcEmulator &operator=(const MvbcEmulator &) = delete;

    // Opens the pseudo-terminal and starts serving; false (with a warning) on failure.
    bool start();
    void stop();
    bool isRunning() const;
    QString slavePath() const;
    // Points the link `link` at the terminal, replacing whatever the path held. Stopping
    // removes the link first, while it still points here: once the terminal is closed its
    // number is free, and any program's next terminal may take it.
    bool linkTerminal(const QString &link);

    // Paced: each answer is held back until the command's bytes and the answer's bytes
    // would have crossed a real line (kByteTimeUs each). Unpaced (default): at once.
    void setPaced(bool paced);
    bool isPaced() const;

    // --- Process data -------------------------------------------------------------
    // Data a sink port receives from the bus, kept per logical address: placed in the
    // port's valid page with tack = ~ageMs now if the display has configured the port,
    // and again whenever the display (re)configures it.
    void publish(quint16 logicalAddress, const QVector<quint16> &words, quint16 ageMs = 0);
    // Sets error bits 0-4 of PCS word 1 of the port (now, or when it gets configured);
    // they stay until the display writes PCS word 1.
    void setPortError(quint16 logicalAddress, quint16 errorBits);
    // Words of the currently valid page of a configured port (2^F of them), else empty.
    QVector<quint16> sourceWords(quint16 logicalAddress) const;
    // Number of telegrams the display has completed on a source port (writes of its
    // PCS word 1).
    int sourceWriteCount(quint16 logicalAddress) const;
    // Port index from the port index table; 0 = not configured.
    quint16 portIndex(quint16 logicalAddress) const;

    // --- Registers and traffic memory (byte addresses as the display sends them) ------
    // The word a read of `address` would answer now, overrides included.
    quint16 word(quint16 address) const;
    void setWord(quint16 address, quint16 value);
    // Every read of `address` answers `value` until cleared (e.g. a register check fails).
    void setReadOverride(quint16 address, quint16 value);
    void clearReadOverrides();
    // True once the controller was switched to full operation (SCR mode bits 0-1 = 3).
    bool isFullOperation() const;
    bool is64KbMode() const;

    // --- Fault injection ----------------------------------------------------------
    // The next `count` exchanges that contain a command of `kind` at `address`
    // (-1: any address) are answered with `fault` instead of normally.
    void injectFault(Fault fault, int count = 1, CommandKind kind = CommandKind::Any,
                     int address = -1);
    void clearFaults();
    void setSplitPauseMs(int ms);
    int splitPauseMs() const;

    // --- Observation --------------------------------------------------------------
    Counters counters() const;
    QVector<Command> commandLog() const;
    // Number of logged commands of `kind` at `address`.
    int commandCount(CommandKind kind, quint16 address) const;
    // Clears counters and command log.
    void resetStatistics();
    // Waits until `condition` holds, re-checking after every exchange the emulator
    // serves (and after every change made through this interface); false on time-out.
    // `condition` may call this object's functions.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs);

private:
    struct Published {
        QVector<quint16> words;
        quint16 ageMs = 0;
        bool present = false;
        quint16 errorBits = 0;
    };
    struct FaultRule {
        Fault fault;
        int count;
        CommandKind kind;
        int address;
    };

    void serve();
    void restAfterHangUp();
    void handleInput(const uint8_t *data, int length, std::int64_t arrivalNs);
    void answerExchange(QVector<Command> commands);
    bool takeFaultLocked(const QVector<Command> &commands, Fault *fault);
    void sendAnswer(const QByteArray &answer, bool split);
    void writeAll(const char *data, int length);

    int registerOffset(quint16 address) const;
    quint16 &memoryWord(quint16 address);
    quint16 memoryWord(quint16 address) const;
    quint16 readWordLocked(quint16 address) const;
    void writeWordLocked(quint16 address, quint16 value);
    void writeRegisterLocked(int offset, quint16 value);
    void pcsWrittenLocked(quint16 address);
    void syncPortLocked(quint16 logicalAddress);
    void logLocked(const Command &command);
    void notifyLocked();
    void removeLinksLocked();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_generation = 0;

    int m_master = -1;
    int m_wakeFd = -1;
    QString m_slavePath;
    QStringList m_links;
    std::thread m_thread;
    bool m_running = false;

    bool m_paced = false;
    int m_splitPauseMs = 20;
    QVector<quint16> m_memory;
    QHash<int, quint16> m_registers;
    bool m_mode64Kb = false;
    QHash<quint16, quint16> m_readOverrides;
    QHash<quint16, quint16> m_portOfIndex;
    QHash<quint16, Published> m_published;
    QHash<quint16, int> m_sourceWrites;
    QVector<FaultRule> m_faults;
    Counters m_counters;
    quint64 m_exchangeNumber = 0;
    QVector<Command> m_log;

    // Serving thread only.
    QByteArray m_input;
    termios m_lineAtRest{};
    bool m_peerSeen = false;
    std::int64_t m_lineFreeNs = 0;
};

#endif // MVBC_EMULATOR_H
