#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QProcess;

namespace drenvik {

// Opens a page in the desktop's web browser, and tells the document when that
// failed: a page of this computer that is not there (told at once, before any
// opener starts), no opener to start, one that said it could not open the
// page, or one that has not answered within its patience (given up). One
// opener at a time: a page asked for while one is still on its way is that
// one. The desktop's opener is a program (xdg-open), whose exit status says
// whether it found a browser; an empty name opens through QDesktopServices
// instead, which a test can take over.
class PageOpener : public QObject
{
    Q_OBJECT
    // How long an opener may take to answer, in milliseconds
    Q_PROPERTY(int patience READ patience WRITE setPatience)
  public:
    explicit PageOpener(QString launcher, QObject *parent = nullptr);
    // Ends an opener that is still on its way, quietly.
    ~PageOpener() override;

    Q_INVOKABLE void open(const QString &address);
    // Whether the address names a file of this computer that is not there.
    Q_INVOKABLE bool isMissing(const QString &address) const;

    int patience() const { return m_deadline.interval(); }
    void setPatience(int milliseconds) { m_deadline.setInterval(milliseconds); }

  signals:
    void failed(const QString &address);

  private:
    // The opener has answered, or could not start: whether it failed.
    void answered(QProcess *process, bool failure);
    void giveUp();

    QString m_launcher;
    QString m_address;
    QProcess *m_waiting = nullptr;
    QTimer m_deadline;
};

} // namespace drenvik
