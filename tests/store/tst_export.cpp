// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Store.h"
#include "tests/SettingScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

const char* const kOwnFileMessage = "Choose another file name than the app's own data file.";

// QString converts from and to std::string as UTF-8, so non-ASCII names survive the round trip.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

// A file that cannot be opened reads as an empty array, the same as an empty file, so tests that
// care whether a file exists check that separately.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Truncate drops any older content; comparing the byte count catches a short write.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Short JSON builders for the merge table.
QByteArray Cat(int id, const char* type, const char* name, const char* icon = "food",
               const char* color = "#F97316") {
    // The texts go into the JSON unescaped, so callers pass names without quotes or backslashes;
    // icon and colour default to a food look.
    return QStringLiteral(R"({"id":%1,"type":"%2","name":"%3","icon":"%4","color":"%5"})")
        .arg(id)
        .arg(type, name, icon, color)
        .toUtf8();
}

// Each arg call fills the lowest remaining placeholders: id fills %1, type and date %2 and %3,
// amount %4, category %5, and description and created %6 and %7.
QByteArray Ent(int id, const char* type, const char* date, qint64 amount, int category,
               const char* description, const char* created = "2025-01-02") {
    return QStringLiteral(
               R"({"id":%1,"type":"%2","date":"%3","amount":%4,"category":%5,"description":"%6","created":"%7"})")
        .arg(id)
        .arg(type, date)
        .arg(amount)
        .arg(category)
        .arg(description, created)
        .toUtf8();
}

// Builds a compact document with only nextId, categories, expenses and, when given, budgets;
// Doc({}, {}) gives {"nextId":1,"categories":[],"expenses":[]}.
QByteArray Doc(const QList<QByteArray>& categories, const QList<QByteArray>& entries,
               int nextId = 1, const QByteArray& budgets = {}) {
    QByteArray doc = "{\"nextId\":" + QByteArray::number(nextId) + ",\"categories\":[";
    doc += categories.join(',');
    doc += "],\"expenses\":[";
    doc += entries.join(',');
    doc += "]";
    if (!budgets.isEmpty())
        doc += ",\"budgets\":" + budgets;
    doc += "}";
    return doc;
}

// The budgets of a store by category name ("total" for the total), sorted.
QStringList BudgetsByName(const TStore& store) {
    QStringList lines;
    // Each key is either kTotalBudget or an id looked up with FindCategory, whose result is used
    // unchecked, so every other id must name a category of the store.
    for (const auto& [id, amount] : store.Budgets) {
        const TCategory* category = store.FindCategory(id);
        lines << QStringLiteral("%1=%2")
                     .arg(id == kTotalBudget ? QStringLiteral("total") : Q(category->Name))
                     .arg(amount);
    }
    // Sorting frees the list from the order Budgets keeps; capitals sort first, so "Car" comes
    // before "food" and "total".
    lines.sort();
    return lines;
}

// Zero-padded, so TDate{2025, 3, 1} gives "2025-03-01", the form the dates in Ent use.
QString DayText(const TDate& d) {
    return QStringLiteral("%1-%2-%3")
        .arg(d.Year, 4, 10, QChar('0'))
        .arg(d.Month, 2, 10, QChar('0'))
        .arg(d.Day, 2, 10, QChar('0'));
}

// The categories and then the entries of a store, in list order, in a form
// that names categories instead of ids (ids differ from store to store).
QStringList Contents(const TStore& store) {
    // Ids and creation times are left out, so two stores compare equal when they hold the same
    // categories and entries in the same order.
    QStringList lines;
    // A category line reads, for example, "cat E Food food #F97316".
    for (const TCategory& c : store.Categories)
        lines << QStringLiteral("cat %1 %2 %3 %4")
                     .arg(c.IsIncome ? "I" : "E", Q(c.Name), Q(c.Icon), Q(c.Color));
    for (const TExpense& e : store.Entries) {
        // Category id 0 and ids the store does not know both print as "-", as in E 2025-03-02 99 -
        // "Bus".
        const TCategory* category = e.CategoryId != 0 ? store.FindCategory(e.CategoryId) : nullptr;
        lines << QStringLiteral("%1 %2 %3 %4 \"%5\"")
                     .arg(e.IsIncome ? "I" : "E", DayText(e.Date))
                     .arg(e.Amount)
                     .arg(category ? Q(category->Name) : QStringLiteral("-"), Q(e.Description));
    }
    return lines;
}

} // namespace

