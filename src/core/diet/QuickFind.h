#pragma once
// The add-food dialog's search by typing: the foods, menus and recipes of every category
// whose name or type holds every typed word, best first. A word of three letters or more
// may stand anywhere in the name or type (the volume's trigram index finds the foods that
// hold it); a shorter word must begin a word of the name or type. The order: items whose
// name has every word at the start of one of its words, then items logged lately (the more
// often the earlier), then the rest, each group by name.

#include "core/diet/RecentItems.h"

#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class CDietDb;

struct QuickItem {
    int kind = 0; // ItemKind
    qint32 categoryId = -1;
    QString categoryName;
    QString name;
    QString type; // foods only
    // In the item's database; -1 for a recent item not looked up yet (QuickFinder::Locate).
    int position = -1;
    // How often it was logged lately.
    int recentCount = 0;
};

class CQuickFinder {
public:
    // Searches the kinds of `offeredKinds` (ItemFlags); `recent` gives the recent counts. The
    // menus and recipes and the category names are read here, once.
    CQuickFinder(CDietDb& db, int offeredKinds, std::vector<RecentItem> recent);

    // The items holding every word (folded as names are), best first, at most `limit`. No
    // words: the recent list. Foods are searched once a word has three letters: the index
    // cannot narrow shorter words down, and a scan of every food is too slow for each key.
    std::vector<QuickItem> Find(const QStringList& words, int limit = 100) const;
    // The recent items of the offered kinds whose category still exists, as items.
    std::vector<QuickItem> RecentList(int limit = 100) const;
    // Fills in the position of `item` (a recent one): false when no such item exists.
    bool Locate(QuickItem& item) const;

private:
    // Each appends the items found and, in `tiers`, the first key of their order.
    void FindFoods(const QStringList& folded, std::vector<QuickItem>& found,
                   std::vector<int>& tiers) const;
    void FindRows(const QStringList& folded, std::vector<QuickItem>& found,
                  std::vector<int>& tiers) const;
    int RecentCount(int kind, const QString& category, const QString& name,
                    const QString& type) const;
    QString CategoryName(int kind, qint32 id) const;
    qint32 CategoryId(int kind, const QString& name) const;

    CDietDb& m_db;
    int m_offered;
    std::vector<RecentItem> m_recent;
    // The recent items by name, in the order of m_recent: each found food looks its name up
    // here, instead of comparing itself with every recent item.
    QMultiHash<QString, size_t> m_recentByName;
    // Category names by kind and id.
    std::map<std::pair<int, qint32>, QString> m_categories;
    // The menus and recipes, and their names folded (each is looked at on every key).
    std::vector<QuickItem> m_rows;
    std::vector<QString> m_foldedRowNames;
};

// True when `folded` (a folded text) has `word` (folded) at its start or after a character
// that is no letter or digit.
bool FoldedHasWordStart(const QString& folded, const QString& word);
