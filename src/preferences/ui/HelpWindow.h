#pragma once
// The help window: the help pages in a text browser, with back, forward, contents and
// a search through every page.
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace velk {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // With an owner the window belongs to it (and goes with it); without, it stands alone.
    explicit HelpWindow(QWidget* owner = nullptr);

    QTextBrowser* browser = nullptr;
    QToolButton* backButton = nullptr;
    QToolButton* forwardButton = nullptr;
    QToolButton* contentsButton = nullptr;
    QLineEdit* searchBox = nullptr;
    QLabel* searchResult = nullptr;  // says when no page has the words searched for

    // Shows a topic's page (the contents for an unknown one) and brings the window up.
    void showTopic(int topic);
    // Finds text from the place shown on, then in the other pages; false when no page has it.
    bool search(const QString& text);
    // The topic on show, or 0.
    int currentTopic() const;

protected:
    // Escape closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velk
