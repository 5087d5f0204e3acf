// What a user sees of a control on either palette, measured on grabbed pixels: a
// disabled toolbar picture looks disabled (far fainter than the same picture enabled),
// and under the dark palette the outlines of check boxes, text boxes and buttons stand
// out from the window behind them (at least 3:1).
#include "MainWindowFixture.h"
#include "controls/DarkPalette.h"
#include "controls/OutlinedControlsStyle.h"
#include "controls/ToolBar.h"
#include "search/ui/SearchCommands.h"
#include "search/ui/frmFind.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace velk;

namespace {

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast any pixel of the area has against the area's corner (the bar).
double strongestInk(const QImage& image)
{
    const QColor background = image.pixelColor(1, 1);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), background));
    return best;
}

QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class tst_controlcontrast : public QObject {
    Q_OBJECT
private:
    QPalette m_light;

private Q_SLOTS:
    void initTestCase()
    {
        test::enterTestMode();
        QApplication::setStyle(MakeOutlinedControlsStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        m_light = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(m_light); }

    void disabledPicture_looksDisabled_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("key");
        for (const char* key : {"cut", "copy", "paste", "bold"}) {
            QTest::addRow("light %s", key) << false << QString::fromLatin1(key);
            QTest::addRow("dark %s", key) << true << QString::fromLatin1(key);
        }
    }
    void disabledPicture_looksDisabled()
    {
        QFETCH(bool, dark);
        QFETCH(QString, key);
        if (dark)
            QApplication::setPalette(DarkPalette());
        test::MainWorld w;
        w.f->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.f));
        ToolBar* bar = key == QLatin1String("bold") ? w.f->Toolbar2 : w.f->Toolbar1;
        QAction* action = bar->button(key);
        QVERIFY(action);
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        QVERIFY(button);

        action->setEnabled(true);
        const double enabled = strongestInk(grabbed(button));
        action->setEnabled(false);
        const double disabled = strongestInk(grabbed(button));
        QVERIFY2(enabled >= 3, qPrintable(QString::number(enabled)));
        QVERIFY2(disabled < 3 && disabled < enabled / 2,
                 qPrintable(QStringLiteral("enabled %1, disabled %2").arg(enabled).arg(disabled)));
    }

    // The outline of each control against the window around it, on the dark palette.
    void darkPalette_controlOutlinesStandOut()
    {
        QApplication::setPalette(DarkPalette());
        test::MainWorld w;
        w.f->show();
        frmFind& d = w.window->search.showFind();
        d.Check3->setChecked(false);
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QImage image = grabbed(&d);
        const QColor window = d.palette().color(QPalette::Window);

        // The check box's indicator: its left edge, halfway down.
        QStyleOptionButton option;
        option.initFrom(d.Check1);
        const QRect indicator = d.Check1->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, d.Check1);
        const QPoint edge = d.Check1->mapTo(&d, QPoint(indicator.left(), indicator.center().y()));
        QCOMPARE(image.pixelColor(edge - QPoint(2, 0)), window);
        QVERIFY2(contrast(image.pixelColor(edge), window) >= 3, "check box");

        // The text box and the button: their left edges, halfway down.
        for (QWidget* control : {static_cast<QWidget*>(d.Text1), static_cast<QWidget*>(d.Command1)}) {
            const QPoint left = control->mapTo(&d, QPoint(0, control->height() / 2));
            double best = 1;
            for (int dx = 0; dx < 2; ++dx)
                best = std::max(best, contrast(image.pixelColor(left + QPoint(dx, 0)), window));
            QVERIFY2(best >= 3, qPrintable(control->objectName()));
        }
    }
};

QTEST_MAIN(tst_controlcontrast)
#include "tst_controlcontrast.moc"
