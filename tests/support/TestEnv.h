#pragma once
// Per-test temporary folder and the test-mode switch for standard paths.
#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace velk::test {

inline void enterTestMode()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Path of a fixture under tests/data (VELK_TEST_DATA is set by CTest).
inline QString dataPath(const QString& name)
{
    return qEnvironmentVariable("VELK_TEST_DATA") + QLatin1Char('/') + name;
}

// A file's whole content, or nothing when it cannot be read.
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file's content; false when it cannot be written.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace velk::test
