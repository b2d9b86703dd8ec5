#include "films/filmswindows.h"

#include "core/modalshow.h"
#include "core/openers.h"
#include "films/frmborrowreport.h"
#include "films/frmfilminventory.h"
#include "films/frmfilmsreleased.h"
#include "films/frmreturnreport.h"

namespace ris {

void registerFilmWindows()
{
    // The report browser's tests replace the modal show to see which dialog it opened.
    registerWindowOpener(QStringLiteral("frmBorrowReport"),
                         [](QWidget *) { showModal(frmBorrowReport::instance()); });
    registerWindowOpener(QStringLiteral("frmReturnReport"),
                         [](QWidget *) { showModal(frmReturnReport::instance()); });
    // "requestNum": the request whose films the window shows.
    registerWindowOpener(
        QStringLiteral("frmFilmInventory"), [](QWidget *, const WindowValues &values) {
            frmFilmInventory &films = frmFilmInventory::instance();
            films.setRequestNum(values.value(QStringLiteral("requestNum")).toString());
            films.exec();
        });
    registerWindowOpener(
        QStringLiteral("frmFilmsReleased"), [](QWidget *, const WindowValues &values) {
            frmFilmsReleased &released = frmFilmsReleased::instance();
            released.setRequestNum(values.value(QStringLiteral("requestNum")).toString());
            released.exec();
        });
}

} // namespace ris
