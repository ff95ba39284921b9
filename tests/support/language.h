#pragma once

// Puts the programs in one interface language for a test, as they are put at start, and back to
// their source texts (Russian, with no translator) when the scope ends.

#include "common/application.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(veltrane::Language)

namespace veltrane::testing {

class LanguageScope {
public:
    explicit LanguageScope(Language language) { installTranslations(language); }
    ~LanguageScope()
    {
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator*>(
            QString(), Qt::FindDirectChildrenOnly);
        for (QTranslator* translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

// The two languages the programs speak, for the rows of a test's table.
struct NamedLanguage {
    const char* name;
    Language language;
};
inline constexpr NamedLanguage bothLanguages[] = {{"Russian", Language::Russian},
                                                  {"English", Language::English}};

// A table of one column, "language", with a row for each language.
inline void addLanguageRows()
{
    QTest::addColumn<Language>("language");
    for (const auto& [name, language] : bothLanguages)
        QTest::newRow(name) << language;
}

} // namespace veltrane::testing
