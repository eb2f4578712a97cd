#ifndef COMMAND_RUNNER_H
#define COMMAND_RUNNER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the board's shell programs (reboot, date, hwclock, mount, umount) as a
// program with an argument list, never through a shell, so no text of an operator or a
// file can change what runs. The program is looked up in DduSettings::binDir() when
// that is set, else in the normal search path. GUI thread.
namespace CommandRunner {

struct Result {
    bool ok = false;        // started, ended normally, exit status 0
    bool outOfTime = false; // stopped at its time limit
    int exitCode = -1;
    QString error;          // why it failed, empty when ok
    QByteArray output;      // the standard output, when runForOutput() ran it
};

// What the program's environment holds: the display's own, or only a standard search
// path (for a program that is on trial and must depend on nothing of the display's; such
// a program is also killed when the display ends, so that a hanging trial cannot outlive it).
enum class Environment { Inherited, Plain };

constexpr int kDefaultLimitMs = 120000;

// Waits at most `timeoutMs` (negative: no limit); a program still running then is
// killed and reported as failed. The program's standard input is empty and its output
// goes to the display's. A failure also gives one debug line.
Result run(const QString &program, const QStringList &arguments, int timeoutMs = kDefaultLimitMs,
           Environment environment = Environment::Inherited);

// As run(), but the program's standard output is kept in Result::output; a program that
// prints more than `outputLimit` bytes is killed and reported as failed.
Result runForOutput(const QString &program, const QStringList &arguments, int outputLimit, int timeoutMs,
                    Environment environment);

// The file that run() starts for `program`.
QString programPath(const QString &program);

} // namespace CommandRunner

#endif // COMMAND_RUNNER_H
