/*
 * Checks a viewer address before handing it to the browser or to a substitute opener, and reads
 * the viewer's settings from the ini file.
 */
#include "platform/components/webaddress.h"

#include "database/connectionsettings.h"

#include <QDesktopServices>
#include <QSettings>

#include <stdexcept>

namespace ris::components {

namespace {

// The one opener shared by the whole process; while it is empty, openWebAddress() uses the
// desktop's browser.
std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> f;
    return f;
}

QString viewerSetting(const char *key)
{
    // Opened anew on each call; a missing key gives empty text.
    QSettings ini(db::ConnectionSettings::settingsFile(), QSettings::IniFormat);
    return ini.value(QStringLiteral("ImageViewer/") + QLatin1String(key)).toString();
}

} // namespace

void openWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw std::runtime_error("the viewer's address is not an http or https address");
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        throw std::runtime_error("no browser on this workstation opened the viewer's address");
}

void setWebAddressOpener(std::function<bool(const QUrl &)> f)
{
    opener() = std::move(f);
}

QString imageViewerAddress()
{
    return viewerSetting("Address");
}

QString imageViewerLoginValue()
{
    return viewerSetting("LoginValue");
}

} // namespace ris::components
