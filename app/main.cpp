#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velk Diary"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velk Diary v1.15"));
    window.resize(640, 400);
    window.show();
    return app.exec();
}
