#include "store/engine/Recordset.h"

#include "store/engine/RecordsetImpl.h"

#include <cmath>

namespace velk::store {

namespace {

DbError noCurrentRecord()
{
    return DbError(DbErr::NoCurrentRecord, QCoreApplication::translate("Recordset", "No current record"));
}

DbError withoutEdit()
{
    //: Update, CancelUpdate, AddNew and Edit are the steps of writing a record; they stay as they are.
    return DbError(DbErr::UpdateWithoutEdit,
                   QCoreApplication::translate("Recordset", "Update or CancelUpdate without AddNew or Edit"));
}

}  // namespace

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Recordset::~Recordset() = default;

QString Recordset::Name() const
{
    return d->name;
}

int Recordset::FieldCount() const
{
    return int(d->fields.size());
}

QStringList Recordset::FieldNames() const
{
    return d->fields;
}

FieldValue Recordset::Field(const QString& name) const
{
    d->requireOpen();
    const size_t i = size_t(d->fieldIndex(name));
    if (d->mode != Impl::Mode::None)
        return d->buffer[i];
    if (d->pos != Impl::Pos::OnRecord)
        throw noCurrentRecord();
    return d->values[i];
}

QString Recordset::FieldText(const QString& name) const
{
    const FieldValue v = Field(name);
    return v ? v->toString() : QString();
}

void Recordset::SetField(const QString& name, const FieldValue& value)
{
    d->requireOpen();
    const size_t i = size_t(d->fieldIndex(name));
    if (d->mode == Impl::Mode::None)
        throw withoutEdit();
    // An invalid QVariant is Null too, so that callers need not tell the two apart.
    d->buffer[i] = (value && value->isValid()) ? value : FieldValue();
    d->changed[i] = true;
}

void Recordset::SetIndex(const QString& indexName)
{
    d->requireOpen();
    if (d->primaryIndexName.isEmpty() || indexName.compare(d->primaryIndexName, Qt::CaseInsensitive) != 0)
        throw DbError(DbErr::NoSuchIndex, tr("'%1' isn't an index in this table").arg(indexName));
    d->indexSet = true;
}

void Recordset::Seek(const QString& op, const QString& key)
{
    d->requireOpen();
    if (!d->indexSet)
        throw DbError(DbErr::NoCurrentIndex, tr("Operation invalid without a current index"));
    QString where;
    const bool upward = !op.startsWith(QLatin1Char('<'));
    if (op == QLatin1String("="))
        where = QStringLiteral("WHERE %1 = ?1 LIMIT 1");
    else if (op == QLatin1String(">"))
        where = QStringLiteral("WHERE %1 > ?1 ORDER BY %1 LIMIT 1");
    else if (op == QLatin1String(">="))
        where = QStringLiteral("WHERE %1 >= ?1 ORDER BY %1 LIMIT 1");
    else if (op == QLatin1String("<"))
        where = QStringLiteral("WHERE %1 < ?1 ORDER BY %1 DESC LIMIT 1");
    else if (op == QLatin1String("<="))
        where = QStringLiteral("WHERE %1 <= ?1 ORDER BY %1 DESC LIMIT 1");
    else
        throw DbError(DbErr::SqlError,
                      //: Seek is the step that looks a key up; it stays as it is.
                      tr("Invalid argument: Seek \"%1\"").arg(op));
    d->cancelPending();
    detail::Statement& q = d->statement(d->selectFrom(where.arg(d->keyExpr)));
    if (d->keyField >= 0)
        q.bindText(1, key);
    else
        q.bindInt(1, key.toLongLong());
    d->noMatch = !d->fetch(q);
    if (!d->noMatch)
        return;
    // Nothing at or beyond the key in the direction sought: the recordset stands past
    // that end, so a loop on EOF (or BOF) stops, and a step back finds the neighbour.
    if (op == QLatin1String("=")) {
        d->pos = Impl::Pos::Nowhere;
        d->bof = d->eof = false;
    } else {
        d->setOutside(upward, d->count() == 0);
    }
}

bool Recordset::NoMatch() const
{
    return d->noMatch;
}

void Recordset::AddNew()
{
    d->requireOpen();
    d->mode = Impl::Mode::Adding;
    d->buffer.assign(d->fields.size(), std::nullopt);
    d->changed.assign(d->fields.size(), false);
}

void Recordset::Edit()
{
    d->requireOpen();
    if (d->pos != Impl::Pos::OnRecord)
        throw noCurrentRecord();
    d->mode = Impl::Mode::Editing;
    d->buffer = d->values;
    d->changed.assign(d->fields.size(), false);
}

void Recordset::Update()
{
    d->requireOpen();
    if (d->mode == Impl::Mode::None)
        throw withoutEdit();
    if (d->keyField >= 0 && !d->buffer[size_t(d->keyField)])
        throw DbError(DbErr::NullKey, tr("Index or primary key cannot contain a Null value"));
    // One statement in autocommit: one atomic transaction, synced before it returns.
    // A refused write keeps the pending values, so the caller can correct or cancel.
    d->session->checkBeforeWrite();
    if (d->mode == Impl::Mode::Adding) {
        d->insertBuffer();
        d->mode = Impl::Mode::None;  // the record current before AddNew stays current
    } else {
        d->updateBuffer();
        d->mode = Impl::Mode::None;
        d->reloadCurrent();
    }
}

void Recordset::CancelUpdate()
{
    d->requireOpen();
    if (d->mode == Impl::Mode::None)
        throw withoutEdit();
    d->cancelPending();
}

void Recordset::Delete()
{
    d->requireOpen();
    d->cancelPending();
    if (d->pos != Impl::Pos::OnRecord)
        throw noCurrentRecord();
    d->session->checkBeforeWrite();
    detail::Statement& q = d->statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(d->quotedTable));
    q.bindInt(1, d->rowid);
    q.run();
    d->pos = Impl::Pos::Deleted;  // no current record; the moves go on from its key
}

