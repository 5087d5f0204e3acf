/*
 * Builds a help window, standalone or owned, around a QTextBrowser that reads pages from the
 * :/velk/help resources. showTopic is the path by which the contents button, topic links and
 * search open pages. Back and Forward follow the browser's own history and are enabled by its
 * availability signals. Search looks further down the page shown, then in the other topics' pages
 * rendered to plain text, and then from the top of the current page.
 */
#include "preferences/ui/HelpWindow.h"

#include "controls/CentreOnScreen.h"
#include "platform/Version.h"
#include "preferences/desktop/HelpTopics.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace velk {

namespace {

QToolButton* toolButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Renders a help page to plain text, so a search matches what the reader sees rather than the HTML
// markup; it is empty if the file cannot be opened.
QString plainTextOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    return doc.toPlainText();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    //: %1 is the program's name
    setWindowTitle(tr("%1 Help").arg(AppTitle));
    // Only an owned window deletes itself on close. One without an owner is only hidden, so a
    // pointer held to it stays valid.
    if (owner)
        setAttribute(Qt::WA_DeleteOnClose);

    backButton = toolButton("backButton", tr("< &Back"), this);
    forwardButton = toolButton("forwardButton", tr("&Forward >"), this);
    contentsButton = toolButton("contentsButton", tr("&Contents"), this);
    searchBox = new QLineEdit(this);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setPlaceholderText(tr("Search the help"));
    searchBox->setClearButtonEnabled(true);
    searchResult = new QLabel(this);
    searchResult->setObjectName(QStringLiteral("searchResult"));

    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setAccessibleName(tr("Help page"));  // no caption of its own names it
    browser->setSearchPaths({QStringLiteral(":/velk/help")});
    browser->setOpenExternalLinks(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addWidget(contentsButton);
    bar->addStretch();
    bar->addWidget(searchResult);
    bar->addWidget(searchBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser, 1);

    // Both buttons start disabled, and the browser's backwardAvailable and forwardAvailable
    // signals switch them as the history changes.
    backButton->setEnabled(false);
    forwardButton->setEnabled(false);
    connect(backButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forwardButton, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(browser, &QTextBrowser::backwardAvailable, backButton, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QToolButton::setEnabled);
    connect(contentsButton, &QToolButton::clicked, this, [this] { showTopic(ContentsTopic); });
    connect(searchBox, &QLineEdit::returnPressed, this, [this] {
        const QString words = searchBox->text().trimmed();
        const bool found = search(words);
        //: %1 is the words searched for
        searchResult->setText(found || words.isEmpty() ? QString() : tr("Not found: \"%1\"").arg(words));
    });
    // Any typing clears an old "Not found" message at once.
    connect(searchBox, &QLineEdit::textEdited, searchResult, &QLabel::clear);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link that resolves to a topic goes through showTopic, which also raises the window.
        if (const int topic = helpTopicFromLink(url.toString()))
            showTopic(topic);
    });

    resize(640, 520);
    CentreOnScreen(*this);
}

void HelpWindow::showTopic(int topic)
{
    QString path = helpPagePath(topic);
    if (path.isEmpty())
        path = helpPagePath(ContentsTopic);
    browser->setSource(QUrl(QStringLiteral("qrc") + path));
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes; with Shift or Ctrl held, the key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

int HelpWindow::currentTopic() const
{
    // Pages are matched by file name alone, so a page that is not in helpTopics gives 0.
    const QString page = browser->source().fileName();
    for (const HelpTopic& t : helpTopics())
        if (t.page == page)
            return t.id;
    return 0;
}

bool HelpWindow::search(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    // QTextBrowser::find searches forward from the cursor, case-insensitively by default, and
    // selects the match.
    if (browser->find(text))
        return true;
    // Not further down this page: the first other page that has it, from its top.
    const int shown = currentTopic();
    for (const HelpTopic& t : helpTopics()) {
        // A rough plain-text test picks the page; find on the loaded page then gives the real
        // answer.
        if (t.id == shown || !plainTextOf(helpPagePath(t.id)).contains(text, Qt::CaseInsensitive))
            continue;
        showTopic(t.id);
        // Only the first such page is tried; if find fails there, search returns false without
        // trying further pages.
        return browser->find(text);
    }
    // Back to the top of this page, for a word above the place shown.
    browser->moveCursor(QTextCursor::Start);
    return browser->find(text);
}

}  // namespace velk
