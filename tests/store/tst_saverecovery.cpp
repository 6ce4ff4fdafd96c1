// SPDX-License-Identifier: GPL-3.0-or-later
// Saves cut short at every file-system call, by an I/O error or by a kill
// (the process ends at that call and no clean-up runs), in each commit form
// of the file layer. Every state a save leaves on disk is started again,
// saved again and cut short again, a few rounds deep. Whatever happened, the
// data that loads is the newest version whose save reported success or that
// an earlier start loaded, or a newer one: never older, never empty, never
// damaged. A successful save keeps the version it replaced as the backup.

#include "platform/FileIo.h"
#include "platform/FileIo_p.h"
#include "store/DocumentReader.h"
#include "store/Store.h"
#include "support_files.h"
#include "tests/SettingScope.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TDateTime FixedNow() {
    return {{2025, 3, 7}, 9, 5, 42};
}

// Sessions along one path before a last uncut one, and how many of them
// may be cut short: enough for two saves that leave a data file and a
// backup, a save cut short, a start that recovers, the first save after it
// cut short, and one more start and save.
constexpr int kRounds = 4;
constexpr int kFaults = 2;

// The data file and its two neighbours.
constexpr std::array<const char*, 3> kNames = {"data.json", "data.json.tmp", "data.json.bak"};

// How a child process that ran a save ended.
enum { ecKilled = 71, ecSaved, ecFailed };

enum TFaultKind { fkNone, fkFail, fkKill };
struct TFault {
    TFaultKind Kind = fkNone;
    int Call = 0; // the file-layer call (from 1) that fails or ends the process
};

enum TOutcome { soSaved, soFailed, soKilled };

// Version v of the data: the currency "v<v>" and three entries that name
// it. Every version below ten has a document of the same length, so a
// state of a later round can look just like one of an earlier round.
void Fill(TStore& store, int version) {
    store.Entries.Clear();
    store.Categories.Clear();
    store.NextId = 1;
    store.Currency = "v" + std::to_string(version);
    for (int i = 1; i <= 3; ++i)
        store.AddEntry(TDate{2025, 3, i}, 100 * version + i, 0, store.Currency + " entry", false);
}

const std::string& DocumentOf(int version) {
    static std::map<int, std::string> documents;
    std::string& document = documents[version];
    if (document.empty()) {
        TStore store("");
        Fill(store, version);
        document = store.BuildDocument(true);
    }
    return document;
}

// The version a loaded store holds: 0 for a fresh, empty store, -1 for
// anything else (damaged, mixed, empty with a version's settings).
int VersionOf(const TStore& store) {
    if (store.EntryCount() == 0 && store.Currency == "\u20AC")
        return 0;
    if (store.Currency.size() < 2 || store.Currency[0] != 'v')
        return -1;
    const int version = std::atoi(store.Currency.c_str() + 1);
    return version > 0 && store.BuildDocument(true) == DocumentOf(version) ? version : -1;
}

// What the data folder holds between two starts of the program, and the
// lowest version a start may load from it.
struct TDiskState {
    std::array<std::optional<std::string>, kNames.size()> Files;
    std::array<size_t, kNames.size()> SameAs{}; // the first name of the same file
    int Floor = 0;
    int Round = 0;     // sessions that led here
    int Faults = 0;    // of them cut short
    std::string Trail; // those sessions' faults, for messages

    // Versions are counted back from this round's, so that a state that
    // only repeats one of an earlier round in newer versions is explored
    // once.
    std::string Key() const {
        std::string key =
            (Floor > 0 ? std::to_string(Round - Floor) : "-") + "," + std::to_string(Faults);
        for (size_t i = 0; i < kNames.size(); ++i)
            key += "|" + std::to_string(SameAs[i]) + (Files[i] ? "+" + Shape(*Files[i]) : "-");
        return key;
    }
    // A file as the start of the newest version it begins: the version
    // counted back and the length.
    std::string Shape(const std::string& content) const {
        for (int version = Round; version > 0; --version) {
            if (DocumentOf(version).compare(0, content.size(), content) == 0)
                return std::to_string(Round - version) + ":" + std::to_string(content.size());
        }
        return content;
    }
};

std::string FaultText(const TFault& fault) {
    if (fault.Kind == fkNone)
        return "saved";
    return (fault.Kind == fkFail ? "failed at call " : "killed at call ") +
           std::to_string(fault.Call);
}

} // namespace

