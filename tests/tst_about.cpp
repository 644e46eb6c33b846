// The About window.
#include "pendulum.h"

#include <QGuiApplication>

// Checks the About window in the real document: when its content is made, what it says, how it
// closes and opens again, its link, and whether its lines fit with larger fonts. The base class
// opens a fresh document for each run, so About starts hidden. openAbout() clicks its control and
// waits for the window; the ids of the content are null until then, so tests read them only
// afterwards. A function ending in _data supplies the rows with which QtTest runs its namesake.
class AboutTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void onlyTheMainWindowAtStart();
    void contentMadeAsItFirstOpens();
    void opensWithItsTexts_data();
    void opensWithItsTexts();
    void closesAndOpensAgain_data();
    void closesAndOpensAgain();
    void linkHover();
    void linkOpensTheMakersSite();
    void everyLineWhole_data();
    void everyLineWhole();

  private:
    // Looked up at each call, because reopenWithFontScaled() replaces the document and an older
    // pointer would dangle.
    QQuickWindow *dialog() { return qobject_cast<QQuickWindow *>(p.object("mydialog")); }
    void openAbout()
    {
        p.click(p.centreOf("callAbout"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    }
    QPointF inDialog(const QString &id)
    {
        // An item's scene is that of its own window, so the point fits events sent to dialog().
        QQuickItem *it = p.item(id);
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
    }
};

void AboutTest::onlyTheMainWindowAtStart()
{
    int shown = 0;
    // The hidden windows are in this list too, so the visible ones are counted, each adding 1.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        shown += window->isVisible();
    QCOMPARE(shown, 1);
    QVERIFY(!p.truth("mydialog.visible"));
}

void AboutTest::contentMadeAsItFirstOpens()
{
    // Nothing of the window's content is made at start
    for (const char *part :
         {"logo", "softwarename", "linktomakersite", "copyright", "license", "dialogclosebutton"})
        QVERIFY2(p.truth(QStringLiteral("%1 === null").arg(QLatin1String(part))), part);
    // and all of it is there in the window's first frame
    QStringList firstFrame;
    // Connected before the window opens, so that its first frame cannot be missed. The signal
    // comes before the frame is rendered, and what the expressions give then is what that frame
    // has to draw.
    const QMetaObject::Connection once =
        connect(dialog(), &QQuickWindow::afterAnimating, this, [&] {
            // Later frames are passed over. An invisible name would give "false" instead of its
            // text and fail the comparison below.
            if (firstFrame.isEmpty())
                firstFrame << p.text("softwarename.visible && softwarename.text")
                           << p.text("dialogclosebutton.text");
        });
    openAbout();
    QTRY_VERIFY_WITH_TIMEOUT(!firstFrame.isEmpty(), kPatience);
    disconnect(once);
    QCOMPARE(firstFrame, (QStringList{"Drenvik Pendulum 1.1", "Ok"}));
    p.eval("mydialog.close()");
}

void AboutTest::opensWithItsTexts_data()
{
    // Each result is compared as text, so a condition expects "true", and the size 22 joined with
    // bold expects "22 true".
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    QTest::newRow("title") << "mydialog.title"
                           << "About";
    QTest::newRow("product") << "softwarename.text"
                             << "Drenvik Pendulum 1.1";
    QTest::newRow("link") << "linktomakersite.text"
                          << "<a href='https://www.drenvik.example'> www.drenvik.example</a>";
    QTest::newRow("build") << "copyright.text"
                           << " Built on September 2020\n\n Copyright (C) 2020 the Drenvik "
                              "Pendulum authors";
    QTest::newRow("disclaimer") << "license.text"
                                << "This software is provided AS IS, without warranty\nof any "
                                   "kind, including the warranty of design, \nmerchantability and "
                                   "fitness for a particular \npurpose.";
    QTest::newRow("button") << "dialogclosebutton.text"
                            << "Ok";
    QTest::newRow("picture") << "Qt.resolvedUrl(logo.source)"
                             << "qrc:/drenvik_pendulum.png";
    QTest::newRow("picture loaded") << "logo.status === Image.Ready"
                                    << "true";
    QTest::newRow("link is rich text") << "linktomakersite.textFormat === Text.AutoText"
                                       << "true";
    QTest::newRow("product look") << "softwarename.font.pixelSize + ' ' + softwarename.font.bold"
                                  << "22 true";
}

void AboutTest::opensWithItsTexts()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    openAbout();
    QCOMPARE(dialog()->size(), QSize(500, 300));
    // Not modal, so the main window still takes input while About is open; the transient parent
    // ties About to it for the window manager.
    QCOMPARE(dialog()->modality(), Qt::NonModal);
    QCOMPARE(dialog()->transientParent(), p.window());
    QCOMPARE(p.text(expression), expected);
}

