// Holds a diary open, as another running program would, until its input closes.
// Prints "held" once the exclusive lock is taken.
#include "store/engine/Database.h"
#include "store/engine/Recordset.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto db = velk::store::Database::OpenDatabase(QString::fromLocal8Bit(argv[1]), true, false, QString());
    auto rs = db->OpenRecordset(QStringLiteral("Diary"));
    rs->RecordCount();
    std::printf("held\n");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    rs.reset();
    db->Close();
    return 0;
}
