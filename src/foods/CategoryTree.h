#pragma once
// CCategoryTree: the tree of the categories of one kind, sorted by name ignoring case, each
// optionally with the distinct names of its foods beneath. The foods view and the "Select
// category" dialog show the same tree.
//
// Every node knows the entry of its category in Categories() (a name node: its parent's).
// Category nodes show a closed or an open folder as they are collapsed or expanded.

#include "storage/CategoriesStore.h"

#include <QTreeWidget>

class CDietDb;

class CCategoryTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CCategoryTree(QWidget* parent = nullptr);

    // Empties the tree and fills it from storage. Food names come beneath the categories
    // only for the foods kind and when `withFoodNames`.
    void Fill(CDietDb& db, CategoryKind kind, bool withFoodNames);

    // The categories the tree was last filled with, in tree order.
    const CategoryList& Categories() const { return m_categories; }

    // The entry in Categories() of a node's category: its own, or its parent's for a name
    // node; -1 for none.
    int CategoryIndexOf(const QTreeWidgetItem* item) const;
    static bool IsNameNode(const QTreeWidgetItem* item);
    // The category node whose text is exactly `name`, or nullptr.
    QTreeWidgetItem* CategoryNode(const QString& name) const;
    // The child of `category` whose text is exactly `name`, or nullptr.
    static QTreeWidgetItem* NameNode(QTreeWidgetItem* category, const QString& name);
    // The selected node (the tree selects one at a time), or nullptr.
    QTreeWidgetItem* SelectedNode() const;

    // Adds a name node beneath a category node, as Fill() adds the food names (the exercise
    // library lists its exercise names this way).
    QTreeWidgetItem* AddNameNode(QTreeWidgetItem* categoryNode, const QString& name);

    // Writes the text of an open label editor through the delegate and closes it, as a loss
    // of focus would.
    void CommitEditor(QWidget* editor);

private:
    void SetFolderIcon(QTreeWidgetItem* item);

    CategoryList m_categories;
};
