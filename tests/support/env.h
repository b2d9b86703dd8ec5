#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ris::test {

// Remembers an environment variable and puts it back as it was (set to its value, or unset) when
// it goes, so a test that sets the variable never leaves it to the tests after it in the same
// process: the test binaries keep their settings in a folder of their own through
// RIS_SETTINGS_DIR, and unsetting it would send every later test to the user's real settings.
class SavedEnv {
public:
    explicit SavedEnv(const char *name)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~SavedEnv() { restore(); }
    SavedEnv(const SavedEnv &) = delete;
    SavedEnv &operator=(const SavedEnv &) = delete;

    void restore() const
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_value;
};

} // namespace ris::test