// All tests share the one temporary folder FDir and give every file its own name, so no test reads
// another's files.
class TestExport : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    QString PathOf(const QString& name) const { return FDir.filePath(name); }

    // A store loaded from a document written to a file of that name.
    std::unique_ptr<TStore> StoreOf(const QString& name, const QByteArray& json) {
        // The store's file name is the written file, so a later Save goes back to that file.
        WriteBytes(PathOf(name), json);
        auto store = std::make_unique<TStore>(S(PathOf(name)));
        store->Load();
        return store;
    }

    // A saved store with both kinds of entries, an account and settings.
    std::unique_ptr<TStore> SavedStore(const QString& name) {
        // Holds four entries in two categories: two identical Lunch expenses, an uncategorized Bus
        // and a Salary income. It also holds an account and settings that an export must leave
        // out; later tests count on these four entries and two categories.
        auto store = std::make_unique<TStore>(S(PathOf(name)));
        const TCategory& food = store->AddCategory("Food", "food", "#F97316", false);
        const TCategory& salary = store->AddCategory("Salary", "work", "#10B981", true);
        store->AddEntry(TDate{2025, 3, 1}, 1250, food.Id, "Lunch", false);
        store->AddEntry(TDate{2025, 3, 1}, 1250, food.Id, "Lunch", false);
        store->AddEntry(TDate{2025, 3, 2}, 99, 0, "Bus", false);
        store->AddEntry(TDate{2025, 3, 31}, 250000, salary.Id, "March", true);
        store->AdminUser = "admin";
        store->Salt = "00112233";
        store->Hash = "aabbccdd";
        store->Iterations = 300000;
        store->Language = "sq";
        store->Currency = "Lek";
        store->Dark = false;
        store->IncomeDefaults = true;
        store->HighContrast = true;
        store->Save();
        return store;
    }

