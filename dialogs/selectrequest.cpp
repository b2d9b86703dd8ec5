/*
 * Chains two modal pick lists, feeding the patient chosen in the first into the second to get a
 * request number.
 */
#include "dialogs/selectrequest.h"

#include "dialogs/frmrequestfile.h"
#include "dialogs/frmrequestmaster.h"

namespace ris {

QString SelectRequestRecord()
{
    frmRequestMaster &master = frmRequestMaster::instance();
    master.exec();
    // The answers are copied out before dropInstance, since the window that holds them must not be
    // used afterwards.
    const bool picked = master.Valid();
    const QString hospNum = master.ResultCode();
    const QString name = master.RecordName();
    frmRequestMaster::dropInstance();
    if (!picked)
        return QString();

    frmRequestFile &file = frmRequestFile::instance();
    file.setHospNum(hospNum);
    file.setPatientName(name);
    file.exec();
    const QString request = file.Valid() ? file.ResultCode() : QString();
    frmRequestFile::dropInstance();
    return request;
}

} // namespace ris