Q_DECLARE_METATYPE(TRenameForm)

class TSaveRecoveryTest : public QObject {
    Q_OBJECT

    TClockScope FClock{FixedNow};

    // Thousands of saves: a folder in memory where there is one, where
    // syncing costs nothing.
    std::unique_ptr<QTemporaryDir> FDir;
    TParallelOptions FParallel; // how every store of the test loads
    bool FInPieces = false;     // whether it parses even small files in pieces
    int FMostPieces = 1;        // the most pieces a file was parsed in

    std::string PathOf(size_t name) const { return FDir->filePath(kNames[name]).toStdString(); }

    // How many pieces the files a load may take are parsed in, so the test
    // can show that it went through the piece parse.
    void CountPieces() {
        for (size_t i = 0; i < kNames.size(); ++i) {
            try {
                if (const std::optional<TDocument> doc = ReadDocument(PathOf(i), FParallel))
                    FMostPieces = std::max(FMostPieces, int(doc->Pieces));
            } catch (const std::exception&) {
                // A missing or unreadable file has no pieces.
            }
        }
    }

    TDiskState Capture() const {
        TDiskState state;
        for (size_t i = 0; i < kNames.size(); ++i) {
            state.Files[i] = ReadTextFile(PathOf(i));
            state.SameAs[i] = i;
            for (size_t j = 0; j < i && state.Files[i]; ++j) {
                if (state.Files[j] && state.SameAs[j] == j && SameFile(PathOf(i), PathOf(j))) {
                    state.SameAs[i] = j;
                    break;
                }
            }
        }
        return state;
    }

    void Restore(const TDiskState& state) const {
        for (size_t i = 0; i < kNames.size(); ++i) {
            ::unlink(PathOf(i).c_str());
            if (!state.Files[i])
                continue;
            if (state.SameAs[i] != i) {
                if (::link(PathOf(state.SameAs[i]).c_str(), PathOf(i).c_str()) != 0)
                    qFatal("cannot link the fixture");
            } else {
                WriteTextFile(PathOf(i), *state.Files[i]);
            }
        }
    }

    // A start of the program: loads the store, returns the version it holds
    // or sets an error text.
    int Start(TStore& store, QString& error) {
        store.Parallel = FParallel;
        try {
            store.Load();
        } catch (const std::exception& e) {
            error = QString("the load raised: ") + e.what();
            return -1;
        }
        if (FInPieces)
            CountPieces();
        const int version = VersionOf(store);
        if (version < 0)
            error = "the loaded data is none of the saved versions";
        return version;
    }

