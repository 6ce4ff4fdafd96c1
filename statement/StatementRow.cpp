// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement/StatementRow.h"

QString JoinDescription(const QStringList& parts) {
    QString joined;
    QString previous;
    for (const QString& part : parts) {
        const QString text = part.trimmed();
        // Only the text kept just before is compared, so "A, A, B" gives "A · B" while "A, B, A"
        // keeps all three.
        if (text.isEmpty() || text == previous)
            continue;
        if (!joined.isEmpty())
            joined += QStringLiteral(" \u00B7 ");
        joined += text;
        previous = text;
    }
    return joined;
}
