#include "command_runner.h"

#include "settings.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The output limit of a program whose output goes to the display's own.
constexpr int kForwarded = -1;

enum class Ending { Finished, OutOfTime, TooMuchOutput };

// Waits for the end of `process` until `deadline`. With an `outputLimit` its standard
// output is collected into `output` meanwhile, and more than that ends the wait.
Ending awaitEnd(QProcess &process, const QDeadlineTimer &deadline, int outputLimit, QByteArray *output)
{
    if (outputLimit == kForwarded)
        return process.waitForFinished(int(deadline.remainingTime())) ? Ending::Finished : Ending::OutOfTime;
    for (;;) {
        const bool more = process.waitForReadyRead(int(deadline.remainingTime()));
        output->append(process.readAllStandardOutput());
        if (output->size() > outputLimit)
            return Ending::TooMuchOutput;
        if (!more)
            return process.state() == QProcess::NotRunning ? Ending::Finished : Ending::OutOfTime;
    }
}

// A program on trial sees only a standard search path, and the kernel kills it when the
// display ends (the request holds across its exec).
void putOnTrial(QProcess &process)
{
    QProcessEnvironment plain;
    plain.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    process.setProcessEnvironment(plain);
    const pid_t display = ::getpid();
    process.setChildProcessModifier([display] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The display may have ended before the request was made.
        if (::getppid() != display)
            ::_exit(127);
    });
}

void takeExitStatus(const QProcess &process, CommandRunner::Result *result)
{
    if (process.exitStatus() != QProcess::NormalExit) {
        result->error = QStringLiteral("crashed");
        return;
    }
    result->exitCode = process.exitCode();
    if (result->exitCode == 0)
        result->ok = true;
    else
        result->error = QStringLiteral("exit status %1").arg(result->exitCode);
}

CommandRunner::Result execute(const QString &program, const QStringList &arguments, int timeoutMs,
                              CommandRunner::Environment environment, int outputLimit)
{
    CommandRunner::Result result;
    QProcess process;
    process.setProcessChannelMode(outputLimit == kForwarded ? QProcess::ForwardedChannels
                                                            : QProcess::ForwardedErrorChannel);
    if (environment == CommandRunner::Environment::Plain)
        putOnTrial(process);
    const QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
    process.start(CommandRunner::programPath(program), arguments);
    process.closeWriteChannel();
    if (!process.waitForStarted()) {
        result.error = process.errorString();
    } else if (const Ending ending = awaitEnd(process, deadline, outputLimit, &result.output);
               ending != Ending::Finished) {
        process.kill();
        process.waitForFinished();
        result.outOfTime = ending == Ending::OutOfTime;
        result.error = result.outOfTime ? QStringLiteral("did not finish in time")
                                        : QStringLiteral("printed more than %1 bytes").arg(outputLimit);
    } else {
        takeExitStatus(process, &result);
    }
    if (!result.ok)
        qDebug().noquote() << "command failed:" << program << arguments.join(QLatin1Char(' '))
                           << "-" << result.error;
    return result;
}

} // namespace

namespace CommandRunner {

QString programPath(const QString &program)
{
    const QString dir = DduSettings::binDir();
    return dir.isEmpty() ? program : QDir(dir).filePath(program);
}

Result run(const QString &program, const QStringList &arguments, int timeoutMs, Environment environment)
{
    return execute(program, arguments, timeoutMs, environment, kForwarded);
}

Result runForOutput(const QString &program, const QStringList &arguments, int outputLimit, int timeoutMs,
                    Environment environment)
{
    return execute(program, arguments, timeoutMs, environment, outputLimit);
}

} // namespace CommandRunner
