/*
 * Opens an address through QDesktopServices, or by a launcher program when one is named, and emits
 * failed() when that goes wrong. With a launcher the answer comes later, from the process's
 * signals. A failed start ends in errorOccurred, a started process in finished, so one process
 * reports at most once.
 */
#include "pageopener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace drenvik {

PageOpener::PageOpener(QString launcher, QObject *parent)
    : QObject(parent), m_launcher(std::move(launcher))
{
}

void PageOpener::open(const QString &address)
{
    if (m_launcher.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(address)))
            emit failed(address);
        return;
    }
    const QString program = QStandardPaths::findExecutable(m_launcher);
    if (program.isEmpty()) {
        emit failed(address);
        return;
    }
    // The opener hands the page to the browser and ends; it says nothing on
    // the program's output. Ended with the program, it leaves the browser
    // it started.
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments({address});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this,
            [this, process, address](QProcess::ProcessError error) {
                // A crash comes here too, but finished follows it and reports it; after a failed
                // start nothing follows.
                if (error == QProcess::FailedToStart) {
                    emit failed(address);
                    process->deleteLater();
                }
            });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process, address](int code, QProcess::ExitStatus status) {
                // The exit code counts only after a normal exit.
                if (status != QProcess::NormalExit || code != 0)
                    emit failed(address);
                process->deleteLater();
            });
    process->start();
}

} // namespace drenvik
