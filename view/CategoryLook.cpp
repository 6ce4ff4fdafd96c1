// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CategoryLook.h"

#include "lang/Language.h"
#include "store/Store.h"
#include "theme/Color.h"

TCategoryLook CategoryLook(const TCategory* category) {
    // No category gives the uncategorized look.
    if (!category)
        return {QString::fromStdString(Tr(sUncategorized)), ikInbox,
                QColor::fromRgba(kUncategorizedColor)};
    const QString name = QString::fromStdString(category->Name);
    const TIconKind icon = IconByName(category->Icon);
    // A name IconByName does not know (ikNone) falls back to the tag. The colour comes from the
    // name and the stored colour text.
    return {name, icon == ikNone ? ikTag : icon,
            CategoryColor(name, QString::fromStdString(category->Color))};
}
