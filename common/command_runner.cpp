#include "command_runner.h"

#include "settings.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace CommandRunner {

QString programPath(const QString &program)
{
    const QString dir = DduSettings::binDir();
    return dir.isEmpty() ? program : QDir(dir).filePath(program);
}

Result run(const QString &program, const QStringList &arguments, int timeoutMs, Environment environment)
{
    Result result;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    if (environment == Environment::Plain) {
        QProcessEnvironment plain;
        plain.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
        process.setProcessEnvironment(plain);
    }
    process.start(programPath(program), arguments);
    process.closeWriteChannel();
    if (!process.waitForStarted()) {
        result.error = process.errorString();
    } else if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.outOfTime = true;
        result.error = QStringLiteral("did not finish in time");
    } else if (process.exitStatus() != QProcess::NormalExit) {
        result.error = QStringLiteral("crashed");
    } else {
        result.exitCode = process.exitCode();
        if (result.exitCode == 0)
            result.ok = true;
        else
            result.error = QStringLiteral("exit status %1").arg(result.exitCode);
    }
    if (!result.ok)
        qDebug().noquote() << "command failed:" << program << arguments.join(QLatin1Char(' '))
                           << "-" << result.error;
    return result;
}

} // namespace CommandRunner
