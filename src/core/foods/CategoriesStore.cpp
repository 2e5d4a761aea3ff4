#include "core/foods/CategoriesStore.h"

#include "core/base/NameCase.h"
#include "core/base/Prompt.h"
#include "core/db/DietDb.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

enum Index { IdxKind = 0, IdxId, IdxName, IdxLargeImage, IdxSmallImage };

const char* const kCategoriesFull = QT_TRANSLATE_NOOP(
    "CCategoriesStore", "Cannot add category. Maximum number of categories has been reached.");
const char* const kErrName = QT_TRANSLATE_NOOP("CCategoriesStore", "Err");

CCategoryRecord RecordFrom(int pos, const CPropertyArray& props) {
    CCategoryRecord record;
    record.SetPosition(pos);
    record.SetId(props.I4(IdxId));
    record.SetName(props.Text(IdxName));
    record.SetLargeImage(props.Blob(IdxLargeImage));
    record.SetSmallImage(props.Blob(IdxSmallImage));
    return record;
}

} // namespace

// ---------------------------------------------------------------------------------------
// CategoryList

int CategoryList::PositionAt(int i) const {
    return Contains(i) ? m_entries[size_t(i)].GetPosition() : -1;
}

qint32 CategoryList::IdAt(int i) const {
    return Contains(i) ? m_entries[size_t(i)].GetId() : -1;
}

QString CategoryList::NameAt(int i) const {
    return Contains(i) ? m_entries[size_t(i)].GetName()
                       : QCoreApplication::translate("CCategoriesStore", kErrName);
}

QByteArray CategoryList::LargeImageAt(int i) const {
    return Contains(i) ? m_entries[size_t(i)].GetLargeImage() : QByteArray();
}

QByteArray CategoryList::SmallImageAt(int i) const {
    return Contains(i) ? m_entries[size_t(i)].GetSmallImage() : QByteArray();
}

CCategoryRecord CategoryList::At(int i) const {
    return Contains(i) ? m_entries[size_t(i)] : CCategoryRecord();
}

int CategoryList::IndexOfId(qint32 id) const {
    for (int i = 0; i < Count(); ++i)
        if (m_entries[size_t(i)].GetId() == id)
            return i;
    return -1;
}

int CategoryList::IndexOfName(const QString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (m_entries[size_t(i)].GetName() == name)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------
// CCategoriesStore

int CCategoriesStore::RecordCount() const {
    return m_db.RecordCount(DbId::Categories);
}

int CCategoriesStore::FirstOfKind(CategoryKind kind) const {
    return m_db.Db(DbId::Categories).FindFirstKey(qint64(kind));
}

std::pair<int, int> CCategoriesStore::KindRange(CategoryKind kind) const {
    // Sorted by kind: a kind's records are one block.
    const CDatabase& db = m_db.Db(DbId::Categories);
    const int first = db.FindFirstKey(qint64(kind));
    if (first < 0)
        return {0, 0};
    return {first, db.LowerBound(qint64(kind) + 1)};
}

bool CCategoriesStore::ReadProps(int pos, CPropertyArray& out, bool report) {
    return m_db.ReadChecked(DbId::Categories, pos, PropertyCount, out, report) ==
           CDietDb::ReadResult::Ok;
}

QString CCategoriesStore::NameAt(int pos) {
    CPropertyArray props;
    return ReadProps(pos, props, false) ? props.Text(IdxName) : QString();
}

qint32 CCategoriesStore::IdAt(int pos) {
    CPropertyArray props;
    return ReadProps(pos, props, false) ? props.I4(IdxId) : -1;
}

int CCategoriesStore::PositionByName(CategoryKind kind, const QString& name) {
    const auto [first, end] = KindRange(kind);
    CPropertyArray props;
    for (int pos = first; pos < end; ++pos)
        if (ReadProps(pos, props, false) && props.Text(IdxName) == name)
            return pos;
    return -1;
}

int CCategoriesStore::PositionById(CategoryKind kind, qint32 id) {
    const auto [first, end] = KindRange(kind);
    CPropertyArray props;
    for (int pos = first; pos < end; ++pos)
        if (ReadProps(pos, props, false) && props.I4(IdxId) == id)
            return pos;
    return -1;
}

bool CCategoriesStore::ReadCategory(int pos, CCategoryRecord& record) {
    CPropertyArray props;
    if (!ReadProps(pos, props, true))
        return false;
    record = RecordFrom(pos, props);
    return true;
}

bool CCategoriesStore::AddOrUpdateCategory(CategoryKind kind, CCategoryRecord& record) {
    CPropertyArray props;
    qint32 id = 0;
    const bool adding = record.GetPosition() < 0;
    if (adding) {
        const auto [first, end] = KindRange(kind);
        qint32 largest = 0;
        for (int pos = first; pos < end; ++pos) {
            if (!ReadProps(pos, props, false))
                continue;
            // The calling view gives its own message for a name in use.
            if (props.Text(IdxName) == record.GetName())
                return false;
            largest = std::max(largest, props.I4(IdxId));
        }
        // The next id would not fit the stored 32 bits.
        if (largest == std::numeric_limits<qint32>::max())
            return false;
        id = largest + 1;
        if (RecordCount() >= MaxCategories) {
            Prompt().Message(QCoreApplication::translate("CCategoriesStore", kCategoriesFull));
            return false;
        }
    } else {
        if (!ReadProps(record.GetPosition(), props, true))
            return false;
        id = props.I4(IdxId);
    }

    CPropertyArray out(
        {PropType::I2, PropType::I4, PropType::Text, PropType::Blob, PropType::Blob});
    out.SetI2(IdxKind, qint16(kind));
    out.SetI4(IdxId, id);
    out.SetText(IdxName, record.GetName());
    out.SetBlob(IdxLargeImage, record.GetLargeImage());
    out.SetBlob(IdxSmallImage, record.GetSmallImage());
    int newPos = -1;
    if (!m_db.WriteRecord(DbId::Categories, adding ? -1 : record.GetPosition(), out, nullptr,
                          &newPos))
        return false;
    record.SetPosition(newPos);
    record.SetId(id);
    return true;
}

bool CCategoriesStore::DeleteCategoryAt(int pos) {
    return m_db.DeleteRecord(DbId::Categories, pos);
}

int CCategoriesStore::BuildCategoryList(CategoryKind kind, CategoryList& list) {
    list.Clear();
    const auto [first, end] = KindRange(kind);
    CPropertyArray props;
    for (int pos = first; pos < end && list.Count() < MaxCategories; ++pos) {
        const auto result = m_db.ReadChecked(DbId::Categories, pos, PropertyCount, props);
        if (result == CDietDb::ReadResult::WrongCount)
            break;
        if (result == CDietDb::ReadResult::NoRecord)
            continue;
        list.m_entries.push_back(RecordFrom(pos, props));
    }
    std::stable_sort(list.m_entries.begin(), list.m_entries.end(),
                     [](const CCategoryRecord& a, const CCategoryRecord& b) {
                         return CompareNamesIgnoringCase(a.GetName(), b.GetName()) < 0;
                     });
    return list.Count();
}

CCategoriesStore& CDietDb::Categories() {
    return StoreIn<CCategoriesStore>(StoreSlot::Categories);
}
