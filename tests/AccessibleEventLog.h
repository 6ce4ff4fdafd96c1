// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hears the notices the controls send to assistive tools, which Qt passes on
// only where a platform bridge listens.

#include "tests/LookScope.h"

#include <QAccessible>
#include <QList>

// What a control told assistive tools about its children (rows), while
// this lives.
class TAccessibleEvents {
public:
    struct TEvent {
        QAccessible::Event Type;
        int Child;
    };

    explicit TAccessibleEvents(const QObject* watched) : FSink(&Record) {
        FWatched = watched;
        FEvents.clear();
    }
    ~TAccessibleEvents() { FWatched = nullptr; }
    TAccessibleEvents(const TAccessibleEvents&) = delete;
    TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

    // The rows named by events of this type, in order.
    QList<int> Rows(QAccessible::Event type) const {
        QList<int> rows;
        for (const TEvent& event : FEvents) {
            if (event.Type == type)
                rows << event.Child;
        }
        return rows;
    }
    void Forget() { FEvents.clear(); }

private:
    static void Record(QAccessibleEvent* event) {
        if (event->object() == FWatched)
            FEvents.append({event->type(), event->child()});
    }

    static inline const QObject* FWatched = nullptr;
    static inline QList<TEvent> FEvents;
    TAccessibleSinkScope FSink;
};
