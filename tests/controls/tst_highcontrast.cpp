// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast palettes as the controls really draw them: labels in
// every text role on every fill text stands on, buttons of every kind at
// rest and under the pointer, toggles off and on, the sidebar's tabs, its
// budget bars and the input frames, rendered in the light and the dark high-contrast look. The
// WCAG contrast ratio is measured between rendered pixels: the core of a
// text against the fill behind it (4.5:1), and a control's outline, track or
// fill against what surrounds it (3:1).

#include "ControlTestSupport.h"
#include "controls/Button.h"
#include "controls/InputFrame.h"
#include "controls/NavList.h"
#include "controls/Surface.h"
#include "controls/TextLabel.h"
#include "controls/Toggle.h"
#include "tests/LookScope.h"
#include "theme/Icons.h"
#include "theme/Palette.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <vector>

using namespace controltest;

namespace {

constexpr double kText = 4.5, kBoundary = 3.0;

// One measurement: the pixel of Area that contrasts most with the pixel at
// Back must reach Minimum. For a text the area covers its glyphs; for an
// outline or a fill it is the one pixel that shows it.
struct TProbe {
    QString What;
    QRect Area;
    QPoint Back;
    double Minimum;
};

struct TScene {
    std::unique_ptr<TSurface> Host;
    std::vector<TProbe> Probes;
};

// The controls are laid out down the host, one per row.
constexpr int kRowHeight = 48;
constexpr int kLeft = 12;
constexpr int kWidth = 200;

const char* RoleName(TPaletteRole role) {
    static const char* const names[kPaletteRoleCount] = {
        "page",      "sidebar",    "surface",     "surface-alt", "border",       "input",
        "text",      "muted text", "faint text",  "accent",      "accent hover", "accent-soft",
        "on-accent", "danger",     "danger-soft", "success",     "warning",
    };
    return names[role];
}

// The roles that are drawn as text on a fill, by fill.
std::vector<TPaletteRole> TextRolesOn(TPaletteRole fill) {
    // The danger tint only ever carries the danger ghost button's caption.
    std::vector<TPaletteRole> roles;
    if (fill != prDangerSoft)
        roles = {prText, prTextMuted, prTextFaint};
    const auto add = [&](TPaletteRole role, std::initializer_list<TPaletteRole> fills) {
        for (const TPaletteRole f : fills)
            if (f == fill)
                roles.push_back(role);
    };
    add(prAccent, {prPage, prSidebar, prSurface, prInput, prAccentSoft});
    add(prAccentHover, {prPage, prSidebar, prSurface});
    add(prDanger, {prPage, prSidebar, prSurface, prInput, prDangerSoft});
    add(prSuccess, {prPage, prSidebar, prSurface, prSurfaceAlt, prAccentSoft});
    return roles;
}

TScene NewScene(TPaletteRole fill, int rows) {
    TScene scene;
    scene.Host = std::make_unique<TSurface>();
    scene.Host->SetFillRole(fill);
    scene.Host->resize(kLeft * 2 + kWidth + 120, rows * kRowHeight + kLeft);
    return scene;
}

QRect RowRect(int row, int width = kWidth, int height = 38) {
    return QRect(kLeft, kLeft + row * kRowHeight, width, height);
}

// Labels in each text role, at the smallest size the program writes, on a
// surface of the fill.
TScene Labels(TPaletteRole fill) {
    const std::vector<TPaletteRole> roles = TextRolesOn(fill);
    TScene scene = NewScene(fill, int(roles.size()));
    for (int i = 0; i < int(roles.size()); ++i) {
        auto* label = new TTextLabel(QStringLiteral("HEFT Eight 1,250.00"), scene.Host.get());
        label->SetFontSize(8);
        label->SetColorRole(roles[size_t(i)]);
        label->setGeometry(RowRect(i, kWidth, 24));
        scene.Probes.push_back({QString("%1 label").arg(RoleName(roles[size_t(i)])),
                                label->geometry(), QPoint(2, 2), kText});
    }
    return scene;
}

struct TButtonCase {
    const char* Name;
    TButtonKind Kind;
    bool Checked;
    bool Hover;
    // What shows the button's extent against the host: its fill, its
    // outline, or nothing (a ghost at rest is only its text).
    enum { boFill, boOutline, boNone } Boundary;
};

// Buttons of every kind on a host of the fill: the caption against the
// button's own fill (or the host where it has none), and the fill or the
// outline against the host.
TScene Buttons(TPaletteRole fill, const std::vector<TButtonCase>& cases) {
    TScene scene = NewScene(fill, int(cases.size()));
    for (int i = 0; i < int(cases.size()); ++i) {
        const TButtonCase& c = cases[size_t(i)];
        auto* button = new TModernButton(QStringLiteral("HEFT Save"), c.Kind, scene.Host.get());
        button->SetChecked(c.Checked);
        const QRect r = RowRect(i);
        button->setGeometry(r);
        if (c.Hover)
            Enter(button);
        const QPoint inside(r.left() + 5, r.center().y());
        const QRect caption(r.left() + r.width() / 4, r.top() + 8, r.width() / 2, r.height() - 16);
        scene.Probes.push_back({QString("%1: caption").arg(c.Name), caption, inside, kText});
        if (c.Boundary == TButtonCase::boFill)
            scene.Probes.push_back({QString("%1: fill").arg(c.Name), QRect(inside, QSize(1, 1)),
                                    QPoint(2, r.center().y()), kBoundary});
        else if (c.Boundary == TButtonCase::boOutline)
            scene.Probes.push_back({QString("%1: outline").arg(c.Name),
                                    QRect(r.center().x(), r.top(), 1, 1),
                                    QPoint(r.center().x(), r.top() - 2), kBoundary});
    }
    return scene;
}

TScene PageButtons() {
    using B = TButtonCase;
    return Buttons(prPage, {
                               {"primary", bkPrimary, false, false, B::boFill},
                               {"primary hovered", bkPrimary, false, true, B::boFill},
                               {"danger", bkDanger, false, false, B::boFill},
                               {"danger hovered", bkDanger, false, true, B::boFill},
                               {"secondary", bkSecondary, false, false, B::boOutline},
                               {"secondary hovered", bkSecondary, false, true, B::boOutline},
                               {"ghost", bkGhost, false, false, B::boNone},
                               {"ghost hovered", bkGhost, false, true, B::boFill},
                               {"danger ghost", bkDangerGhost, false, false, B::boNone},
                               {"danger ghost hovered", bkDangerGhost, false, true, B::boNone},
                               {"chip", bkChip, false, false, B::boFill},
                               {"chip hovered", bkChip, false, true, B::boFill},
                               {"checked chip", bkChip, true, false, B::boFill},
                           });
}

// The login card and the statistic cards are surfaces.
TScene SurfaceButtons() {
    using B = TButtonCase;
    return Buttons(prSurface, {
                                  {"chip", bkChip, false, false, B::boFill},
                                  {"checked chip", bkChip, true, false, B::boFill},
                                  {"secondary", bkSecondary, false, false, B::boOutline},
                                  {"primary", bkPrimary, false, false, B::boFill},
                              });
}

// The sidebar: the Expenses and Incomes tabs (chips, the first checked) and
// the foot's tab buttons, plain and under the pointer.
TScene SidebarTabs() {
    using B = TButtonCase;
    return Buttons(prSidebar, {
                                  {"checked tab", bkChip, true, false, B::boFill},
                                  {"unchecked tab", bkChip, false, false, B::boFill},
                                  {"foot button", bkTab, false, false, B::boNone},
                                  {"foot button hovered", bkTab, false, true, B::boFill},
                                  {"log out", bkSecondary, false, false, B::boOutline},
                              });
}

// Toggles off and on: the track against the host, the knob against the
// track, the caption against the host.
TScene Toggles(TPaletteRole fill) {
    TScene scene = NewScene(fill, 2);
    for (int i = 0; i < 2; ++i) {
        const bool on = i == 1;
        auto* toggle = new TToggleSwitch(QStringLiteral("HEFT Dark theme"), scene.Host.get());
        toggle->setGeometry(RowRect(i, kWidth, 28));
        toggle->SetChecked(on);
        const QString name = on ? "on" : "off";
        const int y = toggle->geometry().center().y();
        const int x = toggle->x();
        // The knob sits at the track's start when off and at its end when on.
        const QPoint track(x + (on ? 8 : 30), y), knob(x + (on ? 27 : 11), y);
        scene.Probes.push_back(
            {name + ": track", QRect(track, QSize(1, 1)), QPoint(2, y), kBoundary});
        scene.Probes.push_back({name + ": knob", QRect(knob, QSize(1, 1)), track, kBoundary});
        scene.Probes.push_back({name + ": caption",
                                QRect(x + 50, toggle->y(), kWidth - 50, toggle->height()),
                                QPoint(2, y), kText});
    }
    return scene;
}

// Input frames, empty with the placeholder and with a text: the frame's
// outline against the host outside and the field inside, and the texts.
TScene InputFrames(TPaletteRole fill) {
    TScene scene = NewScene(fill, 2);
    for (int i = 0; i < 2; ++i) {
        auto* frame = new TInputFrame(scene.Host.get(), ikSearch, false, false);
        frame->setGeometry(RowRect(i, kWidth, 42));
        frame->SetPlaceholder(QStringLiteral("HEFT Search"));
        if (i == 1)
            frame->SetText(QStringLiteral("HEFT Lunch"));
        const QRect r = frame->geometry();
        const int x = r.center().x();
        const QString name = i == 1 ? "filled field" : "empty field";
        const QPoint field(x, r.top() + 4);
        scene.Probes.push_back({name + ": outline against the host", QRect(x, r.top(), 1, 1),
                                QPoint(x, r.top() - 2), kBoundary});
        scene.Probes.push_back(
            {name + ": outline against the field", QRect(x, r.top(), 1, 1), field, kBoundary});
        const QLineEdit* edit = frame->Edit();
        scene.Probes.push_back({name + (i == 1 ? ": text" : ": placeholder"),
                                QRect(r.topLeft() + edit->geometry().topLeft(), edit->size()),
                                field, kText});
        scene.Probes.push_back(
            {name + ": icon", QRect(r.left() + 14, r.top() + 12, 18, 18), field, kBoundary});
    }
    return scene;
}

// The sidebar's budget bars at every level, also of the selected and the
// hovered row: the fill and the track each against what is next to them.
TScene BudgetBars() {
    TScene scene = NewScene(prSidebar, 8);
    auto* list = new TNavList(scene.Host.get());
    list->setGeometry(0, 0, scene.Host->width(), scene.Host->height());
    const struct {
        const char* Name;
        int64_t Spent;
        bool Track; // whether part of the track shows
    } rows[] = {
        {"accent", 30, true}, {"warning", 85, true},           {"danger", 120, false},
        {"empty", 0, true},   {"warning, selected", 85, true}, {"accent, hovered", 50, true},
    };
    for (const auto& row : rows)
        list->AddItem(QStringLiteral("HEFT Food"), row.Name, ikFood, QStringLiteral("1.00"), true,
                      QColor("#F97316"), {row.Spent, 100, QString()});
    list->SetItemIndex(4);
    ShowOffscreen(*scene.Host);
    MoveMouse(list, QPoint(20, list->ItemTop(5) + 4));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const QRect bar = list->BudgetBarRect(i);
        const int y = bar.center().y();
        const QPoint back(bar.left() + bar.height(), bar.top() - 2);
        const QString name = rows[i].Name;
        if (rows[i].Spent > 0)
            scene.Probes.push_back({name + ": fill", QRect(back.x(), y, 1, 1), back, kBoundary});
        if (rows[i].Track)
            scene.Probes.push_back(
                {name + ": track", QRect(bar.right() - 4, y, 1, 1), back, kBoundary});
    }
    return scene;
}

