#pragma once

#include <QObject>
#include <QString>

namespace drenvik {

// Opens a page in the desktop's web browser, and tells the document when that
// failed: no opener to start, or one that said it could not open the page.
// The desktop's opener is a program (xdg-open), whose exit status says whether
// it found a browser; an empty name opens through QDesktopServices instead,
// which a test can take over.
class PageOpener : public QObject
{
    Q_OBJECT
  public:
    explicit PageOpener(QString launcher, QObject *parent = nullptr);

    Q_INVOKABLE void open(const QString &address);

  signals:
    void failed(const QString &address);

  private:
    QString m_launcher;
};

} // namespace drenvik
