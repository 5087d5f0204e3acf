// Opens a database the way the program does, from a process of its own, and prints the
// DbError number it got (0 when the opening succeeded). Used by the lock tests.
#include "store/engine/Database.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    int number = 0;
    try {
        auto db = velk::store::Database::OpenDatabase(QString::fromLocal8Bit(argv[1]), true, false,
                                                      argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
        db->Close();
    } catch (const velk::store::DbError& e) {
        number = e.number();
    }
    std::printf("%d\n", number);
    return 0;
}
