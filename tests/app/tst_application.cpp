// SPDX-License-Identifier: GPL-3.0-or-later
// The last-resort handler at the event loop's boundary: whatever escapes an
// event handler is shown in an error box once the event is over, and the
// program goes on. Runs under the program's own application object.

#include "MainFormTestSupport.h"
#include "app/Application.h"
#include "app/MainForm.h"
#include "app/MainForm_p.h"
#include "controls/Button.h"
#include "controls/TextLabel.h"
#include "controls/ToastBar.h"
#include "dialogs/ThemedDialog.h"
#include "platform/FileIo_p.h"
#include "tests/DialogAnswers.h"
#include "tests/controls/ControlTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <new>
#include <stdexcept>

using namespace controltest;

namespace {

enum TThrow { thNothing, thRuntimeError, thBadAlloc, thInteger };

// A widget whose mouse press fails in the way it is told to.
class TFailingWidget : public QWidget {
public:
    TThrow Throw = thNothing;
    int Presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        switch (Throw) {
        case thRuntimeError:
            throw std::runtime_error("The disk went away");
        case thBadAlloc:
            throw std::bad_alloc();
        case thInteger:
            throw 42;
        case thNothing:
            break;
        }
        ++Presses;
    }
};

// The texts of the next themed box, which is then closed with OK.
QString* AnswerNextBox() {
    auto* shown = new QString();
    WhenModal<TThemedDialog>([shown](TThemedDialog* box) {
        for (const TTextLabel* label : box->findChildren<TTextLabel*>())
            *shown += label->Caption() + "|";
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(TThrow)

class TestApplication : public QObject {
    Q_OBJECT

    TWindowTestScope FScope;

private slots:
    void init() { StartWindowTest(); }

    void failureInAnEventShowsABoxAndTheProgramGoesOn_data() {
        QTest::addColumn<TThrow>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("an error with a message") << thRuntimeError << "The disk went away";
        QTest::newRow("out of memory")
            << thBadAlloc << "There was not enough memory to finish this.";
        QTest::newRow("something that is no error class")
            << thInteger << "The last action could not be finished. What was saved before is kept.";
    }
    void failureInAnEventShowsABoxAndTheProgramGoesOn() {
        QFETCH(TThrow, kind);
        QFETCH(QString, text);
        TFailingWidget widget;
        widget.resize(100, 100);
        ShowOffscreen(widget);
        widget.Throw = kind;
        QTest::mouseClick(&widget, Qt::LeftButton);
        // A second failure before the box is up adds no box of its own.
        QTest::mouseClick(&widget, Qt::LeftButton);
        std::unique_ptr<QString> shown(AnswerNextBox());
        QTRY_COMPARE(*shown, "Something went wrong|" + text + "|");
        QVERIFY(!QApplication::activeModalWidget());

        widget.Throw = thNothing;
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(widget.Presses, 1);
        // After the box, a new failure is shown again.
        widget.Throw = kind;
        QTest::mouseClick(&widget, Qt::LeftButton);
        shown.reset(AnswerNextBox());
        QTRY_COMPARE(*shown, "Something went wrong|" + text + "|");
    }

    // An exception no command expects, thrown from inside the CSV export
    // through the file layer's fault hook: the box, no file, no toast, and
    // the window goes on (the same export then succeeds).
    void failureInsideACommandLeavesTheWindowUsable() {
        WriteAccountFile();
        TMainForm form(DataPath().toStdString());
        form.resize(1180, 760);
        ShowOffscreen(form);
        SubmitSignIn(form, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
        QVERIFY(form.SignedIn());
        const QByteArray data = ReadAll(DataPath());
        QTemporaryDir folder;
        const QString path = folder.filePath("export.csv");
        const TFileDialogScope answer(
            [path](TFileDialogMode, const TFileQuestion&) { return path; });
        auto* exportButton = Part<TModernButton>(form, mainparts::kExportButton);
        auto* toast = Part<TToastBar>(form, mainparts::kToast);
        const QString toastBefore = toast->Text();
        {
            const TFileFaultScope faults([](TFileStep step, const std::string&) -> int {
                if (step == fsCreate)
                    throw 42;
                return 0;
            });
            QTest::mouseClick(exportButton, Qt::LeftButton);
            std::unique_ptr<QString> shown(AnswerNextBox());
            QTRY_VERIFY(!shown->isEmpty());
            QCOMPARE(*shown, QString("Something went wrong|The last action could not be finished. "
                                     "What was saved before is kept.|"));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(toast->Text(), toastBefore);
        QCOMPARE(ReadAll(DataPath()), data);
        QVERIFY(form.SignedIn());

        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(toast->Text(), QString("2 expenses exported"));
        QVERIFY(QFile::exists(path));
    }
};

// QTEST_MAIN, with the program's own application object.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
