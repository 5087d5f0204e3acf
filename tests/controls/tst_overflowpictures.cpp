// The menu bar's overflow button gets its picture from the style only when it is used, and
// then shows the very picture the style would have given at once.
#include "controls/OverflowPictureStyle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace velk;

class tst_overflowpictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void narrowWindow_showsTheStylesOverflowPicture()
    {
        const QString styleName = QApplication::style()->name();
        DeferOverflowPictures();
        QMainWindow window;
        for (int i = 0; i < 12; ++i)
            window.menuBar()->addMenu(QStringLiteral("&Menu %1").arg(i));
        window.resize(160, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* button = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName));
        const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->icon().availableSizes(), expected.availableSizes());
        for (const int pixels : {8, 16, 32})
            QCOMPARE(button->icon().pixmap(QSize(pixels, pixels), 1.0).toImage(),
                     expected.pixmap(QSize(pixels, pixels), 1.0).toImage());
        // Any other picture is the style's own.
        QCOMPARE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
                 plain->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
    }
};

QTEST_MAIN(tst_overflowpictures)
#include "tst_overflowpictures.moc"
