#include "core/profile/ProfileName.h"

#include "core/base/Prompt.h"

#include <QCoreApplication>

namespace {

const char* const kSharedDatabaseNames[] = {
    "Foods", "Menus", "Recipes", "Exlib", "Categories", "NutrientNames",
};

// The volume folds ASCII letters only, so "Émile" and "émile" are two names there.
QString AsciiFolded(const QString& text) {
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

bool HasBrokenSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return true;
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList ProfileDatabaseNames(const QString& name) {
    return {name, name + QStringLiteral("_Diet"), name + QStringLiteral("_Weight"),
            name + QStringLiteral("_Exercises")};
}

QString ProfileNameError(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("ProfileName", "Please enter user name.");
    if (name.size() > MaxProfileNameLength)
        return FormatMessage(QCoreApplication::translate(
                                 "ProfileName", "The user name can have at most %d characters."),
                             {QString::number(MaxProfileNameLength)});
    // The list of profiles is one text with a backslash after each name.
    if (name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("ProfileName",
                                           "The user name cannot contain the character '\\'.");
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("ProfileName",
                                               "The user name cannot contain control characters.");
    }
    // A lone surrogate cannot be stored as text and would come back as another name.
    if (HasBrokenSurrogate(name))
        return QCoreApplication::translate("ProfileName",
                                           "The user name contains an invalid character.");
    // The profile's own database would be one of the program's shared databases.
    const QString folded = AsciiFolded(name);
    for (const char* shared : kSharedDatabaseNames) {
        if (folded == AsciiFolded(QString::fromLatin1(shared)))
            return FormatMessage(QCoreApplication::translate(
                                     "ProfileName",
                                     "The name '%s' is used by the program itself. Please choose "
                                     "another user name."),
                                 {name});
    }
    return QString();
}

QString ProfileNameClash(const QString& name, const QStringList& databaseNames) {
    QStringList existing;
    existing.reserve(databaseNames.size());
    for (const QString& db : databaseNames)
        existing.append(AsciiFolded(db));
    for (const QString& own : ProfileDatabaseNames(name)) {
        if (existing.contains(AsciiFolded(own)))
            return FormatMessage(QCoreApplication::translate(
                                     "ProfileName",
                                     "The user name '%s' is already in use. Please choose another "
                                     "user name."),
                                 {name});
    }
    return QString();
}