void Recordset::MoveFirst()
{
    d->requireOpen();
    d->moveToEdge(true);
}

void Recordset::MoveLast()
{
    d->requireOpen();
    d->moveToEdge(false);
}

void Recordset::MoveNext()
{
    d->requireOpen();
    d->cancelPending();
    switch (d->pos) {
    case Impl::Pos::OnRecord:
    case Impl::Pos::Deleted: d->moveRelative(true); return;
    case Impl::Pos::Outside:
        if (d->eof)
            throw noCurrentRecord();
        d->moveToEdge(true);
        return;
    case Impl::Pos::Nowhere: throw noCurrentRecord();
    }
}

void Recordset::MovePrevious()
{
    d->requireOpen();
    d->cancelPending();
    switch (d->pos) {
    case Impl::Pos::OnRecord:
    case Impl::Pos::Deleted: d->moveRelative(false); return;
    case Impl::Pos::Outside:
        if (d->bof)
            throw noCurrentRecord();
        d->moveToEdge(false);
        return;
    case Impl::Pos::Nowhere: throw noCurrentRecord();
    }
}

bool Recordset::Eof() const
{
    return d->eof;
}

bool Recordset::Bof() const
{
    return d->bof;
}

int Recordset::RecordCount() const
{
    d->requireOpen();
    return int(d->count());
}

bool Recordset::HasRecords() const
{
    d->requireOpen();
    return d->any();
}

double Recordset::PercentPosition() const
{
    d->requireOpen();
    const qint64 n = d->count();
    if (n == 0)
        return 0.0;
    switch (d->pos) {
    case Impl::Pos::OnRecord:
    case Impl::Pos::Deleted: return double(d->rankOf(d->key)) * 100.0 / double(n);
    case Impl::Pos::Outside: return d->eof ? 100.0 : 0.0;
    case Impl::Pos::Nowhere: break;
    }
    return 0.0;
}

void Recordset::SetPercentPosition(double percent)
{
    d->requireOpen();
    if (!(percent >= 0.0 && percent <= 100.0))
        throw DbError(DbErr::SqlError,
                      //: PercentPosition is the step that moves to a place in the table; it stays as it is.
                      tr("Invalid argument: PercentPosition %1").arg(percent));
    d->cancelPending();
    const qint64 n = d->count();
    if (n == 0) {
        d->setOutside(true, true);
        return;
    }
    // Percent p selects the record floor(p * n / 100), so reading a position and writing
    // it back lands on the same record (the small slack absorbs rounding).
    const qint64 index = std::min<qint64>(n - 1, qint64(std::floor(percent * double(n) / 100.0 + 1e-9)));
    detail::Statement& q = d->statement(
        d->selectFrom(QStringLiteral("WHERE %1 ORDER BY %2 LIMIT 1 OFFSET ?1").arg(d->whereKeyed(), d->keyExpr)));
    q.bindInt(1, index);
    if (!d->fetch(q))
        d->setOutside(true, false);
}

void Recordset::Close()
{
    if (d->session) {
        d->session->detach(d.get());
        d->sessionClosed();
    }
}

}  // namespace velk::store