TScene Build(const QString& scene) {
    for (int role = 0; role < kPaletteRoleCount; ++role)
        if (scene == QString("labels on %1").arg(RoleName(TPaletteRole(role))))
            return Labels(TPaletteRole(role));
    if (scene == "buttons on the page")
        return PageButtons();
    if (scene == "buttons on a surface")
        return SurfaceButtons();
    if (scene == "sidebar tabs")
        return SidebarTabs();
    if (scene == "toggles on the page")
        return Toggles(prPage);
    if (scene == "toggles on a surface")
        return Toggles(prSurface);
    if (scene == "input frames on the page")
        return InputFrames(prPage);
    if (scene == "sidebar budget bars")
        return BudgetBars();
    return InputFrames(prSurface);
}

} // namespace

class TestHighContrast : public QObject {
    Q_OBJECT

    THighContrastScope FContrast{true};

private slots:
    void init() { ResetLook(); }
    void cleanup() { ResetLook(); }

    void renderedContrast_data();
    void renderedContrast();
};

void TestHighContrast::renderedContrast_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("rightToLeft");
    QStringList scenes;
    for (const TPaletteRole fill :
         {prPage, prSidebar, prSurface, prSurfaceAlt, prInput, prAccentSoft, prDangerSoft})
        scenes << QString("labels on %1").arg(RoleName(fill));
    scenes << "buttons on the page"
           << "buttons on a surface"
           << "sidebar tabs"
           << "toggles on the page"
           << "toggles on a surface"
           << "input frames on the page"
           << "input frames on a surface"
           << "sidebar budget bars";
    for (const bool dark : {false, true})
        for (const QString& scene : scenes)
            QTest::addRow("%s, %s", dark ? "dark" : "light", qPrintable(scene))
                << scene << dark << false;
    // Mirrored, the same pixels lie elsewhere: the toggles and frames once.
    for (const bool dark : {false, true})
        QTest::addRow("%s, labels on page, right to left", dark ? "dark" : "light")
            << QString("labels on page") << dark << true;
}

