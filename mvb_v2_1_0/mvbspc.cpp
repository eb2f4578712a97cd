// Serial interface unit link: every access to the controller's traffic memory and
// registers is one command frame on the UART, answered by the unit.

#include "mvbc.h"
#include "settings.h"


#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// No port until siu_Init opens one: a command sent before must not reach descriptor 0.
INTEGER32 si_fileHandler = -1;
UNSIGNED8 si_ReadCmdInProgress = 0;
UNSIGNED8 siu_ReadByteFailure = 0;
UNSIGNED8 siu_LinkFault = 0;
UNSIGNED8 siu_LineLost = 0;

namespace {

using Clock = std::chrono::steady_clock;

// An answer that is not complete this long after its command counts as missing.
constexpr std::chrono::milliseconds kAnswerTimeout{1000};

Clock::time_point commandStartedAt;

const char kSiuStars[] = "*********************************";

// The device is gone (hung up) or unusable: every exchange fails from now on, without
// waiting, until the line is opened again.
void lineFailed()
{
    siu_LineLost = 1;
    siu_LinkFault = 1;
}

bool writeAll(const UNSIGNED8 *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(si_fileHandler, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            lineFailed();
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void siu_beginCommand()
{
    // Bytes still in the line belong to an exchange that already failed; decoding them
    // as this command's answer would shift every later answer.
    tcflush(si_fileHandler, TCIFLUSH);
    commandStartedAt = Clock::now();
}

// Waits for the `expected` bytes of an answer until 1 s after the command started. An
// answer that is not whole by then (silence, a short or a late answer) is a link fault;
// its late bytes are flushed by the next command.
bool siu_receiveAnswer(UNSIGNED8 *buffer, size_t expected)
{
    std::memset(buffer, 0, expected);
    size_t received = 0;
    const Clock::time_point deadline = commandStartedAt + kAnswerTimeout;
    while (received < expected) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd pfd{si_fileHandler, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            break;
        if (ready < 0 || !(pfd.revents & POLLIN)) {
            lineFailed();
            return false;
        }
        const ssize_t got = ::read(si_fileHandler, buffer + received, expected - received);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0) {
            lineFailed();
            return false;
        }
        received += static_cast<size_t>(got);
    }
    if (received < expected)
        siu_LinkFault = 1;
    return received == expected;
}

// A whole answer that ends in neither ACK nor NAK belongs to no command of this link (the
// tail of a late answer followed by the start of this one): it is no answer.
bool garbled(UNSIGNED8 last)
{
    if (last == SIU_ACK || last == SIU_NAK)
        return false;
    siu_LinkFault = 1;
    return true;
}

} // namespace

INTEGER32 siu_Init()
{
    mvb_printLine(kSiuStars);
    mvb_printLine("SIU:Initializing UART...");
    siu_closePort();
    si_ReadCmdInProgress = 0;
    siu_ReadByteFailure = 0;
    siu_LinkFault = 0;
    siu_LineLost = 0;
    si_fileHandler = siu_openPort();
    if (si_fileHandler == -1) {
        mvb_printLine("SIU:Open Port failed!");
        return -1;
    }
    if (siu_configPort(si_fileHandler) == -1) {
        mvb_printLine("SIU:Port Configuration failed!");
        return -1;
    }
    mvb_printLine("SIU:Success!");
    mvb_printLine(kSiuStars);
    return 0;
}

void siu_closePort()
{
    if (si_fileHandler >= 0)
        ::close(si_fileHandler);
    si_fileHandler = -1;
}

INTEGER32 siu_openPort()
{
    const QByteArray device = DduSettings::siuDevice().toLocal8Bit();
    // The programs the display starts (a mount, a new program on trial) must not hold the
    // controller's line.
    const int fd = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NDELAY | O_CLOEXEC);
    if (fd == -1) {
        if (mvb_PrintLines)
            std::perror("open_port: Unable to open port - ");
        return -1;
    }
    fcntl(fd, F_SETFL, 0);
    return fd;
}

INTEGER32 siu_configPort(INTEGER32 portHandler)
{
    serial_struct serial{};
    // Not every serial driver knows these (a pseudo-terminal does not); the line works without.
    if (ioctl(portHandler, TIOCGSERIAL, &serial) == 0) {
        serial.flags |= ASYNC_LOW_LATENCY;
        ioctl(portHandler, TIOCSSERIAL, &serial);
    }

    termios options{};
    tcgetattr(portHandler, &options);
    cfsetispeed(&options, B460800);
    cfsetospeed(&options, B460800);

    options.c_cflag |= (CLOCAL | CREAD);
    options.c_cflag &= ~CSTOPB;
    options.c_cflag &= ~CSIZE;
    options.c_cflag |= PARENB | PARODD | CS8;

    options.c_lflag &= ~(ICANON | ECHO | ECHOE | ISIG);
    // Frames are binary: no flow control bytes, and no byte may be translated or marked.
    options.c_iflag &= ~(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | PARMRK);
    options.c_oflag &= ~OPOST;

    options.c_cc[VMIN] = 0;
    options.c_cc[VTIME] = 10;
    return tcsetattr(portHandler, TCSANOW, &options);
}

