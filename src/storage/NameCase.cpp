#include "storage/NameCase.h"

QString FoldedName(const QString& name) {
    return name.toCaseFolded();
}

int CompareNamesIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive);
}

bool FoldedContains(const QString& foldedText, const QString& foldedTerm) {
    return foldedTerm.isEmpty() || foldedText.contains(foldedTerm);
}
