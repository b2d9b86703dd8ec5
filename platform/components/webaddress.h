#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace ris::components {

// Opens a web address in the workstation's browser. Only an http or https address opens; any
// other, and a browser that does not start, throw std::runtime_error. The message never repeats
// the address: an image viewer's address carries its log-in.
void openWebAddress(const QString &address);

// Tests put their own opener in place of the browser; an empty function restores it.
void setWebAddressOpener(std::function<bool(const QUrl &)> opener);

// The installation's image viewer (RIS.ini, [ImageViewer]): the address its component opens,
// and the log-in value of the viewer's web interface, user name and password alike. Both are
// the empty text until the installation sets them.
QString imageViewerAddress();
QString imageViewerLoginValue();

} // namespace ris::components