void siu_sendByte(UNSIGNED8 data)
{
    writeAll(&data, 1);
}

void siu_send(UNSIGNED8 *data, size_t numOfBytes)
{
    writeAll(data, numOfBytes);
}

UNSIGNED16 siu_receiveByte()
{
    // A read is answered by its value (low byte first) and ACK, or by three NAK bytes; a
    // write or no-operation by ACK or NAK.
    const bool readAnswer = si_ReadCmdInProgress == 1;
    si_ReadCmdInProgress = 0;
    UNSIGNED8 b[3];
    const size_t size = readAnswer ? 3 : 1;
    if (!siu_receiveAnswer(b, size) || garbled(b[size - 1])) {
        siu_ReadByteFailure = 1;
        return 0xFFFF;
    }
    if (!readAnswer)
        return b[0];
    if ((b[0] & b[1] & b[2]) == SIU_NAK) {
        siu_ReadByteFailure = 1;
        return b[0];
    }
    return static_cast<UNSIGNED16>(b[1] * 256 + b[0]);
}

void siu_generateAddress(UNSIGNED16 address, UNSIGNED8 *d)
{
    const UNSIGNED16 word = address >> 1;
    d[0] = word & 0x1F;
    d[1] = (word >> 5) & 0x7F;
    d[2] = (word >> 12) & 0x07;
}

INTEGER8 siu_WriteCommand(UNSIGNED16 address, UNSIGNED16 value)
{
    UNSIGNED8 d[3];
    siu_generateAddress(address, d);
    UNSIGNED8 frame[5] = {static_cast<UNSIGNED8>(SIU_WRITE_CMD | d[0]), d[1], d[2],
                          static_cast<UNSIGNED8>(value & 0xFF), static_cast<UNSIGNED8>(value >> 8)};
    siu_beginCommand();
    if (!writeAll(frame, sizeof frame))
        return -1;
    const UNSIGNED16 answer = siu_receiveByte();
    return (answer == SIU_NAK || answer == 0xFFFF) ? -1 : 0;
}

UNSIGNED16 siu_ReadCommand(UNSIGNED16 address)
{
    UNSIGNED8 d[3];
    siu_generateAddress(address, d);
    siu_beginCommand();
    si_ReadCmdInProgress = 1;
    const UNSIGNED8 frame[3] = {static_cast<UNSIGNED8>(SIU_READ_CMD | d[0]), d[1], d[2]};
    for (UNSIGNED8 byte : frame) {
        if (!writeAll(&byte, 1)) {
            si_ReadCmdInProgress = 0;
            siu_ReadByteFailure = 1;
            return 0xFFFF;
        }
    }
    return siu_receiveByte();
}

INTEGER8 siu_nopCommand()
{
    const UNSIGNED8 nop = SIU_NO_OPERATION_CMD;
    siu_beginCommand();
    if (!writeAll(&nop, 1))
        return -1;
    const UNSIGNED16 answer = siu_receiveByte();
    return (answer == SIU_NAK || answer == 0xFFFF) ? -1 : 0;
}

INTEGER8 siu_burstRead(const UNSIGNED16 *addresses, size_t count, UNSIGNED16 *words)
{
    if (count == 0 || count > kSiuMaxBurst)
        return -1;
    UNSIGNED8 frame[3 * kSiuMaxBurst];
    for (size_t k = 0; k < count; ++k) {
        UNSIGNED8 d[3];
        siu_generateAddress(addresses[k], d);
        frame[3 * k] = static_cast<UNSIGNED8>(SIU_READ_CMD | d[0]);
        frame[3 * k + 1] = d[1];
        frame[3 * k + 2] = d[2];
    }
    siu_beginCommand();
    UNSIGNED8 answer[2 * kSiuMaxBurst + 1];
    if (!writeAll(frame, 3 * count) || !siu_receiveAnswer(answer, 2 * count + 1) || garbled(answer[2 * count]))
        return -1;
    // A refused burst is answered with NAK bytes; an accepted one ends with ACK, which
    // shares no bit with the NAK pattern.
    if ((answer[0] & answer[1] & answer[2 * count]) == SIU_NAK)
        return -1;
    for (size_t k = 0; k < count; ++k)
        words[k] = static_cast<UNSIGNED16>(answer[2 * k + 1] * 256 + answer[2 * k]);
    return 0;
}
