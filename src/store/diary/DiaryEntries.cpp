/*
 * Finds, writes and deletes Diary records through a Recordset. Each write first seeks the date on
 * DateIndex, then opens AddNew or Edit, and PendingRecord cancels that open record if any SetField
 * or Update throws.
 */
#include "store/diary/DiaryEntries.h"

namespace velk::store {

namespace {

// Between AddNew or Edit and Update: a failure drops the half-written record rather than
// leaving it pending for whatever the recordset does next.
class PendingRecord {
public:
    explicit PendingRecord(Recordset& rs) : m_rs(rs) {}
    // Runs while the first DbError propagates, so a second error from CancelUpdate is swallowed
    // rather than thrown out of the destructor.
    ~PendingRecord()
    {
        if (m_done)
            return;
        try {
            m_rs.CancelUpdate();
        } catch (const DbError&) {
        }
    }
    PendingRecord(const PendingRecord&) = delete;
    PendingRecord& operator=(const PendingRecord&) = delete;

    void update()
    {
        m_rs.Update();
        // Set only after Update returns, so a failing Update still gets cancelled.
        m_done = true;
    }

private:
    Recordset& m_rs;
    bool m_done = false;
};

}  // namespace

bool FindEntry(Recordset& rs, const QString& key)
{
    rs.SetIndex(DateIndex);
    rs.Seek(QStringLiteral("="), key);
    return !rs.NoMatch();
}

bool WriteEntry(Recordset& rs, const QString& key, const QString& rtf, int color, const QString& stamp)
{
    const bool added = !FindEntry(rs, key);
    if (added)
        rs.AddNew();
    else
        rs.Edit();
    // Made after AddNew or Edit succeeds, so a failure there leaves nothing to cancel.
    PendingRecord pending(rs);
    if (added) {
        rs.SetField(DiaryField::Date, key);
        // Created is set only on a new record, so edits keep the first stamp; a stamp longer than
        // 30 characters is cut to 30.
        rs.SetField(DiaryField::Created, stamp.left(StampLength));
    }
    rs.SetField(DiaryField::Updated, stamp.left(StampLength));
    rs.SetField(DiaryField::Color, color);
    rs.SetField(DiaryField::Text, rtf);
    pending.update();
    return added;
}

void AddEntryText(Recordset& rs, const QString& key, const QString& rtf)
{
    rs.AddNew();
    PendingRecord pending(rs);
    rs.SetField(DiaryField::Date, key);
    rs.SetField(DiaryField::Text, rtf);
    pending.update();
}

bool DeleteEntry(Recordset& rs, const QString& key)
{
    if (!FindEntry(rs, key))
        return false;
    // Deletes the record that FindEntry left rs on.
    rs.Delete();
    return true;
}

void WriteCurrentText(Recordset& rs, const QString& rtf)
{
    rs.Edit();
    PendingRecord pending(rs);
    rs.SetField(DiaryField::Text, rtf);
    pending.update();
}

}  // namespace velk::store