private slots:
    // Every test writes into FDir, so a folder that could not be made stops the run at once.
    void initTestCase() { QVERIFY(FDir.isValid()); }

    // ------------------------------------------------------------ export

    void exportWritesThePrivateExportDocument() {
        // The pinned clock fixes the stamp checked below, which shows hours and minutes and no
        // seconds.
        const TClockScope clock([] { return TDateTime{{2025, 3, 7}, 9, 5, 41}; });
        auto store = SavedStore("doc-data.json");
        const QString target = PathOf("doc-export.json");
        // An older export at the target must be replaced as a whole.
        WriteBytes(target, "an older export");
        store->ExportTo(S(target));

        const QByteArray text = ReadBytes(target);
        QVERIFY(text.contains("\"exported\": \"2025-03-07 09:05\""));
        QVERIFY(text.contains("\"currency\": \"Lek\""));
        // Neither the account, the personal settings nor the old file's text may reach the export.
        for (const char* personal : {"\"admin\"", "\"language\"", "\"dark\"", "\"incomeDefaults\"",
                                     "\"highContrast\"", "aabbccdd", "an older export"})
            QVERIFY2(!text.contains(personal), personal);
        // No backup or temporary file may be left beside the target.
        QVERIFY(!QFile::exists(target + ".bak"));
        QVERIFY(!QFile::exists(target + ".tmp"));
        struct stat info {};
        QCOMPARE(::stat(S(target).c_str(), &info), 0);
        // Only the owner may read or write the exported file.
        QCOMPARE(int(info.st_mode & 0777), 0600);
    }

    // Merging the export into the store it came from finds a twin for every entry, both Lunch
    // entries included, so all four are skipped and no category is made.
    void exportThenMergeBackSkipsEverything() {
        auto store = SavedStore("back-data.json");
        const QStringList before = Contents(*store);
        const QString target = PathOf("back-export.json");
        store->ExportTo(S(target));

        TStore file(S(target));
        file.Load();
        const TImportCounts counts = store->ImportFrom(file, false);
        QCOMPARE(counts.Imported, 0);
        QCOMPARE(counts.Skipped, 4);
        QCOMPARE(counts.Created, 0);
        QCOMPARE(Contents(*store), before);
    }

    void mergingTheOwnDataFileSkipsEverything() {
        auto store = SavedStore("own-data.json");
        // A hand-edited file: an entry whose category no longer exists, and a
        // description with spaces around it.
        store->AddEntry(TDate{2025, 4, 1}, 5, 0, "x", false).CategoryId = 777;
        store->AddEntry(TDate{2025, 4, 1}, 6, 0, "x", false).Description = "  padded ";
        store->Save();
        const QStringList before = Contents(*store);

        // A second store loaded from the store's own data file serves as the source.
        TStore file(store->FileName);
        file.Load();
        const TImportCounts counts = store->ImportFrom(file, false);
        QCOMPARE(counts.Imported, 0);
        // Skipped equals the entry count, here six, so the entry with the vanished category and
        // the padded description also find their twins.
        QCOMPARE(counts.Skipped, store->EntryCount());
        QCOMPARE(counts.Created, 0);
        QCOMPARE(Contents(*store), before);
    }

    // The data file and its neighbours (the backup, a save's temporary file,
    // the lock) are never an export's target, however they are named.
    void exportTarget_data() {
        // kind says how the target names the file, neighbour is a suffix added to the data path,
        // saved says whether the store was saved first, and refused says whether ExportTo must
        // reject the target.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same path") << "same"
                                   << "" << true << true;
        QTest::newRow("same path before the first save") << "same"
                                                         << "" << false << true;
        QTest::newRow("relative path") << "relative"
                                       << "" << true << true;
        QTest::newRow("dot segments") << "dots"
                                      << "" << true << true;
        QTest::newRow("repeated slashes") << "slashes"
                                          << "" << true << true;
        QTest::newRow("symbolic link to the file") << "symlink"
                                                   << "" << true << true;
        QTest::newRow("hard link to the file") << "hardlink"
                                               << "" << true << true;
        QTest::newRow("through a linked folder") << "folderlink"
                                                 << "" << true << true;
        QTest::newRow("linked folder before the first save") << "folderlink"
                                                             << "" << false << true;
        QTest::newRow("backup by path") << "same"
                                        << ".bak" << true << true;
        QTest::newRow("symbolic link to the backup") << "symlink"
                                                     << ".bak" << true << true;
        QTest::newRow("hard link to the backup") << "hardlink"
                                                 << ".bak" << true << true;
        QTest::newRow("backup before the first save") << "same"
                                                      << ".bak" << false << true;
        QTest::newRow("temporary file by path") << "same"
                                                << ".tmp" << true << true;
        QTest::newRow("symbolic link to the temporary file") << "symlink"
                                                             << ".tmp" << true << true;
        QTest::newRow("hard link to the temporary file") << "hardlink"
                                                         << ".tmp" << true << true;
        QTest::newRow("lock by path") << "same"
                                      << ".lock" << true << true;
        QTest::newRow("hard link to the lock") << "hardlink"
                                               << ".lock" << true << true;
        // The export's own temporary file is a hidden one of its own: a file
        // the user keeps beside the target, even a second name of the data
        // file, is left alone.
        QTest::newRow("target's .tmp a hard link to the data file") << "tmplink"
                                                                    << "" << true << false;
        QTest::newRow("other letter case is another file") << "case"
                                                           << "" << true << false;
        QTest::newRow("neighbour file") << "other"
                                        << "" << true << false;
    }
    void exportTarget() {
        QFETCH(QString, kind);
        QFETCH(QString, neighbour);
        QFETCH(bool, saved);
        QFETCH(bool, refused);

        // Each row works in a folder of its own named after its data tag, with a sub folder for
        // the links and the relative path.
        const QString folder = PathOf(QStringLiteral("target-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder + "/sub"));
        const QString dataPath = folder + "/data.json";
        TStore store(S(dataPath));
        store.AddEntry(TDate{2025, 3, 1}, 1250, 0, "Lunch", false);
        // Two saves make the first version the backup, and a .tmp and a .lock are written by hand,
        // so all four files exist; the unsaved rows have none of them.
        if (saved) {
            store.Save();
            store.AddEntry(TDate{2025, 3, 2}, 300, 0, "Bus", false);
            store.Save(); // the first version is now the backup
            WriteBytes(dataPath + ".tmp", "left by a save cut short");
            WriteBytes(dataPath + ".lock", "");
        }
        const QStringList files = {dataPath, dataPath + ".bak", dataPath + ".tmp",
                                   dataPath + ".lock"};
        // Records each of the four files as its bytes in hex or as "missing", to show the export
        // changed none of them, refused or not.
        const auto snapshot = [&files] {
            QStringList state;
            for (const QString& file : files)
                state << (QFileInfo::exists(file) ? QString::fromLatin1(ReadBytes(file).toHex())
                                                  : QStringLiteral("missing"));
            return state;
        };
        const QStringList before = snapshot();

        const QString named = dataPath + neighbour;
        QString target;
        // The relative row changes the current folder, so it is put back right after the export.
        const QString savedCwd = QDir::currentPath();
        if (kind == "same") {
            target = named;
        } else if (kind == "relative") {
            QVERIFY(QDir::setCurrent(folder + "/sub"));
            target = "../data.json";
        } else if (kind == "dots") {
            target = folder + "/sub/./../data.json";
        } else if (kind == "slashes") {
            target = folder + "//data.json";
        } else if (kind == "symlink") {
            target = folder + "/sub/link.json";
            QCOMPARE(::symlink(S(named).c_str(), S(target).c_str()), 0);
        } else if (kind == "hardlink") {
            target = folder + "/sub/hard.json";
            QCOMPARE(::link(S(named).c_str(), S(target).c_str()), 0);
        } else if (kind == "folderlink") {
            QCOMPARE(::symlink(S(folder).c_str(), S(folder + "/sub/up").c_str()), 0);
            target = folder + "/sub/up/data.json";
        } else if (kind == "tmplink") {
            target = folder + "/sub/out.json";
            QCOMPARE(::link(S(dataPath).c_str(), S(target + ".tmp").c_str()), 0);
        } else if (kind == "case") {
            target = folder + "/Data.JSON";
        } else {
            target = folder + "/data.json.export";
        }
        // Resolved against the current folder at this point, so the relative row's "../data.json"
        // points at the data file itself.
        const QString targetPath = QDir::current().absoluteFilePath(target);
        const QByteArray targetBefore = ReadBytes(targetPath);
        const bool targetExisted = QFileInfo::exists(targetPath);

        QString error;
        try {
            store.ExportTo(S(target));
        } catch (const EStoreError& e) {
            error = Q(e.what());
        }
        QDir::setCurrent(savedCwd);

        QCOMPARE(snapshot(), before);
        if (refused) {
            QCOMPARE(error, QString(kOwnFileMessage));
            // A refused export must neither create the target nor change it.
            QCOMPARE(QFileInfo::exists(targetPath), targetExisted);
            QCOMPARE(ReadBytes(targetPath), targetBefore);
        } else {
            QCOMPARE(error, QString());
            QVERIFY(ReadBytes(targetPath).contains("\"exported\""));
            // The user's out.json.tmp is a hard link to the data file and must still hold the data
            // file's content, so the export put its temporary file elsewhere.
            if (kind == "tmplink")
                QCOMPARE(ReadBytes(targetPath + ".tmp"), ReadBytes(dataPath));
        }
        // No hidden file matching .*.tmp may be left in the sub folder, whether or not the export
        // was refused.
        QCOMPARE(QDir(folder + "/sub").entryList(QStringList{".*.tmp"}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    // An export never creates folders, and a failed one leaves nothing
    // behind: no temporary file, no half-written target.
    void exportNeedsAnExistingFolderAndLeavesNothingWhenItFails() {
        auto store = SavedStore("folder-data.json");
        const QString missing = PathOf("no-such-folder/export.json");
        // Writing into a folder that does not exist throws a system_error, and the folder is not
        // made.
        QVERIFY_THROWS_EXCEPTION(std::system_error, store->ExportTo(S(missing)));
        QVERIFY(!QFileInfo::exists(PathOf("no-such-folder")));

        const QString folder = PathOf("failing-export");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + "/export.json";
        WriteBytes(target, "the user's older export");
        // The fault hook fails only the fsSyncFile step, with EIO, and returns 0 for every other
        // step, so the export breaks at that step alone.
        const TFileFaultScope fault(
            [](TFileStep step, const std::string&) { return step == fsSyncFile ? EIO : 0; });
        QVERIFY_THROWS_EXCEPTION(std::system_error, store->ExportTo(S(target)));
        // The older export is left as it was, and the folder holds no other file, hidden ones
        // included.
        QCOMPARE(ReadBytes(target), QByteArray("the user's older export"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"export.json"});
    }

    // ------------------------------------------------------------ merge

    void merge_data() {
        // storeJson and fileJson are loaded into two stores, one is merged into the other without
        // replacing, and the counts and resulting contents are compared.
        QTest::addColumn<QByteArray>("storeJson");
        QTest::addColumn<QByteArray>("fileJson");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("created");
        QTest::addColumn<QStringList>("after");

        // The store's Food has id 3 and Lunch uses it; the file rows use other ids, so matches go
        // by category name.
        const QByteArray food = Cat(3, "expense", "Food");
        const QByteArray lunch = Ent(4, "expense", "2025-03-01", 1250, 3, "Lunch");
        const QByteArray storeWithLunch = Doc({food}, {lunch});
        const QString catFood = "cat E Food food #F97316";
        const QString lunchLine = "E 2025-03-01 1250 Food \"Lunch\"";

        // Food is created (created 1) and both entries come in; Tip has category 0 and so prints
        // as "-".
        QTest::newRow("into an empty store")
            << Doc({}, {}) << Doc({food}, {lunch, Ent(5, "income", "2025-03-02", 7, 0, "Tip")}) << 2
            << 0 << 1 << QStringList{catFood, lunchLine, "I 2025-03-02 7 - \"Tip\""};
        // The file's Food has id 8 yet matches the store's Food by name, so its Lunch is a twin.
        QTest::newRow("identical entry skipped")
            << storeWithLunch
            << Doc({Cat(8, "expense", "Food")}, {Ent(9, "expense", "2025-03-01", 1250, 8, "Lunch")})
            << 0 << 1 << 0 << QStringList{catFood, lunchLine};
        // The second Bus is a twin of the first, which came in from the same file just before.
        QTest::newRow("duplicates within one file: one imported, one skipped")
            << Doc({}, {})
            << Doc({}, {Ent(1, "expense", "2025-03-01", 5, 0, "Bus"),
                        Ent(2, "expense", "2025-03-01", 5, 0, "Bus")})
            << 1 << 1 << 0 << QStringList{"E 2025-03-01 5 - \"Bus\""};
        // Descriptions compare with letter case, so "lunch" is a new entry.
        QTest::newRow("description in other letter case imported")
            << storeWithLunch << Doc({food}, {Ent(9, "expense", "2025-03-01", 1250, 3, "lunch")})
            << 1 << 0 << 0 << QStringList{catFood, lunchLine, "E 2025-03-01 1250 Food \"lunch\""};
        // Amounts compare exactly, so 1251 and 1249 are no twins of 1250.
        QTest::newRow("amount one hundredth more imported")
            << storeWithLunch << Doc({food}, {Ent(9, "expense", "2025-03-01", 1251, 3, "Lunch")})
            << 1 << 0 << 0 << QStringList{catFood, lunchLine, "E 2025-03-01 1251 Food \"Lunch\""};
        QTest::newRow("amount one hundredth less imported")
            << storeWithLunch << Doc({food}, {Ent(9, "expense", "2025-03-01", 1249, 3, "Lunch")})
            << 1 << 0 << 0 << QStringList{catFood, lunchLine, "E 2025-03-01 1249 Food \"Lunch\""};
        QTest::newRow("another day imported")
            << storeWithLunch << Doc({food}, {Ent(9, "expense", "2025-03-02", 1250, 3, "Lunch")})
            << 1 << 0 << 0 << QStringList{catFood, lunchLine, "E 2025-03-02 1250 Food \"Lunch\""};
        // The type is part of the match, so the same Gift as income comes in beside the expense.
        QTest::newRow("income is no twin of an expense")
            << Doc({}, {Ent(4, "expense", "2025-03-01", 500, 0, "Gift")})
            << Doc({}, {Ent(9, "income", "2025-03-01", 500, 0, "Gift")}) << 1 << 0 << 0
            << QStringList{"E 2025-03-01 500 - \"Gift\"", "I 2025-03-01 500 - \"Gift\""};
        // " fOOD " matches Food once trimmed and with case ignored, and the store's icon and
        // colour stay. The first entry is a twin, and Snack lands in the store's Food.
        QTest::newRow("category name matched ignoring case keeps the store's look")
            << storeWithLunch
            << Doc({Cat(1, "expense", "  fOOD ", "car", "#000000")},
                   {Ent(2, "expense", "2025-03-01", 1250, 1, "Lunch"),
                    Ent(3, "expense", "2025-03-05", 300, 1, "Snack")})
            << 1 << 1 << 0 << QStringList{catFood, lunchLine, "E 2025-03-05 300 Food \"Snack\""};
        // Categories match only within their type, so an income Food is created beside the expense
        // Food.
        QTest::newRow("income category Food does not match expense category Food")
            << storeWithLunch
            << Doc({Cat(1, "income", "Food", "gift", "#10B981")},
                   {Ent(2, "income", "2025-03-01", 1250, 1, "Lunch")})
            << 1 << 0 << 1
            << QStringList{catFood, "cat I Food gift #10B981", lunchLine,
                           "I 2025-03-01 1250 Food \"Lunch\""};
        // Both names trim to "rent" and fold into one created category, which takes the second
        // one's name and look; both entries map to it, so the second March is a twin.
        QTest::newRow("two same-named categories of the file create one")
            << Doc({}, {})
            << Doc({Cat(1, "expense", "Rent", "home", "#111111"),
                    Cat(2, "expense", " rent", "bills", "#222222")},
                   {Ent(3, "expense", "2025-03-01", 80000, 1, "March"),
                    Ent(4, "expense", "2025-03-01", 80000, 2, "March")})
            << 1 << 1 << 1
            << QStringList{"cat E rent bills #222222", "E 2025-03-01 80000 rent \"March\""};
        // The entry names category 3, but the file has no category 3, so it comes in uncategorized
        // and is no twin of the Food Lunch.
        QTest::newRow("category missing from the file: imported uncategorized")
            << storeWithLunch << Doc({}, {Ent(9, "expense", "2025-03-01", 1250, 3, "Lunch")}) << 1
            << 0 << 0 << QStringList{catFood, lunchLine, "E 2025-03-01 1250 - \"Lunch\""};
        // With its category missing, the file entry counts as uncategorized and so is a twin of
        // the store's uncategorized Lunch.
        QTest::newRow("category missing from the file: skipped against an uncategorized twin")
            << Doc({food}, {Ent(4, "expense", "2025-03-01", 1250, 0, "Lunch")})
            << Doc({}, {Ent(9, "expense", "2025-03-01", 1250, 42, "Lunch")}) << 0 << 1 << 0
            << QStringList{catFood, "E 2025-03-01 1250 - \"Lunch\""};
        // The store's entry names a category 77 that does not exist, and counts as uncategorized
        // when twins are sought.
        QTest::newRow("store entry of a vanished category is an uncategorized twin")
            << Doc({food}, {Ent(4, "expense", "2025-03-01", 1250, 77, "Lunch")})
            << Doc({}, {Ent(9, "expense", "2025-03-01", 1250, 0, "Lunch")}) << 0 << 1 << 0
            << QStringList{catFood, "E 2025-03-01 1250 - \"Lunch\""};
        // Entries are compared after their category is mapped into the store: 7 becomes the
        // store's Food, giving a twin, while 8 makes a new Travel whose Lunch comes in.
        QTest::newRow("file category mapped before the twin test")
            << storeWithLunch
            << Doc({Cat(7, "expense", "Food"), Cat(8, "expense", "Travel", "car", "#0EA5E9")},
                   {Ent(9, "expense", "2025-03-01", 1250, 7, "Lunch"),
                    Ent(10, "expense", "2025-03-01", 1250, 8, "Lunch")})
            << 1 << 1 << 1
            << QStringList{catFood, "cat E Travel car #0EA5E9", lunchLine,
                           "E 2025-03-01 1250 Travel \"Lunch\""};
        // Descriptions are trimmed before the comparison and when stored: "  Lunch " is a twin, "
        // Tea" comes in as "Tea", and "Tea  " is then its twin.
        QTest::newRow("description with spaces around is its trimmed twin")
            << storeWithLunch
            << Doc({food}, {Ent(9, "expense", "2025-03-01", 1250, 3, "  Lunch "),
                            Ent(10, "expense", "2025-03-09", 1, 3, " Tea"),
                            Ent(11, "expense", "2025-03-09", 1, 3, "Tea  ")})
            << 1 << 2 << 0 << QStringList{catFood, lunchLine, "E 2025-03-09 1 Food \"Tea\""};
        // A category with only a name loads as an expense with icon "other" and an empty colour,
        // and is created; the entry without a category stays uncategorized and does not join it.
        QTest::newRow("category without an id does not capture uncategorized entries")
            << Doc({}, {})
            << QByteArray(R"({"categories":[{"name":"Gifts"}],)"
                          R"("expenses":[{"date":"2025-03-01","amount":5,"description":"Pen"}]})")
            << 1 << 0 << 1 << QStringList{"cat E Gifts other ", "E 2025-03-01 5 - \"Pen\""};
    }
    // Both documents go through a file and Load, so the merge sees what loading makes of them.
    void merge() {
        QFETCH(QByteArray, storeJson);
        QFETCH(QByteArray, fileJson);
        QFETCH(int, imported);
        QFETCH(int, skipped);
        QFETCH(int, created);
        QFETCH(QStringList, after);

        auto store = StoreOf("merge-store.json", storeJson);
        auto file = StoreOf("merge-file.json", fileJson);
        const TImportCounts counts = store->ImportFrom(*file, false);
        QCOMPARE(Contents(*store), after);
        QCOMPARE(counts.Imported, imported);
        QCOMPARE(counts.Skipped, skipped);
        QCOMPARE(counts.Created, created);
    }

    // The store's nextId is 50, so the created category takes 50, the entries 51 and 52, and
    // NextId ends at 53; the file's ids, even 3, which the store's Food already uses, are dropped.
    void mergeGivesNewIdsAndKeepsCreated() {
        auto store = StoreOf("ids-store.json", Doc({Cat(3, "expense", "Food")}, {}, 50));
        auto file =
            StoreOf("ids-file.json",
                    Doc({Cat(900, "income", "Prize")},
                        {Ent(901, "income", "2025-03-01", 10, 900, "  Lottery ", "2024-12-31"),
                         Ent(3, "expense", "2025-03-02", 20, 0, "Pen", "2025-01-15")},
                        5000));
        store->ImportFrom(*file, false);

        QCOMPARE(store->EntryCount(), 2);
        const TExpense& first = store->EntryAt(0);
        const TExpense& second = store->EntryAt(1);
        const TCategory* prize = store->FindCategoryByName("Prize", true);
        QVERIFY(prize);
        QCOMPARE(prize->Id, 50);
        QCOMPARE(first.Id, 51);
        QCOMPARE(second.Id, 52);
        QCOMPARE(store->NextId, 53);
        QCOMPARE(first.CategoryId, prize->Id);
        // The description is stored trimmed.
        QCOMPARE(Q(first.Description), QString("Lottery"));
        // The created day is kept from the file, with the time set to 00:00:00.
        QVERIFY(first.Created == (TDateTime{{2024, 12, 31}, 0, 0, 0}));
        QVERIFY(second.Created == (TDateTime{{2025, 1, 15}, 0, 0, 0}));
    }

    // The index must give exactly what testing each entry of the file, in
    // order, against the whole store with EntryExists gives.
    void mergeMatchesTheEntryByEntryTest() {
        // A fixed seed gives every run the same twenty rounds of data.
        std::mt19937 random(7);
        const char* descriptions[] = {"a", "A", " a", "b ", "", "long description"};
        auto fill = [&](TStore& store, int count) {
            // Every store gets Food and Pay in the same order, so category names line up across
            // store, reference and file.
            const TCategory& food = store.AddCategory("Food", "food", "", false);
            const TCategory& pay = store.AddCategory("Pay", "work", "", true);
            for (int i = 0; i < count; ++i) {
                const bool income = random() % 2;
                // The ids include 0 and the unknown 999, so there are uncategorized entries and
                // entries whose category is missing; the income flag is drawn apart from the
                // category.
                const int32_t ids[] = {0, food.Id, pay.Id, 999};
                TExpense& e = store.AddEntry(TDate{2025, 1, 1 + int(random() % 3)},
                                             int64_t(random() % 3), ids[random() % 4], "", income);
                e.Description = descriptions[random() % 6];
            }
        };
        for (int round = 0; round < 20; ++round) {
            TStore store(""), reference(""), file("");
            fill(store, 60);
            // The reference gets Food and Pay but no entries, then copies of the store's entries,
            // so both start with the same contents.
            fill(reference, 0);
            reference.Entries.Clear();
            // Each copy is a new TExpense, so entries added to the reference do not touch the
            // store.
            for (const TExpense& e : store.Entries)
                reference.Entries.Add(std::make_unique<TExpense>(e));
            fill(file, 120);

            const TImportCounts counts = store.ImportFrom(file, false);

            int imported = 0, skipped = 0;
            for (const TExpense& e : file.Entries) {
                const TCategory* category = file.FindCategory(e.CategoryId);
                // A file category is looked up by name and type in the reference, which holds both
                // Food and Pay; ids 0 and 999 find no category and map to 0.
                const int32_t mapped =
                    category ? reference.FindCategoryByName(category->Name, category->IsIncome)->Id
                             : 0;
                // EntryExists runs against the reference as it grows, so a later duplicate inside
                // the file also counts as skipped.
                if (reference.EntryExists(e, mapped)) {
                    ++skipped;
                    continue;
                }
                reference.AddEntry(e.Date, e.Amount, mapped, e.Description, e.IsIncome);
                ++imported;
            }
            QCOMPARE(counts.Imported, imported);
            QCOMPARE(counts.Skipped, skipped);
            // Contents compares order too, so imported entries must be added in file order.
            QCOMPARE(Contents(store), Contents(reference));
        }
    }

    void importIntoItself() {
        auto store = SavedStore("self-data.json");
        const QStringList before = Contents(*store);
        // Merging a store into itself finds a twin for each of its four entries.
        const TImportCounts merged = store->ImportFrom(*store, false);
        QCOMPARE(merged.Imported, 0);
        QCOMPARE(merged.Skipped, 4);
        QCOMPARE(Contents(*store), before);

        const int32_t oldNextId = store->NextId;
        // Replacing a store with itself rebuilds the same contents, creating both categories again
        // and giving the entries ids from the old NextId on.
        const TImportCounts replaced = store->ImportFrom(*store, true);
        QCOMPARE(replaced.Imported, 4);
        QCOMPARE(replaced.Created, 2);
        QCOMPARE(Contents(*store), before);
        QVERIFY(store->EntryAt(0).Id >= oldNextId);
    }

    // ------------------------------------------------------------ replace

    void replaceAllKeepsLoginAndSettings() {
        auto store = SavedStore("replace-data.json");
        const int32_t oldNextId = store->NextId;
        // The file carries its own settings and account, which a replace must not take over.
        auto file = StoreOf(
            "replace-file.json",
            R"({"nextId":3,"settings":{"language":"ar","dark":true,"currency":"$"},)"
            R"("admin":{"user":"intruder","salt":"ff","hash":"ee","iterations":1},)"
            R"("categories":[{"id":1,"type":"expense","name":"Rent","icon":"home","color":"#111111"},)"
            R"({"id":2,"type":"income","name":"Food","icon":"gift","color":"#222222"}],)"
            R"("expenses":[)" +
                Ent(1, "expense", "2025-05-01", 80000, 1, "May") + "," +
                Ent(2, "expense", "2025-05-01", 80000, 1, "May") + "," +
                Ent(2, "income", "2025-05-02", 3, 2, "Found") + "]}");

        // A replace skips nothing: both identical May entries are kept, and Rent and the income
        // Food are created.
        const TImportCounts counts = store->ImportFrom(*file, true);
        QCOMPARE(counts.Imported, 3);
        QCOMPARE(counts.Skipped, 0);
        QCOMPARE(counts.Created, 2);
        // The expected order puts the income Food before Rent, although the file lists Rent first.
        QCOMPARE(Contents(*store),
                 (QStringList{"cat I Food gift #222222", "cat E Rent home #111111",
                              "E 2025-05-01 80000 Rent \"May\"", "E 2025-05-01 80000 Rent \"May\"",
                              "I 2025-05-02 3 Food \"Found\""}));
        // No new category or entry takes an id below the old NextId.
        for (const TCategory& c : store->Categories)
            QVERIFY(c.Id >= oldNextId);
        for (const TExpense& e : store->Entries)
            QVERIFY(e.Id >= oldNextId);
        // The account and settings stay as SavedStore set them.
        QCOMPARE(Q(store->AdminUser), QString("admin"));
        QCOMPARE(Q(store->Salt), QString("00112233"));
        QCOMPARE(Q(store->Hash), QString("aabbccdd"));
        QCOMPARE(store->Iterations, 300000);
        QCOMPARE(Q(store->Language), QString("sq"));
        QCOMPARE(Q(store->Currency), QString("Lek"));
        QCOMPARE(store->Dark, false);
        QCOMPARE(store->IncomeDefaults, true);
        // The file's settings object holds no high contrast: ours stays on.
        QCOMPARE(store->HighContrast, true);
    }

    // ------------------------------------------------------------ budgets

    void importBudgets_data() {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("replaceAll");
        QTest::addColumn<QStringList>("expected");
        // The ids differ between the two documents: budgets follow the names.
        const QList<QByteArray> ours = {Cat(1, "expense", "Food"), Cat(2, "expense", "Car"),
                                        Cat(3, "income", "Pay")};
        const QList<QByteArray> theirs = {Cat(7, "expense", "Car"), Cat(8, "expense", "food"),
                                          Cat(9, "expense", "Rent"), Cat(10, "income", "Gift")};
        // Budgets are keyed by category id written as text, with "0" for the total, as the
        // total=900 in the rows below shows.
        const QByteArray file = Doc(theirs, {}, 11, R"({"0":900,"7":300,"8":400,"9":500})");
        // Car and Rent get their file budgets through their names, and 8 is "food", which matches
        // our Food with case ignored, giving Food=400; Rent is created to carry its 500.
        QTest::newRow("merge adds where none")
            << Doc(ours, {}) << file << false
            << QStringList{"Car=300", "Food=400", "Rent=500", "total=900"};
        // A budget we already hold wins: Food stays 20 and the total 10, while Car and Rent are
        // added.
        QTest::newRow("merge keeps ours")
            << Doc(ours, {}, 4, R"({"0":10,"1":20})") << file << false
            << QStringList{"Car=300", "Food=20", "Rent=500", "total=10"};
        QTest::newRow("merge of a file without budgets")
            << Doc(ours, {}, 4, R"({"0":10,"1":20})") << Doc(theirs, {}) << false
            << QStringList{"Food=20", "total=10"};
        // A replace also takes the file's categories, hence the lower-case "food", and our Car=30
        // is dropped.
        QTest::newRow("replace takes the file's")
            << Doc(ours, {}, 4, R"({"0":10,"1":20,"2":30})") << file << true
            << QStringList{"Car=300", "Rent=500", "food=400", "total=900"};
        // Replacing with a file that has no budgets leaves none at all.
        QTest::newRow("replace by a file without budgets")
            << Doc(ours, {}, 4, R"({"0":10,"1":20})") << Doc(theirs, {}) << true << QStringList{};
        // Two of our categories share an id; the first of them, an income
        // category, is what the id names, so no budget lands there.
        QTest::newRow("a shared id that names an income category")
            << Doc({Cat(3, "expense", "Zed"), Cat(3, "income", "Alpha")}, {})
            << Doc({Cat(7, "expense", "Zed")}, {}, 8, R"({"7":300})") << false << QStringList{};
        // Two categories of one name: the first source budget decides.
        QTest::newRow("two source budgets on one category")
            << Doc(ours, {})
            << Doc({Cat(7, "expense", "food"), Cat(8, "expense", "FOOD")}, {}, 9,
                   R"({"8":80,"7":70})")
            << false << QStringList{"Food=70"};
    }
    void importBudgets() {
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, file);
        QFETCH(bool, replaceAll);
        QFETCH(QStringList, expected);
        auto store = StoreOf("budgets-data.json", current);
        auto source = StoreOf("budgets-file.json", file);
        store->ImportFrom(*source, replaceAll);
        QCOMPARE(BudgetsByName(*store), expected);
        // They are saved with the rest and survive the next start.
        store->Save();
        // A fresh store that loads the saved file must hold the same Budgets map.
        TStore reloaded(store->FileName);
        reloaded.Load();
        QCOMPARE(reloaded.Budgets, store->Budgets);
    }

    void damagedImportFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("expenses: none");
        // Dropping the last three bytes leaves "expenses": with no value.
        QTest::newRow("cut short") << Doc({}, {}).chopped(3);
        QTest::newRow("array at the top") << QByteArray("[]");
        QTest::newRow("null at the top") << QByteArray("null");
        // The explicit length 5 keeps the leading NUL, which would otherwise end the array at
        // once.
        QTest::newRow("binary bytes") << QByteArray("\x00\xff{}\x01", 5);
    }
    void damagedImportFileChangesNothing() {
        QFETCH(QByteArray, content);
        auto store = SavedStore("damaged-data.json");
        // The full document before the attempt, to show afterwards that the store is unchanged.
        const std::string before = store->BuildDocument(true);
        const QString path = PathOf("damaged-import.json");
        WriteBytes(path, content);

        QString error;
        try {
            // Either Load or ImportFrom must throw an EStoreError with the message checked below.
            TStore file(S(path));
            file.Load();
            store->ImportFrom(file, false);
        } catch (const EStoreError& e) {
            error = Q(e.what());
        }
        // The message names the path exactly as it was given.
        QCOMPARE(error, "The data file is damaged: " + path);
        QCOMPARE(store->BuildDocument(true), before);
        // The damaged file is left as it was, neither repaired nor rewritten.
        QCOMPARE(ReadBytes(path), content);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is enough for QFile and QDir without a GUI.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
