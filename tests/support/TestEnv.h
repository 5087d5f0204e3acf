#pragma once
// Per-test temporary folder and the test-mode switch for standard paths.
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace velk::test {

inline void enterTestMode() { QStandardPaths::setTestModeEnabled(true); }

// Path of a fixture under tests/data (VELK_TEST_DATA is set by CTest).
inline QString dataPath(const QString& name)
{
    return qEnvironmentVariable("VELK_TEST_DATA") + QLatin1Char('/') + name;
}

}  // namespace velk::test
