#pragma once
// CExlibMainView: the view of the exercise library tab. The tree of the exercise categories
// on top (with the exercise names of each category beneath when the library settings ask
// for it), the list of the selected category's or name's exercises below, and the splitter
// bar between them (the mechanics: foods/CategoryListView.h). The exercise commands call
// exercise/ExlibOperations.h.

#include "gui/widgets/CategoryListView.h"

class CExlibListModel;
class CExlibRecord;
struct ExlibViewSettings;

class CExlibMainView : public CCategoryListView {
    Q_OBJECT
public:
    // The name a new category gets before the user types its own.
    static constexpr const char* NewCategoryName =
        QT_TRANSLATE_NOOP("CCategoryListView", "New exercise category");

    explicit CExlibMainView(CKelvraDietDoc* doc, QWidget* parent = nullptr);
    ~CExlibMainView() override;

    // IFrameView.
    void StoreColumnWidths() override;
    void Refresh() override;

    CExlibListModel* ListModel() const { return m_model; }

protected:
    int& SplitterPosition() const override;
    void BuildColumns() override;
    void FillTree() override;
    bool NamesShown() const override;
    int LoadList() override;
    QString RowName(int row) const override;
    QString RowType(int row) const override;
    int RowPosition(int row) const override;
    std::vector<CommandText> TreeMenu(bool nameNode) const override;
    std::vector<CommandText> ListMenu() const override;

    bool DeleteCategoryWithItems(qint32 categoryId) override;
    void RenameNames(int categoryIndex, const QString& oldText, const QString& newText) override;
    void OnNewItem() override;
    void OnEditItem() override;
    void OnDeleteItem() override;
    void OnPreferences() override;

private:
    ExlibViewSettings& Settings() const;
    // Writes `exercise` new (`position` -1) or over the one at `position` and shows it.
    void WriteAndShow(int position, const CExlibRecord& exercise);

    CExlibListModel* m_model = nullptr;
};
