// The file-number frame of the out-patient entry: the visit number decides the class prefixes,
// and the foundation prefix applies at every site.

#include "core/widgets/formbehaviours.h"
#include "entry/filenumberframe.h"
#include "requests/outpatient/frmoutpatient_controls.h"

#include <QLineEdit>

namespace ris {

void frmOutPatient::wireFileNumbers()
{
    Controls &c = *m_controls;
    m_fileNumbers =
        new FileNumberFrame({c.txtFileNumber, c.cmdFileNum, c.CmdNewFileNo, c.cmdSaveFileNum},
                            {c.txtOPDNo, c.txtHospNo, c.txtSname, c.txtFname, c.txtMname}, {});
    onValidate(c.txtFileNumber, [this] { return txtFileNumber_Validate(); });
}

FileNumberFrame *frmOutPatient::fileNumbers()
{
    controls();
    return m_fileNumbers;
}

void frmOutPatient::cmdFileNum_Click()
{
    fileNumbers()->pickNumber();
}

void frmOutPatient::CmdNewFileNo_Click()
{
    fileNumbers()->proposeNewNumber();
}

void frmOutPatient::ConfirmNewFileNumber()
{
    fileNumbers()->confirmNewNumber();
}

bool frmOutPatient::txtFileNumber_Validate()
{
    return fileNumbers()->validateNumber();
}

void frmOutPatient::cmdSaveFileNum_Click()
{
    fileNumbers()->saveNumber();
}

} // namespace ris
