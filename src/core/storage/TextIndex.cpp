#include "core/storage/TextIndex.h"

#include "core/base/NameCase.h"

#include <QChar>
#include <QStringList>
#include <map>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <unordered_map>

namespace {

// The trigram tokenizer looks up three characters at a time; a shorter part matches rows it
// cannot tell.
constexpr int kTrigram = 3;
// A part of a term is looked up as each way it may be written (its characters' case
// variants); past this many spellings it is cut into shorter parts.
constexpr size_t kMaxSpellings = 16;

using VariantMap = std::unordered_map<char32_t, std::vector<char32_t>>;

// Every character that folds to another, by what it folds to: the fold is one character
// for one, so a folded text's character at i comes from one of its variants at i.
const VariantMap& FoldedFrom() {
    static VariantMap map;
    static std::once_flag built;
    std::call_once(built, [] {
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const char32_t f = QChar::toCaseFolded(c);
            if (f != c && !(c >= 'A' && c <= 'Z'))
                map[f].push_back(c);
        }
    });
    return map;
}

// True when the trigram tokenizer (that of the SQLite the program runs with) folds `variant`
// as it folds `folded`: a spelling with the one in place of the other is then the same
// phrase to it, and need not be looked up apart. Its folding is one character at a time,
// so one probe of a private table in memory tells it for every text: a text of `folded`
// found by a phrase of `variant`. When the probe cannot run, the variant is looked up.
bool TokenizerFoldsAlike(char32_t variant, char32_t folded) {
    static std::mutex mutex;
    static std::map<std::pair<char32_t, char32_t>, bool> known;
    static std::unique_ptr<sqlite3, decltype(&sqlite3_close)> probe(nullptr, &sqlite3_close);
    static bool opened = false;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto found = known.find({variant, folded}); found != known.end())
        return found->second;
    if (!opened) {
        opened = true;
        sqlite3* db = nullptr;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
            sqlite3_exec(db, "CREATE VIRTUAL TABLE probe USING fts5(a, tokenize = 'trigram')",
                         nullptr, nullptr, nullptr) == SQLITE_OK)
            probe.reset(db);
        else
            sqlite3_close(db);
    }
    bool alike = false;
    if (probe) {
        const QByteArray text = QString::fromUcs4(&folded, 1).repeated(kTrigram).toUtf8();
        const QByteArray phrase =
            '"' + QString::fromUcs4(&variant, 1).repeated(kTrigram).toUtf8() + '"';
        sqlite3_stmt* insert = nullptr;
        sqlite3_stmt* match = nullptr;
        if (sqlite3_exec(probe.get(), "DELETE FROM probe", nullptr, nullptr, nullptr) ==
                SQLITE_OK &&
            sqlite3_prepare_v2(probe.get(), "INSERT INTO probe(a) VALUES(?1)", -1, &insert,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_text(insert, 1, text.constData(), int(text.size()), SQLITE_STATIC) ==
                SQLITE_OK &&
            sqlite3_step(insert) == SQLITE_DONE &&
            sqlite3_prepare_v2(probe.get(), "SELECT count(*) FROM probe WHERE probe MATCH ?1", -1,
                               &match, nullptr) == SQLITE_OK &&
            sqlite3_bind_text(match, 1, phrase.constData(), int(phrase.size()), SQLITE_STATIC) ==
                SQLITE_OK &&
            sqlite3_step(match) == SQLITE_ROW)
            alike = sqlite3_column_int64(match, 0) == 1;
        sqlite3_finalize(insert);
        sqlite3_finalize(match);
    }
    known[{variant, folded}] = alike;
    return alike;
}

// The spellings of a folded character the index must be asked for: its case variants
// (CaseVariants) but those the tokenizer folds as it folds the character itself.
std::vector<char32_t> LookupVariants(char32_t folded) {
    std::vector<char32_t> variants;
    for (char32_t v : CaseVariants(folded))
        if (v == folded || !TokenizerFoldsAlike(v, folded))
            variants.push_back(v);
    return variants;
}

QString Quoted(const QString& spelling) {
    QString text = spelling;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The column filter of a phrase (FTS5: a set of columns in braces for either).
QString ColumnName(TextColumn column) {
    switch (column) {
    case TextColumn::Name:
        return QStringLiteral("name");
    case TextColumn::Type:
        return QStringLiteral("type");
    case TextColumn::Either:
        break;
    }
    return QStringLiteral("{name type}");
}

// Every spelling of `part` (code points of a folded term), as FTS5 phrases of `column`
// joined by OR.
QString PartExpression(TextColumn column, const std::vector<char32_t>& part) {
    std::vector<QString> spellings{QString()};
    for (char32_t c : part) {
        std::vector<QString> longer;
        for (const QString& s : spellings)
            for (char32_t v : LookupVariants(c))
                longer.push_back(s + QString::fromUcs4(&v, 1));
        spellings = std::move(longer);
    }
    QStringList phrases;
    for (const QString& s : spellings)
        phrases << ColumnName(column) + QStringLiteral(" : ") + Quoted(s);
    return QLatin1Char('(') + phrases.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The parts of a term the index can look up: runs of at least three characters, each run
// short enough in spellings. A lone surrogate ends a run (it has no fixed form in SQL).
std::vector<std::vector<char32_t>> LookupParts(const QString& term) {
    std::vector<std::vector<char32_t>> parts;
    std::vector<char32_t> run;
    size_t spellings = 1;
    auto endRun = [&] {
        if (int(run.size()) >= kTrigram)
            parts.push_back(run);
        run.clear();
        spellings = 1;
    };
    const QString folded = FoldedName(term);
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar unit = folded.at(i);
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < folded.size() && folded.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(unit, folded.at(++i));
        else if (unit.isSurrogate() || c == 0) {
            endRun();
            continue;
        }
        const size_t variants = LookupVariants(c).size();
        if (spellings * variants > kMaxSpellings)
            endRun();
        run.push_back(c);
        spellings *= variants;
    }
    endRun();
    return parts;
}

} // namespace

const char kTextTableSql[] =
    "CREATE VIRTUAL TABLE IF NOT EXISTS record_text USING fts5(name, type, db UNINDEXED, "
    "sort_key UNINDEXED, tokenize = 'trigram')";

const std::vector<char32_t>& CaseVariants(char32_t folded) {
    static thread_local std::unordered_map<char32_t, std::vector<char32_t>> cache;
    auto found = cache.find(folded);
    if (found != cache.end())
        return found->second;
    std::vector<char32_t> variants{folded};
    const VariantMap& from = FoldedFrom();
    if (auto other = from.find(folded); other != from.end())
        variants.insert(variants.end(), other->second.begin(), other->second.end());
    return cache.emplace(folded, std::move(variants)).first->second;
}

QString TrigramMatchExpression(const TextQuery& query) {
    QStringList alternatives;
    for (const std::vector<TextTerm>& terms : query) {
        QStringList parts;
        for (const TextTerm& term : terms)
            for (const std::vector<char32_t>& part : LookupParts(term.text))
                parts << PartExpression(term.column, part);
        if (parts.isEmpty())
            return QString();
        alternatives << QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    if (alternatives.isEmpty())
        return QString();
    return alternatives.join(QStringLiteral(" OR "));
}

TextQuery NameAndTypeQuery(const QString& name, std::initializer_list<QString> types) {
    std::vector<TextTerm> terms;
    if (!name.isEmpty())
        terms.push_back({TextColumn::Name, name});
    for (const QString& term : types)
        if (!term.isEmpty())
            terms.push_back({TextColumn::Type, term});
    return {terms};
}