void TestHighContrast::renderedContrast() {
    QFETCH(QString, scene);
    QFETCH(bool, dark);
    QFETCH(bool, rightToLeft);
    const TThemeScope theme(dark);
    const TDirectionScope direction(rightToLeft);
    QVERIFY(IsHighContrast());
    TScene built = Build(scene);
    ShowOffscreen(*built.Host);
    const QImage image = Render(built.Host.get());
    QStringList failures;
    for (const TProbe& probe : built.Probes) {
        const QColor back = At(image, probe.Back.x(), probe.Back.y());
        double best = 1.0;
        QColor ink = back;
        for (int y = probe.Area.top(); y <= probe.Area.bottom(); ++y)
            for (int x = probe.Area.left(); x <= probe.Area.right(); ++x) {
                const double ratio = WcagContrastRatio(At(image, x, y), back);
                if (ratio > best) {
                    best = ratio;
                    ink = At(image, x, y);
                }
            }
        if (best < probe.Minimum)
            failures << QString("%1: %2 on %3 is %4:1, below %5:1")
                            .arg(probe.What, ink.name(), back.name())
                            .arg(best, 0, 'f', 2)
                            .arg(probe.Minimum);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
}

QTEST_MAIN(TestHighContrast)
#include "tst_highcontrast.moc"
