#pragma once
// Small diaries and broken files made on the spot for the store's tests.
#include "TestEnv.h"
#include "store/diary/DiaryFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QTest>

namespace velk::test {

inline QByteArray fileChecksum(const QString& path)
{
    return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256).toHex();
}

struct Entry {
    QString date;
    QString text;
};

// A diary of the current layout holding entries; encrypted with the FileKey when encrypt,
// then given password when it is not empty.
inline void makeDiary(const QString& path, const QList<Entry>& entries, bool encrypt = false,
                      const QString& password = QString())
{
    store::CreateDiaryFile(path, encrypt);
    store::OpenedDiary diary = store::OpenDiaryFile(path, QString());
    for (const Entry& e : entries) {
        diary.recordset->AddNew();
        diary.recordset->SetField(QStringLiteral("Date"), QVariant(e.date));
        diary.recordset->SetField(QStringLiteral("Text"), QVariant(e.text));
        diary.recordset->SetField(QStringLiteral("Color"), QVariant(1));
        diary.recordset->Update();
    }
    if (!password.isEmpty())
        diary.database->NewPassword(QString(), password);
    diary.recordset->Close();
    diary.database->Close();
}

// The Text of the entry at date, read through a fresh opening.
inline QString readEntry(const QString& path, const QString& password, const QString& date)
{
    store::OpenedDiary diary = store::OpenDiaryFile(path, password);
    diary.recordset->SetIndex(QStringLiteral("DateIndex"));
    diary.recordset->Seek(QStringLiteral("="), date);
    return diary.recordset->NoMatch() ? QStringLiteral("<no match>")
                                      : diary.recordset->FieldText(QStringLiteral("Text"));
}

// Runs body and gives the DbError number it threw, or 0.
template <typename Body>
int errorNumberOf(Body&& body)
{
    try {
        body();
    } catch (const store::DbError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace velk::test
