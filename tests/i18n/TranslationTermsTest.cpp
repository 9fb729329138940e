#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

struct Message {
    QString context, source, translation, translatorComment;
};

std::vector<Message> ReadTranslation(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") messages.push_back(message);
            continue;
        }
        if (xml.name() == u"name") context = xml.readElementText();
        else if (xml.name() == u"message") message = {context, {}, {}, {}};
        else if (xml.name() == u"source") message.source = xml.readElementText();
        else if (xml.name() == u"extracomment") message.translatorComment = xml.readElementText();
        else if (xml.name() == u"translation") message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return xml.hasError() ? std::vector<Message>{} : messages;
}

const std::vector<Message>& Messages()
{
    static const std::vector<Message> messages = ReadTranslation(QStringLiteral(KALVEX_TRANSLATION_FILE));
    return messages;
}

// The texts whose English differs on purpose from the same Russian text elsewhere, each with the
// translator's comment that says why.
const std::set<std::pair<QString, QString>> kDeliberateDifferences = {
    // The main window has no unit label beside the wire diameter: its caption carries the unit.
    {QStringLiteral("Controls"), QStringLiteral("Диаметр провода дросселя")},
};

bool Deliberate(const Message& m) { return kDeliberateDifferences.count({m.context, m.source}) > 0; }

TEST(TranslationTerms, OneRussianTextHasOneEnglishWhereverItStands)
{
    ASSERT_GT(Messages().size(), 500u);
    std::map<QString, std::map<QString, QStringList>> contextsByTranslation;  // source -> English -> contexts
    for (const Message& m : Messages())
        if (!Deliberate(m)) contextsByTranslation[m.source][m.translation] << m.context;
    for (const auto& [source, translations] : contextsByTranslation) {
        if (translations.size() < 2) continue;
        QString seen;
        for (const auto& [english, contexts] : translations) seen += QStringLiteral("\n  %1: %2").arg(contexts.join(u','), english);
        ADD_FAILURE() << "«" << source.toStdString() << "» is translated in more than one way:" << seen.toStdString();
    }
}

TEST(TranslationTerms, EveryDeliberateDifferenceSaysWhy)
{
    for (const auto& [context, source] : kDeliberateDifferences) {
        const auto found = std::find_if(Messages().begin(), Messages().end(),
                                        [&](const Message& m) { return m.context == context && m.source == source; });
        ASSERT_NE(found, Messages().end()) << context.toStdString() << ": " << source.toStdString();
        EXPECT_FALSE(found->translatorComment.isEmpty()) << source.toStdString();
    }
}

// One English term for one thing, and two names for two things.
TEST(TranslationTerms, OneTermForOneThing)
{
    std::map<QString, QString> english;  // source -> translation
    for (const Message& m : Messages()) {
        // The wire diameter the designer asks for is the preferred one everywhere.
        EXPECT_FALSE(m.translation.contains(QStringLiteral("wanted"), Qt::CaseInsensitive)) << m.translation.toStdString();
        english[m.source] = m.translation;
    }
    // The check box that opens a new core's boxes and the button that writes the core are two things.
    ASSERT_TRUE(english.count(QStringLiteral("Добавление в базу")) && english.count(QStringLiteral("Добавить в базу")));
    EXPECT_NE(english[QStringLiteral("Добавление в базу")], english[QStringLiteral("Добавить в базу")]);
}

}  // namespace
