#include "core/storage/TextIndex.h"

#include "core/base/NameCase.h"

#include <QChar>
#include <QStringList>
#include <mutex>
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
            for (char32_t v : CaseVariants(c))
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
        const size_t variants = CaseVariants(c).size();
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
