#pragma once
// The help: its topics (one HTML page each among the resources), which topic each
// window and control belongs to, and the What's This text a control shows.
#include <QList>
#include <QString>

namespace velk {

struct HelpTopic {
    int id;
    QString page;       // file name under the help folder of the resources
    const char* title;  // marked for translation: helpTopicTitle() gives it in the user's language
};

inline constexpr int ContentsTopic = 1;
inline constexpr int AboutTopic = 224;  // the about box's picture opens this one

// Every topic, the contents first.
const QList<HelpTopic>& helpTopics();
// The topic with this number, or nullptr.
const HelpTopic* findHelpTopic(int id);
// A topic's title as the user reads it.
QString helpTopicTitle(const HelpTopic& topic);
// The resource path of a topic's page (":/velk/help/name.html", or its translation in the
// language on show, ":/velk/help/de/name.html"); empty for no such topic.
QString helpPagePath(int id);
// "topic:224", the link a What's This text carries to its topic; and back (0 if none).
QString helpTopicLink(int id);
int helpTopicFromLink(const QString& link);

// The topic of a control: its own when it has one, else its window's, else the contents.
int helpTopicOf(const QString& window, const QString& control);

// The What's This text of a control: what it does, and a link to its topic's page.
QString whatsThisText(const QString& window, const QString& control, const QString& caption);

}  // namespace velk