void AboutTest::closesAndOpensAgain_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("Ok") << true;
    QTest::newRow("window's close button") << false;
}

void AboutTest::closesAndOpensAgain()
{
    QFETCH(bool, byOk);
    // The clock then counts as running, but no tick comes to change the run while the test looks
    // at it.
    p.eval("mainTimer.interval = 1000000000");
    p.click(p.centreOf("startButton"));
    openAbout();
    // Either way has to end the same: About hidden, the main window shown and the run untouched.
    if (byOk)
        QTest::mouseClick(dialog(), Qt::LeftButton, Qt::NoModifier,
                          inDialog("dialogclosebutton").toPoint());
    else
        dialog()->close(); // as the window manager's close button does
    QTRY_VERIFY(!dialog()->isVisible());
    QVERIFY(p.window()->isVisible());
    QVERIFY(p.truth("mainTimer.running")); // the run goes on
    QCOMPARE(p.text("startButton.text"), QStringLiteral("Stop "));
    // Fetched while the window is closed, to be compared by address once it has opened again.
    QQuickItem *const made = p.item("softwarename");
    openAbout();
    QCOMPARE(p.item("softwarename"), made); // kept, not made anew
    QCOMPARE(p.text("softwarename.text"), QStringLiteral("Drenvik Pendulum 1.1"));
    p.eval("mydialog.close()");
}

void AboutTest::linkHover()
{
    openAbout();
    QQuickItem *link = p.item("linktomakersite");
    const QPoint onLink =
        link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint();
    // A point near the corner of the 500 x 300 window, off the link. Starting there makes the bold
    // text seen next the result of the pointer's arrival, and going back shows that it ends.
    QTest::mouseMove(dialog(), QPoint(450, 280));
    QVERIFY(!p.truth("linktomakersite.font.bold"));
    QTest::mouseMove(dialog(), onLink);
    QTRY_VERIFY(p.truth("linktomakersite.font.bold"));
    QTest::mouseMove(dialog(), QPoint(450, 280));
    QTRY_VERIFY(!p.truth("linktomakersite.font.bold"));
    p.eval("mydialog.close()");
}

void AboutTest::linkOpensTheMakersSite()
{
    // Has to stand before the click, or the address would go to the desktop and start a browser.
    UrlSink sink;
    openAbout();
    QQuickItem *link = p.item("linktomakersite");
    const QPoint onLink =
        link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint();
    QTest::mouseMove(dialog(), onLink);
    QTest::mouseClick(dialog(), Qt::LeftButton, Qt::NoModifier, onLink);
    // Comparing the whole list also fails when one click opens the page twice.
    QCOMPARE(sink.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.drenvik.example"))});
    // Ties the address written out above to the document's own property, so that neither changes
    // alone.
    QCOMPARE(sink.opened.constFirst().toString(), p.text("appwindow.makerSiteUrl"));
    QVERIFY(dialog()->isVisible());
    p.eval("mydialog.close()");
}

void AboutTest::everyLineWhole_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("desktop's font") << 1.0;
    QTest::newRow("a larger font") << 1.5;
    QTest::newRow("twice the font") << 2.0;
}

void AboutTest::everyLineWhole()
{
    QFETCH(double, fontScale);
    // Replaces the document that init() opened; what was fetched from that one is no longer valid.
    QVERIFY(p.reopenWithFontScaled(fontScale));
    openAbout();

    const QRectF window(0, 0, 500, 300);
    for (const QString id : {"softwarename", "linktomakersite", "copyright", "license"}) {
        const QRectF painted = p.paintedText(id);
        // The whole rectangle must lie inside: a text painted from y 280 with a height of 30 would
        // end at 310, below the edge at 300, and fail.
        QVERIFY2(window.contains(painted), qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                          .arg(id)
                                                          .arg(painted.x())
                                                          .arg(painted.y())
                                                          .arg(painted.width())
                                                          .arg(painted.height())));
    }
    // The button is measured by its own bounds, as its frame must be whole and not just its text.
    QQuickItem *ok = p.item("dialogclosebutton");
    QVERIFY(window.contains(ok->mapRectToScene(QRectF(0, 0, ok->width(), ok->height()))));
    p.eval("mydialog.close()");
}

// The test class is declared in a source file, so moc's output for it has to be included below.
PENDULUM_TEST_MAIN(AboutTest)
#include "tst_about.moc"
