#include "dialogs/DataFlows.h"

#include "store/Store.h"

void RunExportFlow(QWidget* owner, const TStore& store) {
    (void)owner;
    (void)store;
}

bool RunImportFlow(QWidget* owner, TStore& store) {
    (void)owner;
    (void)store;
    return false;
}
