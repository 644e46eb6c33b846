// The moment of inertia of the cross and the angular acceleration that the
// hanging loads give it.
#include "pendulum.h"

namespace {
// Relative agreement to seven significant figures.
bool sameTo7(double seen, double expected)
{
    return qAbs(seen - expected) <= 5e-7 * qAbs(expected);
}
} // namespace

class DynamicsTest : public PendulumTest
{
    Q_OBJECT
  private slots:
    void init();
    void model_data();
    void model();
    void workedExample();
    void noLoadGivesExactlyZero();
    void sliderValueIsUsedUnrounded();

  private:
    void hangDirectly(int loads);
};

void DynamicsTest::init()
{
    PendulumTest::init();
    p.takeOverTimers();
}

void DynamicsTest::hangDirectly(int loads)
{
    for (int i = 0; i < loads; ++i)
        p.dragLoadTo(i, QPointF(150, 300));
    QCOMPARE(p.number("getTotalMass()"), 0.05 * loads);
}

void DynamicsTest::model_data()
{
    QTest::addColumn<double>("slider");
    QTest::addColumn<int>("loads");
    QTest::addColumn<double>("inertia");
    QTest::addColumn<double>("epsilon");
    // The moments of inertia to seven figures (0.0188212, 0.0433101 and
    // 0.0962612 to six).
    QTest::newRow("21, one load") << 21.0 << 1 << 0.01882116667 << 1.8008339;
    QTest::newRow("21, five loads") << 21.0 << 5 << 0.01882116667 << 8.5639815;
    QTest::newRow("50, one load") << 50.0 << 1 << 0.04331005556 << 0.7883126;
    QTest::newRow("50, five loads") << 50.0 << 5 << 0.04331005556 << 3.8548285;
    QTest::newRow("87, one load") << 87.0 << 1 << 0.09626116667 << 0.3557804;
    QTest::newRow("87, five loads") << 87.0 << 5 << 0.09626116667 << 1.7610191;
}

void DynamicsTest::model()
{
    QFETCH(double, slider);
    QFETCH(int, loads);
    QFETCH(double, inertia);
    QFETCH(double, epsilon);
    p.eval(QStringLiteral("cylinderposition.setValue(%1)").arg(slider));
    hangDirectly(loads);
    QVERIFY2(sameTo7(p.number("getInertialMoment()"), inertia),
             qPrintable(QString::number(p.number("getInertialMoment()"), 'g', 10)));
    const double e = p.number("mainTimer.getEpsilon()");
    QVERIFY2(sameTo7(e, epsilon), qPrintable(QString::number(e, 'g', 10)));
    QCOMPARE(p.number("mainTimer.epsilon"), e);
    QCOMPARE(p.number("mainTimer.m_0"), 0.05 * loads);
    QCOMPARE(p.number("mainTimer.im"), p.number("getInertialMoment()"));
}

void DynamicsTest::workedExample()
{
    hangDirectly(1);
    const double e = p.number("mainTimer.getEpsilon()");
    QVERIFY(sameTo7(e, 0.7883126));
    QVERIFY(sameTo7(p.number("mainTimer.r"), 0.07));
    QCOMPARE(p.number("mainTimer.g"), 9.81);
    // The load falls with the linear acceleration epsilon times the radius.
    QVERIFY(sameTo7(e * p.number("mainTimer.r"), 0.0551819));
    // The state of the run does not matter.
    QVERIFY(!p.truth("mainTimer.running"));
}

void DynamicsTest::noLoadGivesExactlyZero()
{
    QCOMPARE(p.number("mainTimer.getEpsilon()"), 0.0);
    QCOMPARE(p.number("mainTimer.m_0"), 0.0);
    QVERIFY(sameTo7(p.number("mainTimer.im"), 0.04331005556));
    QVERIFY(sameTo7(p.number("mainTimer.r"), 0.07));
}

void DynamicsTest::sliderValueIsUsedUnrounded()
{
    p.eval("cylinderposition.setValue(50.6)");
    QCOMPARE(p.number("pendulum.cylX"), 50.0);
    hangDirectly(1);
    // d = 62.6 px, from the slider, not the 50 px the cross is drawn with.
    QVERIFY(sameTo7(p.number("getInertialMoment()"), 0.04397458889));
    QVERIFY(sameTo7(p.number("mainTimer.getEpsilon()"), 0.7764658348));
}

PENDULUM_TEST_MAIN(DynamicsTest)
#include "tst_dynamics.moc"
