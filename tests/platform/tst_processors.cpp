// SPDX-License-Identifier: GPL-3.0-or-later
// How many processors the process may use: the affinity mask and the cgroup
// v2 CPU quota both limit it.

#include "platform/Processors.h"

#include <QtTest>

#include <sched.h>

class TProcessorsTest : public QObject {
    Q_OBJECT

private slots:
    void cpuMaxText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("processors");
        QTest::newRow("no quota") << QByteArray("max 100000\n") << 0;
        QTest::newRow("two processors") << QByteArray("200000 100000\n") << 2;
        QTest::newRow("part of one is one") << QByteArray("50000 100000\n") << 1;
        QTest::newRow("a part more rounds up") << QByteArray("150000 100000") << 2;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("quota alone") << QByteArray("200000\n") << 0;
        QTest::newRow("zero period") << QByteArray("200000 0\n") << 0;
        QTest::newRow("negative quota") << QByteArray("-1 100000\n") << 0;
        QTest::newRow("text after the period") << QByteArray("200000 100000 x\n") << 0;
        QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999 1\n") << 0;
        QTest::newRow("huge quota") << QByteArray("18446744073709551615 1\n") << INT32_MAX;
    }
    void cpuMaxText() {
        QFETCH(QByteArray, text);
        QFETCH(int, processors);
        QCOMPARE(ProcessorsOfCpuMax(text.toStdString()), processors);
    }

    // A process bound to one processor (taskset -c 0) must not start a
    // thread per processor of the machine.
    void affinityLimitsTheCount() {
        cpu_set_t all;
        QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
        int first = 0;
        while (!CPU_ISSET(first, &all))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        const int usable = UsableProcessors();
        const int workers = WorkerThreadCount();
        QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
        QCOMPARE(usable, 1);
        QCOMPARE(workers, 1);
    }
};

QTEST_APPLESS_MAIN(TProcessorsTest)
#include "tst_processors.moc"
