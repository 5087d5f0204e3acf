#include "editor/spelling/SpellModule.h"

#include "editor/spelling/SpellChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <memory>
#include <mutex>

namespace velk::spelling {

namespace {

// Where the module is: beside the installed program, else where the build put it.
QStringList moduleCandidates()
{
    const QString file = QStringLiteral(VELK_SPELL_MODULE_FILE);
    QStringList paths;
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath())
                     .filePath(QStringLiteral(VELK_SPELL_MODULE_INSTALLED_DIR) + u'/' + file);
    paths << QStringLiteral(VELK_SPELL_MODULE_BUILD_DIR) + u'/' + file;
    return paths;
}

struct Module {
    OpenSpellEngineFunction open = nullptr;
    QString error;
    // Kept loaded for the run: engines made by it live in its code.
    std::unique_ptr<QLibrary> library;
};

const Module& module()
{
    static Module loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        for (const QString& path : moduleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            auto library = std::make_unique<QLibrary>(path);
            if (library->load()) {
                loaded.open = reinterpret_cast<OpenSpellEngineFunction>(library->resolve(OpenSpellEngineSymbol));
                if (loaded.open) {
                    loaded.library = std::move(library);
                    return;
                }
            }
            loaded.error = library->errorString();
            return;
        }
        // Told to the user with the dictionary that could not be loaded, as the checker's text.
        //: %1 is the file name of the program's spelling module
        loaded.error =
            SpellChecker::tr("The spelling module %1 is missing.").arg(QStringLiteral(VELK_SPELL_MODULE_FILE));
    });
    return loaded;
}

}  // namespace

OpenedEngine openSpellEngine(const QString& affPath)
{
    const Module& m = module();
    if (!m.open)
        return {nullptr, m.error};
    char error[512] = {};
    SpellEngine* engine = m.open(QFile::encodeName(affPath).constData(), error, sizeof error);
    if (!engine)
        return {nullptr, QString::fromUtf8(error)};
    return {std::unique_ptr<SpellEngine>(engine), QString()};
}

}  // namespace velk::spelling