    // The rest of a session after the start: the data of `version`, saved
    // with the fault; `calls` counts the file-layer calls of the save. A
    // failure is ENOSPC for a write, EIO for any other call. A kill is
    // simulated in this process: the hook takes the folder as it is when the
    // process would end (the calls before are done, the page cache keeps
    // what they wrote), lets the save fail, and the folder is put back into
    // that state, undoing any clean-up. With `inChild` the save runs in a
    // child process that the hook really ends.
    TOutcome Session(TStore& store, int version, const TFault& fault, int& calls, bool inChild) {
        Fill(store, version);
        std::atomic<int> counted{0};
        std::optional<TDiskState> killedAt;
        TFileFaultScope faults([&](TFileStep step, const std::string&) {
            const int call = ++counted;
            if (call != fault.Call)
                return 0;
            if (fault.Kind == fkKill && inChild)
                ::_exit(ecKilled);
            if (fault.Kind == fkKill)
                killedAt = Capture();
            return step == fsWrite ? ENOSPC : EIO;
        });
        TOutcome outcome = soSaved;
        if (inChild) {
            const pid_t child = ::fork();
            if (child < 0)
                qFatal("fork failed");
            if (child == 0) {
                try {
                    store.Save();
                } catch (...) {
                    ::_exit(ecFailed);
                }
                ::_exit(ecSaved);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            outcome = WIFEXITED(status) && WEXITSTATUS(status) == ecKilled ? soKilled : soFailed;
        } else {
            try {
                store.Save();
            } catch (const std::exception&) {
                outcome = soFailed;
            }
        }
        calls = counted;
        if (killedAt) {
            Restore(*killedAt);
            outcome = soKilled;
        }
        return outcome;
    }

    // Runs one session from the state and checks the next start. Returns
    // the state it leaves, or nullopt after a failed check.
    std::optional<TDiskState> Branch(const TDiskState& from, const TFault& fault, int& calls) {
        Restore(from);
        QString error;
        TStore store(PathOf(0));
        const int loaded = Start(store, error);
        const int version = from.Round + 1;
        const TOutcome outcome = Session(store, version, fault, calls, false);
        const std::string trail =
            from.Trail + " / v" + std::to_string(version) + " " + FaultText(fault);
        if (fault.Kind == fkKill && outcome != soKilled)
            error = "the save ended before the call";
        if (fault.Kind == fkNone && outcome != soSaved)
            error = "the save failed without a fault";
        TDiskState next = Capture();
        if (fault.Kind == fkKill && from.Round == 0) {
            // The first round's kills once more in a process that really
            // ends: the folder must look the same.
            Restore(from);
            TStore again(PathOf(0));
            again.Parallel = FParallel;
            again.Load();
            int childCalls = 0;
            if (Session(again, version, fault, childCalls, true) != soKilled ||
                Capture().Key() != next.Key())
                error = "a killed process left another state";
            Restore(next);
        }
        next.Round = version;
        next.Faults = from.Faults + (fault.Kind == fkNone ? 0 : 1);
        next.Trail = trail;
        next.Floor = outcome == soSaved ? version : from.Floor;
        if (error.isEmpty() && outcome == soSaved) {
            // The replaced version is the backup, a file of its own, and no
            // temporary file is left.
            TStore backup(PathOf(2));
            backup.Parallel = FParallel;
            backup.Load();
            if (next.Files[1] || next.SameAs[2] != 2 || VersionOf(backup) != loaded)
                error = "the save left a temporary file or a wrong backup";
        }
        TStore restart(PathOf(0));
        const int restarted = error.isEmpty() ? Start(restart, error) : 0;
        if (error.isEmpty() && (restarted < next.Floor || restarted > version))
            error = QString("v%1 loaded, v%2 at least expected").arg(restarted).arg(next.Floor);
        if (!error.isEmpty()) {
            QTest::qFail(qPrintable(QString::fromStdString(trail) + ": " + error), __FILE__,
                         __LINE__);
            return std::nullopt;
        }
        next.Floor = std::max(next.Floor, restarted); // what a start showed counts as saved
        return next;
    }

private slots:
    void init() {
        const QString memory = "/dev/shm";
        FDir = std::make_unique<QTemporaryDir>((QDir(memory).exists() ? memory : QDir::tempPath()) +
                                               "/quorvel-save-XXXXXX");
        QVERIFY(FDir->isValid());
        FParallel = {};
        FInPieces = false;
        FMostPieces = 1;
    }

    void everyCallOfEverySave_data() {
        QTest::addColumn<TRenameForm>("form");
        QTest::addColumn<bool>("inPieces"); // loads parse even small files on several threads
        QTest::newRow("renameat2 no-replace") << rfNoReplace << false;
        QTest::newRow("link + unlink") << rfLink << false;
        QTest::newRow("check + rename") << rfPlain << false;
        QTest::newRow("any form, loaded in pieces") << rfAny << true;
    }
    void everyCallOfEverySave() {
        QFETCH(TRenameForm, form);
        QFETCH(bool, inPieces);
        TRenameFormScope formScope(form);
        if (inPieces) {
            FParallel = {2, 64};
            FInPieces = true;
        }

        // Breadth first over the states saves leave, each state once.
        std::deque<TDiskState> queue;
        queue.push_back(Capture());
        std::set<std::string> seen = {queue.front().Key()};
        const auto follow = [&](const std::optional<TDiskState>& next) {
            if (next && next->Round <= kRounds && seen.insert(next->Key()).second)
                queue.push_back(*next);
            return next.has_value();
        };
        while (!queue.empty()) {
            const TDiskState state = queue.front();
            queue.pop_front();
            int calls = 0;
            if (!follow(Branch(state, {}, calls)))
                return;
            if (state.Round == kRounds || state.Faults == kFaults)
                continue;
            const int count = calls;
            for (const TFaultKind kind : {fkFail, fkKill}) {
                for (int call = 1; call <= count; ++call) {
                    if (!follow(Branch(state, {kind, call}, calls)))
                        return;
                }
            }
        }
        QVERIFY(seen.size() > 1);
        if (inPieces)
            QVERIFY(FMostPieces > 1);
    }
};

QTEST_APPLESS_MAIN(TSaveRecoveryTest)
#include "tst_saverecovery.moc"
