#include "pageopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace drenvik {
namespace {

// How long the desktop's opener may take to hand the page to the browser: it
// only starts the browser, or tells one that runs already. Beyond this it is
// stuck (a browser that does not start, an opener that waits for something
// that never comes), and the student is told where the sheet is instead.
constexpr int kOpenerPatience = 15000;

// How long an opener that has been ended takes to be gone, at most.
constexpr int kEnding = 5000;

// Ends an opener that is still on its way, and waits until it is gone, so
// that nothing is said about it on the program's output. The browser it has
// started, if any, stays.
void end(QProcess *process)
{
    process->disconnect();
    if (process->state() == QProcess::NotRunning)
        return;
    process->kill();
    process->waitForFinished(kEnding);
}

} // namespace

PageOpener::PageOpener(QString launcher, QObject *parent)
    : QObject(parent), m_launcher(std::move(launcher))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kOpenerPatience);
    connect(&m_deadline, &QTimer::timeout, this, &PageOpener::giveUp);
}

PageOpener::~PageOpener()
{
    for (QProcess *process : findChildren<QProcess *>())
        end(process);
}

bool PageOpener::isMissing(const QString &address) const
{
    const QUrl url(address);
    return url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile();
}

void PageOpener::open(const QString &address)
{
    if (m_waiting)
        return;
    if (isMissing(address)) {
        emit failed(address);
        return;
    }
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
    // the program's output.
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments({address});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answered(process, true);
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int code, QProcess::ExitStatus status) {
                answered(process, status != QProcess::NormalExit || code != 0);
            });
    m_waiting = process;
    m_address = address;
    m_deadline.start();
    process->start();
}

void PageOpener::answered(QProcess *process, bool failure)
{
    process->disconnect(this);
    process->deleteLater();
    if (process != m_waiting)
        return;
    m_waiting = nullptr;
    m_deadline.stop();
    if (failure)
        emit failed(m_address);
}

void PageOpener::giveUp()
{
    if (!m_waiting)
        return;
    QProcess *process = m_waiting;
    m_waiting = nullptr;
    end(process);
    process->deleteLater();
    emit failed(m_address);
}

} // namespace drenvik
