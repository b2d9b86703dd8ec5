/*
 * Runs two modal dialogs in turn and hands the patient picked in the first to the second, whose
 * pick is the answer.
 */
#include "results/worklist/selectresult.h"

#include "dialogs/frmrequestmaster.h"
#include "results/worklist/frmresultsfile.h"

namespace ris {

QString SelectResultRecord(const QString &criteria)
{
    frmRequestMaster &master = frmRequestMaster::instance();
    master.setSearchCriteria(criteria);
    master.setWindowTitle(QString());
    master.exec();
    // Everything needed is copied out before dropInstance(), since `master` refers to the instance
    // being dropped.
    const bool picked = master.Valid();
    const QString hospNum = master.ResultCode();
    const QString name = master.RecordName();
    const QString radCode = master.RadCode();
    frmRequestMaster::dropInstance();
    if (!picked)
        return QString();

    frmResultsFile &file = frmResultsFile::instance();
    file.setHospNum(hospNum);
    file.setPatientName(name);
    file.setRadCode(radCode);
    file.setFormTitle(QString());
    file.exec();
    const QString request = file.Valid() ? file.ResultCode() : QString();
    frmResultsFile::dropInstance();
    return request;
}

} // namespace ris
