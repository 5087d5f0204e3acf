// Stands for a running program in the hand-over test: holds the one-instance lock of the
// name given, says "ready" once it listens, and prints each file handed to it.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    velk::SingleInstance instance(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("velkdiary"));
    if (!instance.tryAcquire() || !instance.listen())
        return 2;
    QObject::connect(&instance, &velk::SingleInstance::fileHandedOver, [](const QString& file) {
        std::printf("%s\n", file.toLocal8Bit().constData());
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
