// Pictures in the editor: pasted or inserted from a file, kept as their own bytes in the
// stored entry, scaled down to the editor's width, and refused with a message past the
// size caps.
#include "DiaryFiles.h"
#include "MainWindowFixture.h"
#include "TestEnv.h"
#include "editor/rtf/Pictures.h"
#include "editor/rtf/Rtf.h"
#include "editor/ui/InsertCommands.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

using namespace velk;
using namespace velk::test;

namespace {

// QImage::save writes the encoded file into the byte array. If the format is unsupported, the
// result is empty.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

// Walks every fragment of every block and collects image formats in document order.
QList<QTextImageFormat> picturesOf(const QTextDocument& doc)
{
    QList<QTextImageFormat> found;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                found << it.fragment().charFormat().toImageFormat();
        }
    }
    return found;
}

// The bytes stored on the format are what the tests compare with the encoded or file bytes.
QByteArray bytesOf(const QTextImageFormat& f)
{
    return f.property(rtf::PictureBytesProperty).toByteArray();
}

}  // namespace

class tst_pictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { enterTestMode(); }

    // A wide picture from the clipboard: shown no wider than the editor, stored with
    // its PNG bytes, and shown again when the entry is read back.
    void pastedPictureIsStoredAndShown()
    {
        // FilesWorld is used so the entry is written to a real diary file and read back on close.
        FilesWorld w;
        const QString diary = w.path(QStringLiteral("pictures.mdb"));
        makeDiary(diary, {{Today, QStringLiteral("before ")}});
        w.open(diary);
        QVERIFY(w.isOpen());
        w.f->show();
        RichTextBox& text = w.text();
        // Position 7 is just after "before ".
        text.setSelStart(7);
        // A 10:1 picture, so after scaling to the editor's width its height must be a tenth of its
        // width.
        const QImage wide = picture(3000, 300);
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        auto* data = new QMimeData;
        data->setImageData(wide);
        QApplication::clipboard()->setMimeData(data);
        text.paste();

        const QList<QTextImageFormat> shown = picturesOf(*text.document());
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].width() <= text.viewport()->width());
        QCOMPARE(shown[0].height(), shown[0].width() / 10);  // the aspect ratio kept
        const QByteArray png = encoded(wide, "PNG");
        QCOMPARE(bytesOf(shown[0]), png);
        QCOMPARE(text.Text(), QStringLiteral("before \uFFFC"));

        // Closing writes the entry; storedText then reads back what was stored for today.
        w.click(FileItem::Close);
        const QString stored = storedText(diary, Today);
        QVERIFY(stored.contains(QLatin1String("{\\pict\\pngblip")));
        QTextDocument back;
        rtf::read(back, stored);
        QCOMPARE(back.toPlainText(), QStringLiteral("before \uFFFC"));
        QCOMPARE(rtf::plainText(stored), back.toPlainText());
        const QList<QTextImageFormat> read = picturesOf(back);
        QCOMPARE(read.size(), 1);
        QCOMPARE(bytesOf(read[0]), png);
        // Reading registers the picture as an image resource under the format's name, so it can be
        // drawn again.
        QVERIFY(!back.resource(QTextDocument::ImageResource, QUrl(read[0].name())).value<QImage>().isNull());
    }

    // A JPEG from Insert > Picture... keeps the file's bytes exactly.
    void insertedFileKeepsItsBytes()
    {
        EditingFixture f;
        f.openDiary();
        f.f->show();
        const QString file = f.path(QStringLiteral("photo.jpg"));
        // JPEG is lossy, so the test compares the file's bytes rather than pixels: the stored
        // bytes must be the file's, not a re-encoding.
        const QByteArray jpeg = encoded(picture(64, 48), "JPEG");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(jpeg);
        out.close();
        // Sets the path the open-file dialog will answer.
        f.ui.openFileAnswer(file);
        f.window->insert.mnuInsertItem_Click(InsertItem::Picture);
        QCOMPARE(f.ui.calls().last().kind, QStringLiteral("open"));
        const QList<QTextImageFormat> shown = picturesOf(*f.text().document());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(bytesOf(shown[0]), jpeg);
        QCOMPARE(shown[0].property(rtf::PictureKindProperty).toString(), QStringLiteral("jpegblip"));
        // 64 pixels fits the editor, so the picture keeps its own width.
        QCOMPARE(shown[0].width(), 64.0);
        QVERIFY(f.text().TextRTF().contains(QLatin1String("{\\pict\\jpegblip\\picw64\\pich48")));
    }

    void refusedWithAMessage_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("30 MB") << qint64(30) * 1024 * 1024
                               << "This picture is too large for an entry: a picture can hold at most 20 MB.";
        QTest::newRow("not a picture") << qint64(1000) << "This file is not a picture that can be shown.";
    }

    void refusedWithAMessage()
    {
        QFETCH(qint64, size);
        QFETCH(QString, message);
        EditingFixture f;
        f.openDiary();
        f.setText(QStringLiteral("kept"));
        const QString file = f.path(QStringLiteral("big.png"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The PNG signature is written first, then resize pads the file to the row's size. The
        // 1000-byte file is not decodable; the 30 MB one exceeds the 20 MB cap named in its
        // message.
        out.write("\x89PNG\r\n\x1a\n");
        QVERIFY(out.resize(size));
        out.close();
        f.ui.openFileAnswer(file);
        f.window->insert.mnuInsertItem_Click(InsertItem::Picture);
        QCOMPARE(f.ui.messages().size(), 1);
        QCOMPARE(f.ui.messages().first().text, message);
        // A refused picture leaves the entry's text as it was.
        QCOMPARE(f.text().Text(), QStringLiteral("kept"));
    }

    // The pictures of one entry share a cap too.
    void entryFull()
    {
        EditingFixture f;
        f.openDiary();
        // Each chunk plus its digit is MaxPictureBytes − 4 bytes, and the digit keeps the three
        // arrays distinct. Any PNG of an 8×8 picture is longer than the 12 bytes left.
        const QByteArray chunk(rtf::MaxPictureBytes - 5, 'x');  // three of them leave 12 bytes
        QTextCursor c(f.text().document());
        for (int i = 0; i < 3; ++i)
            c.insertImage(rtf::pictureFormat(*f.text().document(), "emfblip", chunk + char('0' + i), QSizeF(10, 10)));
        QCOMPARE(f.text().insertPicture(encoded(picture(8, 8), "PNG")), RichTextBox::PictureResult::EntryFull);
    }
};

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
